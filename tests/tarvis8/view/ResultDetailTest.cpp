// The details of a stability result that the case view shows for a
// countermeasure flow (the values are computed again on a copy of the
// case), the anchor checks' details, and the figures of both.
#include "ViewFixture.h"
#include "common/TurnedLabels.h"
#include "dialogs/result/CalcSafetyRateAnchorDlg.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "dialogs/result/GraphRu.h"
#include "framework/Clipboard.h"
#include "framework/DCRecorder.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "outside/ui/arnplan/TakuchiDlg.h"
#include "outside/ui/arnplan/TansuiDlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// A circular slip face, made the case's active one.
arn::CSpSlideFace* ActiveCircle(arn::CConditionList& cl, arn::CCase& c, double xc, double yc, double r)
{
    // The list creates shapes by kind and returns the general type, hence the cast. The returned
    // pointer lets a test move the circle later without creating another shape.
    auto* circle = static_cast<arn::CSpSlideFace*>(cl.CreateShape(arn::kSlideFace, CString(u"円弧")));
    // The new shape is the last of its kind, so its index is the count less one; the case refers
    // to the shape by that index.
    c.SetActive(arn::kSlideFace, cl.GetShapeSize(arn::kSlideFace) - 1);
    circle->SetOR(xc, yc, r);
    return circle;
}

// The residual-resistance figure of the case drawn over the area as the
// result dialog draws it (a page's area in twips); *device, when given,
// takes the area in the recorder's pixels.
CDCRecorder DrawGraphRu(const arn::CCase& c, arn::CConditionList& cl, CRect area = CRect(10, 10, 610, 810),
    bool twips = false, CSize size = CSize(700, 900), CRect* device = nullptr)
{
    // The figure is drawn from a calculation on a copy, so the caller's case stays as it was. The
    // driver keeps pointers to the copy and the condition list, and both outlive the drawing.
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96, size);
    arn::CCase work(c);
    arn::CCalcDriver driver;
    driver.SetDataPtr(&work, &cl);
    CGraphRu graph;
    // The mapping mode has to be set before the draw area, because the area is given in the DC's
    // units together with the DC.
    if (twips)
        dc.SetMapMode(MM_TWIPS);
    graph.SetDrawArea(area.left, area.top, area.right, area.bottom, &dc);
    graph.Draw(&driver);
    if (device) {
        *device = area;
        // Must happen while the DC still has its mapping mode. At 96 dpi a pixel is 15 twips, so
        // the page area (500, -500, 10500, -14000) becomes about (33, 33, 700, 933); the sign of y
        // turns round, and normalizing puts the edges in order.
        dc.LPtoDP(device);
        device->NormalizeRect();
    }
    dc.Detach();
    return rec;
}

} // namespace

TEST_F(ViewTest, ResultDetailShowsTheSeepageCaseUnderRainfall)
{
    // The helper's fatal failures end the helper alone; the wrapper makes them end the test as
    // well, before the pointers it sets up are used.
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CSauseDriver& seepage = m_view->GetTaisakukou()->GetSause();
    *seepage.GetCase() = *m_case;
    // Set after the case is copied, so the seepage case has no seismic state even if the
    // document's case has one.
    seepage.GetCase()->SetQuake(0);
    seepage.SetConditionList(&Cl());
    // What the designated slip gives the same case.
    arn::CCase expected(*seepage.GetCase());
    // The expected figures come from a second copy run through the calculation directly, with the
    // planned factors of that copy, so the dialog is checked against the calculation and not
    // against fixed numbers.
    arn::CCalcDriver driver;
    driver.SetDataPtr(&expected, &Cl());
    driver.CreateCalc(expected);
    double fs = 0, fsq = 0, pr = 0, prq = 0;
    driver.KeisanFsPr(fs, fsq, pr, prq, expected.m_PFs[0], expected.m_PFs[1]);
    // Kept to show afterwards that opening the details did not write computed values into the
    // seepage case.
    const double before = seepage.GetCase()->m_Fs[0];
    bool shown = false;
    m_script = [&](CDialog& d) {
        shown = true;
        auto& dlg = static_cast<CCalcSafetyRateDlg&>(d);
        EXPECT_EQ(d.GetWindowText().Find(CString(u"詳細情報 (浸透流解析 : ")), 0);
        const CResultValueTable table = dlg.MakeValues();
        // Fatal, because row 12 is read directly below. Inside the script a failed ASSERT leaves
        // the script and not the test.
        ASSERT_EQ(table.rows.size(), size_t(CCalcSafetyRateDlg::kRows));
        // The second argument picks the format of the quantity: 13 for a safety factor and 25 for
        // Pr, in the same way as the table formats its own cells.
        EXPECT_EQ(table.CellText(0, 0), CResultValueTable::ValueText(fs, 13));
        EXPECT_EQ(table.CellText(2, 0), CResultValueTable::ValueText(pr, 25));
        // No seismic state: its column is all "---"; no C-φ set: "---".
        for (int r = 0; r < CCalcSafetyRateDlg::kRows; ++r)
            EXPECT_EQ(table.CellText(r, 1), CString(u"---"));
        // Row 3, a strength that has no value here, is blank in the normal column too.
        EXPECT_EQ(table.CellText(3, 0), CString(u"---"));
        EXPECT_FALSE(table.rows[12].shown) << "S(Pr) belongs to Bishop and Janbu";
        // The clipboard names the rainfall column and writes what the
        // seismic mode leaves out as " - ", a blank strength as "-".
        const CString text = table.ClipboardText(CString(u"項目 \t 説明 \t 記号 \t 単位 \t 降雨時 \t 地震時\n"));
        // The two dashes differ on purpose: a plain "-" for the value that is missing, and " - "
        // with blanks for the seismic column that does not apply.
        EXPECT_TRUE(text.Find(CString(u"逆算区間のすべり面強度\t逆算値\tC\tkN/㎡\t-\t - \n")) > 0) << text.ToUtf8();
        // A row that is not shown in the table is left out of the copied text as well.
        EXPECT_LT(text.Find(CString(u"S(Pr)")), 0);
        GrabDialog(d, QStringLiteral("safetyrate.png"));
        d.EndDialog(IDCANCEL);
    };
    // The LPARAM picks the result, 1 being the seepage one. The dialog is modal, so the script has
    // finished when the call returns.
    m_view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(seepage.GetCase()->m_Fs[0], before) << "the case is left as it was";
    // The other results open nothing (no ponding level is chosen).
    shown = false;
    // The script is still installed, so a dialog opened by mistake would set the flag again.
    for (LPARAM which : {0, 2, 3})
        m_view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, which);
    EXPECT_FALSE(shown);
    m_script = nullptr;
}

