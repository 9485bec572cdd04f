/*
 * Hands the section of a case to the picture window as a list of elements, each opened by a create
 * call, filled point by point and closed by a commit. The old elements are cleared first, then
 * filled strata, outlines and slip lines follow, and the picture's placement is sent last. The
 * placement lives in one settings object that the sending code reads and the close procedure
 * writes, so what the user arranged returns at the next showing. Slip faces and the least-Fs
 * circle go through the same routine, which splits them into straight and arc elements.
 */
#include "view/ImageWindow.h"

#include "app/ARNwinApp.h"
#include "doc/Site.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Arc.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/ui/sectionpict/SectionPict.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A COLORREF holds red in its lowest byte, then green and blue. So 255 is pure red, and 0xFF5000
// is blue 255, green 80 and red 0.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kWater = 0xFF5000;
constexpr COLORREF kSlip = 255;

// The angle is in degrees, counted from the positive x axis towards positive y, and lies between
// -180 and 180. A point straight above the centre gives 90, one straight below gives -90.
double AngleOf(const arn::CDPoint& p, const arn::CDPoint& centre)
{
    return std::atan2(p.y - centre.y, p.x - centre.x) * 180 / std::numbers::pi;
}

void SendLine(const arn::CShape& s, short width, short style, COLORREF color)
{
    V_SECTIONPICT_CreateLine(width, style, color);
    for (int i = 0; i < s.GetSize(); ++i)
        V_SECTIONPICT_AddPoint(s.GetAt(i)->x, s.GetAt(i)->y);
    V_SECTIONPICT_Commit();
}

} // namespace

CPictureSettings& ImageWindowSettings()
{
    // The placement belongs to the open site, which the program keeps: the
    // site file reads and writes the same settings the window shows.
    if (CARNwinApp* app = GetARNwinApp())
        return app->GetPictureSettings();
    // Without an application object the settings live in this static, so repeated calls still
    // share one object and changes made through the reference last.
    static CPictureSettings settings;
    return settings;
}

void SendSlipToPicture(const arn::CSlideDrawObj& slip)
{
    enum { None, Line, Arc } previous = None;
    V_SECTIONPICT_CreateLine(3, 0, kSlip);
    const int n = slip.GetSize();
    for (int i = 0; i < n; ++i) {
        const arn::CDPoint& p = *slip.GetAt(i);
        const arn::CArc* arc = slip.GetArcFromPointIndex(i);
        const auto kind = arc ? Arc : Line;
        // A change of kind closes the running element on the current point, and the same point
        // then opens the next one, so no gap is left between them. If points 0 to 2 are straight
        // and point 3 is the first on an arc, the line receives 0, 1, 2 and 3 and the arc starts
        // again with 3.
        if (kind != previous) {
            if (i > 0) {
                V_SECTIONPICT_AddPoint(p.x, p.y);
                V_SECTIONPICT_Commit();
            }
            if (kind == Line) {
                // When the kind turns to a line at the last point, the element before it has just
                // been closed on that point. A further line would have a single point, so the work
                // ends here.
                if (i == n - 1)
                    return;
                V_SECTIONPICT_CreateLine(3, 0, kSlip);
            } else {
                V_SECTIONPICT_CreateArc(3, 0, kSlip, arc->center.x, arc->center.y, arc->r,
                    AngleOf(arc->start, arc->center), AngleOf(arc->end, arc->center), 1);
            }
            previous = kind;
        }
        V_SECTIONPICT_AddPoint(p.x, p.y);
    }
    V_SECTIONPICT_Commit();
}

