// The judgement settings: the necessity of a check by depth and the choice
// of the depths where FL is calculated once the judgement is set by hand.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidJudgeSetDlg.h"
#include "dialogs/liquefaction/LiquidJudgeSetTable.h"
#include "model/PrmBoring.h"
#include "stage/SpreadHelpers.h"

using namespace judgesettable;
using resultfixture::ResultProject;

namespace {

// Each test opens the real dialog through Run, on the core that ResultProject keeps. The callback
// plays the user while DoModal is running, and what must outlast the dialog is checked afterwards
// in Points().
class JudgeSetDlgTest : public ResultProject
{
protected:
    // The answer is registered before DoModal because that call returns only once the dialog has
    // ended. The cast lets another dialog pass without calling look.
    INT_PTR Run(std::function<void(CCmdLiquidJudgeSetDlg&)> look)
    {
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* s = dynamic_cast<CCmdLiquidJudgeSetDlg*>(&d))
                look(*s);
        });
        CCmdLiquidJudgeSetDlg dlg;
        dlg.SetManageCore(&core);
        return dlg.DoModal();
    }
    // Grid rows count from 1, so -1 can't be mistaken for a row; callers assert a result above 0
    // before they use it.
    static long RowOf(CSpread7& g, const CString& ness)
    {
        for (long r = 1; r <= g.GetMaxRows(); ++r)
            if (SprGetText(&g, ColNess, r) == ness)
                return r;
        return -1;
    }
};

} // namespace

TEST(JudgeSetTable, NecessityColours)
{
    // A COLORREF keeps red in its lowest byte: 0x0000FF is red and 0xFF0000 is blue.
    EXPECT_EQ(NessColor(13), 0x0000FFu);
    for (int code : {9, 10, 11, 12})
        EXPECT_EQ(NessColor(code), 0xFF0000u);
    // 8 and 14 are the neighbours of the coloured range 9 to 13, so a limit that is off by one
    // shows here.
    for (int code : {0, 8, 14})
        EXPECT_EQ(NessColor(code), 0u);
    CSpread7 g;
    InitGrid(&g, 3);
    EXPECT_EQ(SprGetText(&g, ColLevel, SS_HEADER2), CString(u"(地表)\nz\n(m)"));
    EXPECT_EQ(SprGetText(&g, ColTestDepth, SS_HEADER2), CString(u"深度\n(調査)\nx\n(m)"));
    // The headers must be written even when the grid gets no data rows.
    InitGrid(&g, 0);
    EXPECT_EQ(SprGetText(&g, ColDepth, SS_HEADER2), CString(u"(調査)\nx\n(m)"));
}

TEST_F(JudgeSetDlgTest, ADepthThatNeedsACheckIsSwitchedOffByHand)
{
    Start(0, {2, 3});
    AddPoint(CString(u"B-1"), 8);
    const INT_PTR result = Run([&](CCmdLiquidJudgeSetDlg& dlg) {
        CSpread7& g = dlg.Grid();
        const long row = RowOf(g, CString(u"判定が必要"));
        ASSERT_GT(row, 0);
        EXPECT_EQ(g.CellAt(ColNess, row)->fore, 0x0000FFu);
        EXPECT_EQ(SprGetComboIndex(&g, ColJudge, row), 0);
        EXPECT_FALSE(g.UserEdit(ColJudge, row, CString(u"しない"))) << "locked until the judgement is set by hand";
        testsupport::WindowDriver(dlg).Tick(CCmdLiquidJudgeSetDlg::IDC_BY_HAND);
        EXPECT_TRUE(g.UserEdit(ColJudge, row, CString(u"しない")));
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    CPrmAnapack* p = Points().GetAt(0);
    EXPECT_EQ(p->bInpDoJudge(), 1);
    int off = 0;
    // The grid row isn't traced back to its index in the plan, so the test counts the depths
    // switched off in the project's own point.
    for (int i = 0; i < p->BoringPlan().GetSize(); ++i)
        off += p->BoringPlan().GetAt(i)->bJudge == 0 ? 1 : 0;
    EXPECT_GT(off, 0);
}

TEST_F(JudgeSetDlgTest, ADisplaySwitchAloneIsStoredAndTheListRebuilt)
{
    Start(0, {2, 3});
    AddPoint(CString(u"B-1"), 8);
    // Both switches start on, so that clearing one has rows to take out of the list.
    Points().GetAt(0)->bDispSoil() = 1;
    Points().GetAt(0)->bDispN() = 1;
    Run([&](CCmdLiquidJudgeSetDlg& dlg) {
        const long before = dlg.Grid().GetMaxRows();
        testsupport::WindowDriver(dlg).Tick(CCmdLiquidJudgeSetDlg::IDC_SHOW_N, false);
        EXPECT_EQ(dlg.WorkingCopy().GetAt(0)->bDispN(), 0);
        EXPECT_LT(dlg.Grid().GetMaxRows(), before);
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(JudgeSetDlgTest, UnchangedOkCancelsAndNoPointRefuses)
{
    Start(0, {2, 3});
    AddPoint(CString(u"B-1"), 4);
    EXPECT_EQ(Run([](CCmdLiquidJudgeSetDlg& dlg) { testsupport::WindowDriver(dlg).Click(IDOK); }), IDCANCEL);
    Points().SetSelAnalyze(-1);
    // The first Run did open a dialog; without clearing its id the last check would fail.
    modalIds.clear();
    EXPECT_EQ(Run([](CCmdLiquidJudgeSetDlg&) { ADD_FAILURE() << "the dialog must not open"; }), IDCANCEL);
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が選択されていません。"));
    EXPECT_TRUE(modalIds.empty());
}
