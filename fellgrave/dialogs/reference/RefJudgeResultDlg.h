#pragma once
// CRefJudgeResultDlg "判定結果から代入": the judgement layers of the analysis
// point of a gravel-drain countermeasure, with or without the N-value
// rows; "代入" hands back the average FL of the active row.
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"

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

    CPrmAnapack* m_pAnapack = nullptr;
    int m_nMode = 2;
    bool m_bInit = true;
    bool m_bRedrawOff = false;
    CExpEdit m_name;
    CSpread7 m_grid;
    CResizeManage m_resize;
};
