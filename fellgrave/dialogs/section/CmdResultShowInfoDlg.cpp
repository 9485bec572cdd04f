/*
 * Edits the conditions that decide which calculated circles are shown: three range filters, two
 * exclusions and the choice between all circles and the minimum only. The filters are handled
 * alike by an index, through parallel id tables and ShowInfoFilterOf, which finds the matching
 * fields in m_key. OnInitDialog loads the controls from that key, UpdateFilters keeps the enabled
 * state and the labels in step with them, and OnOK writes everything back before StoreKey. The
 * handlers in between do not touch the key.
 */
#include "dialogs/section/CmdResultShowInfoDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/section/ResultKeyEdit.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"

namespace {

// The three filters: Fs, the sliding force T and the depth.
constexpr int kShowInfoChecks[3]
    = {CCmdResultShowInfoDlg::IDC_FS, CCmdResultShowInfoDlg::IDC_T, CCmdResultShowInfoDlg::IDC_DEPTH};
// These tables, the control arrays and ShowInfoFilterOf share one order: 0 is Fs, 1 is T, 2 is the
// depth. A new filter needs an entry in each of them and a higher loop limit.
constexpr int kShowInfoModes[3]
    = {CCmdResultShowInfoDlg::IDC_FS_MODE, CCmdResultShowInfoDlg::IDC_T_MODE, CCmdResultShowInfoDlg::IDC_DEPTH_MODE};
constexpr int kShowInfoLowers[3]
    = {CCmdResultShowInfoDlg::IDC_FS_MIN, CCmdResultShowInfoDlg::IDC_T_MIN, CCmdResultShowInfoDlg::IDC_DEPTH_MIN};
constexpr int kShowInfoUppers[3]
    = {CCmdResultShowInfoDlg::IDC_FS_MAX, CCmdResultShowInfoDlg::IDC_T_MAX, CCmdResultShowInfoDlg::IDC_DEPTH_MAX};
constexpr int kShowInfoLabels[3]
    = {CCmdResultShowInfoDlg::IDC_FS_LABEL, CCmdResultShowInfoDlg::IDC_T_LABEL, CCmdResultShowInfoDlg::IDC_DEPTH_LABEL};
const char16_t* const kShowInfoNames[3] = {u"   Fs   ", u"    T    ", u" 深度 "};
const char16_t* const kShowInfoCheckTexts[3] = {u"安全率", u"すべり力 (kN/m)", u"深度 (m)"};

// Points at one filter's fields inside a key. Nothing is copied, so writing through it changes the
// key, and it must not outlive that key.
struct ShowInfoFilter
{
    int* on;
    int* mode;
    double* lower;
    double* upper;
};

// Index 2 and anything out of range give the depth filter.
ShowInfoFilter ShowInfoFilterOf(CResultShowKey& k, int i)
{
    switch (i) {
    case 0:
        return {&k.bFiltFs, &k.nFsMode, &k.dFsMin, &k.dFsMax};
    case 1:
        return {&k.bFiltT, &k.nTMode, &k.dTMin, &k.dTMax};
    default:
        return {&k.bFiltDepth, &k.nDepthMode, &k.dDepthMin, &k.dDepthMax};
    }
}

} // namespace

CCmdResultShowInfoDlg::CCmdResultShowInfoDlg(CWnd* parent)
    : CResultKeyDlg(IDD, parent)
{
    for (int id : kShowInfoChecks)
        SetCommandHandler(
            id, [this] { OnFilterClicked(); }, BN_CLICKED);
    // Another comparison sign changes only the label between the bounds, so unlike a click on a
    // filter's check box it asks for no redraw.
    for (int id : kShowInfoModes)
        SetCommandHandler(
            id, [this] { UpdateFilters(); }, CBN_SELCHANGE);
    for (int id : {int(IDC_SHOW_ALL), int(IDC_SHOW_MIN)})
        SetCommandHandler(
            id, [this] { OnShowMode(); }, BN_CLICKED);
}

void CCmdResultShowInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果の表示条件"));
    t.SetSize(270, 158);
    t.Add(-1, ControlKind::Static, CString(u"下記の条件により計算結果を表示します"), 0, 7, 7, 256, 10);
    for (int i = 0; i < 3; ++i) {
        // The rows stand at 24, 40 and 56; the boxes and edits begin 2 higher than the text, which
        // lines them up with it.
        const int y = 24 + 16 * i;
        t.Add(kShowInfoChecks[i], ControlKind::CheckBox, CString(kShowInfoCheckTexts[i]), BS_AUTOCHECKBOX | WS_TABSTOP,
            7, y, 84, 10);
        t.Add(kShowInfoModes[i], ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 93, y - 2, 28, 60);
        t.Add(kShowInfoLowers[i], ControlKind::Edit, CString(), WS_TABSTOP, 125, y - 2, 40, 12);
        t.Add(kShowInfoLabels[i], ControlKind::Static, CString(), SS_CENTER, 167, y, 54, 10);
        t.Add(kShowInfoUppers[i], ControlKind::Edit, CString(), WS_TABSTOP, 223, y - 2, 40, 12);
    }
    t.Add(IDC_OVERHANG, ControlKind::CheckBox, CString(u"オーバーハングする円弧を除外"), BS_AUTOCHECKBOX | WS_TABSTOP,
        7, 74, 200, 10);
    t.Add(IDC_ABNORMAL, ControlKind::CheckBox, CString(u"異常値(Fs≦0, T≦0など)を除外"), BS_AUTOCHECKBOX | WS_TABSTOP, 7,
        88, 200, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"表示内容"), 0, 7, 102, 256, 28);
    t.Add(IDC_SHOW_ALL, ControlKind::RadioButton, CString(u"全て表示"), WS_TABSTOP | WS_GROUP, 14, 114, 70, 10);
    t.Add(IDC_SHOW_MIN, ControlKind::RadioButton, CString(u"最小安全率のみ表示"), 0, 90, 114, 100, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 153, 137, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 211, 137, 52, 14);
}

void CCmdResultShowInfoDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < 3; ++i) {
        DDX_Control(dx, kShowInfoModes[i], m_mode[i]);
        DDX_Control(dx, kShowInfoLowers[i], m_lower[i]);
        DDX_Control(dx, kShowInfoUppers[i], m_upper[i]);
    }
}

BOOL CCmdResultShowInfoDlg::OnInitDialog()
{
    CResultKeyDlg::OnInitDialog();
    for (int i = 0; i < 3; ++i) {
        m_mode[i].ResetContent();
        // The position in the list is the stored mode, 0 for ≦ and 1 for ＜, so the two entries
        // have to keep this order.
        m_mode[i].AddString(CString(u"≦"));
        m_mode[i].AddString(CString(u"＜"));
        // The depth may go up to 99999.9, Fs and T only to 9999.999.
        const double max = i == 2 ? 99999.9 : 9999.999;
        m_lower[i].SetDoubleMode(8, 3, 0, max, BLANK_DOUBLE);
        m_upper[i].SetDoubleMode(8, 3, 0, max, BLANK_DOUBLE);
        const ShowInfoFilter f = ShowInfoFilterOf(m_key, i);
        CheckDlgButton(kShowInfoChecks[i], *f.on ? BST_CHECKED : BST_UNCHECKED);
        m_mode[i].SetCurSel(*f.mode == 0 ? 0 : 1);
        m_lower[i].SetDouble(*f.lower);
        m_upper[i].SetDouble(*f.upper);
    }
    CheckDlgButton(IDC_OVERHANG, m_key.bExcludeOverhang ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ABNORMAL, m_key.bExcludeAbnormal ? BST_CHECKED : BST_UNCHECKED);
    // Any stored value other than 1 is taken as showing all circles.
    m_nShowMode = m_key.nShowMode == 1 ? 1 : 0;
    CheckRadioButton(IDC_SHOW_ALL, IDC_SHOW_MIN, m_nShowMode == 0 ? IDC_SHOW_ALL : IDC_SHOW_MIN);
    // Comes last, as it reads the check boxes and the selected signs set above.
    UpdateFilters();
    return TRUE;
}

// A filter that is off has its sign, bounds and label greyed but not emptied, so its values are
// there again when it is switched on.
void CCmdResultShowInfoDlg::UpdateFilters()
{
    for (int i = 0; i < 3; ++i) {
        const bool on = IsDlgButtonChecked(kShowInfoChecks[i]) == BST_CHECKED;
        for (int id : {kShowInfoModes[i], kShowInfoLowers[i], kShowInfoUppers[i], kShowInfoLabels[i]})
            GetDlgItem(id)->EnableWindow(on);
        SetDlgItemText(
            kShowInfoLabels[i], CResultKeyEdit::CompareLabel(m_mode[i].GetCurSel(), CString(kShowInfoNames[i])));
    }
}

void CCmdResultShowInfoDlg::OnFilterClicked()
{
    UpdateFilters();
    SendToMainWindow(WM_APP_REDRAW);
}

// Choosing the mode already in force causes no redraw; OnOK takes the mode from m_nShowMode and
// not from the buttons.
void CCmdResultShowInfoDlg::OnShowMode()
{
    const int mode = GetCheckedRadioButton(IDC_SHOW_ALL, IDC_SHOW_MIN) == IDC_SHOW_MIN ? 1 : 0;
    if (mode == m_nShowMode)
        return;
    m_nShowMode = mode;
    SendToMainWindow(WM_APP_REDRAW);
}

void CCmdResultShowInfoDlg::OnOK()
{
    for (int i = 0; i < 3; ++i) {
        // f points into m_key, so the assignments below fill the key directly. The bounds of a
        // filter that is off are stored too, and a box without a selection (-1) gives mode 0.
        const ShowInfoFilter f = ShowInfoFilterOf(m_key, i);
        *f.on = IsDlgButtonChecked(kShowInfoChecks[i]) == BST_CHECKED ? 1 : 0;
        *f.mode = m_mode[i].GetCurSel() == 1 ? 1 : 0;
        *f.lower = m_lower[i].GetDouble();
        *f.upper = m_upper[i].GetDouble();
    }
    m_key.bExcludeOverhang = IsDlgButtonChecked(IDC_OVERHANG) == BST_CHECKED ? 1 : 0;
    m_key.bExcludeAbnormal = IsDlgButtonChecked(IDC_ABNORMAL) == BST_CHECKED ? 1 : 0;
    m_key.nShowMode = m_nShowMode;
    // Works on the bounds of all three filters, so it has to follow the loop, and it comes before
    // StoreKey so that the result receives the bounds in order.
    CResultKeyEdit::OrderBounds(m_key);
    StoreKey();
}
