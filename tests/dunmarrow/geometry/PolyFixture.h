#pragma once
// Polylines written as coordinate lists, and their vertices read back, for
// the polyline tests.
#include "geometry/DPolyM.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Coords = std::vector<std::pair<double, double>>;

inline void Fill(CDPolyM& poly, const Coords& coords)
{
    poly.Init();
    for (const auto& [x, y] : coords)
        poly.AddNew(x, y, 0);
}

inline void Fill(CDPolyM& poly, const Coords& coords, std::initializer_list<int> flags)
{
    Fill(poly, coords);
    int i = 0;
    for (int f : flags)
        poly.GetAt(i++)->flag = f;
}

inline std::string Text(const CDPolyM& poly)
{
    std::ostringstream out;
    for (int i = 0; i < poly.GetSize(); ++i) {
        const CDPointM p = poly.GetPoint(i);
        // Values within 1e-9 of a whole thousandth print as that thousandth.
        auto clean = [](double v) {
            const double r = std::round(v * 1000) / 1000;
            return std::fabs(v - r) < 1e-9 ? (r == 0 ? 0.0 : r) : v;
        };
        out << (i ? " " : "") << "(" << clean(p.x) << "," << clean(p.y) << ")";
    }
    return out.str();
}

inline std::vector<int> Flags(const CDPolyM& poly)
{
    std::vector<int> flags;
    for (int i = 0; i < poly.GetSize(); ++i)
        flags.push_back(poly.GetAt(i)->flag);
    return flags;
}

} // namespace testsupport
