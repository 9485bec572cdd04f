// The hazard map's polygon editor and the zoning dialog: clicks on the map
// become vertices of a polygon the map draws while it is edited, the
// editor's OK or Cancel reaches the zoning dialog through the frame, region
// files are read and written, and OK and Cancel give the map the project's
// own polygons again.
#include "HazardFixture.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdHazardPolyDlg.h"
#include "dialogs/project/CmdHazardZoningDlg.h"
#include "dialogs/project/HazardPolyGrid.h"
#include "dialogs/project/PolyListEdit.h"
#include "dialogs/reference/RefHazardPropDlg.h"
#include "framework/FileDialog.h"
#include "framework/ui/grid/Spread7.h"
#include "map/PrmZoning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QWidget>

using hazardfixture::HazardProject;
using Z = CCmdHazardZoningDlg;
using P = CCmdHazardPolyDlg;

namespace {

// Compares one vertex by index. The size check uses ASSERT, so a short ring leaves this helper
// before GetAt is read, but the calling test still goes on.
void ExpectVertex(const CGeoMapXYPoly& poly, int i, double x, double y)
{
    ASSERT_LT(i, poly.GetSize());
    EXPECT_DOUBLE_EQ(poly.GetAt(i)->m_dX, x);
    EXPECT_DOUBLE_EQ(poly.GetAt(i)->m_dY, y);
}

// A closed square of the given size with its north-west corner at (x, y).
void AddSquare(CGeoMapXYPolyArray& list, double x, double y, double size, const CString& label)
{
    // X grows to the north and Y to the east, so with x = 100, y = 0 and size = 100 the ring runs
    // (100, 0), (100, 100), (0, 100), (0, 0).
    CGeoMapXYPoly* p = list.AddNew();
    p->m_nClosed = 1;
    p->m_strLabel = label;
    p->AddNew(x, y);
    p->AddNew(x, y + size);
    p->AddNew(x - size, y + size);
    p->AddNew(x - size, y);
    // The inner point is worked out from the ring, so this has to follow the last vertex.
    p->CalcInnerPoint();
}

// Opens the zoning dialog through the stage, as the menu command would, and gives access to the
// project's own polygons, for comparison with the copy the dialog works on.
class ZoningDlgTest : public HazardProject
{
protected:
    Z* Open()
    {
        EXPECT_EQ(stage.CmdHazardZoning(nullptr), 0);
        // Gives null when the slot is empty or holds another dialog, so each test asserts the
        // result before using it.
        return dynamic_cast<Z*>(Slot(CManageStage::SLOT_HAZARD_ZONING));
    }
    CPrmZoning& Own() { return Hazard().m_PrmZoning; }
};

} // namespace

