// The boring log: its N table, the check of its rows, the paging that
// writes a changed point back, and the drawing's scroll range.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/liquefaction/LiquidBoringTable.h"
#include "framework/ui/grid/SpreadView.h"
#include "model/PrmBoring.h"
#include "stage/SpreadHelpers.h"

#include <QScrollBar>

using namespace boringtable;
using resultfixture::ResultProject;

namespace {

const char16_t* const kRowsMessage = u"データの入力に誤りがあります。以下の項目を確認して修正してください。"
                                     u"\n　・深度が降順になっている。\n　・空白行がデータ間にある。"
                                     u"\n　・深度が未入力でN値が入力されている行がある。";

CPrmBoring Rows(std::initializer_list<double> depths)
{
    CPrmBoring b;
    for (double d : depths) {
        tagBORING* row = b.AddNew();
        row->depth = d;
        row->NInspect = row->N = 5;
    }
    return b;
}

class BoringDlgTest : public ResultProject
{
protected:
    void TwoPoints()
    {
        Start(0, {2, 3});
        AddPoint(CString(u"B-1"), 6);
        AddPoint(CString(u"B-2"), 4);
        Points().SetSelAnalyze(0);
    }
    long long Last(UINT id) const
    {
        for (auto it = frame.messages.rbegin(); it != frame.messages.rend(); ++it)
            if (it->id == id)
                return (long long)it->wParam;
        return -1;
    }
    // Runs the dialog; look drives it.
    INT_PTR Run(std::function<void(CCmdLiquidBoringDlg&)> look)
    {
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* b = dynamic_cast<CCmdLiquidBoringDlg*>(&d))
                look(*b);
        });
        CCmdLiquidBoringDlg dlg;
        dlg.SetManageCore(&core);
        return dlg.DoModal();
    }
};

} // namespace

TEST(BoringTable, RowsAreCheckedForDepthOrder)
{
    EXPECT_EQ(CheckBoring(Rows({1.3, 2.3, 3.3})), CString());
    EXPECT_EQ(CheckBoring(CPrmBoring()), CString());
    EXPECT_EQ(CheckBoring(Rows({0.0, 1.3})), CString(kRowsMessage)) << "the first depth lies below the surface";
    EXPECT_EQ(CheckBoring(Rows({1.3, BLANK_DOUBLE, 3.3})), CString(kRowsMessage));
    EXPECT_EQ(CheckBoring(Rows({2.3, 1.3})), CString(kRowsMessage));
    EXPECT_EQ(CheckBoring(Rows({1.3, 1.3})), CString(kRowsMessage));
}

TEST(BoringTable, ReadStopsAfterTheLastDepthOrInvestigatedN)
{
    CSpread7 g;
    InitGrid(&g);
    EXPECT_EQ(g.GetMaxRows(), kMinRows);
    SprSetText(&g, ColDepth, 1, CString(u"1.3"));
    SprSetText(&g, ColNInspect, 3, CString(u"4"));
    SprSetText(&g, ColN, 5, CString(u"7"));
    CPrmBoring b;
    Read(&g, b);
    ASSERT_EQ(b.GetSize(), 3) << "a design N alone does not make a row";
    EXPECT_EQ(b.GetAt(1)->depth, BLANK_DOUBLE);
    EXPECT_EQ(b.GetAt(2)->NInspect, 4.0);

    // A long log grows the table and comes back whole.
    CPrmBoring longLog = Rows({});
    for (int i = 0; i < 120; ++i) {
        tagBORING* row = longLog.AddNew();
        row->depth = 0.5 + i * 0.5;
        row->NInspect = row->N = i % 50;
    }
    Fill(&g, longLog);
    EXPECT_EQ(g.GetMaxRows(), 121);
    CPrmBoring back;
    Read(&g, back);
    EXPECT_TRUE(back.IsSame(longLog));
}

TEST(BoringTable, NTextsAndColour)
{
    EXPECT_EQ(FormatN(ClampN(1000)), CString(u"999.99"));
    EXPECT_EQ(FormatN(ClampN(-3)), CString(u"0"));
    EXPECT_EQ(FormatN(ClampN(12.50)), CString(u"12.5"));
    EXPECT_EQ(FormatN(ClampN(BLANK_DOUBLE)), CString());
    EXPECT_EQ(DesignNColor(5, 6), kDiffers);
    EXPECT_EQ(DesignNColor(5, 5), 0u);
    EXPECT_EQ(DesignNColor(BLANK_DOUBLE, 6), 0u) << "a blank is not a value that differs";
}

