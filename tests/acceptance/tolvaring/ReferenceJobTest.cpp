// The explanations of the sample's hazard and sand-pile dialogs as a person
// opens them: the "？" buttons of "地盤の設定", "メッシュ" with its area
// editor and "範囲の設定", and the "内訳" button of the sand-pile result,
// each dialog reached from the menus; and the mouse help of the
// information pane. Each explanation is looked at as it
// shows: its caption, and its picture drawn where it stands (or its cost
// table). VELKO_GRAB_DIR=<folder> keeps a picture of each.
#include "JobFixture.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/CmdHazardMeshDlg.h"
#include "dialogs/project/CmdHazardPolyDlg.h"
#include "dialogs/project/CmdHazardTerritoryDlg.h"
#include "dialogs/reference/RefHazardHelpDlg.h"
#include "dialogs/reference/RefMouseUseDlg.h"
#include "dialogs/reference/RefPictureChoiceDlg.h"
#include "dialogs/reference/RefScpResultTankaDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "model/ManageCore.h"
#include "panes/PaneInfo.h"
#include "panes/PaneInfoDlg.h"
#include "stage/SpreadHelpers.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

namespace {

using testsupport::WindowDriver;

// The part of the shot inside the rectangle that is not the dialog's
// background: a drawn picture covers more than a few per cent of its place.
double Drawn(const QImage& shot, const QRect& r)
{
    const QRgb background = shot.pixel(2, shot.height() - 2);
    int drawn = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.pixel(x, y) != background && qGray(shot.pixel(x, y)) < 240)
                ++drawn;
    return double(drawn) / double(r.width() * r.height());
}

class ReferenceJob : public JobFixture
{
protected:
    // The dialog as it shows on the screen, kept under the name when asked.
    static QImage Shot(CDialog& d, const char* name)
    {
        QWidget* w = d.Widget();
        w->show();
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QString::fromUtf8(name));
        return shot;
    }
    // The picture dialog's caption and its one picture drawn in its shot,
    // which it returns.
    static QImage LookAtPicture(CDialog& d, const char16_t* caption, const char* name)
    {
        const QImage shot = Shot(d, name);
        EXPECT_EQ(d.Widget()->windowTitle(), QString::fromUtf16(caption));
        int pictures = 0;
        for (QLabel* label : d.Widget()->findChildren<QLabel*>()) {
            if (label->pixmap().isNull() || !label->isVisibleTo(d.Widget()))
                continue;
            ++pictures;
            const QRect place(label->mapTo(d.Widget(), QPoint(0, 0)), label->size());
            EXPECT_GE(label->width(), label->pixmap().width()) << "the picture is cut";
            EXPECT_GT(Drawn(shot, place), 0.02) << "the picture's place is blank on the screen";
        }
        EXPECT_EQ(pictures, 1) << "one picture shows";
        return shot;
    }
    // Clicks the button and expects the explanation of this template to
    // have opened, been looked at and closed with "閉じる".
    void Explain(CDialog& from, int button, UINT idd, const char16_t* caption, const char* name)
    {
        bool looked = false;
        OnModal(idd, [&looked, caption, name](CDialog& d) {
            LookAtPicture(d, caption, name);
            looked = true;
            WindowDriver(d).Click(IDOK);
        });
        WindowDriver(from).Click(button);
        ASSERT_TRUE(looked) << "the button opens nothing";
    }
    // The modeless dialog that the menu line opens (null fails the step).
    CDialog* Open(std::initializer_list<const char16_t*> path, CManageStage::Slot slot)
    {
        Choose(path);
        CDialog* d = Stage().GetSlot(slot);
        if (!d)
            ADD_FAILURE() << "the line opens no dialog";
        return d;
    }
    // Cancels the modeless dialog of the slot and expects it gone.
    void Cancel(CManageStage::Slot slot)
    {
        CDialog* d = Stage().GetSlot(slot);
        ASSERT_NE(d, nullptr);
        WindowDriver(*d).Click(IDCANCEL);
        Settle();
        ASSERT_EQ(Stage().GetSlot(slot), nullptr) << "the dialog stays";
    }
    void Ground();
    void MeshAndItsArea();
    void Territory();
    void CostBreakdown();
    void MouseHelp();
};

void ReferenceJob::Ground()
{
    CDialog* ground = Open({u"ハザードマップ(&H)", u"地盤の設定(&G)..."}, CManageStage::SLOT_HAZARD_GROUND);
    ASSERT_NE(ground, nullptr);
    Explain(*ground, CCmdHazardGroundDlg::IDC_NEAR_HELP, CRefMeshNearPointDlg::IDD, u"メッシュの自動設定",
        "ref-mesh-near-point.png");
    Explain(
        *ground, CCmdHazardGroundDlg::IDC_HELP, CRefMeshGroundDlg::IDD, u"地盤モデルの設定方法", "ref-mesh-ground.png");
    Cancel(CManageStage::SLOT_HAZARD_GROUND);
}

