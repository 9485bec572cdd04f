// The coordinate grid of the input window's point pages.
#include "dialogs/input/InputBaseCells.h"
#include "dialogs/input/InputBaseDlg.h"
#include "dialogs/input/InputNewDataDlg.h"
#include "app/ARNwinApp.h"
#include "dialogs/input/InputSlideFaceStrengthDlg.h"
#include "dialogs/input/InputWnd.h"
#include "dialogs/input/IwBaseWnd.h"
#include "common/WindowDriver.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/Spread7.h"
#include "framework/ui/grid/SpreadView.h"
#include "workspace/WorkspaceWnd.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/ui/arninput/GridCell.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"
#include "frame/ChildFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A grid with its cell rules but no dialog or window around it, so the tests can call the rules
// directly.
struct Cells
{
    explicit Cells(int kind)
        : cells(grid)
    {
        cells.SetKind(kind);
        cells.StyleGrid();
    }
    // Only puts text into the cell; the shape stays as it was until CommitCell is called for that
    // cell.
    void Type(long col, long row, const char16_t* text) { arn::SetText(&grid, col, row, CString(text)); }
    // Must stay declared before cells: members are built in this order, and cells is constructed
    // with the grid.
    CSpread7 grid;
    CInputBaseCells cells;
};

} // namespace

// Column 1 is X, column 2 is Y, and row r shows point r - 1.
TEST(InputBaseCellsTest, RowsArePointsAndOnlyTheNextRowAppends)
{
    Cells c(0);
    arn::CSpTopograph t;
    t.Add(0.0, 10.0);
    t.Add(20.0, 5.0);
    c.cells.ShowShape(&t);
    EXPECT_EQ(arn::GetTextStr(&c.grid, 2, 2), CString(u"5.000"));
    // Filled by CommitCell with the index of the point it touched, counted from 0.
    int point = 0;
    // Two rows past the last point: nothing.
    c.Type(1, 4, u"40");
    // With two points, row 3 is the one that may append. Row 4 would leave a gap, so its text is
    // ignored.
    EXPECT_EQ(c.cells.CommitCell(&t, 1, 4, point), CInputBaseCells::kNothing);
    EXPECT_EQ(t.GetSize(), 2);
    // One row past: X appends a point, Y completes it.
    c.Type(1, 3, u"30");
    EXPECT_EQ(c.cells.CommitCell(&t, 1, 3, point), CInputBaseCells::kAppended);
    EXPECT_EQ(point, 2);
    c.Type(2, 3, u"1");
    // The point exists since its X was entered, so Y counts as a change and not as a second
    // append.
    EXPECT_EQ(c.cells.CommitCell(&t, 2, 3, point), CInputBaseCells::kChanged);
    ASSERT_EQ(t.GetSize(), 3);
    EXPECT_EQ(t.GetAt(2)->x, 30.0);
    EXPECT_EQ(t.GetAt(2)->y, 1.0);
    // A text with no number changes no point.
    c.Type(1, 1, u"abc");
    EXPECT_EQ(c.cells.CommitCell(&t, 1, 1, point), CInputBaseCells::kNothing);
    EXPECT_EQ(t.GetAt(0)->x, 0.0);
    // The number cells refuse it when typed, too.
    CMessageBoxRecorder boxes;
    // UserEdit goes through the cell's own input check, which SetText above passes by.
    EXPECT_FALSE(c.grid.UserEdit(1, 2, CString(u"abc")));

    // A picked point goes to the row after the current point.
    point = 3;
    // Here the position counts rows from 1: from row 3 the point goes to row 4, and the current
    // position moves on with it.
    EXPECT_EQ(c.cells.InputPoint(&t, arn::CDPoint(50, 0), point), 4);
    EXPECT_EQ(t.GetSize(), 4);
    EXPECT_EQ(point, 4);
    EXPECT_EQ(arn::GetTextStr(&c.grid, 1, 4), CString(u"50.000"));
}

