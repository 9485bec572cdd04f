/*
 * Shows the sheet-pile catalogue of an estimate set in a grid and lets the user edit, load and
 * save it. CEstyArwSteelEdit holds the set and changes it; this dialog moves values between set
 * and controls and asks the questions. Typed cells reach the set only through GetDlgData, which
 * runs before saving and at OK, while row changes go to the set at once and refill the grid.
 * SetEstyJouken has to be called before the dialog opens, since OnInitDialog fills the controls
 * from that set.
 */
#include "dialogs/countermeasure/EstyArwSteelListDlg.h"

#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/ArwGrid.h"
#include "dialogs/reference/RefGrid.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

namespace {

const CString kArwSteelListCaption(u"鋼矢板");
// Pairs of shown text and pattern, separated by bars; the double bar ends the list.
const CString kArwSteelListFilter(u"鋼矢板ファイル (*.ltk)|*.ltk||");
constexpr long kArwSteelListTypeCol = 2;
constexpr long kArwSteelListCols = 9;
// Decimals of the value columns 3 to 9: W, h, t, mass, hsp, I, Z.
constexpr int kArwSteelListDecimals[7] = {0, 0, 1, 1, 1, 0, 0};

} // namespace

CEstyArwSteelListDlg::CEstyArwSteelListDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_INSERT, [this] { OnInsert(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_DEFAULT, [this] { OnDefault(); });
    SetCommandHandler(IDC_LOAD, [this] { OnLoad(); });
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
}

// A null core leaves no set to edit: the grid then stays empty and OK ends as Cancel.
void CEstyArwSteelListDlg::SetEstyJouken(CManageCore* core, int which)
{
    m_pManageCore = core;
    m_edit.Begin(core, core ? core->m_Core.m_EstyManager.GetEstyJouken(which) : nullptr);
}

void CEstyArwSteelListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(kArwSteelListCaption);
    t.SetFont(CString(u"MS Shell Dlg"), 9);
    t.SetSize(480, 300);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 406, 226);
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 420, 7, 53, 14);
    t.Add(IDC_INSERT, ControlKind::PushButton, CString(u"挿入"), WS_TABSTOP, 420, 25, 53, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 420, 43, 53, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"ファイル管理"), 0, 7, 238, 406, 55);
    t.Add(IDC_DEFAULT, ControlKind::PushButton, CString(u"出荷時に戻す"), WS_TABSTOP, 14, 252, 60, 14);
    t.Add(IDC_LOAD, ControlKind::PushButton, CString(u"読込"), WS_TABSTOP, 80, 252, 50, 14);
    t.Add(IDC_SAVE, ControlKind::PushButton, CString(u"保存"), WS_TABSTOP, 136, 252, 50, 14);
    t.Add(-1, ControlKind::Static, CString(u"コメント"), 0, 14, 274, 36, 10);
    t.Add(IDC_COMMENT, ControlKind::Edit, CString(), ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 52, 272, 354, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 420, 258, 53, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 420, 276, 53, 14);
}

void CEstyArwSteelListDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CEstyArwSteelListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Replaces the caption given to this button in LayoutDialog.
    SetDlgItemText(IDC_DEFAULT, CString(u"既定値に戻す"));
    CSpread7& g = m_grid;
    ArwShapeGrid(g, {kArwSteelListCols, 0, 2, 1, {3}, {24, 7, 8, 8, 8, 14, 10, 11, 10}});
    // W, h and t stand in a second header row under one heading three columns wide; the other
    // headings span both rows.
    RefSetCells(&g,
        {
            {1, SS_HEADER, u"呼び名", 1, 2},
            {2, SS_HEADER, u"記号", 1, 2},
            {3, SS_HEADER, u"寸法", 3, 1},
            {3, SS_HEADER2, u"W(mm)"},
            {4, SS_HEADER2, u"h(mm)"},
            {5, SS_HEADER2, u"t(mm)"},
            {6, SS_HEADER, u"質量\n(壁幅1m当り)\n\n(kg/m2)", 1, 2},
            {7, SS_HEADER, u"有効高さ\n\nhsp\n(mm)", 1, 2},
            {8, SS_HEADER, u"断面二次\nモーメント\nI\n(cm4/m)", 1, 2},
            {9, SS_HEADER, u"断面係数\n\nZ\n(cm3/m)", 1, 2},
        });
    SetDlgData();
    return TRUE;
}

