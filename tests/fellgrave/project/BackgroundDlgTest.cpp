// The background dialog: the mouse places and reshapes the chosen image, the
// layer list is edited on a copy the map draws while the dialog is open, and
// OK and Cancel give the map its own layers again.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/BackgroundEdit.h"
#include "dialogs/project/CmdCommonBackgroundDlg.h"
#include "framework/ui/controls/ColorDialog.h"
#include "geometry/DrawInfo.h"
#include "map/GeoMapImage.h"
#include "map/PrmMap.h"
#include "stage/ManageStage.h"

#include <QPixmap>
#include <QWidget>

using resultfixture::ResultProject;
using B = CCmdCommonBackgroundDlg;

namespace {

void ExpectXY(const CGeoMapXY& p, double x, double y)
{
    EXPECT_DOUBLE_EQ(p.m_dX, x);
    EXPECT_DOUBLE_EQ(p.m_dY, y);
}

class BackgroundDlgTest : public ResultProject
{
protected:
    BackgroundDlgTest()
    {
        stage.SetManageCore(&core);
        // A metre a pixel; the device's y runs south.
        di._pxPerMmX = 1.0;
        di._pxPerMmY = -1.0;
    }
    CCoreCommon& Common() { return core.m_Core.m_CoreCommon; }
    B* Open()
    {
        EXPECT_EQ(stage.CmdCommonBackground(nullptr), 0);
        return dynamic_cast<B*>(stage.GetSlot(CManageStage::SLOT_COMMON_BACKGROUND));
    }

    CManageStage stage;
    CDrawInfo di;
};

} // namespace

TEST(BackgroundEdit, ThePressAndReleasePlaceAnImageAndTheHandlesReshapeIt)
{
    CBackgroundEdit edit;
    CGeoMapImage* image = edit.Map().AddNew();
    image->m_nType = CGeoMapImage::typeImage;
    edit.Select(0);
    // No rectangle yet: the drag spans it, north-west corner first whatever the direction.
    edit.Press(CGeoMapXY(0, 150), 3, 3);
    EXPECT_TRUE(edit.Release(CGeoMapXY(100, 50)));
    ExpectXY(image->m_Corner1, 100, 50);
    ExpectXY(image->m_Corner2, 0, 150);
    // Near corner 1 (within 3 m) it moves alone.
    edit.Press(CGeoMapXY(98, 52), 3, 3);
    EXPECT_TRUE(edit.Drag(CGeoMapXY(110, 40)));
    edit.Release(CGeoMapXY(120, 30));
    ExpectXY(image->m_Corner1, 120, 30);
    ExpectXY(image->m_Corner2, 0, 150);
    // Inside, the whole image moves by the drag.
    edit.Press(CGeoMapXY(60, 90), 3, 3);
    edit.Release(CGeoMapXY(50, 100));
    ExpectXY(image->m_Corner1, 110, 40);
    ExpectXY(image->m_Corner2, -10, 160);
    // The middle of side Y2 moves that side only; outside nothing moves.
    edit.Press(CGeoMapXY(50, 161), 3, 3);
    edit.Release(CGeoMapXY(50, 200));
    ExpectXY(image->m_Corner1, 110, 40);
    ExpectXY(image->m_Corner2, -10, 200);
    edit.Press(CGeoMapXY(500, 500), 3, 3);
    EXPECT_FALSE(edit.Release(CGeoMapXY(600, 600)));
    ExpectXY(image->m_Corner1, 110, 40);

    // A grid layer is no image: the mouse leaves it.
    CGeoMapImage* grid = edit.Map().AddNew();
    grid->m_nType = CGeoMapImage::typeGrid;
    edit.Select(1);
    edit.Press(CGeoMapXY(0, 0), 3, 3);
    EXPECT_FALSE(edit.IsDragging());

    // Up, down and delete keep the selection on the layer.
    EXPECT_TRUE(edit.MoveUp());
    EXPECT_EQ(edit.Selected(), 0);
    EXPECT_EQ(edit.Map().GetAt(0), grid);
    EXPECT_FALSE(edit.MoveUp());
    EXPECT_TRUE(edit.MoveDown());
    EXPECT_EQ(edit.Map().GetAt(1), grid);
    EXPECT_FALSE(edit.MoveDown());
    edit.Delete();
    EXPECT_EQ(edit.Map().GetSize(), 1);
    EXPECT_EQ(edit.Selected(), 0);
    edit.Delete();
    EXPECT_EQ(edit.Selected(), -1);
}

