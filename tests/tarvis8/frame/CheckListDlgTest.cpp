// The embankment check list: the flow of pages, what a page saves when it
// is left, how the choices open the conditions, and the registered texts.
#include "common/WindowDriver.h"
#include "dialogs/input/MoridokouKentouDlg.h"
#include "dialogs/input/MoridokouKentouEditComboitemDlg.h"
#include "dialogs/input/MoridokouKentouSheet.h"
#include "framework/Profile.h"
#include "outside/arnplan/MoridokouCheck.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using arn::CMoridokouCheckDataSet;

namespace {

// Runs the check list dialog without a user. Each test passes Run a function that works the
// dialog, then reads the outcome from data, which the dialog edits in place.
class CheckListDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registered texts are kept in a profile of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        // The registry key and application name in force are noted before the test's own replace
        // them, so that TearDown can put them back.
        m_key = CProfile::RegistryKey();
        m_app = CProfile::ApplicationName();
        CProfile::SetRegistryKey(u"VELKO-tests", u"CheckListDlgTest");
        // The one value filled in beforehand; the site page must show it, and a cancelled edit
        // must leave it alone.
        data.m_siteName = CString(u"現場A");
    }
    void TearDown() override
    {
        CDialog::SetRunner(m_previous);
        CProfile::SetRegistryKey(m_key, m_app);
    }
    // Opens the dialog on data and lets look act as the user while DoModal is running. It returns
    // the dialog's result: what look ended it with, or IDCANCEL if look left it open.
    INT_PTR Run(std::function<void(CMoridokouKentouDlg&)> look)
    {
        // The runner is called for each dialog that is run while it is installed, so the cast
        // picks out the check list. Another kind of dialog is not passed to look and is simply
        // cancelled.
        m_previous = CDialog::SetRunner([look](CDialog& d) {
            if (auto* dlg = dynamic_cast<CMoridokouKentouDlg*>(&d))
                look(*dlg);
            // A result of -1 means nobody has ended the dialog yet. This also covers an ASSERT
            // inside look, which returns from look only and not from the test.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
        CMoridokouKentouDlg dlg;
        // The dialog is given the address of the fixture's data, so a test can compare grid and
        // data while the dialog is still open.
        dlg.SetData(&data);
        return dlg.DoModal();
    }
    // Chooses the choice text for the page's item at its grid row.
    static void Choose(CKentouSheetBase& page, long row, const char16_t* choice)
    {
        // Column 1 holds the item's text and columns 2 to 4 its choices. Searching by text spares
        // the tests from knowing the column: on a row offering the wanted text in column 3, the
        // click goes to (3, row).
        for (long c = 2; c <= 4; ++c)
            if (CKentouSheetBase::GetCellText(&page.Items(), c, row) == CString(choice)) {
                page.Items().UserClick(c, row);
                return;
            }
        // ADD_FAILURE records the failure and lets the test go on, so later checks may fail as a
        // consequence.
        ADD_FAILURE() << "no such choice in row " << row;
    }

    CMoridokouCheckDataSet data;
    QTemporaryDir m_dir;
    CDialog::Runner m_previous;
    CString m_key, m_app;
};

} // namespace

