// The slice and effective-resistance sheet of CCadOutput: the slice-
// division figure of the case (ground, slip face, slice lines and crack
// between the ends of the slip, with X and Y axes) and below it the
// effective resistance Ru along X with the zero and Pr lines, or, with a
// pile range's resistance data, Ru with the Pr and 0.7 Pr lines, the table
// of the pile kinds that can stand in each range, and a legend.
#include "cad/CadOutput.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/Slice.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TeikouData.h"
#include "outside/cadwriter/CadWriter.h"

#include <algorithm>
#include <cmath>

namespace {

double SliceRuRound(double v, double s) { return arn::RoundValuePerAny(v, s); }

// The tolerance keeps a value lying on an axis limit from dropping out through floating-point
// error.
bool SliceRuInRange(double low, double high, double v, double tol) { return v >= low - tol && v <= high + tol; }

CString SliceRuNumber(double v)
{
    CString t;
    t.Format(u"%.0f", v);
    return t;
}

} // namespace

// Returns the smallest 1, 2 or 5 times a power of ten that is strictly greater than step: 37 gives
// 50, 20 also gives 50, and 0 gives 1. The candidates rise through both loops, so the first hit is
// the smallest. From 5e6 upward the result is 1e7.
double CadRuPitch(double step)
{
    for (double decade = 1; decade <= 1e6; decade *= 10)
        for (double f : {1.0, 2.0, 5.0})
            if (f * decade > step)
                return f * decade;
    return 1e7;
}

// Only the pointer is kept, so the data has to outlive the drawing of the sheet. With null,
// MakeSliceList takes the ordinary slices.
void CCadOutput::SetTansuiData(const arn::CTansuiData* data, bool down)
{
    m_pTansui = data;
    m_bTansuiDown = down;
}

// Any non-zero input is stored as 2; the sheet only tests the value against 0.
void CCadOutput::SetQuake(int quake) { m_nQuake = quake == 0 ? 0 : 2; }

// Fills the list and the work case and, as members, the Ru curve and both Pr values that the
// figures read later. The list is handed the address of the water levels inside work, which is why
// the caller owns both and has to keep work alive as long as it uses the list.
void CCadOutput::MakeSliceList(arn::CSliceList& list, arn::CCase& work)
{
    // Cleared before the early return, so that a build without a case cannot show the curve or Pr
    // of the one before.
    m_ruCurve.clear();
    m_prNormal = m_prSeismic = arn::kBlank;
    if (!m_pCl || !m_pCase)
        return;
    // A copy: the sheet never changes the case.
    work.Copy(*m_pCase);
    const bool seismic = m_nQuake != 0;
    bool built = false;
    if (m_pTansui) {
        list.SetTansui(&work.m_tansuiLevels);
        built = m_pTansui->CreatePeculiarData(m_bTansuiDown, list, &work.m_tansuiLevels, work, *m_pCl) == arn::kCalcOk;
    }
    // Reached without special water data and also when building from that data failed. The result
    // of SetSliceArray is not tested here; the caller stops on an empty list.
    if (!built) {
        list.SetTansui(&work.m_tansuiLevels);
        list.SetSliceArray(*m_pCl, work);
    }
    double pfsN = m_pCase->m_PFs[0], pfsE = m_pCase->m_PFs[1];
    // The pile data replaces the planned safety factor of the chosen state only. With an
    // earthquake set, pfsE is taken from it and pfsN stays the case's.
    if (m_pTeikou)
        (seismic ? pfsE : pfsN) = m_pTeikou->m_pFs;
    arn::CCalcDriver driver;
    driver.SetDataPtr(&work, m_pCl);
    driver.CreateCalc(work);
    double fsN = arn::kBlank, fsE = arn::kBlank;
    // Has to run before GetFullRu, which takes the safety factor of the chosen state that this
    // call fills in, along with both Pr values.
    driver.KeisanFsPrOnList(fsN, fsE, m_prNormal, m_prSeismic, pfsN, pfsE, list);
    driver.GetFullRu(list, seismic ? 1 : 0, seismic ? fsE : fsN, m_ruCurve);
}

