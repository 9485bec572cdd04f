#pragma once
// CadRecording: what a device context recorded (CDCRecorder) as figures of
// the CAD-writer control, on the control's current layer. The caller says
// how a device point becomes a model point and how many device pixels make
// a millimetre of the sheet; then each primitive becomes a figure: lines
// and outlines with a pen of their colour, style and width, solid brushes
// as fills, hatched brushes as their hatch lines, ellipses as circles,
// arcs by their centre, radius and radial points, texts with their height
// and turn on the sheet. Bitmaps and regions have no figure.
#include "cadwriter/CadWriter.h"

#include <map>
#include <tuple>
#include <vector>

struct DCPen;
struct DCRecord;

class CadRecording
{
public:
    // model = (ax·x + bx·y + cx, ay·x + by·y + cy) of a device point.
    struct Transform
    {
        double ax = 1, bx = 0, cx = 0;
        double ay = 0, by = 1, cy = 0;
        CadPoint operator()(double x, double y) const { return {ax * x + bx * y + cx, ay * x + by * y + cy}; }
    };

    CadRecording(CV_Zl5Gen7& cad, const Transform& toModel, double pxPerMm);

    void Add(const DCRecord& r);
    void Add(const std::vector<DCRecord>& records);
    // The width code (1 to 9) nearest to a line of the given millimetres.
    static int WidthCode(double mm);

private:
    short Pen(int style, int widthPx, COLORREF colour);
    short Pen(const DCPen& pen);
    void Line(const std::vector<CadPoint>& device, short pen, long fill);
    void Shape(const DCRecord& r, std::vector<CadPoint> device);
    void Hatch(const DCRecord& r, const std::vector<CadPoint>& device);
    void Arc(const DCRecord& r);
    void Text(const DCRecord& r);

    CV_Zl5Gen7& m_cad;
    Transform m_toModel;
    double m_pxPerMm;
    std::map<std::tuple<int, int, COLORREF>, short> m_pens;
};
