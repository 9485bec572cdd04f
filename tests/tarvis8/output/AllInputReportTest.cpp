// The all-input-data report and the slope-frame load sheet laid through the
// report manager, read back block by block with the slots each block showed.
#include "dialogs/result/CalcResults.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "framework/ui/print/PrintInfo.h"
#include "report/PrnAllInput.h"
#include "report/PrnManager.h"
#include "report/stable/InputTables.h"
#include "report/stable/InputZahyo.h"
#include "tarvis8/output/SiteInputFixture.h"

#include <cmath>

namespace {

// One laid block: "form:block", its page and the slots it showed.
struct AllInputBlock
{
    // The name is composed by Lay. The pointer leads into a page of the layout, so a block may be
    // read only while that layout exists; the next call of Lay replaces it.
    QString name;
    int page = 0;
    const CPlacedBlock* placed = nullptr;
    // Gives the text with its padding, for checks such as "   1" where the width of the number
    // matters; Trim is for checks of the value alone.
    QString Slot(int slot) const { return placed->SlotText(slot).ToQString(); }
    QString Trim(int slot) const { return Slot(slot).trimmed(); }
};

// Lays a report through a real manager and layout and hands back the placed blocks in printing
// order. The fixture owns both objects, because the blocks point into the layout and the manager
// holds plain pointers to the layout and to the print info.
class AllInputReportTest : public SiteInputFixture
{
protected:
    void TearDown() override
    {
        // The manager lets go of the layout before the layout ends printing. Both may be null, as
        // a test need not call Lay.
        if (m_manager) {
            m_manager->SetInsAll(nullptr, nullptr);
            m_manager->Detach();
        }
        if (m_layout)
            m_layout->EndPrinting();
        SiteInputFixture::TearDown();
    }
    // The kind picks the report: 100 is all input data, 101 the slope-frame load sheet, 0 the
    // standard report. Printing is begun on the layout before the manager receives it, and
    // document, layout and case are all set before Print.
    std::vector<AllInputBlock> Lay(int kind)
    {
        OpenCase();
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        m_manager = std::make_unique<CPrnManager>();
        m_manager->SetDocView(m_doc, &m_view, kind);
        m_manager->SetInsAll(m_layout.get(), &m_info);
        m_manager->SetCase(m_case);
        m_manager->Print();
        // The text after the check is evaluated only when it fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(m_layout->GetLayoutErrors().empty()) << m_layout->GetLayoutErrors().front().ToUtf8();
        std::vector<AllInputBlock> blocks;
        // Pages are numbered from 1. Going through them in order keeps the blocks in the order of
        // the report, across page breaks too.
        for (int n = 1; n <= m_layout->GetPageCount(); ++n)
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                blocks.push_back({b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString(), n, &b});
        return blocks;
    }
    // Gives the block names of one form in order, without the prefix. With the prefix
    // "InpKajyu.gfm:" the blocks of InpKajyu2.gfm stay out.
    static QStringList Names(const std::vector<AllInputBlock>& blocks, const QString& prefix)
    {
        QStringList names;
        for (const AllInputBlock& b : blocks)
            if (b.name.startsWith(prefix))
                names << b.name.mid(prefix.size());
        return names;
    }
    // Compares the whole name, so asking for "InpKajyu.gfm:1" does not bring "InpKajyu.gfm:11".
    // The callers take single blocks with at(0), which throws if the block was not printed.
    static std::vector<AllInputBlock> Of(const std::vector<AllInputBlock>& blocks, const QString& name)
    {
        std::vector<AllInputBlock> out;
        for (const AllInputBlock& b : blocks)
            if (b.name == name)
                out.push_back(b);
        return out;
    }

    CPrintInfo m_info;
    std::unique_ptr<CInsAll3> m_layout;
    std::unique_ptr<CPrnManager> m_manager;
};

// Point i lies at x = i, y = 20 - 0.5·i, so an expected cell can be worked out from its number:
// the sixth point is (5, 17.5).
std::vector<std::pair<double, double>> AllInputLine(int n)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < n; ++i)
        points.emplace_back(i, 20 - i * 0.5);
    return points;
}

} // namespace

