#pragma once
// CAboutDlg: the version box: the program's full title and a notice
// against unauthorised copying.
#include "framework/ui/dialog/Dialog.h"
#include "stage/ExpStatic.h"

class CAboutDlg : public CDialog
{
public:
    enum { IDD = 100, IDC_TITLE = 1100 };

    CAboutDlg();
    ~CAboutDlg() override;

    CString GetTitleText() const { return m_title.GetWindowText(); }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    CExpStatic m_title;
};
