/*
 * Gives pens and brushes their values and owns the shared stock objects. Creating an object stores
 * the values and sets m_created; a rejected pen style or hatch returns FALSE and leaves the
 * previous values in place. The stock objects live in one static structure built on the first
 * request, so GetStockGdiObject hands out the same pointers each time and callers must not delete
 * them.
 */
#include "framework/GdiObject.h"

#include "framework/Font.h"

CGdiObject::~CGdiObject() = default;

BOOL CGdiObject::DeleteObject()
{
    // Clears only the flag; the values a pen or brush was created with stay readable.
    BOOL was = m_created ? TRUE : FALSE;
    m_created = false;
    return was;
}

CPen::CPen(int style, int width, COLORREF color)
    : CGdiObject(OBJ_PEN)
{
    // A constructor returns nothing, so a rejected style shows only in GetSafeHandle being null.
    CreatePen(style, width, color);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (style < PS_SOLID || style > PS_NULL)
        return FALSE;
    m_style = style;
    m_width = width < 0 ? 0 : width;
    m_color = color;
    m_created = true;
    return TRUE;
}

CBrush::CBrush(COLORREF color)
    : CGdiObject(OBJ_BRUSH)
{
    CreateSolidBrush(color);
}

CBrush::CBrush(int hatch, COLORREF color)
    : CGdiObject(OBJ_BRUSH)
{
    CreateHatchBrush(hatch, color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_style = BS_SOLID;
    m_hatch = 0;
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return FALSE;
    m_style = BS_HATCHED;
    m_hatch = hatch;
    m_color = color;
    m_created = true;
    return TRUE;
}

namespace {

struct StockObjects
{
    CBrush white {RGB(255, 255, 255)};
    CBrush ltgray {RGB(192, 192, 192)};
    CBrush gray {RGB(128, 128, 128)};
    CBrush dkgray {RGB(64, 64, 64)};
    CBrush black {RGB(0, 0, 0)};
    CBrush null;
    CPen whitePen {PS_SOLID, 0, RGB(255, 255, 255)};
    CPen blackPen {PS_SOLID, 0, RGB(0, 0, 0)};
    CPen nullPen {PS_NULL, 0, 0};
    CFont systemFont;

    StockObjects()
    {
        // A default-constructed brush is BS_SOLID and not created, so it has to be turned hollow
        // here before it is handed out.
        null.MakeNull();
        systemFont.CreateFont(0, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
            DEFAULT_QUALITY, DEFAULT_PITCH, CString());
    }
};

} // namespace

void CBrush::MakeNull()
{
    m_style = BS_NULL;
    m_hatch = 0;
    m_color = 0;
    m_created = true;
}

CGdiObject* GetStockGdiObject(int id)
{
    static StockObjects s;
    switch (id) {
    case WHITE_BRUSH:
        return &s.white;
    case LTGRAY_BRUSH:
        return &s.ltgray;
    case GRAY_BRUSH:
        return &s.gray;
    case DKGRAY_BRUSH:
        return &s.dkgray;
    case BLACK_BRUSH:
        return &s.black;
    case NULL_BRUSH:
        return &s.null;
    case WHITE_PEN:
        return &s.whitePen;
    case BLACK_PEN:
        return &s.blackPen;
    case NULL_PEN:
        return &s.nullPen;
    case SYSTEM_FONT:
    // Both font ids share one object.
    case DEFAULT_GUI_FONT:
        return &s.systemFont;
    default:
        return nullptr;
    }
}
