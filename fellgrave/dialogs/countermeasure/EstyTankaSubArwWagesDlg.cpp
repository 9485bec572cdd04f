/*
 * Edits the wage sets of one condition object, showing a single set at a time, the one m_nCurIdx
 * selects. SetDlgData and SetGridData copy the model into the controls and GetDlgData copies the
 * controls back; the button handlers change the model and then refill the controls from it.
 * SetJouken only stores pointers and OnInitDialog only prepares the controls, so the data appears
 * when SetDlgData is called after both. The condition object is not owned here and must outlive
 * its use by the page.
 */
#include "dialogs/countermeasure/EstyTankaSubArwWagesDlg.h"

#include "countermeasure/estimate/EstyJouken.h"
#include "dialogs/countermeasure/ArwGrid.h"
#include "dialogs/countermeasure/EstyTankaRows.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/InputBoxDlg.h"
#include "stage/SpreadHelpers.h"

namespace {

// The order must match tagMARW_WAGES::dData, because grid column c shows heading c - 1 above value
// c - 1: column 4 has the heading Ⅳ and the value dData[3]. Entry 0 is the driving length, the
// rest are section types.
constexpr const char16_t* kEstyWageHeadings[12]
    = {u"打込長≦(m)", u"Ⅱ", u"Ⅲ", u"Ⅳ", u"ⅤL", u"ⅥL", u"ⅡW", u"ⅢW", u"ⅣW", u"10H", u"25H", u"USER"};

// Keeps the list's order, so a combo index is also an index into the list, which GetDlgData relies
// on. Clearing first keeps a second call from doubling the entries.
void EstyWagesFillCombo(CComboBox& combo, const CStringArray& items)
{
    combo.ResetContent();
    for (int i = 0; i < items.GetSize(); ++i)
        combo.AddString(items.GetAt(i));
}

} // namespace

CEstyTankaSubArwWagesDlg::CEstyTankaSubArwWagesDlg(CWnd* parent)
    : CEstyTankaPage(IDD, parent)
{
    // Only a pick by the user arrives here: Win32 sends no CBN_SELCHANGE for SetCurSel, so
    // refilling the combo in SetDlgData does not call the handler again.
    SetCommandHandler(
        IDC_METHOD, [this] { OnMethodPicked(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_METHOD_ADD, [this] { OnMethodAdd(); });
    SetCommandHandler(IDC_METHOD_CHANGE, [this] { OnMethodChange(); });
    SetCommandHandler(IDC_METHOD_DELETE, [this] { OnMethodDelete(); });
    SetCommandHandler(IDC_ROW_ADD, [this] { OnRowAdd(); });
    SetCommandHandler(IDC_ROW_INSERT, [this] { OnRowInsert(); });
    SetCommandHandler(IDC_ROW_DELETE, [this] { OnRowDelete(); });
}

// m_pArw points into the object itself, so edits reach the caller's data directly. Null clears
// both pointers, and the next SetDlgData then shows an empty page. m_nCurIdx is kept; Current
// checks it against the new object.
void CEstyTankaSubArwWagesDlg::SetJouken(CEstyJouken* set)
{
    m_pJouken = set;
    m_pArw = set ? &set->m_arw : nullptr;
}

void CEstyTankaSubArwWagesDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(486, 220);
    t.Add(-1, ControlKind::Static, CString(u"工法名"), 0, 6, 8, 30, 10);
    t.Add(IDC_METHOD, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 40, 6, 170, 100);
    t.Add(IDC_METHOD_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 216, 5, 40, 14);
    t.Add(IDC_METHOD_CHANGE, ControlKind::PushButton, CString(u"変更"), WS_TABSTOP, 260, 5, 40, 14);
    t.Add(IDC_METHOD_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 304, 5, 40, 14);
    t.Add(-1, ControlKind::Static, CString(u"Nmax<"), 0, 6, 26, 30, 10);
    t.Add(IDC_NMAX, ControlKind::Edit, CString(), WS_TABSTOP, 40, 24, 30, 13);
    t.Add(-1, ControlKind::Static, CString(u"場所"), 0, 80, 26, 22, 10);
    t.Add(IDC_PLACE, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 104, 24, 50, 60);
    t.Add(-1, ControlKind::Static, CString(u"機械"), 0, 162, 26, 22, 10);
    t.Add(IDC_MACHINE, ControlKind::Edit, CString(), WS_TABSTOP, 186, 24, 120, 13);
    t.Add(-1, ControlKind::Static, CString(u"継施工"), 0, 314, 26, 30, 10);
    t.Add(IDC_CONT, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 346, 24, 44, 60);
    t.Add(IDC_ROW_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 6, 43, 40, 14);
    t.Add(IDC_ROW_INSERT, ControlKind::PushButton, CString(u"挿入"), WS_TABSTOP, 50, 43, 40, 14);
    t.Add(IDC_ROW_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 94, 43, 40, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 4, 62, 478, 130);
}

void CEstyTankaSubArwWagesDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_METHOD, m_method);
    DDX_Control(dx, IDC_PLACE, m_place);
    DDX_Control(dx, IDC_CONT, m_cont);
    DDX_Control(dx, IDC_NMAX, m_nmax);
    DDX_Control(dx, IDC_MACHINE, m_machine);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CEstyTankaSubArwWagesDlg::OnInitDialog()
{
    // The base call comes first because it runs DoDataExchange, which binds the grid, edits and
    // combos used below.
    CDialog::OnInitDialog();
    ArwShapeGrid(m_grid, {12, 0, 1, 1, {3}, {12, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}});
    for (long c = 1; c <= 12; ++c) {
        SprSetText(&m_grid, c, SS_HEADER, CString(kEstyWageHeadings[c - 1]));
        SprSetCellFloat(&m_grid, c, -1, 0, 0, 99999999);
    }
    m_nmax.SetIntMode(3, 0, 999, BLANK_INT);
    // The choices come from a temporary set, since no real one need exist yet. GetDlgData looks
    // the index up in the current set's lists, so both have to agree in content and order.
    CEstyArwWages lists;
    EstyWagesFillCombo(m_place, *lists.GetListPlace());
    EstyWagesFillCombo(m_cont, *lists.GetListCont());
    return TRUE;
}

