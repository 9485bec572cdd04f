/*
 * Builds drawing objects by kind code and gathers the colours and fonts they use. The Add methods
 * go through CreateObject, which gets the object from NewObject and appends it, so the order of
 * the calls is the order of writing. Before a save writes its colour and font tables, the two
 * Collect methods rebuild the writer's lists from the objects. The places in those lists become
 * the numbers in the file, so the lists must not be reordered once the tables are written.
 */
#include "map/cad/CADFigure.h"

#include "map/cad/ObjCircle.h"
#include "map/cad/ObjHiki.h"
#include "map/cad/ObjLine.h"
#include "map/cad/ObjMarking.h"
#include "map/cad/ObjMemori.h"
#include "map/cad/ObjPolyLine.h"
#include "map/cad/ObjSunpou.h"
#include "map/cad/ObjText.h"

std::unique_ptr<CObjCommon> CCADFigure::NewObject(int kind) const
{
    switch (kind) {
    case CAD_LINE:
        return std::make_unique<CObjLine>();
    case CAD_POLYLINE:
        return std::make_unique<CObjPolyLine>();
    case CAD_POLYGON:
        return std::make_unique<CObjPolygon>();
    case CAD_CIRCLE:
        return std::make_unique<CObjCircle>();
    case CAD_ARC:
        return std::make_unique<CObjArc>();
    case CAD_TEXT: {
        auto text = std::make_unique<CObjText>();
        // The value -9e32 marks that no default size was set; the text then keeps the size from
        // its own constructor.
        if (m_dTextSize != -9e32)
            text->SetSize(m_dTextSize, m_dTextSize);
        return text;
    }
    case CAD_HIKI_GENERAL:
        return std::make_unique<CObjHikiGeneral>();
    case CAD_HIKI_MIDDLE:
        return std::make_unique<CObjHikiMiddle>();
    case CAD_SUNPOU:
        return std::make_unique<CObjSunpou>();
    case CAD_MEMORI:
        return std::make_unique<CObjMemori>();
    case CAD_MARKING:
        return std::make_unique<CObjMarking>();
    default:
        return nullptr;
    }
}

CObjCommon* CCADFigure::CreateObject(int kind)
{
    std::unique_ptr<CObjCommon> obj = NewObject(kind);
    if (!obj)
        return nullptr;
    // The plain pointer is taken before the move, which leaves obj empty. The caller borrows it
    // and must not delete it, as the figure owns the object.
    CObjCommon* raw = obj.get();
    Add(std::move(obj));
    return raw;
}

CObjLine* CCADFigure::AddLine(int layer)
{
    // The cast and the unchecked use of the result rely on NewObject making a CObjLine for
    // CAD_LINE; the other Add methods depend on their own cases in the same way.
    auto* line = static_cast<CObjLine*>(CreateObject(CAD_LINE));
    line->SetLayer(layer);
    return line;
}

CObjLine* CCADFigure::AddLine(double x1, double y1, double x2, double y2, int layer)
{
    CObjLine* line = AddLine(layer);
    line->SetLinePoint(x1, y1, x2, y2);
    return line;
}

CObjPolyLine* CCADFigure::AddPolyLine(int layer)
{
    auto* poly = static_cast<CObjPolyLine*>(CreateObject(CAD_POLYLINE));
    poly->SetLayer(layer);
    return poly;
}

CObjPolygon* CCADFigure::AddPolygon(int layer)
{
    auto* poly = static_cast<CObjPolygon*>(CreateObject(CAD_POLYGON));
    poly->SetLayer(layer);
    return poly;
}

CObjCircle* CCADFigure::AddCircle(int layer)
{
    auto* circle = static_cast<CObjCircle*>(CreateObject(CAD_CIRCLE));
    circle->SetLayer(layer);
    return circle;
}

CObjCircle* CCADFigure::AddCircle(double x, double y, double r, int layer)
{
    CObjCircle* circle = AddCircle(layer);
    circle->SetCircle(x, y, r);
    return circle;
}

CObjText* CCADFigure::AddText(int layer)
{
    auto* text = static_cast<CObjText*>(CreateObject(CAD_TEXT));
    text->SetLayer(layer);
    return text;
}

CObjText* CCADFigure::AddText(double x, double y, const CString& str, int layer)
{
    CObjText* text = AddText(layer);
    text->Set(str, x, y);
    return text;
}

void CCADFigure::CollectUserColors(CArray<COLORREF>& list) const
{
    // Starting from an empty list drops the colours of an earlier save, which the writer's Reset
    // leaves in place.
    list.RemoveAll();
    auto take = [&](COLORREF c) {
        // Colours past the limit are dropped without a failure; ColorNoFor then falls back to the
        // number stored in the object. Red, (10,20,30), (10,20,30) and (1,2,3) give a list of two,
        // numbered 17 and 18.
        if (CObjCommon::FindPredefinedColor(c) != -1 || list.GetSize() >= MAX_USER_COLORS)
            return;
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i) == c)
                return;
        list.Add(c);
    };
    for (int i = 0; i < GetSize(); ++i) {
        const CObjCommon* obj = GetAt(i);
        take(obj->GetColor());
        if (obj->GetKind() == CAD_POLYGON)
            take(static_cast<const CObjPolygon*>(obj)->GetPaintColor());
        else if (obj->GetKind() == CAD_CIRCLE)
            take(static_cast<const CObjCircle*>(obj)->GetPaintColor());
    }
}

void CCADFigure::CollectFonts(CStringArray& list) const
{
    list.RemoveAll();
    // This font has to stay first: GetFontNo answers 1 for a name it cannot find, which then means
    // this entry.
    list.Add(CString(u"ＭＳ ゴシック"));
    auto take = [&](const CString& name) {
        // A text without a font name adds no entry and so ends up with font number 1.
        if (name.IsEmpty())
            return;
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i) == name)
                return;
        list.Add(name);
    };
    for (int i = 0; i < GetSize(); ++i) {
        const CObjCommon* obj = GetAt(i);
        if (!obj->IsAnnotation())
            continue;
        // The kind decides the cast. A new annotation kind needs a case here as well as in
        // IsAnnotation, or its fonts stay out of the table and are numbered 1.
        switch (obj->GetKind()) {
        case CAD_TEXT:
            take(static_cast<const CObjText*>(obj)->GetFontName());
            break;
        case CAD_HIKI_GENERAL: {
            const auto* h = static_cast<const CObjHikiGeneral*>(obj);
            take(h->GetUpperText()->GetFontName());
            take(h->GetSubText()->GetFontName());
            break;
        }
        case CAD_SUNPOU: {
            const auto* d = static_cast<const CObjSunpou*>(obj);
            take(d->GetUpperText()->GetFontName());
            take(d->GetSubText()->GetFontName());
            break;
        }
        case CAD_HIKI_MIDDLE:
            take(static_cast<const CObjHikiMiddle*>(obj)->m_Text.GetFontName());
            break;
        default:
            break;
        }
    }
}