TEST_F(BackgroundDlgTest, TheMapDrawsTheCopyAndOkWritesItBack)
{
    Start(8, {});
    Common().m_PrmMap.RemoveAll();
    CGeoMapImage* image = Common().m_PrmMap.AddNew();
    image->m_nType = CGeoMapImage::typeImage;
    Common().m_PrmMap.m_bModify = false;

    B* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Common().m_pPrmMap, &dlg->Edit().Map());
    testsupport::WindowDriver w(*dlg);
    // The mouse goes through the stage to the dialog with "マウス入力" on.
    w.Tick(B::IDC_MOUSE, true);
    EXPECT_TRUE(Common().m_pPrmMap->IsMouseMode());
    stage.LButtonDown(&di, 0, CPoint(50, -100));
    stage.MouseMove(&di, 0, CPoint(120, -60));
    stage.LButtonUp(&di, 0, CPoint(150, 0));
    const CGeoMapImage* placed = dlg->Edit().Map().GetAt(0);
    ExpectXY(placed->m_Corner1, 100, 50);
    ExpectXY(placed->m_Corner2, 0, 150);
    EXPECT_FALSE(image->m_Corner1.IsValid());

    w.Click(B::IDC_ADD_GRID);
    EXPECT_EQ(dlg->Edit().Map().GetSize(), 2);
    w.Choose(B::IDC_PEN, 1);
    CColorDialog::Handler old = CColorDialog::SetHandler([](CColorDialog& c) {
        c.m_cc.rgbResult = RGB(10, 20, 30);
        return intptr_t(IDOK);
    });
    w.Click(B::IDC_COLOR);
    CColorDialog::SetHandler(old);
    dlg->SetDlgItemText(B::IDC_GRID, CString(u"100"));
    EXPECT_EQ(Common().m_PrmMap.GetSize(), 1);
    w.Click(IDOK);

    EXPECT_EQ(Common().m_pPrmMap, &Common().m_PrmMap);
    EXPECT_TRUE(Common().m_PrmMap.m_bModify);
    ASSERT_EQ(Common().m_PrmMap.GetSize(), 2);
    ExpectXY(Common().m_PrmMap.GetAt(0)->m_Corner1, 100, 50);
    const CGeoMapImage* grid = Common().m_PrmMap.GetAt(1);
    EXPECT_EQ(grid->m_nType, CGeoMapImage::typeGrid);
    EXPECT_EQ(grid->m_nPenStyle, 1);
    EXPECT_EQ(grid->m_crColor, RGB(10, 20, 30));
    EXPECT_EQ(Common().m_PrmMap.m_nGridInterval, 100);
    EXPECT_FALSE(Common().m_PrmMap.IsMouseMode());
}

TEST_F(BackgroundDlgTest, CancelAndRefusalsLeaveTheLayersAsTheyWere)
{
    Start(8, {});
    Common().AddGrid(RGB(1, 2, 3));
    Common().m_PrmMap.m_bModify = false;
    CPrmMap before;
    before.Copy(&Common().m_PrmMap);

    B* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    w.Click(B::IDC_ADD_GRID);
    w.Click(B::IDC_DELETE);
    w.Click(B::IDC_DELETE);
    EXPECT_EQ(Common().m_pPrmMap->GetSize(), 0);
    // A grid interval that is no whole number of metres is refused.
    dlg->SetDlgItemText(B::IDC_GRID, CString(u"12.5"));
    boxes.Clear();
    w.Click(IDOK);
    EXPECT_EQ(boxes.LastText(), CString(u"グリッド間隔は 1 以上の整数（m）で入力してください。"));
    EXPECT_EQ(Common().m_pPrmMap, &dlg->Edit().Map());
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        dlg->Widget()->grab().save(QStringLiteral("/tmp/background74.png"));
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    w.Click(IDCANCEL);
    EXPECT_EQ(Common().m_pPrmMap, &Common().m_PrmMap);
    EXPECT_TRUE(Common().m_PrmMap.IsSame(&before));
    EXPECT_FALSE(Common().m_PrmMap.m_bModify);
}

TEST_F(BackgroundDlgTest, AnEmptyGridIntervalDrawsNoGridLines)
{
    Start(8, {});
    B* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SetDlgItemText(B::IDC_GRID, CString());
    testsupport::WindowDriver(*dlg).Click(IDOK);
    EXPECT_EQ(Common().m_PrmMap.m_nGridInterval, BLANK_INT);
    // What the frame does on the close message; opened again, it shows it empty.
    EXPECT_EQ(stage.CmdCommonBackgroundClose(1), 1);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_COMMON_BACKGROUND), nullptr);
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    CString text;
    dlg->GetDlgItemText(B::IDC_GRID, text);
    EXPECT_TRUE(text.IsEmpty());
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
}
