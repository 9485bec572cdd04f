// CRepMesh record (layout 1):
//   int32 layout, int32 nx, int32 ny, int32 nr, int32 n, n x (double xc,
//   double yc, double r, 2 x double Fs, 2 x double Pr, int32 status,
//   double entry x, double exit x).
// CRepeateKey record (layout 4):
//   int32 layout, int32 seismic, int32 filter, double Fs min, double Fs max,
//   string title; from layout 2 int32 formula (-1 the case's); from
//   layout 3 double range left, double range right; from layout 4 int32
//   draw mode, double Fs limit, int32 contour, double contour pitch, int32
//   Fs at the centres.
#include "outside/arncalc/RepMesh.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <algorithm>

namespace arn {

bool CRepMeshPoint::operator==(const CRepMeshPoint& o) const
{
    return xc == o.xc && yc == o.yc && r == o.r && fs[0] == o.fs[0] && fs[1] == o.fs[1] && pr[0] == o.pr[0]
        && pr[1] == o.pr[1] && status == o.status && xEntry == o.xEntry && xExit == o.xExit;
}

bool CRepeateKey::Pass(const CRepMeshPoint& p) const
{
    const double f = p.fs[m_nQuake ? 1 : 0];
    if (p.status != 0 || !isvalids(f))
        return false;
    return !m_bFilter || (f >= m_fsMin && f <= m_fsMax);
}

void CRepeateKey::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 4);
        ar << int32_t(m_nQuake) << int32_t(m_bFilter) << m_fsMin << m_fsMax << m_title << int32_t(m_nCalcType);
        ar << m_rangeLeft << m_rangeRight;
        ar << int32_t(m_nDrawMode) << m_drawFsLimit << int32_t(m_bContour) << m_contourPitch << int32_t(m_bCentreValue);
        return;
    }
    const int layout = LoadLayout(ar, 4);
    int32_t q = 0, f = 0, formula = -1;
    ar >> q >> f >> m_fsMin >> m_fsMax >> m_title;
    if (layout >= 2)
        ar >> formula;
    m_nCalcType = formula >= 0 && formula <= 11 ? formula : -1;
    m_rangeLeft = m_rangeRight = -9e32;
    if (layout >= 3)
        ar >> m_rangeLeft >> m_rangeRight;
    const CRepeateKey defaults;
    int32_t mode = defaults.m_nDrawMode, contour = defaults.m_bContour, centre = defaults.m_bCentreValue;
    m_drawFsLimit = defaults.m_drawFsLimit;
    m_contourPitch = defaults.m_contourPitch;
    if (layout >= 4)
        ar >> mode >> m_drawFsLimit >> contour >> m_contourPitch >> centre;
    m_nDrawMode = mode >= kDrawLeast && mode <= kDrawBelowLimit ? mode : kDrawLeast;
    m_bContour = contour ? 1 : 0;
    m_bCentreValue = centre ? 1 : 0;
    m_nQuake = q ? 1 : 0;
    m_bFilter = f ? 1 : 0;
}

bool CRepeateKey::InRange(double xEntry, double xExit) const
{
    for (double x : {xEntry, xExit}) {
        if (isvalids(m_rangeLeft) && x < m_rangeLeft)
            return false;
        if (isvalids(m_rangeRight) && x > m_rangeRight)
            return false;
    }
    return true;
}

int CRepMesh::GetMinIndex(int seismic) const
{
    int best = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const CRepMeshPoint& p = m_points[size_t(i)];
        const double f = p.fs[seismic ? 1 : 0];
        if (p.status != 0 || !isvalids(f))
            continue;
        if (best < 0 || f < m_points[size_t(best)].fs[seismic ? 1 : 0])
            best = i;
    }
    return best;
}

std::vector<int> CRepMesh::Filter(const CRepeateKey& key) const
{
    std::vector<int> r;
    for (int i = 0; i < GetSize(); ++i)
        if (key.Pass(m_points[size_t(i)]))
            r.push_back(i);
    return r;
}

void CRepMesh::SortSerial(std::vector<int>& list, int key, int direction, int seismic) const
{
    const int s = seismic ? 1 : 0;
    auto value = [&](int i) {
        if (i < 0 || i >= GetSize())
            return 1e300;
        const CRepMeshPoint& p = m_points[size_t(i)];
        switch (key) {
        case kByFs:
            return isvalids(p.fs[s]) ? p.fs[s] : 1e300;
        case kByPr:
            return isvalids(p.pr[s]) ? p.pr[s] : 1e300;
        case kByRadius:
            return p.r;
        default:
            return double(i);
        }
    };
    std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
        const double va = value(a), vb = value(b);
        return direction ? va > vb : va < vb;
    });
}

void CRepMesh::ConvertSiUnit(double factor)
{
    for (CRepMeshPoint& p : m_points)
        for (double& v : p.pr)
            if (isvalids(v))
                v *= factor;
}

void CRepMesh::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nx) << int32_t(m_ny) << int32_t(m_nr) << int32_t(m_points.size());
        for (const CRepMeshPoint& p : m_points)
            ar << p.xc << p.yc << p.r << p.fs[0] << p.fs[1] << p.pr[0] << p.pr[1] << int32_t(p.status) << p.xEntry
               << p.xExit;
        return;
    }
    LoadLayout(ar, 1);
    int32_t nx = 0, ny = 0, nr = 0;
    ar >> nx >> ny >> nr;
    const int n = LoadCount(ar, 76);
    std::vector<CRepMeshPoint> pts(static_cast<size_t>(n));
    for (CRepMeshPoint& p : pts) {
        int32_t st = 0;
        ar >> p.xc >> p.yc >> p.r >> p.fs[0] >> p.fs[1] >> p.pr[0] >> p.pr[1] >> st >> p.xEntry >> p.xExit;
        p.status = st;
    }
    m_nx = nx;
    m_ny = ny;
    m_nr = nr;
    m_points = std::move(pts);
}

} // namespace arn
