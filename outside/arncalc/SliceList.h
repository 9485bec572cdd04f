#pragma once
// The slices of a case's slip line, built from the section data, with their
// forces and totals after a calculation. The statics are the program-wide
// slice-width settings the site file keeps.
#include "framework/Rect.h"
#include "outside/arncalc/Slice.h"
#include "outside/arninput/Arc.h"
#include "outside/arninput/ArbitST.h"

#include <vector>

class CDC;

namespace arn {

class ViewInf;
class CCase;
class CConditionList;
class CSpOverLoad;
class CSpSlideFace;
struct SCF;

// Why a case cannot be computed (CheckFsCalculatable).
enum CalcCheck {
    kCalcOk = 0,
    kCalcSkip = 1, // the input-screen case
    kCalcNoTerrain = 2,
    kCalcNoSlip = 3,
    kCalcNoStrata = 4,
    kCalcNoCrossing = 5, // the slip line does not cut the ground
    kCalcTooNarrow = 6,
    kCalcNeedsArc = 7, // the formula takes a single arc only
    kCalcNoPonding = 8, // the ponded formulas need a ponding elevation
    kCalcBadFormula = 9,
    kCalcOutOfRange = 10, // a repeated arc whose ends leave the key's range
    kCalcNotPass = 11, // a repeated arc through a stratum no circle may pass
    kCalcLineRule = 12, // a repeated arc missing its pass lines or crossing a no-pass line
    kCalcArcSetting = 13, // a repeated-arc case without a centre range it can compute
    kCalcBelowBottom = 14, // the slip line goes below the model's bottom (the lowest stratum's)
    kCalcFillShape = 15, // a planned fill whose shape cannot be laid on the ground
};

// The section of a case as the slice kernel computes it (strata, water,
// loads, unit weights); the slip line apart. Returns a CalcCheck code.
int BuildSection(const CConditionList& cl, const CCase& c, slicekernel::Section& s);
// The case's slip line; false when it has none.
bool BuildSlip(const CConditionList& cl, const CCase& c, slicekernel::Slip& slip);
// The formula's context for the case and slip (seismic state off).
CalcContext MakeContext(
    const CCase& c, const slicekernel::Section& s, const slicekernel::Slip& slip, const slicekernel::Workspace& ws);
// The slice width limits in force.
double MaxSliceWidth();

class CSliceList
{
public:
    // How far past the last slice's right edge a concentrated load still
    // stands on that slice.
    static constexpr double kEndLoadReach = 1e-7;

    CSliceList() = default;
    // The formula context points into the list's own section.
    CSliceList(const CSliceList&) = delete;
    CSliceList& operator=(const CSliceList&) = delete;

    static double m_regDist; // maximum slice width, m
    static int m_bEnRegDist; // the maximum slice width is in force
    static double m_regMinimumDist; // edges closer than this are merged
    // The slice widths of a new site: no maximum width in force (1 m when
    // switched on), edges closer than 1 mm merged.
    static void SetDefault();

    // Ponding water elevations of the case (first one is the reference).
    void SetTansui(const std::vector<double>* levels);
    // Builds the slices of the case; returns a CalcCheck code.
    int SetSliceArray(
        const CConditionList& cl, const CCase& c, const void* = nullptr, const void* = nullptr, const void* = nullptr);
    // The same with a slip face of the caller's in place of the case's own
    // (read while the slices are made, not kept); its nodes stay slice
    // edges however close they lie to where it meets the ground, so that a
    // face with steep sides cuts exactly the soil between them.
    int SetSliceArrayFace(const CConditionList& cl, const CCase& c, const CSpSlideFace& face);
    int CheckFsCalculatable(const CConditionList& cl, const CCase& c);
    // The strength all slices' bases share (C and φ in degrees into the
    // set's adopted values), with the strength method they share as kind;
    // false (out untouched) when the list has no slice or two slices differ
    // in either.
    bool GetInfoSameSlideStrength(SCF& out, int& kind) const;

