/*
 * Guards the start and the end of a repeated-arc calculation, with a message box for what stops it
 * or was left out. The input check comes first, since it binds the active arc set to the case; the
 * back-calculation check relies on the terrain it has verified. The binding outlives the check and
 * has to be returned when the case was a temporary copy.
 */
#include "dialogs/calc/RepeatedArcCheck.h"

#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"

bool CheckRepeatedArcInput(arn::CConditionList* cl, arn::CCase* c, arn::CArcCase* arcCase, arn::CRepeatList* repeat)
{
    // The cast is unchecked: it relies on shape kind 0 holding nothing but topographs. A missing
    // list or case ends in the same message as a missing terrain.
    const auto* terrain = cl && c ? static_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl)) : nullptr;
    CString text;
    if (!terrain) {
        AfxMessageBox(CString(u"地形を「アクティブ」に設定してください。"), MB_OK);
        return false;
    }
    if (terrain->GetSize() <= 1) {
        text.Format(u"”%s”はアクティブに設定されていますが、不完全なデータです", terrain->GetName());
        AfxMessageBox(text, MB_OK);
        return false;
    }
    if (!terrain->GetPolyArray()) {
        text.Format(u"地形”%s”について地層の認識をおこなってください。", terrain->GetName());
        AfxMessageBox(text, MB_OK);
        return false;
    }
    // A null list and a list without an active set are reported alike.
    arn::CArcSetRadius* set = repeat ? repeat->GetActiveArcset(arcCase) : nullptr;
    if (!set) {
        AfxMessageBox(CString(u"円弧の中心範囲を入力し、「アクティブ」に設定してください。"), MB_OK);
        return false;
    }
    // The set gets its pointers before CheckSet runs. They stay bound when the check fails, so a
    // caller that passed a copy has to return the set after a false result too.
    set->SetDataPtr(c, cl, arcCase, repeat);
    const int check = set->CheckSet();
    if (check == 5) {
        text.Format(u"円弧通過点が”不通過層”の中に設定されています。\n(%s)", set->m_name);
        AfxMessageBox(text, MB_OK);
        return false;
    }
    if (check != 0) {
        text.Format(u"円弧中心範囲の設定が十分ではありません。\n(%s)", set->m_name);
        AfxMessageBox(text, MB_OK);
        return false;
    }
    return true;
}

void ReturnRepeatedArcCase(arn::CRepeatList* repeat, const arn::CCase* copy, const arn::CCase* original,
    const arn::CConditionList* cl, arn::CArcCase* arcCase)
{
    if (!repeat || !copy)
        return;
    // Sets are matched by the address of their case, and the copy itself is not read. Sets bound
    // to another case keep their binding.
    for (int i = 0; i < repeat->Sets().GetSize(); ++i)
        if (arn::CArcSetRadius* set = repeat->Sets().GetAt(i); set && set->GetCase() == copy)
            set->SetDataPtr(original, cl, arcCase, repeat);
}

bool CheckRepeatedArcReverse(const arn::CConditionList* cl, const arn::CCase* c, const arn::CArcCase* arcCase)
{
    if (!cl || !c || !arcCase)
        return false;
    const auto* terrain = static_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl));
    const COwnArray<arn::CSpStratum>* strata = terrain ? terrain->GetPolyArray() : nullptr;
    CString failure;
    int marked = 0;
    for (int j = 0; strata && j < strata->GetSize() && failure.IsEmpty(); ++j) {
        const bool notPassed = arcCase->IsActive(2, j);
        if (arcCase->GetGyaku(j) == 1) {
            ++marked;
            if (notPassed)
                failure = CString(u"逆算する層 が 不通過層 になっているため計算できません。[不明層の設定] "
                                  u"にて確認してください。");
            continue;
        }
        // A stratum that circles may not pass needs no strength, so its blank C or φ is accepted;
        // a stratum without properties counts as blank.
        const arn::CStratumProp* prop = cl->GetStratumProp(strata->GetAt(j)->GetPropIndex());
        if (!notPassed && (!prop || !arn::isvalids(prop->m_c) || !arn::isvalids(prop->m_phi)))
            failure = CString(u"逆算する層 以外で C、φが設定されていない層があります。[不明層の設定] "
                              u"にて確認してください。");
    }
    if (marked == 0)
        failure = CString(u"逆算する層 が設定されていません。[不明層の設定] にて確認してください。");
    const arn::CRepeateKey& key = arcCase->GetKey();
    if (failure.IsEmpty() && !arn::isvalids(key.m_assumedFs))
        failure = CString(u"仮定安全率が設定されていないため計算できません。[計算式の選択] にて確認してください。");
    // A negative type in the key defers to the case: with -1 in the key and 7 in the case, the
    // ponding level is still checked.
    const int formula = key.m_nCalcType >= 0 ? key.m_nCalcType : c->m_nCalcType;
    if (failure.IsEmpty() && formula == 7 && key.m_bTschebo && !arn::isvalids(key.m_tscheboLevel))
        failure = CString(u"チェボタリオフ法の湛水標高が入力されていません。[計算式の選択] にて確認してください。");
    if (failure.IsEmpty())
        return true;
    AfxMessageBox(failure, MB_OK);
    return false;
}

bool ReportAbnormalGammaW()
{
    // The value belongs to the class, not to one case, so no case is needed to ask for it.
    if (!arn::CCase::IsAbnormalGammaW())
        return false;
    CString text;
    text.Format(u"水の単位体積重量が γw=%.3f(kN/m3) と設定されています。\n", arn::CCase::GetGanmaW());
    AfxMessageBox(text + CString(u"設定を変更するには、メニューの「設定」-「計算条件」を選択してください。"),
        MB_OK | MB_ICONEXCLAMATION);
    return true;
}

int ReportCirclesBelowBottom(const arn::CRepMesh& mesh)
{
    int below = 0;
    // Relies on GetAt giving a circle for each index below GetSize; there is no null test here.
    for (int i = 0; i < mesh.GetSize(); ++i)
        below += mesh.GetAt(i)->status == arn::kCalcBelowBottom ? 1 : 0;
    if (below > 0) {
        CString text;
        text.Format(u"最下層の下端より深い位置を通る円弧が %d 個あります。\n"
                    u"これらの円弧は安全率を計算せず、結果から除きました。",
            below);
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    }
    return below;
}
