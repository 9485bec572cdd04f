// Where CCadOutput puts the section on the paper: the draw centre, the
// box the section and its ruler take, and whether that box fits inside
// the inner frame at a scale. The sheets keep the section and its ruler
// inside the frame; a section too large for the paper at the chosen scale
// is refused by the dialogs with the scale that fits.
#include "cad/CadOutput.h"

#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 7> kCadScales {1000, 500, 200, 100, 50, 20, 10};

struct Extent
{
    double l = INFINITY, b = INFINITY, r = -INFINITY, t = -INFINITY;
    void Add(const arn::CShape& s)
    {
        for (int k = 0; k < s.GetSize(); ++k)
            if (const arn::CDPoint& p = *s.GetAt(k); arn::isvalids(p.x) && arn::isvalids(p.y)) {
                l = std::min(l, p.x);
                r = std::max(r, p.x);
                b = std::min(b, p.y);
                t = std::max(t, p.y);
            }
    }
    bool Valid() const { return l <= r && b <= t; }
};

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

} // namespace

double CCadOutput::TitleRoom() const
{
    // The title's middle lies three font scales under the frame's top.
    return 4 * FontScale() * (m_pSetting ? m_pSetting->GetFontPaper() : 1.0);
}

bool CCadOutput::GetSectionExtent(double& l, double& b, double& r, double& t) const
{
    if (!m_pCl || !m_pCl->GetSiteRange(l, b, r, t))
        return false;
    Extent e {l, b, r, t};
    for (int kind = 0; kind < arn::kShapeKinds; ++kind)
        for (int i = 0; i < m_pCl->GetShapeSize(kind); ++i)
            if (const arn::CShape* s = m_pCl->GetShape(kind, i))
                e.Add(*s);
    // The strata polygons reach below the lowest stratum line.
    if (m_pCase)
        if (const auto* topo = dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
            topo && topo->GetPolyArray())
            for (int i = 0; i < topo->GetPolyArray()->GetSize(); ++i)
                e.Add(*topo->GetPolyArray()->GetAt(i));
    l = e.l;
    b = e.b;
    r = e.r;
    t = e.t;
    return e.Valid();
}

void CCadOutput::RulerReach(int scale, double& left, double& below) const
{
    left = below = 0;
    double l = 0, b = 0, r = 0, t = 0;
    if (!m_pSetting || !GetSectionExtent(l, b, r, t))
        return;
    const double s = scale / 1000.0;
    const double px = m_pCl->m_numPitchX, py = m_pCl->m_numPitchY;
    const bool fraction = arn::RoundValue(px, 0) != px || arn::RoundValue(py, 0) != py;
    // The values stand one font scale off the ruler, each cell as wide as
    // the text is high: the x values run down, the y values to the left.
    const double off = m_pSetting->GetFontPaper() * 5.0 * s;
    const double text = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerRulerValue) * s;
    below = off + RulerCells(l, r, fraction) * text;
    left = off + RulerCells(b, t, fraction) * text;
}

bool CCadOutput::GetSectionBox(double& l, double& b, double& r, double& t) const
{
    if (!m_pSetting || !GetSectionExtent(l, b, r, t))
        return false;
    double left = 0, below = 0;
    RulerReach(m_pSetting->GetScale(), left, below);
    l -= left;
    b -= below;
    return true;
}

bool CCadOutput::SectionFits(int scale) const
{
    double l = 0, b = 0, r = 0, t = 0;
    if (!m_pSetting || !GetSectionExtent(l, b, r, t))
        return true;
    const double s = scale / 1000.0;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    // Margin and title room in paper millimetres: they scale with the sheet.
    const double margin = m_pSetting->m_nPaper >= 2 ? 5.0 : 10.0;
    const double title = 20.0 * m_pSetting->GetFontPaper();
    double left = 0, below = 0;
    RulerReach(scale, left, below);
    return (r - l + left) / s <= paper.x - 2 * margin && (t - b + below) / s <= paper.y - 2 * margin - title;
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
        text.Format(u"断面図がこの用紙に縮尺 1:%d では収まりません。\n大きな用紙を選んでください。",
            m_pSetting->GetScale());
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
