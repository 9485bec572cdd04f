#pragma once
// CGridResize: the sizing of a result dialog whose table follows its
// height: the dialog may grow from its opening size by up to the given
// width and height, its registered controls move or grow with it, and while
// the user drags the frame the table does not redraw; when the drag ends
// the next size step lays the controls out once more and repaints the
// dialog. Nothing is laid out before Ready.
#include "framework/ui/ResizeManage.h"

#include <functional>

class CSpread7;
class CWnd;
struct MINMAXINFO;

class CGridResize
{
public:
    // Takes the dialog's opening window rectangle as the base.
    void Start(CWnd* dialog, int extraWidth, int extraHeight);
    void Add(CWnd* control, bool moveX, bool moveY, bool growX, bool growY);
    // The table that stops redrawing while the frame is dragged (asked at
    // each drag, so that a dialog may switch its shown table).
    void SetGrid(std::function<CSpread7*()> grid) { m_grid = std::move(grid); }
    void Ready() { m_ready = true; }

    void OnSizing(CRect* rect);
    void OnCaptureChanged();
    void OnSize();
    void OnGetMinMaxInfo(MINMAXINFO* info) const;

private:
    CWnd* m_dialog = nullptr;
    CResizeManage m_resize;
    std::function<CSpread7*()> m_grid;
    CSpread7* m_suspended = nullptr;
    bool m_ready = false;
    bool m_resized = false;
};
