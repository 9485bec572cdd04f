// A countermeasure drawn on the cross-section and its outline for the CAD
// export of the section.
#include "countermeasure/PrmMeasure.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "geometry/CommonFunc.h"
#include "geometry/DPolyM.h"
#include "geometry/PenScope.h"
#include "geometry/ViewInfo.h"
#include "liquefaction/PrmAnalyzeArray.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// A circle of a radius given in millimetres of the output.
void Circle(CViewInfo* view, double x, double y, double radiusMm)
{
    const CPoint c = view->RPtoLP(x, y);
    // The radius goes from millimetres to section units and then to logical units, so the mark
    // keeps its size on the output at any drawing scale.
    const int r = view->RPtoLP(view->Get1mmRP() * radiusMm);
    view->_dc->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

// A rectangle with the pen and brush selected.
void Frame(CViewInfo* view, double x1, double y1, double x2, double y2)
{
    // Rectangle also fills the inside with the current brush, so a caller that wants only an
    // outline must select a hollow brush first.
    const CPoint a = view->RPtoLP(x1, y1);
    const CPoint b = view->RPtoLP(x2, y2);
    view->_dc->Rectangle(a.x, a.y, b.x, b.y);
}

} // namespace

void CPrmMeasure::drawPoint(double x, double y, CViewInfo* view)
{
    if (!IsValidValue(x) || !IsValidValue(y))
        return;
    Circle(view, x, y, 1.0);
}

void CPrmMeasure::Draw(CViewInfo* view, CPrmAnalyzeArray* points, bool selected, bool showPiles) const
{
    const CPrmMes* mes = GetMes();
    if (!mes || !points || mes->haichiEnabled == 0)
        return;
    CDC* dc = view->_dc;
    const bool output = view->IsPrint() || view->IsPreview() || view->IsWord();
    // The thick pen shows the selection on screen only; print, preview and Word output get the
    // thin pen.
    CPen solid(PS_SOLID, selected && !output ? 100 : 1, kRed);
    CPen dotted(PS_DOT, 1, kRed);
    CBrush brush(kRed);
    // The previous pen and brush are kept and selected back at the end, because the local ones are
    // destroyed on return and must not still be selected in the DC then.
    CPen* oldPen = dc->SelectObject(&solid);
    CBrush* oldBrush = dc->SelectObject(&brush);

    if (type == 1 || type == 2) {
        CPrmAnapack* point = points->GetAtAnaID(mes->anaID);
        if (point && IsValidValue(mes->haichiX)) {
            const double y = mes->GetHaichiY(point);
            if (IsValidValue(y))
                Circle(view, mes->haichiX, y, 1.2);
            const double sp = getHaba();
            if (showPiles && mes->widthBySpan != 0 && IsValidValue(sp) && IsValidValue(y)) {
                const double r = getSakuiR();
                // GetHaichiX gives the face, so adding r in the running direction leads to the
                // centre of the first pile.
                const double x0 = mes->GetHaichiX(r) + dir() * r;
                // There is one more pile than spans: with x0 = 10, a spacing of 2 and spanCount =
                // 3, circles stand at 10, 12, 14 and 16 when dir() is 1.
                if (IsValidValue(x0))
                    for (int i = 0; i <= mes->spanCount; ++i)
                        Circle(view, x0 + i * dir() * sp, y + 1.0, 0.9);
            }
            // The circles above need the red brush. From here on the rectangles must stay open, or
            // they would cover the section beneath them.
            dc->SelectStockObject(HOLLOW_BRUSH);
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (GetMeasureRect(point, x1, y1, x2, y2)) {
                double c1 = 0, d1 = 0, c2 = 0, d2 = 0;
                if (GetMeasureCheckRect(point, c1, d1, c2, d2)) {
                    // The dotted check rectangle goes first, so that the solid one stays visible
                    // where their edges coincide.
                    dc->SelectObject(&dotted);
                    Frame(view, c1, d1, c2, d2);
                }
                dc->SelectObject(&solid);
                Frame(view, x1, y1, x2, y2);
            } else if (IsValidValue(y)) {
                // With no complete rectangle, for instance while the width is blank, a dotted
                // vertical line still shows the position.
                dc->SelectObject(&dotted);
                view->Line(mes->haichiX, y, mes->haichiX, view->_y1);
            }
        }
    } else if (type == 4) {
        // The red brush is still selected here, so the wall's rectangle is filled, unlike those of
        // types 1 and 2.
        drawArw(view, selected);
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CPrmMeasure::drawArw(CViewInfo* view, bool selected) const
{
    double left = 0, top = 0, right = 0, bottom = 0;
    const bool rect = arwRes.GetArwRect(arw, left, top, right, bottom);
    if (rect)
        Frame(view, left, top, right, bottom);
    // The two input points and the length lines below are aids for the selected wall only.
    if (!selected)
        return;
    drawPoint(arw.passiveX, arw.passiveY, view);
    drawPoint(arw.driveX, arw.driveY, view);
    CDC* dc = view->_dc;
    const bool points = IsValidValue(arw.passiveX) && IsValidValue(arw.passiveY) && IsValidValue(arw.driveX)
        && IsValidValue(arw.driveY);
    const double la = arw.GetLa();
    if (points && IsValidValue(la) && rect) {
        PenScope pen(dc, PS_DOT, 1, kRed);
        // The length la is measured down from driveY, not from the wall top: driveY = 5 and la = 3
        // put the line at 2.
        view->Line(arw.passiveX, arw.driveY - la, right, arw.driveY - la);
    }
    const double lmin = arw.GetLMin();
    if (rect && IsValidValue(lmin)) {
        PenScope pen(dc, PS_DOT, 1, kRed);
        // The minimum length is measured from the top of the wall, so the line shows how far down
        // the wall must at least reach.
        view->Line(left, top - lmin, right, top - lmin);
    }
}

// The polygon is emptied first, so every early return leaves it empty and a caller can take that
// as nothing to export. useCheckRect matters only for types 1 and 2.
void CPrmMeasure::GetMeasurePoly(CDPolyM& poly, CPrmAnalyzeArray* points, bool useCheckRect) const
{
    poly.RemoveAll(true);
    const CPrmMes* mes = GetMes();
    if (!mes || !points || mes->haichiEnabled == 0)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (type == 1 || type == 2) {
        CPrmAnapack* point = points->GetAtAnaID(mes->anaID);
        if (!point || !IsValidValue(mes->haichiX))
            return;
        const bool ok
            = useCheckRect ? GetMeasureCheckRect(point, x1, y1, x2, y2) : GetMeasureRect(point, x1, y1, x2, y2);
        if (!ok)
            return;
    } else if (type != 4 || !arwRes.GetArwRect(arw, x1, y1, x2, y2)) {
        return;
    }
    // The ring runs down the x1 side first and repeats its first corner to close.
    poly.AddNew(x1, y1);
    poly.AddNew(x1, y2);
    poly.AddNew(x2, y2);
    poly.AddNew(x2, y1);
    poly.AddNew(x1, y1);
}
