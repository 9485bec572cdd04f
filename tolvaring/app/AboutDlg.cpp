/*
 * Builds the version box in code: the layout places an empty title line, the data exchange binds
 * it to m_title, and the initialisation fills it with the program's title and version.
 */
#include "app/AboutDlg.h"

#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppTitle.h"

CAboutDlg::CAboutDlg()
    : CDialog(IDD, nullptr)
{
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"バージョン情報"));
    t.SetSize(260, 120);
    // Left empty here, as the text is put together at run time in OnInitDialog.
    t.Add(IDC_TITLE, ControlKind::Static, CString(), SS_LEFT, 14, 12, 232, 16);
    t.Add(-1, ControlKind::GroupBox, CString(u"警告"), 0, 14, 34, 232, 56);
    t.Add(-1, ControlKind::Static,
        CString(u"このプログラムは著作権法および国際条約により保護されています。"
                u"このプログラムの全部または一部を無断で複製したり、無断で複製物を頒布すると、"
                u"著作権の侵害となりますのでご注意ください。"),
        SS_LEFT, 22, 46, 216, 40);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 196, 98, 50, 14);
}

void CAboutDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TITLE, m_title); }

BOOL CAboutDlg::OnInitDialog()
{
    // The base class comes first, since its data exchange binds m_title to the control that the
    // next lines write to.
    CDialog::OnInitDialog();
    m_title.SetText(GetAppTitleStr() + CString(u" Version") + GetAppVersionStr(2) + GetAppSubTitleStr());
    m_title.SetFontSize(12);
    return TRUE;
}
