#pragma once
// CGdDesignChart: the built-in design chart of the gravel-drain method, the
// average maximum excess pore-pressure ratio F = (umax/σ'v)ave against a/b,
// one set of curves per well-resistance factor Rw and, in each set, one curve
// per time factor Tl in two families (short and long times). It answers the
// chart value at a/b, the a/b at which a curve reaches F, and the tabled Rw
// and Tl that bracket a computed one. Rw and Tl are matched exactly.
// CT1ab is one curve and CRwt1ab the curves of one Rw.
#include "framework/Array.h"
#include "framework/Types.h"

#include <utility>
#include <vector>

constexpr int GD_CHART_POINTS = 31;
constexpr int GD_CHART_CURVES = 8;

class CDC;
class CGraphData;
class CViewInfo;
struct GdChartFigure;
struct GraphCurve;
struct GraphMark;

class CT1ab
{
public:
    CT1ab();
    CT1ab(const CT1ab&) = default;
    CT1ab& operator=(const CT1ab&) = default;
    virtual ~CT1ab() = default;

    // No curve: Tl and every point -1.
    void Init();

    int Tl; // -1: no curve
    double Ab[GD_CHART_POINTS]; // ascending; -1 ends the curve
    double F[GD_CHART_POINTS]; // -1 where Ab is -1
};

class CRwt1ab
{
public:
    CRwt1ab() = default;
    CRwt1ab(const CRwt1ab&) = default;
    CRwt1ab& operator=(const CRwt1ab&) = default;
    virtual ~CRwt1ab() = default;

    // Rw -1 and every curve of both families emptied.
    void Init();

    double Rw = 0.0;
    CT1ab T1ab[GD_CHART_CURVES]; // first family
    CT1ab T1ab2[GD_CHART_CURVES]; // second family
};

class CGdDesignChart
{
public:
    CGdDesignChart();
    CGdDesignChart(const CGdDesignChart&) = default;
    CGdDesignChart& operator=(const CGdDesignChart&) = default;
    virtual ~CGdDesignChart() = default;

    // Builds the tables; calling it again gives the same chart.
    void Init();

    int GetRwCt() const { return Rwt1ab.GetSize(); }
    // -1 for an index outside the sets.
    double GetRw(int i) const;
    int GetTl(int i) const { return Tl[i]; }
    int GetTl2(int i) const { return Tl2[i]; }
    double GetAb(int i) const { return Ab[i]; }
    double GetAb2(int i) const { return Ab2[i]; }

    // Chart value at a/b: -9e32 for an untabled Rw, 0 for an untabled Tl or an
    // a/b outside the curve.
    double GetF(double rw, int tl, double ab) const;
    // a/b at which the curve reaches F: -9e32 for an untabled Rw or Tl or an F
    // outside the curve.
    double GetAb(double rw, int tl, double f) const;
    // Appends the time factors and abscissae of one family.
    void GetTList(std::vector<int>* tl, std::vector<double>* ab, int family2) const;
    // The tabled Rw and Tl that bracket a value; (6, 10) for an Rw outside
    // the table.
    std::pair<double, double> GetReadRw(double rw) const;
    std::pair<int, int> GetReadT1(double tl, int family2) const;

    // Drawing of a chart figure that the caller assembled, on a device
    // context in device units or through a section view in real units. Each
    // call restores the pens, brush, font, text alignment and background it
    // changed.
    void Draw(CDC* dc, const GdChartFigure& figure) const;
    void Draw(CViewInfo* view, const GdChartFigure& figure) const;
    // Grid, ticks, labels, titles and axis lines of linear axes.
    void DrawGrid(CDC* dc, CGraphData axes) const;
    void DrawGrid(CViewInfo* view, CGraphData axes) const;
    // One curve and its legend text at the axes' legend row.
    void DrawLine(CDC* dc, const GraphCurve& curve, const CGraphData& axes) const;
    void DrawLine(CViewInfo* view, const GraphCurve& curve, const CGraphData& axes) const;

    int Tl[GD_CHART_CURVES];
    double Ab[GD_CHART_POINTS];
    int Tl2[GD_CHART_CURVES];
    double Ab2[GD_CHART_POINTS];
    CArray<CRwt1ab> Rwt1ab;

private:
    // A reading point with its leader lines to both axes.
    void DrawPoint(CDC* dc, const GraphMark& mark, const CGraphData& axes) const;
    void DrawPoint(CViewInfo* view, const GraphMark& mark, const CGraphData& axes) const;

    static bool IsFirstFamily(int tl) { return tl <= 40 || tl == 80; }
    int GetRwIdx(double rw) const;
    int GetT1Idx(int tl, const CRwt1ab* set) const;
    // The bracket of x in a list of 31 values, ascending or descending.
    static bool GetFIdx(double x, const double* list, int* lo, int* hi);
    static bool GetAbIdx(double x, const double* list, int* lo, int* hi) { return GetFIdx(x, list, lo, hi); }
    const CT1ab* curve(double rw, int tl) const;
};
