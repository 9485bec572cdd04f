// The soil-test table: headers and shading by design standard, RL entered
// by hand, new rows one after another, depths taken over from the boring.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidSoilDlg.h"
#include "dialogs/liquefaction/LiquidTestTable.h"
#include "framework/ui/controls/Menu.h"
#include "model/PrmTest.h"
#include "model/reference/DataRefArch.h"
#include "stage/SpreadHelpers.h"

using namespace testtable;
using resultfixture::ResultProject;

namespace {

// Each dialog test calls OnePoint first and then Run, because Run opens the dialog on the core the
// project was built in.
class SoilDlgTest : public ResultProject
{
protected:
    // A point with 12 boring rows and the given test rows.
    void OnePoint(int type, int tests)
    {
        // The two lists need their type spelled out, since a bare braced list cannot be an operand
        // of ?:.
        Start(type, type == 3 ? std::initializer_list<int> {0, 1} : std::initializer_list<int> {2, 3});
        CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
        p.test().RemoveAll();
        // Counting from 1 ties the values to the grid row: row 5 gets depth 10 m and FC 50.
        for (int i = 1; i <= tests; ++i) {
            tagTEST* t = p.test().AddNew();
            t->depth = 2.0 * i;
            t->FC = 10.0 * i;
        }
        Points().SetSelAnalyze(0);
    }
    INT_PTR Run(std::function<void(CCmdLiquidSoilDlg&)> look)
    {
        // The answer is registered before DoModal, and the look runs while the dialog is open. A
        // look that clicks IDOK makes Run return IDOK.
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* s = dynamic_cast<CCmdLiquidSoilDlg*>(&d))
                look(*s);
        });
        CCmdLiquidSoilDlg dlg;
        dlg.SetManageCore(&core);
        return dlg.DoModal();
    }
};

} // namespace

