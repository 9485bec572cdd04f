// The back-calculation over repeated arcs from its command: the strata
// first when there is no result, the settings, the run with the adopted
// strength asked at once, the list sorted by reference Fs with the minimum
// circle's solved strength and Fs red, sorting by a header, the detail of a
// circle and its registration as a slip surface.
#include "ArcReverseScript.h"
#include "ViewFixture.h"

#include "dialogs/calc/CalcArcReverseDlg.h"
#include "dialogs/calc/CalcArcReverseInfoDlg.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/ui/arncalc/CalcRepeatFilter.h"
#include "outside/ui/arncalc/SlideNameDlg.h"
#include "outside/ui/arninput/GridCell.h"

#include <cmath>

#include <gtest/gtest.h>

TEST_F(ViewTest, ArcReverseWithoutResultAsksForStrataFirstAndCancelCloses)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CArcCase* arc = m_doc->GetArcCase();
    std::vector<UINT> shown;
    bool showing = false;
    m_script = [&](CDialog& d) {
        shown.push_back(d.GetTemplateId());
        showing = m_app->GetRepeatList()->IsShowResult();
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
    m_script = nullptr;
    EXPECT_EQ(shown, (std::vector<UINT> {arn::CFumeiSouDlg::IDD}));
    EXPECT_TRUE(showing);
    EXPECT_FALSE(m_app->GetRepeatList()->IsShowResult());
    EXPECT_EQ(arc->GetResultMesh(), nullptr);
    EXPECT_EQ(m_view->GetCalcCase(), nullptr);
    // The key's drawing settings are given back.
    EXPECT_EQ(arc->GetKey().m_nDrawMode, arn::CRepeateKey::kDrawLeast);
}

// Over a case that holds the circles of a plain repeated-arc run, the
// back-calculation asks to replace them, then for its strata: the circles
// stay on the view until the strata are confirmed, and a cancel there keeps
// them; OK replaces them and opens the back-calculation.
TEST_F(ViewTest, ArcReverseKeepsTheCirclesOnTheViewUntilItsStrataAreConfirmed)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    ComputeRepeatedArcs();
    arn::CArcCase* arc = m_doc->GetArcCase();
    const arn::CRepMesh* circles = arc->GetResultMesh();
    ASSERT_NE(circles, nullptr);
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        std::vector<UINT> shown;
        bool circlesWhileAsked = false;
        m_script = [&](CDialog& d) {
            shown.push_back(d.GetTemplateId());
            if (d.GetTemplateId() == arn::CFumeiSouDlg::IDD) {
                circlesWhileAsked = arc->GetResultMesh() == circles && !arc->m_bReverseCalc;
                if (confirm && ArcReverseAnswer(d))
                    return;
            }
            d.EndDialog(IDCANCEL);
        };
        m_boxes.QueueAnswer(IDYES);
        m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
        m_script = nullptr;
        EXPECT_TRUE(circlesWhileAsked);
        if (!confirm) {
            EXPECT_EQ(shown, (std::vector<UINT> {arn::CFumeiSouDlg::IDD}));
            EXPECT_EQ(arc->GetResultMesh(), circles);
            EXPECT_FALSE(arc->m_bReverseCalc);
        } else {
            // The dialog does not ask for the strata a second time.
            EXPECT_EQ(shown, (std::vector<UINT> {arn::CFumeiSouDlg::IDD, CCalcArcReverseDlg::IDD}));
            EXPECT_NE(arc->GetResultMesh(), circles);
            EXPECT_TRUE(arc->m_bReverseCalc);
        }
    }
}

