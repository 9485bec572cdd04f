// The soil column beside a sheet-pile wall in its result figures: the level
// lines with their names and depths, the soil layers with their springs in
// the load figures, and the dimension arrows of the design lengths in the
// wall figure. World y is the depth below the passive ground surface; in the
// Word picture the operator's x runs right to left, so the offsets that must
// keep their side on the page are multiplied by the direction sign s.
#include "countermeasure/ArwFigureFrame.h"
#include "countermeasure/PrmMeasure.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawOperator.h"
#include "geometry/PosAry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kOlive = RGB(128, 128, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

enum class Column { Measure, Load, LoadSum };

CString Num(double v) { return FormatDouble(v, 3); }

CString Paren(double v) { return CString(u"(") + Num(v) + CString(u")"); }

double Blank() { return BLANK_DOUBLE; }

// The levels of the column, each blank when one of its inputs is.
struct Levels
{
    double la, lb, head, ground, tip, reqTip, support, lrminLevel, lrLevel;

    explicit Levels(const CPrmMesArwResValue& v)
        : la(v.la)
        , lb(v.lb)
    {
        const bool both = IsValidValue(la) && IsValidValue(lb);
        head = both ? -(la + lb) : Blank();
        ground = IsValidValue(la) ? -la : Blank();
        tip = both && IsValidValue(v.L) ? v.L - (la + lb) : Blank();
        reqTip = both && IsValidValue(v.Ldash) ? v.Ldash - (la + lb) : Blank();
        support = v.zs;
        const bool zs = IsValidValue(v.zs);
        lrminLevel = zs && IsValidValue(v.lrmin) ? v.zs + v.lrmin : Blank();
        lrLevel = zs && IsValidValue(v.lr) ? v.zs + v.lr : Blank();
    }
};

// One drawing of the column: the operator, the context, the layout
// quantities and the pens, which it selects back and deletes on leaving.
class SoilColumn
{
public:
    SoilColumn(CDrawOperator& op, Column kind, int s)
        : m_op(op)
        , m_dc(op.DC())
        , kind(kind)
        , s(s)
        , level(PS_SOLID, 1, kRed)
        , water(PS_DOT, 1, kBlue)
        , support(PS_SOLID, 1, kOlive)
        , axis(PS_DASHDOT, 1, kRed)
        , dimension(PS_SOLID, 1, kBlue)
        , wall(PS_SOLID, 1, kBlack)
    {
        m_oldPen = m_dc.SelectObject(&level);
        // The brush is selected back on leaving: the wall is drawn hollow.
        m_oldBrush = m_dc.SelectStockObject(NULL_BRUSH);
        if (m_oldBrush)
            m_dc.SelectObject(m_oldBrush);
        const CSize ext = m_dc.GetTextExtent(CString(u"層"));
        u = op.UnitL();
        th = op.ConvLenL(ext.cy);
        tw = op.ConvLenL(ext.cx);
        // Every offset counted in u carries the sign, so that in the Word
        // picture the names stay inside the box and the wall on its side.
        x0 = op.Left() + s * u;
        x1 = x0 + 6 * tw;
        x2 = ArwLevelLineEnd(op, kind != Column::Load);
        x3 = -s * u;
        x4 = ArwDepthRight(op);
        m_oldAlign = m_dc.SetTextAlign(TA_BOTTOM | TA_LEFT);
        m_oldColour = m_dc.GetTextColor();
    }
    ~SoilColumn()
    {
        m_dc.SetTextAlign(m_oldAlign);
        m_dc.SetTextColor(m_oldColour);
        if (m_oldPen)
            m_dc.SelectObject(m_oldPen);
        if (m_oldBrush)
            m_dc.SelectObject(m_oldBrush);
    }
    SoilColumn(const SoilColumn&) = delete;
    SoilColumn& operator=(const SoilColumn&) = delete;