// Draws from the list already built for the sheet, so the lines match the slices that the Ru curve
// was computed on.
void CCadOutput::DrawSliceLines(const arn::CSliceList& list)
{
    const arn::CLayerSetting* layer = m_pSetting->GetLayerSetting(arn::CCadSetting::kLayerSlice);
    if (!layer || layer->m_nLayerID < 0)
        return;
    SetLayer(layer->m_nLayerID);
    SelectPen(-1);
    for (int i = 0; i < list.GetSize(); ++i) {
        const arn::CSlice& s = *list.GetSlicePtr(i);
        const double lt = s.GetLeftBottomY() + s.GetDepthLeft(), rt = s.GetRightBottomY() + s.GetDepthRight();
        // A side of zero depth, as where the slip meets the ground, has no length and is skipped.
        // The exact comparison works because adding a depth of 0 leaves the bottom height
        // unchanged.
        if (lt != s.GetLeftBottomY())
            DrawLine({{s.GetLeftX(), lt}, {s.GetLeftX(), s.GetLeftBottomY()}});
        if (i == list.GetSize() - 1 && rt != s.GetRightBottomY())
            DrawLine({{s.GetRightX(), rt}, {s.GetRightX(), s.GetRightBottomY()}});
    }
}

// If the layer is missing or has a negative number, the layer in use stays as it was. The figure
// methods ignore the result because they check their layers before drawing anything.
bool CCadOutput::SliceRuLayer(int i) const
{
    const arn::CLayerSetting* layer = m_pSetting->GetLayerSetting(i);
    if (!layer || layer->m_nLayerID < 0)
        return false;
    SetLayer(layer->m_nLayerID);
    return true;
}

void CCadOutput::DrawSliceFigure(double l, double r, double t, double b)
{
    if (!m_pSetting->GetLayerSetting(20) || !m_pSetting->GetLayerSetting(21)
        || m_pSetting->GetLayerSetting(20)->m_nLayerID < 0 || m_pSetting->GetLayerSetting(21)->m_nLayerID < 0)
        return;
    SliceRuLayer(20);
    SelectPen(-1);
    const double p = m_xPitch;
    // thm is the text height in model units: 3 at scale 200 is 3 / 5 = 0.6. DrawText takes the
    // paper height th, positions need thm.
    const double th = m_pSetting->GetTextHeight(21), thm = th / m_paperFactor;
    // Moving half a pitch outward before rounding makes the axes enclose the section: with a pitch
    // of 5, rounding to the nearest multiple takes l = 12 to 10 and r = 33 to 35.
    const double l2 = SliceRuRound(l - p / 2, p), r2 = SliceRuRound(r + p / 2, p);
    const double t2 = SliceRuRound(t + p / 2, p), b2 = SliceRuRound(b - p / 2, p);
    DrawLine({{l2, t2}, {l2, b2}, {r2, b2}});
    auto text = [&](const CString& s, double x, double y, double angle, short align) {
        DrawText(s, x, y, th, th, 0.0, angle, align);
    };
    // The start lies one pitch early and the test below skips what is left of the axis. The small
    // allowance keeps the last tick when repeated addition overshoots r2 slightly.
    for (double x = SliceRuRound(l2, p) - p; x <= r2 + 1e-9; x += p) {
        if (x < l2 - 1e-9)
            continue;
        // Lines go on layer 20 and texts on layer 21, so the layer is switched twice at each tick.
        SliceRuLayer(20);
        DrawLine({{x, b2}, {x, b2 - 1.0}});
        SliceRuLayer(21);
        // The number is turned a quarter circle, so its height lies along x and half of it is
        // taken off to centre it on the tick.
        text(SliceRuNumber(x), x - thm / 2, b2 - 1.5, 1.5707963268, 2);
    }
    for (double y = SliceRuRound(b2, p) - p; y <= t2 + 1e-9; y += p) {
        if (y < b2 - 1e-9)
            continue;
        SliceRuLayer(20);
        DrawLine({{l2, y}, {l2 - 1.0, y}});
        SliceRuLayer(21);
        text(SliceRuNumber(y), l2 - 1.5, y + thm / 2, 0.0, 2);
    }
    SliceRuLayer(21);
    const double yc = b2 - 1.5 - 3 * thm;
    text(CString(u"X(m)"), r2, yc, 0.0, 6);
    text(CString(u"スライス分割図"), (l2 + r2) / 2, yc, 0.0, 6);
    text(CString(u"Y(m)"), l2 - 1.5 - 6 * thm, (t2 + b2) / 2, 1.5707963268, 14);
}