// Column 3 holds the button for the segment's shape, column 4 the one for its strength. An arc
// ties a neighbouring row to the row where it was chosen.
TEST(InputBaseCellsTest, ASlipFaceKeepsItsRowsAndArcsLockTheirRows)
{
    Cells c(3);
    arn::CSpSlideFace f;
    for (auto [x, y] : {std::pair {0.0, 10.0}, {10.0, 2.0}, {20.0, 1.0}, {30.0, 8.0}})
        f.Add(x, y);
    // Four strengths to match the four points.
    f.SetStrengthSize(4);
    f.SetStyle(1, 1);
    // A blank coordinate keeps its own empty row; the rows after stay theirs.
    f.GetAt(2)->y = arn::kBlank;
    c.cells.ShowShape(&f);
    // Point 2 still has X = 20, but with Y blank the whole row is shown empty.
    EXPECT_TRUE(arn::GetTextStr(&c.grid, 1, 3).IsEmpty());
    // The fourth point stays in row 4 and does not move up into the empty row.
    EXPECT_EQ(arn::GetTextStr(&c.grid, 1, 4), CString(u"30.000"));
    // Style 1 at point 1 fixes row 3: grey, locked, showing an arc.
    const SpreadCell* fixed = c.grid.CellAt(3, 3);
    EXPECT_TRUE(fixed->locked);
    EXPECT_EQ(fixed->buttonFore, CInputBaseCells::kGrey);
    EXPECT_EQ(fixed->buttonText, CString(u"円弧"));
    // Row 2 is where the arc was chosen, so it stays open for changing it back.
    EXPECT_FALSE(c.grid.CellAt(3, 2)->locked);
    EXPECT_EQ(c.grid.CellAt(3, 2)->buttonText, CString(u"円弧"));
    EXPECT_EQ(c.grid.CellAt(3, 4)->buttonText, CString(u"直線"));
    EXPECT_EQ(c.grid.CellAt(4, 1)->buttonText, CString(u"地層値"));

    // Choosing straight for that point frees the following row.
    c.cells.ApplyArcType(f, 2, 1, 0, 0, 0);
    // The call was given grid row 2, which is point 1.
    EXPECT_EQ(f.GetStyle(1), 0);
    EXPECT_FALSE(c.grid.CellAt(3, 3)->locked);
    EXPECT_EQ(c.grid.CellAt(3, 3)->buttonText, CString(u"直線"));
    // Tangent + point on row 3 fixes the row before.
    c.cells.ApplyArcType(f, 3, 0, 0, 0, 3);
    // The lock can also go backwards: the choice was made on row 3, and row 2 is the one fixed.
    EXPECT_TRUE(c.grid.CellAt(3, 2)->locked);
    EXPECT_EQ(c.grid.CellAt(3, 2)->buttonText, CString(u"直線"));
}

TEST(InputBaseCellsTest, InterpolationNeedsTwoValidNeighbours)
{
    Cells c(0);
    arn::CSpTopograph t;
    t.Add(0.0, 0.0);
    t.Add(10.0, 5.0);
    c.cells.ShowShape(&t);
    // Row 1 of a two-point shape has no rows 2 and 3 to go by.
    EXPECT_FALSE(c.cells.InterpolatePoint(1, 2));
    // A third point gives row 2 a neighbour on both sides. The grid has to be shown the shape
    // again to take it in.
    t.Add(20.0, 10.0);
    c.cells.ShowShape(&t);
    c.Type(2, 2, u"");
    EXPECT_TRUE(c.cells.InterpolatePoint(2, 2));
    // The neighbours (0, 0) and (20, 10) give Y = 5 at X = 10, the value the cell had before it
    // was blanked.
    EXPECT_EQ(arn::GetTextStr(&c.grid, 2, 2), CString(u"5.000"));
}

