// The countermeasure works' dialog flows: the requests of the case view
// refused without a target case or flows, and the groundwater-level change
// run through its dialog.
#include "TaisakuFlowFixture.h"
#include "common/WindowDriver.h"
#include "framework/Clipboard.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/ui/arnplan/HaneageDlg.h"
#include "outside/ui/arnplan/PerDateGroundWaterDlg.h"
#include "outside/ui/arnplan/ProjectLineDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "outside/ui/arnplan/TakuchiDlg.h"
#include "outside/ui/arnplan/TeikouDlg.h"
#include "outside/ui/arnplan/TikaHenkaDlg.h"

using namespace arn;

// Runs the works' dialogs through scripted users and checks what reaches the works object. Some
// tests call a dialog's static Apply or Keep with typed text and compare the filled data. The
// others pass a script to Run and call Show, which opens the dialog for the current mode; the
// script types, clicks and reads the grids before Show returns. Flows, target case and mode must
// be set before Show. Show returns IDOK when there is something to save, even if the script left
// with Cancel. The tests share the fixture's condition list, case and works, built anew for each
// test.
TEST_F(TaisakuFlow, RequestsWithoutTargetCaseOrFlowsAreRefusedWithAMessage)
{
    // Count is cumulative over the test, so each refusal below must raise it by exactly one: 1
    // after the missing case, 2 after the missing flows.
    CMessageBoxRecorder boxes;
    works.SetMode(3);
    EXPECT_EQ(Show(), IDCANCEL); // no target case
    EXPECT_EQ(boxes.Count(), 1);
    works.SetTargetCase(&c);
    EXPECT_EQ(Show(), IDCANCEL); // no flows installed
    EXPECT_EQ(boxes.Count(), 2);
    // This has to stay above the installation of the flows: the target case is set by now, so the
    // missing flows are what makes the call fail.
    EXPECT_FALSE(works.CreateAncOptionDialogFlow(nullptr, &cl, {&c}, nullptr, nullptr, nullptr, nullptr));
    InstallTaisakuFlows();
    works.SetMode(6); // a flow without a dialog here
    EXPECT_EQ(Show(), IDCANCEL);
    // The text is compared as a whole, so a change of the message's wording has to be made here
    // too.
    EXPECT_EQ(boxes.LastText(), CString(u"この対策工計算の画面はありません。"));
    EXPECT_FALSE(works.IsModified());
    // The view's reply that ends an anchor flow leaves the works unused.
    works.SetMode(12);
    works.DestroyAncOptionDialog();
    EXPECT_FALSE(works.IsUseTaisaku());
}

TEST_F(TaisakuFlow, RemovingThePlannedCutOrFillClearsItsStages)
{
    // Project 0 is the cut and project 1 the fill: DeleteProjectKirido empties the first,
    // DeleteProjectMorido the second.
    CProjectLineData& cut = works.GetProject(0);
    cut.GetBase().m_before = std::make_unique<CCase>();
    cut.GetBase().m_steps.resize(3);
    cut.m_y1 = 5;
    // The fill gets stages of its own, so that a removal of the cut which also emptied the fill
    // would show in the size of 2 checked below.
    works.GetProject(1).GetBase().m_steps.resize(2);
    works.DeleteProjectKirido(nullptr, &cl, nullptr);
    EXPECT_EQ(cut.GetBase().GetBeforeCase(), nullptr);
    EXPECT_EQ(cut.GetBase().GetSize(), 0);
    EXPECT_EQ(cut.m_y1, 5); // the settings stay
    EXPECT_EQ(works.GetProject(1).GetBase().GetSize(), 2);
    EXPECT_TRUE(works.IsModified());
    works.DeleteProjectMorido(nullptr, &cl, nullptr);
    EXPECT_EQ(works.GetProject(1).GetBase().GetSize(), 0);
}

