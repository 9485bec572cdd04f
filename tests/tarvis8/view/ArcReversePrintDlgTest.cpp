// The print items of the Cφ back-calculation over repeated arcs: opened from
// its dialog for the current circle, they need one item and then ask the
// case view for the report.
#include "ArcReverseScript.h"
#include "ViewFixture.h"

#include "dialogs/calc/CalcArcReverseDlg.h"
#include "dialogs/print/ArcReversePrintDlg.h"
#include "report/PreviewDlg.h"

#include <gtest/gtest.h>

// One script answers each dialog the command brings up, storing what it sees in locals that are
// checked after the command returns.
TEST_F(ViewTest, BackCalculationPrintItemsShowTheCurrentCircleAndNeedOneItem)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    CARNwinView* view = m_view;
    std::vector<UINT> shown;
    // Each flag starts opposite to its expected value, so a dialog that never opens fails the
    // test.
    bool printBefore = true, printAfter = false, slides = false;
    CString x, radius;
    m_script = [&](CDialog& d) {
        // The settings dialogs are left out of the list, which then holds just the order checked
        // at the end.
        if (d.GetTemplateId() != arn::CFumeiSouDlg::IDD && d.GetTemplateId() != arn::CSelectSikiDlg::IDD
            && d.GetTemplateId() != arn::CCFaiDlg::IDD)
            shown.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CArcReversePrintDlg::IDD) {
            d.GetDlgItemText(CArcReversePrintDlg::IDC_X, x);
            d.GetDlgItemText(CArcReversePrintDlg::IDC_RADIUS, radius);
            slides = view->GetCalcCase() && view->GetCalcCase()->GetRepSlideFace();
            // Nothing chosen: the warning, and the dialog stays.
            d.SendMessage(WM_COMMAND, CArcReversePrintDlg::IDC_ALL_OFF, 0);
            d.CheckDlgButton(CArcReversePrintDlg::IDC_CASE_NAME, BST_UNCHECKED);
            // Emptied first, so the text read next can only come from this OK.
            m_boxes.Clear();
            d.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_EQ(m_boxes.LastText(), CString(u"印刷項目を1つ以上選択してください。"));
            // A negative result means the dialog has not been ended; the second OK below, with one
            // item ticked, has to close it.
            EXPECT_LT(d.GetModalResult(), 0);
            d.CheckDlgButton(CArcReversePrintDlg::IDC_LIST, BST_CHECKED);
            GrabDialog(d, QStringLiteral("arcreverseprint.png"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        // Marks stratum 0 alone, assumes a safety factor of 1.0 and solves for C with 30 as the
        // given value.
        if (ArcReverseAnswer(d, {0, u"1.0", true, u"30"}))
            return;
        if (d.GetTemplateId() != CCalcArcReverseDlg::IDD) {
            d.EndDialog(IDCANCEL); // the report the request starts
            return;
        }
        printBefore = d.GetDlgItem(CCalcArcReverseDlg::IDC_PRINT)->IsWindowEnabled();
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_FORMULA, 0);
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_CALC, 0);
        printAfter = d.GetDlgItem(CCalcArcReverseDlg::IDC_PRINT)->IsWindowEnabled();
        // The script is entered again for the print dialog while this call is still running.
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_PRINT, 0);
        d.EndDialog(IDCANCEL);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
    // The script holds references to this test's locals, so it must not outlive them.
    m_script = nullptr;
    EXPECT_FALSE(printBefore);
    EXPECT_TRUE(printAfter);
    EXPECT_EQ(shown, (std::vector<UINT> {CCalcArcReverseDlg::IDD, CArcReversePrintDlg::IDD, CPreviewDlg::IDD}));
    EXPECT_FALSE(x.IsEmpty());
    EXPECT_FALSE(radius.IsEmpty());
    EXPECT_TRUE(slides);
    EXPECT_EQ(CArcReversePrintDlg::IsPrint(0), 0);
    // Only the list was ticked at the accepted OK, so item 4 reads 1 while 0 and 10 read 0, even
    // with the dialog gone.
    EXPECT_EQ(CArcReversePrintDlg::IsPrint(4), 1);
    EXPECT_EQ(CArcReversePrintDlg::IsPrint(10), 0);
}
