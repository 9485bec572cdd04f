#pragma once
// A small site with every kind of record filled, for the record tests.
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <memory>
#include <vector>

namespace sitefixture {

// Terrain of a 10 m embankment, two stratum lines, a water level, a slip
// face with arcs and strengths, a load with two records, a boring, three
// strata, a C-φ set and designated strengths.
void Fill(arn::CConditionList& cl);
// Two cases on that site.
std::vector<std::unique_ptr<arn::CCase>> Cases();

} // namespace sitefixture
