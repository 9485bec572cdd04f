/*
 * Moves six map-sheet switches between the print settings and check boxes, and hands over to the
 * map-paper dialog while that is open. Boxes and switches are matched by index through one table
 * and one helper, used for loading, storing and restoring. The pointer m_pMapInfo doubles as the
 * state: while it is set, OK and Cancel are refused and map clicks are passed on.
 */
#include "dialogs/countermeasure/PrintInfoDlg.h"

#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"

namespace {

// The order must match PrintSheetSwitches. LayoutDialog also relies on the four hazard boxes
// standing together from index 2.
constexpr int kPrintSheetBoxes[6]
    = {CPrintInfoDlg::IDC_GAMEN, CPrintInfoDlg::IDC_PL_MAP, CPrintInfoDlg::IDC_HAZARD_TOPO,
        CPrintInfoDlg::IDC_HAZARD_GRADE1, CPrintInfoDlg::IDC_HAZARD_GRADE2, CPrintInfoDlg::IDC_HAZARD_GRADE3};

// The map switches in the order of the boxes.
std::array<int*, 6> PrintSheetSwitches(tagPRINTINFO& info)
{
    // The pointers lead into the given settings, so one helper serves reading and writing, for the
    // live settings and for m_saved alike. They are valid only as long as that object lives.
    return {&info.bGamen, &info.bPLMap, &info.bHazard[0], &info.bHazard[1], &info.bHazard[2], &info.bHazard[3]};
}

} // namespace

CPrintInfoDlg::CPrintInfoDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(IDC_PAPER, [this] { ShowMapInfoDlg(TRUE); });
}

CPrintInfoDlg::~CPrintInfoDlg() = default;

// The whole settings are copied, but OnCancel puts back only the six map switches. Call it before
// the dialog opens, so that the copy holds the state the user started from.
void CPrintInfoDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    if (core)
        m_saved = core->m_Core.m_PrintInfo;
}

void CPrintInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷項目"));
    t.SetSize(176, 168);
    t.Add(-1, ControlKind::GroupBox, CString(u"印刷する項目"), 0, 7, 4, 162, 136);
    t.Add(IDC_GAMEN, ControlKind::CheckBox, CString(u"画面をそのまま印刷"), BS_AUTOCHECKBOX | WS_TABSTOP, 16, 18, 140,
        10);
    t.Add(-1, ControlKind::GroupBox, CString(u"液状化の判定"), 0, 14, 32, 148, 26);
    t.Add(IDC_PL_MAP, ControlKind::CheckBox, CString(u"PL値マップ(液状化判定図)"), BS_AUTOCHECKBOX | WS_TABSTOP, 22, 43,
        134, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"ハザードマップ"), 0, 14, 62, 148, 72);
    const char16_t* hazards[4] = {u"微地形分類図", u"グレード1", u"グレード2", u"グレード3"};
    // Index 2 + i skips the screen and PL-map boxes: i = 0 is the topography map at height 74, i =
    // 3 is grade 3 at height 116.
    for (int i = 0; i < 4; ++i)
        t.Add(kPrintSheetBoxes[2 + i], ControlKind::CheckBox, CString(hazards[i]), BS_AUTOCHECKBOX | WS_TABSTOP, 22,
            74 + 14 * i, 134, 10);
    t.Add(IDC_PAPER, ControlKind::PushButton, CString(u"用紙設定"), WS_TABSTOP, 7, 148, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 62, 148, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 117, 148, 52, 14);
}

BOOL CPrintInfoDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pManageCore) {
        const std::array<int*, 6> switches = PrintSheetSwitches(m_pManageCore->m_Core.m_PrintInfo);
        for (int i = 0; i < 6; ++i)
            CheckDlgButton(kPrintSheetBoxes[i], *switches[size_t(i)] ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CPrintInfoDlg::ShowMapInfoDlg(BOOL show)
{
    if (show) {
        // A second request while the paper is open keeps the existing dialog and what was entered
        // in it.
        if (m_pMapInfo)
            return;
        // The paper gets this dialog's parent, not this dialog, which is about to be hidden.
        m_pMapInfo = std::make_unique<CPrintMapInfoDlg>(m_pParentWnd);
        m_pMapInfo->SetManageCore(m_pManageCore, 1);
        m_pMapInfo->Create(CPrintMapInfoDlg::IDD, m_pParentWnd);
        m_pMapInfo->ShowWindow(SW_SHOW);
        // The buttons are disabled as well as hidden; OnOK and OnCancel still test m_pMapInfo for
        // calls that arrive by another way.
        for (int id : {IDOK, IDCANCEL})
            GetDlgItem(id)->EnableWindow(FALSE);
        ShowWindow(SW_HIDE);
    } else {
        for (int id : {IDOK, IDCANCEL})
            GetDlgItem(id)->EnableWindow(TRUE);
        ShowWindow(SW_SHOW);
        // Called from the map-paper dialog's own close message: its widget
        // is freed back in the event loop.
        m_pMapInfo.reset();
    }
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CPrintInfoDlg::LButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    // Without an open paper the click has no meaning here and is dropped.
    if (m_pMapInfo)
        m_pMapInfo->LButtonDown(di, flags, pt);
}

void CPrintInfoDlg::OnOK()
{
    // The paper is placed first: while it is open this dialog cannot close.
    if (m_pMapInfo)
        return;
    // The ticks are collected first and stored only after the check below, so a refused OK leaves
    // the settings as they were.
    int ticks[6];
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        ticks[i] = IsDlgButtonChecked(kPrintSheetBoxes[i]) == BST_CHECKED ? 1 : 0;
        any = any || ticks[i];
    }
    if (!any) {
        AfxMessageBox(CString(u"印刷する項目にチェックを入れてください。"), MB_OK);
        return;
    }
    if (m_pManageCore) {
        const std::array<int*, 6> switches = PrintSheetSwitches(m_pManageCore->m_Core.m_PrintInfo);
        for (int i = 0; i < 6; ++i)
            *switches[size_t(i)] = ticks[i];
        // A report chosen earlier, in the case view say, would print instead.
        m_pManageCore->m_Core.m_PrintInfo.ClearReportGroups();
    }
    EndAndClose(IDOK, 1);
}

void CPrintInfoDlg::OnCancel()
{
    // As with OK, closing now would take away the dialog the paper returns to.
    if (m_pMapInfo)
        return;
    if (m_pManageCore) {
        const std::array<int*, 6> switches = PrintSheetSwitches(m_pManageCore->m_Core.m_PrintInfo);
        // Both arrays come from the same helper, so equal indices mean the same switch in the live
        // settings and in the copy.
        const std::array<int*, 6> saved = PrintSheetSwitches(m_saved);
        for (size_t i = 0; i < 6; ++i)
            *switches[i] = *saved[i];
    }
    EndAndClose(IDCANCEL, 2);
}

BOOL CPrintInfoDlg::PreTranslateMessage(MSG* msg)
{
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
