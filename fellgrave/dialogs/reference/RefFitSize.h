#pragma once
// CRefFitSize: the size of a picture dialog, set by the code and never by
// the user: the OK and Cancel buttons keep their distance from the
// bottom-right corner, a new size takes effect through the size message,
// and the min/max query answers the size given at opening.
#include "framework/Rect.h"
#include "framework/ui/ResizeManage.h"

class CWnd;
struct MINMAXINFO;

class CRefFitSize
{
public:
    // base: the window rectangle the dialog opened with; size: the window
    // size it is held at.
    void Begin(CWnd* dialog, const CRect& base, CSize size);
    // The window resized to size without moving, the buttons following.
    void Fit(CWnd* dialog, CSize size);
    void OnSize(CWnd* dialog);
    void OnGetMinMaxInfo(MINMAXINFO* info) const;

private:
    CResizeManage m_resize;
    bool m_bSizePending = false;
};
