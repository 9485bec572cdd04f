/*
 * Edits the zoning polygons on a working copy that the core's hazard data points at while the
 * dialog is open. Polygons from a region file or a shapefile are first read into a separate array
 * and appended only once the reading and any choice of fields have succeeded. After each change to
 * the list the order is select, fill the list, redraw. WriteBack compares the copy with the
 * project's own zoning and copies it over only if they differ.
 */
#include "dialogs/project/CmdHazardZoningDlg.h"

#include "dialogs/project/FormLayout.h"
#include "dialogs/project/PolyListEdit.h"
#include "dialogs/reference/RefHazardPropDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "map/GeoMapImage.h"
#include "map/PrmZoning.h"
#include "model/ManageCore.h"

namespace {

const char16_t* const kZoningFilter = u"領域座標データ (*.lxp)|*.lxp||";

} // namespace

CCmdHazardZoningDlg::CCmdHazardZoningDlg(CWnd* parent)
    : CHazardPolyListDlg(IDD, parent, WM_CLOSE_DLG, {IDC_POLY, IDC_COUNT, IDC_ADD, IDC_EDIT, IDC_DELETE},
        CString(u"%d 個の領域"), CString(u"ゾーニング領域の入力"))
    , m_work(std::make_unique<CPrmZoning>())
{
    // The list editor is bound to the array inside m_work, so m_work must not be replaced by
    // another object while the dialog lives.
    SetList(m_work->m_Polys);
    SetCommandHandler(
        IDC_LABEL, [this] { OnLabelChanged(); }, EN_CHANGE);
    SetCommandHandler(IDC_IMPORT, [this] { OnImport(); });
    SetCommandHandler(IDC_EXPORT, [this] { OnExport(); });
    // Both shapefile buttons share one reader; the argument is the coordinate kind, 0 for latitude
    // and longitude, 1 for plane X and Y.
    SetCommandHandler(IDC_SHAPE_BL, [this] { OnShape(0); });
    SetCommandHandler(IDC_SHAPE_XY, [this] { OnShape(1); });
}

CCmdHazardZoningDlg::~CCmdHazardZoningDlg() = default;

void CCmdHazardZoningDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ゾーニング"));
    CFormLayout form(t, 50, 170, 10);
    form.Combo(IDC_POLY, CString(u"領域"));
    form.Note(CString(), 1, IDC_COUNT);
    form.Edit(IDC_LABEL, CString(u"属性"));
    form.ButtonInRow(IDC_ADD, CString(u"新規入力..."), 60, false);
    form.ButtonInRow(IDC_EDIT, CString(u"頂点の編集..."), 60, false);
    form.ButtonInRow(IDC_DELETE, CString(u"削除"), 50, true);
    form.ButtonInRow(IDC_IMPORT, CString(u"読込(.lxp)..."), 70, false);
    form.ButtonInRow(IDC_EXPORT, CString(u"保存(.lxp)..."), 70, true);
    form.Heading(CString(u"シェープファイル読込"));
    form.ButtonInRow(IDC_SHAPE_BL, CString(u"JGD2000"), 70, false);
    form.ButtonInRow(IDC_SHAPE_XY, CString(u"平面直角(XY)"), 70, true);
    form.Note(CString(u"地図上をクリックすると、その位置の領域を選択します。"));
    form.Finish();
}

BOOL CCmdHazardZoningDlg::OnInitDialog()
{
    CHazardPolyListDlg::OnInitDialog();
    if (m_pManageCore) {
        CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
        m_work->Copy(&hazard.m_PrmZoning);
        // The map now draws the copy. The hazard data does not own it, so this pointer has to be
        // set back to m_PrmZoning before m_work goes away. The project's own polygons stay
        // untouched in m_PrmZoning, which is what makes Cancel possible.
        hazard.m_pPrmZoning = m_work.get();
    }
    m_edit->Select(0);
    FillList();
    Redraw();
    return TRUE;
}

