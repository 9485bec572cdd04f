// The designated-slip calculation and C-φ back-calculation dialog on three
// cases of the slope whose slip faces take the back-calculated strength:
// ticking, the values read off the graph, the judgement, the registration
// of sets and the crossing list.
#include "ViewFixture.h"
#include "app/SiteState.h"
#include "dialogs/calc/CalcReverseDlg.h"
#include "dialogs/result/CFaiCrossPointsDlg.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "dialogs/result/ResultValueTable.h"
#include "framework/Clipboard.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/SpreadView.h"
#include "dialogs/input/SelectCalcCaseDlg.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include <cmath>

namespace {

// Drives the back-calculation dialog through its handlers and compares what it shows with the line
// C / C0 + tanφ / T0 = 1, worked out by hand from each case's two intercepts. ThreeCases builds
// the site and fills m_cases; Run then opens the dialog on those cases and calls the test's script
// from inside the modal loop. A dialog opened while the script runs comes back through the same
// hook and is handed to m_nested, with its template id kept in m_opened. ThreeCases therefore has
// to come before Run, and m_nested has to be set before the command that opens a further dialog.
class CalcReverseTest : public ViewTest
{
protected:
    // Three cases over slip faces that take the back-calculated strength
    // along their whole length, normal state only.
    void ThreeCases()
    {
        // The slope brings a slip face of its own at index 0, so the two shapes added here become
        // faces 1 and 2. The third argument of NewCase counts faces from one: k + 1 gives case k
        // face k.
        Start();
        AddSlope();
        AddShape(3, CString(u"深いすべり"), {{8, 20}, {26, 4}, {48, 5}});
        AddShape(3, CString(u"浅いすべり"), {{16, 20}, {27, 13}, {40, 5}});
        for (int k = 0; k < Cl().GetShapeSize(3); ++k) {
            auto* face = static_cast<arn::CSpSlideFace*>(Cl().GetShape(3, k));
            for (int i = 0; i < face->GetSize(); ++i)
                face->SetStrengthType(i, 0);
        }
        Recognise(InputView());
        for (int k = 0; k < 3; ++k) {
            CString name;
            name.Format(u"ケース%d", k + 1);
            arn::CCase* c = NewCase(name, 0, k + 1, 1);
            ASSERT_NE(c, nullptr);
            c->SetQuake(0);
            c->m_assumedFs = 1.0;
            m_cases.push_back(c);
        }
        // Drops whatever the set-up reported, so that the box counts in a test start from zero.
        m_boxes.Clear();
    }
    // Runs the dialog with the script, then closes it.
    void Run(const std::function<void(CCalcReverseDlg&)>& script)
    {
        CCalcReverseDlg dlg;
        dlg.SetCases(m_cases, &Cl());
        bool ran = false;
        // Ids are kept per run; a test reads back() to learn which dialog its last command opened.
        m_opened.clear();
        // The hook is called for the dialog under test and again, re-entrantly, for each one
        // opened from it. An ASSERT that fails in the script returns from the script alone, so
        // control still reaches the EndDialog below and the modal loop ends.
        m_script = [&](CDialog& d) {
            m_opened.push_back(d.GetTemplateId());
            if (&d == &dlg && !ran) {
                ran = true;
                script(dlg);
            } else if (&d != &dlg && m_nested) {
                m_nested(d);
            }
            // A negative result means that nobody has ended the dialog yet. One that the script or
            // m_nested has already closed keeps its own result.
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        EXPECT_EQ(dlg.Execute(), 0) << "back to the formula choice";
        // The hook refers to locals of this method, so it must not outlive the call.
        m_script = nullptr;
        EXPECT_TRUE(ran);
    }
    // Column 1 holds the tick and rows count from one: row 1 is m_cases[0].
    static void Tick(CCalcReverseDlg& d, long row) { d.Sheet().UserPress(1, row); }
    static bool Ticked(CCalcReverseDlg& d, long row) { return arn::GetTextStr(&d.Sheet(), 1, row) == CString(u"1"); }
    // Setting the text alone is not an entry; Commit is what makes the dialog take the value and
    // derive the others. value is an index of CCalcReverseWork, such as kC.
    static void Type(CCalcReverseDlg& d, int value, const CString& text)
    {
        d.Edit(value).SetWindowText(text);
        d.Edit(value).Commit();
    }

    std::vector<arn::CCase*> m_cases;
    std::vector<UINT> m_opened;
    // What a dialog the dialog opens does.
    std::function<void(CDialog&)> m_nested;
};

using W = CCalcReverseWork;

} // namespace

TEST_F(CalcReverseTest, OneCaseModeKeepsOneTickAndRefusesACaseWithoutAssumedFs)
{
    // An ASSERT inside ThreeCases leaves only that helper, so the wrapper is needed to stop the
    // test before it uses cases that were not made.
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    // Zero counts as no assumed Fs; the refusal at the end of this test depends on it.
    m_cases[2]->m_assumedFs = 0;
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(0);
        ASSERT_EQ(d.Sheet().GetMaxRows(), 3);
        EXPECT_TRUE(d.Sheet().IsColHidden(2)) << "no side in the one-case mode";
        EXPECT_TRUE(d.Sheet().IsColHidden(7)) << "no seismic columns";
        // No set yet: the factor of the strata's strength.
        ASSERT_GT(m_cases[0]->m_Fs[0], 0);
        // The expected text takes the same steps as a shown value, rounding first and formatting
        // second, so the strings can be compared exactly.
        EXPECT_EQ(arn::GetTextStr(&d.Sheet(), 4, 1),
            arn::CUnitFilter::ValidValStr(
                arn::CUnitFilter::RoundUnit(m_cases[0]->m_Fs[0], arn::CUnitFilter::Fs), arn::CUnitFilter::Fs));
        Tick(d, 1);
        EXPECT_TRUE(Ticked(d, 1));
        const arn::CCase& first = *m_cases[0];
        // Both intercepts must be positive, since the line is undefined without them and the
        // expectations divide by them.
        ASSERT_GT(first.m_revC0, 0);
        ASSERT_GT(first.m_revTanPhi0, 0);
        Tick(d, 2);
        EXPECT_TRUE(Ticked(d, 2));
        EXPECT_FALSE(Ticked(d, 1)) << "one case only";
        EXPECT_EQ(d.Work().TickedCount(), 1);
        // Ticking set C = h at once and read tanφ off the second case's line.
        const arn::CCase& second = *m_cases[1];
        const double c = d.Work().Get(W::kC);
        ASSERT_GT(c, 0);
        // The line solved for tanφ. With intercepts C0 = 10 and T0 = 0.5, C = 4 gives (1 - 0.4) *
        // 0.5 = 0.3.
        const double tan = (1 - c / second.m_revC0) * second.m_revTanPhi0;
        // A C above the second case's intercept would give a negative tanφ, for which there is no
        // reading to compare.
        if (tan >= 0) {
            EXPECT_NEAR(d.Work().Get(W::kTan), arn::CUnitFilter::GetRoundRevTanFai(tan), 1e-9);
            EXPECT_EQ(d.Work().Get(W::kAdoptTan), d.Work().Get(W::kTan));
        }
        EXPECT_TRUE(d.GetDlgItem(CCalcReverseDlg::IDC_REGISTER)->IsWindowEnabled());
        EXPECT_EQ(d.GetDlgItem(CCalcReverseDlg::IDC_MODE)->GetWindowText(), CString(u"計算モード ： 常時"));
        EXPECT_EQ(d.GetDlgItem(CCalcReverseDlg::IDC_BACK_STATE)->GetWindowText(), CString(u"逆算 ： 常時"));
        d.Widget()->repaint();
        GrabDialog(d, QStringLiteral("calc-reverse-one-case.png"));

        // The third case has no assumed Fs.
        m_boxes.Clear();
        Tick(d, 3);
        ASSERT_EQ(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.LastText(), CString(u"ケース \"ケース3\" の仮定安全率が設定されていません。"));
        EXPECT_FALSE(Ticked(d, 3));
        EXPECT_TRUE(Ticked(d, 2));
        // The refusal moves the active cell to column 3 of the refused row, while the earlier tick
        // on row 2 stays as it was.
        EXPECT_EQ(d.Sheet().GetActiveCol(), 3);
        EXPECT_EQ(d.Sheet().GetActiveRow(), 3);
    });
}