// Draws the curve and the axes and fills ax, which the callers need for the ticks, the Pr lines
// and the table. On false nothing has been drawn and ax must not be used.
bool CCadOutput::DrawRuAxes(double l, double r, double t, double b, RuAxes& ax)
{
    for (int i : {12, 20, 21})
        if (!m_pSetting->GetLayerSetting(i) || m_pSetting->GetLayerSetting(i)->m_nLayerID < 0)
            return false;
    SliceRuLayer(12);
    SelectPen(-1);
    if (m_ruCurve.empty())
        return false;
    // The Ru pitch from the figure's height in y pitches (a pitch of zero
    // or less counts as 1 m).
    const double yp = m_yPitch > 0 ? m_yPitch : 1.0;
    // The number of divisions aimed at: a figure 23 high with a pitch of 5 gives 4 + 2 = 6.
    const int k = int((t - b) / yp) + 2;
    double ymin = m_ruCurve.front().y, ymax = ymin;
    for (const arn::CDPoint& q : m_ruCurve) {
        ymin = std::min(ymin, q.y);
        ymax = std::max(ymax, q.y);
    }
    // Ru from -40 to 290 over 6 divisions is a step of 55, so the pitch becomes 100 and the axis
    // runs from -100 to 300.
    ax.pitch = CadRuPitch((ymax - ymin) / k);
    // From here the member holds Ru per division and no longer a length, so a second call would
    // take k from the wrong unit unless DrawSliceRuSheet has set it again.
    m_yPitch = ax.pitch;
    ax.ruTop = SliceRuRound(ymax + ax.pitch / 2, ax.pitch);
    ax.ruBot = SliceRuRound(ymin - ax.pitch / 2, ax.pitch);
    // Keeps at least one division, so that the axis cannot have zero height.
    if (ax.ruTop <= ax.ruBot)
        ax.ruTop = ax.ruBot + ax.pitch;
    const double p = m_xPitch;
    ax.u = p / 2;
    ax.l = SliceRuRound(l - p / 2, p);
    ax.r = SliceRuRound(r + p / 2, p);
    const double b2 = SliceRuRound(b - ax.u / 2, ax.u);
    // The Ru axis starts a full x pitch under the rounded bottom of the section, leaving room for
    // that figure's tick numbers and captions.
    ax.top = b2 - p;
    // Each Ru division is ax.u high, half an x pitch. For -100 to 300 with a pitch of 100 and ax.u
    // = 2.5, the axis is 4 * 2.5 = 10 high.
    ax.bottom = ax.top - (ax.ruTop - ax.ruBot) * ax.u / ax.pitch;
    arn::CShape curve(arn::kTerrain);
    for (const arn::CDPoint& q : m_ruCurve)
        curve.Add(q.x, ax.Map(q.y));
    // Still on layer 12, chosen at the top; the axes that follow go on layer 20.
    DrawShape(curve);
    SliceRuLayer(20);
    DrawLine({{ax.l, ax.top}, {ax.l, ax.bottom}, {ax.r, ax.bottom}});
    DrawLine({{ax.l, ax.Map(0)}, {ax.r, ax.Map(0)}});
    return true;
}

void CCadOutput::DrawRuTicks(const RuAxes& ax)
{
    const double p = m_xPitch;
    const double th = m_pSetting->GetTextHeight(21), thm = th / m_paperFactor;
    for (double x = SliceRuRound(ax.l, p) - p; x <= ax.r + 1e-9; x += p) {
        if (x < ax.l - 1e-9)
            continue;
        SliceRuLayer(20);
        DrawLine({{x, ax.bottom}, {x, ax.bottom - 1.0}});
        SliceRuLayer(21);
        DrawText(SliceRuNumber(x), x - thm / 2, ax.bottom - 1.5, th, th, 0.0, 1.5707963268, 2);
    }
    double v = ax.ruBot;
    // Position and value advance together, one division each, so the label always belongs to its
    // tick: from ruBot = -100 with a pitch of 100 the labels are -100, 0, 100, 200 and 300.
    for (double y = ax.bottom; y <= ax.top + 1e-9; y += ax.u, v += ax.pitch) {
        SliceRuLayer(20);
        DrawLine({{ax.l, y}, {ax.l - 1.0, y}});
        SliceRuLayer(21);
        DrawText(SliceRuNumber(v), ax.l - 1.5, y + thm / 2, th, th, 0.0, 0.0, 2);
    }
}