// The shapes are added with the slip before the stratum line, which is not the order of the
// report, so the list checked below cannot come from the order of adding.
TEST_F(AllInputReportTest, EveryShapeLoadBoringAndStratumOfTheSiteIsListedInItsOrder)
{
    AddShape(arn::kTerrain, u"地形A", AllInputLine(11));
    AddShape(arn::kTerrain, u"地形B", AllInputLine(3));
    AddShape(arn::kSlideFace, u"すべり", AllInputLine(11));
    AddShape(arn::kStratumLine, u"地層線1", AllInputLine(6));
    AddShape(arn::kWaterLevel, u"水位1", AllInputLine(2));
    OpenCase();
    // Loads no case uses: a distributed one in the normal state only, a
    // concentrated one at an angle in both, a deterrent force on the head.
    arn::CSpOverLoad* q = AddLoad(u"盛土", arn::CSpOverLoad::kBunpu);
    // A cleared seismic flag keeps a load out of the seismic table; the concentrated load leaves
    // the flag alone and appears in both.
    q->m_x1 = 1, q->m_x2 = 4, q->m_q1 = q->m_q2 = 10, q->m_bSeismic = 0, q->m_bAddResist = 0;
    arn::CSpOverLoad* p = AddLoad(u"集中", arn::CSpOverLoad::kSyutyu);
    p->m_x1 = 2, p->m_q1 = 5, p->m_nDirection = arn::CSpOverLoad::kGivenAngle, p->m_angle = 30;
    arn::CSpOverLoad* f = AddLoad(u"抑止", arn::CSpOverLoad::kArbit);
    f->m_arbitS[0] = 50, f->m_arbitT[0] = 20, f->m_bSeismic = 0, f->m_bAddSlide = 0;
    // CreateShape returns the base class; the cast holds because the kind asked for is kBoring.
    auto* boring = static_cast<arn::CSpBoring*>(Cl().CreateShape(arn::kBoring, CString(u"B-1")));
    boring->m_x = 3, boring->m_collar = 18, boring->m_depth = 10, boring->m_waterDepth = 2.5;
    // Taken from the site and not written as a number, so the test does not depend on how many
    // strata the fixture brings.
    const int strata = Cl().GetStratumPropSize();
    ASSERT_EQ(m_case->GetShapeActiveList(arn::kOverLoad, Cl(), *std::make_unique<std::vector<arn::CShape*>>()), 0);

    const std::vector<AllInputBlock> blocks = Lay(100);
    // Stops here on an empty report, since the first blocks are indexed directly.
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks[0].name, QStringLiteral("CaseMemoT.gfm:0"));
    EXPECT_EQ(blocks[1].Slot(1), QStringLiteral("入力全データ"));

    // Terrains first, then the stratum line, the slip, the water level.
    QStringList shapes;
    // Block 0 of an Idv form is a shape's heading with the name in slot 0, so this gives one entry
    // per shape: the form, then the name.
    for (const AllInputBlock& b : blocks)
        if (b.name.endsWith(QStringLiteral(".gfm:0")) && b.name.startsWith(u"Idv"))
            shapes << b.name.left(b.name.indexOf(u'.')) + QStringLiteral(" ") + b.Slot(0);
    EXPECT_EQ(shapes,
        (QStringList {QStringLiteral("IdvZahyo 地形A"), QStringLiteral("IdvZahyo 地形B"),
            QStringLiteral("IdvZahyo 地層線1"), QStringLiteral("IdvSuberi すべり"), QStringLiteral("IdvZahyo 水位1")}));
    // 11 points: three columns of four rows, numbered down each column.
    const QStringList zahyo = Names(blocks, QStringLiteral("IdvZahyo.gfm:"));
    // The form has a set of header, row and footer for each width: blocks 1, 2, 3 for one column,
    // 4, 5, 6 for two and 7, 8, 9 for three. Block 0 is the heading.
    EXPECT_EQ(zahyo.mid(0, 7), (QStringList {"0", "7", "8", "8", "8", "8", "9"}));
    // 3 points: one column; 6 points: two columns of three; 2 points: one.
    EXPECT_EQ(zahyo.mid(7),
        (QStringList {"0", "1", "2", "2", "2", "3", "0", "4", "5", "5", "5", "6", "0", "1", "2", "2", "3"}));
    // Each column takes three slots: number, x and y, starting at slots 1, 4 and 7. With four
    // rows, row r (from 0) holds points r+1, r+5 and r+9, so the last row has 4 and 8 and would
    // need a point 12, which does not exist.
    const std::vector<AllInputBlock> rows = Of(blocks, QStringLiteral("IdvZahyo.gfm:8"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Slot(1), QStringLiteral("   1"));
    EXPECT_EQ(rows[0].Slot(4), QStringLiteral("   5"));
    EXPECT_EQ(rows[0].Slot(7), QStringLiteral("   9"));
    EXPECT_EQ(rows[1].Slot(4), QStringLiteral("   6"));
    // Point 6 has index 5: x = 5 and y = 20 - 2.5 = 17.5.
    EXPECT_EQ(rows[1].Trim(5), QStringLiteral("5.000"));
    EXPECT_EQ(rows[1].Trim(6), QStringLiteral("17.500"));
    EXPECT_EQ(rows[2].Slot(7), QStringLiteral("  11"));
    EXPECT_EQ(rows[3].Slot(4), QStringLiteral("   8"));
    EXPECT_EQ(rows[3].Slot(7), QString());
    EXPECT_EQ(rows[3].Slot(9), QString());

    // The 11-point slip: two columns of six, the last cell empty.
    EXPECT_EQ(
        Names(blocks, QStringLiteral("IdvSuberi.gfm:")), (QStringList {"0", "4", "5", "5", "5", "5", "5", "5", "6"}));
    // Six rows put points 1 and 7 side by side, then 5 and 11 in the fifth row; the sixth has
    // point 6 and a blank right half.
    const std::vector<AllInputBlock> slip = Of(blocks, QStringLiteral("IdvSuberi.gfm:5"));
    EXPECT_EQ(slip[0].Slot(6), QStringLiteral("   7"));
    // The slip table also tells for each point the kind of its segment and where its strength
    // comes from; these are the texts of a slip added with nothing else set.
    EXPECT_EQ(slip[0].Slot(4), QStringLiteral("直線"));
    EXPECT_EQ(slip[0].Slot(5), QStringLiteral("地層値"));
    EXPECT_EQ(slip[4].Slot(6), QStringLiteral("  11"));
    EXPECT_EQ(slip[5].Slot(6), QString());
    EXPECT_EQ(slip[5].Slot(10), QString());

    // Loads: (distributed, normal), (concentrated, normal and seismic),
    // (force, normal); combinations without a load print nothing.
    EXPECT_EQ(Names(blocks, QStringLiteral("InpKajyu.gfm:")),
        (QStringList {"0", "1", "2", "11", "12", "13", "11", "12", "13"}));
    // Block 11 heads a table of concentrated loads, so its two occurrences are the one load in the
    // normal state and then in the seismic state.
    const std::vector<AllInputBlock> heads = Of(blocks, QStringLiteral("InpKajyu.gfm:11"));
    EXPECT_EQ(heads[0].Slot(0), QStringLiteral("常時"));
    EXPECT_EQ(heads[1].Slot(0), QStringLiteral("地震時"));
    EXPECT_EQ(heads[1].Slot(4), QStringLiteral("kN"));
    const AllInputBlock dist = Of(blocks, QStringLiteral("InpKajyu.gfm:1")).at(0);
    EXPECT_EQ(dist.Slot(0), QStringLiteral("盛土"));
    // One of the two marks is blank because m_bAddResist was cleared for this load.
    EXPECT_EQ(dist.Slot(5), QStringLiteral("○"));
    EXPECT_EQ(dist.Slot(6), QString());
    // The 30 degrees given with kGivenAngle, shown with one decimal.
    EXPECT_EQ(Of(blocks, QStringLiteral("InpKajyu.gfm:12")).at(0).Slot(7), QStringLiteral("30.0"));
    EXPECT_EQ(Names(blocks, QStringLiteral("InpKajyu2.gfm:")), (QStringList {"2", "3"}));
    // Only index 0 of the force arrays was filled, and the row it gives is named after the slip's
    // head.
    const AllInputBlock force = Of(blocks, QStringLiteral("InpKajyu2.gfm:3")).at(0);
    EXPECT_EQ(force.Slot(1), QStringLiteral("すべり頭部"));
    // Forces show two decimals.
    EXPECT_EQ(force.Trim(2), QStringLiteral("50.00"));
    EXPECT_EQ(force.Slot(5), QStringLiteral("○"));
    EXPECT_EQ(force.Slot(6), QString());

    // A boring with only a water level: its head row carries the depth.
    EXPECT_EQ(Names(blocks, QStringLiteral("InpBoring.gfm:")), (QStringList {"0", "1", "3"}));
    const AllInputBlock head = Of(blocks, QStringLiteral("InpBoring.gfm:1")).at(0);
    EXPECT_EQ(head.Slot(0), QStringLiteral("B-1"));
    EXPECT_EQ(head.Trim(4), QStringLiteral("2.500"));
    EXPECT_EQ(head.Slot(5), QStringLiteral("水位"));

    // Every stratum record, then water's unit weight.
    const QStringList tisou = Names(blocks, QStringLiteral("InpTisou.gfm:"));
    EXPECT_EQ(tisou.count(QStringLiteral("1")), strata);
    // The closing rows are looked at only when the site has strata.
    if (strata > 0) {
        EXPECT_EQ(tisou.mid(tisou.size() - 2), (QStringList {"2", "7"}));
    }
}