    void Text(double x, double y, const CString& text) { m_op.TextOutW(x, y, text); }
    // A text right-aligned on the column of depths below the pile head.
    void RightText(double y, const CString& text)
    {
        const UINT old = m_dc.SetTextAlign(TA_BOTTOM | TA_RIGHT);
        Text(x4, y, text);
        m_dc.SetTextAlign(old);
    }
    void ColouredText(double x, double y, const CString& text, COLORREF colour)
    {
        const COLORREF old = m_dc.SetTextColor(colour);
        Text(x, y, text);
        m_dc.SetTextColor(old);
    }
    // The step down to a name's second line ("支持層深度" over "(上層)"):
    // an eighth of a text height more than the text, so the lines keep
    // clear of each other.
    double NextLine() const { return s * th * 9 / 8; }
    // The baselines a label's lines stand on, lowest and highest.
    struct Band
    {
        double lo, hi;
    };
    // The baseline nearest to the one asked at which a label of lines
    // `span` apart (0 for one line) keeps a text height from every label
    // taken in `column`, and takes it: the depth numbers and the right
    // column's texts share theirs, the names on the left have their own.
    double Free(std::vector<Band>& column, double baseline, double span = 0)
    {
        const double t = std::fabs(th);
        const double lo = std::min(0.0, span), hi = std::max(0.0, span);
        auto free = [&](double y) {
            return std::none_of(column.begin(), column.end(),
                [&](const Band& o) { return y + lo < o.hi + t * (1 - 1e-9) && o.lo < y + hi + t * (1 - 1e-9); });
        };
        double best = baseline;
        if (!free(baseline)) {
            double distance = HUGE_VAL;
            for (const Band& o : column)
                for (double y : {o.lo - t - hi, o.hi + t - lo})
                    if (free(y) && std::fabs(y - baseline) < distance) {
                        distance = std::fabs(y - baseline);
                        best = y;
                    }
        }
        column.push_back({best + lo, best + hi});
        return best;
    }
    // A depth number at x2 and its text in the right column, clear of those
    // written; the baseline used comes back.
    double Number(double baseline, const CString& number, const CString& right = CString())
    {
        const double y = Free(numbers, baseline);
        Text(x2 + s * u, y, number);
        if (!right.IsEmpty())
            RightText(y, right);
        return y;
    }
    // A name at x0, of a second line below the first when given, clear of
    // the names written.
    void Name(double baseline, const CString& name, const CString& second = CString())
    {
        const double y = Free(names, baseline, second.IsEmpty() ? 0.0 : NextLine());
        Text(x0, y, name);
        if (!second.IsEmpty())
            Text(x0, y + NextLine(), second);
    }
    void Select(CPen& pen) { m_dc.SelectObject(&pen); }
    void Line(double xa, double ya, double xb, double yb) { m_op.Line(xa, ya, xb, yb); }

    CDrawOperator& m_op;
    CDC& m_dc;
    Column kind;
    int s;
    double u = 0, th = 0, tw = 0;
    double x0 = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    CPen level, water, support, axis, dimension, wall;
    std::vector<Band> numbers, names;

private:
    CPen* m_oldPen = nullptr;
    CGdiObject* m_oldBrush = nullptr;
    UINT m_oldAlign = 0;
    COLORREF m_oldColour = 0;
};

// The spring of a reaction layer in the band between two depths: it starts
// at the wall's face and grows away from the wall by the layer's kH on the
// common spring scale.
void DrawSpring(const SoilColumn& c, double top, double bottom, double springScale, const tagMARW_SOIL& row)
{
    const double kh = row.GetKh();
    if (!IsValidValue(kh) || springScale <= 0)
        return;
    const double khL = row.GetKhL();
    const CDrawOperator& op = c.m_op;
    CDrawOperator band(op);
    const int face = op._info.ConvX(c.x3 - c.s * c.u);
    band._info._rect = CRect(face, op._info.ConvY(top), op._info.ConvX(c.x1 + 5.5 * c.tw), op._info.ConvY(bottom));
    if (band.WidthD() == 0 || band.HeightD() == 0)
        return;
    band.SetWidthL(springScale);
    band.SetCenterPointD(CPoint(face, op.CenterPointD().y));
    if (row.liqClass == 1 && IsValidValue(khL))
        band.Spring(khL, kh, true);
    else
        band.Spring(kh, kh, true);
}

