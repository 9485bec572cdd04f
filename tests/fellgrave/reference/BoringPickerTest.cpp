// Values from a boring log and from the judgement results: the columns and
// widths by mode, the point picker, and the values handed back.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefJudgeResultDlg.h"
#include "dialogs/reference/RefMeasureArwSoilBoringDlg.h"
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
    // An empty FL cell hands nothing back.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefJudgeResultDlg&>(d);
        dlg.Grid().SetActiveCell(1, 1);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CRefJudgeResultDlg dlg;
    dlg.SetAnapack(&core, &p);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_dFL, BLANK_DOUBLE);
}
