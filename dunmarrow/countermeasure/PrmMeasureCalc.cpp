// The calculation of a countermeasure by its method and its input check.
#include "countermeasure/PrmMeasure.h"

#include "geometry/Tolerance.h"
#include "countermeasure/MeasureQuake.h"
#include "countermeasure/estimate/EstyManager.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "model/CoreCommon.h"

namespace {

CPrmAnapack* PointOf(CPrmAnalyzeArray* points, const CPrmMes& mes)
{
    return points ? points->GetAtAnaID(mes.anaID) : nullptr;
}

} // namespace

bool CPrmMeasure::CalcMeasure(int kind, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    const double gw = common ? common->m_PrmQuake.gmw : 10.0;
    switch (type) {
    case 1: {
        CPrmAnapack* point = PointOf(points, scp);
        if (!point) {
            CalcClear();
            return false;
        }
        const int standard = common ? common->m_PrmQuake.type : -1;
        return scpRes.CalcScp(scp, point, standard, common, data, esty);
    }
    case 2: {
        CPrmAnapack* point = PointOf(points, gd);
        if (!point) {
            CalcClear();
            return false;
        }
        return gdRes.CalcGd(gd, point, gw);
    }
    case 4: {
        // Without estimate conditions there is no catalogue, and the design
        // stops at its missing-steel check.
        static const CEstyArwSteel none;
        const CEstyJouken* jouken = esty ? esty->GetEstyJouken(1) : nullptr;
        return arwRes.CalcArw(kind, arw, gw, jouken ? jouken->m_arw.m_steel : none);
    }
    default:
        return false;
    }
}

void CPrmMeasure::CalcClear()
{
    switch (type) {
    case 1:
        scpRes.ClearCalc();
        break;
    case 2:
        gdRes.ClearCalc();
        break;
    case 4:
        arwRes.ClearCalc();
        break;
    default:
        break;
    }
}

namespace {

// A result as constructed, or as its ClearCalc leaves it (which may mark a
// field as chosen-none where construction leaves it unset): either holds no
// design, so that its report prints nothing and says so.
template <class Result> bool IsEmptyResult(const Result& result)
{
    if (result == Result())
        return true;
    Result cleared;
    cleared.ClearCalc();
    return result == cleared;
}

} // namespace

bool CPrmMeasure::IsCalcClear() const
{
    switch (type) {
    case 1:
        return IsEmptyResult(scpRes);
    case 2:
        return IsEmptyResult(gdRes);
    case 4: {
        // The inputs a wall was last designed with stay after its design
        // is cleared; they are no design.
        if (arwRes == CPrmMesArwRes())
            return true;
        CPrmMesArwRes cleared;
        cleared.ClearCalc();
        cleared.lastPrm = arwRes.lastPrm;
        return arwRes == cleared;
    }
    default:
        return true;
    }
}

bool CPrmMeasure::CheckMeasure(CPrmAnapack* point, CString& message) const
{
    message.Empty();
    if (type != 1 && type != 2)
        return true;
    if (!point) {
        message = u"解析地点が見つかりません。";
        return false;
    }
    const CPrmMes& mes = *GetMes();
    if (mes.depthType == 0 && IsValidValue(mes.depthUp) && IsLess(mes.depthUp - point->Offset(), 0.0, kEps)) {
        message = u"改良深度の設定に誤りがあります。\n上面深度は「深度(調査)"
                  u"≧0」となるように設定してください。";
        return false;
    }
    if (!mes.CheckRangeDepth(point)) {
        message = u"改良深度の設定に誤りがあります。\n改良深度には、少なくとも１つ"
                  u"以上のFL値が含まれる必要があります。"
                  u"改良深度を見直してください。";
        return false;
    }
    if (const CPrmLiquid* liquid = CMeasureQuake::Liquid(point); liquid && liquid->IsExistInputError()) {
        message = CString(u"条件不足の解析地点のため、計算できません。\n「液状化の"
                          u"判定」を確認してください。\n地点名")
            + point->Name();
        return false;
    }
    if (type == 1 && !mes.CheckFcDepth(point)) {
        message = CString(u"改良範囲内にFC=0%"
                          u"（または空欄）があるため、計算できません。\n「液状化の"
                          u"判定」の[試験データ]"
                          u"を確認してください。\n地点名=")
            + point->Name();
        return false;
    }
    return true;
}
