/*
 * Runs the child page where a shape's name and points are typed. Grid events arrive through the
 * callbacks set in OnInitDialog; CInputBaseCells does most of the work on cells and points, and
 * the dialog then moves the editable point ids, marks the data modified and has the main window
 * redraw. The shape is looked up from the condition list at each use, so any handler can find
 * none. m_nCurrentRow carries the active row from one ShowShape to the next, and m_bFilling marks
 * name changes made by code.
 */
#include "dialogs/input/InputBaseDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/input/InputArcTypeDlg.h"
#include "dialogs/input/InputCorrectPointDlg.h"
#include "dialogs/input/InputSlideFaceStrengthDlg.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/grid/SpreadView.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/ui/arninput/GridCell.h"
#include "view/ARNwinView.h"

#include <QApplication>

#include <algorithm>
#include <memory>

namespace {
constexpr short kKeyMultiply = 0x6A;
constexpr UINT kKeyInsert = 0x2D;
} // namespace

// m_cells stores a reference to m_grid, so both must stay members of the same dialog.
CInputBaseDlg::CInputBaseDlg()
    : CDialog(IDD, nullptr)
    , m_cells(m_grid)
{
}

CInputBaseDlg::~CInputBaseDlg() = default;

// Must run before LayoutDialog, where StyleGrid builds two or four columns from the kind.
void CInputBaseDlg::SetPage(int kind, const CString& caption)
{
    m_nKind = kind;
    m_caption = caption;
    m_cells.SetKind(kind);
}

arn::CConditionList* CInputBaseDlg::Cl() const { return GetConditionList(); }

// Null when there is no condition list or it gives no shape for the kind. The pointer is not kept
// between events, since commands may replace or remove the shape.
arn::CShape* CInputBaseDlg::Shape() const
{
    arn::CConditionList* cl = Cl();
    return cl ? cl->GetEditableShape(m_nKind) : nullptr;
}

void CInputBaseDlg::NotifyRedraw() const
{
    // SendMessage returns after the main window has handled the command, so callers must have
    // finished their changes to the shape first.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, ID_REDRAW, 0);
}

void CInputBaseDlg::ShowEditablePoint() const
{
    arn::CShape::bMovCap = false;
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
        if (CARNwinView* view = frame->GetActiveCaseView())
            view->Invalidate();
        frame->GetSlopeDlg().ShowEditablePoint();
    }
}

void CInputBaseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.BeginColumn();
    t.BeginRow();
    t.Add(IDC_NAME_LABEL, ControlKind::Static, CString(u"データ名"), SS_LEFT);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL);
    t.End();
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP);
    t.End();
    m_cells.StyleGrid();
}

void CInputBaseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_NAME_LABEL, m_label);
}

BOOL CInputBaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_label.SetCaption(m_caption);
    m_grid.OnChange = [this](long col, long row) { CommitCell(col, row); };
    m_grid.OnLeaveCell = [this](long c, long r, long nc, long nr, BOOL& cancel) { OnLeaveCell(c, r, nc, nr, cancel); };
    m_grid.OnBlockSelected = [this](long c, long r, long c2, long r2) { OnBlockSelected(c, r, c2, r2); };
    m_grid.OnKeyDown = [this](short& key, short shift) { OnGridKeyDown(key, shift); };
    m_grid.OnMouseDown = [this](short, short, long, long) {
        arn::CConditionList* cl = Cl();
        // A second point id of 0 or more means a range of points is marked; a click in the grid
        // ends it, and -1 stands for no range.
        if (cl && cl->GetEditablePointId2() >= 0) {
            cl->SetEditablePointId2(-1);
            ShowEditablePoint();
        }
    };
    m_grid.OnButtonClicked = [this](long col, long row, short) {
        if (m_nKind != 3 || !Shape())
            return;
        if (col == 3)
            EditArcType(row);
        else if (col == 4)
            EditStrengthType(row);
    };
    SetCommandHandler(
        IDC_NAME, [this] { m_bNameModified = true; }, EN_CHANGE);
    SetCommandHandler(
        IDC_NAME, [this] { OnKillFocusName(); }, EN_KILLFOCUS);
    return TRUE;
}

