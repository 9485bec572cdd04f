// Seepage records, each with its own layout number:
//   CSauseBoundItem (1): Xs, Ys, Xe, Ye, area text.
//   CSausePartMesh (1): Xs, Ys, Xe, Ye, pitch X, pitch Y.
//   CSauseRainData (1): time, rainfall, inflow, outflow; int32 n, n × (x, y)
//     of the phreatic line; int32 m, m doubles of pressure head.
//   CSauseResultSuii (1): Fs normal, Fs seismic, int32 status; byte 1 and the
//     accepted circle (centre, radius, Fs, Pr, status, ends, ΣS, ΣT, depth,
//     overhang, back-calculated values) or byte 0.
#include "outside/arnplan/seepage/SauseRecords.h"

#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"

#include <algorithm>
#include <cmath>

namespace arn {

double SegmentDistance(const CDPoint& p, double xs, double ys, double xe, double ye)
{
    const double dx = xe - xs, dy = ye - ys;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - xs) * dx + (p.y - ys) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(xs + t * dx - p.x, ys + t * dy - p.y);
}

bool CSauseBoundItem::IsOn(const CDPoint& p, double tol) const
{
    return SegmentDistance(p, m_xs, m_ys, m_xe, m_ye) <= tol;
}

void CSauseBoundItem::Serialize(CArchive& ar)
{
    CSauseBoundItem t;
    CSauseBoundItem& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialDoubles(ar, {&d.m_xs, &d.m_ys, &d.m_xe, &d.m_ye});
    SerialText(ar, d.m_area);
    if (!ar.IsStoring())
        *this = t;
}

void CSausePartMesh::Serialize(CArchive& ar)
{
    CSausePartMesh t;
    CSausePartMesh& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialDoubles(ar, {&d.m_xs, &d.m_ys, &d.m_xe, &d.m_ye, &d.m_pitchX, &d.m_pitchY});
    if (!ar.IsStoring())
        *this = t;
}

void CSauseRainData::ClearResult()
{
    m_inflow = m_outflow = -9e32;
    m_level.clear();
    m_psi.clear();
}

void CSauseRainData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_time << m_rain << m_inflow << m_outflow << int32_t(m_level.size());
        for (const CDPoint& p : m_level)
            ar << p.x << p.y;
        SerializeDoubles(ar, m_psi);
        return;
    }
    LoadLayout(ar, 1);
    CSauseRainData t;
    ar >> t.m_time >> t.m_rain >> t.m_inflow >> t.m_outflow;
    t.m_level.resize(size_t(LoadCount(ar, 16)));
    for (CDPoint& p : t.m_level)
        ar >> p.x >> p.y;
    SerializeDoubles(ar, t.m_psi);
    *this = std::move(t);
}

bool CSauseResultSuii::operator==(const CSauseResultSuii& o) const
{
    return m_fs == o.m_fs && m_nStatus == o.m_nStatus && m_accept.has_value() == o.m_accept.has_value()
        && (!m_accept || *m_accept == *o.m_accept);
}

void CSauseResultSuii::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_fs[0] << m_fs[1] << int32_t(m_nStatus) << uint8_t(m_accept ? 1 : 0);
        if (const CRepMeshPoint* p = GetAcceptData()) {
            ar << p->xc << p->yc << p->r << p->fs[0] << p->fs[1] << p->pr[0] << p->pr[1] << int32_t(p->status)
               << p->xEntry << p->xExit << int32_t(p->disp) << p->S[0] << p->S[1] << p->T[0] << p->T[1] << p->depth
               << int32_t(p->overhang) << p->c0 << p->phi0 << p->tanPhi0 << p->c << p->phi << p->refFs << p->reqS;
        }
        return;
    }
    LoadLayout(ar, 1);
    CSauseResultSuii t;
    int32_t status = -1;
    uint8_t has = 0;
    ar >> t.m_fs[0] >> t.m_fs[1] >> status >> has;
    t.m_nStatus = status;
    if (has) {
        CRepMeshPoint p;
        int32_t st = 0, disp = 0, over = 0;
        ar >> p.xc >> p.yc >> p.r >> p.fs[0] >> p.fs[1] >> p.pr[0] >> p.pr[1] >> st >> p.xEntry >> p.xExit >> disp
            >> p.S[0] >> p.S[1] >> p.T[0] >> p.T[1] >> p.depth >> over >> p.c0 >> p.phi0 >> p.tanPhi0 >> p.c >> p.phi
            >> p.refFs >> p.reqS;
        p.status = st;
        p.disp = disp;
        p.overhang = over;
        t.m_accept = p;
    }
    *this = std::move(t);
}

} // namespace arn