TEST_F(CheckListDlgTest, OpensOnTheSiteAndSavesThePageItLeaves)
{
    const INT_PTR result = Run([&](CMoridokouKentouDlg& dlg) {
        // The pages are not numbered in the order they are met: the site page shown first is 5,
        // and the importance page reached from it is 0.
        EXPECT_EQ(dlg.GetShownPage(), 5);
        EXPECT_TRUE(dlg.FlowButton(5).IsSelected());
        EXPECT_FALSE(dlg.FlowButton(0).IsSelected());
        // The reference file's number is the page number plus one: page 5 shows md6 and page 0
        // shows md1.
        EXPECT_TRUE(dlg.GetReferencePath().ToQString().endsWith(QStringLiteral("PrnFiles/md6.htm")));
        CKentouSheetBase* site = dlg.GetPage(5);
        ASSERT_NE(site, nullptr);
        // Cells are addressed by column, then row, so (2, 2) is the first row under the header.
        EXPECT_EQ(CKentouSheetBase::GetCellText(&site->Items(), 2, 2), CString(u"現場A"));
        EXPECT_TRUE(site->Items().UserEdit(2, 3, CString(u"国道1号")));
        EXPECT_TRUE(data.m_routeName.IsEmpty()) << "the edit lives in the grid until the page is left";
        testsupport::WindowDriver(dlg).Click(CMoridokouKentouDlg::IDC_FLOW_IMPORTANCE);
        EXPECT_EQ(data.m_routeName, CString(u"国道1号"));
        EXPECT_EQ(dlg.GetShownPage(), 0);
        EXPECT_TRUE(dlg.FlowButton(0).IsSelected());
        EXPECT_FALSE(dlg.FlowButton(5).IsSelected());
        // The style bit is the page's own flag and does not depend on whether its parents are
        // shown. The page that was left is hidden but still exists.
        EXPECT_NE(dlg.GetPage(0)->GetStyle() & WS_VISIBLE, 0u);
        EXPECT_EQ(dlg.GetPage(5)->GetStyle() & WS_VISIBLE, 0u);
        EXPECT_TRUE(dlg.GetReferencePath().ToQString().endsWith(QStringLiteral("md1.htm")));
        // Only the width can change, between 610 and 1210 pixels.
        CRect window;
        dlg.GetWindowRect(&window);
        // Cleared first, so the sizes checked below can only come from the dialog's answer.
        MINMAXINFO info {};
        dlg.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, 610);
        EXPECT_EQ(info.ptMaxTrackSize.x, 1210);
        // Equal smallest and largest heights are what keep the height fixed.
        EXPECT_EQ(info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
        EXPECT_LE(info.ptMinTrackSize.y, window.Height()); // the frame may be known only once shown
        // "閉じる" saves the page shown.
        testsupport::WindowDriver(dlg).Click(CMoridokouKentouDlg::IDC_FLOW_SITE);
        dlg.GetPage(5)->Items().UserEdit(2, 4, CString(u"備考あり"));
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(data.m_remarks, CString(u"備考あり"));

    // The close box keeps the edits of the page shown out.
    Run([&](CMoridokouKentouDlg& dlg) {
        // A second dialog on the same data: the page is edited but never left, and IDCANCEL ends
        // the dialog without the save that IDOK makes.
        dlg.GetPage(5)->Items().UserEdit(2, 2, CString(u"別の現場"));
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(data.m_siteName, CString(u"現場A"));
}

TEST_F(CheckListDlgTest, ImportanceFollowsTheItemsUnlessSetByHand)
{
    Run([&](CMoridokouKentouDlg& dlg) {
        dlg.ShowPage(0);
        CKentouSheetBase& page = *dlg.GetPage(0);
        // A click on the item texts or the header row changes nothing.
        page.Items().UserClick(1, 2);
        page.Items().UserClick(2, 1);
        // Both clicks missed the choice columns, so the first item still has the choice it started
        // with.
        EXPECT_EQ(data.GetAt(0)->m_nChosen, 2);
        Choose(page, 3, u"該当する");
        EXPECT_EQ(data.GetSaiyou(), 1);
        // The colours follow the choice: column 2 was clicked and is marked as chosen, its
        // neighbour in column 3 is not.
        EXPECT_EQ(page.Items().CellAt(2, 3)->back, CKentouSheetBase::kChosen);
        EXPECT_EQ(page.Items().CellAt(3, 3)->back, CKentouSheetBase::kNotChosen);
        // The circle stands in the row of the importance, two below its number: importance 1 in
        // row 3, importance 2 in row 4.
        EXPECT_EQ(CKentouSheetBase::GetCellText(&page.Conditions(), 6, 3), CString(u"○"));
        // The judgement cell is grey and locked until the importance is set
        // by hand.
        EXPECT_FALSE(page.Judge().CanEdit(1, 2));
        testsupport::WindowDriver(page).Tick(CKentouSheetBase::IDC_MANUAL);
        EXPECT_TRUE(page.Judge().CanEdit(1, 2));
        // The judgement is typed as text and must reach the data as the number 2, replacing the 1
        // that came from the items.
        EXPECT_TRUE(page.Judge().UserEdit(1, 2, CString(u"重要度２")));
        EXPECT_EQ(data.GetSaiyou(), 2);
        EXPECT_EQ(CKentouSheetBase::GetCellText(&page.Conditions(), 6, 4), CString(u"○"));
        Choose(page, 4, u"該当する");
        EXPECT_EQ(data.GetSaiyou(), 2) << "set by hand, the items do not change it";
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    // The setting by hand is part of the data, so it outlives the dialog.
    EXPECT_EQ(data.GetNinnihanteiCheck(0), 1);
}

TEST_F(CheckListDlgTest, ChoicesOpenTheConditionsAndKeepWhatWasTyped)
{
    Run([&](CMoridokouKentouDlg& dlg) {
        dlg.ShowPage(1);
        CKentouSheetBase& page = *dlg.GetPage(1);
        // The same grid is used throughout, so this reference also shows what later choices do to
        // its cells.
        CSpread7& cond = page.Conditions();
        EXPECT_FALSE(cond.CanEdit(2, 4)) << "undetermined: the conditions stay grey";
        EXPECT_EQ(cond.CellAt(2, 4)->back, CKentouSheetBase::kDisabled);
        Choose(page, 2, u"用いない");
        ASSERT_TRUE(cond.CanEdit(2, 4));
        EXPECT_EQ(page.Judge().CellAt(1, 2)->text, CString(u"安定照査を行う"));
        EXPECT_TRUE(cond.UserEdit(2, 4, CString(u"1.20")));
        EXPECT_TRUE(cond.UserEdit(2, 5, CString(u"自重")));
        // A second choice sets the conditions again. What was typed must survive that, and it
        // reaches the data here although the page has not been left.
        Choose(page, 3, u"用いる");
        EXPECT_EQ(CKentouSheetBase::GetCellText(&cond, 2, 5), CString(u"自重"));
        EXPECT_EQ(data.m_p1Fs[0], CString(u"1.20"));
        // GetSelectIndex gives the text category of the active cell, or -1 where it has none. Cell
        // (2, 5) belongs to category 1, the one the editor test below fills.
        EXPECT_EQ(page.GetSelectIndex(), -1);
        cond.UserMoveTo(2, 5);
        EXPECT_EQ(page.GetSelectIndex(), 1);

        // Deformation checked by the settlement alone: the lateral row stays
        // grey even when the check is to be made.
        dlg.ShowPage(2);
        CKentouSheetBase& deform = *dlg.GetPage(2);
        Choose(deform, 2, u"用いない");
        EXPECT_TRUE(deform.Conditions().CanEdit(2, 4));
        EXPECT_FALSE(deform.Conditions().CanEdit(2, 5));
        testsupport::WindowDriver(deform).Click(CMoridokouKentouSheet3::IDC_WITH_LATERAL);
        EXPECT_TRUE(deform.Conditions().CanEdit(2, 5));
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(data.m_p1Load[0], CString(u"自重"));
    // The index is that of the radio button clicked, 1 for the check with lateral displacement.
    EXPECT_EQ(data.m_nP2Index, 1);
}

TEST_F(CheckListDlgTest, EarthquakeLevelsOpenTheRowsOfTheirCheck)
{
    Run([&](CMoridokouKentouDlg& dlg) {
        dlg.ShowPage(4);
        CKentouSheetBase& page = *dlg.GetPage(4);
        CSpread7& cond = page.Conditions();
        Choose(page, 2, u"該当する");
        // Levels are counted from 0 in the data and from column 2 in the grid: level 1 is index 0
        // and column 2, level 2 is index 1 and column 3.
        EXPECT_EQ(data.m_levelJudge[0], CMoridokouCheckDataSet::kLevelStudied);
        EXPECT_EQ(page.Judge().CellAt(1, 2)->text, CString(u"検討を行う"));
        // Neither radio chosen: only the method row of level 1 opens.
        EXPECT_TRUE(cond.CanEdit(2, 3));
        for (long row = 4; row <= 7; ++row)
            EXPECT_FALSE(cond.CanEdit(2, row)) << row;
        EXPECT_FALSE(cond.CanEdit(3, 3)) << "level 2 is still undetermined";
        testsupport::WindowDriver(page).Click(CMoridokouKentouSheet5::IDC_L1_FS);
        EXPECT_TRUE(cond.CanEdit(2, 4));
        EXPECT_TRUE(cond.CanEdit(2, 6));
        // Row 5 stays closed because the Fs radio opens only rows 4 and 6 of those below the
        // method row.
        EXPECT_FALSE(cond.CanEdit(2, 5));
        cond.UserEdit(2, 6, CString(u"0.15"));
        cond.UserMoveTo(3, 3);
        // The category follows the active cell even where the cell is locked, as (3, 3) still is.
        EXPECT_EQ(page.GetSelectIndex(), 5);
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(data.m_level[0].index, 0);
    EXPECT_EQ(data.m_level[0].kh, CString(u"0.15"));
}

TEST(CheckListEditTexts, LinesOfACategory)
{
    using E = CMoridokouKentouEditComboitemDlg;
    // An empty line in the middle is kept as an entry of its own, but the line break at the end
    // adds none.
    EXPECT_EQ(
        E::SplitLines(CString(u"A\r\n\r\nB\r\n")), (std::vector<CString> {CString(u"A"), CString(), CString(u"B")}));
    EXPECT_EQ(E::SplitLines(CString(u"A\r\nB")), (std::vector<CString> {CString(u"A"), CString(u"B")}));
    EXPECT_TRUE(E::SplitLines(CString()).empty());
}

TEST_F(CheckListDlgTest, RegisteredTextsEditedFromThePageCell)
{
    // The category is static and must be set before the editor opens, as the editor starts from
    // it.
    CMoridokouKentouEditComboitemDlg::SetCategory(2);
    Run([&](CMoridokouKentouDlg& dlg) {
        dlg.ShowPage(1);
        // The shown page has no active category cell: the editor opens on
        // the category used last.
        CDialog::Runner outer = CDialog::SetRunner([](CDialog& d) {
            testsupport::WindowDriver w(d);
            auto* edit = w.Control(CMoridokouKentouEditComboitemDlg::IDC_TEXTS);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(d.GetTemplateId(), UINT(CMoridokouKentouEditComboitemDlg::IDD));
            EXPECT_EQ(CMoridokouKentouEditComboitemDlg::GetLastCategory(), 2);
            // The category is changed before the text is entered, so the lines are registered
            // under 1 and not under 2.
            w.Choose(CMoridokouKentouEditComboitemDlg::IDC_CATEGORY, 1);
            d.SetDlgItemText(CMoridokouKentouEditComboitemDlg::IDC_TEXTS, CString(u"自重\r\n\r\n地震時"));
            w.Click(IDOK);
        });
        testsupport::WindowDriver(dlg).Click(CMoridokouKentouDlg::IDC_EDIT_TEXTS);
        CDialog::SetRunner(outer);
        EXPECT_EQ(CKentouSheetBase::GetCellText(&dlg.GetPage(1)->Conditions(), 2, 5), CString());
        // The drop-down list separates its entries by tabs, so the empty entry shows as two tabs
        // in a row.
        EXPECT_EQ(dlg.GetPage(1)->Conditions().CellAt(2, 5)->comboList, CString(u"自重\t\t地震時"));
        testsupport::WindowDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(data.ComboboxItems(1), (std::vector<CString> {CString(u"自重"), CString(), CString(u"地震時")}));
    EXPECT_EQ(CMoridokouKentouEditComboitemDlg::GetLastCategory(), 1);
    // A fresh data set knows only what it loads, so equal lists prove that the texts went into the
    // profile.
    CMoridokouCheckDataSet reloaded;
    reloaded.LoadComboboxItemConfig();
    EXPECT_EQ(reloaded.ComboboxItems(1), data.ComboboxItems(1));
}

TEST_F(CheckListDlgTest, LooksOfThePages)
{
    // With VELKO_GRAB_DIR set the pages are saved as pictures. The flow
    // button of the shown page is drawn blue.
    Run([&](CMoridokouKentouDlg& dlg) {
        dlg.ShowWindow(SW_SHOW);
        for (int page : {5, 0, 1, 2, 3, 4}) {
            dlg.ShowPage(page);
            if (page == 4)
                Choose(*dlg.GetPage(4), 2, u"該当する");
            const QImage image = dlg.Widget()->grab().toImage();
            if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
                image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/checklist-%1.png").arg(page));
            CRect button;
            dlg.FlowButton(page).GetWindowRect(&button);
            // The picture starts at the dialog's client corner, so the button's screen position is
            // brought to that origin.
            dlg.ScreenToClient(&button);
            // Window positions are in logical units and the picture in device pixels. At a ratio
            // of 2, the point at x = 10 is read from pixel 20.
            const qreal scale = image.devicePixelRatio();
            int blue = 0;
            for (int y = button.top; y < button.bottom; ++y)
                for (int x = button.left; x < button.right; ++x)
                    blue += image.pixelColor(int(x * scale), int(y * scale)) == QColor(0, 0, 0xB4) ? 1 : 0;
            // More than half is enough, since the caption covers part of the button: one of 100 by
            // 30 needs over 1500 blue points.
            EXPECT_GT(blue, button.Width() * button.Height() / 2) << page;
        }
        dlg.EndDialog(IDOK);
    });
}
