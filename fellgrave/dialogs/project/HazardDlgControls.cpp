/*
 * Builds the one-based list line of a polygon, so that index 0 reads as 1, and enables or disables
 * a page, skipping ids without a window.
 */
#include "dialogs/project/HazardDlgControls.h"

#include "framework/ui/dialog/Dialog.h"
#include "map/GeoMapXYPoly.h"

CString HazardPolyItemText(int index, const CGeoMapXYPoly& poly)
{
    return FormatString(CString(u"%d: "), index + 1) + poly.m_strLabel
        + FormatString(CString(u" (%d点)"), poly.GetSize());
}

void EnableHazardControls(CDialog& page, bool enable)
{
    for (int id : page.ControlIds())
        if (CWnd* w = page.GetDlgItem(id))
            w->EnableWindow(enable ? TRUE : FALSE);
}
