/*
 * Runs the reduction-factor dialog for three families, which differ in width, table layout, help
 * and detail dialogs. Each change of the soft-stratum switch or depth goes through UpdateDE: the
 * fields are stored in the shown point of a working copy, DE is recalculated there, and the screen
 * is refilled. Moving to another point, printing and closing pass the shown point to ApplyPoint,
 * which remembers in m_bWritten that something reached the core. SetManageCore has to run before
 * the window is created.
 */
#include "dialogs/liquefaction/CmdLiquidDeDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefDeRoadDlg.h"
#include "dialogs/reference/RefLiquidResultDeRoadDlg.h"
#include "framework/WaitCursor.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/ManageCore.h"

CCmdLiquidDeBaseDlg::CCmdLiquidDeBaseDlg(UINT idd, DeVariant variant, int cx, CWnd* parent)
    : CCommandDlg(idd, parent, WM_CLOSE_DLG)
    , m_variant(variant)
    , m_cx(cx)
    , m_table(variant)
{
    SetCommandHandler(IDC_PREV, [this] { MovePoint(-1); });
    SetCommandHandler(IDC_NEXT, [this] { MovePoint(1); });
    SetCommandHandler(IDC_CHOOSE, [this] { OnChoosePoint(); });
    SetCommandHandler(IDC_SOFT, [this] {
        // The depth field is switched first, so it already fits the box when UpdateDE reads both
        // and refills the screen.
        EnableSoftDepth(IsDlgButtonChecked(IDC_SOFT) == BST_CHECKED);
        UpdateDE();
    });
    SetCommandHandler(
        IDC_SOFT_DEPTH, [this] { UpdateDE(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_SOFT_HELP, [this] { OnSoftHelp(); });
    SetCommandHandler(IDC_TABLE_HELP, [this] { OnTableHelp(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
}

CCmdLiquidDeBaseDlg::~CCmdLiquidDeBaseDlg() = default;

void CCmdLiquidDeBaseDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_points.Copy(core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray, core->m_Core.GetType(), true);
    // CloseDialog sets this back to 0, and both OnOK and OnCancel end there.
    core->m_Core.m_PrintInfo.bJudge = 1;
}

void CCmdLiquidDeBaseDlg::LayoutDialog(CDialogTemplate& t)
{
    // The width comes from the subclass, and the controls on the right are placed from it. At 363
    // the grid is 349 wide and the close button starts at 296; at 481 these become 467 and 414.
    const int cx = m_cx;
    const int cy = 375;
    t.SetCaption(CString(u"土層の低減係数"));
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 62, 7, 160, 14);
    t.Add(IDC_SOFT, ControlKind::CheckBox, CString(u"ごく軟弱な土層を指定する（DE=0となる）"), WS_TABSTOP, 7, 28, 170,
        10);
    t.Add(IDC_SOFT_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 180, 26, 14, 14);
    t.Add(IDC_DEPTH_LABEL, ControlKind::Static, CString(u"調査時地表面からの深度 ="), 0, 18, 45, 96, 10);
    t.Add(IDC_SOFT_DEPTH, ControlKind::Edit, CString(), WS_TABSTOP, 116, 43, 40, 14);
    t.Add(IDC_DEPTH_UNIT, ControlKind::Static, CString(u"(m)"), 0, 159, 45, 14, 10);
    t.Add(IDC_DEPTH_PLAN, ControlKind::Static, CString(u"(地表面から ##.###(m))"), 0, 176, 45, 100, 10);
    t.Add(IDC_TABLE_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, cx - 95, 43, 14, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細（深度別）"), WS_TABSTOP, cx - 77, 43, 70, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 62, cx - 14, cy - 88);
    t.Add(IDC_ALL_BORINGS, ControlKind::CheckBox, CString(u"全ボーリング一括"), WS_TABSTOP, cx - 220, cy - 19, 80, 10);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, cx - 134, cy - 21, 60, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 67, cy - 21, 60, 14);
}

void CCmdLiquidDeBaseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_SOFT_DEPTH, m_softDepth);
    DDX_Control(dx, IDC_SOFT_HELP, m_softHelp);
    DDX_Control(dx, IDC_TABLE_HELP, m_tableHelp);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CCmdLiquidDeBaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitGrid();
    RefreshGrid();
    UpdateButtons();
    return TRUE;
}

void CCmdLiquidDeBaseDlg::InitGrid()
{
    m_softHelp.SetBitmaps(5073, 5072, false);
    m_tableHelp.SetBitmaps(5073, 5072, false);
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_softDepth.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_table.InitGrid(&m_grid);
}

void CCmdLiquidDeBaseDlg::RefreshGrid()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_name.SetText(p->Name());
    CheckDlgButton(IDC_SOFT, p->bSoft() ? BST_CHECKED : BST_UNCHECKED);
    m_softDepth.SetDouble(p->DepthSoft());
    EnableSoftDepth(p->bSoft() != 0);
    const double plan = p->DepthSoftPlan();
    // The depth from the planned surface appears only if the point has a model setting other than
    // 0 and the value is valid. Otherwise the label is hidden, so the "##.###" of the template is
    // not seen for a shown point.
    const bool showPlan = p->Model() != 0 && IsValidValue(plan);
    if (CWnd* label = GetDlgItem(IDC_DEPTH_PLAN)) {
        label->ShowWindow(showPlan ? SW_SHOW : SW_HIDE);
        if (showPlan)
            label->SetWindowText(CString(u"(地表面から ") + FormatDouble(plan, 3) + CString(u"(m))"));
    }
    m_table.Fill(&m_grid, *p, m_pManageCore->GetDataRef());
}