TEST_F(ViewTest, ResultDetailShowsTheChosenPondingLevel)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CTansuiData& ponding = m_view->GetTaisakukou()->GetTansui();
    ponding.m_nMode = 2;
    // Levels at two of the five rows, 14 and 6, describe how the water moves; the table is turned
    // into separate levels by the calculation, which yields three for the falling phase.
    ponding.m_rows[0].WL = 14;
    ponding.m_rows[4].WL = 6;
    ponding.m_rows[0].downP = 4;
    ponding.m_rows[4].upP = 4;
    ponding.m_rows[0].downRest = 50;
    ponding.Keisan(Cl(), *m_case);
    ASSERT_EQ(ponding.GetArrayDownNum(), 3);
    // The lowest level of the falling phase, its water left in the slope.
    ponding.m_nState = 1;
    // Steps count from 0, so 2 is the last of the three falling levels.
    ponding.m_nActiveStep = 2;
    // A reference into the plan's own results; another calculation of the plan before the dialog
    // opens could leave it pointing at replaced data.
    const arn::CTansui& step = *ponding.GetArrayDown().GetAt(2);
    ASSERT_EQ(step.m_nStatus, arn::kCalcOk);
    // A full copy taken after the plan's calculation, so the later comparison covers what the
    // detail dialog does and nothing earlier.
    const arn::CCase before(*m_case);
    bool shown = false;
    m_script = [&](CDialog& d) {
        shown = true;
        const CResultValueTable t = static_cast<CCalcSafetyRateDlg&>(d).MakeValues();
        EXPECT_EQ(t.CellText(0, 0), CResultValueTable::ValueText(step.m_RD[0], 13)) << "the level's own Fs";
        EXPECT_EQ(t.CellText(2, 0), CResultValueTable::ValueText(step.m_Pr[0], 25));
        // Find must return more than 0: the word for ponding stands inside the title, after its
        // opening words.
        EXPECT_TRUE(d.GetWindowText().Find(CString(u"湛水")) > 0) << d.GetWindowText().ToUtf8();
        // A ponding calculation offers no seismic figures.
        static_cast<CCalcSafetyRateDlg&>(d).ShowPage(1);
        // Checked on page 1, where a result with a seismic state offers this choice; on page 0 its
        // absence would prove nothing.
        EXPECT_FALSE(d.GetDlgItem(CResultDetailDlg::IDC_SEISMIC)->IsWindowVisible());
        GrabDialog(d, QStringLiteral("ponding-detail.png"));
        d.EndDialog(IDCANCEL);
    };
    // LPARAM 0 asks for the ponding result, which the plan's state and active step narrow down to
    // one level.
    m_view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_case->m_tansuiLevels, before.m_tansuiLevels) << "the case is left as it was";
    EXPECT_EQ(m_case->m_nCalcType, before.m_nCalcType);
    // No level chosen: nothing opens.
    ponding.m_nActiveStep = -1;
    shown = false;
    m_view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 0);
    EXPECT_FALSE(shown);
    m_script = nullptr;
}

TEST_F(ViewTest, PondingPlanDetailAsksTheViewForTheActiveRowsLevel)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CTansuiData& ponding = m_works->GetTansui();
    ponding.m_rows[0].WL = 14;
    ponding.m_rows[4].WL = 6;
    ponding.m_rows[0].downP = 4;
    ponding.m_rows[4].upP = 4;
    ponding.m_rows[0].downRest = 50;
    // The table lists three rising levels, then three falling ones.
    std::vector<CString> detailFs;
    // Records which phase and step the plan points at when the details open: first the state, 0
    // rising and 1 falling, then the step counted from 0.
    std::vector<std::pair<int, int>> asked;
    // The plan dialog runs first and its detail button opens the details from within, so the
    // script is entered again before the first call has ended.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CCalcSafetyRateDlg::IDD) {
            // Read while the details are open, because the table exists just for the level chosen
            // at that moment.
            detailFs.push_back(static_cast<CCalcSafetyRateDlg&>(d).MakeValues().CellText(0, 0));
            asked.emplace_back(ponding.m_nState, ponding.m_nActiveStep);
            d.EndDialog(IDCANCEL);
            return;
        }
        if (d.GetTemplateId() != arn::CTansuiDlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        // The dynamic cast checks that the control really is a grid, since its active row is set
        // below.
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(arn::CTansuiDlg::IDC_RESULT));
        ASSERT_NE(grid, nullptr);
        EXPECT_FALSE(d.GetDlgItem(arn::CTansuiDlg::IDC_DETAIL)->IsWindowEnabled()) << "no results yet";
        // The calculation fills the grid, and having results is what enables the detail button.
        d.SendMessage(WM_COMMAND, arn::CTansuiDlg::IDC_CALC, 0);
        EXPECT_TRUE(d.GetDlgItem(arn::CTansuiDlg::IDC_DETAIL)->IsWindowEnabled());
        // Grid rows count from 1 and run through both phases: row 5 is 5 - 3 = 2, the second
        // falling level, so step 1; row 2 is step 1 of the rising phase. The order makes the phase
        // change between two requests that share the same step number.
        for (long row : {5L, 2L, 7L}) {
            grid->SetActiveRow(row);
            d.SendMessage(WM_COMMAND, arn::CTansuiDlg::IDC_DETAIL, 0);
        }
        d.EndDialog(IDCANCEL);
    };
    // The flows are shared by the whole program, so the ones installed before are kept and put
    // back after the command.
    arn::ITaisakuFlows* previous = arn::GetTaisakuFlows();
    arn::InstallTaisakuFlows();
    // This command opens the ponding plan's dialog through the installed flows; the whole script
    // runs inside the call.
    m_view->SendMessage(WM_COMMAND, 32962, 0);
    arn::SetTaisakuFlows(previous);
    m_script = nullptr;
    // Both counts are fatal, since the second level of each phase is read further down.
    ASSERT_EQ(ponding.GetArrayUpNum(), 3);
    ASSERT_EQ(ponding.GetArrayDownNum(), 3);
    // Row 5 is the second falling level, row 2 the second rising one; row 7
    // has no level and opens nothing.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>> {{1, 1}, {0, 1}}));
    // Row 7 opened no details, so two texts are expected for three requests.
    ASSERT_EQ(detailFs.size(), 2u);
    // The texts follow the order of the requests, so the falling level comes first.
    EXPECT_EQ(detailFs[0], CResultValueTable::ValueText(ponding.GetArrayDown().GetAt(1)->m_RD[0], 13));
    EXPECT_EQ(detailFs[1], CResultValueTable::ValueText(ponding.GetArrayUp().GetAt(1)->m_RD[0], 13));
}

