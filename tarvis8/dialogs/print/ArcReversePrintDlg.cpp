#include "dialogs/print/ArcReversePrintDlg.h"

#include "dialogs/input/SelectBunkenDlg.h"
#include "dialogs/print/PrintItems.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"

#include <array>

namespace {

// The choice lasts for the program run; items 0-3 start on.
std::array<int, CArcReversePrintDlg::kItems>& ArcReversePrintState()
{
    static std::array<int, CArcReversePrintDlg::kItems> items {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    return items;
}

// The boxes of items 0 to 9.
constexpr std::array<int, 10> kArcReversePrintBoxes {CArcReversePrintDlg::IDC_SUMMARY,
    CArcReversePrintDlg::IDC_CONDITIONS, CArcReversePrintDlg::IDC_REVERSE, CArcReversePrintDlg::IDC_RESULT,
    CArcReversePrintDlg::IDC_LIST, CArcReversePrintDlg::IDC_DETAIL1, CArcReversePrintDlg::IDC_DETAIL1 + 1,
    CArcReversePrintDlg::IDC_DETAIL1 + 2, CArcReversePrintDlg::IDC_DETAIL1 + 3, CArcReversePrintDlg::IDC_DETAIL1 + 4};

} // namespace

CArcReversePrintDlg::CArcReversePrintDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CArcReversePrintDlg::~CArcReversePrintDlg() = default;

void CArcReversePrintDlg::SetPrintData(const std::vector<const arn::CRepMeshPoint*>* arcs, int index)
{
    m_pArcs = arcs;
    m_nIndex = index;
}

int CArcReversePrintDlg::IsPrint(int item)
{
    if (item < 0 || item >= kItems || item == 10)
        return 0;
    return ArcReversePrintState()[size_t(item)];
}

void CArcReversePrintDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧によるCφ逆算　印刷項目"));
    t.SetSize(300, 212);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"すべり面の情報"), 0, 7, 5, 286, 32);
    AddPrintArcFields(t, IDC_X, IDC_Y, IDC_RADIUS, 17);

    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"安定計算報告書"), 0, 7, 41, 140, 110);
    t.Add(IDC_SUMMARY, ControlKind::CheckBox, CString(u"総括表"), WS_TABSTOP, 14, 54, 70, 10);
    t.Add(IDC_STANDARD, ControlKind::PushButton, CString(u"基準選択"), WS_TABSTOP, 88, 52, 52, 14);
    t.Add(IDC_CONDITIONS, ControlKind::CheckBox, CString(u"計算条件"), WS_TABSTOP, 14, 72, 120, 10);
    t.Add(IDC_REVERSE, ControlKind::CheckBox, CString(u"Cφ逆計算（最小安全率）"), WS_TABSTOP, 14, 90, 128, 10);
    t.Add(IDC_RESULT, ControlKind::CheckBox, CString(u"計算結果(選択行の円弧）"), WS_TABSTOP, 14, 108, 128, 10);
    t.Add(IDC_LIST, ControlKind::CheckBox, CString(u"繰り返し円弧計算結果一覧"), WS_TABSTOP, 14, 126, 128, 10);

    AddPrintDetailBoxes(t, IDC_DETAIL1, 153, 41);

    AddPrintItemButtons(t, IDC_CASE_NAME, IDC_PAGE_NUMBER, IDC_ALL_ON, IDC_ALL_OFF, IDC_WORD, 156, 192);
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAll(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAll(false); });
    SetCommandHandler(IDC_WORD, [this] { OnPrint(2); });
    SetCommandHandler(IDC_STANDARD, [] {
        CSelectBunkenDlg dlg;
        dlg.DoModal();
    });
}

BOOL CArcReversePrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pArcs && m_nIndex >= 0 && m_nIndex < int(m_pArcs->size()) && (*m_pArcs)[size_t(m_nIndex)])
        ShowPrintArc(*this, *(*m_pArcs)[size_t(m_nIndex)], IDC_X, IDC_Y, IDC_RADIUS);
    const auto& items = ArcReversePrintState();
    for (size_t i = 0; i < kArcReversePrintBoxes.size(); ++i)
        CheckDlgButton(kArcReversePrintBoxes[i], items[i] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CASE_NAME, items[11] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PAGE_NUMBER, arn::CCase::GetPrintPageNum() ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CArcReversePrintDlg::CheckAll(bool on)
{
    for (int id : kArcReversePrintBoxes)
        CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}

bool CArcReversePrintDlg::StoreItems()
{
    auto& items = ArcReversePrintState();
    bool any = false;
    for (size_t i = 0; i < kArcReversePrintBoxes.size(); ++i) {
        items[i] = IsDlgButtonChecked(kArcReversePrintBoxes[i]) == BST_CHECKED ? 1 : 0;
        any = any || items[i];
    }
    items[10] = 0;
    items[11] = IsDlgButtonChecked(IDC_CASE_NAME) == BST_CHECKED ? 1 : 0;
    any = any || items[11];
    arn::CCase::SetPrintPageNum(IsDlgButtonChecked(IDC_PAGE_NUMBER) == BST_CHECKED ? 1 : 0);
    arn::CCase::SetPrintCaseName(items[11]);
    if (!any)
        AfxMessageBox(CString(u"印刷項目を1つ以上選択してください。"), MB_OK | MB_ICONWARNING);
    return any;
}

void CArcReversePrintDlg::OnPrint(int mode)
{
    if (StoreItems())
        SendPrintRequest(*this, mode);
}