// arcCase may be null; it is used only for a repeated-arc case that has a result mesh.
void SendSectionToPicture(const arn::CConditionList& cl, const arn::CCase& c, const arn::CArcCase* arcCase)
{
    V_SECTIONPICT_SetTitle(CString(u"イメージ ウィンドウ"));
    V_SECTIONPICT_ClearObjects();

    if (const auto* terrain = static_cast<const arn::CSpTopograph*>(c.GetActiveShape(arn::kTerrain, cl)))
        if (const COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray())
            for (int i = 0; i < polys->GetSize(); ++i) {
                const arn::CSpStratum& poly = *polys->GetAt(i);
                // A stratum whose property index finds no entry is filled with white.
                const arn::CStratumProp* prop = cl.GetStratumProp(poly.GetPropIndex());
                V_SECTIONPICT_CreateFillpolygon(1, 0, kWhite, prop ? prop->m_color : kWhite);
                for (int k = 0; k < poly.GetSize(); ++k)
                    V_SECTIONPICT_AddPoint(poly.GetAt(k)->x, poly.GetAt(k)->y);
                V_SECTIONPICT_Commit();
            }

    for (int kind : {arn::kTerrain, arn::kWaterLevel, arn::kSlideFace}) {
        std::vector<arn::CShape*> shapes;
        c.GetShapeList(kind, cl, shapes);
        for (const arn::CShape* s : shapes) {
            // A shape with a single point has no segment to draw.
            if (s->GetSize() < 2)
                continue;
            if (kind == arn::kTerrain) {
                // The points are not taken to run from left to right, so the smallest x is
                // searched for before it is handed over as the area's left edge.
                double left = s->GetAt(0)->x;
                for (int i = 1; i < s->GetSize(); ++i)
                    left = std::min(left, s->GetAt(i)->x);
                V_SECTIONPICT_SetArea(left);
                SendLine(*s, 3, 0, kWhite);
            } else if (kind == arn::kWaterLevel) {
                SendLine(*s, 1, 3, kWater);
            } else {
                SendSlipToPicture(*static_cast<const arn::CSpSlideFace*>(s)->CreateDrawObj());
            }
        }
    }

    // A repeated-arc case shows the circle of least Fs of its result.
    if (c.IsRepeatCaseSetting() && arcCase && arcCase->GetResultMesh()) {
        // The index of the least Fs point is looked up in the result mesh. A null point is passed
        // over, and so is one whose xEntry is not above -1e32, since such a value is no usable
        // entry position for a circle.
        const int least = arcCase->GetMinFsMeshPoint();
        if (const arn::CRepMeshPoint* p = arcCase->GetResultMesh()->GetAt(least); p && p->xEntry > -1e32)
            SendSlipToPicture(*arn::CSlideDrawObj::FromCircle(p->xc, p->yc, p->r, p->xEntry, p->xExit));
    }

    const CPictureSettings& settings = ImageWindowSettings();
    V_SECTIONPICT_SetDrawParam(
        settings.alpha, settings.mode, settings.scale, settings.path, settings.show, settings.transparent);
    for (short i = 0; i < 4; ++i)
        V_SECTIONPICT_SetCornerPosition(i, settings.corner[size_t(i)].x, settings.corner[size_t(i)].y);
}

// The placement is read back before the window is closed and its elements are cleared.
void OnImageWindowClosed()
{
    CPictureSettings& settings = ImageWindowSettings();
    // The locals start at zero, so a value GetDrawParam leaves unwritten would be stored as zero
    // and not keep its former setting. The corners below are written straight into the settings.
    int alpha = 0, mode = 0;
    double scale = 0;
    CString path;
    short show = 0, transparent = 0;
    V_SECTIONPICT_GetDrawParam(&alpha, &mode, &scale, &path, &show, &transparent);
    settings.alpha = alpha;
    settings.mode = mode;
    settings.scale = scale;
    settings.path = path;
    settings.show = show;
    settings.transparent = transparent;
    for (short i = 0; i < 4; ++i)
        V_SECTIONPICT_GetCornerPosition(i, &settings.corner[size_t(i)].x, &settings.corner[size_t(i)].y);
    V_SECTIONPICT_ClosePictWindow();
    V_SECTIONPICT_ClearObjects();
}
