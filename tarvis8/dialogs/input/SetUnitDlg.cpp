#include "dialogs/input/SetUnitDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/UnitFilter.h"

CSetUnitDlg::CSetUnitDlg()
    : CDialog(IDD, nullptr)
{
}

CSetUnitDlg::~CSetUnitDlg() = default;

void CSetUnitDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"単位系と精度"));
    t.SetSize(180, 80);
    t.Add(-1, ControlKind::GroupBox, CString(u"単位系"), 0, 7, 7, 166, 44);
    t.Add(IDC_SI, ControlKind::RadioButton, CString(u"SI単位系 (kN)"), WS_GROUP | WS_TABSTOP, 14, 20, 150, 10);
    t.Add(IDC_TF, ControlKind::RadioButton, CString(u"重力単位系 (tf)"), 0, 14, 34, 150, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 66, 58, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 123, 58, 50, 14);
}

BOOL CSetUnitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_SI, IDC_TF, arn::CUnitFilter::IsEnableSIUnit() ? IDC_SI : IDC_TF);
    return TRUE;
}

void CSetUnitDlg::OnOK()
{
    arn::CUnitFilter::EnableSIUnit(GetCheckedRadioButton(IDC_SI, IDC_TF) == IDC_SI ? 1 : 0);
    EndDialog(IDOK);
}