TEST_F(AllInputReportTest, LongTablesBreakByTheLineCountAndRepeatTheirHeader)
{
    // 120 points: three columns of 40 rows; 36 rows fit under the header.
    AddShape(arn::kTerrain, u"長い地形", AllInputLine(120));
    const std::vector<AllInputBlock> blocks = Lay(100);
    const std::vector<AllInputBlock> rows = Of(blocks, QStringLiteral("IdvZahyo.gfm:8"));
    ASSERT_EQ(rows.size(), 40u);
    // Index 33 is the 34th row and the last on page 1; the other six rows follow on page 2.
    EXPECT_EQ(rows[33].page, 1);
    EXPECT_EQ(rows[34].page, 2);
    QStringList page2;
    for (const AllInputBlock& b : blocks)
        if (b.page == 2)
            page2 << b.name;
    // Page 2 starts with the page title, the shape's heading and the column header again before
    // the rows go on.
    EXPECT_EQ(page2.mid(0, 4), (QStringList {"CaseMemoT.gfm:0", "IdvZahyo.gfm:0", "IdvZahyo.gfm:7", "IdvZahyo.gfm:8"}));
    // One footer on each page: the table is closed before the break and again at its end.
    EXPECT_EQ(Of(blocks, QStringLiteral("IdvZahyo.gfm:9")).size(), 2u);
    // Row 35 of the first column is point 35.
    EXPECT_EQ(rows[34].Slot(1), QStringLiteral("  35"));
}

