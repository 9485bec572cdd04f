// The slip-face extension settings.
#include "common/WindowDriver.h"
#include "dialogs/input/InputSlideFaceStrengthDlg.h"
#include "dialogs/input/SlideStretchDlg.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using arn::CSpSlideFace;

namespace {

// The extension settings are static members shared by every test in the process. Saved copies
// these five when it is built and writes them back when it goes out of scope, also when an ASSERT
// leaves the test early. It must be declared before the first setting is changed.
struct Saved
{
    Saved()
        : tail(CSpSlideFace::stretchTypeTail)
        , head(CSpSlideFace::stretchTypeHead)
        , sTail(CSpSlideFace::stretchStrengthTail)
        , sHead(CSpSlideFace::stretchStrengthHead)
        , aTail(CSpSlideFace::stretchAngleTail)
    {
    }
    ~Saved()
    {
        CSpSlideFace::stretchTypeTail = tail;
        CSpSlideFace::stretchTypeHead = head;
        CSpSlideFace::stretchStrengthTail = sTail;
        CSpSlideFace::stretchStrengthHead = sHead;
        CSpSlideFace::stretchAngleTail = aTail;
    }
    int tail, head, sTail, sHead;
    double aTail;
};

// The id must belong to a control of the dialog, as the result of GetDlgItem is used unchecked.
bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }

} // namespace

TEST(SlideStretchDlgTest, TheControlsFollowTheChoicesAndOkWritesTheSettings)
{
    Saved saved;
    // Types as the test uses them: 1 is straight, 2 a given angle, 3 the end angle. Strength 2
    // shows the stratum's value, 3 the same with C = 0, and -1 means the slip face keeps its own.
    CSpSlideFace::stretchTypeTail = 1;
    CSpSlideFace::stretchTypeHead = 2;
    CSpSlideFace::stretchAngleTail = 10;
    CSpSlideFace::stretchStrengthTail = 2;
    CSpSlideFace::stretchStrengthHead = -1;
    arn::CConditionList cl;
    CSlideStretchDlg dlg;
    dlg.SetSpecifiedStrength(&cl);
    bool ran = false;
    // One runner serves two dialogs. Clicking the head's strength button opens the strength dialog
    // inside this run, so the runner is entered again and tells the two apart by their template
    // id.
    auto previous = CDialog::SetRunner([&](CDialog& d) {
        if (d.GetTemplateId() == CInputSlideFaceStrengthDlg::IDD) {
            // The head strength: the stratum's with C = 0.
            testsupport::WindowDriver(d).Click(CInputSlideFaceStrengthDlg::IDC_STRATUM_C0);
            return;
        }
        // The checks live inside the runner; without this flag the test could pass although they
        // were never reached.
        ran = true;
        testsupport::WindowDriver w(d);
        using D = CSlideStretchDlg;
        // Straight tail: no angle; the head's given angle: its angle.
        EXPECT_FALSE(Enabled(d, D::IDC_TAIL_ANGLE));
        EXPECT_TRUE(Enabled(d, D::IDC_HEAD_ANGLE));
        // The tail's strength is chosen, the head keeps its own.
        EXPECT_FALSE(d.IsDlgButtonChecked(D::IDC_TAIL_KEEP_STRENGTH));
        EXPECT_TRUE(d.IsDlgButtonChecked(D::IDC_HEAD_KEEP_STRENGTH));
        EXPECT_FALSE(Enabled(d, D::IDC_HEAD_STRENGTH));
        CString text;
        d.GetDlgItemText(D::IDC_TAIL_METHOD, text);
        EXPECT_EQ(text, CString(u"地層値"));
        w.Click(D::IDC_TAIL_ANGLE_TYPE);
        EXPECT_TRUE(Enabled(d, D::IDC_TAIL_ANGLE));
        w.Click(D::IDC_TAIL_END_ANGLE);
        EXPECT_TRUE(Enabled(d, D::IDC_TAIL_ANGLE));
        w.Click(D::IDC_HEAD_STRAIGHT);
        EXPECT_FALSE(Enabled(d, D::IDC_HEAD_ANGLE));
        // Unticking the head's keep without a choice keeps -1; choosing
        // gives the label.
        w.Tick(D::IDC_HEAD_KEEP_STRENGTH, false);
        EXPECT_TRUE(Enabled(d, D::IDC_HEAD_STRENGTH));
        // The strength dialog has opened and closed by the time Click returns, so the label can be
        // read at once.
        w.Click(D::IDC_HEAD_STRENGTH);
        d.GetDlgItemText(D::IDC_HEAD_METHOD, text);
        EXPECT_EQ(text, CString(u"地層値 C = 0"));
        // A chosen tail strength that is then kept is stored as -1.
        w.Tick(D::IDC_TAIL_KEEP_STRENGTH, true);
        EXPECT_FALSE(Enabled(d, D::IDC_TAIL_STRENGTH));
        d.SetDlgItemText(D::IDC_TAIL_ANGLE, CString(u"15.5"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    CDialog::SetRunner(previous);
    ASSERT_TRUE(ran);
    // The last choice counts: the tail went from 1 through the given angle to the end angle, 3,
    // and stores the 15.5 typed last.
    EXPECT_EQ(CSpSlideFace::stretchTypeTail, 3);
    EXPECT_EQ(CSpSlideFace::stretchTypeHead, 1);
    EXPECT_EQ(CSpSlideFace::stretchAngleTail, 15.5);
    EXPECT_EQ(CSpSlideFace::stretchStrengthTail, -1);
    EXPECT_EQ(CSpSlideFace::stretchStrengthHead, 3);
}

// The radio click would store 1 as the tail's type; after a cancel the 0 set beforehand must still
// be there.
TEST(SlideStretchDlgTest, CancelWritesNothing)
{
    Saved saved;
    CSpSlideFace::stretchTypeTail = 0;
    CSlideStretchDlg dlg;
    auto previous = CDialog::SetRunner([](CDialog& d) {
        testsupport::WindowDriver(d).Click(CSlideStretchDlg::IDC_TAIL_STRAIGHT);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CDialog::SetRunner(previous);
    EXPECT_EQ(CSpSlideFace::stretchTypeTail, 0);
}
