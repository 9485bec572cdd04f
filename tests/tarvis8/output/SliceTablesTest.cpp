// The slice coordinate list, the slice detail table, the surcharge summary
// and the deterrent-force input table of the standard report, laid for a
// small polyline slip whose slices can be worked out by hand: terrain
// (0, 10) (10, 10) (20, 5) (40, 5), one stratum boundary at y = 4, a slip
// (5, 10) (8, 4) (10, 3) (20, 3) (22.5, 4) (25, 5) and slices at most 5 m
// wide, so the boundaries lie at x 5, 8, 10, 15, 20, 22.5 and 25.
#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "dialogs/result/CalcResults.h"
#include "report/PrnStable.h"
#include "report/stable/ArbitLoadRows.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "tarvis8/output/TablePageTitles.h"
#include "view/ARNwinView.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// One laid block: its form, its name and the texts of its slots.
struct SliceTablesBlock
{
    QString form, name;
    int page = 0;
    std::map<int, QString> texts;
    QString At(int slot) const
    {
        const auto it = texts.find(slot);
        return it == texts.end() ? QString() : it->second;
    }
};

class SliceTablesTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        ASSERT_NE(m_case, nullptr);
        ASSERT_NO_FATAL_FAILURE(SliceTableSite(Cl(), *m_case));
        m_soil = Cl().GetStratumProp(0)->m_name.ToQString();
    }
    void TearDown() override
    {
        arn::CSliceList::SetDefault();
        CalcPrintItems() = m_items;
        KindReportFixture::TearDown();
    }

    arn::CSpOverLoad* AddLoad(const char16_t* name, int kind, double x1, double x2, double q)
    {
        return AddSiteLoad(Cl(), *m_case, name, kind, x1, x2, q);
    }
    arn::CSpOverLoad* AddForce(const char16_t* name, double x, double addS, double decT)
    {
        return AddSiteForce(Cl(), *m_case, name, x, addS, decT);
    }

    // The blocks the report lays for the case, on their pages.
    std::vector<SliceTablesBlock> Lay(const std::function<void(CPrnStable&)>& print, arn::CNewmarkCommon* nm = nullptr)
    {
        CInsAll3 layout;
        EXPECT_TRUE(layout.BeginPrinting());
        m_view.m_pReportLayout = &layout;
        std::vector<SliceTablesBlock> blocks;
        {
            CPrnStable report;
            report.SetView(&m_view);
            report.SetCase(m_case);
            report.m_pNewmark = nm;
            layout.SetSpace(1200, 0);
            layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
            print(report);
            layout.SetEnd();
        }
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors().front().ToUtf8();
        m_pages = layout.GetPageCount();
        for (int n = 1; n <= layout.GetPageCount(); ++n)
            for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks) {
                SliceTablesBlock& out = blocks.emplace_back();
                out.form = b.form->name.ToQString();
                out.page = n;
                out.name = b.Block().name.ToQString();
                for (int slot : b.Block().slotList)
                    out.texts[slot] = b.SlotText(slot).ToQString();
            }
        m_view.m_pReportLayout = nullptr;
        layout.EndPrinting();
        return blocks;
    }
    static std::vector<SliceTablesBlock> Of(
        const std::vector<SliceTablesBlock>& blocks, const QString& form, const QString& name = QString())
    {
        std::vector<SliceTablesBlock> out;
        for (const SliceTablesBlock& b : blocks)
            if (b.form == form && (name.isEmpty() || b.name == name))
                out.push_back(b);
        return out;
    }
    static QStringList Names(const std::vector<SliceTablesBlock>& blocks)
    {
        QStringList names;
        for (const SliceTablesBlock& b : blocks)
            names << b.name;
        return names;
    }

    QString m_soil;
    std::array<int, 12> m_items = CalcPrintItems();
    int m_pages = 0;
};

} // namespace

TEST_F(SliceTablesTest, TheCoordinateListOfARepeatedArcCaseNamesItsCircle)
{
    SliceTableCircleCase(*m_case);
    const auto zahyo = Of(Lay([](CPrnStable& r) { r.PrintSliceZahyo(); }), QStringLiteral("SliceZahyo.gfm"));
    ASSERT_FALSE(zahyo.empty());
    EXPECT_EQ(zahyo.front().At(14), u"中心(15.000, 20.000) R=14.000"_s);
}

TEST_F(SliceTablesTest, TheCoordinateListDescribesEveryBoundaryAndTheSliceToItsRight)
{
    const auto blocks = Lay([](CPrnStable& r) { r.PrintSliceZahyo(); });
    const auto zahyo = Of(blocks, QStringLiteral("SliceZahyo.gfm"));
    ASSERT_FALSE(zahyo.empty());
    EXPECT_EQ(zahyo.front().name, QStringLiteral("0"));
    EXPECT_EQ(zahyo.front().At(12), QStringLiteral("地形"));
    EXPECT_EQ(zahyo.front().At(13), QString());
    EXPECT_EQ(zahyo.front().At(14), QStringLiteral("すべり1"));
    // One entry per boundary, each under its rule (the marker "4"); no
    // boundary has a second stratum point here; the table ends with "3".
    QStringList expected {QStringLiteral("0")};
    for (int i = 0; i < 7; ++i)
        expected << QStringLiteral("4") << QStringLiteral("1");
    expected << QStringLiteral("3");
    EXPECT_EQ(Names(zahyo), expected);

    struct Entry
    {
        const char* no;
        const char* x;
        const char* ground;
        const char* slip;
        const char* stratum;
        const char* segment;
        const char* strength;
    };
    // The slices 0 to 5: sections [5, 8], [8, 10], [10, 20] (two slices),
    // [20, 22.5], [22.5, 25]; the stratum boundary y = 4 lies inside every
    // inner boundary's soil (at x 22.5 read from the right edge of the slice
    // before it, whose lower part ends there), not at the outer ones.
    const Entry entries[] = {
        {"   1", "5.000", "10.000", "10.000", "", "直線", "地層値"},
        {"   2", "8.000", "10.000", "4.000", "4.000", "直線", "地層値"},
        {"   3", "10.000", "10.000", "3.000", "4.000", "直線", "地層値"},
        {"   4", "15.000", "7.500", "3.000", "4.000", " 〃 ", "  〃   "},
        {"   5", "20.000", "5.000", "3.000", "4.000", "直線", "地層値"},
        {"   6", "22.500", "5.000", "4.000", "4.000", "直線", "地層値"},
        {"", "25.000", "5.000", "5.000", "", "", ""},
    };
    const auto rows = Of(blocks, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("1"));
    ASSERT_EQ(rows.size(), std::size(entries));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SliceTablesBlock& b = rows[i];
        const Entry& e = entries[i];
        EXPECT_EQ(b.At(0), QString::fromUtf8(e.no)) << i;
        EXPECT_EQ(b.At(1).trimmed(), QString::fromUtf8(e.x)) << i;
        EXPECT_EQ(b.At(2).trimmed(), QString::fromUtf8(e.ground)) << i;
        EXPECT_EQ(b.At(3).trimmed(), QString()) << "no water level " << i;
        EXPECT_EQ(b.At(4).trimmed(), QString::fromUtf8(e.slip)) << i;
        EXPECT_EQ(b.At(7).trimmed(), QString::fromUtf8(e.stratum)) << i;
        EXPECT_EQ(b.At(5), QString::fromUtf8(e.segment)) << i;
        EXPECT_EQ(b.At(6), QString::fromUtf8(e.strength)) << i;
    }
    // The last entry is the right edge of the last slice: no slice of its own.
    EXPECT_TRUE(rows[6].At(10).isEmpty() && rows[6].At(11).isEmpty() && rows[6].At(8).isEmpty());
}

