#pragma once
// CCadOutput: composes the CAD sheets of a case on the CAD writer's
// drawing: the stability cross-section (terrain, strata, slip faces, water,
// loads, crack, borings, slices with the sheet's title, soil table, datum
// line, ruler and frames), the slice-division figure with the effective-
// resistance figure, and the safety cross-section sheet of one case or of
// the site's safety-factor flow. It points to the section (the condition
// list with its drawing range), the case or none, its countermeasure and
// repeated-arc data, the CAD settings with their layers and the drawing,
// and owns none of them. Every element passes the layer gate of its layer
// (on and bound to a layer of the drawing) and draws through the four
// primitives; a result is computed again on a copy of the case.
// Coordinates are model metres; a drawing in millimetres (the settings'
// unit flag off) gets them times 1000.
#include "framework/String.h"
#include "framework/Types.h"
#include "outside/arninput/DPoint.h"

#include <array>
#include <map>
#include <memory>
#include <initializer_list>
#include <utility>
#include <vector>

class CV_Zl5Gen7;

namespace arn {
class CAnchor;
class CArcCase;
class CArcSetRadius;
class CCadSetting;
class CCase;
class CConditionList;
class CRepeatList;
class CRepMesh;
struct CRepMeshPoint;
class CRepeateKey;
class CShape;
class CSpOverLoad;
class CSpSlideFace;
class CSlideDrawObj;
class CTaisakukou;
class CTansui;
class CTansuiArc;
class CTansuiData;
class CTeikouData;
class CSliceList;
class CSaftyDanmen;
struct CArc;
struct CDrawOption;
} // namespace arn

// The length of a text in CP932 bytes: the half-width cells it takes on a
// sheet.
int CadByteLength(const CString& text);
// The number slice i carries when slices s + 1 to e are shown with slice
// s: i + 1 up to s, shifted down by the hidden ones after e, none between
// (s or e negative: no hidden range).
CString CadSliceNumberText(int i, int s, int e);
// Whether anchor `index` is not yet built in construction step
// `currentStep` of countermeasure kind `kind`.
bool CadAnchorPending(int index, int currentStep, int kind);
// The four corners of an anchor's body: `length` back from its far end
// `end` along the line from `head`, `width` across; false when there is no
// body (no line, no length or no width).
bool CadAnchorBody(const arn::CDPoint& head, const arn::CDPoint& end, double length, double width,
    std::array<arn::CDPoint, 4>& corners);
// The label of an anchor `length` long: its horizontal angle when it has
// one, else its name, length, inclination and design force.
CString CadAnchorLabel(const arn::CAnchor& a, double length);
// The Ru pitch of an effective-resistance figure: the first of 1, 2, 5,
// 10, 20, 50 ... 5 000 000 above the step; 10 000 000 beyond.
double CadRuPitch(double step);
// A repeated-arc centre's value (Pr with `pr`, else Fs): "?" outside its
// plausible range, empty when blank.
CString CadMeshValueText(double v, bool pr);

// A row of the result and conditions tables: kind, symbol, unit, value
// (or the normal state's) and the seismic state's value.
struct CCadTableRow
{
    CString kind, symbol, unit, value, second;
};

// What the C-tanφ graph plots (from the engine): one line per case of the C-φ set, points
// (tanφ, C); the largest C and tanφ over the set; the adopted C and tanφ.
struct CCadCFaiPlot
{
    std::vector<std::vector<arn::CDPoint>> lines;
    double maxC = 0, maxT = 0;
    double adoptC = -9e32, adoptT = -9e32;
};

// The spacing of the C-tanφ graph's axis values for a fifth of the axis:
// the step of 0.01, 0.02, 0.05 ... 20 below it and the next above it, 50
// from 50 on (beyond 50 with `fiftyAtEqual` off), 1.0 otherwise.
double CadCFaiStep(double fifth, bool fiftyAtEqual);

