/*
 * Redraws the core's CAD figure in the CAD-writer control. ToControl resets the control, sets
 * paper, scale and layers, and then passes the objects one by one to MapFigures, in figure order.
 * For each object Use picks the layer and pen, and the outline, fill or text follows. Pen and fill
 * are state held by the control, so they are put back to -1 after use and do not carry over to the
 * next figure.
 */
#include "dialogs/project/CadMapFigure.h"

#include "cadwriter/CadWriter.h"
#include "map/cad/CADDataMain.h"
#include "map/cad/ObjCircle.h"
#include "map/cad/ObjLine.h"
#include "map/cad/ObjPolyLine.h"
#include "map/cad/ObjText.h"
#include "stage/LineType.h"

namespace {

// Text placed by the middle of its bottom edge.
constexpr short kCentreBottom = 6 | 8;

// A fill numbered apart from its colour (the scale bar's white band in its
// black outline) shows the colour of its number.
COLORREF FillOf(int colourNo, COLORREF colour)
{
    // -1 means the colour is not a predefined one, and it is then used as it is. A predefined
    // colour found under a number other than colourNo gives way to the colour of colourNo.
    const int found = CObjCommon::FindPredefinedColor(colour);
    return found != -1 && found != colourNo ? CObjCommon::PredefinedColor(colourNo) : colour;
}

class MapFigures
{
public:
    MapFigures(CV_Zl5Gen7& cad, CLineType& types)
        : m_cad(cad)
        , m_types(types)
    {
    }

    // The pen of the object's line pattern, dashed when the object is.
    void Use(const CObjCommon& obj, bool dashed)
    {
        // Dashing overrides the object's own line type with 2, and so takes part in the key: a
        // dashed and a solid line of one colour and width get separate pens.
        const int lineType = dashed ? 2 : obj.m_nLineType;
        const int key = CCadMapFigure::PatternKey(obj.GetColor(), lineType, obj.m_nLineWidth);
        // A negative result means the pattern has not been met in this drawing; the pen is then
        // defined and remembered, so later objects of the pattern reuse it.
        short pen = m_types.Find(key);
        if (pen < 0) {
            pen = m_cad.DefinePen(CString(), short(lineType == 1 ? 0 : 1), short(obj.m_nLineWidth),
                long(obj.GetColor()), long(obj.GetColor()));
            m_types.Add(key, pen);
        }
        m_cad.SetCurrentLayer(short(obj.GetLayer()));
        m_cad.SetPen(pen);
    }
    void Points(const CDPoly& poly, bool closed, long fill)
    {
        // A single point makes no line, so no figure is begun.
        if (poly.GetSize() < 2)
            return;
        m_cad.SetFillColor(fill);
        m_cad.BeginPolyline();
        for (int i = 0; i < poly.GetSize(); ++i)
            m_cad.AddVertex(poly.GetAt(i)->x, poly.GetAt(i)->y);
        // The first point is repeated to close the outline: a triangle is written with four
        // vertices.
        if (closed)
            m_cad.AddVertex(poly.GetAt(0)->x, poly.GetAt(0)->y);
        m_cad.EndFigure();
        m_cad.SetFillColor(-1);
    }
    void Add(const CObjCommon& obj)
    {
        switch (obj.GetKind()) {
        case CAD_LINE: {
            const auto& line = static_cast<const CObjLine&>(obj);
            Use(obj, line.m_nDashCount > 0);
            const CDPoint a = line.m_Line.GetStartPoint();
            const CDPoint b = line.m_Line.GetEndPoint();
            m_cad.BeginPolyline();
            m_cad.AddVertex(a.x, a.y);
            m_cad.AddVertex(b.x, b.y);
            m_cad.EndFigure();
            break;
        }
        case CAD_POLYLINE:
            Use(obj, false);
            Points(static_cast<const CObjPolyLine&>(obj).m_Poly, false, -1);
            break;
        case CAD_POLYGON: {
            const auto& polygon = static_cast<const CObjPolygon&>(obj);
            Use(obj, false);
            Points(polygon.m_Poly, true,
                polygon.IsPaint() ? long(FillOf(polygon.m_nPaintColorNo, polygon.GetPaintColor())) : -1);
            break;
        }
        case CAD_CIRCLE: {
            const auto& circle = static_cast<const CObjCircle&>(obj);
            // Left before Use, so that a circle that is not drawn defines no pen either.
            if (circle.m_dRadius == 0)
                break;
            Use(obj, circle.m_nDashCount > 0);
            // A dashed circle stays unfilled even when its paint flag is set.
            if (circle.m_bPaint && circle.m_nDashCount == 0)
                m_cad.SetFillColor(long(FillOf(circle.m_nPaintColorNo, circle.GetPaintColor())));
            m_cad.AddCircle(circle.m_Center.x, circle.m_Center.y, circle.m_dRadius);
            m_cad.EndFigure();
            m_cad.SetFillColor(-1);
            break;
        }
        case CAD_ARC: {
            const auto& arc = static_cast<const CObjArc&>(obj);
            if (arc.m_dRadius == 0)
                break;
            Use(obj, arc.m_nDashCount > 0);
            m_cad.AddArc(arc.m_Center.x, arc.m_Center.y, arc.m_dRadius, arc.m_dStart, arc.m_dEnd);
            m_cad.EndFigure();
            break;
        }
        case CAD_TEXT: {
            const auto& text = static_cast<const CObjText&>(obj);
            if (text.IsBlank())
                break;
            Use(obj, false);
            m_cad.AddText(text.m_strText, text.m_Position.x, text.m_Position.y, text.m_dCharWidth, text.m_dCharHeight,
                text.m_dSpacing, text.m_dAngle, kCentreBottom);
            m_cad.EndFigure();
            break;
        }
        default:
            // The export makes no other kinds.
            break;
        }
        // Reached from the early breaks as well, since those leave only the switch.
        m_cad.SetPen(-1);
    }

private:
    CV_Zl5Gen7& m_cad;
    CLineType& m_types;
};

} // namespace

