#pragma once
// CCore: the document core: everything a project file carries (common
// conditions, analysis points, hazard data, estimate data, map settings,
// display and print records) and the transient objects that drawing and
// printing use. The façade CManageCore owns the one core of the program.
#include "countermeasure/estimate/EstyManager.h"
#include "framework/Array.h"
#include "framework/Bitmap.h"
#include "framework/Rect.h"
#include "map/GeoMap.h"
#include "model/CoreCommon.h"
#include "model/CoreHazard.h"
#include "model/CoreLiquid.h"
#include "model/CoreMeasure.h"
#include "model/PrintInfo.h"
#include "model/ShowInfo.h"
#include "outside/word/WordServer.h"

#include <memory>
#include <vector>

class CCADDataMain;
class CData;
class CDataRef;
class CDLine;
class CDrawInfo;
class CGeoMapXY;
class CGeoMapXYPoly;
class CGeoMapXYPolyArray;
class CInsAll3;
class CPrmAnapack;
class CPrmLiquid;
class CPrmMeasure;
class CGdReportWriter;
class CMeasureReportWriter;
class CWnd;
class CXmlNodeEx;
struct PolyRegion;
struct tagSOIL;
struct tagBORING;
struct tagRESULTDE;
struct ReportGround;
class CPrmLiqRes;

class CCore
{
public:
    CCoreCommon m_CoreCommon;
    CCoreLiquid m_CoreLiquid;
    CCoreHazard m_CoreHazard;
    CCoreMeasure m_CoreMeasure;
    CEstyManager m_EstyManager;
    CGeoMap m_GeoMap;
    tagSHOWINFO m_ShowInfo;
    tagPRINTINFO m_PrintInfo;
    tagPRINTITEM m_PrintItem;
    CInsAll3* m_pInsAll = nullptr; // borrowed by the report code while printing
    CStringArray m_PrintStr;
    static constexpr int BITMAP_COUNT = 8;
    CBitmap m_Bitmap[BITMAP_COUNT];
    // Report state that lives between the sections of one run.
    std::unique_ptr<CWordServer> m_pWord; // replaced by every PrintWord
    bool m_bFirstSection = false; // the next stability section needs no page break
    bool m_bSlicePageBreak = false;
    bool m_bNoJudge = false; // no listed row of the result table is judged
    // Folder of the print forms and Word templates; empty: PrnFiles beside
    // the program.
    CString m_strPrnFolder;

    CCore() = default;
    CCore(const CCore&) = delete;
    CCore& operator=(const CCore&) = delete;

    void Init();
    // The project body (CoreStore.cpp); Load reads into the core as it is
    // and throws CArchiveException on a damaged body.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    // The case list, the display and print records are not copied.
    void Copy(const CCore* other);
    bool IsSame(const CCore* other) const;
    bool IsValid() const;
    bool IsModify() const;

    int GetType() const { return m_CoreCommon.m_PrmQuake.type; }
    // Every analysis point to the current standard, then ChangeQuake.
    void ChangeReference();
    // The printed earthquake levels follow the chosen ones.
    void ChangeQuake();
    bool IsSelAnalyze() const { return m_CoreLiquid.m_PrmAnalyzeArray.IsSelAnalyze(); }
    void CalcLiquidAll(CData* data, bool updatePlan, bool keepInputs);
    bool CheckLiquidAll(CData* data, bool updatePlan, CStringArray& names);
    void SetPrintStr(int index, const CString& text);

