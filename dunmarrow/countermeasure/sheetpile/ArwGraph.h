#pragma once
// The built-in chart of the section efficiency η (%) of a corroded steel
// sheet pile against the corrosion thickness t1 (mm): per section type five
// straight curves, one per corrosion ratio α, from η = 100 at t1 = 0. The
// chart is constant: every CArwGraph fills it when it is built.
#include "countermeasure/GraphCurve.h"
#include "framework/Array.h"
#include "geometry/DPoint.h"

#include <utility>
#include <vector>

class CViewInfo;

// A section type and the curves to draw for it, the five α curves first.
using ArwGraphChart = std::pair<int, std::vector<GraphCurve>>;

// One curve of the chart.
class CAlpha
{
public:
    CAlpha() { Init(); }
    CAlpha(const CAlpha&) = default;
    CAlpha& operator=(const CAlpha&) = default;
    virtual ~CAlpha() = default;

    void Init();
    int Compare(const CAlpha& other) const;

    double alpha;
    CDPoint start; // x = t1, y = η
    CDPoint end; // fixes the slope
};

// The five curves of one section type.
class CSymbol
{
public:
    static constexpr int kCurves = 5;

    CSymbol() { Init(); }
    CSymbol(const CSymbol&) = default;
    CSymbol& operator=(const CSymbol&) = default;
    virtual ~CSymbol() = default;

    void Init();
    int Compare(const CSymbol& other) const;

    int type;
    CAlpha curves[kCurves];
};

class CArwGraph
{
public:
    static constexpr int kTypes = 10;

    CArwGraph() { Init(); }
    CArwGraph(const CArwGraph&) = default;
    CArwGraph& operator=(const CArwGraph&) = default;
    virtual ~CArwGraph() = default;

    void Init();
    int Compare(const CArwGraph& other) const;

    // 1 when alpha is a value of the list (lo = hi) or lies strictly between
    // two neighbours (lo, hi); -1, lo and hi untouched, otherwise.
    int GetAlphaIdx(double alpha, const double* list, int& lo, int& hi) const;
    // η on the curve of a chart α; blank for another α, type or blank t1.
    double GetEta(int type, double t1, double alpha) const;
    double GetAngle(int type, int curveIndex) const;
    // t1 at which the curve reaches the end of the type's chart.
    double GetEt1(int type, double alpha) const;
    // The chart values around alpha; (0.75, 1) outside the chart.
    void GetReadAlpha(double alpha, double& lo, double& hi) const;
    void GetAlphaList(CArray<double>& list) const;
    void GetGrid(int type, double& t1Min, double& t1Max, double& etaMin, double& etaMax) const;

    // Draws the chart on a view whose context and output rectangle are set;
    // the view takes the chart's range, margin and plot rectangle.
    void Draw(CViewInfo& view, const ArwGraphChart& chart) const;
    void DrawGrid(CViewInfo& view) const;
    void DrawLine(CViewInfo& view, const GraphCurve& curve, int type, int curveIndex) const;

    double alphaList[CSymbol::kCurves];
    double endEta[kTypes];
    CArray<CSymbol> symbols;

private:
    // Index of alpha among the chart values, -1 when it is none of them.
    int curveOf(double alpha) const;
    // The slope of a curve whose end point is usable.
    static bool slope(const CAlpha& curve, double& value);
};
