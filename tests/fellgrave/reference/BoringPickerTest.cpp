// Values from a boring log and from the judgement results: the columns and
// widths by mode, the point picker, and the values handed back.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefJudgeResultDlg.h"
#include "dialogs/reference/RefMeasureArwSoilBoringDlg.h"
#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

using resultfixture::ResultProject;
using Picker = CRefMeasureArwSoilBoringDlg;

namespace {

class BoringPickerTest : public ResultProject
{
protected:
    int OpenWidth(int mode, int anaID, int unitWeights)
    {
        int width = 0;
        AnswerModal(IDCANCEL, [&width](CDialog& d) {
            CRect r;
            d.GetWindowRect(&r);
            width = r.Width();
        });
        Picker dlg;
        dlg.SetManageCore(&core, mode, anaID, unitWeights);
        dlg.DoModal();
        return width;
    }
    // The first row of a column that holds a number.
    static long NumberRow(CSpread7& grid, long col)
    {
        for (long r = 1; r <= grid.GetMaxRows(); ++r)
            if (RefCellNumber(&grid, col, r) != BLANK_DOUBLE)
                return r;
        return 0;
    }
};

} // namespace

TEST(BoringPicker, ColumnsAndWidthByMode)
{
    EXPECT_EQ(Picker::HiddenColumns(0, 0), std::vector<long>({13, 14, 15, 16, 17, 18, 10, 11, 12}));
    EXPECT_EQ(Picker::HiddenColumns(1, 1), std::vector<long>({9, 15, 16}));
    EXPECT_EQ(Picker::HiddenColumns(2, 0), std::vector<long>({9, 17, 18, 10, 11, 12}));
    EXPECT_EQ(Picker::WidthReduction(0, 1), 286);
    EXPECT_EQ(Picker::WidthReduction(1, 0), 135);
    EXPECT_EQ(Picker::WidthReduction(2, 1), 0);
}

TEST_F(BoringPickerTest, ModeZeroOpensNarrowerAndHandsBackTheRowsValues)
{
    Start(1, {0});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
    const int full = OpenWidth(1, p.AnaID(), 1);
    EXPECT_EQ(OpenWidth(0, p.AnaID(), 0), full - 286);
    EXPECT_EQ(OpenWidth(2, p.AnaID(), 0), full - 135);

    // A point that is not there: nothing shown, ID -1 and blanks back.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        CString name, kh;
        d.GetDlgItemText(Picker::IDC_NAME, name);
        d.GetDlgItemText(Picker::IDC_KH, kh);
        EXPECT_EQ(name, CString());
        EXPECT_EQ(kh, CString(u"00.00"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        Picker dlg;
        dlg.SetManageCore(&core, 1, 4711, 0);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nChosenID, 4711);
        EXPECT_EQ(dlg.m_dAverageFL, BLANK_DOUBLE);
    }

    // The point picked with "▼": its rows, and the values of the active one,
    // the hidden columns' too; a dash hands back nothing, not 0.
    p.SoilPlan().GetAt(0)->aveN = BLANK_DOUBLE;
    long row = 0;
    CString fl;
    const CDialog::Runner before = CDialog::SetRunner([&](CDialog& d) {
        modalIds.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CSetPlaceSelectDlg::IDD) {
            static_cast<CSetPlaceSelectDlg&>(d).SetChoice(0);
            testsupport::WindowDriver(d).Click(IDOK);
            return;
        }
        auto& dlg = static_cast<Picker&>(d);
        testsupport::WindowDriver w(d);
        w.Click(Picker::IDC_PICK);
        CString name;
        d.GetDlgItemText(Picker::IDC_NAME, name);
        EXPECT_EQ(name, CString(u"B-1"));
        EXPECT_TRUE(dlg.Grid().IsColHidden(9));
        EXPECT_TRUE(dlg.Grid().IsColHidden(10)) << "no unit weights";
        w.Tick(Picker::IDC_SHOW_N);
        row = NumberRow(dlg.Grid(), 18);
        ASSERT_GT(row, 0);
        fl = SprGetText(&dlg.Grid(), 18, row);
        EXPECT_EQ(SprGetText(&dlg.Grid(), 9, row).Left(1), CString(u"-"));
        dlg.Grid().SetActiveCell(18, row);
        w.Click(IDOK);
    });
    Picker dlg;
    dlg.SetManageCore(&core, 1, -1, 0);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CDialog::SetRunner(before);
    ASSERT_GE(modalIds.size(), 2u);
    EXPECT_EQ(modalIds.back(), UINT(CSetPlaceSelectDlg::IDD)) << "the point picker ran inside";
    EXPECT_EQ(dlg.m_nChosenID, p.AnaID());
    EXPECT_EQ(dlg.m_dAverageFL, StrToDouble(fl, 3));
    EXPECT_EQ(dlg.m_dAverageN, BLANK_DOUBLE);
    EXPECT_GE(frame.Count(0x800E), 2) << "the picker and the N values redraw the map";
}