// The modified flag is cleared after the text is set, because the EN_CHANGE handler raises it for
// changes by code too. An index of -1 keeps the earlier m_nIndex.
void CInputBaseDlg::SetShapeName(const CString& name, int kind, int index)
{
    m_strName = name;
    m_bFilling = true;
    SetDlgItemText(IDC_NAME, name);
    m_bFilling = false;
    m_bNameModified = false;
    m_nKind = kind;
    m_cells.SetKind(kind);
    if (index != -1)
        m_nIndex = index;
}

void CInputBaseDlg::OnKillFocusName()
{
    arn::CShape* shape = Shape();
    if (!shape || !m_bNameModified || m_bFilling)
        return;
    CString name;
    GetDlgItemText(IDC_NAME, name);
    // An empty name is not taken over, and the modified flag stays up, so leaving the field again
    // brings the same message.
    if (name.IsEmpty()) {
        CString text;
        text.Format(u"%sを入力してください", m_caption);
        AfxMessageBox(text, MB_OK);
        return;
    }
    shape->SetName(name);
    Cl()->CorrectShapeName(*shape);
    // CorrectShapeName may have altered the name, so it is read back from the shape before the
    // field shows it.
    m_strName = shape->GetName();
    m_bFilling = true;
    SetDlgItemText(IDC_NAME, m_strName);
    m_bFilling = false;
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_RENAMED, WPARAM(m_nKind), LPARAM(m_nIndex));
    // Lowered last, since refilling the field above can raise it again.
    m_bNameModified = false;
}

void CInputBaseDlg::ShowShape(int)
{
    m_grid.SetOption(5, FALSE);
    m_cells.ShowShape(Shape());
    m_grid.SetOption(5, TRUE);
    // m_nCurrentRow must be set before the call when another row is to become active, as
    // EditArcType does after a single arc.
    m_grid.SetActiveCell(1, m_nCurrentRow);
    m_grid.Refresh();
}

void CInputBaseDlg::ClearInput()
{
    m_grid.SetOption(5, FALSE);
    m_cells.ShowShape(nullptr);
    m_grid.SetOption(5, TRUE);
    m_strName.Empty();
    m_bFilling = true;
    SetDlgItemText(IDC_NAME, CString());
    m_bFilling = false;
}

void CInputBaseDlg::CommitCell(long col, long row)
{
    // A one-time skip: the flag is used up by the first change that meets it, and the next one is
    // committed as usual.
    if (m_bSkipChange) {
        m_bSkipChange = 0;
        return;
    }
    arn::CConditionList* cl = Cl();
    if (!cl || arn::GetTextStr(&m_grid, col, row).IsEmpty())
        return;
    arn::CShape* shape = ShapeForEntry(col, row);
    int point = cl->GetEditablePointId();
    const auto result = m_cells.CommitCell(shape, col, row, point);
    // Stored before the result is looked at, so the editable point follows the cell even when its
    // text changed nothing.
    cl->SetEditablePointId(point);
    if (result == CInputBaseCells::kNothing)
        return;
    // A new point still lacks one coordinate. X typed in row 4 after three points gives kAppended
    // and no redraw; Y typed next gives kChanged, and the drawing is renewed with the whole point.
    if (result == CInputBaseCells::kChanged)
        NotifyRedraw();
    SetGenbaModified(TRUE);
}

