// The strata table ("地層の設定"): what its grid refuses, and the values the
// user types reaching the strata, with Enter and with OK pressed while a
// cell is still being typed.
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/input/InputTisoPropListDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/ConditionList.h"
#include "outside/ui/arninput/GridCell.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

using TisoDlg = CInputTisoPropListDlg;

// Runs the strata table two ways. The first two tests drive a bare grid through the dialog's
// InitGrid, FillRow and SaveRow, so an entry, its refusal and the row read back are seen without a
// window. The last two run the dialog itself: LoadProps copies in the properties of m_cl, DoModal
// hands the dialog to the runner set in SetUp, and the runner calls m_script, which must therefore
// be set before DoModal. After OK the results are read from the dialog and from m_cl. The two
// strata of SetUp are the starting values throughout.
class StrataTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Colours are COLORREF, with red in the lowest byte: 0x00FF00 is green and 0xFF0000 is
        // blue. The tests repeat these numbers as literals, so a change here has to be carried
        // into their expectations.
        const struct
        {
            const char16_t* name;
            COLORREF color;
            double gammaT, gammaSat, c, phi;
        } strata[] = {{u"盛土", 0x00FF00, 18, 19, 10, 25}, {u"砂", 0xFF0000, 19, 20, 0, 35}};
        for (const auto& s : strata) {
            arn::CStratumProp* p = m_cl.AddNewStratumProp();
            p->SetStraProp_BasicSet(CString(s.name), s.color);
            p->m_gammaT = s.gammaT;
            p->m_gammaSat = s.gammaSat;
            p->m_c = s.c;
            p->m_phi = s.phi;
        }
        // The script is optional, and a dialog it leaves open is ended here with IDCANCEL. The
        // result is -1 while a dialog is open, so a value below 0 means no one has closed it yet;
        // a result set by the script is not overwritten.
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            if (m_script)
                m_script(d);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        });
    }
    void TearDown() override
    {
        // The runner captures this, so it must not outlive the fixture.
        CDialog::SetRunner(m_previous);
        // Messages still posted are delivered now and do not run into the next test.
        DispatchPostedMessages();
    }
    // The grid as the dialog lays it out and fills it.
    void Fill(CSpread7& grid)
    {
        TisoDlg::InitGrid(grid, 2, true);
        // Grid rows count from 1 and properties from 0: property 0 fills row 1.
        for (int i = 0; i < 2; ++i)
            TisoDlg::FillRow(grid, i + 1, *m_cl.GetStratumProp(i));
    }

    // Starts without any property: the two from SetUp and one more make LoadProps return 3 in the
    // last test.
    arn::CConditionList m_cl {false};
    CMessageBoxRecorder m_boxes;
    std::function<void(CDialog&)> m_script;

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(StrataTableTest, TheGridRefusesValuesNoStratumCanHaveAndKeepsTheOldOne)
{
    CSpread7 grid;
    Fill(grid);
    struct Case
    {
        long col;
        const char16_t* entry;
        const char16_t* message; // null: taken
    };
    const char16_t* const notNumber = u"数値を入力してください。";
    const char16_t* const weight = u"単位体積重量は 0 より大きい数値で入力してください。";
    const char16_t* const cohesion = u"粘着力 C は 0 以上の数値で入力してください。";
    const char16_t* const angle = u"内部摩擦角 φ は 0 以上 90 未満の数値で入力してください。";
    // The cases share one grid and run in this order, so an entry that is taken stays for those
    // after it. φ goes 25, 0, 89.9 through the last φ cases, and the reads after the loop expect
    // what was taken last.
    for (const Case& c : {Case {TisoDlg::ColGammaT, u"abc", notNumber}, Case {TisoDlg::ColC, u"-5", cohesion},
             Case {TisoDlg::ColGammaT, u"0", weight}, Case {TisoDlg::ColGammaSat, u"-19", weight},
             Case {TisoDlg::ColPhi, u"90", angle}, Case {TisoDlg::ColPhi, u"-1", angle},
             Case {TisoDlg::ColC, u"0", nullptr}, Case {TisoDlg::ColPhi, u"0", nullptr},
             Case {TisoDlg::ColPhi, u"89.9", nullptr}, Case {TisoDlg::ColGammaT, u"17.5", nullptr}}) {
        const std::string what = QString::fromUtf16(c.entry).toStdString() + " in column " + std::to_string(c.col);
        arn::CStratumProp before;
        TisoDlg::SaveRow(grid, 1, before);
        // Cleared for each case; otherwise an entry that is taken would still find the message of
        // the refusal before it.
        m_boxes.Clear();
        EXPECT_EQ(grid.UserEdit(c.col, 1, CString(c.entry)), c.message == nullptr) << what;
        EXPECT_EQ(m_boxes.LastText(), c.message ? CString(c.message) : CString()) << what;
        arn::CStratumProp after;
        TisoDlg::SaveRow(grid, 1, after);
        if (c.message) {
            // Compares the whole property, so a refused entry may not disturb another column
            // either.
            EXPECT_EQ(after, before) << what << ": the stratum keeps its value";
        }
    }
    arn::CStratumProp read;
    TisoDlg::SaveRow(grid, 1, read);
    // γt was refused as "abc" and as 0 before 17.5 was taken. γsat only met the refused -19, so it
    // is still the 19 from SetUp.
    EXPECT_EQ(read.m_gammaT, 17.5);
    EXPECT_EQ(read.m_c, 0.0);
    EXPECT_DOUBLE_EQ(read.m_phi, 89.9);
    EXPECT_EQ(read.m_gammaSat, 19.0);
    EXPECT_EQ(read.m_color, COLORREF(0x00FF00));
    EXPECT_EQ(read.m_name, CString(u"盛土"));
}