void CCmdLiquidDeBaseDlg::UpdateButtons() { UpdatePagingButtons(*this, m_points); }

void CCmdLiquidDeBaseDlg::StoreInput()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // The depth is stored even with the switch off, so RefreshGrid puts the same number back into
    // the disabled field.
    p->SetDepthSoft(m_softDepth.GetDouble());
    p->SetbSoft(IsDlgButtonChecked(IDC_SOFT) == BST_CHECKED ? 1 : 0);
}

// Adds the data exchange to StoreInput. OnPrint calls StoreInput directly and does without the
// exchange.
void CCmdLiquidDeBaseDlg::GetInput()
{
    UpdateData(TRUE);
    StoreInput();
}

// Works on the point in the working copy; the core gets the result only through ApplyPoint or the
// copy made on closing. RemoveCalcFlag has to stay ahead of CalcDE, which works on the flags it
// leaves.
void CCmdLiquidDeBaseDlg::RecalcDE()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    p->RemoveCalcFlag(0, 0, 1);
    p->CalcDE(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

void CCmdLiquidDeBaseDlg::UpdateDE()
{
    GetInput();
    RecalcDE();
    RefreshGrid();
}

// The depth field becomes both disabled and read-only when off, and its three labels follow it.
void CCmdLiquidDeBaseDlg::EnableSoftDepth(bool on)
{
    m_softDepth.EnableWindow(on);
    m_softDepth.SetReadOnlyMode(!on);
    for (int id : {IDC_DEPTH_LABEL, IDC_DEPTH_UNIT, IDC_DEPTH_PLAN})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
}

// m_bWritten is only ever set here, never cleared, so one successful write decides the result code
// at closing.
bool CCmdLiquidDeBaseDlg::ApplyPoint()
{
    if (!ApplyShownPoint(m_points, m_pManageCore, false))
        return false;
    m_bWritten = true;
    return true;
}

void CCmdLiquidDeBaseDlg::MovePoint(int step)
{
    const int index = m_points.GetSelIndex() + step;
    // From the first point, a step of -1 gives index -1 and the call ends before input is read or
    // applied.
    if (index < 0 || index >= m_points.GetSize())
        return;
    // Input is stored and applied while the old point is still selected. After SetSelAnalyze the
    // same fields would be written to the new point.
    GetInput();
    ApplyPoint();
    m_points.SetSelAnalyze(index);
    SelectPointInCore(m_pManageCore, index);
    UpdateButtons();
    RefreshGrid();
}

void CCmdLiquidDeBaseDlg::RefreshResult()
{
    GetInput();
    ApplyPoint();
    // The core's selection has already moved, so only the working copy follows it; unlike
    // MovePoint, nothing is selected in the core here.
    m_points.SetSelAnalyze(m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray->GetSelIndex());
    UpdateButtons();
    RefreshGrid();
}

void CCmdLiquidDeBaseDlg::OnChoosePoint()
{
    int index = -1;
    if (!ChoosePointInCore(m_pManageCore, index))
        return;
    GetInput();
    ApplyPoint();
    m_points.SetSelAnalyze(index);
    SelectPointInCore(m_pManageCore, index);
    UpdateButtons();
    RefreshGrid();
}

void CCmdLiquidDeBaseDlg::OnDetail()
{
    {
        CWaitCursor wait;
        RecalcDE();
    }
    // Taking the dialog by reference keeps the derived object whole, so one lambda serves all
    // three families without slicing.
    auto run = [this](CRefLiquidResultDeRoadDlg&& dlg) {
        dlg.SetAnapack(m_pManageCore, Shown());
        dlg.DoModal();
    };
    switch (m_variant) {
    case DeVariant::Road:
        run(CRefLiquidResultDeRoadDlg());
        break;
    case DeVariant::RoadH24:
        run(CRefLiquidResultDeRoadH24Dlg());
        break;
    case DeVariant::Water:
        run(CRefLiquidResultDeWaterDlg());
        break;
    }
}

void CCmdLiquidDeBaseDlg::OnSoftHelp()
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"軟弱な土層について"));
    dlg.SetBitmap(m_variant == DeVariant::RoadH24 ? 5169 : 5167, 0);
    dlg.DoModal();
}

