#pragma once
// CWorkspaceWnd: the docking workspace window with its two tabs, the case's
// components ("構成要素") and the repeated-arc settings ("円弧すべり").
#include "framework/ui/doc/DockablePane.h"
#include "workspace/WsComposView.h"
#include "workspace/WsRepeatedArcView.h"

#include <QPointer>

class QTabWidget;

class CWorkspaceWnd : public CDockablePane
{
public:
    CWorkspaceWnd();
    ~CWorkspaceWnd() override;

    void ActivateTab(int tab);
    int GetActiveTab() const;
    void EnableTab(int tab, BOOL enable);
    BOOL IsTabEnabled(int tab) const;
    // A new shape's tree item (kind, name, state, active).
    void AddComponentItem(int kind, const CString& name, int state, int active);
    CWsComposView& ComposView() { return m_compos; }
    CWsRepeatedArcView& RepeatedArcView() { return m_arcs; }
    QTabWidget* Tabs() const { return m_tabs; }

protected:
    int OnCreate() override;

private:
    QPointer<QTabWidget> m_tabs;
    CWsComposView m_compos;
    CWsRepeatedArcView m_arcs;
};