TEST_F(ViewTest, ResidentialLandPlanDetailAsksTheViewForTheActiveRowsSet)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CTakuchiData& plan = m_works->GetTakuchi();
    plan.m_XO = 30;
    plan.m_YO = 30;
    // The plan gets a centre and a seismic coefficient of its own, apart from the case's.
    plan.m_Kh = 0.2;
    std::vector<CString> detailFs;
    // Holds the index of the active result set at the moment the details open.
    std::vector<int> asked;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CCalcSafetyRateDlg::IDD) {
            detailFs.push_back(static_cast<CCalcSafetyRateDlg&>(d).MakeValues().CellText(0, 0));
            asked.push_back(plan.GetActive());
            d.EndDialog(IDCANCEL);
            return;
        }
        if (d.GetTemplateId() != arn::CTakuchiDlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(arn::CTakuchiDlg::IDC_RESULT));
        ASSERT_NE(grid, nullptr);
        EXPECT_FALSE(d.GetDlgItem(arn::CTakuchiDlg::IDC_DETAIL)->IsWindowEnabled()) << "no results yet";
        // Two result sets; the last is active.
        d.SendMessage(WM_COMMAND, arn::CTakuchiDlg::IDC_CALC, 0);
        // A second calculation adds a set instead of replacing the first, and makes the new one
        // active.
        d.SendMessage(WM_COMMAND, arn::CTakuchiDlg::IDC_CALC, 0);
        EXPECT_EQ(plan.GetActive(), 1);
        EXPECT_TRUE(d.GetDlgItem(arn::CTakuchiDlg::IDC_DETAIL)->IsWindowEnabled());
        // Choosing row 1 must move the active set from index 1 back to 0 before the details open,
        // which shows that the request follows the grid row and not the latest calculation.
        for (long row : {1L, 3L}) {
            grid->SetActiveRow(row);
            d.SendMessage(WM_COMMAND, arn::CTakuchiDlg::IDC_DETAIL, 0);
        }
        d.EndDialog(IDCANCEL);
    };
    arn::ITaisakuFlows* previous = arn::GetTaisakuFlows();
    arn::InstallTaisakuFlows();
    // Opens the residential-land plan's dialog; both calculations and both detail requests happen
    // before this returns.
    m_view->SendMessage(WM_COMMAND, 33088, 0);
    arn::SetTaisakuFlows(previous);
    m_script = nullptr;
    ASSERT_EQ(plan.GetResSize(), 2);
    // Row 1 is the first set; row 3 has none and opens nothing.
    EXPECT_EQ(asked, (std::vector<int> {0}));
    ASSERT_EQ(detailFs.size(), 1u);
    // Index 0 is the set of row 1, so the dialog showed that set's own safety factor.
    EXPECT_EQ(detailFs[0], CResultValueTable::ValueText(plan.GetActiveRes(0)->Fs[0], 13));
}

TEST(ResultValueTableTest, ValueTextMarksWhatCannotBeShown)
{
    // Two kinds of mark are told apart: dashes for a value that is missing and a row of # for one
    // that cannot be written. Which applies depends on the item as well as the value, as -9e32
    // gives dashes for item 3 but # for item 22.
    const struct
    {
        double value;
        int item;
        const char16_t* grid;
        const char16_t* clipboard;
    } cases[] = {
        {-9e32, 3, u"---", u"-"},
        {9e32, 11, u"---", u"-"},
        {-9e32, 22, u"########", u"########"},
        {0, 13, u"########", u"########"},
        {100000, 13, u"########", u"########"},
        {100000, 25, u"########", u"########"},
        {-100000, 25, u"########", u"########"},
    };
    // The grid and the clipboard share the # mark and differ in the dashes, "---" against "-".
    for (const auto& c : cases) {
        EXPECT_EQ(CResultValueTable::ValueText(c.value, c.item), CString(c.grid)) << c.value << " " << c.item;
        EXPECT_EQ(CResultValueTable::FormatResultValue(c.value, c.item), CString(c.clipboard)) << c.value;
    }
    // The other side of the limits: an ordinary safety factor is written, and so is -99999 where
    // -100000 no longer fits.
    EXPECT_NE(CResultValueTable::ValueText(1.2, 13), CString(u"########"));
    EXPECT_NE(CResultValueTable::ValueText(-99999, 25), CString(u"########"));
}

