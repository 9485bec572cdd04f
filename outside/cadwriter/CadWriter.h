#pragma once
// CV_Zl5Gen7: the CAD-writer control that the CAD dialogs host. The composer
// builds a drawing through its operations (paper, view, scale and unit,
// layers and pens, figures in model units); the control draws it for the
// dialog's preview and writes it as a file chosen by the extension of the
// path: DXF through dxflib, SXF ".sfc" through the SXF library; fills go
// out as solid hatches and filled areas of the figures' outlines. DWG and
// ZELTA5 (".cfv") are refused with a message: DWG's owner publishes no
// description of the format and no free writer is packaged, and no
// description of ZELTA5 can be had; SXF ".p21" is refused by the library.
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <utility>
#include <vector>

class CDC;

struct CadPoint
{
    double x = 0;
    double y = 0;
};

struct CadPen
{
    static constexpr int kNoLine = 5;
    CString name;
    // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot; 5 none: the
    // figure shows only its fill.
    int lineType = 0;
    int widthCode = 1; // 1 to 9: 0.13 to 2.00 mm; 0 the thinnest
    COLORREF colour = 0;
    COLORREF second = 0;
};

struct CadLayer
{
    int number = 0;
    CString name;
    int pen = -1;
};

struct CadFigure
{
    enum Kind { Polyline, Arrow, Arc, Circle, Text };
    Kind kind = Polyline;
    int layer = 0;
    int pen = -1;
    std::vector<CadPoint> points; // model units
    double cx = 0, cy = 0, radius = 0, start = 0, end = 0; // arcs: radians
    CString text;
    double charWidth = 0, charHeight = 0; // sheet millimetres
    double angle = 0; // radians
    int align = 0; // 0/2/6 left, right, centre + 0/8/16 top, bottom, middle
    long fill = -1; // colour of a closed polyline or a circle, -1 none
    // Hatch lines over the fill: their angle (degrees) and distance (sheet
    // millimetres).
    bool hatch = false;
    double hatchAngle = -45.0;
    double hatchPitch = 2.0;
};

class CV_Zl5Gen7
{
public:
    CV_Zl5Gen7();

    void SetMode(long mode) { m_mode = mode; }
    void Initialize();
    void ClearDrawing();
    // Paper 0 A0 to 4 A4; landscape 1.
    void SetPaper(short paper, short landscape, double margin, double, double);
    // That paper point shows that model point. The first view of a drawing
    // is the sheet's; a later one, set while figures exist, places the
    // figures that follow (their points are kept in the sheet's view).
    void SetView(short, double paperX, double paperY, double modelX, double modelY);
    void SetScale(short denominator);
    void SetUnit(double unit);
    // Whether a DXF file is written in metres (else in millimetres, the
    // default); the other formats are always in millimetres.
    void SetDxfMetres(bool metres) { m_dxfMetres = metres; }
    void ClearLayers();
    // -1: no layer for an empty name; 999: a new name; else the layer.
    short FindLayer(const CString& name) const;
    void DefineLayer(short number, const CString& name, const CString& alias);
    short DefinePen(const CString& name, short lineType, short width, long colour, long second);
    void SetLayerPen(short layer, short pen);
    void SetCurrentLayer(short layer) { m_layer = layer; }
    // -1 takes the current layer's pen.
    void SetPen(short pen) { m_pen = pen; }
    void BeginPolyline();
    void BeginArrow(const CString&, double, double, double);
    void AddVertex(double x, double y);
    void AddArc(double cx, double cy, double radius, double start, double end);
    void AddCircle(double cx, double cy, double radius);
    void AddText(const CString& text, double x, double y, double charWidth, double charHeight, double, double angle,
        short align);
    void EndFigure();
    void SetFillColor(long colour) { m_fill = colour; }
    // Hatch lines of the next fill: pitch in sheet millimetres, angle in
    // degrees; the third value is not used.
    void SetHatch(short, double pitch, double, double angle)
    {
        m_hatch = pitch > 0;
        m_hatchPitch = pitch;
        m_hatchAngle = angle;
    }
    void ZoomAll() { m_zoomed = true; }
    void Refresh() { ++m_refreshes; }
    // Writes the drawing; 0 on success, -1 with a message when the format
    // is refused or the file could not be written (an older file is
    // replaced only by a complete one).
    short SaveFile(const CString& path);

    // The sheet: its size in millimetres and a model point on it.
    double PaperWidth() const { return m_paperW; }
    double PaperHeight() const { return m_paperH; }
    CadPoint ToPaper(double x, double y) const;
    // The box (sheet millimetres, y up) that the figures reach: a text as
    // wide as its characters at its character width and as high as its
    // characters, placed by its alignment and turned by its angle; false
    // without a figure.
    bool FiguresBox(double& l, double& b, double& r, double& t) const;
    // The box the preview shows: the sheet, and after ZoomAll whatever of
    // the drawing lies beyond it as well.
    void ShownBox(double& l, double& b, double& r, double& t) const;
    // Sheet millimetres a model length covers.
    double PaperLength(double len) const;
    // The lines of a polyline or arrow figure (model units): the line
    // itself and, for an arrow, the two strokes of its head at the end.
    std::vector<std::vector<CadPoint>> Strokes(const CadFigure& figure) const;
    // The outline of a figure's fill (model units, not closed again): a
    // polyline's points, a circle as a polygon; empty without a fill.
    static std::vector<CadPoint> FillRing(const CadFigure& figure);
    // The hatch lines of a hatched fill clipped to its outline, each a
    // two-point segment in model units; empty without a hatch.
    std::vector<std::pair<CadPoint, CadPoint>> HatchLines(const CadFigure& figure) const;
    // The sheet fitted into a rectangle of the context (device units).
    void Draw(CDC* dc, const CRect& rect) const;

    const std::vector<CadLayer>& Layers() const { return m_layers; }
    const std::vector<CadPen>& Pens() const { return m_pens; }
    const std::vector<CadFigure>& Figures() const { return m_figures; }
    // The pen a figure is drawn with (its own or its layer's); null for none.
    const CadPen* PenOf(const CadFigure& figure) const;
    const CadLayer* LayerOf(int number) const;
    int Scale() const { return m_scale; }
    double Unit() const { return m_unit; }
    bool DxfMetres() const { return m_dxfMetres; }
    int Paper() const { return m_paper; }
    bool IsLandscape() const { return m_landscape; }
    // The message of the last refused or failed save.
    const CString& LastError() const { return m_error; }

private:
    bool SaveDxf(const CString& path);
    bool SaveSxf(const CString& path);
    void Begin(CadFigure::Kind kind);
    // A point given under the current placing view, in the sheet's view.
    CadPoint Placed(double x, double y) const;

    long m_mode = 0;
    int m_paper = 3;
    bool m_landscape = true;
    double m_paperW = 420;
    double m_paperH = 297;
    CadPoint m_viewPaper;
    CadPoint m_viewModel;
    CadPoint m_placePaper;
    CadPoint m_placeModel;
    int m_scale = 100;
    double m_unit = 1000.0;
    bool m_dxfMetres = false;
    std::vector<CadLayer> m_layers;
    std::vector<CadPen> m_pens;
    std::vector<CadFigure> m_figures;
    int m_layer = 0;
    int m_pen = -1;
    long m_fill = -1;
    bool m_hatch = false;
    double m_hatchPitch = 2.0;
    double m_hatchAngle = -45.0;
    bool m_open = false;
    CadFigure m_current;
    bool m_zoomed = false;
    int m_refreshes = 0;
    CString m_error;
};