TEST_F(SliceTablesTest, TheWaterLineAmongABoundarysPointsIsPassedOver)
{
    // A water level at y 6 divides the upper stratum (and the slip's first
    // segment at x 7, a further boundary): at the inner boundaries the
    // points below the ground are the water line (6) and the stratum
    // boundary (4); the water line is not listed as a stratum point.
    arn::CShape* water = Cl().CreateShape(arn::kWaterLevel, CString(u"水位T"));
    water->Add(0.0, 6.0);
    water->Add(40.0, 6.0);
    m_case->SetActive(arn::kWaterLevel, Cl().GetShapeSize(arn::kWaterLevel) - 1, true);
    const auto blocks = Lay([](CPrnStable& r) { r.PrintSliceZahyo(); });
    const auto zahyo = Of(blocks, QStringLiteral("SliceZahyo.gfm"));
    ASSERT_FALSE(zahyo.empty());
    EXPECT_EQ(zahyo.front().At(13), QStringLiteral("水位T"));
    const auto rows = Of(blocks, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("1"));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[1].At(1).trimmed(), QStringLiteral("7.000"));
    EXPECT_EQ(rows[3].At(1).trimmed(), QStringLiteral("10.000"));
    EXPECT_EQ(rows[3].At(3).trimmed(), QStringLiteral("6.000"));
    EXPECT_EQ(rows[3].At(7).trimmed(), QStringLiteral("4.000"));
    EXPECT_TRUE(Of(blocks, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("2")).empty());
    for (const SliceTablesBlock& b : rows)
        EXPECT_NE(b.At(7).trimmed(), QStringLiteral("6.000"));
}

TEST_F(SliceTablesTest, ABoundaryAWaterLineCrossesInsideASliceIsListedOnce)
{
    // The water falls from 4.5 at x 10 to 3.5 at x 15 and crosses the
    // stratum boundary (y 4) at x 12.5, inside the slice from 10 to 15: the
    // stratum parts of that slice thin out to nothing at one edge or the
    // other, yet each edge meets the boundary once.
    arn::CShape* water = Cl().CreateShape(arn::kWaterLevel, CString(u"水位X"));
    water->Add(0.0, 4.5);
    water->Add(10.0, 4.5);
    water->Add(15.0, 3.5);
    water->Add(40.0, 3.5);
    m_case->SetActive(arn::kWaterLevel, Cl().GetShapeSize(arn::kWaterLevel) - 1, true);
    const auto blocks = Lay([](CPrnStable& r) { r.PrintSliceZahyo(); });
    const auto rows = Of(blocks, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("1"));
    std::map<QString, const SliceTablesBlock*> at;
    for (const SliceTablesBlock& b : rows)
        at[b.At(1).trimmed()] = &b;
    for (const auto& [x, waterLevel] : {std::pair {u"10.000"_s, u"4.500"_s}, std::pair {u"15.000"_s, u"3.500"_s}}) {
        ASSERT_TRUE(at.count(x)) << x.toStdString();
        EXPECT_EQ(at[x]->At(3).trimmed(), waterLevel) << x.toStdString();
        EXPECT_EQ(at[x]->At(7).trimmed(), u"4.000"_s) << x.toStdString();
    }
    EXPECT_TRUE(Of(blocks, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("2")).empty());
}

TEST_F(SliceTablesTest, AnEmptySliceListGivesTheCoordinateListsHeadAndEndOnly)
{
    // The slip runs above the ground: it has points but cuts no slice.
    arn::CShape* slip = m_case->GetActiveShape(arn::kSlideFace, Cl());
    slip->RemoveAll();
    slip->Add(0.0, 20.0);
    slip->Add(40.0, 20.0);
    const auto blocks = Lay([](CPrnStable& r) {
        r.PrintSliceZahyo();
        r.PrintSliceDetail();
    });
    EXPECT_EQ(Names(Of(blocks, QStringLiteral("SliceZahyo.gfm"))), (QStringList {u"0"_s, u"3"_s}));
    EXPECT_EQ(Names(Of(blocks, QStringLiteral("SliceDetail.gfm"))), (QStringList {u"1"_s, u"6"_s}));
}

