// Dimension lines: which lines, heads and texts a dimension draws.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DimensionLine.h"
#include "geometry/ViewInfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fixture with a fresh recorder for each drawing, so a test can index the recorded lines from 0.
// The recorder is declared before the context that is attached to it, and the context before the
// view that points at it, so each outlives its user.
struct Section
{
    CDCRecorder rec;
    CDC dc;
    CViewInfo v;

    Section()
    {
        dc.AttachRecorder(&rec);
        v._dc = &dc;
        v._rectL = CRect(0, 0, 4000, -4000);
        v.SetRange(-10, -10, 30, 30);
        v.SetStandardRect();
        v.SetGridRect();
    }
    std::vector<CPoint> Line(double x1, double y1, double x2, double y2) const
    {
        // Expected points go through the same conversion and rounding as the drawing, which is why
        // the tests can compare pixels exactly.
        return {v.RPtoLP(x1, y1), v.RPtoLP(x2, y2)};
    }
    // Returns the polylines in drawing order and leaves texts out. The tests depend on that order.
    std::vector<std::vector<CPoint>> Lines() const
    {
        std::vector<std::vector<CPoint>> out;
        for (const auto& r : rec.OfKind(DCRecord::Polyline))
            out.push_back(r.points);
        return out;
    }
};

// A dimension from (0, 0) to (10, 0), given by its centre and length. The same ext serves both
// extension lines, and a zero ext or arrow leaves those parts out.
CDimensionLine Horizontal(double ext, double arrow)
{
    CDimensionLine d;
    d.SetPositionData(CDPointM(5, 0), 10, 0, ext, 0, ext, 0, arrow);
    return d;
}

TEST(DimensionLine, LinesAndExtensionLines)
{
    // At 150 degrees c is -0.866 and s is 0.5, so a barb at the end runs from (10, 0) to (9.134,
    // 0.5).
    const double c = std::cos(5 * std::numbers::pi / 6);
    const double s = std::sin(5 * std::numbers::pi / 6);
    Section f;
    Horizontal(1, 0).Draw(&f.v);
    EXPECT_EQ(
        f.Lines(), (std::vector<std::vector<CPoint>> {f.Line(0, 0, 10, 0), f.Line(10, 1, 10, 0), f.Line(0, 1, 0, 0)}));

    Section none;
    Horizontal(0, 0).Draw(&none.v);
    EXPECT_EQ(none.Lines().size(), 1u);

    Section heads;
    Horizontal(0, 1).Draw(&heads.v);
    const auto lines = heads.Lines();
    // One dimension line and two barbs at each end.
    ASSERT_EQ(lines.size(), 5u);
    // Outwards: the barbs at the end lean back towards the start.
    EXPECT_EQ(lines[1], heads.Line(10, 0, 10 + c, s));
    EXPECT_EQ(lines[2], heads.Line(10, 0, 10 + c, -s));
    EXPECT_EQ(lines[3], heads.Line(0, 0, -c, s));
    EXPECT_EQ(lines[4], heads.Line(0, 0, -c, -s));
}

TEST(DimensionLine, OutsideDimension)
{
    const double c = std::cos(std::numbers::pi / 6);
    const double s = std::sin(std::numbers::pi / 6);
    Section f;
    CDimensionLine d = Horizontal(1, 1);
    // An outer dimension drops the line between the two ends. With length 0 it puts no tails
    // outside them either.
    d.SetOuterDimension(0);
    d.Draw(&f.v);
    auto lines = f.Lines();
    ASSERT_EQ(lines.size(), 6u); // two extension lines and four barbs
    EXPECT_EQ(lines[0], f.Line(10, 1, 10, 0));
    // Inwards from outside: the barbs at the end lean away from the start.
    EXPECT_EQ(lines[2], f.Line(10, 0, 10 + c, s));
    EXPECT_EQ(lines[4], f.Line(0, 0, -c, s));

    Section g;
    d.SetOuterDimension(2);
    d.Draw(&g.v);
    lines = g.Lines();
    // The length of 2 adds a tail beyond each end, drawn after the extension lines: 2 + 2 + 4
    // barbs.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], g.Line(10, 0, 12, 0));
    EXPECT_EQ(lines[3], g.Line(0, 0, -2, 0));
}

