#include "dialogs/project/SetPlaceSelectDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

namespace {

CPrmAnalyzeArray* DrawnPoints(CManageCore* core)
{
    return core ? core->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray : nullptr;
}

} // namespace

CSetPlaceSelectDlg::CSetPlaceSelectDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CSetPlaceSelectDlg::~CSetPlaceSelectDlg() = default;

void CSetPlaceSelectDlg::SetManageCore(CManageCore* core, int mode)
{
    m_pManageCore = core;
    m_nMode = mode;
    const CPrmAnalyzeArray* points = DrawnPoints(core);
    m_nChoice = points ? points->GetSelIndex() : -1;
}

void CSetPlaceSelectDlg::SetChoice(int index)
{
    m_nChoice = index;
    if (m_grid.GetSafeHwnd() && index >= 0 && index < m_grid.GetMaxRows())
        m_grid.SetActiveCell(1, index + 1);
}

void CSetPlaceSelectDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"解析地点の選択"));
    t.SetSize(200, 200);
    t.Add(IDC_LIST, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 186, 164);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 81, 179, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 139, 179, 54, 14);
}

void CSetPlaceSelectDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_LIST, m_grid); }

BOOL CSetPlaceSelectDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const CPrmAnalyzeArray* points = DrawnPoints(m_pManageCore);
    const int n = points ? points->GetSize() : 0;
    m_grid.SetReDraw(FALSE);
    m_grid.SetMaxCols(2);
    m_grid.SetMaxRows(n);
    m_grid.SetColHeaderRows(1);
    m_grid.SetColWidth(SS_HEADER, 0.5);
    m_grid.SetColWidth(1, 5);
    m_grid.SetColWidth(2, 24);
    m_grid.SetOperationMode(SS_OP_MODE_ROWMODE);
    m_grid.SetSelBackColor(0xFFFFDB);
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"No."));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"地点名"));
    for (int i = 0; i < n; ++i) {
        SprSetInt(&m_grid, 1, i + 1, i + 1, CString());
        SprSetText(&m_grid, 2, i + 1, points->GetAt(i)->Name());
    }
    SprSetBlockLock(&m_grid, 1, 1, 2, n, true);
    m_grid.SetReDraw(TRUE);
    if (m_nChoice >= 0 && m_nChoice < n)
        m_grid.SetActiveCell(1, m_nChoice + 1);
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        if (newRow > 0)
            m_nChoice = int(newRow) - 1;
    };
    return TRUE;
}

void CSetPlaceSelectDlg::OnOK()
{
    CPrmAnalyzeArray* points = DrawnPoints(m_pManageCore);
    if (points && m_nChoice >= 0 && m_nChoice < points->GetSize())
        points->SetSelAnalyze(m_nChoice);
    CCommandDlg::OnOK();
}
