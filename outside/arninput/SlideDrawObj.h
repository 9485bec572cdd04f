#pragma once
// A slip line as it is drawn: its vertices in order, where the flag of a
// point is -1 for a plain vertex and k >= 0 when arc k of the object starts
// there and ends at the next point.
#include "outside/arninput/Arc.h"
#include "outside/arninput/Shape.h"

#include <memory>
#include <vector>

namespace arn {

class CSpSlideFace;

class CSlideDrawObj : public CShape
{
public:
    CSlideDrawObj()
        : CShape(kSlideFace)
    {
    }

    // The lower arc of a circle between x0 and x1 (inside the circle).
    static std::unique_ptr<CSlideDrawObj> FromCircle(double xc, double yc, double r, double x0, double x1);

    void AddVertex(double x, double y) { Add(std::make_unique<CDPoint>(x, y, -1)); }
    // Adds the arc from its start point (a new vertex) to its end, which
    // the next vertex added must be.
    void AddArc(const CArc& arc);

    int GetArcSize() const { return int(m_arcs.size()); }
    // The arc that starts at point i, null when the point starts a straight run.
    const CArc* GetArcFromPointIndex(int i) const;
    // The arc whose ends enclose x, null when x lies on a straight run.
    const CArc* GetArc(double x) const;
    // The line through the vertices, each arc followed in steps of no more
    // than maxStep (radians).
    std::vector<CDPoint> GetLine(double maxStep) const;
    // The first arc of the line, null when it has none.
    const CArc* GetFirstArc() const { return m_arcs.empty() ? nullptr : &m_arcs.front(); }

    // The slip face of the line. A line that is one arc becomes a single-arc
    // face (centre and radius set); in a line of several runs each arc is
    // kept as vertices no more than 2° apart. The argument is kept for the
    // callers, which pass -1.
    std::unique_ptr<CSpSlideFace> TransSpSlide(int = -1) const;
    // Cuts the line at x into its left and right pieces (an arc is split in
    // two arcs of the same circle). Returns the number of pieces: 2, or 1
    // (a copy) when x does not lie strictly inside the line's x range.
    int CutAtX(double x, std::vector<std::unique_ptr<CSlideDrawObj>>& out) const;

    void Copy(const CShape& other) override;

private:
    std::vector<CArc> m_arcs;
};

} // namespace arn
