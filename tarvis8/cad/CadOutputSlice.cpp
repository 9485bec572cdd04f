// The slices of the section on CCadOutput's sheet: the slice boundaries and
// numbers (layer 12) and the labels the view's slice information asks for
// (layer 13): coordinates, area, unit weight, weight, cohesion, friction
// angle, base angle and length, pore pressure and the centroid marks.
#include "cad/CadOutput.h"

#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/Slice.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/cadwriter/CadWriter.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The hidden range of the list: slices s + 1 to e go with slice s. The
// slice model keeps no such range, so there is none.
void SliceHiddenRange(const arn::CSliceList&, int& s, int& e) { s = e = -1; }

double SliceTopLeft(const arn::CSlice& s) { return s.GetLeftBottomY() + s.GetDepthLeft(); }
double SliceTopRight(const arn::CSlice& s) { return s.GetRightBottomY() + s.GetDepthRight(); }

} // namespace

// Builds the slices that both drawing methods below use. A false result covers a null case or
// class, a failed calculation and an empty list, so the callers stop on it without telling them
// apart, and after true the list holds at least one slice.
bool CCadOutput::SectionSlices(arn::CSliceList& list) const
{
    if (!m_pCase || !m_pCl)
        return false;
    list.SetTansui(&m_pCase->m_tansuiLevels);
    // A repeated-arc case has no slip face of its own: its least circle's
    // slices.
    if (m_pCase->IsRepeatCaseSetting()) {
        const arn::CRepMeshPoint* least = LeastCircle();
        // Each step passes null on: with no least circle, or one not yet computed, there is no
        // draw object, hence no face, and the method returns false instead of using an empty slip.
        const std::unique_ptr<arn::CSlideDrawObj> obj = least && least->IsComputed() ? least->GetDrawObj() : nullptr;
        const std::unique_ptr<arn::CSpSlideFace> face = obj ? obj->TransSpSlide(-1) : nullptr;
        return face && list.SetSliceArrayFace(*m_pCl, *m_pCase, *face) == arn::kCalcOk && list.GetSize() > 0;
    }
    return list.SetSliceArray(*m_pCl, *m_pCase) == arn::kCalcOk && list.GetSize() > 0;
}

// Slice i counts from 0, the printed number from 1. With s = 2 and e = 4, slices 0 to 2 print 1 to
// 3, slices 3 and 4 print nothing, and slice 5 prints 5 - 2 + 1 = 4, so the visible numbers run on
// without a gap. A negative s or e means no hidden range.
CString CadSliceNumberText(int i, int s, int e)
{
    int number = 0;
    if (s < 0 || e < 0 || i <= s)
        number = i + 1;
    else if (i > e)
        number = i - (e - s) + 1;
    else
        return CString();
    CString text;
    text.Format(u"%d", number);
    return text;
}

void CCadOutput::DrawSlice()
{
    if (!m_pSliceFlags || !m_pCase || !m_pCl || !UseLayer(arn::CCadSetting::kLayerSlice))
        return;
    arn::CSliceList list;
    if (!SectionSlices(list))
        return;
    int s = -1, e = -1;
    SliceHiddenRange(list, s, e);
    const int* f = m_pSliceFlags->flag;
    using O = arn::CDrawOption;
    bool labels = false;
    // A label of any of these kinds brings back the side lines inside a hidden range. kNumber is
    // not in the list, so numbers alone do not.
    for (int k : {O::kArea, O::kGamma, O::kWeight, O::kAlpha, O::kC, O::kPhi, O::kCentroid, O::kLength, O::kU, O::kXY})
        labels = labels || f[k] == 1;
    const bool showAll = s < 0 || e < 0 || labels;
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerSlice);
    for (int i = 0; i < list.GetSize(); ++i) {
        const arn::CSlice& sl = *list.GetSlicePtr(i);
        // Neighbouring slices share a side, so each slice draws its left one and the last slice
        // adds the right end of the section.
        if (showAll || i <= s || i > e)
            DrawLine({{sl.GetLeftX(), SliceTopLeft(sl)}, {sl.GetLeftX(), sl.GetLeftBottomY()}});
        if (i == list.GetSize() - 1)
            DrawLine({{sl.GetRightX(), SliceTopRight(sl)}, {sl.GetRightX(), sl.GetRightBottomY()}});
        if (f[O::kNumber] == 1)
            DrawText(CadSliceNumberText(i, s, e), (sl.GetLeftX() + sl.GetRightX()) / 2,
                (SliceTopLeft(sl) + SliceTopRight(sl)) / 2, th, th, 0.0, 0.0, 14);
    }
}