TEST(TestTable, HeadersAndUnusedColumnsByStandard)
{
    // Standard 3 appears twice because its unused columns also depend on csb: D50 joins D10 when
    // csb is off.
    struct Case
    {
        int type;
        bool csb;
        std::vector<long> unused;
        const char16_t* d50;
        const char16_t* rl;
    } cases[] = {
        {0, false, {ColCc}, u"平均粒\nD50", u"繰返三軸\n強度比\nRL"},
        {3, true, {ColD10}, u"平均粒\nD50", u"液状化\n抵抗比\n τl/σ'z"},
        {3, false, {ColD50, ColD10}, u"平均粒\nD50", u"液状化\n抵抗比\n τl/σ'z"},
        {5, false, {ColCc}, u"50%粒\nD50", u"繰返三軸\n強度比\nRL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CSpread7 g;
        InitGrid(&g, c.type);
        ShadeColumns(&g, c.type, c.csb);
        EXPECT_EQ(UnusedColumns(c.type, c.csb), c.unused);
        for (long col : {ColCc, ColD50, ColD10}) {
            // The three columns are checked both ways, so a column shaded by mistake fails as well
            // as one left unshaded.
            const bool unused = std::find(c.unused.begin(), c.unused.end(), col) != c.unused.end();
            EXPECT_EQ(g.CellAt(col, kMinRows)->back == kUnused, unused) << col;
        }
        EXPECT_EQ(SprGetText(&g, ColD50, SS_HEADER2), CString(c.d50));
        EXPECT_EQ(SprGetText(&g, ColByHand, SS_HEADER), CString(c.rl));
        EXPECT_TRUE(g.IsColHidden(ColRLStored));
    }
}

TEST(TestTable, RowsAreChecked)
{
    CPrmTest tests;
    tests.AddNew()->depth = 1.0;
    tests.AddNew()->depth = 2.0;
    EXPECT_EQ(CheckTests(tests), CString());
    // RL is still blank here, so switching to entry by hand is enough for a refusal. The value set
    // afterwards clears that message for the rows below.
    tests.GetAt(1)->bInpRL = 1;
    EXPECT_EQ(CheckTests(tests), CString(u"繰返三軸強度比RLで未入力の行があります。\n入力してください。"));
    tests.GetAt(1)->RL = 0.3;
    // A clay content above the fines content, or a 10 % size above the 50 %
    // size, cannot be; equal values can.
    const struct
    {
        double FC, Cc, D50, D10;
        const char16_t* message;
    } rows[] = {
        {8.0, 8.0, 0.2, 0.2, nullptr},
        {8.0, 20.0, BLANK_DOUBLE, BLANK_DOUBLE,
            u"粘土分含有率Ccは細粒分含有率FC以下の値を入力してください。\n（深度 2.00 m）"},
        {BLANK_DOUBLE, 20.0, 0.1, 0.3, u"10%粒径D10は平均粒径D50以下の値を入力してください。\n（深度 2.00 m）"},
    };
    for (const auto& r : rows) {
        // The same row is overwritten each round. Its depth of 2.0 is the one the messages quote.
        tagTEST& t = *tests.GetAt(1);
        t.FC = r.FC;
        t.Cc = r.Cc;
        t.D50 = r.D50;
        t.D10 = r.D10;
        EXPECT_EQ(CheckTests(tests), CString(r.message ? r.message : u""));
    }
    tests.GetAt(0)->depth = BLANK_DOUBLE;
    // Find gives 0 for a match at the very start and -1 for none, so this also requires text
    // before the phrase.
    EXPECT_TRUE(CheckTests(tests).Find(CString(u"深度が未入力でデータが入力されている行がある。")) > 0);
}

TEST_F(SoilDlgTest, NewRowsAreEnteredOneAfterAnother)
{
    OnePoint(0, 3);
    Run([&](CCmdLiquidSoilDlg& dlg) {
        // Three tests are filled, so row 4 is the next free one. Row 5 would leave a gap and is
        // refused, with the active row staying at 4.
        EXPECT_TRUE(dlg.Grid().UserMoveTo(ColFC, 4));
        EXPECT_FALSE(dlg.Grid().UserMoveTo(ColFC, 5));
        EXPECT_EQ(dlg.Grid().GetActiveRow(), 4);
        EXPECT_EQ(dlg.Grid().CellAt(ColCc, 1)->back, kUnused);
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(SoilDlgTest, BoringDepthsAreTakenOverAndTheTestValuesStay)
{
    OnePoint(0, 5);
    Run([&](CCmdLiquidSoilDlg& dlg) {
        testsupport::WindowDriver(dlg).Click(CCmdLiquidSoilDlg::IDC_N_DEPTHS);
        CSpread7& g = dlg.Grid();
        // The twelve boring depths run from 1.3 to 12.3 m in steps of 1 m.
        for (long r = 1; r <= 12; ++r)
            EXPECT_DOUBLE_EQ(SprGetDouble(&g, ColDepth, r), 1.3 + double(r - 1)) << r;
        // Values stay with their row, not their depth: row 5 keeps FC 50 although its depth goes
        // from 10 to 5.3 m.
        EXPECT_DOUBLE_EQ(SprGetDouble(&g, ColFC, 5), 50.0);
        EXPECT_EQ(dlg.WorkingCopy().GetAt(0)->test().GetSize(), 12);
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(SoilDlgTest, RLByHandUnlocksItsCellAndIsWrittenBackOnOk)
{
    OnePoint(0, 3);
    const INT_PTR result = Run([&](CCmdLiquidSoilDlg& dlg) {
        CSpread7& g = dlg.Grid();
        // Until RL is set by hand the cell shows this word and refuses typing.
        EXPECT_EQ(SprGetText(&g, ColRL, 2), CString(u"計算"));
        EXPECT_FALSE(g.UserEdit(ColRL, 2, CString(u"0.25")));
        g.UserSelect(ColByHand, 2, ColRL, 2, ColByHand, 2);
        // The handler stands in for the user's pick from the menu. The previous one is put back
        // afterwards so that later popups do not get this answer.
        auto old = CMenu::SetPopupHandler([](const CMenu&, int, int) { return UINT(CCmdLiquidSoilDlg::ID_RL_HAND); });
        CRect rect;
        g.GetWindowRect(&rect);
        EXPECT_TRUE(dlg.ShowRLMenu(rect.CenterPoint()));
        CMenu::SetPopupHandler(old);
        EXPECT_TRUE(g.UserEdit(ColRL, 2, CString(u"0.25")));
        EXPECT_EQ(SprGetText(&g, ColRL, 2), CString(u"0.250"));
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // Grid rows count from 1 and the array from 0, so row 2 is index 1. It is read from the
    // project after the dialog has closed, which proves the write-back.
    const tagTEST* t = Points().GetAt(0)->test().GetAt(1);
    EXPECT_EQ(t->bInpRL, 1);
    EXPECT_DOUBLE_EQ(t->RL, 0.25);
}

TEST_F(SoilDlgTest, BuildingShadingFollowsThePointShown)
{
    OnePoint(3, 2);
    auto* arch = dynamic_cast<CDataRefArch*>(core.m_Data.GetDataRef(3));
    ASSERT_NE(arch, nullptr);
    arch->m_option.m_bCsb = 1;
    AddPoint(CString(u"B-2"), 4).SoilInspect().bUseCsb() = 1;
    // The dialog has to open at B-1, where only the standard's switch was set by this test; B-2
    // has its own switch on too.
    Points().SetSelAnalyze(0);
    Run([&](CCmdLiquidSoilDlg& dlg) {
        EXPECT_EQ(dlg.Grid().CellAt(ColD50, 1)->back, kUnused);
        testsupport::WindowDriver(dlg).Click(CCmdLiquidSoilDlg::IDC_NEXT);
        EXPECT_NE(dlg.Grid().CellAt(ColD50, 1)->back, kUnused) << "both Csb switches on at the second point";
        // D10 stays unused at both points, as it does for standard 3 with either csb value.
        EXPECT_EQ(dlg.Grid().CellAt(ColD10, 1)->back, kUnused);
        dlg.EndDialog(IDCANCEL);
    });
}
