#include "dialogs/print/ArcAnchorPrint2Dlg.h"

#include "dialogs/print/PrintItems.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/anchor/AnchorDriver.h"

#include <cstdlib>
#include <utility>

CArcAnchorPrint2Dlg::CArcAnchorPrint2Dlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CArcAnchorPrint2Dlg::~CArcAnchorPrint2Dlg() = default;

void CArcAnchorPrint2Dlg::SetRecord(arn::CAnchorData* data, int kind)
{
    m_pAnchorData = data;
    m_nKind = kind;
}

void CArcAnchorPrint2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"アンカー照査 (オプション)　印刷項目"));
    t.SetSize(230, 96);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"印刷項目 (計算結果)"), 0, 7, 5, 216, 66);
    t.Add(0xFFFF, ControlKind::Static, CString(u"安定度照査報告書"), SS_LEFT, 14, 18, 120, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"( 断面図出力範囲 )"), SS_LEFT, 14, 34, 120, 10);
    t.Add(IDC_FROM, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 14, 48, 90, 120);
    t.Add(0xFFFF, ControlKind::Static, CString(u"～"), SS_CENTER, 106, 50, 14, 10);
    t.Add(IDC_TO, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 122, 48, 90, 120);
    t.Add(IDOK, ControlKind::PushButton, CString(u"印刷"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 65, 76, 50, 14);
    t.Add(IDC_WORD, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 119, 76, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 173, 76, 50, 14);
    SetCommandHandler(IDC_WORD, [this] { OnPrint(2); });
}

BOOL CArcAnchorPrint2Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pAnchorData)
        return TRUE;
    arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    flag.orderMode = 1;
    const int n = int(m_pAnchorData->GetSteps().size());
    const bool byOrder = m_nKind == arn::CAnchorDriver::kOrder;
    for (int id : {int(IDC_FROM), int(IDC_TO)}) {
        auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        list->ResetContent();
        if (byOrder) {
            list->AddString(CString(u"当初状態"));
            for (int step = 1; step < n; ++step) {
                CString text;
                text.Format(u"打設順番 %d", step);
                list->AddString(text);
            }
        } else {
            for (int step = 1; step <= n; ++step) {
                CString text;
                text.Format(u"施工Step%d", step);
                list->AddString(text);
            }
        }
    }
    int from = byOrder ? flag.orderFirst20 : flag.orderFirst21;
    int to = byOrder ? flag.orderLast20 : flag.orderLast21;
    if (from < 0 || from >= n || to < 0 || to >= n) {
        from = 0;
        to = n - 1;
    }
    static_cast<CComboBox*>(GetDlgItem(IDC_FROM))->SetCurSel(from);
    static_cast<CComboBox*>(GetDlgItem(IDC_TO))->SetCurSel(to);
    return TRUE;
}

int CArcAnchorPrint2Dlg::Selection(int id) const
{
    const auto* list = static_cast<const CComboBox*>(GetDlgItem(id));
    return list ? list->GetCurSel() : -1;
}

void CArcAnchorPrint2Dlg::StoreRange()
{
    if (!m_pAnchorData)
        return;
    arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    flag.orderPrint = 1;
    int from = Selection(IDC_FROM);
    int to = Selection(IDC_TO);
    if (to < from)
        std::swap(from, to);
    if (m_nKind == arn::CAnchorDriver::kOrder) {
        flag.orderFirst20 = from;
        flag.orderLast20 = to;
    } else if (m_nKind == arn::CAnchorDriver::kCutStages) {
        flag.orderFirst21 = from;
        flag.orderLast21 = to;
    }
}

void CArcAnchorPrint2Dlg::OnPrint(int mode)
{
    UpdateData(TRUE);
    if (mode == 2) {
        const int from = Selection(IDC_FROM), to = Selection(IDC_TO);
        if (std::abs(to - from) + 1 > kWordSections) {
            AfxMessageBox(CString(u"Word出力では印刷できる断面図は40面(ステップ)までです。"), MB_OK);
            return;
        }
    }
    StoreRange();
    SendPrintRequest(*this, mode);
}

BOOL CArcAnchorPrint2Dlg::PreTranslateMessage(MSG* msg)
{
    // Esc does not close the dialog.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