// For each slice the labels come in three groups: coordinates and part labels from the top down,
// the centroid marks, then the strength and base labels beside the slice on a leader line. The
// offsets c and b carry the free row from one group to the next, so the order of the blocks sets
// where the texts land.
void CCadOutput::DrawSliceInfo()
{
    if (!m_pSliceFlags || !m_pCase || !m_pCl || !UseLayer(arn::CCadSetting::kLayerSliceInfo))
        return;
    arn::CSliceList list;
    if (!SectionSlices(list))
        return;
    const int* f = m_pSliceFlags->flag;
    using O = arn::CDrawOption;
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerSliceInfo);
    const double scale = m_pSetting->GetScale();
    // One text row in model units, negative because y grows upward and rows go down. A text height
    // of 3 at scale 200 gives m = -0.6 and a leader shelf h of 3.0.
    const double m = -th * scale / 1000;
    const double h = 5 * th * scale / 1000;
    const bool right = list.IsRightUpper();
    const double k = ModelFactor();
    auto text = [&](const CString& t, double x, double y) { DrawText(t, x, y, th, th, 0.0, 0.0, 0); };
    // A value that fails isvalids prints the given fallback, such as "A ?", so a missing result
    // still shows on the sheet.
    auto format = [](const char16_t* fmt, double v, const char16_t* blank) {
        CString t;
        if (arn::isvalids(v))
            t.Format(fmt, v);
        else
            t = CString(blank);
        return t;
    };
    // The writer is called directly here, so centre and radius are multiplied by the model factor
    // first; DrawLine and DrawText are handed unscaled coordinates.
    auto circle = [&](const arn::CDPoint& p, double r) {
        m_pCad->AddCircle(p.x * k, p.y * k, r * k);
        m_pCad->EndFigure();
    };
    for (int i = 0; i < list.GetSize(); ++i) {
        const arn::CSlice& sl = *list.GetSlicePtr(i);
        const bool last = i == list.GetSize() - 1;
        // The slice model has straight bases only: the base point lies a
        // quarter along the base.
        const arn::CDPoint d(sl.GetLeftX() + (sl.GetRightX() - sl.GetLeftX()) * 0.25,
            sl.GetLeftBottomY() + (sl.GetRightBottomY() - sl.GetLeftBottomY()) * 0.25);
        double b = 0, c = 0;
        const arn::CDPoint t = sl.TotalJuushin(m_pCase, 0);
        const std::vector<arn::SlicePart> parts = sl.GetParts();
        // One level more than there are parts: the extra one is the slice base, whose heights come
        // from the bottom values, not from a part point.
        const int levels = int(parts.size()) + 1;
        for (int j = 0; j < levels; ++j) {
            const double yl = j < int(parts.size()) ? sl.GetPointLeft(j).y : sl.GetLeftBottomY();
            const double yr = j < int(parts.size()) ? sl.GetPointRight(j).y : sl.GetRightBottomY();
            if (f[O::kXY] == 1) {
                text(format(u"X%.3lf", sl.GetLeftX(), u"X?"), sl.GetLeftX(), yl);
                text(format(u"Y%.3lf", yl, u"Y?"), sl.GetLeftX(), yl + m);
                if (last) {
                    text(format(u"X%.3lf", sl.GetRightX(), u"X?"), sl.GetRightX(), yr);
                    text(format(u"Y%.3lf", yr, u"Y?"), sl.GetRightX(), yr + m);
                }
            }
            // The base level has coordinates but no part; leaving here keeps parts[j] within its
            // bounds.
            if (j == levels - 1)
                break;
            const arn::SlicePart& part = parts[size_t(j)];
            // The middle of the slice width at the mean of the two side mid-heights: tops 10 and
            // 12 with heights 2 and 4 give (9 + 10) / 2 = 9.5.
            const arn::CDPoint p(
                (sl.GetLeftX() + sl.GetRightX()) / 2, ((part.topL - part.htL / 2) + (part.topR - part.htR / 2)) / 2);
            c = 0;
            // When the part's centre is less than one row from the whole slice's centroid, its
            // labels start lower, away from the text written there. With m = -0.6 and a distance
            // of 0.4, c starts at -0.9 for a centre above the centroid and at -0.6 otherwise.
            if (std::fabs(m) > std::hypot(p.x - t.x, p.y - t.y))
                c = p.y > t.y ? 1.5 * m : m;
            if (f[O::kCentroid] == 1)
                circle(p, 0.05);
            if (f[O::kArea] == 1) {
                text(format(u"A %.2lf", sl.GetArea(j), u"A ?"), p.x, p.y + c);
                c += m;
            }
            if (f[O::kGamma] == 1) {
                text(format(u"γ%.2lf", sl.GetGanma(m_pCase, j, 0), u"γ?"), p.x, p.y + c);
                c += m;
            }
            if (f[O::kWeight] == 1) {
                text(format(u"W %.2lf", sl.GetWeight(m_pCase, j), u"W ?"), p.x, p.y + c);
                c += m;
            }
        }
        if (f[O::kCentroid] == 1) {
            circle(t, 0.1);
            text(format(u"Y %.3lf", t.y, u"Y ?"), t.x, t.y);
            const arn::CDPoint bottom = sl.TotalJuushinBtm(m_pCase, 0);
            circle(bottom, 0.1);
            text(format(u"Y %.3lf", bottom.y, u"Y ?"), bottom.x, bottom.y);
        }
        // c still holds the last part's offset, and the labels move further out as it grows. With
        // m = -1.2, h = 6 and c = -3.6, whole is floor(1.8) = 1, so x is d.x + 2.2 on the right or
        // d.x - 8.2 on the left, where the shelf width is taken off too.
        const double whole = std::floor(std::fabs(c) * 0.5);
        const double x = right ? d.x + std::fabs(m) + whole : d.x - std::fabs(m) - whole - h;
        const double y0 = d.y + c;
        if (f[O::kC] == 1) {
            text(format(u"Ｃ%.3lf", sl.GetC(), u"Ｃ?"), x, y0 + b);
            b += m;
        }
        if (f[O::kPhi] == 1) {
            text(format(u"φ%.3lf", sl.GetPhi(), u"φ?"), x, y0 + b);
            b += m;
        }
        // The sign is turned for the printed angle when the slope does not rise to the right. The
        // cosine used for the pore pressure limit is the same for either sign.
        const double alpha = right ? sl.GetAlpha() : -sl.GetAlpha();
        if (f[O::kAlpha] == 1) {
            text(format(u"α%.3lf", alpha, u"α?"), x, y0 + b);
            b += m;
        }
        if (f[O::kLength] == 1) {
            text(format(u"L %.3lf", sl.GetLength(), u"L ?"), x, y0 + b);
            b += m;
        }
        if (f[O::kU] == 1) {
            double u = sl.GetU();
            // In this mode the printed pore pressure is capped at the slice weight times the
            // cosine of the base angle, in degrees. Weight 100 at 60 degrees gives a limit of 50
            // before rounding: 62 is cut to it, 30 stays.
            if (arn::CCase::GetNU0() == 1) {
                const double limit
                    = arn::CUnitFilter::RoundUnit(std::cos(alpha * std::numbers::pi / 180) * sl.GetWeight(), 24);
                if (u >= limit)
                    u = limit;
            }
            text(format(u"U%.3lf", u, u"U?"), x, y0 + b);
            b += m;
        }
        // b has moved one row past the last label, so the shelf runs below the texts. The leader
        // needs at least one of these labels and a non-zero c, and its bend is at the shelf end
        // nearer the base point.
        if (b != 0 && c != 0) {
            if (right)
                DrawLine({{d.x, d.y}, {x, y0 + b}, {x + h, y0 + b}});
            else
                DrawLine({{d.x, d.y}, {x + h, y0 + b}, {x, y0 + b}});
        }
    }
}
