// CSpOverLoad own record:
//   layout 3: layout 2, then double arbitrary S normal, S seismic, T normal,
//     T seismic, int32 arbitrary-at-head, double frame b, h, he, ly, lx, γc,
//     γe, int32 frame infill, int32 frame weight.
//   layout 2: int32 layout, int32 kind, double x1, y1, x2, q1, q2, int32
//     direction, double angle, int32 normal, seismic, add-resist, add-slide.
//   layout 1 (older): int32 layout, int32 n, n x (int32 kind, double x1, y1,
//     x2, q1, q2, angle, int32 seismic only). Every writer kept one record per
//     shape; the first one is the load.
//   An arbitrary deterrent force of layouts 1 and 2 was q1 resisting at x1.
#include "outside/arninput/SpOverLoad.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <cmath>
#include <numbers>

namespace arn {

bool CSpOverLoad::ArbitValid() const
{
    if (!m_bArbitHead && !isvalids(m_x1))
        return false;
    // Every amount the load's states and sides ask for is given.
    for (int state = 0; state < 2; ++state) {
        if (!(state == 0 ? m_bNormal : m_bSeismic))
            continue;
        if ((m_bAddResist && !isvalids(m_arbitS[state])) || (m_bAddSlide && !isvalids(m_arbitT[state])))
            return false;
    }
    return true;
}

bool CSpOverLoad::IsValidSettings() const
{
    if (IsArbit())
        return ArbitValid();
    if (!isvalids(m_x1) || !isvalids(m_q1))
        return false;
    switch (m_nKind) {
    case kBunpu:
        return isvalids(m_x2) && isvalids(m_q2) && m_x1 != m_x2;
    case kSyutyu:
        return m_nDirection != kGivenAngle || isvalids(m_angle);
    case kArbit:
        return ArbitValid();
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

bool CSpOverLoad::CalcQ(
    bool rightUpper, double xLeft, double xRight, double width, double alpha, sKaju& rec, double kh) const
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
    const double v = p * std::sin(t);
    const double h = p * std::cos(t) + kh * v;
    r.Qh = h;
    r.QvN = r.QvT = v;
    // On the base: the normal and the tangential (sliding) components.
    r.QN = v * std::cos(alpha) - h * std::sin(alpha);
    r.QT = v * std::sin(alpha) + h * std::cos(alpha);
    if (!m_bAddResist)
        r.QvN = r.QN = 0;
    if (!m_bAddSlide)
        r.Qh = r.QvT = r.QT = 0;
    rec = r;
    return true;
}

double CSpOverLoad::CalcWakuOneSpan() const
{
    const double b = m_wakuB / 1000, h = m_wakuH / 1000, he = m_wakuHe / 1000;
    const double ly = m_wakuLy, lx = m_wakuLx;
    if (!isvalids(m_wakuB) || !isvalids(m_wakuH) || !isvalids(ly) || !isvalids(lx) || !isvalids(m_wakuGammaC))
        return kBlank;
    if (!(b > 0) || !(h > 0) || !(b < ly) || !(b < lx))
        return kBlank;
    double w = b * h * (ly + lx - b) * m_wakuGammaC;
    if (m_bWakuFill) {
        if (!isvalids(m_wakuHe) || !isvalids(m_wakuGammaE) || he < 0)
            return kBlank;
        w += (ly - b) * (lx - b) * he * m_wakuGammaE;
    }
    return w;
}

std::unique_ptr<CSpOverLoad> CSpOverLoad::CopyKaju() const
{
    auto copy = std::make_unique<CSpOverLoad>();
    copy->Copy(*this);
    return copy;
}

void CSpOverLoad::SetDrawingData(const CShape* ground, double dy)
{
    RemoveAll();
    const bool onGround = ground && ground->GetSize() >= 2;
    auto height = [&](double x, double& y) { return onGround && ground->GetYAt(x, y); };
    if (IsBunpu()) {
        if (!isvalids(m_x1) || !isvalids(m_x2) || m_x1 == m_x2)
            return;
        const double lo = std::fmin(m_x1, m_x2), hi = std::fmax(m_x1, m_x2);
        double ylo = 0, yhi = 0;
        if (!height(lo, ylo) || !height(hi, yhi)) {
            Add(lo, dy);
            Add(hi, dy);
            return;
        }
        Add(lo, ylo + dy);
        // The ground's vertices inside the range, taken from left to right.
        const int n = ground->GetSize();
        const bool reversed = ground->GetAt(n - 1)->x < ground->GetAt(0)->x;
        for (int k = 0; k < n; ++k) {
            const CDPoint& p = *ground->GetAt(reversed ? n - 1 - k : k);
            if (p.x > lo && p.x < hi && isvalids(p.y))
                Add(p.x, p.y + dy);
        }
        Add(hi, yhi + dy);
        return;
    }
    if (!isvalids(m_x1) || (IsArbit() && m_bArbitHead))
        return;
    double y = 0;
    if (IsArbit()) {
        y = onGround ? ground->GetMaxY(m_x1) : 0.0;
        if (!isvalids(y))
            y = 0;
    } else if (!height(m_x1, y)) {
        y = 0;
    }
    Add(m_x1, y + dy);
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
    for (int i = 0; i < 2; ++i) {
        m_arbitS[i] = o.m_arbitS[i];
        m_arbitT[i] = o.m_arbitT[i];
    }
    m_bArbitHead = o.m_bArbitHead;
    m_wakuB = o.m_wakuB;
    m_wakuH = o.m_wakuH;
    m_wakuHe = o.m_wakuHe;
    m_wakuLy = o.m_wakuLy;
    m_wakuLx = o.m_wakuLx;
    m_wakuGammaC = o.m_wakuGammaC;
    m_wakuGammaE = o.m_wakuGammaE;
    m_bWakuFill = o.m_bWakuFill;
    m_bWakuWeight = o.m_bWakuWeight;
    // m_pWakuTerrain stays: it belongs to the dialog working on this load.
}

void CSpOverLoad::Copy(const CShape& other)
{
    CShape::Copy(other);
    if (auto* s = dynamic_cast<const CSpOverLoad*>(&other))
        CopyValues(*s);
}

void CSpOverLoad::ConvertSiUnit(double factor)
{
    for (double* q :
        {&m_q1, &m_q2, &m_arbitS[0], &m_arbitS[1], &m_arbitT[0], &m_arbitT[1], &m_wakuGammaC, &m_wakuGammaE})
        if (isvalids(*q))
            *q *= factor;
}

void CSpOverLoad::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 3);
        ar << int32_t(m_nKind) << m_x1 << m_y1 << m_x2 << m_q1 << m_q2 << int32_t(m_nDirection) << m_angle
           << int32_t(m_bNormal) << int32_t(m_bSeismic) << int32_t(m_bAddResist) << int32_t(m_bAddSlide);
        ar << m_arbitS[0] << m_arbitS[1] << m_arbitT[0] << m_arbitT[1] << int32_t(m_bArbitHead);
        ar << m_wakuB << m_wakuH << m_wakuHe << m_wakuLy << m_wakuLx << m_wakuGammaC << m_wakuGammaE
           << int32_t(m_bWakuFill) << int32_t(m_bWakuWeight);
        return;
    }
    CSpOverLoad v;
    int32_t kind = 0;
    const int layout = LoadLayout(ar, 3);
    if (layout >= 2) {
        int32_t direction = 0, normal = 0, seismic = 0, resist = 0, slide = 0;
        ar >> kind >> v.m_x1 >> v.m_y1 >> v.m_x2 >> v.m_q1 >> v.m_q2 >> direction >> v.m_angle >> normal >> seismic
            >> resist >> slide;
        v.m_nDirection = direction;
        v.m_bNormal = normal;
        v.m_bSeismic = seismic;
        v.m_bAddResist = resist;
        v.m_bAddSlide = slide;
        if (layout >= 3) {
            int32_t head = 0, fill = 0, weight = 0;
            ar >> v.m_arbitS[0] >> v.m_arbitS[1] >> v.m_arbitT[0] >> v.m_arbitT[1] >> head;
            ar >> v.m_wakuB >> v.m_wakuH >> v.m_wakuHe >> v.m_wakuLy >> v.m_wakuLx >> v.m_wakuGammaC >> v.m_wakuGammaE
                >> fill >> weight;
            v.m_bArbitHead = head;
            v.m_bWakuFill = fill;
            v.m_bWakuWeight = weight;
        }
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
    if (layout < 3 && kind == kArbit) {
        // The older deterrent force: q1 resisting at x1 in both states.
        v.m_arbitS[0] = v.m_arbitS[1] = v.m_q1;
        v.m_arbitT[0] = v.m_arbitT[1] = 0;
        v.m_bArbitHead = 0;
        v.m_bAddResist = 1;
    }
    v.m_nKind = kind;
    CopyValues(v);
}

} // namespace arn
