// Lines of the repeated-arc list that circles must or must not pass: when a
// circle meets a line, what the search leaves out, the list's settings by
// kind with the ones an arc case uses, their records and their mouse input.
#include "SlopeFixture.h"
#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

CArcNotLine Line(std::initializer_list<std::pair<double, double>> pts)
{
    CArcNotLine l;
    for (auto [x, y] : pts)
        l.GetShape().Add(x, y);
    return l;
}

CArcSetRadius Grid() { return slopefixture::CentreGrid(6); }

// A search of the embankment whose arc case uses the list's lines.
struct Search
{
    CConditionList cl;
    CCase c;
    CArcCase arc;
    CRepeatList list;
    CArcSetRadius* set = nullptr;
    Search()
    {
        slopefixture::Embankment(cl, c);
        set = list.Sets().GetAt(list.AddArc(0));
        *set = Grid();
        set->SetDataPtr(&c, &cl, &arc, &list);
    }
    // A vertical line at x from y0 to y1 of the kind, used by the arc case.
    void Add(int kind, double x, double y0 = -20, double y1 = 20)
    {
        const int i = kind == 3 ? list.AddPassLine() : list.AddNotLine();
        static_cast<CArcNotLine*>(list.GetSettingObjectPtr(kind, i))->GetShape().Add(x, y0);
        static_cast<CArcNotLine*>(list.GetSettingObjectPtr(kind, i))->GetShape().Add(x, y1);
        arc.SetActive(kind, i, true);
    }
};

// Whether the computed circle's slip reaches across x.
bool Spans(const CRepMeshPoint& p, double x) { return p.xEntry <= x && x <= p.xExit; }

} // namespace

TEST(PassLines, ACircleMeetsALineOnItsSlipArcOnly)
{
    // The circle about (0, 10) of radius 10; its slip runs from x -8 to 8.
    struct Case
    {
        CArcNotLine line;
        double from, to;
        bool crossed;
    } cases[] = {
        {Line({{0, -5}, {0, 5}}), -8, 8, true}, // through the bottom
        {Line({{0, -5}, {0, 5}}), 2, 8, false}, // the bottom outside the slip
        {Line({{-20, 15}, {20, 15}}), -20, 20, false}, // across the upper half only
        {Line({{-2, 8}, {2, 8}}), -8, 8, false}, // inside the circle
        {Line({{-2, 8}, {2, 8}, {2, -4}}), -8, 8, true}, // its second segment leaves it
        {Line({{0, 5}}), -8, 8, false}, // a single point is no line
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].line.IsCrossed(0, 10, 10, cases[i].from, cases[i].to), cases[i].crossed) << i;
}

