#pragma once
// CSaftyDanmenCad2Dlg: "安定解析断面図", the safety cross-section sheet of
// one result case, or of the site's safety-factor flow, on the chosen paper
// and scale: the layout pattern of its four figure blocks or their places
// by hand (arrow buttons and keys), the output, name, colour and width of
// each CAD layer, and "CAD出力", which writes the sheet as a CAD file
// through the CAD writer. What is altered here stays in the site's CAD
// settings and in the safety cross-section, however the dialog closes.
#include "cad/CadOutput.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <memory>

class CV_Zl5Gen7;
class CadWriterView;

namespace arn {
class CCadSetting;
class CCalcResArray;
class CCase;
class CConditionList;
class CSaftyDanmen;
} // namespace arn

class CSaftyDanmenCad2Dlg : public CDialog
{
public:
    enum { IDD = 1027 };
    enum : int {
        IDC_PAPER = 1422,
        IDC_SCALE = 1424,
        IDC_ALL_ON = 1029,
        IDC_ALL_OFF = 1030,
        IDC_DEFAULTS = 5001,
        IDC_LAYERS = 1622,
        IDC_PATTERN_A = 1444,
        IDC_PATTERN_B = 1445,
        IDC_PATTERN_C = 1446,
        IDC_PATTERN_MANUAL = 1447,
        IDC_UP = 1025,
        IDC_LEFT = 1026,
        IDC_DOWN = 1028,
        IDC_RIGHT = 1027,
        IDC_MOVE_SECTION = 1448,
        IDC_MOVE_FLOW = 1219,
        IDC_MOVE_TABLE = 1220,
        IDC_MOVE_CFAI = 1221,
        IDC_PREVIEW = 1512,
        IDC_NOTE = 1054,
    };
    enum { kColOutput = 1, kColItem, kColName, kColColor, kColWidth };
    // The last layer whose output counts for "CAD出力".
    static constexpr int kLastOutputLayer = 23;

    explicit CSaftyDanmenCad2Dlg(CWnd* parent = nullptr);
    ~CSaftyDanmenCad2Dlg() override;

    // The site's CAD settings and the program's defaults (not owned).
    void SetCadSetting(arn::CCadSetting* setting) { m_pCadSetting = setting; }
    void SetDefCadSetting(arn::CCadSetting* setting) { m_pDefCadSetting = setting; }
    // The condition list, the single result case or none (the flow), and
    // the site's safety cross-section.
    void SetData(const arn::CConditionList* cl, const arn::CCase* c, arn::CSaftyDanmen* danmen);
    // The saved results the flow's entries are matched to again on opening.
    void SetCalcResults(const arn::CCalcResArray* results) { m_pResults = results; }

    // The sheet composed anew into the writer (fitted to the preview when
    // asked).
    void Compose(bool fit);
    const CV_Zl5Gen7& GetCad() const { return *m_cad; }
    CCadOutput& Output() { return m_output; }
    CSpread7& LayerGrid() { return m_grid; }

    // Controls into the settings and the layout record, and back.
    void LoadControls();
    void SaveControls();
    // An arrow: the hand-placed blocks move, the sheet is drawn again.
    void OnMove(int direction);
    // The layer row's colour cell clicked: the colour dialog.
    void OnLayerClick(long col, long row);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void EnableManual();
    void ReadLayerRow(long row);
    void OnAllLayers(bool on);
    void OnDefaults();
    void Redraw();

    arn::CCadSetting* m_pCadSetting = nullptr;
    arn::CCadSetting* m_pDefCadSetting = nullptr;
    const arn::CConditionList* m_pConditionList = nullptr;
    const arn::CCase* m_pCase = nullptr;
    arn::CSaftyDanmen* m_pDanmen = nullptr;
    const arn::CCalcResArray* m_pResults = nullptr;
    std::unique_ptr<CV_Zl5Gen7> m_cad;
    CCadOutput m_output;
    CSpread7 m_grid;
    CadWriterView* m_pPreview = nullptr; // owned by its frame
    CResizeManage m_resize;
    bool m_bBusy = false;
};