    // Plan map (CoreMap.cpp). The mouse handlers take the view's draw info,
    // the key flags and the device point.
    void LButtonDown(CDrawInfo*, UINT, CPoint) { }
    void LButtonUp(CDrawInfo*, UINT, CPoint) { }
    void MButtonUp(CDrawInfo*, UINT, CPoint) { }
    void RButtonDown(CDrawInfo*, UINT, CPoint) { }
    void RButtonUp(CDrawInfo*, UINT, CPoint) { }
    void MButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseMove(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseWheel(CDrawInfo* di, UINT flags, short delta, CPoint pt);
    // Fits the view to the printed paper at the print scale, centred on the
    // print origin.
    void SetShowAllSize(CDrawInfo* di);
    // Fits the view to every image, shape and coordinate layer.
    void SetShowAllShapes(CDrawInfo* di);
    // The printed map sheet (map/CorePrintSheet.cpp). A print centre never
    // placed (the zone origin) stands for the middle of the job: its
    // analysis points, mesh and zoning areas, else the map view's centre.
    CGeoMapXY GetPrintCenter() const;
    // The centre the map view shows: the map's own, or, while it was never
    // placed (the zone origin, kilometres from any job), the middle of the
    // job as the printed sheet has it.
    CGeoMapXY GetViewCenter() const;
    // The plane extent of the points, mesh and zoning areas; false when the
    // job has none of them.
    bool GetJobRange(CGeoMapXY& lo, CGeoMapXY& hi) const;
    // Empty when something of the job lies on the printed sheet (or the job
    // has nothing to place); otherwise the message that tells the user the
    // sheet will show none of it.
    CString CheckPrintSheet() const;
    // Clips every background layer to the hazard mesh, after the user agreed.
    void ShapeClipping();
    void CalcHazard(CData* data);
    // Gives every element the nearest valid analysis point inside it.
    void CalcHazard(CPrmElementArray* elements);
    void SetDIScale(CDrawInfo* di);

    // The view's drawing (map/CoreDraw.cpp): sets the draw info's origin to
    // the map centre and its scale, then draws what the display mode asks
    // for: a plan map, the boring view, or the active case's section or the
    // selected countermeasure's figure, into the device rectangle.
    void Draw(CDrawInfo* di, CData* data);
    // Layout of the boring-log view of a device rectangle height h: pixels
    // per metre p, the last whole metre v, the bottom edge b (at least
    // minBottom) and the depth D shown (5 to 100 m).
    struct BoringLayout
    {
        double p = 0;
        int v = 0;
        int b = 0;
        int depth = 0;
    };
    BoringLayout GetBoringLayout(int height, int minBottom) const;

    // Plan-map views (map/CorePlanMap.cpp): complete drawings of the map of
    // the common conditions, the boring view and the hazard map.
    void DrawCommon(CDrawInfo* di, CData* data);
    void DrawLiquid(CDrawInfo* di, CData* data);
    void DrawHazard(CDrawInfo* di, CData* data);
    void DrawZoningTopo(CDrawInfo* di, CData* data) { DrawZoningLayer(di, data, 0); }
    void DrawZoningExam(CDrawInfo* di, CData* data) { DrawZoningLayer(di, data, 1); }
    void DrawZoningPossible(CDrawInfo* di, CData* data) { DrawZoningLayer(di, data, 2); }
    void DrawZoningText(CDrawInfo*, CData*) { }
    void DrawMesh(CDrawInfo* di, CData* data);
    void DrawMeshUse(CDrawInfo* di, CData* data);
    void DrawTerritory(CDrawInfo* di, CData* data);
    void DrawElement(CDrawInfo* di, CData* data);
    void DrawBackground(CDrawInfo* di, CData* data, int level);
    void DrawGrid(CDrawInfo* di);
    void DrawCenter(CDrawInfo* di, CData* data);
    void DrawBL0(CDrawInfo* di, CData* data);
    void DrawPrintSize(CDrawInfo* di, CData* data);
    void DrawModel(CDrawInfo* di, CData* data, CPrmAnapack* point);

    // Analysis points and primitives of the plan map (map/CorePlace.cpp,
    // map/CorePrimitive.cpp).
    void DrawPlace(CDrawInfo* di, CData* data);
    void DrawPlacePL(CDrawInfo* di, CData* data);
    void DrawAnalyzePoint(CDrawInfo* di, CDC* dc, int x, int y, int radius, COLORREF colour, bool selected);
    void DrawAnalyzePointInvalid(CDrawInfo* di, CDC* dc, int x, int y, int radius, COLORREF colour, bool selected);
    void DrawAnalyzeText(CDC* dc, int x, int y, int offset, int halo, COLORREF colour, const CString& text);
    static void TextOutBorder(CDC* dc, int x, int y, const CString& text, int halo, COLORREF haloColour);
    void DrawPolyInnerText(CDrawInfo* di, CData* data, const CGeoMapXYPoly* poly);
    void DrawLine(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2);
    void DrawRect(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2);
    void DrawRectFill(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2, COLORREF colour);
    void DrawPoly(CDrawInfo* di, CData* data, CGeoMapXYPoly* poly, bool highlight, const CGeoMapXYPoly* selected,
        int editStart, int editCount);
    void DrawPolyLine(CDrawInfo* di, CData* data, CGeoMapXYPoly* poly, bool highlight, const CGeoMapXYPoly* selected,
        int editStart, int editCount);
    void SetPolyRegion(CDrawInfo* di, const CGeoMapXYPoly* poly, PolyRegion& region, bool build);
    void DrawRectHandle(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2);

    // Legends, scale bar and north arrow (map/CoreLegend.cpp).
    CRect GetLegendRect(CDrawInfo* di, int width, int height, int position, int adjust) const;
    void DrawLegendScale(CDrawInfo* di, CData* data);
    void DrawLegendNorth(CDrawInfo* di, CData* data);
    void DrawLegendPL(CDrawInfo* di, CData* data);
    void DrawLegendZoningTopo(CDrawInfo* di, CData* data);
    void DrawLegendZoningExam(CDrawInfo* di, CData* data);
    void DrawLegendZoningPossible(CDrawInfo* di, CData* data);
    void DrawLegendZoningInfluence(CDrawInfo* di, CData* data);
    CRect GetLegendZoningRect(CDrawInfo* di, int kind, const CUIntArray* list) const;

    // SXF export of the plan map (map/CoreCad.cpp). SaveCAD asks for the
    // file and shows a failure; SaveCADTo writes a chosen file and gives
    // what went wrong in error.
    bool SaveCAD(CDrawInfo* di, CData* data);
    bool SaveCADTo(const CString& path, CDrawInfo* di, CData* data, CString* error = nullptr);
    // The plan map as a CAD drawing on the printed sheet, at the print
    // scale (the map's own scale is back afterwards).
    void BuildCAD(CCADDataMain* cad, CDrawInfo* di, CData* data);
    void CadHazardPolyArray(CCADDataMain* cad, CDrawInfo* di, int kind);
    CDLine GetLegendZoningRectCAD(CCADDataMain* cad, int kind, const CUIntArray* list) const;

    // Reports (dunmarrow/report). Print lays one report group into the
    // layout object handed over by SetInsAll; PrintWord writes it as a Word
    // document and returns nonzero when the document was saved.
    void SetInsAll(CInsAll3* layout) { m_pInsAll = layout; }
    void Print(CData* data);
    void PrintTitle(CData* data);
    void PrintCover(CData* data, int kind);
    void PrintGyokan(int n);
    static void SetGraphNameExtent(CInsAll3* layout, const CString& name, const CString& extent);
    int PrintWord(CData* data, const CString& path);
    // Why the report of the print settings cannot be written for Word (the
    // text PrintWord shows), or empty when it can: known before a file is
    // asked for.
    CString WordOutProblem() const;
    // Why the map sheets are not written to Word, as the user is told.
    static CString MapSheetsHaveNoWord();
    void PrintTitleWord(CData* data);
    void PrintCoverWord(CData* data, int kind);
    // Stability reports after liquefaction (report/stability): the input
    // data of the active case's liquefaction stability calculation and its
    // load tables, which take and return the page's line count.
    void PrintAntei0Tikei(CData* data);
    void PrintAntei0TikeiWord(CData* data);
    int PrintLoadSub(int condition, int lineCount);
    int PrintLoadSub2(int condition, int lineCount);
    int PrintLoadSubWord(int condition, int lineCount);
    int PrintLoadSubWord2(int condition, int lineCount);
    // The slip-circle search range of calculation state 0 or 1.
    void PrintAnteiEnkoRange(CData* data, int state);
    void PrintAnteiEnkoRangeWord(CData* data, int state);
    // The critical circles of the liquefaction calculation and of the
    // overall calculation with the countermeasures.
    void PrintAntei0Calc(CData* data);
    void PrintAntei0CalcWord(CData* data);
    void PrintAnteiAllResult(CData* data);
    void PrintAnteiAllResultWord(CData* data);
    // The placed countermeasures of the overall stability report.
    void PrintAnteiAllMeasurePos(CData* data);
    void PrintAnteiAllMeasurePosWord(CData* data);
    // The circles a stability result lists, per side, with the planned
    // safety factor.
    void PrintAnteiResultList(CData* data, int index);
    void PrintAnteiResultListWord(CData* data, int index);
    // The slice tables of the circle a case keeps for printing, for result
    // 0 or 1 (report/stability/slice).
    void PrintSliceTotalPrint(CData* data, int result);
    void PrintSliceTotalPrintWord(CData* data, int result, int summaryOnly);
    void PrintSliceGridPrint(CData* data, int result);
    void PrintSliceGridPrintWord(CData* data, int result);
    void PrintSliceInfoPrint(CData* data, int result);
    void PrintSliceInfoPrintWord(CData* data, int result);
    void PrintSliceLoadPrint(CData* data, int result);
    void PrintSliceLoadPrintWord(CData* data, int result);
    void PrintSliceLiquidPrint(CData* data, int result);
    void PrintSliceLiquidPrintWord(CData* data, int result);
    // Countermeasure reports (report/countermeasure): the selected
    // countermeasure of the active case when it is of the type and holds a
    // result, else null.
    CPrmMeasure* GetReportMeasure(int type) const;
    void PrintGD(CData* data);
    void PrintGDWord(CData* data);
    void printGD(CGdReportWriter& out, CData* data);
    void PrintArw(CData* data);
    void PrintArwWord(CData* data);
    void printArw(CMeasureReportWriter& out, CData* data);
    void printArwConditions(CMeasureReportWriter& out, CPrmMeasure& measure);
    void printArwLoads(CMeasureReportWriter& out, CPrmMeasure& measure);
    void printArwEmbedment(CMeasureReportWriter& out, CPrmMeasure& measure);
    void PrintArwFrameAnalysis(CData* data);
    void PrintArwFrameAnalysisWord(CData* data);
    void printArwFrameAnalysis(CMeasureReportWriter& out, CData* data);
    void PrintSCP(CData* data);
    void PrintSCPWord(CData* data);
    void printSCP(CMeasureReportWriter& out, CData* data);
    // Renders a named figure of the Word reports into its figure bitmap.
    void DrawGraph(CDataRef* ref, const CString& name, CRect canvas);
    // The canvas in pixels of the summary's boring figure in Word, 32 mm
    // wide beside the table as on paper and `heightMm` high, drawn at 288
    // dpi ("一覧FL図", and "一覧FL図2" followed by "_" and the top of its
    // depth window in m for a continuation page).
    static CRect EntireFigureCanvas(int heightMm);
    CString GetPrnFolder() const;

    // Text helpers of the report sections (CoreReportText.cpp, report/).
    static CString getNoStr(int i);
    void getAryLiquid(CPrmAnapack* point, CArray<CPrmLiquid*>& list) const;
    void setPrintDbl(int slot, double value, int decimals, const CString& blank);
    void setPrintSpace(int first, int last);
    void setWordDbl(const CString& field, double value, int decimals, const CString& blank);
    void addWordDbl(const CString& cell, int row, double value, int decimals, const CString& blank);
    // The value with the decimals; "-  " when blank.
    static CString GetStrHyphen(double value, int decimals);
    static CString getJudgeStr(int judge);
    static CString getAreaName(const CString& zone);
    static bool isQuake3(int type);
    // The chosen levels' names into slots 207, 209 and 211 that head the
    // level columns of the printed tables, for every standard.
    void setQuakeName(int type);
    // The Word twin: the chosen levels' names into the fields "地震動名１"
    // to "地震動名３" that head the level columns of the Word tables.
    void setQuakeNameWord(int type);

    // Sections of the liquefaction report of the selected point.
    void PrintCz(CData* data, int type, int quakeChoice);
    void PrintCzWord(CData* data, int type, int quakeChoice);
    void PrintTG(CData* data, int type, int quakeChoice);
    void PrintTGWord(CData* data, int type, int quakeChoice);
    void PrintKhg(CData* data, int type, int quakeChoice);
    void PrintKhgWord(CData* data, int type, int quakeChoice);
    void PrintLiqResult(CData* data, int type, int quakeChoice);
    void PrintLiqResultWord(CData* data, int type, int quakeChoice);
    void PrintSgmv(CData* data, int type, int quakeChoice);
    void PrintSgmvWord(CData* data, int type, int quakeChoice);
    void PrintL(CData* data, int type, int quakeChoice);
    void PrintL_Quake(CData* data, int type);
    void PrintL_RoadH24(CData* data, int type, int) { PrintL_Quake(data, type); }
    void PrintLWord(CData* data, int type, int quakeChoice);
    void PrintLWord_Quake(CData* data, int type);
    void PrintLWord_RoadH24(CData* data, int type, int) { PrintLWord_Quake(data, type); }
    void PrintR(CData* data, int type, int quakeChoice);
    void PrintR_Quake(CData* data, int type);
    void PrintR_RoadH24(CData* data, int type, int) { PrintR_Quake(data, type); }
    void PrintR_RoadH29(CData* data, int type);
    void PrintR_River(CData* data, int type);
    void PrintRWord(CData* data, int type, int quakeChoice);
    void PrintRWord_Quake(CData* data, int type);
    void PrintRWord_RoadH24(CData* data, int type, int) { PrintRWord_Quake(data, type); }
    void PrintRWord_River(CData* data, int type);
    void PrintFL(CData* data, int type, int quakeChoice);
    void PrintFL_Quake(CData* data, int type);
    void PrintFL_RoadH24(CData* data, int type, int) { PrintFL_Quake(data, type); }
    void PrintFLWord(CData* data, int type, int quakeChoice);
    void PrintFLWord_Quake(CData* data, int type);
    void PrintFLWord_RoadH24(CData* data, int type, int) { PrintFLWord_Quake(data, type); }
    void PrintPL(CData* data, int type, int quakeChoice);
    void PrintPLWord(CData* data, int type, int quakeChoice);
    void PrintPL_Quake(CData* data, int type);
    void PrintPL_RoadH24(CData* data, int type, int) { PrintPL_Quake(data, type); }
    void PrintPLWord_Quake(CData* data, int type);
    void PrintPLWord_RoadH24(CData* data, int type, int) { PrintPLWord_Quake(data, type); }
    void PrintListFL(CData* data, int type, int quakeChoice);
    void PrintListFL_Quake(CData* data, int type);
    void PrintListFL_RoadH24(CData* data, int type, int) { PrintListFL_Quake(data, type); }
    void PrintListFLWord(CData* data, int type, int quakeChoice);
    void PrintListFLWord_Quake(CData* data, int type);
    void PrintListFLWord_RoadH24(CData* data, int type, int) { PrintListFLWord_Quake(data, type); }
    void PrintListAveFL(CData* data, int type, int quakeChoice);
    void PrintListAveFL_Quake(CData* data, int type);
    void PrintListAveFL_RoadH24(CData* data, int type, int) { PrintListAveFL_Quake(data, type); }
    void PrintListAveFLWord(CData* data, int type, int quakeChoice);
    void PrintListAveFLWord_Quake(CData* data, int type);
    void PrintListAveFLWord_RoadH24(CData* data, int type, int) { PrintListAveFLWord_Quake(data, type); }
    void PrintDE(CData* data, int type, int quakeChoice) { printDEPair(data, type, quakeChoice, false); }
    void PrintDEWord(CData* data, int type, int quakeChoice) { printDEPairWord(data, type, quakeChoice, false); }
    void PrintDE_Water(CData* data, int type, int quakeChoice) { printDEPair(data, type, quakeChoice, true); }
    void PrintDEWord_Water(CData* data, int type, int quakeChoice) { printDEPairWord(data, type, quakeChoice, true); }
    void PrintDE_Quake(CData* data, int type);
    void PrintDE_RoadH24(CData* data, int type, int) { PrintDE_Quake(data, type); }
    void PrintDEWord_Quake(CData* data, int type);
    void PrintDEWord_RoadH24(CData* data, int type, int) { PrintDEWord_Quake(data, type); }
    // Report drivers of the selected point, one per design standard.
    void PrintRoad(CData* data) { printRoadFamily(data, 0); }
    void PrintSewer(CData* data) { printRoadFamily(data, 1); }
    void PrintWater(CData* data) { printRoadFamily(data, 2); }
    void PrintRoadWord(CData* data) { printRoadFamilyWord(data, 0); }
    void PrintSewerWord(CData* data) { printRoadFamilyWord(data, 1); }
    void PrintWaterWord(CData* data) { printRoadFamilyWord(data, 2); }
    void PrintRoadH24(CData* data) { printLevelFamily(data, 5); }
    void PrintRiver(CData* data) { printLevelFamily(data, 6); }
    void PrintSewerH26(CData* data) { printLevelFamily(data, 7); }
    void PrintRoadH29(CData* data) { printLevelFamily(data, 8); }
    void PrintRoadH24Word(CData* data) { printLevelFamilyWord(data, 5); }
    void PrintRiverWord(CData* data) { printLevelFamilyWord(data, 6); }
    void PrintSewerH26Word(CData* data) { printLevelFamilyWord(data, 7); }
    void PrintRoadH29Word(CData* data) { printLevelFamilyWord(data, 8); }
    void PrintArch(CData* data) { printArchDriver(data, false); }
    void PrintArch2019(CData* data) { printArchDriver(data, true); }
    void PrintArchWord(CData* data);
    void PrintDcy_Arch(CData* data, int type, int quakeChoice) { printDcy(data, type, quakeChoice, false); }
    void PrintDcy_Arch2019(CData* data, int type, int quakeChoice) { printDcy(data, type, quakeChoice, true); }
    void PrintDcyWord_Arch(CData* data, int type, int quakeChoice) { printDcyWord(data, type, quakeChoice, false); }
    void PrintDcyWord_Arch2019(CData* data, int type, int quakeChoice) { printDcyWord(data, type, quakeChoice, true); }
    // The summary of the selected point for one earthquake level, general
    // and building standards (report/summary).
    void PrintEntire(CData* data, int level);
    void PrintEntireWord(CData* data, int level);
    void PrintEntireArch(CData* data, int level);
    void PrintEntireArchWord(CData* data, int level);
    // The earthquake levels that hold results under a standard, in print order.
    static std::vector<int> summaryLevels(int type);
    void getEntirePageStr(CPrmAnapack* point, CString& head, CString& row, CString& layerEnd);
    // The analysis-conditions report: the point list and the index list
    // (report/analysis).
    void PrintKaiseki(CData* data);
    void PrintKaisekiWord(CData* data);
    void printKaisekiPL(CData* data);
    void printKaisekiPLWord(CData* data);
    void printKaisekiPL2(CData* data);
    void printKaisekiPL2Word(CData* data);
    // The two levels of a two-level index list and what its head shows.
    struct KaisekiTwoLevels
    {
        bool road = false, arch = false, perHundred = false, cz = false;
        int u = 0, v = 1, count = 0, one = 0;
        CString head;
    };
    KaisekiTwoLevels kaisekiTwoLevels(CData* data) const;
    // The rows of an index list: the page limit and the levels shown.
    struct KaisekiRows
    {
        int limit;
        std::vector<int> levels;
        bool amax, perHundred;
    };
    void printKaisekiRows(const CString& form, const CString& header, const CString& rowBlock, const KaisekiRows& rows);
    void printKaisekiRowsWord(const CString& table, const CString& seismic, const KaisekiRows& rows);
    // The map views ticked for printing, one page each (report/analysis).
    void PrintGamen(CData* data);
    void printEntireOf(CData* data, int level, bool arch);
    void printEntireWordOf(CData* data, int level, bool arch);
    void printEntireTable(CPrmAnapack& point, const CPrmLiquid* liquid, const CString& form, bool arch);
    void printEntireTableWord(CPrmAnapack& point, const CPrmLiquid* liquid, bool arch, CDataRef* ref);
    // Point pages the reports share (report/point).
    void printNdata(CPrmAnapack* point, const CString& form);
    void printNdataWord(CPrmAnapack* point, const CString& prefix);
    void setSoilN(int k, const tagSOIL& soil, double depth);
    void setSoilNWord(int k, const tagSOIL& soil, double depth);
    void printCond(CPrmAnapack* point, CDataRef* ref);
    void printCondWord(CPrmAnapack* point, CDataRef* ref);
    void printSoil(CPrmAnapack* point, CPrmQuake* quake);
    void printSoilWord(CPrmAnapack* point, CPrmQuake* quake);
    void printTest(CPrmAnapack* point);
    void printTestWord(CPrmAnapack* point);
    void printJiban(CPrmAnapack* point);
    void printJibanWord(CPrmAnapack* point);
    // The ground-height block; prefix names the Word blocks of the report.
    void printGround(CPrmAnapack* point, const ReportGround& ground);
    void printGroundWord(CPrmAnapack* point, const ReportGround& ground, const CString& prefix);
    // The outside map program (map/CoreGeolume.cpp). One exchange: the
    // request written beside the registered program, the program run until
    // the user closes it, the map files its result lists added as shape
    // layers. 1 when a result was read.
    int LinkVelkoGeolume(CWnd* mainWnd);
    // Writes folder + "Request.xml" (folder ends in a separator); 0 when
    // it cannot be written.
    int WriteXml(const CString& folder);
    // Loads the map files a result lists; the selected area's path when at
    // least one file was listed.
    CString ReadXmlMapFile(CXmlNodeEx* root);

private:
    void InvalidateView();
    // Rows of the resistance-ratio tables of the three-level standards.
    void printRQuakeRows(CData* data, int type, const CString& form, bool withC2);
    void printRQuakeWordRows(CData* data, int type, const CString& table, bool river);
    // Hands the rendered FL figures to the Word document; their holders are
    // left empty.
    void insertFLFigures();
    // The DE section of the level pair of Road (water false) or Water.
    void printDEPair(CData* data, int type, int quakeChoice, bool water);
    void printDEPairWord(CData* data, int type, int quakeChoice, bool water);
    // R, FL and DE of one level of a DE row into three slots or fields,
    // emptied when the level has no row there; gives the row back.
    const tagRESULTDE* setDESlots(int first, const tagRESULTDE* e);
    const tagRESULTDE* setDEFields(const CString& digit, const tagRESULTDE* e, const CString& blank);
    // The report of Road, Sewer or Water; the sections follow the point pages.
    void printRoadFamily(CData* data, int type);
    void printRoadFamilyWord(CData* data, int type);
    void printLevelFamily(CData* data, int type);
    void printLevelFamilyWord(CData* data, int type);
    // The building standards' report and the pages only they have.
    void printArchDriver(CData* data, bool edition2019);
    void printArchSoil(CPrmAnapack* point, bool edition2019, bool csb);
    void printArchSoilWord(CPrmAnapack* point, bool csb);
    void printArchFL(CPrmAnapack* point, CDataRef* ref, int quakeChoice, bool edition2019, bool csb);
    void printArchFLWord(CPrmAnapack* point, CDataRef* ref, int quakeChoice, bool csb);
    void printDcy(CData* data, int type, int quakeChoice, bool edition2019);
    void printDcyWord(CData* data, int type, int quakeChoice, bool edition2019);
    // The settlement values of one boring row in column 1 or 2.
    void printDcyRowOf(const CPrmLiqRes* result, const tagBORING* row, int column, bool edition2019);
    void printDcyRowWordOf(const CPrmLiqRes* result, const tagBORING* row, int rowIndex, int column, bool edition2019);
    // The report driver of the design standard, after the title page.
    void printDetail(CData* data);
    void printDetailWord(CData* data);
    // The soil-test table; grainHead heads the grain-size column, and in
    // Word each page's table may close with the note.
    void printTestTable(CPrmAnapack* point);
    void printTestTableWord(CPrmAnapack* point, bool closeEachPage);
    void DrawMeasure(CDrawInfo* di, CData* data);
    void drawMeasureOne(CDrawInfo* di, CData* data);
    void DrawBoring(CPrmAnapack* point, CDrawInfo* di, CData* data, CPrmMeasure* measure);
    void DrawArw(CPrmMeasure* measure, CDrawInfo* di, CData* data);
    void DrawErase(CDrawInfo* di, CData* data);
    void DrawZoningLayer(CDrawInfo* di, CData* data, int kind);
    void DrawPolyAny(CDrawInfo* di, CData* data, CGeoMapXYPoly* poly, bool highlight, const CGeoMapXYPoly* selected,
        int editStart, int editCount, bool fill);
};
