// The map sheets' print items and the map paper: OK writing only the ticked
// sheets, Cancel putting back what they found (also after the paper was
// opened and closed), the paper's live edits and their Cancel, the centre
// from a map click, and the defaults kept on OK.
#include "ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "framework/ui/controls/ComboBox.h"
#include "geometry/DrawInfo.h"
#include "model/settings/SystemConfig.h"

#include <QWidget>

using namespace resultfixture;

namespace {

// Each test starts from a type 0 project with only kind 2 chosen. The dialogs get the core by
// pointer through SetManageCore and work on its print settings, so Info() shows both what a dialog
// starts from and what it has written so far. A dialog reports its end by a message to the frame,
// which the tests look up with Closes().
class MapPrintTest : public ResultProject
{
protected:
    MapPrintTest() { Start(0, {2}); }
    tagPRINTINFO& Info() { return core.m_Core.m_PrintInfo; }
    std::array<int, 6> Sheets()
    {
        const tagPRINTINFO& i = Info();
        return {i.bGamen, i.bPLMap, i.bHazard[0], i.bHazard[1], i.bHazard[2], i.bHazard[3]};
    }
    // Both the id and wParam must match: 1 comes with OK and 2 with Cancel, for the items and the
    // paper alike. The frame keeps its messages for the whole test, so a count covers earlier
    // dialogs too.
    int Closes(UINT message, WPARAM w)
    {
        int n = 0;
        for (const auto& m : frame.messages)
            n += m.id == message && m.wParam == w;
        return n;
    }
};

using Items = CPrintInfoDlg;
using Paper = CPrintMapInfoDlg;

} // namespace