// Goes the whole way from typed cells through the dialog and the frame to the shape, the view and
// the site's modified flag.
TEST_F(ShellTest, TheSlipFacePageTakesTypedPointsAndStrengthForAllSegments)
{
    Start();
    m_frame->CreateNewShape(0);
    arn::CShape* terrain = Cl().GetEditableShape(0);
    terrain->Add(0.0, 20.0);
    terrain->Add(40.0, 0.0);
    arn::CShape* created = m_frame->CreateNewShape(3);
    ASSERT_NE(created, nullptr);
    CInputWnd& input = m_frame->GetInputWnd();
    EXPECT_EQ(input.GetActivePageKind(), 3);
    // Tab numbers are not kind numbers: kind 3 sits on tab 2.
    EXPECT_EQ(input.Tabs()->currentIndex(), 2);
    EXPECT_EQ(input.Tabs()->tabText(4), QString::fromUtf16(u"　 荷重　 "));
    CInputBaseDlg* grid = input.GetGrid(3);
    ASSERT_NE(grid, nullptr);
    CARNwinView* view = m_frame->GetActiveCaseView();
    ASSERT_NE(view, nullptr);
    // Taken before typing, so that a higher count later shows the entries had the view redrawn.
    const int before = view->GetInvalidateCount();
    const char16_t* rows[3][2] = {{u"0", u"15"}, {u"20", u"5"}, {u"35", u"3"}};
    // Row by row, X before Y: X appends the point, Y completes it, and only then is the next row
    // open for a new one.
    for (long r = 1; r <= 3; ++r)
        for (long col = 1; col <= 2; ++col)
            ASSERT_TRUE(grid->Grid().UserEdit(col, r, CString(rows[r - 1][col - 1])));
    auto* face = static_cast<arn::CSpSlideFace*>(Cl().GetEditableShape(3));
    ASSERT_EQ(face->GetSize(), 3);
    EXPECT_EQ(face->GetAt(1)->x, 20.0);
    EXPECT_EQ(face->GetStrengthType(2), 0); // new points are back-calculated
    EXPECT_GT(view->GetInvalidateCount(), before);

    // "地層値 C = 0" for all segments from the first row's strength button.
    m_script = [](CDialog& d) {
        // The box must be ticked before the button is pressed, as the button is what applies the
        // choice.
        d.CheckDlgButton(CInputSlideFaceStrengthDlg::IDC_APPLY_ALL, 1);
        d.SendMessage(WM_COMMAND, CInputSlideFaceStrengthDlg::IDC_STRATUM_C0, 0);
    };
    // The dialog opens and the script runs inside this call, so the strengths are already set when
    // it returns.
    grid->Grid().UserPress(4, 1);
    EXPECT_EQ(m_modal.back(), 219u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(face->GetStrengthType(i), 3) << i;
    // The button in row 3 has the new text although the dialog was opened from row 1.
    EXPECT_EQ(grid->Grid().CellAt(4, 3)->buttonText, CString(u"地層値C=0"));
    EXPECT_TRUE(SiteState().bGenbaModified);

    // A three-row delete takes three points away.
    grid->Grid().UserSelect(1, 1, 2, 3, 1, 1);
    m_frame->SendMessage(WM_COMMAND, 32931, 0);
    EXPECT_EQ(face->GetSize(), 0);
}

TEST_F(ShellTest, TheInputWindowShowsKindsOnTheirTabs)
{
    Start();
    AddShapes();
    CInputWnd& input = m_frame->GetInputWnd();
    // Kinds 2 and 3 are swapped on the tabs, so code must ask TabOfKind and not use the kind as an
    // index.
    EXPECT_EQ(CInputWnd::TabOfKind(2), 3);
    EXPECT_EQ(CInputWnd::TabOfKind(3), 2);
    Cl().SetEditable(2, 0);
    input.ShowEditableShape(2, 0);
    EXPECT_EQ(input.Tabs()->currentIndex(), 3);
    input.ShowEditableShape(5, 0);
    EXPECT_EQ(input.Tabs()->currentIndex(), 3);
    EXPECT_EQ(input.GetRowCount(2), 2);
    EXPECT_EQ(CInputWnd::ContextMenuItems().size(), 5u);

    // Choosing a tab selects its shape in the workspace tree.
    m_frame->UpdateWorkspace();
    // The tree was filled just before, so there is an item to select. The tab control reports a
    // change only if the index differs; here it goes from 3 to 0, and later back to 3.
    input.Tabs()->setCurrentIndex(CInputWnd::TabOfKind(0));
    QTreeWidget* tree = m_frame->GetWorkspaceWnd().ComposView().Tree();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QString::fromUtf16(u"地形"));
    input.Tabs()->setCurrentIndex(CInputWnd::TabOfKind(2));
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QString::fromUtf16(u"水位"));
    // Choosing the tab has also made its kind the one being edited.
    EXPECT_EQ(Cl().GetEditableType(), 2);
}

