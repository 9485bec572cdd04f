// The views of "表示": the plan map of the common conditions, the boring
// view and the hazard map with the information pane set for each, the plan
// map's display switches ticked as they stand, the earthquake level the
// drawings show, the view's mouse on the map,
// and the plan map's CAD export from the file menu.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CadExportMapDlg.h"
#include "dialogs/project/CadFileDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/FileDialog.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "panes/PaneInfoDlg.h"
#include "view/LiquidView.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>

namespace {

class PlanViewsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previousRunner = CDialog::SetRunner([this](CDialog& d) {
            m_modal.push_back(d.GetTemplateId());
            if (m_modalAct)
                m_modalAct(d);
            else
                d.EndDialog(IDCANCEL);
        });
    }
    void TearDown() override
    {
        CDialog::SetRunner(m_previousRunner);
        ShellTest::TearDown();
    }
    // The tick the line shows when its menu opens (-1 without one).
    int Tick(std::initializer_list<const char16_t*> path)
    {
        QAction* a = Line(path);
        if (!a || !a->isCheckable())
            return -1;
        return a->isChecked() ? 1 : 0;
    }
    tagSHOWINFO& Show() { return m_app->m_manageCore.m_Core.m_ShowInfo; }
    CPaneInfoDlg& Info() { return m_frame->GetInfoPane().GetDlg(); }
    void UseHazardMap() { m_app->m_manageCore.m_Core.m_CoreCommon.m_PrmJobsite.m_nSpare1 = 1; }

    CDialog::Runner m_previousRunner;
    std::vector<UINT> m_modal;
    std::function<void(CDialog&)> m_modalAct;
};

const char16_t* const kView = u"表示(&V)";

} // namespace

TEST_F(PlanViewsTest, TheViewMenuShowsEachViewWithThePaneSetForIt)
{
    Start();
    ASSERT_EQ(Show().nMode, tagSHOWINFO::MODE_SECTION);
    EXPECT_EQ(Tick({kView, u"断面図(&S)"}), 1);
    EXPECT_FALSE(Line({kView, u"ハザードマップ(&H)"})->isEnabled()) << "the project uses no hazard map";

    // The map of the common conditions, for every project: the pane lists
    // the map's scales and shows the zone and the cursor's coordinates.
    ASSERT_TRUE(Choose({kView, u"平面図(&M)"}));
    EXPECT_EQ(Show().nMode, tagSHOWINFO::MODE_MAP);
    EXPECT_EQ(Show().nPlanMap, tagSHOWINFO::PLAN_MAP_COMMON);
    EXPECT_EQ(Info().GetMode(), 3);
    ASSERT_EQ(Info().GetSelector().GetCount(), 36);
    EXPECT_EQ(Info().GetSelector().GetCurSel(), m_app->m_manageCore.GetMapScale());
    EXPECT_TRUE(Info().GetDlgItem(CPaneInfoDlg::IDC_ZONE)->IsWindowVisible());
    EXPECT_TRUE(Info().GetViewModeButton().IsWindowEnabled()) << "the way back to the section";
    EXPECT_EQ(Tick({kView, u"平面図(&M)"}), 1);
    EXPECT_EQ(Tick({kView, u"断面図(&S)"}), 0);
    // The pane's scale is the map's.
    Info().GetSelector().SetCurSel(11);
    Info().OnSelectorChanged();
    EXPECT_EQ(m_app->m_manageCore.GetMapScale(), 11);

    // An edit refreshes the panes and keeps the map.
    m_frame->SendMessage(0x8001);
    EXPECT_EQ(Show().nMode, tagSHOWINFO::MODE_MAP);
    EXPECT_EQ(Info().GetMode(), 3);
    EXPECT_EQ(Info().GetSelector().GetCurSel(), 11);

    // The boring view: the pane's staff lengths select the kept one.
    Show().nBoringScale = 50;
    ASSERT_TRUE(Choose({kView, u"柱状図(&B)"}));
    EXPECT_EQ(Show().nMode, tagSHOWINFO::MODE_BORING);
    EXPECT_EQ(Info().GetMode(), 1);
    ASSERT_EQ(Info().GetSelector().GetCount(), 5);
    EXPECT_EQ(Info().GetSelector().GetCurSel(), 2);
    Info().GetSelector().SetCurSel(4);
    Info().OnSelectorChanged();
    EXPECT_EQ(Show().nBoringScale, 100);

    // The pane's view button leads back to the section.
    Info().OnViewModeButton();
    EXPECT_EQ(Show().nMode, tagSHOWINFO::MODE_SECTION);
    EXPECT_EQ(Info().GetMode(), 2);
    m_frame->SendMessage(0x8001);
    EXPECT_EQ(Show().nMode, tagSHOWINFO::MODE_SECTION);

    // The hazard map where the project uses it, in the kind chosen.
    UseHazardMap();
    ASSERT_TRUE(Choose({kView, u"ハザードマップ(&H)"}));
    EXPECT_EQ(Show().nMode, tagSHOWINFO::MODE_MAP);
    EXPECT_EQ(Show().nPlanMap, tagSHOWINFO::PLAN_MAP_HAZARD);
    EXPECT_EQ(Tick({kView, u"平面図(&M)"}), 0);
    EXPECT_EQ(Tick({kView, u"ハザードマップの種類(&K)", u"微地形分類図"}), 1);
    ASSERT_TRUE(Choose({kView, u"ハザードマップの種類(&K)", u"グレード3"}));
    EXPECT_EQ(Show().nHazardMap, 3);
    EXPECT_EQ(Tick({kView, u"ハザードマップの種類(&K)", u"グレード3"}), 1);
    EXPECT_EQ(Tick({kView, u"ハザードマップの種類(&K)", u"微地形分類図"}), 0);

    // Section work shows the section again.
    m_frame->SendMessage(0x83E8);
    EXPECT_EQ(Show().nMode, tagSHOWINFO::MODE_SECTION);
}

