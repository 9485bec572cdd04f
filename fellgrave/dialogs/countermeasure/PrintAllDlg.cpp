#include "dialogs/countermeasure/PrintAllDlg.h"

#include "dialogs/countermeasure/PrintInfoEntireDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr long kPrintAllTick = 1;
constexpr long kPrintAllBoring = 2;
constexpr long kPrintAllName = 3;
// The level switches: 0 level 1, 1 level 2, 2 level 2 type I, 3 type II.
constexpr int kAllLevel1 = 0, kAllLevel2 = 1, kAllTypeI = 2, kAllTypeII = 3;

// The kinds a standard's list print looks at; empty for a standard that
// prints no list.
std::vector<int> PrintAllKinds(int type)
{
    if (type >= 5 && type <= 8)
        return {kAllLevel1, kAllTypeI, kAllTypeII};
    if (type == 0)
        return {kAllTypeI, kAllTypeII};
    if (type == 1 || type == 2 || CData::IsRefArch(type))
        return {kAllLevel1, kAllLevel2};
    return {};
}

} // namespace

namespace PrintBatch {

Levels ListLevels(const CPrmQuake& quake, int (&level)[4])
{
    const std::vector<int> kinds = PrintAllKinds(quake.type);
    if (kinds.empty())
        return Levels::None;
    std::vector<int> chosen;
    for (int k : kinds)
        if (quake.bQuake[k])
            chosen.push_back(k);
    // The multi-level standards count every chosen kind, level 2 too.
    const bool multi = quake.type >= 5 && quake.type <= 8;
    const int count = multi ? quake.GetChoiceQuakeCount() : int(chosen.size());
    if (count >= 2)
        return Levels::Ask;
    if (chosen.size() == 1) {
        for (int& l : level)
            l = 0;
        level[chosen[0]] = 1;
    }
    return Levels::Keep;
}

bool IsInputComplete(const CPrmAnapack& point, const CPrmQuake& quake, const int (&level)[4])
{
    const std::vector<int> kinds = PrintAllKinds(quake.type);
    if (kinds.empty())
        return false;
    for (int k : kinds) {
        // A level the project does not compute is never printed, so it
        // asks for nothing, whatever the print settings still hold.
        if (!level[k] || !quake.bQuake[k])
            continue;
        const CPrmLiquid* result = point.pLiquid(k);
        if (result == nullptr || result->IsExistInputError())
            return false;
    }
    return true;
}

} // namespace PrintBatch

CPrintAllDlg::CPrintAllDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAll(1); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAll(0); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
}

void CPrintAllDlg::SetManageCore(CManageCore* core, int list)
{
    m_pManageCore = core;
    m_nList = list;
    m_pPoints = core ? &core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray : nullptr;
    m_pInfo = core ? &core->m_Core.m_PrintInfo : nullptr;
    if (m_pInfo)
        m_saved = *m_pInfo;
}

void CPrintAllDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷項目"));
    t.SetSize(200, 240);
    t.SetStyle(t.GetStyle() | WS_THICKFRAME);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 186, 168);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 7, 180, 40, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 50, 180, 40, 14);
    t.Add(IDC_PAGE_NO, ControlKind::CheckBox, CString(u"左上にページ番号を印刷する"), BS_AUTOCHECKBOX | WS_TABSTOP, 7,
        200, 186, 10);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 82, 219, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 139, 219, 54, 14);
}

void CPrintAllDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CPrintAllDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_grid.SetReDraw(FALSE);
    m_grid.SetSelBackColor(RGB(219, 255, 255));
    m_grid.SetLockBackColor(RGB(255, 255, 184));
    // Enter moves to the cell below.
    m_grid.SetEditEnterAction(2);
    m_grid.SetMaxCols(kPrintAllName);
    m_grid.SetColWidth(kPrintAllTick, 5);
    m_grid.SetColWidth(kPrintAllBoring, 8.5);
    m_grid.SetColWidth(kPrintAllName, 17);
    m_grid.SetRowHeight(SS_HEADER, 28);
    SprSetText(&m_grid, kPrintAllTick, SS_HEADER, CString(u"選択"));
    SprSetText(&m_grid, kPrintAllBoring, SS_HEADER, CString(u"ﾎﾞｰﾘﾝｸﾞ\n番号"));
    SprSetText(&m_grid, kPrintAllName, SS_HEADER, CString(u"解析地点"));
    const long rows = m_pPoints ? m_pPoints->GetSize() : 0;
    m_grid.SetMaxRows(rows);
    for (long row = 1; row <= rows; ++row) {
        CPrmAnapack* point = m_pPoints->GetAt(int(row) - 1);
        m_grid.SetBlockMode(FALSE);
        m_grid.SetCol(kPrintAllTick);
        m_grid.SetRow(row);
        m_grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
        SprSetCheck(&m_grid, kPrintAllTick, row, 0);
        SprSetText(&m_grid, kPrintAllBoring, row,
            point->boringID() == -1 ? CString() : CString(QString::number(point->boringID())));
        SprSetText(&m_grid, kPrintAllName, row, point->Name());
        SprSetLock(&m_grid, kPrintAllBoring, row, true);
        SprSetLock(&m_grid, kPrintAllName, row, true);
    }
    m_grid.SetReDraw(TRUE);
    if (m_nList)
        SetDlgItemText(IDC_PRINT, CString(u"一覧印刷"));
    CheckDlgButton(IDC_PAGE_NO, m_pInfo && m_pInfo->bPageNo ? BST_CHECKED : BST_UNCHECKED);

    // The width stays; the height may shrink by 200 and grow freely.
    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height() - 200,
        window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
    for (int id : {int(IDC_ALL_ON), int(IDC_ALL_OFF), int(IDC_PAGE_NO), int(IDC_PRINT), int(IDCANCEL)})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, true, true, false, false, false);
    return TRUE;
}

void CPrintAllDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    m_resize.ResizeTo(this);
}

void CPrintAllDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }

BOOL CPrintAllDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        const bool inGrid = focus == &m_grid || m_grid.GetEditMode();
        if (!inGrid && !(focus && focus->GetDlgCtrlID() == IDOK)) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CCommandDlg::PreTranslateMessage(msg);
}

void CPrintAllDlg::CheckAll(int on)
{
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row)
        SprSetCheck(&m_grid, kPrintAllTick, row, on);
}

bool CPrintAllDlg::AnyTicked()
{
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row)
        if (SprGetInt(&m_grid, kPrintAllTick, row) != 0)
            return true;
    AfxMessageBox(CString(u"解析地点が１つも選択されていません。"), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CPrintAllDlg::OnPrint()
{
    if (!m_pManageCore || !m_pInfo || !AnyTicked())
        return;
    if (m_nList) {
        const PrintBatch::Levels levels
            = PrintBatch::ListLevels(m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake, m_pInfo->bLevel);
        if (levels == PrintBatch::Levels::None)
            return;
        if (levels == PrintBatch::Levels::Ask) {
            CPrintInfoEntireDlg choice;
            choice.SetManageCore(m_pManageCore, 1);
            if (choice.DoModal() != IDOK)
                return;
        }
    }
    m_pInfo->bJudge = 1;
    m_pInfo->bJudgeList = m_nList ? 1 : 0;
    RunBatch();
    m_pInfo->bJudge = m_saved.bJudge;
}

void CPrintAllDlg::RunBatch()
{
    tagPRINTINFO& info = *m_pInfo;
    const CPrmQuake& quake = m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake;
    const int selected = m_pPoints->GetSelIndex();
    info.bPageNo = IsDlgButtonChecked(IDC_PAGE_NO) == BST_CHECKED ? 1 : 0;
    info.bBatch = 1;
    info.bBatchDirect = info.bBatchCancel = info.bBatchAbort = 0;
    CWnd* main = AfxGetMainWnd();
    if (main)
        main->SendMessage(kKeepTitle, 0, 0);
    bool printed = false;
    for (int i = 0; i < m_pPoints->GetSize(); ++i) {
        if (info.bBatchCancel)
            break;
        if (info.bBatchAbort) {
            AfxMessageBox(CString(u"印刷を中止しました。"), MB_OK | MB_ICONINFORMATION);
            break;
        }
        if (SprGetInt(&m_grid, kPrintAllTick, i + 1) == 0)
            continue;
        m_pPoints->SetSelAnalyze(i);
        CPrmAnapack* point = m_pPoints->GetAt(i);
        if (PrintBatch::IsInputComplete(*point, quake, info.bLevel)) {
            if (printed)
                info.bBatchDirect = 1;
            if (main)
                main->SendMessage(kPointTitle, 0, 0);
            SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
            printed = true;
            continue;
        }
        const CString question
            = CString(u"条件不足の箇所があります。\n[土質条件]や[地盤種別]に戻って値を設定してください。\n")
            + CString(u"地点名=") + point->Name() + CString(u"\n印刷を中止しますか？");
        if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
            break;
    }
    if (main)
        main->SendMessage(kRestoreTitle, 0, 0);
    info.bBatch = 0;
    m_pPoints->SetSelAnalyze(selected);
}
