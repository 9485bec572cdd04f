// A levee drawn from "新規作成" with nothing but the section windows: its
// ground, six horizontal boundaries and water line typed into "地形編集",
// its strata recognised and their soils typed, FL given to every area, and
// the slip circles searched on both sides with centre grids that mirror each
// other about the crest's middle (x = 30). The result list's "計算開始" then
// lists each side's circles: the mirror images of the other side's, with the
// same factors and the same least one.
#include "JobFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdArcDlg.h"
#include "dialogs/section/CmdArcTypeDlg.h"
#include "dialogs/section/CmdEditChildDlg.h"
#include "dialogs/section/CmdEditShapeDlg.h"
#include "dialogs/section/CmdFlDlg.h"
#include "dialogs/section/CmdGeneralSoilDlg.h"
#include "dialogs/section/CmdResultDlg.h"
#include "dialogs/section/ResultList.h"
#include "model/Case.h"
#include "stage/InputBoxDlg.h"
#include "stage/SpreadHelpers.h"

#include <QMainWindow>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testsupport::WindowDriver;

struct Point
{
    const char* x;
    const char* y;
};

// The levee of x 0 to 60: a crest 4.5 m above its toes, symmetric about
// x = 30, with the water line 1.5 m below the ground.
const Point kGround[] = {{"0", "3.5"}, {"20", "3.5"}, {"26", "8"}, {"34", "8"}, {"40", "3.5"}, {"60", "3.5"}};
const char* const kBoundaries[] = {"3.5", "0.5", "-2.5", "-5.5", "-8.5", "-11.5"};
const Point kWater[] = {{"0", "2.0"}, {"60", "2.0"}};

// The soils from the top down: the body, then the bands below the
// boundaries; the last band and all below it are the stiff base.
struct Soil
{
    double top; // the top of the block, to tell it by
    const char* c;
    const char* phi;
    bool nonLiquid;
    const char* fl; // of the liquefiable bands only
};
const Soil kSoils[] = {
    {8.0, "10", "25", true, nullptr},
    {3.5, "0", "30", false, "0.6"},
    {0.5, "0", "30", false, "0.5"},
    {-2.5, "0", "32", false, "0.45"},
    {-5.5, "0", "33", false, "1.5"},
    {-8.5, "20", "30", true, nullptr},
};

const Soil& SoilOf(const CSpBlock& block)
{
    double least = 0, most = 0;
    block.GetRangeY(least, most);
    for (const Soil& s : kSoils)
        if (std::fabs(most - s.top) < 1e-6)
            return s;
    return kSoils[std::size(kSoils) - 1];
}

class LeveeJob : public JobFixture
{
protected:
    CCase* Active() { return Stage().GetActiveCase(); }
    CDanmenTikei& Section() { return Active()->m_prmSection.danmenTikei; }

    void NewProject();
    void Terrain();
    void Strata();
    void Soils();
    void FlValues();
    void ArcRange();
    void BothSides();

    // One row of a point page: its X and Y typed.
    static void TypePoint(WindowDriver& w, long row, const Point& p)
    {
        TypeCell(w, CCmdEditChildDlg::IDC_GRID, 1, row, QString::fromLatin1(p.x));
        TypeCell(w, CCmdEditChildDlg::IDC_GRID, 2, row, QString::fromLatin1(p.y));
    }
    // The start, end and pitch of a range row.
    static void TypeRange(WindowDriver& w, int grid, long row, const char* start, const char* end, const char* pitch)
    {
        TypeCell(w, grid, 1, row, QString::fromLatin1(start));
        TypeCell(w, grid, 2, row, QString::fromLatin1(end));
        TypeCell(w, grid, 3, row, QString::fromLatin1(pitch));
    }
};

void LeveeJob::NewProject()
{
    Start();
    ASSERT_FALSE(HasFatalFailure());
    m_frame->MainWindow()->show();
    Choose({u"ファイル(&F)", u"新規作成(&N)\tCtrl+N"});
    ASSERT_NE(Active(), nullptr) << "a new project has no case to draw in";
}

