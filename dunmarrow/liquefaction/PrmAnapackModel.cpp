// The analysis model figure of a point: a schematic of fixed proportions
// (the levels are fractions of the figure's height, whatever the point's
// depths); only its texts carry the point's values.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DrawOperator.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Data.h"
#include "model/settings/SystemConfig.h"

#include <cmath>

namespace {

constexpr double kSin45 = 0.70710678118654752;
const double kTextOffset = std::sqrt(3.125); // texts stand this many units above an arrow's end

// Levels and columns shared by the drawing steps, in the figure's own units with y growing
// downwards and 0 at the surveyed surface, a third of the way down. With the height of 40 set by
// DrawModel, top is -13.33, fill -6.67, cut 4.17, water 10 and base 25. Surface() gives 0 for any
// model other than 1 or 2. The values are read from op once, so a ModelLevels must be built after
// the height and centre are set.
struct ModelLevels
{
    double HL, WL, u, top, left, right, bottom;
    double x[9];
    double fill, cut, water, base;

    explicit ModelLevels(const CDrawOperator& op)
        : HL(op.HeightL())
        , WL(op.WidthL())
        , u(op.UnitL())
        , top(op.Top())
        , left(op.Left())
        , right(op.Right())
        , bottom(op.Bottom())
    {
        // Nine columns bound eight equal strips; the slope of a fill or cut runs between x[2] and
        // x[3].
        for (int i = 0; i <= 8; ++i)
            x[i] = left + i * WL / 8;
        fill = top + HL / 6;
        cut = top + 7 * HL / 16;
        water = top + 7 * HL / 12;
        base = top + 23 * HL / 24;
    }
    // The surface the judgement is made on.
    double Surface(int model) const { return model == 1 ? fill : (model == 2 ? cut : 0.0); }
};

// The escapement is in tenths of a degree counter-clockwise, so 2700 makes the text run downwards.
void CreateModelFont(CFont& font, int height, int escapement)
{
    font.CreateFont(height, 0, escapement, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_ROMAN, CString(u"ＭＳ ゴシック"));
}

CString Fmt(const char16_t* format, double v)
{
    CString s;
    s.Format(format, v);
    return s;
}

// The label of an arrow that points down, in the vertical font selected:
// it runs down beside the shaft and ends a little above the head. A label
// longer than the shaft starts at the arrow's top, and none runs out of the
// figure's bottom.
void ShaftText(CDrawOperator& op, double x, double from, double to, const CString& text)
{
    // The caller must have the vertical font selected with TA_LEFT and TA_BOTTOM, because y is
    // where the text starts; the extent's cx is then its length down the shaft.
    const double u = op.UnitL();
    const double lift = kTextOffset * u;
    const double length = op.ConvLenL(std::abs(op.DC().GetTextExtent(text).cx));
    // With u = 1 and a shaft from 0 to 20, a label 15 long starts at 3.23, while one 25 long
    // starts at 1. The limit at the bottom comes second and wins: with the bottom at 26.67 that
    // long label moves up to 0.67, above its usual start.
    double y = std::max(to - lift - length, from + u);
    y = std::min(y, op.Bottom() - u - length);
    op.TextOutW(x, y, text);
}

void Polygon(CDrawOperator& op, std::initializer_list<F::Pos<double>> points)
{
    F::PosAry<double> list;
    for (const auto& p : points)
        list.Push(p);
    op.Polygon(list);
}

} // namespace

int ModelFontHeight(int height, int bPrint, int bWord, int adjust)
{
    // The height may be negative, as a rectangle's is after conversion to MM_HIMETRIC, hence the
    // absolute value. For a height of 3600, f is 100: 50 for Word and 60 for other printing, where
    // bWord counts only together with bPrint. The screen starts from 120 and is then limited.
    const int f = std::abs(height) / 36;
    if (bPrint)
        return bWord ? f / 2 : 3 * f / 5;
    int g = int(1.2 * f);
    // With adjust 10 the result stays between 6 and 15. The lower bound keeps text legible in a
    // tiny figure, even when f is 0.
    if (g > int(1.5 * adjust))
        g = int(1.5 * adjust);
    if (g < int(adjust / 1.5))
        g = int(adjust / 1.5);
    return g;
}

void CPrmAnapack::DispFlagSet(int soil, int n, int test)
{
    // A second call before DispFlagRestore would save the temporary values over the point's own,
    // so calls must come in pairs and not nest.
    m_bDispSoilSave = m_bDispSoil;
    m_bDispNSave = m_bDispN;
    m_bDispTestSave = m_bDispTest;
    m_bDispSoil = soil;
    m_bDispN = n;
    m_bDispTest = test;
}

