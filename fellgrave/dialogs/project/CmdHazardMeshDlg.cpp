#include "dialogs/project/CmdHazardMeshDlg.h"

#include "dialogs/project/CmdHazardPolyDlg.h"
#include "dialogs/project/CommonCoord.h"
#include "dialogs/project/FormLayout.h"
#include "dialogs/project/HazardDlgControls.h"
#include "dialogs/reference/RefHazardHelpDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "map/PrmMesh.h"
#include "model/ManageCore.h"

namespace {

struct MeshField
{
    int id;
    double CPrmMesh::*value;
    const char16_t* label;
};

const MeshField kMeshFields[] = {
    {CCmdHazardMeshDlg::IDC_X1, &CPrmMesh::m_dX1, u"第1の隅 X"},
    {CCmdHazardMeshDlg::IDC_Y1, &CPrmMesh::m_dY1, u"第1の隅 Y"},
    {CCmdHazardMeshDlg::IDC_X2, &CPrmMesh::m_dX2, u"第2の隅 X"},
    {CCmdHazardMeshDlg::IDC_Y2, &CPrmMesh::m_dY2, u"第2の隅 Y"},
    {CCmdHazardMeshDlg::IDC_PITCH_X, &CPrmMesh::m_dPitchX, u"X方向のピッチ"},
    {CCmdHazardMeshDlg::IDC_PITCH_Y, &CPrmMesh::m_dPitchY, u"Y方向のピッチ"},
};

CString MeshValueText(double v) { return IsValidValue(v) ? TrimZeroStr(FormatDouble(v, 3)) : CString(); }

} // namespace

CCmdHazardMeshDlg::CCmdHazardMeshDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    , m_work(std::make_unique<CPrmMesh>())
    , m_area(std::make_unique<CGeoMapXYPoly>())
{
    for (const MeshField& f : kMeshFields)
        SetCommandHandler(
            f.id, [this] { OnFieldChanged(); }, EN_CHANGE);
    SetCommandHandler(IDC_AREA, [this] { OpenPolyDlg(); });
    SetCommandHandler(IDC_HELP, [] { CRefHazardMeshUseDlg().DoModal(); });
}

CCmdHazardMeshDlg::~CCmdHazardMeshDlg() = default;

CString CCmdHazardMeshDlg::CountText(const CPrmMesh& mesh)
{
    const int all = mesh.CalcSize();
    if (all == BLANK_INT)
        return CString(u"有効要素数 -");
    return FormatString(CString(u"有効要素数 %d（全 %d 要素）"), mesh.CalcUseSize(nullptr), all);
}

void CCmdHazardMeshDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"メッシュの設定"));
    CFormLayout form(t, 70, 90, 14);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, form.Width() - 21, form.Top(), 14, 14);
    form.Heading(CString(u"メッシュの範囲（平面直角座標）"));
    for (int i = 0; i < 4; ++i)
        form.Edit(kMeshFields[i].id, CString(kMeshFields[i].label), CString(u"m"));
    form.Heading(CString(u"メッシュのピッチ"));
    for (int i = 4; i < 6; ++i)
        form.Edit(kMeshFields[i].id, CString(kMeshFields[i].label), CString(u"m"));
    form.Heading(CString(u"有効範囲"));
    form.Note(CString(), 1, IDC_AREA_TEXT);
    form.Button(IDC_AREA, CString(u"有効範囲の入力..."), 80);
    form.Note(CString(), 1, IDC_COUNT);
    form.Finish();
}

BOOL CCmdHazardMeshDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pManageCore) {
        CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
        m_work->Copy(&hazard.m_PrmMesh);
        // The elements belong to the mesh as it was: the map shows the mesh
        // being edited without them.
        hazard.m_pPrmMesh = m_work.get();
        hazard.m_pPrmElementArray = nullptr;
    }
    m_filling = true;
    for (const MeshField& f : kMeshFields)
        SetDlgItemText(f.id, MeshValueText((*m_work).*f.value));
    m_filling = false;
    ShowArea();
    Redraw();
    return TRUE;
}

