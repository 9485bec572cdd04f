#include "dialogs/calc/RepeatedArcCheck.h"

#include "framework/MessageBox.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"

bool CheckRepeatedArcInput(arn::CConditionList* cl, arn::CCase* c, arn::CArcCase* arcCase, arn::CRepeatList* repeat)
{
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
    arn::CArcSetRadius* set = repeat ? repeat->GetActiveArcset() : nullptr;
    if (!set) {
        AfxMessageBox(CString(u"円弧の中心範囲を入力し、「アクティブ」に設定してください。"), MB_OK);
        return false;
    }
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