// The soil layers of the load figures; the y of the last row drawn comes
// back (blank without rows). The depths whose numbers were written go to
// `labelled` when it is given.
double DrawLayers(SoilColumn& c, const CPrmMesArwSoil& soil, const Levels& lv, std::vector<double>* labelled = nullptr)
{
    double kh = 0, khL = 0, kh0 = 0;
    soil.GetMaxValue(kh, khL, kh0);
    const double springScale = IsValidValue(kh) ? RoundUpToPitch(kh, 1000) : 0.0;
    const double bottom = c.m_op.Bottom();
    double prev = 0;
    double last = BLANK_DOUBLE;
    for (int i = 0; i < soil.GetSize(); ++i) {
        const tagMARW_SOIL& row = *soil.GetAt(i);
        if (!IsValidValue(row.z))
            continue;
        double y = row.z;
        const bool deeper = c.kind == Column::Load ? IsGreater(y, bottom, 0.001) : y > bottom;
        // In the total load figure a boundary at the pile tip is the tip's
        // line, not a layer cut off below the figure: its numbers are the
        // tip's, written once where the tip is.
        const bool atTip = c.kind == Column::LoadSum && IsValidValue(lv.tip) && IsNearlyEqual(row.z, lv.tip, 1e-9);
        const bool cut = deeper && !atTip;
        if (cut)
            y = IsValidValue(lv.tip) ? lv.tip + c.s * c.th : bottom;
        if (row.water == 1)
            c.Select(c.water);
        if (row.support == 1) {
            c.Select(c.support);
            const COLORREF old = c.m_dc.SetTextColor(kOlive);
            c.Name(y, CString(u"支持層深度"), CString(u"(上層)"));
            c.m_dc.SetTextColor(old);
        }
        if (row.reaction == 1) {
            c.Select(c.support);
            DrawSpring(c, prev, y, springScale, row);
            c.Select(c.level);
        }
        c.ColouredText(c.x1, (prev + y) / 2 + c.s * c.th / 2, row.GetLiqLayerStr(false), row.GetLiqColor());
        c.Line(c.x1, y, c.x2, y);
        c.Number(y + c.s * c.th / 2, Num(row.z),
            c.kind == Column::LoadSum && IsValidValue(lv.head) ? Paren(row.z - lv.head) : CString());
        if (labelled != nullptr && !cut)
            labelled->push_back(row.z);
        prev = y;
        last = y;
        if (row.water == 1 || row.support == 1)
            c.Select(c.level);
        if (cut)
            break;
    }
    return last;
}

// The pile head and the ground surface at the wall (only when the required
// length is known).
void DrawHeadAndGround(
    SoilColumn& c, const Levels& lv, const CString& headName, void (*adjust)(double&, double&, double))
{
    const bool load = c.kind == Column::Load;
    const bool known = IsValidValue(lv.head) && IsValidValue(lv.ground);
    if (known && lv.la == 0 && lv.lb == 0 && !load)
        return;
    if (known && (lv.la == 0 || lv.lb == 0)) {
        const CString& name = headName;
        const double y = lv.head + c.s * c.th / 2;
        c.Line(c.x3, lv.head, c.x2, lv.head);
        if (!load || !name.IsEmpty()) {
            c.Name(y, name);
            c.Number(y, Num(lv.head), load ? CString() : CString(u"(0.000)"));
        }
        return;
    }
    double headY = IsValidValue(lv.head) ? lv.head + c.s * c.th / 2 : BLANK_DOUBLE;
    double groundY = IsValidValue(lv.ground) ? lv.ground + c.s * c.th / 2 : BLANK_DOUBLE;
    if (IsValidValue(headY) && IsValidValue(groundY))
        adjust(headY, groundY, c.s * c.th);
    if (IsValidValue(lv.head)) {
        c.Line(c.x3, lv.head, c.x2, lv.head);
        c.Name(headY, CString(u"矢板頭部"));
        c.Number(headY, Num(lv.head), load ? CString() : CString(u"(0.000)"));
    }
    if (IsValidValue(lv.ground)) {
        c.Line(load ? c.x3 : c.x1, lv.ground, c.x2, lv.ground);
        c.Name(groundY, CString(u"矢板地表面"));
        c.Number(groundY, Num(lv.ground), !load && IsValidValue(lv.head) ? Paren(lv.ground - lv.head) : CString());
    }
}

bool HasDepth(const std::vector<double>& depths, double z)
{
    return IsValidValue(z)
        && std::any_of(depths.begin(), depths.end(), [z](double d) { return IsNearlyEqual(d, z, 1e-9); });
}

