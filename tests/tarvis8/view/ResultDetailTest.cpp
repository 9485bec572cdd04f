// The details of a stability result that the case view shows for a
// countermeasure flow: the values are computed again on a copy of the case.
#include "ViewFixture.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"

TEST_F(ViewTest, ResultDetailShowsTheSeepageCaseUnderRainfall)
{
    Start();
    arn::CCase* c = SlopeCase(1);
    ASSERT_NE(c, nullptr);
    CARNwinView* view = ViewOf(Docs().back());
    arn::CSauseDriver& seepage = view->GetTaisakukou()->GetSause();
    *seepage.GetCase() = *c;
    seepage.GetCase()->SetQuake(0);
    seepage.SetConditionList(&Cl());
    // What the designated slip gives the same case.
    arn::CCase expected(*seepage.GetCase());
    arn::CCalcDriver driver;
    driver.SetDataPtr(&expected, &Cl());
    driver.CreateCalc(expected);
    double fs = 0, fsq = 0, pr = 0, prq = 0;
    driver.KeisanFsPr(fs, fsq, pr, prq, expected.m_PFs[0], expected.m_PFs[1]);
    const double before = seepage.GetCase()->m_Fs[0];
    bool shown = false;
    m_script = [&](CDialog& d) {
        shown = true;
        auto& dlg = static_cast<CCalcSafetyRateDlg&>(d);
        EXPECT_EQ(d.GetWindowText().Find(CString(u"詳細情報 (浸透流解析 : ")), 0);
        const auto rows = dlg.MakeValues();
        EXPECT_EQ(rows[0].cells[0], CCalcSafetyRateDlg::ValueText(fs, 13));
        EXPECT_EQ(rows[2].cells[0], CCalcSafetyRateDlg::ValueText(pr, 25));
        // No seismic state: its column is all "---"; no C-φ set: "---".
        for (const auto& row : rows)
            EXPECT_EQ(row.cells[1], CString(u"---"));
        EXPECT_EQ(rows[3].cells[0], CString(u"---"));
        EXPECT_FALSE(rows[12].shown) << "S(Pr) belongs to Bishop and Janbu";
        GrabDialog(d, QStringLiteral("safetyrate.png"));
        d.EndDialog(IDCANCEL);
    };
    view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(seepage.GetCase()->m_Fs[0], before) << "the case is left as it was";
    // The other results open nothing.
    shown = false;
    for (LPARAM which : {0, 2, 3})
        view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, which);
    EXPECT_FALSE(shown);
    m_script = nullptr;
}

TEST(CalcSafetyRateDlgTest, ValueTextMarksWhatCannotBeShown)
{
    EXPECT_EQ(CCalcSafetyRateDlg::ValueText(-9e32, 3), CString(u"---"));
    EXPECT_EQ(CCalcSafetyRateDlg::ValueText(-9e32, 22), CString(u"########"));
    EXPECT_EQ(CCalcSafetyRateDlg::ValueText(0, 13), CString(u"########"));
    EXPECT_EQ(CCalcSafetyRateDlg::ValueText(100000, 25), CString(u"########"));
    EXPECT_NE(CCalcSafetyRateDlg::ValueText(1.2, 13), CString(u"########"));
}
