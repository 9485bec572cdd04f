#pragma once
// CCmdMeasureArwSoilDlg: the modeless "土質条件" (close 0x8210) of a
// sheet-pile wall: the fill behind the wall with its surcharge, and the
// layers of the passive side, typed or taken from the section or a boring.
// It edits the countermeasure in place; Cancel puts back the countermeasure
// and the analysis points as they were at opening.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <memory>

class CPrmAnalyzeArray;
class CPrmMesArw;

class CCmdMeasureArwSoilDlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 7060,
        WM_CLOSE_DLG = 0x8210,
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_BU = 1139,
        IDC_BU_NOTE = 1464,
        IDC_BU_LABEL = 1465,
        IDC_BB = 1140,
        IDC_BB_NOTE = 1466,
        IDC_BB_LABEL = 1467,
        IDC_H = 1141,
        IDC_N = 1035,
        IDC_GT = 1143,
        IDC_GT_LABEL = 1468,
        IDC_GT_UNIT = 1352,
        IDC_SURCHARGE = 1096,
        IDC_Q_LABEL = 1407,
        IDC_Q_EQUALS = 1408,
        IDC_Q = 1142,
        IDC_Q_UNIT = 1406,
        IDC_PICTURE = 1422,
        IDC_GRID = 1063,
        IDC_ADD = 1181,
        IDC_INSERT = 1369,
        IDC_DELETE = 1183,
        IDC_FROM_SECTION = 1368,
        IDC_FROM_BORING = 1367,
        IDC_FLB = 1370,
        IDC_MOUSE = 1366,
    };
    explicit CCmdMeasureArwSoilDlg(CWnd* parent = nullptr);
    ~CCmdMeasureArwSoilDlg() override;

    void SetManageCore(CManageCore* core);
    CSpread7& Grid() { return m_grid; }
    UINT GetPicture() const { return m_nPicture; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

private:
    CPrmMesArw* Block() const;
    void SetDlgData();
    void GetDlgData(int flag);
    void SetGridData();
    void CalcLayerThickness();
    void UpdateRowButtons();
    void UpdateSurcharge();
    void OnDepthEdited();
    void OnBbLeft();
    void OnHLeft();
    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnDeleteKey();
    void OnFromSection();
    void OnFromBoring();
    void OnFlb();
    void FocusGrid(long col, long row);
    // The selected block of rows, within the grid; false without one.
    bool SelectedRows(long& r1, long& r2);
    void ShowNewRows(long first, long last);

    CPrmAnalyzeArray* m_pPoints = nullptr;
    std::unique_ptr<CPrmAnalyzeArray> m_pointsBackup;
    int m_nStandard = 0;
    UINT m_nPicture = 229;
    int m_nBusy = 1;
    CSpread7 m_grid;
    CExpEdit m_name, m_remark, m_bu, m_bb, m_h, m_n, m_gt, m_q;
    CExpStatic m_labels[7];
};
