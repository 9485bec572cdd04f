// CHaneageData record (layout 1): int32 layout, int32 mode; pFs normal,
// seismic; fixed point x, y; per set int32 position, int32 strength, min,
// max, pitch, angle, c, φ and the steps; the case.
#include "outside/arnplan/HaneageData.h"

#include "outside/arninput/Angles.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/PlanWork.h"
#include "outside/arnplan/SlipPoints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

namespace {

// The x where the slip, walked from its lowest point towards the toe,
// reaches y; where its toe part never rises that high inside the ground
// (a slip that falls all the way to its toe), the x where the part towards
// the head does, so that an elevation the slip passes through under the
// ground (lo to hi, the ends of its slices) always has its point.
bool SlipXAtElevation(
    const std::vector<std::pair<double, double>>& pts, int dir, double y, double lo, double hi, double& x)
{
    if (pts.size() < 2)
        return false;
    size_t low = 0;
    for (size_t i = 1; i < pts.size(); ++i)
        if (pts[i].second < pts[low].second)
            low = i;
    // The toe lies towards the sliding: −x when dir is +1.
    for (const int toward : {dir, -dir}) {
        for (size_t i = low; toward > 0 ? i > 0 : i + 1 < pts.size(); toward > 0 ? --i : ++i) {
            const auto& a = pts[i];
            const auto& b = toward > 0 ? pts[i - 1] : pts[i + 1];
            if (a.first < lo - 1e-9 || a.first > hi + 1e-9)
                break;
            if ((a.second - y) * (b.second - y) <= 0 && a.second != b.second) {
                const double at = a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second);
                if (at < lo - 1e-9 || at > hi + 1e-9)
                    break;
                x = at;
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool CHaneageData::GetKyoudo(double& c, double& phi) const
{
    c = GetSet().m_c;
    phi = GetSet().m_phi;
    return isvalids(c) || isvalids(phi);
}

void CHaneageData::ClearResult()
{
    for (Set& s : m_sets)
        s.m_results.RemoveAll();
}

void CHaneageData::Keisan(const CConditionList& cl, const CCase& c)
{
    m_case = c;
    Set& set = GetSet();
    set.m_results.RemoveAll();
    CPlanWork work(cl, c);
    CSliceList base;
    if (base.SetSliceArray(work.List(), work.Case()) != kCalcOk)
        return;
    const int dir = base.m_ws.direction;
    const auto slip = SlipPoints(base.m_slip);
    double top = -1e300;
    for (double y : base.m_section.bounds.front().y)
        top = std::max(top, y);
    double cGiven, phiGiven;
    const bool ownStrength = set.m_nStrength != 0 && GetKyoudo(cGiven, phiGiven);

    // The slip face of the copy is replaced at each step.
    CSpSlideFace* face = static_cast<CSpSlideFace*>(work.List().CreateShape(kSlideFace, CString(u"はね上げ")));
    work.Case().SetActive(kSlideFace, work.List().GetShapeSize(kSlideFace) - 1);
    for (double v : PlanSteps(set.m_min, set.m_max, set.m_pitch)) {
        CPlanStep* step = set.m_results.AddNew();
        step->m_h = v;
        double kx = 0, ky = 0;
        bool ok = false;
        if (m_nMode == 0) {
            ky = v;
            double lo = 1e300, hi = -1e300;
            for (const CSlice& s : base.m_slices) {
                lo = std::min(lo, s.m_d.xl);
                hi = std::max(hi, s.m_d.xr);
            }
            ok = SlipXAtElevation(slip, dir, v, lo, hi, kx);
        } else {
            kx = m_nMode == 1 ? v : m_x;
            ky = SlipY(slip, kx, ok);
        }
        if (!ok || !isvalids(kx))
            continue;
        double angle = m_nMode == 2 ? v : set.m_angle;
        if (m_nMode != 2 && set.m_nPosition != 1) {
            double phi = isvalids(phiGiven) && ownStrength ? phiGiven : -9e32;
            if (!isvalids(phi)) {
                for (const CSlice& s : base.m_slices)
                    if (kx >= s.m_d.xl && kx <= s.m_d.xr)
                        phi = std::atan(s.m_d.tanPhi) / kRad;
            }
            angle = isvalids(phi) ? 45.0 - phi / 2.0 : -9e32;
        }
        step->m_x = kx;
        step->m_y = ky;
        step->m_angle = angle;
        if (!isvalids(angle) || angle <= 0 || angle >= 90)
            continue;
        // The head part of the slip beyond the point, then the kick-up line
        // rising towards the toe until it is clear of the ground.
        std::vector<std::pair<double, double>> pts;
        const int side = m_bDownward ? -dir : dir;
        const double run = (top + 10.0 - ky) / std::tan(angle * kRad);
        pts.emplace_back(kx - side * std::max(run, 1.0), ky + std::max(run, 1.0) * std::tan(angle * kRad));
        pts.emplace_back(kx, ky);
        for (const auto& p : slip)
            if ((p.first - kx) * side > 1e-9)
                pts.push_back(p);
        std::sort(pts.begin(), pts.end());
        face->SetOR(-9e32, -9e32, -9e32);
        face->RemoveAll();
        for (const auto& [x, y] : pts)
            face->Add(x, y);
        if (ownStrength) {
            // The slices over the kick-up line take its strength.
            work.SetSliceAdjust([kx, side, cGiven, phiGiven](CSliceList& list) {
                CPlanWork::GiveStrength(
                    list, [&](const CSlice& s) { return ((s.m_d.xl + s.m_d.xr) / 2 - kx) * side < 0; }, cGiven,
                    phiGiven);
            });
        }
        work.Compute(*step, m_pFs);
    }
}

void CHaneageData::Copy(const CHaneageData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_pFs = o.m_pFs;
    m_x = o.m_x;
    m_y = o.m_y;
    m_case = o.m_case;
    for (size_t i = 0; i < m_sets.size(); ++i) {
        Set& s = m_sets[i];
        const Set& t = o.m_sets[i];
        s.m_nPosition = t.m_nPosition;
        s.m_nStrength = t.m_nStrength;
        s.m_min = t.m_min;
        s.m_max = t.m_max;
        s.m_pitch = t.m_pitch;
        s.m_angle = t.m_angle;
        s.m_c = t.m_c;
        s.m_phi = t.m_phi;
        s.m_results.Copy(t.m_results);
    }
}

bool CHaneageData::operator==(const CHaneageData& o) const
{
    for (size_t i = 0; i < m_sets.size(); ++i) {
        const Set &s = m_sets[i], &t = o.m_sets[i];
        if (s.m_nPosition != t.m_nPosition || s.m_nStrength != t.m_nStrength || s.m_min != t.m_min || s.m_max != t.m_max
            || s.m_pitch != t.m_pitch || s.m_angle != t.m_angle || s.m_c != t.m_c || s.m_phi != t.m_phi
            || !(s.m_results == t.m_results))
            return false;
    }
    return m_nMode == o.m_nMode && m_pFs == o.m_pFs && m_x == o.m_x && m_y == o.m_y;
}

void CHaneageData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nMode) << m_pFs[0] << m_pFs[1] << m_x << m_y;
        for (Set& s : m_sets) {
            ar << int32_t(s.m_nPosition) << int32_t(s.m_nStrength) << s.m_min << s.m_max << s.m_pitch << s.m_angle
               << s.m_c << s.m_phi;
            s.m_results.Serialize(ar);
        }
        m_case.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CHaneageData t;
    int32_t mode = 0;
    ar >> mode >> t.m_pFs[0] >> t.m_pFs[1] >> t.m_x >> t.m_y;
    t.m_nMode = std::clamp<int>(mode, 0, 2);
    for (Set& s : t.m_sets) {
        int32_t pos = 0, strength = 0;
        ar >> pos >> strength >> s.m_min >> s.m_max >> s.m_pitch >> s.m_angle >> s.m_c >> s.m_phi;
        s.m_nPosition = pos;
        s.m_nStrength = strength;
        s.m_results.Serialize(ar);
    }
    t.m_case.Serialize(ar);
    Copy(t);
}

} // namespace arn
