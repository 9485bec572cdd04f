#pragma once
// CTeikouData: the pile range from the effective resistance of a slip.
// It keeps the safety factor and the deterrent force at its planned safety
// factor, the effective-resistance curve (x, Ru) summed from the head, and
// the x ranges where the mass below a point resists the deterrent force
// (and 0.7 times it); with the section it was computed on (ground, slip
// and slice boundaries) it draws the slice figure, the curve with the
// ranges and their legend without the case.
#include "framework/Rect.h"
#include "outside/arninput/DPoint.h"

#include <vector>

class CArchive;
class CDC;

namespace arn {

class CCase;
class CConditionList;

class CTeikouData
{
public:
    // Area codes of a stretch of x.
    enum { kAreaNone = 0, kArea07Pr = 1, kAreaPr = 2 };

    double m_pFs = -9e32; // planned safety factor
    double m_Fs = -9e32, m_Pr = -9e32;
    double m_x1 = -9e32, m_x2 = -9e32; // range resisting Pr
    double m_x1r = -9e32, m_x2r = -9e32; // range resisting 0.7 Pr

    // Fs and Pr of the case at the planned safety factor, the curve and the
    // ranges; blank (and no curve) when the case cannot be computed.
    void Keisan(const CConditionList& cl, const CCase& c);
    void ClearResult();

    const std::vector<CDPoint>& GetRuCurve() const { return m_ru; }
    // The points of the curve where the mass below begins or ends to resist
    // Pr or 0.7 Pr, by x.
    int GetCrossSize() const { return int(m_cross.size()); }
    CDPoint GetCrossPoint(int i) const;
    // The code of the range the stretch from xa to xb lies in (judged at its
    // middle): kAreaPr, kArea07Pr or kAreaNone.
    int GetAreaCode(double xa, double xb) const;

    // The section with the slices fitted into the rectangle (device
    // units); target 0 the screen, otherwise print or picture (black ink).
    void DrawSlice(CDC* dc, const CRect& rect, int target) const;
    // The curve below the slice figure, on the same x as the figure in
    // rcSlice, with the range of each stretch between crossings marked.
    void DrawKuihanni(CDC* dc, const CRect& rcSlice, const CRect& rcPile, int target) const;
    void DrawHanrei(CDC* dc, const CRect& rect, int target) const;

    void Copy(const CTeikouData& o);
    bool operator==(const CTeikouData& o) const;
    void Serialize(CArchive& ar);

    struct Boundary
    {
        double x = 0, top = 0, bottom = 0;
        bool operator==(const Boundary&) const = default;
    };

private:
    void MakeCross();
    std::vector<CDPoint> m_ru;
    std::vector<CDPoint> m_ground; // the terrain of the case
    std::vector<Boundary> m_slices; // slice boundaries from the toe end
    std::vector<CDPoint> m_cross;
};

} // namespace arn
