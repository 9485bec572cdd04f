/*
 * Lists the judgement layers of one analysis point and hands back the average FL the user picks.
 * SetAnapack comes before the dialog opens; OnInitDialog then calls FindMotions to settle the FL
 * columns, sizes the grid by them and lets Fill write the layers. OnShowN changes the display mode
 * and fills again, while OnOK reads the chosen cell into m_dFL. Resizing runs through m_resize,
 * with m_bInit holding it back during set-up and m_bRedrawOff pairing the redraw switches of a
 * drag.
 */
#include "dialogs/reference/RefJudgeResultDlg.h"

#include "countermeasure/PrmMeasure.h"
#include "countermeasure/PrmMes.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/PrmQuake.h"
#include "stage/DspExmData.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr UINT kRedrawMessage = 0x800E;

// The name of a quake slot in a column head; the road standard of 2002 has
// level 2 only and names its types alone.
CString MotionName(int type, int slot)
{
    switch (slot) {
    case 0:
        return CString(u"レベル1");
    case 1:
        return CString(u"レベル2");
    case 2:
        return CString(type == 0 ? u"タイプⅠ" : u"レベル2\nタイプⅠ");
    default:
        return CString(type == 0 ? u"タイプⅡ" : u"レベル2\nタイプⅡ");
    }
}

} // namespace

CRefJudgeResultDlg::CRefJudgeResultDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_SHOW_N, [this] { OnShowN(); });
}

CRefJudgeResultDlg::~CRefJudgeResultDlg() = default;

void CRefJudgeResultDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 330;
    const int cy = 260;
    t.SetCaption(CString(u"判定結果から代入"));
    t.SetSize(cx, cy);
    t.Add(-1, ControlKind::Static, CString(u"地点名"), 0, 7, 9, 28, 8);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 38, 7, 150, 12);
    t.Add(IDC_SHOW_N, ControlKind::CheckBox, CString(u"N値を表示する"), WS_TABSTOP, 200, 8, 80, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 24, cx - 14, cy - 50);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 115, cy - 21, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 59, cy - 21, 52, 14);
}

void CRefJudgeResultDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CRefJudgeResultDlg::OnInitDialog()
{
    // Size messages can arrive while the window is being set up; the flag makes OnSize and
    // OnSizing leave m_resize alone until its controls are registered.
    m_bInit = true;
    CCommandDlg::OnInitDialog();
    m_name.SetReadOnlyMode(true);
    FindMotions();
    // FindMotions has to run first and leaves at least one motion, so the FL columns start at 8
    // and three motions end at 8 + 3 - 1 = 10.
    const long cols = kFLCol + long(m_motions.size()) - 1;
    m_grid.SetMaxCols(cols);
    m_grid.SetColHeaderRows(2);
    m_grid.SetRowHeight(SS_HEADER2, 40);
    CDspExmData::PreControlFLData(&m_grid);
    for (size_t k = 0; k < m_motionNames.size(); ++k)
        SprSetText(&m_grid, kFLCol + long(k), SS_HEADER2, m_motionNames[k]);
    SpanTwoHeaderRows(m_grid);
    for (long c = 1; c <= cols; ++c)
        m_grid.SetColWidth(c, 8);

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // Both widths passed are the opening width, while the heights run from half the opening one to
    // 9999 above it: a window 600 high gives 300 and 10599.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height() / 2,
        window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, false, true, true);
    for (int id : {int(IDOK), int(IDCANCEL)})
        m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, true);

    Fill();
    m_bInit = false;
    return TRUE;
}

void CRefJudgeResultDlg::FindMotions()
{
    m_motions.clear();
    m_motionNames.clear();
    if (m_pManageCore) {
        const CPrmQuake& quake = m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake;
        int slotList[3];
        const int n = CPrmAnapack::GetSlots(quake.type, slotList);
        for (int k = 0; k < n; ++k)
            if (quake.bQuake[slotList[k]]) {
                // The position in the slot list is kept, not the slot number. If the list were 0,
                // 2, 3 and only slots 0 and 3 were switched on, m_motions would hold 0 and 2,
                // while the names come from slots 0 and 3.
                m_motions.push_back(k);
                m_motionNames.push_back(MotionName(quake.type, slotList[k]));
            }
    }
    // Without a project or a motion switched on, one column with a blank head remains, so the
    // column arithmetic in OnInitDialog and OnOK still holds.
    if (m_motions.empty()) {
        m_motions.push_back(0);
        m_motionNames.emplace_back();
    }
}

void CRefJudgeResultDlg::Fill()
{
    if (!m_pAnapack)
        return;
    m_name.SetText(m_pAnapack->Name());
    // The depths stay blank unless there is an active case with a selected measure that has its
    // data; each step of the chain may be null.
    double top = BLANK_DOUBLE, bottom = BLANK_DOUBLE;
    CCase* active = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    if (CPrmMeasure* measure = active ? active->m_measures.GetSelMeasure() : nullptr)
        if (const CPrmMes* mes = measure->GetMes()) {
            top = mes->GetDepthUp(m_pAnapack);
            bottom = mes->GetDepthDw(m_pAnapack);
        }
    CDspExmData::SetFLData(&m_grid, m_pAnapack, m_nMode, top, bottom, m_motions);
}

void CRefJudgeResultDlg::OnShowN()
{
    // 3 shows the N values and 2 hides them; m_nMode starts at 2, which matches the unticked box.
    m_nMode = IsDlgButtonChecked(IDC_SHOW_N) == BST_CHECKED ? 3 : 2;
    Fill();
    // SendMessage returns only after the main window has handled the message, by which time
    // m_nMode and the grid are already up to date.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(kRedrawMessage, 0, 0);
}

BOOL CRefJudgeResultDlg::PreTranslateMessage(MSG* msg)
{
    if (RefKeepsEscape(msg, &m_grid) || RefEnterMovesFocus(*this, msg, &m_grid, 0))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefJudgeResultDlg::OnOK()
{
    const long last = kFLCol + long(m_motions.size()) - 1;
    const long active = m_grid.GetActiveCol();
    // With two motions the FL columns are 8 and 9: active column 9 is kept, while 3 falls back to
    // 8.
    const long col = active >= kFLCol && active <= last ? active : kFLCol;
    const double fl = RefCellNumber(&m_grid, col, m_grid.GetActiveRow());
    // Returning before EndDialog leaves m_dFL untouched and lets the user pick another row.
    if (!IsValidValue(fl)) {
        AfxMessageBox(CString(u"選択した行には平均FLがありません。\n代入するFLの地層の行を選択してください。"),
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_dFL = fl;
    EndDialog(IDOK);
}

void CRefJudgeResultDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    if (!m_bInit)
        RefResizeControls(*this, m_resize);
}

void CRefJudgeResultDlg::OnSizing(UINT side, CRect* rect)
{
    CCommandDlg::OnSizing(side, rect);
    if (m_bInit)
        return;
    // The grid is drawn once, when the drag ends.
    if (!m_bRedrawOff) {
        // Sizing messages repeat during a drag; the flag lets only the first one switch drawing
        // off.
        m_grid.SetReDraw(FALSE);
        m_bRedrawOff = true;
    }
    m_resize.Resize(*rect);
}

void CRefJudgeResultDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    // Capture can also change without a resize, so there is nothing to restore unless OnSizing
    // switched drawing off.
    if (!m_bRedrawOff)
        return;
    m_grid.SetReDraw(TRUE);
    m_grid.Refresh();
    m_bRedrawOff = false;
}

void CRefJudgeResultDlg::OnGetMinMaxInfo(MINMAXINFO* info) { RefTrackSizes(m_resize, info); }
