#pragma once
// The anchor (or geotextile) plan of a case: the settings of the design,
// the arrangement areas that place the anchors, the calculation anchors in
// driving order, and the results: the current one and one per driving step.
#include "framework/String.h"
#include "outside/arncalc/anchor/Anchor.h"
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arncalc/anchor/ConstructionHeight.h"

#include <memory>
#include <vector>

class CArchive;

namespace arn {

class CRepMesh;

// A line on the slope along which anchors are set at a spacing.
class CAnchorHaitiArea
{
public:
    double m_x1 = -9e32, m_y1 = -9e32, m_x2 = -9e32, m_y2 = -9e32;
    int m_nLineType = 0; // non-zero: a continuous line
    int m_nRefEnd = 0; // 1: counted from the lower end
    int m_nCount = -1; // number of anchors, negative: as many as fit
    double m_hanare = 0; // distance of the first anchor from the reference end
    double m_tate = -9e32; // spacing along the line
    // What the area's anchors carry.
    double m_theta = -9e32, m_Td = -9e32, m_pitch = 1.0, m_Lf = -9e32, m_La = -9e32, m_L = -9e32;
    std::array<double, 2> m_TA {-9e32, -9e32};
    // The name, reaction length and tendon its anchors get.
    CString m_name;
    double m_hanryoku = -9e32;
    CAnchorTendon m_tendon;

    bool IsValid() const;
    double GetTotalLength() const;
    // The anchors of the area from the reference end, each with its
    // distance from that end. Layers (geotextiles) lie one above another,
    // the spacing an elevation step from the first (hanare along the line):
    // on the line where it rises, else stacked straight up.
    void GetAnchors(int area, CAnchorArray& out, bool layers = false) const;
    bool operator==(const CAnchorHaitiArea& o) const;
    void Serialize(CArchive& ar);
};

class CAnchorHaitiAreaArray : public COwnArray<CAnchorHaitiArea>
{
public:
    // The coefficients of the design-force check of the anchors.
    CAnchorRates m_rates;
    // The areas place geotextile layers (GetAnchors); not stored, the works
    // set it for their geotextile data.
    bool m_bLayers = false;
    // Every anchor of every valid area, area by area, with its allowable
    // forces.
    void GetFullAreaAnchor(CAnchorArray& out) const;
};

// An arrangement step of the stage report: one arrangement area, empty when
// it places no anchor, with the spacing of its anchors along the slope.
struct CAnchorStepInfo
{
    bool m_bEmpty = true;
    double m_tate = -9e32;
    bool IsEmpty() const { return m_bEmpty; }
};

// One driving step: step 0 is the state before any anchor.
class CAnchorStep
{
public:
    int m_bExclude = 0;
    CString m_remark;
    int m_nInstalled = 0; // anchors of the driving order installed
    CArcAnchorResult m_result;
    // Over repeated arcs: every circle with the anchors installed by then;
    // the result is its circle of least Fs with the anchors. Null on the
    // designated slip.
    std::shared_ptr<CRepMesh> m_mesh;
    // What the stage report lists of the step: its number (0 the state
    // before any anchor), whether it was computed, and the anchor installed
    // last by it (none at step 0): its head, free length, θ, its angle β to
    // the base where it crosses the slip, its force per metre Po and what it
    // adds to the resistance (dS, the tightening effect) and takes from the
    // sliding force (dT, the pulling effect; blank where the effect does not
    // count). A cut with anchors adds the elevation cut to, the Fs of the
    // cut without anchors and the volume cut by the stage.
    int m_nStep = 0;
    uint8_t m_bCalc = 0;
    CDPoint m_head {-9e32, -9e32};
    double m_Lf = -9e32, m_theta = -9e32, m_beta = -9e32, m_Po = -9e32, m_dS = -9e32, m_dT = -9e32;
    double m_cutHeight = -9e32, m_fsBefore = -9e32, m_cutVolume = -9e32;
    // Fs of the step in the normal state with the anchors installed by then
    // (of the seismic state for a seismic-only case).
    double GetFs() const;
    // Fills the anchor values from the anchor installed last (null: none).
    void SetAnchor(const CAnchor* a);
    bool operator==(const CAnchorStep& o) const;
};

class CAnchorData
{
public:
    CAnchorData();
    ~CAnchorData();
    CAnchorData(const CAnchorData&) = delete;
    CAnchorData& operator=(const CAnchorData&) = delete;

