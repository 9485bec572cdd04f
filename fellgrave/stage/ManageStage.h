#pragma once
// CManageStage: the liquefaction tool's command controller. The main frame
// turns every workflow step and dialog request into one call here: the call
// creates the command dialog, gives it the core (or the part it edits) and
// shows it; when the dialog sends its close message the frame calls the
// matching close operation, which deletes the dialog and, for a confirmed
// edit, has the core recompute what the edit invalidates. The controller
// also routes clicks on the section to the open editors, draws their rubber
// bands, and runs the terrain imports and the exports.
//
// Each modeless dialog lives in one owned slot from its open operation to
// its close operation. Opening a command whose slot is occupied brings the
// open dialog to the top and answers as that open answers.
#include "framework/Point.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "geometry/DPoint.h"

#include <array>
#include <memory>

class CCase;
class CDialog;
class CDrawInfo;
class CManageCore;
class CWnd;

class CManageStage
{
public:
    // The slots, in their declared order.
    enum Slot {
        SLOT_LEGEND_SCALE,
        SLOT_LEGEND_PL,
        SLOT_COMMON_BACKGROUND,
        SLOT_LIQUID_PLACE,
        SLOT_LIQUID_RESULT,
        SLOT_LIQUID_DE, // reduction factor or ground displacement
        SLOT_HAZARD_LEGEND,
        SLOT_HAZARD_ZONING,
        SLOT_HAZARD_TOPO,
        SLOT_HAZARD_POSSIBLE,
        SLOT_HAZARD_MESH,
        SLOT_HAZARD_GROUND,
        SLOT_HAZARD_TERRITORY,
        SLOT_EDIT_SHAPE,
        SLOT_EDIT_SLOPE,
        SLOT_LOAD,
        SLOT_ARC,
        SLOT_ARC_PASSLINE,
        SLOT_ARC_PASSLINE_NOT,
        SLOT_ARC_AREA_POLYGON,
        SLOT_ANTEI0_CRACK,
        SLOT_INPUT_CRACK_LINE,
        SLOT_FL_AREA,
        SLOT_FL_VALUE,
        SLOT_GENERAL_SOIL_RL,
        SLOT_MEASURE_MTD_SET,
        SLOT_MEASURE_MTD_DEPTH,
        SLOT_MEASURE_SCP_SPEC,
        SLOT_MEASURE_SCP_DASETU,
        SLOT_MEASURE_SCP_RESULT,
        SLOT_MEASURE_GD_SPEC,
        SLOT_MEASURE_GD_RESULT,
        SLOT_MEASURE_ARW_HAICHI,
        SLOT_MEASURE_ARW_SOIL,
        SLOT_MEASURE_ARW_GROUND,
        SLOT_MEASURE_ARW_SELECT,
        SLOT_MEASURE_ARW_RESULT,
        SLOT_ANTEI_ALL_MES,
        SLOT_PRINT_INFO,
        SLOT_PRINT_MAP_INFO,
        SLOT_COUNT
    };

    CManageStage();
    // Frees the dialogs still open (the frame closes them all before).
    ~CManageStage();
    CManageStage(const CManageStage&) = delete;
    CManageStage& operator=(const CManageStage&) = delete;

    void SetManageCore(CManageCore* core) { m_pManageCore = core; }
    CManageCore* GetManageCore() const { return m_pManageCore; }
    CCase* GetActiveCase() const;
    // The dialog in a slot; null when the slot is empty.
    CDialog* GetSlot(Slot slot) const { return m_slots[size_t(slot)].get(); }

    // --- Common commands
    long CmdCommonJobsite();
    long CmdCommonReference();
    long CmdCommonQuake();
    long CmdCommonCoord(bool& linkGeolume);
    long CmdCommonBackground(CWnd* parent);
    long CmdCommonBackgroundClose(UINT result);
    long CmdCommonUseFunc();

    // --- Liquefaction commands
    long CmdLiquidPlace(CWnd* parent);
    long CmdLiquidPlaceClose(UINT result);
    long CmdLiquidBoring();
    long CmdLiquidSoil();
    long CmdLiquidKh();
    long CmdLiquidFlPos(CWnd* parent);
    long CmdLiquidFlPosClose();
    long CmdLiquidGround();
    long CmdLiquidJudgeSet();
    long CmdLiquidResult(CWnd* parent);
    long CmdLiquidResultClose(UINT result);
    long CmdLiquidDe(CWnd* parent);
    long CmdLiquidDeClose(UINT result);
    long CmdLiquidDcy(CWnd* parent);
    long CmdLiquidDcyClose(UINT result);
    long CmdRefreshLiquidResult();
    long CmdRefreshHazardGround();

