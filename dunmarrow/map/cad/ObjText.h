#pragma once
// CObjText: a text of the CAD figure, placed by the middle of its bottom
// edge, with under- and overlines; also the text part of the composite
// annotation objects.
#include "framework/String.h"
#include "geometry/DPoint.h"
#include "map/cad/ObjLine.h"

struct SxfTextPart;

class CObjText : public CObjCommon
{
public:
    CObjText() { m_nKind = CAD_TEXT; }

    void CopyAttribute(const CObjCommon* other) override;
    void SetOption(int option) override;
    void SetWriter(CCADWriter* writer) override;
    // One TEXT, then the under- and overlines. A blank text writes nothing.
    int Write() override;

    void SetText(const CString& text) { m_strText = text; }
    void SetPosition(const CDPoint& p) { m_Position = p; }
    void SetPosition(double x, double y) { m_Position = CDPoint(x, y); }
    void Set(const CString& text, double x, double y)
    {
        SetText(text);
        SetPosition(x, y);
    }
    // The height is the width when it is the blank value.
    void SetSize(double width, double height = -9e32);
    // Full-width characters (a double-byte form in code page 932) count the
    // character width, the others half of it, plus the spacing between them.
    double MeasureWidth() const;
    // Empty, or only half- and full-width spaces.
    bool IsBlank() const;
    const CString& GetFontName() const { return m_strFontName; }
    // The text fields of a record: text, position with the origin, sizes,
    // angle in degrees, slant 0, base point 2 and direction 1.
    void FillPart(SxfTextPart& part, double width) const;

    CString m_strText;
    CString m_strFontName = CString(u"ＭＳ ゴシック");
    CDPoint m_Position {0, 0};
    double m_dCharWidth = 10;
    double m_dCharHeight = 10;
    double m_dAngle = 0; // radians
    double m_dSpacing = 0;
    CObjLine m_Line;
    int m_nUnderline = 0;
    int m_nOverline = 0;
    double m_dFirstLineOffset = 1.0;
    double m_dLinePitch = 1.0;
};
