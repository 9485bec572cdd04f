/*
 * Cuts polygons and polylines to a rectangle with Clipper and hands the pieces out through a
 * cursor. Points gather in one path under construction, an Entry call files it as closed or open,
 * and MakeClip cuts all filed entries into results. ToFirst then puts the cursor before the first
 * result, so Next must succeed once before anything can be read. All state sits in a per-thread
 * Job, so the whole sequence has to run on one thread.
 */
#include "zonecut/Zonecut.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <vector>

namespace {

// Coordinates in metres become integers of 0.1 mm.
constexpr double kScale = 1e4;

struct Result
{
    std::vector<std::pair<double, double>> points;
    bool open = false;
};

struct Entry
{
    ClipperLib::Path path;
    bool open = false;
};

// The cursor "current" runs from -1, meaning no result selected, to the last index of results.
struct Job
{
    std::vector<Entry> entries;
    ClipperLib::Path building;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::vector<Result> results;
    int current = -1;
};

Job& TheJob()
{
    thread_local Job job;
    return job;
}

// Rounds to the nearest step: 1.23456 m becomes 12346.
ClipperLib::cInt ToInt(double v) { return ClipperLib::cInt(std::llround(v * kScale)); }

// Converts back to metres. A closed area gets its first point again at the end, so a square comes
// out with five points; an open line is left as it is.
void AddResult(const ClipperLib::Path& path, bool open, Job& job)
{
    Result r;
    r.open = open;
    for (const auto& p : path)
        r.points.emplace_back(double(p.X) / kScale, double(p.Y) / kScale);
    if (!open && !r.points.empty())
        r.points.push_back(r.points.front());
    job.results.push_back(std::move(r));
}

} // namespace

void ZONECUT_Init() { TheJob() = Job(); }

void ZONECUT_CreatePolygon() { TheJob().building.clear(); }

void ZONECUT_AddPolygonPoint(double x, double y)
{
    // A point that is not finite or too large is dropped silently. The limit of 1e12 m scales to
    // 1e16, which still fits a 64-bit integer.
    if (std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e12 && std::fabs(y) < 1e12)
        TheJob().building.push_back(ClipperLib::IntPoint(ToInt(x), ToInt(y)));
}

void ZONECUT_EntryPolygon()
{
    Job& job = TheJob();
    job.entries.push_back({std::move(job.building), false});
    // A moved-from vector has no guaranteed content, so it is cleared before the next path starts.
    job.building.clear();
}

void ZONECUT_EntryPolyline()
{
    Job& job = TheJob();
    job.entries.push_back({std::move(job.building), true});
    job.building.clear();
}

void ZONECUT_SetCripCoord(double xMin, double yMin, double xMax, double yMax)
{
    Job& job = TheJob();
    job.xMin = xMin;
    job.yMin = yMin;
    job.xMax = xMax;
    job.yMax = yMax;
}

// Ignores its argument and returns 1 even when nothing is left inside the rectangle. The entries
// stay, so another rectangle can be set and the same shapes cut again.
int ZONECUT_MakeClip(int)
{
    Job& job = TheJob();
    job.results.clear();
    job.current = -1;
    ClipperLib::Path rect;
    rect.emplace_back(ToInt(job.xMin), ToInt(job.yMin));
    rect.emplace_back(ToInt(job.xMax), ToInt(job.yMin));
    rect.emplace_back(ToInt(job.xMax), ToInt(job.yMax));
    rect.emplace_back(ToInt(job.xMin), ToInt(job.yMax));
    // Each entry is cut on its own, so that overlapping areas of a layer stay
    // separate areas.
    for (const Entry& e : job.entries) {
        if (e.path.size() < 2)
            continue;
        ClipperLib::Clipper clipper;
        // AddPath refuses a path that collapses, such as a closed one with only two distinct
        // points. That entry then yields no result, and the others go on.
        if (!clipper.AddPath(e.path, ClipperLib::ptSubject, !e.open)
            || !clipper.AddPath(rect, ClipperLib::ptClip, true))
            continue;
        if (e.open) {
            // Clipper delivers open paths only through a PolyTree; the plain path list below
            // serves closed areas.
            ClipperLib::PolyTree tree;
            if (!clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
                continue;
            ClipperLib::Paths lines;
            ClipperLib::OpenPathsFromPolyTree(tree, lines);
            for (const auto& p : lines)
                AddResult(p, true, job);
        } else {
            ClipperLib::Paths areas;
            if (!clipper.Execute(ClipperLib::ctIntersection, areas, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
                continue;
            // One entry can give several results, for instance when the rectangle cuts a U shape
            // into two arms.
            for (const auto& p : areas)
                AddResult(p, false, job);
        }
    }
    return 1;
}

int ZONECUT_ClipedPolygonToFirst()
{
    Job& job = TheJob();
    job.current = -1;
    return job.results.empty() ? 0 : 1;
}

int ZONECUT_ClipedPolygonNext()
{
    Job& job = TheJob();
    // At the end the cursor stays on the last result, which can still be read.
    if (job.current + 1 >= int(job.results.size()))
        return 0;
    ++job.current;
    return 1;
}

int ZONECUT_CurrentClipedPolygonSize()
{
    const Job& job = TheJob();
    // For a closed area the count includes the repeated first point.
    return job.current < 0 ? 0 : int(job.results[size_t(job.current)].points.size());
}

int ZONECUT_CurrentClipedPolygonIsOpen()
{
    const Job& job = TheJob();
    return job.current >= 0 && job.results[size_t(job.current)].open ? 1 : 0;
}

// Index k starts at 0. When 0 is returned, x and y are left untouched.
int ZONECUT_CurrentClipedPolygonPoint(int k, double* x, double* y)
{
    const Job& job = TheJob();
    if (job.current < 0)
        return 0;
    const auto& pts = job.results[size_t(job.current)].points;
    if (k < 0 || k >= int(pts.size()))
        return 0;
    *x = pts[size_t(k)].first;
    *y = pts[size_t(k)].second;
    return 1;
}
