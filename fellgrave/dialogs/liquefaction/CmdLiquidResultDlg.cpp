/*
 * Shows the judgement and PL tables of one analysis point at a time and starts the reference,
 * average-FL and print dialogs from them. The variant found for the type sets the size, the number
 * of motion buttons and the table layout. SetManageCore must run before the dialog opens, since it
 * creates the table helper that InitGrid and RefreshGrid use. Paging moves the selection in the
 * working copy and in the core together, then RefreshGrid redraws everything from the shown point
 * and the checked motion button. The print flags in the core are raised while the dialog is in use
 * and lowered by CloseDialog.
 */
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"

#include "dialogs/countermeasure/PrintInfoEntireDlg.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "dialogs/liquefaction/CmdLiquidAveFlDlg.h"
#include "dialogs/liquefaction/LiquidJudgeTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefLiquidResultFigureDlg.h"
#include "dialogs/reference/RefLiquidResultPLDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/ManageCore.h"

#include <QWidget>

namespace {

// Sent to the main window once the tables have been filled for the first time.
constexpr UINT kRedrawView = 0x800E;

} // namespace

// The type must have a variant, because the lookup result is dereferenced at once. m_v is a
// reference to that entry, not a copy, so the entry has to outlive the dialog.
CCmdLiquidResultBaseDlg::CCmdLiquidResultBaseDlg(int type, CWnd* parent)
    : CCommandDlg(FindResultVariant(type)->idd, parent, WM_CLOSE_DLG, 2, 2)
    , m_v(*FindResultVariant(type))
{
    SetCommandHandler(IDC_PREV, [this] { MovePoint(-1); });
    SetCommandHandler(IDC_NEXT, [this] { MovePoint(1); });
    SetCommandHandler(IDC_CHOOSE, [this] { OnChoosePoint(); });
    // The bound is inclusive: slotCount motions need slotCount + 1 buttons, the extra one being
    // for all motions. With 3 slots the IDs run from 5315 to 5318. The index is captured by value,
    // so each handler keeps its own button.
    for (int i = 0; i <= m_v.slotCount; ++i)
        SetCommandHandler(IDC_QUAKE1 + i, [this, i] {
            m_lastQuake = i;
            ShowQuake(i, false);
        });
    SetCommandHandler(IDC_PL_TABLE, [this] { OnPLTable(); });
    SetCommandHandler(IDC_FL_FIGURE, [this] { OnFLFigure(); });
    SetCommandHandler(IDC_AVE_FL, [this] { OnAveFL(); });
    SetCommandHandler(IDC_HELP, [this] { OnHelp(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_LIST_PRINT, [this] { OnListPrint(); });
}

CCmdLiquidResultBaseDlg::~CCmdLiquidResultBaseDlg() = default;

void CCmdLiquidResultBaseDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    const int type = core->m_Core.GetType();
    m_points.Copy(core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray, type, true);
    // Stays raised while the dialog lives; CloseDialog sets it back to 0.
    core->m_Core.m_PrintInfo.bJudge = 1;
    // Read already here because InitGrid passes m_bCsb to InitOneGrid before RefreshGrid has had a
    // chance to update it. Without a shown point it stays false.
    if (m_v.layout == JudgeLayout::Building) {
        CPrmAnapack* p = Shown();
        m_bCsb = p && p->SoilInspect().bUseCsb() != 0;
    }
    // The soil marks ask the sewer standard's limits for every road type,
    // the building standard's for both building types.
    const int refType = m_v.layout == JudgeLayout::Building ? 3 : 1;
    m_table = std::make_unique<CLiquidJudgeTable>(m_v, core->m_Data.GetDataRef(refType));
}

void CCmdLiquidResultBaseDlg::LayoutDialog(CDialogTemplate& t)
{
    const bool three = m_v.slotCount == 3;
    t.SetCaption(CString(u"液状化の判定"));
    t.SetSize(m_v.cx, m_v.cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 62, 7, 146, 14);
    t.Add(IDC_WATER_CAPTION, ControlKind::Static, CString(u"地下水位  h{_w} ="), 0, 216, 9, 62, 10);
    t.Add(IDC_WATER, ControlKind::Edit, CString(), WS_TABSTOP, 278, 7, 36, 14);
    t.Add(0, ControlKind::Static, CString(u"(m)"), 0, 317, 9, 14, 10);
    t.Add(IDC_WATER_PLAN, ControlKind::Static, CString(u"(地表面から ##.###(m))"), 0, 334, 9, 76, 10);
    const int groupWidth = three ? 390 : 250;
    t.Add(IDC_QUAKE_GROUP, ControlKind::GroupBox, CString(m_v.group), 0, 7, 26, groupWidth, 28);
    // The buttons must fit the group box. With 3 slots the fourth starts at 14 + 3 * 94 = 296 and
    // ends at 388, inside the box edge at 397; with 2 slots the third ends at 252, inside 257.
    const int buttonWidth = three ? 92 : 78;
    for (int i = 0; i <= m_v.slotCount; ++i)
        t.Add(IDC_QUAKE1 + i, ControlKind::RadioButton, CString(m_v.buttons[i]),
            DWORD(WS_TABSTOP) | (i == 0 ? DWORD(WS_GROUP) : 0), 14 + i * (buttonWidth + 2), 38, buttonWidth, 10);
    const int plWidth = three ? 175 : 160;
    t.Add(
        IDC_PL_GRID, ControlKind::Grid, CString(), WS_TABSTOP, m_v.cx - 7 - plWidth - 62, 7, plWidth, three ? 52 : 40);
    t.Add(IDC_PL_TABLE, ControlKind::PushButton, CString(u"PL表"), WS_TABSTOP, m_v.cx - 62, 7, 55, 14);
    t.Add(IDC_AVE_FL, ControlKind::PushButton, CString(m_v.aveButton), WS_TABSTOP, m_v.cx - 62, 24, 55, 14);
    t.Add(IDC_FL_FIGURE, ControlKind::PushButton, CString(u"FL図"), WS_TABSTOP, m_v.cx - 62, 41, 55, 14);
    const int gridTop = three ? 64 : 58;
    // Leaves the grid's lower edge at cy - 26, 5 units above the button row at cy - 21. Both
    // judgement grids take this same rectangle.
    const int gridHeight = m_v.cy - gridTop - 26;
    t.Add(IDC_ONE_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, gridTop, m_v.cx - 14, gridHeight);
    t.Add(IDC_ALL_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, gridTop, m_v.cx - 14, gridHeight);
    const int y = m_v.cy - 21;
    if (m_v.hasAllBorings) {
        t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 7, y, 14, 14);
        t.Add(IDC_HELP_LABEL, ControlKind::Static, CString(u"条件不足について"), 0, 24, y + 3, 70, 10);
        t.Add(IDC_ALL_BORINGS, ControlKind::CheckBox, CString(u"全ボーリング一括"), WS_TABSTOP, m_v.cx - 300, y + 2, 80,
            10);
    } else {
        t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, m_v.cx - 79, 24, 14, 14);
    }
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, m_v.cx - 212, y, 60, 14);
    t.Add(IDC_LIST_PRINT, ControlKind::PushButton, CString(u"一覧印刷"), WS_TABSTOP, m_v.cx - 148, y, 60, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, m_v.cx - 67, y, 60, 14);
}

void CCmdLiquidResultBaseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_WATER, m_water);
    DDX_Control(dx, IDC_WATER_CAPTION, m_waterCaption);
    DDX_Control(dx, IDC_WATER_PLAN, m_waterPlan);
    DDX_Control(dx, IDC_PL_GRID, m_plGrid);
    DDX_Control(dx, IDC_ONE_GRID, m_oneGrid);
    DDX_Control(dx, IDC_ALL_GRID, m_allGrid);
    DDX_Control(dx, IDC_HELP, m_help);
}

BOOL CCmdLiquidResultBaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // InitGrid picks the motion and shows the matching grid without filling it, so RefreshGrid has
    // to follow; it relies on the button InitGrid has checked.
    InitGrid();
    RefreshGrid();
    UpdateButtons();
    SendToMainWindow(kRedrawView);
    return TRUE;
}

// Returns a pointer into the core rather than a copy, so each call sees the motions chosen in the
// project at that moment.
const int* CCmdLiquidResultBaseDlg::ChosenSlots() const { return m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake.bQuake; }

void CCmdLiquidResultBaseDlg::InitGrid()
{
    m_help.SetBitmaps(5073, 5072, false);
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_water.SetDoubleMode(5, 3, 0, 99.999, BLANK_DOUBLE);
    m_water.SetReadOnlyMode(true);
    m_waterCaption.SetFontFrom(this);
    m_waterCaption.SetMarkup(TRUE);
    InitPLGrid(&m_plGrid, m_v);
    m_table->InitOneGrid(&m_oneGrid, m_bCsb);
    m_table->InitAllGrid(&m_allGrid);
    // Sized for the largest row of buttons, 3 motions plus the one for all. A variant with more
    // slots would run past the array.
    bool enabled[4] = {true, true, true, true};
    const int sel = InitialQuakeSelection(m_v, ChosenSlots(), enabled);
    for (int i = 0; i <= m_v.slotCount; ++i)
        if (CWnd* b = GetDlgItem(IDC_QUAKE1 + i))
            b->EnableWindow(enabled[i]);
    SetQuakeCheck(sel);
    m_lastQuake = sel;
    // The refill is suppressed here because OnInitDialog fills the tables right afterwards.
    ShowQuake(sel, true);
    // Both tables share one place; only one shows at a time.
    CRect rc;
    // GetWindowRect gives screen coordinates, while MoveWindow on a child control expects the
    // parent's client coordinates, hence the conversion in between.
    m_oneGrid.GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_allGrid.MoveWindow(rc);
}

