// CPlanStep record (layout 1): int32 layout, int32 status; h, x, y, x2, y2,
// angle, width, height; Fs, Pr, Fs2 normal and seismic; cut, fill.
#include "outside/arnplan/PlanStep.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <cmath>
#include <vector>

namespace arn {

CString CPlanStep::StatusText(int status)
{
    switch (status) {
    case kCalcNoTerrain:
        return CString(u"ケースにアクティブな地形が設定されていません。");
    case kCalcNoSlip:
        return CString(u"ケースにアクティブなすべり面が設定されていません。");
    case kCalcNoStrata:
        return CString(u"地層の認識がされていません。");
    case kCalcNoCrossing:
        return CString(u"すべり面が地形と交差していません。");
    case kCalcNeedsArc:
        return CString(u"この計算は円弧すべり面でのみ行えます。");
    case kCalcArcSetting:
        return CString(u"円弧中心範囲の設定が十分ではありません。");
    case kCalcFillShape:
        return CString(u"盛土の形状が地盤に収まりません。法尻、法勾配、法高、小段と天端高を見直してください。");
    case kCalcBelowBottom:
        return CString(u"すべり面が最下層の下端より深い位置を通ります。");
    default:
        return CString(u"計算できませんでした。入力データを確認してください。");
    }
}

bool CPlanStep::operator==(const CPlanStep& o) const
{
    return m_h == o.m_h && m_x == o.m_x && m_y == o.m_y && m_x2 == o.m_x2 && m_y2 == o.m_y2 && m_angle == o.m_angle
        && m_width == o.m_width && m_height == o.m_height && m_Fs == o.m_Fs && m_Pr == o.m_Pr && m_Fs2 == o.m_Fs2
        && m_cut == o.m_cut && m_fill == o.m_fill && m_nStatus == o.m_nStatus;
}

void CPlanStep::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nStatus) << m_h << m_x << m_y << m_x2 << m_y2 << m_angle << m_width << m_height;
        for (size_t i = 0; i < 2; ++i)
            ar << m_Fs[i] << m_Pr[i] << m_Fs2[i];
        ar << m_cut << m_fill;
        return;
    }
    LoadLayout(ar, 1);
    CPlanStep t;
    int32_t status = 0;
    ar >> status >> t.m_h >> t.m_x >> t.m_y >> t.m_x2 >> t.m_y2 >> t.m_angle >> t.m_width >> t.m_height;
    for (size_t i = 0; i < 2; ++i)
        ar >> t.m_Fs[i] >> t.m_Pr[i] >> t.m_Fs2[i];
    ar >> t.m_cut >> t.m_fill;
    t.m_nStatus = status;
    *this = t;
}

std::vector<double> PlanSteps(double min, double max, double pitch, int limit)
{
    std::vector<double> v;
    if (!isvalids(min) || !isvalids(max) || max < min)
        return v;
    if (!isvalids(pitch) || pitch <= 0) {
        v.push_back(min);
        return v;
    }
    for (int k = 0; int(v.size()) < limit; ++k) {
        const double h = min + k * pitch;
        if (h > max + pitch * 1e-6)
            break;
        v.push_back(std::min(h, max));
    }
    return v;
}

} // namespace arn