// The required tip's and the pile tip's numbers, clear of each other and of
// the numbers written already; a depth whose numbers a boundary wrote is not
// written again.
void DrawRequiredTip(SoilColumn& c, const Levels& lv, const CPrmMesArwResValue& v, const std::vector<double>& labelled)
{
    if (!IsValidValue(lv.reqTip))
        return;
    const bool tipWritten = HasDepth(labelled, lv.tip);
    // A wall as long as it must be has one tip: its number once.
    const bool oneTip = IsValidValue(lv.tip) && IsNearlyEqual(lv.tip, lv.reqTip, 1e-9);
    if (!oneTip && !HasDepth(labelled, lv.reqTip))
        c.Number(lv.reqTip + c.s * c.th / 2, Num(lv.reqTip), Paren(v.Ldash));
    if (IsValidValue(lv.tip) && !tipWritten)
        c.Number(lv.tip + c.s * c.th / 2, Num(lv.tip), Paren(v.L));
}

void DrawSupportLevel(SoilColumn& c, const Levels& lv)
{
    if (!IsValidValue(lv.support))
        return;
    c.Line(c.x1, lv.support, c.x2, lv.support);
    c.Name(lv.support, CString(u"支持層深度"), CString(u"(上層)"));
    c.Number(lv.support + c.s * c.th / 2, Num(lv.support),
        c.kind == Column::Measure && IsValidValue(lv.head) ? Paren(lv.support - lv.head) : CString());
}

// The design lengths of the wall figure as dimension arrows with values.
void DrawMeasureDimensions(SoilColumn& c, const Levels& lv, const CPrmMesArwResValue& v, bool userLength)
{
    CDrawOperator& op = c.m_op;
    const double s = c.s, u = c.u, th = c.th, tw = c.tw, x1 = c.x1, x3 = c.x3;
    c.m_dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
    if (IsValidValue(v.Ldash)) {
        if (IsValidValue(lv.ground) && lv.la > 0) {
            op.Arrow(x3 + 4 * tw, 0, x3 + 4 * tw, lv.ground);
            c.Text(x3 + 4 * tw, lv.ground / 2 + s * th / 2, CString(u"la=") + Num(lv.la));
        }
        if (IsValidValue(lv.head)) {
            c.Line(x3 - 2 * s * u, lv.head, x1 + s * u, lv.head);
            if (lv.lb > 0) {
                op.Arrow(x3 - tw, lv.ground, x3 - tw, lv.head);
                c.Text(x3 - tw, (lv.ground + lv.head) / 2 + s * th / 2, CString(u"lb=") + Num(lv.lb));
            }
        }
    }
    if (IsValidValue(lv.lrminLevel)) {
        const double xL = (x1 + x3 - tw) / 2;
        c.Line(x3 - 2 * s * u, lv.lrminLevel, x1 + s * u, lv.lrminLevel);
        if (IsValidValue(lv.head)) {
            op.Arrow(xL, lv.head, xL, lv.lrminLevel);
            c.Text(xL, (lv.head + lv.lrminLevel) / 2 + s * th / 2, CString(u"Lmin=") + Num(v.Lmin));
        }
        op.Arrow(x3 - tw, lv.support, x3 - tw, lv.lrminLevel);
        c.Text(x3 - tw, (lv.support + lv.lrminLevel) / 2 + s * th / 2, CString(u"lrmin=") + Num(v.lrmin));
    }
    if (IsValidValue(lv.tip) && IsValidValue(lv.support)) {
        const double y = (lv.tip + lv.support) / 2 + s * th / 2;
        op.Arrow(x3 + 4 * tw, lv.tip, x3 + 4 * tw, lv.support);
        c.Text(x3 + 4 * tw, y, CString(u"l=") + Num(v.lMarume));
        if (!userLength && IsValidValue(v.Lpitch))
            // Turned texts a text height wide: a quarter of one between them.
            c.Text(x3 + 5.25 * tw, y, CString(u"(丸め ") + TrimZeroKeepOne(Num(v.Lpitch)) + CString(u"m)"));
    }
    c.m_dc.SetTextAlign(TA_BOTTOM | TA_LEFT);
    if (IsValidValue(lv.tip) && IsValidValue(lv.lrLevel)) {
        c.Line(x3, lv.lrLevel, x3 + 2 * tw, lv.lrLevel);
        op.Arrow(x3 + 2 * tw, lv.lrLevel, x3 + 2 * tw, lv.support);
        c.m_dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
        c.Text(x3 + 2 * tw, (lv.lrLevel + lv.support) / 2 + s * th / 2, CString(u"lr=") + Num(v.lr));
    }
}