TEST_F(StrataTableTest, TheCoefficientCellsFollowTheCheckAndColoursSurviveDelete)
{
    CSpread7 grid;
    Fill(grid);
    EXPECT_FALSE(grid.CanEdit(TisoDlg::ColCoef, 1)) << "no strength increase: k and H are locked";
    grid.UserPress(TisoDlg::ColUseCoef, 1);
    // No dialog is running that could answer the press, so the test applies the lock itself after
    // the check has changed.
    TisoDlg::LockCoefCells(grid, 1);
    EXPECT_TRUE(grid.CanEdit(TisoDlg::ColCoef, 1));
    EXPECT_TRUE(grid.UserEdit(TisoDlg::ColCoef, 1, CString(u"2.5")));
    arn::CStratumProp p;
    TisoDlg::SaveRow(grid, 1, p);
    EXPECT_EQ(p.m_bUseCoef, 1);
    EXPECT_EQ(p.m_coef, 2.5);

    // Delete on the whole first row: its values go, its colour stays and
    // the cleared check locks k and H again.
    grid.SetSelection(SS_ALL, 1, SS_ALL, 1);
    TisoDlg::ClearSelection(grid);
    // p still holds the row as saved before the delete, so an empty name also proves that SaveRow
    // overwrites old contents with blanks.
    TisoDlg::SaveRow(grid, 1, p);
    EXPECT_TRUE(p.m_name.IsEmpty());
    // -9e32 is the number a blank cell reads as, which keeps it apart from an entered 0.
    EXPECT_EQ(p.m_gammaT, -9e32);
    EXPECT_EQ(p.m_color, COLORREF(0x00FF00));
    EXPECT_EQ(arn::GetText(&grid, TisoDlg::ColColorCode, 1), double(0x00FF00));
    // LockCoefCells is not called again here: clearing the check through ClearSelection has to
    // bring the lock back.
    EXPECT_FALSE(grid.CanEdit(TisoDlg::ColCoef, 1));
    TisoDlg::SaveRow(grid, 2, p);
    EXPECT_EQ(p.m_name, CString(u"砂")) << "the row below is untouched";
}