TEST_F(CalcReverseTest, TypingTanPhiLeavesTheSiteAloneTypingCMarksIt)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(0);
        Tick(d, 1);
        // Cleared after the tick, so that only the typing that follows can set it.
        SiteState().bGenbaModified = false;
        Type(d, W::kTan, CString(u"0.3"));
        EXPECT_FALSE(SiteState().bGenbaModified);
        EXPECT_EQ(d.Work().CInput(), 0);
        const arn::CCase& c = *m_cases[0];
        // C is read off the line at the typed tanφ and then rounded. With T0 = 0.5 and C0 = 10,
        // 0.3 gives (1 - 0.6) * 10 = 4.
        EXPECT_NEAR(d.Work().Get(W::kC), arn::CUnitFilter::GetRoundRevC((1 - 0.3 / c.m_revTanPhi0) * c.m_revC0), 1e-9);
        // φ follows from tanφ in degrees: atan(0.3) is about 16.7. The expectation is rounded to
        // the unit's digits like the value it is compared with.
        EXPECT_NEAR(d.Work().Get(W::kPhi),
            arn::CUnitFilter::RoundUnit(std::atan(0.3) / 3.1415926536 * 180, arn::CUnitFilter::Phi), 1e-9);
        // Typing C turns the input flag over to C, marks the site as modified and fills the
        // adopted C as well.
        Type(d, W::kC, CString(u"2"));
        EXPECT_TRUE(SiteState().bGenbaModified);
        EXPECT_EQ(d.Work().CInput(), 1);
        EXPECT_EQ(d.Work().Get(W::kAdoptC), 2);
    });
}

