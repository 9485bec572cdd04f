#pragma once
// CGraphDraw: draws a whole x-y graph into a rectangle of a device context:
// grid, ticks, tick labels and titles of up to four axes, series as point
// marks, solid lines and dotted guide lines, a legend, a title and the axis
// frame. The picture is drawn off-screen and copied to the device in one
// step, so a repaint never flickers.
#include "framework/Rect.h"
#include "framework/String.h"
#include "liquefaction/GraphData.h"

class CDC;
class CFont;

class CGraphDraw
{
public:
    CGraphDraw();
    CGraphDraw(const CGraphDraw&) = default;
    CGraphDraw& operator=(const CGraphDraw&) = default;
    virtual ~CGraphDraw();

    void Init();
    void SetDefaultRange();
    void SetRangeX(double min, double max, double pitch);
    void SetRangeY(double min, double max, double pitch);
    void SetData(int logX, int logY, const CString& labelX, const CString& labelY, CRect rect);

    void Draw(CDC* pDC, const CGraphSeriesList& points, const CGraphSeriesList& lines, const CGraphSeriesList& guides,
        const CGraphSeriesList& marked);
    void DrawGrid(CDC* pDC);
    void DrawPoint(CDC* pDC, const CGraphSeries& series, bool marked, long colour);
    void DrawLine(CDC* pDC, const CGraphSeries& series, int penStyle, int penWidth);
    void drawMark(CDC* pDC, int type, int x, int y, double size);

    long pixelX(double v, bool noClip) const;
    long pixelY(double v, bool noClip) const;
    long pixelX2(double v, bool noClip) const;
    long pixelY2(double v, bool noClip) const;
    static double GetRegularPitch(double) { return 1.0; }

    int nMarginLeft;
    int nMarginRight;
    int nMarginTop;
    int nMarginBottom;
    int nNameMode; // 0 legend rows, 1 line names at the line ends
    int nLineWidth;
    int bMonochrome; // solid lines black, the attribute their pen style
    CString strTitle;
    CRect rcFrame;
    CRect rcPlot;
    CString strLabelX, strLabelY, strLabelX2, strLabelY2;
    int nUser1;
    int nLegendY;
    int nFontHeight;
    double dZoom;
    CPoint ptOffset;
    int nLogX, nLogY;
    int nLogX2, nLogY2; // -1 not drawn, 0 linear, 1 logarithmic
    int nUser2;
    double dMinX, dMaxX, dPitchX;
    double dMinY, dMaxY, dPitchY;
    double dMinX2 = 0, dMaxX2 = 10, dPitchX2 = 1;
    double dMinY2 = 0, dMaxY2 = 10, dPitchY2 = 1;
    bool bPrint;
    bool bReverseY;

private:
    void CreateGraphFont(CFont& font, int escapement) const;
};