// A pen the composer made in the drawing, by its number there.
struct CCadPen
{
    void Set(const CString& penName, int type, int penWidth, COLORREF penColour, COLORREF reverseColour)
    {
        name = penName;
        lineType = type;
        width = penWidth;
        colour = penColour;
        reverse = reverseColour;
    }
    CString name;
    int lineType = 0;
    int width = 0;
    COLORREF colour = 0;
    COLORREF reverse = 0;
};

class CCadOutput
{
public:
    CCadOutput();
    ~CCadOutput();
    CCadOutput(const CCadOutput&) = delete;
    CCadOutput& operator=(const CCadOutput&) = delete;

    void SetConditionList(const arn::CConditionList* cl, const arn::CCase* c);
    void SetTaisakukou(arn::CTaisakukou* works) { m_pTaisakukou = works; }
    // The ponding data whose level the case is, and whether the level is
    // of the falling phase.
    void SetTansuiData(const arn::CTansuiData* data, bool down);
    void SetCadSetting(arn::CCadSetting* setting) { m_pSetting = setting; }
    // 0 normal, 2 seismic.
    void SetQuake(int quake);
    void SetCad(CV_Zl5Gen7* cad) { m_pCad = cad; }
    void SetRepeatData(const arn::CRepeatList* repeat, const arn::CArcCase* arcCase)
    {
        m_pRepeat = repeat;
        m_pArcCase = arcCase;
    }
    void SetTansuiArc(const arn::CTansuiArc* arc) { m_pTansuiArc = arc; }
    // The view's slice-information display record: which slice labels go
    // on the section.
    void SetViewInf(const arn::CDrawOption* flags) { m_pSliceFlags = flags; }
    // The pen numbers of the slip-face and anchor work pens in the drawing.
    void SetSlidePen(int pen) { m_nPenSlide = pen; }
    void SetAnchorPen(int pen) { m_nPenNotAnchor = pen; }

    // ---- primitives ----
    void SetLayer(int layer) const;
    int SelectPen(int pen) const;
    void DrawShape(const arn::CShape& shape) const;
    // The part of a polyline (closed: of a polygon's outline) inside the
    // section's x range, the condition list's drawing range from left to
    // right; the whole of it while the list sets no range.
    void DrawShapeInSection(const arn::CShape& shape, bool closed) const;
    void DrawArc(const arn::CArc& arc) const;
    void DrawText(const CString& text, double x, double y, double width, double height, double fifth, double angle,
        short align) const;
    // The character width at which `text`, drawn `height` high, fits into
    // `room` model metres across: `height` when it fits at full width,
    // narrower when not.
    double FittedWidth(const CString& text, double height, double room) const;
    // The model point (metres) that the paper centre shows: the middle of
    // the drawing range across; the range's bottom one title offset above
    // the lower paper edge.
    void GetDrawCenter(double& x, double& y) const;
    // The room under the section: four font scales on A0 and A1, three on
    // the smaller papers.
    double GetTitleOffset() const;
    // Model coordinates to the drawing's units (1 or 1000).
    double ModelFactor() const;
    // The section with its ruler (model metres at the settings' scale):
    // the drawing range, every shape of the section and the bound case's
    // strata polygons, widened by the ruler's ticks and values and by the
    // datum line with its labels.
    bool GetSectionBox(double& l, double& b, double& r, double& t) const;
    // Whether the section with its ruler fits inside the inner frame of
    // the settings' paper at scale 1:`scale`, under the title's room.
    bool SectionFits(int scale) const;
    // The largest scale of the scale list at which the section fits: its
    // denominator, 0 when none does.
    int FittingScale() const;
    // Empty when the section fits the paper at the chosen scale; else the
    // message that refuses the output and names the scale that fits.
    CString SectionTooLargeText() const;
    // The automatic datum line: the lowest point of the section (its
    // drawing range and everything drawn on it) rounded down to a multiple
    // of 10 m; 0 without a section.
    double AutoDL() const;