TEST_F(CalcReverseTest, TwoCaseModeTakesTheSingleCrossingOrTellsOfNone)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    // The deep and the shallow slip cross when their intercepts lie in
    // opposite order; the same slip at another assumed Fs runs parallel.
    m_cases[2]->m_assumedFs = 1.0;
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(1);
        d.CheckDlgButton(CCalcReverseDlg::IDC_TWO_CASE, 1);
        // The handler is called after the box is set, because it works from the new state.
        d.OnTwoCase();
        EXPECT_TRUE(d.Sheet().IsColHidden(2));
        EXPECT_FALSE(d.GetDlgItem(CCalcReverseDlg::IDC_C)->IsWindowEnabled());
        Tick(d, 2);
        Tick(d, 3);
        const arn::CCase& a = *m_cases[1];
        const arn::CCase& b = *m_cases[2];
        // Two falling lines cross between the axes exactly when the one with the higher C
        // intercept has the lower tanφ intercept. With (10, 0.4) and (5, 0.8) the product is 5 *
        // -0.4 = -2, so they cross.
        const bool cross = (a.m_revC0 - b.m_revC0) * (a.m_revTanPhi0 - b.m_revTanPhi0) < 0;
        ASSERT_TRUE(cross) << a.m_revC0 << " " << a.m_revTanPhi0 << " " << b.m_revC0 << " " << b.m_revTanPhi0;
        // By hand: c = a0 (1 - t / at) = b0 (1 - t / bt).
        const double t = (a.m_revC0 - b.m_revC0) / (a.m_revC0 / a.m_revTanPhi0 - b.m_revC0 / b.m_revTanPhi0);
        const double c = a.m_revC0 * (1 - t / a.m_revTanPhi0);
        // A single crossing needs no choice, so it goes into the calculated and the adopted fields
        // alike, each rounded by the rule for its quantity.
        for (int v : {W::kC, W::kAdoptC})
            EXPECT_NEAR(d.Work().Get(v), arn::CUnitFilter::GetRoundRevC(c), 1e-6) << v;
        for (int v : {W::kTan, W::kAdoptTan})
            EXPECT_NEAR(d.Work().Get(v), arn::CUnitFilter::GetRoundRevTanFai(t), 1e-6) << v;
        // Three blanks stand for no judgement; a found crossing is not commented on.
        EXPECT_EQ(d.Work().JudgementText(), CString(u"   "));
        // A third tick is refused.
        m_boxes.Clear();
        Tick(d, 1);
        EXPECT_EQ(m_boxes.LastText(), CString(u"すでに2ケース選択済みです"));
        EXPECT_FALSE(Ticked(d, 1));
        GrabDialog(d, QStringLiteral("calc-reverse-two-case.png"));
    });
}

TEST_F(CalcReverseTest, ParallelLinesInTheTwoCaseModeShowNoCrossingInRed)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    // Cases 1 and 2 over the same slip at two assumed Fs: their lines are
    // the same line scaled, so they run parallel.
    m_cases[1]->SetActive(3, 0, true);
    m_cases[1]->m_assumedFs = 1.3;
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(1);
        d.CheckDlgButton(CCalcReverseDlg::IDC_TWO_CASE, 1);
        d.OnTwoCase();
        Tick(d, 1);
        Tick(d, 2);
        // Both intercepts grow with the assumed Fs, which leaves their ratio alone: (10, 0.5)
        // becomes (13, 0.65), and 10 / 0.5 = 13 / 0.65 = 20. Equal slopes make the divisor of the
        // crossing formula zero.
        EXPECT_NEAR(m_cases[1]->m_revC0 / m_cases[0]->m_revC0, 1.3, 1e-6);
        EXPECT_EQ(d.Work().JudgementText(), CString(u"交点なし"));
        EXPECT_EQ(d.Work().JudgementColor(), RGB(255, 0, 0));
        EXPECT_EQ(d.GetDlgItem(CCalcReverseDlg::IDC_JUDGE)->GetWindowText(), CString(u"交点なし"));
        // -9e32 marks a blank value. It is assigned and not computed, so an exact comparison
        // holds.
        for (int v = 0; v < W::kValues; ++v)
            EXPECT_EQ(d.Work().Get(v), -9e32) << v;
    });
}

