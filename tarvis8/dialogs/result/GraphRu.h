#pragma once
// CGraphRu: the two figures of one stability result in a rectangle of a
// device context: above, the slice-division figure (the slices and the slip
// line to scale in metres); below, the effective-resistance figure (Ru along
// X with the required deterrent force Pr as a grey reference line). On the
// screen (text map mode) y grows downward and texts are 12 units high; in
// print y grows upward and texts are 200 units high.
class CDC;
class CFont;

namespace arn {
class CCalcDriver;
class CSliceList;
} // namespace arn

class CGraphRu
{
public:
    CGraphRu() = default;

    int m_bQuake = 0; // nonzero: the seismic figures

    void SetDrawArea(int left, int top, int right, int bottom, CDC* dc);
    // The rectangle is a picture in pixels that a page shows at dpi pixels
    // an inch (a Word report's figure): its texts and markers take the
    // sizes they print at on paper, not the screen's. 0: the screen.
    void SetPictureDpi(int dpi) { m_pictureDpi = dpi; }
    // Both figures of the driver's case (the driver has its case and
    // conditions; it builds the slices itself).
    void Draw(arn::CCalcDriver* driver);
    // Both figures of a slice list already built (ponding results); the
    // driver has its formula.
    void DrawTansui(arn::CCalcDriver* driver, arn::CSliceList* list);
    // The slice-division figure alone of a residential-land result (the
    // driver's case carries the result's centre, Kh and formula).
    void DrawTakuchi(arn::CCalcDriver* driver);

    // The step of a range cut into n divisions, from 0.01, 0.02, 0.05, 0.1
    // ... upwards; and the decimals that write such a step.
    static double NiceStep(double range, int n);
    static int StepDecimals(double step);

private:
    // How the figures come by their slices and Fs: the driver builds the
    // slices, the slices are given, or the residential-land result's.
    enum class Source { Driver, Given, Takuchi };
    void DrawBoth(arn::CCalcDriver& driver, arn::CSliceList& list, Source source);
    // The figures of the slices the driver builds on its case.
    void DrawOwnSlices(arn::CCalcDriver* driver, Source source);
    void Layout(arn::CSliceList& list);
    void DrawSliceFigure(const arn::CSliceList& list);
    void DrawRuFigure(arn::CCalcDriver& driver, arn::CSliceList& list);
    // The font of the x-axis labels, turned to run away from the axis.
    void CreateXLabelFont(CFont& font) const;
    // The length of the longest x-axis label, in the context's units.
    int XLabelLength();
    // How far below an x axis its figure's title stands (to its baseline).
    int TitleDrop() const;
    void DrawTitle(const char16_t* title, int axisY);
    void DrawXTicks(int axisY);
    void DrawSlipLine(const arn::CSliceList& list);
    void DrawArc(double xc, double yc, double r, double x0, double y0, double x1, double y1);
    void DrawMarker(int x, int y);
    int X(double x) const;
    int Y(double y) const;
    int R(double ru) const;

    CDC* m_pDC = nullptr;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    double m_ySign = 1.0;
    int m_u = 12, m_m = 2;
    int m_pictureDpi = 0;
    int m_plotW = 0, m_plotH = 0, m_x0 = 0, m_y0 = 0;
    double m_s = 1.0, m_sR = 1.0;
    double m_step = 1.0, m_stepRu = 1.0;
    int m_decimals = 0, m_decimalsRu = 0;
    int m_xLabelLength = 0; // the longest x-axis label
    double m_W = 0, m_H = 0;
    double m_rectL = -9e32, m_rectT = -9e32, m_rectR = -9e32, m_rectB = -9e32;
    double m_fsRu = -9e32, m_ruMax = 0, m_ruMin = 0;
    double m_prN = -9e32, m_prQ = -9e32;
};