void CCadOutput::DrawRuFigure(double l, double r, double t, double b)
{
    RuAxes ax;
    if (!DrawRuAxes(l, r, t, b, ax))
        return;
    const double pr = m_nQuake == 0 ? m_prNormal : m_prSeismic;
    // Pr is blank when it was not computed, and it takes no part in choosing the axis range, so a
    // value off the axis gets no line.
    if (arn::isvalids(pr) && SliceRuInRange(ax.ruBot, ax.ruTop, pr, 1e-9)) {
        SliceRuLayer(20);
        DrawLine({{ax.l, ax.Map(pr)}, {ax.r, ax.Map(pr)}});
    }
    DrawRuTicks(ax);
    const double th = m_pSetting->GetTextHeight(21), thm = th / m_paperFactor;
    SliceRuLayer(21);
    const double yc = ax.bottom - 1.5 - 3 * thm;
    DrawText(CString(u"X(m)"), ax.r, yc, th, th, 0.0, 0.0, 14);
    DrawText(CString(u"有効抵抗力図"), (ax.l + ax.r) / 2, yc, th, th, 0.0, 0.0, 14);
    DrawText(CString(arn::CUnitFilter::IsEnableSIUnit() == 1 ? u"Ru(kN/m)" : u"Ru(tf/m)"), ax.l - 1.5 - 6 * thm,
        (ax.top + ax.bottom) / 2, th, th, 0.0, 1.5707963268, 14);
}

