#pragma once
// The generated chart: the model values of every point, the anchor values the
// chart must pass through, the calibration onto them and the checks a table
// must pass before it is written.
#include "countermeasure/gd/GdChartTable.h"

#include "DrainModel.h"

#include <functional>
#include <string>
#include <vector>

namespace gdchart {

// One curve of the chart: set index, family (1 or 2) and curve index.
struct CurveId
{
    int set;
    int family;
    int curve;
    double Rw() const { return kRw[set]; }
    int Tl() const { return family == 1 ? kTl1[curve] : kTl2[curve]; }
    int Count() const { return family == 1 ? kAb1Count : kAb2Count; }
    double Ab(int i) const { return family == 1 ? kAb1[i] : kAb2[i]; }
};

// A value the chart is known to hold.
struct Anchor
{
    double rw;
    int tl;
    double ab;
    double f;
};
const std::vector<Anchor>& Anchors();

// Chart values of every curve, [set][curve][point] per family.
struct Table
{
    double f1[kRwCount][kTl1Count][kAb1Count];
    double f2[kRwCount][kTl2Count][kAb2Count];
    double& At(const CurveId& c, int i) { return c.family == 1 ? f1[c.set][c.curve][i] : f2[c.set][c.curve][i]; }
    double At(const CurveId& c, int i) const { return c.family == 1 ? f1[c.set][c.curve][i] : f2[c.set][c.curve][i]; }
};

// The model value of one point: Richardson extrapolation of two resolutions.
// The coarser extrapolation is returned in coarse when asked, for the
// convergence check.
double ConvergedF(double rw, int tl, double ab, const Numerics& numerics, double* coarse = nullptr);

// Model values of the points a curve's calibration needs, computed with f.
using ModelFunction = std::function<double(double rw, int tl, double ab)>;

// The calibrated curve (rounded to four decimals), from the model.
std::vector<double> CalibratedCurve(const CurveId& curve, const ModelFunction& model);

// Problems of a table: empty when it passes every check.
std::vector<std::string> CheckTable(const Table& table);

// The source file of the table.
std::string WriteTableSource(const Table& table, const std::string& command);

} // namespace gdchart
