/*
 * Keeps a combo box, a count and the selected polygon's fields in step with a CPolyListEdit, and
 * runs the polygon editor beside them. SetList must have been called before any command or map
 * click arrives, since the handlers use m_edit directly. A non-null m_polyDlg is the state "editor
 * open": the page is disabled, clicks are passed on, and OK and Cancel do nothing until
 * ClosePolyDlg resets it.
 */
#include "dialogs/project/HazardPolyListDlg.h"

#include "dialogs/project/CmdHazardPolyDlg.h"
#include "dialogs/project/HazardDlgControls.h"
#include "dialogs/project/PlanMapPoint.h"
#include "dialogs/project/PolyListEdit.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ComboBox.h"
#include "map/GeoMapXYPolyArray.h"
#include "model/ManageCore.h"

CHazardPolyListDlg::CHazardPolyListDlg(
    UINT idd, CWnd* parent, UINT closeMessage, const Ids& ids, const CString& countFormat, const CString& editorCaption)
    : CCommandDlg(idd, parent, closeMessage)
    , m_ids(ids)
    , m_countFormat(countFormat)
    , m_editorCaption(editorCaption)
{
    SetCommandHandler(
        ids.list, [this] { OnListChanged(); }, CBN_SELCHANGE);
    SetCommandHandler(ids.add, [this] { OpenPolyDlg(true); });
    SetCommandHandler(ids.edit, [this] { OpenPolyDlg(false); });
    SetCommandHandler(ids.remove, [this] {
        m_edit->Delete();
        FillList();
        Redraw();
    });
}

CHazardPolyListDlg::~CHazardPolyListDlg() = default;

void CHazardPolyListDlg::SetList(CGeoMapXYPolyArray& list) { m_edit = std::make_unique<CPolyListEdit>(list); }

CString CHazardPolyListDlg::ItemText(int index) const
{
    return HazardPolyItemText(index, *m_edit->List().GetAt(index));
}

void CHazardPolyListDlg::FillList()
{
    // Mutes OnListChanged while the box is rebuilt; it stays set through ShowSelected, so a
    // derived page can test it in its own field handlers.
    m_filling = true;
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(m_ids.list))) {
        list->ResetContent();
        for (int i = 0; i < m_edit->List().GetSize(); ++i)
            list->AddString(ItemText(i));
        list->SetCurSel(m_edit->Selected());
    }
    SetDlgItemText(m_ids.count, FormatString(m_countFormat, m_edit->List().GetSize()));
    // Comes before ShowSelected, which can then switch off single fields without having them
    // enabled again.
    EnableHazardControls(*this, m_polyDlg == nullptr);
    ShowSelected();
    m_filling = false;
}

void CHazardPolyListDlg::RefreshItem()
{
    const int i = m_edit->Selected();
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(m_ids.list));
    if (!list || i < 0)
        return;
    m_filling = true;
    // The line is replaced by deleting and inserting at the same index; deleting the selected line
    // clears the box's selection, hence SetCurSel afterwards.
    list->DeleteString(UINT(i));
    list->InsertString(i, ItemText(i));
    list->SetCurSel(i);
    m_filling = false;
}

void CHazardPolyListDlg::OnListChanged()
{
    if (m_filling)
        return;
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(m_ids.list)))
        m_edit->Select(list->GetCurSel());
    m_filling = true;
    ShowSelected();
    m_filling = false;
    Redraw();
}

void CHazardPolyListDlg::OpenPolyDlg(bool isNew)
{
    if (m_polyDlg)
        return;
    // Null means there was no selected polygon to edit; a new one is already in the list at this
    // point.
    CGeoMapXYPoly* poly = isNew ? m_edit->BeginNew() : m_edit->BeginEdit();
    if (!poly)
        return;
    m_polyDlg = std::make_unique<CCmdHazardPolyDlg>(this);
    m_polyDlg->SetManageCore(m_pManageCore);
    m_polyDlg->SetPoly(poly, m_editorCaption, false, true);
    PolyDlgShown(true);
    m_polyDlg->Create(CCmdHazardPolyDlg::IDD, this);
    m_polyDlg->ShowWindow(SW_SHOW);
    // Runs after m_polyDlg is set, so it disables the page, and it also lists a polygon just
    // appended.
    FillList();
    Redraw();
}

void CHazardPolyListDlg::ClosePolyDlg(UINT result)
{
    if (!m_polyDlg)
        return;
    // A cancelled new polygon leaves the list here, and the editor is reset before FillList, which
    // enables the page only when m_polyDlg is null.
    m_edit->EndEdit(result == 1);
    PolyDlgShown(false);
    m_polyDlg.reset();
    FillList();
    Redraw();
}

void CHazardPolyListDlg::LButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    if (m_polyDlg) {
        m_polyDlg->LButtonDown(di, flags, pt);
        return;
    }
    if (di && m_edit->SelectAt(PlanMapPoint(di, pt))) {
        FillList();
        Redraw();
    }
}

void CHazardPolyListDlg::RButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    if (m_polyDlg)
        m_polyDlg->RButtonDown(di, flags, pt);
}

void CHazardPolyListDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CHazardPolyListDlg::GiveBack()
{
    if (m_pManageCore)
        m_pManageCore->SetPrmPtrHazard();
    Redraw();
}

void CHazardPolyListDlg::OnOK()
{
    if (m_polyDlg)
        return;
    // Written back before the map gets the project's objects again, so the redraw shows the
    // accepted data.
    WriteBack();
    GiveBack();
    CCommandDlg::OnOK();
}

void CHazardPolyListDlg::OnCancel()
{
    if (m_polyDlg)
        return;
    GiveBack();
    CCommandDlg::OnCancel();
}