TEST_F(CalcReverseTest, RegisteringTheSameCasesAgainAsksToOverwriteAndNoAppends)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(1);
        Tick(d, 1);
        Tick(d, 2);
        // Nothing adopted yet.
        m_boxes.Clear();
        // Ticking in the several-case mode adopts nothing by itself, so the registration stops at
        // one message and leaves the site's list empty.
        d.OnRegister();
        ASSERT_EQ(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.LastText(), CString(u"採用値の欄が未入力です。"));
        EXPECT_EQ(m_boxes.Entries().back().caption, d.GetWindowText());
        EXPECT_EQ(Cl().GetCFSize(), 0);

        Type(d, W::kC, CString(u"3"));
        Type(d, W::kPhi, CString(u"20"));
        EXPECT_NE(d.Work().JudgementText(), CString(u"   ")) << "both values given: judged";
        d.OnRegister();
        ASSERT_EQ(Cl().GetCFSize(), 1);
        const arn::SCF& set = *Cl().GetCF(0);
        EXPECT_EQ(set.m_c, 3);
        EXPECT_NEAR(set.m_phi, 20, 1e-9);
        // The set records the source mode it came from, here 1 for several cases.
        EXPECT_EQ(set.m_nSource, 1);
        EXPECT_EQ(set.m_nCalcType, m_cases[0]->m_nCalcType);
        ASSERT_EQ(set.GetCaseCount(), 2);
        EXPECT_EQ(set.GetCase(1)->GetCaseName(), CString(u"ケース2"));
        // A case refers to its set by an index from zero, while the messages and the list number
        // the sets from one: index 0 is C,φ番号[1].
        EXPECT_EQ(m_cases[0]->GetCFID(), 0) << "the registered set is selected";
        EXPECT_GT(m_cases[0]->m_Fs[0], 0) << "and its cases computed with it";
        EXPECT_EQ(d.List().GetMaxRows(), 1);

        // The same cases again: No appends a second set.
        m_boxes.Clear();
        // The answer has to be queued before the command, because the box is shown and answered
        // while OnRegister runs.
        m_boxes.QueueAnswer(IDNO);
        Type(d, W::kC, CString(u"4"));
        Type(d, W::kPhi, CString(u"21"));
        d.OnRegister();
        ASSERT_EQ(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.LastText(),
            CString(u"C,φ番号[1] は、計算式、逆算に使用したケースが同じです。\n\n    C,φ番号[1] : C = ")
                + arn::CUnitFilter::ValidValStr(3, arn::CUnitFilter::C) + CString(u", φ = ")
                + arn::CUnitFilter::ValidValStr(20, arn::CUnitFilter::Phi) + CString(u"\n\n上書きしますか？"));
        ASSERT_EQ(Cl().GetCFSize(), 2);
        EXPECT_EQ(Cl().GetCF(0)->m_c, 3);
        EXPECT_EQ(Cl().GetCF(1)->m_c, 4);
        EXPECT_EQ(d.List().GetMaxRows(), 2);
        // Yes replaces the first one asked about.
        m_boxes.QueueAnswer(IDYES);
        // Only C is typed again; φ keeps the 21 of the previous entry. Two sets now match the
        // ticked cases, and the Yes changes index 0 while the count stays at 2.
        Type(d, W::kC, CString(u"5"));
        d.OnRegister();
        ASSERT_EQ(Cl().GetCFSize(), 2);
        EXPECT_EQ(Cl().GetCF(0)->m_c, 5);

        // "選択計算" offers the cases of the set.
        d.List().SetActiveCell(1, 1);
        d.OnSelectCalc();
        EXPECT_EQ(m_opened.back(), UINT(CSelectCalcCaseDlg::IDD));
        // A set without cases is not applied; no case uses it, so it leaves
        // the list after the result list.
        const int empty = Cl().Add(arn::SCF());
        m_boxes.Clear();
        EXPECT_FALSE(d.Work().ApplyAll(empty));
        EXPECT_EQ(m_boxes.LastText(), CString(u"この C,φ番号に関連付けられているケースがないので計算できません。"));
        d.OnResults();
        EXPECT_EQ(m_opened.back(), UINT(CSaftyItiranDlg::IDD));
        EXPECT_EQ(Cl().GetCFSize(), 2);
        EXPECT_EQ(d.List().GetMaxRows(), 2);

        // Deleting the second set: the list follows.
        d.List().SetActiveCell(1, 2);
        m_boxes.QueueAnswer(IDYES);
        d.OnDelete();
        EXPECT_EQ(m_boxes.LastText(), CString(u"C,φ番号[2] を削除しますか？"));
        EXPECT_EQ(Cl().GetCFSize(), 1);
        EXPECT_EQ(d.List().GetMaxRows(), 1);
        GrabDialog(d, QStringLiteral("calc-reverse-registered.png"));
        // The list's headers stand whole in their columns, with the room the
        // grid gives any text it shows whole (the focus frame each side).
        auto* view = dynamic_cast<CSpreadView*>(CWidgetPeer::WidgetOf(&d.List()));
        ASSERT_NE(view, nullptr);
        // Room for both sides in pixels: a style with a focus margin of 2 needs 2 * (2 + 1) + 4 =
        // 10 beyond the text.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 4;
        // A header may have several lines, so each is measured alone; the widest one decides the
        // width the column needs.
        for (long col = 1; col <= 4; ++col)
            for (const QString& line : QString(arn::GetTextStr(&d.List(), col, SS_HEADER)).split(u'\n'))
                EXPECT_GE(view->columnWidth(view->ColumnAt(col)), view->fontMetrics().horizontalAdvance(line) + margins)
                    << line.toStdString();
    });
}

