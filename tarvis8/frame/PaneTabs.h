#pragma once
// The body of a docking window of the slope program: a tab widget with its
// tabs along the bottom, filling the pane.
class CWnd;
class QTabWidget;

// Null when the pane has no widget.
QTabWidget* CreatePaneTabs(CWnd& pane);