namespace {

// The check's anchors: one row on the slope face, computed on the case.
void ResultDetailAnchors(arn::CAnchorData& data, const arn::CConditionList& cl, const arn::CCase& c)
{
    // The area belongs to the data's list; the pointer is used just to fill it in.
    arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
    area->m_x1 = 28;
    area->m_y1 = 14;
    // The row runs along the face at a height of 14 and its ends differ by a millionth, so it has
    // a direction while lying practically at one point.
    area->m_x2 = 28.000001;
    area->m_y2 = 14;
    area->m_nCount = 1;
    area->m_theta = 20;
    area->m_Td = 100;
    area->m_pitch = 2;
    // The anchors for the calculation are made from the areas, so the area must be complete before
    // this call, and the call must come before the calculation, which stores its result in the
    // same data.
    data.MakeCalcAnchors();
    arn::CAnchorDriver::KeisanAnchor(cl, c, data);
}

} // namespace

TEST_F(ViewTest, AnchorDetailShowsEachChecksPlannedFactorsAndPutsTheCaseBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenSeismicTarget(1));
    // Three different pairs of planned factors, for the case, the anchor check and the cut's
    // check, let the table below tell which of them the dialog used.
    m_case->m_PFs = {1.2, 1.0};
    arn::CAnchorData& anchor = m_works->GetAnchor();
    anchor.m_pFs = {1.5, 1.1};
    ResultDetailAnchors(anchor, Cl(), *m_case);
    // The expectations below read this result, so the test stops if the anchors could not be
    // computed.
    ASSERT_TRUE(anchor.GetResult().IsValid());
    arn::CAnchorData& cut = m_works->GetProjectCutAnc().m_anchor;
    cut.m_pFs = {1.3, 1.05};

    // Requests 0 and 1 take the anchor check's factors, 2 the cut's and 3 the case's own. For 1
    // and 2 the seismic column has no planned factor, even though the cut's data holds 1.05.
    const struct
    {
        LPARAM which;
        double pfs, pfsq; // -9e32: "---"
        bool anchorFs;
    } cases[] = {
        {0, 1.5, 1.1, true},
        {1, 1.5, -9e32, true},
        {2, 1.3, -9e32, false}, // the cut's anchors were not computed
        {3, 1.2, 1.0, true},
    };
    for (const auto& k : cases) {
        bool shown = false;
        m_script = [&](CDialog& d) {
            shown = true;
            // Fatal, because the cast below is unchecked and a dialog of another kind would be
            // read as the wrong type.
            ASSERT_EQ(d.GetTemplateId(), UINT(CCalcSafetyRateAnchorDlg::IDD));
            auto& dlg = static_cast<CCalcSafetyRateAnchorDlg&>(d);
            EXPECT_EQ(d.GetWindowText().Find(CString(u"詳細情報 (ケース1 : ")), 0);
            const CResultValueTable t = dlg.MakeValues();
            ASSERT_EQ(t.rows.size(), size_t(CCalcSafetyRateAnchorDlg::kRows));
            EXPECT_EQ(t.CellText(1, 0), CResultValueTable::ValueText(k.pfs, 14)) << k.which;
            // The same marker that stands for a missing value in the data stands for dashes here,
            // so the row that depends on the planned factor is blank along with it.
            if (k.pfsq == -9e32) {
                EXPECT_EQ(t.CellText(1, 1), CString(u"---"));
                EXPECT_EQ(t.CellText(2, 1), CString(u"---"));
            } else {
                EXPECT_EQ(t.CellText(1, 1), CResultValueTable::ValueText(k.pfsq, 14));
            }
            // The safety factor with the anchors is the current result's.
            const arn::CArcAnchorResult& r = k.which == 2 ? cut.GetResult() : anchor.GetResult();
            // Row 3 holds the factor with anchors. Without a computed result both its columns are
            // dashes, which the cut's request shows.
            EXPECT_EQ(t.CellText(3, 0), k.anchorFs ? CResultValueTable::ValueText(r.m_AFs[0], 13) : CString(u"---"));
            EXPECT_EQ(t.CellText(3, 1), k.anchorFs ? CResultValueTable::ValueText(r.m_AFs[1], 13) : CString(u"---"));
            if (k.anchorFs) {
                EXPECT_EQ(t.CellText(0, 0), CResultValueTable::ValueText(r.m_Fs[0], 13)) << "the slip without anchors";
            }
            // The copied text and the pages are checked for one request; the layout does not
            // depend on which factors were chosen.
            if (k.which == 0) {
                const CString text = t.ClipboardText(CString(u"項目\n"));
                EXPECT_EQ(text.Find(CString(u"項目\n安全率\t安全率\tFs\t \t")), 0) << text.ToUtf8();
                EXPECT_TRUE(text.Find(CString(u"アンカー安全率\t安全率\tancFs\t \t")
                                + CResultValueTable::FormatResultValue(r.m_AFs[0], 13))
                    > 0);
                // The figures' state is offered on the figure page only.
                EXPECT_FALSE(d.GetDlgItem(CResultDetailDlg::IDC_SEISMIC)->IsWindowVisible());
                // The page switch is what reveals the choice of state, so visibility is checked
                // before and after it.
                dlg.ShowPage(1);
                EXPECT_TRUE(d.GetDlgItem(CResultDetailDlg::IDC_SEISMIC)->IsWindowVisible());
                EXPECT_FALSE(d.GetDlgItem(CResultDetailDlg::IDC_VALUES)->IsWindowVisible());
                GrabDialog(d, QStringLiteral("anchordetail-figures.png"));
                dlg.ShowPage(0);
                GrabDialog(d, QStringLiteral("anchordetail.png"));
            }
            d.EndDialog(IDCANCEL);
        };
        m_view->SendMessage(CARNwinView::WM_ANCHOR_DETAIL, 0, k.which);
        EXPECT_TRUE(shown) << k.which;
        // The dialog works with the request's planned factors, so after each request the
        // document's case must again hold 1.2 and 1.0.
        EXPECT_EQ(m_case->m_PFs[0], 1.2) << "the case gets its planned factors back";
        EXPECT_EQ(m_case->m_PFs[1], 1.0);
    }
    // Seismic mode 0: the seismic column is "---" throughout.
    m_case->SetQuake(0);
    bool shown = false;
    m_script = [&](CDialog& d) {
        shown = true;
        const CResultValueTable t = static_cast<CCalcSafetyRateAnchorDlg&>(d).MakeValues();
        for (int r = 0; r < CCalcSafetyRateAnchorDlg::kRows; ++r)
            EXPECT_EQ(t.CellText(r, 1), CString(u"---")) << r;
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(CARNwinView::WM_ANCHOR_DETAIL, 0, 0);
    EXPECT_TRUE(shown);
    // Other requests open nothing.
    shown = false;
    // Request 4 is past the four known ones, and nothing may open although the anchor result is
    // valid.
    m_view->SendMessage(CARNwinView::WM_ANCHOR_DETAIL, 0, 4);
    EXPECT_FALSE(shown);
    m_script = nullptr;
}

