#pragma once
// CSectionPictModel: what the picture window shows, without a window: the
// committed elements of the section (filled polygons, polylines, arcs) in
// section coordinates, the element still being built, the section's
// horizontal reference, and the picture's placement (its file, its drawing
// parameters and the section positions of its four corners). What the
// caller hands in comes back unchanged until the user changes it.
#include "framework/String.h"
#include "framework/Types.h"

#include <array>
#include <optional>
#include <vector>

struct SectionPictPoint
{
    double x = 0;
    double y = 0;
    bool operator==(const SectionPictPoint& o) const { return x == o.x && y == o.y; }
};

struct SectionPictElement
{
    enum Kind { FillPolygon, Line, Arc };
    Kind kind = Line;
    // FillPolygon: outline width and style, outline colour, fill colour.
    // Line and Arc: width, pen style (PS_SOLID ... PS_DASHDOTDOT), colour.
    int width = 1;
    int style = 0;
    COLORREF color = 0;
    COLORREF fill = 0;
    // Arc: centre x, centre y, radius, start and end angle (degrees,
    // anticlockwise from +x); the arc runs from the first added point to
    // the last one the short way round the circle.
    std::array<double, 5> arc {};
    int arcFlag = 0;
    std::vector<SectionPictPoint> points;
};

// The drawing parameters in the order the callers pass them.
struct SectionPictDrawParam
{
    int opacity = 0; // 0: picture drawn opaque, else its opacity in percent
    int mode = 0; // kept for the caller
    double scale = 0; // kept for the caller
    CString file; // the picture under the section, empty for none
    short show = 0; // 1: the picture is shown
    short lock = 0; // 1: the corners cannot be dragged
    bool operator==(const SectionPictDrawParam& o) const;
};

// The points an element is drawn through: its vertices, or for an arc its
// circle from the first point to the last one the short way round, a point
// at least every 2 degrees.
std::vector<SectionPictPoint> SectionPictOutline(const SectionPictElement& element);

class CSectionPictModel
{
public:
    void SetTitle(const CString& title) { m_title = title; }
    const CString& GetTitle() const { return m_title; }

    // Empties the element list and drops an element still open.
    void ClearObjects();
    // Each starts a new open element; an element left open is committed first.
    void CreateFillPolygon(int width, int style, COLORREF color, COLORREF fill);
    void CreateLine(int width, int style, COLORREF color);
    void CreateArc(int width, int style, COLORREF color, const std::array<double, 5>& arc, int flag);
    // Adds a vertex to the open element; ignored when none is open.
    void AddPoint(double x, double y);
    // Closes the open element; one without a point is dropped.
    void Commit();
    const std::vector<SectionPictElement>& Elements() const { return m_elements; }
    bool HasOpenElement() const { return m_open.has_value(); }

    void SetArea(double x) { m_area = x; }
    double GetArea() const { return m_area; }

    void SetDrawParam(const SectionPictDrawParam& param) { m_param = param; }
    const SectionPictDrawParam& GetDrawParam() const { return m_param; }
    // Corners 0 top left, 1 top right, 2 bottom right, 3 bottom left of the
    // picture; FALSE for an index outside 0-3.
    BOOL SetCornerPosition(int corner, double x, double y);
    BOOL GetCornerPosition(int corner, double& x, double& y) const;
    const std::array<SectionPictPoint, 4>& Corners() const { return m_corners; }
    // All four corners at the same place: the picture has not been placed.
    bool IsPlaced() const;
    // Places a picture of the given aspect (height / width) over the
    // section's extent, keeping its proportions.
    void PlaceOverSection(double aspect);

    // The extent of the committed elements, and of the picture's corners
    // when asked (left, bottom, right, top); false when there is none.
    bool Extent(double& left, double& bottom, double& right, double& top, bool withCorners = false) const;

private:
    void Open(SectionPictElement element);

    CString m_title;
    std::vector<SectionPictElement> m_elements;
    std::optional<SectionPictElement> m_open;
    double m_area = 0;
    SectionPictDrawParam m_param;
    std::array<SectionPictPoint, 4> m_corners {};
};