// With no terrain yet there is nothing to hold the name, so the page has to keep it until the
// first point creates the shape.
TEST_F(ShellTest, ANewSitesTerrainGridTakesTheNameAndPointsTypedBeforeAnyShape)
{
    Start();
    ASSERT_EQ(Cl().GetShapeSize(0), 0);
    CInputBaseDlg* grid = m_frame->GetInputWnd().GetGrid(0);
    ASSERT_NE(grid, nullptr);
    // The name first, then the points, as a person types them.
    testsupport::WindowDriver page(*grid);
    page.Focus(CInputBaseDlg::IDC_NAME);
    page.Type(CInputBaseDlg::IDC_NAME, QStringLiteral("山側地形"));
    const char16_t* rows[2][2] = {{u"0", u"20"}, {u"40", u"5"}};
    // The first value creates the terrain and the other three must go into that same one, hence
    // one shape with two points.
    for (long r = 1; r <= 2; ++r)
        for (long col = 1; col <= 2; ++col)
            ASSERT_TRUE(grid->Grid().UserEdit(col, r, CString(rows[r - 1][col - 1]))) << r << " " << col;
    ASSERT_EQ(Cl().GetShapeSize(0), 1) << "the typed point made the terrain";
    const arn::CShape& terrain = *Cl().GetShape(0, 0);
    EXPECT_EQ(terrain.GetName(), CString(u"山側地形"));
    ASSERT_EQ(terrain.GetSize(), 2);
    EXPECT_EQ(terrain.GetAt(0)->y, 20.0);
    EXPECT_EQ(terrain.GetAt(1)->x, 40.0);
    // The typed "0" is shown again in the grid's own format with three decimals.
    EXPECT_EQ(arn::GetTextStr(&grid->Grid(), 1, 1), CString(u"0.000"));
    CString shown;
    grid->GetDlgItemText(CInputBaseDlg::IDC_NAME, shown);
    EXPECT_EQ(shown, CString(u"山側地形"));
    EXPECT_TRUE(SiteState().bGenbaModified);
    // The workspace tree lists it under its name.
    QTreeWidget* tree = m_frame->GetWorkspaceWnd().ComposView().Tree();
    ASSERT_NE(tree, nullptr);
    // The shape sits below other items, so the search has to go through all levels.
    EXPECT_FALSE(tree->findItems(QStringLiteral("山側地形"), Qt::MatchRecursive).isEmpty());
}

TEST_F(ShellTest, EscapeInAnOpenCellDropsTheEntryAndTheHeadersAreWhole)
{
    Start();
    m_frame->CreateNewShape(0);
    arn::CShape* terrain = Cl().GetEditableShape(0);
    ASSERT_NE(terrain, nullptr);
    terrain->Add(0.0, 20.0);
    CInputBaseDlg* grid = m_frame->GetInputWnd().GetGrid(0);
    // The point was added straight to the shape, so the grid must be told to show it.
    grid->ShowShape(0);
    // The cell editor and the keyboard focus need a window that is shown.
    m_frame->MainWindow()->show();
    auto* view = dynamic_cast<CSpreadView*>(CWidgetPeer::WidgetOf(&grid->Grid()));
    ASSERT_NE(view, nullptr);
    // Each header whole in its column.
    for (long col = 1; col <= 2; ++col) {
        const QString header = QString(arn::GetTextStr(&grid->Grid(), col, SS_HEADER));
        // The header text needs its own width plus 6 pixels to count as whole.
        EXPECT_GE(view->columnWidth(view->ColumnAt(col)), view->fontMetrics().horizontalAdvance(header) + 6)
            << header.toStdString();
    }
    // A cell opened, a value typed, Escape: the cell's editor closes, the
    // point keeps its value and no dialog opens.
    view->window()->activateWindow();
    // activateWindow is only a request to the window system. This sets the active window directly,
    // without which focusWidget below could be null.
    QApplication::setActiveWindow(view->window());
    // Grid rows and columns count from 1 and include headers, so they are translated into model
    // positions.
    const QModelIndex cell = view->model()->index(view->RowAt(1), view->ColumnAt(1));
    view->setCurrentIndex(cell);
    view->setFocus();
    view->edit(cell);
    ASSERT_TRUE(view->IsEditing());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // The focus must have moved to the cell's editor; otherwise Escape would go to the grid and
    // the test would check something else.
    ASSERT_NE(editor, static_cast<QWidget*>(view));
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(QStringLiteral("99"));
    // Forgets the dialogs opened so far, so that an empty list afterwards means Escape opened
    // none.
    m_modal.clear();
    // A real key gives a press and a release, and neither may open a dialog.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &e);
    }
    EXPECT_TRUE(m_modal.empty()) << "座標データの修正 opened";
    EXPECT_FALSE(view->IsEditing());
    // The 99 in the editor was dropped and has not reached the point.
    EXPECT_EQ(terrain->GetAt(0)->x, 0.0);
    m_frame->MainWindow()->hide();
}