TEST_F(ViewTest, AnchorDetailOfACutShowsTheStateOfItsCurrentStep)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_case->SetQuake(0);
    // The combined calculation further down works on the target case, so it is named before the
    // plan is filled in.
    m_works->SetTargetCase(m_case);
    // The crest cut down to 17 in two steps.
    arn::CShape* planned = Cl().CreateShape(arn::kTerrain, CString(u"計画地形"));
    // The planned ground is level at 17 as far as x 24, falls to 5 at x 40 and stays level to 60.
    for (auto [x, y] : {std::pair {0.0, 17.0}, {24.0, 17.0}, {40.0, 5.0}, {60.0, 5.0}})
        planned->Add(x, y);
    arn::CProjectCutAncData& cut = m_works->GetProjectCutAnc();
    arn::CProjectLineBase& base = cut.m_cut.GetBase();
    cut.m_cut.m_y1 = 20;
    // The working case is copied after the seismic mode was set, so it inherits that mode. Only
    // the copy is then switched to the planned ground, the last terrain created.
    base.m_work = *m_case;
    base.m_work.SetActive(arn::kTerrain, Cl().GetShapeSize(arn::kTerrain) - 1);
    // The state before the cut is a separate copy that still has the original ground.
    base.m_before = std::make_unique<arn::CCase>(*m_case);
    base.m_steps.resize(2);
    // The levels go down from step to step: the first cut reaches 18.5 and the second 17, the
    // height of the planned crest.
    base.m_steps[0].m_checkY = 18.5;
    base.m_steps[1].m_checkY = 17;
    // The mode selects what Keisan computes; with this one it fills the steps of the cut's anchor
    // check, as the validity checks below confirm.
    m_works->SetMode(13);
    ASSERT_TRUE(m_works->Keisan(Cl(), *m_case));
    // A reference into the plan, so it shows the steps as the calculation left them; both results
    // must be valid before their numbers are compared.
    const std::vector<arn::CAnchorStep>& steps = cut.m_anchor.GetSteps();
    ASSERT_TRUE(steps[0].m_result.IsValid());
    ASSERT_TRUE(steps[1].m_result.IsValid());
    // The steps differ, so the details show which one they describe.
    ASSERT_GT(std::abs(steps[0].m_result.m_Fs[0] - steps[1].m_result.m_Fs[0]), 1e-3);
    // The last step comes first and then the first, so a dialog that ignored the current step
    // would fail in one of the two rounds.
    for (int step : {1, 0}) {
        cut.m_anchor.m_nCurrentStep = step;
        bool shown = false;
        m_script = [&](CDialog& d) {
            shown = true;
            const CResultValueTable t = static_cast<CCalcSafetyRateAnchorDlg&>(d).MakeValues();
            EXPECT_EQ(t.CellText(0, 0), CResultValueTable::ValueText(steps[size_t(step)].m_result.m_Fs[0], 13)) << step;
            d.EndDialog(IDCANCEL);
        };
        // LPARAM 2 asks for the cut's check, which looks up the current step in the plan.
        m_view->SendMessage(CARNwinView::WM_ANCHOR_DETAIL, 0, 2);
        EXPECT_TRUE(shown) << step;
    }
    m_script = nullptr;
    // The planned ground was made active in the working copy alone; the document's case must still
    // refer to terrain 0.
    EXPECT_EQ(m_case->GetActive(arn::kTerrain), 0) << "the document's case keeps its ground";
}