arn::CShape* CInputBaseDlg::ShapeForEntry(long col, long row)
{
    if (arn::CShape* shape = Shape())
        return shape;
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!frame || m_nKind < 0 || m_nKind > 3 || col < 1 || col > 2)
        return nullptr;
    // A point typed before the kind has a shape starts one, as the kind's
    // "新規入力" command does; the value and a name typed for it stay.
    const CString value = arn::GetTextStr(&m_grid, col, row);
    CString name;
    GetDlgItemText(IDC_NAME, name);
    // Taken before the new shape is made, because showing it through SetShapeName refills the
    // field and lowers the flag.
    const bool named = m_bNameModified && !name.IsEmpty();
    // The entry may be ended by a move to the next cell, which stays.
    const long activeCol = m_grid.GetActiveCol(), activeRow = m_grid.GetActiveRow();
    frame->CreateNewShape(m_nKind);
    arn::CShape* shape = Shape();
    if (!shape)
        return nullptr;
    if (named) {
        shape->SetName(name);
        Cl()->CorrectShapeName(*shape);
        SetShapeName(shape->GetName(), m_nKind, Cl()->GetEditableIndex(m_nKind));
        frame->SendMessage(WM_RENAMED, WPARAM(m_nKind), LPARAM(m_nIndex));
    }
    // The new shape's page was shown empty: the typed value goes back in.
    arn::SetText(&m_grid, col, row, value);
    m_nCurrentRow = int(row);
    m_grid.SetActiveCell(activeCol, activeRow);
    // The trees showed the new shape and took the focus: the typing goes on
    // in the grid.
    m_grid.SetFocus();
    return shape;
}

// Puts a picked point at the editable point and steps on. With id 3 and three points it fills row
// 4, the id becomes 4 and row 5 turns active, ready for the next pick. Returns 0 without a list,
// shape or point.
long CInputBaseDlg::InputPoint(const arn::CDPoint* p)
{
    arn::CConditionList* cl = Cl();
    arn::CShape* shape = Shape();
    if (!cl || !shape || !p)
        return 0;
    int point = cl->GetEditablePointId();
    m_grid.SetOption(5, FALSE);
    const long row = m_cells.InputPoint(shape, *p, point);
    // A new slip-face point also needs its form and strength buttons, and may lie beside an arc,
    // so the whole page is shown again.
    if (m_nKind == 3)
        m_cells.ShowShape(shape);
    m_grid.SetOption(5, TRUE);
    cl->SetEditablePointId(point);
    m_grid.SetActiveCell(1, row + 1);
    m_nCurrentRow = int(row) + 1;
    return row;
}

void CInputBaseDlg::OnLeaveCell(long, long row, long, long newRow, BOOL& cancel)
{
    arn::CConditionList* cl = Cl();
    arn::CShape* shape = Shape();
    if (cl && !shape && newRow == 1 && row == 1) {
        // Along the first row of a kind without a shape: the entry being
        // left starts the shape (ShapeForEntry) and is kept.
        return;
    }
    if (!cl || !shape) {
        cancel = TRUE;
        ShowShape(-1);
        return;
    }
    cl->SetEditablePointId2(-1);
    // One row past the last point is open for appending; further down a gap would arise. With
    // three points row 4 can be entered, row 5 is refused.
    if (newRow > shape->GetSize() + 1) {
        cancel = TRUE;
        return;
    }
    // A move within the row, or to no valid row, leaves the editable point where it is.
    if (newRow > 0 && newRow != row) {
        cl->SetEditablePointId(int(newRow) - 1);
        m_nCurrentRow = int(newRow);
        ShowEditablePoint();
    }
}

void CInputBaseDlg::OnBlockSelected(long, long row, long, long row2)
{
    arn::CConditionList* cl = Cl();
    arn::CShape* shape = Shape();
    if (!cl || !shape) {
        ShowShape(-1);
        return;
    }
    // The range ends at the last point: rows 4 to 8 marked with five points give the ids 3 and 4.
    // An empty shape gives 0 and marks nothing.
    const long last = std::min<long>(row2, shape->GetSize());
    if (last > 0) {
        cl->SetEditablePointId(int(row) - 1);
        cl->SetEditablePointId2(int(last) - 1);
        ShowEditablePoint();
    }
}