    // Settings.
    std::array<double, 2> m_pFs {1.2, 1.0}; // planned Fs, normal and seismic
    int m_nEffect = 2; // 0 pulling only, 1 tightening only, 2 both
    int m_nForceKind = 0; // 0 design force given, 1 allowable force computed
    int m_nOrder = 0; // 0 upper row first, otherwise lower row first
    int m_nCurrentStep = 0;
    double m_a = -9e32, m_La = -9e32, m_distSlide = -9e32, m_distCut = -9e32;
    int m_bDesignSheet = 0, m_bStageTables = 0;
    // Geotextile: pull-out friction ratio of tanφ (α1) and the second
    // coefficient (α2, kept for the tables).
    double m_alpha1 = 2.0 / 3.0, m_alpha2 = 1.0;
    // A cut with anchors: one construction height per step, and whether a
    // search over circles through one pass point takes each step's toe of
    // the cut as that point (1) or the arc set's own point (0).
    std::vector<CConstructionHeight> m_heights;
    int m_nFollowCut = 0;
    // The construction height of the current step; null when the step has none.
    const CConstructionHeight* GetCurrentHeight() const;
    // While a flow takes points, the view's clicks and moves snap to the
    // anchors of the placement areas (not stored).
    int m_bSnapAnchor = 0;

    // The anchor force tables: φ of each anchor from its second tanφ (1) or
    // as stored (0); the effect page's layout variant; the number of anchors
    // of the driving order the current result was computed with (the last
    // calculation sets it).
    int m_nPhiSource = 0;
    int m_nBlockVariant = 0;
    int m_nInstalled = 0;
    // How the anchors' inclination is given (0 below the horizontal, 1 to the
    // slope's normal) and the anchor type (0 permanent, 1 temporary).
    int m_nAngleSetting = 0;
    int m_nAncType = 0;
    // The design sheet of the anchor of the current step: the sign of the
    // sliding increment (0 printed as a decrease), the layout (3 without
    // β), the tendon (material name, type and standard; Tus, Tys with m_bBy
    // when Tys is not given; U and τb with m_bBt when they are not given; τ;
    // the body diameter da and the reduction λ of the tendon's force) and
    // the design anchor force given with force kind 0. The allowable ratios
    // aTus, aTys and the pull-out safety factor are the areas' m_rates.
    int m_nSign = 0;
    int m_nLayout = 0;
    CString m_tendonName, m_tendonType, m_tendonStandard;
    CAnchorTendon m_design;
    double m_Td = -9e32;
    // Geotextiles: the safety factor of the pull-out resistance, normal and
    // seismic (the available force is the lesser of TA and Tp / HFs), and
    // whether the surcharges on the ground over a layer's anchorage add to
    // its vertical stress (1; the loads of the case in each state).
    std::array<double, 2> m_HFs {1.0, 1.0};
    int m_bSurcharge = 0;

    // What the design sheet computes (CalcDesign, run by every
    // calculation): resTd1 = aTus·Tus and resTd2 = aTys·Tys of the tendon,
    // Td1 their lesser times λ; Td2sa = U·La·τb and Td2a = π·da·La·τ / the
    // pull-out safety factor of the anchor body; tanφ and φ of the ground
    // where the design anchor (GetDesignAnchor) crosses the slip.
    double m_resTd1 = -9e32, m_resTd2 = -9e32, m_Td1 = -9e32, m_Td2sa = -9e32, m_Td2a = -9e32;
    double m_tanPhiAnchor = -9e32, m_phiAnchor = -9e32;
    void CalcDesign();
    // The lesser of resTd1 and resTd2; of Td2sa and Td2a (Td2a alone when
    // U and τb are not given).
    double Get_MinTendon() const;
    double Get_MinTdForLa() const;
    // The design anchor force: the given one (force kind 0), else the
    // allowable one, the lesser of Td1 and Get_MinTdForLa.
    double Get_Td() const;
    // The conditions the stage reports state: the anchorage length La and
    // the design force Td of the design conditions, or, where those leave
    // one blank, the value every arrangement line gives its anchors (blank
    // when the lines differ).
    double GetConditionLa() const;
    double GetConditionTd() const;
    // The anchor installed last by driving step i (none at step 0 and
    // outside the steps).
    const CAnchor* GetStepAnchor(int i) const;
    // θ and β of that anchor; the mean θ of the anchors installed up to step
    // i; whether they all have one horizontal spacing (also when none is).
    double Get_ThetaAngle(int i) const;
    double Get_BetaAngle(int i) const;
    double Get_AveTheta(int i) const;
    bool IsSameHorizonSpace(int i) const;
    // The anchor the design sheet describes: the last one installed up to
    // the current step (null before any), and the base angle α where it
    // crosses the slip.
    const CAnchor* GetDesignAnchor() const;
    double GetAlphaAngle() const;
    CString GetTextKakudo() const;
    CString GetTextAncType() const;
    // c and φ (degrees) of the stratum the anchorage of layer i lies in;
    // false, both blank, without such a layer or value.
    bool GetGeotextCFai(int i, double& c, double& phi) const;

