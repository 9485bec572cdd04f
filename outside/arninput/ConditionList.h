#pragma once
// The section data of a site: the shapes of every kind, the stratum
// properties, the C-φ sets, the designated strengths and the site texts. One
// per site; the cases refer to its shapes by kind and index.
#include "framework/Rect.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CDC;
class CPoint;

namespace arn {

class CCase;
class ViewInf;
class CSpStratum;
class CSpTopograph;

class CConditionList
{
public:
    // newSite: the data of a new site; false before a load fills it.
    explicit CConditionList(bool newSite = true);
    ~CConditionList();
    CConditionList(const CConditionList&) = delete;
    CConditionList& operator=(const CConditionList&) = delete;

    // Shapes by kind (0 terrain ... 5 boring).
    CShapeArray* GetShapeArrayPtr(int kind);
    const CShapeArray* GetShapeArrayPtr(int kind) const;
    int GetShapeSize(int kind) const;
    CShape* GetShape(int kind, int index) const; // null when out of range
    CShape* CreateShape(int kind, const CString& name);
    // The index of the first shape of the shape's kind with the same points
    // (coordinates equal, in the same order); -1 when there is none.
    int FindSameCoord(const CShape& shape) const;
    void DeleteShape(int kind, int index);
    // The name made unique among the shapes of the kind ("名前", "名前(2)" ...).
    CString GetCorrectShapeName(int kind, const CString& name) const;
    // The shape's name made unique among the other shapes of its kind, in
    // place; the shape may be in the list already.
    void CorrectShapeName(CShape& shape) const;
    // The word of a kind ("地形", "地層線", "水位", "すべり面", "荷重",
    // "ボーリング"; empty for another number) and the name a new shape of
    // the kind takes: that word made unique.
    static CString GetKindName(int kind);
    CString GetNewName(int kind) const { return GetCorrectShapeName(kind, GetKindName(kind)); }

    // The shape being edited: its kind and, per kind, its index (-1 none).
    CShape* GetEditableShape(int kind = -1) const;
    int GetEditableType() const { return m_editKind; }
    int GetEditableIndex(int kind = -1) const;
    void SetEditable(int kind, int index);

    // Stratum properties.
    int GetStratumPropSize() const { return m_props.GetSize(); }
    CStratumProp* GetStratumProp(int i) const;
    CStratumProp* AddNewStratumProp() { return m_props.AddNew(); }
    void RemoveStratumProp(int i);
    // Removes the properties no stratum polygon uses and renumbers the rest.
    void RemoveStratumPropNotUse();
    // Gives the polygons of the terrain the properties in their order (from the top).
    void SetStratumPropOfTopograph(CSpTopograph& terrain);
    // Gives each polygon of the terrain the property of the previous polygon
    // that covers its inner point; -1 where none does.
    void TakeStratumPropByPlace(CSpTopograph& terrain, const COwnArray<CSpStratum>& previous) const;

    // C-φ sets; an id below 0 or past the end is none (-9e32 for values).
    int GetCFSize() const { return m_cf.GetSize(); }
    SCF* GetCF(int id) const;
    double GetC(int id) const;
    double GetF(int id) const;
    int Add(const SCF& cf);
    void DeleteCF(int id);
    // The sets found in the way `kind` names (SCF::m_kind).
    std::vector<int> GetCFbyCalcType(int kind) const;
    // The sets of the case's calculation (SCF::IsSameCalc), in list order.
    std::vector<int> GetCFbyCalcType(const CCase& c) const;
    // The C-φ list of the back-calculation: a set's index is its place in
    // the list, which a case's C-φ id names; the number the dialogs show
    // is the index + 1.
    SCF* GetCFbyIndex(int index) const { return GetCF(index); }
    // The number of sets found in the way `kind` names (SCF::m_kind).
    int GetCountSameCalcInCFList(int kind) const { return int(GetCFbyCalcType(kind).size()); }
    int GetCountSameCalcInCFList(const CCase& c) const { return int(GetCFbyCalcType(c).size()); }
    // A new entered set of C and φ (degrees); its index.
    int AddCF(double c, double phi);
    // The set into the list: mode 2 with the index of a set replaces that
    // set (the cases using it take the new values); any other mode or
    // index appends it. The set's index.
    int AddCF(const SCF& cf, int mode, int index);
    // The first set from index `from` on that was found in the same way
    // (kind) by the same calculation from the same cases (their names in
    // any order); -1 none.
    int GetSameParamCF(const SCF& cf, int from) const;
    // Takes a set out of the list and hands it over (null: no such set).
    // The cases given (every case of the site) follow the list: those
    // using the set have none any more, those using a later one keep it
    // under its new index.
    std::unique_ptr<SCF> RemoveCFbyIndex(int index, const std::vector<CCase*>& cases);
    std::unique_ptr<SCF> RemoveCF(int number, const std::vector<CCase*>& cases)
    {
        return RemoveCFbyIndex(number - 1, cases);
    }
    // Removes the sets that none of the cases given uses (pass every open
    // case and every stored result); the cases of the sets that stay follow
    // the list. Returns how many went.
    int DisposeCFlist(const std::vector<CCase*>& cases);
    // Empties the list; the cases given (every case of the site) have no
    // set any more.
    void DeleteAllCF(const std::vector<CCase*>& cases);
    // The cases set id was found from: their number (0 for no such set),
    // the name of case i (empty for none), and the open case of that name
    // among the caller's cases (null when it is not open).
    int GetRevCaseCount(int id) const;
    CString GetRevCaseName(int id, int i) const;
    CCase* GetRevCasePtr(int id, int i, const std::vector<CCase*>& open) const;
    // A case took another name: the C-φ sets found from it name it so.
    void RevInfoCasename(const CString& oldName, const CString& newName);
    void DeleteCase(const CString& name);

