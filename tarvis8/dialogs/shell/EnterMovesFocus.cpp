/*
 * Filters one message: an Enter key press is taken unless OK has the focus; everything else
 * returns FALSE.
 */
#include "dialogs/shell/EnterMovesFocus.h"

#include "framework/ui/dialog/Dialog.h"

BOOL EnterMovesFocus(CDialog& dialog, const MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN)
        return FALSE;
    CWnd* ok = dialog.GetDlgItem(IDOK);
    if (ok && CWnd::GetFocus() == ok)
        return FALSE;
    dialog.NextDlgCtrl();
    return TRUE;
}
