/*
 * Holds the geometry and texts of a dimension and turns them into strokes and text output on a
 * view. The setters only store values; Draw derives the end points from centre, length and angle
 * each time, so nothing needs updating after a change. Lines are drawn with whatever pen the
 * context holds, which CDimensionArray::Draw selects once for its whole list, while each dimension
 * creates and releases its own font.
 */
#include "geometry/DimensionLine.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/ViewInfo.h"

#include <numbers>

void CDimensionLine::Init()
{
    _textUpper.Empty();
    _textLower.Empty();
    _textSize = 3.0;
    _textOffset = 0;
    _center = CDPointM();
    _length = 0;
    _angle = 0;
    _extStartPos = _extStartNeg = _extEndPos = _extEndNeg = 0;
    _arrowSize = 0;
    _drawLine = true;
    _outer = false;
    _outerLength = 0;
}

void CDimensionLine::SetTextData(const CString& upper, const CString& lower, double size, double offset)
{
    _textUpper = upper;
    _textLower = lower;
    _textSize = size;
    _textOffset = offset;
}

void CDimensionLine::SetTextData(
    CDPointM center, double angle, const CString& upper, const CString& lower, double size, double offset)
{
    _center = center;
    _angle = angle;
    SetTextData(upper, lower, size, offset);
}

// Leaves the texts, _drawLine and the outer setting as they are; a reused object stays an outer
// dimension until Init.
void CDimensionLine::SetPositionData(CDPointM center, double length, double angle, double startPos, double startNeg,
    double endPos, double endNeg, double arrowSize)
{
    _center = center;
    _length = length;
    _angle = angle;
    _extStartPos = startPos;
    _extStartNeg = startNeg;
    _extEndPos = endPos;
    _extEndNeg = endNeg;
    _arrowSize = arrowSize;
}

void CDimensionLine::SetOuterDimension(double length)
{
    _outer = true;
    _outerLength = length;
}

void CDimensionLine::Draw(CViewInfo* view) const
{
    if (!view || !view->_dc || !_center.IsValid())
        return;
    // A zero length or a switched-off line suppresses extension lines and arrow heads as well, but
    // the texts still appear, so an object can serve as a plain label.
    if (_drawLine && _length > 0)
        DrawLines(view);
    DrawTexts(view);
}

void CDimensionLine::DrawLines(CViewInfo* view) const
{
    constexpr double pi = std::numbers::pi;
    // Unit vectors along the line and to its left; _angle is in radians. With centre (0, 0),
    // length 10 and angle 0, s is (-5, 0), e is (5, 0) and n is (0, 1).
    const CDPointM o = GetAngleVecM(_angle);
    const CDPointM n = GetAngleVecM(_angle + pi / 2);
    const CDPointM e = _center + o * (_length / 2);
    const CDPointM s = _center - o * (_length / 2);
    if (!_outer)
        view->Line(s, e);
    // The Pos part runs along n and the Neg part against it. A negative Neg leaves a gap beside
    // the line: 3 and -1 draw from 1 to 3 on the n side. When both are zero the points coincide
    // and no line is drawn.
    const CDPointM g = e + n * _extEndPos;
    const CDPointM f = e - n * _extEndNeg;
    if (g != f)
        view->Line(g, f);
    const CDPointM h1 = s + n * _extStartPos;
    const CDPointM h2 = s - n * _extStartNeg;
    if (h1 != h2)
        view->Line(h1, h2);
    // The span between s and e stays blank here; with _outerLength 3 the example above gets
    // strokes from 5 to 8 and from -5 to -8.
    if (_outer && _outerLength != 0) {
        view->Line(e, e + o * _outerLength);
        view->Line(s, s - o * _outerLength);
    }
    if (_arrowSize == 0)
        return;
    // Heads point outwards at both ends, or inwards from outside.
    const double atEnd = _outer ? pi / 6 : 5 * pi / 6;
    const double atStart = _outer ? 5 * pi / 6 : pi / 6;
    // Each head is two strokes at 30 degrees to the line, starting from its tip. With size 2 at e
    // = (5, 0) they end near (3.27, 1) and (3.27, -1), or for an outer dimension near (6.73, 1)
    // and (6.73, -1).
    view->Line(e, e + GetAngleVecM(_angle + atEnd) * _arrowSize);
    view->Line(e, e + GetAngleVecM(_angle - atEnd) * _arrowSize);
    view->Line(s, s + GetAngleVecM(_angle + atStart) * _arrowSize);
    view->Line(s, s + GetAngleVecM(_angle - atStart) * _arrowSize);
}

void CDimensionLine::DrawTexts(CViewInfo* view) const
{
    CDC& dc = *view->_dc;
    const UINT oldAlign = dc.GetTextAlign();
    CFont font;
    view->StandardFont(font, _textSize, -RadToDeg(_angle), true);
    CFont* oldFont = dc.SelectObject(&font);
    const CDPointM n = GetAngleVecM(_angle + std::numbers::pi / 2);
    // Only the text offset is scaled by Get1mmRP; extension and arrow lengths are used unscaled,
    // in the units of _center.
    const double d = view->Get1mmRP() * _textOffset;
    if (!_textUpper.IsEmpty()) {
        // The bottom centre of the text is put on the point, so it stands clear of the line; the
        // lower text hangs from its top centre instead.
        dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
        const CPoint p = view->RPtoLP(_center + n * d);
        dc.TextOut(p.x, p.y, _textUpper);
    }
    if (!_textLower.IsEmpty()) {
        dc.SetTextAlign(TA_CENTER);
        const CPoint p = view->RPtoLP(_center - n * d);
        dc.TextOut(p.x, p.y, _textLower);
    }
    dc.SetTextAlign(oldAlign);
    // The font must leave the context before it is deleted, since GDI objects may not be deleted
    // while selected.
    if (oldFont)
        dc.SelectObject(oldFont);
    font.DeleteObject();
}

CDimensionLine* CDimensionArray::AddNew(const CDimensionLine* line)
{
    if (!line)
        return nullptr;
    return COwnArray<CDimensionLine>::AddNew(*line);
}

void CDimensionArray::Draw(CViewInfo* view, COLORREF penColour, COLORREF textColour) const
{
    if (!view || !view->_dc)
        return;
    CDC& dc = *view->_dc;
    CPen pen(PS_SOLID, 1, penColour);
    CPen* oldPen = dc.SelectObject(&pen);
    const COLORREF oldText = dc.SetTextColor(textColour);
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->Draw(view);
    dc.SetTextColor(oldText);
    // Puts the old pen back before the local one is destroyed at the end of the function.
    if (oldPen)
        dc.SelectObject(oldPen);
}
