#pragma once
// CScrollView: a view larger than its window, with scroll bars; OnPrepareDC
// sets the mapping mode and moves the origin by the scroll position (not
// when printing).
#include "framework/ui/doc/View.h"

#include <QPointer>

class QScrollBar;

class CScrollView : public CView
{
public:
    CScrollView();
    ~CScrollView() override;

    // Sizes in logical units of mapMode.
    void SetScrollSizes(int mapMode, CSize total, CSize page = CSize(0, 0), CSize line = CSize(0, 0));
    CSize GetTotalSize() const { return m_total; }
    // Position of the window's top-left corner in logical units.
    CPoint GetScrollPosition() const;
    void ScrollToPosition(CPoint position);
    CPoint GetDeviceScrollPosition() const { return m_pos; }

    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnSize(UINT kind, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;

private:
    CSize ToDevice(CSize logical) const;
    void UpdateBars();
    void ScrollBy(int dx, int dy);
    void Scroll(bool vertical, UINT code, UINT pos);

    int m_mapMode = 1; // MM_TEXT
    CSize m_total;
    CSize m_page;
    CSize m_line;
    CSize m_totalDev;
    CPoint m_pos;
    QPointer<QScrollBar> m_hbar;
    QPointer<QScrollBar> m_vbar;
};
