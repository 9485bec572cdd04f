// The circles of one ponded level: listed by the repeated-arc key, sorted
// by Fs on opening and by any column on a header click, marked for the
// drawing, highlighted in the view, shown in detail and printed on the
// working case, registered as a slip surface; the working case is put back
// when the list closes.
#include "PondedFixture.h"

#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "dialogs/calc/CalcArcTansuiInfoDlg.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arncalc/SlideNameDlg.h"

#include <QHeaderView>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

TEST_F(ViewTest, PondedLevelArcListSortsMarksAndRegistersCircles)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CTansuiArc* ponded = PondedThreeLevels(m_doc);
    const int slipsBefore = Cl().GetShapeSize(arn::kSlideFace);

    PondedHandlers on;
    m_script = PondedScript(on);
    arn::CTansui* step = nullptr;
    std::vector<double> openedFs, sortedFs;
    std::vector<int> disp;
    bool detailOnCircle = false, printOnCircle = false;
    int reddened = -1, listSize = -1, selectedWhileOpen = -1, printIndex = -1;
    // The arc case gives the highlighted circle of the list as its current one.
    bool arcCaseFollowsRows = false;
    CString clip, registered;
    // The ponded dialog is minimised while its list is up, restored after;
    // the main window stays disabled under it until it closes.
    CDialog* pondedDlg = nullptr;
    bool iconicWithList = false, restoredAfter = false, mainEnabledUnder = true;
    on[CCalcArcTansuiInfoDlg::IDD] = [&](CDialog& d) {
        auto& dlg = static_cast<CCalcArcTansuiInfoDlg&>(d);
        iconicWithList = pondedDlg && pondedDlg->IsIconic();
        QTableWidget* grid = PondedGridOf(d, CCalcArcTansuiInfoDlg::IDC_LIST);
        ASSERT_NE(grid, nullptr);
        listSize = grid->rowCount();
        const arn::CRepMesh& mesh = *step->m_mesh;
        for (int i : dlg.GetList())
            openedFs.push_back(mesh.GetAt(i)->fs[0]);
        // The least Fs of the level comes first and is red.
        reddened = grid->item(0, 6)->foreground().color() == QColor(255, 0, 0) ? 1 : 0;
        selectedWhileOpen = mesh.GetSelected() ? int(mesh.GetSelected() - mesh.GetAt(0)) : -1;
        // Fs descending on the first click of its header.
        emit grid->horizontalHeader()->sectionClicked(6);
        for (int i : dlg.GetList())
            sortedFs.push_back(mesh.GetAt(i)->fs[0]);
        // A click in the first column switches one circle, then all.
        emit grid->cellClicked(1, 0);
        disp.push_back(mesh.GetAt(dlg.GetList()[1])->disp);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiInfoDlg::IDC_ALL_OFF, 0);
        disp.push_back(mesh.GetAt(dlg.GetList()[1])->disp);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiInfoDlg::IDC_ALL_ON, 0);
        disp.push_back(mesh.GetAt(dlg.GetList()[0])->disp);
        clip = dlg.ClipboardText();
        grid->setCurrentCell(2, 1);
        arcCaseFollowsRows = m_doc->GetArcCase()->GetCurrentSelectPoint() == mesh.GetAt(dlg.GetList()[2])
            && mesh.GetSelectIndex() == 2;
        on[CCalcSafetyRateDlg::IDD] = [&](CDialog&) {
            const arn::CSpSlideFace* face = m_view->GetCalcCase() ? m_view->GetCalcCase()->GetRepSlideFace() : nullptr;
            double x = 0, y = 0, r = 0;
            const arn::CRepMeshPoint* arc = mesh.GetAt(dlg.GetList()[2]);
            detailOnCircle = face && face->GetOR(x, y, r) && std::abs(r - arc->r) < 1e-9;
        };
        d.SendMessage(WM_COMMAND, CCalcArcTansuiInfoDlg::IDC_DETAIL, 0);
        on[CCalcRepeatPrint::IDD] = [&](CDialog& p) {
            printOnCircle = m_view->GetCalcCase() && m_view->GetCalcCase()->GetRepSlideFace();
            printIndex = ponded->GetTansuiData().m_nActiveStep;
            p.EndDialog(IDCANCEL);
        };
        d.SendMessage(WM_COMMAND, CCalcArcTansuiInfoDlg::IDC_PRINT, 0);
        // Cancelling the name adds nothing; OK adds the circle.
        on[arn::CSlideNameDlg::IDD] = [](CDialog& n) { n.EndDialog(IDCANCEL); };
        d.SendMessage(WM_COMMAND, CCalcArcTansuiInfoDlg::IDC_REGISTER, 0);
        EXPECT_EQ(Cl().GetShapeSize(arn::kSlideFace), slipsBefore);
        on[arn::CSlideNameDlg::IDD] = [&](CDialog& n) {
            n.GetDlgItemText(arn::CSlideNameDlg::IDC_NAME, registered);
            n.SendMessage(WM_COMMAND, IDOK, 0);
        };
        d.SendMessage(WM_COMMAND, CCalcArcTansuiInfoDlg::IDC_REGISTER, 0);
        GrabDialog(d, QStringLiteral("arctansui-arclist.png"));
        d.EndDialog(IDCANCEL);
    };
    on[CCalcArcTansuiDlg::IDD] = [&](CDialog& d) {
        pondedDlg = &d;
        mainEnabledUnder = m_frame->IsWindowEnabled();
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        QTableWidget* grid = PondedGridOf(d, CCalcArcTansuiDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        // The second rising level, its normal Pr column.
        grid->setCurrentCell(1, 2);
        step = ponded->GetTansuiData().GetArrayUp().GetAt(1);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_ARC_LIST, 0);
        restoredAfter = !d.IsIconic();
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;

    EXPECT_TRUE(iconicWithList);
    EXPECT_TRUE(restoredAfter);
    EXPECT_FALSE(mainEnabledUnder);
    EXPECT_TRUE(m_frame->IsWindowEnabled());
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->m_mesh);
    EXPECT_EQ(listSize, int(step->m_mesh->Filter(m_doc->GetArcCase()->GetKey()).size()));
    ASSERT_GE(listSize, 3);
    EXPECT_TRUE(std::is_sorted(openedFs.begin(), openedFs.end()));
    EXPECT_DOUBLE_EQ(openedFs.front(), step->m_RD[0]);
    EXPECT_EQ(reddened, 1);
    EXPECT_EQ(selectedWhileOpen, step->m_minFs[0]) << "the first row is highlighted";
    EXPECT_TRUE(std::is_sorted(sortedFs.rbegin(), sortedFs.rend()));
    EXPECT_EQ(disp, (std::vector<int> {1, 0, 1}));
    // The clipboard: the header, then one line per circle ("○" drawn) with
    // the normal values only (no seismic state here).
    const QStringList lines = QString(clip).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), listSize + 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No. \t 表示 \t 中心X")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" 最大深度(m) ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t○\t")));
    EXPECT_EQ(lines[1].count(QLatin1Char('\t')), 9);
    EXPECT_TRUE(detailOnCircle);
    EXPECT_TRUE(printOnCircle);
    EXPECT_EQ(printIndex, 1);
    // The registered circle is a slip surface named by its radius.
    ASSERT_EQ(Cl().GetShapeSize(arn::kSlideFace), slipsBefore + 1);
    EXPECT_TRUE(registered.Left(1) == CString(u"R"));
    EXPECT_EQ(Cl().GetShape(arn::kSlideFace, slipsBefore)->GetName(), registered);
    // Closing: the highlight is gone and the level shows its column's
    // circle (the greatest normal Pr) again.
    int phase = -1, drawn = -1;
    EXPECT_TRUE(ponded->GetDrawStep(phase, drawn));
    EXPECT_EQ(phase, 0);
    EXPECT_EQ(drawn, 1);
    ASSERT_NE(step->m_mesh->GetSelected(), nullptr);
    EXPECT_EQ(step->m_mesh->GetSelected(), step->m_mesh->GetAt(step->m_maxPr[0]));
    EXPECT_EQ(m_doc->GetCase()->GetRepSlideFace(), nullptr);
    EXPECT_TRUE(arcCaseFollowsRows);
    // The arc case no longer points at the level's circles.
    EXPECT_NE(m_doc->GetArcCase()->GetCurrentSelectPoint(), step->m_mesh->GetSelected());
}
