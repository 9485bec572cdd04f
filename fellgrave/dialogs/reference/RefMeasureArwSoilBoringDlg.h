#pragma once
// CRefMeasureArwSoilBoringDlg "柱状図から入力": the boring log of an analysis
// point that the user picks, with the result columns of one kind (N
// values, FL or RL) and the unit weights where the opener takes them. OK
// hands back the point's ID and the average N, RL and level-1 FL of the
// active row; the openers keep the ID for the next time.
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <vector>

class CPrmAnalyzeArray;

class CRefMeasureArwSoilBoringDlg : public CCommandDlg
{
public:
    enum {
        IDD = 221,
        IDC_GRID = 1119,
        IDC_NAME = 1013,
        IDC_PICK = 1238,
        IDC_SHOW_N = 1443,
        IDC_KH_LABEL = 1464,
        IDC_KH = 1184,
    };
    // Result columns: 0 the average N, 1 FL, 2 RL.
    enum { MODE_N = 0, MODE_FL = 1, MODE_RL = 2 };
    static constexpr long kAverageNCol = 9;
    static constexpr long kAverageRLCol = 16;
    static constexpr long kAverageFLCol = 18;

    explicit CRefMeasureArwSoilBoringDlg(CWnd* parent = nullptr);
    ~CRefMeasureArwSoilBoringDlg() override;

    using CCommandDlg::SetManageCore;
    // The core, the result columns, the point to show (-1: none) and
    // whether the unit weights are shown.
    void SetManageCore(CManageCore* core, int mode, int anaID, int unitWeights);

    // The columns hidden for a mode and the pixels the window starts
    // narrower by.
    static std::vector<long> HiddenColumns(int mode, int unitWeights);
    static int WidthReduction(int mode, int unitWeights);

    CSpread7& Grid() { return m_grid; }
    int GetShownID() const { return m_nShownID; }
    bool IsNarrowed() const { return m_bNarrowed; }

    // Handed back on OK.
    int m_nChosenID = -1;
    double m_dAverageN = -9e32;
    double m_dAverageRL = -9e32;
    double m_dAverageFL = -9e32;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void Fill();
    void OnPick();
    void OnShowN();

    CPrmAnalyzeArray* m_pPoints = nullptr;
    int m_nFlags = 2;
    int m_nMode = MODE_N;
    int m_nShownID = -1;
    int m_nUnitWeights = 0;
    bool m_bNarrowed = false;
    CSpread7 m_grid;
    CExpEdit m_name;
    CExpStatic m_khLabel;
    CResizeManage m_resize;
};
