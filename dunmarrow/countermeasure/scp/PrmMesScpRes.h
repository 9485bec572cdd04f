#pragma once
// CPrmMesScpRes: the design of one sand-compaction-pile countermeasure and
// its result: pile area, replacement ratio and driving pitch, the liquefaction
// re-judged on private copies of the analysis point (the project's point is
// never altered), the replacement-ratio rows of design method C or D, the
// display rows of the range with friction angles and the improved-soil rows
// of the stability check after the improvement. Stored with the project and
// reused while neither the parameters nor the point changed.
#include "countermeasure/scp/PrmMesScp.h"
#include "countermeasure/scp/PrmMesScpAs.h"
#include "countermeasure/scp/PrmMesScpSoil.h"
#include "framework/Array.h"
#include "model/DspSprData.h"

#include <memory>

class CArchive;
class CCoreCommon;
class CData;
class CEstyJoukenSCP;
class CEstyManager;
class CMesSoilAry;
class CPrmAnapack;

// The cost figures of one sand-compaction-pile countermeasure: the price
// per square metre of construction area and the price of one pile by its
// items (the sand-pile work per metre of driving and the fill material).
struct tagMSCP_ESTY
{
    double length = BLANK_DOUBLE; // driving length of a pile, m
    double pilesPerM2 = BLANK_DOUBLE;
    double pricePerPile = BLANK_DOUBLE; // yen
    double pricePerM2 = BLANK_DOUBLE; // yen
    double scpUnitPrice = BLANK_DOUBLE; // sand-pile work, yen per m
    double scpAmount = BLANK_DOUBLE; // sand-pile work of one pile, yen
    CString itemName;
    CString itemSpec;
    CString itemUnit;
    double itemQuantity = BLANK_DOUBLE;
    double itemUnitPrice = BLANK_DOUBLE;
    double itemAmount = BLANK_DOUBLE;
};

class CPrmMesScpRes
{
public:
    // Passes of one search at most: N raised by 100 at the step 0.1. A
    // search that reaches the bound has failed.
    static constexpr int kMaxPasses = 1000;

    CPrmMesScpRes();
    CPrmMesScpRes(const CPrmMesScpRes& other);
    virtual ~CPrmMesScpRes();