    // ---- the stability cross-section ----
    void DrawSection();
    void DrawTikei();
    void DrawTikeiShape(const arn::CShape* shape);
    void DrawTisoOfCase();
    void DrawTiso(const arn::CShape* terrain);
    void DrawTisoShape(const arn::CShape* shape);
    void DrawTikeiPolyOfCase();
    void DrawTikeiPoly(const arn::CShape* terrain);
    void DrawSuberimenOfCase();
    void DrawSuberimen(const arn::CShape* terrain, const arn::CSpSlideFace* face, bool radii);
    void DrawSlideShape(const arn::CSlideDrawObj& obj, bool radii, bool repeated);
    void DrawSuii();
    void DrawSuiiShape(const arn::CShape* shape, double level);
    void DrawSuiiLine(const arn::CShape* shape, double level, double left, double right);
    // A ponding level on the water layer as its water surface over the
    // case's ground: on the reservoir's side only, within the site's width.
    void DrawPondedLevel(double level);
    void DrawTansuiSuii();
    void DrawKaju();
    void DrawKajuShape(const std::vector<arn::CShape*>& loads, const arn::CShape* terrain);
    void DrawBunpuKaju(const arn::CSpOverLoad& load, const arn::CShape* terrain);
    void DrawSyutyuArrow(const arn::CSpOverLoad& load, const arn::CShape* terrain);
    void DrawArbitKaju(const arn::CSpOverLoad& load, const arn::CShape* terrain);
    void DrawKiretu();
    void DrawKiretuShape(const arn::CDPoint& a, const arn::CDPoint& b);
    void DrawBoring();
    void DrawBoringName();
    void DrawAnchor();
    void DrawAnchorText();
    // The geotextile layers placed on the case, each level from its front
    // end on the slope face into the slope as long as it is laid (layer 24).
    void DrawGeotext();
    void DrawSlice();
    void DrawSliceInfo();
    // The construction-stage sections: the section of the stage the anchor
    // driver of a cut shows (the anchor option of the anchor check), and the
    // section of the stage of the cut-with-anchors works; the base case when
    // no stage is chosen, then the rest of the sheet.
    void DrawAnchorStage();
    void DrawCutAnchorStage();
    // The construction-height mark: "EL＝" at both section ends with 4 m
    // ticks (layer 10).
    void DrawAnchorEL(double elevation);
    // Repeated arcs: the shown circles of the result, the active arc set's
    // frame with the centres' values and the contours.
    void DrawSuberimenRepeat();
    void DrawRepSuberimen(const arn::CShape* terrain, const arn::CSpSlideFace* face, bool radii);
    void DrawRepMesh();
    // The values (one text per computed centre, when shown) and the contour
    // lines of a mesh on layer 11.
    void DrawRepMeshValues(const arn::CRepMesh& mesh, const arn::CRepeateKey& key, bool show);
    void DrawRepContour(const arn::CRepMesh& mesh, const arn::CRepeateKey& key);
    // The active water-level step of a ponded slope over repeated arcs: its
    // levels, the residual water lines of the special drawdown, and the
    // step's contours and values.
    void DrawTansuiSuiiRepeat();
    // The slip faces of the anchor or geotextile driver's circles: the
    // critical one with its radii, then every shown one.
    void DrawSuberimenAnchor();
    // The shown circles of a mesh over the bound case's terrain (layer 3).
    void DrawRepSlideFaces(const arn::CRepMesh* mesh);
    void DrawArcSetFrame(const arn::CArcSetRadius& set);
    // The circles the section of a repeated-arc case shows: the anchor or
    // geotextile driver's, the ponded slope's shown step's, else the arc
    // case's result; null for a case of a designated slip face.
    const arn::CRepMesh* ShownRepMesh() const;
    // The least circle of those: the driver's critical circle, the step's
    // current circle, else the circle of least Fs in the key's state.
    const arn::CRepMeshPoint* LeastCircle() const;
    // The same in one state (0 normal, 1 seismic): a search of both states
    // has a least circle of each.
    const arn::CRepMeshPoint* LeastCircleOf(int state) const;
    // The least circle of each computed state with its own safety factor,
    // centre and radius, a text a line (the centre and radius once when
    // both states have the same circle); empty without a least circle.
    std::vector<CString> LeastCircleTexts() const;
    // The safety factor of each state a case of a designated slip face
    // computed, a text a line, then the centre and radius of a slip face
    // that is one circular arc; empty for a repeated-arc case or without a
    // result.
    std::vector<CString> SlipFsTexts() const;
    // Those texts (a repeated-arc case's, else the designated slip's) at
    // the top of the inner frame on the side the soil table leaves free
    // (layer 15).
    void DrawLeastCircleText();