TEST_F(PlanViewsTest, TheDisplaySwitchesAreTickedAsTheyStandAndToggle)
{
    Start();
    const char16_t* const items = u"平面図の表示項目(&I)";
    const struct
    {
        const char16_t* text;
        int number;
        int initial;
    } rows[] = {{u"中心", 1, 1}, {u"背景", 3, 1}, {u"用紙", 4, 1}, {u"PL値", 10, 0}, {u"文字", 11, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.text).toStdString());
        ASSERT_EQ(*Show().GetSwitch(r.number), r.initial);
        EXPECT_EQ(Tick({kView, items, r.text}), r.initial);
        ASSERT_TRUE(Choose({kView, items, r.text}));
        EXPECT_EQ(*Show().GetSwitch(r.number), 1 - r.initial);
        EXPECT_EQ(Tick({kView, items, r.text}), 1 - r.initial);
    }
    // The hazard map's switches only where the project uses it.
    EXPECT_FALSE(Line({kView, items, u"BV域"})->isEnabled());
    UseHazardMap();
    ASSERT_TRUE(Choose({kView, items, u"BV域"}));
    EXPECT_EQ(Show().bTerritory, 0);
}

TEST_F(PlanViewsTest, TheEarthquakeLevelShownIsChosenByTheNameItsStandardGivesIt)
{
    Start();
    const char16_t* const items = u"平面図の表示項目(&I)";
    const char16_t* const levels = u"表示する地震動(&Q)";
    int& type = m_app->m_manageCore.m_Core.m_CoreCommon.m_PrmQuake.type;
    // A standard of three levels.
    type = 5;
    EXPECT_EQ(Tick({kView, items, levels, u"レベル1地震動"}), 1);
    EXPECT_EQ(Tick({kView, items, levels, u"レベル2（タイプⅠ）地震動"}), 0);
    ASSERT_TRUE(Choose({kView, items, levels, u"レベル2（タイプⅡ）地震動"}));
    EXPECT_EQ(Show().nQuakeLevel, 2);
    EXPECT_EQ(Tick({kView, items, levels, u"レベル2（タイプⅡ）地震動"}), 1);
    EXPECT_EQ(Tick({kView, items, levels, u"レベル1地震動"}), 0);
    // The road standard of 2002 has two, both of level 2: the third level
    // kept shows as its second, and there is no third line to choose.
    type = 0;
    EXPECT_EQ(Tick({kView, items, levels, u"レベル2（タイプⅡ）地震動"}), 1);
    EXPECT_FALSE(Line({kView, items, levels, u"－"})->isEnabled());
    ASSERT_TRUE(Choose({kView, items, levels, u"レベル2（タイプⅠ）地震動"}));
    EXPECT_EQ(Show().nQuakeLevel, 0);
    // Any other standard: level 1 and level 2.
    type = 1;
    ASSERT_TRUE(Choose({kView, items, levels, u"レベル2地震動"}));
    EXPECT_EQ(Show().nQuakeLevel, 1);
    EXPECT_EQ(Show().GetQuakeID(type), 1);
}

