#pragma once
// Radial consolidation around a gravel drain during shaking, in
// dimensionless form: rho = r/a, n = b/a, s = t/tl, u the excess pore-pressure
// ratio. The drain face carries the well resistance; the outer boundary of
// the effective circle is closed. The result is the chart value F: the largest
// area average of u over 0 <= s <= 1.
namespace gdchart {

struct Numerics
{
    int cells = 160; // finite volumes, uniform in ln rho, at least
    double cellsPerLog = 82.0; // and at least this many per unit of ln n
    int steps = 1280; // time steps over 0 <= s <= 1
};

// The undrained generation curve ru(s) and its inverse.
double UndrainedRatio(double s);
double EquivalentCycleRatio(double u);

// Chart value of one point: well resistance rw, time factor tl, a/b.
double ModelF(double rw, double tl, double ab, const Numerics& numerics = Numerics());

} // namespace gdchart
