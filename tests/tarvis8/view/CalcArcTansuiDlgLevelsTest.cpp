// The ponded-slope dialog's levels: the active cell of the result table
// chooses the level and circle the view draws, the correlation figure opens
// on the results, and a falling level becomes a case of the site with its
// circle and the water left in the slope.
#include "PondedFixture.h"

#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "dialogs/calc/CalcArcTansuiInfoDlg.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arnplan/AddCaseDlg.h"
#include "outside/ui/arnplan/TansuiKeisanJoukenDlg.h"
#include "outside/ui/arnplan/TansuiZuDlg.h"

#include <QTableWidget>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// The falling levels leave half of the water in the slope.
arn::CTansuiArc* LevelsTestPonding(CARNwinDoc* doc)
{
    arn::CTansuiArc* ponded = PondedThreeLevels(doc);
    ponded->GetTansuiData().m_rows[0].downRest = 50;
    return ponded;
}

bool LevelsTestShown(CDialog& d, int id)
{
    QWidget* w = CWidgetPeer::WidgetOf(d.GetDlgItem(id));
    return w && !w->isHidden();
}

} // namespace

TEST_F(ViewTest, PondedTableCellChoosesTheDrawnLevelAndFigureOpens)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CTansuiArc* ponded = LevelsTestPonding(m_doc);
    struct Drawn
    {
        int phase, step;
        const arn::CRepMeshPoint* arc;
        const arn::CRepMeshPoint* expected;
    };
    std::vector<Drawn> drawn;
    const auto record = [&](const arn::CRepMeshPoint* expected) {
        int phase = -1, step = -1;
        ponded->GetDrawStep(phase, step);
        const arn::CTansuiData& data = ponded->GetTansuiData();
        const arn::CTansui* t = (phase ? data.GetTansuiBase().m_down : data.GetTansuiBase().m_up).GetAt(step);
        drawn.push_back({phase, step, t ? t->GetCurrentArc(0) : nullptr, expected});
    };
    bool listHiddenBefore = false, figureShown = false;
    std::vector<UINT> opened;
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == arn::CTansuiZuDlg::IDD) {
            figureShown = true;
            GrabDialog(d, QStringLiteral("arctansui-correlation.png"));
            d.EndDialog(IDCANCEL);
            return;
        }
        if (d.GetTemplateId() != CCalcArcTansuiDlg::IDD) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        listHiddenBefore = !LevelsTestShown(d, CCalcArcTansuiDlg::IDC_ARC_LIST)
            && !LevelsTestShown(d, CCalcArcTansuiDlg::IDC_CORRELATION);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        const arn::CTansuiData& data = ponded->GetTansuiData();
        QTableWidget* grid = PondedGridOf(d, CCalcArcTansuiDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        // After the run: the first rising level, its circle of least Fs.
        const arn::CTansui* up0 = data.GetTansuiBase().m_up.GetAt(0);
        record(up0->m_mesh->GetAt(up0->m_minFs[0]));
        // The normal Pr cell of the third level: its circle of greatest Pr.
        grid->setCurrentCell(2, 2);
        const arn::CTansui* up2 = data.GetTansuiBase().m_up.GetAt(2);
        record(up2->m_mesh->GetAt(up2->m_maxPr[0]));
        // The falling phase starts again at its first level.
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_FALLING, 0);
        const arn::CTansui* down0 = data.GetTansuiBase().m_down.GetAt(0);
        record(down0->m_mesh->GetAt(down0->m_minFs[0]));
        EXPECT_TRUE(LevelsTestShown(d, CCalcArcTansuiDlg::IDC_ARC_LIST));
        EXPECT_TRUE(LevelsTestShown(d, CCalcArcTansuiDlg::IDC_CORRELATION));
        // Without the residual water lines no level is registered.
        EXPECT_FALSE(LevelsTestShown(d, CCalcArcTansuiDlg::IDC_ADD_CASE));
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CORRELATION, 0);
        GrabDialog(d, QStringLiteral("arctansui-levels.png"));
        // Without an active row the arc list has no level to list.
        grid->setCurrentCell(-1, -1);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_ARC_LIST, 0);
        Screenshot(m_view, QStringLiteral("arctansui-level-view.png"));
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    EXPECT_TRUE(listHiddenBefore) << "no results yet: no arc list, no figure";
    EXPECT_TRUE(figureShown);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), UINT(CCalcArcTansuiInfoDlg::IDD)), 0);
    ASSERT_EQ(drawn.size(), 3u);
    const std::vector<std::pair<int, int>> steps {{0, 0}, {0, 2}, {1, 0}};
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].phase, steps[i].first) << i;
        EXPECT_EQ(drawn[i].step, steps[i].second) << i;
        EXPECT_NE(drawn[i].arc, nullptr) << i;
        EXPECT_EQ(drawn[i].arc, drawn[i].expected) << i;
    }
}

