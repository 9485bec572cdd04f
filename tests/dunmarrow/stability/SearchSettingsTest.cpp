// Slip-circle search settings and the section display grid.
#include "stability/PrmArc.h"
#include "stability/PrmGrid.h"
#include "stability/SpBlock.h"

#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "geometry/ViewInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testsupport;

namespace {

// Sets the rectangle of circle centres and its pitches but leaves the radii alone, so a test can
// vary the two separately.
void Grid(CArcSet& s, double x1, double x2, double px, double y1, double y2, double py)
{
    s.dCenterX1 = x1;
    s.dCenterX2 = x2;
    s.dCenterPitchX = px;
    s.dCenterY1 = y1;
    s.dCenterY2 = y2;
    s.dCenterPitchY = py;
}

// Sets the radii from a to b in steps of p and leaves the centres as they are.
void Range(CArcSet& s, double a, double b, double p)
{
    s.dRange1 = a;
    s.dRange2 = b;
    s.dRangePitch = p;
}

} // namespace

// One settings object is changed step by step, so each check builds on the values left by the
// steps before it.
TEST(SearchSettings, ValidityAndPitches)
{
    CPrmArc arc;
    EXPECT_FALSE(arc.IsValidUpper()); // nothing entered
    CArcPack& left = *arc.GetAreaSet(0);
    // An area index past the two sides gives the right side, whereas a set index out of range
    // gives null.
    EXPECT_EQ(arc.GetAreaSet(2), arc.GetAreaSet(1));
    EXPECT_EQ(left.GetArcSet(5), nullptr);
    EXPECT_EQ(left.GetArcSet(-1), nullptr);
    EXPECT_EQ(left.GetArcSet(3), &left.setPass2);

    Grid(left.setRadius, 0, 0, 0, 10, 20, 5); // one column of centres
    Range(left.setRadius, 5, 12, 3);
    EXPECT_TRUE(arc.IsValidUpper());
    EXPECT_TRUE(arc.IsValidPitch(0));

    struct Pitch
    {
        double px, pRange;
        bool ok;
    };
    // The centres still form a single column, x from 0 to 0, so a pitch of 0 or -1 across it does
    // no harm. The radii run from 5 to 12 and need a pitch above zero.
    for (const Pitch& p : {Pitch {0, 3, true}, Pitch {0, 0, false}, Pitch {0, -1, false}, Pitch {-1, 3, true}}) {
        left.setRadius.dCenterPitchX = p.px;
        left.setRadius.dRangePitch = p.pRange;
        EXPECT_EQ(arc.IsValidPitch(0), p.ok) << p.px << " " << p.pRange;
    }
    Grid(left.setRadius, 0, 10, -1, 10, 20, 5); // a negative centre pitch over a range
    // With a good radius pitch, the centre pitch of -1 over 0 to 10 is the only reason left for a
    // refusal.
    left.setRadius.dRangePitch = 3;
    EXPECT_FALSE(arc.IsValidPitch(0));

    // Over a million circles: 1001 x 1001 centres times 8 radii.
    Grid(left.setRadius, 0, 1000, 1, 0, 1000, 1);
    EXPECT_FALSE(arc.IsValidPitch(0));
    // 101 x 101 centres times 4 radii make 40804 circles, well under the million.
    Grid(left.setRadius, 0, 100, 1, 0, 100, 1); // 10201 x 4 radii
    EXPECT_TRUE(arc.IsValidPitch(0));

    // Kind 3 steps only by its radius pitch; kind 2 has none.
    left.nChoiceKind = 3;
    // Kind 3 uses setPass2, the set GetArcSet(3) returned above. From here on the centre grid in
    // setRadius no longer affects the result.
    left.setPass2.ptPass[0] = CDPointM(0, 0);
    left.setPass2.ptPass[1] = CDPointM(10, 0);
    Range(left.setPass2, 4, 6, -1);
    EXPECT_TRUE(arc.IsValidUpper());
    EXPECT_FALSE(arc.IsValidPitch(0));
    left.setPass2.dRangePitch = 1;
    EXPECT_TRUE(arc.IsValidPitch(0));
    EXPECT_TRUE(arc.IsValidPitch(7));

    // A stored kind outside 0 to 4 leaves no chosen set.
    left.nChoiceKind = 7;
    EXPECT_EQ(left.GetChoiceArc(), nullptr);
    EXPECT_FALSE(arc.IsValidUpper());
    EXPECT_FALSE(arc.IsValid());
    // Without a chosen set there is no pitch to refuse, so a true result here does not mean that
    // the settings are valid; IsValid has to be asked as well.
    EXPECT_TRUE(arc.IsValidPitch(0));

    CArcSetRadius a, b;
    EXPECT_TRUE(a.IsSame(&b));
}

