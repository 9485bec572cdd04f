#include "workspace/WorkspaceWnd.h"

#include "frame/PaneTabs.h"

#include <QTabWidget>

CWorkspaceWnd::CWorkspaceWnd() = default;

CWorkspaceWnd::~CWorkspaceWnd() = default;

int CWorkspaceWnd::OnCreate()
{
    m_tabs = CreatePaneTabs(*this);
    if (!m_tabs)
        return -1;
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("構成要素")); // owned by the tab widget
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("円弧すべり")); // owned by the tab widget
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

void CWorkspaceWnd::AddComponentItem(int, const CString&, int, int) { }
