#include "dialogs/project/CmdHazardPolyDlg.h"

#include "dialogs/project/HazardPolyGrid.h"
#include "dialogs/project/PlanMapPoint.h"
#include "dialogs/reference/RefPictureChoiceDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "map/GeoMapXYPoly.h"
#include "model/ManageCore.h"

CCmdHazardPolyDlg::CCmdHazardPolyDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    , m_edit(std::make_unique<CHazardPolyGrid>(m_grid))
    , m_caption(u"領域の入力")
{
    // The opener is a dialog; the frame answers the close message.
    m_toMainWindow = true;
    SetCommandHandler(IDC_DELETE, [this] { Changed(m_edit->DeleteActiveRow()); });
    SetCommandHandler(IDC_CLEAR, [this] {
        m_edit->ClearAll();
        Changed(true);
    });
    SetCommandHandler(IDC_HELP, [] { CRefPolyUseDlg().DoModal(); });
}

CCmdHazardPolyDlg::~CCmdHazardPolyDlg() = default;

void CCmdHazardPolyDlg::SetPoly(CGeoMapXYPoly* poly, const CString& caption, bool allowEmpty, bool rightClick)
{
    m_pPoly = poly;
    m_caption = caption;
    m_allowEmpty = allowEmpty;
    m_rightClick = rightClick;
    m_backup.reset();
    if (poly) {
        m_backup = std::make_unique<CGeoMapXYPoly>();
        m_backup->Copy(poly, true);
    }
    m_edit->SetPoly(poly);
}

void CCmdHazardPolyDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(m_caption);
    t.SetSize(200, 236);
    CString note(u"地図上をクリックすると頂点を追加します。");
    if (m_rightClick)
        note += CString(u"\n右クリックで最後の頂点を取り消します。");
    t.Add(IDC_NOTE, ControlKind::Static, note, 0, 7, 7, 168, 20);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, 179, 7, 14, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 30, 186, 160);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"行削除"), WS_TABSTOP, 7, 196, 50, 14);
    t.Add(IDC_CLEAR, ControlKind::PushButton, CString(u"全削除"), WS_TABSTOP, 61, 196, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 85, 215, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 141, 215, 52, 14);
}

void CCmdHazardPolyDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CCmdHazardPolyDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_grid.SetReDraw(FALSE);
    m_edit->SetupGrid();
    m_grid.SetSelBackColor(0xFFFFDB);
    m_edit->LoadGrid();
    m_grid.SetReDraw(TRUE);
    m_grid.OnChange = [this](long, long) {
        m_edit->SaveGrid();
        Changed(true);
    };
    return TRUE;
}

void CCmdHazardPolyDlg::Changed(bool changed)
{
    if (changed && m_pManageCore)
        m_pManageCore->Invalidate();
}

bool CCmdHazardPolyDlg::AddPoint(const CGeoMapXY& pt)
{
    const bool added = m_edit->AppendPoint(pt);
    Changed(added);
    return added;
}

void CCmdHazardPolyDlg::LButtonDown(CDrawInfo* di, UINT, CPoint pt)
{
    if (di)
        AddPoint(PlanMapPoint(di, pt));
}

void CCmdHazardPolyDlg::RButtonDown(CDrawInfo*, UINT, CPoint) { Changed(m_edit->RemoveLastPoint()); }

void CCmdHazardPolyDlg::OnOK()
{
    const CString why = m_edit->Check(m_allowEmpty);
    if (!why.IsEmpty()) {
        AfxMessageBox(why, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_edit->SaveGrid();
    CCommandDlg::OnOK();
}

void CCmdHazardPolyDlg::OnCancel()
{
    if (m_pPoly && m_backup)
        m_pPoly->Copy(m_backup.get(), true);
    CCommandDlg::OnCancel();
}
