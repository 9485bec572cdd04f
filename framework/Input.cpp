/*
 * Answers key-state queries and tracks which window holds the capture, both in process-wide
 * statics. An installed query takes precedence over Qt's modifier state.
 */
#include "framework/Input.h"

#include "framework/Wnd.h"
#include "framework/WinUser.h"

#include <QGuiApplication>

#include <memory>

namespace {

KeyStateQuery& TheQuery()
{
    static KeyStateQuery query;
    return query;
}

struct Capture
{
    CWnd* wnd = nullptr;
    // Expires with the window's life token, which tells GetCapture to clear the raw pointer
    // instead of returning it.
    std::weak_ptr<const int> life;
};

Capture& TheCapture()
{
    static Capture capture;
    return capture;
}

} // namespace

short GetKeyState(int virtualKey)
{
    if (TheQuery())
        return TheQuery()(virtualKey);
    if (!qGuiApp)
        return 0;
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    const bool down = (virtualKey == VK_SHIFT && (mods & Qt::ShiftModifier))
        || (virtualKey == VK_CONTROL && (mods & Qt::ControlModifier));
    // 0x8000 is the sign bit of a short, so a held key reads as negative. Without an installed
    // query, keys other than Shift and Control report 0.
    return down ? short(0x8000) : short(0);
}

KeyStateQuery SetKeyStateQuery(KeyStateQuery query)
{
    KeyStateQuery old = std::move(TheQuery());
    TheQuery() = std::move(query);
    return old;
}

CWnd* GetCapture()
{
    Capture& c = TheCapture();
    if (c.wnd && c.life.expired())
        c.wnd = nullptr;
    return c.wnd;
}

CWnd* SetCapture(CWnd* wnd)
{
    CWnd* old = GetCapture();
    TheCapture().wnd = wnd;
    TheCapture().life = wnd ? wnd->LifeToken() : std::weak_ptr<const int>();
    return old;
}

BOOL ReleaseCapture()
{
    TheCapture() = Capture();
    return TRUE;
}