TEST_F(SliceTablesTest, TheDetailTableListsEachSlicesPartsAndItsTotal)
{
    // The report computes with its own method; the case keeps its method
    // and its stored results.
    m_case->m_Fs = {1.25, -9e32};
    const auto blocks = Lay([](CPrnStable& r) {
        r.m_nCalcMethod = arn::CCase::kModifiedFellenius;
        r.PrintSliceDetail();
    });
    EXPECT_EQ(m_case->m_Fs[0], 1.25);
    EXPECT_EQ(m_case->m_nCalcType, arn::CCase::kFellenius);
    const auto detail = Of(blocks, QStringLiteral("SliceDetail.gfm"));
    ASSERT_FALSE(detail.empty());
    EXPECT_EQ(detail.front().name, QStringLiteral("1"));
    EXPECT_EQ(detail.front().At(9), QStringLiteral("kN"));
    // Slice 1, [5, 8], has one part (two rows: an even count): the marker
    // "3" carries the number over both rows, the rows themselves show none.
    // Slice 3, [10, 15], has two parts: the soil above the boundary, 6 at
    // the left and 10 - 2.5 - 4 = 3.5 at the right (area 5·(6 + 3.5)/2 =
    // 23.75), and below it 1 at both edges (area 5); its total row shows
    // the depths 7 and 4.5, the area 28.75, the width 5 and the weight
    // 18·28.75 = 517.5; the number stands on its middle row.
    std::vector<SliceTablesBlock> rows;
    QStringList markers;
    for (const SliceTablesBlock& b : detail) {
        if (b.name == QStringLiteral("2"))
            rows.push_back(b);
        if (b.name == QStringLiteral("3"))
            markers << b.At(0);
    }
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(markers.mid(0, 2), (QStringList {u"  1"_s, QString()}));
    EXPECT_EQ(rows[0].At(0), QString());
    EXPECT_EQ(rows[0].At(1), m_soil);
    EXPECT_EQ(rows[0].At(8), QStringLiteral("水位線より上"));
    EXPECT_EQ(rows[1].At(1), QStringLiteral("集計"));
    const SliceTablesBlock* third[3] = {&rows[5], &rows[6], &rows[7]};
    EXPECT_EQ(third[0]->At(0), QString());
    EXPECT_EQ(third[1]->At(0), QStringLiteral("  3"));
    EXPECT_EQ(third[0]->At(2).trimmed(), QStringLiteral("6.000"));
    EXPECT_EQ(third[0]->At(3).trimmed(), QStringLiteral("3.500"));
    EXPECT_EQ(third[0]->At(4).trimmed(), QStringLiteral("23.750"));
    EXPECT_EQ(third[0]->At(5), QStringLiteral("   －"));
    EXPECT_EQ(third[0]->At(6).trimmed(), QStringLiteral("18.00"));
    EXPECT_EQ(third[1]->At(2).trimmed(), QStringLiteral("1.000"));
    EXPECT_EQ(third[1]->At(4).trimmed(), QStringLiteral("5.000"));
    EXPECT_EQ(third[2]->At(1), QStringLiteral("集計"));
    EXPECT_EQ(third[2]->At(2).trimmed(), QStringLiteral("7.000"));
    EXPECT_EQ(third[2]->At(3).trimmed(), QStringLiteral("4.500"));
    EXPECT_EQ(third[2]->At(4).trimmed(), QStringLiteral("28.750"));
    EXPECT_EQ(third[2]->At(5).trimmed(), QStringLiteral("5.000"));
    EXPECT_EQ(third[2]->At(6), QStringLiteral("   －"));
    EXPECT_EQ(third[2]->At(7).trimmed(), QStringLiteral("517.50"));
    // Every total row stands between the rules "5" and "4"; the table ends
    // with "6" and without surcharge there is no surcharge table.
    int totals = 0;
    for (size_t i = 1; i + 1 < detail.size(); ++i)
        if (detail[i].name == QStringLiteral("2") && detail[i].At(1) == QStringLiteral("集計")) {
            ++totals;
            EXPECT_EQ(detail[i - 1].name, QStringLiteral("5"));
            EXPECT_EQ(detail[i + 1].name, QStringLiteral("4"));
        }
    EXPECT_EQ(totals, 6);
    EXPECT_EQ(detail.back().name, QStringLiteral("6"));
    EXPECT_TRUE(Of(blocks, QStringLiteral("SliceKaju.gfm")).empty());
}

TEST_F(SliceTablesTest, AnArcSliceHasItsArcPartBeforeItsTotal)
{
    // A circle about (15, 20) of radius 17 cuts the ground; each slice's
    // base is a chord of it, and the arc part is the segment below that
    // chord: r²/2·(θ − sin θ) with θ = 2·asin(chord / 2r).
    static_cast<arn::CSpSlideFace*>(m_case->GetActiveShape(arn::kSlideFace, Cl()))->SetOR(15, 20, 17);
    m_case->m_nCalcType = arn::CCase::kFelleniusRa;
    const auto blocks = Lay([](CPrnStable& r) { r.PrintSliceDetail(); });
    arn::CSliceList list;
    ASSERT_EQ(list.SetSliceArray(Cl(), *m_case), arn::kCalcOk);
    std::vector<SliceTablesBlock> arcs;
    QStringList before;
    const auto detail = Of(blocks, QStringLiteral("SliceDetail.gfm"), QStringLiteral("2"));
    for (size_t i = 0; i + 1 < detail.size(); ++i)
        if (detail[i].At(8) == QStringLiteral("円弧")) {
            arcs.push_back(detail[i]);
            before << detail[i + 1].At(1);
        }
    ASSERT_EQ(int(arcs.size()), list.GetSize());
    for (const QString& next : before)
        EXPECT_EQ(next, QStringLiteral("集計"));
    const arn::CSlice& first = *list.GetSlicePtr(0);
    const double chord
        = std::hypot(first.GetRightX() - first.GetLeftX(), first.GetRightBottomY() - first.GetLeftBottomY());
    const double theta = 2 * std::asin(chord / 34);
    const double area = 17.0 * 17 / 2 * (theta - std::sin(theta));
    EXPECT_EQ(arcs[0].At(1), QStringLiteral("〃"));
    EXPECT_EQ(arcs[0].At(2), QStringLiteral("   －"));
    EXPECT_EQ(arcs[0].At(4).trimmed(), QString::number(area, 'f', 3));
    EXPECT_EQ(arcs[0].At(7).trimmed(), QString::number(18 * area, 'f', 2));
    // The coordinate list names the segments arcs.
    const auto zahyo = Lay([](CPrnStable& r) { r.PrintSliceZahyo(); });
    EXPECT_EQ(Of(zahyo, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("1")).front().At(5), QStringLiteral("円弧"));
}