TEST_F(ViewTest, AnchorDetailOfARepeatedArcCaseTakesTheChosenCircleOfThePlansMesh)
{
    ASSERT_NO_FATAL_FAILURE(OpenSeismicTarget(1));
    arn::CAnchorData& anchor = m_works->GetAnchor();
    // A result on the designated slip, which a repeated-arc case must not show.
    ResultDetailAnchors(anchor, Cl(), *m_case);
    ASSERT_TRUE(anchor.GetResult().IsValid());
    // Switched on after the anchors were computed, so a valid result of the designated slip is at
    // hand for the dialog to take by mistake.
    m_case->m_bRepeat = 1;
    auto mesh = std::make_shared<arn::CRepMesh>();
    // The grid numbers multiply to the number of points: 3 × 1 × 1 = 3.
    mesh->m_nx = 3;
    mesh->m_ny = mesh->m_nr = 1;
    mesh->m_points.resize(3);
    // The six factors all differ, so a cell shows both which circle and which state it came from.
    const double fs[3][2] = {{1.31, 1.12}, {1.24, 1.05}, {1.40, 1.20}};
    // Circles through the slope, each other than the designated slip: centre,
    // radius, and where they meet the crest (y 20) and the toe (y 5).
    const double circles[3][5] = {{36, 44, 40, 4.0, 44.89}, {40, 40, 36, 10.07, 48.43}, {38, 42, 38, 7.02, 46.66}};
    for (int i = 0; i < 3; ++i) {
        arn::CRepMeshPoint& p = mesh->m_points[size_t(i)];
        p.ancFs[0] = fs[i][0];
        p.ancFs[1] = fs[i][1];
        p.xc = circles[i][0];
        p.yc = circles[i][1];
        p.r = circles[i][2];
        // The crossings fit the circle: for centre (36, 44) and radius 40 the crest at 20 lies 24
        // below the centre, half the chord is √(1600 - 576) = 32, and 36 - 32 gives 4.0. At the
        // toe √(1600 - 1521) = 8.89 gives 44.89.
        p.xEntry = circles[i][3];
        p.xExit = circles[i][4];
    }
    // The safety factors of the case on a circle, from the calculation.
    const auto circleFs = [&](int i) {
        // Computes on a copy, so asking for the expected value leaves the document's case alone.
        arn::CCase work(*m_case);
        const auto face = mesh->m_points[size_t(i)].GetDrawObj()->TransSpSlide(-1);
        // The case gets a bare pointer to the slip face, so the face has to stay alive until the
        // calculation has run.
        work.SetRepSlideFace(face.get());
        const std::array<double, 4> v = LibraryFsPr(work, Cl());
        return std::array<double, 2> {v[0], v[1]};
    };
    // The factor on the designated slip, kept as the value the details must not show.
    const double designated = anchor.GetResult().m_Fs[0];
    // Covers no mesh, a mesh with no circle chosen, and two different choices, so that a fixed
    // circle would not pass.
    const struct
    {
        bool withMesh;
        int selected; // -1 none
    } cases[] = {{false, -1}, {true, -1}, {true, 1}, {true, 2}};
    for (const auto& k : cases) {
        // Set before the dialog opens, because the details look the choice up in the mesh; with -1
        // there is none.
        mesh->SetSelected(k.selected, k.selected);
        // The plan shares the mesh with the test through the shared pointer; the round without a
        // mesh passes null.
        anchor.SetMesh(k.withMesh ? mesh : nullptr);
        bool shown = false;
        m_script = [&](CDialog& d) {
            shown = true;
            auto& dlg = static_cast<CCalcSafetyRateAnchorDlg&>(d);
            double normal = 0, seismic = 0;
            // The return value tells whether a circle supplied the anchored factors; without a
            // choice it is false and the cells show dashes.
            EXPECT_EQ(dlg.GetAnchorFs(normal, seismic), k.selected >= 0);
            const CResultValueTable t = dlg.MakeValues();
            for (int q = 0; q < 2; ++q)
                EXPECT_EQ(t.CellText(3, q),
                    k.selected >= 0 ? CResultValueTable::ValueText(fs[k.selected][q], 13) : CString(u"---"))
                    << k.withMesh << k.selected << q;
            // The rows without anchors describe the same circle.
            if (k.selected >= 0) {
                const std::array<double, 2> expected = circleFs(k.selected);
                // Makes sure that the chosen circle and the designated slip can be told apart.
                // Were their factors equal, the comparison below would pass even with the wrong
                // slip.
                ASSERT_GT(std::abs(expected[0] - designated), 1e-3);
                for (int q = 0; q < 2; ++q)
                    EXPECT_EQ(t.CellText(0, q), CResultValueTable::ValueText(expected[size_t(q)], 13)) << k.selected;
            }
            d.EndDialog(IDCANCEL);
        };
        m_view->SendMessage(CARNwinView::WM_ANCHOR_DETAIL, 0, 0);
        EXPECT_TRUE(shown);
    }
    m_script = nullptr;
    // The fixture's plan and case are put back to a designated slip without a mesh.
    anchor.SetMesh(nullptr);
    m_case->m_bRepeat = 0;
}

TEST(GraphRuTest, NiceStepTakesTheTableEntryBelow)
{
    // The wanted step is the range over n, and a smaller entry is taken: 45 / 5 = 9 gives 5, and
    // 0.1 / 5 = 0.02 gives 0.01. A tiny range such as 0.001, wanting 0.0002, still gets 0.01.
    const struct
    {
        double range;
        int n;
        double step;
    } cases[] = {
        {10, 8, 1},
        {0.1, 5, 0.01},
        {0.001, 5, 0.01},
        {45, 5, 5},
        {400000, 8, 20000},
        {100000, 1, 100000},
        {30000, 1, 20000},
    };
    for (const auto& k : cases)
        EXPECT_DOUBLE_EQ(CGraphRu::NiceStep(k.range, k.n), k.step) << k.range;
    // As many decimals as the step needs to be written out: 0.05 needs two, 0.2 one and 5 none.
    EXPECT_EQ(CGraphRu::StepDecimals(0.05), 2);
    EXPECT_EQ(CGraphRu::StepDecimals(0.2), 1);
    EXPECT_EQ(CGraphRu::StepDecimals(5), 0);
}