// Null when there is no condition object or the index lies outside 0 to size - 1. The pointer
// belongs to m_wages and must not be used after that set is removed.
CEstyArwWages* CEstyTankaSubArwWagesDlg::Current() const
{
    if (!m_pArw || m_nCurIdx < 0 || m_nCurIdx >= m_pArw->m_wages.GetSize())
        return nullptr;
    return m_pArw->m_wages.GetAt(m_nCurIdx);
}

void CEstyTankaSubArwWagesDlg::Enable(int id, bool on)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on);
}

void CEstyTankaSubArwWagesDlg::ClearFields()
{
    m_nmax.SetInt(BLANK_INT);
    m_machine.SetText(CString());
    m_place.SetCurSel(-1);
    m_cont.SetCurSel(-1);
}

void CEstyTankaSubArwWagesDlg::SetDlgData()
{
    const bool any = m_pArw && m_pArw->m_wages.GetSize() > 0;
    // The add button is left out of this list, so that a first set can be created when none
    // exists.
    for (int id : {int(IDC_METHOD), int(IDC_NMAX), int(IDC_MACHINE), int(IDC_PLACE), int(IDC_CONT),
             int(IDC_METHOD_CHANGE), int(IDC_METHOD_DELETE)})
        Enable(id, any);
    m_method.ResetContent();
    if (!any) {
        ClearFields();
        SetGridData();
        return;
    }
    for (int i = 0; i < m_pArw->m_wages.GetSize(); ++i)
        m_method.AddString(m_pArw->m_wages.GetAt(i)->m_strName);
    if (const CEstyArwWages* set = Current()) {
        m_method.SetCurSel(m_nCurIdx);
        m_nmax.SetInt(set->m_nNmax);
        m_machine.SetText(set->m_strMachine);
        m_place.SetCurSel(set->GetIdxPlace());
        m_cont.SetCurSel(set->GetIdxCont());
    } else {
        ClearFields();
    }
    SetGridData();
}

void CEstyTankaSubArwWagesDlg::SetGridData()
{
    const CEstyArwWages* set = Current();
    Enable(IDC_ROW_ADD, m_pArw && m_pArw->m_wages.GetSize() > 0);
    // Inserting and deleting need an existing row to refer to, while adding needs only a set.
    const bool rows = set && set->GetSize() > 0;
    Enable(IDC_ROW_INSERT, rows);
    Enable(IDC_ROW_DELETE, rows);
    const long n = set ? set->GetSize() : 0;
    m_grid.SetMaxRows(n);
    if (n > 0)
        SprClearRange(&m_grid, 1, 1, 12, n);
    const CString blank;
    for (long r = 1; r <= n; ++r) {
        const tagMARW_WAGES* row = set->GetAt(int(r - 1));
        for (long c = 1; c <= 12; ++c)
            SprSetDouble(&m_grid, c, r, row->dData[c - 1], 0, blank);
    }
}

