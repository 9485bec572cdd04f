// Where CCadOutput puts the section on the paper: the draw centre, the
// box the section and its ruler take, and whether that box fits inside
// the inner frame at a scale. The sheets keep the section and its ruler
// inside the frame; a section too large for the paper at the chosen scale
// is refused by the dialogs with the scale that fits.
#include "cad/CadOutput.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Extent.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 7> kCadScales {1000, 500, 200, 100, 50, 20, 10};

// The half-width cells of the wider ruler value at the ends of a range,
// in the ruler's format.
int RulerCells(double from, double to, bool fraction)
{
    const char16_t* format = fraction ? u"%.1f" : u"%.0f";
    CString a, z;
    a.Format(format, from);
    z.Format(format, to);
    return std::max(CadByteLength(a), CadByteLength(z));
}

// Whether the segment p-q crosses the rectangle (clipped to its x and then
// its y range).
bool SegmentMeets(arn::CDPoint p, arn::CDPoint q, double l, double b, double r, double t)
{
    double t0 = 0, t1 = 1;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double lo[2] = {l - p.x, b - p.y}, hi[2] = {r - p.x, t - p.y};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (lo[k] > 0 || hi[k] < 0)
                return false;
            continue;
        }
        double a = lo[k] / d[k], z = hi[k] / d[k];
        if (a > z)
            std::swap(a, z);
        t0 = std::max(t0, a);
        t1 = std::min(t1, z);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool ShapeMeets(const arn::CShape& s, double l, double b, double r, double t)
{
    for (int k = 0; k + 1 < s.GetSize(); ++k) {
        const arn::CDPoint& p = *s.GetAt(k);
        const arn::CDPoint& q = *s.GetAt(k + 1);
        if (arn::isvalids(p.x) && arn::isvalids(p.y) && arn::isvalids(q.x) && arn::isvalids(q.y)
            && SegmentMeets(p, q, l, b, r, t))
            return true;
    }
    return false;
}

bool BoxesMeet(double l, double b, double r, double t, double l2, double b2, double r2, double t2)
{
    return l <= r2 && l2 <= r && b <= t2 && b2 <= t;
}

} // namespace

double CCadOutput::TitleRoom() const
{
    // The title's middle lies three font scales under the frame's top.
    return 4 * FontScale() * (m_pSetting ? m_pSetting->GetFontPaper() : 1.0);
}

bool CCadOutput::GetSectionExtent(double& l, double& b, double& r, double& t) const
{
    if (!GetShapesExtent(l, b, r, t))
        return false;
    arn::CExtent e {l, b, r, t};
    if (double al = 0, ab = 0, ar = 0, at = 0; GetRepeatedArcExtent(al, ab, ar, at)) {
        e.Add(al, ab);
        e.Add(ar, at);
    }
    return e.Get(l, b, r, t);
}

bool CCadOutput::GetRulerRange(double& l, double& b, double& r, double& t) const
{
    double xl = 0, yb = 0, xr = 0, yt = 0;
    if (!m_pCl || !m_pCl->GetSiteRange(xl, yb, xr, yt))
        return false;
    // Across, the section is cut at the drawing range's ends; downwards it
    // reaches as deep as anything drawn (the lowest stratum polygon, a
    // circle passing under it), upwards as high as its shapes.
    double sl = 0, sb = 0, sr = 0, st = 0;
    double gl = 0, gb = 0, gr = 0, gt = 0;
    if (!GetSectionExtent(sl, sb, sr, st) || !GetShapesExtent(gl, gb, gr, gt))
        return false;
    l = xl;
    r = xr;
    b = std::min(yb, sb);
    t = std::max(yt, gt);
    return true;
}

bool CCadOutput::GetShapesExtent(double& l, double& b, double& r, double& t) const
{
    if (!m_pCl || !m_pCl->GetSiteRange(l, b, r, t))
        return false;
    arn::CExtent e {l, b, r, t};
    for (int kind = 0; kind < arn::kShapeKinds; ++kind)
        for (int i = 0; i < m_pCl->GetShapeSize(kind); ++i)
            if (const arn::CShape* s = m_pCl->GetShape(kind, i))
                e.Add(*s);
    // The strata polygons reach below the lowest stratum line. The sections
    // of a flow share one place on their sheet: the polygons of every case
    // of the flow count then, whichever case is drawn.
    const auto addPolygons = [&](const arn::CCase* c) {
        if (!c)
            return;
        if (const auto* topo = dynamic_cast<const arn::CSpTopograph*>(c->GetActiveShape(arn::kTerrain, *m_pCl));
            topo && topo->GetPolyArray())
            for (int i = 0; i < topo->GetPolyArray()->GetSize(); ++i)
                e.Add(*topo->GetPolyArray()->GetAt(i));
    };
    addPolygons(m_pCase);
    if (m_pDanmen && (!m_pCase || m_bFlowSections))
        for (int i = 0; i < m_pDanmen->GetSize(); ++i)
            addPolygons(m_pDanmen->GetAt(i)->m_pCase);
    return e.Get(l, b, r, t);
}