TEST_F(CalcReverseTest, TheCrossingListGivesTheChosenRowOrNothing)
{
    // The unit settings are static and this test opens no site, so it puts them in a known state
    // itself.
    arn::CUnitFilter::SetDefault();
    // 0 stands for pressing OK with no row chosen, 2 for clicking the second row first.
    for (int pick : {0, 2}) {
        CCFaiCrossPointsDlg dlg;
        // x is tanφ and y is C, so the second point is tanφ = 0.2 with C = 2, and φ comes to about
        // 11.31 degrees.
        for (double x : {0.1, 0.2, 0.3})
            dlg.Points().Add(x, 10 * x);
        m_script = [&](CDialog& d) {
            EXPECT_EQ(static_cast<CCFaiCrossPointsDlg&>(d).Grid().GetMaxRows(), 3);
            if (pick)
                static_cast<CCFaiCrossPointsDlg&>(d).Grid().UserClick(2, pick);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        };
        EXPECT_EQ(dlg.DoModal(), IDOK);
        m_script = nullptr;
        if (!pick) {
            // OK without a chosen row still returns IDOK, so a caller can tell that nothing was
            // picked only by the blank values.
            EXPECT_EQ(dlg.m_c, -9e32);
            EXPECT_EQ(dlg.m_tanPhi, -9e32);
            EXPECT_EQ(dlg.m_phi, -9e32);
            continue;
        }
        EXPECT_NEAR(dlg.m_c, 2, 1e-9);
        EXPECT_NEAR(dlg.m_tanPhi, 0.2, 1e-9);
        EXPECT_NEAR(dlg.m_phi, std::atan(0.2) * 180 / 3.1415926536, 1e-9);
    }
}

TEST_F(CalcReverseTest, ANonLinearFormulaDrawsItsLineThroughFifteenPoints)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    arn::CCase& c = *m_cases[0];
    c.m_nCalcType = arn::CCase::kJanbu;
    CCFaiGraph graph;
    graph.m_pCl = &Cl();
    // Has to run before the graph is created: it fills the two intercepts between which the line
    // is drawn.
    ASSERT_TRUE(graph.KeisanReverse(c));
    ASSERT_GT(c.m_revC0, 0);
    ASSERT_GT(c.m_revTanPhi0, 0);
    graph.CreateFromCases({&c}, &Cl(), {1});
    ASSERT_EQ(graph.GetLines()->GetSize(), 1);
    const arn::CShape& line = *graph.GetLines()->GetAt(0);
    ASSERT_EQ(line.GetSize(), 15);
    // Positions of the points in eighteenths of the tanφ intercept, with 7, 8, 10 and 11 left out.
    // With an intercept of 0.9 the point at index 7 lies at 9 * 0.9 / 18 = 0.45.
    const int ks[15] = {0, 1, 2, 3, 4, 5, 6, 9, 12, 13, 14, 15, 16, 17, 18};
    // Starts above the C intercept, so that the first point, which equals it, passes the strict
    // comparison.
    double previous = c.m_revC0 + 1;
    for (int i = 0; i < 15; ++i) {
        EXPECT_NEAR(line.GetAt(i)->x, ks[i] * c.m_revTanPhi0 / 18, 1e-12) << i;
        EXPECT_LT(line.GetAt(i)->y, previous) << "C falls as tanφ grows: " << i;
        previous = line.GetAt(i)->y;
    }
    // The end points are compared exactly: they are the intercepts themselves, not results of the
    // formula between them.
    EXPECT_EQ(line.GetAt(0)->y, c.m_revC0);
    EXPECT_EQ(line.GetAt(14)->y, 0);
}