TEST(DimensionLine, TextsSitOnTheNormalThroughTheCentre)
{
    Section f;
    f.dc.SetTextAlign(TA_RIGHT);
    f.dc.TextOut(0, 0, CString("z"));
    // The font is read back through a probe text, and copied because the records are cleared next
    // so that the probe is not counted.
    const QFont before = f.rec.records.back().font;
    f.rec.Clear();
    CDimensionLine d = Horizontal(0, 0);
    d.SetDrawLine(false);
    d.SetTextData(CString("10.00"), CString(u"幅"), 3, 2);
    d.Draw(&f.v);

    EXPECT_TRUE(f.Lines().empty());
    const auto texts = f.rec.OfKind(DCRecord::Text);
    ASSERT_EQ(texts.size(), 2u);
    const double off = f.v.Get1mmRP() * 2;
    EXPECT_EQ(texts[0].text, QStringLiteral("10.00"));
    EXPECT_EQ(texts[0].textAlign, UINT(TA_BOTTOM | TA_CENTER));
    // The first text stands on its bottom edge and the second hangs from its top edge, so both
    // grow away from the line, 2 mm off it on either side.
    EXPECT_EQ(texts[0].start, f.v.RPtoLP(5, off));
    EXPECT_EQ(texts[1].textAlign, UINT(TA_CENTER | TA_TOP));
    EXPECT_EQ(texts[1].start, f.v.RPtoLP(5, -off));
    // Alignment and font are the caller's again.
    EXPECT_EQ(f.dc.GetTextAlign(), UINT(TA_RIGHT));
    f.dc.TextOut(0, 0, CString("z"));
    EXPECT_EQ(f.rec.records.back().font, before);

    // An empty text is left out; an unset centre draws nothing at all.
    Section g;
    d.SetTextData(CString(), CString("x"), 3, 2);
    d.Draw(&g.v);
    EXPECT_EQ(g.rec.Count(DCRecord::Text), 1);
    Section h;
    CDimensionLine unset;
    unset.SetTextData(CString("a"), CString("b"), 3, 2);
    // The length is set directly so that the unset centre is the one thing left to stop the
    // drawing.
    unset._length = 10;
    unset.Draw(&h.v);
    EXPECT_TRUE(h.rec.records.empty());
}

TEST(DimensionArray, KeepsCopiesAndDrawsWithOnePenAndTextColour)
{
    CDimensionArray list;
    CDimensionLine d = Horizontal(1, 0);
    list.AddNew(&d);
    d._length = 99;
    EXPECT_EQ(list.GetAt(0)->_length, 10);

    Section f;
    const COLORREF oldText = f.dc.SetTextColor(RGB(9, 9, 9));
    // GetAt gives access to the stored element itself, so this text shows up in the drawing below.
    list.GetAt(0)->SetTextData(CString("A"), CString(), 3, 1);
    list.Draw(&f.v, RGB(0, 0, 255), RGB(255, 0, 0));
    for (const auto& r : f.rec.records) {
        if (r.kind == DCRecord::Text)
            EXPECT_EQ(r.textColor, RGB(255, 0, 0));
        else
            EXPECT_EQ(r.pen.color, RGB(0, 0, 255));
    }
    // One dimension line, two extension lines and the text A; the empty second text adds no
    // record.
    EXPECT_EQ(f.rec.records.size(), 4u);
    // SetTextColor returns the colour it replaces, so this one call checks what Draw left behind
    // and puts the first colour back.
    EXPECT_EQ(f.dc.SetTextColor(oldText), RGB(9, 9, 9));
    f.dc.LineTo(1, 1);
    // A line drawn after Draw is black again, so the blue pen is no longer selected.
    EXPECT_EQ(f.rec.records.back().pen.color, RGB(0, 0, 0));

    list.Init();
    EXPECT_EQ(list.GetSize(), 0);
}

} // namespace
