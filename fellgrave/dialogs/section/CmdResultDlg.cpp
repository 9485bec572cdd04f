#include "dialogs/section/CmdResultDlg.h"

#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/project/CadExportDlg.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"

CCmdResultDlg::CCmdResultDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

void CCmdResultDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果"));
    t.SetSize(200, 40);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 7, 19, 54, 14);
    t.Add(IDC_CAD, ControlKind::PushButton, CString(u"CAD出力"), WS_TABSTOP, 65, 19, 54, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 139, 19, 54, 14);
}

BOOL CCmdResultDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    SetCommandHandler(
        IDC_PRINT, [this] { OnPrint(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_CAD, [this] { RunSectionCadExport(m_pManageCore, m_nArc); }, BN_CLICKED);
    return TRUE;
}

void CCmdResultDlg::OnPrint()
{
    if (m_pManageCore == nullptr)
        return;
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    info.bAntei[0] = 0;
    info.bAntei[1] = 0;
    CPrintMeasureInfoDlg items;
    items.SetManageCore(m_pManageCore);
    items.m_nAnteiNo = m_nArc;
    if (items.DoModal() != IDOK)
        return;
    // The print command is posted, so it runs once the preview has closed;
    // the frame takes it on to the view.
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdResultDlg::OnOK()
{
    // No later print picks up this dialog's report.
    if (m_pManageCore != nullptr) {
        tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        info.bSlice[0] = info.bSlice[1] = 0;
        info.bAntei[0] = info.bAntei[1] = 0;
    }
    CCommandDlg::OnOK();
}
