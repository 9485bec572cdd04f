/*
 * Computes the window and viewport mapping that fits a zoomed page into the preview frame, as
 * plain arithmetic on its arguments with no shared state.
 */
#include "report/PreviewFit.h"

#include <cstdlib>

namespace {

// Adds 0.5 and truncates toward zero.
int PreviewRound(double v) { return int(v + 0.5); }

} // namespace

PreviewMapping FitPreviewPage(const CRect& frame, const CSize& paper, double zoom, int panX, int panY)
{
    PreviewMapping m;
    const int w = frame.Width(), h = frame.Height();
    if (w <= 0 || h <= 0 || zoom <= 0)
        return m;
    const int pw = PreviewRound(paper.cx / zoom);
    const int ph = std::abs(PreviewRound(paper.cy / zoom));
    const int sx = pw / w, sy = ph / h;
    int extW, extH, offX, offY, orgX, orgY;
    // The axis with more page units per pixel decides, and the other gets the slack: an 800 by 600
    // frame with 21000 by -29700 paper at zoom 1 gives sx 26, sy 49, extW 39200 and offX 9100.
    if (sx <= sy) {
        extW = PreviewRound(double(w) * sy);
        extH = ph;
        offX = (extW - pw) / 2;
        offY = 0;
        orgX = PreviewRound(double(frame.left) * sy);
        orgY = PreviewRound(double(frame.top) * sy);
    } else {
        extW = pw;
        extH = PreviewRound(double(h) * sx);
        offX = 0;
        offY = (extH - ph) / 2;
        orgX = PreviewRound(double(frame.left) * sx);
        orgY = PreviewRound(double(frame.top) * sx);
    }
    // A dragged pixel counts 20 page units divided by the zoom: 10 pixels at zoom 2 give 100.
    const int logicalPanX = int(panX * 20 / zoom);
    const int logicalPanY = int(panY * 20 / zoom);
    m.valid = true;
    m.windowOrg = CPoint(-(offX + orgX + logicalPanX + 300), offY + orgY + logicalPanY + 300);
    m.windowExt = CSize(extW + 600, extH + 600);
    m.viewportExt = CSize(w, -h);
    return m;
}
