// The shape editor with its line and load pages and the slope gradient
// input: the clipboard text, OK and Cancel with the copies they keep,
// clicks, the load page's fields, an import taken over, and read-only use.
#include "../../dunmarrow/map/MainWindowRecorder.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdDataConvDlg.h"
#include "dialogs/section/CmdEditChildDlg.h"
#include "dialogs/section/CmdEditChildLoadDlg.h"
#include "dialogs/section/CmdEditShapeDlg.h"
#include "dialogs/section/CmdEditSlopeDlg.h"
#include "framework/Clipboard.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "model/settings/SystemEditConfig.h"
#include "model/xml/VCmnStructure.h"
#include "stability/PrmSection.h"
#include "stage/InputBoxDlg.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using testsupport::WindowDriver;

namespace {

using Shape = CCmdEditShapeDlg;
using Line = CCmdEditChildDlg;
using LoadPage = CCmdEditChildLoadDlg;

// Runs the real editor on the active case of a core of its own, with a recorder in place of the
// main window. Modal dialogs and file dialogs are answered by handlers the constructor installs,
// so a test steers them through importFile, typedName and the queued message box answers, and no
// call waits for a user.
class EditShapeDlgTest : public ::testing::Test
{
protected:
    EditShapeDlgTest()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        CDanmenTikei& t = Terrain();
        // Three ground points, so grid rows 1 to 3 are filled and row 4 is the first empty one.
        // The tests count on this when they set the active cell.
        for (auto [x, y] : {std::pair {0.0, 10.0}, {10.0, 10.0}, {20.0, 5.0}})
            t.ground.AddNew(x, y, 0);
        CDPolyM boundary;
        boundary.AddNew(0, 4, 0);
        boundary.AddNew(20, 2, 0);
        t.strata.AddNew(&boundary, CString(u"境界線 1"));
        // Mouse input and base position are process-wide settings, so a value left by an earlier
        // test would change which clicks are taken.
        SystemEditConfig::SetMouseInput(0);
        SystemEditConfig::SetBasePos(CDPointM());
        QDir().mkpath(m_dir.filePath(QStringLiteral("SystemData")));
        SystemConfig::SetSystemDataDir(CString(m_dir.filePath(QStringLiteral("SystemData"))));
        // importFile is read when the dialog is asked for, so a test can set it long after the
        // constructor has run.
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest&, CString& chosen) {
            if (importFile.IsEmpty())
                return IDCANCEL;
            chosen = importFile;
            return IDOK;
        });
        // Stands in for the modal loop. It handles each dialog the editor opens by its type and
        // returns with the dialog ended.
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            if (dynamic_cast<CCmdDataConvDlg*>(&d))
                d.SendMessage(WM_COMMAND, CCmdDataConvDlg::IDC_XML, 0);
            if (auto* box = dynamic_cast<CInputBoxDlg*>(&d)) {
                // An empty typedName leaves the proposed text in the box. For a new line or load
                // that is the next numbered name, for a rename the present name, which is then
                // refused as a duplicate.
                if (!typedName.isEmpty())
                    d.SetDlgItemText(CInputBoxDlg::IDC_EDIT, CString(typedName));
                box->SendMessage(WM_COMMAND, IDOK, 0);
            }
            // A modal result of -1 means that nothing has ended the dialog yet. It is cancelled
            // here, as it would otherwise stay open without an answer.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    ~EditShapeDlgTest() override
    {
        CDialog::SetRunner(m_previous);
        SetFileDialogHandler(m_previousFiles);
        SystemConfig::SetLastImport(CString());
        SystemConfig::SetSystemDataDir(CString());
        SystemEditConfig::SetMouseInput(0);
        // Delivers what is still posted while frame and core exist: members are destroyed only
        // after this body has run.
        DispatchPostedMessages();
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    CDanmenTikei& Terrain() { return Case().m_prmSection.danmenTikei; }
    void Open(Shape& dlg, bool readOnly = false)
    {
        // The core and the read-only flag are set before Create, so that the dialog has them while
        // it is being built.
        dlg.SetManageCore(&core);
        dlg.SetReadOnly(readOnly);
        // A fatal failure leaves only this helper, since ASSERT returns from the function it
        // stands in. The calling test goes on.
        ASSERT_TRUE(dlg.Create(Shape::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
    }
    // The close messages the editor sent, their wParams in order.
    std::vector<WPARAM> Closes() const
    {
        // In the tests below a 1 stands for OK with changes, and a 2 for Cancel or for OK when
        // nothing was changed.
        std::vector<WPARAM> w;
        for (const auto& m : frame.messages)
            if (m.id == Shape::WM_CLOSE_DLG)
                w.push_back(m.wParam);
        return w;
    }
    void MouseOn(Shape& dlg)
    {
        // Setting the tick from code sends no click notification, so the command has to be sent as
        // well for the dialog to act on it.
        dlg.CheckDlgButton(Shape::IDC_MOUSE, BST_CHECKED);
        dlg.SendMessage(WM_COMMAND, Shape::IDC_MOUSE, 0);
    }
    void OpenSlope(CCmdEditSlopeDlg& slope, Shape& shape)
    {
        // The slope dialog works on the shape editor it is given here, so the tests declare the
        // editor first and let it outlive the slope dialog.
        slope.SetManageCore(&core, &shape);
        ASSERT_TRUE(slope.Create(CCmdEditSlopeDlg::IDD, &shape));
    }
    // Adds a load on the load page under its proposed name.
    void AddLoad(Shape& dlg)
    {
        // The add command runs the name box through the fixture's runner, which accepts the
        // proposal: 荷重1 first, then 荷重2. The load page stays in front afterwards, and the tests
        // rely on that for their clicks.
        dlg.SelectTab(Shape::PAGE_LOADS);
        dlg.LoadPage()->SendMessage(WM_COMMAND, LoadPage::IDC_ADD, 0);
    }

    // A common terrain-data file: the range x -10 to 90, y -20 to 30, a
    // ground line from (-5, 3) to (50, 4) and a water line at 1.
    CString TerrainFile()
    {
        // The file holds no boundary lines and no loads, so an import of it empties both. Its
        // range encloses the two lines, so it is kept as given.
        CVCmnStructure doc;
        CVCmnJobSite site;
        site.SetSiteArea(-10, 90, -20, 30);
        doc.SetSite(site);
        CVCmnFeature ground;
        ground.SetGround(CString(u"地表面"), 0);
        CVCmnFeature water;
        water.SetWater(CString(u"水位"), 0, 10.0);
        for (auto [x, y] : {std::pair {-5.0, 3.0}, {50.0, 4.0}}) {
            CVCmnShape g;
            g.SetVertexXY(x, y);
            ground.AddNewShape(g);
            CVCmnShape w;
            w.SetVertexXY(x, 1);
            water.AddNewShape(w);
        }
        doc.AddNewFeature(ground);
        doc.AddNewFeature(water);
        doc.MakeVertex();
        const CString path(m_dir.filePath(QStringLiteral("terrain.xml")));
        EXPECT_TRUE(doc.WriteXMLDirect(path));
        return path;
    }

    MainWindowRecorder frame;
    CManageCore core;
    CMessageBoxRecorder boxes;
    QString typedName;
    CString importFile; // what the file dialog chooses (empty: cancelled)

private:
    QTemporaryDir m_dir;
    CDialog::Runner m_previous;
    FileDialogHandler m_previousFiles;
};

} // namespace

TEST_F(EditShapeDlgTest, CopyGivesALineForEveryPointOfTheLongestLine)
{
    // The water line is the longest: 4 points against 3, 2 and 2.
    CDPolyM second;
    // Together with the boundary from the fixture this makes two boundary lines of two points
    // each.
    second.AddNew(0, 1, 0);
    second.AddNew(20, 0.5, 0);
    Terrain().strata.AddNew(&second, CString(u"砂層"));
    for (auto [x, y] : {std::pair {0.0, 8.0}, {5.0, 8.0}, {15.0, 6.0}, {20.0, 6.0}})
        Terrain().water.AddNew(x, y, 0);
    Shape dlg;
    Open(dlg);
    // A clipboard in memory takes the text, so the test neither reads nor overwrites that of the
    // desktop.
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    dlg.SendMessage(WM_COMMAND, Shape::IDC_COPY, 0);
    const QStringList lines = AfxClipboard().GetText().ToQString().split(u'\n');
    // Put back before the first ASSERT, which would leave the test at once and keep the memory
    // clipboard installed.
    SetClipboard(std::move(previous));
    ASSERT_EQ(lines.size(), 2 + 4 + 1) << "two heading lines, four points, the closing line feed";
    EXPECT_EQ(lines[0], QStringLiteral("地形\t\t境界線 1\t\t砂層\t\t水位"));
    // Four lines with two cells each, and a tab after each cell, make 8 tabs. A line that has run
    // out of points still gives its two empty cells, so the columns stay in step.
    for (int j = 2; j < 6; ++j)
        EXPECT_EQ(lines[j].count(u'\t'), 2 * (2 + 2)) << j;
    // The last point exists on the water line alone: six tabs for the ground and the two
    // boundaries, then its x and y.
    EXPECT_EQ(lines[5], QStringLiteral("\t\t\t\t\t\t20.000\t6.000\t"));
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(EditShapeDlgTest, OkAtOnceClosesAsCancelWithoutAWord)
{
    Shape dlg;
    Open(dlg);
    ASSERT_EQ(dlg.GetCurrentTab(), 0);
    // The edit target is the address of the line shown on the current page, here the ground line
    // of the first tab.
    EXPECT_EQ(Case().m_prmSection.editTarget, static_cast<const void*>(&Terrain().ground));
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closes(), std::vector<WPARAM> {2});
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Terrain().ground.GetSize(), 3);
    EXPECT_EQ(Terrain().strata.GetSize(), 1);
}