TEST_F(ViewTest, ArcReverseRunListsCirclesByReferenceFsAndShowsTheMinimumInRed)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CArcCase* arc = m_doc->GetArcCase();
    arc->GetKey().m_nDrawMode = arn::CRepeateKey::kDrawBelowLimit;
    const int slipsBefore = Cl().GetShapeSize(arn::kSlideFace);
    bool hintsBefore = false, detailBefore = true, cfaiAsked = false;
    bool sizingHeld = false, sizingResumed = false, closeMoved = false, toggled = false, allOn = false;
    long rows = 0;
    std::vector<COLORREF> firstRow, secondRow;
    std::vector<double> refFs, resorted;
    int currentBefore = -1, currentAfter = -1;
    CString mode, formula, layers, clip;
    CCalcArcReverseInfoDlg::Values info {};
    CString infoTotals, infoHeader;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == arn::CCFaiDlg::IDD)
            cfaiAsked = true;
        if (d.GetTemplateId() == arn::CSlideNameDlg::IDD) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        if (d.GetTemplateId() == CCalcArcReverseInfoDlg::IDD) {
            auto& dlg = static_cast<CCalcArcReverseInfoDlg&>(d);
            info = dlg.GetValues();
            infoHeader = arn::GetTextStr(&dlg.Grid(), 5, SS_HEADER);
            infoTotals = arn::GetTextStr(&dlg.Grid(), 5, 6);
            GrabDialog(d, QStringLiteral("arcreverse-info.png"));
            d.EndDialog(IDCANCEL);
            return;
        }
        GrabDialog(d, QStringLiteral("arcreverse-%1.png").arg(d.GetTemplateId()));
        if (ArcReverseAnswer(d))
            return;
        ASSERT_EQ(d.GetTemplateId(), UINT(CCalcArcReverseDlg::IDD));
        auto& dlg = static_cast<CCalcArcReverseDlg&>(d);
        hintsBefore = d.GetDlgItem(CCalcArcReverseDlg::IDC_HINT1)->IsWindowVisible() && !dlg.List().IsWindowVisible();
        detailBefore = d.GetDlgItem(CCalcArcReverseDlg::IDC_DETAIL)->IsWindowEnabled();
        // A sizing drag holds the list's repainting until it ends; the
        // list stays hidden without a result, the close button follows.
        CRect window, closeBefore, closeAfter;
        d.GetWindowRect(&window);
        d.GetDlgItem(IDCANCEL)->GetWindowRect(&closeBefore);
        CRect bigger(window.left, window.top, window.right + 40, window.bottom + 30);
        d.SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&bigger));
        sizingHeld = !dlg.List().GetReDraw();
        d.SendMessage(WM_CAPTURECHANGED, 0, 0);
        sizingResumed = dlg.List().GetReDraw() && !dlg.List().IsWindowVisible();
        d.GetDlgItem(IDCANCEL)->GetWindowRect(&closeAfter);
        closeMoved = closeAfter.left - closeBefore.left == 40 && closeAfter.top - closeBefore.top == 30;
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_FORMULA, 0);
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_CALC, 0);
        d.GetDlgItemText(CCalcArcReverseDlg::IDC_MODE, mode);
        d.GetDlgItemText(CCalcArcReverseDlg::IDC_FORMULA_TEXT, formula);
        d.GetDlgItemText(CCalcArcReverseDlg::IDC_STRATA_TEXT, layers);
        rows = dlg.List().GetMaxRows();
        for (int i : dlg.GetResultList())
            refFs.push_back(arc->GetResultMesh()->GetAt(i)->refFs);
        for (long col = 1; col <= 11; ++col) {
            firstRow.push_back(dlg.List().CellAt(col, 1)->fore);
            secondRow.push_back(dlg.List().CellAt(col, 2)->fore);
        }
        GrabDialog(d, QStringLiteral("arcreverse.png"));
        clip = dlg.ClipboardText();
        // A click in the display column switches the circle's drawing.
        const arn::CRepMeshPoint* second = arc->GetResultMesh()->GetAt(dlg.GetResultList()[1]);
        const int shownBefore = second->disp;
        dlg.OnListClick(1, 2);
        toggled
            = second->disp != shownBefore && arn::GetTextStr(&dlg.List(), 1, 2) == CString(second->disp ? u"1" : u"0");
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_ALL_ON, 0);
        allOn = true;
        for (int i : dlg.GetResultList())
            allOn = allOn && arc->GetResultMesh()->GetAt(i)->disp == 1;
        // The second row is current; sorting by Fs twice keeps it current.
        dlg.List().UserMoveTo(1, 2);
        currentBefore = dlg.GetResultList()[1];
        dlg.OnListClick(11, SS_HEADER);
        dlg.OnListClick(11, SS_HEADER);
        for (int i : dlg.GetResultList())
            resorted.push_back(arc->GetResultMesh()->GetAt(i)->refFs);
        currentAfter = dlg.GetResultList()[size_t(dlg.CurrentIndex())];
        // The minimum circle in detail, then registered.
        dlg.List().UserMoveTo(1, 1);
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_DETAIL, 0);
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_REGISTER, 0);
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
    m_script = nullptr;
    EXPECT_TRUE(sizingHeld);
    EXPECT_TRUE(sizingResumed);
    EXPECT_TRUE(closeMoved);
    EXPECT_TRUE(toggled);
    EXPECT_TRUE(allOn);
    EXPECT_TRUE(hintsBefore);
    EXPECT_FALSE(detailBefore);
    EXPECT_TRUE(cfaiAsked);
    EXPECT_EQ(mode, CString(u"計算モード ： 常時"));
    EXPECT_EQ(formula, CString(u"間隙水圧考慮-Fellenius法"));
    EXPECT_FALSE(layers.IsEmpty());
    ASSERT_GT(rows, 2);
    ASSERT_EQ(long(refFs.size()), rows);
    EXPECT_TRUE(std::is_sorted(refFs.begin(), refFs.end()));
    // Every stratum solved for C with φ = 0: the circle needing most C is
    // the minimum, at the assumed Fs.
    EXPECT_NEAR(refFs.front(), 1.2, 1e-9);
    for (size_t col = 0; col < 11; ++col) {
        const bool red = col == 8 || col == 10;
        EXPECT_EQ(firstRow[col], red ? COLORREF(0x0000FF) : COLORREF(0)) << col + 1;
        EXPECT_EQ(secondRow[col], COLORREF(0)) << col + 1;
    }
    EXPECT_EQ(clip.ToQString().count(QLatin1Char('\n')), rows + 1);
    EXPECT_TRUE(std::is_sorted(resorted.begin(), resorted.end()));
    EXPECT_EQ(currentAfter, currentBefore);
    // The detail of the minimum circle: Fs0 and Fs 1.2; with φ = 0 over
    // the whole slip (Fellenius), C0 = Fs0 ΣT / ΣL and the adopted C
    // resists S = C ΣL = Fs0 ΣT.
    EXPECT_DOUBLE_EQ(info[1], 1.2);
    EXPECT_NEAR(info[2], 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(info[3], arc->m_adoptC);
    EXPECT_DOUBLE_EQ(info[4], 0);
    ASSERT_TRUE(arn::isvalids(info[6]) && arn::isvalids(info[8]));
    EXPECT_NEAR(info[12], 1.2 * info[8] / info[6], 1e-6 * info[12]);
    EXPECT_NEAR(info[9], arc->m_adoptC * info[6], 1e-6 * info[9]);
    EXPECT_NEAR(info[9] / info[8], 1.2, 1e-6);
    EXPECT_NE(infoTotals, CString(u"---"));
    EXPECT_EQ(infoHeader, CString(u"常時"));
    // The strata marks are gone, the circle is a slip face "R…".
    const auto* terrain = static_cast<const arn::CSpTopograph*>(m_case->GetActiveShape(0, Cl()));
    for (int j = 0; j < terrain->GetPolyArray()->GetSize(); ++j)
        EXPECT_EQ(terrain->GetPolyArray()->GetAt(j)->m_bGyaku, 0);
    ASSERT_EQ(Cl().GetShapeSize(arn::kSlideFace), slipsBefore + 1);
    EXPECT_TRUE(Cl().GetShape(arn::kSlideFace, slipsBefore)->GetName().ToQString().startsWith(QLatin1Char('R')));
    EXPECT_EQ(arc->GetKey().m_nDrawMode, arn::CRepeateKey::kDrawBelowLimit);
    ASSERT_NE(arc->GetResultStore(arn::CArcCase::kStoreReverse), nullptr);

    // Opened again, the result is there: no strata dialog, the same list.
    // A filter that leaves no circle empties the list.
    std::vector<UINT> again;
    long rowsAgain = 0, rowsFiltered = -1;
    bool detailFiltered = true;
    CString filterText;
    m_script = [&](CDialog& d) {
        again.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == arn::CCalcRepeatFilter::IDD) {
            const int depth = arn::CCalcRepeatFilter::IDC_RANGE + 3 * arn::CCalcRepeatFilter::kDepth;
            d.CheckDlgButton(depth, BST_CHECKED);
            d.SetDlgItemText(depth + 1, CString(u"1000"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto& dlg = static_cast<CCalcArcReverseDlg&>(d);
        rowsAgain = dlg.List().GetMaxRows();
        d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_FILTER, 0);
        rowsFiltered = dlg.List().GetMaxRows();
        detailFiltered = d.GetDlgItem(CCalcArcReverseDlg::IDC_DETAIL)->IsWindowEnabled();
        d.GetDlgItemText(CCalcArcReverseDlg::IDC_FILTER_TEXT, filterText);
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
    m_script = nullptr;
    EXPECT_EQ(again, (std::vector<UINT> {CCalcArcReverseDlg::IDD, arn::CCalcRepeatFilter::IDD}));
    EXPECT_EQ(rowsAgain, rows);
    EXPECT_EQ(rowsFiltered, 0);
    EXPECT_FALSE(detailFiltered);
    CString total;
    total.Format(u"\n表示件数 0 / 全データ件数 %d", int(rows));
    EXPECT_TRUE(filterText.ToQString().startsWith(QStringLiteral("深度")));
    EXPECT_TRUE(filterText.ToQString().endsWith(total.ToQString()));
}