    // ---- sheet furniture ----
    void DrawTitle();
    void DrawDositu(bool names);
    void DrawDosituName(const arn::CShape* terrain);
    // The stratum properties the soil table lists, in the list's order: the
    // ones the strata of the case's terrain take (of every terrain of the
    // site as well when asked, for the stage grounds made from several, or
    // without a case); every property when no stratum takes one.
    std::vector<int> SoilTableProps(bool everyTerrain) const;
    void DrawDLLine();
    void DrawDL();
    void DrawMemori();
    void DrawMemoriText();
    void DrawWaku();
    void DrawTitleFrame();
    void DrawTitleFrameBody(double cx, double cy);

    // The slice and effective-resistance sheet; false when the case gives
    // no slices or no slip face to draw.
    bool DrawSliceRuSheet();
    // The pile range's resistance data: its sheet shows the pile kinds.
    void SetTeikouData(const arn::CTeikouData* data) { m_pTeikou = data; }
    // The slices of the case (on `work`, a copy) with Pr of both states and
    // the resistance curve of the resistance mode.
    void MakeSliceList(arn::CSliceList& list, arn::CCase& work);
    void DrawSliceLines(const arn::CSliceList& list);
    void DrawSliceFigure(double l, double r, double t, double b);
    void DrawRuFigure(double l, double r, double t, double b);
    void DrawRuKuiArea(double l, double r, double t, double b);
    void DrawHatchArea(const arn::CShape& shape, int kind, long colour);
    double XPitch() const { return m_xPitch; }
    double YPitch() const { return m_yPitch; }

    // ---- the safety cross-section sheet ----
    void SetSaftyDanmen(arn::CSaftyDanmen* danmen) { m_pDanmen = danmen; }
    // The sheet: frame and title, the result table of the single case or
    // the flow of the safety cross-section, and the section of the single
    // case or of every flow entry with a result, at the blocks of its
    // layout record.
    void DrawSaftyDanmen();
    // Patterns 0 to 2 place the blocks; 3 keeps them. Sets the block unit.
    void SetSaftyDanmenPos();
    // In the hand-made pattern, the ticked blocks move by a tenth of a
    // block unit: 0 up, 1 down, 2 left, 3 right.
    void MoveFigurePos(int direction);
    // The section block's place brought to where the drawing shows it:
    // as far as its section and ruler stay inside the inner frame.
    void KeepSectionBlockInFrame();
    double BlockUnitX() const { return m_blockUnitX; }
    double BlockUnitY() const { return m_blockUnitY; }
    // The font scale: model metres of 5 mm of paper.
    double FontScale() const;
    // Whether the sheet draws on layer setting i; the others are greyed in
    // the layer table of the sheet's dialog.
    static bool SheetUsesLayer(int i);
    // The pens the composer keeps by their number in the drawing, and the
    // work pens (slip line, second work line, thin black; -1 none).
    std::map<int, CCadPen>& Pens() { return m_pens; }
    void SetWorkPens(int slide, int notAnchor, int thin)
    {
        m_nPenSlide = slide;
        m_nPenNotAnchor = notAnchor;
        m_nPenThin = thin;
    }

