#pragma once
// CRefResizableDlg: the resizable frame of the reference dialogs that list
// tables: the dialog keeps its start width (less a reduction that some
// dialogs take at once) and may be dragged between its start height less a
// margin and 9999 pixels taller; registered controls follow from where they
// were at the start, live while the frame is dragged. Grids that are given
// to it stop drawing during the drag and draw again when it ends.
#include "framework/ui/ResizeManage.h"
#include "framework/ui/dialog/Dialog.h"

#include <vector>

class CSpread7;

class CRefResizableDlg : public CDialog
{
public:
    CRefResizableDlg(UINT idd, CWnd* parent);
    ~CRefResizableDlg() override;

    // The pixels the start width was reduced by (0: none).
    int GetNarrowing() const { return m_narrowing; }

protected:
    // Starts the layout at the window's present rectangle.
    void BeginLayout(int shrinkHeight, int narrowing = 0);
    void AddCtrl(CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool repaint);
    void AddCtrl(int id, bool moveX, bool moveY, bool growX, bool growY, bool repaint);
    void SuspendWhileSizing(CSpread7* grid) { m_suspend.push_back(grid); }
    // Takes the reduced width and hands the later size messages to the
    // layout.
    void EndLayout();

    void OnSize(UINT type, int cx, int cy) override;
    void OnSizing(UINT edge, CRect* rect) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void Redraw();

    CResizeManage m_resize;
    std::vector<CSpread7*> m_suspend;
    int m_narrowing = 0;
    bool m_bSizePending = false;
    bool m_bSizing = false;
    bool m_bInitialising = true;
};
