#pragma once
// CCADFigure: the drawing objects of a CAD drawing in the order they are
// written, with the factory that makes them and the collection of the user
// colours and fonts that a save lists in the file's tables.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "map/cad/ObjCommon.h"

#include <memory>

class CCADDataMain;
class CObjCircle;
class CObjLine;
class CObjPolygon;
class CObjPolyLine;
class CObjText;

class CCADFigure : public COwnArray<CObjCommon>
{
public:
    static constexpr int MAX_USER_COLORS = 240;

    CCADFigure() = default;

    // A new object of the kind with its initial values (a text takes the
    // default text size when one is set); null for an unknown kind.
    std::unique_ptr<CObjCommon> NewObject(int kind) const;
    // The same, appended; null and nothing appended for an unknown kind.
    CObjCommon* CreateObject(int kind);
    CObjLine* AddLine(int layer);
    CObjLine* AddLine(double x1, double y1, double x2, double y2, int layer);
    CObjPolyLine* AddPolyLine(int layer);
    CObjPolygon* AddPolygon(int layer);
    CObjCircle* AddCircle(int layer);
    CObjCircle* AddCircle(double x, double y, double r, int layer);
    CObjText* AddText(int layer);
    CObjText* AddText(double x, double y, const CString& text, int layer);
    void SetTextSize(double size) { m_dTextSize = size; }

    // Colours outside the 16 predefined, line and fill, each once, at most
    // MAX_USER_COLORS of them.
    void CollectUserColors(CArray<COLORREF>& list) const;
    // "ＭＳ ゴシック" first, then every other font of the annotations once.
    void CollectFonts(CStringArray& list) const;

    CCADDataMain* m_pOwner = nullptr;
    double m_dTextSize = -9e32; // none
};
