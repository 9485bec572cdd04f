/*
 * Turns a Qt paint event into a WM_DRAWITEM message for the window object of the parent widget,
 * and paints nothing when either window object is missing or both are the same.
 */
#include "framework/ui/controls/OwnerDrawButton.h"

#include "framework/Wnd.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"

void COwnerDrawButton::paintEvent(QPaintEvent*)
{
    QWidget* parent = parentWidget();
    CWnd* owner = parent ? CWidgetPeer::WndFor(parent) : nullptr;
    CWnd* self = CWidgetPeer::WndFor(this);
    if (!owner || !self || self == owner)
        return;
    CPaintDC dc(this);
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = UINT(property("velkoId").toInt());
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED)
        | (isDefault() ? ODS_DEFAULT : 0) | (underMouse() ? ODS_HOTLIGHT : 0);
    dis.hwndItem = self;
    dis.hDC = &dc;
    dis.rcItem = CRect(0, 0, width(), height());
    // The message carries the addresses of two locals, dis and dc, so the receiver must finish
    // drawing before it returns and keep neither pointer.
    owner->SendMessage(WM_DRAWITEM, WPARAM(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
}
