#pragma once
// CDragResize: the resizing of a dialog whose border the user drags: its
// registered controls follow the border while it moves, the dialog repaints
// once when a drag has changed its size, and the tracking sizes answer the
// min/max query. The dialog registers its controls on Manage() and calls
// Start() once they are all there; its size handlers hand over.
#include "framework/Rect.h"
#include "framework/ui/ResizeManage.h"

class CWnd;
struct MINMAXINFO;

class CDragResize
{
public:
    CResizeManage& Manage() { return m_resize; }
    void Start() { m_bStarted = true; }

    void OnSizing(const CRect& rect);
    void OnCaptureChanged();
    void OnSize(CWnd* dialog);
    void OnGetMinMaxInfo(MINMAXINFO* info) const;

private:
    CResizeManage m_resize;
    bool m_bStarted = false;
    bool m_bSizing = false;
    bool m_bSized = false;
};
