#pragma once
// CRefJudgeResultDlg "判定結果から代入": the judgement layers of the analysis
// point of a gravel-drain countermeasure, with or without the N-value
// rows, and a column of average FL for every motion the project judges;
// "代入" hands back the average FL of the active row in the active FL column
// (the first one when another column is active). A row without an average
// FL is refused with a word and the dialog stays open.
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"

#include <vector>

class CPrmAnapack;

class CRefJudgeResultDlg : public CCommandDlg
{
public:
    enum { IDD = 130, IDC_NAME = 1013, IDC_GRID = 1133, IDC_SHOW_N = 1443, kFLCol = 8 };
    explicit CRefJudgeResultDlg(CWnd* parent = nullptr);
    ~CRefJudgeResultDlg() override;

    void SetAnapack(CManageCore* core, CPrmAnapack* point)
    {
        m_pManageCore = core;
        m_pAnapack = point;
    }
    CSpread7& Grid() { return m_grid; }
    // The FL columns: positions in the standard's slot list, and their names.
    const std::vector<int>& Motions() const { return m_motions; }
    int GetDisplayMode() const { return m_nMode; }

    // Handed back on "代入": the average FL (blank: none).
    double m_dFL = -9e32;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSizing(UINT side, CRect* rect) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void Fill();
    void OnShowN();
    void FindMotions();

    CPrmAnapack* m_pAnapack = nullptr;
    std::vector<int> m_motions {0};
    std::vector<CString> m_motionNames;
    int m_nMode = 2;
    bool m_bInit = true;
    bool m_bRedrawOff = false;
    CExpEdit m_name;
    CSpread7 m_grid;
    CResizeManage m_resize;
};
