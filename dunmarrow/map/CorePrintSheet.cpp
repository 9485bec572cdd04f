// Where the printed map sheet lies: a project whose print centre was never
// placed prints the middle of its own job, not the coordinate zone's origin
// kilometres away, and a sheet that holds nothing of the job says so.
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "map/PrmMesh.h"
#include "model/Core.h"

#include <algorithm>
#include <vector>

namespace {

// A plane box, X north and Y east.
struct Box
{
    CGeoMapXY lo;
    CGeoMapXY hi;

    void Widen(const Box& b)
    {
        if (!b.lo.IsValid() || !b.hi.IsValid())
            return;
        if (!lo.IsValid()) {
            *this = b;
            return;
        }
        lo.SetXY(std::min(lo.m_dX, b.lo.m_dX), std::min(lo.m_dY, b.lo.m_dY));
        hi.SetXY(std::max(hi.m_dX, b.hi.m_dX), std::max(hi.m_dY, b.hi.m_dY));
    }
    bool Meets(const Box& b) const
    {
        return lo.m_dX <= b.hi.m_dX && hi.m_dX >= b.lo.m_dX && lo.m_dY <= b.hi.m_dY && hi.m_dY >= b.lo.m_dY;
    }
};

// The boxes of what the printed map shows of the job: each analysis point,
// the mesh and each zoning area.
std::vector<Box> JobBoxes(const CCore& core)
{
    std::vector<Box> boxes;
    const CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
    for (int i = 0; i < points.GetSize(); ++i) {
        CPrmAnapack* p = points.GetAt(i);
        if (p == nullptr || !p->BL().IsValid())
            continue;
        CGeoMapXY xy;
        core.m_GeoMap.BLtoXY(p->BL(), xy);
        if (xy.IsValid())
            boxes.push_back({xy, xy});
    }
    const CPrmMesh& mesh = core.m_CoreHazard.m_PrmMesh;
    if (mesh.IsValid(false)) {
        double north = 0, south = 0, west = 0, east = 0;
        mesh.GetArea(north, south, west, east);
        boxes.push_back({CGeoMapXY(south, west), CGeoMapXY(north, east)});
    }
    const CGeoMapXYPolyArray& areas = core.m_CoreHazard.m_PrmZoning.m_Polys;
    for (int i = 0; i < areas.GetSize(); ++i) {
        Box b;
        areas.GetAt(i)->GetRange(b.lo, b.hi);
        if (b.lo.IsValid() && b.hi.IsValid())
            boxes.push_back(b);
    }
    return boxes;
}

} // namespace

bool CCore::GetJobRange(CGeoMapXY& lo, CGeoMapXY& hi) const
{
    Box range;
    for (const Box& b : JobBoxes(*this))
        range.Widen(b);
    if (!range.lo.IsValid())
        return false;
    lo = range.lo;
    hi = range.hi;
    return true;
}

CGeoMapXY CCore::GetPrintCenter() const
{
    const CGeoMapXY placed(m_PrintInfo.CenterX(), m_PrintInfo.CenterY());
    if (placed.m_dX != 0.0 || placed.m_dY != 0.0)
        return placed;
    CGeoMapXY lo, hi;
    if (GetJobRange(lo, hi))
        return CGeoMapXY((lo.m_dX + hi.m_dX) / 2, (lo.m_dY + hi.m_dY) / 2);
    return m_GeoMap.m_Center;
}

CGeoMapXY CCore::GetViewCenter() const
{
    const CGeoMapXY& own = m_GeoMap.m_Center;
    if (own.IsValid() && (own.m_dX != 0.0 || own.m_dY != 0.0))
        return own;
    CGeoMapXY lo, hi;
    if (GetJobRange(lo, hi))
        return CGeoMapXY((lo.m_dX + hi.m_dX) / 2, (lo.m_dY + hi.m_dY) / 2);
    return own.IsValid() ? own : CGeoMapXY(0.0, 0.0);
}

CString CCore::CheckPrintSheet() const
{
    const CGeoMapXY c = GetPrintCenter();
    // Ground metres of half the drawn area: its width runs east (Y), its
    // height north (X).
    const double m = CGeoMap::GetScaleRaito(m_PrintInfo.nScale) / 1000.0;
    const CDPoint area = m_PrintInfo.GetDrawPaperSize();
    const Box sheet {CGeoMapXY(c.m_dX - area.y / 2 * m, c.m_dY - area.x / 2 * m),
        CGeoMapXY(c.m_dX + area.y / 2 * m, c.m_dY + area.x / 2 * m)};
    // A job with nothing to place has nothing the sheet could miss.
    const std::vector<Box> boxes = JobBoxes(*this);
    if (boxes.empty())
        return CString();
    for (const Box& b : boxes)
        if (sheet.Meets(b))
            return CString();
    return CString(u"用紙の範囲に解析地点・メッシュ・ゾーニング領域がありません。\n"
                   u"「マップの用紙設定」で印刷の中心と縮尺を確かめてください。");
}