TEST_F(AllInputReportTest, TheFrameSheetDerivesTheLoadOfASlopeFrame)
{
    // A 1:1.5 face from (0, 0) to (3, 2): L = √13, W = 3.
    arn::CShape* face = AddShape(arn::kTerrain, u"のり面", {{-1, 0}, {0, 0}, {3, 2}, {5, 2}});
    // The case is opened before the load is added, and the load is then set up by hand as the
    // frame sheet's input.
    OpenCase();
    arn::CSpOverLoad* load = AddLoad(u"のり枠", arn::CSpOverLoad::kBunpu);
    load->m_x1 = 0, load->m_x2 = 3;
    // Section sizes are in millimetres and spacings in metres: the sheet shows this 200 both as
    // 0.200 and as 200.
    load->m_wakuB = load->m_wakuH = 200;
    load->m_wakuLx = load->m_wakuLy = 2;
    load->m_wakuGammaC = 24;
    load->m_wakuHe = 100, load->m_wakuGammaE = 18;
    // The sheet prints the load marked as being edited. The one just added is the last, hence size
    // - 1.
    Cl().SetEditable(arn::kOverLoad, Cl().GetShapeSize(arn::kOverLoad) - 1);
    load->m_pWakuTerrain = face;

    // One round: the infill switch, the right end of the load, the block expected for the weights
    // (6 with infill, 7 without) and the texts the sheet must show.
    struct Row
    {
        int fill;
        double x2;
        const char* block;
        const char16_t* w1;
        const char16_t* wA;
        const char16_t* q;
        const char16_t* gammaE;
    };
    // w1 = 0.2·0.2·(2 + 2 − 0.2)·24 = 3.648, wA = 3.648 / 4 = 0.912,
    // q = 0.912·3.606 / 3 = 1.096; with the infill
    // w1 += 1.8·1.8·0.1·18 = 5.832. x2 = x1 leaves the quotients blank.
    // Unit weights show two decimals.
    const Row rows[] = {
        {0, 3, "7", u"3.648", u"0.912", u"1.10", u"-"},
        {1, 3, "6", u"9.480", u"2.370", u"2.85", u"18.00"},
        {0, 0, "7", u"3.648", u"", u"", u"-"},
    };
    // With the infill the figures go on as w1 = 3.648 + 5.832 = 9.480, wA = 9.480 / 4 = 2.370 and
    // q = 2.370·3.606 / 3 = 2.85. With x2 = 0 the width is zero: w1 does not depend on it and is
    // still printed, while wA and q are blank.
    for (const Row& r : rows) {
        load->m_bWakuFill = r.fill;
        load->m_x2 = r.x2;
        // Each round changes the same load and lays the sheet anew, so the blocks belong to this
        // round's layout only.
        const std::vector<AllInputBlock> blocks = Lay(101);
        QStringList names;
        for (const AllInputBlock& b : blocks)
            names << b.name;
        EXPECT_EQ(names.mid(0, 2), (QStringList {"Gyokan.gfm:0", "Gyokan.gfm:0"}));
        EXPECT_EQ(
            Names(blocks, QStringLiteral("InpKajyu.gfm:")), (QStringList {"5", QString::fromLatin1(r.block), "8"}));
        const AllInputBlock sheet = Of(blocks, QStringLiteral("InpKajyu.gfm:5")).at(0);
        const AllInputBlock last = Of(blocks, QStringLiteral("InpKajyu.gfm:8")).at(0);
        EXPECT_EQ(sheet.Slot(0), QStringLiteral("のり面"));
        EXPECT_EQ(sheet.Trim(6), QStringLiteral("0.200"));
        EXPECT_EQ(sheet.Trim(36), QStringLiteral("200"));
        const AllInputBlock span = Of(blocks, QStringLiteral("InpKajyu.gfm:") + QString::fromLatin1(r.block)).at(0);
        EXPECT_EQ(span.Trim(14), QString::fromUtf16(r.w1));
        EXPECT_EQ(last.Trim(16), QString::fromUtf16(r.wA));
        EXPECT_EQ(last.Trim(17), QString::fromUtf16(r.q));
        EXPECT_EQ(sheet.Trim(12), QString::fromUtf16(r.gammaE));
        if (!r.fill) {
            // The trimmed text was checked above; here the padding in front of the dash counts as
            // well.
            EXPECT_EQ(sheet.Slot(12), QStringLiteral("  -"));
            EXPECT_EQ(sheet.Slot(38), QStringLiteral("  -"));
        }
        // Length and width can be compared only in the rounds where the load covers the face: √13
        // = 3.606 and 3.
        if (r.x2 == 3) {
            EXPECT_EQ(sheet.Trim(13), QStringLiteral("3.606"));
            EXPECT_EQ(sheet.Trim(15), QStringLiteral("3.000"));
        }
    }
    // The sheet worked on a copy: the site's load has no outline laid.
    EXPECT_EQ(load->GetSize(), 0);

    // Without a load being edited the sheet prints its title only.
    Cl().SetEditable(arn::kOverLoad, -1);
    const std::vector<AllInputBlock> blocks = Lay(101);
    EXPECT_TRUE(Names(blocks, QStringLiteral("InpKajyu.gfm:")).isEmpty());
    EXPECT_EQ(Of(blocks, QStringLiteral("CaseMemoT.gfm:1")).at(0).Slot(1), QStringLiteral("のり枠荷重計算書"));
}