void CEstyTankaSubArwWagesDlg::GetDlgData()
{
    CEstyArwWages* set = Current();
    if (!set)
        return;
    set->m_nNmax = m_nmax.GetInt();
    set->m_strMachine = m_machine.GetText();
    // With nothing selected the index is -1 and the stored text stays as it was, rather than being
    // overwritten with an empty one.
    if (const int place = m_place.GetCurSel(); place >= 0 && place < set->GetListPlace()->GetSize())
        set->m_strPlace = set->GetListPlace()->GetAt(place);
    if (const int cont = m_cont.GetCurSel(); cont >= 0 && cont < set->GetListCont()->GetSize())
        set->m_strCont = set->GetListCont()->GetAt(cont);
    std::vector<CEstyTankaRows::WageRow> rows;
    for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
        CEstyTankaRows::WageRow values {};
        // An empty cell is stored as BLANK_DOUBLE, which keeps it apart from a typed 0.
        for (long c = 1; c <= 12; ++c)
            values[size_t(c - 1)] = SprGetText(&m_grid, c, r).IsEmpty() ? BLANK_DOUBLE : SprGetDouble(&m_grid, c, r);
        rows.push_back(values);
    }
    CEstyTankaRows::TakeWageRows(*set, rows);
}

void CEstyTankaSubArwWagesDlg::OnMethodPicked()
{
    // Store first, while m_nCurIdx still names the set whose values are on screen. Going from set
    // 0 to set 2, the fields are saved to 0; with the index moved first they would overwrite set
    // 2.
    GetDlgData();
    m_nCurIdx = m_method.GetCurSel();
    SetDlgData();
}

void CEstyTankaSubArwWagesDlg::OnMethodAdd()
{
    if (!m_pArw)
        return;
    CInputBoxDlg dlg;
    const CEstyArwWages* current = Current();
    dlg.SetText(
        CString(u"工法の追加"), CString(u"追加する工法名を入力してください"), current ? current->m_strName : CString());
    if (dlg.DoModal() != IDOK)
        return;
    m_pArw->m_wages.AddNew()->m_strName = dlg.GetInputText();
    m_nCurIdx = m_pArw->m_wages.GetSize() - 1;
    SetDlgData();
}

void CEstyTankaSubArwWagesDlg::OnMethodChange()
{
    CEstyArwWages* current = Current();
    if (!current)
        return;
    CInputBoxDlg dlg;
    dlg.SetText(CString(u"工法の変更"), CString(u"変更する工法名を入力してください"), current->m_strName);
    if (dlg.DoModal() != IDOK)
        return;
    current->m_strName = dlg.GetInputText();
    // The combo holds its own copies of the names, so the list is rebuilt to show the new one.
    SetDlgData();
}

void CEstyTankaSubArwWagesDlg::OnMethodDelete()
{
    const CEstyArwWages* current = Current();
    if (!current)
        return;
    if (MessageBoxText(current->m_strName + CString(u" を削除してよろしいですか？"), CString(u"工法削除"), MB_OKCANCEL)
        != IDOK)
        return;
    m_pArw->m_wages.RemoveAt(m_nCurIdx);
    // After deleting the last of three sets, index 2 drops to 1; after deleting an only set it
    // becomes -1, which Current treats as no set. Otherwise the index stays and names the set that
    // followed.
    if (m_nCurIdx >= m_pArw->m_wages.GetSize())
        m_nCurIdx = m_pArw->m_wages.GetSize() - 1;
    SetDlgData();
}

void CEstyTankaSubArwWagesDlg::OnRowAdd()
{
    CEstyArwWages* current = Current();
    if (!current)
        return;
    current->AddNew();
    SetGridData();
}

void CEstyTankaSubArwWagesDlg::OnRowInsert()
{
    CEstyArwWages* current = Current();
    const long row = m_grid.GetActiveRow();
    if (!current || row < 1)
        return;
    // Grid rows count from 1 and wage rows from 0, so active row 3 gives index 2.
    current->InsertAtNew(int(row - 1));
    SetGridData();
}

void CEstyTankaSubArwWagesDlg::OnRowDelete()
{
    CEstyArwWages* current = Current();
    const long row = m_grid.GetActiveRow();
    if (!current || row < 1 || row > current->GetSize())
        return;
    current->RemoveAt(int(row - 1));
    SetGridData();
}

BOOL CEstyTankaSubArwWagesDlg::PreTranslateMessage(MSG* msg)
{
    if (HandlePageKeys(msg, {&m_grid}))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}