void CCmdHazardZoningDlg::ShowSelected()
{
    const CGeoMapXYPoly* poly = m_edit->SelectedPoly();
    // With the polygon editor open, the enabled state is left alone and only the label text is
    // refreshed.
    if (!m_polyDlg)
        for (int id : {IDC_LABEL, IDC_EDIT, IDC_DELETE})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(poly != nullptr);
    SetDlgItemText(IDC_LABEL, poly ? poly->m_strLabel : CString());
}

void CCmdHazardZoningDlg::OnLabelChanged()
{
    CGeoMapXYPoly* poly = m_edit->SelectedPoly();
    // Edit notifications that arrive while the dialog fills its own controls are ignored, as is
    // typing with no polygon selected.
    if (m_filling || !poly)
        return;
    GetDlgItemText(IDC_LABEL, poly->m_strLabel);
    // The list row is refreshed along with the label, since the label may be part of its text.
    RefreshItem();
    Redraw();
}

void CCmdHazardZoningDlg::OnImport()
{
    CFileDialog dlg(TRUE, u".lxp", CString(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kZoningFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    // Read apart, so that a file that cannot be read adds nothing.
    CGeoMapXYPolyArray read;
    if (!read.LoadXML(dlg.GetPathName(), false)) {
        AfxMessageBox(CString(u"座標データ形式のファイルではありません。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CGeoMapXYPolyArray& polys = m_work->m_Polys;
    // The old size is the index of the first polygon added: with 5 in the list and 3 read, the new
    // ones take 5 to 7 and 5 is selected. A file without polygons leaves the size at 5 and the
    // selection where it was.
    const int first = polys.GetSize();
    polys.Append(&read, true);
    if (polys.GetSize() > first)
        m_edit->Select(first);
    FillList();
    Redraw();
}

void CCmdHazardZoningDlg::OnShape(int coordKind)
{
    // Read apart, so that a cancelled choice of fields adds nothing.
    CGeoMapImage shape;
    shape.m_nCoordKind = coordKind;
    // Without a core there is no converter to hand over, so the reader gets null.
    const CGeoMapConv* conv = m_pManageCore ? &m_pManageCore->m_Core.m_GeoMap.m_Conv : nullptr;
    if (!shape.OpenShapeDlg(CString(), conv))
        return;
    CGeoMapXYPolyArray& read = shape.m_Polys;
    // The choice of label fields is offered only when the records have fields. The dialog is given
    // the array just read, so its result is in place before the polygons are appended.
    if (read.IsHeaderProperyExist()) {
        CRefHazardPropDlg fields(this);
        fields.SetPolyArray(&read);
        if (fields.DoModal() != IDOK)
            return;
    }
    CGeoMapXYPolyArray& polys = m_work->m_Polys;
    // As in OnImport, the size before appending marks the first new polygon, and nothing is
    // selected anew if none came.
    const int first = polys.GetSize();
    polys.Append(&read, true);
    if (polys.GetSize() > first)
        m_edit->Select(first);
    FillList();
    Redraw();
}

void CCmdHazardZoningDlg::OnExport()
{
    // An empty list is refused here, before SaveXML is reached.
    if (m_work->m_Polys.GetSize() == 0) {
        AfxMessageBox(CString(u"保存する領域がありません。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_work->m_Polys.SaveXML();
}

void CCmdHazardZoningDlg::WriteBack()
{
    if (!m_pManageCore)
        return;
    // The target is the project's own m_PrmZoning, not m_pPrmZoning, which refers to the working
    // copy while the dialog is open.
    CPrmZoning& own = m_pManageCore->m_Core.m_CoreHazard.m_PrmZoning;
    // The modified mark is set only on a real difference, so OK after mere browsing does not mark
    // the project as changed.
    if (!own.IsSame(m_work.get())) {
        own.Copy(m_work.get());
        own.SetModify(true);
    }
}
