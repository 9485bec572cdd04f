// The stability calculation conditions through the stage controller and
// their detailed settings: the Δu method read back, the architecture
// standards, the code word of the precision button, the reference value,
// and what OK and Cancel leave in the case after the detailed settings
// wrote into it.
#include "SectionFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefCommon2Dlg.h"
#include "dialogs/section/CmdCalcCondDlg.h"
#include "dialogs/section/CmdMeasureAntei0CalcCondDlg.h"
#include "dialogs/section/CodeWordBuffer.h"
#include "framework/Input.h"
#include "framework/ui/controls/ComboBox.h"
#include "model/Case.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <QAbstractButton>
#include <QLineEdit>

using sectionfixture::SectionProject;
using Calc = CCmdMeasureAntei0CalcCondDlg;

namespace {

// These tests run the stability conditions dialog through the stage controller, and its detailed
// settings both nested and alone, on a real case. An answer is registered before a dialog opens;
// it then clicks and looks while the dialog is open, and the checks on the case follow once it has
// closed. The case's calculation parameters are the shared state, as the detailed settings write
// into them even while the conditions dialog is still open. The method choice and the code word
// are also tested without a window.
class CalcCondDlgTest : public SectionProject
{
protected:
    // The tests that ask whether a change drops the results or leaves them need a computed case to
    // start from.
    void Compute()
    {
        Case().StartCalc(0);
        ASSERT_TRUE(Case().IsExistResult(0));
    }
    // The conditions dialog through the controller: look acts on it, nested
    // answers the dialogs it opens (ended with Cancel unless nested ends
    // them).
    long Run(std::function<void(Calc&)> look, std::function<void(CDialog&)> nested = {}, bool readOnly = false)
    {
        AnswerModal(IDCANCEL, [look, nested](CDialog& d) {
            if (auto* dlg = dynamic_cast<Calc*>(&d))
                look(*dlg);
            else if (nested)
                nested(d);
        });
        // Comes back only when the dialog has closed, which is why the answer is set first. The
        // tests below expect 1 when the conditions were changed and 0 when they were not.
        return stage.CmdMeasureCond(readOnly);
    }
    static void SetText(CDialog& d, int id, const QString& text)
    {
        qobject_cast<QLineEdit*>(testsupport::WindowDriver(d).Control(id))->setText(text);
    }
    // Qt calls a control visible only while its window is shown too, so this has to be asked with
    // the dialog open.
    static bool Shown(CDialog& d, int id) { return testsupport::WindowDriver(d).Control(id)->isVisible(); }
};

} // namespace

