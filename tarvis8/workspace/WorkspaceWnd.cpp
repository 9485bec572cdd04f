#include "workspace/WorkspaceWnd.h"

#include "frame/PaneTabs.h"

#include <QFont>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

CWorkspaceWnd::CWorkspaceWnd() = default;

CWorkspaceWnd::~CWorkspaceWnd() = default;

int CWorkspaceWnd::OnCreate()
{
    m_tabs = CreatePaneTabs(*this);
    if (!m_tabs)
        return -1;
    m_tabs->setMinimumWidth(210);
    m_compos.Create(m_tabs);
    m_arcs.Create(m_tabs);
    m_compos.SetTarget(GetParent());
    m_arcs.SetTarget(GetParent());
    m_tabs->addTab(m_compos.Tree(), QIcon(QStringLiteral(":/tarvis8/165.png")), QStringLiteral("構成要素"));
    m_tabs->addTab(m_arcs.Tree(), QIcon(QStringLiteral(":/tarvis8/203.png")), QStringLiteral("円弧すべり"));
    // The active tab is written heavy, the others light.
    QFont font(QStringLiteral("MS Gothic"));
    font.setPixelSize(12);
    font.setStyleHint(QFont::TypeWriter);
    m_tabs->tabBar()->setFont(font);
    m_tabs->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { font-weight: 100; } QTabBar::tab:selected { font-weight: 800; }"));
    m_tabs->setCurrentIndex(0);
    return 0;
}

void CWorkspaceWnd::ActivateTab(int tab)
{
    if (m_tabs && tab >= 0 && tab < m_tabs->count())
        m_tabs->setCurrentIndex(tab);
}

int CWorkspaceWnd::GetActiveTab() const { return m_tabs ? m_tabs->currentIndex() : -1; }

void CWorkspaceWnd::EnableTab(int tab, BOOL enable)
{
    if (m_tabs && tab >= 0 && tab < m_tabs->count())
        m_tabs->setTabEnabled(tab, enable != FALSE);
}

BOOL CWorkspaceWnd::IsTabEnabled(int tab) const
{
    return m_tabs && tab >= 0 && tab < m_tabs->count() && m_tabs->isTabEnabled(tab) ? TRUE : FALSE;
}

void CWorkspaceWnd::AddComponentItem(int kind, const CString& name, int state, int active)
{
    m_compos.AddShapeItem(kind, name, state, active);
}