TEST_F(ViewTest, GraphRuDrawsBothFiguresAndAHugeCircleAsSegments)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_case->SetQuake(0);
    // The marker for a missing value stands for no planned factor in either state, and so no Pr
    // line may be drawn.
    m_case->m_PFs = {-9e32, -9e32};
    arn::CSpSlideFace* circle = ActiveCircle(Cl(), *m_case, 35, 32, 29);
    // Moves the one active circle and draws again; since the case refers to the shape by index,
    // the new position takes effect without touching the case.
    auto draw = [&](double xc, double yc, double r) {
        circle->SetOR(xc, yc, r);
        return DrawGraphRu(*m_case, Cl());
    };
    const CDCRecorder rec = draw(35, 32, 29);
    std::vector<QString> texts;
    for (const DCRecord& t : rec.OfKind(DCRecord::Text))
        texts.push_back(t.text);
    // An exact count of one for each, so that a title drawn twice fails just like one left out.
    for (const char* expected : {"スライス分割図", "有効抵抗力図", "Y(m)", "Ru(kN/m)"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString::fromUtf8(expected)), 1) << expected;
    // Two x axes, one under each figure.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("X(m)")), 2);
    // A circle of ordinary size is drawn as a real arc in the slice figure.
    EXPECT_EQ(rec.Count(DCRecord::Arc), 1);
    // No planned safety factor, no Pr line.
    for (const DCRecord& p : rec.OfKind(DCRecord::Polyline))
        EXPECT_NE(p.pen.color, RGB(160, 160, 160));
    // Everything stays inside the rectangle.
    for (const DCRecord& p : rec.records)
        EXPECT_TRUE(p.clipped);

    // A circle of 3 km, nearly straight through the slope.
    const double n = std::hypot(0.43, 1.0);
    // The centre lies 3000 from the point (27.5, 12) in the direction (0.43, 1), at right angles
    // to a line falling 0.43 per metre. The circle thus passes through that point and runs almost
    // straight along such a line.
    const CDCRecorder huge = draw(27.5 + 3000 * 0.43 / n, 12 + 3000 / n, 3000);
    // For so large a radius the slip is drawn as a polyline of five points instead of an arc.
    EXPECT_EQ(huge.Count(DCRecord::Arc), 0);
    EXPECT_TRUE(std::any_of(huge.records.begin(), huge.records.end(),
        [](const DCRecord& r) { return r.kind == DCRecord::Polyline && r.points.size() == 5; }));
}

TEST_F(ViewTest, GraphRuLabelsTheHeightsDownToASlipBelowDatum)
{
    // The circle about (38, 28) of radius 29 cuts the slope at x 10.13 and
    // 55.66 and reaches y = -1: the heights step by 5 (a width of 45.5 ×
    // 1.1 over 8 divisions), so the y axis, from -1 up, is labelled 0, 5,
    // 10 and on, its lowest label 0 just above the axis.
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_case->SetQuake(0);
    ActiveCircle(Cl(), *m_case, 38, 28, 29);
    const CDCRecorder rec = DrawGraphRu(*m_case, Cl());
    // The upper half holds the slice figure; its x labels start at 15.
    QStringList heights;
    // Picks the height labels: the area runs from 10 to 810, so its upper half ends at 410, and
    // the escapement of 0 leaves out the turned x labels. The axis title and the figure title are
    // excluded by their text.
    for (const DCRecord& t : rec.OfKind(DCRecord::Text))
        if (t.rect.top < 410 && t.escapement == 0 && t.text != QStringLiteral("Y(m)")
            && t.text != QStringLiteral("スライス分割図"))
            heights << t.text;
    // The first three suffice, because they show that the labelling starts at 0 and not at the
    // axis's lower end, and that the step is 5.
    EXPECT_EQ(heights.mid(0, 3).join(u' ').toStdString(), "0 5 10");
}

TEST_F(ViewTest, GraphRuKeepsItsTurnedXLabelsClearOfTheTicksAndTheTitles)
{
    // On the screen (y down) and on a y-up page the turned labels under the
    // x axes touch no axis or tick line and no figure title, and both
    // titles stand whole inside the drawing rectangle (it clips them).
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_case->SetQuake(0);
    ActiveCircle(Cl(), *m_case, 35, 32, 29);
    const QStringList titles {QStringLiteral("有効抵抗力図"), QStringLiteral("スライス分割図")};
    // The same checks run on both kinds of surface, since turned text extends the other way when y
    // points up.
    for (const bool page : {false, true}) {
        // Adds the surface to the failure messages, which would otherwise read the same in both
        // rounds.
        SCOPED_TRACE(page ? "page" : "screen");
        CRect area;
        // The area comes back in pixels, the unit of the recorded texts, so that the page round
        // can be compared as well.
        const CDCRecorder rec = DrawGraphRu(*m_case, Cl(),
            page ? CRect(500, -500, 10500, -14000) : CRect(10, 10, 610, 810), page, CSize(800, 1000), &area);
        int turned = 0;
        // The helper looks for turned texts that touch a line or one of the given titles and also
        // reports how many turned texts it met.
        const QStringList clashes = testsupport::TurnedTextClashes(rec, titles, &turned);
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
        // Without this count, a figure with no turned labels at all would pass the clash check.
        EXPECT_GT(turned, 8);
        int shown = 0;
        for (const DCRecord& t : rec.OfKind(DCRecord::Text))
            if (titles.contains(t.text)) {
                ++shown;
                // The text's whole box must lie in the area, not just its anchor, because the
                // figure is clipped there.
                EXPECT_TRUE(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom))
                                .contains(testsupport::TextBox(t)))
                    << t.text.toStdString() << " at " << t.rect.top << " to " << t.rect.bottom;
            }
        // Confirms that both titles were found; otherwise the loop could pass without checking a
        // box.
        EXPECT_EQ(shown, 2);
    }
}