void ReferenceJob::MeshAndItsArea()
{
    auto* mesh = dynamic_cast<CCmdHazardMeshDlg*>(
        Open({u"ハザードマップ(&H)", u"メッシュ(&M)..."}, CManageStage::SLOT_HAZARD_MESH));
    ASSERT_NE(mesh, nullptr);
    Explain(*mesh, CCmdHazardMeshDlg::IDC_HELP, CRefHazardMeshUseDlg::IDD, u"有効メッシュの作成", "ref-mesh-use.png");
    // The area editor of the valid meshes, and its three pictures.
    WindowDriver(*mesh).Click(CCmdHazardMeshDlg::IDC_AREA);
    CCmdHazardPolyDlg* area = mesh->GetPolyDlg();
    ASSERT_NE(area, nullptr) << "the area editor does not open";
    bool looked = false;
    OnModal(CRefPolyUseDlg::IDD, [&looked](CDialog& d) {
        WindowDriver w(d);
        const QImage rings = LookAtPicture(d, u"領域座標の操作方法", "ref-poly-rings.png");
        w.Click(CRefPolyUseDlg::IDC_POINTS);
        const QImage points = LookAtPicture(d, u"領域座標の操作方法", "ref-poly-points.png");
        w.Click(CRefPolyUseDlg::IDC_COPY);
        const QImage copy = LookAtPicture(d, u"領域座標の操作方法", "ref-poly-copy.png");
        EXPECT_NE(rings, points) << "the radio buttons do not change the picture";
        EXPECT_NE(points, copy) << "the radio buttons do not change the picture";
        looked = true;
        w.Click(IDOK);
    });
    WindowDriver(*area).Click(CCmdHazardPolyDlg::IDC_HELP);
    ASSERT_TRUE(looked) << "the area editor's button opens nothing";
    WindowDriver(*area).Click(IDCANCEL);
    Settle();
    ASSERT_EQ(mesh->GetPolyDlg(), nullptr);
    Cancel(CManageStage::SLOT_HAZARD_MESH);
}

void ReferenceJob::Territory()
{
    CDialog* territory = Open({u"ハザードマップ(&H)", u"範囲の設定(&A)..."}, CManageStage::SLOT_HAZARD_TERRITORY);
    ASSERT_NE(territory, nullptr);
    Explain(*territory, CCmdHazardTerritoryDlg::IDC_HELP, CRefHazardMeshTerritoryDlg::IDD, u"代表地盤モデルの領域",
        "ref-territory.png");
    Cancel(CManageStage::SLOT_HAZARD_TERRITORY);
}

void ReferenceJob::CostBreakdown()
{
    auto* result = dynamic_cast<CCmdMeasureScpResultDlg*>(Open(
        {u"対策工(&M)", u"サンドコンパクションパイル工法", u"計算結果..."}, CManageStage::SLOT_MEASURE_SCP_RESULT));
    ASSERT_NE(result, nullptr);
    const CPrmMeasure* selected = Stage().GetActiveCase()->m_measures.GetSelMeasure();
    bool looked = false;
    OnModal(CRefScpResultTankaDlg::IDD, [&looked, selected](CDialog& d) {
        auto& breakdown = dynamic_cast<CRefScpResultTankaDlg&>(d);
        const QImage shot = Shot(d, "ref-scp-cost.png");
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("概算工事費単価(内訳)"));
        EXPECT_EQ(breakdown.GetMeasure(), selected) << "not the sand piles' breakdown";
        // The per-area line and the pile's items with their total.
        EXPECT_EQ(SprGetText(&breakdown.AreaGrid(), 1, 1), CString(u"施工面積1m2当り"));
        EXPECT_EQ(SprGetText(&breakdown.PileGrid(), 1, 1), CString(u"サンドコンパクションパイル工"));
        EXPECT_EQ(SprGetText(&breakdown.PileGrid(), 1, 3), CString(u"合計"));
        for (int id : {CRefScpResultTankaDlg::IDC_AREA_GRID, CRefScpResultTankaDlg::IDC_PILE_GRID}) {
            QWidget* grid = WindowDriver(d).Control(id);
            ASSERT_NE(grid, nullptr);
            EXPECT_TRUE(grid->isVisibleTo(d.Widget()));
            EXPECT_GT(Drawn(shot, QRect(grid->mapTo(d.Widget(), QPoint(0, 0)), grid->size())), 0.02)
                << "the table is blank on the screen";
        }
        looked = true;
        WindowDriver(d).Click(IDOK);
    });
    WindowDriver(*result).Click(CCmdMeasureScpResultDlg::IDC_COST);
    ASSERT_TRUE(looked) << "内訳 opens nothing";
    Cancel(CManageStage::SLOT_MEASURE_SCP_RESULT);
}

void ReferenceJob::MouseHelp()
{
    // The information pane's help button, which shows the window beside
    // the drawing and takes it away again.
    WindowDriver pane(m_frame->GetInfoPane().GetDlg());
    pane.Click(CPaneInfoDlg::IDC_MOUSE_HELP);
    Settle();
    CRefMouseUseDlg* help = CRefMouseUseDlg::GetInstance();
    ASSERT_NE(help, nullptr) << "the pane's button shows no help";
    EXPECT_TRUE(help->IsWindowVisible());
    LookAtPicture(*help, u"マウスの操作方法", "ref-mouse-use.png");
    pane.Click(CPaneInfoDlg::IDC_MOUSE_HELP);
    Settle();
    EXPECT_EQ(CRefMouseUseDlg::GetInstance(), nullptr) << "the second click leaves the help";
}

} // namespace

TEST_F(ReferenceJob, TheSamplesHazardAndSandPileDialogsExplainThemselves)
{
    RunStep("サンプルを開く", [&] { Start({CString(SampleProject())}); });
    ASSERT_FALSE(HasFatalFailure());
    m_frame->MainWindow()->show();
    JOB_STEP("地盤の設定の？", Ground());
    JOB_STEP("メッシュと領域座標の？", MeshAndItsArea());
    JOB_STEP("範囲の設定の？", Territory());
    JOB_STEP("計算結果の内訳", CostBreakdown());
    JOB_STEP("マウスの操作方法", MouseHelp());
}