void CInputBaseDlg::OnGridKeyDown(short& key, short)
{
    const long col = m_grid.GetActiveCol(), row = m_grid.GetActiveRow();
    if (key == VK_RETURN) {
        // Enter runs from X to Y and on to X of the next row. The id is set only when the move
        // succeeded; row counts from 1 and ids from 0, so row is already the id of the row below.
        if (col == 1)
            m_grid.UserMoveTo(2, row);
        else if (col == 2 && m_grid.UserMoveTo(1, row + 1))
            if (arn::CConditionList* cl = Cl())
                cl->SetEditablePointId(int(row));
        key = 0;
    } else if (key == VK_UP && row == 1) {
        // No row lies above the first, so the key makes no move that would end a marked range; it
        // is ended here.
        if (arn::CConditionList* cl = Cl(); cl && cl->GetEditablePointId2() >= 0) {
            cl->SetEditablePointId(0);
            cl->SetEditablePointId2(-1);
            ShowEditablePoint();
        }
    } else if (key == kKeyMultiply) {
        InterpolatePoint();
        key = 0;
    }
}

// Without a usable block the active row stands for the range, so both bounds are set for the row
// commands.
void CInputBaseDlg::SelectedRows(long& r, long& r2) const
{
    r = m_grid.GetSelBlockRow();
    r2 = m_grid.GetSelBlockRow2();
    if (r < 1 || r2 < r) {
        r = r2 = m_grid.GetActiveRow();
    }
}

void CInputBaseDlg::InsertRow(long row)
{
    if (m_cells.InsertRow(Shape(), row))
        NotifyRedraw();
}

void CInputBaseDlg::DeleteRow(long row)
{
    if (m_cells.DeleteRow(Shape(), row))
        NotifyRedraw();
}

int CInputBaseDlg::EndRowCommand(long r, long r2)
{
    // The range is done with; the selection stays on its first cell.
    if (arn::CConditionList* cl = Cl())
        cl->SetEditablePointId2(-1);
    m_grid.SetSelection(1, r, 1, r);
    m_grid.SetActiveCell(1, r);
    NotifyRedraw();
    // Counts the rows of the range, both ends included: rows 3 to 5 give 3, whether or not points
    // stood behind them.
    return int(r2 - r + 1);
}

int CInputBaseDlg::InsertRows()
{
    long r = 0, r2 = 0;
    SelectedRows(r, r2);
    // Inserts at r each time, so the new rows gather before the first selected one. For rows 3 to
    // 5, three rows are inserted at 3 and the old row 3 ends up as row 6.
    for (long row = r; row <= r2; ++row)
        InsertRow(r);
    return EndRowCommand(r, r2);
}

int CInputBaseDlg::DeleteRows()
{
    long r = 0, r2 = 0;
    SelectedRows(r, r2);
    // Deletes at r each time because the rows below move up. For rows 3 to 5 this takes the old
    // rows 3, 4 and 5; counting the row up would skip every second one.
    for (long k = r; k <= r2; ++k)
        DeleteRow(r);
    // The rows have new neighbours now, so the greyed forms are worked out afresh, once for the
    // whole range.
    if (m_nKind == 3)
        if (auto* face = dynamic_cast<arn::CSpSlideFace*>(Shape()))
            m_cells.UpdateShapeColumn(*face);
    return EndRowCommand(r, r2);
}

void CInputBaseDlg::CutRows()
{
    // The copy must come first, as the deletion takes away both the cells and the selection.
    m_grid.ClipboardCopy();
    DeleteRows();
}

void CInputBaseDlg::CopyRows() { m_grid.ClipboardCopy(); }

void CInputBaseDlg::PasteRows()
{
    CWnd* main = AfxGetMainWnd();
    // Message value 0 opens the hold and 1 closes it after the paste; a return between the two
    // would leave the main window holding.
    if (main)
        main->SendMessage(WM_HOLD_REDRAW, 0, 0);
    m_grid.SetReDraw(FALSE);
    m_grid.ClipboardPaste();
    m_grid.SetReDraw(TRUE);
    m_grid.Refresh();
    if (main)
        main->SendMessage(WM_HOLD_REDRAW, 1, 0);
}

