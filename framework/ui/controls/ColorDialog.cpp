/*
 * Asks for a colour through the installed handler, or through Qt's modal dialog when there is
 * none; m_cc.rgbResult carries the starting colour in and the chosen one out.
 */
#include "framework/ui/controls/ColorDialog.h"

#include "framework/MessageBox.h"

#include <QColorDialog>

namespace {
CColorDialog::Handler& TheHandler()
{
    static CColorDialog::Handler h;
    return h;
}
} // namespace

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd*)
{
    m_cc.Flags = flags;
    m_cc.rgbResult = initial;
}

CColorDialog::Handler CColorDialog::SetHandler(Handler handler)
{
    Handler old = TheHandler();
    TheHandler() = std::move(handler);
    return old;
}

intptr_t CColorDialog::DoModal()
{
    if (TheHandler())
        return TheHandler()(*this);
    const COLORREF c = m_cc.rgbResult;
    const QColor chosen = QColorDialog::getColor(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    // Cancelling yields an invalid colour, and rgbResult then keeps its old value.
    if (!chosen.isValid())
        return IDCANCEL;
    m_cc.rgbResult = RGB(chosen.red(), chosen.green(), chosen.blue());
    return IDOK;
}
