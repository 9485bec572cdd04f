#pragma once
// CPrintSelectDlg "印刷選択": which lists the analysis report of the point
// list prints (the analysis points, the liquefaction indexes). The choice
// goes into the project's print settings and into the program's settings,
// from which new projects start.
#include "dialogs/CommandDlg.h"

class CPrintSelectDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5069,
        IDC_LIST_ANALYSIS = 5254,
        IDC_LIST_PL = 5255,
    };
    explicit CPrintSelectDlg(CWnd* parent = nullptr);

    int bListAnalysis = 0;
    int bListPL = 0;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