// Drives the vertex grid without a dialog around it: the polygon starts with one vertex and one
// hole, and rows are then appended, half filled, removed and cleared.
TEST(HazardPolyGrid, ClicksAppendRowsThatBecomeTheRing)
{
    CSpread7 grid;
    CGeoMapXYPoly poly;
    poly.AddNew(10, 20);
    poly.AddChild()->AddNew(1, 1);
    CHazardPolyGrid edit(grid);
    edit.SetupGrid();
    edit.SetPoly(&poly);
    edit.LoadGrid();
    // One vertex was loaded into row 1, so row 2 is the first free one.
    EXPECT_EQ(grid.GetActiveRow(), 2) << "the next click goes after the last vertex";

    // Clicks are taken to the millimetre, after the last vertex.
    EXPECT_TRUE(edit.AppendPoint(CGeoMapXY(30.12345, 40.0006)));
    // A point without coordinates is refused and leaves no row behind; the size of 2 below counts
    // the loaded vertex and the one click.
    EXPECT_FALSE(edit.AppendPoint(CGeoMapXY()));
    ASSERT_EQ(poly.GetSize(), 2);
    ExpectVertex(poly, 1, 30.123, 40.001);
    EXPECT_EQ(poly.GetChildSize(), 1) << "holes stay";
    EXPECT_EQ(edit.Check(false), CString(u"頂点を 3 点以上入力してください。"));
    // The flag lets an empty ring pass, not an unfinished one: two vertices are refused with it as
    // well.
    EXPECT_FALSE(edit.Check(true).IsEmpty());

    edit.AppendPoint(CGeoMapXY(0, 50));
    EXPECT_TRUE(edit.Check(false).IsEmpty());
    EXPECT_TRUE(poly.m_LabelPoint.IsValid()) << "the label point follows the ring";

    // A row with one coordinate gives no vertex and is named.
    EXPECT_TRUE(grid.UserEdit(1, 4, CString(u"5")));
    // Row 4 now has X = 5 and no Y. Saving skips it, so the ring keeps three vertices, while Check
    // reports the row by its number in the grid, counted from 1.
    edit.SaveGrid();
    EXPECT_EQ(poly.GetSize(), 3);
    EXPECT_EQ(edit.Check(false), CString(u"4 行目の頂点は X と Y の両方を入力してください。"));
    // The last row counts here, not the last complete vertex: the first call takes the half-filled
    // row 4 and the ring is valid again, the second takes the third vertex and leaves two.
    EXPECT_TRUE(edit.RemoveLastPoint());
    EXPECT_TRUE(edit.Check(false).IsEmpty());
    EXPECT_TRUE(edit.RemoveLastPoint());
    EXPECT_EQ(poly.GetSize(), 2);

    // The active row goes; emptied, the ring is taken only where allowed.
    grid.SetActiveCell(1, 1);
    // Row 1 held (10, 20), so the vertex clicked first moves up to index 0.
    EXPECT_TRUE(edit.DeleteActiveRow());
    ExpectVertex(poly, 0, 30.123, 40.001);
    edit.ClearAll();
    EXPECT_EQ(poly.GetSize(), 0);
    EXPECT_TRUE(edit.Check(true).IsEmpty());
    EXPECT_FALSE(edit.Check(false).IsEmpty());
    EXPECT_FALSE(edit.RemoveLastPoint());
}

// Checks the selection rules on a bare list, with no dialog or map: which polygon a point selects,
// and what becomes of a polygon when its edit ends with or without OK.
TEST(PolyListEdit, TheSelectionTheClickAndTheEditorsNewPolygon)
{
    CGeoMapXYPolyArray list;
    AddSquare(list, 100, 0, 100, CString(u"A"));
    AddSquare(list, 150, 50, 100, CString(u"B")); // overlaps A around (75, 75)
    CPolyListEdit edit(list);
    EXPECT_TRUE(edit.SelectAt(CGeoMapXY(75, 75)));
    EXPECT_EQ(edit.Selected(), 1) << "the one drawn last";
    // A covers 0 to 100 both ways and B 50 to 150, so this point lies in A alone.
    EXPECT_TRUE(edit.SelectAt(CGeoMapXY(10, 10)));
    EXPECT_EQ(edit.Selected(), 0);
    EXPECT_FALSE(edit.SelectAt(CGeoMapXY(500, 500)));
    // A click that hits nothing returns false and keeps the earlier selection instead of clearing
    // it.
    EXPECT_EQ(edit.Selected(), 0);

    // The new polygon joins the list at once, closed and selected, so it can be shown while it is
    // still being drawn.
    CGeoMapXYPoly* fresh = edit.BeginNew();
    EXPECT_EQ(fresh->m_nClosed, 1);
    EXPECT_EQ(edit.Selected(), 2);
    edit.EndEdit(false);
    EXPECT_EQ(list.GetSize(), 2) << "a new polygon the editor did not take goes";
    edit.BeginNew();
    edit.EndEdit(true);
    EXPECT_EQ(list.GetSize(), 3);
    edit.Select(0);
    // BeginEdit hands out the list's own polygon, not a copy. The same EndEdit(false) that dropped
    // the new polygon must not drop this one.
    EXPECT_EQ(edit.BeginEdit(), list.GetAt(0));
    edit.EndEdit(false);
    EXPECT_EQ(list.GetSize(), 3) << "an existing polygon stays";

    edit.Select(2);
    edit.Delete();
    // Deleting the last polygon, index 2, moves the selection to the one before it.
    EXPECT_EQ(edit.Selected(), 1);
    // An index beyond the two remaining polygons clears the selection, and there is then nothing
    // to edit.
    edit.Select(7);
    EXPECT_EQ(edit.Selected(), -1);
    EXPECT_EQ(edit.BeginEdit(), nullptr);
}

