// The repeated-arc calculation commands of the case view: the checks in
// their fixed order, the question before one kind's results replace
// another's, and the result dialog of the kind.
#include "app/SiteState.h"
#include "dialogs/calc/CalcArcReverseDlg.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/calc/CalcWeakSoilDlg.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ResultInputs.h"
#include "frame/MainFrame.h"
#include "dialogs/input/ErrMsgRepeatDlg.h"
#include "framework/DC.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/ui/arncalc/CalcSelectReverse.h"
#include "view/ARNwinView.h"

namespace {

const char16_t* const kCalcCaseText = u"で計算されているケースです。\n";
const char16_t* const kArcStartText = u"「繰り返し円弧計算」を開始できません。";

// The text of an input-check code; other codes take the kind's own text.
CString InputCheckText(int code, const CString& other)
{
    switch (code) {
    case 3:
        return CString(u"[地層認識]を行ってから計算をはじめてください。");
    case 4:
        return CString(u"地層の属性をすべて入力してください。");
    case 5:
        return CString(u"地層の 湿潤重量、飽和重量 をすべて入力してください。");
    case 6:
        return CString(u"地層の すべり面強度 C、φ をすべて入力してください。");
    case 9:
        return CString(u"このケースは荷重を考慮していますが、\n未設定の項目が存在します。");
    default:
        return other;
    }
}

void ShowNoCentreRange()
{
    AfxMessageBox(CString(u"繰り返し円弧の中心範囲が設定されていません。\n")
            + CString(u"または、【設定】になっている中心範囲がありません。\n\n")
            + CString(u"中心範囲を新たに設定するには [作成]-[円弧中心範囲の設定] メニューを使います。"),
        MB_OK);
}

} // namespace

bool CARNwinView::CheckArcInput(const CString& caption, bool acceptCode6, const CString& otherText)
{
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    arn::CRepeatList* repeat = RepeatList();
    if (!cl || !c)
        return false;
    // A run starts from the input as it stands: results made from another
    // input go first, and the new ones rest on this one.
    if (CMainFrame* frame = MainFrame())
        frame->CheckResultInputs();
    if (c->IsIncludeArbitLoad(*cl)) {
        CErrMsgRepeatDlg dlg;
        if (!caption.IsEmpty())
            dlg.SetCaption(caption);
        dlg.DoModal();
        return false;
    }
    if (!repeat || !repeat->GetActiveArcset()) {
        ShowNoCentreRange();
        return false;
    }
    const int code = c->CheckValidDataSetting2(*cl);
    if (code != 0 && !(code == 6 && acceptCode6)) {
        AfxMessageBox(InputCheckText(code, otherText), MB_OK);
        return false;
    }
    return true;
}

bool CARNwinView::ArcResultOfKind(const arn::CArcCase& arc, int store)
{
    switch (store) {
    case arn::CArcCase::kStorePlain:
        return !arc.m_bReverseCalc && !arc.m_bCrackCalc && !arc.m_bNewmarkCalc;
    case arn::CArcCase::kStoreReverse:
        return arc.m_bReverseCalc && !arc.m_bCrackCalc && !arc.m_bNewmarkCalc;
    case arn::CArcCase::kStoreCrack:
        return arc.m_bCrackCalc && !arc.m_bReverseCalc && !arc.m_bNewmarkCalc;
    case arn::CArcCase::kStoreNewmark:
        return arc.m_bNewmarkCalc && !arc.m_bReverseCalc && !arc.m_bCrackCalc;
    default:
        return false;
    }
}

