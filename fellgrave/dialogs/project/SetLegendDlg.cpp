#include "dialogs/project/SetLegendDlg.h"

#include "dialogs/project/CommonCoord.h"
#include "dialogs/project/FormLayout.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

#include <cmath>

// --- North arrow and scale bar

CSetLegendScaleDlg::CSetLegendScaleDlg(CWnd* parent)
    : CSetLegendBaseDlg(IDD, parent, WM_CLOSE_DLG)
{
    for (int id : {int(IDC_NORTH_POSITION), int(IDC_SCALE_POSITION)})
        SetCommandHandler(
            id, [this] { OnFieldChanged(); }, CBN_SELCHANGE);
    for (int id : {int(IDC_NORTH_ADJUST), int(IDC_SCALE_ADJUST)})
        SetCommandHandler(
            id, [this] { OnFieldChanged(); }, EN_CHANGE);
    SetCommandHandler(IDC_SCALE_SHOW, [this] { OnFieldChanged(); });
}

CString CSetLegendScaleDlg::PositionText(int code)
{
    const char16_t* const texts[] = {u"左", u"右", u"上", u"下"};
    return code >= 0 && code < 4 ? CString(texts[code]) : CString();
}

bool CSetLegendScaleDlg::ReadAdjust(const CString& text, int& value)
{
    double v = 0;
    if (!CCommonCoordEdit::ParseNumber(text, v) || v != std::floor(v) || v < 0 || v > 100)
        return false;
    value = int(v);
    return true;
}

void CSetLegendScaleDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"方位・縮尺の設定"));
    CFormLayout form(t, 60, 80, 20);
    form.Heading(CString(u"方位"));
    form.Combo(IDC_NORTH_POSITION, CString(u"配置"));
    form.Edit(IDC_NORTH_ADJUST, CString(u"位置調整"), CString(u"%"));
    form.Heading(CString(u"縮尺"));
    form.Combo(IDC_SCALE_POSITION, CString(u"配置"));
    form.Edit(IDC_SCALE_ADJUST, CString(u"位置調整"), CString(u"%"));
    form.Check(IDC_SCALE_SHOW, CString(u"縮尺(1:?)を表示する"));
    form.Finish();
}

BOOL CSetLegendScaleDlg::OnInitDialog()
{
    CSetLegendBaseDlg::OnInitDialog();
    m_filling = true;
    const CDataLegend& l = m_workLegend;
    const struct
    {
        int id;
        int code;
    } positions[] = {{IDC_NORTH_POSITION, l.m_nNorthPosition}, {IDC_SCALE_POSITION, l.m_nScalePosition}};
    for (const auto& p : positions)
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(p.id))) {
            for (int code = 0; code < 4; ++code)
                list->AddString(PositionText(code));
            list->SetCurSel(p.code >= 0 && p.code < 4 ? p.code : 0);
        }
    SetDlgItemText(IDC_NORTH_ADJUST, FormatString(CString(u"%d"), l.m_nNorthAdjust));
    SetDlgItemText(IDC_SCALE_ADJUST, FormatString(CString(u"%d"), l.m_nScaleAdjust));
    CheckDlgButton(IDC_SCALE_SHOW, l.m_nScaleShow ? BST_CHECKED : BST_UNCHECKED);
    m_filling = false;
    return TRUE;
}

void CSetLegendScaleDlg::OnFieldChanged()
{
    if (m_filling)
        return;
    CDataLegend& l = m_workLegend;
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NORTH_POSITION)); list && list->GetCurSel() >= 0)
        l.m_nNorthPosition = list->GetCurSel();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCALE_POSITION)); list && list->GetCurSel() >= 0)
        l.m_nScalePosition = list->GetCurSel();
    CString text;
    GetDlgItemText(IDC_NORTH_ADJUST, text);
    ReadAdjust(text, l.m_nNorthAdjust);
    GetDlgItemText(IDC_SCALE_ADJUST, text);
    ReadAdjust(text, l.m_nScaleAdjust);
    l.m_nScaleShow = IsDlgButtonChecked(IDC_SCALE_SHOW) == BST_CHECKED ? 1 : 0;
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

void CSetLegendScaleDlg::OnOK()
{
    for (int id : {int(IDC_NORTH_ADJUST), int(IDC_SCALE_ADJUST)}) {
        CString text;
        GetDlgItemText(id, text);
        int v = 0;
        if (!ReadAdjust(text, v)) {
            AfxMessageBox(CString(u"位置調整は 0～100 の整数で入力してください。"), MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* field = GetDlgItem(id))
                GotoDlgCtrl(field);
            return;
        }
    }
    OnFieldChanged();
    CSetLegendBaseDlg::OnOK();
}