TEST_F(ViewTest, ResultDetailShowsTheResidentialLandMomentsAndItsSliceFigureAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenSeismicTarget(1));
    arn::CTakuchiData& plan = m_works->GetTakuchi();
    plan.m_XO = 30;
    plan.m_YO = 30;
    // The plan's own seismic coefficient, which the details must use for this result without
    // leaving it in the document's case.
    plan.m_Kh = 0.2;
    plan.m_nFormula = 11;
    ASSERT_EQ(plan.Keisan(Cl(), *m_case), arn::kCalcOk);
    // A copy of the result, so the expected values do not depend on what the plan does while the
    // dialog is open.
    const arn::CTakuchiResult r = *plan.GetActiveRes();
    const arn::CCase before(*m_case);
    // A known text on the clipboard, so a copy that does nothing would leave it there and fail the
    // header check below.
    AfxClipboard().SetText(CString(u"前"));
    bool shown = false;
    m_script = [&](CDialog& d) {
        shown = true;
        auto& dlg = static_cast<CCalcSafetyRateDlg&>(d);
        EXPECT_EQ(d.GetWindowText(), CString(u"詳細情報 (ケース1 : 二次元の分割法(修正フェレニウス式))"));
        const CResultValueTable t = dlg.MakeValues();
        // This result has a row count of its own, different from the one the other results are
        // checked against.
        ASSERT_EQ(t.rows.size(), size_t(CCalcSafetyRateDlg::kTakuchiRows));
        // The values are those the residential-land calculation gave,
        // with its own Kh and centre.
        const struct
        {
            int row;
            double normal, seismic; // -1: "---"
            int item;
        } cells[] = {
            {0, r.Fs[0], r.Fs[1], 13},
            {11, -1, r.H, 50},
            {12, r.MR[0], r.MR[1], 52},
            {13, r.MD[0], r.MD[1], 53},
            {14, r.Nd[0], r.Nd[1], 24},
        };
        // Each cell pair is compared through the same formatting as the dialog's, with the
        // quantity's item number; the horizontal force has a seismic value and dashes in the
        // normal column.
        for (const auto& k : cells) {
            EXPECT_EQ(
                t.CellText(k.row, 0), k.normal == -1 ? CString(u"---") : CResultValueTable::ValueText(k.normal, k.item))
                << k.row;
            EXPECT_EQ(t.CellText(k.row, 1), CResultValueTable::ValueText(k.seismic, k.item)) << k.row;
        }
        for (int row = 1; row <= 5; ++row)
            EXPECT_FALSE(t.rows[size_t(row)].shown) << row;
        // The clipboard: the normal column is never the rainfall's, ten
        // lines, the seismic force " - " in the normal state.
        dlg.m_bRainfall = true;
        // The flag asks for the rainfall heading, yet the header must still say the normal state.
        dlg.OnCopyValueTable();
        const CString text = AfxClipboard().GetText();
        EXPECT_EQ(text.Find(CString(u"項目 \t 説明 \t 記号 \t 単位 \t 常時 \t 地震時\n安全率\t安全率\tFs\t \t")), 0)
            << text.ToUtf8();
        // Eleven line ends: the header and ten rows.
        EXPECT_EQ(QString(text).count(QLatin1Char('\n')), 11);
        EXPECT_TRUE(text.Find(CString(u" \tスライスの地震力\tH\tkN/m\t - \t")) > 0);
        EXPECT_TRUE(
            text.Find(CString(u" \t抵抗モーメント\tMR\tkN・m/m\t") + CResultValueTable::FormatResultValue(r.MR[0], 52))
            > 0);
        // The planned factor is among the hidden rows 1 to 5, so its symbol may not appear in the
        // copied text.
        EXPECT_LT(text.Find(CString(u"p.Fs")), 0);
        // Page 1: the slice-division figure alone, no choice of state.
        dlg.ShowPage(1);
        EXPECT_FALSE(d.GetDlgItem(CResultDetailDlg::IDC_SEISMIC)->IsWindowVisible());
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(700, 900));
        // Draws the figures into a recorder through the dialog's own drawing, so the texts can be
        // counted without reading pixels.
        dlg.DrawFigures(dc, CRect(10, 10, 610, 810));
        dc.Detach();
        std::vector<QString> texts;
        for (const DCRecord& k : rec.OfKind(DCRecord::Text))
            texts.push_back(k.text);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("スライス分割図")), 1);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("有効抵抗力図")), 0);
        // A single x axis title, where the page with both figures has two.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("X(m)")), 1);
        GrabDialog(d, QStringLiteral("takuchi-detail-figure.png"));
        dlg.ShowPage(0);
        GrabDialog(d, QStringLiteral("takuchi-detail.png"));
        d.EndDialog(IDCANCEL);
    };
    // LPARAM 2 asks for the residential-land result.
    m_view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 2);
    EXPECT_TRUE(shown);
    // The details used Kh 0.2 and the plan's formula on a copy, and the document's case must show
    // neither.
    EXPECT_EQ(m_case->m_Kh, before.m_Kh) << "the case keeps its own Kh and formula";
    EXPECT_EQ(m_case->m_nCalcType, before.m_nCalcType);

    // Without an active result: the sheet as designed, nothing copied and
    // no figure.
    plan.SetActive(-1);
    // The marker text is put back, because the first round replaced it with the copied table.
    AfxClipboard().SetText(CString(u"前"));
    shown = false;
    m_script = [&](CDialog& d) {
        shown = true;
        auto& dlg = static_cast<CCalcSafetyRateDlg&>(d);
        // The plan still holds its computed set, but none is active; the dialog opens all the same
        // and has no rows.
        EXPECT_TRUE(dlg.MakeValues().rows.empty());
        dlg.OnCopyValueTable();
        // The marker is still there, so copying an empty table leaves the clipboard as it was.
        EXPECT_EQ(AfxClipboard().GetText(), CString(u"前"));
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(700, 900));
        dlg.DrawFigures(dc, CRect(10, 10, 610, 810));
        dc.Detach();
        // With no active result, not even axes or titles are drawn.
        EXPECT_TRUE(rec.records.empty());
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(CARNwinView::WM_RESULT_DETAIL, 0, 2);
    EXPECT_TRUE(shown);
    m_script = nullptr;
}
