/*
 * Lays out a notice of one centred, fixed line of text; it keeps no state and handles no message
 * itself, so its creator must also close it.
 */
#include "progress/ProgressDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

CProgressDlg::CProgressDlg()
    : CDialog(IDD, nullptr)
{
}

CProgressDlg::~CProgressDlg() = default;

void CProgressDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"Word出力中"));
    t.SetSize(160, 40);
    t.Add(IDC_TEXT, ControlKind::Static, CString(u"Word出力中です"), SS_CENTER, 10, 14, 140, 10);
    // The export cannot be interrupted: the button stays hidden.
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), 0, 110, 24, 40, 12);
}
