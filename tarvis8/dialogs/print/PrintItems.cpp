#include "dialogs/print/PrintItems.h"

#include "app/ARNwinApp.h"
#include "frame/MainFrame.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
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