// Needed whenever the whole set was replaced, by the defaults or by a file, because the comment
// changes as well as the rows.
void CEstyArwSteelListDlg::SetDlgData()
{
    if (const CEstyJouken* set = m_edit.Set())
        SetDlgItemText(IDC_COMMENT, set->m_strComment);
    SetGridData();
}

// Rebuilds the grid so that grid row r shows catalogue entry r - 1; GetDlgData relies on this
// match. Insert and delete need a row to act on and are greyed when the list is empty.
void CEstyArwSteelListDlg::SetGridData()
{
    const CEstyArwSteel* steel = m_edit.Steel();
    const long n = steel ? steel->GetSize() : 0;
    if (CWnd* w = GetDlgItem(IDC_INSERT))
        w->EnableWindow(n > 0);
    if (CWnd* w = GetDlgItem(IDC_DELETE))
        w->EnableWindow(n > 0);
    SprSetOption(&m_grid, 5, FALSE);
    m_grid.SetMaxRows(n);
    const CString blank;
    for (long r = 1; r <= n; ++r) {
        const tagMARW_STEEL& s = *steel->GetAt(int(r - 1));
        SprSetText(&m_grid, 1, r, s.strName);
        SprSetText(&m_grid, kArwSteelListTypeCol, r, s.GetTypeName());
        // Same order as the columns, the decimals table and the pointers in GetDlgData; a change
        // in one place has to be made in all of them.
        const double values[7] = {s.dW, s.dH, s.dT, s.dWallMass, s.dHsp, s.dI, s.dZ};
        for (long c = 3; c <= kArwSteelListCols; ++c) {
            // Column 3 is the first value column, so column 5, the thickness t, uses entry 2: one
            // decimal.
            const int decimals = kArwSteelListDecimals[c - 3];
            SprSetCellFloat(&m_grid, c, r, short(decimals), 0, 99999999.0);
            SprSetDouble(&m_grid, c, r, values[c - 3], decimals, blank);
        }
    }
    SprSetOption(&m_grid, 5, TRUE);
}

// Copies the comment, without surrounding blanks, and every grid row into the set. Row IDs are
// left alone, as the grid does not show them. It loops over the catalogue's rows, so the grid must
// have been refilled after the last row was added or removed.
void CEstyArwSteelListDlg::GetDlgData()
{
    CEstyJouken* set = m_edit.Set();
    if (!set)
        return;
    CString comment;
    GetDlgItemText(IDC_COMMENT, comment);
    comment.Trim();
    set->m_strComment = comment;
    CEstyArwSteel& steel = set->m_arw.m_steel;
    for (int i = 0; i < steel.GetSize(); ++i) {
        tagMARW_STEEL& s = *steel.GetAt(i);
        const long r = i + 1;
        s.strName = SprGetText(&m_grid, 1, r);
        s.SetTypeByName(SprGetText(&m_grid, kArwSteelListTypeCol, r));
        double* values[7] = {&s.dW, &s.dH, &s.dT, &s.dWallMass, &s.dHsp, &s.dI, &s.dZ};
        for (long c = 3; c <= kArwSteelListCols; ++c)
            *values[c - 3] = SprGetDouble(&m_grid, c, r);
    }
}

CString CEstyArwSteelListDlg::TypeText(long row) { return SprGetText(&m_grid, kArwSteelListTypeCol, row); }

// The row buttons refill the grid from the catalogue: edits not yet read
// back are dropped, as the list has always done.
void CEstyArwSteelListDlg::OnAdd()
{
    const long r = m_grid.GetActiveRow();
    // The type is read from the grid before the refill, so a type just changed in the active row
    // is the one the new row gets.
    m_edit.Add(r, r >= 1 ? TypeText(r) : CString());
    SetGridData();
}

void CEstyArwSteelListDlg::OnInsert()
{
    const long r = m_grid.GetActiveRow();
    const long n = m_edit.Steel() ? m_edit.Steel()->GetSize() : 0;
    // Checked here as well as in Insert, because TypeText must not be asked for a row outside the
    // list.
    if (r < 1 || r > n)
        return;
    m_edit.Insert(r, TypeText(r));
    SetGridData();
}