void CInputBaseDlg::CorrectPoints()
{
    arn::CShape* shape = Shape();
    if (!shape)
        return;
    long r = 0, r2 = 0;
    SelectedRows(r, r2);
    const long c = m_grid.GetSelBlockCol(), c2 = m_grid.GetSelBlockCol2();
    const bool both = c <= 1 && c2 >= 2;
    CInputCorrectPointDlg dlg;
    // The marked columns decide which offsets can be entered: column 1 alone gives X, column 2
    // alone gives Y, both columns or no column block give both. They are read before SetSelection
    // below replaces the block.
    dlg.EnableFields(both || (c == 1 && c2 <= 1) || c < 1, both || c == 2 || c < 1);
    m_grid.SetSelection(1, r2, 1, r2);
    if (dlg.DoModal() != IDOK)
        return;
    // Stops at the last point, so a block reaching into the empty rows shifts just the points it
    // covers.
    for (long row = r; row <= r2 && row <= shape->GetSize(); ++row) {
        arn::CDPoint* p = shape->GetAt(int(row) - 1);
        // A blank coordinate is skipped: adding an offset to the blank mark would make it an
        // ordinary but meaningless number.
        if (dlg.GetDX() != 0 && arn::isvalids(p->x)) {
            p->x += dlg.GetDX();
            arn::SetText(&m_grid, 1, row, p->x, 3);
        }
        if (dlg.GetDY() != 0 && arn::isvalids(p->y)) {
            p->y += dlg.GetDY();
            arn::SetText(&m_grid, 2, row, p->y, 3);
        }
    }
    if (arn::CConditionList* cl = Cl())
        cl->SetEditablePointId2(-1);
    SetGenbaModified(TRUE);
    ShowEditablePoint();
    NotifyRedraw();
}

void CInputBaseDlg::InterpolatePoint()
{
    const long row = m_grid.GetActiveRow(), col = m_grid.GetActiveCol();
    m_grid.SetOption(5, FALSE);
    const bool changed = m_cells.InterpolatePoint(row, col);
    m_grid.SetOption(5, TRUE);
    if (!changed)
        return;
    // The interpolation wrote to the cell alone; committing it brings the value into the shape,
    // marks the data modified and asks for the redraw.
    CommitCell(col, row);
    ShowEditablePoint();
    m_nCurrentRow = int(row) + 1;
}

void CInputBaseDlg::EnableInput(int enable)
{
    if (CWnd* name = GetDlgItem(IDC_NAME))
        name->EnableWindow(enable ? TRUE : FALSE);
    m_grid.EnableWindow(enable ? TRUE : FALSE);
    m_grid.SetProtect(enable ? FALSE : TRUE);
}

