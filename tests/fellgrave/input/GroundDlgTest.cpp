// The ground-type dialogs: the coefficient slots by design standard, the
// designated values that go back to the computed ones, an entered 0 that
// means no value, and the accelerations of the building standards in their
// units.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidGroundDlg.h"
#include "dialogs/liquefaction/LiquidGroundTable.h"
#include "dialogs/reference/RefLiquidAlphaDlg.h"
#include "framework/ui/grid/SpreadView.h"
#include "stage/SpreadHelpers.h"

#include <QHeaderView>
#include <QStyle>

using namespace groundtable;
using resultfixture::ResultProject;

namespace {

class GroundDlgTest : public ResultProject
{
protected:
    void TwoPoints(int type)
    {
        Start(type, type == 3 || type == 9 ? std::initializer_list<int> {0, 1} : std::initializer_list<int> {2, 3});
        AddPoint(CString(u"B-1"), 12);
        AddPoint(CString(u"B-2"), 8);
        Points().SetSelAnalyze(0);
    }
    template <class Dialog> INT_PTR Run(int type, std::function<void(Dialog&)> look)
    {
        AnswerModal(IDCANCEL, [look](CDialog& d) {
            if (auto* g = dynamic_cast<Dialog*>(&d))
                look(*g);
        });
        Dialog dlg;
        dlg.SetManageCore(&core);
        dlg.SetStandardType(type);
        return dlg.DoModal();
    }
};

} // namespace

TEST(GroundTable, CoefficientSlotsAndAccelerationUnits)
{
    EXPECT_EQ(CoefSlots(0), (std::vector<int> {2, 3}));
    EXPECT_EQ(CoefSlots(1), (std::vector<int> {0, 1}));
    EXPECT_EQ(CoefSlots(2), (std::vector<int> {0, 1}));
    EXPECT_EQ(CoefSlots(5), (std::vector<int> {0, 2, 3}));
    EXPECT_EQ(AmaxStored(2.5, 9), 250.0);
    EXPECT_EQ(AmaxStored(250, 3), 250.0);
    EXPECT_EQ(AmaxShown(350, 9), 3.5);
    EXPECT_EQ(AmaxStored(BLANK_DOUBLE, 9), BLANK_DOUBLE);

    CSpread7 g;
    InitCoefGrid(&g, 0);
    EXPECT_EQ(g.GetMaxCols(), 3);
    EXPECT_EQ(SprGetText(&g, 1, SS_HEADER), CString(u"タイプⅠ"));
    InitCoefGrid(&g, 1);
    EXPECT_EQ(SprGetText(&g, 2, SS_HEADER), CString(u"レベル2"));
    CSpread7 g3;
    InitCoefGrid(&g3, 5);
    EXPECT_EQ(g3.GetMaxCols(), 4);
}

