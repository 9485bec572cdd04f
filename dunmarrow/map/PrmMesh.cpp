#include "map/PrmMesh.h"

#include "framework/Archive.h"
#include "framework/MessageBox.h"
#include "geometry/DPoint.h"

#include <algorithm>
#include <cmath>

CPrmMesh::CPrmMesh() { m_AreaPoly.m_nClosed = 1; }

void CPrmMesh::Init()
{
    m_dX1 = m_dX2 = m_dY1 = m_dY2 = BLANK_DOUBLE;
    m_dPitchX = m_dPitchY = 500.0;
    m_AreaPoly.Init();
    m_AreaPoly.m_nClosed = 1;
}

void CPrmMesh::Store(CArchive& ar, int version) const
{
    ar << m_dX1 << m_dY1 << m_dX2 << m_dY2 << m_dPitchX << m_dPitchY;
    m_AreaPoly.Store(ar, version);
}

void CPrmMesh::Load(CArchive& ar, int version)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, px = 0, py = 0;
    ar >> x1 >> y1 >> x2 >> y2 >> px >> py;
    CGeoMapXYPoly area;
    area.Load(ar, version);
    m_dX1 = x1;
    m_dY1 = y1;
    m_dX2 = x2;
    m_dY2 = y2;
    m_dPitchX = px;
    m_dPitchY = py;
    m_AreaPoly.Copy(&area, true);
    m_AreaPoly.m_nClosed = 1;
}

void CPrmMesh::CopySingle(const CPrmMesh* other)
{
    m_dX1 = other->m_dX1;
    m_dX2 = other->m_dX2;
    m_dY1 = other->m_dY1;
    m_dY2 = other->m_dY2;
    m_dPitchX = other->m_dPitchX;
    m_dPitchY = other->m_dPitchY;
}

void CPrmMesh::Copy(const CPrmMesh* other)
{
    CopySingle(other);
    m_AreaPoly.Copy(&other->m_AreaPoly, true);
}

bool CPrmMesh::IsSame(const CPrmMesh* other) const
{
    return m_dX1 == other->m_dX1 && m_dX2 == other->m_dX2 && m_dY1 == other->m_dY1 && m_dY2 == other->m_dY2
        && m_dPitchX == other->m_dPitchX && m_dPitchY == other->m_dPitchY
        && m_AreaPoly.IsSame(&other->m_AreaPoly, true);
}

bool CPrmMesh::IsValid(bool withPitch) const
{
    if (!IsValidValue(m_dX1) || !IsValidValue(m_dY1) || !IsValidValue(m_dX2) || !IsValidValue(m_dY2))
        return false;
    if (m_dX1 == m_dX2 || m_dY1 == m_dY2)
        return false;
    if (withPitch && (!IsValidValue(m_dPitchX) || m_dPitchX == 0 || !IsValidValue(m_dPitchY) || m_dPitchY == 0))
        return false;
    return true;
}

void CPrmMesh::GetArea(double& north, double& south, double& west, double& east) const
{
    if (IsLess(m_dX1, m_dX2, 1e-13)) {
        north = m_dX2;
        south = m_dX1;
    } else {
        north = m_dX1;
        south = m_dX2;
    }
    if (IsGreater(m_dY1, m_dY2, 1e-13)) {
        west = m_dY2;
        east = m_dY1;
    } else {
        west = m_dY1;
        east = m_dY2;
    }
}

long long CPrmMesh::WholePitches(double length, double pitch)
{
    const double n = std::fabs(length / pitch) + 1e-9;
    if (!(n < 9e18))
        return LLONG_MAX / 4;
    return (long long)n;
}

void CPrmMesh::GetRoundArea(double& north, double& south, double& west, double& east) const
{
    GetArea(north, south, west, east);
    if (m_dPitchX != 0 && IsValidValue(m_dPitchX))
        south = north - double(std::min<long long>(WholePitches(north - south, m_dPitchX), INT_MAX)) * m_dPitchX;
    if (m_dPitchY != 0 && IsValidValue(m_dPitchY))
        east = west + double(std::min<long long>(WholePitches(east - west, m_dPitchY), INT_MAX)) * m_dPitchY;
}

void CPrmMesh::Normalize()
{
    if (IsLess(m_dX1, m_dX2, 1e-13))
        std::swap(m_dX1, m_dX2);
    if (IsGreater(m_dY1, m_dY2, 1e-13))
        std::swap(m_dY1, m_dY2);
}

void CPrmMesh::CalcCellCounts(long long& rows, long long& cols) const
{
    rows = 0;
    cols = 0;
    if (!IsValid(true))
        return;
    rows = WholePitches(m_dX2 - m_dX1, m_dPitchX);
    cols = WholePitches(m_dY2 - m_dY1, m_dPitchY);
}

int CPrmMesh::CalcSize() const
{
    if (!IsValid(true))
        return BLANK_INT;
    long long rows = 0;
    long long cols = 0;
    CalcCellCounts(rows, cols);
    if (rows != 0 && cols > INT_MAX / rows)
        return INT_MAX;
    return int(std::min<long long>(rows * cols, INT_MAX));
}

namespace {

// The edges of the valid area, as its crossing test walks them, bucketed by
// the cell rows they reach, so that a cell tests only the few edges near it.
class AreaEdges
{
public:
    AreaEdges(const CGeoMapXYPoly& area, const std::vector<double>& rowX)
    {
        Collect(area, area.m_nClosed);
        for (int c = 0; c < area.GetChildSize(); ++c)
            Collect(*area.GetChild(c), area.m_nClosed);
        // Row band i lies between node rows i and i + 1 (rowX descending).
        m_bands.resize(rowX.size() > 1 ? rowX.size() - 1 : 0);
        for (size_t e = 0; e < m_edges.size(); ++e) {
            const Edge& edge = m_edges[e];
            for (size_t i = 0; i < m_bands.size(); ++i) {
                const double top = rowX[i] + kMargin;
                const double bottom = rowX[i + 1] - kMargin;
                if (edge.maxX >= bottom && edge.minX <= top)
                    m_bands[i].push_back(int(e));
            }
        }
    }

