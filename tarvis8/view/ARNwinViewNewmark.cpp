// The Newmark command of the case view: over repeated arcs it checks the
// input in the repeated-arc order, keeps the Newmark results in their own
// store and runs the Newmark dialog on the works' repeated-arc data; on a
// designated arc the works' flow runs it.
#include "dialogs/input/ErrMsgRepeatDlg.h"
#include "dialogs/result/CalcResults.h"
#include "frame/MainFrame.h"
#include "framework/DC.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/ui/arnplan/NewmarkDialog.h"
#include "view/ARNwinView.h"

void CARNwinView::OnNewmark()
{
    arn::CTaisakukou* works = GetTaisakukou();
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    CMainFrame* frame = MainFrame();
    if (!works || !cl || !c || !frame)
        return;
    if (!c->IsRepeatCaseSetting()) {
        // The designated arc: the works' flow of mode 18.
        if (works->GetMode() != -1)
            return;
        works->SetTargetCase(frame->GetActiveCase());
        works->SetMode(18);
        works->ShowDlg(this, cl, GetCalcResArray(), nullptr, nullptr, nullptr, &m_viewInf);
        works->SetMode(-1);
        TakeWorksModified();
        Invalidate();
        return;
    }
    arn::CArcCase* arc = GetArcCase();
    if (!arc)
        return;
    if (c->IsIncludeArbitLoad(*cl)) {
        CErrMsgRepeatDlg dlg;
        dlg.SetCaption(CString(u"入力確認：ニューマーク法計算"));
        dlg.DoModal();
        return;
    }
    if (!RepeatList() || !RepeatList()->GetActiveArcset()) {
        AfxMessageBox(CString(u"繰り返し円弧計算の設定が行われていません"), MB_OK);
        return;
    }
    // The input code with the repeated-arc texts; then the repeated-arc readiness.
    if (!CheckArcInput(
            CString(u"入力確認：ニューマーク法計算"), false, CString(u"「繰り返し円弧計算」を開始できません。"))
        || !CheckRepeatArcReady())
        return;
    arn::CNewmarkCommon& data = works->MakeNewmark(0);
    // The data compares its results with the case as it is now.
    data.SetData(this, cl, c, RepeatList(), arc);
    if (data.IsNewmarkCaseChange(c->GetCaseName())
        && AfxMessageBox(CString(u"異なる条件でニューマーク法計算をしようとしています。\nケース名 '")
                   + data.GetResultCaseName() + CString(u"' のニューマーク法計算結果をクリアしますか？"),
               MB_YESNO)
            == IDYES)
        data.ClearCurrentResult(-1);
    // Another kind's results, the ponded arcs' too, go only when the user
    // says so, as before every other repeated-arc kind.
    if (!AskReplace(arn::CArcCase::kStoreNewmark,
            CString(u"「繰り返し円弧計算(ニューマーク法)」に変更すると計算結果がクリアされますがよろしいですか？"))) {
        data.SetData(nullptr, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    arn::CTansuiArc* ponded = GetTansuiArc();
    arc->m_bNewmarkCalc = 1;
    arc->m_bReverseCalc = 0;
    arc->m_bCrackCalc = 0;
    arc->m_bOtherCalc = 0;
    FixSlideStrength();
    const int formula = c->m_nCalcType;
    works->SetTargetCase(frame->GetActiveCase());
    works->SetMode(15);
    arc->m_bNewmarkRunning = 1;
    arc->ClearOldResult();
    if (ponded)
        ponded->ClearResult();
    arc->LoadResultStore(arn::CArcCase::kStoreNewmark);
    m_viewInf.m_ptScroll = GetDeviceScrollPosition();
    std::unique_ptr<CDC> dc = GetClientDC();
    arn::CNewmarkDialog dlg(this);
    dlg.SetNewmarkData(&data);
    dlg.SetDisp(dc.get(), &m_viewInf, this);
    dlg.DoModal();
    arc->SaveResultStore(arn::CArcCase::kStoreNewmark);
    works->SetMode(-1);
    arc->m_bNewmarkRunning = 0;
    c->m_nCalcType = formula;
    // The results belong to the site: a calculation makes a close ask to save.
    if (dlg.IsCalculated())
        MarkModified();
    data.SetData(nullptr, nullptr, nullptr, nullptr, nullptr);
    Invalidate();
}
