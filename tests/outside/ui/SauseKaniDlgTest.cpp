// The simplified seepage setting: its entries make a steady analysis with
// both ends fixed only when all are read, and the countermeasure flow of the
// setting finds the groundwater of the slope. With VELKO_GRAB_DIR set the
// dialog is saved as a picture.
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/ui/arnplan/SauseKaniDlg.h"
#include "TaisakuFlowFixture.h"

#include <gtest/gtest.h>

using namespace arn;

// The right end starts unfixed and no soil exists, so each accepted case has to switch the flag to
// 1 and create soil 0, and each rejected case has to leave both as they were.
TEST(SauseKaniDlg, EntriesMakeASteadyAnalysisOnlyWhenAllAreRead)
{
    const struct
    {
        const char* name;
        const char16_t* pitch;
        const char16_t* k;
        const char16_t* message;
    } cases[] = {
        {"good", u"0.5", u"0.001", u""},
        {"no pitch", u"", u"0.001", u"メッシュ幅を 0 より大きい数値で入力してください。"},
        {"zero pitch", u"0", u"0.001", u"メッシュ幅を 0 より大きい数値で入力してください。"},
        {"blank k", u"0.5", u"", u"1行目の透水係数を 0 より大きい数値で入力してください。"},
        {"negative k", u"0.5", u"-1", u"1行目の透水係数を 0 より大きい数値で入力してください。"},
    };
    for (const auto& t : cases) {
        CSauseDriver d;
        d.m_bFixRight = 0;
        CSauseKaniDlg::Entry e;
        e.pitch = CString(t.pitch);
        // One coefficient is typed per stratum and serves both directions: 0.001 is expected in
        // m_kx and in m_ky.
        e.k = {CString(t.k)};
        CString message;
        const bool ok = CSauseKaniDlg::Apply(e, d, message);
        EXPECT_EQ(message, CString(t.message)) << t.name;
        EXPECT_EQ(ok, message.IsEmpty()) << t.name;
        EXPECT_EQ(d.IsTeijouKeisan(), ok) << t.name;
        EXPECT_EQ(d.m_bFixRight, ok ? 1 : 0) << t.name;
        EXPECT_EQ(d.GetSoil(0) != nullptr, ok) << t.name;
        if (ok) {
            EXPECT_EQ(d.GetSoil(0)->m_kx, 0.001);
            EXPECT_EQ(d.GetSoil(0)->m_ky, 0.001);
            EXPECT_EQ(d.GetSoil(0)->m_meshY, 0.5);
        }
    }
}

TEST_F(TaisakuFlow, SimplifiedSeepageFindsTheSteadyGroundwater)
{
    ASSERT_GT(cl.CreateTisoPoly(0), 0);
    CSauseDriver& d = works.GetSause();
    // Because this value is offered, the test types a pitch and no coefficient. Without it the
    // coefficient entry would have nothing to offer from the analysis.
    d.MakeSoil(0).m_kx = 0.01; // the analysis's own value is offered
    CMessageBoxRecorder boxes;
    Run([&](CDialog& dlg) {
        // A failed assertion here leaves the lambda, not the test, so the rest of the dialog steps
        // are skipped while the checks after Show still run.
        ASSERT_NE(dynamic_cast<CSauseKaniDlg*>(&dlg), nullptr);
        testsupport::WindowDriver driver(dlg);
        dlg.SetDlgItemText(CSauseKaniDlg::IDC_PITCH, CString(u"0"));
        driver.Click(CSauseKaniDlg::IDC_CALC);
        EXPECT_EQ(boxes.LastText(), CString(u"メッシュ幅を 0 より大きい数値で入力してください。"));
        // The rejected pitch must leave the driver untouched, so it is not yet set to a steady
        // analysis at this point.
        EXPECT_FALSE(d.IsTeijouKeisan());
        dlg.SetDlgItemText(CSauseKaniDlg::IDC_PITCH, CString(u"0.5"));
        driver.Click(CSauseKaniDlg::IDC_CALC);
        // The count is still 1 from the pitch of 0: the second click, with 0.5, must add no
        // message of its own.
        EXPECT_EQ(boxes.Count(), 1) << boxes.LastText().ToUtf8();
        Save(dlg, "simplified-seepage-dialog.png");
        driver.Click(IDCANCEL);
    });
    Start(17);
    // The dialog is left with IDCANCEL, yet Show is expected to return IDOK and the works to be
    // modified, since the calculation had already succeeded.
    EXPECT_EQ(Show(), IDOK);
    EXPECT_EQ(works.GetMode(), -1);
    EXPECT_TRUE(works.IsModified());
    ASSERT_TRUE(d.IsResult());
    EXPECT_TRUE(d.IsTeijouKeisan());
    // The sum is 2 when both end flags are 1, so one check covers the two fixed ends.
    EXPECT_EQ(d.m_bFixLeft + d.m_bFixRight, 2);
    EXPECT_FALSE(d.m_steady.m_level.empty());
    EXPECT_NE(d.m_steadyResult.GetFs(0), -9e32);
}
