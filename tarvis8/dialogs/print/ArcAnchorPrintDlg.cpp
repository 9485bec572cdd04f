#include "dialogs/print/ArcAnchorPrintDlg.h"

#include "dialogs/print/PrintItems.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"

#include <array>

namespace {

// The item boxes the report counts (σv only for the geotextile).
constexpr std::array<int, 7> kArcAnchorPrintBoxes {CArcAnchorPrintDlg::IDC_LIST, CArcAnchorPrintDlg::IDC_STABLE,
    CArcAnchorPrintDlg::IDC_DETAIL1, CArcAnchorPrintDlg::IDC_DETAIL1 + 1, CArcAnchorPrintDlg::IDC_DETAIL1 + 2,
    CArcAnchorPrintDlg::IDC_DETAIL1 + 3, CArcAnchorPrintDlg::IDC_DETAIL1 + 4};

} // namespace

CArcAnchorPrintDlg::CArcAnchorPrintDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CArcAnchorPrintDlg::~CArcAnchorPrintDlg() = default;

void CArcAnchorPrintDlg::SetPrintData(int, const arn::CArcAnchorResult*, int kind) { m_nKind = kind; }

bool CArcAnchorPrintDlg::HasRepeatSetting() const { return m_pCase && m_pCase->IsRepeatCaseSetting(); }

void CArcAnchorPrintDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"アンカー照査 (オプション)　印刷項目"));
    t.SetSize(300, 196);
    t.Add(IDC_GROUP, ControlKind::GroupBox, CString(u"アンカー計算結果"), 0, 7, 5, 140, 62);
    t.Add(IDC_STABLE, ControlKind::CheckBox, CString(u"安定計算報告書"), WS_TABSTOP, 14, 18, 128, 10);
    t.Add(IDC_LIST, ControlKind::CheckBox, CString(u"繰り返し円弧計算結果一覧"), WS_TABSTOP, 14, 33, 128, 10);
    t.Add(IDC_SIGMA_V, ControlKind::CheckBox, CString(u"定着部鉛直力σv集計表"), WS_TABSTOP, 14, 48, 128, 10);
    AddPrintDetailBoxes(t, IDC_DETAIL1, 153, 5);
    t.Add(IDC_NOTE, ControlKind::Static,
        CString(u"※ 入力座標、荷重・地質などの情報は、ケース登録を行い、\n    指定すべり計算で出力できます。"), SS_LEFT,
        7, 120, 286, 20);
    AddPrintItemButtons(t, IDC_CASE_NAME, IDC_PAGE_NUMBER, IDC_ALL_ON, IDC_ALL_OFF, IDC_WORD, 144, 176);
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAll(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAll(false); });
    SetCommandHandler(IDC_WORD, [this] { OnPrint(2); });
}

BOOL CArcAnchorPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    flag.orderMode = 0;
    CheckDlgButton(IDC_STABLE, flag.stablePrint ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LIST, flag.repeatListPrint ? BST_CHECKED : BST_UNCHECKED);
    const std::array<int, 5> details {
        flag.inputInfoPrint, flag.inputLoadPrint, flag.sliceInfoPrint, flag.sliceDetailPrint, flag.sliceZahyoPrint};
    for (int i = 0; i < 5; ++i)
        CheckDlgButton(IDC_DETAIL1 + i, details[size_t(i)] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CASE_NAME, arn::CCase::GetPrintCaseName() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PAGE_NUMBER, arn::CCase::GetPrintPageNum() ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_SIGMA_V)->ShowWindow(IsGeotext() ? SW_SHOW : SW_HIDE);
    if (IsGeotext()) {
        SetWindowText(CString(u"ジオテキスタイル計算 印刷項目"));
        SetDlgItemText(IDC_GROUP, CString(u"ジオテキスタイル計算結果"));
        CheckDlgButton(IDC_SIGMA_V, flag.sigmaVPrint ? BST_CHECKED : BST_UNCHECKED);
    }
    if (!HasRepeatSetting())
        GetDlgItem(IDC_LIST)->EnableWindow(FALSE);
    const bool cutStages = m_nKind == arn::CAnchorDriver::kCutStages;
    if (cutStages) {
        GetDlgItem(IDC_DETAIL1)->EnableWindow(FALSE);
        GetDlgItem(IDC_DETAIL1 + 1)->EnableWindow(FALSE);
    }
    GetDlgItem(IDC_NOTE)->ShowWindow(cutStages ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CArcAnchorPrintDlg::CheckAll(bool on)
{
    // Disabled boxes too: what is stored for them is decided in StoreItems.
    for (int id : kArcAnchorPrintBoxes)
        CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
    if (IsGeotext())
        CheckDlgButton(IDC_SIGMA_V, on ? BST_CHECKED : BST_UNCHECKED);
}

int CArcAnchorPrintDlg::CountItems() const
{
    int n = 0;
    for (int id : kArcAnchorPrintBoxes) {
        const CWnd* box = GetDlgItem(id);
        if (box && box->IsWindowEnabled() && IsDlgButtonChecked(id) == BST_CHECKED)
            ++n;
    }
    if (IsGeotext() && IsDlgButtonChecked(IDC_SIGMA_V) == BST_CHECKED)
        ++n;
    return n;
}

void CArcAnchorPrintDlg::StoreItems()
{
    arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    const auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0; };
    flag.sigmaVPrint = IsGeotext() ? checked(IDC_SIGMA_V) : 0;
    flag.repeatListPrint = HasRepeatSetting() ? checked(IDC_LIST) : 0;
    flag.stablePrint = checked(IDC_STABLE);
    flag.inputInfoPrint = checked(IDC_DETAIL1);
    flag.inputLoadPrint = checked(IDC_DETAIL1 + 1);
    flag.sliceInfoPrint = checked(IDC_DETAIL1 + 2);
    flag.sliceDetailPrint = checked(IDC_DETAIL1 + 3);
    flag.sliceZahyoPrint = checked(IDC_DETAIL1 + 4);
    arn::CCase::SetPrintCaseName(checked(IDC_CASE_NAME));
    arn::CCase::SetPrintPageNum(checked(IDC_PAGE_NUMBER));
    if (m_nKind == arn::CAnchorDriver::kCheck || IsGeotext())
        flag.orderPrint = 0;
    if (m_nKind == arn::CAnchorDriver::kCutStages) {
        flag.inputInfoPrint = 0;
        flag.inputLoadPrint = 0;
    }
}

void CArcAnchorPrintDlg::OnPrint(int mode)
{
    UpdateData(TRUE);
    if (CountItems() < 1) {
        AfxMessageBox(CString(u"印刷項目がありません。"), MB_OK);
        return;
    }
    StoreItems();
    SendPrintRequest(*this, mode);
}
