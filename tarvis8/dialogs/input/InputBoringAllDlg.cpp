/*
 * Fills a grid with the borings of a condition list, lets the user edit the rows freely, and
 * writes them back only on OK. Until then the list is untouched, so Cancel needs no undo. Grid row
 * n shows boring n - 1, and Value ties a column to a member of the boring, so that loading and
 * saving go through the same mapping. OK doesn't match rows to old borings: it deletes them all
 * and creates one per row. The start-up check box travels separately, from the site state to
 * m_bStartup and back on OK.
 */
#include "dialogs/input/InputBoringAllDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "frame/MainFrame.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpBoring.h"
#include "outside/ui/arninput/GridCell.h"

#include <QWidget>

#include <algorithm>

namespace {

// Grid columns count from 1. The strata take the columns from kColStrata to the end of the grid,
// so kCols has to grow along with the number of strata.
constexpr long kColName = 1, kColDepth = 2, kColX = 3, kColCollar = 4, kColWater = 5, kColSlip = 6, kColStrata = 7;

// The values of a boring by column 2 to 16.
double* Value(arn::CSpBoring& b, long col)
{
    // Column 7 gives m_strata[0] and column 16 gives m_strata[9]. The name column and columns past
    // the strata give nullptr, which both callers test before they use the pointer.
    switch (col) {
    case kColDepth:
        return &b.m_depth;
    case kColX:
        return &b.m_x;
    case kColCollar:
        return &b.m_collar;
    case kColWater:
        return &b.m_waterDepth;
    case kColSlip:
        return &b.m_slipDepth;
    default:
        return col >= kColStrata && col < kColStrata + arn::CSpBoring::kStrata ? &b.m_strata[size_t(col - kColStrata)]
                                                                               : nullptr;
    }
}

} // namespace

CInputBoringAllDlg::CInputBoringAllDlg()
    : CDialog(IDD, nullptr)
{
}

CInputBoringAllDlg::~CInputBoringAllDlg() = default;

void CInputBoringAllDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ボーリング入力"));
    t.SetSize(460, 200);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 446, 150);
    t.Add(IDC_STARTUP, ControlKind::CheckBox, CString(u"[新規の現場作成] 時にボーリング入力をする"), WS_TABSTOP, 7, 163,
        220, 10);
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 7, 179, 50, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 61, 179, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 349, 179, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 403, 179, 50, 14);
}

void CInputBoringAllDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Check(dx, IDC_STARTUP, m_bStartup);
}