TEST_F(GroundDlgTest, DesignatedCoefficientsAndAnEnteredZero)
{
    TwoPoints(0);
    const INT_PTR result = Run<CCmdLiquidGroundDlg>(0, [&](CCmdLiquidGroundDlg& dlg) {
        CSpread7& coef = dlg.CoefGrid();
        CPrmAnapack& shown = *dlg.WorkingCopy().GetAt(0);
        EXPECT_FALSE(coef.UserEdit(1, 1, CString(u"0.3"))) << "locked until designated";
        coef.UserPress(3, 1);
        EXPECT_EQ(shown.bInpKhg0(), 1);
        EXPECT_TRUE(coef.UserEdit(1, 1, CString(u"0.3")));
        EXPECT_EQ(shown.Khg0(2), 0.3) << "type 0 edits slot 2 in its first column";
        EXPECT_TRUE(coef.UserEdit(2, 1, CString(u"0")));
        EXPECT_EQ(SprGetText(&coef, 2, 1), CString()) << "an entered 0 is no value";
        EXPECT_EQ(shown.Khg0(3), BLANK_DOUBLE);
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Points().GetAt(0)->Khg0(2), 0.3);
    EXPECT_EQ(Points().GetAt(0)->bInpKhg0(), 1);
}

TEST_F(GroundDlgTest, AverageNGoesBackToTheComputedOneWhenNoLongerDesignated)
{
    TwoPoints(1);
    Run<CCmdLiquidGroundDlg>(1, [&](CCmdLiquidGroundDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        CSpread7& g = dlg.Grid();
        const CString computed = SprGetText(&g, ColAveN, 1);
        EXPECT_FALSE(computed.IsEmpty());
        EXPECT_FALSE(g.UserEdit(ColAveN, 1, CString(u"9")));
        driver.Tick(CCmdLiquidGroundDlg::IDC_INP_N);
        EXPECT_EQ(SprGetText(&g, ColAveN, 1), computed) << "switching on keeps the values";
        EXPECT_TRUE(g.UserEdit(ColAveN, 1, CString(u"9")));
        EXPECT_EQ(dlg.WorkingCopy().GetAt(0)->SoilPlan().GetAt(0)->aveN, 9.0);
        driver.Tick(CCmdLiquidGroundDlg::IDC_INP_N, false);
        EXPECT_EQ(SprGetText(&g, ColAveN, 1), computed);
        EXPECT_TRUE(SprIsLocked(&g, ColAveN, 1));
        dlg.EndDialog(IDCANCEL);
    });
    // Without an edit OK cancels.
    EXPECT_EQ(Run<CCmdLiquidGroundDlg>(1, [](CCmdLiquidGroundDlg& dlg) { testsupport::WindowDriver(dlg).Click(IDOK); }),
        IDCANCEL);
}

TEST_F(GroundDlgTest, TheReferenceAccelerationsArriveWithTwoDecimals)
{
    // "代入する" untouched hands back 200 and 350 (cm/s²) or 2.0 and 3.5
    // (m/s²); the opener writes both with 2 decimals.
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        TwoPoints(type);
        Points().GetAt(0)->SetbInpAmax(1);
        CString level1, level2;
        AnswerModal(IDCANCEL, [&](CDialog& d) {
            if (d.GetTemplateId() == UINT(CRefLiquidAlphaDlg::IDD)
                || d.GetTemplateId() == UINT(CRefLiquidAlpha2019Dlg::IDD)) {
                testsupport::WindowDriver(d).Click(IDOK);
                return;
            }
            auto* dlg = dynamic_cast<CCmdLiquidGroundArchDlg*>(&d);
            if (!dlg)
                return;
            testsupport::WindowDriver(d).Click(CCmdLiquidGroundDlg::IDC_ALPHA);
            level1 = SprGetText(&dlg->CoefGrid(), 1, 1);
            level2 = SprGetText(&dlg->CoefGrid(), 2, 1);
        });
        CCmdLiquidGroundArchDlg dlg;
        dlg.SetManageCore(&core);
        dlg.SetStandardType(type);
        dlg.DoModal();
        EXPECT_EQ(level1, CString(type == 3 ? u"200.00" : u"2.00"));
        EXPECT_EQ(level2, CString(type == 3 ? u"350.00" : u"3.50"));
    }
}

TEST_F(GroundDlgTest, BuildingAccelerationsInTheirUnits)
{
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        TwoPoints(type);
        Points().GetAt(0)->SetbInpAmax(1);
        const INT_PTR result = Run<CCmdLiquidGroundArchDlg>(type, [&](CCmdLiquidGroundArchDlg& dlg) {
            CSpread7& amax = dlg.CoefGrid();
            EXPECT_EQ(SprGetText(&amax, SS_HEADER, 1), CString(type == 9 ? u"αmax(m/s2)" : u"αmax (cm/s2)"));
            EXPECT_TRUE(amax.UserEdit(1, 1, CString(type == 9 ? u"2.5" : u"250")));
            testsupport::WindowDriver(dlg).Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(Points().GetAt(0)->Amax(0), 250.0);
    }
}

// The acceleration table's headers read whole in their cells: which column
// is level 1 and which level 2 must not be guessed from "レベ…".
TEST_F(GroundDlgTest, TheAccelerationHeadersReadWhole)
{
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        TwoPoints(type);
        Run<CCmdLiquidGroundArchDlg>(type, [&](CCmdLiquidGroundArchDlg& dlg) {
            dlg.ShowWindow(SW_SHOW);
            auto* view
                = dynamic_cast<CSpreadView*>(testsupport::WindowDriver(dlg).Control(CCmdLiquidGroundArchDlg::IDC_AMAX));
            ASSERT_NE(view, nullptr);
            CSpread7& amax = dlg.CoefGrid();
            // The room a cell's text needs beside its frame and focus marks.
            const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 4;
            const std::pair<long, long> cells[]
                = {{SS_HEADER, SS_HEADER}, {1, SS_HEADER}, {2, SS_HEADER}, {SS_HEADER, 1}};
            for (const auto& [col, row] : cells) {
                const QString text = SprGetText(&amax, col, row).ToQString();
                SCOPED_TRACE(text.toStdString());
                EXPECT_LE(
                    view->fontMetrics().horizontalAdvance(text) + margins, view->columnWidth(view->ColumnAt(col)));
            }
            EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width()) << "the table fits its frame";
            dlg.EndDialog(IDCANCEL);
        });
    }
}
