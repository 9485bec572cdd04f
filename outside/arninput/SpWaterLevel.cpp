#include "outside/arninput/SpWaterLevel.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/ViewInf.h"

namespace arn {

void CSpWaterLevel::LineWaterLev(
    CDC* dc, const ViewInf& view, bool rightUpper, double xl, double yl, double xr, double yr)
{
    if (!dc || !isvalids(xl) || !isvalids(yl) || !isvalids(xr) || !isvalids(yr))
        return;
    CPen pen(PS_DASH, 1, RGB(0, 0, 255));
    CPen* old = dc->SelectObject(&pen);
    const CPoint a = view.DPtoLP(xl, yl);
    const CPoint b = view.DPtoLP(xr, yr);
    dc->MoveTo(a);
    dc->LineTo(b);
    // The mark: 8 device units wide, its tip on the line.
    const double t = rightUpper ? 0.75 : 0.25;
    const CPoint tip(a.x + int((b.x - a.x) * t), a.y + int((b.y - a.y) * t));
    CPen solid(PS_SOLID, 1, RGB(0, 0, 255));
    dc->SelectObject(&solid);
    const CPoint mark[4] = {tip, CPoint(tip.x - 4, tip.y - 7), CPoint(tip.x + 4, tip.y - 7), tip};
    dc->Polyline(mark, 4);
    dc->SelectObject(old);
}

} // namespace arn
