#pragma once
// CWndPeer: what a window with a real widget does with the state changes of
// its CWnd. framework/ui supplies one over a QWidget; a CWnd without a peer
// only keeps its state.
#include "framework/Rect.h"
#include "framework/String.h"

class CWnd;

class CWndPeer
{
public:
    virtual ~CWndPeer() = default;

    virtual void SetText(const CString& text) = 0;
    virtual CString GetText() const = 0;
    virtual void Show(int command) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Enable(bool on) = 0;
    virtual void Invalidate(const CRect* rect, bool erase) = 0;
    virtual void Update() = 0;
    virtual void SetRedraw(bool on) = 0;
    // Rectangle in the parent's client coordinates (screen for top-level).
    virtual void Move(const CRect& rect, bool repaint) = 0;
    virtual CRect WindowRect() const = 0; // screen coordinates
    // The rectangle of a top-level window when it is not minimised.
    virtual CRect NormalRect() const { return WindowRect(); }
    virtual CRect ClientRect() const = 0;
    virtual CPoint ClientToScreen(const CPoint& p) const = 0;
    virtual CPoint ScreenToClient(const CPoint& p) const = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void StyleChanged(DWORD oldStyle, DWORD newStyle) = 0;
    // A control that keeps a value (range and position of a progress bar)
    // changed it; the peer shows the new one.
    virtual void ValueChanged() { }
    // Keeps a top-level widget above all others, or no longer.
    virtual void SetTopMost(bool) { }
    // The CWnd goes away: the peer stops forwarding, and a widget it owns is
    // hidden now and freed once control is back in the event loop.
    virtual void Detach() = 0;
};

// What only the window system knows: framework/ui installs these. Without
// them created windows have no widget and nothing has the focus.
struct WndPlatform
{
    // Makes the peer of a window created by CWnd::Create (a plain widget).
    CWndPeer* (*createPeer)(CWnd* wnd, CWnd* parent) = nullptr;
    // The window that has the keyboard focus (null when none of ours).
    CWnd* (*focusWindow)() = nullptr;
};
void SetWndPlatform(const WndPlatform& platform);
const WndPlatform& GetWndPlatform();