TEST_F(ShellTest, ANewSitesGridKeepsTheNameAndPointsTypedWithEnterBeforeAnyShape)
{
    Start();
    // A new site by its command, its range given and taken.
    m_script = [](CDialog& d) {
        // The script is run for whichever dialog opens: it fills in the new site's range from (0,
        // 0) to (100, 100) and takes it with OK.
        if (d.GetTemplateId() == CInputNewDataDlg::IDD) {
            for (int id : {CInputNewDataDlg::IDC_X1, CInputNewDataDlg::IDC_Y1})
                d.SetDlgItemText(id, CString(u"0"));
            for (int id : {CInputNewDataDlg::IDC_X2, CInputNewDataDlg::IDC_Y2})
                d.SetDlgItemText(id, CString(u"100"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        }
        // A negative result means the dialog is still open. It is cancelled then, so that no
        // dialog is left waiting, while one that OK has ended keeps its result.
        if (d.GetModalResult() < 0)
            d.EndDialog(IDCANCEL);
    };
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_SITE_NEW, 0);
    m_script = nullptr;
    ASSERT_EQ(Cl().GetShapeSize(0), 0);
    m_frame->MainWindow()->show();
    CInputBaseDlg* grid = m_frame->GetInputWnd().GetGrid(0);
    ASSERT_NE(grid, nullptr);
    auto* view = dynamic_cast<CSpreadView*>(CWidgetPeer::WidgetOf(&grid->Grid()));
    ASSERT_NE(view, nullptr);
    testsupport::WindowDriver page(*grid);
    page.Focus(CInputBaseDlg::IDC_NAME);
    page.Type(CInputBaseDlg::IDC_NAME, QStringLiteral("山側地形"));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(view->RowAt(1), view->ColumnAt(1)));
    // Each value typed into its cell and ended with Enter, as a person
    // does: the cell's editor opens with the first key.
    const auto enter = [](const QString& value) {
        // Each key goes to the widget that has the focus at that moment: the first to the grid,
        // which opens the editor, the following ones to that editor. For digits the key code
        // equals the character code.
        for (const QChar c : value) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key(c.unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &e);
        }
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
        // Lets the editor close and the active cell move on before the next value is typed.
        QApplication::processEvents();
    };
    // Enter leads from X to Y and then to the next row's X, so 0 and 20 fill row 1 and 40 and 5
    // fill row 2.
    for (const char* value : {"0", "20", "40", "5"})
        enter(QString::fromLatin1(value));
    ASSERT_EQ(Cl().GetShapeSize(0), 1) << "the first value made the terrain";
    const arn::CShape& terrain = *Cl().GetShape(0, 0);
    // The name typed before any shape existed has survived the creation of the terrain.
    EXPECT_EQ(terrain.GetName(), CString(u"山側地形"));
    ASSERT_EQ(terrain.GetSize(), 2);
    EXPECT_EQ(terrain.GetAt(0)->x, 0.0);
    EXPECT_EQ(terrain.GetAt(0)->y, 20.0);
    EXPECT_EQ(terrain.GetAt(1)->x, 40.0);
    EXPECT_EQ(terrain.GetAt(1)->y, 5.0);
    // The grid agrees with the shape: row 2, column 2 shows the last value typed.
    EXPECT_EQ(arn::GetTextStr(&grid->Grid(), 2, 2), CString(u"5.000"));
}