// Three shapes are merged into one list ordered by x. A point joins an existing row of the same x
// if its shape's column is still free there, and otherwise gets a new row after it.
TEST(AllInputZahyoList, MergesShapesOnSharedXAndKeepsTheOrderOfEqualX)
{
    arn::CShape terrain(arn::kTerrain), water(arn::kWaterLevel), slip(arn::kSlideFace);
    for (auto [x, y] : {std::pair {0.0, 10.0}, {5.0, 8.0}, {10.0, 6.0}})
        terrain.Add(x, y);
    // The water points are added with x falling, so the list has to sort them.
    water.Add(5.0, 7.0);
    water.Add(2.0, 7.5);
    // The slip's first x shares the terrain row; its second point at the
    // same x finds no free slip column there and opens a row of its own.
    slip.Add(5.0, 8.0);
    slip.Add(5.0, 4.0);
    slip.Add(-1.0, 3.0);
    CPrnInpZahyo list;
    inputtables::MakeZahyoList(list, &terrain, &water, &slip);
    struct Expect
    {
        double x, terrainY, waterY, slipY;
        int slipIndex;
    };
    // An empty column holds -9e32, and a row without a slip point has the slip index -1.
    const double b = -9e32;
    // Eight points make six rows, because the water and the first slip point join the terrain's
    // row at x = 5. The slip index is the point's place in its own shape, so x = -1, added last,
    // comes first in the list but keeps index 2.
    const Expect rows[] = {
        {-1, b, b, 3, 2}, {0, 10, b, b, -1}, {2, b, 7.5, b, -1}, {5, 8, 7, 8, 0}, {5, b, b, 4, 1}, {10, 6, b, b, -1}};
    // Must hold before the loop, which dereferences each point.
    ASSERT_EQ(list.GetPointNum(), 6);
    for (int i = 0; i < 6; ++i) {
        const CPrnInpZahyoPoint& p = *list.GetPoint(i);
        const Expect& e = rows[i];
        EXPECT_EQ(p.m_x, e.x) << i;
        EXPECT_EQ(p.m_terrainY, e.terrainY) << i;
        EXPECT_EQ(p.m_waterY, e.waterY) << i;
        EXPECT_EQ(p.m_slipY, e.slipY) << i;
        EXPECT_EQ(p.m_slipIndex, e.slipIndex) << i;
    }
    // The valid indexes are 0 to 5: removing 6 does nothing and asking for it gives null.
    list.RemovePoint(6);
    EXPECT_EQ(list.GetPointNum(), 6);
    EXPECT_EQ(list.GetPoint(6), nullptr);
}