TEST(SearchSettings, RecordsAndOlderPassSegments)
{
    CPrmArc arc;
    CArcPack& right = arc.packArea[1];
    right.bUseSide = 1;
    // A kind outside 0 to 4 must survive storing and loading unchanged; it is not corrected on the
    // way in.
    right.nChoiceKind = 7;
    Grid(right.setLine, 1, 2, 0.5, 3, 4, 0.5);
    right.setLine.ptPass[1] = CDPointM(5, 6);
    right.setLine.bRestrict = 1;
    right.setLine.polyRestrict.AddNew(1, 1, 0);
    CDPolyM* line = right.linePass.aryLine.AddNew();
    line->AddNew(0, 0, 0);
    line->AddNew(1, 1, 0);
    right.aryNotPassPolygon = {CString(u"LIQBEFORE000001"), CString(u"B")};
    right.bUseEffectX = 1;
    right.dEffectX1 = -5;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { arc.Store(ar, 101); });
    CPrmArc back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&arc));
    EXPECT_EQ(back.packArea[1].nChoiceKind, 7u);
    // Storing the loaded copy again must give the same bytes, which also covers anything IsSame
    // might not compare.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);
    // Eight bytes short, the record runs out while loading and the load throws. The target must
    // still equal the source afterwards; list entries appended a second time would show here.
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 8), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(back.IsSame(&arc));

    EXPECT_TRUE(right.IsExistNotpassPolygon(CString(u"B")));
    // Names are compared with regard to case.
    EXPECT_FALSE(right.IsExistNotpassPolygon(CString(u"b")));
    CSpBlockArray blocks;
    blocks.AddNew()->stratumProp.uniqueId = CString(u"B");
    std::vector<CString> real;
    // Only B belongs to a block in the array, so the other listed name is left out of the real
    // list.
    right.MakeRealListNotPassPolygons(blocks, real);
    EXPECT_EQ(real, std::vector<CString> {CString(u"B")});

    // Version 99: the lines are segment lists.
    const QByteArray old = StoreBytes([&](CArchive& ar) {
        CArcPack p;
        // The record is written by hand in the order the load reads it. The casts fix the number
        // of bytes of each value, which the archive takes from its type.
        ar << int32_t(1) << uint32_t(0);
        // The five sets have the indexes 0 to 4, the same numbers as the valid kinds.
        for (int i = 0; i < 5; ++i)
            p.GetArcSet(i)->Store(ar, 99);
        ar << int32_t(3);
        // Segment i runs from (i, 0) to (i, 1). Each one becomes a line of two points, so the
        // third line ends at y = 1.
        for (int i = 0; i < 3; ++i)
            CDLineM(CDPointM(i, 0), CDPointM(i, 1)).Store(ar);
        ar << int32_t(0) << int32_t(0);
        ar << int32_t(0) << int32_t(0) << -9e32 << -9e32 << -9e32 << -9e32;
    });
    CArcPack pack;
    // Set to 0 beforehand so that the 1 checked below can only come from loading the older record.
    pack.linePass.nCondition = 0;
    EXPECT_TRUE(LoadBytes(old, [&](CArchive& ar) { pack.Load(ar, 99); }));
    ASSERT_EQ(pack.linePass.GetLineSize(), 3);
    EXPECT_EQ(pack.linePass.aryLine.GetAt(2)->GetSize(), 2);
    EXPECT_EQ(pack.linePass.aryLine.GetAt(2)->GetPoint(1).y, 1);
    EXPECT_EQ(pack.linePass.nCondition, 1);
    EXPECT_EQ(pack.lineNotPass.GetLineSize(), 0);
    // Stored at version 99 the pack writes that older record.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { pack.Store(ar, 99); }), old);
}

