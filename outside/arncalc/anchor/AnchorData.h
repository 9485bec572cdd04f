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

    bool IsValid() const;
    double GetTotalLength() const;
    // The anchors of the area from the reference end.
    void GetAnchors(int area, CAnchorArray& out) const;
    bool operator==(const CAnchorHaitiArea& o) const;
    void Serialize(CArchive& ar);
};

class CAnchorHaitiAreaArray : public COwnArray<CAnchorHaitiArea>
{
public:
    // Every anchor of every valid area, area by area.
    void GetFullAreaAnchor(CAnchorArray& out) const;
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

    CAnchorHaitiAreaArray& GetAreas() { return m_areas; }
    const CAnchorHaitiAreaArray& GetAreas() const { return m_areas; }
    // The calculation anchors, in driving order after MakeCalcAnchors.
    CAnchorArray& GetArrayAnchor() { return m_anchors; }
    const CAnchorArray& GetArrayAnchor() const { return m_anchors; }
    int GetSizeAllAnchor() const { return m_anchors.GetSize(); }
    // Rebuilds the calculation anchors from the areas in driving order
    // (by head elevation, upper or lower first); results are cleared.
    void MakeCalcAnchors();

    CArcAnchorResult& GetResult() { return m_result; }
    const CArcAnchorResult& GetResult() const { return m_result; }
    // The circles of the current result when it was searched over repeated
    // arcs (null on the designated slip).
    CRepMesh* GetMesh() const { return m_mesh.get(); }
    void SetMesh(std::shared_ptr<CRepMesh> mesh) { m_mesh = std::move(mesh); }
    std::vector<CAnchorStep>& GetSteps() { return m_steps; }
    const std::vector<CAnchorStep>& GetSteps() const { return m_steps; }
    void ClearResult();

    CString GetTextYokusi() const;
    CString GetTextYokusiGeotext() const;

    void Copy(const CAnchorData& o);
    bool operator==(const CAnchorData& o) const;
    void Serialize(CArchive& ar);

private:
    CAnchorHaitiAreaArray m_areas;
    CAnchorArray m_anchors;
    CArcAnchorResult m_result;
    std::shared_ptr<CRepMesh> m_mesh;
    std::vector<CAnchorStep> m_steps;
};

} // namespace arn
