// The seepage dialog: its entries reach the driver only when all are read,
// and a run through the window analyses the slope under rain. With
// VELKO_GRAB_DIR set the dialog is saved as a picture.
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "outside/arnplan/PlanSlope.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/ui/arnplan/SauseDlg.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace arn;

// Each case starts from the same accepted entry, spoils one field and applies it to a fresh
// driver. The driver's step is preset to 3 and its rain list is empty, so a rejected entry that
// had already written part of itself would show as 0.5 or as leftover rain steps.
TEST(SauseDlg, EntriesReachTheDriverOnlyWhenAllAreRead)
{
    auto good = [] {
        CSauseDlg::Entry e;
        e.dtMax = CString(u"0.5");
        e.soils = {{CString(u"0.01"), CString(u"0.005"), CString(u""), CString(u"1"), CString(u"0.5")}};
        // Four rows are typed but two steps are expected: (0, 0) and (2, 30) are read, the blank
        // third row stops the reading, and (9, 9) after it never reaches the driver.
        e.rain = {{CString(u"0"), CString(u"0")}, {CString(u"2"), CString(u"30")}, {CString(), CString()},
            {CString(u"9"), CString(u"9")}}; // the blank row ends the pattern
        return e;
    };
    const struct
    {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing. One
        // that captured a variable would not convert to this type.
        void (*spoil)(CSauseDlg::Entry&);
        const char16_t* message;
    } cases[] = {
        {"good", [](CSauseDlg::Entry&) {}, u""},
        {"no step", [](CSauseDlg::Entry& e) { e.dtMax = CString(); },
            u"最大時間刻みを 0 より大きい数値で入力してください。"},
        {"kx text", [](CSauseDlg::Entry& e) { e.soils[0][0] = CString(u"abc"); },
            u"1行目の地層の値が数値ではありません。"},
        {"zero pitch", [](CSauseDlg::Entry& e) { e.soils[0][3] = CString(u"0"); },
            u"1行目のメッシュ幅は 0 より大きい値で入力してください。"},
        {"rain without time", [](CSauseDlg::Entry& e) { e.rain[1][0] = CString(); },
            u"2行目の降雨の時刻と強度が読めません。"},
    };
    for (const auto& t : cases) {
        CSauseDriver d;
        d.m_dtMax = 3;
        CSauseDlg::Entry e = good();
        t.spoil(e);
        CString message;
        const bool ok = CSauseDlg::Apply(e, d, message);
        EXPECT_EQ(message, CString(t.message)) << t.name;
        EXPECT_EQ(ok, message.IsEmpty()) << t.name;
        EXPECT_EQ(d.m_dtMax, ok ? 0.5 : 3) << t.name;
        EXPECT_EQ(d.m_steps.GetSize(), ok ? 2 : 0) << t.name;
        if (ok) {
            EXPECT_EQ(d.GetSoil(0)->m_ky, 0.005);
            EXPECT_EQ(d.GetSoil(0)->m_ss, 0); // blank storage: none
            EXPECT_EQ(d.m_steps.GetAt(1)->m_rain, 30);
        }
    }
}

TEST(SauseDlg, TheWindowAnalysesTheSlopeUnderRain)
{
    CConditionList cl;
    CCase c;
    MakePlanSlope(cl, c);
    AddPlanWater(cl, c);
    // The strata must be recognised before the dialog calculates. Without this step the
    // calculation stops with a message, and the check for zero message boxes fails.
    ASSERT_GT(cl.CreateTisoPoly(0), 0);
    CSauseDriver d;
    CSauseProp& s = d.MakeSoil(0);
    s.m_kx = s.m_ky = 1e-2;
    s.m_meshY = 0.5;
    // Three steps at times 0, 2 and 4 give the three results expected at the end. Index 2, checked
    // there for inflow, is the step at time 4 with rain 30.
    for (auto [t, r] : {std::pair {0.0, 0.0}, {2.0, 30.0}, {4.0, 30.0}}) {
        CSauseRainData* step = d.m_steps.AddNew();
        step->m_time = t;
        step->m_rain = r;
    }
    CMessageBoxRecorder boxes;
    // The case view it asks for the result's detail and the circles' print items.
    CWnd view;
    std::vector<std::pair<UINT, LPARAM>> asked;
    // The message number is captured by value because the loop variable is gone when the handler
    // runs, while the list is captured by reference and so has to outlive the dialog's run.
    for (UINT m : {UINT(WM_TAISAKU_DETAIL), UINT(WM_TAISAKU_REPEAT_PRINT)})
        view.SetMessageHandler(m, [&asked, m](WPARAM, LPARAM l) -> LRESULT {
            asked.push_back({m, l});
            return 0;
        });
    // The runner stands in for the user: DoModal hands it the dialog, and it must close the dialog
    // itself, here with IDCANCEL. It is set for all dialogs, so the previous one is kept and put
    // back afterwards.
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& dlg) {
        testsupport::WindowDriver driver(dlg);
        driver.Click(CSauseDlg::IDC_CALC);
        EXPECT_EQ(boxes.Count(), 0) << boxes.LastText().ToUtf8();
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
            driver.Window()->grab().toImage().save(
                QString::fromLocal8Bit(grab) + QStringLiteral("/seepage-dialog.png"));
        // Both buttons are pressed after the calculation, when there is a result to show. The
        // order of the clicks matters, as the recorded messages are compared as a sequence.
        driver.Click(CSauseDlg::IDC_DETAIL);
        driver.Click(CSauseDlg::IDC_ARC_PRINT);
        driver.Click(IDCANCEL);
    });
    CSauseDlg dlg(&view);
    dlg.SetData(&d, &cl, &c, nullptr);
    dlg.DoModal();
    CDialog::SetRunner(previous);
    EXPECT_TRUE(dlg.IsCalculated());
    ASSERT_TRUE(d.IsResult());
    ASSERT_EQ(d.m_results.GetSize(), 3);
    EXPECT_GT(d.m_steps.GetAt(2)->m_inflow, 0);
    EXPECT_NE(d.m_results.GetAt(2)->GetFs(0), -9e32);
    EXPECT_EQ(asked, (std::vector<std::pair<UINT, LPARAM>> {{WM_TAISAKU_DETAIL, 1}, {WM_TAISAKU_REPEAT_PRINT, 0}}));
}
