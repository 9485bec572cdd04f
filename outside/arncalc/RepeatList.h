#pragma once
// The site's repeated-arc settings, one list per site, with the arc case and
// case the program has active.
#include "framework/OwnArray.h"
#include "framework/Types.h"
#include "outside/arncalc/ArcNotLine.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arninput/DPoint.h"

#include <functional>
#include <vector>

class CArchive;
class CDC;

namespace arn {

class CArcCase;
class CRepMesh;
class CCase;
class CConditionList;
class CSpStratum;
class CSpTopograph;
class ViewInf;

class CRepeatList
{
public:
    // The kinds of settings, as the workspace tree and the arc cases count
    // them.
    enum ListKind { kCentreRange = 0, kNotLine = 1, kNotStratum = 2, kPassLine = 3 };

    COwnArray<CArcSetRadius>& Sets() { return m_sets; }
    int GetActiveIndex() const { return m_active; }
    void SetActiveIndex(int i) { m_active = (i >= 0 && i < m_sets.GetSize()) ? i : -1; }
    // The active setting; null when none.
    CArcSetRadius* GetActiveArcset() const;
    // The setting an arc case uses (the first set it marks active, list kind
    // 0), else the list's active setting; null when none.
    CArcSetRadius* GetActiveArcset(const CArcCase* arcCase) const;
    // The result rows of an arc case (null: the active one): the circles of
    // its result that its key passes, in index order; none when it uses no
    // centre range or has no result. Their number. `mesh` is another search
    // over the case's circles (a countermeasure's); null reads the case's own.
    int GetActiveResult(
        const CArcCase* arcCase, std::vector<const CRepMeshPoint*>& rows, const CRepMesh* mesh = nullptr) const;
    // The settings by list kind (0 centre ranges, 1 no-pass lines, 3 pass
    // lines; kind 2, the strata no circle may pass, are the terrain's and
    // not the list's): in list order, null for another kind.
    std::vector<CArcSet*> GetRepeatArray(int kind) const;
    CArcSet* GetSettingObjectPtr(int kind, int index) const;
    COwnArray<CArcNotLine>& PassLines() { return m_passLines; }
    COwnArray<CArcNotLine>& NotLines() { return m_notLines; }
    // A new centre range of the type (0-4), a new pass line or a new no-pass
    // line at the end of its array, which becomes the current setting; the
    // index, -1 for a type out of range.
    int AddArc(int type);
    int AddPassLine();
    int AddNotLine();
    // False when there is no such setting.
    bool RenameRepSet(int kind, int index, const CString& name);
    // Removes and destroys the setting; the active centre range follows.
    bool DeleteRepSet(int kind, int index);
    // Opens the dialog of a setting (the dialog library installs it): 1
    // when the setting was changed, 0 when cancelled or when the kind has no
    // dialog. The setting becomes the current one.
    using SetDlg = std::function<int(CRepeatList& list, int kind, int index)>;
    static SetDlg SetSetDlg(SetDlg dlg);
    int ShowSetDlg(int kind, int index);
    // The setting last added or edited (list kind, index).
    int GetCurKind() const { return m_nCurKind; }
    int GetCurIndex() const { return m_nCurIndex; }
    void SetCurrent(int kind, int index);
    // 1: a circle must pass every pass line it uses; otherwise one will do.
    int GetPassCondition() const { return m_nPassCondition; }
    void SetPassCondition(int all) { m_nPassCondition = all ? 1 : 0; }

    // The colour the lines of the kind are drawn in (pass lines 3, no-pass
    // lines 1).
    static COLORREF GetLineColor(int kind);
    // The lines and strata an arc case uses (null: the active arc case), in
    // list order; null when there is none at i.
    int GetActivePassLineSize(const CArcCase* arcCase = nullptr) const;
    CArcNotLine* GetActivePassLine(int i, const CArcCase* arcCase = nullptr) const;
    int GetActiveNotLineSize(const CArcCase* arcCase = nullptr) const;
    CArcNotLine* GetActiveNotLine(int i, const CArcCase* arcCase = nullptr) const;
    // The strata are the recognised polygons of the active case's terrain,
    // which the workspace hands over (null when there is none). The terrain
    // is kept, not its polygons: recognising the strata again replaces them.
    void SetTopographPtr(const CSpTopograph* terrain) { m_terrain = terrain; }
    int GetActiveNotStratumSize(const CArcCase* arcCase = nullptr) const;
    const CSpStratum* GetActiveNotStratum(int i, const CArcCase* arcCase = nullptr) const;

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

    // Mouse input of the current setting. A centre range: the first click
    // takes one corner, the second the other and ends the input; a move in
    // between draws the rectangle as a rubber band (the view makes the end
    // of a drag the second click). A second corner on the
    // first one, or level with it where the range has more than one centre
    // across, is refused and the first corner waits for another. A line:
    // every click adds a point, a second click on the last point (a double
    // click) ends the input; a move draws the band from the last point.
    bool m_bInput = false;
    enum InputStep { kInputGoesOn = 0, kInputDone = 1, kInputRefused = -1 };
    int OnLButtonDown(CDC* dc, const ViewInf* view, const CDPoint& p);
    void OnMouseMove(CDC* dc, const ViewInf* view, const CDPoint& p);
    // Whether a click at p would end the input of a centre range and give
    // it a new rectangle.
    bool ClosesRange(const CDPoint& p) const;
    // Whether the first corner of a centre range is taken and the second
    // awaited.
    bool HasFirstCorner() const { return m_bInput && m_bFirstCorner && m_nCurKind != 1 && m_nCurKind != 3; }
    // Ends the mouse input with the setting as it is.
    void EndInput();

    void Serialize(CArchive& ar);

    // Draws the setting the arc case uses (its centre grid and pass points)
    // and, when the arc case has a result, its contour lines, the circles
    // whose display flag is set (none in the drawing mode of the selected
    // circle) and the selected circle, heavier. The int argument is kept
    // for the callers (-1). Each circle is drawn with its two radii to its
    // centre unless radii is false (a figure cut to the slices, whose
    // centre lies outside it).
    void Draw(CDC* dc, const ViewInf& view, const CArcCase* arcCase, const CCase* c, const CConditionList* cl, int = -1,
        bool radii = true) const;

private:
    const COwnArray<CArcNotLine>* Lines(int kind) const;
    // The lines of the kind the arc case uses.
    std::vector<CArcNotLine*> ActiveLines(int kind, const CArcCase* arcCase) const;
    void LineInput(CDC* dc, const ViewInf* view, const CDPoint& p);

    COwnArray<CArcSetRadius> m_sets;
    COwnArray<CArcNotLine> m_passLines;
    COwnArray<CArcNotLine> m_notLines;
    int m_nPassCondition = 1;
    int m_nCurKind = 0;
    int m_nCurIndex = -1;
    const CSpTopograph* m_terrain = nullptr;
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