// Needs m_pTeikou, which is read without a test; DrawSliceRuSheet calls this only when it is set.
// The curve, axes and ticks are built as in DrawRuFigure, and the pile table hangs below them on
// the same x axis.
void CCadOutput::DrawRuKuiArea(double l, double r, double t, double b)
{
    RuAxes ax;
    if (!DrawRuAxes(l, r, t, b, ax))
        return;
    const double th = m_pSetting->GetTextHeight(21), thm = th / m_paperFactor;
    auto text = [&](const CString& s, double x, double y, double angle, short align) {
        // The layer is left on 21 after each text, so line drawing that follows has to choose
        // layer 20 again.
        SliceRuLayer(21);
        DrawText(s, x, y, th, th, 0.0, angle, align);
    };
    const double pr = m_nQuake == 0 ? m_prNormal : m_prSeismic;
    if (arn::isvalids(pr) && SliceRuInRange(ax.ruBot, ax.ruTop, pr, 1e-9)) {
        SliceRuLayer(20);
        DrawLine({{ax.l, ax.Map(pr)}, {ax.r, ax.Map(pr)}});
        // The factor 1.01 puts the label just above its line for a positive Pr; 0.69 below puts
        // the other one just under the 0.7 Pr line.
        text(CString(u"Pr"), ax.r, ax.Map(1.01 * pr), 0.0, 10);
    }
    if (arn::isvalids(pr) && SliceRuInRange(ax.ruBot, ax.ruTop, 0.7 * pr, 1e-9)) {
        SliceRuLayer(20);
        DrawLine({{ax.l, ax.Map(0.7 * pr)}, {ax.r, ax.Map(0.7 * pr)}});
        text(CString(u"0.7Pr"), ax.r, ax.Map(0.69 * pr), 0.0, 2);
    }
    DrawRuTicks(ax);
    const double yt = ax.bottom - ax.u / 2 - thm;
    text(CString(u"X(m)"), ax.r, yt + 0.1 * ax.u, 0.0, 14);
    text(CString(arn::CUnitFilter::IsEnableSIUnit() == 1 ? u"Ru(kN/m)" : u"Ru(tf/m)"), ax.l - 1.5 - 6 * thm,
        (ax.top + ax.bottom) / 2, 1.5707963268, 14);
    SliceRuLayer(20);
    // A table row is at least 1.2 text heights, so a pile name fits even when the Ru divisions are
    // small.
    const double h = std::max(0.4 * ax.u, 1.2 * thm);
    const int n = m_pTeikou->GetCrossSize();
    for (int i = 0; i < n; ++i) {
        const arn::CDPoint c = m_pTeikou->GetCrossPoint(i);
        // Carries each crossing of the curve down through all three rows, so the table columns
        // line up with the ranges above.
        DrawLine({{c.x, ax.Map(c.y)}, {c.x, yt - 3 * h}});
    }
    // a and bb count rows down from the table top, so 2.15 to 2.85 is a bar in the third row with
    // a margin of 0.15 on both sides. The first point is repeated to close the outline.
    auto box = [&](double x1, double x2, double a, double bb) {
        auto s = std::make_unique<arn::CShape>(arn::kTerrain);
        for (auto [x, y] :
            {std::pair {x1, yt - a * h}, {x2, yt - a * h}, {x2, yt - bb * h}, {x1, yt - bb * h}, {x1, yt - a * h}})
            s->Add(x, y);
        return s;
    };
    // Ranges lie between neighbouring crossings, so fewer than two crossings leave the table
    // empty.
    for (int i = 0; i + 1 < n; ++i) {
        const double xa = m_pTeikou->GetCrossPoint(i).x, xb = m_pTeikou->GetCrossPoint(i + 1).x;
        SliceRuLayer(20);
        // The right end is passed first. The rows follow the order of names below: code 0 marks
        // the third row, code 1 the first row as conditional, and code 2 the first and second
        // rows.
        switch (m_pTeikou->GetAreaCode(xb, xa)) {
        case 0:
            DrawHatchArea(*box(xa, xb, 2.15, 2.85), 0, 0x808080);
            break;
        case 1:
            m_pCad->SetFillColor(-1);
            DrawHatchArea(*box(xa, xb, 0.15, 0.85), 1, 0xC0C0C0);
            break;
        case 2:
            DrawHatchArea(*box(xa, xb, 0.15, 0.85), 0, 0x808080);
            DrawHatchArea(*box(xa, xb, 1.15, 1.85), 0, 0x808080);
            break;
        default:
            break;
        }
    }
    const char16_t* names[3] = {u"くさび杭", u"せん断杭", u"抑え杭"};
    // Four lines bound three rows. They start five text heights left of the axis to make the name
    // column, and each name sits in its middle.
    for (int i = 0; i < 4; ++i) {
        SliceRuLayer(20);
        DrawLine({{ax.l - 5 * thm, yt - i * h}, {ax.l, yt - i * h}, {ax.r, yt - i * h}});
        if (i < 3)
            text(CString(names[i]), ax.l - 2.5 * thm, yt - i * h - h / 2, 0.0, 22);
    }
    SliceRuLayer(20);
    for (double x : {ax.l, ax.r, ax.l - 5 * thm})
        DrawLine({{x, yt}, {x, yt - 3 * h}});
    // The legend uses the same box helper, so its samples stand level with the second and third
    // table rows, half a pitch to the right of the axis.
    const double x1 = ax.r + m_xPitch / 2, x2 = ax.r + m_xPitch;
    SliceRuLayer(20);
    DrawHatchArea(*box(x1, x2, 2.15, 2.85), 0, 0x808080);
    text(CString(u"設置可能"), x2 + 0.1 * m_xPitch, yt - 2.5 * h, 0.0, 16);
    SliceRuLayer(20);
    m_pCad->SetFillColor(-1);
    DrawHatchArea(*box(x1, x2, 1.15, 1.85), 1, 0xC0C0C0);
    text(CString(u"条件付設置可能"), x2 + 0.1 * m_xPitch, yt - 1.5 * h, 0.0, 16);
    text(CString(u"凡例"), x1, yt - 0.5 * h, 0.0, 16);
    m_pCad->SetFillColor(-1);
    text(CString(u"有効抵抗力と杭範囲表示図"), (ax.l + ax.r) / 2, yt - 4 * h, 0.0, 6);
}

// Kind 1 draws the shape twice, once with fill colour -1 and once after the hatch is set; any
// other kind draws it once in the given colour.
void CCadOutput::DrawHatchArea(const arn::CShape& shape, int kind, long colour)
{
    // The open polyline begun here is dropped by the next figure.
    m_pCad->BeginPolyline();
    if (kind == 1) {
        m_pCad->SetFillColor(-1);
        DrawShape(shape);
        m_pCad->SetHatch(0, 2.0, 0.5, -45.0);
    }
    m_pCad->SetFillColor(colour);
    DrawShape(shape);
}

