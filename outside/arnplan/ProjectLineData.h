#pragma once
// Construction-stage checks of a cut or a fill: the working case (the
// planned ground), the case before construction, the elevations the works
// run between, which case gives the slip surface and the water level, and
// one record per construction step. CProjectCutAncData adds the anchors
// installed while cutting.
#include "framework/String.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"

#include <memory>
#include <vector>

class CArchive;

namespace arn {

class CConditionList;
class CPlanWork;
class CSpSlideFace;

struct CProjectStep
{
    uint8_t m_bCalc = 0; // the step has been calculated
    double m_Fs = -9e32, m_Pr = -9e32, m_cut = -9e32, m_fill = -9e32;
    double m_checkY = -9e32; // elevation the works have reached
    bool operator==(const CProjectStep&) const = default;
};

class CProjectLineBase
{
public:
    CCase m_work; // the case in its planned state
    std::unique_ptr<CCase> m_before; // the ground before construction, may be absent
    std::vector<CProjectStep> m_steps;
    CCase* GetBeforeCase() const { return m_before.get(); }
    int GetSize() const { return int(m_steps.size()); }
    CProjectStep* GetAt(int i) { return (i >= 0 && i < GetSize()) ? &m_steps[size_t(i)] : nullptr; }
};

class CProjectLineData
{
public:
    CProjectLineData();
    ~CProjectLineData();
    CProjectLineData(const CProjectLineData&) = delete;
    CProjectLineData& operator=(const CProjectLineData&) = delete;

    double m_pFs = 1.2;
    double m_y1 = -9e32; // start of the cut, end of the fill
    double m_y2 = -9e32; // end of the cut, start of the fill
    int m_nSlipFrom = 0; // 0 the case before construction, otherwise the working case
    int m_nWaterFrom = 0;
    CProjectLineBase& GetBase() { return m_base; }
    const CProjectLineBase& GetBase() const { return m_base; }
    const CCase& GetCase() const { return m_base.m_work; }

    // Computes every step on copies: the ground the works have reached at
    // its check elevation (a cut: the ground before, taken down to that
    // elevation but not below the planned ground; a fill: the ground
    // before, raised to it but not above the planned ground) on the strata
    // of the case before (cut) or the working case (fill), with the slip
    // and the water level of the cases the settings choose. Without the
    // case before construction no step is computed.
    void Keisan(const CConditionList& cl, bool fill);
    // The working copy of one step: the ground reached at its check
    // elevation with the slip and water of the chosen cases, and the cut
    // and added areas; null when the step cannot be made.
    std::unique_ptr<CPlanWork> MakeStageWork(
        const CConditionList& cl, bool fill, int step, double* cut = nullptr, double* added = nullptr) const;
    // Removes the planned works: the working case, the case before
    // construction and the steps; the settings stay.
    void ClearPlan();

    void Copy(const CProjectLineData& o);
    bool operator==(const CProjectLineData& o) const;
    void Serialize(CArchive& ar);

private:
    CProjectLineBase m_base;
};

class CProjectCutAncData
{
public:
    CProjectLineData m_cut;
    CAnchorData m_anchor;
    // The cut's stages, each with the anchors installed by then: the
    // anchors of the driving order whose heads lie at least the clearance
    // (m_distCut) above the stage's elevation. Per stage a driving step
    // (anchors installed, the result) and a construction height; the last
    // stage's result is the current one. Over repeated arcs (`arcs` of a
    // repeated-arc case) every stage searches the circles with its anchors.
    void Keisan(const CConditionList& cl, const CAnchorArcs* arcs = nullptr);
    // The cut as the anchor driver hands it to the reports.
    CAnchorCutSettings GetCutSettings() const;
    // The construction height of the current step: the anchor driver's
    // when it works on these anchors, else the anchors' own.
    const CConstructionHeight* GetCurrentHeight() const;
    // The state a construction step is checked in: a working copy of the
    // case before the cut (the planned case when there is none) whose
    // active ground, slip surface and water level are the height's (none
    // where the height has none). Null without a height or its ground.
    std::unique_ptr<CPlanWork> MakeHeightWork(const CConditionList& cl, const CConstructionHeight* height) const;
    // The slip surface a stage view shows, taken from a case: a copy of
    // its slip surface `face` that the caller owns (null when `face` is
    // none or no slip surface). The sheet corrects it to the stage's ground.
    std::unique_ptr<CSpSlideFace> GetExpandSlideFace(const CCase& c, const CShape* face) const;
    void Copy(const CProjectCutAncData& o);
    bool operator==(const CProjectCutAncData& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
