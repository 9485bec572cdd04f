// The display conditions and the contour settings of a stability result:
// bounds typed the wrong way round, the filter labels, the five contour
// levels, what an unchanged OK and a change of the number display only
// report, and what the check boxes enable.
#include "CaseProject.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdResultContourDlg.h"
#include "dialogs/section/CmdResultShowInfoDlg.h"
#include "dialogs/section/ResultKeyEdit.h"

#include <QWidget>

using casefixture::CaseProject;

namespace {

// Works the controls of two modal dialogs and checks what DoModal returns together with what ends
// up in the display key of the result. Run hands the dialog its core, registers the callback that
// plays the user, and only then opens the dialog. The key outlives the dialogs, so a later dialog
// within a test starts from what an earlier one stored, and the expectation of an unchanged OK
// rests on that. The ordering of bounds and the spacing of levels are also tested directly,
// without a dialog.
class ResultKeyDlgTest : public CaseProject
{
protected:
    // Returns a reference, so each check reads the key as the dialog left it and not a copy taken
    // earlier.
    CResultShowKey& Key() { return Result().keyShow; }
    template <class Dlg> INT_PTR Run(Dlg& dlg, std::function<void(CDialog&)> look)
    {
        dlg.SetManageCore(&core, 0);
        // Has to be registered before DoModal, which does not return until the dialog is closed.
        AnswerModal(IDCANCEL, look);
        return dlg.DoModal();
    }
};

} // namespace

TEST(ResultKeyEdit, LabelsBoundsAndLevels)
{
    // Mode 1 gives the strict sign and mode 0 the inclusive one, on both sides; the padding around
    // the name is kept as passed.
    EXPECT_EQ(CResultKeyEdit::CompareLabel(1, CString(u"    T    ")), CString(u"＜    T    ＜"));
    EXPECT_EQ(CResultKeyEdit::CompareLabel(0, CString(u"   Fs   ")), CString(u"≦   Fs   ≦"));

    CResultShowKey key;
    key.dFsMin = 1.5;
    key.dFsMax = 1.2;
    key.dTMin = 80;
    key.dTMax = BLANK_DOUBLE;
    key.dDepthMin = 1;
    key.dDepthMax = 3;
    // Each pair is handled by itself: Fs is swapped from 1.5 and 1.2, T has only one bound and is
    // left alone, and depth is already in order.
    CResultKeyEdit::OrderBounds(key);
    EXPECT_EQ(key.dFsMin, 1.2);
    EXPECT_EQ(key.dFsMax, 1.5);
    EXPECT_EQ(key.dTMin, 80) << "a single bound stays where it is";
    EXPECT_EQ(key.dTMax, BLANK_DOUBLE);
    EXPECT_EQ(key.dDepthMin, 1);

    // The three arguments land at indices 0, 2 and 4, and the levels between are the means of
    // their neighbours: (0.8 + 1.0) / 2 = 0.9 and (1.0 + 1.4) / 2 = 1.2.
    CResultKeyEdit::SetLevels(key, 0.8, 1.0, 1.4);
    const double expected[] = {0.8, 0.9, 1.0, 1.2, 1.4};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(key.dLevel[i], expected[i]) << i;
    // An emptied level is no half of the blank value beside it.
    CResultKeyEdit::SetLevels(key, BLANK_DOUBLE, 1.0, 1.4);
    EXPECT_EQ(key.dLevel[1], BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(key.dLevel[3], 1.2);
}

TEST_F(ResultKeyDlgTest, BoundsTypedBackwardsAreStoredInOrderAndAnUnchangedOkCancels)
{
    CCmdResultShowInfoDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        EXPECT_FALSE(w.Control(CCmdResultShowInfoDlg::IDC_FS_MIN)->isEnabled()) << "the filter is off";
        w.Tick(CCmdResultShowInfoDlg::IDC_FS);
        EXPECT_TRUE(w.Control(CCmdResultShowInfoDlg::IDC_FS_MIN)->isEnabled());
        // Entry 1 is the strict comparison. The label has to follow the choice at once, while the
        // dialog is still open.
        w.Choose(CCmdResultShowInfoDlg::IDC_FS_MODE, 1);
        CString label;
        d.GetDlgItemText(CCmdResultShowInfoDlg::IDC_FS_LABEL, label);
        EXPECT_EQ(label, CString(u"＜   Fs   ＜"));
        // The lower field gets the larger number on purpose; the swap shows in the key after OK.
        d.SetDlgItemText(CCmdResultShowInfoDlg::IDC_FS_MIN, CString(u"1.5"));
        d.SetDlgItemText(CCmdResultShowInfoDlg::IDC_FS_MAX, CString(u"1.2"));
        w.Click(CCmdResultShowInfoDlg::IDC_SHOW_MIN);
        w.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Key().bFiltFs, 1);
    EXPECT_EQ(Key().nFsMode, 1);
    EXPECT_DOUBLE_EQ(Key().dFsMin, 1.2);
    EXPECT_DOUBLE_EQ(Key().dFsMax, 1.5);
    EXPECT_EQ(Key().nShowMode, 1);
    EXPECT_TRUE(Key().IsModify());
    EXPECT_GE(frame.Count(0x800E), 1);

    // Reopened: the values are there; OK without a change is Cancel.
    CCmdResultShowInfoDlg again;
    const INT_PTR unchanged = Run(again, [](CDialog& d) {
        CString lower;
        d.GetDlgItemText(CCmdResultShowInfoDlg::IDC_FS_MIN, lower);
        // The stored order comes back as well: the smaller bound now stands in the lower field,
        // with three decimals.
        EXPECT_EQ(lower, CString(u"1.200"));
        testsupport::WindowDriver w(d);
        // Switched off, the filter keeps its bounds in the key.
        w.Tick(CCmdResultShowInfoDlg::IDC_FS, false);
        for (int id : {CCmdResultShowInfoDlg::IDC_FS_MODE, CCmdResultShowInfoDlg::IDC_FS_MIN,
                 CCmdResultShowInfoDlg::IDC_FS_MAX, CCmdResultShowInfoDlg::IDC_FS_LABEL})
            EXPECT_FALSE(w.Control(id)->isEnabled()) << id;
        // Ticking the box again restores the stored state. OK must therefore compare the final
        // values with the key; a flag set by any click would report a change here.
        w.Tick(CCmdResultShowInfoDlg::IDC_FS, true);
        w.Click(IDOK);
    });
    EXPECT_EQ(unchanged, IDCANCEL);
}

