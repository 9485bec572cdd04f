// The section view's display range and grid spacing: the checks, the
// ordering of a range typed the wrong way round and the read-only range.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdGridDlg.h"
#include "dialogs/section/RangeForm.h"
#include "geometry/CommonFunc.h"
#include "stage/ErrorListDlg.h"

using resultfixture::ResultProject;

namespace {

// These texts are compared character by character with what the checks return, so a change of
// wording in the dialog has to be made here too.
const CString kXEmpty(u"X座標の範囲を設定してください。");
const CString kXZero(u"X座標の幅が 0.0 です。");
const CString kXOutside(u"X座標の範囲は -9999.9～+9999.9 です。");

// The dialog gets its settings through SetGrid and hands them back through GetGrid, so these tests
// need no case. The fixture adds only the answering of modal dialogs.
class GridDlgTest : public ResultProject
{
protected:
    // Runs the dialog on the grid; look acts on it, error lists are kept.
    INT_PTR Run(CCmdGridDlg& dlg, std::function<void(CDialog&)> look)
    {
        // The error list opens as a second modal dialog on top of the grid dialog and comes
        // through the same handler. It is recognised first and left with return, otherwise look
        // would run again on the list.
        AnswerModal(IDCANCEL, [this, look](CDialog& d) {
            if (auto* list = dynamic_cast<CErrorListDlg*>(&d)) {
                errors = list->m_errors;
                return;
            }
            look(d);
        });
        return dlg.DoModal();
    }
    // Stays empty unless an error list came up, so empty() also means that nothing was reported.
    std::vector<CString> errors;
};

} // namespace

TEST(RangeForm, BlankEndsAndNoWidthCollectTheirMessages)
{
    struct Case
    {
        double a, b;
        std::vector<CString> expected;
    };
    // The expected texts are in the order of the checks. Two blank ends are equal and so also have
    // no width, while one blank end is only missing and out of range. The limits themselves are
    // allowed: -9999.9 passes and -10000.0 does not.
    const Case cases[] = {
        {BLANK_DOUBLE, BLANK_DOUBLE, {kXEmpty, kXZero, kXOutside}},
        {BLANK_DOUBLE, 10.0, {kXEmpty, kXOutside}},
        {5.0, 5.0, {kXZero}},
        {-10000.0, 5.0, {kXOutside}},
        {-9999.9, 9999.9, {}},
    };
    for (const Case& c : cases) {
        // The check adds to the vector it is given, so every row of the table starts with an empty
        // one.
        std::vector<CString> messages;
        CheckDisplayRange(c.a, c.b, true, messages);
        EXPECT_EQ(messages, c.expected) << c.a << " " << c.b;
    }
    double lo = 0, hi = 0;
    OrderRange(50, 10, lo, hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 50);
    // A blank end counts as the smallest.
    OrderRange(30, BLANK_DOUBLE, lo, hi);
    EXPECT_EQ(lo, BLANK_DOUBLE);
    EXPECT_EQ(hi, 30);

    // A blank spacing gives two messages, missing and out of range, while 0.05 is a number below
    // 0.1 and gives one. The other spacings keep their defaults and add nothing.
    CPrmGrid grid;
    grid.dGridPitchY = BLANK_DOUBLE;
    grid.dLabelPitchX = 0.05;
    EXPECT_EQ(CheckGridSettings(grid),
        (std::vector<CString> {CString(u"グリッドの間隔を設定してください。"),
            CString(u"グリッドの間隔は 0.1～9999.9 です。"), CString(u"数値の間隔は 0.1～9999.9 です。")}));
}

TEST_F(GridDlgTest, ARangeTypedBackwardsIsStoredInOrder)
{
    CPrmGrid grid;
    CCmdGridDlg dlg;
    dlg.SetGrid(grid);
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        CString shown;
        d.GetDlgItemText(CCmdGridDlg::IDC_X_WIDTH, shown);
        EXPECT_EQ(shown, CString(u"100.0"));
        EXPECT_FALSE(d.GetDlgItem(CCmdGridDlg::IDC_NOTE)->IsWindowVisible());
        EXPECT_EQ(testsupport::ClippedTexts(w.Window()), QStringList());
        // The width is worked out when a field is left. Setting the text does not move the focus,
        // so the test enters the X fields here and leaves them for Y below. The width is then 50 -
        // 10 = 40.0, positive although the ends are reversed.
        w.Focus(CCmdGridDlg::IDC_X_MIN);
        d.SetDlgItemText(CCmdGridDlg::IDC_X_MIN, CString(u"50"));
        d.SetDlgItemText(CCmdGridDlg::IDC_X_MAX, CString(u"10"));
        w.Focus(CCmdGridDlg::IDC_Y_MIN);
        d.GetDlgItemText(CCmdGridDlg::IDC_X_WIDTH, shown);
        EXPECT_EQ(shown, CString(u"40.0"));
        w.Click(CCmdGridDlg::IDC_AXIS_GRID);
        w.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(errors.empty());
    const CPrmGrid out = dlg.GetGrid();
    EXPECT_EQ(out.dRangeX1, 10);
    EXPECT_EQ(out.dRangeX2, 50);
    // The Y range was not touched and keeps its default end.
    EXPECT_EQ(out.dRangeY2, 50);
    EXPECT_EQ(out.nAxisMode, 2);
}

TEST_F(GridDlgTest, FaultsAreListedAndTheDialogStaysOpen)
{
    CCmdGridDlg dlg;
    dlg.SetGrid(CPrmGrid());
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        d.SetDlgItemText(CCmdGridDlg::IDC_X_MIN, CString(u"20"));
        d.SetDlgItemText(CCmdGridDlg::IDC_X_MAX, CString(u"20"));
        d.SetDlgItemText(CCmdGridDlg::IDC_GRID_X, CString());
        testsupport::WindowDriver(d).Click(IDOK);
        // -1 means the modal loop has not been ended: OK listed the faults and returned. The
        // IDCANCEL checked below is the handler's own answer afterwards.
        EXPECT_EQ(d.GetModalResult(), -1);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(errors,
        (std::vector<CString> {
            kXZero, CString(u"グリッドの間隔を設定してください。"), CString(u"グリッドの間隔は 0.1～9999.9 です。")}));
}

TEST_F(GridDlgTest, ReadOnlyKeepsTheRangeButTakesTheSpacing)
{
    CCmdGridDlg dlg;
    dlg.SetGrid(CPrmGrid());
    dlg.SetReadOnly(true);
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(CCmdGridDlg::IDC_NOTE)->IsWindowVisible());
        // The text is set by the program, which works on a read-only field as well. The test thus
        // shows that OK does not take the range: dRangeX1 stays 0 although the field reads -30.
        d.SetDlgItemText(CCmdGridDlg::IDC_X_MIN, CString(u"-30"));
        d.SetDlgItemText(CCmdGridDlg::IDC_GRID_X, CString(u"5"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetGrid().dRangeX1, 0);
    EXPECT_EQ(dlg.GetGrid().dGridPitchX, 5);
}
