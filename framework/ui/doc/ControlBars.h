#pragma once
// The frame's command bars: the menu bar (from a CMenu), toolbars (from a
// table registered under the toolbar's resource id) and the status bar.
// Their commands reach the frame as WM_COMMAND; before a menu opens, and
// while the program is idle, each item asks the frame's command route for
// its state (CCmdUI).
#include "framework/String.h"
#include "framework/Types.h"

#include <QPointer>

#include <functional>
#include <vector>

class CFrameWnd;
class CMenu;
class QStatusBar;
class QToolBar;

enum : UINT { ID_SEPARATOR = 0 };

// Puts the menu on the frame's menu bar.
BOOL SetFrameMenu(CFrameWnd* frame, const CMenu& menu);

// One key of an accelerator table: a virtual-key code with its modifier
// flags, and the command it gives.
enum : BYTE { FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };
struct ACCEL
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
// Binds the table to the frame's window in place of an earlier one: a key
// pressed while any widget of the window has the focus (the views, the
// docked panes, their trees and grids) reaches the frame as WM_COMMAND,
// unless the command's update handler disables it. Keys the focus widget
// takes for itself stay the widget's.
BOOL SetFrameAccelerators(CFrameWnd* frame, const std::vector<ACCEL>& table);

class CToolBar
{
public:
    struct Button
    {
        UINT id; // ID_SEPARATOR for a gap
        CString image; // a Qt resource path of the button's picture
        CString tip;
    };
    // The buttons of a toolbar resource.
    static void Register(UINT id, std::vector<Button> buttons);

    BOOL CreateEx(CFrameWnd* frame, DWORD ctrlStyle = 0, DWORD style = 0);
    BOOL LoadToolBar(UINT id);
    QToolBar* Bar() const;

private:
    CFrameWnd* m_frame = nullptr;
    QPointer<QToolBar> m_bar; // owned by the frame's window
};

class CStatusBar
{
public:
    BOOL Create(CFrameWnd* frame);
    // One pane per id (ID_SEPARATOR: the message pane).
    BOOL SetIndicators(const UINT* ids, int count);
    BOOL SetPaneText(int index, const CString& text, BOOL update = TRUE);
    CString GetPaneText(int index) const;

private:
    QPointer<QStatusBar> m_bar; // owned by the frame's window
    std::vector<CString> m_texts;
};
