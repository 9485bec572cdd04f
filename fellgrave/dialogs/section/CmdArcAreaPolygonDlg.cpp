/*
 * Lets the user edit the polygon that limits the slip-circle centres, directly in the case.
 * SetManageCore finds the polygon and has to run before the dialog opens, because OnInitDialog
 * takes the backup and fills the grid from it. From then on a grid edit goes through ReadPolygon,
 * while clicks on the section and menu commands go through m_points; both ask the main window for
 * a redraw. Closing compares the polygon with the backup or restores it, then brings the host
 * dialog back.
 */
#include "dialogs/section/CmdArcAreaPolygonDlg.h"

#include "dialogs/section/ArcLineForm.h"
#include "dialogs/section/CmdArcDlg.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"

namespace {

void Redraw()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

} // namespace

CCmdArcAreaPolygonDlg::CCmdArcAreaPolygonDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    m_toMainWindow = true;
    m_points.SetTracksBase(false);
}

CCmdArcAreaPolygonDlg::~CCmdArcAreaPolygonDlg() = default;

void CCmdArcAreaPolygonDlg::SetManageCore(CCmdArcDlg* host, CCase* activeCase, int arc)
{
    m_pHost = host;
    m_pCase = activeCase;
    m_nArc = arc;
    // The pointer stays null when there is no case, when arc is not 0 or 1, or when the side's
    // current kind has no range set. The other methods test it, so the dialog then opens with
    // nothing to edit.
    m_pPolygon = nullptr;
    if (activeCase && arc >= 0 && arc < 2) {
        CPrmArc& range = activeCase->m_prmArc[arc];
        if (CArcSet* set = range.GetCurrentKindRange(range.nSide))
            m_pPolygon = &set->polyRestrict;
    }
    m_points.SetLine(m_pPolygon);
}

void CCmdArcAreaPolygonDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"中心範囲の規制"));
    t.SetFont(CString(u"MS Shell Dlg"), 8);
    t.SetSize(133, 245);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 119, 212);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 22, 224, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 76, 224, 50, 14);
}

void CCmdArcAreaPolygonDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CCmdArcAreaPolygonDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The backup must be taken before the handlers below are hooked, since they write straight
    // into the polygon.
    if (m_pPolygon)
        m_backup.Copy(m_pPolygon);
    m_grid.SetSelBackColor(0xFFFFDB);
    if (m_pHost)
        m_pHost->ShowWindow(SW_HIDE);
    m_points.SetupGrid();
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"X"));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"Y"));
    m_points.LoadGrid();

    m_grid.OnChange = [this](long col, long row) {
        if (col > 0 && row > 0)
            ReadPolygon();
    };
    // Delete clears the selected cells unless a cell is being edited, where the key belongs to the
    // text. Setting key to 0 keeps the grid from handling it a second time.
    m_grid.OnKeyDown = [this](short& key, short) {
        if (key != VK_DELETE || m_grid.GetEditMode())
            return;
        m_points.ClearSelection();
        ReadPolygon();
        key = 0;
    };
    // The cursor goes at most one row below the last vertex.
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL& cancel) {
        // Rows below 1 hold no vertex, so the row limit does not apply to them.
        if (newRow < 1)
            return;
        if (!CArcLineForm::CanEnterRow(m_pPolygon ? m_pPolygon->GetSize() : 0, newRow))
            cancel = TRUE;
        else
            Redraw();
    };
    return TRUE;
}

void CCmdArcAreaPolygonDlg::ReadPolygon()
{
    m_points.SaveGrid();
    Redraw();
}

void CCmdArcAreaPolygonDlg::SetCmdPos(double x, double y)
{
    if (m_pPolygon && m_points.SetCmdPos(x, y, false))
        Redraw();
}

void CCmdArcAreaPolygonDlg::RunMenuCommand(UINT id)
{
    if (m_pPolygon && m_points.RunMenuCommand(id))
        Redraw();
}

void CCmdArcAreaPolygonDlg::OnContextMenu(CWnd*, CPoint screen)
{
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (rect.PtInRect(screen))
        RunMenuCommand(CPointGrid::TrackMenu(this, screen));
}

void CCmdArcAreaPolygonDlg::ShowHost()
{
    Redraw();
    if (m_pHost)
        m_pHost->ShowWindow(SW_SHOW);
}

void CCmdArcAreaPolygonDlg::OnOK()
{
    // The grid is read once more before the comparison, so that the polygon holds what the grid
    // shows. An unchanged polygon leaves through OnCancel, where copying back the equal backup
    // alters nothing.
    if (m_pPolygon)
        ReadPolygon();
    if (!m_pPolygon || m_pPolygon->IsSame(&m_backup)) {
        OnCancel();
        return;
    }
    ShowHost();
    CCommandDlg::OnOK();
}

void CCmdArcAreaPolygonDlg::OnCancel()
{
    // The polygon is restored before ShowHost, because ShowHost redraws the section and would
    // otherwise draw the abandoned vertices.
    if (m_pPolygon)
        m_pPolygon->Copy(&m_backup);
    ShowHost();
    CCommandDlg::OnCancel();
}

BOOL CCmdArcAreaPolygonDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
