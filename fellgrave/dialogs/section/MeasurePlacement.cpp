/*
 * Carries a countermeasure's placement between its stored record and a set of plain control
 * values. Load fills the values and Store writes them back, while TakeTopY goes past both and sets
 * the stored top y directly. Blank inputs are tested before they are multiplied or subtracted, so
 * that a blank result stays recognisable as blank.
 */
#include "dialogs/section/MeasurePlacement.h"

#include "countermeasure/PrmMeasure.h"
#include "countermeasure/PrmMes.h"
#include "dialogs/reference/RefStabilityPicture.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"

double CMeasurePlacement::Interval(const CPrmMeasure& measure, int method)
{
    switch (method) {
    case 1:
        return measure.scpRes.dasetuX1;
    case 2:
        return measure.gdRes.S;
    default:
        return BLANK_DOUBLE;
    }
}

double CMeasurePlacement::Diameter(const CPrmMeasure& measure, int method)
{
    switch (method) {
    case 1:
        return measure.scp.ds;
    case 2:
        // The test keeps a blank radius blank; doubled, it would no longer equal the blank value.
        return IsValidValue(measure.gd.a) ? 2.0 * measure.gd.a : BLANK_DOUBLE;
    default:
        return BLANK_DOUBLE;
    }
}

double CMeasurePlacement::ShownWidth(const CPrmMes& mes, double interval)
{
    if (!mes.widthBySpan)
        return mes.width;
    // 5 spans at 1.2 give 6.0; with either one blank the product would pass for a real width.
    if (!IsValidInt(mes.spanCount) || !IsValidValue(interval))
        return BLANK_DOUBLE;
    return mes.spanCount * interval;
}

CMeasurePlacement CMeasurePlacement::Load(const CPrmMeasure& measure, CPrmAnapack* point, int method)
{
    CMeasurePlacement p;
    const CPrmMes* mes = measure.GetMes();
    if (!mes)
        return p;
    p.reference = mes->haichiFromFace == 1 ? 1 : 0;
    p.direction = mes->haichiLeft == 1 ? 1 : 0;
    p.x = mes->haichiX;
    // A stored type outside 0 to 2 is shown as mode 0, and Store then writes that 0 back.
    p.yMode = mes->topType >= 0 && mes->topType <= 2 ? mes->topType : 0;
    p.y = point ? mes->GetHaichiY(point) : BLANK_DOUBLE;
    p.widthGiven = !mes->widthBySpan;
    p.width = ShownWidth(*mes, Interval(measure, method));
    p.spans = mes->spanCount;
    p.face = mes->includeFace != 0;
    return p;
}

void CMeasurePlacement::Store(CPrmMes& mes) const
{
    mes.haichiFromFace = reference;
    mes.haichiLeft = direction;
    mes.haichiX = x;
    mes.topType = yMode;
    if (yMode == 0)
        mes.topYTikei = y;
    else if (yMode == 2)
        mes.topY = y;
    // A width computed from the spans is for display only, so the last given width survives in the
    // record.
    if (widthGiven)
        mes.width = width;
    mes.widthBySpan = widthGiven ? 0 : 1;
    mes.spanCount = spans;
    mes.includeFace = face ? 1 : 0;
}

bool CMeasurePlacement::TakeTopY(const CCase& c, CPrmMeasure* measure, CPrmAnapack* point, double x, double& shown)
{
    double y = IsValidValue(x) ? c.m_prmSection.danmenTikei.ground.GetYmax(x) : BLANK_DOUBLE;
    if (!IsValidValue(y))
        return false;
    CPrmMes* mes = measure ? measure->GetMes() : nullptr;
    if (mes && point) {
        // Without a top depth there is no top y: a blank depth is never
        // subtracted as a number.
        const double top = mes->GetDepthUp(point);
        // Terrain at 12.3456 less a top depth of 2.0 gives 10.346.
        y = IsValidValue(top) ? RoundToPitch(y - top, 0.001) : BLANK_DOUBLE;
        mes->topYTikei = y;
    }
    // Without a countermeasure or its point no depth is taken off and nothing is stored: shown is
    // then the terrain y itself.
    shown = IsValidValue(y) ? RoundToPitch(y, 0.001) : BLANK_DOUBLE;
    return true;
}

UINT CMeasurePlacement::PlacementPicture() const
{
    if (direction == 0)
        return reference == 0 ? kPicturePlaceCentreRight : kPicturePlaceFaceRight;
    return reference == 0 ? kPicturePlaceCentreLeft : kPicturePlaceFaceLeft;
}

UINT CMeasurePlacement::FacePicture() const { return face ? kPicturePileFaces : kPicturePileCentres; }