    virtual CPrmMesScpRes& operator=(const CPrmMesScpRes& other);
    virtual bool operator==(const CPrmMesScpRes& other) const;
    virtual bool operator!=(const CPrmMesScpRes& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Reads into a temporary result: a short record, a negative row count or
    // a copy of an unknown standard throws CArchiveException and leaves the
    // result as it was.
    virtual void Load(CArchive& ar, int version);

    // Designs for the point under the project's standard type. False, with
    // the result cleared, for invalid parameters; a failed FL search still
    // gives true with a blank pitch. The estimate manager is not used.
    // Under the building standards a friction-angle formula on N1 of the
    // given parameters becomes formula 1.
    bool CalcScp(
        CPrmMesScp& params, CPrmAnapack* point, int type, CCoreCommon* common, CData* data, CEstyManager* esty);
    void ClearCalc() { initCalc(); }

    // As from the pile diameter ds (mm), m2.
    static double CalcCrsSecAs(double ds);
    // Pitch x1 for the last run's layout, cut down to a whole step when one
    // is given.
    double CalcDasetuX1(double As, double as, double step) const;
    // Replacement ratio of a pitch for the last run's layout.
    double CalcChikan(double As, double x1) const;
    // Friction angle by formula index 0..5 of a value (N1 or N).
    static double calc_fai(int formula, double value);
    // Friction angle of the last run's formula from N and N1, to 0.1.
    double calc_fai(double N, double N1) const;
    static double calc_ru(double FL);
    // A row's FL still misses the target: "FL≧" (flEqual) wants FL at the
    // target, "FL＞" above it. A blank FL is never raised.
    static bool IsBelowTarget(double FL, double target, bool flEqual);

    double GetAs() const { return prm.bUseTargetAs == 1 ? targetAs : chikan; }
    double GetMaxAs() const;
    double scpWidth(const CPrmMesScp& params) const;
    double scpHeight() const;
    // The spacing of the pile rows at the adopted pitch: x1 for the square,
    // the triangle's height √3/2·x1 for the equilateral triangle, the
    // entered x2 for the diamond; blank without a pitch.
    double GetSecondPitch() const;
    // Piles of one square metre of construction area at the adopted pitch,
    // to 0.0001; blank before a design or without a pitch.
    double GetPilesPerM2() const;
    // The estimate block with the quantities of the design: the driving
    // length (the pile length), the piles per square metre and, with the
    // estimate conditions, the fill material of one pile (As × L × (1 + K)).
    // No price is worked out.
    tagMSCP_ESTY GetQuantities(const CEstyJoukenSCP* conditions) const;
    CPrmAnapack* GetAnalyze() const { return pAnalyze.get(); }
    CPrmAnapack* GetAnalyzeNByFL() const { return pAnalyzeNByFL.get(); }
    CPrmAnapack* GetAnalyzeNByAs() const { return pAnalyzeNByAs.get(); }
    CPrmMesScpAs& GetScpAsByFL() { return scpAsByFL; }
    CPrmMesScpAs& GetScpAsByAs() { return scpAsByAs; }
    double CalcFai(double value) const { return calc_fai(faiFormula, value); }
    void SetFai(CDspSprData& rows) const;
    CDspSprData& GetSprSoil(bool reset);
    CPrmMesScpSoil& GetScpSoil(bool = false);
    // The name of a layer row of the display data ("2層"). A layer split at
    // an improvement depth has no label of its own and is named after the
    // layer it was split from, the next planned layer of the improved copy.
    CString LayerLabel(const CDspSpr& row) const;
    // The soil table of the range with FL and φ after the improvement.
    void GetMesSoil(const CPrmMesScp& params, CMesSoilAry& table);
    // Ratio row of boring row i of a point by the last run's method.
    tagMSCP_AS CalcAsRow(CPrmAnapack& point, int i) const
    {
        return design == 0 ? CalcAsC(point, i) : CalcAsD(point, i);
    }
    tagMSCP_AS CalcAsC(CPrmAnapack& point, int i) const;
    // Method D bounds the densities at the densest state, Dr 100 % (e at
    // emin): an N whose relative density would exceed it gives Dr 100 % and
    // the ratio of that state.
    tagMSCP_AS CalcAsD(CPrmAnapack& point, int i) const;
    // The relative density of a method D row stands at the bound: the depth
    // cannot be densified further, so a larger ratio does not help it.
    static bool IsAtFullDensity(int design, double Dr);
    bool IsAtFullDensity(double Dr) const { return IsAtFullDensity(design, Dr); }
    // Some ratio row of the improvement stands at that bound.
    bool HasFullDensityRow() const;

    int design;
    int haichi;
    double x2;
    double cnvUnit;
    double nStep;
    bool bFlEqual;
    double depthUp;
    double depthDw;
    int faiFormula;
    int bInpFai;
    int bInpN;
    double dasetuX1;
    double dasetuX1Raw;
    double chikan;
    double targetAs;
    CStringArray messages; // handed to the parameter check; not kept
    // Cleared with the result; neither stored, assigned nor compared. The
    // design does not price the piles, so it stays blank.
    tagMSCP_ESTY estimate;
    CPrmMesScp prm;
    int indexUp;
    int indexDw;
    int anaType;
    CPrmMesScpAs scpAsByFL;
    CPrmMesScpAs scpAsByAs;
    CDspSprData sprSoil;
    CPrmMesScpSoil scpSoil;
    bool bCalc;

private:
    void initCalc();
    void SetPrmDesign(int value) { design = value; }

    // The re-judgement on copies of the point.
    void SetAnalyze(CPrmAnapack* point, int type);
    static void RoundBoringN(CPrmAnapack* copy);
    bool SetAnalyzeDepthRange(CPrmAnapack* copy, CPrmAnapack* source, CCoreCommon* common, CData* data);
    bool AddSoil(double depth, CPrmAnapack* copy) const;
    static void SetKhgUpdatePlan(CPrmAnapack* copy, CPrmAnapack* source);
    static void SetDepthRangeFlag(CPrmAnapack* copy, double top, double bottom);
    static void SetLayerNo(CPrmAnapack* copy, double top, double bottom, bool topAdded, bool bottomAdded);
    bool IsSameAna(CPrmAnapack* point) const;
    void setIndex();
    void CalcNByFL(double target, CCoreCommon* common, CData* data);
    bool CalcNToFL(double target, CCoreCommon* common, CData* data);
    bool calcNToFL(double target, CCoreCommon* common, CData* data);
    bool calcNToFlArch(double target, CCoreCommon* common, CData* data);
    bool belowTarget(double FL, double target) const { return IsBelowTarget(FL, target, bFlEqual); }
    void CalcAs(CPrmAnapack& point, CPrmMesScpAs& rows) const;
    void CalcNByAs(double ratio, CCoreCommon* common, CData* data);
    bool CalcN1ByAs(double ratio, CCoreCommon* common, CData* data);
    void CalcFLByN1(CCoreCommon* common, CData* data);
    void ClearAnalyzeNByFL();
    int rangeEnd(CPrmAnapack& point) const;
    // The columns methods C and D share: N before and after, the overburden
    // and the void-ratio bounds from the row's FC; false for a row outside
    // the point or without a soil layer.
    bool asRowBase(CPrmAnapack& point, int i, tagMSCP_AS& row, double& Fc) const;
    // Dr of an N on the row's overburden; method D (fines) adds its increment.
    double relativeDensity(const tagMSCP_AS& row, double N, bool fines) const;
    // The N of method D at which a row reaches Dr 100 %, blank without one.
    double fullDensityN(const tagMSCP_AS& row) const;
    // Rows of a stored method D result that exceed Dr 100 % were designed
    // before the bound: such a result is designed again.
    bool exceedsFullDensity() const;
    static double voidRatio(const tagMSCP_AS& row, double Dr);

    std::unique_ptr<CPrmAnapack> pAnalyze; // range copy
    std::unique_ptr<CPrmAnapack> pAnalyzeNByFL; // N raised until FL met the target
    std::unique_ptr<CPrmAnapack> pAnalyzeNByAs; // N of the adopted ratio
};