void CCmdHazardMeshDlg::OnFieldChanged()
{
    if (m_filling)
        return;
    for (const MeshField& f : kMeshFields) {
        CString text;
        GetDlgItemText(f.id, text);
        double v = BLANK_DOUBLE;
        if (!CCommonCoordEdit::ParseNumber(text, v))
            v = BLANK_DOUBLE;
        (*m_work).*f.value = v;
    }
    ShowArea();
    Redraw();
}

void CCmdHazardMeshDlg::ShowArea()
{
    const CGeoMapXYPoly& area = m_polyDlg ? *m_area : m_work->m_AreaPoly;
    SetDlgItemText(IDC_AREA_TEXT,
        area.GetSize() == 0 ? CString(u"なし（メッシュ全体が有効）")
                            : FormatString(CString(u"頂点 %d 点の多角形"), area.GetSize()));
    SetDlgItemText(IDC_COUNT, CountText(*m_work));
}

void CCmdHazardMeshDlg::OpenPolyDlg()
{
    if (m_polyDlg)
        return;
    m_area->Copy(&m_work->m_AreaPoly, true);
    m_area->m_nClosed = 1;
    m_work->m_pUsePoly = m_area.get();
    m_polyDlg = std::make_unique<CCmdHazardPolyDlg>(this);
    m_polyDlg->SetManageCore(m_pManageCore);
    m_polyDlg->SetPoly(m_area.get(), CString(u"有効範囲の入力"), true, false);
    m_polyDlg->Create(CCmdHazardPolyDlg::IDD, this);
    m_polyDlg->ShowWindow(SW_SHOW);
    EnableHazardControls(*this, false);
    Redraw();
}

void CCmdHazardMeshDlg::ClosePolyDlg(UINT result)
{
    if (!m_polyDlg)
        return;
    if (result == 1) {
        m_work->m_AreaPoly.Copy(m_area.get(), true);
        m_work->m_AreaPoly.m_nClosed = 1;
    }
    m_work->UseThisPoly();
    m_polyDlg.reset();
    EnableHazardControls(*this, true);
    ShowArea();
    Redraw();
}

void CCmdHazardMeshDlg::LButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    if (m_polyDlg)
        m_polyDlg->LButtonDown(di, flags, pt);
}

void CCmdHazardMeshDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CCmdHazardMeshDlg::GiveBack()
{
    m_work->UseThisPoly();
    if (m_pManageCore)
        m_pManageCore->SetPrmPtrHazard();
    Redraw();
}

void CCmdHazardMeshDlg::OnOK()
{
    if (m_polyDlg)
        return;
    for (const MeshField& f : kMeshFields) {
        CString text;
        GetDlgItemText(f.id, text);
        double v = 0;
        if (!CString(text).Trim().IsEmpty() && !CCommonCoordEdit::ParseNumber(text, v)) {
            AfxMessageBox(CString(f.label) + CString(u"は数値（m）で入力してください。"), MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* field = GetDlgItem(f.id))
                GotoDlgCtrl(field);
            return;
        }
    }
    OnFieldChanged();
    CPrmMesh& mesh = *m_work;
    if (!mesh.IsValid(true) || mesh.m_dPitchX < 0 || mesh.m_dPitchY < 0) {
        AfxMessageBox(CString(u"メッシュの範囲は X、Y とも異なる2つの隅で、ピッチは 0 より大きい値（m）で入力して"
                              u"ください。"),
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (mesh.IsOverSize(mesh.CalcUseSize(nullptr), true))
        return;
    if (m_pManageCore) {
        CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
        // An unchanged mesh keeps its elements and the points they were
        // given; corners typed the other way round are the same mesh.
        CPrmMesh normal;
        normal.Copy(&mesh);
        normal.Normalize();
        if (!hazard.m_PrmMesh.IsSame(&normal) || hazard.m_PrmElementArray.GetSize() == 0) {
            hazard.m_PrmMesh.Copy(&mesh);
            hazard.m_PrmMesh.SetModify(true);
            hazard.m_PrmMesh.Normalize();
            hazard.CreateElement();
            m_pManageCore->CalcHazard();
        }
    }
    GiveBack();
    CCommandDlg::OnOK();
}

void CCmdHazardMeshDlg::OnCancel()
{
    if (m_polyDlg)
        return;
    GiveBack();
    CCommandDlg::OnCancel();
}