// Follows one polygon from the Add button to the project: clicks go to the editor, its OK to the
// zoning dialog by way of the frame, and the zoning dialog's OK writes the copy back.
TEST_F(ZoningDlgTest, ThreeClicksAndTheEditorsOkGiveAPolygon)
{
    Z* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Hazard().m_pPrmZoning, &dlg->Work()) << "the map draws the copy";
    testsupport::WindowDriver w(*dlg);
    w.Click(Z::IDC_ADD);
    P* editor = dlg->GetPolyDlg();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsWindowVisible());
    // The polygon is in the working copy before the first click, still without vertices.
    ASSERT_EQ(dlg->Work().m_Polys.GetSize(), 1);
    EXPECT_EQ(dlg->Work().m_Polys.GetSelXYPoly(), editor->GetPoly()) << "the map outlines the polygon under edit";
    EXPECT_FALSE(dlg->GetDlgItem(IDOK)->IsWindowEnabled()) << "the zoning page waits for the editor";

    Click(100, 0);
    Click(100, 200);
    // Two points are no area: the editor says so and stays.
    boxes.Clear();
    testsupport::WindowDriver(*editor).Click(IDOK);
    EXPECT_EQ(boxes.LastText(), CString(u"頂点を 3 点以上入力してください。"));
    // The refused OK leaves the same editor open with its two vertices, so drawing goes on from
    // there.
    ASSERT_EQ(dlg->GetPolyDlg(), editor);
    // A right click takes the last vertex back.
    Click(-50, 50);
    // The click is at (0, 0), away from the vertex at (-50, 50): the last vertex goes, whatever
    // the position clicked.
    RightClick(0, 0);
    Click(-100, 100);
    const CGeoMapXYPoly& drawn = *dlg->Work().m_Polys.GetAt(0);
    ASSERT_EQ(drawn.GetSize(), 3);
    // Index 2 holds the vertex clicked after the right click, which shows that (-50, 50) is gone.
    ExpectVertex(drawn, 2, -100, 100);
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        editor->Widget()->grab().save(QStringLiteral("/tmp/hazardpoly74.png"));
    EXPECT_TRUE(testsupport::ClippedTexts(editor->Widget()).isEmpty())
        << testsupport::ClippedTexts(editor->Widget()).join(u'|').toStdString();
    testsupport::WindowDriver(*editor).Click(IDOK);
    // The editor's OK only posts its message. Until the queue is run the frame has not seen it and
    // the zoning dialog still has its editor.
    DispatchPostedMessages();
    ASSERT_FALSE(frame.messages.empty());
    EXPECT_EQ(frame.messages.back().id, 0x813Au);
    // The message carries the button that ended the editor; 1 is IDOK.
    EXPECT_EQ(frame.messages.back().wParam, 1u);
    EXPECT_EQ(dlg->GetPolyDlg(), nullptr) << "the frame had the zoning dialog close its editor";
    EXPECT_TRUE(dlg->GetDlgItem(IDOK)->IsWindowEnabled());

    dlg->SetDlgItemText(Z::IDC_LABEL, CString(u"砂州"));
    EXPECT_TRUE(Own().m_Polys.GetSize() == 0) << "the project keeps its own until OK";
    w.Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(Slot(CManageStage::SLOT_HAZARD_ZONING), nullptr);
    ExpectOwnPointers();
    ASSERT_EQ(Own().m_Polys.GetSize(), 1);
    const CGeoMapXYPoly& taken = *Own().m_Polys.GetAt(0);
    EXPECT_EQ(taken.m_nClosed, 1);
    EXPECT_EQ(taken.m_strLabel, CString(u"砂州"));
    ExpectVertex(taken, 0, 100, 0);
    ExpectVertex(taken, 1, 100, 200);
    // The label point must lie within the triangle that was drawn, since the map has no other
    // vertex data to place it by.
    EXPECT_TRUE(taken.IsInnerXY(&taken.m_LabelPoint));
    EXPECT_TRUE(Own().IsModify());
}

