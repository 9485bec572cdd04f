#pragma once
// CPrmAnapack: one analysis point of the project: the ground as surveyed, the
// planned ground derived from it (as surveyed, with a fill on top, or with
// its top cut away), the soil tests both grounds read, the plan and the
// switches of the point. Every result the program reports is computed on the
// planned ground; the user edits the surveyed one.
#include "liquefaction/PrmAnalyze.h"
#include "model/PrmTest.h"

#include <utility>
#include <vector>

class CArchive;
class CDC;
class CDrawOperator;
class CFont;
class CData;
class CDataRef;
class CPrmJudgeAry;
class CPrmJudge;
class CPrmJudge2;
class CPrmJudge2Ary;
class CPrmSigmaAry;
class CPrmSigma;
class CPrmQuake;

// PL term of one depth: (1 - FL)(10 - 0.5 z) to 0.001; 0 for FL above 1,
// blank below 20 m or for a blank value.
double CalcPLi(double FL, double z);

// Character height of the analysis model figure in a rectangle of the given
// height: a share of the height, kept within the drawing-adjust setting's
// bounds on the screen.
int ModelFontHeight(int height, int bPrint, int bWord, int adjust);

class CPrmAnapack
{
public:
    explicit CPrmAnapack(int type);
    virtual ~CPrmAnapack();
    CPrmAnapack(const CPrmAnapack&) = delete;
    CPrmAnapack& operator=(const CPrmAnapack&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record, or when type is
    // not the standard the point was created with, and then leaves the point
    // as it was.
    void Load(CArchive& ar, int version, int type);
    void Copy(const CPrmAnapack& source, int = 0);
    bool IsSame(const CPrmAnapack& other) const;
    bool IsSameEditSoil(const CPrmAnapack& other) const;
    bool IsSameEditJudge(const CPrmAnapack& other) const;
    bool IsSameInpLiquid(const CPrmAnapack& other) const;
    // Inputs complete and possible; a message names the first bad row when
    // asked.
    bool IsValid(CString* message = nullptr) const;
    bool IsModify() const;
    void SetModify(bool modified = true) { m_bModify = modified; }

    void SetAnaID(int id, bool b = true);
    // Rebuilds the planned ground from the surveyed one and the plan; reset
    // also drops the overrides entered on the planned ground.
    void UpdatePlan(bool reset);
    void ChangeReference(int type);
    void ResetDefaultExam();
    // Entered shear strains of every slot taken over from source.
    void CopyInp(const CPrmAnapack& source);

    bool IsInput() const;
    bool IsInputClear() const;
    CString GetInputName() const;
    // Level offset of the planned layers: the fill thickness, minus the cut
    // depth, or 0 as surveyed.
    double Offset() const;

    // Stresses of the planned ground.
    // Offset of the frame the analysis depth counts from.
    double ctxtOffset() const;
    // Groundwater depth below the surface the analysis depth counts from.
    double ctxtDepthWater() const;
    // Analysis depth brought to the surveyed surface.
    double GetMaxDepthAnalyzeContext(const CDataRef* ref);
    // Rows and stresses of one slot of the planned ground down to depth x.
    void calcSgmv(double x, int slot, bool building);

    // The judgement run: soil values, seismic coefficients, stresses, row
    // states, FL, PL, average FL, DE and, under the building standards, the
    // settlement, all on the planned ground.
    void CalcAll(CCoreCommon* common, CData* data);
    void ClearSoil(int all);
    void ClearLiquid();
    void ClearDE();
    void RemoveCalcFlag(int soil, int liquid, int de);
    void CalcSoil(CCoreCommon* common, CData* data);
    void CalcLiquid(CCoreCommon* common, CData* data);
    void CalcDE(CCoreCommon* common, CData* data);
    void CalcDcy(CCoreCommon* common, CData* data);
    // Why each planned boring row is or is not judged (its necessity code).
    void CalcNecessity(CCoreCommon* common, CDataRef* ref);
    double GetBaseGround(bool strict) const { return m_pPlan->GetBaseGround(strict); }
    double GetBaseGroundOffset(bool strict) const { return m_pPlan->GetBaseGroundOffset(strict); }
    double GetMaxPL() const { return m_pPlan->GetMaxPL(); }
    double GetMaxDepthCalcPL(const CDataRef* ref = nullptr) const { return m_pPlan->GetMaxDepthCalcPL(ref); }
    double GetMaxDepthAnalyze(const CDataRef* ref) { return m_pPlan->GetMaxDepthAnalyze(ref); }
    // Thickness-weighted average FL and RL of a slot's rows between two
    // depths; false when no row there has a weight.
    bool CalcRangeAveFL(double top, double bottom, int type, int slot, double& aveFL, double& aveRL);
    // Slot lists of a type: the judged slotList, and those the stresses cover.
    static int GetSlots(int type, int slotList[3]);

    // A new point read from a boring exchange XML file; the planned ground is
    // rebuilt from it.
    bool OpenXML(const CString& path, int depthMode, int waterMode);

    // Judgement records of the planned ground: one row at every depth where
    // something happens (layer boundary, boring row, soil test, water level,
    // planned surface, PL depth limit). The first generation by record kind
    // 0..3; the second with the display switches of the point.
    void MakeRecord(CPrmJudgeAry& list, CDataRef* ref, int recordKind);
    double makeRecord(CPrmJudge& record, double x, CDataRef* ref, int recordKind);
    void MakeRecordNew(CPrmJudgeAry& list);
    void MakeRecordNew2(CPrmJudge2Ary& list);
    // MakeRecordNew2 with these switches, soil tests and FL override off;
    // the switches of the point are left as they were.
    void MakeRecordNew2Ex(CPrmJudge2Ary& list, int showN, int showSoil);
    double nextRecord(CPrmJudge& record, double x, int& event, std::vector<int>& coincident, bool& takeBoring);
    double nextRecord2(CPrmJudge2& record, double x, int& event, std::vector<int>& coincident, bool& takeBoring);
    // Overburden-stress rows down to a depth (the analysis depth, or the
    // last boring row).
    void MakeSigma(CPrmSigmaAry& list, double maxDepth);
    void MakeSigma(CPrmSigmaAry& list, CDataRef* ref);
    void MakeSigmaAll(CPrmSigmaAry& list);
    double makeSigma(CPrmSigma& record, double x);

    // Figures of the point. Rectangles are device units. The boring log is
    // that of the surveyed ground, the FL distribution that of the planned
    // ground (PrmAnapackDraw.cpp).
    void DrawBoring(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint, int bTallHeader, int) const;
    void DrawBoringTest(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint, int bTallHeader) const;
    // The surveyed boring log with the cut level of a cut plan.
    void DrawBoringPlan(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint, int bTallHeader, int bTest) const;
    void DrawFL(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const;
    void DrawFLGeneral(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const;
    void DrawFLRoadH24(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const;
    // The boring log on the left, the FL distribution on the right (when
    // bDrawFL) and the point's name above them.
    void DrawLiquidBoring(CDC* pDC, CRect rcBoring, CRect rcFL, tagBORINGDRAWINFO info, int type, int, int bDrawFL,
        int bPrint, int bTallHeader) const;

    // The analysis model figure: the terrain model of the judgement, the
    // boring, the surcharge and the depth bands of the judgement, as a
    // schematic of fixed proportions (PrmAnapackModel.cpp).
    void DrawModel(CDC* pDC, CRect rect, int type, CDataRef* ref, int bPrint, int bWord);
    void DrawModelLandFill(CDrawOperator& op) const;
    void DrawModelLandStroke(CDrawOperator& op, CFont* vertical) const;
    void DrawModelBoring(CDrawOperator& op, int fontHeight) const;
    void DrawModelTopLoad(CDrawOperator& op) const;
    void DrawModelJudgeLiquid(CDrawOperator& op, CFont* font, double depth, int type) const;
    void DrawModelSigmaV(CDrawOperator& op) const;
    void DrawModelPL(CDrawOperator& op, double depth) const;
    void DrawModelRD(CDrawOperator& op) const;
    // Switches the three display flags for a while; one level of saving.
    void DispFlagSet(int soil, int n, int test);
    void DispFlagRestore();

    bool IsWaterExistBoringDepth() const { return m_pInspet->IsWaterExistBoringDepth(); }
    bool IsExistBoringDepth(double depth) const { return m_pInspet->IsExistBoringDepth(depth); }
    bool IsExistSoilDepth(double depth) const { return m_pInspet->IsExistSoilDepth(depth); }

    CPrmAnalyze& Inspet() { return *m_pInspet; }
    CPrmAnalyze& Plan() { return *m_pPlan; }
    const CPrmAnalyze& Inspet() const { return *m_pInspet; }
    const CPrmAnalyze& Plan() const { return *m_pPlan; }
    CPrmTest& test() { return m_test; }
    CPrmSoil& PlusSoil() { return m_plusSoil; }

    // The survey fields are those of the surveyed ground.
    int& AnaID() { return m_pInspet->AnaID(); }
    int& ID() { return m_pInspet->ID(); }
    int& boringID() { return m_pInspet->boringID(); }
    CString Name() const { return m_pInspet->name(); }
    void SetName(const CString& name);
    CTime& timeStart() { return m_pInspet->timeStart(); }
    CTime& timeEnd() { return m_pInspet->timeEnd(); }
    double H() const { return std::as_const(*m_pInspet).H(); }
    void SetH(double h) { m_pInspet->H() = h; }
    double& digL() { return m_pInspet->digL(); }
    CGeoMapBL& BL() { return m_pInspet->BL(); }
    CString& remark() { return m_pInspet->remark(); }
    double& hwReal() { return m_pInspet->hwReal(); }
    double& hw() { return m_pInspet->hw(); }
    int& bConfirm() { return m_pInspet->bConfirm(); }
    int& bInvalid() { return m_pInspet->bInvalid(); }
    int& bInpDepth() { return m_pInspet->bInpDepth(); }
    double DepthCalc() const { return std::as_const(*m_pInspet).calcDepth(); }
    void SetDepthCalc(double depth) { m_pInspet->calcDepth() = depth; }
    int GetCalcNaFlg() const { return std::as_const(*m_pInspet).calcNa(); }
    void SetCalcNaFlg(int flag);
    int bSoft() const { return std::as_const(*m_pInspet).bSoft(); }
    CPrmBoring& BoringInspect() { return m_pInspet->boring(); }
    CPrmBoring& boring() { return m_pInspet->boring(); }
    CPrmSoil& SoilInspect() { return m_pInspet->soil(); }
    CPrmSoil& soil() { return m_pInspet->soil(); }
    int& BaseIDInspect() { return m_pInspet->baseGroundID(); }
    CWnd* pFLresDlg() const { return m_pInspet->pFLresDlg(); }
    double DepthWaterInspect() const { return m_pInspet->hw(); }
    // The groundwater depth in the planned frame.
    double DepthWaterPlan() const;

    // The calculated values are those of the planned ground.
    double& TG() { return m_pPlan->TG(); }
    int& Ground() { return m_pPlan->Ground(); }
    int& bInpVsi() { return m_pPlan->bInpVsi(); }
    int& bInpGround() { return m_pPlan->bInpGround(); }
    int& bInpKhg0() { return m_pPlan->bInpKhg0(); }
    int& bInpKhg() { return m_pPlan->bInpKhg(); }
    int& bInpAmax() { return m_pPlan->bInpAmax(); }
    int& bInpN() { return m_pPlan->bInpN(); }
    double Khg0(int slot) const { return m_pPlan->Khg0(slot); }
    double Khg(int slot) const { return m_pPlan->Khg(slot); }
    double Amax(int slot) const { return m_pPlan->Amax(slot); }
    double DepthSoft() const { return m_pPlan->depthSoft(); }
    double DepthSoftPlan() const;
    CPrmLiquid* pLiquid(int slot) const { return m_pPlan->pLiquid(slot); }
    CPrmResultDE* pResDE(int slot) const { return m_pPlan->pResDE(slot); }
    CPrmBoring& BoringPlan() { return m_pPlan->boring(); }
    CPrmSoil& SoilPlan() { return m_pPlan->soil(); }
    int& BaseIDPlan() { return m_pPlan->baseGroundID(); }

    // Setters of both grounds.
    void SetbInpVsi(int v);
    void SetbInpGround(int v);
    void SetGround(int v);
    void SetbInpKhg0(int v);
    void SetbInpKhg(int v);
    void SetbInpAmax(int v);
    void SetbInpN(int v);
    void SetbSoft(int v);
    void SetKhg0(int slot, double v);
    void SetKhg(int slot, double v);
    void SetAmax(int slot, double v);
    void SetDepthSoft(double v);

    int Model() const { return m_nModel; }
    void SetModel(int model) { m_nModel = model; }
    double DelH() const { return m_dDelH; }
    void SetDelH(double h) { m_dDelH = h; }
    int& bTopLoad() { return m_bTopLoad; }
    double TopLoad() const { return m_dTopLoad; }
    void SetTopLoad(double load) { m_dTopLoad = load; }
    int& bDiluvial() { return m_bDiluvial; }
    int& bOverJudge() { return m_bOverJudge; }
    int& bInspectSurface() { return m_bInspectSurface; }
    int& bInpDoJudge() { return m_bInpDoJudge; }
    int& bDispSoil() { return m_bDispSoil; }
    int& bDispN() { return m_bDispN; }
    int& bDispTest() { return m_bDispTest; }
    int& bDispNfl() { return m_bDispNfl; }
    int& bInpFl() { return m_bInpFl; }
    int& bInpGmcy() { return m_bInpGmcy; }
    int bInspectSurface() const { return m_bInspectSurface; }

private:
    // Tests reach the PL steps through it.
    friend struct AnapackProbe;

    void clear();
    template <class Record>
    double nextRecordOf(Record& record, double x, int& event, std::vector<int>& coincident, bool& takeBoring);
    template <class List> void makeRecordNewOf(List& list);
    void setTestPointers();

    // Soil values of the planned ground.
    void calcSoil(CCoreCommon* common, CData* data);
    void calcAveN();
    void calcVsi(CDataRef* ref);
    void clearHiVsi();
    void calcTG(CDataRef* ref);
    double getBaseGround(bool strict) const { return m_pPlan->GetBaseGroundOffset(strict); }
    // Judgement of the planned ground.
    void calcLiquid(CCoreCommon* common, CData* data);
    void calcSgmv(const CPrmQuake& quake, CDataRef* ref);
    void checkForCalcFL(CCoreCommon* common, CDataRef* ref);
    tagANALYZEtoLIQUID makeArg(CCoreCommon* common, CDataRef* ref, int slot);
    void calcLiquidArchDcy(CCoreCommon* common, CDataRef* ref);
    // PL, average FL and DE of the planned ground.
    void clearPL(const CPrmQuake& quake);
    void calcPL(const CPrmQuake& quake, CDataRef* ref);
    void calcPL0(int slot);
    void calcPL1(int slot);
    double plShift() const;
    double plLimit() const;
    void calcAveFL(CCoreCommon* common, CData* data);
    void calcWi();
    double calcFLSoil(int layer, int type, int slot);
    bool calcRangeAveFL(double top, double bottom, int type, int slot, double& aveFL, double& aveRL, double& sum);
    void calcDE(CCoreCommon* common, CData* data);

    bool m_bModify = false;
    std::unique_ptr<CPrmAnalyze> m_pInspet; // ground as surveyed
    std::unique_ptr<CPrmAnalyze> m_pPlan; // planned ground
    CPrmTest m_test;
    int m_bDiluvial;
    int m_nModel; // 0 as surveyed, 1 fill, 2 cut
    double m_dDelH; // depth removed by the cut, m
    CPrmSoil m_plusSoil; // fill layers
    int m_bTopLoad;
    double m_dTopLoad; // surcharge, kN/m2
    int m_bOverJudge;
    int m_bInspectSurface;
    int m_bInpDoJudge;
    int m_bDispSoil;
    int m_bDispN;
    int m_bDispTest;
    int m_bDispSoilSave;
    int m_bDispNSave;
    int m_bDispTestSave;
    int m_bInpFl;
    int m_bDispNfl;
    int m_bInpGmcy;
};
