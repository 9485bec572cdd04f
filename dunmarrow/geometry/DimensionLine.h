#pragma once
// CDimensionLine: one dimension of a section figure, a measured line with
// extension lines, arrow heads and up to two texts, drawn through the
// section-view transform. CDimensionArray owns a list of them and draws
// them with one pen and one text colour.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/DPoint.h"

class CViewInfo;

class CDimensionLine
{
public:
    CDimensionLine() { Init(); }

    void Init();
    void SetTextData(const CString& upper, const CString& lower, double size, double offset);
    void SetTextData(
        CDPointM center, double angle, const CString& upper, const CString& lower, double size, double offset);
    void SetPositionData(CDPointM center, double length, double angle, double startPos, double startNeg, double endPos,
        double endNeg, double arrowSize);
    void SetDrawLine(bool draw) { _drawLine = draw; }
    void SetOuterDimension(double length);
    // Draws with the pen, brush and text colour the view's context holds.
    void Draw(CViewInfo* view) const;

    CString _textUpper;
    CString _textLower;
    double _textSize = 3.0;
    double _textOffset = 0;
    CDPointM _center;
    double _length = 0;
    double _angle = 0;
    double _extStartPos = 0;
    double _extStartNeg = 0;
    double _extEndPos = 0;
    double _extEndNeg = 0;
    double _arrowSize = 0;
    bool _drawLine = true;
    bool _outer = false;
    double _outerLength = 0;

private:
    void DrawLines(CViewInfo* view) const;
    void DrawTexts(CViewInfo* view) const;
};

class CDimensionArray : public COwnArray<CDimensionLine>
{
public:
    CDimensionArray() = default;
    ~CDimensionArray() { Init(); }

    void Init() { RemoveAll(true); }
    // Appends a copy: later edits of the caller's line do not reach the list.
    CDimensionLine* AddNew(const CDimensionLine* line);
    void Draw(CViewInfo* view, COLORREF penColour, COLORREF textColour) const;
};
