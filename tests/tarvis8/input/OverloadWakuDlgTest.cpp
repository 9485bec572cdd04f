// The slope-frame weight as a distributed load.
#include "common/WindowDriver.h"
#include "dialogs/input/HanSettei.h"
#include "dialogs/input/HanTableDlg.h"
#include "dialogs/input/InputOverloadWakuDlg.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/UnitFilter.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A frame of b = h = 200 mm at spans of 2 m, concrete 23 kN/m3, no filler,
// loading X 10 to 25 of a 1:1.5 slope (rising 10 m).
void FrameLoad(arn::CSpOverLoad& load)
{
    load.m_x1 = 10;
    load.m_x2 = 25;
    // The 5.0 is a marker: a test that finds it afterwards knows the dialog left the intensities
    // alone.
    load.m_q1 = load.m_q2 = 5.0;
    // The two points span 15 m across and 10 m up, so the slope length is sqrt(15² + 10²) = 18.028
    // m.
    load.Add(10.0, 0.0);
    load.Add(25.0, 10.0);
    load.m_wakuB = load.m_wakuH = 200;
    load.m_wakuLx = load.m_wakuLy = 2.0;
    load.m_wakuGammaC = 23;
}

// Runs the dialog with the script in place of a user. The script has to end the dialog itself, by
// OK or EndDialog, and the earlier runner is put back so that later tests do not inherit this one.
void RunWith(CDialog& dlg, std::function<void(CDialog&)> script)
{
    auto previous = CDialog::SetRunner(std::move(script));
    dlg.DoModal();
    CDialog::SetRunner(previous);
}

} // namespace

TEST(InputOverloadWakuDlgTest, TheFrameWeightBecomesTheLoad)
{
    arn::CUnitFilter::EnableSIUnit(1);
    arn::CSpOverLoad load;
    FrameLoad(load);
    CInputOverloadWakuDlg dlg;
    dlg.SetData(&load, CString(u"地形"));
    RunWith(dlg, [](CDialog& d) {
        auto& w = static_cast<CInputOverloadWakuDlg&>(d);
        // 0.2 x 0.2 x (2 + 2 - 0.2) x 23 = 3.496 per span, over 4 m2; the
        // slope is 18.028 m long over 15 m.
        EXPECT_EQ(w.GetPText(), CString(u"0.874"));
        // 0.874 x 18.028 / 15 = 1.0504, shown with two decimals.
        EXPECT_EQ(w.GetQText(), CString(u"1.05"));
        CString text;
        d.GetDlgItemText(CInputOverloadWakuDlg::IDC_LENGTH, text);
        EXPECT_EQ(text, CString(u"18.028"));
        // The filler controls follow the check.
        EXPECT_FALSE(d.GetDlgItem(CInputOverloadWakuDlg::IDC_HE)->IsWindowEnabled());
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    // Exact comparison works because OK stores the rounded 1.05, not 1.0504.
    EXPECT_EQ(load.m_q1, 1.05);
    EXPECT_EQ(load.m_q2, 1.05);
}

TEST(InputOverloadWakuDlgTest, ClosingKeepsTheFieldsButNotTheIntensities)
{
    arn::CSpOverLoad load;
    FrameLoad(load);
    CInputOverloadWakuDlg dlg;
    dlg.SetData(&load, CString());
    RunWith(dlg, [](CDialog& d) {
        testsupport::WindowDriver w(d);
        auto* b = qobject_cast<QLineEdit*>(w.Control(CInputOverloadWakuDlg::IDC_B));
        b->clear();
        w.Type(CInputOverloadWakuDlg::IDC_B, QStringLiteral("300"));
        // Enter commits the typed width to the load at once, so the 300 is there even though the
        // dialog is then cancelled. The intensities are written on OK only.
        w.Key(CInputOverloadWakuDlg::IDC_B, Qt::Key_Return);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(load.m_wakuB, 300.0);
    EXPECT_EQ(load.m_q1, 5.0);
}

TEST(InputOverloadWakuDlgTest, NoSpanAreaOrNoRangeIsNotComputed)
{
    // Pass 0 makes the span area zero, pass 1 the loaded width. Either would be a divisor, so Q
    // stays at the blank value -9e32 and the P text stays empty.
    for (int which = 0; which < 2; ++which) {
        arn::CSpOverLoad load;
        FrameLoad(load);
        if (which == 0)
            load.m_wakuLx = 0;
        else
            load.m_x2 = load.m_x1;
        CInputOverloadWakuDlg dlg;
        dlg.SetData(&load, CString());
        RunWith(dlg, [](CDialog& d) { d.EndDialog(IDCANCEL); });
        EXPECT_EQ(dlg.GetQ(), -9e32) << which;
        EXPECT_TRUE(dlg.GetPText().IsEmpty()) << which;
    }
}

TEST(InputOverloadWakuDlgTest, AReferenceSectionSetsWidthAndHeightOnly)
{
    arn::CSpOverLoad load;
    FrameLoad(load);
    CHanSettei settings;
    CInputOverloadWakuDlg dlg;
    dlg.SetData(&load, CString());
    dlg.SetHanSettei(&settings);
    RunWith(dlg, [&](CDialog& d) {
        // The section picker chooses row 3 (300 x 300, effective 235).
        auto inner = CDialog::SetRunner([](CDialog& pick) {
            static_cast<CHanSunpouDlg&>(pick).Grid().UserMoveTo(1, 3);
            pick.SendMessage(WM_COMMAND, IDOK, 0);
        });
        // The command opens the picker and returns after it closes, so the inner runner must be
        // set before this line and the outer one put back after it.
        d.SendMessage(WM_COMMAND, CInputOverloadWakuDlg::IDC_REF_SECTION, 0);
        CDialog::SetRunner(inner);
        d.EndDialog(IDCANCEL);
    });
    // Both sides come from the chosen row's 300 x 300; its effective 235 goes into neither.
    EXPECT_EQ(load.m_wakuB, 300.0);
    EXPECT_EQ(load.m_wakuH, 300.0);
}
