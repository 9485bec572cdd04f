// The countermeasure list of a case: its record, selection, copies and
// comparisons, and the calculation driver over a list of analysis points.
#include "countermeasure/PrmMeasureArray.h"
#include "common/ArchiveBytes.h"
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/Array.h"
#include "framework/Exception.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stability/SpBlock.h"

#include <gtest/gtest.h>

#include <cstdint>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// A list of the four types with values in every record part.
void FillFour(CPrmMeasureArray& list)
{
    CPrmMeasure* scp = list.AddNew();
    scp->name = CString(u"SCP案");
    scp->remark = CString(u"備考");
    scp->scp.ds = 700.0;
    scp->scpRes.dasetuX1 = 1.25;
    CPrmMeasure* gd = list.AddNew();
    gd->type = 2;
    gd->gd.allowRatio = 0.5;
    CPrmMeasure* mix = list.AddNew();
    mix->type = 3;
    mix->mix.doubles[0] = 3.0;
    CPrmMeasure* arw = list.AddNew();
    arw->type = 4;
    arw->arw.driveX = 12.0;
    arw->arw.steelID = 3;
    for (int i = 0; i < 4; ++i)
        list.GetAt(i)->SetAnalyzeID(i + 1);
    list.sel = 1;
}

} // namespace

TEST(MeasureList, Record)
{
    CPrmMeasureArray list;
    FillFour(list);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { list.Store(ar, 101); });
    CPrmMeasureArray back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    ASSERT_EQ(back.GetSize(), 4);
    EXPECT_EQ(back.sel, 1);
    EXPECT_EQ(back.GetAt(0)->name, CString(u"SCP案"));
    EXPECT_EQ(back.GetAt(0)->scpRes.dasetuX1, 1.25);
    EXPECT_EQ(back.GetAt(3)->arw.driveX, 12.0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);
    // The record keeps no mixing parameters.
    EXPECT_EQ(back.GetAt(2)->mix.doubles[0], BLANK_DOUBLE);
    EXPECT_FALSE(back.IsSame(&list));
    EXPECT_EQ(back.GetAt(2)->mix.anaID, -1);
    for (int i = 0; i < 4; ++i)
        back.GetAt(i)->mix = list.GetAt(i)->mix;
    EXPECT_TRUE(back.IsSame(&list));

    // Short, negative count: refused, the list as it was.
    for (const QByteArray& bad : {bytes.left(bytes.size() - 3), QByteArray::fromHex("00000000ffffffff")}) {
        EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
        EXPECT_EQ(back.GetSize(), 4);
        EXPECT_EQ(back.sel, 1);
    }
    // A selection naming no countermeasure is dropped; before version 52
    // there is no record.
    const QByteArray empty = QByteArray::fromHex("0200000000000000");
    EXPECT_TRUE(LoadBytes(empty, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_EQ(back.GetSize(), 0);
    EXPECT_EQ(back.sel, -1);
    EXPECT_EQ(back.GetSelMeasure(), nullptr);
    CPrmMeasureArray old;
    FillFour(old);
    EXPECT_FALSE(LoadBytes(empty, [&](CArchive& ar) { old.Load(ar, 51); }));
    EXPECT_EQ(old.GetSize(), 4);
}

TEST(MeasureList, SelectionCopiesAndComparisons)
{
    CPrmMeasureArray list;
    for (int t : {1, 1, 3, 2})
        list.AddNew()->type = t;
    list.sel = 0;
    EXPECT_EQ(list.GetSelMeasure(2), list.GetAt(3));
    EXPECT_EQ(list.sel, 3);
    EXPECT_EQ(list.GetSelMeasure(4), nullptr);
    EXPECT_EQ(list.sel, 3);
    list.sel = -1;
    EXPECT_EQ(list.GetSelMeasure(2), nullptr);
    list.sel = 9;
    EXPECT_EQ(list.GetSelMeasure(), nullptr);
    EXPECT_FALSE(list.IsNameDuplication(CString(u"a")));
    list.GetAt(1)->name = CString(u"a");
    EXPECT_TRUE(list.IsNameDuplication(CString(u"a")));

    CPrmMeasureArray copy;
    copy.Copy(&list);
    EXPECT_TRUE(copy.IsSame(&list));
    // A result of a drain or a wall takes no part; names take no part in
    // the calculation parameters.
    copy.GetAt(3)->gdRes.S = 2.0;
    copy.GetAt(0)->arwRes.values.L = 9.0;
    EXPECT_TRUE(copy.IsSame(&list));
    copy.GetAt(1)->name = CString(u"b");
    copy.GetAt(1)->remark = CString(u"c");
    EXPECT_FALSE(copy.IsSame(&list));
    EXPECT_TRUE(copy.IsSameCalcParam(&list));
    copy.GetAt(1)->scp.ds = 500.0;
    EXPECT_FALSE(copy.IsSameCalcParam(&list));

    // A copy carries the mixing parameters.
    list.GetAt(2)->mix.ints[3] = 7;
    list.GetAt(2)->mix.depthUp = 2.0;
    copy.Copy(&list);
    EXPECT_EQ(copy.GetAt(2)->mix.ints[3], 7);
    EXPECT_EQ(copy.GetAt(2)->mix.depthUp, 2.0);
}

TEST(MeasureList, CalculationDriver)
{
    CPrmAnalyzeArray points;
    for (int id : {5, 6}) {
        CPrmAnapack* p = points.AddNew(5);
        pointfixture::AddLayers(p->SoilInspect(), {{5.0, 18, 19, 9}});
        pointfixture::AddRows(p->BoringInspect(), {{2.0, 5}, {3.0, 6}});
        p->AnaID() = id;
        p->UpdatePlan(true);
    }
    CPrmMeasureArray list;
    for (int t : {2, 2, 3, 2}) {
        CPrmMeasure* m = list.AddNew();
        m->type = t;
        m->SetAnalyzeID(5);
        m->gd.depthUp = 1.0;
        m->gd.depthDw = 4.0;
    }
    list.GetAt(3)->SetAnalyzeID(6);
    // Two countermeasures on point 5: only the first is calculated.
    list.CalcMeasureAnaID(5, 0, &points, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(list.GetAt(0)->gdRes.depthBottom, 4.0);
    EXPECT_NE(list.GetAt(1)->gdRes.depthBottom, 4.0);
    EXPECT_FALSE(list.CalcMeasureAnaID(9, 0, &points, nullptr, nullptr, nullptr));
    EXPECT_TRUE(list.CalcMeasure(0, &points, nullptr, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(list.GetAt(3)->gdRes.depthBottom, 4.0);
    EXPECT_FALSE(list.RecalcMeasureAnaCheck(&points, nullptr, nullptr));

    // Point 5 goes: one countermeasure cleared per call, the mixing one
    // passed over; then point 6 goes.
    points.RemoveAt(0);
    EXPECT_TRUE(list.RecalcMeasureAnaCheck(&points, nullptr, nullptr));
    EXPECT_NE(list.GetAt(0)->gdRes.depthBottom, 4.0);
    EXPECT_DOUBLE_EQ(list.GetAt(1)->gdRes.depthBottom, 4.0);
    EXPECT_TRUE(list.RecalcMeasureAnaCheck(&points, nullptr, nullptr));
    EXPECT_NE(list.GetAt(1)->gdRes.depthBottom, 4.0);
    EXPECT_FALSE(list.RecalcMeasureAnaCheck(&points, nullptr, nullptr));
    points.RemoveAt(0);
    EXPECT_TRUE(list.RecalcMeasureAnaCheck(&points, nullptr, nullptr));
    EXPECT_NE(list.GetAt(3)->gdRes.depthBottom, 4.0);
    EXPECT_FALSE(list.RecalcMeasureAnaCheck(&points, nullptr, nullptr));

    // The walls lose their steel section and take the terrain kind.
    list.GetAt(0)->type = 4;
    list.GetAt(0)->arw.steelID = 2;
    EXPECT_FALSE(list.ResetMeasureArwSelect());
    EXPECT_EQ(list.GetAt(0)->arw.steelID, BLANK_INT);
}

TEST(MeasureList, WithoutCountermeasuresTheSectionStaysAsItIs)
{
    CSpBlockArray section;
    for (int i = 0; i < 2; ++i) {
        CSpBlock* b = section.AddNew();
        b->AddNew(0, -i);
        b->AddNew(10, -i);
        b->AddNew(10, -i - 1);
        b->stratumProp.uniqueId = CString(i == 0 ? u"A" : u"B");
    }
    CPrmMeasureArray list;
    CSpBlockArray after;
    after.AddNew();
    EXPECT_TRUE(list.GetMeasureSpBlock(after, section, nullptr, nullptr, nullptr));
    EXPECT_TRUE(after.IsSame(&section));
    CStringArray messages;
    EXPECT_TRUE(list.CheckMeasureRects(*section.GetAt(0), section, &messages));
    EXPECT_EQ(messages.GetSize(), 0);
    EXPECT_TRUE(list.CalcMeasure(1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(list.CalcMeasureAnaID(1, 1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(list.RecalcMeasureAnaCheck(nullptr, nullptr, nullptr));
    EXPECT_FALSE(list.ResetMeasureArwSelect());
}

// A design cleared holds nothing to print or to clear again, whatever its
// method; a wall keeps its design when its anaID names no point, as it
// needs none.
TEST(MeasureList, AClearedDesignIsClearAndAWallNeedsNoPoint)
{
    for (int type : {1, 2, 4}) {
        CPrmMeasure m;
        m.type = type;
        m.CalcClear();
        EXPECT_TRUE(m.IsCalcClear()) << type;
    }
    // A wall designed, then cleared: the inputs of its last design stay.
    CPrmMeasure designed;
    designed.type = 4;
    designed.arwRes.values.L = 13.204;
    designed.arwRes.lastPrm.driveX = 42;
    EXPECT_FALSE(designed.IsCalcClear());
    designed.CalcClear();
    EXPECT_TRUE(designed.IsCalcClear());
    CPrmMeasureArray list;
    CPrmMeasure* wall = list.AddNew();
    wall->type = 4;
    wall->arw.anaID = 77;
    wall->arwRes.values.L = 13.204;
    CPrmAnalyzeArray points;
    EXPECT_FALSE(list.RecalcMeasureAnaCheck(&points, nullptr, nullptr));
    EXPECT_EQ(wall->arwRes.values.L, 13.204);
}