TEST_F(SliceTablesTest, TheSurchargeTableShowsEveryLoadOnItsSlicesWithSubtotals)
{
    // A concentrated load of 10 at the mass's far end (x 25, the last
    // slice's right edge), a distributed load of 20 over x 10-20 (slices
    // [10, 15] and [15, 20]) and a concentrated load of 5 at x 15; their
    // ends lie on boundaries the slices have anyway.
    AddLoad(u"端部", arn::CSpOverLoad::kSyutyu, 25, 25, 10);
    AddLoad(u"分布", arn::CSpOverLoad::kBunpu, 10, 20, 20);
    AddLoad(u"集中", arn::CSpOverLoad::kSyutyu, 15, 15, 5);
    bool printed = false;
    const auto blocks = Lay([&](CPrnStable& r) { printed = r.PrintSliceKaju(0, false); });
    EXPECT_TRUE(printed);
    const auto kaju = Of(blocks, QStringLiteral("SliceKaju.gfm"));
    // Slice 3: the distributed load; slice 4: the distributed and the
    // concentrated load and their subtotal; slice 6: the load at its right
    // end.
    EXPECT_EQ(Names(kaju),
        (QStringList {u"0"_s, u"1"_s, u"3"_s, u"1"_s, u"1"_s, u"4"_s, u"2"_s, u"3"_s, u"1"_s, u"3"_s, u"5"_s}));
    ASSERT_EQ(kaju.size(), 11u);
    const SliceTablesBlock& spread = kaju[1];
    EXPECT_EQ(spread.At(0), QStringLiteral("  3"));
    EXPECT_EQ(spread.At(1).trimmed(), QStringLiteral("5.000"));
    EXPECT_EQ(spread.At(2).trimmed(), QStringLiteral("0.000"));
    EXPECT_EQ(spread.At(3), QStringLiteral("   －"));
    EXPECT_EQ(spread.At(4).trimmed(), QStringLiteral("20.00"));
    EXPECT_EQ(spread.At(5).trimmed(), QStringLiteral("20.00"));
    EXPECT_EQ(spread.At(6), QStringLiteral("   －"));
    // 20 over the slice's 5 m, vertical on a level base.
    EXPECT_EQ(spread.At(8).trimmed(), QStringLiteral("100.00"));
    EXPECT_EQ(spread.At(10).trimmed(), QStringLiteral("100.00"));
    EXPECT_EQ(kaju[3].At(0), QStringLiteral("  4"));
    const SliceTablesBlock& point = kaju[4];
    EXPECT_EQ(point.At(0), QString());
    EXPECT_EQ(point.At(1), QString());
    EXPECT_EQ(point.At(3).trimmed(), QStringLiteral("5.00"));
    EXPECT_EQ(point.At(4), QStringLiteral("   －"));
    EXPECT_EQ(point.At(5), QStringLiteral("   －"));
    const SliceTablesBlock& sub = kaju[6];
    EXPECT_EQ(sub.At(1), QStringLiteral("集計"));
    EXPECT_EQ(sub.At(8).trimmed(), QStringLiteral("105.00"));
    EXPECT_EQ(sub.At(10).trimmed(), QStringLiteral("105.00"));
    // The last slice, [22.5, 25], rises 1 over 2.5 the way the mass
    // slides: θ = −atan(1 / 2.5) = −21.801°; the vertical 10 has QN = 10·cos θ =
    // 9.28 and QT = 10·sin θ = −3.71.
    const SliceTablesBlock& end = kaju[8];
    EXPECT_EQ(end.At(0), QStringLiteral("  6"));
    EXPECT_EQ(end.At(1).trimmed(), QStringLiteral("2.500"));
    EXPECT_EQ(end.At(2).trimmed(), QStringLiteral("-21.801"));
    EXPECT_EQ(end.At(3).trimmed(), QStringLiteral("10.00"));
    EXPECT_EQ(end.At(6).trimmed(), QStringLiteral("0.00"));
    EXPECT_EQ(end.At(7).trimmed(), QStringLiteral("0.00"));
    EXPECT_EQ(end.At(8).trimmed(), QStringLiteral("10.00"));
    EXPECT_EQ(end.At(10).trimmed(), QStringLiteral("9.28"));
    EXPECT_EQ(end.At(11).trimmed(), QStringLiteral("-3.71"));
    // The title names the state; no seismic load, no seismic table.
    bool seismic = true;
    Lay([&](CPrnStable& r) {
        for (int i = 0; i < Cl().GetShapeSize(arn::kOverLoad); ++i)
            static_cast<arn::CSpOverLoad*>(Cl().GetShape(arn::kOverLoad, i))->m_bSeismic = 0;
        seismic = r.PrintSliceKaju(2, true);
    });
    EXPECT_FALSE(seismic);
}

TEST_F(SliceTablesTest, TheSeismicTableGivesTheLoadsInertiaAndTheComponentsItMakes)
{
    // 20 over x 20-25: the last slice [22.5, 25], b 2.5, θ = −21.801°, bears
    // V = 50. With Kh 0.2 the seismic row has Qh = 10, QN = V cosθ − Qh sinθ
    // = 46.42 + 3.71 = 50.14 and QT = V sinθ + Qh cosθ = −18.57 + 9.28
    // = −9.28; the normal row keeps Qh 0, QN 46.42, QT −18.57.
    AddLoad(u"建物", arn::CSpOverLoad::kBunpu, 20, 25, 20);
    m_case->m_Kh = 0.2;
    struct Want
    {
        int kind;
        const char16_t *Qh, *QN, *QT;
    };
    for (const Want& w : {Want {0, u"0.00", u"46.42", u"-18.57"}, Want {2, u"10.00", u"50.14", u"-9.28"}}) {
        SCOPED_TRACE(w.kind);
        const auto blocks = Lay([&](CPrnStable& r) { EXPECT_TRUE(r.PrintSliceKaju(w.kind, false)); });
        const auto rows = Of(blocks, QStringLiteral("SliceKaju.gfm"), QStringLiteral("1"));
        ASSERT_EQ(rows.size(), 2u);
        const SliceTablesBlock& last = rows[1];
        EXPECT_EQ(last.At(0), QStringLiteral("  6"));
        EXPECT_EQ(last.At(7).trimmed(), QString::fromUtf16(w.Qh));
        EXPECT_EQ(last.At(8).trimmed(), QStringLiteral("50.00"));
        EXPECT_EQ(last.At(9).trimmed(), QStringLiteral("50.00"));
        EXPECT_EQ(last.At(10).trimmed(), QString::fromUtf16(w.QN));
        EXPECT_EQ(last.At(11).trimmed(), QString::fromUtf16(w.QT));
    }
}