TEST_F(EditShapeDlgTest, CancelAfterEditsAndAnImportRestoresEveryCopy)
{
    CPrmSection section;
    // These copies are taken before the editor opens and are the measure for the restore at the
    // end. Row 0 is filled before it is copied, so that a restore to mere defaults would be
    // noticed.
    section.Copy(&Case().m_prmSection);
    CPrmGrid grid;
    grid.Copy(&Case().m_prmGrid);
    CPrmLoad rows;
    Case().m_prmLoad.rows[0].bUse = 1;
    Case().m_prmLoad.rows[0].dXFrom = 2;
    Case().m_prmLoad.rows[0].dXTo = 6;
    Case().m_prmLoad.rows[0].dQ = 10;
    rows.Copy(&Case().m_prmLoad);
    const double kh = Case().m_prmCalc.dKh;

    Shape dlg;
    Open(dlg);
    MouseOn(dlg);
    // A moved ground point: row 2 clicked to a new place.
    Line* ground = dlg.LinePage(0);
    // Column 1, row 2. Rows count from 1 and points from 0, so this is point 1.
    ground->Grid().SetActiveCell(1, 2);
    // A clicked position is rounded to three decimals: 11.23456 is stored as 11.235 and 9.87654 as
    // 9.877.
    dlg.SetCmdPos(11.23456, 9.87654, 0, 1);
    EXPECT_DOUBLE_EQ(Terrain().ground.GetPoint(1).x, 11.235);
    EXPECT_DOUBLE_EQ(Terrain().ground.GetPoint(1).y, 9.877);
    // A boundary added.
    dlg.SelectTab(1);
    dlg.LinePage(1)->SendMessage(WM_COMMAND, Line::IDC_ADD, 0);
    ASSERT_EQ(Terrain().strata.GetSize(), 2);
    EXPECT_EQ(Terrain().strata.GetAt(1)->name, CString(u"境界線 2"));
    // A load.
    AddLoad(dlg);
    ASSERT_EQ(Terrain().loads.GetSize(), 1);
    EXPECT_EQ(Terrain().loads.GetAt(0)->strName, CString(u"荷重1"));
    // "データ互換": a common terrain-data file replaces range and terrain,
    // asked about first, and leaves the load rows unused.
    Case().m_prmCalc.dKh = 0.25;
    importFile = TerrainFile();
    // Answers the question whether to replace the section. It must be queued before the command,
    // which comes back only when the import is over.
    boxes.QueueAnswer(IDOK);
    // The edits above may have sent the same message already, so the test looks for a rise and not
    // for a fixed count.
    const int redraws = frame.Count(0x800E);
    dlg.SendMessage(WM_COMMAND, Shape::IDC_DATA_CONV, 0);
    EXPECT_GT(frame.Count(0x800E), redraws);
    EXPECT_EQ(Case().m_prmGrid.dRangeX1, -10.0);
    EXPECT_EQ(Case().m_prmGrid.dRangeY2, 30.0);
    // Both boundaries are gone, the one from the fixture and the one just added, since the file
    // has none.
    EXPECT_EQ(Terrain().strata.GetSize(), 0);
    ASSERT_EQ(Terrain().water.GetSize(), 2);
    EXPECT_EQ(Terrain().water.GetPoint(1).x, 50.0);
    EXPECT_EQ(Case().m_prmLoad.rows[0].bUse, 0);
    // Column 1 of row 2 is the x of the second imported ground point, (50, 4).
    EXPECT_EQ(dlg.LinePage(0)->Grid().DisplayText(1, 2), CString(u"50.000")) << "the pages show the import";
    EXPECT_EQ(dlg.LinePage(1)->GetCurrentIndex(), -1);
    // The load page is still in front, and the import has removed the load it was editing. The
    // target must not go on pointing at it.
    EXPECT_EQ(Case().m_prmSection.editTarget, nullptr) << "the load tab shows no load";

    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(Closes(), std::vector<WPARAM> {2});
    // One Cancel takes back the hand edits and the import together, because the editor returns to
    // its copies from the time it opened and does not undo step by step.
    EXPECT_TRUE(Case().m_prmSection.IsSame(&section));
    EXPECT_TRUE(Case().m_prmGrid.IsSame(&grid));
    EXPECT_TRUE(Case().m_prmLoad.IsSame(&rows));
    // The coefficient was changed to 0.25 while the editor was open, and it too returns to its
    // value from before.
    EXPECT_EQ(Case().m_prmCalc.dKh, kh);
    EXPECT_EQ(Case().m_prmSection.editTarget, nullptr);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
}

