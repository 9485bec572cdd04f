/*
 * Edits the fill material, the loss ratio and the labour rows of the condition object given to
 * SetJouken. SetDlgData copies them to the controls and GetDlgData copies the controls back. The
 * three row handlers share one sequence: GetDlgData saves what was typed, the row is added,
 * altered or deleted in the model, and SetDlgData refills the page, so grid row i + 1 keeps
 * matching labour row i. The page owns none of this data.
 */
#include "dialogs/countermeasure/EstyTankaSubSCPDlg.h"

#include "countermeasure/estimate/EstyJouken.h"
#include "dialogs/countermeasure/ArwGrid.h"
#include "dialogs/countermeasure/EstyTankaDataEditDlg.h"
#include "dialogs/countermeasure/EstyTankaRows.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

CEstyTankaSubSCPDlg::CEstyTankaSubSCPDlg(CWnd* parent)
    : CEstyTankaPage(IDD, parent)
{
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_CHANGE, [this] { OnChange(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
}

void CEstyTankaSubSCPDlg::SetJouken(CEstyJouken* set)
{
    m_pJouken = set;
    m_pScp = set ? &set->m_scp : nullptr;
}

void CEstyTankaSubSCPDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(500, 252);
    t.Add(-1, ControlKind::GroupBox, CString(u"材料費"), 0, 6, 4, 488, 68);
    t.Add(-1, ControlKind::Static, CString(u"材料名"), 0, 14, 19, 48, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 64, 17, 200, 13);
    t.Add(-1, ControlKind::Static, CString(u"単価"), 0, 14, 36, 48, 10);
    t.Add(IDC_PRICE, ControlKind::Edit, CString(), WS_TABSTOP, 64, 34, 60, 13);
    t.Add(IDC_UNIT, ControlKind::Static, CString(), 0, 128, 35, 44, 12);
    t.Add(-1, ControlKind::Static, CString(u"ロス率 (K)"), 0, 14, 53, 48, 10);
    t.Add(IDC_K, ControlKind::Edit, CString(), WS_TABSTOP, 64, 51, 40, 13);
    // The note fixes the meaning of K as a fraction rather than a percentage: K = 0.2 makes a
    // volume of 4 into 4.8.
    t.Add(-1, ControlKind::Static, CString(u"※ 数量(容積) = 砂杭断面積 × 砂杭長 × (1+K)"), 0, 128, 53, 230, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"工賃"), 0, 6, 76, 488, 170);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 14, 90, 390, 148);
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 412, 90, 74, 14);
    t.Add(IDC_CHANGE, ControlKind::PushButton, CString(u"変更"), WS_TABSTOP, 412, 108, 74, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 412, 126, 74, 14);
}

void CEstyTankaSubSCPDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_PRICE, m_price);
    DDX_Control(dx, IDC_K, m_k);
    DDX_Control(dx, IDC_UNIT, m_unit);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CEstyTankaSubSCPDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ArwShapeGrid(m_grid, {2, 0, 1, 1, {4}, {30, 16}});
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"規格・仕様"));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"単価 (円)"));
    SprSetCellFloat(&m_grid, 2, -1, 4, 0, 99999999);
    m_price.SetDoubleMode(8, 0, 0, 99999999, BLANK_DOUBLE);
    m_k.SetDoubleMode(5, 2, 0, 99.99, BLANK_DOUBLE);
    // The unit text written by SetDlgData contains the markup {^3}, so markup is switched on
    // beforehand.
    m_unit.SetMarkup(1);
    m_unit.SetFontFrom(this);
    return TRUE;
}

