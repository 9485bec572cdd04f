/*
 * Provides free functions that build a section picture, show it in a window and read its settings
 * back. They all share one model and one window pointer, so each call acts on the state left by
 * earlier ones. Elements are started by a Create call, receive their points through AddPoint and
 * end with Commit.
 */
#include "outside/ui/sectionpict/SectionPict.h"

#include "framework/ui/WidgetPeer.h"
#include "outside/ui/sectionpict/SectionPictModel.h"
#include "outside/ui/sectionpict/SectionPictWnd.h"

#include <QPointer>

namespace {

// The QPointer turns null when the window is destroyed elsewhere, so callers meet null and not a
// dangling pointer.
QPointer<CSectionPictWnd>& Window()
{
    static QPointer<CSectionPictWnd> window;
    return window;
}

} // namespace

CSectionPictModel& SectionPictModel()
{
    static CSectionPictModel model;
    return model;
}

CSectionPictWnd* SectionPictWindow() { return Window().data(); }

void V_SECTIONPICT_SetTitle(const CString& title) { SectionPictModel().SetTitle(title); }

void V_SECTIONPICT_ClearObjects() { SectionPictModel().ClearObjects(); }

void V_SECTIONPICT_CreateFillpolygon(short width, short style, COLORREF color, COLORREF fill)
{
    SectionPictModel().CreateFillPolygon(width, style, color, fill);
}

void V_SECTIONPICT_CreateLine(short width, short style, COLORREF color)
{
    SectionPictModel().CreateLine(width, style, color);
}

void V_SECTIONPICT_CreateArc(
    short width, short style, COLORREF color, double v1, double v2, double v3, double v4, double v5, short flag)
{
    SectionPictModel().CreateArc(width, style, color, {v1, v2, v3, v4, v5}, flag);
}

void V_SECTIONPICT_AddPoint(double x, double y) { SectionPictModel().AddPoint(x, y); }

void V_SECTIONPICT_Commit() { SectionPictModel().Commit(); }

void V_SECTIONPICT_SetArea(double x) { SectionPictModel().SetArea(x); }

void V_SECTIONPICT_SetDrawParam(int opacity, int mode, double scale, const CString& file, short show, short lock)
{
    SectionPictModel().SetDrawParam({opacity, mode, scale, file, show, lock});
}

void V_SECTIONPICT_SetCornerPosition(short corner, double x, double y)
{
    SectionPictModel().SetCornerPosition(corner, x, y);
}

BOOL V_SECTIONPICT_ShowPictWindow(HWND parent, V_SECTIONPICT_CLOSEPROC onClose)
{
    // An element left open belongs to the picture as well.
    SectionPictModel().Commit();
    QPointer<CSectionPictWnd>& window = Window();
    // The parent counts only when a window is created; a later call with another parent reuses the
    // existing window.
    if (!window)
        window = new CSectionPictWnd(SectionPictModel(), CWidgetPeer::WidgetOf(parent));
    // These steps run for a reused window too, so a second call replaces the close callback and
    // reloads the picture.
    window->SetCloseProc(onClose);
    window->Reload();
    window->show();
    window->raise();
    return TRUE;
}

void V_SECTIONPICT_GetDrawParam(int* opacity, int* mode, double* scale, CString* file, short* show, short* lock)
{
    const SectionPictDrawParam& p = SectionPictModel().GetDrawParam();
    // Each output is optional: a null pointer skips that value.
    if (opacity)
        *opacity = p.opacity;
    if (mode)
        *mode = p.mode;
    if (scale)
        *scale = p.scale;
    if (file)
        *file = p.file;
    if (show)
        *show = p.show;
    if (lock)
        *lock = p.lock;
}

void V_SECTIONPICT_GetCornerPosition(short corner, double* x, double* y)
{
    double cx = 0, cy = 0;
    // When the model gives no position, both outputs keep the caller's values.
    if (!SectionPictModel().GetCornerPosition(corner, cx, cy))
        return;
    if (x)
        *x = cx;
    if (y)
        *y = cy;
}

void V_SECTIONPICT_ClosePictWindow()
{
    QPointer<CSectionPictWnd>& window = Window();
    if (window)
        window->CloseQuietly();
    // Cleared at once, so the next show creates a new window even if the old object still exists.
    window = nullptr;
}