TEST_F(EditShapeDlgTest, OkCountsChangedLoadRowsAndWarnsOfTheStrata)
{
    // Set before the editor opens, so that its copy holds the row as in use and the later change
    // counts as a difference.
    Case().m_prmLoad.rows[2].bUse = 1;
    Shape dlg;
    Open(dlg);
    MouseOn(dlg);
    // An import of a common terrain-data file leaves the rows unused even
    // where the section stays as it was.
    Case().m_prmLoad.rows[2].bUse = 0;
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closes(), std::vector<WPARAM> {1});
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), CString(u"地形構成要素が変更されました。\n「地層認識」の更新を行ってください。"));
    // The type also carries the button bits, so the icon is masked out before it is compared.
    EXPECT_EQ(boxes.Entries()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
    EXPECT_EQ(Case().m_prmLoad.rows[2].bUse, 0) << "OK keeps the change";
    EXPECT_TRUE(Case().m_prmLoad.IsModify());
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
}

TEST_F(EditShapeDlgTest, ACancelledDataConversionChangesNothing)
{
    Shape dlg;
    Open(dlg);
    dlg.SelectTab(1);
    // importFile is empty, so the file handler answers IDCANCEL and nothing is taken over.
    dlg.SendMessage(WM_COMMAND, Shape::IDC_DATA_CONV, 0); // the file dialog is cancelled
    EXPECT_EQ(Terrain().strata.GetSize(), 1);
    EXPECT_EQ(dlg.LinePage(1)->GetCurrentIndex(), 0);
    // The boundary is still the same object, so page and edit target stay on it.
    EXPECT_EQ(Case().m_prmSection.editTarget, static_cast<const void*>(Terrain().strata.GetAt(0)));
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    // OK closes with 2, as without any edit: the cancelled conversion leaves no mark of a change.
    EXPECT_EQ(Closes(), std::vector<WPARAM> {2});
}