void CEstyTankaSubSCPDlg::SetDlgData()
{
    if (!m_pScp)
        return;
    m_name.SetText(m_pScp->m_material.m_strName);
    m_price.SetDouble(m_pScp->m_material.m_dPrice);
    m_unit.SetText(CString(u"(円/m{^3})"));
    m_k.SetDouble(m_pScp->m_dK);
    const int n = m_pScp->m_labour.GetSize();
    m_grid.SetMaxRows(n);
    const CString blank;
    for (int i = 0; i < n; ++i) {
        const CEstyTanka* row = m_pScp->m_labour.GetAt(i);
        SprSetText(&m_grid, 1, i + 1, row->m_strSpec);
        SprSetDouble(&m_grid, 2, i + 1, row->m_dPrice, 4, blank);
    }
    // Each refill puts the active cell back on the first row, so after an add, change or delete
    // the buttons act on row 1 until the user moves.
    if (n > 0)
        m_grid.SetActiveCell(2, 1);
    // Adding stays enabled, since it is the way out of an empty list.
    for (int id : {int(IDC_CHANGE), int(IDC_DELETE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(n > 0);
}

void CEstyTankaSubSCPDlg::GetDlgData()
{
    if (!m_pScp)
        return;
    m_pScp->m_material.m_strName = m_name.GetText();
    m_pScp->m_material.m_dPrice = m_price.GetDouble();
    m_pScp->m_dK = m_k.GetDouble();
    // Labour rows are neither added nor removed here. The smaller count keeps both accesses in
    // range should the two differ, so 3 labour rows and 5 grid rows copy 3.
    const int n = std::min(m_pScp->m_labour.GetSize(), int(m_grid.GetMaxRows()));
    for (int i = 0; i < n; ++i) {
        CEstyTanka* row = m_pScp->m_labour.GetAt(i);
        row->m_strSpec = SprGetText(&m_grid, 1, i + 1);
        row->m_dPrice = SprGetDoubleComma(&m_grid, 2, i + 1, BLANK_DOUBLE);
    }
}

int CEstyTankaSubSCPDlg::ActiveIndex() const
{
    const long row = m_grid.GetActiveRow();
    return m_pScp && row >= 1 && row <= m_pScp->m_labour.GetSize() ? int(row - 1) : -1;
}

void CEstyTankaSubSCPDlg::OnAdd()
{
    if (!m_pScp)
        return;
    // Saved before the editor opens, because SetDlgData below overwrites the controls. The typed
    // values therefore stay stored even when the editor is cancelled.
    GetDlgData();
    CEstyTankaDataEditDlg dlg;
    dlg.m_strCaption = CString(u"単価追加 (サンドコンパクションパイル工法)");
    if (dlg.DoModal() != IDOK)
        return;
    CEstyTankaRows::InsertByLength(m_pScp->m_labour, dlg.m_tanka);
    SetDlgData();
}

void CEstyTankaSubSCPDlg::OnChange()
{
    const int index = ActiveIndex();
    if (index < 0)
        return;
    GetDlgData();
    CEstyTankaDataEditDlg dlg;
    dlg.m_strCaption = CString(u"単価編集 (サンドコンパクションパイル工法)");
    // The editor works on a copy, so cancelling leaves the row unchanged. The index taken above is
    // still good, as GetDlgData alters values but not the number or order of rows.
    dlg.m_tanka = *m_pScp->m_labour.GetAt(index);
    if (dlg.DoModal() != IDOK)
        return;
    m_pScp->m_labour.GetAt(index)->Copy(&dlg.m_tanka);
    SetDlgData();
}

void CEstyTankaSubSCPDlg::OnDelete()
{
    const int index = ActiveIndex();
    if (index < 0)
        return;
    // Saving first also makes the question show the specification as it now stands in the grid.
    GetDlgData();
    const CString question = m_pScp->m_labour.GetAt(index)->m_strSpec + CString(u" を削除してよろしいですか？");
    if (MessageBoxText(question, CString(u"単価削除"), MB_OKCANCEL) != IDOK)
        return;
    m_pScp->m_labour.DeleteTanka(index);
    SetDlgData();
}

BOOL CEstyTankaSubSCPDlg::PreTranslateMessage(MSG* msg)
{
    if (HandlePageKeys(msg, {&m_grid}))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}
