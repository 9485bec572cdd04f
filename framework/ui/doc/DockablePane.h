#pragma once
// CDockablePane: a pane docked at an edge of the main frame (a
// QDockWidget; Qt's docking stands in for smart docking and auto-hide). Its
// body is the pane window itself, which the pane's class fills with its
// children (often one embedded dialog).
#include "framework/Wnd.h"

#include <QPointer>

class CFrameWnd;
class QDockWidget;

enum : DWORD { CBRS_LEFT = 0x1000, CBRS_TOP = 0x2000, CBRS_RIGHT = 0x4000, CBRS_BOTTOM = 0x8000 };

class CDockablePane : public CWnd
{
public:
    CDockablePane();
    ~CDockablePane() override;

    // The pane with its caption, docked at the side that style names.
    BOOL Create(const CString& caption, CFrameWnd* frame, const CRect& rect, BOOL hasGripper, UINT id, DWORD style);
    void SetCaption(const CString& caption);
    CString GetCaption() const;
    QDockWidget* Dock() const;

protected:
    virtual int OnCreate() { return 0; }

private:
    QPointer<QDockWidget> m_dock; // owned by the frame's main window
};
