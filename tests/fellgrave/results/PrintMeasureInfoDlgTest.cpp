// The stability report's print items: the page of the set, the refusal
// without a ticked section, OK switching the set's report on, and Cancel
// giving the switches back.
#include "ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"

#include <QWidget>

using namespace resultfixture;

namespace {

using Dlg = CPrintMeasureInfoDlg;
using Page = CPrintMeasureInfoChildDlg;

class PrintMeasureInfoTest : public ResultProject
{
protected:
    PrintMeasureInfoTest() { Start(0, {0}); }
    tagPRINTINFO& Info() { return core.m_Core.m_PrintInfo; }
    // Opens the dialog on a set; the page of the set is driven.
    void Open(Dlg& dlg, int set)
    {
        dlg.SetManageCore(&core);
        dlg.m_nAnteiNo = set;
        ASSERT_TRUE(dlg.Create(Dlg::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
    }
    static bool Shown(CWnd& page, int id) { return testsupport::WindowDriver(page).Control(id)->isVisible(); }
};

} // namespace

TEST_F(PrintMeasureInfoTest, TheSetsPageShowsItsFourBoxesFromTheSwitches)
{
    Info().bAnteiItem[1][2] = 0;
    Dlg dlg;
    Open(dlg, 1);
    Page* page = dlg.GetPage(1);
    ASSERT_NE(page, nullptr);
    for (int item = 0; item < 4; ++item) {
        EXPECT_TRUE(Shown(*page, Page::BoxId(1, item)));
        EXPECT_FALSE(Shown(*page, Page::BoxId(0, item)));
        EXPECT_EQ(page->IsDlgButtonChecked(Page::BoxId(1, item)), item == 2 ? 0u : 1u);
    }
    EXPECT_FALSE(dlg.GetPage(0)->IsWindowVisible());
    EXPECT_TRUE(page->IsWindowVisible());
    CString group;
    dlg.GetDlgItemText(Dlg::IDC_GROUP, group);
    EXPECT_EQ(group, CString(u"安定計算(全体安定)"));
    dlg.DestroyWindow();
}

TEST_F(PrintMeasureInfoTest, OkNeedsATickedSectionOfTheSetAndSwitchesItsReportOn)
{
    Dlg dlg;
    Open(dlg, 1);
    testsupport::WindowDriver page(*dlg.GetPage(1));
    testsupport::WindowDriver host(dlg);
    page.Click(Page::IDC_ALL_OFF);
    // Set 0's boxes of the other page stay ticked: set 1 is still refused.
    EXPECT_EQ(dlg.GetPage(0)->IsDlgButtonChecked(Page::BoxId(0, 0)), 1u);
    host.Click(IDOK);
    EXPECT_EQ(boxes.LastText(), CString(u"印刷する項目にチェックを入れてください。"));
    EXPECT_EQ(dlg.GetModalResult(), -1);
    EXPECT_EQ(Info().bAntei[1], 0);

    page.Tick(Page::BoxId(1, 1));
    host.Click(IDOK);
    EXPECT_EQ(Info().bAntei[1], 1);
    EXPECT_EQ(Info().bAntei[0], 0);
    const int expected[4] = {0, 1, 0, 0};
    for (int item = 0; item < 4; ++item) {
        EXPECT_EQ(Info().bAnteiItem[1][item], expected[item]) << item;
        EXPECT_EQ(Info().bAnteiItem[0][item], 1) << item;
    }
    dlg.DestroyWindow();
}

TEST_F(PrintMeasureInfoTest, CancelGivesTheSwitchesBackAsHandedOver)
{
    Info().bAntei[0] = 0;
    Info().bAntei[1] = 0;
    Info().bAnteiItem[0][3] = 0;
    Dlg dlg;
    Open(dlg, 0);
    testsupport::WindowDriver page(*dlg.GetPage(0));
    page.Click(Page::IDC_ALL_ON);
    // Enter on a box walks on and closes nothing.
    page.Key(Page::BoxId(0, 0), Qt::Key_Return);
    EXPECT_EQ(dlg.GetModalResult(), -1);
    testsupport::WindowDriver(dlg).Click(IDCANCEL);
    EXPECT_EQ(Info().bAntei[0], 0);
    EXPECT_EQ(Info().bAnteiItem[0][3], 0);
    EXPECT_EQ(Info().bAnteiItem[0][0], 1);
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    dlg.DestroyWindow();
}
