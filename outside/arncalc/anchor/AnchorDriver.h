#pragma once
// The process-wide anchor driver: which anchor calculation runs (kind 19
// anchor check, 20 by driving order, 21 cut with anchors, 24 geotextile),
// the data and case it works on, the print choices of the anchor reports,
// and the calculations themselves. A calculation works on a copy of the
// case; the document's case is never changed.
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/DPoint.h"

#include <memory>
#include <vector>

namespace arn {

class CArcCase;
class CArcSetRadius;
class CCase;
class CConditionList;
class CRepMesh;
class CRepeateKey;
class CRepeatList;
class CShape;
struct CRepMeshPoint;
struct sMeshDataMinMaxInfo;

// The circles a calculation searches instead of the case's slip: the
// active centre range of a repeated-arc case's arc case in the repeated-arc
// list. Not owned.
struct CAnchorArcs
{
    bool repeated = false; // the case computes over repeated arcs
    const CArcSetRadius* set = nullptr; // null: the case has no centre range
    CArcCase* arcCase = nullptr;
    CRepeatList* list = nullptr;
    int threads = 1;
    // What a case computes over: its arc case's centre range when it is a
    // repeated-arc case and the arc case and list are given, else its slip.
    static CAnchorArcs Of(const CCase& c, CArcCase* arcCase, CRepeatList* list, int threads = 1);
};

// What the anchor and geotextile reports print, chosen in their print-item
// dialogs.
struct CAnchorPrintFlag
{
    int orderMode = 0; // 1 when the stepwise form was opened last
    int orderPrint = 0; // 1: the stepwise form's section range applies
    int stablePrint = 1;
    int sigmaVPrint = 0;
    int repeatListPrint = 0;
    // Details 1-5: input coordinates, loads and strengths, the slice table,
    // the slice details, the slice coordinates.
    int inputInfoPrint = 0;
    int inputLoadPrint = 0;
    int sliceInfoPrint = 0;
    int sliceDetailPrint = 0;
    int sliceZahyoPrint = 0;
    // The section ranges by driving order (20) and by construction step
    // (21), step indexes; -1 not chosen.
    int orderFirst20 = -1, orderLast20 = -1;
    int orderFirst21 = -1, orderLast21 = -1;
    bool IsPrintSliceInfo() const { return sliceInfoPrint || sliceDetailPrint || sliceZahyoPrint; }
};

// What the reports of a cut with anchors read of the cut through the
// driver: the planned case, the case before the cut (null: none), the
// elevations the cut starts and ends at, which case gives the slip surface
// and the water level (0 the case before the cut, 1 the planned one), and
// which case the stages were computed on with its loads (keepBase and
// loadFromBase 1: the planned case, 0: the case before the cut). Not owned.
struct CAnchorCutSettings
{
    const CCase* base = nullptr;
    const CCase* before = nullptr;
    double start = -9e32, end = -9e32;
    int slipFrom = 0, waterFrom = 0;
    int keepBase = 0, loadFromBase = 0;
    // Whose crack a stage shows: 1 the crack of the case the stages belong
    // to (unless it computes over repeated arcs), otherwise the crack of the
    // case the stages were computed on.
    int crackFrom = 0;
};

class CAnchorDriver
{
public:
    enum Kind { kCheck = 19, kOrder = 20, kCutStages = 21, kGeotext = 24 };

    static CAnchorDriver& Get();
    static CAnchorPrintFlag printFlag;

    int m_nKind = kCheck;
    // What the driver works on now (not owned).
    void SetData(CAnchorData* data, const CCase* c, const CConditionList* cl);
    CAnchorData* GetData() const { return m_data; }
    const CCase* GetCase() const { return m_case; }
    const CConditionList* GetConditionList() const { return m_cl; }
    const CArcAnchorResult* GetCurrentResult() const { return m_data ? &m_data->GetResult() : nullptr; }
    // The circles of the current result of a repeated-arc case (null on the
    // designated slip); its selected circle is the critical one.
    CRepMesh* GetCurrentMesh() const { return m_data ? m_data->GetMesh() : nullptr; }
    // The computed circles of the current mesh in index order (empty
    // without one): the result list FindMinMaxResult reads.
    std::vector<const CRepMeshPoint*> GetCurrentSerial() const;
    // The child result lists of the current result. The anchor and
    // geotextile searches make one mesh over the active centre range and no
    // child lists: always null.
    const std::vector<CRepeateKey>* GetCurrentChildren() const { return nullptr; }
    // The construction height of the data's current step when the driver
    // checks a cut with anchors (kind 21); null for the other kinds, without
    // data or when the step has no height.
    const CConstructionHeight* GetCurrentHeightLine() const;
    // The follow-the-cut switch of the data (0 without data): 1 when a
    // search through one pass point takes each step's toe of the cut.
    int GetFollowCut() const { return m_data ? m_data->m_nFollowCut : 0; }
    // The circles a construction step of a cut searches: with the switch on
    // and an arc set through one pass point (kind 2), a copy of the set (in
    // `stageSet`) whose pass point is the step's toe of the cut (GetKatanPt
    // of the step's ground at its height within the cut's start and end
    // elevations); otherwise, or when the step has no toe, `arcs` as they
    // are. The list's own arc set is never changed.
    static CAnchorArcs StageArcs(const CAnchorArcs& arcs, const CConstructionHeight& height, int followCut,
        double cutStart, double cutEnd, CArcSetRadius& stageSet);
    // The cut of a cut with anchors (kind 21); empty for the other kinds.
    void SetCut(const CAnchorCutSettings& cut) { m_cut = cut; }
    const CAnchorCutSettings& GetCut() const { return m_cut; }
    // The arc case whose centre range the last calculation searched (null
    // on the designated slip; not owned).
    void SetArcCase(CArcCase* arcCase) { m_arcCase = arcCase; }
    CArcCase* GetArcCase() const { return m_arcCase; }
    // Makes the contour lines of the current mesh again with the arc case's
    // key as it is now (contour flag, pitch, state): of the Fs with the
    // works, or of the plain Fs with `plainFs`. Nothing without a mesh or an
    // arc case.
    void RemakeContour(bool plainFs);