void CPrmAnapack::DispFlagRestore()
{
    m_bDispSoil = m_bDispSoilSave;
    m_bDispN = m_bDispNSave;
    m_bDispTest = m_bDispTestSave;
}

// Prepares the drawing operator and paints from back to front: ground areas, ground lines, boring,
// surcharge, then the arrows with their labels, and finally the frame and title. The steps draw
// with the pen and font selected here and must put back what they change, since the next step
// relies on it. Drawing goes through op.DC(), while the mapping and background modes are changed
// and restored on pDC.
void CPrmAnapack::DrawModel(CDC* pDC, CRect rect, int type, CDataRef* ref, int bPrint, int bWord)
{
    const int oldMode = pDC->SetMapMode(MM_HIMETRIC);
    pDC->DPtoLP(&rect);
    const int oldBk = pDC->SetBkMode(TRANSPARENT);

    CDrawOperator op;
    if (bPrint || bWord) {
        op._info._targetDC = pDC;
        op._info._logicalRect = rect;
        if (bPrint)
            op._info.ModePrint();
        else
            op._info.ModeWord();
    } else {
        op._info.ModeDraw();
    }
    op.BeginDraw(pDC, rect);
    CDC& dc = op.DC();
    // The figure is 40 units high whatever the rectangle's size, so the steps can use fixed
    // fractions.
    op.SetHeightL(40);
    CPoint centre = op.CenterPointD();
    // Moves the origin up by a sixth of the height, from the middle to a third of the way down,
    // leaving room above level 0 for a fill and the surcharge. For a height of 600 the shift is
    // 100.
    centre.y -= op.HeightD() / 2 - op.HeightD() / 3;
    op.SetCenterPointD(centre);

    const int adjust = SystemConfig::GetAdjustDraw();
    // The labels of neighbouring arrows stand 3/48 of the width apart: a
    // narrow figure takes a font they fit in side by side.
    const int g = std::min(
        ModelFontHeight(rect.Height(), bPrint, bWord, adjust), std::max(1, 4 * op.ConvLenD(3 * op.WidthL() / 48) / 5));
    CFont figureFont;
    CreateModelFont(figureFont, g, 0);
    CFont verticalFont;
    CreateModelFont(verticalFont, g, 2700);
    CFont* oldFont = dc.SelectObject(&figureFont);
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    // Measured with the figure font and used for the title's position too, so shrinking the title
    // does not move its anchor.
    const int cy = dc.GetTextExtent(CString(u"0")).cy;

    const CRect frame = op._info.GetRect();
    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = dc.SelectObject(&white);
    dc.Rectangle(&frame);

    DrawModelLandFill(op);
    DrawModelLandStroke(op, &verticalFont);

    CBrush hollow;
    hollow.MakeNull();
    dc.SelectObject(&hollow);
    CPen boringPen(PS_SOLID, 150, RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&boringPen);
    DrawModelBoring(op, g);

    dc.SelectObject(&figureFont);
    CPen loadPen(PS_SOLID, 30, RGB(100, 200, 100));
    dc.SelectObject(&loadPen);
    DrawModelTopLoad(op);

    // The remaining steps label their arrows through ShaftText, which needs this font. Their
    // columns, in 48ths of the width, are 13 and 16 for the judgement, 30 for PL, 34 for rd, and
    // 37 and 40 for the stresses, so neighbours are at least 3 apart.
    dc.SelectObject(&verticalFont);
    CPen judgePen(PS_SOLID, 1, RGB(0, 0, 255));
    dc.SelectObject(&judgePen);
    DrawModelJudgeLiquid(op, &figureFont, m_pPlan->GetMaxDepthAnalyze(ref), type);
    CPen rdPen(PS_SOLID, 1, RGB(255, 0, 255));
    dc.SelectObject(&rdPen);
    DrawModelRD(op);
    CPen sigmaPen(PS_SOLID, 1, RGB(255, 100, 200));
    dc.SelectObject(&sigmaPen);
    DrawModelSigmaV(op);
    CPen plPen(PS_SOLID, 1, RGB(240, 120, 40));
    dc.SelectObject(&plPen);
    DrawModelPL(op, m_pPlan->GetMaxDepthCalcPL(ref));

    dc.SelectObject(&figureFont);
    // The original pen comes back first so that the frame is not outlined in the colour of the PL
    // arrow.
    if (oldPen)
        dc.SelectObject(oldPen);
    // The frame is drawn again because the ground areas cover its edges; the hollow brush keeps
    // the picture inside.
    dc.SelectObject(&hollow);
    dc.Rectangle(&frame);

    dc.SelectClipRgn(nullptr);
    CString title(u"判定時の地形モデル ：");
    if (m_nModel == 0)
        title += u" 調査時と同じ";
    else if (m_nModel == 1)
        title += u" 地盤高加算";
    else if (m_nModel == 2)
        title += u" 地盤高控除";
    // The title is no wider than the figure it heads.
    int titleHeight = int(1.5 * adjust);
    CFont titleFont;
    CreateModelFont(titleFont, titleHeight, 0);
    dc.SelectObject(&titleFont);
    // Each pass cuts the height by a tenth, rounded down: 15, 13, 11, 9, 8. The loop ends when the
    // title fits, at height 1 or after 20 passes.
    for (int i = 0; i < 20 && titleHeight > 1 && std::abs(dc.GetTextExtent(title).cx) > frame.Width(); ++i) {
        titleHeight = titleHeight * 9 / 10;
        // A font cannot be deleted while selected, so the figure font takes its place before the
        // title font is made anew.
        dc.SelectObject(&figureFont);
        titleFont.DeleteObject();
        CreateModelFont(titleFont, titleHeight, 0);
        dc.SelectObject(&titleFont);
    }
    dc.TextOut(frame.left, frame.top + cy / 2, title);

    if (oldFont)
        dc.SelectObject(oldFont);
    if (oldBrush)
        dc.SelectObject(oldBrush);
    dc.SetTextAlign(oldAlign);
    op._info.EndDraw();
    pDC->SetBkMode(oldBk);
    pDC->SetMapMode(oldMode);
}