TEST_F(BoringDlgTest, TypedNValuesAreKeptInRange)
{
    TwoPoints();
    Run([&](CCmdLiquidBoringDlg& dlg) {
        CSpread7& g = dlg.Grid();
        EXPECT_EQ(SprGetText(&g, ColDepth, 1), CString(u"1.3000"));
        EXPECT_FALSE(g.UserEdit(ColNInspect, 1, CString(u"4"))) << "investigated N is locked";
        // An N out of range is refused with the range and the cell keeps
        // what it showed.
        struct Case
        {
            const char16_t* typed;
            const char16_t* shown;
            bool taken;
        } cases[] = {{u"12.50", u"12.5", true}, {u"1000", u"12.5", false}, {u"999.99", u"999.99", true},
            {u"-3", u"999.99", false}, {u"", u"", true}};
        for (const Case& c : cases) {
            boxes.Clear();
            EXPECT_EQ(g.UserEdit(ColN, 2, CString(c.typed)), c.taken);
            EXPECT_EQ(SprGetText(&g, ColN, 2), CString(c.shown)) << CString(c.typed).ToQString().toStdString();
            EXPECT_EQ(
                boxes.LastText(), c.taken ? CString() : CString(u"0.00 から 999.99 までの数値を入力してください。"));
        }
        EXPECT_EQ(dlg.WorkingCopy().GetAt(0)->boring().GetAt(1)->N, BLANK_DOUBLE) << "an emptied N stays blank";
        testsupport::WindowDriver(dlg).Tick(CCmdLiquidBoringDlg::IDC_EDIT_INSPECT);
        EXPECT_TRUE(g.UserEdit(ColNInspect, 1, CString(u"9")));
        EXPECT_EQ(g.CellAt(ColN, 1)->fore, kDiffers);
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(BoringDlgTest, PagingWritesTheEditedPointAndCancelThenKeepsIt)
{
    TwoPoints();
    const INT_PTR result = Run([&](CCmdLiquidBoringDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        EXPECT_FALSE(dlg.GetDlgItem(CCmdLiquidBoringDlg::IDC_PREV)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(CCmdLiquidBoringDlg::IDC_NEXT)->IsWindowEnabled());
        dlg.Grid().UserEdit(ColN, 1, CString(u"20"));
        EXPECT_EQ(Points().GetAt(0)->boring().GetAt(0)->N, 3.0) << "nothing reaches the project before paging";
        driver.Click(CCmdLiquidBoringDlg::IDC_NEXT);
        EXPECT_EQ(Points().GetAt(0)->boring().GetAt(0)->N, 20.0);
        EXPECT_EQ(Last(0x8007), 1);
        EXPECT_EQ(dlg.GetDlgItem(IDCANCEL)->GetWindowText(), CString(u"閉じる"));
        EXPECT_FALSE(dlg.GetDlgItem(CCmdLiquidBoringDlg::IDC_NEXT)->IsWindowEnabled());
        EXPECT_EQ(dlg.GetDlgItem(CCmdLiquidBoringDlg::IDC_NAME)->GetWindowText(), CString(u"B-2"));
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Points().GetSelIndex(), 1);
}

TEST_F(BoringDlgTest, BadRowsKeepTheUserOnThePage)
{
    TwoPoints();
    Run([&](CCmdLiquidBoringDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        dlg.Grid().UserEdit(ColDepth, 1, CString(u"0"));
        driver.Click(CCmdLiquidBoringDlg::IDC_NEXT);
        EXPECT_EQ(boxes.LastText(), CString(kRowsMessage));
        EXPECT_EQ(dlg.WorkingCopy().GetSelIndex(), 0);
        driver.Click(IDOK);
        EXPECT_EQ(dlg.GetModalResult(), -1) << "OK refuses too";
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Points().GetAt(0)->boring().GetAt(0)->depth, 1.3);
}

TEST_F(BoringDlgTest, UnchangedOkAndCancelLeaveTheProject)
{
    TwoPoints();
    EXPECT_EQ(Run([&](CCmdLiquidBoringDlg& dlg) { testsupport::WindowDriver(dlg).Click(IDOK); }), IDCANCEL);
    Points().SetSelAnalyze(1);
    EXPECT_EQ(Run([&](CCmdLiquidBoringDlg& dlg) {
        core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.SetSelAnalyze(0); // a pick on the map meanwhile
        testsupport::WindowDriver(dlg).Click(IDCANCEL);
    }),
        IDCANCEL);
    EXPECT_EQ(Last(0x8007), 1) << "the selection at opening comes back";
    EXPECT_EQ(Points().GetSelIndex(), 1);
}

TEST_F(BoringDlgTest, CancelAsksBeforeTheRowsTypedOnThePageAreLost)
{
    TwoPoints();
    const INT_PTR result = Run([&](CCmdLiquidBoringDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        driver.Key(0, Qt::Key_Escape);
        EXPECT_EQ(dlg.GetModalResult(), IDCANCEL) << "nothing typed: nothing to ask";
        EXPECT_EQ(boxes.Count(), 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    Run([&](CCmdLiquidBoringDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        ASSERT_TRUE(dlg.Grid().UserEdit(ColN, 1, CString(u"20")));
        boxes.QueueAnswer(IDNO);
        driver.Key(0, Qt::Key_Escape);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.LastText(), CString(u"表示中の地点で入力した内容は破棄されます。\nよろしいですか？"));
        EXPECT_EQ(dlg.GetModalResult(), -1) << "No keeps the dialog and the row";
        EXPECT_EQ(SprGetText(&dlg.Grid(), ColN, 1), CString(u"20"));
        boxes.QueueAnswer(IDYES);
        driver.Click(IDCANCEL);
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    });
    EXPECT_EQ(Points().GetAt(0)->boring().GetAt(0)->N, 3.0);
}

TEST_F(BoringDlgTest, TabLeavesTheWaterLevelAndTheTablesLastColumn)
{
    TwoPoints();
    Run([&](CCmdLiquidBoringDlg& dlg) {
        testsupport::WindowDriver w(dlg);
        w.Tick(CCmdLiquidBoringDlg::IDC_EDIT_INSPECT);
        dlg.SetDlgItemText(CCmdLiquidBoringDlg::IDC_WATER_REAL, CString());
        w.Type(CCmdLiquidBoringDlg::IDC_WATER_REAL, QStringLiteral("2.5"));
        w.Key(CCmdLiquidBoringDlg::IDC_WATER_REAL, Qt::Key_Tab);
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(CCmdLiquidBoringDlg::IDC_WATER)) << "on to the design level";
        EXPECT_EQ(dlg.GetDlgItem(CCmdLiquidBoringDlg::IDC_WATER_REAL)->GetWindowText(), CString(u"2.500"));

        // Tab past the design N goes on to the next row's depth.
        CSpread7& g = dlg.Grid();
        w.ClickCell(CCmdLiquidBoringDlg::IDC_GRID, ColN, 1);
        w.Type(CCmdLiquidBoringDlg::IDC_GRID, QStringLiteral("8"));
        w.Key(CCmdLiquidBoringDlg::IDC_GRID, Qt::Key_Tab);
        EXPECT_EQ(SprGetText(&g, ColN, 1), CString(u"8"));
        EXPECT_EQ(g.GetActiveCol(), long(ColDepth));
        EXPECT_EQ(g.GetActiveRow(), 2);
        w.Type(CCmdLiquidBoringDlg::IDC_GRID, QStringLiteral("2.4"));
        w.Key(CCmdLiquidBoringDlg::IDC_GRID, Qt::Key_Return);
        EXPECT_EQ(SprGetText(&g, ColDepth, 2), CString(u"2.400"));
        EXPECT_EQ(SprGetText(&g, ColN, 1), CString(u"8")) << "the design N left keeps its entry";
        // Shift+Tab from the first column goes back to the row above's last.
        w.ClickCell(CCmdLiquidBoringDlg::IDC_GRID, ColDepth, 3);
        w.Key(CCmdLiquidBoringDlg::IDC_GRID, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(g.GetActiveCol(), long(ColN));
        EXPECT_EQ(g.GetActiveRow(), 2);
        dlg.EndDialog(IDCANCEL);
    });
}

// Tab out of a refused entry keeps the user on its cell: the table does
// not go on to the next row, which would scroll its header out of sight.
TEST_F(BoringDlgTest, ARefusedEntryKeepsTheUserOnItsCell)
{
    TwoPoints();
    Run([&](CCmdLiquidBoringDlg& dlg) {
        testsupport::WindowDriver w(dlg);
        auto* view = dynamic_cast<CSpreadView*>(w.Control(CCmdLiquidBoringDlg::IDC_GRID));
        ASSERT_NE(view, nullptr);
        CSpread7& g = dlg.Grid();
        // The last row wholly in sight: the next one is not.
        auto bottom = [&](long row) {
            const int r = view->RowAt(row);
            return view->rowViewportPosition(r) + view->rowHeight(r);
        };
        long row = 1;
        while (bottom(row + 1) <= view->viewport()->height())
            ++row;
        ASSERT_GT(row, 3);
        w.ClickCell(CCmdLiquidBoringDlg::IDC_GRID, ColN, row);
        ASSERT_EQ(view->verticalScrollBar()->value(), 0);
        w.Type(CCmdLiquidBoringDlg::IDC_GRID, QStringLiteral("x"));
        w.Key(CCmdLiquidBoringDlg::IDC_GRID, Qt::Key_Tab);
        EXPECT_EQ(boxes.LastText(), CString(u"数値を入力してください。"));
        EXPECT_EQ(g.GetActiveCol(), long(ColN));
        EXPECT_EQ(g.GetActiveRow(), row);
        EXPECT_EQ(view->currentIndex(), view->model()->index(view->RowAt(row), view->ColumnAt(ColN)));
        EXPECT_EQ(view->verticalScrollBar()->value(), 0) << "the header stays in sight";
        EXPECT_EQ(SprGetText(&g, ColN, row), CString());
        // The next entry goes into the refused cell.
        w.Type(CCmdLiquidBoringDlg::IDC_GRID, QStringLiteral("7"));
        w.Key(CCmdLiquidBoringDlg::IDC_GRID, Qt::Key_Return);
        EXPECT_EQ(SprGetText(&g, ColN, row), CString(u"7"));
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(BoringDlgTest, ATypedDepthKeepsTheLogInOrderAndWithinTheHole)
{
    TwoPoints();
    Points().GetAt(0)->digL() = 20.0;
    Run([&](CCmdLiquidBoringDlg& dlg) {
        CSpread7& g = dlg.Grid();
        // Rows 1 to 6 lie at 1.3 to 6.3 m; the hole is 20 m deep.
        const struct
        {
            long row;
            const char16_t* typed;
            const char16_t* shown;
            const char16_t* message; // null: taken
        } cases[] = {
            {3, u"2.3", u"3.3000", u"深度は上の行の深度 2.300 m より大きい値を入力してください。"},
            {4, u"4.0", u"4.000", nullptr},
            {5, u"3.9", u"5.3000", u"深度は上の行の深度 4.000 m より大きい値を入力してください。"},
            {7, u"25", u"", u"深度は総掘進長 20.000 m 以下の値を入力してください。"},
            {7, u"20", u"20.000", nullptr},
            {9, u"6", u"", u"深度は上の行の深度 20.000 m より大きい値を入力してください。"},
        };
        for (const auto& c : cases) {
            boxes.Clear();
            const std::string at = std::to_string(c.row) + " " + CString(c.typed).ToUtf8();
            EXPECT_EQ(g.UserEdit(ColDepth, c.row, CString(c.typed)), c.message == nullptr) << at;
            EXPECT_EQ(SprGetText(&g, ColDepth, c.row), CString(c.shown)) << at;
            EXPECT_EQ(boxes.LastText(), c.message ? CString(c.message) : CString()) << at;
        }
        const CPrmBoring& log = dlg.WorkingCopy().GetAt(0)->boring();
        ASSERT_EQ(log.GetSize(), 7);
        EXPECT_EQ(log.GetAt(3)->depth, 4.0);
        EXPECT_EQ(log.GetAt(6)->depth, 20.0);
        dlg.EndDialog(IDCANCEL);
    });
}

// Return in a level field takes the field (a value out of range is refused
// there) and goes on to the next control; only the OK button closes.
TEST_F(BoringDlgTest, ReturnInAFieldGoesOnAndOnlyOkCloses)
{
    TwoPoints();
    using D = CCmdLiquidBoringDlg;
    const INT_PTR result = Run([&](D& dlg) {
        testsupport::WindowDriver w(dlg);
        w.Tick(D::IDC_EDIT_INSPECT);
        CMessageBoxRecorder boxes;
        dlg.SetDlgItemText(D::IDC_WATER_REAL, CString());
        w.Type(D::IDC_WATER_REAL, QStringLiteral("2.5"));
        w.Key(D::IDC_WATER_REAL, Qt::Key_Return);
        ASSERT_EQ(dlg.GetModalResult(), -1);
        EXPECT_EQ(dlg.GetDlgItem(D::IDC_WATER_REAL)->GetWindowText(), CString(u"2.500"));
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(D::IDC_WATER));
        dlg.SetDlgItemText(D::IDC_WATER, CString());
        w.Type(D::IDC_WATER, QStringLiteral("200"));
        w.Key(D::IDC_WATER, Qt::Key_Enter);
        ASSERT_EQ(dlg.GetModalResult(), -1);
        EXPECT_EQ(boxes.Count(), 1) << "out of range";
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(D::IDC_WATER)) << "stays to be mended";
        w.Key(D::IDC_WATER, Qt::Key_Return);
        ASSERT_EQ(dlg.GetModalResult(), -1);
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(D::IDC_EDIT_INSPECT));
        w.Focus(IDOK);
        w.Key(IDOK, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Points().GetAt(0)->hwReal(), 2.5);
}

TEST_F(BoringDlgTest, ScrollingStopsAtTheEndOfTheRange)
{
    TwoPoints();
    Run([&](CCmdLiquidBoringDlg& dlg) {
        for (int i = 0; i < 6; ++i)
            dlg.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 99);
        dlg.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 94);
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(BoringDlgTest, ALogTypedAsInvestigatedNIsJudgedAndARowWithoutFcSaysWhatItLacks)
{
    Start(0, {2, 3});
    CPrmAnapack& point = AddPoint(CString(u"B-1"), 0);
    point.test().GetAt(4)->FC = BLANK_DOUBLE; // the test at 5 m
    const INT_PTR result = Run([&](CCmdLiquidBoringDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        driver.Tick(CCmdLiquidBoringDlg::IDC_EDIT_INSPECT);
        CSpread7& g = dlg.Grid();
        const char16_t* depths[] = {u"2", u"3", u"4", u"5"};
        for (long r = 1; r <= 4; ++r) {
            EXPECT_TRUE(g.UserEdit(ColDepth, r, CString(depths[r - 1])));
            EXPECT_TRUE(g.UserEdit(ColNInspect, r, CString(u"6")));
        }
        EXPECT_EQ(SprGetText(&g, ColN, 1), CString(u"6")) << "the investigated N stands for the design N";
        EXPECT_TRUE(g.UserEdit(ColN, 2, CString(u"8")));
        EXPECT_TRUE(g.UserEdit(ColNInspect, 2, CString(u"7")));
        EXPECT_EQ(SprGetText(&g, ColN, 2), CString(u"8")) << "a design N given stays";
        driver.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    core.CalcLiquidAll(true, false); // as the command does after OK

    for (int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        const CPrmLiquid* liquid = point.pLiquid(slot);
        ASSERT_NE(liquid, nullptr);
        ASSERT_EQ(liquid->GetSize(), 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(liquid->GetAt(i)->state, LIQ_STATE_INPUT_ERROR) << i;
            EXPECT_TRUE(IsValidValue(liquid->GetAt(i)->FL)) << i;
        }
        const CPrmLiqRes& noFc = *liquid->GetAt(3);
        EXPECT_EQ(noFc.GetJudgeStr(0), CString(u"条件不足"));
        EXPECT_EQ(noFc.LackText(), CString(u"不足している入力: 細粒分含有率 FC"));
    }
}