bool CARNwinView::AskReplace(int store, const CString& question, const std::function<bool()>& confirm)
{
    arn::CArcCase* arc = GetArcCase();
    arn::CTansuiArc* ponded = GetTansuiArc();
    if (!arc)
        return false;
    const auto confirmed = [&confirm] { return !confirm || confirm(); };
    // A Newmark result over repeated arcs is kept with the works, not in the
    // case's circles: another kind asks before it goes, naming it, as for
    // the circles of every other kind.
    arn::CNewmarkCommon* newmark
        = store != arn::CArcCase::kStoreNewmark && GetTaisakukou() ? GetTaisakukou()->GetNewmark(0) : nullptr;
    if (newmark && newmark->IsResult()) {
        if (AfxMessageBox(
                CString(u"「繰り返し円弧計算(ニューマーク法)」") + CString(kCalcCaseText) + question, MB_YESNO)
                != IDYES
            || !confirmed())
            return false;
        newmark->ClearCurrentResult(-1);
        arc->ClearOldResult();
        arc->ClearOtherResult();
        if (ponded)
            ponded->ClearResult();
        return true;
    }
    // The ponded calculation asks only about results of another kind.
    if (store == kStorePonded && arc->GetResultCount() == 0)
        return confirmed();
    const bool sameKind = ArcResultOfKind(*arc, store);
    if (sameKind || arc->GetResultCount() == 0) {
        if (ponded && ponded->IsResult() > 0) {
            if (AfxMessageBox(
                    CString(u"「湛水自動計算（繰り返し円弧）」で計算されているケースです。\n") + question, MB_YESNO)
                    != IDYES
                || !confirmed())
                return false;
            ponded->ClearResult();
            return true;
        }
        return confirmed();
    }
    const int flags = (arc->m_bReverseCalc ? 1 : 0) + (arc->m_bCrackCalc ? 1 : 0) + (arc->m_bNewmarkCalc ? 1 : 0);
    CString name;
    if (flags == 0)
        name = CString(u"「繰り返し円弧計算」");
    else if (flags == 1 && arc->m_bNewmarkCalc)
        name = CString(u"「繰り返し円弧計算(ニューマーク法)」");
    else if (flags == 1 && arc->m_bReverseCalc)
        name = CString(u"「繰り返し円弧によるCφ逆算」");
    else if (flags == 1)
        name = CString(u"「盛土内亀裂計算」");
    // The results stay until the kind's own settings are confirmed.
    if (AfxMessageBox(name + CString(kCalcCaseText) + question, MB_YESNO) != IDYES || !confirmed())
        return false;
    arc->ClearOldResult();
    arc->ClearOtherResult();
    return true;
}

bool CARNwinView::StartArcKind(int store, const CString& caption, bool acceptCode6, const CString& otherText,
    const CString& question, const std::function<bool()>& confirm)
{
    arn::CArcCase* arc = GetArcCase();
    if (!Cl() || !GetCase() || !arc)
        return false;
    if (!CheckArcInput(caption, acceptCode6, otherText) || !AskReplace(store, question, confirm))
        return false;
    Invalidate();
    m_viewInf.m_ptScroll = GetDeviceScrollPosition();
    // The results kept for each kind live only while the program runs: a
    // result of this kind that came with the site has no kept copy, and it
    // stays the case's.
    const bool keep = ArcResultOfKind(*arc, store) && arc->GetResultMesh() && !arc->GetResultStore(store);
    arc->m_bReverseCalc = store == arn::CArcCase::kStoreReverse ? 1 : 0;
    arc->m_bCrackCalc = store == arn::CArcCase::kStoreCrack ? 1 : 0;
    arc->m_bNewmarkCalc = 0;
    arc->m_bOtherCalc = 0;
    if (arn::CTansuiArc* ponded = GetTansuiArc())
        ponded->ClearResult();
    if (!keep) {
        arc->ClearOldResult();
        arc->LoadResultStore(store);
    }
    return true;
}

void CARNwinView::OnRepeatedArc()
{
    if (!StartArcKind(arn::CArcCase::kStorePlain, CString(), false, CString(kArcStartText),
            CString(u"「繰り返し円弧計算」に変更すると計算結果がクリアされますがよろしいですか？")))
        return;
    arn::CArcCase* arc = GetArcCase();
    std::unique_ptr<CDC> dc = GetClientDC();
    CCalcRepeatedArcDlg dlg;
    m_pCalcCase = dlg.SetData(GetCase(), Cl(), arc, RepeatList(), dc.get(), &m_viewInf, this);
    dlg.SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    if (dlg.CheckCalcData() == 1)
        dlg.DoModal();
    arc->SaveResultStore(arn::CArcCase::kStorePlain);
    if (arn::CTaisakukou* works = GetTaisakukou(); works && dlg.IsResultChanged())
        ClearArcWorksResults(*works);
    Invalidate();
    m_pCalcCase = nullptr;
}