// The minus is the key that starts the cell's edit, so it must become part of the text and not be
// lost on the way into edit mode.
TEST_F(ZoningDlgTest, AMinusTypedFirstIntoAClickedVertexCellIsKept)
{
    Z* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver(*dlg).Click(Z::IDC_ADD);
    P* editor = dlg->GetPolyDlg();
    ASSERT_NE(editor, nullptr);
    testsupport::WindowDriver w(*editor);
    w.ClickCell(P::IDC_GRID, 1, 1);
    w.Type(P::IDC_GRID, QStringLiteral("-100"));
    // Tab commits the cell and moves from X in column 1 to Y in column 2, so the next text is
    // typed without another click.
    w.Key(P::IDC_GRID, Qt::Key_Tab);
    w.Type(P::IDC_GRID, QStringLiteral("-.5"));
    w.Key(P::IDC_GRID, Qt::Key_Tab);
    DispatchPostedMessages();
    // Row 1 is vertex 0, and "-.5" without a leading zero is read as -0.5.
    ExpectVertex(*editor->GetPoly(), 0, -100, -0.5);
    testsupport::WindowDriver(*editor).Click(IDCANCEL);
    DispatchPostedMessages();
}

// Cancels at both levels: first the editor, for an existing and for a new polygon, then the zoning
// dialog after a deletion. The copy in before is the reference for each.
TEST_F(ZoningDlgTest, CancelLeavesThePolygonsAsTheyWere)
{
    // The polygons go in before the dialog is opened, because it works on a copy taken from the
    // project.
    AddSquare(Own().m_Polys, 100, 0, 100, CString(u"A"));
    AddSquare(Own().m_Polys, 300, 0, 100, CString(u"B"));
    CPrmZoning before;
    before.Copy(&Own());

    Z* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    // A click on the map selects the polygon under it.
    Click(250, 50);
    // B spans X 200 to 300 and Y 0 to 100, so the click falls inside it and not in A.
    EXPECT_EQ(dlg->Edit().Selected(), 1);
    // An edit of the polygon cancelled in the editor puts it back.
    w.Click(Z::IDC_EDIT);
    ASSERT_NE(dlg->GetPolyDlg(), nullptr);
    Click(150, 150);
    // With the editor open a click adds a vertex instead of selecting: the square's four become
    // five, directly in the working copy, so cancelling has to restore them.
    EXPECT_EQ(dlg->Work().m_Polys.GetAt(1)->GetSize(), 5);
    testsupport::WindowDriver(*dlg->GetPolyDlg()).Click(IDCANCEL);
    DispatchPostedMessages();
    EXPECT_EQ(dlg->GetPolyDlg(), nullptr);
    EXPECT_TRUE(dlg->Work().IsSame(&before));
    // So does a new one: it goes again.
    w.Click(Z::IDC_ADD);
    Click(0, 0);
    testsupport::WindowDriver(*dlg->GetPolyDlg()).Click(IDCANCEL);
    DispatchPostedMessages();
    EXPECT_EQ(dlg->Work().m_Polys.GetSize(), 2);

    w.Click(Z::IDC_DELETE);
    dlg->SetDlgItemText(Z::IDC_LABEL, CString(u"X"));
    EXPECT_EQ(dlg->Work().m_Polys.GetSize(), 1);
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        dlg->Widget()->grab().save(QStringLiteral("/tmp/zoning74.png"));
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    w.Click(IDCANCEL);
    DispatchPostedMessages();
    EXPECT_EQ(Slot(CManageStage::SLOT_HAZARD_ZONING), nullptr);
    ExpectOwnPointers();
    EXPECT_TRUE(Own().IsSame(&before));
    // The polygons were added without setting the modified flag, so a flag set here would come
    // from the cancelled dialog.
    EXPECT_FALSE(Own().IsModify());
}

