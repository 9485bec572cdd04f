#pragma once
// The drawing objects of device contexts: CGdiObject, its base, and the two
// small ones, CPen and CBrush. A device context copies an object's values
// when it is selected, so an object may go out of scope while selected; the
// pointer SelectObject returns is only handed back to select it again.
// (CFont, CBitmap and CRgn have their own headers.)
#include "framework/Types.h"

enum : UINT { OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_FONT = 6, OBJ_BITMAP = 7, OBJ_REGION = 8 };

// Pen styles. Styled pens wider than one device pixel draw solid, as on the
// framework.
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5 };
// Brush styles and hatches.
enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2 };
enum : int { HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4, HS_DIAGCROSS = 5 };
// Stock objects for CDC::SelectStockObject.
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17,
};

class CGdiObject
{
public:
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    UINT GetObjectType() const { return m_type; }
    // Non-null while the object holds a created pen, brush, font, ...
    const void* GetSafeHandle() const { return m_created ? this : nullptr; }
    virtual BOOL DeleteObject();

protected:
    explicit CGdiObject(UINT type)
        : m_type(type)
    {
    }
    UINT m_type;
    bool m_created = false;
};

class CPen : public CGdiObject
{
public:
    CPen()
        : CGdiObject(OBJ_PEN)
    {
    }
    // Width in logical units; 0 is one device pixel whatever the mapping.
    CPen(int style, int width, COLORREF color);
    BOOL CreatePen(int style, int width, COLORREF color);

    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

private:
    int m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject
{
public:
    CBrush()
        : CGdiObject(OBJ_BRUSH)
    {
    }
    explicit CBrush(COLORREF color);
    CBrush(int hatch, COLORREF color);
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatch, COLORREF color);

    int Style() const { return m_style; }
    int Hatch() const { return m_hatch; }
    COLORREF Color() const { return m_color; }

    // The hollow brush: fills nothing.
    void MakeNull();

private:
    int m_style = BS_SOLID;
    int m_hatch = 0;
    COLORREF m_color = 0;
};

// The process-wide stock object; null for an unknown id.
CGdiObject* GetStockGdiObject(int id);