    // --- Hazard-map commands
    long CmdHazardLegend(CWnd* parent);
    long CmdHazardLegendClose(UINT result);
    long CmdHazardZoning(CWnd* parent);
    long CmdHazardZoningClose(UINT result);
    long CmdHazardTopo(CWnd* parent);
    long CmdHazardTopoClose(UINT result);
    long CmdHazardPossible(CWnd* parent);
    long CmdHazardPossibleClose(UINT result);
    long CmdHazardMesh(CWnd* parent);
    long CmdHazardMeshClose(UINT result);
    long CmdHazardGround(CWnd* parent);
    long CmdHazardGroundClose(UINT result);
    long CmdHazardTerritory(CWnd* parent);
    long CmdHazardTerritoryClose(UINT result);
    long CmdHazardPolyClose(UINT result);
    void AfterHazardStageClose();

    // --- Legends
    long CmdSetLegendScale(CWnd* parent);
    long CmdSetLegendPL(CWnd* parent);
    long CmdSetLegendClose(UINT result, int page);

    // --- Print, figure and help windows
    long CmdPrintInfo(CWnd* parent);
    long CmdPrintInfoClose(UINT result);
    long CmdPrintMapInfo(CWnd* parent, int mode);
    long CmdPrintMapInfoClose(UINT result);
    long CmdPrintSelect(CWnd* parent);
    long CmdPrintAll(CWnd* parent);
    long CmdListShowFL(CWnd* parent, int index);
    long CmdListCloseFL(int index);
    long MouseUseDlgShow();
    long CmdLinkVelkoGeolume(CWnd* parent);

    // --- Settings
    long SetCommonCoord();
    long SetCommonAngleScale();
    long SetLiquidPL();
    long SetHazardTopo();
    long SetHazardExam();
    long SetHazardPossible();
    long SetHazardInfluence();
    long SetDrawInfo();
    long SetArchCsb();
    long SetArchTauL();
    long SetBoring();
    long SetBackUp(CWnd* frame);
    void SetTankaData();
    // 1 when the project's unit prices were altered and kept.
    long SetTankaDataCurrent();
    long SetArwSteel();
    long CmdMeasureDrawDetailSet();

    // --- Cross-section and stability commands
    long CmdMeasureCaseEdit(bool handOver);
    long CmdMeasureGeoEditOpen(CWnd* parent, bool handOver);
    long CmdMeasureGeoEditClose(UINT result);
    long CmdMeasureGeoSlopeOpen(CWnd* parent);
    long CmdMeasureGeoSlopeClose(UINT result);
    long CmdMeasureGeoSlopeBaseReset();
    long CmdMeasureGeoPolygon();
    long CmdMeasureGeoSoil(bool handOver);
    long CmdMeasureGeoLoadOpen(CWnd* parent);
    long CmdMeasureGeoLoadClose(UINT result);
    long CmdMeasureCond(bool handOver);
    long CmdMeasureArcOpen(CWnd* parent, int arc);
    long CmdMeasureArcClose(UINT result, int arc);
    long CmdMeasureArcPasslineOpen(CWnd* parent, int arc);
    long CmdMeasureArcPasslineClose(UINT result, int arc);
    long CmdMeasureArcPasslineNotOpen(CWnd* parent, int arc);
    long CmdMeasureArcPasslineNotClose(UINT result, int arc);
    long CmdMeasureArcAreaPolygonOpen(CWnd* parent, int arc);
    long CmdMeasureArcAreaPolygonClose(UINT result, int arc);
    long CmdMeasureResult(int arc);
    long CmdMeasureFlAreaOpen(CWnd* parent);
    long CmdMeasureFlAreaClose(UINT result);
    long CmdMeasureFlValueOpen(CWnd* parent);
    long CmdMeasureFlValueClose(UINT result);
    long CmdMeasureRlValueOpen(CWnd* parent);
    long CmdMeasureRlValueClose(UINT result);
    long CmdMeasureCrackOpen(CWnd* parent);
    long CmdMeasureCrackClose(UINT result);
    long CmdMeasureCrackLineOpen(CWnd* parent);
    long CmdMeasureCrackLineClose(UINT result);
    long CmdAnaArange(CWnd* parent);
    long CmdAnaArangeClose(UINT result);

    // --- Countermeasure commands
    long CmdMeasureMtdSel(CWnd* parent);
    long CmdMeasureMtdSelClose(UINT result);
    long CmdMeasureMtdDepth(CWnd* parent);
    long CmdMeasureMtdDepthClose(UINT result);
    long CmdMeasureScpSpec(CWnd* parent);
    long CmdMeasureScpSpecClose(UINT result);
    long CmdMeasureScpSpace(CWnd* parent);
    long CmdMeasureScpSpaceClose(UINT result);
    long CmdMeasureScpResult(CWnd* parent);
    long CmdMeasureScpResultClose(UINT result);
    long CmdMeasureGdSpec(CWnd* parent);
    long CmdMeasureGdSpecClose(UINT result);
    long CmdMeasureGdResult(CWnd* parent);
    long CmdMeasureGdResultClose(UINT result);
    long CmdMeasureArwHaichi(CWnd* parent);
    long CmdMeasureArwHaichiClose(UINT result);
    long CmdMeasureArwSoil(CWnd* parent);
    long CmdMeasureArwSoilClose(UINT result);
    long CmdMeasureArwWeight(CWnd* parent);
    long CmdMeasureArwWeightClose(UINT result);
    long CmdMeasureArwBase(CWnd* parent);
    long CmdMeasureArwBaseClose(UINT result);
    long CmdMeasureArwResult(CWnd* parent);
    long CmdMeasureArwResultClose(UINT result);
    // Deep mixing has no dialogs: these do nothing and answer 0.
    long CmdMeasureMixSpec(CWnd*) { return 0; }
    long CmdMeasureMixSpecClose(UINT) { return 0; }
    long CmdMeasureMixLoad(CWnd*) { return 0; }
    long CmdMeasureMixLoadClose(UINT) { return 0; }
    long CmdMeasureMixGround(CWnd*) { return 0; }
    long CmdMeasureMixGroundClose(UINT) { return 0; }
    long CmdMeasureMixSup(CWnd*) { return 0; }
    long CmdMeasureMixSupClose(UINT) { return 0; }
    long CmdMeasureMixResult(CWnd*) { return 0; }
    long CmdMeasureMixResultClose(UINT) { return 0; }