TEST(CalcCondRulesTest, TheDuMethodReadBackKeepsTheMethodOfTheBoundaries)
{
    const struct
    {
        // Method 0 takes FL values on the boundaries, 1 takes ru on the boundaries and 2 works per
        // slice. The boundaries button alone cannot tell 0 from 1, so the remembered method
        // decides; anything but 1 gives 0, and neither button gives -1.
        int remembered;
        bool boundaries;
        bool perSlice;
        int expected;
    } cases[] = {
        {1, true, false, 1}, // ru given on the boundaries stays
        {0, true, false, 0},
        {2, true, false, 0}, // from per slice to the boundaries: FL values
        {1, false, true, 2},
        {0, false, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Calc::DuMethodOf(c.remembered, c.boundaries, c.perSlice), c.expected) << c.remembered;
    EXPECT_EQ(CCmdCalcCondDlg::NuSetting(true, false), 0);
    EXPECT_EQ(CCmdCalcCondDlg::NuSetting(false, true), 1);
    EXPECT_EQ(CCmdCalcCondDlg::NuSetting(false, false), -1);
}

TEST(CalcCondRulesTest, TheCodeWordCountsOnlyCapitalsTypedWithShift)
{
    CCodeWordBuffer buffer(CString(u"MERL"));
    EXPECT_FALSE(buffer.Key('M', false));
    // The unshifted M before this left no trace, as the text below begins with X. The leading X
    // does no harm either: the word is found at the end of what was typed.
    for (UINT key : {UINT('X'), UINT('M'), UINT('E'), UINT('R')})
        EXPECT_FALSE(buffer.Key(key, true));
    EXPECT_FALSE(buffer.Key('1', true)) << "no letter";
    EXPECT_TRUE(buffer.Key('L', true));
    EXPECT_EQ(buffer.Text(), CString(u"XMERL"));
    // A to L follow XMERL, 17 letters in all. The oldest seven drop out and C to L remain.
    for (int i = 0; i < 12; ++i)
        buffer.Key('A' + UINT(i), true);
    EXPECT_EQ(buffer.Text(), CString(u"CDEFGHIJKL")) << "ten letters kept";
}

TEST_F(CalcCondDlgTest, TheDetailedSettingsWriteOnlyAChange)
{
    Case().m_prmCalc.nNUSetting = -1;
    // Untouched: Cancel's answer, and nothing changes.
    AnswerModal(IDABORT, [](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(CCmdCalcCondDlg::IDC_NU_KEEP), UINT(BST_UNCHECKED));
        EXPECT_EQ(d.IsDlgButtonChecked(CCmdCalcCondDlg::IDC_NU_ZERO), UINT(BST_UNCHECKED));
        EXPECT_FALSE(Shown(d, CCmdCalcCondDlg::IDC_NOTE));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    {
        CCmdCalcCondDlg dlg;
        dlg.SetManageCore(&core);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(Case().m_prmCalc.nNUSetting, -1) << "neither chosen stays so";

    // An emptied width is written as the blank value.
    AnswerModal(IDABORT, [](CDialog& d) {
        SetText(d, CCmdCalcCondDlg::IDC_WIDTH, QString());
        // Choosing the second button stores 1, as NuSetting gives for (false, true).
        testsupport::WindowDriver(d).Click(CCmdCalcCondDlg::IDC_NU_ZERO);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CCmdCalcCondDlg dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Case().m_prmCalc.dMaxSliceWidth, -9e32);
    EXPECT_EQ(Case().m_prmCalc.nNUSetting, 1);
}

TEST_F(CalcCondDlgTest, LockedDetailsOnlyShowTheConditions)
{
    AnswerModal(IDABORT, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        EXPECT_FALSE(Shown(d, IDOK));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(w.Control(IDCANCEL))->text(), QStringLiteral("閉じる"));
        EXPECT_TRUE(Shown(d, CCmdCalcCondDlg::IDC_NOTE));
        // The width is made read-only and not disabled like the two buttons.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(w.Control(CCmdCalcCondDlg::IDC_WIDTH))->isReadOnly());
        EXPECT_FALSE(Enabled(d, CCmdCalcCondDlg::IDC_NU_KEEP));
        EXPECT_FALSE(Enabled(d, CCmdCalcCondDlg::IDC_NU_ZERO));
        EXPECT_EQ(testsupport::ClippedTexts(w.Window()), QStringList());
        w.Click(IDCANCEL);
    });
    CCmdCalcCondDlg dlg;
    dlg.SetManageCore(&core);
    // Has to be set before DoModal, since the controls are already locked when the callback looks
    // at them.
    dlg.SetReadOnly(true);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(CalcCondDlgTest, RuGivenOnTheBoundariesIsKeptAndOkWithoutAChangeRecalculatesNothing)
{
    Compute();
    // Set after the calculation and directly in the case, so the results are still there and
    // method 1 is the one the dialog opens with.
    Case().m_prmCalc.nDuMethod = 1;
    const long answer = Run([](Calc& d) {
        testsupport::WindowDriver w(d);
        EXPECT_EQ(testsupport::ClippedTexts(w.Window()), QStringList());
        EXPECT_EQ(d.IsDlgButtonChecked(Calc::IDC_DU_AREAS), UINT(BST_CHECKED));
        EXPECT_EQ(d.ReadDuMethod(), 1) << "neither picture is drawn as chosen";
        w.Click(Calc::IDC_DU_SLICES);
        EXPECT_EQ(d.ReadDuMethod(), 2);
        // The picture acts like the button beside it. Going by way of per slice does not lose ru:
        // what counts is the method at opening, 1, not the 2 read a moment ago.
        w.Click(Calc::IDC_PICTURE_AREAS);
        EXPECT_EQ(d.IsDlgButtonChecked(Calc::IDC_DU_AREAS), UINT(BST_CHECKED));
        EXPECT_EQ(d.ReadDuMethod(), 1);
        w.Click(IDOK);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Case().m_prmCalc.nDuMethod, 1);
    EXPECT_TRUE(Case().IsExistResult(0));

    // A case that was per slice goes back to FL values on the boundaries.
    Case().m_prmCalc.nDuMethod = 2;
    // Here the remembered method is 2, so choosing the boundaries gives 0. That is a change: the
    // answer is 1 and the results are dropped.
    EXPECT_EQ(Run([](Calc& d) {
        testsupport::WindowDriver(d).Click(Calc::IDC_PICTURE_AREAS);
        testsupport::WindowDriver(d).Click(IDOK);
    }),
        1);
    EXPECT_EQ(Case().m_prmCalc.nDuMethod, 0);
    EXPECT_FALSE(Case().IsExistResult(0));
}

TEST_F(CalcCondDlgTest, AnArchitectureStandardLeavesOutThePerSliceMethod)
{
    core.m_Core.m_CoreCommon.m_PrmQuake.type = 3;
    Case().m_prmCalc.nDuMethod = 0;
    Run([](Calc& d) {
        EXPECT_FALSE(Enabled(d, Calc::IDC_DU_SLICES));
        // The picture is a control of its own, so it must respect the disabled button as well;
        // otherwise a click on it would choose the method that is left out.
        testsupport::WindowDriver(d).Click(Calc::IDC_PICTURE_SLICES);
        EXPECT_EQ(d.IsDlgButtonChecked(Calc::IDC_DU_SLICES), UINT(BST_UNCHECKED));
        EXPECT_EQ(d.ReadDuMethod(), 0);
    });
}

TEST_F(CalcCondDlgTest, ADetailedWidthChangeThenOkRecalculatesAndCancelPutsItBack)
{
    Compute();
    Case().m_prmCalc.dMaxSliceWidth = 0.5;
    auto widen = [](CDialog& d) {
        // Only the detailed settings are answered here. Any other nested dialog is left to the
        // Cancel of Run.
        if (d.GetTemplateId() != CCmdCalcCondDlg::IDD)
            return;
        SetText(d, CCmdCalcCondDlg::IDC_WIDTH, QStringLiteral("1.25"));
        testsupport::WindowDriver(d).Click(IDOK);
    };
    // Cancel after the detailed settings wrote into the case.
    EXPECT_EQ(Run(
                  [](Calc& d) {
                      // The nested OK has already written 1.25 into the case when Cancel is
                      // clicked, so Cancel has to restore the conditions and not merely close.
                      testsupport::WindowDriver(d).Click(Calc::IDC_DETAIL);
                      testsupport::WindowDriver(d).Click(IDCANCEL);
                  },
                  widen),
        0);
    EXPECT_EQ(Case().m_prmCalc.dMaxSliceWidth, 0.5) << "the conditions at opening are back";
    EXPECT_TRUE(Case().IsExistResult(0));

    // OK after the detailed settings: the change counts.
    EXPECT_EQ(Run(
                  [](Calc& d) {
                      // The conditions dialog itself is not touched. OK must compare with the
                      // state at opening, 0.5, because the case already holds 1.25 and a
                      // comparison with that would find no change.
                      testsupport::WindowDriver(d).Click(Calc::IDC_DETAIL);
                      testsupport::WindowDriver(d).Click(IDOK);
                      EXPECT_EQ(d.GetModalResult(), IDOK);
                  },
                  widen),
        1);
    EXPECT_EQ(Case().m_prmCalc.dMaxSliceWidth, 1.25);
    EXPECT_FALSE(Case().IsExistResult(0)) << "the results of the old width are gone";
    // Each of the two runs opened the conditions first and then the details.
    EXPECT_EQ(modalIds, (std::vector<UINT> {142, 7017, 142, 7017}));
}

TEST_F(CalcCondDlgTest, TheReferenceValueAndTheHelpOfferTheirSources)
{
    Case().m_prmCalc.nRuMethod = 1;
    std::vector<CString> titles;
    const long answer = Run(
        [](Calc& d) {
            testsupport::WindowDriver(d).Click(Calc::IDC_HELP_DU);
            // The cell is emptied first, so the 1.0 read afterwards can only come from the
            // reference dialog.
            SprSetText(&d.FsGrid(), 1, 1, CString());
            testsupport::WindowDriver(d).Click(Calc::IDC_REFERENCE);
            EXPECT_DOUBLE_EQ(SprGetDouble(&d.FsGrid(), 1, 1), 1.0);
            testsupport::WindowDriver(d).Click(IDOK);
        },
        [&titles](CDialog& d) {
            auto* sources = dynamic_cast<CRefCommon2Dlg*>(&d);
            ASSERT_NE(sources, nullptr);
            // The title is noted before the check on its OK button, so the count includes this
            // dialog: 1 for the help, 2 for the reference value.
            titles.push_back(d.GetWindowText());
            auto* list = static_cast<CComboBox*>(d.GetDlgItem(CRefCommon2Dlg::IDC_SOURCE));
            ASSERT_EQ(list->GetCount(), 2);
            CString first;
            list->GetLBText(0, first);
            EXPECT_EQ(first, CString(u"道路土工―軟弱地盤対策工指針"));
            EXPECT_EQ(sources->GetSelected(), 1) << "the page of the ru method";
            // Only the reference value offers "代入".
            const bool offers = testsupport::WindowDriver(d).Control(IDOK)->isVisible();
            EXPECT_EQ(offers, titles.size() == 2);
            if (offers)
                testsupport::WindowDriver(d).Click(IDOK);
        });
    EXPECT_EQ(titles, (std::vector<CString> {CString(u"安定計算式（Δu法）"), CString(u"計画安全率について")}));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Case().m_prmCalc.dPlanFs, 1.0);
}

TEST_F(CalcCondDlgTest, TheCodeWordTypedWithShiftRevealsThePrecision)
{
    bool shift = false;
    // Replaces the key state for the whole program: Shift counts as held while the flag is set,
    // told by the high bit 0x8000 as in GetKeyState.
    const KeyStateQuery previous
        = SetKeyStateQuery([&shift](int key) { return short(key == VK_SHIFT && shift ? 0x8000 : 0); });
    Run([&shift](Calc& d) {
        testsupport::WindowDriver w(d);
        // The focus is put on a button, so the letters are not typed into an input field.
        w.Focus(IDCANCEL);
        for (Qt::Key key : {Qt::Key_M, Qt::Key_E, Qt::Key_R, Qt::Key_L})
            w.Key(0, key);
        EXPECT_FALSE(Shown(d, Calc::IDC_PRECISION)) << "without Shift";
        shift = true;
        for (Qt::Key key : {Qt::Key_M, Qt::Key_E, Qt::Key_R, Qt::Key_L})
            w.Key(0, key, Qt::ShiftModifier);
        EXPECT_TRUE(Shown(d, Calc::IDC_PRECISION));
        w.Key(0, Qt::Key_Escape);
        // A modal result of -1 means the dialog is still open.
        EXPECT_EQ(d.GetModalResult(), -1) << "Escape does not close it";
    });
    // The replaced query refers to the local shift flag, so it must be gone before this function
    // returns.
    SetKeyStateQuery(previous);
}
