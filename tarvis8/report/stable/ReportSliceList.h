#pragma once
// The slices a slice table of the standard report lists, built again for
// the one table call: the case's own (a ponding print case's through its
// ponding data) completed by a new calculation, or, in a Newmark report,
// those of the arc after its displacement. The calculation takes the
// report's method; the case keeps its own method and its results.
#include "framework/String.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arnplan/newmark/NewmarkMove.h"
#include "report/stable/CalcKindScope.h"

#include <memory>
#include <vector>

class CPrnStable;

namespace arn {
class CCase;
class CShape;
} // namespace arn

namespace slicetables {

// The slip surface as a slice table's head names it: its name, or for a
// circle without one (the circle of a case over repeated arcs) its centre
// and radius; empty without a slip surface.
CString SlipFaceTitle(const arn::CShape* slip);

// The crack block of a slice list: the crack slice c0 and its sub-slices
// up to c1, which the tables show as one slice.
struct CrackBlock
{
    int c0 = -1, c1 = -1;

    bool IsOn() const { return c0 >= 0 && c1 >= c0; }
    bool Inside(int i) const { return IsOn() && i >= c0 && i <= c1; }
    // The number printed for slice (or boundary) i: c0 + 1 inside the
    // block, counted on from there after it.
    int Number(int i) const
    {
        if (!IsOn() || i <= c0)
            return i + 1;
        return i <= c1 ? c0 + 1 : i + 1 - (c1 - c0);
    }
};

// The list's crack block when its crack flag is set; with byMethod only
// for the simplified and SHIN-Janbu methods (5, 6).
CrackBlock CrackOf(const arn::CSliceList& list, int method, bool byMethod);

// The elevations of the stratum boundaries an edge of a slice meets, top
// down: its part points below the ground, less the water line (which
// divides the parts but is no stratum boundary) and less a point at the
// level of the one above it, which a part of no height at this edge (a
// water line crossing a boundary inside the slice) or two boundaries
// meeting there give again.
std::vector<double> EdgeBoundaryLevels(const arn::CSlice& edge, bool right, double water);

class CReportSliceList
{
public:
    CReportSliceList() = default;
    ~CReportSliceList();
    CReportSliceList(const CReportSliceList&) = delete;
    CReportSliceList& operator=(const CReportSliceList&) = delete;

    // The report's list of its case. With residential, a residential-land
    // method takes the active result's moment centre. False without a
    // case or condition list (the list stays empty).
    bool BuildReport(CPrnStable& r, bool residential = false);
    // The displaced arc's list of the report's Newmark object. False when
    // it has no slices.
    bool BuildDisplaced(CPrnStable& r);

    arn::CSliceList& List() { return m_list ? *m_list : m_own; }

private:
    // The case computes with the report's method; it takes its own and its
    // results back when the list goes.
    void Keep(CPrnStable& r, arn::CCase* c);

    std::vector<std::unique_ptr<CCalcKindScope>> m_kinds;
    // The moment centre a residential-land list took for the calculation.
    arn::CCase* m_centreCase = nullptr;
    double m_xo = 0, m_yo = 0;
    arn::CNewmarkTempData m_temp;
    // The driver may point into m_temp: it goes first.
    arn::CCalcDriver m_driver;
    arn::CSliceList m_own;
    arn::CSliceList* m_list = nullptr;
    std::vector<arn::CCase*> m_cases;
};

} // namespace slicetables