// All the checks that return false come before the first call that writes to the drawing, so a
// failed sheet leaves nothing half drawn.
bool CCadOutput::DrawSliceRuSheet()
{
    if (!m_pCad || !m_pSetting || !m_pCl || !m_pCase)
        return false;
    arn::CSliceList list;
    arn::CCase work;
    MakeSliceList(list, work);
    if (list.GetSize() == 0)
        return false;
    const arn::CDPoint paper = m_pSetting->GetPaperSize();
    const int scale = m_pSetting->GetScale();
    // Each build starts from the ruler's pitch, so that the sheet does not
    // depend on the builds before it.
    m_xPitch = m_pCl->m_gridPitchX > 0 ? m_pCl->m_gridPitchX : 1.0;
    m_yPitch = m_xPitch;
    const arn::CShape* terrain = m_pCase->GetActiveShape(arn::kTerrain, *m_pCl);
    // The cast gives null both for a missing face and for one of another type, and either ends the
    // build.
    const auto* face = dynamic_cast<const arn::CSpSlideFace*>(m_pCase->GetActiveShape(arn::kSlideFace, *m_pCl));
    if (!terrain || !face)
        return false;
    std::vector<std::unique_ptr<arn::CSlideDrawObj>> objects;
    face->CorrectSlideObj(terrain, objects, false);
    if (objects.empty() || objects.front()->GetSize() == 0)
        return false;
    std::unique_ptr<arn::CSlideDrawObj> slip = std::move(objects.front());
    // The slip is trimmed to the span of the slices. For a slip from 10 to 40 with slices from 12
    // to 38, the first cut keeps the piece after 12 and the second, made on that result, the piece
    // before 38. Without a real cut the slip stays whole.
    const double x0 = list.GetSlicePtr(0)->GetLeftX();
    if (x0 > slip->GetAt(0)->x) {
        std::vector<std::unique_ptr<arn::CSlideDrawObj>> pieces;
        if (slip->CutAtX(x0, pieces) > 1)
            slip = std::move(pieces[1]);
    }
    const double xn = list.GetSlicePtr(list.GetSize() - 1)->GetRightX();
    if (xn < slip->GetAt(slip->GetSize() - 1)->x) {
        std::vector<std::unique_ptr<arn::CSlideDrawObj>> pieces;
        if (slip->CutAtX(xn, pieces) > 1)
            slip = std::move(pieces[0]);
    }
    const arn::CDPoint l = slip->Left(), r = slip->Right(), b = slip->Bottom();
    arn::CShape part(arn::kTerrain);
    terrain->GetShapePointRange(part, l.x, r.x);
    // Without ground points between the slip ends, the higher end stands in for the top.
    const arn::CDPoint t = part.GetSize() > 0 ? part.Top() : arn::CDPoint(l.x, std::max(l.y, r.y));
    const double half = paper.y / 2 * scale / 1000.0;
    const bool takuchi = m_pCase->IsTakuchiSiki();
    const double vx = (l.x + r.x) / 2;
    // Lowering the view centre by a quarter of the paper height puts the section in the upper half
    // and leaves the lower half for Ru. A paper height of 297 at scale 200 gives half = 29.7 and a
    // shift of 14.85. The takuchi case has no Ru figure and stays centred.
    const double vy = takuchi ? (b.y + t.y) / 2 : (b.y + t.y) / 2 - half / 2;
    const double k = ModelFactor();
    m_pCad->SetPaper(short(m_pSetting->m_nPaper), 1, 10.0, 0.0, 0.0);
    m_pCad->SetScale(short(scale));
    m_pCad->SetView(1, paper.x / 2, paper.y / 2, vx * k, vy * k);
    // Must be set before the figures, which divide text heights by it; scale 200 gives 5 paper
    // units per model unit.
    m_paperFactor = 1000.0 / scale;

    DrawTikeiShape(&part);
    const std::unique_ptr<arn::CSpSlideFace> drawn = slip->TransSpSlide(-1);
    DrawSuberimen(terrain, drawn.get(), false);
    DrawSliceLines(list);
    DrawKiretu();
    DrawSliceFigure(l.x, r.x, t.y, b.y);
    if (!takuchi) {
        if (m_pTeikou)
            DrawRuKuiArea(l.x, r.x, t.y, b.y);
        else
            DrawRuFigure(l.x, r.x, t.y, b.y);
    }
    DrawTitleFrameBody(vx, vy);
    return true;
}
