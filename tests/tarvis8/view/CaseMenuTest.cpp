// The case window's menu bar: the larger menu with the automatic
// calculations, the design and construction checks and the pile ranges,
// each line enabled by its rule and opening its calculation through the
// case view; the input screen keeps the case documents' own menu.
#include "ViewFixture.h"

#include "outside/arnplan/Taisakukou.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "outside/ui/arnplan/HaneageDlg.h"
#include "outside/ui/arnplan/KiriMoriDlg.h"
#include "outside/ui/arnplan/KuihaniDlg.h"
#include "outside/ui/arnplan/MoridoDlg.h"
#include "outside/ui/arnplan/PerDateGroundWaterDlg.h"
#include "outside/ui/arnplan/ProjectCutAncDlg.h"
#include "outside/ui/arnplan/ProjectLineDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "outside/ui/arnplan/TansuiDlg.h"
#include "outside/ui/arnplan/TeikouDlg.h"
#include "outside/ui/arnplan/TikaHenkaDlg.h"
#include "dialogs/input/SetAnchorConditionDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

class CaseMenuTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_previousFlows = arn::GetTaisakuFlows();
        arn::InstallTaisakuFlows();
    }
    void TearDown() override
    {
        ViewTest::TearDown();
        arn::SetTaisakuFlows(m_previousFlows);
    }
    QStringList Tops() const
    {
        QStringList texts;
        for (QAction* a : m_frame->MainWindow()->menuBar()->actions())
            texts << a->text();
        return texts;
    }
    // The line of the command under a top menu, updated as when the menu
    // opens; null when the menu has no such line.
    QAction* Line(const QString& top, UINT id) const
    {
        for (QAction* a : m_frame->MainWindow()->menuBar()->actions())
            if (a->text() == top && a->menu()) {
                emit a->menu()->aboutToShow();
                for (QAction* line : a->menu()->actions())
                    if (!line->menu() && line->data().toUInt() == id)
                        return line;
            }
        return nullptr;
    }
    arn::ITaisakuFlows* m_previousFlows = nullptr;
};

const QString kAuto = QStringLiteral("自動計算(&A)");
const QString kChecks = QStringLiteral("設計・施工照査(&P)");
const QString kPiles = QStringLiteral("杭範囲(&T)");

} // namespace

TEST_F(CaseMenuTest, ACaseWindowShowsTheLargerMenuAndTheInputScreenItsOwn)
{
    Start();
    AddSlope();
    ASSERT_NE(NewCase(CString(u"ケース1"), 0, 1, 1), nullptr);
    const QStringList caseMenu = Tops();
    for (const QString& top : {kAuto, kChecks, kPiles})
        EXPECT_TRUE(caseMenu.contains(top)) << top.toStdString();
    // The three sit between "盛土工計算" and "設定", as the menu has them.
    EXPECT_EQ(caseMenu.indexOf(kAuto), caseMenu.indexOf(QStringLiteral("盛土工計算(&L)")) + 1);
    EXPECT_EQ(caseMenu.indexOf(QStringLiteral("設定(&S)")), caseMenu.indexOf(kPiles) + 1);
    ASSERT_NE(Line(kAuto, 32934), nullptr);
    EXPECT_EQ(Line(kAuto, 32934)->text(), QStringLiteral("排土工計算"));
    EXPECT_EQ(Line(kPiles, 32973)->text(), QStringLiteral("杭はね上げ、杭下方すべりによる杭範囲特定"));
    m_frame->ActivateCaseAt(0);
    const QStringList inputMenu = Tops();
    EXPECT_FALSE(inputMenu.contains(kAuto));
    EXPECT_FALSE(inputMenu.contains(kChecks));
    EXPECT_TRUE(inputMenu.contains(QStringLiteral("盛土工計算(&L)")));
    m_frame->ActivateCaseAt(1);
    EXPECT_EQ(Tops(), caseMenu);
}

