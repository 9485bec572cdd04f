#pragma once
// Sections for the calculation tests, built through the data library.
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

namespace slopefixture {

// One stratum (γ 18, γsat 18, c, φ) under the ground polyline; the case uses
// terrain 0 and slip face 0 when there are.
void Homogeneous(arn::CConditionList& cl, arn::CCase& c, std::initializer_list<std::pair<double, double>> ground,
    double coh, double phi);
// The slip face 0 as a circle.
void SetCircle(arn::CConditionList& cl, arn::CCase& c, double xc, double yc, double r);
// The slip face 0 as a polyline.
void SetLine(arn::CConditionList& cl, arn::CCase& c, std::initializer_list<std::pair<double, double>> pts);

// The benchmark section: a 10 m embankment (1:1.5) on three strata with a
// water line and a crest load.
void Embankment(arn::CConditionList& cl, arn::CCase& c);

// Centres over the embankment, n by n from 15 to 35 each way, with radii
// 18, 24 and 30.
arn::CArcSetRadius CentreGrid(int n);

} // namespace slopefixture
