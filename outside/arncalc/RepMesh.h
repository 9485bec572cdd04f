#pragma once
// The result of a repeated-arc search: one point per circle (centre, radius,
// safety factors and required deterrent forces of both states), in the order
// radius fastest, then centre x, then centre y, and the filter that picks the
// points a result list shows.
#include "framework/String.h"

#include <vector>

class CArchive;

namespace arn {

struct CRepMeshPoint
{
    double xc = 0, yc = 0, r = 0;
    double fs[2] = {-9e32, -9e32}; // normal, seismic
    double pr[2] = {-9e32, -9e32};
    int status = 0; // CalcCheck code of the circle, 0 computed
    double xEntry = -9e32, xExit = -9e32;
    bool operator==(const CRepMeshPoint& o) const;
};

// Filters and display of a repeated-arc result.
class CRepeateKey
{
public:
    int m_nQuake = 0; // 0 the normal state, 1 the seismic state
    int m_bFilter = 0; // points outside [m_fsMin, m_fsMax] are left out
    double m_fsMin = 0;
    double m_fsMax = 9.999;
    CString m_title;
    int m_nCalcType = -1; // formula of the circles; -1 the case's own
    // The range both ends of a circle must lie in (x, m); -9e32 open.
    double m_rangeLeft = -9e32, m_rangeRight = -9e32;
    bool InRange(double xEntry, double xExit) const;
    // How the result is drawn: which circles (0 the least-Fs circle of
    // every centre, 1 the circles whose display mark is set, 2 the selected
    // circle only, 3 every circle with Fs up to the limit), contour lines of
    // the least Fs over the centres at a pitch, and Fs written at the centres.
    enum { kDrawLeast = 0, kDrawMarked = 1, kDrawSelected = 2, kDrawBelowLimit = 3 };
    int m_nDrawMode = kDrawLeast;
    double m_drawFsLimit = 1.2;
    int m_bContour = 1;
    double m_contourPitch = 0.1;
    int m_bCentreValue = 0;

    int GetQuake() const { return m_nQuake; }
    bool Pass(const CRepMeshPoint& p) const;
    void Serialize(CArchive& ar);
};

class CRepMesh
{
public:
    enum SortKey { kByFs = 0, kByPr = 1, kByRadius = 2, kByIndex = 3 };

    int m_nx = 0, m_ny = 0, m_nr = 0;
    std::vector<CRepMeshPoint> m_points;

    int GetSize() const { return int(m_points.size()); }
    CRepMeshPoint* GetAt(int i) { return (i >= 0 && i < GetSize()) ? &m_points[size_t(i)] : nullptr; }
    // The computed point of least Fs in the state; -1 when none was computed.
    // Ties go to the lower index.
    int GetMinIndex(int seismic) const;
    // Indexes of the points the key passes, in index order.
    std::vector<int> Filter(const CRepeateKey& key) const;
    // Sorts a list of point indexes by a key of the key's state; direction
    // 0 ascending, 1 descending; equal values keep index order.
    void SortSerial(std::vector<int>& list, int key, int direction, int seismic) const;

    void ConvertSiUnit(double factor);
    void Serialize(CArchive& ar);
};

} // namespace arn