TEST(AllInputZahyoList, StrengthRowsAndLines)
{
    CPrnCFai a, other;
    a.m_label = other.m_label = CString(u"地層1");
    a.m_c = other.m_c = 10;
    a.m_phi = other.m_phi = 30;
    // Set on one of the two only, and they still count as the same.
    a.m_tanPhi = 0.577;
    EXPECT_TRUE(a.IsSame(other));
    // The angles are compared without a tolerance that would let 0.0001 degrees pass.
    other.m_phi = 30.0001;
    EXPECT_FALSE(a.IsSame(other));

    // The 7s are neither result, so it shows whether the call wrote the values.
    double slope = 7, intercept = 7;
    // The constructor takes both x and then both y: the points are (1, 2) and (3, 6), which gives
    // slope 4 / 2 = 2 and intercept 2 - 2·1 = 0.
    EXPECT_TRUE(CTyokusen(1, 3, 2, 6).GetLineCoef(slope, intercept));
    EXPECT_EQ(slope, 2);
    EXPECT_EQ(intercept, 0);
    // A vertical line has neither: the values stay as they were.
    slope = intercept = 7;
    EXPECT_FALSE(CTyokusen(2, 2, 0, 5).GetLineCoef(slope, intercept));
    EXPECT_EQ(slope, 7);
    EXPECT_EQ(intercept, 7);
}

