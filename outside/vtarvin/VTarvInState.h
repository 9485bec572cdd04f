#pragma once
// The state of one import, from V_TarvIn_Init to V_TarvIn_Exit, shared by
// the CAD-file and the site-file readers of the library.
#include "outside/vtarvin/VTarvInSite.h"

#include <array>
#include <vector>

namespace vtarvin {

struct Point
{
    double x;
    double y;
};
using Shape = std::vector<Point>;

struct ImportState
{
    CString defaultExt = CString(u"dxf");
    std::array<CString, 4> layers;
    CString none;
    double xMin = -1e300, xMax = 1e300, yMin = -1e300, yMax = 1e300;
    std::array<std::vector<Shape>, 4> shapes;
    double bottom = 0.0;
    // A site's case: its record and its stratum polygons with their constants.
    tagTARVINCASEPAC casePac;
    std::vector<Shape> polygons;
    std::vector<tagTARVINTISO> tiso;
};

ImportState& State();
// Forgets the shapes read (the settings stay).
void ClearShapes();

} // namespace vtarvin
