#pragma once
// What the corrosion chart detail computes: the reduction ratio η of the
// countermeasure's corrosion ratio α proportioned between the chart lines
// that bracket it, and the lines drawn over the chart (each chart line
// labelled with its α, the countermeasure's t1 and the two readings in red),
// kept for the section type they were built for.
#include "countermeasure/sheetpile/ArwGraph.h"

// R(η1) + (R(η2) − R(η1)) × (a − α1) / (α2 − α1), R rounding half up to
// 0.01. Blank when any operand is blank, and when α1 = α2 (no ratio).
double RefCorrosionEta(double a, double a1, double a2, double eta1, double eta2);

class CRefCorrosionLines
{
public:
    // Rebuilds the lines for the section type unless they are built for it
    // already and the rebuild is not forced. Readings and t1 that are blank
    // give no line.
    void Build(const CArwGraph& chart, int type, double t1, double eta1, double eta2, bool force);
    const ArwGraphChart& Chart() const { return m_chart; }

private:
    ArwGraphChart m_chart {0, {}};
};