// The names la and lb beside the wall of the load figure.
void DrawLoadDimensions(SoilColumn& c, const Levels& lv, const CPrmMesArwResValue& v)
{
    if (!IsValidValue(v.Ldash))
        return;
    CDrawOperator& op = c.m_op;
    const double s = c.s, u = c.u, th = c.th, tw = c.tw, x3 = c.x3;
    auto extension = [&](double y) { c.Line(x3 - 2 * s * u, y, x3 - 2 * tw - 2 * s * u, y); };
    extension(0);
    if (IsValidValue(lv.ground) && lv.la > 0) {
        extension(lv.ground);
        op.Arrow(x3 - 2 * tw, 0, x3 - 2 * tw, lv.ground);
        c.Text(x3 - 2 * tw, lv.ground / 2 + s * th / 2, CString(u"la"));
    }
    if (IsValidValue(lv.head) && lv.lb > 0) {
        extension(lv.head);
        op.Arrow(x3 - 2 * tw, lv.ground, x3 - 2 * tw, lv.head);
        c.Text(x3 - 2 * tw, (lv.ground + lv.head) / 2 + s * th / 2, CString(u"lb"));
    }
}

// The wall's outline from its head (or the drawing's top) to its tip; a
// wall without a tip has no outline.
void DrawWall(SoilColumn& c, const Levels& lv)
{
    if (!IsValidValue(lv.tip))
        return;
    const double top = IsValidValue(lv.head) ? lv.head : c.m_op.Top();
    c.Select(c.wall);
    c.m_dc.SelectStockObject(NULL_BRUSH);
    F::PosAry<double> outline;
    outline.Push({c.x3 - c.u, top})
        .Push({c.x3 + c.u, top})
        .Push({c.x3 + c.u, lv.tip})
        .Push({c.x3 - c.u, lv.tip})
        .Push({c.x3 - c.u, top});
    c.m_op.Polyline(outline);
}

// The passive ground surface with its name; its label stands on the line
// when the head and the ground lie on it too, else it is centred on it and
// kept clear of the head's label.
double DrawPassiveSurface(SoilColumn& c, const Levels& lv, const CString& name)
{
    double y = lv.la == 0 && lv.lb == 0 ? 0.0 : c.s * c.th / 2;
    if (y != 0 && IsValidValue(lv.head) && std::fabs(c.th) > std::fabs(lv.head + c.s * c.th / 2 - y))
        y = lv.head + c.s * c.th / 2 + c.s * c.th;
    c.Line(c.x1, 0, c.x2, 0);
    c.Name(y, name);
    return c.Number(y, CString(u"0.000"));
}

void DrawAxis(SoilColumn& c)
{
    c.Select(c.axis);
    c.Line(c.x3, c.m_op.Top(), c.x3, c.m_op.Bottom());
    c.Select(c.level);
}

bool HasScale(const CDrawOperator& op) { return IsValidValue(op._info._scale) && op._info._scale != 0; }

} // namespace

void CPrmMeasure::adjustTextPos(double& a, double& b, double d)
{
    if (std::fabs(d) <= std::fabs(a - b))
        return;
    if (b > a)
        b = a + d;
    else
        a = b + d;
}

CString CPrmMeasure::getSurfaceStr(const CPrmMesArwResValue& v)
{
    if (v.la == 0)
        return CString(v.lb == 0 ? u"矢板頭/地表/受働地表" : u"矢/受働地表");
    return CString(u"受働地表");
}

CString CPrmMeasure::getArwHeadStr(const CPrmMesArwResValue& v)
{
    if (v.la == 0)
        return v.lb == 0 ? CString() : CString(u"矢板頭");
    return CString(v.lb == 0 ? u"矢板頭/地表" : u"矢板頭");
}

