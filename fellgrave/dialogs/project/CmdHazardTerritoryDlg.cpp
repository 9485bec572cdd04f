/*
 * Edits the representative areas on a working copy of the mesh elements and turns them into point
 * assignments when the copy is written back. OnInitDialog fills the copy and has the core's hazard
 * data point at it, so each Redraw shows the edit in progress. ShowSelected carries the selected
 * area into the fields and OnFieldChanged carries the fields back into it. An area's code and the
 * row in the point list are the same number, and TerritoryPoint is where that number becomes a
 * point.
 */
#include "dialogs/project/CmdHazardTerritoryDlg.h"

#include "dialogs/project/FormLayout.h"
#include "dialogs/project/PolyListEdit.h"
#include "dialogs/reference/RefHazardHelpDlg.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "map/PrmElementArray.h"
#include "model/ManageCore.h"

namespace {

// The point an area names, or null.
CPrmAnapack* TerritoryPoint(const CGeoMapXYPoly& area, const CPrmAnalyzeArray& points)
{
    // The code counts from 1, so code 3 means GetAt(2). Codes of 0 or below, and codes beyond the
    // end of a list that has become shorter, name no point.
    const int code = area.m_nTopoIndex;
    return code >= 1 && code <= points.GetSize() ? points.GetAt(code - 1) : nullptr;
}

} // namespace

CCmdHazardTerritoryDlg::CCmdHazardTerritoryDlg(CWnd* parent)
    : CHazardPolyListDlg(IDD, parent, WM_CLOSE_DLG, {IDC_AREA, IDC_COUNT, IDC_ADD, IDC_EDIT, IDC_DELETE},
        CString(u"%d 個の範囲"), CString(u"代表地点の範囲の入力"))
    , m_work(std::make_unique<CPrmElementArray>())
{
    // The list editor works directly on the array inside m_work, so m_work must stay the same
    // object for the life of the dialog; later steps change its contents but never replace it.
    SetList(m_work->m_Territory);
    SetCommandHandler(
        IDC_POINT, [this] { OnFieldChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(
        IDC_LABEL, [this] { OnFieldChanged(); }, EN_CHANGE);
    SetCommandHandler(IDC_HELP, [] { CRefHazardMeshTerritoryDlg().DoModal(); });
}

CCmdHazardTerritoryDlg::~CCmdHazardTerritoryDlg() = default;

int CCmdHazardTerritoryDlg::AssignPoints(
    const CGeoMapXYPolyArray& areas, const CPrmAnalyzeArray& points, CPrmElementArray& elements)
{
    int given = 0;
    for (int i = 0; i < elements.GetSize(); ++i) {
        CPrmElement* e = elements.GetAt(i);
        if (!e)
            continue;
        const CGeoMapXY centre = e->GetCenterXY();
        // Walking from the last area down and stopping at the first hit lets the later area win:
        // if areas 0 and 2 both hold the centre, area 2 gives the point. An area that names no
        // point is passed over, so it does not shield the ones before it.
        for (int a = areas.GetSize() - 1; a >= 0; --a) {
            const CGeoMapXYPoly* area = areas.GetAt(a);
            CPrmAnapack* point = TerritoryPoint(*area, points);
            if (!point || !area->IsInnerXY(&centre))
                continue;
            // The element stores the point's own ID, not the area's 1-based code. It is counted
            // even if it already had this ID, so the result is the number given, not the number
            // changed.
            e->m_nAnalyzeID = point->ID();
            ++given;
            break;
        }
    }
    return given;
}

void CCmdHazardTerritoryDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"代表地点の範囲"));
    CFormLayout form(t, 50, 170, 10);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, form.Width() - 21, form.Top(), 14, 14);
    form.Combo(IDC_AREA, CString(u"範囲"));
    form.Note(CString(), 1, IDC_COUNT);
    form.Edit(IDC_LABEL, CString(u"属性"));
    form.Combo(IDC_POINT, CString(u"解析地点"));
    form.ButtonInRow(IDC_ADD, CString(u"新規入力..."), 60, false);
    form.ButtonInRow(IDC_EDIT, CString(u"頂点の編集..."), 60, false);
    form.ButtonInRow(IDC_DELETE, CString(u"削除"), 50, true);
    form.Note(CString(u"OK で、中心が範囲に入るメッシュにその解析地点を設定します。"));
    form.Finish();
}