void CCmdLiquidDeBaseDlg::OnTableHelp()
{
    // The Water dialog is supplied through SetData and the other two through SetManageCore, so
    // each case builds its own.
    if (m_variant == DeVariant::Water) {
        CRefDeWaterDlg dlg;
        dlg.SetData(m_pManageCore);
        dlg.DoModal();
    } else if (m_variant == DeVariant::RoadH24) {
        CRefDeRoadH24Dlg dlg;
        dlg.SetManageCore(m_pManageCore);
        dlg.DoModal();
    } else {
        CRefDeRoadDlg dlg;
        dlg.SetManageCore(m_pManageCore);
        dlg.DoModal();
    }
}

void CCmdLiquidDeBaseDlg::OnPrint()
{
    // Printing all borings hands over to the helper at once; the check, the storing and the
    // selection below serve the single point only.
    if (IsDlgButtonChecked(IDC_ALL_BORINGS) == BST_CHECKED) {
        PrintAllBorings(m_pManageCore, 0);
        return;
    }
    int motionSlots[3];
    for (int k = 0; k < m_table.SlotCount(); ++k)
        motionSlots[k] = m_table.Slot(k);
    // Only the slots the table uses are checked. A reported error ends the print before anything
    // is stored or written back.
    if (ReportInputError(
            Shown(), motionSlots, m_table.SlotCount(), m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake.bQuake))
        return;
    StoreInput();
    ApplyPoint();
    // The report prints the core's selected point: make it the one shown,
    // whatever the map picked meanwhile.
    SelectPointInCore(m_pManageCore, m_points.GetSelIndex());
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdLiquidDeBaseDlg::OnOK()
{
    GetInput();
    CloseDialog();
}

// Does not read the fields again, but changes that UpdateDE already put into the working copy are
// still kept.
void CCmdLiquidDeBaseDlg::OnCancel() { CloseDialog(); }

void CCmdLiquidDeBaseDlg::CloseDialog()
{
    m_pManageCore->m_Core.m_PrintInfo.bJudge = 0;
    CPrmAnalyzeArray& core = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    const bool applied = ApplyPoint();
    // After an earlier write-back with no change since, applied is false but m_bWritten is true,
    // so the close still reports 1. The comparison also catches differences in points other than
    // the one shown.
    if (applied || m_bWritten || !m_points.IsSame(core, false)) {
        core.Copy(m_points, m_pManageCore->m_Core.GetType(), false);
        core.SetModify();
        EndAndClose(IDOK, 1);
        return;
    }
    EndAndClose(IDCANCEL, 2);
}