TEST_F(SliceTablesTest, TheSeismicTableFollowsTheNormalOneOnItsPageUnderANamelessCaseLine)
{
    AddLoad(u"端部", arn::CSpOverLoad::kSyutyu, 25, 25, 10);
    QStringList titles;
    const auto blocks = Lay([&](CPrnStable& r) {
        r.SetPrintCaseName(1);
        EXPECT_TRUE(r.PrintSliceKaju(0, false));
        titles << r.m_strTitle.ToQString();
        const int page = r.Layout()->m_nPage;
        EXPECT_TRUE(r.PrintSliceKaju(2, true));
        titles << r.m_strTitle.ToQString();
        EXPECT_EQ(r.Layout()->m_nPage, page);
        EXPECT_EQ(r.m_nPrintCaseName, 1);
    });
    EXPECT_EQ(titles, (QStringList {u"上載荷重集計表 (常時)"_s, u"上載荷重集計表 (地震時)"_s}));
    QStringList lines;
    for (const SliceTablesBlock& b : Of(blocks, QStringLiteral("CaseMemoT.gfm")))
        lines << b.name + u":"_s + (b.name == u"0"_s ? b.At(0) : b.At(1));
    EXPECT_EQ(
        lines, (QStringList {u"0:ケースA"_s, u"1:上載荷重集計表 (常時)"_s, u"0:"_s, u"1:上載荷重集計表 (地震時)"_s}));
    EXPECT_EQ(m_pages, 1);
    // The slice detail section prints both under its table and ends with
    // the explanation, on the page of the tables where it fits.
    m_case->SetQuake(1);
    const auto section = Lay([](CPrnStable& r) { r.PrintSliceDetail(); });
    const auto heads = Of(section, QStringLiteral("SliceKaju.gfm"), QStringLiteral("0"));
    const auto explanation = Of(section, QStringLiteral("SlicePicExp.gfm"), QStringLiteral("2"));
    ASSERT_EQ(heads.size(), 2u);
    ASSERT_EQ(explanation.size(), 1u);
    EXPECT_EQ(explanation.front().page, heads.back().page);
    EXPECT_EQ(explanation.front().At(0), u"kN"_s);
}