TEST(DisplayGrid, ChecksAndRecord)
{
    CPrmGrid g;
    EXPECT_TRUE(g.IsValid());
    // An unset margin, -9e32, is accepted until the automatic adjustment is switched on and needs
    // it.
    g.dMarginY = -9e32;
    EXPECT_TRUE(g.IsValid());
    g.bAutoAdjust = 1;
    EXPECT_FALSE(g.IsValid());
    // The start now lies beyond the end of 100, and Normalize swaps the two.
    g.dRangeX1 = 120;
    g.Normalize();
    EXPECT_EQ(g.dRangeX1, 100);
    EXPECT_EQ(g.dRangeX2, 120);
    // The ranges are now 20 wide and 50 high, so the larger extent is 50 and the aspect, height
    // over width, is 50 / 20 = 2.5.
    EXPECT_EQ(g.GetMaxDistXY(), 50);
    EXPECT_EQ(g.GetAspectXY(), 2.5);
    CPrmGrid back;
    EXPECT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { g.Store(ar, 101); }), [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&g));
    CPrmGrid flat;
    // The x range shrinks to nothing, and the aspect comes back as the unset value instead of a
    // division by zero.
    flat.dRangeX2 = 0;
    EXPECT_EQ(flat.GetAspectXY(), -9e32);
    flat.dRangeX1 = 0;
    flat.dRangeX2 = 10;
    flat.dRangeY1 = 0;
    flat.dRangeY2 = 4;
    EXPECT_EQ(flat.GetCenter().x, 5);
    EXPECT_EQ(flat.GetCenter().y, 2);
}

TEST(DisplayGrid, Drawing)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CViewInfo view;
    view._dc = &dc;
    view._rectD = CRect(0, 0, 500, 400);
    // The negative bottom makes logical y grow upwards while device y grows downwards.
    view._rectL = CRect(0, 0, 1000, -800);
    view.SetRange(-10, -10, 110, 60);
    view.SetStandardRect();
    view.SetGridRect();

    auto texts = [&] {
        std::vector<std::string> out;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            out.push_back(r.text.toStdString());
        return out;
    };
    CPrmGrid g;
    g.Draw(&view, 0);
    // Two axes, 6 y ticks, 11 x ticks; no dotted lines.
    EXPECT_EQ(rec.Count(DCRecord::Polyline), 2 + 6 + 11);
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
        EXPECT_EQ(r.pen.style, PS_SOLID);
    // The y labels come first, 0 to 50 at indexes 0 to 5, followed by the 11 x labels from 0 to
    // 100.
    const std::vector<std::string> labels = texts();
    ASSERT_EQ(labels.size(), 17u);
    EXPECT_EQ(labels.front(), "0");
    EXPECT_EQ(labels[5], "50");
    EXPECT_EQ(labels.back(), "100");

    rec.Clear();
    g.nAxisMode = 2;
    // Grid lines stand on multiples of the pitch and are not counted from the start of the range.
    // Starting at 3, the first one is at x = 10, neither at 3 nor at 13.
    g.dRangeX1 = 3;
    g.Draw(&view, 0);
    const std::vector<DCRecord> lines = rec.OfKind(DCRecord::Polyline);
    const auto dotted
        = std::count_if(lines.begin(), lines.end(), [](const DCRecord& r) { return r.pen.style == PS_DOT; });
    EXPECT_EQ(dotted, 10 + 6); // x from 10 to 100, y from 0 to 50
    EXPECT_EQ(lines.front().points.front(), view.RPtoLP(10, 0));

    rec.Clear();
    g.nAxisMode = 0;
    g.Draw(&view, 0);
    EXPECT_TRUE(rec.records.empty());
    g.nAxisMode = 2;
    g.dGridPitchX = 0; // a stored zero pitch draws no lines instead of looping
    // There is nothing to compare here; the check is that the call returns at all.
    g.Draw(&view, 0);
}

