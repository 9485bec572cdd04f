// The FL distribution figure of the sample's analysis points as a person
// opens it: from the judgement dialog's "FL図" for the point shown there,
// and as a window of its own from "液状化判定" → "FL分布図" while the
// hazard ground dialog has a point chosen, closed with its "閉じる".
// VELKO_GRAB_DIR=<folder> keeps a picture of both figures.
#include "JobFixture.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "dialogs/reference/RefLiquidResultFigureDlg.h"
#include "framework/ui/WidgetPeer.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QWidget>

#include <algorithm>

namespace {

using testsupport::WindowDriver;
using Figure = CRefLiquidResultFigureDlg;

class FlFigureJob : public JobFixture
{
protected:
    CPrmAnalyzeArray& Points() { return Core().m_Core.m_CoreLiquid.m_PrmAnalyzeArray; }
    // The figure's point name and a picture of it when one is asked for.
    static CString Look(CWnd& figure, const char* grabName)
    {
        QWidget* w = CWidgetPeer::WidgetOf(&figure);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("FL分布図"));
        CString name;
        figure.GetDlgItem(Figure::IDC_NAME)->GetWindowText(name);
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
            w->grab().save(QString::fromLocal8Bit(grab) + QStringLiteral("/") + QString::fromUtf8(grabName));
        return name;
    }
    void FromTheJudgement();
    void AsAWindowOfItsOwn();
};

void FlFigureJob::FromTheJudgement()
{
    Choose({u"液状化判定(&L)", u"液状化の判定(&R)..."});
    auto* dlg = dynamic_cast<CCmdLiquidResultBaseDlg*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_RESULT));
    ASSERT_NE(dlg, nullptr) << "the judgement does not open";
    WindowDriver w(*dlg);
    // The second point's page, then its figure.
    while (dlg->GetDlgItem(CCmdLiquidResultBaseDlg::IDC_PREV)->IsWindowEnabled())
        w.Click(CCmdLiquidResultBaseDlg::IDC_PREV);
    w.Click(CCmdLiquidResultBaseDlg::IDC_NEXT);
    CString shown;
    OnModal(Figure::IDD, [&shown](CDialog& d) {
        d.Widget()->resize(560, 620);
        d.Widget()->show();
        QCoreApplication::processEvents();
        shown = Look(d, "fl-figure-judgement.png");
        WindowDriver(d).Click(IDCANCEL);
    });
    w.Click(CCmdLiquidResultBaseDlg::IDC_FL_FIGURE);
    ASSERT_EQ(shown, Points().GetAt(1)->Name()) << "the figure is not the shown point's";
    w.Click(IDOK);
    Settle();
    ASSERT_EQ(Stage().GetSlot(CManageStage::SLOT_LIQUID_RESULT), nullptr);
}

void FlFigureJob::AsAWindowOfItsOwn()
{
    Choose({u"ハザードマップ(&H)", u"地盤の設定(&G)..."});
    CDialog* ground = Stage().GetSlot(CManageStage::SLOT_HAZARD_GROUND);
    ASSERT_NE(ground, nullptr) << "the ground dialog does not open";
    // The third point, chosen in the ground dialog's list.
    OnModal(CSetPlaceSelectDlg::IDD, [](CDialog& d) {
        dynamic_cast<CSetPlaceSelectDlg&>(d).Grid().UserMoveTo(1, 3);
        WindowDriver(d).Click(IDOK);
    });
    WindowDriver(*ground).Click(CCmdHazardGroundDlg::IDC_POINT);
    Settle();
    Choose({u"液状化判定(&L)", u"FL分布図(&F)"});
    ASSERT_EQ(std::count(m_modal.begin(), m_modal.end(), UINT(CSetPlaceSelectDlg::IDD)), 1)
        << "the point list does not open";
    ASSERT_EQ(Points().GetSelIndex(), 2) << "the third point is not chosen";
    CPrmAnapack* point = Points().GetAt(2);
    CWnd* figure = point->pFLresDlg();
    ASSERT_NE(figure, nullptr) << "no window for the chosen point";
    ASSERT_TRUE(figure->IsWindowVisible());
    CWidgetPeer::WidgetOf(figure)->resize(560, 620);
    Settle();
    ASSERT_EQ(Look(*figure, "fl-figure-window.png"), point->Name());
    WindowDriver(*figure).Click(IDCANCEL);
    Settle();
    ASSERT_EQ(point->pFLresDlg(), nullptr) << "the window stays after 閉じる";
    WindowDriver(*ground).Click(IDCANCEL);
    Settle();
    ASSERT_EQ(Stage().GetSlot(CManageStage::SLOT_HAZARD_GROUND), nullptr);
}

} // namespace

TEST_F(FlFigureJob, TheSamplesPointsShowTheirFigures)
{
    RunStep("サンプルを開く", [&] { Start({CString(SampleProject())}); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(Points().GetSize(), 3);
    m_frame->MainWindow()->show();
    JOB_STEP("判定結果のFL図", FromTheJudgement());
    JOB_STEP("FL分布図", AsAWindowOfItsOwn());
}
