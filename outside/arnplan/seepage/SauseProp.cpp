// CSauseProp record (layout 1): name, geology, soil class; kx, ky, Ss,
// mesh X, mesh Y; int32 mode; four lists of int32 n and n × (x, y); Xs, Ys,
// Xe, Ye, width; int32 in use.
#include "outside/arnplan/seepage/SauseProp.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/seepage/SauseRecords.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// Interpolates the table (suction, value) at suction s > 0: linear in the
// log of suction between rows of positive suction, linear in suction from a
// row at suction 0 (whose log does not exist) to the next; the end values
// beyond the ends. slope gets d value / d s.
double Interpolate(const std::vector<CDPoint>& t, double s, double* slope)
{
    if (slope)
        *slope = 0;
    if (s <= t.front().x)
        return t.front().y;
    for (size_t i = 1; i < t.size(); ++i) {
        const CDPoint &a = t[i - 1], &b = t[i];
        if (s > b.x)
            continue;
        if (b.x <= a.x)
            return b.y;
        if (a.x <= 0) {
            const double d = (b.y - a.y) / (b.x - a.x);
            if (slope)
                *slope = d;
            return a.y + d * (s - a.x);
        }
        const double d = (b.y - a.y) / std::log10(b.x / a.x);
        if (slope)
            *slope = d / (s * std::log(10.0));
        return a.y + d * std::log10(s / a.x);
    }
    return t.back().y;
}

} // namespace

int CSauseProp::GetSauTokuseiSize(int list) const
{
    return list >= 0 && list < 4 ? int(m_sau[size_t(list)].size()) : 0;
}

CDPoint CSauseProp::GetSauTokuseiData(int list, int row) const
{
    if (row < 0 || row >= GetSauTokuseiSize(list))
        return {};
    return m_sau[size_t(list)][size_t(row)];
}

const std::vector<CDPoint>& CSauseProp::Retention() const { return m_sau[m_nSauMode == 1 ? 3 : 0]; }

const std::vector<CDPoint>& CSauseProp::Permeability() const { return m_sau[m_nSauMode == 1 ? 2 : 1]; }

double CSauseProp::Theta(double psi, double* slope) const
{
    if (slope)
        *slope = 0;
    const auto& t = Retention();
    if (t.empty())
        return 0;
    if (psi >= 0)
        return t.front().y;
    double d = 0;
    const double v = Interpolate(t, -psi, &d);
    if (slope)
        *slope = -d; // d/dpsi = -d/ds
    return v;
}

double CSauseProp::Kr(double psi) const
{
    const auto& t = Permeability();
    if (psi >= 0 || t.empty())
        return 1;
    return std::clamp(Interpolate(t, -psi, nullptr), 0.0, 1.0);
}

CString CSauseProp::Check() const
{
    if (!isvalids(m_kx) || m_kx <= 0)
        return CString(u"透水係数 kx がありません。");
    if (!isvalids(m_ky) || m_ky <= 0)
        return CString(u"透水係数 ky がありません。");
    if (!isvalids(m_ss) || m_ss < 0)
        return CString(u"比貯留係数 Ss が正しくありません。");
    return CheckTables();
}

CString CSauseProp::CheckTables() const
{
    for (const auto* t : {&Retention(), &Permeability()}) {
        for (size_t i = 0; i < t->size(); ++i)
            if (!((*t)[i].x >= 0) || !std::isfinite((*t)[i].y) || (i > 0 && (*t)[i].x <= (*t)[i - 1].x))
                return CString(u"不飽和浸透特性の表のサクションは 0 以上で増加する値にしてください。");
    }
    for (const CDPoint& p : Permeability())
        if (p.y < 0 || p.y > 1)
            return CString(u"比透水係数は 0 から 1 の値にしてください。");
    return {};
}

bool CSauseProp::InBand(const CDPoint& p) const
{
    if (!m_bUse || !isvalids(m_xs) || !isvalids(m_xe) || !isvalids(m_ys) || !isvalids(m_ye))
        return false;
    return SegmentDistance(p, m_xs, m_ys, m_xe, m_ye) <= m_wd / 2;
}

void CSauseProp::Serialize(CArchive& ar)
{
    CSauseProp t;
    CSauseProp& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialText(ar, d.m_name);
    SerialText(ar, d.m_geology);
    SerialText(ar, d.m_sauName);
    SerialDoubles(ar, {&d.m_kx, &d.m_ky, &d.m_ss, &d.m_meshX, &d.m_meshY});
    SerialInts(ar, {&d.m_nSauMode});
    for (auto& list : d.m_sau) {
        if (ar.IsStoring()) {
            ar << int32_t(list.size());
            for (const CDPoint& p : list)
                ar << p.x << p.y;
        } else {
            list.resize(size_t(LoadCount(ar, 16)));
            for (CDPoint& p : list)
                ar >> p.x >> p.y;
        }
    }
    SerialDoubles(ar, {&d.m_xs, &d.m_ys, &d.m_xe, &d.m_ye, &d.m_wd});
    SerialInts(ar, {&d.m_bUse});
    if (!ar.IsStoring())
        *this = std::move(t);
}

} // namespace arn