BOOL CCmdHazardTerritoryDlg::OnInitDialog()
{
    CHazardPolyListDlg::OnInitDialog();
    // The copy is filled before anything is listed, since ItemText and ShowSelected read the areas
    // from m_work.
    if (m_pElements)
        m_work->Copy(m_pElements, true);
    // From here the map draws the working copy through a pointer it does not own; the pointer has
    // to go back to the project's elements before m_work is destroyed.
    if (m_pManageCore)
        m_pManageCore->m_Core.m_CoreHazard.m_pPrmElementArray = m_work.get();
    // While this is set, OnFieldChanged returns at once, so notifications during the filling
    // cannot write into an area.
    m_filling = true;
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_POINT))) {
        // The row for no point comes first so that the point at index i lands in row i + 1, which
        // is exactly the code an area stores for it. Sorting the list or dropping this row would
        // break that match.
        list->AddString(CString(u"（なし）"));
        if (m_pManageCore) {
            const CPrmAnalyzeArray& points = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
            for (int i = 0; i < points.GetSize(); ++i)
                list->AddString(FormatString(CString(u"%d: "), i + 1) + points.GetAt(i)->Name());
        }
    }
    m_filling = false;
    m_edit->Select(0);
    FillList();
    Redraw();
    return TRUE;
}

CString CCmdHazardTerritoryDlg::ItemText(int index) const
{
    const CGeoMapXYPoly& area = *m_work->m_Territory.GetAt(index);
    const CPrmAnapack* point
        = m_pManageCore ? TerritoryPoint(area, m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray) : nullptr;
    return CHazardPolyListDlg::ItemText(index) + CString(u" ") + (point ? point->Name() : CString(u"（地点なし）"));
}

void CCmdHazardTerritoryDlg::ShowSelected()
{
    const CGeoMapXYPoly* area = m_edit->SelectedPoly();
    // While the polygon editor is open the enabled state of these controls is left as it is; only
    // the texts follow the selection.
    if (!m_polyDlg)
        for (int id : {IDC_LABEL, IDC_POINT, IDC_EDIT, IDC_DELETE})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(area != nullptr);
    SetDlgItemText(IDC_LABEL, area ? area->m_strLabel : CString());
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_POINT))) {
        const int code = area ? area->m_nTopoIndex : 0;
        // A code that has no row is shown as no point; choosing the row here does not itself alter
        // the stored code.
        list->SetCurSel(code >= 1 && code < list->GetCount() ? code : 0);
    }
}

void CCmdHazardTerritoryDlg::OnFieldChanged()
{
    CGeoMapXYPoly* area = m_edit->SelectedPoly();
    if (m_filling || !area)
        return;
    // Both fields are stored whichever of them changed.
    GetDlgItemText(IDC_LABEL, area->m_strLabel);
    // Row 0 is stored as -1 and any other row as its own number, so row 2 gives code 2, the second
    // point. With no row selected the code is kept.
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_POINT)); list && list->GetCurSel() >= 0)
        area->m_nTopoIndex = list->GetCurSel() == 0 ? -1 : list->GetCurSel();
    RefreshItem();
    Redraw();
}

void CCmdHazardTerritoryDlg::PolyDlgShown(bool shown) { m_work->m_bShowTerritory = shown; }

void CCmdHazardTerritoryDlg::WriteBack()
{
    // The points are assigned in the copy before the comparison, so that a changed assignment
    // counts as a change even when the areas themselves are untouched.
    if (m_pManageCore)
        AssignPoints(m_work->m_Territory, m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray, *m_work);
    // An OK without any difference leaves the project unmodified.
    if (m_pElements && !m_pElements->IsSame(m_work.get(), true)) {
        m_pElements->Copy(m_work.get(), true);
        m_pElements->SetModify(true);
    }
}