TEST_F(ZoningDlgTest, RegionFilesAreWrittenAndReadBackAndAForeignFileAddsNothing)
{
    QDir dir(QDir::tempPath());
    // The process id in the names keeps test runs going on at the same time from sharing files.
    const QString path = dir.filePath(QStringLiteral("zoning74_%1.lxp").arg(QCoreApplication::applicationPid()));
    const QString foreign = dir.filePath(QStringLiteral("zoning74_%1.txt").arg(QCoreApplication::applicationPid()));
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a region file");
    }
    CString answer = CString(path);
    // The handler stands in for the file dialog. It holds answer by reference, so assigning answer
    // later picks the file for the next export or import.
    const FileDialogHandler old = SetFileDialogHandler([&answer](const FileDialogRequest&, CString& chosen) {
        chosen = answer;
        return IDOK;
    });

    AddSquare(Own().m_Polys, 100, 0, 100, CString(u"A"));
    Z* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    w.Click(Z::IDC_EXPORT);
    EXPECT_TRUE(QFile::exists(path));
    // Emptying the working list serves two checks: an export with nothing to save is refused, and
    // the polygon found after the import can only come from the file.
    w.Click(Z::IDC_DELETE);
    boxes.Clear();
    w.Click(Z::IDC_EXPORT);
    EXPECT_EQ(boxes.LastText(), CString(u"保存する領域がありません。"));

    answer = CString(foreign);
    boxes.Clear();
    w.Click(Z::IDC_IMPORT);
    EXPECT_EQ(boxes.LastText(), CString(u"座標データ形式のファイルではありません。"));
    EXPECT_EQ(dlg->Work().m_Polys.GetSize(), 0);

    answer = CString(path);
    w.Click(Z::IDC_IMPORT);
    ASSERT_EQ(dlg->Work().m_Polys.GetSize(), 1);
    // The dialog has not been given OK, so the project still holds the exported square and can
    // serve as the reference.
    EXPECT_TRUE(dlg->Work().IsSame(&Own())) << "the label and the vertices came back";
    EXPECT_EQ(dlg->Edit().Selected(), 0);
    w.Click(IDCANCEL);
    DispatchPostedMessages();
    // The old handler returns before answer goes out of scope, as the lambda refers to it.
    SetFileDialogHandler(old);
    QFile::remove(path);
    QFile::remove(foreign);
}

TEST_F(ZoningDlgTest, AShapefilesRecordsBecomeRegionsNamedByTheChosenFields)
{
    const FileDialogHandler old = SetFileDialogHandler([](const FileDialogRequest&, CString& chosen) {
        chosen = CString(testsupport::DataDir() + QStringLiteral("/shape/area.shp"));
        return IDOK;
    });
    int answer = IDCANCEL;
    std::vector<UINT> modal;
    // Replaces the modal loop, which would otherwise wait for a user. It notes the template id,
    // then presses OK through WM_COMMAND so that the dialog's own handler runs; a dialog still
    // without a result (-1) is ended with the answer.
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        if (answer == IDOK)
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        if (d.GetModalResult() == -1)
            d.EndDialog(answer);
    });
    // The records lie in latitude and longitude, within plane zone 8.
    core.m_Core.m_GeoMap.PreCalc(8);
    Z* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver w(*dlg);
    // The choice of fields cancelled: the whole import is abandoned.
    w.Click(Z::IDC_SHAPE_BL);
    // Exactly one modal dialog came up, the choice of fields.
    EXPECT_EQ(modal, std::vector<UINT> {UINT(CRefHazardPropDlg::IDD)});
    EXPECT_EQ(dlg->Work().m_Polys.GetSize(), 0);
    // "完了" with every field and the slash: the records' values name them.
    answer = IDOK;
    w.Click(Z::IDC_SHAPE_BL);
    ASSERT_EQ(dlg->Work().m_Polys.GetSize(), 2);
    // The values of the record's fields are joined with the slash in their order: 建物, 42 and 13.
    EXPECT_EQ(dlg->Work().m_Polys.GetAt(0)->m_strLabel, CString(u"建物/42/13"));
    EXPECT_EQ(dlg->Edit().Selected(), 0);
    // The runner refers to locals of this test, so the previous one is put back before they go.
    CDialog::SetRunner(previous);
    w.Click(IDCANCEL);
    DispatchPostedMessages();
    SetFileDialogHandler(old);
}