TEST_F(TaisakuFlow, GroundwaterEntriesAreCheckedBeforeThePlanChanges)
{
    using E = CTikaHenkaDlg::Entry;
    // The values fixed here are valid, so a refused row of the table fails through the arguments
    // it varies. The first wedge point stays at x 10, which is why an x2 of 10 puts both points at
    // one x.
    auto entry = [](int mode, const char16_t* min, const char16_t* max, const char16_t* pitch, const char16_t* x2) {
        E e;
        e.mode = mode;
        e.pfsN = CString(u"1.2");
        e.pfsQ = CString(u"1.0");
        e.min = CString(min);
        e.max = CString(max);
        e.pitch = CString(pitch);
        e.x1 = CString(u"10");
        e.y1 = CString(u"0");
        e.x2 = CString(x2);
        e.y2 = CString(u"5");
        return e;
    };
    // The wedge points count in mode 1 only: the first row leaves x2 blank in mode 0 and passes,
    // while the last row does the same in mode 1 and is refused.
    const struct
    {
        E e;
        bool ok;
    } cases[] = {
        {entry(0, u"0", u"1", u"0.5", u""), true}, {entry(1, u"0", u"2", u"1", u"40"), true},
        {entry(0, u"1", u"0", u"0.5", u""), false}, // max below min
        {entry(0, u"0", u"1", u"0", u""), false}, // no pitch
        {entry(0, u"a", u"1", u"0.5", u""), false},
        {entry(1, u"0", u"1", u"0.5", u"10"), false}, // both wedge points at one x
        {entry(1, u"0", u"1", u"0.5", u""), false}, // wedge point missing
    };
    // Plan and message are new for each row, so nothing left by one row can hide a failure in the
    // next. An accepted entry must leave the message empty and a refused one must fill it.
    for (const auto& k : cases) {
        CTikaHenkaData plan;
        CString message;
        EXPECT_EQ(CTikaHenkaDlg::Apply(k.e, plan, message), k.ok) << message.ToQString().toStdString();
        EXPECT_EQ(message.IsEmpty(), k.ok);
        // A refused entry must leave the plan equal to a new one; a field written before the check
        // failed would show here.
        if (!k.ok)
            EXPECT_TRUE(plan == CTikaHenkaData());
        else
            EXPECT_EQ(plan.m_nMode, k.e.mode);
    }
    // The same values as the first accepted row, with only the second planned Fs set to zero, so
    // the refusal can come from nothing else.
    E bad = entry(0, u"0", u"1", u"0.5", u"");
    bad.pfsQ = CString(u"0");
    CTikaHenkaData plan;
    CString message;
    EXPECT_FALSE(CTikaHenkaDlg::Apply(bad, plan, message));
}