BOOL CInputBoringAllDlg::OnInitDialog()
{
    // A list given through SetConditionList wins over the program's own. If neither exists the
    // dialog still opens, with one blank row, and OnOK then does nothing.
    if (!m_pCl)
        m_pCl = GetConditionList();
    // Read before the base call, whose data exchange shows the value in the check box. The same
    // exchange attaches m_grid, so the grid can be set up only after it.
    m_bStartup = SiteState().nBoringStartup;
    CDialog::OnInitDialog();
    m_grid.SetMaxCols(kCols);
    const int borings = m_pCl ? m_pCl->GetShapeSize(arn::kBoring) : 0;
    // A site without borings still gets one row to type into.
    m_grid.SetMaxRows(std::max(borings, 1));
    static const char16_t* const headers[kCols]
        = {u"孔番号", u"掘削深度\n(m)", u"X座標\n(m)", u"坑口標高\n(m)", u"水位深度\n(m)", u"すべり面\n深度(m)"};
    // The header array has text for the first six columns only and null pointers after them, so
    // the strata columns must take the fixed text.
    for (long c = 1; c <= kCols; ++c)
        arn::SetText(&m_grid, c, SS_HEADER, CString(c <= kColSlip ? headers[c - 1] : u"地層深度\n(m)"));
    m_grid.SetRowHeight(SS_HEADER, 24);
    StyleGrid();
    LoadBorings();
    // Delete empties the selected block, except while a cell is being edited, when the key belongs
    // to the editor. Whole selected columns report SS_ALL as their rows, which is turned into row
    // 1 to the last. Setting key to 0 keeps the grid from acting on it again.
    m_grid.OnKeyDown = [this](short& key, short) {
        if (key != VK_DELETE || m_grid.GetEditMode())
            return;
        long r1 = m_grid.GetSelBlockRow(), r2 = m_grid.GetSelBlockRow2();
        if (r1 == SS_ALL || r2 == SS_ALL) {
            r1 = 1;
            r2 = m_grid.GetMaxRows();
        }
        m_grid.ClearRange(m_grid.GetSelBlockCol(), std::min(r1, r2), m_grid.GetSelBlockCol2(), std::max(r1, r2));
        key = 0;
    };
    SetCommandHandler(IDC_ADD, [this] { OnAddRow(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDeleteRow(); });
    return TRUE;
}

// Runs again after a row is added, so that the new row gets the number cells and colours too. In
// block mode one setting applies to all rows of the column, and the mode is switched off again
// before the next column is set.
void CInputBoringAllDlg::StyleGrid()
{
    const long rows = std::max(m_grid.GetMaxRows(), 1L);
    m_grid.SetColWidth(kColName, 8);
    for (long c = kColDepth; c <= kCols; ++c) {
        m_grid.SetCol(c);
        m_grid.SetCol2(c);
        m_grid.SetRow(1);
        m_grid.SetRow2(rows);
        m_grid.SetBlockMode(TRUE);
        m_grid.SetCellType(SS_CELL_TYPE_FLOAT);
        m_grid.SetTypeFloatMin(-9999999.999);
        m_grid.SetTypeFloatMax(99999999.999);
        m_grid.SetTypeFloatDecPlaces(3);
        if (c == kColCollar)
            m_grid.SetBackColor(0x80FF80);
        else if (c == kColWater)
            m_grid.SetBackColor(0xFFC8C8);
        else if (c == kColSlip)
            m_grid.SetBackColor(0xC8C8FF);
        else if (c >= kColStrata)
            m_grid.SetBackColor(0xC8FFFF);
        m_grid.SetBlockMode(FALSE);
    }
}

// Values that are not valid leave their cell blank instead of showing a marker number.
void CInputBoringAllDlg::LoadBorings()
{
    for (int i = 0; m_pCl && i < m_pCl->GetShapeSize(arn::kBoring); ++i) {
        auto* b = dynamic_cast<arn::CSpBoring*>(m_pCl->GetShape(arn::kBoring, i));
        if (!b)
            continue;
        arn::SetText(&m_grid, kColName, i + 1, b->GetName());
        for (long c = kColDepth; c <= kCols; ++c)
            if (const double* v = Value(*b, c); v && arn::isvalids(*v))
                arn::SetText(&m_grid, c, i + 1, *v, 4);
    }
}

void CInputBoringAllDlg::OnAddRow()
{
    // The new row goes below the active one. With row 2 active out of 3, the grid grows to 4, row
    // 3 moves to 4 and the blank row is 3. The count is raised first so that the last row has
    // somewhere to move. In an empty grid the clamp gives 0 and the row becomes row 1.
    const long row = std::clamp(m_grid.GetActiveRow(), 0L, m_grid.GetMaxRows());
    m_grid.SetMaxRows(m_grid.GetMaxRows() + 1);
    m_grid.InsertRows(row + 1, 1);
    StyleGrid();
    m_grid.SetActiveCell(kColName, row + 1);
    m_grid.SetFocus();
}

void CInputBoringAllDlg::OnDeleteRow()
{
    // Deleting moves the rows below up but leaves the row count as it was, so the count is lowered
    // separately.
    if (m_grid.GetMaxRows() > 0) {
        m_grid.DeleteRows(m_grid.GetActiveRow(), 1);
        m_grid.SetMaxRows(m_grid.GetMaxRows() - 1);
    }
    m_grid.SetFocus();
}

void CInputBoringAllDlg::OnOK()
{
    if (!UpdateData(TRUE) || !m_pCl)
        return;
    // Goes from the last index down, so that a deletion doesn't shift the ones still to come.
    for (int i = m_pCl->GetShapeSize(arn::kBoring) - 1; i >= 0; --i)
        m_pCl->DeleteShape(arn::kBoring, i);
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row) {
        auto* b
            = dynamic_cast<arn::CSpBoring*>(m_pCl->CreateShape(arn::kBoring, arn::GetTextStr(&m_grid, kColName, row)));
        if (!b)
            continue;
        // A blank X becomes 0.0 and so shows as a number next time; the other blanks are stored as
        // -9e32.
        for (long c = kColDepth; c <= kCols; ++c)
            if (double* v = Value(*b, c))
                *v = arn::GetText(&m_grid, c, row, c == kColX ? 0.0 : -9e32);
        // Comes after the last value of the row, so that it works on a complete boring.
        b->BuildPoints();
    }
    // SendMessage returns only when the frame is done, so the data size is adjusted before the
    // site is marked as modified. Without a main window the modified flag is set directly.
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(CMainFrame::WM_ADJUST_DATASIZE, 0, 0);
        SiteState().nBoringStartup = m_bStartup;
        main->SendMessage(CMainFrame::WM_SET_MODIFIED, 1, 0);
    } else {
        SiteState().nBoringStartup = m_bStartup;
        SetGenbaModified(TRUE);
    }
    EndDialog(IDOK);
}

BOOL CInputBoringAllDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
