// The progress window of a calculation and the coordinate list's grid and
// copy text.
#include "common/WindowDriver.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/DPolyM.h"
#include "stage/PolygonList.h"
#include "stage/SpreadHelpers.h"
#include "stage/SubProgressDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

TEST(SubProgressDlgTest, CancelHidesTheWindowAndLeavesItToItsOwner)
{
    auto dlg = std::make_unique<CSubProgressDlg>(nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    dlg->m_progress.cancel = 1; // left from an earlier run
    dlg->InitProgressInfo();
    EXPECT_EQ(dlg->m_progress.cancel, 0);
    dlg->SetRange(100);
    dlg->SetPos(0);
    dlg->SetText(CString(u"しばらくお待ちください..."), CString(u"計算準備中"));
    testsupport::WindowDriver driver(*dlg);
    EXPECT_EQ(
        qobject_cast<QLabel*>(driver.Control(CSubProgressDlg::IDC_TEXT2))->text(), QString::fromUtf16(u"計算準備中"));

    dlg->m_progress.stepCount = 4;
    dlg->m_progress.stepDone = 1;
    dlg->m_progress.text1 = CString(u"常時");
    dlg->m_progress.UpdateProgress();
    EXPECT_EQ(qobject_cast<QLabel*>(driver.Control(CSubProgressDlg::IDC_TEXT1))->text(), QString::fromUtf16(u"常時"));
    EXPECT_EQ(qobject_cast<QProgressBar*>(driver.Control(CSubProgressDlg::IDC_PROGRESS))->value(), 25);

    driver.Click(IDCANCEL);
    EXPECT_EQ(dlg->m_progress.cancel, 1);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_NE(CWidgetPeer::WidgetOf(dlg.get()), nullptr) << "not destroyed";
    dlg->DestroyWindow();
    dlg.reset();
    DispatchPostedMessages();
}

namespace {

void Fill(CDPolyM& p, int n, double x0)
{
    for (int i = 0; i < n; ++i) {
        CDPointM* q = p.AddNew();
        q->x = x0 + i;
        q->y = -i * 0.5;
    }
}

} // namespace

TEST(PolygonListTest, TheCopyTextListsEveryListSideBySide)
{
    CDPolyM ground, a, b;
    Fill(ground, 3, 0);
    Fill(a, 5, 10);
    Fill(b, 2, 20);
    b.GetAt(1)->y = BLANK_DOUBLE;
    const CString text = MakePolygonCopyText(ground, {&a, &b}, {CString(u"B1"), CString(u"B2")});
    const QStringList lines = text.ToQString().split(u'\n');
    ASSERT_EQ(lines.size(), 8) << "2 header lines, 5 data lines and the end";
    EXPECT_EQ(lines[0], QString::fromUtf16(u"地形線\t\tB1\t\tB2"));
    EXPECT_EQ(lines[1], QString::fromUtf16(u"X座標(m)\tY座標(m)\tX座標(m)\tY座標(m)\tX座標(m)\tY座標(m)"));
    EXPECT_EQ(lines[2], QStringLiteral("0.000\t0.000\t10.000\t0.000\t20.000\t0.000\t"));
    EXPECT_EQ(lines[3], QStringLiteral("1.000\t-0.500\t11.000\t-0.500\t21.000\t\t")) << "an unset coordinate is empty";
    EXPECT_EQ(lines[5], QStringLiteral("\t\t13.000\t-1.500\t\t\t"));
    EXPECT_TRUE(lines[7].isEmpty());
}

TEST(PolygonListTest, TheGridTakesRowsInHundreds)
{
    CSpread7 grid;
    grid.SetMaxCols(2);
    CDPolyM many;
    Fill(many, 101, 0);
    FillPolygonGrid(&grid, &many);
    EXPECT_EQ(grid.GetMaxRows(), 200);
    EXPECT_EQ(SprGetText(&grid, 1, 101), CString(u"100.000"));
    EXPECT_TRUE(SprIsLocked(&grid, 2, 150));
    EXPECT_EQ(grid.GetActiveRow(), 102);
    CDPolyM few;
    Fill(few, 3, 0);
    FillPolygonGrid(&grid, &few);
    EXPECT_EQ(grid.GetMaxRows(), 100);
    EXPECT_TRUE(SprGetText(&grid, 1, 4).IsEmpty());
}