    int GetSize() const { return int(m_slices.size()); }
    CSlice* GetSlicePtr(int i) { return (i >= 0 && i < GetSize()) ? &m_slices[size_t(i)] : nullptr; }
    const CSlice* GetSlicePtr(int i) const { return (i >= 0 && i < GetSize()) ? &m_slices[size_t(i)] : nullptr; }

    double GetTotalL() const;
    double GetTotalA() const;
    double GetTotalW() const;
    double GetTotalWidth() const;
    double GetTotalD() const { return GetTotalWidth(); }
    // The weight of the water in the slices' soil below the water line
    // (γw times the area of their parts below it).
    double GetTotalWwater() const;
    // The rows of the slices' parts together (CSlice::GetTisoCount summed).
    int GetSliceDetailCount() const;
    // The height of the mass from its lowest base to its highest ground.
    double GetTotalHight() const;
    double GetTotalN() const { return Sum(&SliceForce::N, false); }
    double GetTotalU() const { return Sum(&SliceForce::U, false); }
    double GetTotalS() const { return Sum(&SliceForce::S, false); }
    double GetTotalT() const { return Sum(&SliceForce::T, false); }
    double GetTotalSe() const { return Sum(&SliceForce::S, true); }
    double GetTotalTTe() const { return Sum(&SliceForce::T, true) + Sum(&SliceForce::Te, true); }
    double GetTotalNNe() const { return Sum(&SliceForce::N, true) - Sum(&SliceForce::Ne, true); }
    // The seepage force of the free groundwater (Janbu variant 1).
    double GetTotalP() const { return Sum(&SliceForce::P, false); }
    // Mean or greatest height of the sliding mass (the C = h rule of the back-calculation).
    double GetH(int hmax) const;
    // The mass's bounding rectangle: left, top, right, bottom.
    void GetRect(double& l, double& t, double& r, double& b) const;
    // The ground rises to the right of the mass (it slides towards -x).
    bool IsRightUpper() const { return m_ws.direction > 0; }
    // Crack positions of the case: x and top y of each, -9e32 when none.
    void GetCrackCoordinates(double x[2], double y[2]) const;

    // The slices on the section view: their outlines and, as the flags say,
    // their values above each slice, clear of the marks (device boxes) the
    // section puts on its points. Nothing unless the figure is shown.
    void Draw(CDC* dc, const ViewInf& view, const SHOWINFO& info, const std::vector<CRect>& marks = {}) const;

    // Puts the surcharge of the case's loads (deterrent forces apart) on
    // the slices, each load in the states it applies in.
    void CalcKaju(const CConditionList& cl, const CCase& c);
    // The same for the case's active loads that a caller's own selection
    // counts (CCase::GetCustomActiveLoadList); arbitrary deterrent forces
    // are never surcharge, whatever withArbit says.
    void CalcKaju2(const CConditionList& cl, const CCase& c, int withArbit, const std::vector<int>* selection);
    // The vertical surcharge on all slices in the normal or the seismic
    // state, after CalcKaju or CalcKaju2.
    double GetTotalKajuQ(bool seismic) const;
    // Some slice carries surcharge of the load kind (0 the normal state,
    // any other the seismic state) after CalcKaju.
    bool IsKajuExist(int kind) const;
    // Lists the case's arbitrary deterrent forces on the slices again (each
    // with its slice, or out of range), as the slices were made.
    void CalcArbitrary(const CConditionList& cl, const CCase& c);

    // The strength of slice i's base as the formula takes it: C and φ in
    // degrees, to 1e-9° (either pointer may be null); false for no such
    // slice.
    bool GetCF(int i, double* c, double* phi) const;

