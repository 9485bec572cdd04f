#pragma once
// A repeated-arc setting: how its circles are made (a grid of centres with
// radii, depths or pass points, or the circles through two pass points) and
// the calculation of every circle with the case's formula.
#include "framework/String.h"
#include "outside/arncalc/ArcSet.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/DPoint.h"

#include "framework/OwnArray.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CArchive;

namespace slicekernel {
struct Profile;
struct Section;
struct Slip;
struct Workspace;
} // namespace slicekernel

namespace arn {

class CArcCase;
class CCalcBase;
class CCase;
class CConditionList;
class CRepeatList;
class CSpStratum;
struct CalcContext;

// One computed circle as the search made it, for a countermeasure that acts
// on every circle: the case the circles are computed with, the section, the
// circle, its slices (those behind a head crack that bounds the mass left
// out), the formula's context (normal state) and the formula.
struct CArcCircleCalc
{
    const CCase& c;
    const slicekernel::Section& section;
    const slicekernel::Slip& slip;
    const slicekernel::Workspace& ws;
    const CalcContext& ctx;
    const CCalcBase& calc;
};

class CArcSetRadius : public CArcSet
{
public:
    // Check codes: 5 a pass point lies inside a stratum no circle may pass.
    // More circles than a search is meant to take: a setting or a file
    // asking for more is refused.
    static constexpr int kMaxCircles = 1000000;
    enum Check { kCheckOk = 0, kRangeInsufficient = 1, kNoSection = 2, kPassInNotPass = 5 };
    enum Kind {
        kRadius = 0, // every centre with every radius of the range
        kDepth = 1, // every centre with every depth of the range below the ground
        kPass1 = 2, // every centre with the circle through the first pass point
        kPass2 = 3, // every radius with the circle through both pass points
        kLine = 4, // every centre with radii from the nearer to the farther pass point
    };

    int m_nKind = kRadius;
    double m_x0 = 0, m_x1 = 0; // centre range
    int m_nx = 1;
    double m_y0 = 0, m_y1 = 0;
    int m_ny = 1;
    double m_r0 = 0, m_r1 = 0; // radius range (depth range of kDepth)
    int m_nr = 1;
    std::array<CDPoint, 2> m_pass {};
    // How the printed conditions describe the centre mesh: made at half the
    // pitch, and traced along its outer edge (0 off, -1 without limit, n
    // times). Printed only; the search reads neither.
    int m_bHalfMesh = 0;
    int m_nTrace = 0;

    int WhatKind() const override { return m_nKind; }
    void SetDataPtr(const CCase* c, const CConditionList* cl, CArcCase* arcCase = nullptr, CRepeatList* list = nullptr);
    // 0 when the setting and the case can be computed.
    int CheckSet() const;
    // Computes every circle into its own slot; the same mesh for any thread
    // count. Null when the setting cannot be computed. The works, when
    // given, see every computed circle after its safety factors and may add
    // to its point; they run on the search's threads and must only read
    // what they share.
    using CircleWorks = std::function<void(const CArcCircleCalc&, CRepMeshPoint&)>;
    // The progress, when given, hears on the calling thread every tenth of
    // a second or so how many circles are done of how many; while it runs
    // the circles are computed on other threads, so it may let the window
    // paint. It returns false to stop the search, which then gives null.
    using Progress = std::function<bool(int done, int count)>;
    std::unique_ptr<CRepMesh> Calculate(
        int threads = 1, const CircleWorks& works = {}, const Progress& progress = {}) const;

    // Centre and radius of circle i (radius fastest, then x, then y); kDepth
    // needs the ground. False when the circle does not exist (a kPass2
    // radius shorter than half the distance of the pass points).
    bool Circle(int i, double& xc, double& yc, double& r, const slicekernel::Profile* ground = nullptr) const;
    int GetCircleCount() const;
    // The case SetDataPtr bound; null before.
    const CCase* GetCase() const { return m_case; }

    void SetResultMesh(CRepMesh* mesh) { m_result = mesh; }
    CRepMesh* GetResultMesh() const { return m_result; }
    void SetChildReps(std::vector<CRepeateKey>* keys) { m_child = keys; }

    void Serialize(CArchive& ar);

    // Asks which strata of the active terrain no circle may pass and marks
    // them in the arc case (its list kind 2). The dialog library installs
    // the chooser: it gets the strata names and their marks, and returns
    // false when cancelled. 1 when the marks were set, 0 when cancelled or
    // without strata.
    using NotpassChooser = std::function<bool(const std::vector<CString>& names, std::vector<int>& marks)>;
    static NotpassChooser SetNotpassChooser(NotpassChooser chooser);
    static int SetNotpassStratum(
        CArcCase* arcCase, const COwnArray<CSpStratum>* polys, const CConditionList* cl = nullptr);

private:
    // The case the circles are computed with: the case with the formula,
    // pore-pressure flag, seismic mode and Tschebotarioff ponding of the arc
    // case's key.
    CCase WorkCase() const;

    const CCase* m_case = nullptr;
    const CConditionList* m_cl = nullptr;
    CArcCase* m_arcCase = nullptr;
    CRepeatList* m_list = nullptr;
    CRepMesh* m_result = nullptr;
    std::vector<CRepeateKey>* m_child = nullptr;
};

} // namespace arn