void CARNwinView::OnArcReverse()
{
    // A back-calculation without a result of its own opens on the strata
    // to solve for: the case's other results stay on the view until they
    // are chosen, and a cancel there keeps them.
    arn::CArcCase* arc = GetArcCase();
    if (!arc)
        return;
    // The back-calculation works with the strata's own strength, the
    // choice of its strata too.
    const int strength = arc->GetStrengthType();
    bool strataChosen = false;
    const auto chooseStrata = [this, arc, strength, &strataChosen] {
        const int store = arn::CArcCase::kStoreReverse;
        if (arc->GetResultStore(store) || (ArcResultOfKind(*arc, store) && arc->GetResultMesh()))
            return true;
        const auto* terrain = static_cast<const arn::CSpTopograph*>(GetCase()->GetActiveShape(0, *Cl()));
        // The view shows the repeated-arc results while the strata are asked.
        arn::CRepeatList* repeat = RepeatList();
        const bool shown = repeat && repeat->IsShowResult();
        if (repeat)
            repeat->SetShowResult(true);
        arc->SetStrengthType(2);
        arn::CCalcSelectReverse select(this);
        strataChosen = select.FumeiSouDlgShow(arc, terrain ? terrain->GetPolyArray() : nullptr, Cl()) == 1;
        if (!strataChosen) {
            arc->SetStrengthType(strength);
            if (repeat)
                repeat->SetShowResult(shown);
        }
        return strataChosen;
    };
    if (!StartArcKind(arn::CArcCase::kStoreReverse, CString(u"入力確認：繰り返し円弧によるCφ逆算"), true,
            CString(u"「繰り返し円弧によるCφ逆算」を開始できません。"),
            CString(u"「繰り返し円弧によるCφ逆算」に変更すると計算結果がクリアされますがよろしいですか？"),
            chooseStrata))
        return;
    std::unique_ptr<CDC> dc = GetClientDC();
    arc->SetStrengthType(2);
    arc->m_bGyaku = 1;
    CCalcArcReverseDlg dlg;
    m_pCalcCase = dlg.SetData(GetCase(), Cl(), arc, RepeatList(), dc.get(), &m_viewInf, this);
    dlg.SetStrataChosen(strataChosen);
    dlg.SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    if (dlg.CheckCalcData(0) == 1)
        dlg.DoModal();
    arc->SaveResultStore(arn::CArcCase::kStoreReverse);
    arc->SetStrengthType(strength);
    Invalidate();
    m_pCalcCase = nullptr;
}

void CARNwinView::OnArcCrack()
{
    if (m_pCrackDlg
        || !StartArcKind(arn::CArcCase::kStoreCrack, CString(u"入力確認：盛土内亀裂"), false, CString(kArcStartText),
            CString(u"「盛土内亀裂計算」に変更すると計算結果がクリアされますがよろしいですか？")))
        return;
    arn::CArcCase* arc = GetArcCase();
    std::unique_ptr<CDC> dc = GetClientDC();
    auto dlg = std::make_unique<CCalcWeakSoilDlg>(this);
    m_pCalcCase = dlg->SetData(GetCase(), Cl(), arc, RepeatList(), dc.get(), &m_viewInf, this);
    dlg->SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    if (dlg->CheckCalcData() == 1 && dlg->Create(CCalcWeakSoilDlg::IDD, this)) {
        dlg->ShowWindow(SW_SHOW);
        m_pCrackDlg = std::move(dlg);
        // The dialog's working copy lives until the dialog closes.
        return;
    }
    arc->SaveResultStore(arn::CArcCase::kStoreCrack);
    m_pCalcCase = nullptr;
    Invalidate();
}

