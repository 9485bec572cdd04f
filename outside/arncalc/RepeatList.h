#pragma once
// The site's repeated-arc settings, one list per site, with the arc case and
// case the program has active.
#include "framework/OwnArray.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arninput/DPoint.h"

class CArchive;
class CDC;

namespace arn {

class CArcCase;
class CCase;
class CConditionList;
class ViewInf;

class CRepeatList
{
public:
    COwnArray<CArcSetRadius>& Sets() { return m_sets; }
    int GetActiveIndex() const { return m_active; }
    void SetActiveIndex(int i) { m_active = (i >= 0 && i < m_sets.GetSize()) ? i : -1; }
    // The active setting; null when none.
    CArcSetRadius* GetActiveArcset() const;
    // The setting an arc case uses (the first set it marks active, list kind
    // 0), else the list's active setting; null when none.
    CArcSetRadius* GetActiveArcset(const CArcCase* arcCase) const;
    // A result dialog shows its results in the view while it is open; not
    // part of the site.
    void SetShowResult(bool show) { m_bShowResult = show; }
    void SetActiveArcCase(CArcCase* a) { m_arcCase = a; }
    void SetActiveCase(CCase* c) { m_case = c; }
    CArcCase* GetActiveArcCase() const { return m_arcCase; }
    CCase* GetActiveCase() const { return m_case; }
    // Repeated-arc results are on screen: a result dialog shows them, or the
    // active arc case has a result.
    bool IsShowResult() const;

    // Mouse input of the active setting's centre range: the first click
    // takes one corner, the second the other and ends the input; a move
    // in between draws the rectangle as a rubber band.
    bool m_bInput = false;
    void OnLButtonDown(CDC* dc, const ViewInf* view, const CDPoint& p);
    void OnMouseMove(CDC* dc, const ViewInf* view, const CDPoint& p);

    void Serialize(CArchive& ar);

    // Draws the setting the arc case uses (its centre grid and pass points)
    // and, when the arc case has a result, its contour lines, the circles
    // whose display flag is set (none in the drawing mode of the selected
    // circle) and the selected circle, heavier. The last argument is kept
    // for the callers (-1).
    void Draw(CDC* dc, const ViewInf& view, const CArcCase* arcCase, const CCase* c, const CConditionList* cl,
        int = -1) const;

private:
    COwnArray<CArcSetRadius> m_sets;
    int m_active = -1;
    CArcCase* m_arcCase = nullptr;
    CCase* m_case = nullptr;
    bool m_bShowResult = false;
    // The corner of the centre range taken by the first click.
    bool m_bFirstCorner = false;
    CDPoint m_corner;
    bool m_band = false;
    CDPoint m_bandTo;
};

} // namespace arn