TEST_F(ViewTest, PondedFallingLevelBecomesACase)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CTansuiArc* ponded = LevelsTestPonding(m_doc);
    const size_t docsBefore = Docs().size();
    const int slipsBefore = Cl().GetShapeSize(arn::kSlideFace);
    const int watersBefore = Cl().GetShapeSize(arn::kWaterLevel);

    PondedHandlers on;
    // The residual water lines are the method: registration is offered.
    on[arn::CTansuiKeisanJoukenDlg::IDD] = [](CDialog& d) {
        d.CheckRadioButton(arn::CTansuiKeisanJoukenDlg::IDC_RATE, arn::CTansuiKeisanJoukenDlg::IDC_LINE,
            arn::CTansuiKeisanJoukenDlg::IDC_LINE);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_script = PondedScript(on);
    CString slipShown, waterShown, offeredName;
    bool offered = false;
    const arn::CTansui* step = nullptr;
    const arn::CRepMeshPoint* circle = nullptr;
    std::vector<CString> boxes;
    on[CCalcArcTansuiDlg::IDD] = [&](CDialog& d) {
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        // A rising level is not registered.
        m_boxes.Clear();
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_ADD_CASE, 0);
        boxes.push_back(m_boxes.LastText());
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_FALLING, 0);
        offered = LevelsTestShown(d, CCalcArcTansuiDlg::IDC_ADD_CASE);
        PondedGridOf(d, CCalcArcTansuiDlg::IDC_RESULT)->setCurrentCell(1, 1);
        step = ponded->GetTansuiData().GetArrayDown().GetAt(1);
        circle = step->GetCurrentArc(0);
        // Cancelled: nothing is added.
        on[arn::CAddCaseDlg::IDD] = [&](CDialog& a) {
            a.GetDlgItemText(arn::CAddCaseDlg::IDC_SLIP, slipShown);
            a.GetDlgItemText(arn::CAddCaseDlg::IDC_WATER, waterShown);
            a.GetDlgItemText(arn::CAddCaseDlg::IDC_NAME, offeredName);
            a.EndDialog(IDCANCEL);
        };
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_ADD_CASE, 0);
        EXPECT_EQ(Cl().GetShapeSize(arn::kSlideFace), slipsBefore);
        EXPECT_EQ(Docs().size(), docsBefore);
        // The name of a case of the site is refused; a new one is taken.
        on[arn::CAddCaseDlg::IDD] = [&](CDialog& a) {
            m_boxes.Clear();
            a.SetDlgItemText(arn::CAddCaseDlg::IDC_NAME, CString(u"ケース1"));
            a.SendMessage(WM_COMMAND, IDOK, 0);
            boxes.push_back(m_boxes.LastText());
            EXPECT_LT(a.GetModalResult(), 0);
            a.SetDlgItemText(arn::CAddCaseDlg::IDC_NAME, CString(u"湛水ケース"));
            a.SendMessage(WM_COMMAND, IDOK, 0);
        };
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_ADD_CASE, 0);
        GrabDialog(d, QStringLiteral("arctansui-falling.png"));
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], CString(u"下降時の結果のみケース登録できます"));
    EXPECT_EQ(boxes[1], CString(u"同じ名前のケースがあります。別の名前を入力してください。"));
    EXPECT_TRUE(offered);
    ASSERT_NE(circle, nullptr);
    CString radius;
    radius.Format(u"R%.3f", circle->r);
    EXPECT_EQ(slipShown, radius);
    EXPECT_EQ(waterShown, CString(u"湛水時水位"));
    EXPECT_EQ(offeredName, CString(u"ケース1(2)"));

    ASSERT_EQ(Docs().size(), docsBefore + 1);
    ASSERT_EQ(Cl().GetShapeSize(arn::kSlideFace), slipsBefore + 1);
    ASSERT_EQ(Cl().GetShapeSize(arn::kWaterLevel), watersBefore + 1);
    const arn::CCase* made = nullptr;
    for (CARNwinDoc* d : Docs())
        if (d->GetCase()->GetCaseName() == CString(u"湛水ケース"))
            made = d->GetCase();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetActive(arn::kSlideFace), slipsBefore);
    EXPECT_EQ(made->GetActive(arn::kWaterLevel), watersBefore);
    EXPECT_FALSE(made->IsRepeatCaseSetting());
    EXPECT_EQ(made->m_nCalcType, arn::CCase::kFelleniusPonding);
    EXPECT_EQ(made->m_tansuiLevels, std::vector<double>({step->m_WL}));
    EXPECT_EQ(made->GetQuake(), 0);
    // It shows its own slip surface and water level only.
    for (int kind : {int(arn::kSlideFace), int(arn::kWaterLevel)})
        for (int i = 0; i < Cl().GetShapeSize(kind); ++i)
            EXPECT_EQ(made->IsVisible(kind, i), i == made->GetActive(kind)) << kind << " " << i;
    // The registered case is a saved result at once, not a pending one.
    const auto named = [](const arn::CCalcResArray& store) {
        int n = 0;
        for (int i = 0; i < store.GetSize(); ++i)
            n += store.GetAt(i)->GetCaseName() == CString(u"湛水ケース") ? 1 : 0;
        return n;
    };
    EXPECT_EQ(named(*GetCalcResArray()), 1);
    EXPECT_EQ(named(*GetPendingCalcResArray()), 0);
    // The slip is the level's circle; the water stands at the residual level
    // in the slope.
    double x = 0, y = 0, r = 0;
    ASSERT_TRUE(static_cast<const arn::CSpSlideFace*>(Cl().GetShape(arn::kSlideFace, slipsBefore))->GetOR(x, y, r));
    EXPECT_DOUBLE_EQ(r, circle->r);
    EXPECT_DOUBLE_EQ(x, circle->xc);
    const arn::CShape* water = Cl().GetShape(arn::kWaterLevel, watersBefore);
    double lowest = 9e32;
    for (int i = 0; i < water->GetSize(); ++i)
        lowest = std::min(lowest, water->GetAt(i)->y);
    EXPECT_GE(lowest, step->m_zanWL - 1e-9);
    // The dialog's own case is left as it was.
    EXPECT_TRUE(m_doc->GetCase()->IsRepeatCaseSetting());
}