TEST(PassLines, TheSearchKeepsOnlyCirclesThatFollowTheLines)
{
    Search open;
    const auto all = open.set->Calculate(1);
    ASSERT_TRUE(all);

    // One pass line at x 25: exactly the circles reaching across it stay,
    // with the values of the open search.
    Search pass;
    pass.Add(3, 25);
    const auto passed = pass.set->Calculate(2);
    int kept = 0, left = 0;
    for (size_t i = 0; i < all->m_points.size(); ++i) {
        const CRepMeshPoint& p = all->m_points[i];
        const CRepMeshPoint& q = passed->m_points[i];
        if (p.status != 0)
            continue;
        if (Spans(p, 25)) {
            EXPECT_EQ(q, p) << i;
            ++kept;
        } else {
            EXPECT_EQ(q.status, kCalcLineRule) << i;
            ++left;
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(left, 0);

    // A no-pass line at 25 keeps the others; two pass lines at 10 and 40
    // keep circles across both, or across either when one will do.
    Search notPass;
    notPass.Add(1, 25);
    Search two;
    two.Add(3, 10);
    two.Add(3, 40);
    const auto avoided = notPass.set->Calculate(1);
    const auto both = two.set->Calculate(1);
    two.list.SetPassCondition(0);
    const auto either = two.set->Calculate(1);
    for (size_t i = 0; i < all->m_points.size(); ++i) {
        const CRepMeshPoint& p = all->m_points[i];
        if (p.status != 0)
            continue;
        EXPECT_EQ(avoided->m_points[i].status == 0, !Spans(p, 25)) << i;
        EXPECT_EQ(both->m_points[i].status == 0, Spans(p, 10) && Spans(p, 40)) << i;
        EXPECT_EQ(either->m_points[i].status == 0, Spans(p, 10) || Spans(p, 40)) << i;
    }

    // A line the arc case does not use changes nothing.
    pass.arc.SetActive(3, 0, false);
    const auto unused = pass.set->Calculate(1);
    for (size_t i = 0; i < all->m_points.size(); ++i)
        EXPECT_EQ(unused->m_points[i], all->m_points[i]) << i;
}

TEST(PassLines, TheListKeepsItsSettingsByKindAndWhatACaseUses)
{
    CRepeatList list;
    EXPECT_EQ(list.AddArc(5), -1);
    EXPECT_EQ(list.AddArc(-1), -1);
    EXPECT_EQ(list.AddArc(2), 0);
    EXPECT_EQ(list.Sets().GetAt(0)->WhatKind(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.AddPassLine(), i);
    EXPECT_EQ(list.AddNotLine(), 0);
    EXPECT_EQ(list.GetCurKind(), 1);
    EXPECT_EQ(list.GetCurIndex(), 0);
    EXPECT_EQ(list.GetRepeatArray(3).size(), 3u);
    EXPECT_EQ(list.GetRepeatArray(2).size(), 0u);
    EXPECT_EQ(list.GetSettingObjectPtr(3, 3), nullptr);
    EXPECT_EQ(list.GetSettingObjectPtr(3, 1)->GetName(), CString(u"通過線2"));
    EXPECT_EQ(list.GetSettingObjectPtr(3, 1)->WhatKind(), -1);
    EXPECT_TRUE(list.RenameRepSet(3, 2, CString(u"法尻")));
    EXPECT_FALSE(list.RenameRepSet(1, 4, CString(u"なし")));

    CArcCase arc;
    arc.SetActive(3, 0, true);
    arc.SetActive(3, 2, true);
    ASSERT_EQ(list.GetActivePassLineSize(&arc), 2);
    EXPECT_EQ(list.GetActivePassLine(1, &arc)->GetName(), CString(u"法尻"));
    EXPECT_EQ(list.GetActivePassLine(2, &arc), nullptr);
    EXPECT_EQ(list.GetActiveNotLineSize(&arc), 0);
    // Without an arc case the list's active one counts.
    EXPECT_EQ(list.GetActivePassLineSize(), 0);
    list.SetActiveArcCase(&arc);
    EXPECT_EQ(list.GetActivePassLineSize(), 2);

    // Deleting the second of three pass lines: the third moves down.
    EXPECT_TRUE(list.DeleteRepSet(3, 1));
    arc.Remove(3, 1);
    ASSERT_EQ(list.GetRepeatArray(3).size(), 2u);
    EXPECT_EQ(list.GetActivePassLine(1, &arc)->GetName(), CString(u"法尻"));
    EXPECT_FALSE(list.DeleteRepSet(3, 2));
    list.SetActiveIndex(0);
    EXPECT_TRUE(list.DeleteRepSet(0, 0));
    EXPECT_EQ(list.GetActiveArcset(), nullptr);

    // A case that stops searching repeated arcs uses none of the settings.
    arc.SetActive(0, 0, true);
    arc.SetActive(2, 1, true);
    arc.ResetStatusFlags();
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(arc.IsActive(kind, i)) << kind << " " << i;
    EXPECT_EQ(list.GetActivePassLineSize(&arc), 0);
}

TEST(PassLines, TheStrataACaseMayNotPassComeFromTheTerrain)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    ASSERT_EQ(cl.CreateTisoPoly(0), 3);
    const auto* terrain = static_cast<const CSpTopograph*>(cl.GetShape(kTerrain, 0));
    CRepeatList list;
    CArcCase arc;
    arc.SetActive(2, 2, true);
    EXPECT_EQ(list.GetActiveNotStratumSize(&arc), 0);
    list.SetTopographPtr(terrain);
    ASSERT_EQ(list.GetActiveNotStratumSize(&arc), 1);
    EXPECT_EQ(list.GetActiveNotStratum(0, &arc), terrain->GetPolyArray()->GetAt(2));
    EXPECT_EQ(list.GetActiveNotStratum(1, &arc), nullptr);
    cl.UndoTisoPoly(0);
    EXPECT_EQ(list.GetActiveNotStratumSize(&arc), 0);
}

TEST(PassLines, TheListReadsBackByteForByte)
{
    CRepeatList list;
    list.AddArc(1);
    *list.Sets().GetAt(0) = Grid();
    list.SetActiveIndex(0);
    list.AddPassLine();
    list.AddPassLine();
    list.AddNotLine();
    static_cast<CArcNotLine*>(list.GetSettingObjectPtr(3, 1))->GetShape().Add(1.5, -2.25);
    static_cast<CArcNotLine*>(list.GetSettingObjectPtr(3, 1))->GetShape().Add(3, 4);
    list.RenameRepSet(1, 0, CString(u"岩盤線"));
    list.SetPassCondition(0);
    const QByteArray a = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });

    CRepeatList back;
    EXPECT_TRUE(LoadBytes(a, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), a);
    EXPECT_EQ(back.GetPassCondition(), 0);
    EXPECT_EQ(back.GetSettingObjectPtr(1, 0)->GetName(), CString(u"岩盤線"));
    // A cut-short record throws and leaves the list as it was.
    for (int len = 0; len < a.size(); len += 7)
        EXPECT_THROW(LoadBytes(a.left(len), [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException) << len;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), a);

    // A list written before it kept lines: its centre ranges and no line.
    CRepeatList old;
    old.Sets().AddNew()->m_name = CString(u"旧");
    QByteArray one = StoreBytes([&](CArchive& ar) { old.Serialize(ar); });
    one = one.left(one.size() - 12); // two empty line counts and the condition
    one[0] = 1;
    EXPECT_TRUE(LoadBytes(one, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.Sets().GetSize(), 1);
    EXPECT_TRUE(back.GetRepeatArray(3).empty());
    EXPECT_EQ(back.GetPassCondition(), 1);
}

TEST(PassLines, ClicksGiveTheNewLineItsPointsUntilTheLastIsClickedAgain)
{
    CRepeatList list;
    list.AddPassLine();
    list.m_bInput = true;
    for (auto [x, y] : {std::pair {10.0, 5.0}, {12.0, -3.0}, {12.0, -3.0}})
        list.OnLButtonDown(nullptr, nullptr, CDPoint(x, y));
    const CShape& shape = static_cast<CArcNotLine*>(list.GetSettingObjectPtr(3, 0))->GetShape();
    ASSERT_EQ(shape.GetSize(), 2);
    EXPECT_EQ(*shape.GetAt(1), CDPoint(12, -3));
    EXPECT_FALSE(list.m_bInput);
    // Further clicks go nowhere.
    list.OnLButtonDown(nullptr, nullptr, CDPoint(20, 0));
    EXPECT_EQ(shape.GetSize(), 2);
}

TEST(PassLines, TheFigureDrawsTheLinesTheCaseUsesAndTheOneUnderInput)
{
    Search s;
    s.Add(3, 25);
    s.Add(1, 40, -5, 5);
    s.list.AddPassLine(); // not used by the case, under input
    s.list.m_bInput = true;
    s.c.m_bRepeat = 1; // the lines are a case's over repeated arcs
    ViewInf v;
    v.m_ptRB = CPoint(1000, 500);
    v.CalcScale(s.cl);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    s.list.Draw(&dc, v, &s.arc, &s.c, &s.cl);
    int pass = 0, notPass = 0;
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline)) {
        pass += r.pen.color == CRepeatList::GetLineColor(3);
        notPass += r.pen.color == CRepeatList::GetLineColor(1);
    }
    EXPECT_EQ(pass, 1); // the new line has no points yet
    EXPECT_EQ(notPass, 1);
    EXPECT_EQ(rec.Count(DCRecord::Text), 2); // the names
}
