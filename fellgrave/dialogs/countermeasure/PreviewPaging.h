#pragma once
// CPreviewPaging: what the print preview decides without a window: the page
// shown of the composed pages, the zoom step (1.0, 1.5, 2.0), the scroll
// positions of a zoomed page, which buttons may be used, and the mapping
// that fits the page with a margin into the page area.
#include "framework/Rect.h"
#include "framework/Types.h"

class CPreviewPaging
{
public:
    static constexpr double kZoom[3] = {1.0, 1.5, 2.0};
    // Page units of margin around the paper.
    static constexpr int kMargin = 300;

    // The pages composed; the first is shown.
    void SetPageCount(int count);
    int PageCount() const { return m_count; }
    int Page() const { return m_page; }
    int ZoomIndex() const { return m_zoom; }
    double Zoom() const { return kZoom[m_zoom]; }

    bool CanNext() const { return m_page < m_count; }
    bool CanPrev() const { return m_page != 1; }
    bool CanZoomIn() const { return m_zoom != 2; }
    bool CanZoomOut() const { return m_zoom != 0; }

    // Each true when the page or the zoom changed.
    bool Next();
    bool Prev();
    // A typed page number: 0, the blank and numbers outside the pages are
    // ignored.
    bool GoTo(int page);
    bool ZoomIn();
    bool ZoomOut();
    // A click on the page: 1.0, 1.5, 2.0, then 1.0 again.
    void CycleZoom();

    // The last scroll position of the zoom: 0, 2 or 4.
    int ScrollMax() const;
    int HPos() const { return m_hpos; }
    int VPos() const { return m_vpos; }
    // A scroll request (SB_ codes) on the horizontal or vertical bar; the
    // position is kept within 0 … ScrollMax.
    void Scroll(bool horizontal, UINT code, UINT thumb);
    void SetScroll(int hpos, int vpos);

    // The page mapping into the page area (client pixels): window origin and
    // extent, viewport extent (the viewport origin is the client origin).
    struct Mapping
    {
        CPoint windowOrg;
        CSize windowExt;
        CSize viewportExt;
    };
    // paper: GetPaperSize of the page (cy negative, y up).
    Mapping MapPage(const CSize& paper, const CRect& area) const;

private:
    void ClampScroll();

    int m_count = 0;
    int m_page = 1;
    int m_zoom = 0;
    int m_hpos = 0;
    int m_vpos = 0;
};

// Truncation toward zero after a nudge of 1e-13 away from zero, so that a
// quotient a hair below a whole number counts as that number.
int TruncNudged(double value);