int CCmdLiquidResultBaseDlg::GetQuakeCheck() const
{
    for (int i = 0; i <= m_v.slotCount; ++i)
        if (IsDlgButtonChecked(IDC_QUAKE1 + i))
            return i;
    return -1;
}

void CCmdLiquidResultBaseDlg::SetQuakeCheck(int selection)
{
    for (int i = 0; i <= m_v.slotCount; ++i)
        CheckDlgButton(IDC_QUAKE1 + i, i == selection ? BST_CHECKED : BST_UNCHECKED);
}

// The selection passed in decides only which grid is visible. RefreshGrid asks the buttons again
// for what to fill, so the checked button must already agree with it.
void CCmdLiquidResultBaseDlg::ShowQuake(int selection, bool noRefill)
{
    const bool all = selection == AllMotionsButton(m_v);
    m_oneGrid.ShowWindow(all ? SW_HIDE : SW_SHOW);
    m_allGrid.ShowWindow(all ? SW_SHOW : SW_HIDE);
    if (!noRefill)
        RefreshGrid();
}

void CCmdLiquidResultBaseDlg::RefreshGrid()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // The Csb switch belongs to the point, so it is fetched again on each refresh and may change
    // when another point is shown.
    if (m_v.layout == JudgeLayout::Building)
        m_bCsb = p->SoilInspect().bUseCsb() != 0;
    m_name.SetText(p->Name());
    m_water.SetDouble(p->hw());
    const double plan = p->DepthWaterPlan();
    // The planned water level appears only for a point whose Model is not 0 and whose depth is a
    // valid value; otherwise the text is hidden, so that the previous point's figure does not
    // remain.
    const bool showPlan = p->Model() != 0 && IsValidValue(plan);
    m_waterPlan.ShowWindow(showPlan ? SW_SHOW : SW_HIDE);
    if (showPlan)
        m_waterPlan.SetWindowText(CString(u"(地表面から ") + FormatDouble(plan, 3) + CString(u"(m))"));

    int selection = GetQuakeCheck();
    // With two motions and no button checked, the first motion's table is filled. With three
    // motions the selection stays -1 and the judgement table is left as it was.
    if (m_v.slotCount == 2 && selection < 0)
        selection = 0;
    // Filled before the test for a missing selection, because the PL table takes all chosen
    // motions and does not depend on the checked button.
    FillPLGrid(&m_plGrid, m_v, *p, ChosenSlots(), *m_pManageCore->m_Core.m_CoreHazard.m_pDataZoning);
    if (selection < 0)
        return;
    if (selection == AllMotionsButton(m_v))
        m_table->Fill(&m_allGrid, *p, -1, m_bCsb);
    else
        m_table->Fill(&m_oneGrid, *p, selection, m_bCsb);
}

void CCmdLiquidResultBaseDlg::UpdateButtons() { UpdatePagingButtons(*this, m_points); }

// Takes over only the core's selected index; the point data in the working copy is not copied
// again. Unlike MovePoint, it has nothing to write back to the core.
void CCmdLiquidResultBaseDlg::RefreshResult()
{
    m_points.SetSelAnalyze(m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray->GetSelIndex());
    UpdateButtons();
    RefreshGrid();
}

void CCmdLiquidResultBaseDlg::MovePoint(int step)
{
    // With 5 points, a step of 1 from index 4 gives 5 and is ignored, as is a step of -1 from
    // index 0.
    const int index = m_points.GetSelIndex() + step;
    if (index < 0 || index >= m_points.GetSize())
        return;
    m_points.SetSelAnalyze(index);
    // The core follows the page, so later calls that work from the core's selection find the same
    // point.
    SelectPointInCore(m_pManageCore, index);
    UpdateButtons();
    RefreshGrid();
}

void CCmdLiquidResultBaseDlg::OnChoosePoint()
{
    int index = -1;
    if (!ChoosePointInCore(m_pManageCore, index))
        return;
    m_points.SetSelAnalyze(index);
    SelectPointInCore(m_pManageCore, index);
    UpdateButtons();
    RefreshGrid();
}