LRESULT CARNwinView::OnCrackClosed()
{
    if (m_pCrackDlg) {
        m_pCrackDlg->ShowWindow(SW_HIDE);
        if (arn::CArcCase* arc = GetArcCase())
            arc->SaveResultStore(arn::CArcCase::kStoreCrack);
        m_pCrackDlg->DestroyWindow();
        m_pCrackDlg.reset();
    }
    m_pCalcCase = nullptr;
    Invalidate();
    return 0;
}

namespace {

// The store of the kind the arc case's result was computed as (by the
// view's test of a result's kind); -1 when its flags name no single kind.
int OptionFlowArcStore(const arn::CArcCase& arc, bool (*ofKind)(const arn::CArcCase&, int))
{
    for (int store : {arn::CArcCase::kStorePlain, arn::CArcCase::kStoreReverse, arn::CArcCase::kStoreCrack})
        if (ofKind(arc, store))
            return store;
    return -1;
}

} // namespace

void CARNwinView::OnOptionFlow(UINT id)
{
    arn::CTaisakukou* works = GetTaisakukou();
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    arn::CArcCase* arc = GetArcCase();
    CMainFrame* frame = MainFrame();
    if (!works || works->GetMode() != -1 || !cl || !c || !arc || !frame)
        return;
    if (!arn::CUnitFilter::IsEnableSIUnit()) {
        AfxMessageBox(CString(u"この計算は SI単位系のみ計算できます。\n計算単位系を \"SI単位\" に設定してください。"),
            MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (c->IsRepeatCaseSetting()) {
        const CString caption(id == ID_ANCHOR_OPTION ? u"入力確認：アンカー照査 オプション (繰り返し円弧)"
                                                     : u"入力確認：ジオテキスタイルの計算 (繰り返し円弧)");
        // These flows ask for the centre range before the loads.
        if (!RepeatList() || !RepeatList()->GetActiveArcset()) {
            ShowNoCentreRange();
            return;
        }
        if (!CheckArcInput(caption, false, CString(kArcStartText)) || !CheckRepeatArcReady())
            return;
    }
    // The flows start from an empty arc result; the one the case held is kept
    // in its kind's store and comes back when the flow closes. The ponded
    // results keep their own arcs and stay: the works' results go beside
    // the case's, and the view shows the ponded ones again afterwards.
    const int store = OptionFlowArcStore(*arc, &CARNwinView::ArcResultOfKind);
    if (store >= 0 && arc->GetResultCount() > 0)
        arc->SaveResultStore(store);
    arc->ClearOldResult();
    CCasePtrArray cases;
    frame->GetCaseArray(cases, 0);
    works->SetTargetCase(c);
    const bool open = id == ID_ANCHOR_OPTION
        ? works->CreateAncOptionDialogFlow(this, cl, cases, GetCalcResArray(), arc, RepeatList(), &m_viewInf)
        : works->CreateGeotextDialogFlow(this, cl, cases, GetCalcResArray(), arc, RepeatList(), &m_viewInf);
    // The open flow puts the works in use: the view shows them, with what
    // they hold from an earlier calculation, from the start.
    if (open)
        Invalidate();
}

LRESULT CARNwinView::OnOptionFlowClosed(UINT message)
{
    if (arn::CTaisakukou* works = GetTaisakukou()) {
        if (message == WM_ANCHOR_OPTION_CLOSED)
            works->DestroyAncOptionDialog();
        else
            works->DestroyGeotextDialog();
    }
    // A case whose results are the ponded ones gets no older circles of
    // another calculation back.
    const arn::CTansuiArc* ponded = GetTansuiArc();
    if (arn::CArcCase* arc = GetArcCase(); arc && !(ponded && ponded->IsResult() > 0)) {
        const int store = OptionFlowArcStore(*arc, &CARNwinView::ArcResultOfKind);
        if (store >= 0 && arc->GetResultCount() == 0)
            arc->LoadResultStore(store);
    }
    TakeWorksModified();
    Invalidate();
    return 0;
}