// Asks before deleting. The name in the question comes from the catalogue, not from the grid cell.
void CEstyArwSteelListDlg::OnDelete()
{
    const long r = m_grid.GetActiveRow();
    const CEstyArwSteel* steel = m_edit.Steel();
    if (!steel || r < 1 || r > steel->GetSize())
        return;
    const CString text = steel->GetAt(int(r - 1))->strName + CString(u" を削除してよろしいですか？");
    if (MessageBoxText(text, CString(u"削除"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    m_edit.Remove(r);
    SetGridData();
}

// The copy taken when the dialog was set up is not touched, so Cancel still brings back the set
// from before the reset.
void CEstyArwSteelListDlg::OnDefault()
{
    if (MessageBoxText(
            CString(u"設定を既定値の設定にしてもよろしいですか？"), kArwSteelListCaption, MB_OKCANCEL | MB_ICONQUESTION)
        != IDOK)
        return;
    m_edit.ResetToDefault();
    SetDlgData();
}

// The file is chosen first and the warning comes after it; declining leaves everything as it was.
// The choices the warning speaks of are not cleared here but in Finish, so a load followed by
// Cancel keeps them. The controls are refilled only if the load succeeded.
void CEstyArwSteelListDlg::OnLoad()
{
    CFileDialog dialog(TRUE, CString(u".ltk"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
        kArwSteelListFilter, this);
    dialog.m_ofn.lpstrInitialDir = CEstyArwSteelEdit::InitialDir();
    if (dialog.DoModal() != IDOK)
        return;
    const CString question(u"鋼矢板の情報を読み込むと、液状化ファイル内の鋼矢板の選択状態がリセットされます。"
                           u"読み込んでよろしいですか？\n"
                           u"なお、読み込みを行なった場合は、鋼矢板の選択を再度、行なってください。");
    if (MessageBoxText(question, kArwSteelListCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (m_edit.Load(dialog.GetPathName()))
        SetDlgData();
}

void CEstyArwSteelListDlg::OnSave()
{
    // The file is written from the set, so typed cells have to be read back first. They stay in
    // the set even if the file dialog is cancelled, but Cancel of this dialog still undoes them.
    GetDlgData();
    CFileDialog dialog(FALSE, CString(u".ltk"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
        kArwSteelListFilter, this);
    dialog.m_ofn.lpstrInitialDir = CEstyArwSteelEdit::InitialDir();
    if (dialog.DoModal() == IDOK)
        m_edit.Save(dialog.GetPathName());
}

// Finish compares the set with its copy, so the grid is read back first. When nothing differs the
// dialog ends with IDCANCEL, which tells the caller that there is nothing to update.
void CEstyArwSteelListDlg::OnOK()
{
    GetDlgData();
    if (!m_edit.Finish()) {
        OnCancel();
        return;
    }
    EndDialog(IDOK);
}

// Restore is needed because row changes, defaults and loaded files have already altered the set
// itself.
void CEstyArwSteelListDlg::OnCancel()
{
    m_edit.Restore();
    EndDialog(IDCANCEL);
}

// Clears the unlocked cells of the selection. It does nothing while the active cell is in the type
// column, so the key does not blank the type there.
void CEstyArwSteelListDlg::OnDeleteKey()
{
    if (m_grid.GetActiveCol() == kArwSteelListTypeCol)
        return;
    long col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    SprGetSelRange(&m_grid, col1, row1, col2, row2);
    SprClearRangeUnlocked(&m_grid, col1, row1, col2, row2);
}

BOOL CEstyArwSteelListDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        // A cell being edited counts as in the grid even when the focus test alone says no.
        const bool inGrid = ArwGridHasFocus(m_grid) || m_grid.GetEditMode();
        // Escape is swallowed here, before the base class could take it as Cancel and drop the
        // edits.
        if (msg->wParam == VK_ESCAPE)
            return TRUE;
        // While a cell is being edited, Delete goes on to the cell's editor and removes a
        // character instead of clearing the selection.
        if (msg->wParam == VK_DELETE && inGrid && !m_grid.GetEditMode()) {
            OnDeleteKey();
            return TRUE;
        }
        // Enter moves the focus only outside the grid; inside it the key is passed on.
        if (!inGrid && RefEnterMovesFocus(*this, msg))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
