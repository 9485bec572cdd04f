#include "dialogs/countermeasure/MtdDepthCheck.h"

#include "countermeasure/PrmMeasure.h"
#include "countermeasure/PrmMes.h"
#include "geometry/CommonFunc.h"

bool CMtdDepthCheck::Check(const CPrmMeasure& measure, CPrmAnapack* point, CString& message)
{
    const CPrmMes* mes = measure.GetMes();
    if (!mes || mes->anaID == -1) {
        message = CString(u"解析地点を選択してください。");
        return false;
    }
    if (mes->depthType == 1) {
        if (point && (!IsValidValue(mes->GetDepthUp(point)) || !IsValidValue(mes->GetDepthDw(point)))) {
            message = CString(u"改良深度の自動設定に失敗しました。\n条件に一致するFL値が見つかりません。FL値を見直して"
                              u"ください。");
            return false;
        }
    } else if (mes->depthUp >= mes->depthDw - 1e-13) {
        // A blank depth is the smallest number, so a blank bottom fails too.
        message = CString(u"改良深度の設定に誤りがあります。\n上面深度＜下面深度となるように設定してください。");
        return false;
    }
    if (point && !measure.CheckMeasure(point, message))
        return false;
    return true;
}

CString CMtdDepthCheck::InputRLText(int standardType)
{
    const CString a = standardType == 3 ? CString(u"液状化抵抗比（τl/σ'v）")
        : standardType == 9             ? CString(u"液状化抵抗比（τL/σ'v）")
                                        : CString(u"繰返三軸強度比（RL）");
    const CString b = standardType == 3 ? CString(u"Fl") : CString(u"FL");
    CString text;
    text.Format(
        CString(u"改良深度内に手入力指定した「%s」が\nありますが、目標N値や対策後の%s計算は、N値から\n「%s」を算出"
                u"します。"),
        a, b, a);
    return text;
}

CString CMtdDepthCheck::InputRLNote(const CPrmMeasure& measure, CPrmAnapack* point, int standardType)
{
    const CPrmMes* mes = measure.GetMes();
    if (!mes || !point || !mes->CheckInputRL(point))
        return CString();
    return InputRLText(standardType);
}
