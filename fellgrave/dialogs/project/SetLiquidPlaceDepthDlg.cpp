/*
 * Lets the user pick two either-or settings with radio buttons: the depth given to an N value and
 * the groundwater level used. The choices live in two members as 0 or 1. OnInitDialog turns them
 * into checked buttons and OnOK reads the buttons back, so Cancel leaves the members as they were.
 */
#include "dialogs/project/SetLiquidPlaceDepthDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

void CSetLiquidPlaceDepthDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"深度の設定"));
    t.SetSize(230, 126);
    t.Add(0, ControlKind::GroupBox, CString(u"N値の深度"), 0, 7, 7, 216, 42);
    // WS_GROUP here and on the first groundwater button starts a new radio group, so choosing a
    // depth does not clear the water choice.
    t.Add(
        IDC_DEPTH_30CM, ControlKind::RadioButton, CString(u"30cm貫入の中間点"), WS_TABSTOP | WS_GROUP, 14, 19, 200, 10);
    t.Add(IDC_DEPTH_TOTAL, ControlKind::RadioButton, CString(u"全貫入量の中間点"), WS_TABSTOP, 14, 33, 200, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"地下水位"), 0, 7, 55, 216, 42);
    t.Add(IDC_WATER_MAX, ControlKind::RadioButton, CString(u"最大値"), WS_TABSTOP | WS_GROUP, 14, 67, 200, 10);
    t.Add(IDC_WATER_AVERAGE, ControlKind::RadioButton, CString(u"平均値"), WS_TABSTOP, 14, 81, 200, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 111, 105, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 169, 105, 54, 14);
}

BOOL CSetLiquidPlaceDepthDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The range from first to last ID is cleared before one button is checked, so the IDs of a
    // pair must stay consecutive.
    CheckRadioButton(IDC_DEPTH_30CM, IDC_DEPTH_TOTAL, m_nDepthMode == 1 ? IDC_DEPTH_TOTAL : IDC_DEPTH_30CM);
    CheckRadioButton(IDC_WATER_MAX, IDC_WATER_AVERAGE, m_nWaterChoice == 1 ? IDC_WATER_AVERAGE : IDC_WATER_MAX);
    return TRUE;
}

void CSetLiquidPlaceDepthDlg::OnOK()
{
    m_nDepthMode = IsDlgButtonChecked(IDC_DEPTH_TOTAL) == BST_CHECKED ? 1 : 0;
    m_nWaterChoice = IsDlgButtonChecked(IDC_WATER_AVERAGE) == BST_CHECKED ? 1 : 0;
    CCommandDlg::OnOK();
}