    // Designated strengths, sets 1 and 2.
    CDesignatedSTArray& GetDesignated(int set) { return m_designated[set == 2 ? 1 : 0]; }
    const CDesignatedSTArray& GetDesignated(int set) const { return m_designated[set == 2 ? 1 : 0]; }
    // The designated pairs (C, φ) 1 and 2 that a slip-face segment or a
    // repeated-arc search takes as "指定値１" / "指定値２"; -9e32 not given.
    double GetDesignatedC(int set) const { return m_designatedC[set == 2 ? 1 : 0]; }
    double GetDesignatedPhi(int set) const { return m_designatedPhi[set == 2 ? 1 : 0]; }
    void SetDesignatedCF(int set, double c, double phi);
    // Both values of the pair are given.
    bool IsDesignatedGiven(int set) const;

    // Stratum recognition: the polygons between the terrain and the stratum
    // lines, kept by the terrain. Returns the number of polygons, -1 without
    // terrain. Undo gives the terrain the polygons it had before.
    int CreateTisoPoly(int terrainIndex = -1);
    // The recognition the case view asks for: the terrain is first offered
    // to the chooser that the dialog library installs, which may pick
    // another terrain or cancel; without one the index stands. The index
    // comes back as the terrain recognised; -1 when cancelled or impossible.
    int CreateTisoPoly(int* terrainIndex);
    using TerrainChooser = std::function<bool(const CConditionList&, int& terrainIndex)>;
    // Returns the chooser it replaces.
    static TerrainChooser SetTerrainChooser(TerrainChooser chooser);
    // Adds the terrain, water levels and slip faces of a GIS file (a
    // shapefile of polylines in section coordinates with the fields KIND and
    // NAME); the number of shapes added, 0 when the file is not such a file
    // (nothing is added then).
    int CreateDataFromGIS(const CString& path);

    // The section figure on the view: stratum polygons in their properties'
    // colours, then the shapes the case shows (all without a
    // case), its active ones heavier.
    void Draw(CDC* dc, const ViewInf& view, const CCase* c = nullptr) const;
    // The boxes (device units) of the marks that Draw puts on points: the
    // squares on the editable shape's points while the input is shown and
    // the ring round the special point. Texts drawn over the section keep
    // clear of them.
    std::vector<CRect> MarkBoxes(const ViewInf& view, const CCase* c = nullptr) const;
    // The shape vertex nearest to a device point within the tolerance
    // (device units); false when none is that near.
    bool FindNearPoint(const ViewInf& view, const CPoint& at, int tolerance, int& kind, int& index, int& vertex) const;
    // Snapping of the case view, in section coordinates over the shapes
    // the case shows (every shape without a case): the nearest
    // vertex, and the nearest point on a line. dist in: the search radius
    // (<= 0 or blank: no limit), out: the distance found; a blank point
    // when nothing lies within the radius.
    CDPoint FindNearPoint(const CDPoint& p, const CCase* c, double& dist) const;
    CDPoint GetOnlineNear(const CDPoint& p, const CCase* c, double& dist) const;
    // The shape whose line passes nearest to p, within the radius, becomes
    // the editable one; false when none is that near.
    bool Activate(const CDPoint& p, const CCase* c, double radius = 1.0);
    // The stratum polygon of the terrain that holds p; null when none.
    CSpStratum* GetPointedStratum(const CDPoint& p, int terrainIndex) const;
    // The current point of the editable shape (0-based, -1 none) and the
    // end of a selected range of points (-1 none); a new editable shape
    // starts with neither.
    int GetEditablePointId() const { return m_editPoint; }
    void SetEditablePointId(int id) { m_editPoint = id; }
    int GetEditablePointId2() const { return m_editPoint2; }
    void SetEditablePointId2(int id) { m_editPoint2 = id; }
    bool UndoTisoPoly();
    // The undo of the case view: the index of the terrain given back its
    // polygons, -1 when there is nothing to undo.
    int UndoTisoPoly(const CCase* c);

