#pragma once
// CSliceRuCadDlg: the modal dialog that saves the slice-division figure and
// the effective-resistance figure of a calculated case as a CAD file. It
// shows the drawing on the chosen paper and scale in a preview and, on
// "CAD出力", asks for the file and writes it through the CAD writer; the
// opener reads the folder and the full path of the file written after IDOK
// (both empty when no file was written).
#include "cad/CadOutput.h"
#include "framework/ui/dialog/Dialog.h"

#include <memory>

class CAppSystemData;
class CV_Zl5Gen7;
class CadWriterView;

namespace arn {
class CCadSetting;
class CCase;
class CConditionList;
class CTaisakukou;
class CTansuiData;
class CTeikouData;
struct CDrawOption;
} // namespace arn

// The record a result dialog sends with the slice-figure CAD request: the
// case of the figure and whether it shows the seismic state.
struct CSliceRuCadRecord
{
    arn::CCase* pCase = nullptr;
    int bQuake = 0;
    // The pile range's resistance data when the figure shows the pile
    // kinds; null for the plain effective-resistance figure.
    const arn::CTeikouData* pTeikou = nullptr;
};

class CSliceRuCadDlg : public CDialog
{
public:
    enum { IDD = 550 };
    enum : int { IDC_PAPER = 1422, IDC_SCALE = 1424, IDC_UNUSED = 1443, IDC_PREVIEW = 1512 };
    explicit CSliceRuCadDlg(CWnd* parent = nullptr);
    ~CSliceRuCadDlg() override;

    void SetConditionList(arn::CConditionList* cl, arn::CCase* c)
    {
        m_pConditionList = cl;
        m_pCase = c;
        m_output.SetConditionList(cl, c);
    }
    // The ponding data whose level the case is (its slices carry that
    // level's water), and whether the level is of the falling phase.
    void SetTansuiData(const arn::CTansuiData* data, bool down = false) { m_output.SetTansuiData(data, down); }
    void SetTaisakukou(arn::CTaisakukou* works)
    {
        m_pTaisakukou = works;
        m_output.SetTaisakukou(works);
    }
    // The pile range's resistance data: the sheet shows where each pile
    // kind can stand.
    void SetTeikouData(const arn::CTeikouData* data) { m_output.SetTeikouData(data); }
    // The figure takes no drawing options of its sender.
    void SetSliceOption(const arn::CDrawOption*) { }
    void SetCadSetting(arn::CCadSetting* setting)
    {
        m_pCadSetting = setting;
        m_output.SetCadSetting(setting);
    }
    // 2 seismic, 0 normal.
    void SetQuake(int quake)
    {
        m_nQuake = quake;
        m_output.SetQuake(quake);
    }
    // The file type the save dialog starts on for the last CAD extension:
    // 2 dwg, 3 dxf, 4 sfc, 5 p21, else 1 (ZELTA5); the comparison is exact.
    static int FileTypeIndex(const CString& ext);
    void SetRecord(const CSliceRuCadRecord* record) { m_pRecord = record; }

    // The drawing on the setting's paper and scale, as the preview shows
    // it and the file receives it.
    void Compose(bool refresh);
    const CV_Zl5Gen7& GetCad() const { return *m_cad; }
    // The file name proposed: the case's name made safe, else the site's;
    // "無題" for none.
    CString ProposeFileName() const;
    // After IDOK: the program keeps the folder and the type (lower case,
    // unless the path has none) as its defaults and writes its settings;
    // with no file written it keeps the ones it had.
    void StoreDefaults(CAppSystemData& system) const;

    arn::CConditionList* m_pConditionList = nullptr;
    arn::CCase* m_pCase = nullptr;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    arn::CCadSetting* m_pCadSetting = nullptr;
    const CSliceRuCadRecord* m_pRecord = nullptr;
    int m_nQuake = 0;
    int m_nFigureKind = 7;
    // After IDOK: the folder and the full path of the file written.
    CString m_strFolder;
    CString m_strPath;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnPaperOrScale();

    std::unique_ptr<CV_Zl5Gen7> m_cad;
    CCadOutput m_output;
    CadWriterView* m_pPreview = nullptr; // owned by its frame
};