TEST_F(MapPrintTest, TheItemsWriteTheTickedSheetsAndCancelPutsThemBack)
{
    // Set before the dialog is created, because the boxes take their first ticks from these
    // switches.
    Info().bGamen = 1;
    Info().bHazard[0] = 1;
    // A report chosen before, in the case view, is printed before any map.
    Info().bAntei[0] = 1;
    Info().bJudge = 1;
    {
        Items dlg(&frame);
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(Items::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
        testsupport::WindowDriver w(dlg);
        EXPECT_EQ(dlg.IsDlgButtonChecked(Items::IDC_GAMEN), 1u);
        // Nothing ticked is refused.
        w.Tick(Items::IDC_GAMEN, false);
        // Both sheets that began ticked have to go, or OK would find something to print.
        w.Tick(Items::IDC_HAZARD_TOPO, false);
        w.Click(IDOK);
        EXPECT_EQ(boxes.LastText(), CString(u"印刷する項目にチェックを入れてください。"));
        EXPECT_EQ(Closes(Items::WM_CLOSE_DLG, 1), 0);
        w.Tick(Items::IDC_HAZARD_GRADE2);
        w.Click(IDOK);
        // Position 4 is bHazard[2], the switch behind the GRADE2 box. The switches of the screen
        // and the first hazard sheet, 1 at the start, are now 0, so OK clears unticked sheets as
        // well as setting ticked ones.
        EXPECT_EQ(Sheets(), (std::array<int, 6> {0, 0, 0, 0, 1, 0}));
        // OK on the map sheets also switches off the reports chosen elsewhere, or they would still
        // be printed ahead of the map.
        EXPECT_EQ(Info().bAntei[0], 0);
        EXPECT_EQ(Info().bJudge, 0);
        EXPECT_EQ(Closes(Items::WM_CLOSE_DLG, 1), 1);
        dlg.DestroyWindow();
    }
    // Cancel after the paper was opened and closed gives the sheets back.
    Items dlg(&frame);
    // This second dialog starts from what the first one's OK left, {0, 0, 0, 0, 1, 0}, and that is
    // what its Cancel has to restore.
    dlg.SetManageCore(&core);
    ASSERT_TRUE(dlg.Create(Items::IDD, &frame));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver w(dlg);
    w.Tick(Items::IDC_PL_MAP);
    w.Click(Items::IDC_PAPER);
    ASSERT_NE(dlg.GetMapInfoDlg(), nullptr);
    // While the paper is open the items dialog is hidden and its OK disabled;
    // ShowMapInfoDlg(FALSE) undoes both, so the user can go on to Cancel.
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_FALSE(w.Control(IDOK)->isEnabled());
    dlg.ShowMapInfoDlg(FALSE);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_TRUE(w.Control(IDCANCEL)->isEnabled());
    w.Click(IDCANCEL);
    // The tick on the PL map must leave no trace, even though the paper was opened in between.
    EXPECT_EQ(Sheets(), (std::array<int, 6> {0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(Closes(Items::WM_CLOSE_DLG, 2), 1);
    dlg.DestroyWindow();
}

TEST_F(MapPrintTest, ThePaperAppliesEditsAtOnceAndCancelPutsTheSheetBack)
{
    // Every starting value differs from what the edits below write, so a value that Cancel failed
    // to restore would show.
    Info().nScale = 11;
    Info().nSheetSize = 0;
    Info().nHoukou = 1;
    Info().SetCenter(100.0, 200.0);
    Paper dlg(&frame);
    dlg.SetManageCore(&core, 1);
    ASSERT_TRUE(dlg.Create(Paper::IDD, &frame));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver w(dlg);
    auto* scale = static_cast<CComboBox*>(dlg.GetDlgItem(Paper::IDC_SCALE));
    EXPECT_EQ(scale->GetCount(), 36);
    // nScale is the position in the scale list, not a scale value: 11 selects entry 11, and
    // choosing entry 3 stores 3.
    EXPECT_EQ(scale->GetCurSel(), 11);
    w.Choose(Paper::IDC_SCALE, 3);
    EXPECT_EQ(Info().nScale, 3);
    w.Choose(Paper::IDC_SHEET, 1);
    EXPECT_EQ(Info().nSheetSize, 1);
    w.Click(Paper::IDC_PORTRAIT);
    // Portrait is stored as 0 and landscape as 1.
    EXPECT_EQ(Info().nHoukou, 0);

    // Without mouse input a click changes nothing.
    CDrawInfo di;
    // A click at pixel (0, 0) falls on the drawing's origin, so the expected centre can be read
    // straight from the two origin values.
    di._pxPerMmX = di._pxPerMmY = 1.0;
    di._originLX = -2345.00005; // east
    di._originLY = 12345.67891; // north
    // The return value tells whether the paper took the click: 0 here, 1 once mouse input is
    // ticked.
    EXPECT_EQ(dlg.LButtonDown(&di, 0, CPoint(0, 0)), 0);
    EXPECT_DOUBLE_EQ(Info().CenterX(), 100.0);
    w.Tick(Paper::IDC_MOUSE);
    EXPECT_EQ(core.m_bPrintMapMouse, 1);
    EXPECT_EQ(dlg.LButtonDown(&di, 0, CPoint(0, 0)), 1);
    CString x, y;
    dlg.GetDlgItemText(Paper::IDC_X, x);
    dlg.GetDlgItemText(Paper::IDC_Y, y);
    // The axes swap: X is the northing, taken from _originLY, and Y the easting, taken from
    // _originLX. Both are cut to four decimals, so 12345.67891 becomes 12345.6789.
    EXPECT_EQ(x, CString(u"12345.6789"));
    EXPECT_EQ(y, CString(u"-2345.0000"));
    // The stored centre has the same four decimals as the text field, not the full value of the
    // click.
    EXPECT_DOUBLE_EQ(Info().CenterX(), 12345.6789);

    w.Click(IDCANCEL);
    // All of these were already overwritten by the live edits, so Cancel has to work from values
    // kept since the dialog opened.
    EXPECT_EQ(Info().nScale, 11);
    EXPECT_EQ(Info().nSheetSize, 0);
    EXPECT_EQ(Info().nHoukou, 1);
    EXPECT_DOUBLE_EQ(Info().CenterX(), 100.0);
    EXPECT_DOUBLE_EQ(Info().CenterY(), 200.0);
    EXPECT_EQ(Closes(Paper::WM_CLOSE_DLG, 2), 1);
    dlg.DestroyWindow();
}

TEST_F(MapPrintTest, ThePapersOkKeepsScaleSheetAndOrientationForNewProjects)
{
    // The defaults are static and outlive the project. Starting from 11 makes the 20 checked below
    // proof that OK wrote it, and the last line puts 11 back for the tests that follow.
    SystemConfig::SetScale(11);
    Paper dlg(&frame);
    dlg.SetManageCore(&core, 1);
    ASSERT_TRUE(dlg.Create(Paper::IDD, &frame));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver w(dlg);
    // The screen's centre and scale.
    core.m_Core.m_GeoMap.m_Center.SetXY(-50.5, 75.25);
    core.m_Core.m_GeoMap.m_nScaleID = 20;
    w.Click(Paper::IDC_SCREEN_CENTRE);
    EXPECT_DOUBLE_EQ(Info().CenterX(), -50.5);
    EXPECT_DOUBLE_EQ(Info().CenterY(), 75.25);
    EXPECT_EQ(Info().nScale, 20);
    w.Click(Paper::IDC_LANDSCAPE);
    w.Click(IDOK);
    EXPECT_EQ(SystemConfig::GetScale(), 20);
    EXPECT_EQ(SystemConfig::GetHoukou(), 1);
    EXPECT_EQ(Closes(Paper::WM_CLOSE_DLG, 1), 1);
    dlg.DestroyWindow();
    SystemConfig::SetScale(11);
}

// A sheet never placed opens on the middle of the job's points, not on the
// coordinate zone's origin; Cancel leaves it unplaced.
TEST_F(MapPrintTest, AnUnplacedPaperOpensOnTheJob)
{
    CPrmAnapack& a = AddPoint(CString(u"B-1"), 2);
    CPrmAnapack& b = AddPoint(CString(u"B-2"), 2);
    a.BL().SetBL(343000, 1353000);
    b.BL().SetBL(343030, 1353100);
    CGeoMapXY pa, pb;
    // Converted with the project's own map, so the expected middle is in the same plane
    // coordinates as the fields.
    core.m_Core.m_GeoMap.BLtoXY(a.BL(), pa);
    core.m_Core.m_GeoMap.BLtoXY(b.BL(), pb);
    // A centre of (0, 0) is what marks the sheet as never placed.
    Info().SetCenter(0, 0);
    Paper dlg(&frame);
    dlg.SetManageCore(&core, 1);
    ASSERT_TRUE(dlg.Create(Paper::IDD, &frame));
    dlg.ShowWindow(SW_SHOW);
    CString x, y;
    dlg.GetDlgItemText(Paper::IDC_X, x);
    dlg.GetDlgItemText(Paper::IDC_Y, y);
    // The fields carry four decimals, hence the tolerance of 1e-4.
    EXPECT_NEAR(x.ToQString().toDouble(), (pa.m_dX + pb.m_dX) / 2, 1e-4);
    EXPECT_NEAR(y.ToQString().toDouble(), (pa.m_dY + pb.m_dY) / 2, 1e-4);
    testsupport::WindowDriver(dlg).Click(IDCANCEL);
    EXPECT_EQ(Info().CenterX(), 0.0);
    dlg.DestroyWindow();
}
