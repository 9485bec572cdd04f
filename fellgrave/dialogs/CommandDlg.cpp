/*
 * Runs the OK and Cancel path of a command dialog and keeps one global log pointer for recorded
 * calls. Both buttons meet in EndAndClose, which ends the dialog before it looks for a receiver of
 * the closing message.
 */
#include "dialogs/CommandDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

namespace {
// Not owned here: whoever installs the vector keeps it alive until another log or null replaces
// it.
std::vector<CommandCall>* g_callLog = nullptr;
} // namespace

std::vector<CommandCall>* SetCommandCallLog(std::vector<CommandCall>* log)
{
    std::vector<CommandCall>* old = g_callLog;
    g_callLog = log;
    return old;
}

// The entry stores the pointer what, not its text, so the string must outlive the log entry.
void RecordCommandCall(UINT idd, const char* what, double x, double y, int flag)
{
    if (g_callLog)
        g_callLog->push_back({idd, what, x, y, flag});
}

CCommandDlg::CCommandDlg(UINT idd, CWnd* parent, UINT closeMessage, WPARAM okResult, WPARAM cancelResult)
    : CDialog(idd, parent)
    , m_closeMessage(closeMessage)
    , m_okResult(okResult)
    , m_cancelResult(cancelResult)
{
}

CCommandDlg::~CCommandDlg() = default;

void CCommandDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetSize(180, 60);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 62, 38, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 120, 38, 50, 14);
}

void CCommandDlg::OnOK()
{
    // A failed data exchange leaves the dialog open and sends nothing.
    if (!UpdateData(TRUE))
        return;
    EndAndClose(IDOK, m_okResult);
}

void CCommandDlg::OnCancel() { EndAndClose(IDCANCEL, m_cancelResult); }

void CCommandDlg::EndAndClose(int endResult, WPARAM closeResult)
{
    EndDialog(endResult);
    if (!m_closeMessage)
        return;
    CWnd* target = m_toMainWindow ? nullptr : GetOwner();
    if (!target)
        target = AfxGetMainWnd();
    if (!target)
        return;
    // Members and the virtual lParam are read before the send, since they may be gone afterwards.
    const UINT message = m_closeMessage;
    const LPARAM lParam = GetCloseLParam();
    // The answer may delete this dialog: the message is the last thing.
    target->SendMessage(message, closeResult, lParam);
}