// The road standard of 2002 judges level 2 only: the boring shows its first
// motion's FL and khg, headed by its name, rather than an empty table.
TEST_F(BoringPickerTest, AStandardWithoutLevelOneShowsItsFirstMotion)
{
    Start(0, {2, 3});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
    ASSERT_EQ(p.pLiquid(0), nullptr);
    AnswerModal(IDOK, [&](CDialog& d) {
        auto& dlg = static_cast<Picker&>(d);
        CString kh;
        d.GetDlgItemText(Picker::IDC_KH, kh);
        EXPECT_EQ(kh, FormatDouble(p.Khg(2), 2));
        EXPECT_TRUE(IsValidValue(p.Khg(2)));
        EXPECT_EQ(SprGetText(&dlg.Grid(), 18, SS_HEADER2), CString(u"タイプⅠ\n(平均)\nFL"));
        testsupport::WindowDriver(d).Tick(Picker::IDC_SHOW_N);
        EXPECT_GT(NumberRow(dlg.Grid(), 17), 0) << "no FL of a depth shown";
        const long row = NumberRow(dlg.Grid(), 18);
        ASSERT_GT(row, 0) << "no average FL shown";
        dlg.Grid().SetActiveCell(18, row);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    Picker dlg;
    dlg.SetManageCore(&core, 1, p.AnaID(), 1);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(IsValidValue(dlg.m_dAverageFL));
}

TEST_F(BoringPickerTest, JudgeResultHandsBackTheActiveRowsAverageFL)
{
    Start(1, {0});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefJudgeResultDlg&>(d);
        testsupport::WindowDriver w(d);
        const long rows = dlg.Grid().GetDataRowCnt();
        EXPECT_EQ(SprGetText(&dlg.Grid(), CRefJudgeResultDlg::kFLCol, SS_HEADER), CString(u"平均\n液状化\n抵抗率\nFL"));
        w.Tick(CRefJudgeResultDlg::IDC_SHOW_N);
        EXPECT_EQ(dlg.GetDisplayMode(), 3);
        EXPECT_GT(dlg.Grid().GetDataRowCnt(), rows) << "the N-value rows";
        w.Tick(CRefJudgeResultDlg::IDC_SHOW_N, false);
        EXPECT_EQ(dlg.Grid().GetDataRowCnt(), rows) << "the same rows as at the start";
        long soil = 0;
        for (long r = 1; r <= rows && !soil; ++r)
            if (!SprGetText(&dlg.Grid(), CRefJudgeResultDlg::kFLCol, r).IsEmpty())
                soil = r;
        ASSERT_GT(soil, 0);
        dlg.Grid().SetActiveCell(1, soil);
        w.Click(IDOK);
    });
    {
        CRefJudgeResultDlg dlg;
        dlg.SetAnapack(&core, &p);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.m_dFL, p.SoilPlan().GetAt(0)->aveFL[0]);
    }
    // An empty FL cell hands nothing back: "代入" says why and the dialog
    // stays open for another row.
    CMessageBoxRecorder boxes;
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefJudgeResultDlg&>(d);
        dlg.Grid().SetActiveCell(1, 1);
        testsupport::WindowDriver(d).Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1) << "still open";
    });
    CRefJudgeResultDlg dlg;
    dlg.SetAnapack(&core, &p);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_dFL, BLANK_DOUBLE);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(
        boxes.LastText(), CString(u"選択した行には平均FLがありません。\n代入するFLの地層の行を選択してください。"));
}

