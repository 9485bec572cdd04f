/*
 * Lays out a one-field form and ties its edit box to m_strName through DoDataExchange, the usual
 * two-way exchange: a name set before DoModal appears in the box, and after IDOK the caller reads
 * what was typed.
 */
#include "dialogs/result/DlgRepeateGraphTouroku.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

CDlgRepeateGraphTouroku::CDlgRepeateGraphTouroku(CWnd* parent)
    : CDialog(IDD, parent)
{
}

void CDlgRepeateGraphTouroku::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"グラフ設定登録"));
    t.SetSize(186, 58);
    t.Add(0xFFFF, ControlKind::Static, CString(u"登録名"), SS_LEFT, 7, 11, 30, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 40, 9, 139, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 75, 37, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 129, 37, 50, 14);
}

void CDlgRepeateGraphTouroku::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_NAME, m_strName); }