    // The sheet's view: the draw centre at the paper centre, moved by the
    // section block's place when `section` is 1.
    void SetFigureView(int section);
    void DrawSaftyFrame();
    void DrawSaftyTitle();
    // The current case's section at the section block.
    void DrawSaftySection();

    // ---- the tables of the safety sheet ----
    void DrawResultTable();
    void DrawResultTableBody(double x, double y);
    // The result rows of the current case into the row buffer; their number.
    int FillResultRows();
    // False for the formulas without a normal-force total (4, 5, 6).
    bool ShowsNormalForce() const;
    void DrawSingleValueTable(int n, double x, double y);
    void DrawDualValueTable(int n, double x, double y);
    // A text of a table on layer 15, narrowed where it would take more
    // than `room` model metres across.
    void DrawTableCell(const CString& text, double x, double y, double room, short align) const;
    void DrawTaisakuFlow();
    void DrawTaisakuFlowBody(double x, double y);
    void DrawFlowArrow(double x, double y, double e);
    void DrawKaisekiJouken(const arn::CCase& c);
    const std::array<CCadTableRow, 10>& TableRows() const { return m_tableRows; }

    // ---- the C-tanφ graph ----
    // The graph of the case's C-φ set from the C-tanφ engine; without a set
    // the box, its plot square and the title only.
    void DrawCFaiGraph(const arn::CCase& c);
    void DrawCFaiGraphAxes(double x0, double y0, double w, double h, const CCadCFaiPlot& plot);

private:
    // The model point of a block's top left corner.
    std::pair<double, double> BlockCorner(int block) const;
    // The margin inside the paper (metres): two font scales on A0 and A1,
    // one on smaller papers.
    double SheetMargin() const;
    // The room of the sheet's title under the inner frame's top (metres).
    double TitleRoom() const;
    // The model extent of the section without its ruler.
    bool GetSectionExtent(double& l, double& b, double& r, double& t) const;
    // The same without what a repeated-arc case draws beyond its shapes.
    bool GetShapesExtent(double& l, double& b, double& r, double& t) const;
    // Where the ruler runs: across the drawing range, from the bottom of
    // everything drawn up to the top of the range or of the shapes.
    bool GetRulerRange(double& l, double& b, double& r, double& t) const;
    // The box of what a repeated-arc case's section draws beyond its
    // shapes: the arc set's frame, the drawn circles with their radius
    // lines and the centres' values; false for none.
    bool GetRepeatedArcExtent(double& l, double& b, double& r, double& t) const;
    // How far the ruler's values reach beyond the section's edges at scale
    // 1:`scale` (model metres).
    struct RulerReach
    {
        double left = 0, below = 0, right = 0, above = 0;
    };
    RulerReach RulerReachAt(int scale) const;
    // The box of the section with its ruler at scale 1:`scale`.
    bool SectionBoxAt(int scale, double& l, double& b, double& r, double& t) const;
    // Whether the section's lines or its ruler meet the rectangle (model
    // metres).
    bool SectionMeets(double l, double b, double r, double t) const;
    // The left edge of a table `width` wide from `bottom` to `top` whose
    // place is `left`, moved towards `inner` (the far edge it may reach)
    // as far as keeps it off the section.
    double SoilTableLeft(double left, double width, double bottom, double top, double inner) const;
    // The smallest move (paper millimetres) that brings the section box
    // inside the inner frame of a sheet whose paper centre shows (cx, cy)
    // when the box is first moved by (dx, dy) paper millimetres.
    void KeepSectionInFrame(double cx, double cy, double& dx, double& dy) const;
    // Whether the section shows the circles of the anchor or geotextile
    // driver of a repeated-arc case.
    bool AnchorMeshShown() const;
    // The ponded slope's step the section of a repeated-arc case shows: the
    // active one, else the one the view draws; null without one.
    const arn::CTansui* ShownTansuiStep() const;
    // The slices the section shows: of the case's slip face, or of the
    // least circle of a repeated-arc case; false when there are none.
    bool SectionSlices(arn::CSliceList& list) const;
    // The layer gate: selects the layer of setting i and its own pen;
    // false when the setting is off or unbound.
    bool UseLayer(int i) const;
    // A polyline of model points; fewer than two draw nothing.
    void DrawLine(std::initializer_list<std::pair<double, double>> points) const;
    // The sheet quantities of the furniture.
    struct Sheet;
    bool GetSheet(Sheet& sheet) const;