TEST_F(StrataTableTest, ValuesTypedReachTheStrataWithEnterAndWithOkWhileStillTyped)
{
    // Answers the colour dialog without showing it, with 0x0000FF, which is red as a COLORREF. The
    // handler is shared by the program, so the previous one is put back after DoModal.
    CColorDialog::Handler previousColors = CColorDialog::SetHandler([](CColorDialog& d) {
        d.m_cc.rgbResult = 0x0000FF;
        return intptr_t(IDOK);
    });
    TisoDlg dlg;
    dlg.LoadProps(m_cl);
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        CSpread7& grid = dlg.Grid();
        // γt of the first stratum, typed and ended with Enter: the dialog
        // stays, the value is in the grid.
        grid.SetActiveCell(TisoDlg::ColGammaT, 1);
        driver.Type(TisoDlg::IDC_GRID, QStringLiteral("20"));
        driver.Key(TisoDlg::IDC_GRID, Qt::Key_Return);
        // Lets anything the key press posted run first; a close that was only posted would
        // otherwise be missed by the check below.
        DispatchPostedMessages();
        EXPECT_EQ(d.GetModalResult(), -1) << "Enter in the grid does not close the dialog";
        EXPECT_FALSE(grid.GetEditMode());
        // Text in γt of the second: refused with the message, 19 stays.
        grid.SetActiveCell(TisoDlg::ColGammaT, 2);
        driver.Type(TisoDlg::IDC_GRID, QStringLiteral("abc"));
        driver.Key(TisoDlg::IDC_GRID, Qt::Key_Return);
        DispatchPostedMessages();
        EXPECT_EQ(m_boxes.LastText(), CString(u"数値を入力してください。"));
        // The second stratum's colour, chosen by a click on it.
        grid.UserClick(TisoDlg::ColColor, 2);
        // C of the second stratum, still being typed when OK is pressed.
        grid.SetActiveCell(TisoDlg::ColC, 2);
        driver.Type(TisoDlg::IDC_GRID, QStringLiteral("12.5"));
        // Guards the point of the test: if the cell had already ended its edit, OK would find 12.5
        // in the grid and prove nothing about unfinished typing.
        ASSERT_TRUE(grid.GetEditMode());
        // A picture is saved only when this variable names a folder; an ordinary run writes no
        // file.
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            driver.Window()->grab().save(QString::fromLocal8Bit(dir) + "/strata-table.png");
        driver.Click(IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CColorDialog::SetHandler(previousColors);
    const std::vector<arn::CStratumProp>& props = dlg.Props();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].m_gammaT, 20.0);
    EXPECT_EQ(props[1].m_gammaT, 19.0);
    EXPECT_EQ(props[1].m_c, 12.5);
    EXPECT_EQ(props[1].m_color, COLORREF(0x0000FF));
    EXPECT_EQ(props[0].m_phi, 25.0) << "the rows not typed in come back as they were";
    // OK wrote them into the site's properties.
    EXPECT_EQ(m_cl.GetStratumProp(1)->m_c, 12.5);
    EXPECT_EQ(m_cl.GetStratumProp(0)->m_gammaT, 20.0);
}

TEST_F(StrataTableTest, MovingTheSecondRowUpSwapsThePropertiesAndGivesTheMap)
{
    // A third property keeps its place.
    m_cl.AddNewStratumProp()->SetStraProp_BasicSet(CString(u"粘土"), 0x0000FF);
    TisoDlg dlg;
    ASSERT_EQ(dlg.LoadProps(m_cl), 3);
    m_script = [&](CDialog& d) {
        CSpread7& grid = dlg.Grid();
        // On row 1 there is nothing above; the reference values need a
        // soil column.
        EXPECT_TRUE(grid.UserMoveTo(TisoDlg::ColName, 1));
        EXPECT_FALSE(d.GetDlgItem(TisoDlg::IDC_UP)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(TisoDlg::IDC_REFERENCE)->IsWindowEnabled());
        // Row 2 has to be active before IDC_UP is sent, since the command moves the active row.
        EXPECT_TRUE(grid.UserMoveTo(TisoDlg::ColGammaT, 2));
        EXPECT_TRUE(d.GetDlgItem(TisoDlg::IDC_UP)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(TisoDlg::IDC_REFERENCE)->IsWindowEnabled());
        d.SendMessage(WM_COMMAND, TisoDlg::IDC_UP, 0);
        // The active cell went with the row.
        EXPECT_EQ(grid.GetActiveRow(), 1);
        EXPECT_EQ(arn::GetTextStr(&grid, TisoDlg::ColName, 1), CString(u"砂"));
        // A preset's soil values into the two rows selected from row 1.
        arn::CStratumProp preset;
        preset.m_name = CString(u"ローム");
        preset.m_gammaT = 14;
        preset.m_gammaSat = 15;
        preset.m_phi = 20;
        preset.m_c = 30;
        dlg.SelectRows(1, 1);
        dlg.TakeReference(preset);
        // The preset's name goes to the soil column. The stratum's own name stays, which is why 砂
        // is still expected as the first name after OK.
        EXPECT_EQ(arn::GetTextStr(&grid, TisoDlg::ColSoil, 2), CString(u"ローム"));
        EXPECT_EQ(arn::GetText(&grid, TisoDlg::ColC, 1), 30);
        EXPECT_NE(arn::GetText(&grid, TisoDlg::ColC, 3), 30);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Counted from 0, the first two changed places and the third stayed. A single swap is its own
    // inverse, so this map reads the same from old to new as from new to old.
    EXPECT_EQ(dlg.GetMap(), std::vector<UINT>({1, 0, 2}));
    EXPECT_EQ(m_cl.GetStratumProp(0)->m_name, CString(u"砂"));
    EXPECT_EQ(m_cl.GetStratumProp(1)->m_name, CString(u"盛土"));
    EXPECT_EQ(m_cl.GetStratumProp(2)->m_name, CString(u"粘土"));
    // 盛土 had C 10 and moved to row 2 before the preset was taken, so it carries the preset's 30 to
    // index 1.
    EXPECT_EQ(m_cl.GetStratumProp(1)->m_c, 30);
}
