/*
 * Fills the pane's widget edge to edge with tabs that belong to it, so the returned pointer is
 * valid only while that widget lives.
 */
#include "frame/PaneTabs.h"

#include "framework/ui/WidgetPeer.h"

#include <QTabWidget>
#include <QVBoxLayout>

QTabWidget* CreatePaneTabs(CWnd& pane)
{
    QWidget* body = CWidgetPeer::WidgetOf(&pane);
    if (!body)
        return nullptr;
    auto* layout = new QVBoxLayout(body); // owned by the body
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(body); // owned by the body
    tabs->setTabPosition(QTabWidget::South);
    layout->addWidget(tabs);
    return tabs;
}
