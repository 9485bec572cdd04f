#pragma once
// CGraphData: the axes of an x-y graph drawn on a device context: frame and
// plot rectangles, axis titles, logarithmic axes, data ranges with their
// tick pitches and a zoom factor. It maps data values to device positions,
// chooses round-numbered ranges from data and writes labels with sub- and
// superscript markup. CGraphSeries is one data series of the graphs.
#include "framework/Array.h"
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "geometry/DPoint.h"

#include <memory>
#include <vector>

class CDC;

// One series: a name, its points in order and one attribute whose meaning
// the drawing call gives (mark type, colour or pen style).
struct CGraphSeries
{
    CString strName;
    std::vector<CDPoint> aPoint;
    DWORD dwAttr = 0;
};
using CGraphSeriesList = std::vector<CGraphSeries>;

class CGraphData
{
public:
    CGraphData();
    CGraphData(const CGraphData&) = default;
    CGraphData& operator=(const CGraphData&) = default;
    virtual ~CGraphData();

    void Init();
    void SetDefaultRange();
    void SetData(CRect frame, CRect plot, const CString& labelX, const CString& labelY, int logX, int logY);
    void SetRangeX(double min, double max);
    void SetRangeX(double min, double max, double pitch);
    void SetRangeY(double min, double max, double pitch);
    // Stores the range, then widens it to whole pitches.
    void SetRangeY(double min, double max);
    void AutoAdjustY();
    // Copies the six range values and the selection only.
    void Copy(const CGraphData* source);
    // A new description with the defaults and this one's ranges and selection.
    std::unique_ptr<CGraphData> Copy() const;
    CDPoint Center() const;
    void ResetPosition();

    // Device position of a value; on a logarithmic axis the caller passes
    // the value's decimal logarithm.
    long pixelX(double v, bool noClip) const;
    long pixelY(double v, bool noClip) const;
    void AutoRange(const CGraphSeriesList& series);
    void AutoRange(const CGraphSeriesList& series, const CGraphSeriesList& series2);
    static double GetRegularPitch(double) { return 1.0; }

    // Writes text at pos with "{^...}" as superscript and "{_...}" as
    // subscript in a half-size font; angle 90 writes vertical text.
    void ReplaceIndex(CDC* pDC, CString text, CPoint pos, double size, double angle) const;

    bool bGraphFlag;
    bool bReverseY; // the device's logical y axis grows upward
    bool bGraphFlag2;
    int nSelect;
    int nUser1 = 0;
    int nUser2 = 0;
    double dZoom;
    CPoint ptUser;
    int nUser3 = 0;
    int nLogX;
    int nLogY;
    int nUser4;
    int nUser5;
    CRect rcFrame;
    CRect rcPlot;
    CDPoint ptOffset;
    CString strLabelX;
    CString strLabelY;
    CString strCaption1;
    CString strCaption2;
    double dMinX, dMaxX, dPitchX;
    double dMinY, dMaxY, dPitchY;
    int nFontHeight = -1; // character height of the labels; -1 or below: a thirtieth of the frame
    int nLegendY = 0; // row of the next legend text

private:
    friend struct GraphDataProbe;

    void AutoSetRange(double a, double b, double pitch, int n, int axis, double origin);
    void AutoSetRange(double a, double b, int n, int axis);
    static void AutoSetRange(CArray<double>& list, double a, double b, int n);
    static void AutoSetRange(CArray<double>& list, double a, double b, double pitch, double origin);
    static double DecimalSplit(double range, int n);
    static double DecimalJustValue(double a, double b);
    static int DecimalCode(double x);
    static double DecimalUnitFromCode(int k);
    static double DecimalToUnit(double x);
    static double DecimalPow(double x, int k);
    static double DecimalFloor(double x, int k);
    // Full-width and half-width character counts; both always written.
    static void ZenHanCount(const CString& text, int* full, int* half);
    void AutoRangeOf(std::vector<double>& xs, std::vector<double>& ys);
};

// Shared by the graph classes: the device position of v on an axis with the
// range min..max (log10 of both on a logarithmic axis) between two edges,
// clamped unless noClip, rounded half up. A vertical axis runs upward from
// the bottom edge (edgeFrom).
long GraphAxisPixel(
    double v, double min, double max, int log, int edgeFrom, int edgeTo, double zoom, bool noClip, bool vertical);
// The bound of a logarithmic axis: log10 of its size, 0 taken as 1.
double GraphLogBound(double v);
