/*
 * Holds the shown range and axis settings of a cross-section and draws axes, ticks, numbers and
 * grid lines from them. Draw takes the range as it stands and lets Steps find the positions of
 * lines and labels, so Normalize has to come first if the ends may be reversed. Init, Load and
 * Copy replace the settings but keep bModify, so setting that flag is left to the caller.
 */
#include "stability/PrmGrid.h"

#include "framework/Archive.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/ViewInfo.h"

#include <cmath>
#include <utility>

void CPrmGrid::Init()
{
    const bool modify = bModify;
    *this = CPrmGrid();
    bModify = modify;
}

void CPrmGrid::Store(CArchive& ar, int /*version*/) const
{
    // Load reads in this same order, with the two int members as 32-bit values. A new field needs
    // a place in both and in IsSame, whereas Copy takes it along by itself.
    ar << dRangeX1 << dRangeY1 << dRangeX2 << dRangeY2 << dGridPitchX << dGridPitchY << dLabelPitchX << dLabelPitchY
       << int32_t(bAutoAdjust) << dMarginY << int32_t(nAxisMode);
}

void CPrmGrid::Load(CArchive& ar, int /*version*/)
{
    CPrmGrid r;
    int32_t autoAdjust = 0, axis = 0;
    ar >> r.dRangeX1 >> r.dRangeY1 >> r.dRangeX2 >> r.dRangeY2 >> r.dGridPitchX >> r.dGridPitchY >> r.dLabelPitchX
        >> r.dLabelPitchY >> autoAdjust >> r.dMarginY >> axis;
    r.bAutoAdjust = autoAdjust;
    r.nAxisMode = axis;
    Copy(&r);
}

void CPrmGrid::Copy(const CPrmGrid* o)
{
    const bool modify = bModify;
    *this = *o;
    bModify = modify;
}

bool CPrmGrid::IsSame(const CPrmGrid* o) const
{
    return dRangeX1 == o->dRangeX1 && dRangeY1 == o->dRangeY1 && dRangeX2 == o->dRangeX2 && dRangeY2 == o->dRangeY2
        && dGridPitchX == o->dGridPitchX && dGridPitchY == o->dGridPitchY && dLabelPitchX == o->dLabelPitchX
        && dLabelPitchY == o->dLabelPitchY && bAutoAdjust == o->bAutoAdjust && dMarginY == o->dMarginY
        && nAxisMode == o->nAxisMode;
}

bool CPrmGrid::IsValid() const
{
    if (!IsValidValue(dRangeX1) || !IsValidValue(dRangeY1) || !IsValidValue(dRangeX2) || !IsValidValue(dRangeY2))
        return false;
    // The margin counts only while auto-adjust is on. Pitches are not tested here; Steps draws
    // nothing for one that is not positive.
    return !(bAutoAdjust && !IsValidValue(dMarginY));
}

void CPrmGrid::Normalize()
{
    // Steps walks upwards, so a range from 100 to 0 would show no ticks, numbers or grid lines.
    if (dRangeX1 > dRangeX2)
        std::swap(dRangeX1, dRangeX2);
    if (dRangeY1 > dRangeY2)
        std::swap(dRangeY1, dRangeY2);
}

double CPrmGrid::GetDistX() const { return std::fabs(dRangeX2 - dRangeX1); }

double CPrmGrid::GetDistY() const { return std::fabs(dRangeY2 - dRangeY1); }

double CPrmGrid::GetMaxDistXY() const { return GetDistX() > GetDistY() ? GetDistX() : GetDistY(); }

double CPrmGrid::GetAspectXY() const { return GetDistX() == 0 ? BLANK_DOUBLE : GetDistY() / GetDistX(); }