TEST_F(CalcReverseTest, AOneCaseSetRebuiltFromTheSiteDerivesItsOtherInputValue)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    arn::CCase& c = *m_cases[1];
    CCFaiGraph probe;
    probe.m_pCl = &Cl();
    ASSERT_TRUE(probe.KeisanReverse(c));
    // Held in locals so that both passes of the loop are measured against the same intercepts.
    const double c0 = c.m_revC0, t0 = c.m_revTanPhi0;
    for (const int cInput : {1, 0}) {
        arn::SCF set;
        set.m_kind = 1;
        set.m_nSource = 0;
        set.m_bCInput = cInput;
        // The value on the side that is not the input starts as 99, far from the expected one, so
        // the test fails if Create leaves it alone. Half of one intercept belongs to half of the
        // other: for T0 = 0.5 the given φ is atan(0.25), about 14.04 degrees.
        set.m_inputC = cInput ? c0 / 2 : 99;
        set.m_inputPhi = cInput ? 99 : std::atan(t0 / 2) * 180 / 3.1415926536;
        set.SetCalcIdentity(c);
        set.AddCase(c);
        // The link is needed in both directions: the set lists the case, and the case carries the
        // index at which the site keeps the set.
        c.SetCFID(Cl().Add(set));
        CCFaiGraph graph;
        ASSERT_EQ(graph.Create(&c, &Cl()), 1);
        // Read from the site and not from the local set, since Create puts the derived value into
        // the set the site holds.
        const arn::SCF& kept = *Cl().GetCF(c.GetCFID());
        if (cInput) {
            // Half the C intercept lies at half the tanφ intercept.
            EXPECT_NEAR(std::tan(kept.m_inputPhi * 3.1415926536 / 180), t0 / 2, 2e-3);
            EXPECT_EQ(graph.GetAdoptC(), c0 / 2);
        } else {
            EXPECT_NEAR(kept.m_inputC, c0 / 2, 2e-2);
            EXPECT_EQ(graph.GetAdoptC(), kept.m_inputC);
        }
    }
    // A case without a set gives no graph.
    c.SetCFID(-1);
    CCFaiGraph none;
    EXPECT_EQ(none.Create(&c, &Cl()), 0);
}

TEST_F(CalcReverseTest, SeveralCasesAreJudgedOnTheValuesTyped)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    // Both cases lie at or below their assumed Fs 1: a weak soil keeps
    // them there, a strong one lifts them above it.
    const struct
    {
        const char16_t *c, *phi, *text;
        COLORREF color;
    } cases[] = {
        {u"0.1", u"1", u"･･･ＯＫ", RGB(0, 0, 255)},
        {u"100", u"40", u"･･･ＯＵＴ", RGB(255, 0, 0)},
    };
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(1);
        EXPECT_FALSE(d.Sheet().IsColHidden(2)) << "the side is chosen per case";
        Tick(d, 1);
        Tick(d, 2);
        for (const auto& k : cases) {
            // Both values are replaced before the judgement is read; between the two entries the
            // new C stands beside the old φ.
            Type(d, W::kC, CString(k.c));
            Type(d, W::kPhi, CString(k.phi));
            EXPECT_EQ(d.Work().JudgementText(), CString(k.text)) << QString(CString(k.c)).toStdString();
            EXPECT_EQ(d.Work().JudgementColor(), k.color);
        }
        EXPECT_EQ(Cl().GetCFSize(), 0) << "the judgement adds no set to the site";
    });
}