void CInputBaseDlg::EditArcType(long a)
{
    arn::CConditionList* cl = Cl();
    auto* face = cl ? dynamic_cast<arn::CSpSlideFace*>(cl->GetEditableShape(3)) : nullptr;
    if (!face || a < 1)
        return;
    // The three styles are read before the dialog opens, because ApplyArcType needs them as they
    // were before the choice. Row 1 has no point before it and takes 0 for prev2.
    const int oldStyle = face->GetStyle(int(a) - 1);
    const int next = face->GetStyle(int(a));
    const int prev2 = a >= 2 ? face->GetStyle(int(a) - 2) : 0;
    CInputArcTypeDlg dlg;
    dlg.SetShapes(face, cl->GetEditableShape(0));
    dlg.SetCurrentStyle(oldStyle, int(a) - 1);
    const INT_PTR result = dlg.DoModal();
    m_grid.SetActiveCell(3, a);
    if (result == IDCANCEL || result < 0) {
        m_cells.UpdateShapeColumn(*face);
        return;
    }
    int style = 0;
    // Turns the pressed button into a style number; any result without a case of its own ends as
    // 0, a straight segment.
    switch (result) {
    case CInputArcTypeDlg::IDC_POINT_TANGENT:
        style = 2;
        break;
    case CInputArcTypeDlg::IDC_TANGENT_POINT:
        style = 3;
        break;
    case CInputArcTypeDlg::IDC_TANGENT_TANGENT1:
        style = 4;
        break;
    case CInputArcTypeDlg::IDC_TANGENT_TANGENT2:
        style = 5;
        break;
    case CInputArcTypeDlg::IDC_THREE_POINTS:
    case CInputArcTypeDlg::IDC_REPLACE:
        style = 1;
        break;
    case CInputArcTypeDlg::IDC_SINGLE_ARC: {
        std::unique_ptr<arn::CSpSlideFace> arc = dlg.BuildSingleArc();
        if (!arc)
            return;
        CString question;
        question.Format(u"\"%s\"を単円弧に置き換えます。\nよろしいですか？", face->GetName());
        // Asks first when there are at least two points to lose; a face with none or one is
        // replaced without a question.
        if (face->GetSize() >= 2 && AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            m_cells.UpdateShapeColumn(*face);
            return;
        }
        arc->SetName(face->GetName());
        const int index = cl->GetEditableIndex(3);
        const bool firstArc = arc->GetStyle(0) == 1;
        // The contents are copied into the existing face, so the list keeps its object; the
        // temporary arc is freed on return.
        face->Copy(*arc);
        m_nCurrentRow = firstArc ? 1 : 2;
        ShowShape(index);
        SetGenbaModified(TRUE);
        NotifyRedraw();
        return;
    }
    default:
        style = 0;
        break;
    }
    // A replacement shows the whole page again from the face, while the other choices touch row a
    // and its neighbours.
    if (result == CInputArcTypeDlg::IDC_REPLACE) {
        ShowShape(-1);
    } else {
        m_cells.ApplyArcType(*face, a, oldStyle, next, prev2, style);
    }
    SetGenbaModified(TRUE);
    NotifyRedraw();
}

void CInputBaseDlg::EditStrengthType(long row)
{
    arn::CConditionList* cl = Cl();
    auto* face = cl ? dynamic_cast<arn::CSpSlideFace*>(cl->GetEditableShape(3)) : nullptr;
    if (!face || row < 1)
        return;
    const int current = face->GetStrengthType(int(row) - 1);
    CInputSlideFaceStrengthDlg dlg;
    dlg.SetSpecifiedStrength(cl);
    dlg.SetMethod(current);
    if (dlg.DoModal() != IDOK) {
        m_cells.ShowStrength(row, current);
        return;
    }
    SetGenbaModified(TRUE);
    const int method = dlg.GetMethod();
    const int n = face->GetSize();
    // With apply-all each point takes the method, otherwise just the one at row - 1: row 3 changes
    // index 2. A row below the last point matches no index.
    for (int i = 0; i < n; ++i) {
        if (!dlg.IsApplyAll() && i != row - 1)
            continue;
        face->SetStrengthType(i, method);
        m_cells.ShowStrength(i + 1, method);
    }
    NotifyRedraw();
}

BOOL CInputBaseDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        QWidget* gridWidget = CWidgetPeer::WidgetOf(&m_grid);
        const bool onGrid = gridWidget && QApplication::focusWidget() == gridWidget;
        if (msg->wParam == VK_ESCAPE) {
            // An open cell editor takes its Escape: the entry is dropped.
            if (auto* view = dynamic_cast<CSpreadView*>(gridWidget); view && view->IsEditing())
                return FALSE;
            // Escape opens the shift dialog wherever the focus is on the page, and TRUE keeps the
            // key from closing anything.
            CorrectPoints();
            return TRUE;
        }
        // Returned before the base class sees it, so Enter reaches the focused control and the
        // grid can use it to step between cells.
        if (msg->wParam == VK_RETURN)
            return FALSE;
        // Limited to the grid's own focus, so in the name field Insert and Delete stay ordinary
        // editing keys.
        if (onGrid && msg->wParam == kKeyInsert)
            InsertRows();
        else if (onGrid && msg->wParam == VK_DELETE)
            DeleteRows();
    }
    return CDialog::PreTranslateMessage(msg);
}
