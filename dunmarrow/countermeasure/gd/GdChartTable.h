#pragma once
// Layout and values of the built-in gravel-drain design chart: the
// well-resistance factors of its sets, the time factors and abscissae a/b of
// its two families of curves, and the chart values (umax/σ'v)ave. The values
// live in GdChartTable.cpp, which the generator in tools/gdchart writes; the
// layout is shared by the chart class and that generator.
namespace gdchart {

constexpr int kRwCount = 11;
constexpr double kRw[kRwCount] = {0, 0.01, 0.03, 0.06, 0.1, 0.3, 0.6, 1, 3, 6, 10};

// First family: short time factors.
constexpr int kTl1Count = 6;
constexpr int kTl1[kTl1Count] = {2, 5, 10, 20, 40, 80};
constexpr int kAb1Count = 28;
constexpr double kAb1[kAb1Count] = {0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.12, 0.14, 0.16, 0.18, 0.20,
    0.22, 0.24, 0.26, 0.28, 0.30, 0.32, 0.34, 0.36, 0.38, 0.40, 0.45, 0.50, 0.55, 0.60};

// Second family: long time factors.
constexpr int kTl2Count = 8;
constexpr int kTl2[kTl2Count] = {50, 100, 200, 400, 800, 1200, 1600, 2000};
constexpr int kAb2Count = 31;
constexpr double kAb2[kAb2Count] = {0.02, 0.025, 0.03, 0.035, 0.04, 0.045, 0.05, 0.055, 0.06, 0.065, 0.07, 0.075, 0.08,
    0.085, 0.09, 0.095, 0.10, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.20, 0.22, 0.24, 0.26, 0.28};

// Chart values by set, curve and abscissa.
extern const double kF1[kRwCount][kTl1Count][kAb1Count];
extern const double kF2[kRwCount][kTl2Count][kAb2Count];

} // namespace gdchart