void CPrmAnapack::DrawModelLandFill(CDrawOperator& op) const
{
    const ModelLevels m(op);
    CDC& dc = op.DC();
    // No outlines here: DrawModelLandStroke draws the surface lines afterwards, over the filled
    // areas.
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    CBrush ground(RGB(255, 255, 207));
    CBrush* oldBrush = dc.SelectObject(&ground);
    using P = F::Pos<double>;
    if (m_nModel == 0 || m_nModel == 1) {
        Polygon(op, {P(m.x[0], 0), P(m.x[0], m.bottom), P(m.x[8], m.bottom), P(m.x[8], 0)});
    }
    if (m_nModel == 1) {
        CBrush fill(RGB(252, 231, 143));
        dc.SelectObject(&fill);
        Polygon(op, {P(m.x[2], 0), P(m.x[3], m.fill), P(m.x[8], m.fill), P(m.x[8], 0)});
        // The fill brush is destroyed at the end of this block, so it must leave the DC first; the
        // cut branch does the same.
        dc.SelectObject(&ground);
    } else if (m_nModel == 2) {
        // The cut ground is one shape with a step in it, and the removed part is painted
        // separately in a paler colour, so the two meet along the slope and the cut level without
        // overlapping.
        Polygon(op,
            {P(m.x[0], 0), P(m.x[2], 0), P(m.x[3], m.cut), P(m.x[8], m.cut), P(m.x[8], m.bottom), P(m.x[0], m.bottom)});
        CBrush removed(RGB(240, 255, 240));
        dc.SelectObject(&removed);
        Polygon(op, {P(m.x[2], 0), P(m.x[8], 0), P(m.x[8], m.cut), P(m.x[3], m.cut)});
        dc.SelectObject(&ground);
    }
    if (oldBrush)
        dc.SelectObject(oldBrush);
    if (oldPen)
        dc.SelectObject(oldPen);
}