TEST_F(SliceTablesTest, TheDeterrentForcesListAsTheCalculationPlacesThem)
{
    // One force on slice 3 (x 13: section [10, 20], the third) and one
    // beyond the slip.
    AddForce(u"抑止1", 13, 50, 30);
    AddForce(u"外", 100, 20, 10);
    const auto blocks = Lay([](CPrnStable& r) {
        int lines = 0;
        r.PrintInpKajyuArbit(0, &lines);
        EXPECT_EQ(lines, 2 + 2 + 2);
        r.PrintSliceKaju(0, false);
    });
    const auto input = Of(blocks, QStringLiteral("InpKajyu2.gfm"));
    ASSERT_EQ(Names(input), (QStringList {u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"4"_s, u"4"_s}));
    EXPECT_EQ(input[0].At(0), QStringLiteral("常時"));
    EXPECT_EQ(input[1].At(0), QStringLiteral("抑止1"));
    EXPECT_EQ(input[1].At(1).trimmed(), QStringLiteral("13.000"));
    EXPECT_EQ(input[1].At(2).trimmed(), QStringLiteral("50.00"));
    EXPECT_EQ(input[1].At(3).trimmed(), QStringLiteral("30.00"));
    EXPECT_EQ(input[1].At(4).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(input[1].At(5).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(input[2].At(4), QStringLiteral("範囲外"));
    EXPECT_EQ(input[2].At(5), QStringLiteral("範囲外"));
    EXPECT_EQ(input[3].At(0), QStringLiteral("合計 (範囲外は除く)"));
    EXPECT_EQ(input[3].At(2).trimmed(), QStringLiteral("50.00"));
    EXPECT_EQ(input[3].At(4), QStringLiteral("-   "));
    // The surcharge summary lists them too, without the out-of-range mark
    // (the force beyond the slip has no slice or section), totalled "合計".
    const auto list = Of(blocks, QStringLiteral("SliceKaju.gfm"));
    EXPECT_EQ(Names(list), (QStringList {u"7"_s, u"8"_s, u"8"_s, u"8"_s}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].At(4).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(list[2].At(4), QString());
    EXPECT_EQ(list[2].At(5), QString());
    EXPECT_EQ(list[3].At(0), QStringLiteral("合計"));
    EXPECT_EQ(list[3].At(3).trimmed(), QStringLiteral("30.00"));
}

TEST_F(SliceTablesTest, AForceWhoseSliceOrSectionTheListDoesNotHoldPrintsThoseCellsBlank)
{
    // The list has 6 slices and 5 sections.
    arn::CSliceList list;
    ASSERT_EQ(list.SetSliceArray(Cl(), *m_case), arn::kCalcOk);
    struct Case
    {
        int slice, section;
        const char16_t *sliceText, *sectionText;
    };
    for (const Case& c :
        {Case {2, 2, u"3", u"3"}, Case {6, 2, u"", u"3"}, Case {-1, 5, u"", u""}, Case {5, -1, u"6", u""}}) {
        arn::CArbitST f;
        f.m_name = CString(u"F");
        f.m_bHead = 1;
        f.m_bResist = 1;
        f.m_addS[1] = 7;
        f.m_nSlice = c.slice;
        f.m_nKukan = c.section;
        Lay([&](CPrnStable& r) { slicetables::SetArbitRow(r, f, 1, list, CString(u"範囲外")); });
        const CStringArray& v = m_doc->GetPrnValues();
        EXPECT_EQ(v.GetAt(1), CString(u" 頭部 "));
        EXPECT_EQ(v.GetAt(2).ToQString().trimmed(), u"7.00"_s);
        EXPECT_EQ(v.GetAt(3), CString(u"-   "));
        EXPECT_EQ(v.GetAt(4).ToQString().trimmed(), QString::fromUtf16(c.sliceText)) << c.slice;
        EXPECT_EQ(v.GetAt(5).ToQString().trimmed(), QString::fromUtf16(c.sectionText)) << c.section;
    }
}

TEST_F(SliceTablesTest, TheNewmarkVariantsListTheDisplacedArcOrTheirNoticeOnly)
{
    // Without a condition list the displaced arc has no slices: the notice
    // block only.
    arn::CNewmarkCommon none;
    const auto empty = Lay(
        [](CPrnStable& r) {
            r.PrintSliceZahyo();
            r.PrintSliceDetail();
        },
        &none);
    EXPECT_TRUE(Of(empty, QStringLiteral("SliceZahyo.gfm")).empty());
    EXPECT_TRUE(Of(empty, QStringLiteral("SliceDetail.gfm")).empty());
    EXPECT_EQ(Of(empty, QStringLiteral("NewmarkResult1.gfm"), QStringLiteral("13")).size(), 2u);

    // The designated arc's own case at rest: its slices under the name of
    // the displaced arc.
    arn::CNewmarkCommon nm;
    nm.m_case = *m_case;
    nm.SetData(nullptr, &Cl(), m_case, nullptr, nullptr);
    const auto blocks = Lay(
        [](CPrnStable& r) {
            r.PrintSliceZahyo();
            r.PrintSliceDetail();
        },
        &nm);
    const auto zahyo = Of(blocks, QStringLiteral("SliceZahyo.gfm"));
    ASSERT_FALSE(zahyo.empty());
    EXPECT_EQ(zahyo.front().At(14), QStringLiteral("変化後円弧"));
    EXPECT_EQ(Of(blocks, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("1")).size(), 7u);
    int totals = 0;
    for (const SliceTablesBlock& b : Of(blocks, QStringLiteral("SliceDetail.gfm"), QStringLiteral("2")))
        totals += b.At(1) == QStringLiteral("集計");
    EXPECT_EQ(totals, 6);
}

TEST_F(SliceTablesTest, TheStandardReportPrintsTheLoadsSliceDetailSurchargeAndCoordinatesToPdf)
{
    AddLoad(u"端部", arn::CSpOverLoad::kSyutyu, 25, 25, 10);
    AddForce(u"抑止1", 13, 50, 30);
    CalcPrintItems().fill(0);
    for (int i : {7, 9, 10})
        CalcPrintItems()[size_t(i)] = 1;
    const QString text = PrintToPdfText(QStringLiteral("slice-tables.pdf"));
    qsizetype at = 0;
    // In order: the load section with the force on slice 3, section 3; the
    // detail table; the surcharge table with the load at the last slice's
    // right end (θ −21.801°, QN 9.28, QT −3.71); the coordinate list with
    // every slice number and boundary x.
    const QStringList expected {u"荷重の入力情報"_s, u"抑止1"_s, u"13.000"_s, u"50.00"_s, u"30.00"_s,
        u"スライス詳細集計表"_s, u"517.50"_s, u"上載荷重集計表 (常時)"_s, u"-21.801"_s, u"10.00"_s, u"9.28"_s,
        u"-3.71"_s, u"スライス座標一覧"_s, u"5.000"_s, u"8.000"_s, u"10.000"_s, u"15.000"_s, u"20.000"_s, u"22.500"_s,
        u"25.000"_s};
    for (const QString& word : expected) {
        const qsizetype found = text.indexOf(word, at);
        EXPECT_GE(found, 0) << word.toStdString();
        if (found >= 0)
            at = found + word.size();
    }
    const qsizetype list = text.indexOf(u"スライス座標一覧"_s);
    ASSERT_GE(list, 0);
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(text.mid(list).contains(QRegularExpression(QStringLiteral("\\n\\s*%1\\s+\\d+\\.\\d{3}").arg(n))))
            << n;
}

TEST_F(SliceTablesTest, ACrackBlockIsListedAsOneSlice)
{
    // SHIN-Janbu with a crack at x 12, 2 m deep: the mass slides towards
    // +x, so the block holds the slices whose middle lies before the crack,
    // [5, 8] and [8, 10].
    m_case->m_nCalcType = arn::CCase::kShinJanbu;
    m_case->m_nSlipType = 2;
    m_case->m_crackX[0] = 12;
    m_case->m_crackDepth[0] = 2;
    const auto blocks = Lay([](CPrnStable& r) {
        r.PrintSliceZahyo();
        r.PrintSliceDetail();
    });
    // The boundary inside the block (x 8) is left out; the block is
    // slice 1 and the slices after it count on from 2.
    QStringList xs, numbers;
    for (const SliceTablesBlock& b : Of(blocks, QStringLiteral("SliceZahyo.gfm"), QStringLiteral("1"))) {
        xs << b.At(1).trimmed();
        numbers << b.At(0).trimmed();
    }
    EXPECT_EQ(xs, (QStringList {u"5.000"_s, u"10.000"_s, u"15.000"_s, u"20.000"_s, u"22.500"_s, u"25.000"_s}));
    EXPECT_EQ(numbers, (QStringList {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString()}));
    // The detail table: the parts of both slices (one, then two), the
    // number on the first slice only, one total over the block: depths
    // 0 (left of [5, 8]) and 7 (right of [8, 10]), area 9 + 13 = 22, width
    // 3 + 2 = 5, weight 18·22 = 396.
    std::vector<SliceTablesBlock> rows;
    QStringList numbered;
    for (const SliceTablesBlock& b : Of(blocks, QStringLiteral("SliceDetail.gfm")))
        if (b.name == u"2"_s || b.name == u"3"_s) {
            if (b.name == u"2"_s)
                rows.push_back(b);
            if (!b.At(0).trimmed().isEmpty())
                numbered << b.At(0).trimmed();
        }
    ASSERT_GE(rows.size(), 4u);
    EXPECT_NE(rows[0].At(1), u"集計"_s);
    EXPECT_NE(rows[2].At(1), u"集計"_s);
    const SliceTablesBlock& total = rows[3];
    EXPECT_EQ(total.At(1), u"集計"_s);
    EXPECT_EQ(total.At(2).trimmed(), u"0.000"_s);
    EXPECT_EQ(total.At(3).trimmed(), u"7.000"_s);
    EXPECT_EQ(total.At(4).trimmed(), u"22.000"_s);
    EXPECT_EQ(total.At(5).trimmed(), u"5.000"_s);
    EXPECT_EQ(total.At(7).trimmed(), u"396.00"_s);
    EXPECT_EQ(numbered, (QStringList {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
}

TEST_F(SliceTablesTest, TheTablesBreakTheirPagesBetweenWholeSlicesAndBoundaries)
{
    // Slices at most 0.25 m wide: 80 slices of one to two parts.
    arn::CSliceList::m_regDist = 0.25;
    const auto blocks = Lay([](CPrnStable& r) {
        r.PrintSliceDetail();
        r.NewPage(false, 0);
        r.PrintSliceZahyo();
    });
    // The detail table: at most 39 rows a page, each page closed by "6"
    // and opened by the head "1"; a slice of fewer than 38 parts never
    // runs over a page: its total row stands on the page of its first row.
    const auto detail = Of(blocks, QStringLiteral("SliceDetail.gfm"));
    std::map<int, int> rows;
    int firstPage = 0, pages = 0;
    bool sliceStart = true;
    for (size_t i = 0; i < detail.size(); ++i) {
        const SliceTablesBlock& b = detail[i];
        if (b.name == u"1"_s) {
            ++pages;
            if (i > 0) {
                EXPECT_EQ(detail[i - 1].name, u"6"_s) << i;
            }
        }
        if (b.name != u"2"_s)
            continue;
        ++rows[b.page];
        if (sliceStart)
            firstPage = b.page;
        sliceStart = b.At(1) == u"集計"_s;
        if (sliceStart) {
            EXPECT_EQ(b.page, firstPage) << i;
        }
    }
    EXPECT_GE(pages, 3);
    for (const auto& [page, count] : rows)
        EXPECT_LE(count, 39) << page;
    // The coordinate list: at most 36 rows a page, a page closed before a
    // boundary's first row by "5", the table by "3".
    const auto zahyo = Of(blocks, QStringLiteral("SliceZahyo.gfm"));
    std::map<int, int> entries;
    int heads = 0;
    for (size_t i = 0; i < zahyo.size(); ++i) {
        if (zahyo[i].name == u"1"_s || zahyo[i].name == u"2"_s)
            ++entries[zahyo[i].page];
        if (zahyo[i].name == u"0"_s && heads++ > 0) {
            EXPECT_EQ(zahyo[i - 1].name, u"5"_s) << i;
        }
    }
    EXPECT_GE(heads, 3);
    for (const auto& [page, count] : entries)
        EXPECT_LE(count, 36) << page;
    EXPECT_EQ(zahyo.back().name, u"3"_s);
    // Every page fits what the tables put on it: each after the first
    // opens with its case-name line, none by running over.
    int page = 1;
    for (const SliceTablesBlock& b : blocks)
        if (b.page != page) {
            page = b.page;
            EXPECT_EQ(b.form + u":"_s + b.name, u"CaseMemoT.gfm:0"_s) << page;
        }
}

TEST_F(SliceTablesTest, EveryPageOfTheLongSliceTablesNamesTheCaseAndItsTable)
{
    // Slices at most 0.25 m wide: 80 slices, each table over several pages
    // (the slice summary 15 rows on its first page, 20 on later ones).
    arn::CSliceList::m_regDist = 0.25;
    m_case->SetQuake(1);
    const auto blocks = Lay([](CPrnStable& r) {
        r.SetPrintCaseName(1);
        r.PrintCaseName(true, 0);
        r.PrintSliceInfo();
        r.NewPage(false, 0);
        r.PrintSliceDetail();
        r.NewPage(false, 0);
        r.PrintSliceZahyo();
    });
    std::vector<tablepages::Laid> laid;
    for (const SliceTablesBlock& b : blocks)
        laid.push_back({b.page, b.form + u":"_s + b.name, b.At(0), b.At(1)});
    QStringList found = tablepages::PagesWithoutCaseLine(laid, u"ケースA"_s);
    struct Table
    {
        QStringList rows;
        QString title;
        int pages;
    };
    // 80 rows: 15 + 20 + 20 + 20 + 5 in each state's summary; the detail
    // table's 80 slices of one or two parts at most 39 rows a page, the
    // coordinate list's 81 boundaries at most 36 entries a page.
    const Table tables[] = {
        {{u"SliceInfo.gfm:1"_s, u"SliceInfo.gfm:4"_s, u"SliceInfo.gfm:7"_s, u"SliceInfo.gfm:10"_s}, u"スライス集計表"_s,
            10},
        {{u"SliceDetail.gfm:2"_s}, u"スライス詳細集計表"_s, 3},
        {{u"SliceZahyo.gfm:1"_s, u"SliceZahyo.gfm:2"_s}, u"スライス座標一覧"_s, 3},
    };
    for (const Table& t : tables) {
        EXPECT_GE(tablepages::PagesWithRows(laid, t.rows), t.pages) << t.title.toStdString();
        found << tablepages::PagesWithoutTitle(laid, t.rows, t.title);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

namespace {

// The computed designated-slip case of the report tests.
class SliceTablesDesignatedTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        ASSERT_NE(m_case, nullptr);
        DesignatedSlipCase(Cl(), *m_case);
    }
    void TearDown() override
    {
        CalcPrintItems() = m_items;
        KindReportFixture::TearDown();
    }
    std::array<int, 12> m_items = CalcPrintItems();
};

} // namespace

TEST_F(SliceTablesDesignatedTest, TheSliceTablesListEverySliceAndTheLoadAtTheSlipsEnd)
{
    // A concentrated load of 10 in both states where the slip meets the
    // ground again (x 40, the last slice's right edge).
    auto* load = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"端部荷重")));
    load->m_nKind = arn::CSpOverLoad::kSyutyu;
    load->m_x1 = load->m_x2 = 40;
    load->m_q1 = 10;
    m_case->SetActive(arn::kOverLoad, Cl().GetShapeSize(arn::kOverLoad) - 1, false);
    CalcPrintItems().fill(0);
    for (int i : {9, 10})
        CalcPrintItems()[size_t(i)] = 1;
    const QString text = PrintToPdfText(QStringLiteral("designated-slice-tables.pdf"));
    arn::CSliceList list;
    ASSERT_EQ(list.SetSliceArray(Cl(), *m_case), arn::kCalcOk);
    const int n = list.GetSize();
    ASSERT_GT(n, 40);
    // The coordinate list: every boundary numbered by the slice to its
    // right, with its x; the last one, the right edge of the last slice,
    // with its x alone.
    const qsizetype at = text.indexOf(u"スライス座標一覧"_s);
    ASSERT_GE(at, 0);
    const QString coordinates = text.mid(at);
    for (int i = 0; i <= n; ++i) {
        const double x = i < n ? list.GetSlicePtr(i)->GetLeftX() : list.GetSlicePtr(n - 1)->GetRightX();
        const QString number = i < n ? QString::number(i + 1) + u"\\s+"_s : QString();
        const QRegularExpression line(u"\\n\\s*"_s + number + QRegularExpression::escape(QString::number(x, 'f', 3)));
        EXPECT_TRUE(coordinates.contains(line)) << i;
    }
    // The surcharge tables of both states: the load's row on the last
    // slice, whose base rises the way the mass slides: θ = the base angle in
    // degrees, QN = 10·cos θ, QT = 10·sin θ; in the seismic state the load's
    // inertia Qh = Kh·10 = 1.50 adds −Qh·sin θ to QN and Qh·cos θ to QT.
    const arn::CSlice& last = *list.GetSlicePtr(n - 1);
    const double theta = last.m_d.alpha / 3.1415926536 * 180;
    auto rowOf = [&](double qh) {
        const double a = last.m_d.alpha;
        return QStringLiteral(
            "\\n\\s*%1\\s+%2\\s+%3\\s+10\\.00\\s+－\\s+－\\s+0\\.00\\s+%4\\s+10\\.00\\s+10\\.00\\s+%5\\s+%6")
            .arg(n)
            .arg(QRegularExpression::escape(QString::number(last.GetWidth(), 'f', 3)))
            .arg(QRegularExpression::escape(QString::number(theta, 'f', 3)))
            .arg(QRegularExpression::escape(QString::number(qh, 'f', 2)))
            .arg(QRegularExpression::escape(QString::number(10 * std::cos(a) - qh * std::sin(a), 'f', 2)))
            .arg(QRegularExpression::escape(QString::number(10 * std::sin(a) + qh * std::cos(a), 'f', 2)));
    };
    const QString row = rowOf(0), seismicRow = rowOf(0.15 * 10);
    const qsizetype normal = text.indexOf(u"上載荷重集計表 (常時)"_s);
    const qsizetype seismic = text.indexOf(u"上載荷重集計表 (地震時)"_s);
    ASSERT_GE(normal, 0);
    ASSERT_GT(seismic, normal);
    EXPECT_TRUE(text.mid(normal, seismic - normal).contains(QRegularExpression(row))) << row.toStdString();
    EXPECT_TRUE(text.mid(seismic).contains(QRegularExpression(seismicRow))) << seismicRow.toStdString();
    // The detail table numbers every slice.
    const QString detail
        = text.mid(text.indexOf(u"スライス詳細集計表"_s), normal - text.indexOf(u"スライス詳細集計表"_s));
    for (int i = 1; i <= n; ++i)
        EXPECT_TRUE(detail.contains(QRegularExpression(QStringLiteral("\\n\\s*%1\\n").arg(i)))) << i;
}

TEST_F(SliceTablesTest, TheNewmarkReportPrintsTheSliceTablesOfTheDisplacedArc)
{
    static_cast<arn::CSpSlideFace*>(m_case->GetActiveShape(arn::kSlideFace, Cl()))->SetOR(15, 20, 17);
    m_case->m_nCalcType = arn::CCase::kFelleniusRa;
    m_case->SetQuake(1);
    m_case->m_Kh = 0.15;
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    ASSERT_TRUE(nm.IsResult());
    // The slice detail and the slice coordinates only.
    nm.m_print.m_item = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    m_doc->GetTaisakukou()->SetMode(18);
    const QString text = PrintToPdfText(QStringLiteral("newmark-slice-tables.pdf"));
    m_doc->GetTaisakukou()->SetMode(-1);
    const qsizetype detail = text.indexOf(u"スライス詳細集計表"_s);
    const qsizetype list = text.indexOf(u"スライス座標一覧"_s);
    ASSERT_GE(detail, 0);
    ASSERT_GT(list, detail);
    // The coordinate list names the displaced arc as its slip surface, and
    // the arc's slices carry their arc parts.
    EXPECT_TRUE(text.mid(list).contains(u"変化後円弧"_s));
    EXPECT_TRUE(text.mid(detail, list - detail).contains(u"円弧"_s));
    EXPECT_TRUE(text.mid(detail, list - detail).contains(u"集計"_s));
}

TEST_F(SliceTablesTest, TheDeterrentForceTablesHeadRepeatedOverAPageNamesTheConditionAndUnit)
{
    for (int i = 0; i < 40; ++i)
        AddForce(u"抑止", 13, 50, 30);
    const auto blocks = Lay([](CPrnStable& r) {
        int lines = 0;
        r.PrintInpKajyuArbit(1, &lines);
    });
    const auto heads = Of(blocks, QStringLiteral("InpKajyu2.gfm"), QStringLiteral("0"));
    // 34 rows fill the first page (2 head lines + 34 > 35).
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[1].page, 2);
    for (const SliceTablesBlock& h : heads) {
        EXPECT_EQ(h.At(0), u"地震時"_s);
        EXPECT_EQ(h.At(4), u"kN"_s);
    }
    int first = 0;
    for (const SliceTablesBlock& b : Of(blocks, QStringLiteral("InpKajyu2.gfm"), QStringLiteral("1")))
        first += b.page == 1;
    EXPECT_EQ(first, 34);
}
