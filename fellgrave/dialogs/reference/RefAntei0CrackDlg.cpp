/*
 * Offers Escape and Enter to the shared key helpers before the base dialog.
 */
#include "dialogs/reference/RefAntei0CrackDlg.h"

#include "stage/ErrorListDlg.h"

BOOL CRefAntei0CrackDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg) || EnterMovesToNextControl(this, msg))
        return TRUE;
    return CRefPictureDlg::PreTranslateMessage(msg);
}