void CPrmMeasure::drawArwMeasureSoil(CDrawOperator& op, CFont* rotatedFont) const
{
    // Without a scale (no design yet) the figure shows its frame only.
    if (!HasScale(op))
        return;
    const CPrmMesArwResValue& v = arwRes.values;
    const Levels lv(v);
    SoilColumn c(op, Column::Measure, op._info.IsWord() ? -1 : 1);
    const double labelY = DrawPassiveSurface(c, lv, getSurfaceStr(v));
    if (IsValidValue(v.Ldash) && IsValidValue(lv.head))
        c.RightText(labelY, Paren(lv.la + lv.lb));
    if (IsValidValue(lv.tip)) {
        c.Line(c.x1, lv.tip, c.x2, lv.tip);
        c.Name(lv.tip + c.s * c.th / 2, CString(u"矢板先端"));
    }
    DrawRequiredTip(c, lv, v, {});
    if (IsValidValue(v.Ldash))
        DrawHeadAndGround(c, lv, getArwHeadStr(v), &CPrmMeasure::adjustTextPos);
    DrawSupportLevel(c, lv);
    DrawAxis(c);
    CFont* oldFont = rotatedFont ? c.m_dc.SelectObject(rotatedFont) : nullptr;
    c.Select(c.dimension);
    const COLORREF oldColour = c.m_dc.SetTextColor(kBlue);
    DrawMeasureDimensions(c, lv, v, IsValidValue(arw.GetNeireL()));
    c.m_dc.SetTextColor(oldColour);
    if (oldFont)
        c.m_dc.SelectObject(oldFont);
    DrawWall(c, lv);
}

void CPrmMeasure::drawArwLoadSoil(CDrawOperator& op, CFont* rotatedFont, int s) const
{
    if (!HasScale(op))
        return;
    const CPrmMesArwResValue& v = arwRes.values;
    const Levels lv(v);
    SoilColumn c(op, Column::Load, s);
    DrawPassiveSurface(c, lv, getSurfaceStr(v));
    const double last = DrawLayers(c, arwRes.soil, lv);
    if (IsValidValue(lv.tip)) {
        const double y = lv.tip + c.s * c.th / 2;
        c.Line(c.x1, lv.tip, c.x2, lv.tip);
        c.Name(y, CString(u"矢板先端"));
        if (!IsValidValue(last) || !IsNearlyEqual(last, lv.tip, 1e-13))
            c.Number(y, Num(lv.tip));
    }
    if (IsValidValue(v.Ldash))
        DrawHeadAndGround(c, lv, getArwHeadStr(v), &CPrmMeasure::adjustTextPos);
    DrawAxis(c);
    CFont* oldFont = rotatedFont ? c.m_dc.SelectObject(rotatedFont) : nullptr;
    c.Select(c.dimension);
    DrawLoadDimensions(c, lv, v);
    if (oldFont)
        c.m_dc.SelectObject(oldFont);
    DrawWall(c, lv);
}

void CPrmMeasure::drawArwLoadSoil2(CDrawOperator& op, CFont*) const
{
    if (!HasScale(op))
        return;
    const CPrmMesArwResValue& v = arwRes.values;
    const Levels lv(v);
    SoilColumn c(op, Column::LoadSum, op._info.IsWord() ? -1 : 1);
    const double labelY = DrawPassiveSurface(c, lv, getSurfaceStr(v));
    std::vector<double> labelled;
    DrawLayers(c, arwRes.soil, lv, &labelled);
    if (IsValidValue(v.Ldash) && IsValidValue(lv.head))
        c.RightText(labelY, Paren(lv.la + lv.lb));
    if (IsValidValue(lv.tip)) {
        c.Line(c.x1, lv.tip, c.x2, lv.tip);
        c.Name(lv.tip + c.s * c.th / 2, CString(u"矢板先端"));
    }
    DrawRequiredTip(c, lv, v, labelled);
    if (IsValidValue(v.Ldash))
        DrawHeadAndGround(c, lv, getArwHeadStr(v), &CPrmMeasure::adjustTextPos);
    // The support layer's boundary names the support depth already.
    if (!HasDepth(labelled, lv.support))
        DrawSupportLevel(c, lv);
    DrawAxis(c);
    DrawWall(c, lv);
}