// Calls two table printers directly, without the manager, so the test itself has to connect the
// layout to the view, start and end it, and disconnect it.
TEST_F(AllInputReportTest, StandardInputTablesGroupStratumLinesAndSkipACaseWithoutTerrain)
{
    for (const char16_t* name : {u"線1", u"線2", u"線3", u"線4"})
        AddShape(arn::kStratumLine, name, AllInputLine(2));
    // This line has four points where the others have two, so it decides the number of rows in its
    // group; the one after it has no points and must not appear.
    AddShape(arn::kStratumLine, u"線5", AllInputLine(4));
    AddShape(arn::kStratumLine, u"空", {});
    AddShape(arn::kTerrain, u"地形", AllInputLine(3));
    OpenCase();
    ASSERT_NE(m_case, nullptr);
    // The case's terrain is gone from the site.
    Cl().DeleteShape(arn::kTerrain, 0);
    ASSERT_EQ(m_case->GetActiveShape(arn::kTerrain, Cl()), nullptr);
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    // The view holds a plain pointer to a local object, so it is cleared again before the layout
    // goes out of scope.
    m_view.m_pReportLayout = &layout;
    CPrnAllInput report;
    layout.SetSpace(1200, 0);
    // The spacing and the start come before any printing, and SetEnd below comes before the pages
    // are read.
    layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
    report.SetView(&m_view);
    // Without terrain the case's coordinate section prints nothing.
    CPrnInpZahyo list;
    inputtables::PrintInpZahyo(report, *m_case, Cl(), list);
    EXPECT_EQ(list.GetPointNum(), 0);
    inputtables::PrintInpTisLine(report, Cl());
    layout.SetEnd();
    ASSERT_EQ(layout.GetPageCount(), 1);
    QStringList names;
    std::vector<QString> lastNames;
    for (const CPlacedBlock& b : layout.GetPage(1)->m_blocks) {
        if (b.form->name != CString(u"InpTisLine.gfm"))
            continue;
        names << b.Block().name.ToQString();
        // Block 3 heads a group of two lines, with their names in slots 1 and 4.
        if (b.Block().name == CString(u"3"))
            lastNames = {b.SlotText(1).ToQString(), b.SlotText(4).ToQString()};
    }
    // Five lines with points: a group of three, then one of two as long
    // as its longest line.
    EXPECT_EQ(names, (QStringList {"9", "6", "7", "7", "8", "3", "4", "4", "4", "4", "5"}));
    // Blocks 6, 7 and 8 make the group of three with two rows; 3, 4 and 5 make the group of two
    // with four rows, as many as 線5 has points.
    EXPECT_EQ(lastNames, (std::vector<QString> {QStringLiteral("線4"), QStringLiteral("線5")}));
    m_view.m_pReportLayout = nullptr;
    layout.EndPrinting();
}

TEST_F(AllInputReportTest, TheStandardReportsCoordinateItemPrintsTheMergedTable)
{
    AddShape(arn::kTerrain, u"地形", {{0, 10}, {5, 8}, {10, 6}});
    AddShape(arn::kSlideFace, u"すべり", {{5, 8}, {8, 3}});
    // A copy of the shared print choices. They are put back right after the report is laid, before
    // the checks, so an ASSERT that leaves early cannot carry the change into other tests.
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    // With all other items off, item 6, the coordinate table, is the one that prints.
    CalcPrintItems()[6] = 1;
    const std::vector<AllInputBlock> blocks = Lay(0);
    CalcPrintItems() = items;
    // The two shapes have the x values 0, 5, 8 and 10 between them, so four rows stand between
    // header and footer.
    EXPECT_EQ(Names(blocks, QStringLiteral("InpZahyo.gfm:")), (QStringList {"0", "1", "1", "1", "1", "2"}));
    const std::vector<AllInputBlock> rows = Of(blocks, QStringLiteral("InpZahyo.gfm:1"));
    ASSERT_EQ(rows.size(), 4u);
    // x 5 holds the terrain and the slip's first point with its segment.
    EXPECT_EQ(rows[1].Trim(4), QStringLiteral("5.000"));
    EXPECT_EQ(rows[1].Trim(5), QStringLiteral("8.000"));
    EXPECT_EQ(rows[1].Trim(7), QStringLiteral("8.000"));
    EXPECT_EQ(rows[1].Slot(8), QStringLiteral("直線"));
    EXPECT_EQ(rows[1].Slot(9), QStringLiteral("地層値"));
    // At x = 8 there is only the slip's second point, so the terrain column stays blank.
    EXPECT_EQ(rows[2].Trim(5), QString());
    EXPECT_EQ(rows[2].Trim(7), QStringLiteral("3.000"));
    EXPECT_EQ(Of(blocks, QStringLiteral("InpZahyo.gfm:0")).at(0).Slot(2), QStringLiteral("すべり"));
}