    // --- Mouse routing and rubber bands
    void ReceiveClickPosition(double x, double y, int shift);
    CDPointM GetEditMousePos(CDPointM point, UINT flags);
    void DrawMouseMove(CDPointM cursor);
    void DrawFlAreaHdl(CDPointM cursor);
    void drawVline(CDPointM cursor);
    bool IsLoadDlg() const;
    bool IsArcDlg() const;
    bool IsArcPolygonDlg() const;
    bool IsArcPasslineDlg() const;
    bool IsArcPasslineNotDlg() const;
    bool IsEditShapeDlg() const;
    bool IsFlAreaDlg() const;
    bool IsCrackLineDlg() const;
    bool IsFlValueDlg() const;
    bool IsArwHaichiDlg() const;
    bool IsAnaArangeDlg() const;
    bool IsCalibrateDlg() const { return false; }
    void SetCmdPosLoadDlg(double x, double y, int shift);
    void SetCmdPosArcDlg(double x, double y);
    void SetCmdPosArcPolygonDlg(double x, double y);
    void SetCmdPosArcPasslineDlg(double x, double y, int shift);
    void SetCmdPosArcPasslineNotDlg(double x, double y, int shift);
    void SetCmdEditShapeDlg(double x, double y, int shift);
    void SetCmdFlAreaDlg(double x, double y, int shift);
    void SetCmdCrackLineDlg(double x, double y, int shift);
    void SetCmdFlValueDlg(double x, double y, int shift);
    void SetCmdArwHaichiDlg(double x, double y, int shift);
    void SetCmdAnaArangeDlg(double x, double y, int shift);
    void SetCmdCalibrateDlg(double, double, int) { }
    // Plan-map mouse: to the first open dialog that takes it, else the core.
    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void LButtonUp(CDrawInfo* di, UINT flags, CPoint pt);
    void RButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void RButtonUp(CDrawInfo* di, UINT flags, CPoint pt);
    void MButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void MButtonUp(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseMove(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseWheel(CDrawInfo* di, UINT flags, short delta, CPoint pt);

    // --- Imports and exports
    long CmdMenuARNLoad();
    long CmdMenuCadLoad();
    long CmdMenuXmlLoad();
    long CmdCommonImport(int kind);
    long CmdMenuXmlOut();
    long CmdMenuCadOutMeasure();
    long CmdMenuCadOut(CDrawInfo* di);
    long CmdInportXmlDirect(const CString& path);
    long CmdInportXmlMerge(const CString& path, CString& notes);

private:
    template <class T> T* Get(Slot slot) const;
    // The open dialog brought to the top: true when the slot was occupied.
    bool RaiseOpen(Slot slot) const;
    // Creates the dialog (fed by the caller) into its slot and shows it.
    template <class T, class Feed> T* OpenModeless(Slot slot, CWnd* parent, Feed feed);
    // The ordinary open: the dialog given the core; answers 0.
    template <class T> long OpenWithCore(Slot slot, CWnd* parent);
    // Empties the slot; the dialog goes at once, its widget in the event loop.
    void Release(Slot slot);
    bool IsVisible(Slot slot) const;

    // Empties the slot; 1 for a confirmed close.
    long CloseOnly(Slot slot, UINT result);
    long CloseHazard(Slot slot, UINT result);
    long CloseMeasure(Slot slot, UINT result, UINT message);
    long CloseArcChild(Slot slot, UINT result, int arc, UINT message);
    // A type without its dialog ("未作成").
    static void NotBuilt();
    // The harbour standard's judgement is not made in this tool: its
    // judgement dialogs say so instead of opening.
    static void HarbourNotJudged();

    void recalcMeasure(int id);
    void calcSelMeasure(CCase* target);
    bool checkMeasure();
    bool checkLiquidAll(bool planOnly);
    void updateRef(int type);
    static void SendMain(UINT message);

    CManageCore* m_pManageCore = nullptr;
    std::array<std::unique_ptr<CDialog>, SLOT_COUNT> m_slots;
};