void LeveeJob::Terrain()
{
    Choose({u"安定計算(&A)", u"地形編集(&E)..."});
    auto* shape = dynamic_cast<CCmdEditShapeDlg*>(Stage().GetSlot(CManageStage::SLOT_EDIT_SHAPE));
    ASSERT_NE(shape, nullptr) << "the terrain editor does not open";
    WindowDriver tabs(*shape);
    {
        tabs.Choose(CCmdEditShapeDlg::IDC_TAB, CCmdEditChildDlg::KIND_GROUND);
        WindowDriver w(*shape->LinePage(CCmdEditChildDlg::KIND_GROUND));
        long row = 1;
        for (const Point& p : kGround)
            TypePoint(w, row++, p);
    }
    {
        // Each boundary added under the name offered, straight across.
        tabs.Choose(CCmdEditShapeDlg::IDC_TAB, CCmdEditChildDlg::KIND_STRATA);
        OnModal(CInputBoxDlg::IDD, [](CDialog& d) { WindowDriver(d).Click(IDOK); });
        WindowDriver w(*shape->LinePage(CCmdEditChildDlg::KIND_STRATA));
        for (const char* y : kBoundaries) {
            w.Click(CCmdEditChildDlg::IDC_ADD);
            TypePoint(w, 1, {"0", y});
            TypePoint(w, 2, {"60", y});
        }
    }
    {
        tabs.Choose(CCmdEditShapeDlg::IDC_TAB, CCmdEditChildDlg::KIND_WATER);
        WindowDriver w(*shape->LinePage(CCmdEditChildDlg::KIND_WATER));
        long row = 1;
        for (const Point& p : kWater)
            TypePoint(w, row++, p);
    }
    ExpectBox(u"地形構成要素が変更されました。");
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_EDIT_SHAPE));
    const CDanmenTikei& t = Section();
    ASSERT_EQ(t.ground.GetSize(), int(std::size(kGround)));
    ASSERT_EQ(t.strata.GetSize(), int(std::size(kBoundaries)));
    for (int i = 0; i < t.strata.GetSize(); ++i)
        ASSERT_EQ(t.strata.GetAt(i)->GetSize(), 2) << "boundary " << i;
    ASSERT_EQ(t.water.GetSize(), int(std::size(kWater)));
}

void LeveeJob::Strata()
{
    // The body and the bands between the boundaries, and no sliver below
    // the last one: the levee's base is the lowest boundary.
    ExpectBox(u"6個の地層を認識しました。");
    Choose({u"安定計算(&A)", u"地層認識(&R)"});
    const CSpBlockArray& blocks = Section().blocks;
    ASSERT_EQ(blocks.GetSize(), 6);
    double least = 0, most = 0, bottom = 0;
    for (int i = 0; i < blocks.GetSize(); ++i) {
        blocks.GetAt(i)->GetRangeY(least, most);
        bottom = i == 0 ? least : std::min(bottom, least);
    }
    EXPECT_DOUBLE_EQ(bottom, -11.5);
}

void LeveeJob::Soils()
{
    using D = CCmdGeneralSoilDlg;
    // The rows are the blocks in turn: each row's block tells its soil.
    std::vector<const Soil*> rows;
    for (int i = 0; i < Section().blocks.GetSize(); ++i)
        rows.push_back(&SoilOf(*Section().blocks.GetAt(i)));
    OnModal(D::IDD, [&rows](CDialog& d) {
        WindowDriver w(d);
        long row = 1;
        for (const Soil* s : rows) {
            // Unit weights above and below the water, c' and φ'.
            for (const auto& [col, text] :
                {std::pair {5L, "18"}, std::pair {6L, "19"}, std::pair {8L, s->c}, std::pair {9L, s->phi}})
                TypeCell(w, D::IDC_GRID, col, row, QString::fromLatin1(text));
            if (s->nonLiquid)
                w.ClickCell(D::IDC_GRID, 10, row);
            ++row;
        }
        w.Click(IDOK);
    });
    Choose({u"安定計算(&A)", u"土質条件(&S)..."});
    for (int i = 0; i < Section().blocks.GetSize(); ++i) {
        const CStratumProp& p = Section().blocks.GetAt(i)->stratumProp;
        const Soil& s = SoilOf(*Section().blocks.GetAt(i));
        EXPECT_DOUBLE_EQ(p.gammaT2, 19) << "block " << i;
        EXPECT_DOUBLE_EQ(p.phiEff, std::stod(s.phi)) << "block " << i;
        EXPECT_EQ(p.nonLiquid != 0, s.nonLiquid) << "block " << i;
    }
}

void LeveeJob::FlValues()
{
    Choose({u"安定計算(&A)", u"FL値入力(&F)..."});
    auto* dlg = dynamic_cast<CCmdFlValueDlg*>(Stage().GetSlot(CManageStage::SLOT_FL_VALUE));
    ASSERT_NE(dlg, nullptr) << "the FL values do not open";
    WindowDriver w(*dlg);
    w.Click(CCmdFlValueDlg::IDC_SELECT_ALL);
    CSpBlockArray& areas = Section().flArea.areaBlocks;
    ASSERT_EQ(areas.GetSize(), 4) << "the four sand bands";
    ASSERT_EQ(dlg->Grid().GetMaxRows(), 4);
    // The rows are the areas in turn.
    for (int i = 0; i < areas.GetSize(); ++i) {
        const Soil& s = SoilOf(*areas.GetAt(i));
        ASSERT_NE(s.fl, nullptr) << "area " << i << " is no sand band";
        TypeCell(w, CCmdFlValueDlg::IDC_GRID, 3, i + 1, QString::fromLatin1(s.fl));
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_FL_VALUE));
    for (int i = 0; i < areas.GetSize(); ++i)
        EXPECT_DOUBLE_EQ(areas.GetAt(i)->stratumProp.fl, std::stod(SoilOf(*areas.GetAt(i)).fl)) << "area " << i;
}