    // The axes of an effective-resistance figure: Ru pitch and range, the
    // model extent and the Ru to y mapping.
    struct RuAxes
    {
        double pitch = 1, ruTop = 1, ruBot = 0, u = 0.5, l = 0, r = 0, top = 0, bottom = 0;
        double Map(double v) const { return (v - ruBot) * (top - bottom) / (ruTop - ruBot) + bottom; }
    };
    // The slip face corrected to the terrain on layer 3.
    void DrawSlipOnTerrain(const arn::CShape* terrain, const arn::CSpSlideFace* face, bool radii, bool repeated);
    // The bound case's terrain over the stretch where it departs from the
    // stage ground `g` (layer 0).
    void DrawStageDeparture(const arn::CShape* g);
    // The base case drawn whole while it is bound as the case.
    void DrawStageBaseCase(const arn::CCase* base);
    // The stage ground with its strata, polygons and names, its slip face
    // (deleted after), water line, the loads and the crack.
    void DrawStageView(const arn::CShape* g, std::unique_ptr<arn::CSpSlideFace> face, const arn::CShape* water,
        const arn::CCase* loadsOf, const arn::CCase* crackOf);
    // The section's sheet furniture: title, soil table (with the stratum
    // names in the case's polygons when `names`), datum line, ruler, frames.
    void DrawSectionFurniture(bool names);
    // Borings, anchors, mesh, slices and the sheet furniture after a stage.
    void DrawStageRest();
    bool DrawRuAxes(double l, double r, double t, double b, RuAxes& axes);
    void DrawRuTicks(const RuAxes& axes);
    // Selects the control layer of setting i; false when it has none.
    bool SliceRuLayer(int i) const;

    const arn::CConditionList* m_pCl = nullptr;
    const arn::CCase* m_pCase = nullptr;
    const arn::CRepeatList* m_pRepeat = nullptr;
    const arn::CArcCase* m_pArcCase = nullptr;
    const arn::CTansuiArc* m_pTansuiArc = nullptr;
    const arn::CDrawOption* m_pSliceFlags = nullptr;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    const arn::CTansuiData* m_pTansui = nullptr;
    bool m_bTansuiDown = false;
    arn::CCadSetting* m_pSetting = nullptr;
    int m_nQuake = 0;
    CV_Zl5Gen7* m_pCad = nullptr;
    const arn::CTeikouData* m_pTeikou = nullptr;
    std::vector<arn::CDPoint> m_ruCurve;
    double m_prNormal = -9e32, m_prSeismic = -9e32;
    double m_xPitch = -9e32, m_yPitch = -9e32;
    double m_paperFactor = 1.0;
    arn::CSaftyDanmen* m_pDanmen = nullptr;
    // Set while the several-case safety sheet draws the sections of its flow.
    bool m_bFlowSections = false;
    double m_blockUnitX = 1;
    double m_blockUnitY = 1;
    std::map<int, CCadPen> m_pens;
    std::array<CCadTableRow, 10> m_tableRows;
    int m_nPenSlide = -1;
    int m_nPenNotAnchor = -1;
    int m_nPenThin = -1;
};
