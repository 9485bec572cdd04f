#pragma once
// A state of the geotextile report whose verdict rests on one circle of the
// search while another listed circle is lower with the layers in that
// state: the search keeps one circle for both states, the least in the
// state its key reads, so the other state's verdict may not be its least.
// The report then names that circle under the verdict, on paper and in
// Word alike.
#include "framework/String.h"

#include <array>
#include <optional>

namespace arn {
class CArcAnchorResult;
class CArcCase;
} // namespace arn

struct GeotextLowerCircle
{
    double xc = 0, yc = 0, r = 0;
    double afs = 0; // its Fs with the layers in the state

    // The two lines under a verdict of state q (0 normal, 1 seismic): that
    // the state's least Fs with the layers is on another circle, and that
    // circle with its factor judged against pFs.
    std::array<CString, 2> Note(int q, double pFs) const;
};

// The listed circle of least Fs with the layers in state q when, to the
// decimals the factors print with, it is lower than the factor the verdict
// circle's result gives in that state; none otherwise, and none without the
// arc case's circles.
std::optional<GeotextLowerCircle> FindGeotextLowerCircle(
    const arn::CArcCase* arc, const arn::CArcAnchorResult& r, int q);