void CPrmAnapack::DrawModelLandStroke(CDrawOperator& op, CFont* vertical) const
{
    const ModelLevels m(op);
    CDC& dc = op.DC();
    CPen solid(PS_SOLID, 1, RGB(0, 0, 0));
    CPen grey(PS_DOT, 1, RGB(180, 180, 180));
    // Measured before the vertical font is selected: the sizes place the horizontal labels below,
    // so the caller must have the figure font selected.
    const CSize surfaceText = dc.GetTextExtent(CString(u"地表面"));
    const double t = op.ConvLenL(std::abs(surfaceText.cy));
    CFont* figureFont = dc.SelectObject(vertical);
    const UINT oldAlign = dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    CPen* oldPen = dc.SelectObject(&solid);

    double surface = 0;
    if (m_nModel == 0) {
        op.Line(m.x[0], 0, m.x[8], 0);
    } else if (m_nModel == 1 || m_nModel == 2) {
        const double level = m_nModel == 1 ? m.fill : m.cut;
        F::PosAry<double> line;
        line.Push(F::Pos<double>(m.x[0], 0))
            .Push(F::Pos<double>(m.x[2], 0))
            .Push(F::Pos<double>(m.x[3], level))
            .Push(F::Pos<double>(m.x[8], level));
        op.Polyline(line);
        if (m_nModel == 1) {
            op.Arrow(m.x[1], m.fill, m.x[1], 0);
            // In vertical text a line further left is the next one over, so the caption and the
            // value stand side by side, one text height apart.
            op.TextOutW(m.x[1] - t, m.fill / 2, CString(u"加算高"));
            op.TextOutW(m.x[1], m.fill / 2, Fmt(u"%2.3fm", m_plusSoil.BottomOffsetDepth()));
        } else {
            op.Arrow(m.x[1], 0, m.x[1], m.cut);
            op.TextOutW(m.x[1] - t, m.cut / 2, CString(u"控除高"));
            op.TextOutW(m.x[1], m.cut / 2, IsValidValue(m_dDelH) ? Fmt(u"%2.3fm", m_dDelH) : CString(u"未設定"));
        }
        dc.SelectObject(&grey);
        // The dotted lines carry on both levels where the solid line leaves them: the surveyed
        // surface across the fill or cut, and the planned one back to the left edge.
        op.Line(m.x[2], 0, m.x[8], 0);
        op.Line(m.x[0], level, m.x[3], level);
        surface = level;
    }

    if (figureFont)
        dc.SelectObject(figureFont);
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    // The text width plus one unit, so that the right-hand labels end just inside the figure.
    const double w = op.ConvLenL(std::abs(surfaceText.cx)) + m.u;
    op.TextOutW(m.right - w, surface, CString(u"地表面"));
    if (m_nModel == 1 || m_nModel == 2) {
        // Two lines name the surveyed surface, the upper one raised by a text height; the plain
        // label above goes to the planned surface.
        op.TextOutW(m.right - w, -t, CString(u"調査時"));
        op.TextOutW(m.right - w, 0, CString(u"地表面"));
    }
    CPen water(PS_DASHDOT, 1, RGB(130, 130, 255));
    dc.SelectObject(&water);
    op.Line(m.x[0], m.water, m.x[8], m.water);
    op.TextOutW(m.left + m.u, m.water, CString(u"地下水位"));
    CPen base(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&base);
    op.Line(m.x[0], m.base, m.x[8], m.base);
    op.TextOutW(m.left + m.u, m.base, CString(u"耐震設計上の基盤面"));

    if (oldPen)
        dc.SelectObject(oldPen);
    dc.SetTextAlign(oldAlign);
}

void CPrmAnapack::DrawModelBoring(CDrawOperator& op, int fontHeight) const
{
    const ModelLevels m(op);
    CDC& dc = op.DC();
    // The hole runs from 94/96 of the height, just below the base line at 92/96, up to 8 units
    // above the surveyed surface. It does not follow the planned surface, since the boring belongs
    // to the survey.
    op.Line(0, m.top + 94 * m.HL / 96, 0, -8 * m.u);
    op.Line(0, -8 * m.u, 8 * m.u * kSin45, -8 * m.u - 8 * m.u * kSin45);
    CFont label;
    CreateModelFont(label, fontHeight, -450);
    CFont* oldFont = dc.SelectObject(&label);
    op.TextOutW(0, -9 * m.u, CString(m_nModel == 0 ? u"調査BV" : u"代用BV"));
    if (oldFont)
        dc.SelectObject(oldFont);
    op.Circle(0, 0, 2 * m.u);
}

void CPrmAnapack::DrawModelTopLoad(CDrawOperator& op) const
{
    if (!m_bTopLoad)
        return;
    const ModelLevels m(op);
    CDC& dc = op.DC();
    // yT is the tail of the arrows, and 3/48 of the height below it yHead meets the planned
    // surface. In 48ths from the top, the tails are at 13, 5 for a fill and 18 for a cut, and the
    // heads at 16, 8 and 21, which are level 0, fill and cut. A change to those levels in
    // ModelLevels must be repeated here.
    double yT = m.top + m.HL / 3 - 3 * m.HL / 48;
    if (m_nModel == 1)
        yT = m.top + m.HL / 6 - 3 * m.HL / 48;
    else if (m_nModel == 2)
        yT = m.top + m.HL / 2 - 6 * m.HL / 48;
    const double yHead = yT + 3 * m.HL / 48;
    for (double x : {m.WL / 15, 0.0, -m.WL / 15})
        op.ArrowEnd(x, yT, x, yHead);
    op.Line(-m.WL / 15, yT, m.WL / 15, yT);
    const UINT oldAlign = dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    // The text keeps one height for all models, 4/48 from the top, just above the highest tail at
    // 5/48.
    op.TextOutW(0, m.top + 4 * m.HL / 48,
        IsValidValue(m_dTopLoad) ? Fmt(u"上載荷重 %2.2fkN/m2", m_dTopLoad) : CString(u"上載荷重:未設定"));
    dc.SetTextAlign(oldAlign);
}