void LeveeJob::ArcRange()
{
    Choose({u"安定計算(&A)", u"円弧範囲(&A)..."});
    auto* dlg = dynamic_cast<CCmdArcDlg*>(Stage().GetSlot(CManageStage::SLOT_ARC));
    ASSERT_NE(dlg, nullptr) << "the slip-circle range does not open";
    WindowDriver host(*dlg);
    // Both sides studied; each side's centres and radii by centre and
    // radius, the right side's centres the mirror of the left side's.
    struct Side
    {
        int col;
        const char* x1;
        const char* x2;
    };
    for (const Side& side : {Side {1, "28", "29"}, Side {2, "31", "32"}}) {
        SCOPED_TRACE(side.col == 1 ? "左側" : "右側");
        const int index = side.col - 1;
        if (!dlg->Form().IsStudiedInGrid(index))
            host.ClickCell(CCmdArcDlg::IDC_SIDES, side.col, 1);
        host.Click(index == 0 ? CCmdArcDlg::IDC_LEFT : CCmdArcDlg::IDC_RIGHT);
        ASSERT_EQ(dlg->GetCurrentSide(), index);
        host.Choose(CCmdArcDlg::IDC_TAB, 0);
        CCmdArcTypeDlg* page = dlg->Page(0);
        ASSERT_NE(page, nullptr);
        WindowDriver w(*page);
        const ArcTypePage& kind = page->Form().Page();
        TypeRange(w, kind.firstGridId, 1, side.x1, side.x2, "1");
        TypeRange(w, kind.firstGridId, 2, "13", "14", "1");
        TypeRange(w, kind.secondGridId, 1, "15.5", "16.5", "1");
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_ARC));
    const CPrmArc& arc = Active()->m_prmArc[0];
    for (int s = 0; s < 2; ++s) {
        const CArcPack& pack = arc.packArea[s];
        EXPECT_EQ(pack.bUseSide, 1) << "side " << s;
        EXPECT_EQ(pack.nChoiceKind, 0u) << "side " << s;
        EXPECT_DOUBLE_EQ(pack.setRadius.dCenterX1, s == 0 ? 28 : 31);
        EXPECT_DOUBLE_EQ(pack.setRadius.dCenterX2, s == 0 ? 29 : 32);
        EXPECT_DOUBLE_EQ(pack.setRadius.dCenterY2, 14);
        EXPECT_DOUBLE_EQ(pack.setRadius.dRange1, 15.5);
        EXPECT_DOUBLE_EQ(pack.setRadius.dRangePitch, 1);
    }
}

void LeveeJob::BothSides()
{
    using D = CCmdResultDlg;
    using L = CResultList;
    using Row = std::tuple<std::string, std::string, std::string, std::string>;
    std::set<Row> rows[2];
    std::string least[2];
    OnModal(D::IDD, [&](CDialog& d) {
        auto& dlg = dynamic_cast<D&>(d);
        WindowDriver w(d);
        w.Click(D::IDC_CALC);
        for (int side : {0, 1}) {
            w.Click(side == 0 ? D::IDC_LEFT : D::IDC_RIGHT);
            CSpread7& g = dlg.ListGrid();
            for (long r = 1; r <= g.GetMaxRows(); ++r) {
                // The right side's centres told by their mirror images.
                double x = SprGetText(&g, L::ColX, r).ToQString().toDouble();
                if (side == 1)
                    x = 60 - x;
                rows[side].insert({QString::number(x, 'f', 3).toStdString(), SprGetText(&g, L::ColY, r).ToUtf8(),
                    SprGetText(&g, L::ColRadius, r).ToUtf8(), SprGetText(&g, L::ColFs, r).ToUtf8()});
            }
            least[side] = SprGetText(&dlg.FsGrid(), side + 1, 1).ToUtf8();
        }
        w.Click(IDOK);
    });
    Choose({u"安定計算(&A)", u"計算結果(&O)..."});
    // 2 x 2 centres with two radii on each side, every circle a slip.
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[0], rows[1]) << "the sides list no mirrored circles";
    ASSERT_FALSE(least[0].empty()) << "no least factor";
    EXPECT_EQ(least[0], least[1]);
}

} // namespace

TEST_F(LeveeJob, BothSidesOfALeveeTypedIntoTheWindowsListMirroredCircles)
{
    JOB_STEP("新規作成", NewProject());
    JOB_STEP("地形編集", Terrain());
    JOB_STEP("地層認識", Strata());
    JOB_STEP("土質条件", Soils());
    JOB_STEP("FL値入力", FlValues());
    JOB_STEP("円弧範囲", ArcRange());
    JOB_STEP("計算結果", BothSides());
}