    // A case took other shapes (the new-case and registration commands).
    // EntryCutSlide: a single-arc slip face the case uses gets its ends
    // where the circle enters and leaves the case's terrain (the circle
    // stays; a polyline face stays as entered: the calculation and the
    // drawing cut it to the ground themselves, and other cases may use it
    // on other terrains). Returns whether the ends moved.
    // EntryFitWater: the water level the case uses is fitted to its
    // terrain (CSpWaterLevel::CreateFitSuii on its own points). A fit that
    // changes no level (it only adds points on the line) leaves the water as
    // it was typed. When the fit changes a water level that another of the
    // cases given (the site's cases; c may be among them) uses, c takes a
    // fitted copy of its own: one with the same points that is already
    // there, or a new one with a unique name; the others keep theirs.
    // Returns whether it was fitted. Both do nothing without the shapes.
    bool EntryCutSlide(const CCase& c);
    bool EntryFitWater(CCase& c, const std::vector<CCase*>& cases);
    // After the section came from a common terrain-data file:
    // ChangeValidGrid: a grid mode outside 0-2 is 0, a pitch that is not
    // positive takes its default (grid 1 m, numbers 5 m), and a drawing
    // range with a blank or empty side is forgotten (the views then fit
    // the shapes). ChangeValidShape: terrains, stratum lines and water
    // levels run from left to right and a slip face's per-point settings
    // hold one entry per point. SetVisibleFlag: the input screen shows every shape, another
    // case at least the shapes it uses.
    void ChangeValidGrid();
    void ChangeValidShape();
    void SetVisibleFlag(CCase& c) const;
    // Whether the shape being edited is marked on the section (its points,
    // the current one filled): while the input-data window is shown.
    void SetHilight(bool on) { m_bHilight = on; }
    bool IsHilight() const { return m_bHilight; }
    // A point the section marks while a dialog points at it (the vertex a
    // stratum editor is on); null for none. Not owned.
    void SetSpecialPoint(const CDPoint* p) { m_pSpecial = p; }
    const CDPoint* GetSpecialPoint() const { return m_pSpecial; }

    // Converts forces and stresses: factor = coefficient going to kN, its
    // inverse going to tf.
    void ConvertSiUnit(bool toSI, double coef);

    void Serialize(CArchive& ar);

    // Site texts and figure settings.
    CString m_siteName;
    CString m_lineName;
    CString m_caseText;
    CString m_remarks;
    double m_xMin = -9e32, m_xMax = -9e32, m_yMin = -9e32, m_yMax = -9e32;
    int m_rightUpper = 0; // slope rises to the right
    // How the slope direction is given: 0 automatically, 1 rising to the
    // right, 2 rising to the left (the manual ones also set m_rightUpper).
    int GetNorimenProperty() const { return m_nNorimen; }
    void SetNorimenProperty(int property);
    // The section's drawing range: the site's range when all four sides
    // are given and it is not empty, else the extent of every point of the
    // shapes; false when there is neither.
    bool GetSiteRange(double& xmin, double& ymin, double& xmax, double& ymax) const;
    // The view's grid: the spacing of its lines and of its axis numbers on
    // each axis, and what it shows (0 nothing, 1 the axes with ticks, 2 the
    // axes and the grid lines).
    double m_gridPitchX = 1.0;
    double m_gridPitchY = 1.0;
    double m_numPitchX = 5.0;
    double m_numPitchY = 5.0;
    int m_gridMode = 0;

    // Program-wide calculation settings the site file keeps.
    static int GetFitWtoG();
    static void SetFitWtoG(int on);
    static int GetHMax();
    static void SetHMax(int on);

private:
    void DrawEditableMarks(CDC* dc, const ViewInf& view, const CCase* c) const;
    // The square of each valid point of the editable shape, by its index;
    // none when the shape is not shown.
    std::vector<std::pair<int, CRect>> EditableMarkBoxes(const ViewInf& view, const CCase* c) const;
    // The ring round the special point; empty when there is none.
    CRect SpecialMarkBox(const ViewInf& view) const;

    std::array<CShapeArray, kShapeKinds> m_shapes;
    COwnArray<CStratumProp> m_props;
    COwnArray<SCF> m_cf;
    std::array<CDesignatedSTArray, 2> m_designated;
    std::array<double, 2> m_designatedC {-9e32, -9e32};
    std::array<double, 2> m_designatedPhi {-9e32, -9e32};
    int m_nNorimen = 0;
    int m_editKind = 0;
    std::array<int, kShapeKinds> m_editIndex {-1, -1, -1, -1, -1, -1};
    int m_editPoint = -1;
    int m_editPoint2 = -1;
    bool m_bHilight = false;
    const CDPoint* m_pSpecial = nullptr;
    // Recognition undo: the terrain's polygons before the last recognition.
    int m_undoTerrain = -1;
    std::unique_ptr<COwnArray<CSpStratum>> m_undoPolys;
    bool m_undoHadPolys = false;
};

} // namespace arn