TEST_F(PlanViewsTest, OnlyThePlanMapTakesTheViewsMouseForTheMap)
{
    Start();
    CLiquidView* view = m_app->GetView();
    ASSERT_NE(view, nullptr);
    CGeoMap& map = m_app->m_manageCore.m_Core.m_GeoMap;
    const int scale = map.m_nScaleID;
    // On the section and on the boring view the wheel leaves the map alone.
    for (const char16_t* line : {u"断面図(&S)", u"柱状図(&B)"}) {
        ASSERT_TRUE(Choose({kView, line}));
        view->OnMouseWheel(0, 120, CPoint(10, 10));
        EXPECT_EQ(map.m_nScaleID, scale);
    }
    ASSERT_TRUE(Choose({kView, u"平面図(&M)"}));
    view->m_drawInfo._rect = CRect(0, 0, 400, 300);
    view->m_drawInfo._originD = CPoint(200, 150);
    view->OnMouseWheel(0, 120, CPoint(10, 10));
    EXPECT_EQ(map.m_nScaleID, scale - 1) << "the wheel zooms in";
    EXPECT_EQ(Info().GetSelector().GetCurSel(), scale - 1);

    // The middle button drags the map: the point grabbed stays under it.
    m_app->m_manageCore.m_Core.SetDIScale(&view->m_drawInfo);
    map.m_Center.SetXY(1000, 2000);
    view->m_drawInfo._originLX = 2000;
    view->m_drawInfo._originLY = 1000;
    view->OnMButtonDown(MK_MBUTTON, CPoint(200, 150));
    view->OnMouseMove(MK_MBUTTON, CPoint(240, 150));
    view->OnMButtonUp(0, CPoint(240, 150));
    EXPECT_DOUBLE_EQ(map.m_Center.m_dY, 2000 - view->m_drawInfo.ReconvDX(40));
    EXPECT_DOUBLE_EQ(map.m_Center.m_dX, 1000);
    // The cursor's plane point: X north from the device y, Y east from x.
    view->OnMouseMove(0, CPoint(300, 150));
    CString x;
    x.Format(u"X: %.2lf", view->m_drawInfo.ReconvY(150));
    EXPECT_EQ(Info().GetDlgItem(CPaneInfoDlg::IDC_X)->GetWindowText(), x);
}

TEST_F(PlanViewsTest, TheFileMenusMapCadSaveRunsTheMapsLayerAndFileDialogs)
{
    Start();
    ASSERT_TRUE(Choose({kView, u"平面図(&M)"}));
    const QString path = m_dir.filePath(QStringLiteral("平面図.dxf"));
    m_modalAct = [&path](CDialog& d) {
        testsupport::WindowDriver w(d);
        if (d.GetTemplateId() == UINT(CCadExportMapDlg::IDD))
            d.SetDlgItemText(CCadFileDlg::IDC_PATH, CString(path));
        w.Click(IDOK);
    };
    ASSERT_TRUE(Choose({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"平面図の保存"}));
    m_modalAct = nullptr;
    EXPECT_EQ(m_modal, (std::vector<UINT> {CSetCadLayerSelectDlg::IDD, CCadExportMapDlg::IDD}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("PAPER")) << "the printed sheet's layer";
    EXPECT_FALSE(m_app->GetDocument()->IsModified());

    // Cancelling the layers ends it there.
    m_modal.clear();
    ASSERT_TRUE(Choose({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"平面図の保存"}));
    EXPECT_EQ(m_modal, (std::vector<UINT> {CSetCadLayerSelectDlg::IDD}));
}