TEST_F(EditShapeDlgTest, ClicksNeedMouseInputButSlopePointsDoNot)
{
    Shape dlg;
    Open(dlg);
    Line* ground = dlg.LinePage(0);
    // Row 4 is the first empty row, where an accepted click would add a point.
    ground->Grid().SetActiveCell(1, 4);
    dlg.SetCmdPos(30, 1, 0, 1);
    EXPECT_EQ(Terrain().ground.GetSize(), 3) << "the mouse-input box is not ticked";
    // Both start as valid points, so an invalid prev afterwards shows that the call really wrote
    // to it.
    CDPointM prev(1, 1), next(1, 1);
    dlg.GetNeighborPoints(prev, next);
    EXPECT_FALSE(prev.IsValid());

    // The message itself carries no coordinates. The point is read from the settings, so it has to
    // be stored there before the message is sent.
    SystemEditConfig::SetSendPos(CDPointM(30, 1));
    dlg.SendMessage(Shape::WM_SLOPE_POINT, 0, 0);
    ASSERT_EQ(Terrain().ground.GetSize(), 4);
    EXPECT_EQ(Terrain().ground.GetPoint(3).x, 30.0);

    // With the box ticked the page's neighbours come back: row 5 is
    // active now, row 4 above it, row 6 empty.
    MouseOn(dlg);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    dlg.GetNeighborPoints(prev, next);
    EXPECT_EQ(prev.x, 30.0);
    EXPECT_FALSE(next.IsValid());
    // 0x81B4 deletes the active row of a line page, nothing on the loads.
    ground->Grid().SetActiveCell(1, 4);
    // Row 4 holds the point (30, 1) entered above, so the line is back to its three points.
    dlg.SendMessage(Shape::WM_SLOPE_DELETE, 0, 0);
    EXPECT_EQ(Terrain().ground.GetSize(), 3);
    // Brings the load page to the front. The delete message then removes neither the load nor a
    // point of the ground line behind it.
    AddLoad(dlg);
    dlg.SendMessage(Shape::WM_SLOPE_DELETE, 0, 0);
    EXPECT_EQ(Terrain().ground.GetSize(), 3);
    EXPECT_EQ(Terrain().loads.GetSize(), 1);
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(EditShapeDlgTest, LoadClicksFillXFromThenXToThenXFrom)
{
    Shape dlg;
    Open(dlg);
    MouseOn(dlg);
    AddLoad(dlg);
    LoadPage* page = dlg.LoadPage();
    CSpLoad* load = Terrain().loads.GetAt(0);
    EXPECT_EQ(Case().m_prmSection.editTarget, static_cast<const void*>(load));
    // The first click fills X from, rounded to 4.123, and sets the toggle so that the next one
    // goes to X to. The y of a click plays no part on this page.
    dlg.SetCmdPos(4.12345, 0, 0, 1);
    EXPECT_DOUBLE_EQ(load->dX1, 4.123);
    EXPECT_TRUE(page->IsToggled());
    dlg.SetCmdPos(8.5, 0, 0, 1);
    EXPECT_DOUBLE_EQ(load->dX2, 8.5);
    EXPECT_FALSE(page->IsToggled());
    // The toggle is back, so the third click starts again with X from. As 3 lies below 8.5 the two
    // ends need no exchange.
    dlg.SetCmdPos(3, 0, 0, 1);
    EXPECT_DOUBLE_EQ(load->dX1, 3.0);
    EXPECT_DOUBLE_EQ(load->dX2, 8.5);
    CString text;
    page->GetDlgItemText(LoadPage::IDC_X_FROM, text);
    EXPECT_EQ(text, CString(u"3.000"));

    // A concentrated load takes every click as its point.
    page->CheckRadioButton(LoadPage::IDC_DIST, LoadPage::IDC_CONCENT, LoadPage::IDC_CONCENT);
    // CheckRadioButton changes the marks only, so the command is sent separately to make the page
    // take over the new kind.
    page->SendMessage(WM_COMMAND, LoadPage::IDC_CONCENT, 0);
    EXPECT_EQ(load->nKind, 1);
    dlg.SetCmdPos(6, 0, 0, 1);
    dlg.SetCmdPos(7, 0, 0, 1);
    EXPECT_DOUBLE_EQ(load->dX1, 7.0);
    EXPECT_DOUBLE_EQ(load->dX2, 8.5) << "X to keeps its value while hidden";
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(EditShapeDlgTest, ATypedReversedRangeIsStoredInOrderWithItsIntensities)
{
    Shape dlg;
    Open(dlg);
    AddLoad(dlg);
    LoadPage* page = dlg.LoadPage();
    page->SetDlgItemText(LoadPage::IDC_X_FROM, CString(u"12"));
    page->SetDlgItemText(LoadPage::IDC_X_TO, CString(u"5"));
    page->SetDlgItemText(LoadPage::IDC_Q_FROM, CString(u"10"));
    page->SetDlgItemText(LoadPage::IDC_Q_TO, CString(u"20"));
    // X from 12 lies beyond X to 5, so the ends are exchanged, and the intensities with them. Each
    // keeps its place: 10 stays at x = 12 and 20 at x = 5.
    page->SaveFields();
    const CSpLoad* load = Terrain().loads.GetAt(0);
    EXPECT_DOUBLE_EQ(load->dX1, 5.0);
    EXPECT_DOUBLE_EQ(load->dX2, 12.0);
    EXPECT_DOUBLE_EQ(load->dQ1, 20.0);
    EXPECT_DOUBLE_EQ(load->dQ2, 10.0);
    // The range 5 to 12 lies within the ground line's 0 to 20, so there is ground to draw the load
    // on.
    EXPECT_GT(load->GetSize(), 0) << "its outline lies on the ground line";
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closes(), std::vector<WPARAM> {1});
}

TEST_F(EditShapeDlgTest, TheLoadKindSwitchesTheLabelsAndTheAngleField)
{
    Shape dlg;
    Open(dlg);
    AddLoad(dlg);
    LoadPage* page = dlg.LoadPage();
    // Reads the control anew at each call, so the same helper serves before and after a change of
    // kind.
    auto text = [page](int id) {
        CString t;
        page->GetDlgItemText(id, t);
        return t;
    };
    auto shown = [page](int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; };
    auto enabled = [page](int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    EXPECT_EQ(text(LoadPage::IDC_X_LABEL), CString(u"作用範囲 X ="));
    EXPECT_TRUE(shown(LoadPage::IDC_X_TO));
    EXPECT_FALSE(shown(LoadPage::IDC_Q_UNIT_POINT));
    // A distributed load offers no direction by angle, so both the choice and its field are off.
    EXPECT_FALSE(enabled(LoadPage::IDC_BY_ANGLE));
    EXPECT_FALSE(enabled(LoadPage::IDC_ANGLE));

    page->CheckRadioButton(LoadPage::IDC_DIST, LoadPage::IDC_CONCENT, LoadPage::IDC_CONCENT);
    page->SendMessage(WM_COMMAND, LoadPage::IDC_CONCENT, 0);
    EXPECT_EQ(text(LoadPage::IDC_X_LABEL), CString(u"作用点   X ="));
    // The label between the two X fields has a second use: with X to and its unit hidden it shows
    // the unit for the single point.
    EXPECT_EQ(text(LoadPage::IDC_X_BETWEEN), CString(u"(m)"));
    EXPECT_EQ(text(LoadPage::IDC_Q_LABEL), CString(u"集中荷重 Q ="));
    for (int id : {LoadPage::IDC_X_TO, LoadPage::IDC_Q_TO, LoadPage::IDC_X_UNIT, LoadPage::IDC_Q_UNIT})
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_TRUE(shown(LoadPage::IDC_Q_UNIT_POINT));
    EXPECT_TRUE(enabled(LoadPage::IDC_BY_ANGLE));
    EXPECT_FALSE(enabled(LoadPage::IDC_ANGLE)) << "vertical";
    page->CheckRadioButton(LoadPage::IDC_VERTICAL, LoadPage::IDC_BY_ANGLE, LoadPage::IDC_BY_ANGLE);
    page->SendMessage(WM_COMMAND, LoadPage::IDC_BY_ANGLE, 0);
    // The angle field needs two things, a concentrated load and the choice by angle. With just the
    // first it stayed off above.
    EXPECT_TRUE(enabled(LoadPage::IDC_ANGLE));
    EXPECT_EQ(Terrain().loads.GetAt(0)->nDirection, 3);

    page->CheckRadioButton(LoadPage::IDC_DIST, LoadPage::IDC_CONCENT, LoadPage::IDC_DIST);
    page->SendMessage(WM_COMMAND, LoadPage::IDC_DIST, 0);
    EXPECT_EQ(text(LoadPage::IDC_X_BETWEEN), CString(u"～"));
    EXPECT_TRUE(shown(LoadPage::IDC_Q_TO));
    // Going back to a distributed load turns the field off again, although by angle was the last
    // direction chosen.
    EXPECT_FALSE(enabled(LoadPage::IDC_ANGLE));
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(EditShapeDlgTest, LoadNamesAreUniqueAndDeletingTheLastSelectsTheOneBefore)
{
    Shape dlg;
    Open(dlg);
    AddLoad(dlg);
    AddLoad(dlg);
    ASSERT_EQ(Terrain().loads.GetSize(), 2);
    EXPECT_EQ(Terrain().loads.GetAt(1)->strName, CString(u"荷重2"));
    LoadPage* page = dlg.LoadPage();
    // The unchanged name counts as a duplicate.
    page->SendMessage(WM_COMMAND, LoadPage::IDC_RENAME, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"名称が重複しています。別の名前を指定してください。"));
    // Confirms the question that the delete command asks. One answer is queued for each deletion.
    boxes.QueueAnswer(IDOK);
    page->SendMessage(WM_COMMAND, LoadPage::IDC_DELETE, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"荷重2 を削除します。よろしいですか？"));
    // The load at index 1 was the last, so the selection falls back to index 0.
    EXPECT_EQ(page->GetCurrentIndex(), 0);
    boxes.QueueAnswer(IDOK);
    page->SendMessage(WM_COMMAND, LoadPage::IDC_DELETE, 0);
    EXPECT_EQ(page->GetCurrentIndex(), -1);
    // With no load left the target is null, so it does not keep the address of the deleted load.
    EXPECT_EQ(Case().m_prmSection.editTarget, nullptr);
    EXPECT_FALSE(page->GetDlgItem(LoadPage::IDC_DELETE)->IsWindowEnabled());
    EXPECT_TRUE(page->GetDlgItem(LoadPage::IDC_ADD)->IsWindowEnabled());
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(EditShapeDlgTest, StrataPageAddsRenamesAndDeletesBoundaries)
{
    Shape dlg;
    Open(dlg);
    dlg.SelectTab(1);
    Line* page = dlg.LinePage(1);
    EXPECT_EQ(page->GetCurrentIndex(), 0);
    // Column 2 of row 2 is the y of the second boundary point, (20, 2).
    EXPECT_EQ(page->Grid().DisplayText(2, 2), CString(u"2.000"));
    // The unchanged name is refused as a duplicate.
    page->SendMessage(WM_COMMAND, Line::IDC_RENAME, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"名称が重複しています。別の名前を指定してください。"));
    typedName = QStringLiteral("粘土層");
    page->SendMessage(WM_COMMAND, Line::IDC_RENAME, 0);
    EXPECT_EQ(Terrain().strata.GetAt(0)->name, CString(u"粘土層"));
    // From here on the name box accepts its proposal again, which the add command further down
    // depends on.
    typedName.clear();

    boxes.QueueAnswer(IDOK);
    page->SendMessage(WM_COMMAND, Line::IDC_DELETE, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"地層境界 粘土層 を削除します。よろしいですか？"));
    EXPECT_EQ(Terrain().strata.GetSize(), 0);
    EXPECT_EQ(page->GetCurrentIndex(), -1);
    // Without a boundary there is no line to hold a point, so the grid is disabled and greyed
    // until one is added.
    EXPECT_FALSE(page->Grid().IsWindowEnabled());
    EXPECT_EQ(page->Grid().CellAt(1, 1)->back, COLORREF(0xD8D8D8));
    EXPECT_FALSE(page->GetDlgItem(Line::IDC_DELETE)->IsWindowEnabled());
    // Clicks on a strata page without lines are ignored.
    MouseOn(dlg);
    dlg.SetCmdPos(1, 1, 0, 1);
    EXPECT_EQ(Terrain().strata.GetSize(), 0);

    page->SendMessage(WM_COMMAND, Line::IDC_ADD, 0);
    ASSERT_EQ(Terrain().strata.GetSize(), 1);
    // The numbering starts at 1 again: no boundary is left whose name would be in the way.
    EXPECT_EQ(Terrain().strata.GetAt(0)->name, CString(u"境界線 1"));
    EXPECT_TRUE(page->Grid().IsWindowEnabled());
    // The new line has no points yet, so there is none that a slope could start from.
    EXPECT_FALSE(SystemEditConfig::GetBasePos().IsValid());
    // Rounding to three decimals goes either way: 1.0004 becomes 1.000 and 2.0006 becomes 2.001.
    dlg.SetCmdPos(1.0004, 2.0006, 0, 1);
    EXPECT_EQ(Terrain().strata.GetAt(0)->GetSize(), 1);
    EXPECT_DOUBLE_EQ(Terrain().strata.GetAt(0)->GetPoint(0).x, 1.0);
    EXPECT_DOUBLE_EQ(Terrain().strata.GetAt(0)->GetPoint(0).y, 2.001);
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(EditShapeDlgTest, ReadOnlyShowsTheSectionAndChangesNothing)
{
    Shape dlg;
    Open(dlg, true);
    EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(Shape::IDC_MOUSE)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(Shape::IDC_DATA_CONV)->IsWindowVisible());
    EXPECT_TRUE(dlg.GetDlgItem(Shape::IDC_NOTE)->IsWindowVisible());
    CString cancel;
    dlg.GetDlgItemText(IDCANCEL, cancel);
    // With nothing to take back, the Cancel button reads as "close". It still reports 2.
    EXPECT_EQ(cancel, CString(u"閉じる"));
    Line* ground = dlg.LinePage(0);
    EXPECT_TRUE(SprIsLocked(&ground->Grid(), 1, 1));
    EXPECT_EQ(ground->Grid().CellAt(2, 1)->back, COLORREF(0xB8FFFF));
    EXPECT_FALSE(ground->GetDlgItem(Line::IDC_SLOPE)->IsWindowVisible());
    EXPECT_FALSE(ground->Grid().UserEdit(1, 1, CString(u"5")));
    dlg.SetCmdPos(3, 3, 0, 0);
    SystemEditConfig::SetSendPos(CDPointM(3, 3));
    // A slope point is accepted without mouse input in an editable section, so read-only use has
    // to stop it separately from the clicks.
    dlg.SendMessage(Shape::WM_SLOPE_POINT, 0, 0);
    EXPECT_EQ(Terrain().ground.GetSize(), 3);
    EXPECT_FALSE(dlg.LinePage(1)->GetDlgItem(Line::IDC_ADD)->IsWindowEnabled());
    EXPECT_FALSE(dlg.LoadPage()->GetDlgItem(LoadPage::IDC_ADD)->IsWindowEnabled());
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(Closes(), std::vector<WPARAM> {2});
}

