// CSpOverLoad own record:
//   layout 2: int32 layout, int32 kind, double x1, y1, x2, q1, q2, int32
//     direction, double angle, int32 normal, seismic, add-resist, add-slide.
//   layout 1 (older): int32 layout, int32 n, n x (int32 kind, double x1, y1,
//     x2, q1, q2, angle, int32 seismic only). Every writer kept one record per
//     shape; the first one is the load.
#include "outside/arninput/SpOverLoad.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <cmath>
#include <numbers>

namespace arn {

bool CSpOverLoad::IsValidSettings() const
{
    if (!isvalids(m_x1) || !isvalids(m_q1))
        return false;
    switch (m_nKind) {
    case kBunpu:
        return isvalids(m_x2) && isvalids(m_q2) && m_x1 != m_x2;
    case kSyutyu:
        return m_nDirection != kGivenAngle || isvalids(m_angle);
    case kArbit:
        return isvalids(m_y1);
    default:
        return false;
    }
}

double CSpOverLoad::GetSyutyuAngle() const
{
    switch (m_nDirection) {
    case kToRight:
        return 90.0;
    case kToLeft:
        return -90.0;
    case kGivenAngle:
        return isvalids(m_angle) ? m_angle : 0.0;
    default:
        return 0.0;
    }
}

bool CSpOverLoad::IsInRange(double x1, double x2) const
{
    if (IsBunpu()) {
        const double mid = (x1 + x2) / 2;
        return std::fmin(m_x1, m_x2) <= mid && mid <= std::fmax(m_x1, m_x2);
    }
    return IsSyutyu() && x1 <= m_x1 && m_x1 < x2;
}

bool CSpOverLoad::CalcQ(bool rightUpper, double xLeft, double xRight, double width, double alpha, sKaju& rec) const
{
    if (!IsValidSettings() || IsArbit() || !IsInRange(xLeft, xRight))
        return false;
    sKaju r;
    double p = 0; // force on the slice (per m run of the section)
    if (IsBunpu()) {
        const auto at = [this](double x) { return m_q1 + (m_q2 - m_q1) * (x - m_x1) / (m_x2 - m_x1); };
        r.q1 = at(xLeft);
        r.q2 = at(xRight);
        p = (r.q1 + r.q2) / 2 * width;
    } else {
        r.Q = m_q1;
        r.alpha = GetSyutyuAngle();
        p = m_q1;
    }
    // The force's direction from the horizontal, on a slope rising to the
    // right; a slope rising to the left sees it mirrored.
    double t = (90.0 - (IsBunpu() ? 0.0 : GetSyutyuAngle())) * std::numbers::pi / 180;
    if (!rightUpper)
        t = std::numbers::pi - t;
    r.Qh = p * std::cos(t);
    r.QvN = r.QvT = p * std::sin(t);
    r.QN = p * std::sin(t - alpha);
    r.QT = p * std::cos(t - alpha);
    if (!m_bAddResist)
        r.QvN = r.QN = 0;
    if (!m_bAddSlide)
        r.Qh = r.QvT = r.QT = 0;
    rec = r;
    return true;
}

void CSpOverLoad::CopyValues(const CSpOverLoad& o)
{
    m_nKind = o.m_nKind;
    m_x1 = o.m_x1;
    m_y1 = o.m_y1;
    m_x2 = o.m_x2;
    m_q1 = o.m_q1;
    m_q2 = o.m_q2;
    m_nDirection = o.m_nDirection;
    m_angle = o.m_angle;
    m_bNormal = o.m_bNormal;
    m_bSeismic = o.m_bSeismic;
    m_bAddResist = o.m_bAddResist;
    m_bAddSlide = o.m_bAddSlide;
}

void CSpOverLoad::Copy(const CShape& other)
{
    CShape::Copy(other);
    if (auto* s = dynamic_cast<const CSpOverLoad*>(&other))
        CopyValues(*s);
}

void CSpOverLoad::ConvertSiUnit(double factor)
{
    for (double* q : {&m_q1, &m_q2})
        if (isvalids(*q))
            *q *= factor;
}

void CSpOverLoad::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << int32_t(m_nKind) << m_x1 << m_y1 << m_x2 << m_q1 << m_q2 << int32_t(m_nDirection) << m_angle
           << int32_t(m_bNormal) << int32_t(m_bSeismic) << int32_t(m_bAddResist) << int32_t(m_bAddSlide);
        return;
    }
    CSpOverLoad v;
    int32_t kind = 0;
    if (LoadLayout(ar, 2) == 2) {
        int32_t direction = 0, normal = 0, seismic = 0, resist = 0, slide = 0;
        ar >> kind >> v.m_x1 >> v.m_y1 >> v.m_x2 >> v.m_q1 >> v.m_q2 >> direction >> v.m_angle >> normal >> seismic
            >> resist >> slide;
        v.m_nDirection = direction;
        v.m_bNormal = normal;
        v.m_bSeismic = seismic;
        v.m_bAddResist = resist;
        v.m_bAddSlide = slide;
    } else {
        const int n = LoadCount(ar, 56);
        for (int i = 0; i < n; ++i) {
            int32_t k = 0, seismicOnly = 0;
            double x1, y1, x2, q1, q2, angle;
            ar >> k >> x1 >> y1 >> x2 >> q1 >> q2 >> angle >> seismicOnly;
            if (i > 0)
                continue;
            kind = k;
            v.m_x1 = x1;
            v.m_y1 = y1;
            v.m_x2 = x2;
            v.m_q1 = q1;
            v.m_q2 = q2;
            // A concentrated load leaning off the vertical kept its angle only.
            v.m_nDirection = k == kSyutyu && angle != 0 ? kGivenAngle : kVertical;
            v.m_angle = angle;
            v.m_bNormal = seismicOnly ? 0 : 1;
        }
    }
    v.m_nKind = kind;
    CopyValues(v);
}

} // namespace arn
