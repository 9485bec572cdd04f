#include "dialogs/section/CmdArcTypeDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "dialogs/section/CmdArcDlg.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"
#include "stability/PrmArc.h"

namespace {

void SendMain(UINT message, WPARAM w = 0)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(message, w, 0);
}

} // namespace

CCmdArcTypeDlg::CCmdArcTypeDlg(int kind, CWnd* parent)
    : CDialog(ArcTypePageOf(kind).idd, parent)
    , m_form(kind, m_first, m_second)
{
    SetCommandHandler(IDC_POLYGON_CHECK, [this] { OnPolygonCheck(); });
    SetCommandHandler(IDC_POLYGON, [this] { OnPolygon(); });
}

CCmdArcTypeDlg::~CCmdArcTypeDlg() = default;

void CCmdArcTypeDlg::SetArcData(CPrmArc* arc, CCmdArcDlg* host, CManageCore* core)
{
    m_arc = arc;
    m_host = host;
    m_form.SetArc(arc, m_form.GetSide(), core ? &core->m_Core.m_CoreMeasure.m_CaseArray.m_rounding : nullptr);
}

void CCmdArcTypeDlg::LayoutDialog(CDialogTemplate& t)
{
    const ArcTypePage& page = m_form.Page();
    t.SetStyle(WS_CHILD);
    t.SetFont(CString(u"MS Shell Dlg"), 8);
    t.SetSize(280, 125);
    t.Add(page.pictureId, ControlKind::Picture, CString(), SS_CENTERIMAGE, 3, 3, 66, 119);
    t.Add(IDC_FIRST_LABEL, ControlKind::Static, CString(page.firstLabel), 0, 74, 4, 202, 8);
    t.Add(page.firstGridId, ControlKind::Grid, CString(), WS_TABSTOP, 74, 14, 202, 40);
    int y = 58;
    if (page.polygon) {
        t.Add(IDC_POLYGON_CHECK, ControlKind::CheckBox, CString(u"中心範囲を多角形で規制"), WS_TABSTOP, 74, y + 2, 120,
            10);
        t.Add(IDC_POLYGON, ControlKind::PushButton, CString(u"多角形入力"), WS_TABSTOP, 200, y, 60, 14);
        y += 18;
    }
    const bool twoRows = page.kind == 2 || page.kind == 4;
    t.Add(IDC_SECOND_LABEL, ControlKind::Static, CString(page.secondLabel), 0, 74, y, 202, 8);
    t.Add(page.secondGridId, ControlKind::Grid, CString(), WS_TABSTOP, 74, y + 10, 202, twoRows ? 40 : 28);
}

void CCmdArcTypeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_form.Page().firstGridId, m_first);
    DDX_Control(dx, m_form.Page().secondGridId, m_second);
}

BOOL CCmdArcTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_form.SetupGrids();
    HookGrid(m_first, 0);
    HookGrid(m_second, 1);
    return FALSE;
}

void CCmdArcTypeDlg::HookGrid(CSpread7& grid, int target)
{
    grid.OnChange = [this](long, long) {
        ReadControls();
        SendMain(WM_APP_REDRAW);
    };
    grid.OnKeyDown = [this, &grid](short& key, short) {
        if (key != VK_DELETE || grid.GetEditMode() || !m_host)
            return;
        m_host->DeleteSelection(&grid);
        SendMain(WM_APP_REDRAW);
        key = 0;
    };
    grid.OnClick = [this, target](long, long) { m_form.SetTarget(target); };
}

void CCmdArcTypeDlg::SetSide(int side)
{
    m_form.SetSide(side);
    ShowPicture();
}

void CCmdArcTypeDlg::ShowPicture()
{
    const ArcTypePage& page = m_form.Page();
    if (GetSafeHwnd())
        ShowRefPicture(this, page.pictureId, m_form.GetSide() == 0 ? page.leftBitmap : page.rightBitmap);
}

void CCmdArcTypeDlg::UpdateControls()
{
    m_form.Fill();
    if (!m_form.Page().polygon || !GetSafeHwnd())
        return;
    const CArcSet* set = m_form.Set();
    const bool restricted = set && set->bRestrict != 0;
    CheckDlgButton(IDC_POLYGON_CHECK, restricted ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* button = GetDlgItem(IDC_POLYGON))
        button->EnableWindow(restricted);
}

void CCmdArcTypeDlg::ReadControls()
{
    m_form.Read();
    if (!m_form.Page().polygon || !GetSafeHwnd())
        return;
    if (CArcSet* set = m_form.Set())
        set->bRestrict = IsDlgButtonChecked(IDC_POLYGON_CHECK) == BST_CHECKED ? 1 : 0;
}

void CCmdArcTypeDlg::SetCmdPos(double x, double y)
{
    m_form.SetCmdPos(x, y);
    ReadControls();
}

void CCmdArcTypeDlg::OnPolygonCheck()
{
    if (CWnd* button = GetDlgItem(IDC_POLYGON))
        button->EnableWindow(IsDlgButtonChecked(IDC_POLYGON_CHECK) == BST_CHECKED);
    ReadControls();
}

void CCmdArcTypeDlg::OnPolygon()
{
    if (!m_arc || !m_host)
        return;
    // The polygon editor edits the chosen setting of the side it is told.
    m_arc->nSide = m_form.GetSide();
    m_arc->GetAreaSet(m_form.GetSide())->nChoiceKind = uint32_t(m_form.GetKind());
    SendMain(WM_OPEN_POLYGON, WPARAM(m_host->GetArcIndex()));
    SendMain(WM_APP_REDRAW);
}

BOOL CCmdArcTypeDlg::PreTranslateMessage(MSG* msg)
{
    // The grid that has the focus (and no open cell) takes the next click.
    if (m_form.Page().target && msg->message == WM_KEYDOWN) {
        CWnd* focus = GetFocus();
        if (focus == &m_first && !m_first.GetEditMode())
            m_form.SetTarget(0);
        else if (focus == &m_second && !m_second.GetEditMode())
            m_form.SetTarget(1);
    }
    // Enter and Escape are the host's: a page has no OK or Cancel.
    return FALSE;
}
