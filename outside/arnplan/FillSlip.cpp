#include "outside/arnplan/FillSlip.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/EarthworkShape.h"
#include "outside/arnplan/PlanWork.h"
#include "outside/arnplan/SlipPoints.h"
#include "outside/slicekernel/Slices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

namespace {

using FillSlipPoints = std::vector<std::pair<double, double>>;

constexpr double kFillSlipRad = std::numbers::pi / 180.0;

// Where the straight line from (x, y) rising at `rise` degrees towards
// `out` (+1 right, -1 left) first reaches the ground from below; false when
// it leaves the ground's range first.
bool FillSlipMeetGround(
    const slicekernel::Profile& ground, double x, double y, int out, double rise, double& qx, double& qy)
{
    const double dx = out * std::cos(rise * kFillSlipRad), dy = std::sin(rise * kFillSlipRad);
    auto gap = [&](double t) { return ground.At(x + t * dx) - (y + t * dy); };
    const double reach = ground.Right() - ground.Left();
    double t0 = 0;
    for (double t = 0.05; t <= reach + 0.05; t += 0.05) {
        if (!ground.Covers(x + t * dx))
            return false;
        if (gap(t) <= 0) {
            double a = t0, b = t;
            for (int k = 0; k < 60; ++k) {
                const double m = 0.5 * (a + b);
                (gap(m) > 0 ? a : b) = m;
            }
            qx = x + b * dx;
            qy = y + b * dy;
            return true;
        }
        t0 = t;
    }
    return false;
}

} // namespace

CFillSlip::CFillSlip(CPlanWork& work)
{
    CSliceList base;
    if (base.SetSliceArray(work.List(), work.Case()) != kCalcOk || base.m_section.bounds.empty())
        return;
    const auto* face = static_cast<const CSpSlideFace*>(work.Active(kSlideFace));
    if (!face)
        return;
    m_before = base.m_section.bounds.front();
    m_slip = base.m_slip;
    m_line = SlipPoints(m_slip);
    if (m_slip.circle) {
        m_own = m_line;
    } else {
        for (int i = 0; i < face->GetSize(); ++i)
            if (face->GetAt(i)->IsValidPoint())
                m_own.emplace_back(face->GetAt(i)->x, face->GetAt(i)->y);
        std::stable_sort(m_own.begin(), m_own.end());
    }
    m_entry = base.m_ws.xEntry;
    m_exit = base.m_ws.xExit;
    m_entryY = SlipAt(m_entry);
    m_exitY = SlipAt(m_exit);
    m_cuts = m_exit > m_entry;
}

double CFillSlip::SlipAt(double x) const
{
    bool ok = true;
    return m_slip.circle ? slicekernel::CircleY(m_slip, x) : SlipY(m_line, x, ok);
}

bool CFillSlip::Lead(CPlanWork& work, const CFillMaterial& m) const
{
    work.SetSliceAdjust(nullptr);
    if (!m_cuts)
        return true;
    const slicekernel::Profile after = WorkGround(work);
    if (after.Empty())
        return true;
    // The toe is the lower end of the slip.
    const bool toeLeft = m_entryY <= m_exitY;
    struct End
    {
        bool covered = false;
        double c = -9e32, phi = -9e32;
        FillSlipPoints ext; // from the slip's point on the old ground outwards
    };
    End ends[2];
    for (int side = 0; side < 2; ++side) {
        End& e = ends[side];
        const bool toe = (side == 0) == toeLeft;
        const double x = side == 0 ? m_entry : m_exit, y = side == 0 ? m_entryY : m_exitY;
        e.covered = after.At(x) > m_before.At(x) + 1e-6;
        m.EndStrength(!toe, e.c, e.phi); // a blank keeps the fill's
        const int treatment = toe ? m.m_nToe : m.m_nHead;
        if (!e.covered || treatment == 0)
            continue;
        const int out = side == 0 ? -1 : 1;
        double rise = toe ? m.m_toeAngle : m.m_headAngle;
        if (toe && treatment == 3) {
            // Above the slip's own rise outwards over its last 0.1 m.
            const double h = std::min(0.1, (m_exit - m_entry) / 2);
            rise += std::atan2(y - SlipAt(x - out * h), h) / kFillSlipRad;
        }
        double qx, qy;
        if (!isvalids(rise) || !(rise > 0 && rise < 90) || !FillSlipMeetGround(after, x, y, out, rise, qx, qy))
            return false;
        // A little beyond the ground, so that the line plainly leaves it there.
        const double dx = out * std::cos(rise * kFillSlipRad), dy = std::sin(rise * kFillSlipRad);
        e.ext = {{x, y}, {qx, qy}, {qx + 0.01 * dx, qy + 0.01 * dy}};
    }

    if (!ends[0].ext.empty() || !ends[1].ext.empty()) {
        // The new line: each end led at its angle or the face's own points
        // beyond the old ground, and the slip under the old ground between.
        // An end the fill does not cover keeps its point on the ground.
        FillSlipPoints pts;
        if (!ends[0].ext.empty()) {
            pts.assign(ends[0].ext.rbegin(), ends[0].ext.rend());
        } else {
            for (const auto& p : m_own)
                if (p.first < m_entry)
                    pts.push_back(p);
            if (!ends[0].covered)
                pts.emplace_back(m_entry, m_entryY);
        }
        for (const auto& p : m_line)
            if (p.first > m_entry && p.first < m_exit)
                pts.push_back(p);
        if (!ends[1].ext.empty()) {
            pts.insert(pts.end(), ends[1].ext.begin(), ends[1].ext.end());
        } else {
            if (!ends[1].covered)
                pts.emplace_back(m_exit, m_exitY);
            for (const auto& p : m_own)
                if (p.first > m_exit)
                    pts.push_back(p);
        }
        CConditionList& cl = work.List();
        const auto* own = static_cast<const CSpSlideFace*>(work.Active(kSlideFace));
        auto* face = static_cast<CSpSlideFace*>(cl.CreateShape(kSlideFace, own ? own->GetName() : CString()));
        for (const auto& [px, py] : pts)
            face->Add(px, py);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const double mid = (pts[i].first + pts[i + 1].first) / 2;
            const bool led = (mid < m_entry && !ends[0].ext.empty()) || (mid > m_exit && !ends[1].ext.empty());
            // A led end runs in the fill: its own strength is the fill's.
            face->SetStrengthType(int(i), led || !own ? int(CSpSlideFace::kStrengthStratum) : own->StrengthTypeAt(mid));
        }
        work.Case().SetActive(kSlideFace, cl.GetShapeSize(kSlideFace) - 1);
    }

    bool given = false;
    for (const End& e : ends)
        given = given || (e.covered && (isvalids(e.c) || isvalids(e.phi)));
    if (!given)
        return true;
    const slicekernel::Profile before = m_before;
    const double entry = m_entry, exit = m_exit;
    const End left = ends[0], right = ends[1];
    work.SetSliceAdjust([before, entry, exit, left, right](CSliceList& list) {
        for (int side = 0; side < 2; ++side) {
            const End& e = side == 0 ? left : right;
            if (!e.covered)
                continue;
            CPlanWork::GiveStrength(
                list,
                [&](const CSlice& s) {
                    const double mid = (s.m_d.xl + s.m_d.xr) / 2;
                    const bool beyond = side == 0 ? mid < entry : mid > exit;
                    return beyond && (s.m_d.baseL + s.m_d.baseR) / 2 > before.At(mid) - 1e-9;
                },
                e.c, e.phi);
        }
    });
    return true;
}

} // namespace arn