void CCmdLiquidResultBaseDlg::OnPLTable()
{
    // The three-motion variants use a PL dialog of their own; all others share the common one.
    if (m_v.slotCount == 3) {
        CRefLiquidResultPLRoadH24Dlg dlg;
        dlg.SetAnapack(m_pManageCore, Shown());
        dlg.DoModal();
    } else {
        CRefLiquidResultPLDlg dlg;
        dlg.SetAnapack(m_pManageCore, Shown());
        dlg.DoModal();
    }
}

void CCmdLiquidResultBaseDlg::OnFLFigure()
{
    CRefLiquidResultFigureDlg dlg;
    dlg.SetAnapack(m_pManageCore, Shown(), m_points.GetSelIndex());
    dlg.DoModal();
}

void CCmdLiquidResultBaseDlg::OnAveFL()
{
    CPrmAnalyzeArray& core = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    const int type = m_pManageCore->m_Core.GetType();
    // The average-FL dialog is given the core, so the working copy is put there first and both
    // start from the same points. After IDOK the core's list is copied back, which brings the
    // dialog's changes into this one.
    core.Copy(m_points, type, false);
    CCmdLiquidAveFlDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    if (dlg.DoModal() == IDOK)
        m_points.Copy(core, type, true);
}

void CCmdLiquidResultBaseDlg::OnHelp()
{
    // The point's own missing inputs say more than the list of every input
    // the judgement may need.
    const CPrmAnapack* p = Shown();
    // An empty message, whether from a missing point or from complete inputs, leads to the general
    // picture of conditions below.
    const CString missing = p ? MissingInputMessage(m_v, *p, ChosenSlots()) : CString();
    if (!missing.IsEmpty()) {
        AfxMessageBox(missing, MB_OK | MB_ICONINFORMATION);
        return;
    }
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"液状化判定の条件不足"));
    dlg.SetBitmap(5134, 0);
    dlg.DoModal();
}

// Returns true when the point may be printed. A missing point counts as an error and gets the same
// message as bad input.
bool CCmdLiquidResultBaseDlg::CheckInputError()
{
    const CPrmAnapack* p = Shown();
    if (p && !HasInputError(m_v, *p, ChosenSlots()))
        return true;
    AfxMessageBox(InputErrorMessage(), MB_OK);
    return false;
}

bool CCmdLiquidResultBaseDlg::AllBoringsTicked()
{
    // The variant flag is tested first because LayoutDialog creates the check box only for
    // variants that have it.
    return m_v.hasAllBorings && IsDlgButtonChecked(IDC_ALL_BORINGS) == BST_CHECKED;
}

void CCmdLiquidResultBaseDlg::OnPrint()
{
    // The batch run covers every boring and skips the check of the shown point. The second
    // argument tells plain printing (0) from list printing (1).
    if (AllBoringsTicked()) {
        PrintAllBorings(m_pManageCore, 0);
        return;
    }
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    // The flag decides what a failed check leaves behind. If bJudgeList is still 1 from a list
    // print, a variant without the flag resets it to 0 before the check, while one with it returns
    // with the 1 kept.
    if (!m_v.checkBeforeListSwitch)
        info.bJudgeList = 0;
    if (!CheckInputError())
        return;
    info.bJudgeList = 0;
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdLiquidResultBaseDlg::OnListPrint()
{
    if (AllBoringsTicked()) {
        PrintAllBorings(m_pManageCore, 1);
        return;
    }
    if (!CheckInputError())
        return;
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    info.bJudgeList = 1;
    // Only a result of 1 brings up the choice of print items. Cancelling that choice ends the
    // command before the preview opens.
    if (ListPrintMotions(m_v, ChosenSlots(), info) == 1) {
        CPrintInfoEntireDlg items;
        items.SetManageCore(m_pManageCore, 0);
        if (items.DoModal() != IDOK)
            return;
    }
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdLiquidResultBaseDlg::OnOK() { CloseDialog(); }

void CCmdLiquidResultBaseDlg::OnCancel() { CloseDialog(); }

// OK and Cancel both end here, so the dialog reports IDCANCEL either way. The print flags are
// cleared first, so that printing from elsewhere does not still find the judgement selected.
void CCmdLiquidResultBaseDlg::CloseDialog()
{
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    info.bJudge = 0;
    info.bJudgeList = 0;
    EndAndClose(IDCANCEL, 2);
}

BOOL CCmdLiquidResultBaseDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        // Enter moves the focus on instead of pressing the default button, which would close the
        // dialog. The close button and the one-motion grid keep the key, as does an open cell
        // editor in that grid.
        if (focus != GetDlgItem(IDOK) && focus != &m_oneGrid && !m_oneGrid.GetEditMode()) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}
