#pragma once
// CWorkspaceWnd: the docking workspace window with its two tabs, the case's
// components ("構成要素") and the repeated-arc settings ("円弧すべり"). The
// trees that fill the tabs come with their own classes; until then the
// tabs are empty and only switched and enabled.
#include "framework/ui/doc/DockablePane.h"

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
    // A component's tree item (kind, name, state); kept for the tree.
    void AddComponentItem(int kind, const CString& name, int state, int image);

protected:
    int OnCreate() override;

private:
    QPointer<QTabWidget> m_tabs;
};
