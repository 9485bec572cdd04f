#pragma once
// CSplashWnd: the picture shown while the main frame is made. It stays until
// the frame is made or a key or mouse button is pressed.
#include "framework/Wnd.h"

#include <memory>

class CSplashWnd : public CWnd
{
public:
    static constexpr int kBitmap = 204;

    static void EnableSplashScreen(BOOL enable);
    static BOOL IsEnabled();
    static void ShowSplashScreen(CWnd* parent);
    static void HideSplashScreen();
    static BOOL IsShown();
    // Hides the splash for a key or mouse-button press (TRUE: the press is
    // not passed on).
    static BOOL PreTranslateAppMessage(const MSG* msg);

    CSplashWnd();
    ~CSplashWnd() override;

private:
    BOOL CreateSplash(CWnd* parent);
};