TEST_F(ResultKeyDlgTest, TheContourLevelsFollowTheThreeTypedAndOnlyTheNumbersAreTold)
{
    CCmdResultContourDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        // Top, middle and bottom fill the level indices 0, 2 and 4; the two between are derived on
        // OK.
        d.SetDlgItemText(CCmdResultContourDlg::IDC_LEVEL_TOP, CString(u"0.8"));
        d.SetDlgItemText(CCmdResultContourDlg::IDC_LEVEL_MIDDLE, CString(u"1.0"));
        d.SetDlgItemText(CCmdResultContourDlg::IDC_LEVEL_BOTTOM, CString(u"1.4"));
        // Choosing lines is what the paint mode 0 below reflects.
        w.Click(CCmdResultContourDlg::IDC_LINES);
        w.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(dlg.IsNumbersOnly());
    const double expected[] = {0.8, 0.9, 1.0, 1.2, 1.4};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(Key().dLevel[i], expected[i]) << i;
    EXPECT_EQ(Key().nPaintMode, 0);
    // A COLORREF keeps red in its low byte, so the scale runs from red at the first level to blue
    // at the last.
    EXPECT_EQ(Key().colorLevel[0], COLORREF(0x0000FF)) << "the colours come back unchanged";
    EXPECT_EQ(Key().colorLevel[4], COLORREF(0xFF0000));

    // Only the number display: the contours stay as they are.
    CCmdResultContourDlg numbers;
    // Ticking the numbers counts as a change, so OK is returned, but the dialog reports it apart
    // from a change to the contours.
    EXPECT_EQ(Run(numbers,
                  [](CDialog& d) {
                      testsupport::WindowDriver w(d);
                      w.Tick(CCmdResultContourDlg::IDC_NUMBERS);
                      w.Click(IDOK);
                  }),
        IDOK);
    EXPECT_TRUE(numbers.IsNumbersOnly());
    EXPECT_EQ(Key().bShowNumber, 1);

    // Without contours there is no line or paint to choose; unchanged, OK cancels.
    CCmdResultContourDlg off;
    EXPECT_EQ(Run(off,
                  [](CDialog& d) {
                      testsupport::WindowDriver w(d);
                      w.Tick(CCmdResultContourDlg::IDC_CONTOURS, false);
                      EXPECT_FALSE(w.Control(CCmdResultContourDlg::IDC_LINES)->isEnabled());
                      EXPECT_FALSE(w.Control(CCmdResultContourDlg::IDC_PAINT)->isEnabled());
                      // Switching the contours back on enables the choices again and returns to
                      // the stored state, so the OK that follows finds nothing to save.
                      w.Tick(CCmdResultContourDlg::IDC_CONTOURS, true);
                      EXPECT_TRUE(w.Control(CCmdResultContourDlg::IDC_PAINT)->isEnabled());
                      w.Click(IDOK);
                  }),
        IDCANCEL);
}
