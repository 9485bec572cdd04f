// The layout manager of resizable dialogs: controls follow the change of
// size from their registered place, without drift, and copies keep it.
#include "framework/Wnd.h"
#include "framework/ui/ResizeManage.h"

#include <gtest/gtest.h>

namespace {

// The result holds edges, not sizes: MoveWindow(10, 10, 200, 100) reads back as 10, 10, 210, 110.
CRect Place(CWnd& w)
{
    CRect r;
    w.GetWindowRect(&r);
    return r;
}

} // namespace

TEST(ResizeManageTest, ControlsMoveAndGrowByTheChangeOfSize)
{
    CWnd dialog, grid, button, label;
    grid.MoveWindow(10, 10, 200, 100);
    button.MoveWindow(150, 120, 60, 20);
    label.MoveWindow(10, 120, 50, 12);
    CResizeManage layout;
    EXPECT_EQ(layout.GetMaxTrackSize(), CPoint(2000, 1000));
    EXPECT_EQ(CResizeManage(2000, 2000).GetMaxTrackSize(), CPoint(2000, 2000));
    // The first four numbers are the base, 230 by 160, against which each later change of size is
    // measured.
    layout.SetBaseRect(0, 0, 230, 160, 230, 160, 230, 1160);
    EXPECT_EQ(layout.AddCtrl(&dialog, &grid, false, false, true, true, true), 0);
    layout.AddCtrl(&dialog, &button, true, true, false, false, false);
    layout.AddCtrl(&dialog, &label, false, false, false, false, false);
    EXPECT_EQ(layout.GetMinTrackSize(), CPoint(230, 160));

    // Only the size counts, not the offset of 100: 260 by 200 is 30 wider and 40 higher. The
    // grid's right edge goes from 210 to 240, the button's left from 150 to 180, and the label
    // stays.
    EXPECT_EQ(layout.Resize(CRect(100, 100, 100 + 260, 100 + 200)), 3);
    EXPECT_EQ(Place(grid), CRect(10, 10, 240, 150));
    EXPECT_EQ(Place(button), CRect(180, 160, 240, 180));
    EXPECT_EQ(Place(label), CRect(10, 120, 60, 132));
    // Ten odd widths, 231 to 294; adding up changes step by step could lose pixels here.
    for (int w = 231; w < 300; w += 7)
        layout.Resize(CRect(0, 0, w, 170));
    layout.Resize(CRect(0, 0, 230, 160));
    EXPECT_EQ(Place(grid), CRect(10, 10, 210, 110)) << "no drift";
    EXPECT_EQ(Place(button), CRect(150, 120, 210, 140));

    // A copy keeps the registered places even after the controls moved.
    layout.Resize(CRect(0, 0, 300, 200));
    CResizeManage copy;
    copy.SetBaseRect(0, 0, 230, 160, 0, 0, 2000, 1000);
    copy.Copy(layout);
    EXPECT_EQ(copy.GetCount(), 3);
    // Had the copy registered the current places, the grid would keep its right edge at 280.
    copy.Resize(CRect(0, 0, 230, 160));
    EXPECT_EQ(Place(grid), CRect(10, 10, 210, 110));
    layout.RemoveAll();
    EXPECT_EQ(layout.Resize(CRect(0, 0, 500, 500)), 0);
}
