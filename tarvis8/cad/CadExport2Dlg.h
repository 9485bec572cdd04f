#pragma once
// CCadExport2Dlg: "CADデータに保存", the stability cross-section of the
// active case laid out as a CAD sheet. The left half holds the title,
// paper, scale, datum line (automatic or typed), side of the soil table,
// output unit and the grid of the 24 layer settings (output, item, layer
// name, colour, width); the right half the CAD writer's preview, which
// grows with the dialog. Every change rebuilds the sheet. "CAD出力" asks
// for a file and has the writer save it; the site's CAD settings are
// edited in place and "キャンセル" gives them back as they were.
#include "cad/CadOutput.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <memory>

class CV_Zl5Gen7;
class CadWriterView;

namespace arn {
class CArcCase;
class CCadSetting;
class CCase;
class CConditionList;
class CRepeatList;
class CTansuiArc;
class CTaisakukou;
struct CDrawOption;
} // namespace arn

class CCadExport2Dlg : public CDialog
{
public:
    enum { IDD = 556 };
    enum : int {
        IDC_TITLE = 1564,
        IDC_PAPER = 1422,
        IDC_SCALE = 1424,
        IDC_AUTO_DL = 1568,
        IDC_DL = 1569,
        IDC_LEFT_SIDE = 1566,
        IDC_RIGHT_SIDE = 1567,
        IDC_METRE = 1623,
        IDC_MILLIMETRE = 1624,
        IDC_ALL_ON = 1025,
        IDC_ALL_OFF = 1026,
        IDC_DEFAULTS = 5001,
        IDC_LAYERS = 1622,
        IDC_PREVIEW = 1512,
        IDC_NOTE = 1054,
    };
    enum { kColOutput = 1, kColItem, kColName, kColColor, kColWidth };

    explicit CCadExport2Dlg(CWnd* parent = nullptr);
    ~CCadExport2Dlg() override;

    void SetCaseData(arn::CConditionList* cl, arn::CCase* c);
    void SetRepeatData(arn::CRepeatList* repeat, arn::CArcCase* arcCase);
    void SetTansuiArc(arn::CTansuiArc* arc);
    void SetTaisakukou(arn::CTaisakukou* works);
    void SetViewInf(const arn::CDrawOption* option);

    // The site's CAD settings (edited in place) and the application's
    // defaults; not owned.
    arn::CCadSetting* m_pCadSetting = nullptr;
    arn::CCadSetting* m_pCadDefault = nullptr;

    // The sheet composed anew into the writer (fitted when asked).
    void BuildDrawing(bool zoom);
    const CV_Zl5Gen7& GetCad() const { return *m_cad; }
    CSpread7& LayerGrid() { return m_grid; }
    // The controls from the settings, and back.
    void FillControls();
    void ReadControls();
    // The grid's colour cell clicked: the colour dialog.
    void OnGridClick(long col, long row);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void Rebuild();
    void ReadRow(long row);
    void OnAutoDL();
    void OnAllLayers(bool on);
    void OnDefaults();
    void OnDLKillFocus();

    arn::CConditionList* m_pConditionList = nullptr;
    arn::CCase* m_pCase = nullptr;
    std::unique_ptr<arn::CCadSetting> m_backup;
    std::unique_ptr<CV_Zl5Gen7> m_cad;
    CCadOutput m_output;
    CSpread7 m_grid;
    CadWriterView* m_pPreview = nullptr; // owned by its frame
    CResizeManage m_resize;
    bool m_bFilling = false;
};
