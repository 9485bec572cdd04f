/*
 * Declares the scroll bar and the SCROLLINFO record that carries its range, page and position in
 * one call.
 */
#pragma once
// CScrollBar: a scroll-bar control; its requests reach the parent as
// WM_HSCROLL / WM_VSCROLL with SB_ codes.
#include "framework/Wnd.h"

// SIF_ALL is the four bits together: 0x1 + 0x2 + 0x4 + 0x10 = 0x17.
enum : UINT { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_TRACKPOS = 0x10, SIF_ALL = 0x17 };

struct SCROLLINFO
{
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    // Inclusive: the last unit that can be seen, not the highest nPos, which is nMax - nPage + 1
    // when a page is set.
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;

class CScrollBar : public CWnd
{
public:
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    int GetScrollPos() const;
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    void ShowScrollBar(BOOL show = TRUE) { ShowWindow(show ? SW_SHOW : SW_HIDE); }
};
