/*
 * Shows the core's analysis points in a two-column grid and turns the chosen row into a point ID.
 * The choice is held as a 0-based index, while grid rows start at 1, so each crossing between them
 * adds or subtracts one. SetManageCore sets the starting index before the dialog opens, the grid's
 * handlers keep it current, and OnOK checks it against the list before taking the ID.
 */
#include "dialogs/project/SetPlaceSelectDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

namespace {

// Null when there is no core, and possibly when the core has no list; callers test the result
// before using it.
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

void CSetPlaceSelectDlg::SetManageCore(CManageCore* core, int anaID)
{
    // The given ID is kept because OnOK later decides by its sign whether the core's selection may
    // change.
    m_pManageCore = core;
    m_nGivenID = anaID;
    m_nAnaID = -1;
    CPrmAnalyzeArray* points = DrawnPoints(core);
    m_nChoice = -1;
    if (!points)
        return;
    if (anaID < 0) {
        m_nChoice = points->GetSelIndex();
        return;
    }
    // An ID that matches no point leaves the choice at -1, so no row is preselected and OK asks
    // for one.
    for (int i = 0; i < points->GetSize(); ++i)
        if (points->GetAt(i)->AnaID() == anaID)
            m_nChoice = i;
}

void CSetPlaceSelectDlg::SetChoice(int index)
{
    // Before the grid window exists only the index is stored; OnInitDialog then activates the row.
    // Index 4, for example, becomes grid row 5.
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
        // The point at index 0 goes to row 1 and is shown as number 1; row 0 is the header.
        SprSetInt(&m_grid, 1, i + 1, i + 1, CString());
        SprSetText(&m_grid, 2, i + 1, points->GetAt(i)->Name());
    }
    SprSetBlockLock(&m_grid, 1, 1, 2, n, true);
    m_grid.SetReDraw(TRUE);
    if (m_nChoice >= 0 && m_nChoice < n)
        m_grid.SetActiveCell(1, m_nChoice + 1);
    // Both handlers are attached after the rows are filled and the starting row is activated, so
    // that setup cannot change m_nChoice through them. Header rows are ignored.
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        if (newRow > 0)
            m_nChoice = int(newRow) - 1;
    };
    // A click on the row that is already active leaves no cell, yet it is
    // the user's choice (the first row when the picker opened on no point).
    m_grid.OnClick = [this](long, long row) {
        if (row > 0 && row <= m_grid.GetMaxRows())
            m_nChoice = int(row) - 1;
    };
    return TRUE;
}

void CSetPlaceSelectDlg::OnOK()
{
    CPrmAnalyzeArray* points = DrawnPoints(m_pManageCore);
    // The index is tested again here because SetChoice stores any value without a range check.
    if (!points || m_nChoice < 0 || m_nChoice >= points->GetSize()) {
        AfxMessageBox(CString(u"解析地点を選択してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_nAnaID = points->GetAt(m_nChoice)->AnaID();
    // Only a dialog opened with a negative ID moves the core's selection; otherwise the caller
    // just gets the ID.
    if (m_nGivenID < 0)
        points->SetSelAnalyze(m_nChoice);
    CCommandDlg::OnOK();
}

void CSetPlaceSelectDlg::OnCancel()
{
    m_nAnaID = -1;
    CCommandDlg::OnCancel();
}