    // The arrangement steps of the stage report, one per arrangement area,
    // and the stretch of area k its anchors take: the first and the last
    // head, the length between them and the number of anchors. False (a
    // blank stretch, no anchor) for an area without anchors.
    int GetSizeStep() const { return m_areas.GetSize(); }
    CAnchorStepInfo GetAtStep(int k) const;
    bool GetValidAnchorRange(int k, CDPoint& start, CDPoint& end, double& length, int& count) const;

    CAnchorHaitiAreaArray& GetAreas() { return m_areas; }
    const CAnchorHaitiAreaArray& GetAreas() const { return m_areas; }
    // The calculation anchors, in driving order after MakeCalcAnchors.
    CAnchorArray& GetArrayAnchor() { return m_anchors; }
    const CAnchorArray& GetArrayAnchor() const { return m_anchors; }
    int GetSizeAllAnchor() const { return m_anchors.GetSize(); }
    // Rebuilds the calculation anchors from the areas in driving order
    // (by head elevation, upper or lower first); results are cleared.
    void MakeCalcAnchors();
    // How the design force of a placed anchor (one of GetFullAreaAnchor)
    // stands against its allowable force Ta: kNotJudged when its design
    // force is not checked, a value is missing or the calculation leaves the
    // anchor out; kWithin for Td ≦ Ta; kOver for Td > Ta, an anchor that
    // cannot carry the force the safety factor with the anchors counts on.
    // `td` receives the design force judged: the one the calculation anchor
    // at that place counted, else the placed anchor's.
    enum AllowableVerdict { kNotJudged = -1, kWithin = 0, kOver = 1 };
    AllowableVerdict GetAllowableVerdict(const CAnchor& placed, double* td = nullptr) const;
    // The numbers (1-based, in the arrangement's order, as the tables print
    // them) of the anchors over their allowable force, "1, 2, 3"; empty
    // when there is none. With `installed` not negative only the first
    // that many anchors of the driving order count (those a step has put
    // in).
    CString GetOverAllowableNumbers(int installed = -1) const;
    // The line the reports and the dialog state them with; empty when none.
    CString GetOverAllowableText(int installed = -1) const;
    // That line for the anchors driving step i has installed (empty outside
    // the steps).
    CString GetStepOverAllowableText(int i) const;
    // The design sheet's anchor: its given design force (force kind 0)
    // against the allowable force of its tendon and body; kNotJudged when
    // the allowable force is what the sheet computes as the design force.
    AllowableVerdict GetDesignVerdict() const;
    // What the design sheet states: its own anchor when over, and the
    // anchors over their allowable force that the current step has
    // installed; empty when none.
    CString GetDesignOverAllowableText() const;
    // What a check says of anchors over their allowable force, and its
    // verdict "Td ＞ Ta … NG" with those words: a verdict of its own, apart
    // from the factor's (the factor with the anchors counts Po = Td/a).
    static constexpr const char16_t* kOverAllowableWords = u"設計アンカー力が許容アンカー力を超えている。";
    static CString OverAllowableVerdict();

    CArcAnchorResult& GetResult() { return m_result; }
    const CArcAnchorResult& GetResult() const { return m_result; }
    // The circles of the current result when it was searched over repeated
    // arcs (null on the designated slip).
    CRepMesh* GetMesh() const { return m_mesh.get(); }
    void SetMesh(std::shared_ptr<CRepMesh> mesh) { m_mesh = std::move(mesh); }
    // Takes a copy of a step's circles (null: none): a selection or contours
    // made in the current result must not reach the step they came from.
    void CopyMesh(const std::shared_ptr<CRepMesh>& mesh);
    std::vector<CAnchorStep>& GetSteps() { return m_steps; }
    const std::vector<CAnchorStep>& GetSteps() const { return m_steps; }
    void ClearResult();

    // The effects counted, as the reports name them before "効果".
    CString GetTextYokusi() const;
    CString GetTextYokusiGeotext() const;

    void Copy(const CAnchorData& o);
    bool operator==(const CAnchorData& o) const;
    void Serialize(CArchive& ar);

private:
    // The design sheet's anchor with its allowable forces.
    CAnchor SheetAnchor() const;
    // The anchors driving step i has installed (0 outside the steps).
    int StepInstalled(int i) const;

    CAnchorHaitiAreaArray m_areas;
    CAnchorArray m_anchors;
    CArcAnchorResult m_result;
    std::shared_ptr<CRepMesh> m_mesh;
    std::vector<CAnchorStep> m_steps;
};

} // namespace arn
