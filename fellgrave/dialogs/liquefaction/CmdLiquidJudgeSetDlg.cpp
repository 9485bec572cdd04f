/*
 * Lists the judgement records of one analysis point in a grid and lets the user set, by hand, the
 * choices in its rows. Data runs in a circle through the point that Shown() returns: FillPage
 * makes records from it and fills the grid and check boxes, and ReadPage makes the records again
 * to carry the grid's choices back. The records are temporary, so the point alone keeps the state
 * between the two. Handlers that change what is listed store their input first and fill last,
 * because filling replaces the grid's content.
 */
#include "dialogs/liquefaction/CmdLiquidJudgeSetDlg.h"

#include "dialogs/liquefaction/LiquidJudgeSetTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/PrmJudge.h"

#include <QWidget>

using namespace judgesettable;

CCmdLiquidJudgeSetDlg::CCmdLiquidJudgeSetDlg(CWnd* parent)
    : CCmdLiquidPointDlg(IDD, parent)
{
    // The id is captured by value because the handler runs long after the loop variable is gone;
    // it tells OnShowSwitch which of the three boxes was clicked.
    for (int id : {IDC_SHOW_SOIL, IDC_SHOW_N, IDC_SHOW_TEST})
        SetCommandHandler(id, [this, id] { OnShowSwitch(id); });
    SetCommandHandler(IDC_BY_HAND, [this] { OnByHand(); });
    // The layer boundaries the list shows, explained.
    SetCommandHandler(IDC_HELP, [] { CRefCommonDlg::Explain(CString(), CRefCommonDlg::IDB_TEMPLATE_PICTURE); });
}

CCmdLiquidJudgeSetDlg::~CCmdLiquidJudgeSetDlg() = default;

void CCmdLiquidJudgeSetDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 560;
    const int cy = 300;
    t.SetCaption(CString(u"判定設定"));
    t.SetStyle(WS_THICKFRAME);
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 9, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 9, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 9, 16, 14);
    t.Add(0, ControlKind::Static, CString(u"地点名"), 0, 64, 11, 28, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 94, 9, 150, 14);
    t.Add(0, ControlKind::GroupBox, CString(u"表示"), 0, 252, 2, 130, 26);
    t.Add(IDC_SHOW_N, ControlKind::CheckBox, CString(u"N値"), WS_TABSTOP, 260, 13, 36, 10);
    t.Add(IDC_SHOW_SOIL, ControlKind::CheckBox, CString(u"地層"), WS_TABSTOP, 300, 13, 36, 10);
    t.Add(IDC_SHOW_TEST, ControlKind::CheckBox, CString(u"試験"), WS_TABSTOP, 340, 13, 36, 10);
    t.Add(IDC_BY_HAND, ControlKind::CheckBox, CString(u"判定指定"), WS_TABSTOP, cx - 60, 13, 52, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 32, cx - 14, cy - 58);
    t.Add(IDC_LEGEND, ControlKind::Static, CString(u"      "), 0, 7, cy - 18, 24, 10);
    t.Add(IDC_LEGEND_TEXT, ControlKind::Static, CString(u"・・・ 選択した基準では使用しない項目"), 0, 33, cy - 18, 150,
        10);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 186, cy - 20, 14, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidJudgeSetDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_LEGEND, m_legend);
    DDX_Control(dx, IDC_HELP, m_help);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CCmdLiquidJudgeSetDlg::OnInitDialog()
{
    CCmdLiquidPointDlg::OnInitDialog();
    // Without a point there is nothing to lay the grid out for, so the dialog ends here, before
    // the grid and the resizing are set up.
    if (!Shown()) {
        AfxMessageBox(CString(u"解析地点が選択されていません。"), MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The grid's layout depends on Type(), so it has to be in place before FillPage writes rows
    // into it.
    InitGrid(&m_grid, Type());
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_help.SetBitmaps(5073, 5072, false);
    m_legend.SetBackColor(kUnused);
    FillPage();

    // The window's present size is the base for later resizing. The height bounds are relative to
    // it: a window 600 high gives 200 and 10599, while the width is passed unchanged both times.
    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height() - 400,
        window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
    for (int id : {IDC_LEGEND, IDC_LEGEND_TEXT, IDC_HELP})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, false, true, false, false, true);
    if (CWnd* w = GetDlgItem(IDC_BY_HAND))
        m_resize.AddCtrl(this, w, true, false, false, false, false);
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, true, true, false, false, false);
    UpdatePaging();
    return TRUE;
}

void CCmdLiquidJudgeSetDlg::FillPage()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_name.SetText(p->Name());
    CheckDlgButton(IDC_BY_HAND, p->bInpDoJudge() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_SOIL, p->bDispSoil() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_N, p->bDispN() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_TEST, p->bDispTest() ? BST_CHECKED : BST_UNCHECKED);
    // The records are made anew on each fill, so they follow the display switches and results the
    // point holds now.
    CPrmJudgeAry records;
    p->MakeRecordNew(records);
    Fill(&m_grid, *p, records, Type(), IsCsbUsed(m_pManageCore, *p));
}

// Stores the page in the point, in the same way whether or not OK was pressed. With no point shown
// it does nothing.
void CCmdLiquidJudgeSetDlg::ReadPage(bool)
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // The records are made before the flags below are overwritten, so they belong to the state the
    // grid was filled from. If N was just ticked, the grid still has the rows from before, and so
    // do these records.
    CPrmJudgeAry records;
    p->MakeRecordNew(records);
    ReadChoices(&m_grid, *p, records);
    p->bInpDoJudge() = IsDlgButtonChecked(IDC_BY_HAND) == BST_CHECKED ? 1 : 0;
    p->bDispSoil() = IsDlgButtonChecked(IDC_SHOW_SOIL) == BST_CHECKED ? 1 : 0;
    p->bDispN() = IsDlgButtonChecked(IDC_SHOW_N) == BST_CHECKED ? 1 : 0;
    p->bDispTest() = IsDlgButtonChecked(IDC_SHOW_TEST) == BST_CHECKED ? 1 : 0;
}

// Recalculates the point about to be committed, so its results agree with the choices and switches
// just read.
void CCmdLiquidJudgeSetDlg::PrepareCommit(CPrmAnapack& shown)
{
    shown.CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

void CCmdLiquidJudgeSetDlg::OnShowSwitch(int id)
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    if (IsDlgButtonChecked(IDC_BY_HAND) == BST_CHECKED) {
        // The choices of the rows shown are kept before the rows change.
        ReadPage(false);
    } else {
        // With the judgement not set by hand there are no row choices to keep, so only the clicked
        // switch is stored and the grid is not read.
        const int on = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
        if (id == IDC_SHOW_SOIL)
            p->bDispSoil() = on;
        else if (id == IDC_SHOW_N)
            p->bDispN() = on;
        else
            p->bDispTest() = on;
    }
    FillPage();
}

void CCmdLiquidJudgeSetDlg::OnByHand()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // The order matters: ReadPage stores the new state of the box, CalcAll works with it, and
    // FillPage shows the result. Filling earlier would show the judgement of the previous setting.
    ReadPage(false);
    p->CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
    FillPage();
}

void CCmdLiquidJudgeSetDlg::OnSize(UINT type, int cx, int cy)
{
    // WM_SIZE can arrive while the window is still being created, before OnInitDialog has
    // registered any control for resizing.
    CCmdLiquidPointDlg::OnSize(type, cx, cy);
    m_resize.ResizeTo(this);
}

void CCmdLiquidJudgeSetDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }
