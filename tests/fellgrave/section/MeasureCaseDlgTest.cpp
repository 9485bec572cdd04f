// The case information dialog through the stage controller: the range row
// ordered as it is typed, the range checks, the grid settings on the range
// as typed, and OK that writes only what changed.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdGridDlg.h"
#include "dialogs/section/CmdMeasureCaseDlg.h"
#include "model/Case.h"
#include "stage/ErrorListDlg.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

using resultfixture::ResultProject;

namespace {

// The tests go through the controller, which opens the dialog, takes its result and tells the
// frame. Run() returns the controller's answer, 1 for a change and 0 for none, and the stored
// values are then read from the active case.
class MeasureCaseDlgTest : public ResultProject
{
protected:
    MeasureCaseDlgTest()
    {
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        // The controller works on the active case and Case() dereferences it, so a case must exist
        // and be active before a test begins.
        cases.SetActiveID(0);
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    // Runs the dialog; look acts on it, nested dialogs are answered by
    // nested (error lists are kept).
    long Run(bool readOnly, std::function<void(CCmdMeasureCaseDlg&)> look, std::function<void(CDialog&)> nested = {})
    {
        // The dialog under test and the ones it opens arrive in the same handler. The error list
        // is sorted out first, so nested never sees it. An empty nested is not called, since
        // calling an empty std::function throws.
        AnswerModal(IDCANCEL, [this, look, nested](CDialog& d) {
            if (auto* list = dynamic_cast<CErrorListDlg*>(&d))
                errors = list->m_errors;
            else if (auto* dlg = dynamic_cast<CCmdMeasureCaseDlg*>(&d))
                look(*dlg);
            else if (nested)
                nested(d);
        });
        return stage.CmdMeasureCaseEdit(readOnly);
    }
    CManageStage stage;
    // Holds the messages of the last error list shown, in their order, and stays empty when none
    // came up.
    std::vector<CString> errors;
};

} // namespace

TEST_F(MeasureCaseDlgTest, ARangeRowIsOrderedAsTypedAndOkWritesTheChange)
{
    Case().m_prmCase.caseName = CString(u"ケース1");
    const long result = Run(false, [](CCmdMeasureCaseDlg& d) {
        // Row 1 is the X range and row 2 the Y range; the columns are minimum, maximum and width.
        CSpread7& range = d.RangeGrid();
        EXPECT_EQ(testsupport::ClippedTexts(testsupport::WindowDriver(d).Window()), QStringList());
        EXPECT_EQ(range.DisplayText(1, 1), CString(u"0.0000"));
        EXPECT_EQ(range.DisplayText(3, 2), CString(u"50.0000"));
        EXPECT_EQ(SprGetText(&d.NamesGrid(), 1, 3), CString(u"ケース1"));
        // The maximum becomes 10 while the minimum is 0, which is in order. Then 30 typed as the
        // minimum exceeds it, so the two change places at once: 10, 30 and a width of 20.
        ASSERT_TRUE(range.UserEdit(2, 1, CString(u"10")));
        ASSERT_TRUE(range.UserEdit(1, 1, CString(u"30")));
        EXPECT_EQ(range.DisplayText(1, 1), CString(u"10.0000"));
        EXPECT_EQ(range.DisplayText(2, 1), CString(u"30.0000"));
        EXPECT_EQ(range.DisplayText(3, 1), CString(u"20.0000"));
        EXPECT_FALSE(range.UserEdit(3, 1, CString(u"5"))) << "the width is the dialog's";
        // Comment row 2 goes to texts[1], as the array counts from 0. Blanks are typed on both
        // sides here and in front of the name below, because the two grids treat them differently.
        d.CommentsGrid().UserEdit(1, 2, CString(u"  盛土区間  "));
        d.NamesGrid().UserEdit(1, 1, CString(u" 現場A"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Case().m_prmGrid.dRangeX1, 10);
    EXPECT_EQ(Case().m_prmGrid.dRangeX2, 30);
    EXPECT_EQ(Case().m_prmCase.texts[1], CString(u"盛土区間")) << "comments are trimmed";
    EXPECT_EQ(Case().m_prmCase.text1, CString(u" 現場A")) << "names are kept as typed";
    // One OK with changes in three grids sends this message exactly once.
    EXPECT_EQ(frame.Count(0x800E), 1);
    EXPECT_GE(frame.Count(0x8001), 1);
}

TEST_F(MeasureCaseDlgTest, OkWithoutChangeEndsAsCancel)
{
    // OK is pressed with nothing typed, and the controller answers as it does for Cancel and sends
    // no message.
    const long result = Run(false, [](CCmdMeasureCaseDlg& d) { testsupport::WindowDriver(d).Click(IDOK); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(frame.Count(0x800E), 0);
}

TEST_F(MeasureCaseDlgTest, BlankRangeRowListsItsThreeMessagesAndStaysOpen)
{
    const long result = Run(false, [](CCmdMeasureCaseDlg& d) {
        // Both ends of Y are emptied and X is left valid, so the list holds the Y messages alone.
        // Two blank ends are equal, which adds the message about the missing width.
        SprClearCell(&d.RangeGrid(), 1, 2);
        SprClearCell(&d.RangeGrid(), 2, 2);
        testsupport::WindowDriver(d).Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(errors,
        (std::vector<CString> {CString(u"Y座標の範囲を設定してください。"), CString(u"Y座標の幅が 0.0 です。"),
            CString(u"Y座標の範囲は -9999.9～+9999.9 です。")}));
}

TEST_F(MeasureCaseDlgTest, GridSettingsWorkOnTheRangeAsTyped)
{
    const long result = Run(
        false,
        [](CCmdMeasureCaseDlg& d) {
            // A maximum of -20 lies below the minimum of 0, so the row becomes -20 to 0 before the
            // grid settings open with it.
            d.RangeGrid().UserEdit(2, 1, CString(u"-20"));
            // The click returns only when the grid settings have closed, so the lines after it see
            // the range that came back.
            testsupport::WindowDriver(d).Click(CCmdMeasureCaseDlg::IDC_GRID_SETTINGS);
            EXPECT_EQ(d.RangeGrid().DisplayText(1, 1), CString(u"-50.0000"));
            EXPECT_EQ(d.RangeGrid().DisplayText(2, 1), CString(u"10.0000"));
            EXPECT_EQ(d.RangeGrid().DisplayText(3, 1), CString(u"60.0000"));
            testsupport::WindowDriver(d).Click(IDOK);
        },
        [](CDialog& g) {
            CString shown;
            g.GetDlgItemText(CCmdGridDlg::IDC_X_MIN, shown);
            EXPECT_EQ(shown, CString(u"-20.0")) << "ordered as typed";
            // The reversed ends 10 and -50 come back ordered as -50 and 10, with a width of 60.
            g.SetDlgItemText(CCmdGridDlg::IDC_X_MIN, CString(u"10"));
            g.SetDlgItemText(CCmdGridDlg::IDC_X_MAX, CString(u"-50"));
            testsupport::WindowDriver(g).Click(IDOK);
        });
    EXPECT_EQ(result, 1);
    // The range passes through two dialogs: the OK of the grid settings hands it to the range
    // grid, and the OK of the case information reports the change.
    EXPECT_EQ(Case().m_prmGrid.dRangeX1, -50);
    EXPECT_EQ(Case().m_prmGrid.dRangeX2, 10);
}

TEST_F(MeasureCaseDlgTest, ReadOnlyLocksEveryCell)
{
    Case().m_prmCase.texts[0] = CString(u"備考");
    const long result = Run(true, [](CCmdMeasureCaseDlg& d) {
        EXPECT_TRUE(d.GetDlgItem(CCmdMeasureCaseDlg::IDC_NOTE)->IsWindowVisible());
        for (CSpread7* g : {&d.NamesGrid(), &d.CommentsGrid(), &d.RangeGrid()}) {
            EXPECT_FALSE(g->UserEdit(1, 1, CString(u"1")));
            EXPECT_EQ(g->CellAt(1, 1)->back, COLORREF(0xB8FFFF));
        }
        // OK remains available when read-only, but with nothing to change it ends with 0.
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Case().m_prmCase.texts[0], CString(u"備考"));
}

TEST_F(MeasureCaseDlgTest, NumbersTypedIntoEmptiedRangeCellsStayWhereTheyAreTyped)
{
    // Keys as the user presses them: a row emptied with Delete, then its
    // two ends typed in turn, each left with Tab (which goes on to the next
    // cell) or Return (after which the next cell is clicked).
    struct Entry
    {
        long row;
        const char* first;
        Qt::Key leave;
        const char* second;
        const char16_t* min;
        const char16_t* max;
    };
    // The first two entries differ in how the cell is left, by Tab or Return. The third types the
    // larger end first, so the order may change only when the second end is in: 30 and 10 become
    // 10 and 30.
    for (const Entry& e : {Entry {1, "0", Qt::Key_Tab, "50", u"0.0000", u"50.0000"},
             Entry {1, "0", Qt::Key_Return, "40", u"0.0000", u"40.0000"},
             Entry {2, "30", Qt::Key_Return, "10", u"10.0000", u"30.0000"}}) {
        // The entry is added to the messages of failures inside the dialog, where the line alone
        // would not tell which one was running.
        SCOPED_TRACE(std::string("row ") + std::to_string(e.row) + " " + e.first + " " + e.second);
        // Each entry gets a dialog of its own that ends with Cancel, so nothing typed for one is
        // left for the next.
        Run(false, [&e](CCmdMeasureCaseDlg& d) {
            using D = CCmdMeasureCaseDlg;
            testsupport::WindowDriver w(d);
            CSpread7& range = d.RangeGrid();
            // Delete is pressed in each end cell separately, because the row must be blank at both
            // ends before typing starts.
            for (long col : {1L, 2L}) {
                w.ClickCell(D::IDC_RANGE, col, e.row);
                w.Key(D::IDC_RANGE, Qt::Key_Delete);
            }
            ASSERT_TRUE(range.DisplayText(1, e.row).IsEmpty());
            ASSERT_TRUE(range.DisplayText(2, e.row).IsEmpty());
            w.ClickCell(D::IDC_RANGE, 1, e.row);
            w.Type(D::IDC_RANGE, QString::fromLatin1(e.first));
            w.Key(D::IDC_RANGE, e.leave);
            // Work that was posted while the cell was being left runs here, so the checks see the
            // grid as it finally stands.
            DispatchPostedMessages();
            EXPECT_EQ(range.DisplayText(1, e.row).ToUtf8(), QString::fromLatin1(e.first).toStdString() + ".0000")
                << "the first end is where it was typed";
            // A blank end counts as the smallest in OrderRange, so ordering 30 with a blank would
            // move the 30 to the maximum. The row must therefore wait until both ends are filled.
            EXPECT_TRUE(range.DisplayText(2, e.row).IsEmpty()) << range.DisplayText(2, e.row).ToUtf8();
            // Tab has already moved on to the second cell, while Return needs a click to get
            // there.
            if (e.leave != Qt::Key_Tab)
                w.ClickCell(D::IDC_RANGE, 2, e.row);
            w.Type(D::IDC_RANGE, QString::fromLatin1(e.second));
            w.Key(D::IDC_RANGE, Qt::Key_Return);
            DispatchPostedMessages();
            EXPECT_EQ(range.DisplayText(1, e.row), CString(e.min));
            EXPECT_EQ(range.DisplayText(2, e.row), CString(e.max));
            w.Click(IDCANCEL);
        });
    }
}