namespace {

double Nearest(double v, double p)
{
    if (v == 0 || !IsValidValue(v))
        return v;
    if (!(p > 0))
        p = 1;
    // Rounds v / p to a whole number, halves upwards: with p 10, 23 gives floor(2.8) * 10 = 20 and
    // 25 gives 30.
    return std::floor((v * 10 / p + 5) / 10) * p;
}

// The multiples of the pitch from the range start to its end (1e-9 over);
// nothing for a pitch that is not positive, which would never end.
template <class F> void Steps(double from, double to, double pitch, F f)
{
    if (!(pitch > 0))
        return;
    // Nearest can land below the start, hence the test in the loop: from 23 with pitch 10 the walk
    // begins at 20, skips it and calls f first with 30. The small excess keeps the end value
    // despite rounding in the repeated additions.
    for (double v = Nearest(from, pitch); v < to + 1e-9; v += pitch)
        if (v >= from)
            f(v);
}

} // namespace

void CPrmGrid::Draw(CViewInfo* view, int scaled) const
{
    CDC* dc = view->_dc;
    if (!dc || nAxisMode == 0)
        return;
    // GDI draws PS_DOT as dots only for a pen at most one device unit wide.
    CPen dotted(PS_DOT, 1, RGB(192, 192, 192));
    CPen solid(PS_SOLID, 1, RGB(192, 192, 192));
    const double s = view->IsWord() ? 1 / 25.4 : (view->IsPrint() || view->IsPreview() ? 1.0 / 3.0 : 1.0);
    double f = 4.5;
    // Example for print: with scaled set, IsDraw false and a _textRate of 2 the size is 4.5 * 2 /
    // 3 = 3; without scaled it is 1.5.
    if (scaled && !view->IsDraw())
        f *= view->_textRate;
    f *= s;
    CPen* oldPen = dc->SelectObject(&dotted);
    // Grid lines come first so that the solid axes are drawn over them.
    if (nAxisMode == 2) {
        Steps(dRangeX1, dRangeX2, dGridPitchX, [&](double x) { view->Line(x, dRangeY1, x, dRangeY2); });
        Steps(dRangeY1, dRangeY2, dGridPitchY, [&](double y) { view->Line(dRangeX1, y, dRangeX2, y); });
    }
    dc->SelectObject(&solid);
    view->Line(dRangeX1, dRangeY1, dRangeX2, dRangeY1);
    view->Line(dRangeX1, dRangeY1, dRangeX1, dRangeY2);
    // Ticks reach t outward from the axis and the numbers are placed at 1.25 t, which leaves a gap
    // of a quarter tick.
    const double t = 3 * view->Get1mmRP() * s;
    const double a = 1.25 * t;
    const int h = int(f * 100);
    const UINT oldAlign = dc->SetTextAlign(TA_RIGHT);
    CFont yFont;
    view->StandardFont(yFont, f, 0, true);
    CFont* oldFont = dc->SelectObject(&yFont);
    Steps(dRangeY1, dRangeY2, dLabelPitchY, [&](double y) {
        view->Line(dRangeX1 - t, y, dRangeX1, y);
        CString label;
        label.Format(u"%.0f", y);
        const CPoint p = view->RPtoLP(dRangeX1 - a, y);
        dc->TextOut(p.x, view->IsWord() ? p.y - h / 2 : p.y + h / 2, label);
    });
    // House style of the section figures, on screen, paper, Word pictures
    // and CAD alike: the x numbers stand upright, each centred below its
    // tick, as a reader of a drawing expects them (the slope program's
    // sections follow the same rule).
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    Steps(dRangeX1, dRangeX2, dLabelPitchX, [&](double x) {
        view->Line(x, dRangeY1 - t, x, dRangeY1);
        CString label;
        label.Format(u"%.0f", x);
        const CPoint p = view->RPtoLP(x, dRangeY1 - a);
        dc->TextOut(p.x, p.y, label);
    });
    // The old font and pen go back before yFont and the two pens are destroyed at the end of the
    // function, since a GDI object must not be deleted while it is selected into a DC.
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldPen);
}
