// The coordinate list of the active case's section: its two pages, the
// choice of a block, the copy button and the redraw it asks of the frame.
#include "../../dunmarrow/map/MainWindowRecorder.h"
#include "common/WindowDriver.h"
#include "framework/Clipboard.h"
#include "framework/ui/grid/Spread7.h"
#include "model/ManageCore.h"
#include "stage/ShowPolygonDlg.h"
#include "stage/SpreadHelpers.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Point i, counted from 0, is (x0 + i, -0.5 i), so expected cells can be worked out: with n = 3
// and x0 = 0 the last point is (2, -1).
void Fill(CDPolyM& p, int n, double x0)
{
    for (int i = 0; i < n; ++i) {
        CDPointM* q = p.AddNew();
        q->x = x0 + i;
        // The minus is taken on the int, so point 0 gets a plain 0 and not a negative zero that
        // could print as -0.000.
        q->y = -i * 0.5;
    }
}

class ShowPolygonDlgTest : public ::testing::Test
{
protected:
    ShowPolygonDlgTest()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        cases.AddNew();
        cases.SetActiveID(0);
        // The case is added and made active before it is asked for here. The pointer leads into
        // core, so points added through it are what the dialog reads.
        tikei = &cases.GetActiveCase()->m_prmSection.danmenTikei;
        Fill(tikei->ground, 3, 0);
    }
    ~ShowPolygonDlgTest() override
    {
        CDialog::SetRunner(m_previous);
        // A destructor body runs before the members go, so messages still posted are delivered
        // while frame and core exist.
        DispatchPostedMessages();
    }
    void AddBlock(const char16_t* name, int n, double x0)
    {
        CSpBlock* b = tikei->blocks.AddNew();
        b->stratumProp.name = CString(name);
        Fill(*b, n, x0);
    }
    // The check runs inside DoModal and the OK click follows once it returns, so a check must
    // leave the dialog open; it may capture the test's locals by reference.
    void Run(std::function<void(CShowPolygonDlg&)> check)
    {
        m_previous = CDialog::SetRunner([check](CDialog& d) {
            check(static_cast<CShowPolygonDlg&>(d));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        CShowPolygonDlg dlg;
        dlg.SetManageCore(&core);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }

    MainWindowRecorder frame;
    CManageCore core;
    CDanmenTikei* tikei = nullptr;

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(ShowPolygonDlgTest, PagesListTheGroundAndTheChosenBlockAndTabsRedrawTheFrame)
{
    AddBlock(u"砂1", 5, 10);
    AddBlock(u"粘土", 2, 20);
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    Run([&](CShowPolygonDlg& dlg) {
        testsupport::WindowDriver driver(dlg);
        CShowPolygonChildDlg* ground = dlg.Page(0);
        CShowPolygonChildDlg* blocks = dlg.Page(1);
        EXPECT_TRUE(ground->IsWindowVisible());
        EXPECT_FALSE(blocks->IsWindowVisible());
        EXPECT_FALSE(ground->GetDlgItem(CShowPolygonChildDlg::IDC_LAYER)->IsWindowVisible());
        // Column before row, both from 1: this is the y of the third ground point, -2 * 0.5.
        EXPECT_EQ(SprGetText(&ground->Grid(), 2, 3), CString(u"-1.000"));
        EXPECT_EQ(ground->Grid().GetActiveRow(), 4);
        EXPECT_TRUE(SprIsLocked(&ground->Grid(), 1, 1));

        EXPECT_EQ(blocks->Layers().GetCount(), 2);
        EXPECT_EQ(blocks->Layers().GetCurSel(), 0);
        EXPECT_EQ(SprGetText(&blocks->Grid(), 1, 5), CString(u"14.000"));
        // Another block refills the page.
        testsupport::WindowDriver page(*blocks);
        page.Choose(CShowPolygonChildDlg::IDC_LAYER, 1);
        EXPECT_EQ(SprGetText(&blocks->Grid(), 1, 2), CString(u"21.000"));
        // The first block had five points and this one has two, so row 3 must not keep the old
        // 12.000.
        EXPECT_TRUE(SprGetText(&blocks->Grid(), 1, 3).IsEmpty());

        const int redraws = frame.Count(WM_APP_REDRAW);
        dlg.GetDlgItem(CShowPolygonDlg::IDC_TAB); // the tab bar exists
        driver.Choose(CShowPolygonDlg::IDC_TAB, 1);
        EXPECT_EQ(dlg.GetCurrentPage(), 1);
        EXPECT_TRUE(blocks->IsWindowVisible());
        EXPECT_FALSE(ground->IsWindowVisible());
        EXPECT_EQ(frame.Count(WM_APP_REDRAW), redraws + 1);

        driver.Click(CShowPolygonDlg::IDC_COPY);
        const QStringList lines = AfxClipboard().GetText().ToQString().split(u'\n');
        // Five points in the longest column plus three other lines. Point i stands at lines[i +
        // 2], so lines[5] is the fourth point: 13.000 and -1.500 for the first block, blanks for
        // the ground and the second block, which are shorter.
        ASSERT_EQ(lines.size(), 8);
        EXPECT_EQ(lines[0], QString::fromUtf16(u"地形線\t\t砂1\t\t粘土"));
        EXPECT_EQ(lines[5], QStringLiteral("\t\t13.000\t-1.500\t\t\t"));
    });
    EXPECT_GE(frame.Count(WM_APP_REDRAW), 2) << "closing redraws too";
    SetClipboard(std::move(previous));
}

TEST_F(ShowPolygonDlgTest, WithoutBlocksTheBlockPageIsGreyAndEmpty)
{
    Run([&](CShowPolygonDlg& dlg) {
        testsupport::WindowDriver(dlg).Key(0, Qt::Key_Escape);
        EXPECT_TRUE(dlg.IsWindowVisible()) << "Escape closes nothing";
        EXPECT_EQ(frame.Count(WM_APP_REDRAW), 0);
        CShowPolygonChildDlg* blocks = dlg.Page(1);
        EXPECT_FALSE(blocks->Grid().IsWindowEnabled());
        EXPECT_FALSE(blocks->Layers().IsWindowEnabled());
        EXPECT_EQ(blocks->Layers().GetCurSel(), -1);
        EXPECT_TRUE(SprGetText(&blocks->Grid(), 1, 1).IsEmpty());
        EXPECT_EQ(SprGetBackColor(&blocks->Grid(), 2, 50), RGB(216, 216, 216));
        // Three ground points and the same three other lines make six.
        EXPECT_EQ(dlg.MakeCopyText().ToQString().split(u'\n').size(), 6) << "the ground line alone";
    });
}
