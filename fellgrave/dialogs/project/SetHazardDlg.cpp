/*
 * Edits the classes of one legend kind in a grid, on the private copy m_work. SetDataZoning must
 * run before the window is created, because OnInitDialog fills the grid from that copy. Cell
 * edits, colours, loaded files and built-in tables change m_work and then ask for a redraw. In
 * mode 1 the model's legend pointer is aimed at m_work while the page is open, so both OK and
 * Cancel must pass through GiveBack before closing.
 */
#include "dialogs/project/SetHazardDlg.h"

#include "dialogs/project/FormLayout.h"
#include "dialogs/project/ZoningClassTable.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

#include <algorithm>

namespace {

const char16_t* const kSetHazardCaptions[4] = {u"凡例の色分け（微地形分類図）", u"凡例の色分け（グレード1）",
    u"凡例の色分け（グレード2）", u"凡例の色分け（グレード3）"};

// Grid heights in dialog units: every class in view where they are few.
const int kSetHazardGridHeights[4] = {190, 52, 92, 160};

} // namespace

// The kind indexes four-entry tables without a further check, so it is clamped here: 7 becomes 3.
// The close message is only kept, because the mode that decides on it is not known yet.
CSetHazardBaseDlg::CSetHazardBaseDlg(UINT idd, CWnd* parent, UINT closeMessage, int kind)
    : CCommandDlg(idd, parent)
    , m_nKind(std::clamp(kind, 0, 3))
    , m_closeOf(closeMessage)
{
    SetCommandHandler(IDC_LOAD, [this] { OnLoad(); });
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
    SetCommandHandler(IDC_APPLY, [this] { OnApply(); });
}

CSetHazardBaseDlg::~CSetHazardBaseDlg() = default;

void CSetHazardBaseDlg::SetDataZoning(CDataZoning* zoning, int mode)
{
    m_pZoning = zoning;
    m_nMode = mode;
    if (zoning)
        m_work = *zoning;
    // Only mode 1 announces its end with the kind's message; a modal caller has the result of the
    // dialog instead.
    SetCloseMessage(mode == 1 ? m_closeOf : 0);
}

void CSetHazardBaseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(kSetHazardCaptions[m_nKind]));
    // The grid is as wide as its columns (some four and a half dialog
    // units a character) with room for its scroll bar.
    const int gridWidth = int(zoningtable::GridWidth(m_nKind) * 4.5) + 24;
    // A table 60 characters wide gives 270 + 24 = 294 units and a field column of 246; one of 40
    // characters would give 156 and is raised to 200.
    CFormLayout form(t, 40, std::max(gridWidth - 48, 200), 0);
    const int height = kSetHazardGridHeights[m_nKind];
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, form.Top(), form.Width() - 14, height);
    form.Gap(height + 6);
    form.ButtonInRow(IDC_LOAD, CString(u"読込..."), 60, false);
    form.ButtonInRow(IDC_SAVE, CString(u"保存..."), 60, true);
    form.Combo(IDC_BUILTIN, CString(u"既定の表"));
    form.Button(IDC_APPLY, CString(u"既定の表を読み込む"), 90);
    form.Finish();
}

void CSetHazardBaseDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CSetHazardBaseDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    zoningtable::InitGrid(&m_grid, m_nKind);
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_BUILTIN))) {
        // The table the legend comes from, when it is one of them.
        const std::vector<CString> names = zoningtable::BuiltInNames(m_nKind);
        for (const CString& name : names)
            list->AddString(name);
        // A comment that matches no table name presets the first entry. This only positions the
        // box; no table is applied until the button is pressed.
        const auto from = std::find(names.begin(), names.end(), m_work.m_Info[m_nKind].strComment);
        list->SetCurSel(from == names.end() ? 0 : int(from - names.begin()));
    }
    // Attached after InitGrid, so setting up the grid does not reach the handlers; the filling
    // below is muted by m_filling.
    m_grid.OnChange = [this](long col, long row) { OnChange(col, row); };
    m_grid.OnButtonClicked = [this](long col, long row, short) { OnButton(col, row); };
    ShowClasses();
    // Modeless, the map draws the page's edit while it is open.
    if (m_nMode == 1 && m_pManageCore)
        m_pManageCore->m_Core.m_CoreHazard.m_pDataZoning = &m_work;
    Redraw();
    return TRUE;
}

void CSetHazardBaseDlg::ShowClasses()
{
    // Without the flag, filling a cell could call OnChange, which would read a half-filled row
    // back into m_work.
    m_filling = true;
    zoningtable::ShowClasses(&m_grid, m_work, m_nKind);
    m_filling = false;
}

void CSetHazardBaseDlg::OnChange(long, long row)
{
    if (m_filling)
        return;
    zoningtable::ReadRow(&m_grid, m_nKind, row, m_work);
    Redraw();
}

void CSetHazardBaseDlg::OnButton(long col, long row)
{
    if (col != zoningtable::ColumnOf(m_nKind, zoningtable::Field::ColorButton))
        return;
    // Grid rows count from 1, classes from 0: row 3 is class 2.
    const int index = int(row) - 1;
    CColorDialog dlg(zoningtable::GetClassColor(m_work, m_nKind, index), CC_RGBINIT | CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    // The legend gets the colour before the cell does, so a change event from the cell would find
    // it already stored.
    zoningtable::SetClassColor(m_work, m_nKind, index, dlg.GetColor());
    zoningtable::ShowColor(&m_grid, m_nKind, row, dlg.GetColor());
    Redraw();
}

void CSetHazardBaseDlg::OnLoad()
{
    const CString path = CDataZoning::AskXmlPath(m_nKind, true);
    // No path chosen: the legend and the grid stay as they are, without a message.
    if (path.IsEmpty())
        return;
    if (!zoningtable::LoadKind(m_work, m_nKind, path)) {
        AfxMessageBox(CString(u"凡例ファイルを読み込めませんでした。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ShowClasses();
    Redraw();
}

// The legend file's operation asks for the path and tells a failure itself.
void CSetHazardBaseDlg::OnSave() { zoningtable::SaveKind(m_work, m_nKind, CString()); }

void CSetHazardBaseDlg::OnApply()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_BUILTIN));
    if (!list || list->GetCurSel() < 0)
        return;
    zoningtable::ApplyBuiltIn(m_work, m_nKind, list->GetCurSel());
    // The grid must be filled again after the legend changes, or the next cell edit would read an
    // old row over the new table.
    ShowClasses();
    Redraw();
}

void CSetHazardBaseDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CSetHazardBaseDlg::GiveBack()
{
    // Mode 0 never moved the pointer, so there is nothing to put back.
    if (m_nMode == 1 && m_pManageCore)
        m_pManageCore->m_Core.m_CoreHazard.m_pDataZoning = m_pZoning;
    Redraw();
}

void CSetHazardBaseDlg::OnOK()
{
    // The kind is passed along because m_work holds the whole legend as it was when SetDataZoning
    // ran; its other three kinds may be out of date by now.
    if (m_pZoning)
        zoningtable::CopyKind(*m_pZoning, m_work, m_nKind);
    m_bEdit = true;
    // Follows the copy, so the map returns to a legend that already has the accepted classes.
    GiveBack();
    CCommandDlg::OnOK();
}

void CSetHazardBaseDlg::OnCancel()
{
    GiveBack();
    CCommandDlg::OnCancel();
}