    // Whether a side of the cell in band i crosses an edge inside both.
    bool Crosses(size_t band, const CGeoMapXY& a, const CGeoMapXY& b) const
    {
        const double minY = std::min(a.m_dY, b.m_dY) - kMargin;
        const double maxY = std::max(a.m_dY, b.m_dY) + kMargin;
        const double minX = std::min(a.m_dX, b.m_dX) - kMargin;
        const double maxX = std::max(a.m_dX, b.m_dX) + kMargin;
        const CDPoint s1(a.m_dY, a.m_dX);
        const CDPoint s2(b.m_dY, b.m_dX);
        for (int e : m_bands[band]) {
            const Edge& edge = m_edges[size_t(e)];
            if (edge.maxY < minY || edge.minY > maxY || edge.maxX < minX || edge.minX > maxX)
                continue;
            CDPoint cross;
            if (CrossLL(0.0, &s1, &s2, &edge.p, &edge.q, cross) == 3)
                return true;
        }
        return false;
    }

private:
    // Generous against rounding: an edge near a band is kept, never lost.
    static constexpr double kMargin = 1e-6;

    struct Edge
    {
        CDPoint p, q;
        double minX, maxX, minY, maxY;
    };

    void Collect(const CGeoMapXYPoly& ring, int closed)
    {
        const int n = ring.GetSize();
        for (int j = 0; j < n; ++j) {
            const CGeoMapXY* a = ring.GetAt(j);
            const CGeoMapXY* b = ring.GetAt((j + 1) % n);
            if (j == n - 1 && (closed == 0 || a->Dist(*b) < 1e-5))
                continue;
            m_edges.push_back({CDPoint(a->m_dY, a->m_dX), CDPoint(b->m_dY, b->m_dX), std::min(a->m_dX, b->m_dX),
                std::max(a->m_dX, b->m_dX), std::min(a->m_dY, b->m_dY), std::max(a->m_dY, b->m_dY)});
        }
    }

    std::vector<Edge> m_edges;
    std::vector<std::vector<int>> m_bands;
};

} // namespace

int CPrmMesh::CalcUseSize(std::vector<bool>* outside) const
{
    const int size = CalcSize();
    // A mesh too large to build gets no flags at all: IsOverSize refuses it.
    const bool buildable = size != BLANK_INT && size <= MAX_GRID_CELLS;
    if (outside)
        outside->assign(buildable ? size_t(size) : 0u, false);
    if (!m_AreaPoly.IsValid(true) || m_AreaPoly.GetSize() < 2 || size == BLANK_INT || size == 0 || !buildable)
        return size;

    const int nA = int(WholePitches(m_dX2 - m_dX1, m_dPitchX)) + 1;
    const int nB = int(WholePitches(m_dY2 - m_dY1, m_dPitchY)) + 1;
    const double top = std::max(m_dX1, m_dX2);
    const double left = std::min(m_dY1, m_dY2);
    std::vector<double> rowX(static_cast<size_t>(nA));
    std::vector<double> colY(static_cast<size_t>(nB));
    for (int i = 0; i < nA; ++i)
        rowX[size_t(i)] = top - i * m_dPitchX;
    for (int j = 0; j < nB; ++j)
        colY[size_t(j)] = left + j * m_dPitchY;

    std::vector<char> inside(size_t(nA) * size_t(nB));
    const CGeoMapXYPolyPointTest area(m_AreaPoly);
    for (int i = 0; i < nA; ++i) {
        for (int j = 0; j < nB; ++j) {
            const CGeoMapXY node(rowX[size_t(i)], colY[size_t(j)]);
            inside[size_t(i) * size_t(nB) + size_t(j)] = area.IsInner(node) ? 1 : 0;
        }
    }
    const AreaEdges edges(m_AreaPoly, rowX);

    int count = 0;
    int k = 0;
    for (int i = 0; i + 1 < nA; ++i) {
        for (int j = 0; j + 1 < nB; ++j, ++k) {
            auto in = [&](int r, int c) { return inside[size_t(r) * size_t(nB) + size_t(c)] != 0; };
            bool valid = in(i, j) || in(i, j + 1) || in(i + 1, j + 1) || in(i + 1, j);
            if (!valid) {
                const CGeoMapXY p0(rowX[size_t(i)], colY[size_t(j)]);
                const CGeoMapXY p1(rowX[size_t(i)], colY[size_t(j + 1)]);
                const CGeoMapXY p2(rowX[size_t(i + 1)], colY[size_t(j + 1)]);
                const CGeoMapXY p3(rowX[size_t(i + 1)], colY[size_t(j)]);
                valid = edges.Crosses(size_t(i), p0, p1) || edges.Crosses(size_t(i), p1, p2)
                    || edges.Crosses(size_t(i), p2, p3) || edges.Crosses(size_t(i), p3, p0);
            }
            if (valid)
                ++count;
            else if (outside && k < size)
                (*outside)[size_t(k)] = true;
        }
    }
    return count;
}

bool CPrmMesh::IsOverSize(int count, bool showMessage) const
{
    if (count <= MAX_VALID)
        return false;
    if (showMessage) {
        CString text;
        text.Format(u"有効要素の数が、上限の %d を超えています。", MAX_VALID);
        AfxMessageBox(text, MB_OK);
    }
    return true;
}