bool CCadOutput::GetRepeatedArcExtent(double& l, double& b, double& r, double& t) const
{
    if (!m_pCase || !m_pCl || !m_pSetting || !m_pCase->IsRepeatCaseSetting())
        return false;
    arn::CExtent e;
    const auto add = [&e](double x, double y) { e.Add(x, y); };
    // The active arc set's frame and centre grid.
    if (m_pRepeat && m_pArcCase)
        if (const arn::CArcSetRadius* set = m_pRepeat->GetActiveArcset(m_pArcCase)) {
            add(set->m_x0, set->m_y0);
            add(set->m_x1, set->m_y1);
        }
    const arn::CRepMesh* mesh = ShownRepMesh();
    // The drawn circles reach their centres by their radii and, where they
    // pass under their centres, down to a radius below them.
    const arn::CRepMeshPoint* least = LeastCircle();
    const auto addCircle = [&](const arn::CRepMeshPoint& p) {
        add(p.xc, p.yc);
        if (arn::isvalids(p.xEntry) && arn::isvalids(p.xExit) && std::min(p.xEntry, p.xExit) <= p.xc
            && p.xc <= std::max(p.xEntry, p.xExit))
            add(p.xc, p.yc - p.r);
    };
    if (mesh)
        for (const arn::CRepMeshPoint& p : mesh->m_points)
            if (p.IsComputed() && (p.disp || &p == least))
                addCircle(p);
    // The centres' values stand on their centres, a text high and up to
    // five characters wide to the side.
    if (mesh && m_pArcCase && m_pArcCase->GetKey().m_bCentreValue && m_pArcCase->GetKey().GetQuake() != 1) {
        const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerMesh) * m_pSetting->GetScale() / 1000.0;
        for (int ix = 0; ix < mesh->GetSizeX(); ++ix)
            for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
                if (const arn::CRepMeshPoint* p = mesh->GetPoint(ix, iy); p && p->IsComputed()) {
                    add(p->xc - 5 * th, p->yc);
                    add(p->xc + 5 * th, p->yc + th);
                }
    }
    return e.Get(l, b, r, t);
}

CCadOutput::RulerReach CCadOutput::RulerReachAt(int scale) const
{
    RulerReach reach;
    double l = 0, b = 0, r = 0, t = 0;
    if (!m_pSetting || !GetRulerRange(l, b, r, t))
        return reach;
    const double s = scale / 1000.0;
    const double px = m_pCl->m_numPitchX, py = m_pCl->m_numPitchY;
    const bool fraction = arn::RoundValue(px, 0) != px || arn::RoundValue(py, 0) != py;
    // The values stand one font scale off the ruler, each cell as wide as
    // the text is high: the x values run down, the y values to the left.
    const double off = m_pSetting->GetFontPaper() * 5.0 * s;
    const double text = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerRulerValue) * s;
    reach.below = off + RulerCells(l, r, fraction) * text;
    reach.left = off + RulerCells(b, t, fraction) * text;
    // The last x value stands across the right end, its descent outside;
    // the top y value reaches half its height above the top.
    reach.right = text;
    reach.above = text / 2;
    return reach;
}

bool CCadOutput::SectionBoxAt(int scale, double& l, double& b, double& r, double& t) const
{
    double xl = 0, yb = 0, xr = 0, yt = 0;
    if (!m_pSetting || !GetSectionExtent(l, b, r, t) || !GetRulerRange(xl, yb, xr, yt))
        return false;
    // The ruler runs along the section's left and lower edge; shapes may
    // reach past it across.
    const RulerReach reach = RulerReachAt(scale);
    l = std::min(l, xl - reach.left);
    b = std::min(b, yb - reach.below);
    r = std::max(r, xr + reach.right);
    t = std::max(t, yt + reach.above);
    // The datum line's stubs run at its level within the range, its labels
    // stand on them; both keep half a font scale from the frame.
    if (const double dl = m_pSetting->m_DL; arn::isvalids(dl)) {
        const double s = scale / 1000.0;
        const double text = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerDLText) * s;
        const double margin = m_pSetting->GetFontPaper() * 2.5 * s;
        b = std::min(b, dl - margin);
        t = std::max(t, dl + text + margin);
    }
    return true;
}

double CCadOutput::AutoDL() const
{
    double l = 0, b = 0, r = 0, t = 0;
    if (!GetSectionExtent(l, b, r, t) || !arn::isvalids(b))
        return 0.0;
    return arn::CUnitFilter::GetRoundDownByValue(b, 10.0);
}

bool CCadOutput::GetSectionBox(double& l, double& b, double& r, double& t) const
{
    return m_pSetting && SectionBoxAt(m_pSetting->GetScale(), l, b, r, t);
}