TEST_F(EditShapeDlgTest, SlopeFaceFromTheBasePositionEntersItsEnd)
{
    Shape shape;
    Open(shape);
    // A ground line of one point with row 2 active: the base position is
    // row 1's point.
    Line* ground = shape.LinePage(0);
    Terrain().ground.RemoveAll(true);
    Terrain().ground.AddNew(10, 5, 0);
    // The ground line was changed directly and not through the page, so the grid must be loaded
    // again before a row is made active.
    ground->LoadGrid();
    ground->Grid().UserMoveTo(1, 2);
    // Checked before the slope dialog is created, because its start fields are filled from the
    // base position.
    ASSERT_EQ(SystemEditConfig::GetBasePos().x, 10.0);

    CCmdEditSlopeDlg slope;
    OpenSlope(slope, shape);
    auto field = [&slope](int id) {
        CString t;
        slope.GetDlgItemText(id, t);
        return t;
    };
    EXPECT_EQ(field(CCmdEditSlopeDlg::IDC_START_X), CString(u"10.000"));
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_RATE, CString(u"1.8"));
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_HEIGHT, CString(u"3"));
    slope.SendMessage(WM_COMMAND, CCmdEditSlopeDlg::IDC_FACE, 0);
    ASSERT_EQ(Terrain().ground.GetSize(), 2);
    // The face runs 1.8 across for each 1 of height: x = 10 + 1.8 × 3 = 15.4 and y = 5 + 3 = 8.
    EXPECT_DOUBLE_EQ(Terrain().ground.GetPoint(1).x, 15.4);
    EXPECT_DOUBLE_EQ(Terrain().ground.GetPoint(1).y, 8.0);
    // The end of the face becomes the next start, so the berm below joins on without any typing.
    EXPECT_EQ(field(CCmdEditSlopeDlg::IDC_START_X), CString(u"15.400"));
    EXPECT_EQ(field(CCmdEditSlopeDlg::IDC_START_Y), CString(u"8.000"));

    // A berm of 2 m at 5 % from there.
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_WIDTH, CString(u"2"));
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_WIDTH_RATE, CString(u"5"));
    slope.SendMessage(WM_COMMAND, CCmdEditSlopeDlg::IDC_BERM, 0);
    ASSERT_EQ(Terrain().ground.GetSize(), 3);
    // x = 15.4 + 2 = 17.4, and 5 % of 2 m raises y by 0.1 to 8.1.
    EXPECT_DOUBLE_EQ(Terrain().ground.GetPoint(2).x, 17.4);
    EXPECT_DOUBLE_EQ(Terrain().ground.GetPoint(2).y, 8.1);
    // "削除" takes the active row, the one just entered.
    ground->Grid().SetActiveCell(1, 3);
    slope.SendMessage(WM_COMMAND, CCmdEditSlopeDlg::IDC_DELETE, 0);
    EXPECT_EQ(Terrain().ground.GetSize(), 2);

    // The values outlive the dialog.
    slope.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(frame.messages.back().id, UINT(CCmdEditSlopeDlg::WM_CLOSE_DLG));
    EXPECT_EQ(frame.messages.back().wParam, 0u);
    EXPECT_EQ(frame.messages.back().lParam, 1);
    // The rates are kept in the settings and not in the dialog, so they can still be read after it
    // has closed.
    EXPECT_DOUBLE_EQ(SystemEditConfig::GetSlopeRate(), 1.8);
    EXPECT_DOUBLE_EQ(SystemEditConfig::GetSlopeWidthRate(), 5.0);
    shape.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(EditShapeDlgTest, ASlopeOnAnEmptyLineEntersItsTypedStartFirst)
{
    // Emptied before the editor opens, so there is no point that could serve as a base position
    // and the start has to be typed.
    Terrain().ground.RemoveAll(true);
    Shape shape;
    Open(shape);
    CCmdEditSlopeDlg slope;
    OpenSlope(slope, shape);
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_START_X, CString(u"0"));
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_START_Y, CString(u"0"));
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_RATE, CString(u"0"));
    // A negative height leads downwards: y = 0 - 2 = -2.
    slope.SetDlgItemText(CCmdEditSlopeDlg::IDC_HEIGHT, CString(u"-2"));
    slope.SendMessage(WM_COMMAND, CCmdEditSlopeDlg::IDC_FACE, 0);
    // One command enters two points here, the typed start and the end of the face. When the start
    // was already a point of the line, as in the test above, only the end was added.
    ASSERT_EQ(Terrain().ground.GetSize(), 2);
    EXPECT_EQ(Terrain().ground.GetPoint(0).x, 0.0);
    EXPECT_EQ(Terrain().ground.GetPoint(1).x, 0.0) << "a gradient of 0 is a vertical face";
    EXPECT_EQ(Terrain().ground.GetPoint(1).y, -2.0);
    slope.SendMessage(WM_COMMAND, IDCANCEL, 0);
    shape.SendMessage(WM_COMMAND, IDCANCEL, 0);
}