TEST_F(CalcReverseTest, ARightClickOnTheGraphOffersItsCrossingsToAdopt)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(1);
        Tick(d, 2);
        Tick(d, 3);
        CRect rect;
        // The window rectangle is in screen coordinates, while the menu handler takes a point in
        // the dialog's client area; without the conversion the click could miss the graph.
        d.GetDlgItem(CCalcReverseDlg::IDC_GRAPH)->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        const CPoint inside((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        // Runs inside OnGraphContextMenu while the list is modal, so it has to choose a row and
        // press OK before that call can return.
        m_nested = [&](CDialog& list) {
            auto& points = static_cast<CCFaiCrossPointsDlg&>(list);
            EXPECT_EQ(points.Grid().GetMaxRows(), 1);
            points.Grid().UserClick(1, 1);
            list.SendMessage(WM_COMMAND, IDOK, 0);
        };
        d.OnGraphContextMenu(inside);
        ASSERT_EQ(m_opened.back(), UINT(CCFaiCrossPointsDlg::IDD));
        const arn::CCase& a = *m_cases[1];
        const arn::CCase& b = *m_cases[2];
        // The same hand solution as in the two-case mode; here the crossing reaches the fields
        // only after it is picked from the list.
        const double t = (a.m_revC0 - b.m_revC0) / (a.m_revC0 / a.m_revTanPhi0 - b.m_revC0 / b.m_revTanPhi0);
        const double c = a.m_revC0 * (1 - t / a.m_revTanPhi0);
        EXPECT_NEAR(d.Work().Get(W::kAdoptC), arn::CUnitFilter::GetRoundRevC(c), 1e-6);
        EXPECT_NEAR(d.Work().Get(W::kTan), arn::CUnitFilter::GetRoundRevTanFai(t), 1e-6);
        // Reset because the hook casts whatever dialog it gets to the crossing list.
        m_nested = nullptr;
        // Outside the graph nothing opens.
        const size_t opened = m_opened.size();
        d.OnGraphContextMenu(CPoint(rect.right + 5, rect.top));
        EXPECT_EQ(m_opened.size(), opened);
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(CalcReverseTest, TheCommandDisposesOfSetsNoCaseUsesBeforeTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    // Takes index 0 and is used by nothing; the set added next gets index 1 and is kept alive only
    // by the saved result.
    Cl().AddCF(5, 30);
    const int used = Cl().AddCF(6, 31);
    // A saved result computed with the second set (the formula choice
    // leaves the open cases without a set).
    arn::CCase result(*m_cases[0]);
    result.SetCFID(used);
    GetCalcResArray()->Add(result, &Cl());
    const int last = GetCalcResArray()->GetSize() - 1;
    int sets = -1;
    // The sets are counted while a dialog is open, which shows that the disposal came first. The
    // initial -1 would remain if no dialog had opened.
    RunDesignatedSlip(InputView(), [&](CDialog&) { sets = Cl().GetCFSize(); });
    EXPECT_EQ(sets, 1);
    // With index 0 gone the used set moves from 1 to 0, and the saved result has to be renumbered
    // with it or it would point past the end of the list.
    EXPECT_EQ(GetCalcResArray()->GetAt(last)->GetCFID(), 0) << "its number follows the list";
    EXPECT_EQ(Cl().GetC(0), 6);
}

TEST_F(CalcReverseTest, EnterInAValueGoesToTheRegistrationAndOnAButtonPressesIt)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(1);
        Tick(d, 1);
        MSG enter;
        enter.message = WM_KEYDOWN;
        enter.wParam = VK_RETURN;
        // Qt gives the keyboard focus only within the active window, and both the Enter handling
        // and the checks below depend on the focus.
        QApplication::setActiveWindow(d.Widget());
        // A value typed and Enter: taken, and the focus waits on "リストへ登録".
        d.GotoDlgCtrl(&d.Edit(W::kAdoptC));
        // Commit is left out on purpose here: the Enter key itself has to take the text.
        d.Edit(W::kAdoptC).SetWindowText(CString(u"2.5"));
        EXPECT_TRUE(d.PreTranslateMessage(&enter));
        EXPECT_EQ(d.Work().Get(W::kAdoptC), 2.5);
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), int(CCalcReverseDlg::IDC_REGISTER));
        // Enter on it registers: the adopted tanφ is still blank.
        m_boxes.Clear();
        // The same message as before has another effect, because the focus now stands on the
        // button.
        EXPECT_TRUE(d.PreTranslateMessage(&enter));
        EXPECT_EQ(m_boxes.LastText(), CString(u"採用値の欄が未入力です。"));
    });
}