    // The crown crack of the Janbu formulas, known once the slices are made
    // and brought up to date by a calculation: whether its block lies in
    // the mass (the crack flag), the block's first and last slice (-1
    // none), the water thrust Q (-9e32 when none drives the mass), and the
    // earth pressure Ea and its seismic addend ΔEa as the formula drives
    // with them (0 when it does not).
    bool IsCrack() const { return m_crack.exists; }
    int GetCrackSlice() const { return m_crack.exists ? m_crack.c0 : -1; }
    int GetCrackLastSlice() const { return m_crack.exists ? m_crack.c1 : -1; }
    double GetCrownQ() const { return m_crack.hasQ ? m_crack.Q : kNoFs; }
    double GetCrackEa() const { return m_crack.drivesEa ? m_crack.Ea : 0.0; }
    double GetCrackDEa() const { return m_crack.drivesEa ? m_crack.dEa : 0.0; }

    // Makes this list a copy of another one (its slices, forces and
    // results), pointing into its own section.
    void CopyFrom(const CSliceList& other);

    // Sections of the slip line under the mass: the arc of a circle, or each
    // straight piece of a polyline between its vertices. A crown crack's
    // block is a section of its own, from the crack to the head.
    int GetKukanSize() const;
    // Slice i is the first of its section.
    bool IsGroupHead(int i) const;
    // Section i: its first and last slice, end points, and the arc when it
    // is one. False when there is no such section.
    bool GetKukanInfo(int i, int& first, int& last, CDPoint& start, CDPoint& end, bool& isArc, CArc& arc) const;

    // Kernel data, shared with the driver.
    slicekernel::Section m_section;
    slicekernel::Slip m_slip;
    slicekernel::Workspace m_ws;
    CalcContext m_ctx;
    double m_f0 = 1.0; // Janbu correction factor of the last calculation
    // The last back-calculation on the list: the resisting sum with C = 0
    // and tanφ = 1 (ΣSC0), and with C = 1 and φ = 0 (ΣSF0); -9e32 none.
    double m_revSC0 = -9e32;
    double m_revSF0 = -9e32;
    double m_da = 0, m_La = 0; // its depth and chord
    // Janbu crack block of the last calculation (seismic addend included).
    CrackTerms m_crack;
    // ΣS of the formula at the planned safety factors, normal and seismic
    // (the resisting force of the required deterrent force); -9e32 when
    // the state has no planned safety factor or is not computed.
    double m_SN = kNoFs, m_SQ = kNoFs;
    // R/a correction of the last calculation: the two cracks and the zones
    // ab, bc, cd with their partial sums.
    RaCrack m_ra[2];
    RaZone m_raZone[3];
    // R/a of the crack in section i (an arc); -9e32 when it has none.
    double GetKukanRa(int i) const;
    // The case's arbitrary deterrent forces: every one with its slice or
    // out of range, and (for the formulas) those within the slip.
    CArbitSTArray m_arbitST;
    std::vector<ArbitForce> m_arbit;
    std::vector<CSlice> m_slices;
    // What the slices' parts are read from.
    SliceLayers m_layers;

    // The slice an arbitrary deterrent force acts on: the head slice, or the
    // one under its x; -1 when its x lies outside the slip.
    int ArbitSlice(const CSpOverLoad& load) const;
    // Keeps only the slices marked (one mark a slice) and moves the deterrent
    // forces onto their slices' new places; a force whose slice goes lies
    // outside the mass, as one beyond the slip does.
    void KeepSlices(const std::vector<bool>& keep);

private:
    int MakeSliceArray(const CConditionList& cl, const CCase& c, const CSpSlideFace* face, double mergeDistance);
    // The surcharge of the loads (indices of kind-4 shapes) on the slices;
    // the seismic state takes the inertia seismicKh·V of the loads.
    void PutKaju(const CConditionList& cl, const std::vector<int>& loads, double seismicKh);
    // The forces within the slip, for the formulas, from the table.
    void MakeArbitForces();
    // The section of the slip line that holds the slice; -1 none.
    int KukanOfSlice(int slice) const;
    // The x of the section ends along the slip line under the mass.
    std::vector<double> SectionBreaks() const;
    // The force's record on this slip (its slice and section, or out of range).
    CArbitST ArbitRecord(const CSpOverLoad& load) const;
    double Sum(double SliceForce::*field, bool seismic) const;
    std::vector<double> m_tansui;
    bool m_hasTansui = false;
};

} // namespace arn
