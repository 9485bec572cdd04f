#pragma once
// CPrmAnalyze: one ground of an analysis point (the surveyed or the planned
// one): the survey data, the boring log, the soil layers, the soil values and
// per quake slot the judgement object, the DE result and the design seismic
// values. The slot objects are fixed by the design-standard type the ground
// is created with.
#include "framework/Time.h"
#include "framework/Wnd.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmLiquid.h"
#include "liquefaction/PrmResultDE.h"
#include "map/GeoMapXY.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"

#include <memory>

class CArchive;
class CDC;
class CData;
class CDataRef;
class CPrmQuake;
class CPrmTest;
class CXMLLiteParse;
class CCoreCommon;

constexpr int QUAKE_SLOT_COUNT = 4;

class CPrmAnalyze
{
public:
    explicit CPrmAnalyze(int type);
    ~CPrmAnalyze();
    CPrmAnalyze(const CPrmAnalyze&) = delete;
    CPrmAnalyze& operator=(const CPrmAnalyze&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // the ground as it was.
    void Load(CArchive& ar, int version);
    void Copy(const CPrmAnalyze& source);
    bool IsSame(const CPrmAnalyze& other) const;
    // Inputs complete and possible; a message names the first bad row when
    // asked.
    bool IsValid(CString* message = nullptr) const;
    bool IsModify() const;
    void SetModify(bool modified = true) { m_bModify = modified; }

    void SetAnaID(int id, bool = true) { m_nAnaID = id; }
    void ChangeReference(int type);
    void DeleteLiquid();
    // Creates the slot objects of a type 0..9 into empty slots.
    void CreateLiquid(int type);
    // The design-standard type of the slot objects; -1 before any.
    int ClassType() const { return m_nType; }
    void ResetDefaultExam() { m_soil.ResetDefaultExam(); }

    bool IsWaterExistBoringDepth() const;
    bool IsExistBoringDepth(double depth) const;
    bool IsExistSoilDepth(double depth) const;

    // The analysis depth: the entered depth, else the standard's; a blank
    // calcDepth is filled with it.
    double GetMaxDepthAnalyze(const CDataRef* ref);
    // Stresses of one slot of this ground alone (no plan, no surcharge).
    void CalcSgmv(const CDataRef* ref, int slot);
    // Stresses of the slots of the type whose motion is chosen.
    void CalcSgmv(const CPrmQuake& quake, const CDataRef* ref);

    // The clear steps of a judgement run; all also drops entered N and Vsi.
    void ClearSoil(int all);
    void ClearLiquid();
    void ClearDE();
    // Soil values, seismic coefficients and stresses of this ground alone.
    void CalcSoil(CCoreCommon* common, CData* data);
    void CalcLiquid(CCoreCommon* common, CData* data);
    void CalcAveN();
    void CalcVsi(CDataRef* ref);
    void CalcTG(CDataRef* ref);
    // Khg0 and Khg (or Amax under the building standards) of every slot of
    // the standard, from the ground type and the earthquake conditions.
    void CalcKhg(const CPrmQuake& quake, CDataRef* ref);
    void CalcKhgOld(const CPrmQuake& quake, CDataRef* ref);
    void CalcKhgRoadH24(const CPrmQuake& quake, CDataRef* ref);
    void CalcKhgArch(const CPrmQuake& quake);
    // The H / Vs term of a layer for TG, blank below the base depth.
    static void SetHVs(tagSOIL& layer, double base);
    // Depth of the base ground in the layers' frame; strict: only the layer
    // chosen as base ground counts, else the deepest layer stands in.
    double GetBaseGroundOffset(bool strict) const;
    // The same below the surveyed surface.
    double GetBaseGround(bool strict) const;
    // The largest PL of the slots; blank when none.
    double GetMaxPL() const;
    double GetMaxDepthCalcPL(const CDataRef* = nullptr) const { return 20.0; }

    // Reads a boring log of the exchange XML format into this ground (new
    // boring rows and layers appended); false, with nothing changed, when the
    // file cannot be read.
    bool OpenXML(const CString& path, int depthMode, int waterMode);
    static double getDTDVersion(CXMLLiteParse& xml);

    // Boring log and FL distribution of this ground. The rectangles of the
    // Draw calls are device units, those of the parts MM_HIMETRIC units.
    // SetDrawInfo completes the layout; false when the window or the N axis
    // leaves none (the drawings then draw nothing).
    bool SetDrawInfo(CRect rect, tagBORINGDRAWINFO& info, int bPrint, int bTallHeader) const;
    bool SetDrawInfoTest(CRect rect, tagBORINGDRAWINFO& info, int bPrint, int bTallHeader) const;
    void DrawBoring(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, double depthCut, int bPrint, int bTallHeader) const;
    void DrawBoringTest(
        CDC* pDC, CRect rect, tagBORINGDRAWINFO info, double depthCut, int bPrint, int bTallHeader) const;
    void DrawFrame(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint) const;
    void DrawFrameTest(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint) const;
    void DrawRod(CDC* pDC, CRect rect, tagBORINGDRAWINFO info) const;
    void DrawDepth(CDC* pDC, CRect rect, tagBORINGDRAWINFO info) const;
    void DrawDepthTest(CDC* pDC, CRect rect, tagBORINGDRAWINFO info) const;
    void DrawPiller(CDC* pDC, CRect rect, tagBORINGDRAWINFO info) const;
    void DrawPillerTest(CDC* pDC, CRect rect, tagBORINGDRAWINFO info) const;
    void DrawWater(CDC* pDC, CRect rect, tagBORINGDRAWINFO info) const;
    void DrawN(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, double depthCut) const;
    // FL of the judged quake slots of the type: types 0..4 and 9 with two
    // series, 5..8 with three; other types draw nothing.
    void DrawFL(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const;
    void DrawFLGeneral(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const;
    void DrawFLRoadH24(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const;
    // One series; markKind 0 hollow circles, 1 filled squares, 2 filled
    // triangles.
    void DrawFLdata(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, COLORREF colour, const CPrmLiquid* series,
        int markKind, int bPrint) const;

    // The FL result window opened for this ground; the ground owns it.
    CWnd* pFLresDlg() const { return m_pFLresDlg.get(); }
    void SetFLresDlg(std::unique_ptr<CWnd> window);
    void CloseFLresDlg() { m_pFLresDlg.reset(); }

    CPrmLiquid* pLiquid(int slot) const;
    CPrmResultDE* pResDE(int slot) const;
    CPrmTest* pTest() const { return m_pTest; }
    void SetTest(CPrmTest* test) { m_pTest = test; }

    int& bCalcSoil() { return m_bCalcSoil; }
    int& bCalcLiquid() { return m_bCalcLiquid; }
    int& bCalcDE() { return m_bCalcDE; }
    int& bConfirm() { return m_bConfirm; }
    int& bInvalid() { return m_bInvalid; }
    int& AnaID() { return m_nAnaID; }
    int& ID() { return m_nID; }
    int& boringID() { return m_nBoringID; }
    CString& name() { return m_strName; }
    CGeoMapBL& BL() { return m_BL; }
    CTime& timeStart() { return m_timeStart; }
    CTime& timeEnd() { return m_timeEnd; }
    double& H() { return m_dH; }
    double& digL() { return m_dDigL; }
    CString& remark() { return m_strRemark; }
    double& hwReal() { return m_dHwReal; }
    double& hw() { return m_dHw; }
    CPrmBoring& boring() { return m_boring; }
    CPrmSoil& soil() { return m_soil; }
    int& baseGroundID() { return m_nBaseGroundID; }
    int& bInpDepth() { return m_bInpDepth; }
    double& calcDepth() { return m_dCalcDepth; }
    int& calcNa() { return m_nCalcNa; }
    int& reserved1() { return m_nReserved[0]; }
    int& reserved2() { return m_nReserved[1]; }
    int& reserved3() { return m_nReserved[2]; }
    int& bInpN() { return m_bInpN; }
    int& bInpVsi() { return m_bInpVsi; }
    int& bInpGround() { return m_bInpGround; }
    int& bInpKhg0() { return m_bInpKhg0; }
    int& bInpKhg() { return m_bInpKhg; }
    int& bInpAmax() { return m_bInpAmax; }
    double& TG() { return m_dTG; }
    int GetGround() const { return m_nGround; }
    void SetGround(int ground) { m_nGround = ground; }
    int& Ground() { return m_nGround; }
    int& bSoft() { return m_bSoft; }
    double& depthSoft() { return m_dDepthSoft; }
    double& Khg0(int slot) { return m_dKhg0[slot]; }
    double& Khg(int slot) { return m_dKhg[slot]; }
    double& Amax(int slot) { return m_dAmax[slot]; }

    const CPrmBoring& boring() const { return m_boring; }
    const CPrmSoil& soil() const { return m_soil; }
    double hw() const { return m_dHw; }
    int bConfirm() const { return m_bConfirm; }
    int AnaID() const { return m_nAnaID; }
    int ID() const { return m_nID; }
    const CString& name() const { return m_strName; }
    double depthSoft() const { return m_dDepthSoft; }
    double H() const { return m_dH; }
    double calcDepth() const { return m_dCalcDepth; }
    int calcNa() const { return m_nCalcNa; }
    int bSoft() const { return m_bSoft; }
    int bInpN() const { return m_bInpN; }
    int bInpVsi() const { return m_bInpVsi; }
    int bInpGround() const { return m_bInpGround; }
    int baseGroundID() const { return m_nBaseGroundID; }
    double TG() const { return m_dTG; }
    double Khg0(int slot) const { return m_dKhg0[slot]; }
    double Khg(int slot) const { return m_dKhg[slot]; }
    double Amax(int slot) const { return m_dAmax[slot]; }

private:
    bool setDrawInfo(CRect rect, tagBORINGDRAWINFO& info, int bPrint, int bTallHeader, bool test) const;
    static void fitNarrowColumns(int W, tagBORINGDRAWINFO& info, bool test);
    void drawBoring(
        CDC* pDC, CRect rect, tagBORINGDRAWINFO info, double depthCut, int bPrint, int bTallHeader, bool test) const;
    void drawFrame(CDC* pDC, CRect rect, const tagBORINGDRAWINFO& info, int bPrint, bool test) const;
    void drawPiller(CDC* pDC, CRect rect, const tagBORINGDRAWINFO& info, const COLORREF colours[3]) const;
    void drawFLFigure(
        CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader, bool threeSeries) const;
    void clearFields();
    void setKhg(int slot, double khg0, double cz);
    void loadFields(CArchive& ar, int version);

    bool m_bModify = false;
    int m_bCalcSoil;
    int m_bCalcLiquid;
    int m_bCalcDE;
    int m_bConfirm;
    int m_bInvalid;
    int m_nAnaID;
    int m_nID;
    int m_nBoringID;
    CString m_strName;
    CGeoMapBL m_BL;
    CTime m_timeStart;
    CTime m_timeEnd;
    double m_dH; // ground elevation of the boring, m
    double m_dDigL; // boring length, m
    CString m_strRemark;
    double m_dHwReal; // measured groundwater depth, m
    double m_dHw; // groundwater depth used in the calculation, m
    CPrmBoring m_boring;
    CPrmSoil m_soil;
    CPrmTest* m_pTest = nullptr; // the point's tests; not owned
    int m_nBaseGroundID;
    int m_bInpDepth;
    double m_dCalcDepth;
    int m_nCalcNa;
    int m_nReserved[3];
    int m_bInpN;
    int m_bInpVsi;
    int m_bInpGround;
    int m_bInpKhg0;
    int m_bInpKhg;
    int m_bInpAmax;
    double m_dTG; // ground period, s
    int m_nGround;
    int m_bSoft;
    double m_dDepthSoft;
    std::unique_ptr<CWnd> m_pFLresDlg;
    std::unique_ptr<CPrmLiquid> m_pLiquid[QUAKE_SLOT_COUNT];
    std::unique_ptr<CPrmResultDE> m_pResDE[QUAKE_SLOT_COUNT];
    double m_dKhg0[QUAKE_SLOT_COUNT];
    double m_dKhg[QUAKE_SLOT_COUNT];
    double m_dAmax[QUAKE_SLOT_COUNT];
    int m_nType = -1;
};