void CPrmAnapack::DrawModelJudgeLiquid(CDrawOperator& op, CFont* font, double depth, int type) const
{
    const ModelLevels m(op);
    CDC& dc = op.DC();
    const double xW = m.left + 16 * m.WL / 48;
    const double xD = m.left + 13 * m.WL / 48;
    // With m_bInspectSurface set, depths count from the surveyed surface even under a fill or cut;
    // DrawModelPL follows the same rule.
    const double s = m_bInspectSurface ? 0.0 : m.Surface(m_nModel);
    // The heading sits half a unit above the arrows' start, except in a cut, where it stays above
    // the surveyed level instead of going down into the removed ground.
    const double yl = m_nModel == 1 ? s - m.u / 2 : -m.u / 2;
    // The limit on the water level is shown only for types outside the building standards and with
    // m_bOverJudge off; the depth arrow is drawn in all cases.
    if (!CData::IsRefArch(type) && !m_bOverJudge) {
        op.Arrow(xW, s, xW, s + 5 * m.HL / 12);
        ShaftText(op, xW, s, s + 5 * m.HL / 12, CString(u" 水位 10m以内"));
    }
    // The length is fixed and does not scale with depth. Even from the cut surface at 21/48 the
    // arrow ends at 44/48, inside the figure.
    op.Arrow(xD, s, xD, s + 23 * m.HL / 48);
    ShaftText(op, xD, s, s + 23 * m.HL / 48,
        IsValidValue(depth) ? Fmt(u" 深度 %2.3fm以内", depth) : CString(u" 深度 未設定"));

    // The heading is horizontal, so the figure font replaces the vertical one until it is written;
    // th is measured after the change to match it.
    CFont* vertical = dc.SelectObject(font);
    const UINT oldAlign = dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    const double th = op.ConvLenL(std::abs(dc.GetTextExtent(CString(u"液状化")).cy));
    op.TextOutW((xW + xD) / 2, yl, CString(u"判定条件"));
    op.TextOutW((xW + xD) / 2, yl - th, CString(u"液状化"));
    dc.SetTextAlign(oldAlign);
    if (vertical)
        dc.SelectObject(vertical);
}

void CPrmAnapack::DrawModelSigmaV(CDrawOperator& op) const
{
    const ModelLevels m(op);
    const double xA = m.right - 11 * m.WL / 48;
    const double xB = m.right - 8 * m.WL / 48;
    // Stresses start at the planned surface whatever m_bInspectSurface says, unlike the judgement
    // and PL depths.
    const double S = m.Surface(m_nModel);
    const double e = m.base;
    op.Arrow(xA, S, xA, e);
    // With a fill or cut, σ'vb has its own arrow from the surveyed surface. As surveyed, both
    // would start at level 0, so one arrow carries both labels.
    if (m_nModel == 1 || m_nModel == 2) {
        op.Arrow(xB, 0, xB, e);
        ShaftText(op, xA, S, e, CString(u" σv, σ'v"));
        ShaftText(op, xB, 0, e, CString(u" σ'vb"));
    } else {
        ShaftText(op, xA, S, e, CString(u" σv, σ'v (=σ'vb)"));
    }
}

void CPrmAnapack::DrawModelPL(CDrawOperator& op, double depth) const
{
    const ModelLevels m(op);
    const double xP = m.right - 18 * m.WL / 48;
    const double s = m_bInspectSurface ? 0.0 : m.Surface(m_nModel);
    op.Arrow(xP, s, xP, s + 23 * m.HL / 48);
    // A blank depth is written as not set; the arrow itself is drawn either way.
    ShaftText(op, xP, s, s + 23 * m.HL / 48,
        IsValidValue(depth) ? Fmt(u" PL算出深度 %2.1fmまで", depth) : CString(u" PL算出深度 未設定"));
}

void CPrmAnapack::DrawModelRD(CDrawOperator& op) const
{
    const ModelLevels m(op);
    const double xR = m.right - 14 * m.WL / 48;
    const double S = m.Surface(m_nModel);
    // The arrow has a fixed length of 13 units and carries no value; it only marks that the
    // reduction with depth starts at the planned surface.
    op.ArrowEnd(xR, S, xR, S + 13 * m.u);
    ShaftText(op, xR, S, S + 13 * m.u, CString(u" rd低減"));
}