TEST_F(TaisakuFlow, GroundwaterChangeComputesInItsDialogAndAsksToBeSaved)
{
    InstallTaisakuFlows();
    works.SetTargetCase(&c);
    works.SetMode(3);
    // Declared outside the script and captured by reference, because the count is read after Show
    // has returned.
    int rows = 0;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_FALSE(driver.Control(CTikaHenkaDlg::IDC_X1)->isEnabled());
        d.SetDlgItemText(CTikaHenkaDlg::IDC_MIN, CString(u"0"));
        d.SetDlgItemText(CTikaHenkaDlg::IDC_MAX, CString(u"1"));
        d.SetDlgItemText(CTikaHenkaDlg::IDC_PITCH, CString(u"0.5"));
        driver.Click(CTikaHenkaDlg::IDC_CALC);
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(CTikaHenkaDlg::IDC_RESULT));
        ASSERT_NE(grid, nullptr);
        // A blank cell reads as -9e32, so the comparison adds 1 for a row with a value in column 2
        // and 0 for a blank one. The grid may thus have more rows than results.
        for (long row = 1; row <= grid->GetMaxRows(); ++row)
            rows += GetText(grid, 2, row) != -9e32;
        // The range 0 to 1 in steps of 0.5 gives 0, 0.5 and 1, so the third row holds the end of
        // the range.
        EXPECT_EQ(GetText(grid, 1, 3), 1.0);
        Save(d, "tika-henka.png");
        driver.Click(IDCANCEL);
    });
    // The script left with Cancel, yet the answer is IDOK, because a calculation was made and its
    // results are to be saved.
    EXPECT_EQ(Show(), IDOK);
    EXPECT_EQ(rows, 3);
    const CPlanStepArray& r = works.GetTika().GetResults();
    ASSERT_EQ(r.GetSize(), 3);
    // Step 0 is the range's start and step 2 its end; the change of level must lower the Fs
    // between them.
    EXPECT_LT(r.GetAt(2)->m_Fs[0], r.GetAt(0)->m_Fs[0]);
    EXPECT_TRUE(works.IsModified());
    // The document's case is not changed by the plan.
    EXPECT_EQ(cl.GetShape(kWaterLevel, 0)->GetAt(1)->y, 2.0);

    // Closed without a calculation: nothing to save.
    works.SetModified(false);
    // The same works object has just been calculated and its flag was cleared above, so this run
    // shows that an earlier calculation alone does not ask for saving.
    Run([&](CDialog& d) { testsupport::WindowDriver(d).Click(IDCANCEL); });
    EXPECT_EQ(Show(), IDCANCEL);
    EXPECT_FALSE(works.IsModified());
}

TEST_F(TaisakuFlow, SurveyEntriesAreCheckedBeforeTheDataChanges)
{
    using D = CPerDateGroundWaterDlg;
    // Two wells, one survey through both ends and both wells.
    auto entry = [] {
        // A complete entry that both Keep and Apply accept. The second well has two blank values
        // on purpose: they are optional, unlike its x, which a row below removes to have Apply
        // refuse.
        D::Entry e;
        e.pfsN = CString(u"1.2");
        e.pfsQ = CString(u"1.0");
        e.gauges = {{CString(u"BV-1"), CString(u"12"), CString(u"10"), CString(u"25")},
            {CString(u"BV-2"), CString(), CString(), CString(u"40")}};
        e.surveys = {{CString(u"2024/05/01"), CString(u"0"), CString(u"-1"), CString(u"60"), CString(u"4"),
            {CString(u"4.5"), CString(u"6")}}};
        return e;
    };
    // Changes a copy of the complete entry, so each row of the table differs from an accepted one
    // only by what its lambda does.
    auto with = [&](const std::function<void(D::Entry&)>& change) {
        D::Entry e = entry();
        change(e);
        return e;
    };
    // Keep accepts whatever can be read, even when incomplete, and refuses only text that is no
    // number, such as "4,5" or "x". Apply also asks for what the calculation needs: both planned
    // Fs, each well's x, a survey, and two points per survey. The left end (0, -1) with the first
    // well (25, 4.5) is enough; the first well alone is not. An end whose x is given without a
    // level makes no point.
    const struct
    {
        D::Entry e;
        bool keep, apply;
    } cases[] = {
        {entry(), true, true},
        // Two points make a line: one well and one end.
        {with([](D::Entry& e) { e.surveys[0].rightX = e.surveys[0].rightWL = e.surveys[0].levels[1] = CString(); }),
            true, true},
        {with([](D::Entry& e) { e.pfsN = CString(u"0"); }), true, false},
        {with([](D::Entry& e) { e.pfsQ = CString(); }), true, false},
        {with([](D::Entry& e) { e.gauges[1].x = CString(); }), true, false}, // a well off the section
        {with([](D::Entry& e) { e.surveys.clear(); }), true, false},
        {with([](D::Entry& e) { e.surveys[0].leftWL = e.surveys[0].rightWL = e.surveys[0].levels[1] = CString(); }),
            true, false}, // one point
        {with([](D::Entry& e) { e.surveys[0].levels[0] = CString(u"4,5"); }), false, false},
        {with([](D::Entry& e) { e.gauges[0].head = CString(u"x"); }), false, false},
    };
    for (const auto& k : cases) {
        CPerDateGroundWaterData data;
        CString message;
        EXPECT_EQ(CPerDateGroundWaterDlg::Keep(k.e, data, message), k.keep) << message.ToQString().toStdString();
        if (!k.keep) {
            EXPECT_TRUE(data == CPerDateGroundWaterData());
        }
        CPerDateGroundWaterData checked;
        EXPECT_EQ(CPerDateGroundWaterDlg::Apply(k.e, checked, message), k.apply) << message.ToQString().toStdString();
        // When Apply accepts, it must store the same data as Keep; when it refuses, its data must
        // stay as new, even where Keep took the same entry.
        EXPECT_TRUE(checked == (k.apply ? data : CPerDateGroundWaterData()));
    }
    // The wells' values as typed; a well's missing level is blank.
    CPerDateGroundWaterData data;
    CString message;
    // ASSERT rather than EXPECT here and on the counts below, because the lines after them index
    // into the wells and surveys.
    ASSERT_TRUE(CPerDateGroundWaterDlg::Apply(entry(), data, message));
    ASSERT_EQ(data.GetGaugeCount(), 2);
    EXPECT_EQ(data.GetGaugeName(1), CString(u"BV-2"));
    EXPECT_EQ(data.GetGaugePointer(0)->GetHeadHigh(), 12.0);
    EXPECT_EQ(data.GetGaugePointer(1)->GetPipeLength(), -9e32);
    ASSERT_EQ(data.GetSurveyCount(), 1);
    EXPECT_EQ(data.GetSurveyTimeText(0), CString(u"2024/05/01"));
    EXPECT_EQ(data.GetSurveyDataPointer(0)->GetWaterLevel(1), 6.0);
    EXPECT_EQ(data.m_pFs[0], 1.2);
}