bool CCadOutput::SectionFits(int scale) const
{
    double l = 0, b = 0, r = 0, t = 0;
    if (!m_pSetting || !SectionBoxAt(scale, l, b, r, t))
        return true;
    const double s = scale / 1000.0;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    // Margin and title room in paper millimetres: they scale with the sheet.
    const double margin = m_pSetting->m_nPaper >= 2 ? 5.0 : 10.0;
    const double title = 20.0 * m_pSetting->GetFontPaper();
    return (r - l) / s <= paper.x - 2 * margin && (t - b) / s <= paper.y - 2 * margin - title;
}

int CCadOutput::FittingScale() const
{
    for (auto it = kCadScales.rbegin(); it != kCadScales.rend(); ++it)
        if (SectionFits(*it))
            return *it;
    return 0;
}

CString CCadOutput::SectionTooLargeText() const
{
    if (!m_pSetting || SectionFits(m_pSetting->GetScale()))
        return CString();
    CString text;
    if (const int fits = FittingScale(); fits > 0)
        text.Format(u"断面図がこの用紙に縮尺 1:%d では収まりません。\n縮尺 1:%d を選んでください。",
            m_pSetting->GetScale(), fits);
    else
        text.Format(
            u"断面図がこの用紙に縮尺 1:%d では収まりません。\n大きな用紙を選んでください。", m_pSetting->GetScale());
    return text;
}

void CCadOutput::KeepSectionInFrame(double cx, double cy, double& dx, double& dy) const
{
    double l = 0, b = 0, r = 0, t = 0;
    if (!m_pSetting || !GetSectionBox(l, b, r, t))
        return;
    const double s = m_pSetting->GetScale() / 1000.0;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const double hw = s * paper.x / 2 - SheetMargin(), hh = s * paper.y / 2 - SheetMargin();
    // The frame's edges less the box's, in paper millimetres: the range of
    // moves that keep the box inside (empty when it does not fit).
    const double minX = (cx - hw - l) / s, maxX = (cx + hw - r) / s;
    const double minY = (cy - hh - b) / s, maxY = (cy + hh - TitleRoom() - t) / s;
    if (minX <= maxX)
        dx = std::clamp(dx, minX, maxX);
    if (minY <= maxY)
        dy = std::clamp(dy, minY, maxY);
}

void CCadOutput::GetDrawCenter(double& x, double& y) const
{
    x = y = 0;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!m_pCl || !m_pSetting || !m_pCl->GetSiteRange(xmin, ymin, xmax, ymax))
        return;
    const double s = m_pSetting->GetScale() / 1000.0;
    const double halfHeight = s * m_pSetting->GetPaperSize().y / 2;
    x = (xmin + xmax) / 2;
    y = ymin + halfHeight - GetTitleOffset();
    // The range's bottom one title offset above the paper's lower edge, as
    // long as the section and its ruler stay inside the inner frame; else
    // the paper moves by as little as brings them in.
    double dx = 0, dy = 0;
    KeepSectionInFrame(x, y, dx, dy);
    x -= dx * s;
    y -= dy * s;
}

bool CCadOutput::SectionMeets(double l, double b, double r, double t) const
{
    double xl = 0, yb = 0, xr = 0, yt = 0;
    if (!m_pSetting || !GetRulerRange(xl, yb, xr, yt))
        return false;
    // The ruler: its axes with their ticks and values along the left and
    // the lower edge of the section.
    const RulerReach reach = RulerReachAt(m_pSetting->GetScale());
    if (BoxesMeet(l, b, r, t, xl - reach.left, yb, xl, yt + reach.above)
        || BoxesMeet(l, b, r, t, xl - reach.left, yb - reach.below, xr + reach.right, yb))
        return true;
    for (int kind = 0; kind < arn::kShapeKinds; ++kind)
        for (int i = 0; i < m_pCl->GetShapeSize(kind); ++i)
            if (const arn::CShape* s = m_pCl->GetShape(kind, i); s && ShapeMeets(*s, l, b, r, t))
                return true;
    if (m_pCase)
        if (const auto* topo = dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
            topo && topo->GetPolyArray())
            for (int i = 0; i < topo->GetPolyArray()->GetSize(); ++i)
                if (ShapeMeets(*topo->GetPolyArray()->GetAt(i), l, b, r, t))
                    return true;
    return false;
}

double CCadOutput::SoilTableLeft(double left, double width, double bottom, double top, double inner) const
{
    // The table keeps its place at the frame's side unless the section's
    // lines or its ruler come within half a font scale of it there; then it
    // steps in by a font scale at a time to the first place they leave
    // clear, as far as the other side's edge `inner` lets it (the side's
    // place when none is).
    const double clear = FontScale() / 2;
    const double step = FontScale() * (left < inner ? 1.0 : -1.0);
    for (double x = left; left < inner ? x + width <= inner : x >= inner; x += step)
        if (!SectionMeets(x - clear, bottom - clear, x + width + clear, top + clear))
            return x;
    return left;
}