TEST_F(CalcReverseTest, ReopeningStartsInTheLastSourceModeWithNothingTicked)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    Run([&](CCalcReverseDlg& d) {
        d.CheckRadioButton(CCalcReverseDlg::IDC_ONE, CCalcReverseDlg::IDC_SEVERAL, CCalcReverseDlg::IDC_SEVERAL);
        // Moving the radio mark and running its command are separate steps; the command is what
        // switches the mode.
        d.SendMessage(WM_COMMAND, CCalcReverseDlg::IDC_SEVERAL, 0);
        Tick(d, 1);
        // "戻る" saves the pending results.
        d.SendMessage(WM_COMMAND, CCalcReverseDlg::IDC_BACK, 0);
    });
    EXPECT_EQ(GetPendingCalcResArray()->GetSize(), 0);
    // Run builds a new dialog object, so the mode found here was kept outside the first one, while
    // the ticks were not.
    Run([&](CCalcReverseDlg& d) {
        EXPECT_EQ(d.Work().SourceMode(), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(CCalcReverseDlg::IDC_SEVERAL), UINT(BST_CHECKED));
        EXPECT_EQ(d.Work().TickedCount(), 0);
        EXPECT_FALSE(Ticked(d, 1));
        // Switches back so that the third opening can show that the last mode is kept, and not
        // just the several-case one.
        d.OnSourceMode(0);
    });
    Run([&](CCalcReverseDlg& d) { EXPECT_EQ(d.Work().SourceMode(), 0); });
}

TEST_F(CalcReverseTest, ACaseBeforeItsCPhiShowsItsFactorInTheSheetTheListAndTheDetails)
{
    ASSERT_NO_FATAL_FAILURE(ThreeCases());
    // Emptied first so that row 1 of the result list belongs to this test's first case.
    ClearCalcResults();
    // A clipboard in memory stands in during the test; the previous one is held here and handed
    // back at the end.
    std::unique_ptr<CClipboard> system = SetClipboard(std::make_unique<CMemoryClipboard>());
    const auto shown
        = [](double v, int item) { return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, item), item); };
    CString sheetFs, listFs, listPr, detailFs, detailPr, copied;
    Run([&](CCalcReverseDlg& d) {
        d.OnSourceMode(0);
        sheetFs = arn::GetTextStr(&d.Sheet(), 4, 1);
        // The list of the results, its first row's details and the list as
        // copied to the clipboard.
        m_nested = [&](CDialog& list) {
            // The details open from within the list's own command, so this hook is entered a
            // second time while the first call is still waiting in SendMessage. This branch reads
            // the table and closes the details so that the list can go on.
            if (list.GetTemplateId() == CCalcSafetyRateDlg::IDD) {
                const CResultValueTable table = static_cast<CCalcSafetyRateDlg&>(list).MakeValues();
                detailFs = table.CellText(0, 0);
                detailPr = table.CellText(2, 0);
                list.EndDialog(IDCANCEL);
                return;
            }
            if (list.GetTemplateId() != CSaftyItiranDlg::IDD)
                return;
            auto& results = static_cast<CSaftyItiranDlg&>(list);
            listFs = arn::GetTextStr(&results.Grid(), 4, 1);
            listPr = arn::GetTextStr(&results.Grid(), 6, 1);
            // The details are those of the active row, so the row is set before the command is
            // sent.
            results.Grid().UserMoveTo(1, 1);
            list.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_DETAIL, 0);
            list.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_COPY, 0);
            copied = AfxClipboard().GetText();
            list.EndDialog(IDCANCEL);
        };
        d.SendMessage(WM_COMMAND, CCalcReverseDlg::IDC_RESULTS, 0);
        m_nested = nullptr;
        d.EndDialog(IDCANCEL);
    });
    const arn::CCase& c = *m_cases[0];
    ASSERT_GT(c.m_Fs[0], 0) << "computed on the strata's strength";
    EXPECT_EQ(sheetFs, shown(c.m_Fs[0], arn::CUnitFilter::Fs));
    EXPECT_EQ(listFs, sheetFs);
    EXPECT_EQ(detailFs, listFs) << "the details are the list's";
    // Compared without surrounding blanks, because the two places may pad the same number
    // differently.
    EXPECT_EQ(QString(listPr).trimmed(), QString(detailPr).trimmed());
    EXPECT_LT(copied.Find(CString(u"#")), 0) << copied.ToUtf8();
    EXPECT_GE(copied.Find(listFs), 0) << copied.ToUtf8();
    SetClipboard(std::move(system));
    ClearCalcResults();
}