TEST(SearchSettings, Drawing)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CViewInfo view;
    view._dc = &dc;
    view._rectD = CRect(0, 0, 500, 400);
    view._rectL = CRect(0, 0, 1000, -800);
    view.SetRange(-10, -10, 110, 60);
    view.SetStandardRect();
    view.SetGridRect();

    CArcSetRadius set;
    set.dCenterX1 = 0;
    set.dCenterX2 = 10;
    set.dCenterPitchX = 3;
    set.dCenterY1 = 20;
    set.dCenterY2 = 30;
    // A pitch of 0 draws no horizontal lines, although the y range is 10 high.
    set.dCenterPitchY = 0;
    set.Draw(&view, nullptr);
    // The rectangle and vertical lines at 3, 6 and 9.
    ASSERT_EQ(rec.Count(DCRecord::Polyline), 4);
    // Record 0 is the rectangle, so the vertical lines are records 1 to 3, each starting at the
    // lower edge, y = 20.
    EXPECT_EQ(rec.records[1].points.front(), view.RPtoLP(3, 20));
    EXPECT_EQ(rec.records[3].points.front(), view.RPtoLP(9, 20));
    EXPECT_EQ(rec.records[0].pen.color, RGB(128, 128, 128));
    EXPECT_EQ(set.GetTextPoint().y, 30);

    rec.Clear();
    // With no range entered, nothing is drawn and there is no place for a label.
    CArcSetRadius fresh;
    fresh.Draw(&view, nullptr);
    EXPECT_TRUE(rec.records.empty());
    EXPECT_FALSE(fresh.GetTextPoint().IsValid());

    CPrmArc arc;
    for (int s = 0; s < 2; ++s) {
        CDPolyM* line = arc.packArea[s].linePass.aryLine.AddNew();
        line->AddNew(0, 0, 0);
        line->AddNew(5, 5, 0);
        // An unset point breaks the line: one stroke joins (0, 0) to (5, 5), another (6, 6) to (8,
        // 6), and nothing joins 5 to 6.
        line->AddNew(-9e32, -9e32, 0);
        line->AddNew(6, 6, 0);
        line->AddNew(8, 6, 0);
    }
    arc.packArea[0].setRadius.Copy(&set);
    rec.Clear();
    arc.Draw2(&view, nullptr, 0);
    // The left range (4 lines), the left pass line in two strokes, one label.
    EXPECT_EQ(rec.Count(DCRecord::Polyline), 4 + 2);
    ASSERT_EQ(rec.Count(DCRecord::Text), 1);
    EXPECT_EQ(rec.OfKind(DCRecord::Text)[0].text.toStdString(), "左側");
    rec.Clear();
    // With -1 both sides are drawn. The right side adds only the two strokes of its pass line, as
    // it has no centre range.
    arc.Draw2(&view, nullptr, -1);
    EXPECT_EQ(rec.Count(DCRecord::Polyline), 4 + 2 + 2);
}

// Two centre ranges close together on the section view (0.01 mm units, y
// up, as the view draws): the right side's label stands beside the left
// side's instead of over it, at its own height; far apart each keeps its
// place above its range.
TEST(SearchSettings, TheSideLabelsOfCloseRangesStayClearOfEachOther)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96, CSize(1000, 700));
    // The mapping mode has to be set before DPtoLP below, which uses it to turn the device
    // rectangle into logical units.
    dc.SetMapMode(MM_HIMETRIC);
    CViewInfo view;
    view._dc = &dc;
    view._rectD = CRect(0, 0, 1000, 700);
    view._rectL = view._rectD;
    dc.DPtoLP(&view._rectL);
    view.SetRange(-10, -10, 110, 60);
    view.SetStandardRect();
    view.SetGridRect();
    // Draws a new settings object on each call and returns its labels. Without the left side, the
    // right label shows the place it takes when nothing is in its way.
    auto labels = [&](double rightX, double rightY, bool withLeft = true) {
        CPrmArc arc;
        for (int s = withLeft ? 0 : 1; s < 2; ++s) {
            CArcSetRadius& range = arc.packArea[s].setRadius;
            range.dCenterX1 = s == 0 ? 0 : rightX;
            range.dCenterX2 = range.dCenterX1 + 10;
            range.dCenterY1 = s == 0 ? 20 : rightY;
            range.dCenterY2 = range.dCenterY1 + 10;
        }
        rec.Clear();
        arc.Draw2(&view, nullptr, -1);
        // The records are returned by value, so an earlier result outlives the Clear of the next
        // call.
        return rec.OfKind(DCRecord::Text);
    };
    // The left range is 0 to 10 by 20 to 30 and the right one 1 to 11 by 20.5 to 30.5, so labels
    // placed straight above them would overlap.
    const std::vector<DCRecord> close = labels(1, 20.5);
    ASSERT_EQ(close.size(), 2u);
    EXPECT_EQ(close[0].text.toStdString(), "左側");
    EXPECT_EQ(close[1].text.toStdString(), "右側");
    CRect common;
    // IntersectRect gives false when the rectangles share no area; the rectangle it fills in is
    // not used.
    EXPECT_FALSE(common.IntersectRect(close[0].rect, close[1].rect));
    // Compared with the right label drawn alone, only x may change: the label moves sideways and
    // keeps its height.
    EXPECT_EQ(close[1].start.y, labels(1, 20.5, false)[0].start.y);

    // Far apart, the right label stands where it stands alone.
    const std::vector<DCRecord> apart = labels(60, 20);
    const std::vector<DCRecord> alone = labels(60, 20, false);
    ASSERT_EQ(apart.size(), 2u);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(apart[1].start, alone[0].start);
}
