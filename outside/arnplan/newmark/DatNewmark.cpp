// DatNewmark record (layout 1): int32 layout; time, kh, acc, vel, rot, ky,
// MDK, MRK, J.
#include "outside/arnplan/newmark/DatNewmark.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"

#include <algorithm>

namespace arn {

double DatNewmark::GetNowJ(bool perGravity) const
{
    const double g = CCase::GetGalUnit() / 100.0;
    return perGravity && g > 0 && isvalids(m_j) ? m_j / g : m_j;
}

// Loading fills a temporary and replaces the step only after every field has been read.
void DatNewmark::Serialize(CArchive& ar)
{
    DatNewmark t;
    DatNewmark& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialDoubles(ar, {&d.m_time, &d.m_kh, &d.m_acc, &d.m_vel, &d.m_rot, &d.m_ky, &d.m_mdk, &d.m_mrk, &d.m_j});
    if (!ar.IsStoring())
        *this = t;
}

void NewmarkSlide(const std::vector<double>& k, double dt, const NewmarkYieldOf& yield, DatNewmarkArray& out,
    std::vector<NewmarkEpisode>* episodes)
{
    out.RemoveAll();
    if (episodes)
        episodes->clear();
    double v = 0, d = 0;
    // v is 0 whenever sliding is false; moved stays true after a stop, so later yield calls still
    // see a mass that has slid.
    bool sliding = false, moved = false;
    NewmarkEpisode ep;
    // Callers must bring d up to the stop first, because the episode's movement is taken as a
    // difference from it.
    auto stop = [&](double t) {
        sliding = false;
        ep.end = t;
        ep.movement = d - ep.movement;
        if (episodes)
            episodes->push_back(ep);
    };
    auto begin = [&](double t) {
        sliding = true;
        moved = true;
        ep = NewmarkEpisode();
        ep.start = t;
        ep.movement = d; // the movement before, turned into its own at the stop
    };
    for (size_t n = 0; n < k.size(); ++n) {
        const double t = double(n) * dt;
        NewmarkYield y = yield(d, moved);
        const double a0 = y.gain * (k[n] - y.ky);
        if (!sliding && a0 > 0 && v == 0) {
            begin(t);
            y = yield(d, moved);
        }
        DatNewmark* s = out.AddNew();
        s->m_time = t;
        s->m_kh = k[n];
        s->m_acc = sliding ? y.gain * (k[n] - y.ky) : 0;
        s->m_vel = v;
        s->m_rot = d;
        s->m_ky = y.ky;
        s->m_mdk = y.mdk;
        s->m_mrk = y.mrk;
        s->m_j = y.j;
        if (n + 1 == k.size())
            break;
        // The yield asked at the start of the step is held to its end.
        double a1 = y.gain * (k[n + 1] - y.ky);
        double from = 0; // the part of the step before the mass moves
        double aFrom = s->m_acc;
        if (!sliding) {
            if (a1 <= 0)
                continue;
            // With a0 = -1, a1 = 3 and dt = 0.01 the crossing lies 0.0025 into the step. An a0 of
            // exactly 0 starts at once.
            from = a0 < 0 ? dt * (-a0) / (a1 - a0) : 0;
            aFrom = 0;
            begin(t + from);
            // Once moving, the mass may hold with less (a residual strength).
            y = yield(d, moved);
            a1 = y.gain * (k[n + 1] - y.ky);
        }
        const double h = dt - from;
        double v1 = v + h * (aFrom + a1) / 2;
        if (v1 < 0) {
            // Stops where the velocity, linear over the step, reaches 0.
            const double f = v / (v - v1);
            d += v * f * h / 2;
            v = 0;
            stop(t + from + f * h);
            continue;
        }
        d += h * (v + v1) / 2;
        v = v1;
        ep.maxVel = std::max(ep.maxVel, v);
    }
    // A slide still running at the last sample is closed there, so its episode is not lost.
    if (sliding)
        stop(k.empty() ? 0 : double(k.size() - 1) * dt);
}

void NewmarkSlide(const std::vector<double>& k, double dt, double ky, double gain, DatNewmarkArray& out,
    std::vector<NewmarkEpisode>* episodes)
{
    NewmarkYield y;
    y.ky = ky;
    y.gain = gain;
    NewmarkSlide(
        k, dt, [&](double, bool) { return y; }, out, episodes);
}

} // namespace arn
