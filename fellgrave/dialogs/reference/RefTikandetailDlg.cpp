/*
 * Shows the replacement-ratio rows of the selected countermeasure in one grid and their maximum in
 * a small second one. The core must be set before the dialog opens, because the opening fills both
 * grids from it. The checkbox changes the display flags and runs the same fill again, so the flags
 * are the one state that steers what is shown.
 */
#include "dialogs/reference/RefTikandetailDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "countermeasure/PrmMeasure.h"
#include "dialogs/reference/RefMeasure.h"
#include "dialogs/reference/RefSoilGridLayout.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "stage/DspExmData.h"
#include "stage/SpreadHelpers.h"

CRefTikandetailDlg::CRefTikandetailDlg(CWnd* parent)
    : CRefResizableDlg(IDD, parent)
{
    SetCommandHandler(IDC_SHOW_LAYERS, [this] { OnShowLayers(); });
}

CRefTikandetailDlg::~CRefTikandetailDlg() = default;

void CRefTikandetailDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    // The measure is looked up once, here; a later change of selection is not followed until this
    // is called again.
    m_pMeasure = RefSelectedMeasure(core);
}

void CRefTikandetailDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"置換率詳細"));
    t.SetSize(620, 262);
    t.Add(IDC_SHOW_LAYERS, ControlKind::CheckBox, CString(u"地層を表示する"), WS_TABSTOP, 7, 9, 80, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 24, 606, 188);
    t.Add(IDC_MAX_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 218, 80, 18);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 563, 241, 50, 14);
}

void CRefTikandetailDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_MAX_GRID, m_maxGrid);
}

BOOL CRefTikandetailDlg::OnInitDialog()
{
    CRefResizableDlg::OnInitDialog();
    // The box has to start out agreeing with the flags, whose value 2 is the part it switches.
    CheckDlgButton(IDC_SHOW_LAYERS, (m_nFlags & 2) ? BST_CHECKED : BST_UNCHECKED);
    RefLayoutChikanGrid(&m_grid);
    CSpread7* small = &m_maxGrid;
    small->SetMaxCols(2);
    small->SetMaxRows(1);
    // With no column headers and one row header, the single row reads as a label followed by its
    // value.
    small->SetColHeaderRows(0);
    small->SetRowHeaderCols(1);
    small->SetColWidth(2, 9);
    // Column 2 alone holds a value, the largest ratio.
    SprSetColHidden(small, 1, true);
    RefSetGridColors(small);
    SprSetText(small, SS_HEADER, 1, CString(u"最大値"));
    SprSetBlockLock(small, SS_ALL, SS_ALL, SS_ALL, SS_ALL, true);
    Fill();
    BeginLayout(160);
    AddCtrl(&m_grid, false, false, false, true, true);
    AddCtrl(&m_maxGrid, false, true, false, false, false);
    AddCtrl(IDOK, false, true, false, false, false);
    SuspendWhileSizing(&m_grid);
    EndLayout();
    return TRUE;
}

// Runs on opening and on each change of the checkbox. Without a measure, a core or an analysis
// point it returns early and leaves the grids as they are.
void CRefTikandetailDlg::Fill()
{
    if (!m_pMeasure || !m_pManageCore)
        return;
    const CPrmMes* mes = m_pMeasure->GetMes();
    // Without mes the lookup is skipped and point stays null, so one test covers both cases.
    CPrmAnapack* point = mes ? m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAtAnaID(mes->anaID) : nullptr;
    if (!point)
        return;
    // A method other than C shows the columns of the corrected N increment.
    const int method = m_pMeasure->scp.design;
    CDspExmData::PreControlChikanData(&m_grid, method);
    CDspExmData::SetChikanData(&m_grid, point, &m_pMeasure->scpRes.GetScpAsByFL(), method, m_nFlags,
        mes->GetDepthUp(point), mes->GetDepthDw(point), true);
    m_maxGrid.SetReDraw(FALSE);
    SprSetDoubleColor(&m_maxGrid, 2, 1, RGB(255, 0, 0), m_pMeasure->scpRes.GetMaxAs(), 4, CString());
    m_maxGrid.SetReDraw(TRUE);
}

void CRefTikandetailDlg::OnShowLayers()
{
    // The value 1 is kept in both cases; only the 2 comes and goes.
    m_nFlags = IsDlgButtonChecked(IDC_SHOW_LAYERS) ? 3 : 1;
    Fill();
}