// Every motion the project judges has its own average-FL column, headed by
// its name; "代入" takes the active one, the first when another is active.
TEST_F(BoringPickerTest, JudgeResultOffersTheAverageFLOfEveryJudgedMotion)
{
    struct Case
    {
        int type;
        std::initializer_list<int> chosen;
        std::vector<CString> heads;
    };
    const Case cases[] = {
        {1, {0, 1}, {CString(u"レベル1"), CString(u"レベル2")}},
        {0, {2, 3}, {CString(u"タイプⅠ"), CString(u"タイプⅡ")}},
        {5, {0, 2, 3}, {CString(u"レベル1"), CString(u"レベル2\nタイプⅠ"), CString(u"レベル2\nタイプⅡ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Start(c.type, c.chosen);
        CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
        const long n = long(c.heads.size());
        for (long k = 0; k < n; ++k) {
            long picked = CRefJudgeResultDlg::kFLCol + k;
            AnswerModal(IDCANCEL, [&](CDialog& d) {
                auto& dlg = static_cast<CRefJudgeResultDlg&>(d);
                ASSERT_EQ(dlg.Grid().GetMaxCols(), CRefJudgeResultDlg::kFLCol + n - 1);
                for (long j = 0; j < n; ++j)
                    EXPECT_EQ(SprGetText(&dlg.Grid(), CRefJudgeResultDlg::kFLCol + j, SS_HEADER2), c.heads[size_t(j)]);
                const long row = NumberRow(dlg.Grid(), picked);
                ASSERT_GT(row, 0);
                dlg.Grid().SetActiveCell(picked, row);
                testsupport::WindowDriver(d).Click(IDOK);
            });
            CRefJudgeResultDlg dlg;
            dlg.SetAnapack(&core, &p);
            ASSERT_EQ(dlg.DoModal(), IDOK);
            EXPECT_DOUBLE_EQ(dlg.m_dFL, p.SoilPlan().GetAt(0)->aveFL[k]) << k;
            ASSERT_TRUE(IsValidValue(dlg.m_dFL));
        }
    }
}

// The point picker takes the row the user clicked or moved to, whatever
// point it opened on (the countermeasure's, one no longer there, or the
// selected one).
TEST_F(BoringPickerTest, ThePointPickerTakesTheRowTheUserChose)
{
    Start(1, {0});
    for (const char16_t* name : {u"B-1", u"B-2", u"B-3"})
        AddPoint(CString(name), 6);
    struct Case
    {
        int given; // the id the picker opens on: -1 the selected point
        long col, row; // the cell clicked
        int chosen; // index of the point handed back
    };
    const int stale = 4711;
    const Case cases[] = {
        {-1, 2, 2, 1},
        {-1, 1, 3, 2},
        {Points().GetAt(2)->AnaID(), 2, 1, 0},
        {stale, 2, 1, 0},
        // The first row, active as the picker opens, clicked where it is.
        {stale, 1, 1, 0},
        {-1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.given) + " row " + std::to_string(c.row));
        Points().SetSelAnalyze(0);
        AnswerModal(IDCANCEL, [&](CDialog& d) {
            testsupport::WindowDriver w(d);
            w.ClickCell(CSetPlaceSelectDlg::IDC_LIST, c.col, c.row);
            w.Click(IDOK);
        });
        CMessageBoxRecorder boxes;
        CSetPlaceSelectDlg dlg;
        dlg.SetManageCore(&core, c.given);
        EXPECT_EQ(dlg.DoModal(), IDOK) << boxes.LastText().ToUtf8();
        EXPECT_EQ(dlg.GetAnaID(), Points().GetAt(c.chosen)->AnaID());
    }
}
