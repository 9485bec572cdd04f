#include "dialogs/print/PrintItems.h"

#include "app/ARNwinApp.h"
#include "dialogs/input/SelectBunkenDlg.h"
#include "frame/MainFrame.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/UnitFilter.h"
#include "view/ARNwinView.h"

#include <array>

void AddPrintArcFields(CDialogTemplate& t, int xId, int yId, int radiusId, int y)
{
    t.Add(0xFFFF, ControlKind::Static, CString(u"円弧座標"), SS_LEFT, 14, y + 2, 40, 10);
    t.Add(xId, ControlKind::Edit, CString(), ES_READONLY, 56, y, 50, 12);
    t.Add(yId, ControlKind::Edit, CString(), ES_READONLY, 110, y, 50, 12);
    t.Add(0xFFFF, ControlKind::Static, CString(u"半径"), SS_LEFT, 172, y + 2, 30, 10);
    t.Add(radiusId, ControlKind::Edit, CString(), ES_READONLY, 204, y, 50, 12);
}

void ShowPrintArc(CDialog& dialog, const arn::CRepMeshPoint& arc, int xId, int yId, int radiusId)
{
    const auto text
        = [](double v, int code) { return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code); };
    dialog.SetDlgItemText(xId, text(arc.xc, 33));
    dialog.SetDlgItemText(yId, text(arc.yc, 34));
    dialog.SetDlgItemText(radiusId, text(arc.r, 33));
}

void AddPrintDetailBoxes(CDialogTemplate& t, int firstId, int x, int y)
{
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"詳細データ"), 0, x, y, 140, 110);
    const std::array<const char16_t*, 5> details {u"入力座標・ボーリング", u"荷重・地質・指定強度", u"スライス集計表",
        u"スライス詳細集計表/\n上載荷重集計表", u"スライス座標一覧"};
    for (int i = 0; i < 5; ++i)
        t.Add(firstId + i, ControlKind::CheckBox, CString(details[size_t(i)]), WS_TABSTOP, x + 7, y + 13 + 19 * i, 128,
            i == 3 ? 18 : 10);
}

void AddPrintItemButtons(
    CDialogTemplate& t, int caseNameId, int pageNumberId, int allOnId, int allOffId, int wordId, int y, int buttonY)
{
    t.Add(caseNameId, ControlKind::CheckBox, CString(u"ケース名も印刷"), WS_TABSTOP, 14, y + 2, 120, 10);
    t.Add(pageNumberId, ControlKind::CheckBox, CString(u"左上にページ数を印刷"), WS_TABSTOP, 14, y + 16, 120, 10);
    t.Add(allOnId, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 189, y, 50, 14);
    t.Add(allOffId, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 243, y, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"印刷"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 135, buttonY, 50, 14);
    t.Add(wordId, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 189, buttonY, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 243, buttonY, 50, 14);
}

void SendPrintRequest(CDialog& dialog, int mode)
{
    CARNwinApp* app = GetARNwinApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (CARNwinView* view = frame ? frame->GetActiveCaseView() : nullptr)
        view->SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(view->GetCalcCase()), LPARAM(mode));
    dialog.EndDialog(IDOK);
}

namespace {

// The boxes of items 0 to 9.
constexpr std::array<int, 10> kPrintItemsBoxes {CPrintItems::IDC_SUMMARY, CPrintItems::IDC_CONDITIONS,
    CPrintItems::IDC_THIRD, CPrintItems::IDC_FOURTH, CPrintItems::IDC_LIST, CPrintItems::IDC_DETAIL1,
    CPrintItems::IDC_DETAIL1 + 1, CPrintItems::IDC_DETAIL1 + 2, CPrintItems::IDC_DETAIL1 + 3,
    CPrintItems::IDC_DETAIL1 + 4};

} // namespace

CPrintItems::CPrintItems(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
{
}

void CPrintItems::AddReportItems(CDialogTemplate& t, const CString& third, const CString& fourth, int y)
{
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"安定計算報告書"), 0, 7, y, 140, 110);
    t.Add(IDC_SUMMARY, ControlKind::CheckBox, CString(u"総括表"), WS_TABSTOP, 14, y + 13, 70, 10);
    t.Add(IDC_STANDARD, ControlKind::PushButton, CString(u"基準選択"), WS_TABSTOP, 88, y + 11, 52, 14);
    t.Add(IDC_CONDITIONS, ControlKind::CheckBox, CString(u"計算条件"), WS_TABSTOP, 14, y + 31, 120, 10);
    t.Add(IDC_THIRD, ControlKind::CheckBox, third, WS_TABSTOP, 14, y + 49, 128, 10);
    t.Add(IDC_FOURTH, ControlKind::CheckBox, fourth, WS_TABSTOP, 14, y + 67, 128, 10);
    t.Add(IDC_LIST, ControlKind::CheckBox, CString(u"繰り返し円弧計算結果一覧"), WS_TABSTOP, 14, y + 85, 128, 10);

    AddPrintDetailBoxes(t, IDC_DETAIL1, 153, y);

    AddPrintItemButtons(t, IDC_CASE_NAME, IDC_PAGE_NUMBER, IDC_ALL_ON, IDC_ALL_OFF, IDC_WORD, y + 115, y + 151);
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAll(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAll(false); });
    SetCommandHandler(IDC_WORD, [this] { OnPrint(2); });
    SetCommandHandler(IDC_STANDARD, [] {
        CSelectBunkenDlg dlg;
        dlg.DoModal();
    });
}

void CPrintItems::ShowItems()
{
    const Items& items = ItemState();
    for (size_t i = 0; i < kPrintItemsBoxes.size(); ++i)
        CheckDlgButton(kPrintItemsBoxes[i], items[i] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CASE_NAME, items[11] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PAGE_NUMBER, arn::CCase::GetPrintPageNum() ? BST_CHECKED : BST_UNCHECKED);
}

void CPrintItems::CheckAll(bool on)
{
    for (int id : kPrintItemsBoxes)
        CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}

bool CPrintItems::StoreItems()
{
    Items& items = ItemState();
    bool any = false;
    for (size_t i = 0; i < kPrintItemsBoxes.size(); ++i) {
        items[i] = IsDlgButtonChecked(kPrintItemsBoxes[i]) == BST_CHECKED ? 1 : 0;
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

void CPrintItems::OnPrint(int mode)
{
    if (StoreItems())
        SendPrintRequest(*this, mode);
}
