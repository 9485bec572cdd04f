/*
 * Puts tip texts on the tools' own widgets and keeps a second copy in a widget property. The copy
 * lets Activate take the visible tips away and bring them back later.
 */
#include "framework/ui/controls/ToolTipCtrl.h"

#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"

#include <QWidget>

namespace {
const char* const kTip = "velkoTip";
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD)
{
    m_parent = parent;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, const CString& text)
{
    QWidget* w = CWidgetPeer::WidgetOf(tool);
    if (!w)
        return FALSE;
    w->setProperty(kTip, QString(text));
    // While tips are off the text is only stored; Activate shows it later.
    w->setToolTip(m_active ? QString(text) : QString());
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(const CString& text, CWnd* tool) { AddTool(tool, text); }

void CToolTipCtrl::DelTool(CWnd* tool)
{
    if (QWidget* w = CWidgetPeer::WidgetOf(tool)) {
        // An invalid QVariant removes the property, so a later Activate passes this widget by.
        w->setProperty(kTip, QVariant());
        w->setToolTip(QString());
    }
}

void CToolTipCtrl::Activate(BOOL active)
{
    m_active = active;
    QWidget* parent = CWidgetPeer::WidgetOf(m_parent);
    if (!parent)
        return;
    // Searches children at every depth; those without the property keep whatever tip they have.
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        const QVariant tip = w->property(kTip);
        if (tip.isValid())
            w->setToolTip(active ? tip.toString() : QString());
    }
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    const int old = m_maxWidth;
    m_maxWidth = width;
    return old;
}
