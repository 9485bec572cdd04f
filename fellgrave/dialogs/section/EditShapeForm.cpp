/*
 * Holds the shape editor's calculations as plain functions that return text, points, a field
 * number or labels. SlopeFaceEnd and BermEnd turn their input into a step and share one helper
 * that rounds and applies it. The only state is the click toggle, which the caller owns.
 */
#include "dialogs/section/EditShapeForm.h"

#include "dialogs/section/PointGrid.h"

#include "geometry/CommonFunc.h"
#include "model/DanmenTikei.h"

#include <algorithm>
#include <vector>

CString SectionPointsText(const CDanmenTikei& terrain)
{
    // Headings and cells both follow this order, so a change here needs the same change in the
    // title row.
    std::vector<const CDPolyM*> lines {&terrain.ground};
    for (const auto& boundary : terrain.strata)
        lines.push_back(boundary.get());
    lines.push_back(&terrain.water);

    CString text(u"地形");
    for (const auto& boundary : terrain.strata)
        text += CString(u"\t\t") + boundary->name;
    text += CString(u"\t\t水位\n");
    text += CString(u"X座標(m)\tY座標(m)");
    for (size_t i = 1; i < lines.size(); ++i)
        text += CString(u"\tX座標(m)\tY座標(m)");
    text += CString(u"\n");

    int rows = 0;
    for (const CDPolyM* line : lines)
        rows = std::max(rows, line->GetSize());
    for (int j = 0; j < rows; ++j) {
        for (const CDPolyM* line : lines) {
            if (j < line->GetSize()) {
                const CDPointM p = line->GetPoint(j);
                text += FormatDouble(p.x, 3) + CString(u"\t") + FormatDouble(p.y, 3) + CString(u"\t");
            } else {
                // A line that has run out still fills its two cells, which keeps later lines in
                // their columns.
                text += CString(u"\t\t");
            }
        }
        text += CString(u"\n");
    }
    return text;
}

namespace {

CDPointM EditShapeOffsetEnd(const CDPointM& start, double dx, double dy)
{
    if (!start.IsValid())
        return CDPointM();
    // The step is rounded, not the end point: from x 10.0004 a step of 1.5 gives 11.5004.
    return CDPointM(start.x + CPointGrid::RoundPos(dx), start.y + CPointGrid::RoundPos(dy));
}

} // namespace

CDPointM SlopeFaceEnd(const CDPointM& start, double n, double h)
{
    // Blanks are caught before multiplying, as their product would pass for a real distance.
    if (n == BLANK_DOUBLE || h == BLANK_DOUBLE)
        return CDPointM();
    return EditShapeOffsetEnd(start, n * h, h);
}

CDPointM BermEnd(const CDPointM& start, double w, double r)
{
    if (w == BLANK_DOUBLE || r == BLANK_DOUBLE)
        return CDPointM();
    // A width of 3 at 5 per cent steps 3 across and 0.15 up; a width of -3 turns both signs.
    return EditShapeOffsetEnd(start, w, w * r / 100.0);
}

int LoadClickField(int kind, bool& toggle)
{
    if (kind != 0) {
        // Clearing the toggle makes the next distributed load begin with its start.
        toggle = false;
        return LOAD_FIELD_X_FROM;
    }
    const int field = toggle ? LOAD_FIELD_X_TO : LOAD_FIELD_X_FROM;
    toggle = !toggle;
    return field;
}

LoadKindLabels LoadLabelsForKind(int kind)
{
    if (kind != 0)
        return {CString(u"作用点   X ="), CString(u"(m)"), CString(u"集中荷重 Q ="), false};
    return {CString(u"作用範囲 X ="), CString(u"～"), CString(u"分布荷重 q ="), true};
}