TEST_F(TaisakuFlow, SurveyDatesComputeTheWellsWaterLinesInTheirDialog)
{
    Start(14);
    CMessageBoxRecorder boxes;
    // Filled by the script with the texts of the result grid, and compared after Show with values
    // calculated apart from the dialog.
    QStringList shownFs;
    Run([&](CDialog& d) {
        using D = CPerDateGroundWaterDlg;
        auto* gauges = dynamic_cast<CSpread7*>(d.GetDlgItem(D::IDC_GAUGES));
        auto* surveys = dynamic_cast<CSpread7*>(d.GetDlgItem(D::IDC_SURVEYS));
        auto* result = dynamic_cast<CSpread7*>(d.GetDlgItem(D::IDC_RESULT));
        // ASSERT leaves only the lambda when it fails: the script ends there, and the test goes on
        // after Show.
        ASSERT_TRUE(gauges && surveys && result);
        // No well yet: no level column.
        EXPECT_TRUE(surveys->IsColHidden(D::kColFirstGauge));
        // The wells typed against their order along the section.
        const char16_t* wells[2][4] = {{u"BV-2", u"12", u"10", u"40"}, {u"BV-1", u"5", u"8", u"25"}};
        // Grid columns and rows count from 1 and the arrays from 0, hence the -1. BV-2 at x 40 is
        // entered before BV-1 at x 25.
        for (long row = 1; row <= 2; ++row)
            for (long col = 1; col <= 4; ++col)
                ASSERT_TRUE(gauges->UserEdit(col, row, CString(wells[row - 1][col - 1]))) << row << " " << col;
        // Each well gets one level column, in the order typed and not by x, with its name as the
        // header; the column after the last well stays hidden.
        EXPECT_EQ(GetTextStr(surveys, D::kColFirstGauge, SS_HEADER), CString(u"BV-2"));
        EXPECT_EQ(GetTextStr(surveys, D::kColFirstGauge + 1, SS_HEADER), CString(u"BV-1"));
        EXPECT_FALSE(surveys->IsColHidden(D::kColFirstGauge + 1));
        EXPECT_TRUE(surveys->IsColHidden(D::kColFirstGauge + 2));
        // Two surveys, the second one pasted as a table row; its wells read
        // 1.5 m higher.
        const char16_t* dates[2] = {u"2024/05/01 10:00", u"2024/06/01 10:00"};
        // The last two values are the wells' levels in column order: 6 for BV-2 and 4.5 for BV-1.
        const char16_t* first[7] = {dates[0], u"0", u"-1", u"60", u"4", u"6", u"4.5"};
        for (long col = 1; col <= 7; ++col)
            ASSERT_TRUE(surveys->UserEdit(col, 1, CString(first[col - 1]))) << col;
        // A clipboard in memory stands in during the paste, so the test neither reads nor
        // overwrites the system's. The one replaced is held here until it is put back.
        std::unique_ptr<CClipboard> system = SetClipboard(std::make_unique<CMemoryClipboard>());
        AfxClipboard().SetText(CString(dates[1]) + CString(u"\t0\t-1\t60\t4\t7.5\t6\r\n"));
        // Only the first cell of row 2 is selected; the paste has to spread the seven
        // tab-separated values to the right from there.
        surveys->SetSelection(1, 2, 1, 2);
        const BOOL pasted = surveys->ClipboardPaste();
        // Put back before the result is asserted, because a failing ASSERT would leave the lambda
        // with the memory clipboard still installed.
        SetClipboard(std::move(system));
        ASSERT_TRUE(pasted);
        // A third row with one level only is refused, and nothing is kept.
        ASSERT_TRUE(surveys->UserEdit(D::kColFirstGauge, 3, CString(u"5")));
        testsupport::WindowDriver driver(d);
        // One bad row stops the whole calculation: rows 1 and 2 are complete, but the survey count
        // stays 0.
        driver.Click(D::IDC_CALC);
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(works.GetPerDate(0).GetSurveyCount(), 0);
        // With its only value blanked, row 3 counts as empty and is passed over: the next
        // calculation adds no message and the third result row stays blank.
        surveys->UserEdit(D::kColFirstGauge, 3, CString());
        driver.Click(D::IDC_CALC);
        EXPECT_EQ(boxes.Count(), 1) << boxes.LastText().ToQString().toStdString();
        for (long row = 1; row <= 2; ++row) {
            EXPECT_EQ(GetTextStr(result, 1, row), CString(dates[row - 1]));
            shownFs << GetTextStr(result, 2, row).ToQString();
        }
        EXPECT_EQ(GetTextStr(result, 1, 3), CString());
        Save(d, "per-date.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    EXPECT_TRUE(works.IsModified());
    // Each survey's line runs from the left end through the wells by X to
    // the right end.
    const double fs1 = PlanFsWith(cl, {{0, -1}, {25, 4.5}, {40, 6}, {60, 4}}, c);
    // The points are listed by x, with BV-1 at 25 before BV-2 at 40, although the wells were typed
    // the other way round. Without that sorting in the dialog's calculation the texts compared
    // below would differ.
    const double fs2 = PlanFsWith(cl, {{0, -1}, {25, 6}, {40, 7.5}, {60, 4}}, c);
    EXPECT_EQ(shownFs, QStringList({QString::number(fs1, 'f', 3), QString::number(fs2, 'f', 3)}));
    // The second survey's wells stand 1.5 higher, and a higher water line must give the lower Fs.
    EXPECT_LT(fs2, fs1);
    // Index 0 holds the input and index 1 the calculated results. The input keeps the wells as
    // typed, so BV-2 stays first; the order by x is used for the line only.
    const CPerDateGroundWaterData& input = works.GetPerDate(0);
    ASSERT_EQ(input.GetGaugeCount(), 2);
    EXPECT_EQ(input.GetGaugeName(0), CString(u"BV-2"));
    EXPECT_EQ(input.GetSurveyCount(), 2);
    EXPECT_TRUE(works.GetPerDate(1).IsExistCalcResult());
    // The document's case is not changed by the calculation.
    EXPECT_EQ(cl.GetShape(kWaterLevel, 0)->GetAt(1)->y, 2.0);

    // Opened again: the entries and the results come back; a changed level
    // drops the results.
    Run([&](CDialog& d) {
        using D = CPerDateGroundWaterDlg;
        auto* surveys = dynamic_cast<CSpread7*>(d.GetDlgItem(D::IDC_SURVEYS));
        auto* result = dynamic_cast<CSpread7*>(d.GetDlgItem(D::IDC_RESULT));
        ASSERT_TRUE(surveys && result);
        // Row 2 is the pasted survey and this column is BV-1, so the 6 shows that pasted values
        // were stored like typed ones.
        EXPECT_EQ(GetText(surveys, D::kColFirstGauge + 1, 2), 6.0);
        EXPECT_EQ(GetTextStr(result, 2, 1).ToQString(), shownFs.value(0));
        ASSERT_TRUE(surveys->UserEdit(D::kColFirstGauge + 1, 2, CString(u"5")));
        // OK without a new calculation: the changed level of 5 is stored, and the results, which
        // no longer match it, are dropped.
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Show(), IDOK);
    EXPECT_EQ(works.GetPerDate(0).GetSurveyDataPointer(1)->GetWaterLevel(1), 5.0);
    EXPECT_FALSE(works.GetPerDate(1).IsExistCalcResult());
}

TEST_F(TaisakuFlow, PileRangeFromEffectiveResistanceShowsItsValuesAndFigure)
{
    InstallTaisakuFlows();
    works.SetTargetCase(&c);
    works.SetMode(7);
    CMessageBoxRecorder boxes;
    CString shown;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // A planned Fs of 0 must be refused with one message, and the dialog must stay open so
        // that the next value can be entered.
        d.SetDlgItemText(CTeikouDlg::IDC_PFS, CString(u"0"));
        driver.Click(CTeikouDlg::IDC_CALC); // refused
        EXPECT_EQ(boxes.Count(), 1);
        d.SetDlgItemText(CTeikouDlg::IDC_PFS, CString(u"1.5"));
        driver.Click(CTeikouDlg::IDC_CALC);
        d.GetDlgItemText(CTeikouDlg::IDC_VALUES, shown);
        Save(d, "teikou-dialog.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    const CTeikouData& t = works.GetTeikou();
    EXPECT_EQ(t.m_pFs, 1.5);
    // Checked before the text is compared, because -9e32 marks a missing value and its digits
    // would make the search below meaningless.
    ASSERT_NE(t.m_x1r, -9e32);
    EXPECT_TRUE(shown.ToQString().contains(QString::number(t.m_x1r, 'f', 2))) << shown.ToQString().toStdString();
    EXPECT_TRUE(works.IsModified());
}

TEST_F(TaisakuFlow, ResidentialLandAddsAResultSetPerCalculationAndEndsTheMode)
{
    InstallTaisakuFlows();
    works.SetTargetCase(&c);
    works.SetMode(23);
    CMessageBoxRecorder boxes;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        d.SetDlgItemText(CTakuchiDlg::IDC_XO, CString(u"20"));
        d.SetDlgItemText(CTakuchiDlg::IDC_YO, CString(u"x"));
        // The dialog keeps its entries after the refusal: only YO is entered again, and the 20
        // typed for XO is the value found in the result row.
        driver.Click(CTakuchiDlg::IDC_CALC); // refused: YO is no number
        EXPECT_EQ(boxes.Count(), 1);
        d.SetDlgItemText(CTakuchiDlg::IDC_YO, CString(u"22"));
        d.SetDlgItemText(CTakuchiDlg::IDC_KH, CString(u"0.15"));
        driver.Click(CTakuchiDlg::IDC_MODIFIED);
        driver.Click(CTakuchiDlg::IDC_CALC);
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(CTakuchiDlg::IDC_RESULT));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(GetText(grid, 1, 1), 20.0);
        EXPECT_NE(GetText(grid, 5, 1), -9e32);
        Save(d, "takuchi.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    const CTakuchiData& t = works.GetTakuchi();
    // The calculation button was clicked twice, but the refused click must add no result set, so
    // there is exactly one.
    ASSERT_EQ(t.GetResSize(), 1);
    EXPECT_EQ(t.GetActiveRes()->nFormula, 11);
    EXPECT_EQ(t.m_YO, 22);
    EXPECT_TRUE(works.IsModified());
    // The results are to be saved, yet the works do not count as in use, since this mode ends with
    // its dialog.
    EXPECT_FALSE(works.IsUseTaisaku());
}

TEST_F(TaisakuFlow, KickUpRunsItsStepsFromTheDialog)
{
    InstallTaisakuFlows();
    works.SetTargetCase(&c);
    works.SetMode(4);
    CMessageBoxRecorder boxes;
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Click(CHaneageDlg::IDC_HORIZONTAL);
        EXPECT_FALSE(driver.Control(CHaneageDlg::IDC_X)->isEnabled());
        // From 17 to 25 in steps of 4 gives 17, 21 and 25: three results, with 21 in the second
        // row.
        d.SetDlgItemText(CHaneageDlg::IDC_MIN, CString(u"17"));
        d.SetDlgItemText(CHaneageDlg::IDC_MAX, CString(u"25"));
        d.SetDlgItemText(CHaneageDlg::IDC_PITCH, CString(u"4"));
        driver.Click(CHaneageDlg::IDC_GIVEN_ANGLE);
        d.SetDlgItemText(CHaneageDlg::IDC_ANGLE, CString(u"95"));
        driver.Click(CHaneageDlg::IDC_CALC); // refused: no such angle
        EXPECT_EQ(boxes.Count(), 1);
        // The 95 is still in the angle field, but with the automatic angle chosen it is not
        // checked and the calculation runs.
        driver.Click(CHaneageDlg::IDC_AUTO_ANGLE);
        driver.Click(CHaneageDlg::IDC_CALC);
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(CHaneageDlg::IDC_RESULT));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(GetText(grid, 2, 2), 21.0);
        EXPECT_EQ(GetText(grid, 4, 2), 32.5);
        Save(d, "haneage.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    EXPECT_EQ(works.GetHaneage().m_nMode, 1);
    EXPECT_EQ(works.GetHaneage().GetSet().m_results.GetSize(), 3);
    EXPECT_TRUE(works.IsModified());
}

TEST_F(TaisakuFlow, ConstructionStageEntriesMakeTheCheckElevations)
{
    // This terrain becomes shape 1, behind the one SetUp made as shape 0. Making it active in the
    // case leaves shape 0 as the ground before the works.
    CShape* planned = cl.CreateShape(kTerrain, CString(u"計画地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {28.0, 8.0}, {36.0, 8.0}, {38.0, 10.0}, {60.0, 10.0}})
        planned->Add(x, y);
    c.SetActive(kTerrain, 1);
    using E = CProjectLineDlg::Entry;
    auto entry = [](int before, const char16_t* y1, const char16_t* y2, const char16_t* pitch) {
        E e;
        e.before = before;
        e.pfs = CString(u"1.2");
        e.y1 = CString(y1);
        e.y2 = CString(y2);
        e.pitch = CString(pitch);
        return e;
    };
    // A cut goes down from y1 to y2 and a fill up from y2 to y1. With a pitch of 0.75 the cut
    // checks 10, 9.25 and 8.5; the next step, 7.75, would pass the end, so 8 itself is taken. A
    // pitch of 0.001 over a height of 2 would make 2000 steps and is refused.
    const struct
    {
        E e;
        bool fill;
        std::vector<double> levels; // empty: refused
    } cases[] = {
        {entry(0, u"10", u"8", u"1"), false, {10, 9, 8}},
        {entry(0, u"10", u"8", u"0.75"), false, {10, 9.25, 8.5, 8}}, // the end is always checked
        {entry(0, u"10", u"8", u"1"), true, {8, 9, 10}}, // a fill rises from its start
        {entry(1, u"10", u"8", u"1"), false, {}}, // the case's own terrain
        {entry(-1, u"10", u"8", u"1"), false, {}}, {entry(0, u"8", u"10", u"1"), false, {}},
        {entry(0, u"10", u"8", u"0"), false, {}}, {entry(0, u"10", u"8", u"0.001"), false, {}}, // thousands of steps
    };
    for (const auto& k : cases) {
        CProjectLineData plan;
        CString message;
        const bool ok = CProjectLineDlg::Apply(k.e, k.fill, cl, c, plan, message);
        EXPECT_EQ(ok, !k.levels.empty()) << message.ToQString().toStdString();
        std::vector<double> levels;
        for (const CProjectStep& s : plan.GetBase().m_steps)
            levels.push_back(s.m_checkY);
        // Exact comparison works because these elevations have exact binary values. For a refused
        // entry both lists must be empty, so no stage may be left in the plan.
        EXPECT_EQ(levels, k.levels);
        if (ok) {
            ASSERT_NE(plan.GetBase().GetBeforeCase(), nullptr);
            // The two cases differ in their terrain: the one before takes shape 0, as chosen in
            // the entry, and the plan's own keeps shape 1.
            EXPECT_EQ(plan.GetBase().GetBeforeCase()->GetActive(kTerrain), 0);
            EXPECT_EQ(plan.GetCase().GetActive(kTerrain), 1);
        }
    }
}

TEST_F(TaisakuFlow, CutDuringConstructionIsCheckedAtEachElevation)
{
    CShape* planned = cl.CreateShape(kTerrain, CString(u"計画地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {28.0, 8.0}, {36.0, 8.0}, {38.0, 10.0}, {60.0, 10.0}})
        planned->Add(x, y);
    c.SetActive(kTerrain, 1);
    InstallTaisakuFlows();
    works.SetTargetCase(&c);
    works.SetMode(10);
    Run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(CProjectLineDlg::IDC_BEFORE));
        ASSERT_NE(combo, nullptr);
        // The ground before has to be chosen, as an entry with -1 is refused; the first item is
        // the terrain made by SetUp.
        combo->SetCurSel(0);
        d.SetDlgItemText(CProjectLineDlg::IDC_Y1, CString(u"10"));
        d.SetDlgItemText(CProjectLineDlg::IDC_Y2, CString(u"8"));
        d.SetDlgItemText(CProjectLineDlg::IDC_PITCH, CString(u"1"));
        driver.Click(CProjectLineDlg::IDC_CALC);
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(CProjectLineDlg::IDC_RESULT));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(GetText(grid, 1, 3), 8.0);
        // The planned bench runs from x 28 to 36 and lies 2 below the top at 10; 8 times 2 gives
        // the 16 expected at the last elevation.
        EXPECT_NEAR(GetText(grid, 2, 3), 16, 1e-9);
        Save(d, "project-cut.png");
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(Show(), IDOK);
    const auto& steps = works.GetProject(0).GetBase().m_steps;
    ASSERT_EQ(steps.size(), 3u);
    for (const CProjectStep& s : steps)
        EXPECT_EQ(s.m_bCalc, 1);
    EXPECT_NEAR(steps[0].m_cut, 0, 1e-9); // the ground before at the start
    // Only the second and third stages are compared, as the first has no cut yet; the deeper cut
    // must give the larger Fs.
    EXPECT_LT(steps[1].m_Fs, steps[2].m_Fs);
    EXPECT_TRUE(works.IsModified());
    EXPECT_EQ(c.GetActive(kTerrain), 1); // the document's case is not changed
}