TEST_F(CaseMenuTest, TheAnchorCheckWaitsForTheRecognisedStrata)
{
    Start();
    AddSlope();
    arn::CCase* c = NewCase(CString(u"ケース1"), 0, 1, 1);
    ASSERT_NE(c, nullptr);
    QAction* anchors = Line(kChecks, 33080);
    ASSERT_NE(anchors, nullptr);
    EXPECT_EQ(anchors->text(), QStringLiteral("アンカー照査 (オプション)"));
    EXPECT_FALSE(anchors->isEnabled());
    // The soil removal needs no strata to be offered.
    EXPECT_TRUE(Line(kAuto, 32934)->isEnabled());
    Recognise(InputView());
    c->SetActive(0, 0);
    m_frame->ActivateCaseAt(1);
    anchors = Line(kChecks, 33080);
    ASSERT_NE(anchors, nullptr);
    EXPECT_TRUE(anchors->isEnabled());
    // Not while a countermeasure works on the case, nor in the simple mode.
    Docs()[1]->GetTaisakukou()->SetTargetCase(c);
    Docs()[1]->GetTaisakukou()->SetMode(0);
    EXPECT_FALSE(Line(kChecks, 33080)->isEnabled());
    EXPECT_FALSE(Line(kAuto, 32934)->isEnabled());
    Docs()[1]->GetTaisakukou()->SetMode(-1);
    EXPECT_TRUE(Line(kChecks, 33080)->isEnabled());
}

TEST_F(CaseMenuTest, EachLineOpensItsCalculationThroughTheCaseView)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    arn::CUnitFilter::EnableSIUnit(1);
    const struct
    {
        const QString& top;
        UINT id;
        UINT dialog; // 0: none
        bool confirm; // the construction checks ask first
    } lines[] = {
        {kAuto, 32934, arn::CHaidoDlg::IDD, false},
        {kAuto, 32935, arn::CMoridoDlg::IDD, false},
        {kAuto, 32936, arn::CKiriMoriDlg::IDD, false},
        {kAuto, 32937, arn::CTikaHenkaDlg::IDD, false},
        {kAuto, 32938, arn::CHaneageDlg::IDD, false},
        {kAuto, 32962, arn::CTansuiDlg::IDD, false},
        {kAuto, 33055, arn::CPerDateGroundWaterDlg::IDD, false},
        {kChecks, 33042, arn::CProjectLineDlg::IDD, true},
        {kChecks, 33043, arn::CProjectLineDlg::IDD, true},
        {kChecks, 33044, arn::CAnchorFlowDlg::IDD, true},
        {kChecks, 33047, arn::CProjectCutAncDlg::IDD, true},
        {kChecks, 33045, CSetAnchorConditionDlg::IDD, false},
        {kPiles, 32972, arn::CTeikouDlg::IDD, false},
        {kPiles, 32973, arn::CKuihaniDlg::IDD, false},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.id);
        QAction* a = Line(line.top, line.id);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        m_modal.clear();
        m_boxes.Clear();
        if (line.confirm)
            m_boxes.QueueAnswer(IDOK);
        a->trigger();
        EXPECT_EQ(m_modal, std::vector<UINT> {line.dialog}) << QString(m_boxes.LastText()).toStdString();
        EXPECT_EQ(m_works->GetMode(), -1);
    }
    // The anchor check opens its flow beside the view.
    Recognise(InputView());
    m_case->SetActive(0, 0);
    QAction* anchors = Line(kChecks, 33080);
    ASSERT_TRUE(anchors && anchors->isEnabled());
    anchors->trigger();
    ASSERT_NE(arn::GetTaisakuDialogFlows().GetAnchorFlow(*m_works, false), nullptr);
    EXPECT_EQ(m_works->GetMode(), 22);
    m_view->SendMessage(CARNwinView::WM_ANCHOR_OPTION_CLOSED, 0, 0);
    EXPECT_EQ(m_works->GetMode(), -1);
    // The repeated-arc ponding waits for a repeated-arc case.
    EXPECT_FALSE(Line(kAuto, 33037)->isEnabled());
    arn::CUnitFilter::EnableSIUnit(si);
}