int CCadMapFigure::PatternKey(unsigned long colour, int lineType, int width)
{
    // Colour takes bits 0 to 23, width 24 to 27 and line type 28 to 31: colour 0x0000FF, type 2
    // and width 3 give 0x230000FF. Width and type are told apart only within 0 to 15, as higher
    // bits are masked off.
    return int((colour & 0xFFFFFFu) | (unsigned(width & 0xF) << 24) | (unsigned(lineType & 0xF) << 28));
}

void CCadMapFigure::ToControl(CCADDataMain& data, CV_Zl5Gen7& cad, CLineType& types)
{
    cad.Initialize();
    const CCADSheet& sheet = data.m_Sheet;
    // A size index above 4 is replaced by 3.
    cad.SetPaper(short(sheet.m_nSizeIndex <= 4 ? sheet.m_nSizeIndex : 3), short(sheet.m_nLandscape), 10.0, 0.0, 0.0);
    // The figure is in sheet millimetres already.
    cad.SetScale(1);
    // One unit is a millimetre here; the section drawing, whose model is in metres, sets 1000.
    cad.SetUnit(1.0);
    cad.SetView(1, 0, 0, 0, 0);
    // Control layers are numbered from 1, the sheet's from 0; layer 0 is left for the state after
    // drawing.
    for (int i = 0; i < sheet.GetLayerCount(); ++i)
        cad.DefineLayer(short(i + 1), sheet.GetLayerName(i), sheet.GetLayerName(i));
    // The dialog keeps one table across its calls of Compose. It must be emptied with the control,
    // or pens remembered from the previous drawing would be selected without being defined in this
    // one.
    types.Init();
    MapFigures figures(cad, types);
    CCADFigure& figure = *data.GetFigure();
    // Figure order is kept, so a later object is written after those it may cover.
    for (int i = 0; i < figure.GetSize(); ++i)
        figures.Add(*figure.GetAt(i));
    cad.SetCurrentLayer(0);
    cad.ZoomAll();
    cad.Refresh();
}