    // The case's slip surface with the first `installed` calculation anchors
    // (all when negative): each anchor's crossing and restraint, and the
    // result into `out`. Returns a CalcCheck code (kCalcOk when computed).
    // Over repeated arcs every circle is computed with the anchors; the
    // result is that of the circle of least Fs with the anchors (in the
    // state the arc case's key reads), the anchors' values are theirs on
    // that circle, and the circles go to `mesh` when given.
    static int KeisanAnchor(const CConditionList& cl, const CCase& c, CAnchorData& data, CArcAnchorResult& out,
        int installed = -1, const CAnchorArcs* arcs = nullptr, std::shared_ptr<CRepMesh>* mesh = nullptr);
    // The works on one computed circle of a search over `arcs` (its centre
    // and radius) with the first `installed` anchors (all when negative) or
    // every geotextile layer: the result into `out`, the values of each
    // anchor or layer on that circle into the data. The data's circles are
    // kept. kCalcArcSetting without a centre range.
    static int KeisanCircle(const CConditionList& cl, const CCase& c, CAnchorData& data, bool geotext, int installed,
        const CAnchorArcs& arcs, const CRepMeshPoint& circle, CArcAnchorResult& out);
    // The same into the data's current result and circles.
    static int KeisanAnchor(
        const CConditionList& cl, const CCase& c, CAnchorData& data, const CAnchorArcs* arcs = nullptr);
    // Driving order: step 0 without anchors, then one step per anchor
    // installed in the data's order. Returns the status of the last step.
    static int KeisanOrder(
        const CConditionList& cl, const CCase& c, CAnchorData& data, const CAnchorArcs* arcs = nullptr);
    // Geotextile layers on a circular slip: the tensile force of each layer
    // is the lesser of its design strength and the pull-out resistance
    // beyond the circle, and counts with its lever arm about the centre.
    // Over repeated arcs as KeisanAnchor.
    static int KeisanGeotext(
        const CConditionList& cl, const CCase& c, CAnchorData& data, const CAnchorArcs* arcs = nullptr);
    // The computed circle of least Fs with the countermeasure in the state
    // (0 normal, 1 seismic); -1 when there is none. Ties go to the lower
    // index.
    static int FindMinMaxResult(const CRepMesh* mesh, int state);
    // The extremes of a result list into `info` (initialised first), and
    // the list index of the circle of least Fs with the countermeasure: of
    // the normal state, or of the seismic state when no listed circle has a
    // normal one (a seismic-only search); -1 when none has either.
    static int FindMinMaxResult(const std::vector<const CRepMeshPoint*>& results, sMeshDataMinMaxInfo& info);
    // The toe of a cut at a construction stage: on the stage's ground, the
    // point at the stage's elevation where the ground rises above it
    // towards the higher end of the section, the last such point going
    // uphill. The elevation is held within the cut's start and end
    // elevations when both are given. A blank point without ground, with a
    // blank elevation or where the ground never rises above it.
    static CDPoint GetKatanPt(const CShape* ground, double height, double cutStart, double cutEnd);

    // The force one anchor must carry so that anchors at `pitch` give the
    // per-metre deterrent force pr through the restraint factor; -9e32 when
    // the factor gives no restraint.
    static double RequiredForce(double pr, double pitch, double factor);

private:
    CAnchorData* m_data = nullptr;
    const CCase* m_case = nullptr;
    const CConditionList* m_cl = nullptr;
    CArcCase* m_arcCase = nullptr;
    CAnchorCutSettings m_cut;
};

} // namespace arn
