// The common, liquefaction, hazard-map, legend, print and settings commands.
#include "dialogs/countermeasure/EstyArwSteelListDlg.h"
#include "dialogs/countermeasure/EstyTankaMainDlg.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "dialogs/countermeasure/PrintAllDlg.h"
#include "dialogs/countermeasure/PrintSelectDlg.h"
#include "dialogs/liquefaction/CmdLiquidDcyArchDlg.h"
#include "dialogs/liquefaction/CmdLiquidDeDlg.h"
#include "dialogs/liquefaction/CmdLiquidInputDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/project/CmdCommonBackgroundDlg.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CmdCommonQuakeDlg.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/CmdHazardLegendDlg.h"
#include "dialogs/project/CmdHazardMeshDlg.h"
#include "dialogs/project/CmdHazardPossibleDlg.h"
#include "dialogs/project/CmdHazardTerritoryDlg.h"
#include "dialogs/project/CmdHazardTopoDlg.h"
#include "dialogs/project/CmdHazardZoningDlg.h"
#include "dialogs/project/SetHazardDlg.h"
#include "dialogs/project/SetLegendDlg.h"
#include "dialogs/project/SetSettingsDlg.h"
#include "dialogs/reference/RefLiquidResultFigureDlg.h"
#include "dialogs/reference/RefMouseUseDlg.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/WidgetPeer.h"
#include "map/GeoMap.h"
#include "model/Data.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "countermeasure/PrmMeasure.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStageSlots.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace {

// Passed to SendMain by the input and result commands once their checks have passed. It reports
// that a command ran, not that a value changed.
constexpr UINT kLiquidEdited = WM_APP + 0x0A;
// Sent after the boring settings and the display-condition dialog close, on Cancel as well as OK.
constexpr UINT kRedraw = WM_APP + 0x0E;

// Runs a modal dialog; true after OK.
bool RunModal(CDialog& dlg) { return dlg.DoModal() == IDOK; }

// The result dialog of a design-standard type; null for type 4.
std::unique_ptr<CCmdLiquidResultBaseDlg> ResultDialog(int type, CWnd* parent)
{
    // The class chosen here and the id from ResultIdd must belong to the same type, because
    // CmdLiquidResult creates the one with the other. A new type therefore needs a case here and
    // an entry there. Numbers outside 0 to 9 also end in the null answer.
    switch (type) {
    case 0:
        return std::make_unique<CCmdLiquidResultRoadDlg>(parent);
    case 1:
        return std::make_unique<CCmdLiquidResultSewerDlg>(parent);
    case 2:
        return std::make_unique<CCmdLiquidResultWaterDlg>(parent);
    case 3:
        return std::make_unique<CCmdLiquidResultArchDlg>(parent);
    case 5:
        return std::make_unique<CCmdLiquidResultRoadH24Dlg>(parent);
    case 6:
        return std::make_unique<CCmdLiquidResultRiverDlg>(parent);
    case 7:
        return std::make_unique<CCmdLiquidResultSewerH26Dlg>(parent);
    case 8:
        return std::make_unique<CCmdLiquidResultRoadH29Dlg>(parent);
    case 9:
        return std::make_unique<CCmdLiquidResultArch2019Dlg>(parent);
    default:
        return nullptr;
    }
}

UINT ResultIdd(int type)
{
    // Indexed directly by the standard type: type 6 gives 5372. Type 4 holds 0, and the range test
    // gives 0 for negative types and for 10 upwards instead of reading past the table. The array
    // size and the 10 in the test must change together.
    static const UINT idd[10] = {5105, 5106, 5107, 5108, 0, 5155, 5372, 8074, 8076, 8085};
    return type >= 0 && type < 10 ? idd[type] : 0;
}

// These two types get the Arch variants of the Kh and ground dialogs, and they are the ones
// CmdLiquidDcy lets through to its displacement dialog.
bool IsArchType(int type) { return type == 3 || type == 9; }

// With no selected analysis point: the message, false.
bool CheckSelected(const CManageCore* core)
{
    if (core->m_Core.IsSelAnalyze())
        return true;
    AfxMessageBox(CString(u"解析地点が選択されていません。"), MB_OK);
    return false;
}

// With the common input incomplete: the message naming what is missing, false.
bool CheckCommon(const CManageCore* core)
{
    const CCoreCommon& common = core->m_Core.m_CoreCommon;
    if (common.IsCalcCommon())
        return true;
    // GetError supplies the text after the line break, so the user sees which entries are missing
    // and not merely that some are.
    AfxMessageBox(CString(u"入力されていない値があります。\n") + common.GetError(), MB_OK);
    return false;
}

// With a layer whose γt2 is below γw: the message, false.
bool CheckWeight(const CManageCore* core)
{
    const CCore& c = core->m_Core;
    // The test compares against the γw of the common input, so it comes after CheckCommon in
    // ResultChecks. With γw 9.8, a layer of γt2 9.5 has an effective weight of -0.3 and stops the
    // command; 9.8 exactly passes.
    if (!c.m_CoreLiquid.m_PrmAnalyzeArray.IsExistGmt2dUnderZero(c.m_CoreCommon.m_PrmQuake.gmw))
        return true;
    AfxMessageBox(
        CString(u"有効重量が γ't2<0 となっております。\nγt2≧γw になるように単位体積重量を見直してください。"), MB_OK);
    return false;
}

// The checks of the result, reduction-factor and displacement commands;
// the wait cursor shows from after the point check to the command's end.
bool ResultChecks(const CManageCore* core, std::optional<CWaitCursor>& wait)
{
    if (!CheckSelected(core))
        return false;
    // The cursor object lives in the caller's optional, not in this function: a local one would be
    // destroyed on return, before the caller has built its dialog. It stays empty when the point
    // check fails.
    wait.emplace();
    // The short circuit means at most one message appears, and the weights are not examined until
    // the common input is complete.
    return CheckCommon(core) && CheckWeight(core);
}

// The designs at an analysis point that still hold a result, one
// "case - improvement spec" line each, in case and list order.
std::vector<const CPrmMeasure*> DesignedAtPoints(CCaseArray& cases)
{
    // The pointers are borrowed from the cases' own measure lists, so they hold only while no
    // measure is removed or replaced. CmdLiquidPlaceClose reads them again after the recalculation
    // to see which designs have been cleared since.
    std::vector<const CPrmMeasure*> designed;
    for (const auto& c : cases)
        for (const auto& m : c->m_measures)
            if (m->IsAtPoint() && !m->IsCalcClear())
                designed.push_back(m.get());
    return designed;
}

} // namespace

// --- Common commands

long CManageStage::CmdCommonJobsite()
{
    CCmdCommonJobsiteDlg dlg;
    // The dialog is given the address of the project's own job-site data. CmdCommonUseFunc edits
    // the same object, and neither command starts a recalculation.
    dlg.SetPrmJobsite(&m_pManageCore->m_Core.m_CoreCommon.m_PrmJobsite);
    return RunModal(dlg) ? 1 : 0;
}

long CManageStage::CmdCommonReference()
{
    CCore& core = m_pManageCore->m_Core;
    // The type has to be read before the dialog opens, because the dialog works on the object that
    // holds the standard and the old value could not be recovered after OK.
    const int before = core.GetType();
    CCmdCommonReferenceDlg dlg;
    dlg.SetPrmQuake(&core.m_CoreCommon.m_PrmQuake);
    if (!RunModal(dlg))
        return 0;
    // A new standard needs its own judgement objects at every point; the
    // old standard's results go with them.
    if (core.GetType() != before) {
        // Going from type 0 to type 5 runs both calls; confirming type 5 again skips them. They
        // must come before CalcLiquidAll, which would otherwise work with the previous standard's
        // judgement objects.
        core.ChangeReference();
        core.m_CoreLiquid.Clear();
    }
    // This runs even when the standard is unchanged, since OK may have altered other values.
    // Wherever a command calls both, CalcLiquidAll precedes recalcMeasure, so the designs are
    // renewed from current liquefaction results.
    m_pManageCore->CalcLiquidAll(true, false);
    recalcMeasure(WM_CLOSE_STANDARD);
    return 1;
}

long CManageStage::CmdCommonQuake()
{
    // The factory picks the dialog class for the current standard. A null answer means there is
    // none for that type, and the command ends before any data is touched.
    std::unique_ptr<CCmdCommonQuakeBaseDlg> dlg = CCmdCommonQuakeBaseDlg::Make(m_pManageCore->m_Core.GetType());
    if (!dlg) {
        NotBuilt();
        return 0;
    }
    dlg->SetManageCore(m_pManageCore);
    dlg->SetPrmQuake(&m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake);
    if (!RunModal(*dlg))
        return 0;
    checkLiquidAll(false); // a notice: the recalculation follows in any case
    m_pManageCore->CalcLiquidAll(true, false);
    recalcMeasure(WM_CLOSE_QUAKE);
    m_pManageCore->m_Core.ChangeQuake();
    return 1;
}

long CManageStage::CmdCommonCoord(bool& linkGeolume)
{
    CCmdCommonCoordDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    const bool ok = RunModal(dlg);
    // Written after Cancel too, so the caller receives the link choice separately from the return
    // value and must look at both.
    linkGeolume = dlg.IsLinkGeolume();
    return ok ? 1 : 0;
}

long CManageStage::CmdCommonBackground(CWnd* parent)
{
    // While this dialog occupies its slot, the plan-map handlers offer it left presses and
    // releases ahead of every other receiver.
    return OpenWithCore<CCmdCommonBackgroundDlg>(SLOT_COMMON_BACKGROUND, parent);
}

long CManageStage::CmdCommonBackgroundClose(UINT result) { return CloseOnly(SLOT_COMMON_BACKGROUND, result); }

long CManageStage::CmdCommonUseFunc()
{
    CCmdCommonUseFuncDlg dlg;
    dlg.SetPrmJobsite(&m_pManageCore->m_Core.m_CoreCommon.m_PrmJobsite);
    return RunModal(dlg) ? 1 : 0;
}

// --- Liquefaction commands

long CManageStage::CmdLiquidPlace(CWnd* parent) { return OpenWithCore<CCmdLiquidPlaceDlg>(SLOT_LIQUID_PLACE, parent); }

long CManageStage::CmdLiquidPlaceClose(UINT result)
{
    // The window goes away whatever the answer. Only result 1 counts as accepted and leads on to
    // the recalculation.
    Release(SLOT_LIQUID_PLACE);
    if (result != 1)
        return 0;
    CCaseArray& cases = m_pManageCore->m_Core.m_CoreMeasure.m_CaseArray;
    // The list has to be taken before the recalculation. Afterwards a design that has just lost
    // its result looks the same as one that was never computed.
    const std::vector<const CPrmMeasure*> before = DesignedAtPoints(cases);
    m_pManageCore->CalcLiquidAll(false, true);
    recalcMeasure(WM_CLOSE_POINT_PLACE);
    // A design whose point is gone has lost its result: the user is told
    // which ones to compute again rather than finding them empty.
    CString lost;
    // Keeps the order of the list. If A and B had results and only B is clear now, the message
    // shows the single line "・B"; if none was lost, the text stays empty and no box appears.
    for (const CPrmMeasure* m : before)
        if (m->IsCalcClear())
            lost += CString(u"\n・") + m->name;
    if (!lost.IsEmpty())
        AfxMessageBox(CString(u"解析地点が削除されたため、以下の改良仕様の計算結果が解除されました。\n"
                              u"解析地点を指定し直して再計算してください。")
                + lost,
            MB_OK);
    return 1;
}

long CManageStage::CmdLiquidBoring()
{
    // Asked before the dialog is built, so without a selected point the user gets the message
    // alone and the command answers 0.
    if (!CheckSelected(m_pManageCore))
        return 0;
    CCmdLiquidBoringDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    if (!RunModal(dlg))
        return 0;
    m_pManageCore->CalcLiquidAll(true, true);
    recalcMeasure(WM_CLOSE_BORING);
    return 1;
}

long CManageStage::CmdLiquidSoil()
{
    if (!CheckSelected(m_pManageCore))
        return 0;
    const int type = m_pManageCore->m_Core.GetType();
    // Types 0 to 3 and 5 to 9 share one soil dialog. Type 4 and numbers above 9 are turned away
    // with different notices, before anything can be edited or recalculated.
    if (type == 4) {
        HarbourNotJudged();
        return 0;
    }
    if (type > 9) {
        NotBuilt();
        return 0;
    }
    CCmdLiquidSoilDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    if (!RunModal(dlg))
        return 0;
    m_pManageCore->CalcLiquidAll(false, true);
    recalcMeasure(WM_CLOSE_SOIL_DATA);
    return 1;
}

long CManageStage::CmdLiquidKh()
{
    // The point is checked first, so one message at a time is shown. Leaving here also skips the
    // kLiquidEdited message at the end.
    if (!CheckSelected(m_pManageCore) || !CheckCommon(m_pManageCore))
        return 0;
    const int type = m_pManageCore->m_Core.GetType();
    long answer = 0;
    if (type == 4) {
        HarbourNotJudged();
    } else {
        std::unique_ptr<CCmdLiquidKhDlg> dlg;
        // Both variants are held through the base class, so the setup and the recalculation below
        // are written once for them.
        if (IsArchType(type))
            dlg = std::make_unique<CCmdLiquidKhArchDlg>();
        else
            dlg = std::make_unique<CCmdLiquidKhDlg>();
        dlg->SetManageCore(m_pManageCore, false);
        dlg->SetStandardType(type);
        if (RunModal(*dlg)) {
            m_pManageCore->CalcLiquidAll(true, true);
            recalcMeasure(WM_CLOSE_STRATA);
            answer = 1;
        }
    }
    // Reached after OK, after Cancel and after the type 4 notice alike. The return value alone
    // tells them apart: 1 after a confirmed edit, otherwise 0.
    SendMain(kLiquidEdited);
    return answer;
}

long CManageStage::CmdLiquidFlPos(CWnd*)
{
    CPrmAnalyzeArray& points = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    CCmdLiquidJudgeCondDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    // The dialog receives the whole array together with the selected index, so it is not tied to a
    // single point object.
    dlg.SetPrmAnalyzeArray(&points, points.GetSelIndex());
    if (!RunModal(dlg))
        return 0;
    // Only the liquefaction results are renewed here; the designs are not recalculated by this
    // command.
    m_pManageCore->CalcLiquidAll(true, true);
    return 1;
}

// CmdLiquidFlPos runs its dialog modally on the stack, so no slot has to be released here.
long CManageStage::CmdLiquidFlPosClose() { return 0; }

long CManageStage::CmdLiquidGround()
{
    if (!CheckSelected(m_pManageCore) || !CheckCommon(m_pManageCore))
        return 0;
    // Takes the same path as CmdLiquidKh: the type 4 notice or a dialog chosen by IsArchType, a
    // recalculation on OK, and kLiquidEdited sent in either case.
    const int type = m_pManageCore->m_Core.GetType();
    long answer = 0;
    if (type == 4) {
        HarbourNotJudged();
    } else {
        std::unique_ptr<CCmdLiquidGroundDlg> dlg;
        if (IsArchType(type))
            dlg = std::make_unique<CCmdLiquidGroundArchDlg>();
        else
            dlg = std::make_unique<CCmdLiquidGroundDlg>();
        dlg->SetManageCore(m_pManageCore);
        dlg->SetStandardType(type);
        if (RunModal(*dlg)) {
            m_pManageCore->CalcLiquidAll(false, true);
            recalcMeasure(WM_CLOSE_GROUND_TYPE);
            answer = 1;
        }
    }
    SendMain(kLiquidEdited);
    return answer;
}

long CManageStage::CmdLiquidJudgeSet()
{
    // Opens without asking for a selected point or complete common input, and for any standard.
    CCmdLiquidJudgeSetDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    if (!RunModal(dlg))
        return 0;
    m_pManageCore->CalcLiquidAll(false, true);
    recalcMeasure(0x80D5);
    return 1;
}

long CManageStage::CmdLiquidResult(CWnd* parent)
{
    // An open window is only brought forward. The checks below are not repeated, and no second
    // dialog replaces the one in the slot.
    if (GetSlot(SLOT_LIQUID_RESULT))
        return RaiseOpen(SLOT_LIQUID_RESULT) ? 1 : 0;
    // Tested ahead of ResultChecks, so that under type 4 the user is not asked to complete input
    // for a result that cannot be shown.
    if (m_pManageCore->m_Core.GetType() == 4) {
        HarbourNotJudged();
        return 0;
    }
    std::optional<CWaitCursor> wait;
    if (!ResultChecks(m_pManageCore, wait))
        return 0;
    SendMain(kLiquidEdited);
    const int type = m_pManageCore->m_Core.GetType();
    std::unique_ptr<CCmdLiquidResultBaseDlg> dlg = ResultDialog(type, parent);
    // A type above 9 ends here as well, with the slot still empty.
    if (!dlg)
        return 0; // type 4 has no result dialog
    // The plain pointer is taken before the move, because dlg is null afterwards. From then on the
    // slot owns the dialog, and raw is valid as long as the slot keeps it.
    CCmdLiquidResultBaseDlg* raw = dlg.get();
    m_slots[SLOT_LIQUID_RESULT] = std::move(dlg);
    // Set before Create, so the dialog already has its core when its window is built.
    raw->SetManageCore(m_pManageCore);
    raw->Create(ResultIdd(type), parent);
    raw->ShowWindow(SW_SHOW);
    return 1;
}

long CManageStage::CmdLiquidResultClose(UINT)
{
    Release(SLOT_LIQUID_RESULT);
    return 0;
}

long CManageStage::CmdLiquidDe(CWnd* parent)
{
    // This slot is shared with CmdLiquidDcy. Whichever of the two windows is open is the one
    // raised by either command, and they cannot be open together.
    if (GetSlot(SLOT_LIQUID_DE))
        return RaiseOpen(SLOT_LIQUID_DE) ? 1 : 0;
    std::optional<CWaitCursor> wait;
    if (!ResultChecks(m_pManageCore, wait))
        return 0;
    SendMain(kLiquidEdited);
    const int type = m_pManageCore->m_Core.GetType();
    // Types 0 and 2 have dialogs of their own, and 5 to 8 share one.
    if (type == 0)
        OpenWithCore<CCmdLiquidDeRoadDlg>(SLOT_LIQUID_DE, parent);
    else if (type == 2)
        OpenWithCore<CCmdLiquidDeWaterDlg>(SLOT_LIQUID_DE, parent);
    else if (type >= 5 && type <= 8)
        OpenWithCore<CCmdLiquidDeRoadH24Dlg>(SLOT_LIQUID_DE, parent);
    else if (type == 4)
        HarbourNotJudged();
    // The answer is read back from the slot, so a type for which no branch opened a window yields
    // 0.
    return GetSlot(SLOT_LIQUID_DE) ? 1 : 0;
}

long CManageStage::CmdLiquidDeClose(UINT)
{
    Release(SLOT_LIQUID_DE);
    return 0;
}

long CManageStage::CmdLiquidDcy(CWnd* parent)
{
    // A window left open by CmdLiquidDe is found here too and raised in place of a new one.
    if (GetSlot(SLOT_LIQUID_DE))
        return RaiseOpen(SLOT_LIQUID_DE) ? 1 : 0;
    std::optional<CWaitCursor> wait;
    if (!ResultChecks(m_pManageCore, wait))
        return 0;
    SendMain(kLiquidEdited);
    const int type = m_pManageCore->m_Core.GetType();
    if (!IsArchType(type)) {
        // The other standards compute no settlement: the user is told so,
        // not that the dialog is missing.
        const CString title = CData::GetRefTitle(type);
        // Type 4 has its own notice and a type without a title gets the not-built notice, so the
        // sentence below is only ever put together with a real name.
        if (type == 4)
            HarbourNotJudged();
        else if (title.IsEmpty())
            NotBuilt();
        else
            AfxMessageBox(CString(u"選択中の設計基準") + title
                    + CString(u"では、地盤の変位量 Dcy "
                              u"を算出しません。\n（地盤の変位量は建築基礎構造設計指針の基準で算出します。）"),
                MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    OpenWithCore<CCmdLiquidDcyArchDlg>(SLOT_LIQUID_DE, parent);
    return 1;
}

long CManageStage::CmdLiquidDcyClose(UINT)
{
    // Frees the slot shared with CmdLiquidDe, after which either command can open its window
    // again.
    Release(SLOT_LIQUID_DE);
    return 0;
}

long CManageStage::CmdRefreshLiquidResult()
{
    const int type = m_pManageCore->m_Core.GetType();
    if (type == 4)
        return 0;
    // An empty slot gives null and is passed over, so the caller need not know which windows are
    // open. The return value is 0 in every case and carries no information.
    if (auto* result = Get<CCmdLiquidResultBaseDlg>(SLOT_LIQUID_RESULT))
        result->RefreshResult();
    // The reduction-factor dialogs of every family follow the pick.
    if (auto* de = Get<CCmdLiquidDeBaseDlg>(SLOT_LIQUID_DE))
        de->RefreshResult();
    return 0;
}

long CManageStage::CmdRefreshHazardGround()
{
    if (auto* ground = Get<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND))
        ground->ShowSelAnalyze();
    return 0;
}

// --- Hazard-map commands

long CManageStage::CloseHazard(Slot slot, UINT result)
{
    // Must come first: the legend dialog resets its legend pointer while the stage dialog being
    // closed is still in its slot.
    AfterHazardStageClose();
    return CloseOnly(slot, result);
}

void CManageStage::AfterHazardStageClose()
{
    if (auto* legend = Get<CCmdHazardLegendDlg>(SLOT_HAZARD_LEGEND))
        legend->ResetLegendPtr();
}

long CManageStage::CmdHazardLegend(CWnd* parent)
{
    return OpenWithCore<CCmdHazardLegendDlg>(SLOT_HAZARD_LEGEND, parent);
}

long CManageStage::CmdHazardLegendClose(UINT result)
{
    if (result == 1) {
        // Only the first of the three windows found is refreshed, in the order topography,
        // possibility, ground. A cancelled legend refreshes none of them, but its slot is released
        // all the same.
        if (auto* topo = Get<CCmdHazardTopoDlg>(SLOT_HAZARD_TOPO))
            topo->RefreshLegendCtrl();
        else if (auto* possible = Get<CCmdHazardPossibleDlg>(SLOT_HAZARD_POSSIBLE))
            possible->RefreshLegendCtrl();
        else if (auto* ground = Get<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND))
            ground->ShowSelAnalyze();
    }
    Release(SLOT_HAZARD_LEGEND);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdHazardZoning(CWnd* parent)
{
    return OpenWithCore<CCmdHazardZoningDlg>(SLOT_HAZARD_ZONING, parent);
}

// The zoning, topography, possibility, mesh and ground windows close through CloseHazard, so the
// legend dialog is reset with each. The territory window has its own closing steps instead.
long CManageStage::CmdHazardZoningClose(UINT result) { return CloseHazard(SLOT_HAZARD_ZONING, result); }

long CManageStage::CmdHazardTopo(CWnd* parent) { return OpenWithCore<CCmdHazardTopoDlg>(SLOT_HAZARD_TOPO, parent); }

long CManageStage::CmdHazardTopoClose(UINT result) { return CloseHazard(SLOT_HAZARD_TOPO, result); }

long CManageStage::CmdHazardPossible(CWnd* parent)
{
    return OpenWithCore<CCmdHazardPossibleDlg>(SLOT_HAZARD_POSSIBLE, parent);
}

long CManageStage::CmdHazardPossibleClose(UINT result) { return CloseHazard(SLOT_HAZARD_POSSIBLE, result); }

long CManageStage::CmdHazardMesh(CWnd* parent) { return OpenWithCore<CCmdHazardMeshDlg>(SLOT_HAZARD_MESH, parent); }

long CManageStage::CmdHazardMeshClose(UINT result) { return CloseHazard(SLOT_HAZARD_MESH, result); }

long CManageStage::CmdHazardGround(CWnd* parent)
{
    return OpenWithCore<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND, parent);
}

long CManageStage::CmdHazardGroundClose(UINT result)
{
    const long answer = CloseHazard(SLOT_HAZARD_GROUND, result);
    // CmdListShowFL opens figures only while the ground dialog is there, so the figures are closed
    // along with it.
    m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.DialogFLFigureClose();
    return answer;
}

long CManageStage::CmdHazardTerritory(CWnd* parent)
{
    // Returns 0 whether a window was raised or newly opened; success cannot be read from the
    // answer.
    if (RaiseOpen(SLOT_HAZARD_TERRITORY))
        return 0;
    CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
    OpenModeless<CCmdHazardTerritoryDlg>(SLOT_HAZARD_TERRITORY, parent, [&](CCmdHazardTerritoryDlg& d) {
        d.SetManageCore(m_pManageCore);
        d.SetPrmElementArray(&hazard.m_PrmElementArray);
    });
    return 0;
}

long CManageStage::CmdHazardTerritoryClose(UINT result)
{
    Release(SLOT_HAZARD_TERRITORY);
    CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
    // The pointer in use goes back to the project's own array on Cancel as well as OK, and before
    // Invalidate, so the redraw reads the project's data.
    hazard.m_pPrmElementArray = &hazard.m_PrmElementArray;
    m_pManageCore->Invalidate();
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdHazardPolyClose(UINT result)
{
    // The polygon dialog is a child of one of these three, and the first one found is told of its
    // result. With none open, only the return value remains.
    if (auto* zoning = Get<CCmdHazardZoningDlg>(SLOT_HAZARD_ZONING))
        zoning->ClosePolyDlg(result);
    else if (auto* mesh = Get<CCmdHazardMeshDlg>(SLOT_HAZARD_MESH))
        mesh->ClosePolyDlg(result);
    else if (auto* territory = Get<CCmdHazardTerritoryDlg>(SLOT_HAZARD_TERRITORY))
        territory->ClosePolyDlg(result);
    return result == 1 ? 1 : 0;
}

// --- Legends

long CManageStage::CmdSetLegendScale(CWnd* parent)
{
    if (RaiseOpen(SLOT_LEGEND_SCALE))
        return 0;
    CCoreLiquid& liquid = m_pManageCore->m_Core.m_CoreLiquid;
    auto* dlg = OpenModeless<CSetLegendScaleDlg>(SLOT_LEGEND_SCALE, parent, [&](CSetLegendScaleDlg& d) {
        d.SetManageCore(m_pManageCore);
        d.SetDataLegend(parent, &liquid.m_DataLegend, 1);
    });
    // While the dialog is open, the liquefaction data uses the dialog's working legend, so edits
    // can show before they are accepted. That legend belongs to the dialog, so the pointer must be
    // put back before the dialog is released; CmdSetLegendClose does this.
    liquid.m_pDataLegend = dlg->GetWorkLegend();
    return 0;
}

long CManageStage::CmdSetLegendPL(CWnd* parent)
{
    if (RaiseOpen(SLOT_LEGEND_PL))
        return 0;
    CCoreLiquid& liquid = m_pManageCore->m_Core.m_CoreLiquid;
    auto* dlg = OpenModeless<CSetLegendPLDlg>(SLOT_LEGEND_PL, parent, [&](CSetLegendPLDlg& d) {
        d.SetManageCore(m_pManageCore);
        d.SetDataLegend(parent, &liquid.m_DataLegend, 1);
    });
    // Writes the same pointer as CmdSetLegendScale, so the legend dialog opened last supplies the
    // legend in use.
    liquid.m_pDataLegend = dlg->GetWorkLegend();
    return 0;
}

long CManageStage::CmdSetLegendClose(UINT result, int page)
{
    CCoreLiquid& liquid = m_pManageCore->m_Core.m_CoreLiquid;
    // The page value says who closed. These two are the dialogs opened from this stage; any other
    // value belongs to a page of the hazard legend dialog, which closes it itself.
    if (page == CSetLegendScaleDlg::WM_CLOSE_DLG || page == CSetLegendPLDlg::WM_CLOSE_DLG) {
        // Has to happen before Release, which gives up the dialog holding the working legend; in
        // the other order the pointer would briefly refer to a destroyed object.
        liquid.m_pDataLegend = &liquid.m_DataLegend;
        Release(page == CSetLegendScaleDlg::WM_CLOSE_DLG ? SLOT_LEGEND_SCALE : SLOT_LEGEND_PL);
        m_pManageCore->Invalidate();
    } else if (auto* legend = Get<CCmdHazardLegendDlg>(SLOT_HAZARD_LEGEND)) {
        legend->CloseSetDlg(page);
    }
    return result == 1 ? 1 : 0;
}

// --- Print, figure and help windows

long CManageStage::CmdPrintInfo(CWnd* parent) { return OpenWithCore<CPrintInfoDlg>(SLOT_PRINT_INFO, parent); }

long CManageStage::CmdPrintInfoClose(UINT result) { return CloseOnly(SLOT_PRINT_INFO, result); }

long CManageStage::CmdPrintMapInfo(CWnd* parent, int mode)
{
    // A window that is already open is raised as it is; the mode passed in this time does not
    // reach it.
    if (RaiseOpen(SLOT_PRINT_MAP_INFO))
        return 0;
    OpenModeless<CPrintMapInfoDlg>(
        SLOT_PRINT_MAP_INFO, parent, [&](CPrintMapInfoDlg& d) { d.SetManageCore(m_pManageCore, mode); });
    return 0;
}

long CManageStage::CmdPrintMapInfoClose(UINT result)
{
    // The map paper opened by the print items belongs to that dialog.
    if (auto* print = Get<CPrintInfoDlg>(SLOT_PRINT_INFO); print && print->GetMapInfoDlg())
        print->ShowMapInfoDlg(FALSE);
    else
        Release(SLOT_PRINT_MAP_INFO);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdPrintSelect(CWnd*)
{
    CPrintSelectDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    return RunModal(dlg) ? 1 : 0;
}

long CManageStage::CmdPrintAll(CWnd*)
{
    CPrintAllDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    // The dialog's answer is ignored: the command returns 1 after Cancel too, unlike
    // CmdPrintSelect.
    dlg.DoModal();
    return 1;
}

long CManageStage::CmdListShowFL(CWnd* parent, int index)
{
    // The figures belong to the ground dialog's list. Without that dialog the request is dropped
    // silently, as is an index outside the array: with 3 points, 0 to 2 are accepted.
    if (!GetSlot(SLOT_HAZARD_GROUND))
        return 0;
    CPrmAnalyzeArray& points = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    if (index < 0 || index >= points.GetSize())
        return 0;
    CPrmAnapack* point = points.GetAt(index);
    // Each point keeps at most one figure window. An existing one is shown again and raised
    // instead of being built a second time.
    if (CWnd* open = point->pFLresDlg()) {
        open->ShowWindow(SW_SHOW);
        if (QWidget* w = CWidgetPeer::WidgetOf(open))
            w->raise();
        return 0;
    }
    auto dlg = std::make_unique<CRefLiquidResultFigureDlg>(parent);
    CRefLiquidResultFigureDlg* raw = dlg.get();
    raw->SetAnapack(m_pManageCore, point, index);
    raw->SetModal(false);
    // The point takes ownership here. Without the move the dialog would be destroyed when this
    // function returns. The figure is fully set up beforehand, and raw stays usable because the
    // object itself does not move.
    point->Inspet().SetFLresDlg(std::move(dlg));
    raw->Create(CRefLiquidResultFigureDlg::IDD, parent);
    raw->ShowWindow(SW_SHOW);
    return 0;
}

long CManageStage::CmdListCloseFL(int index)
{
    CPrmAnalyzeArray& points = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    if (index < 0 || index >= points.GetSize())
        return 0;
    CPrmAnapack* point = points.GetAt(index);
    if (CWnd* open = point->pFLresDlg()) {
        // Hidden before CloseFLresDlg, since open must not be used once the point has given up its
        // dialog.
        open->ShowWindow(SW_HIDE);
        point->Inspet().CloseFLresDlg();
    }
    return 0;
}

long CManageStage::MouseUseDlgShow()
{
    // The flag is set before ShowDlg, so it already applies when the window appears. If ShowDlg
    // answers false, CloseDlg follows.
    CRefMouseUseDlg::SetPictureFlag(true);
    if (!CRefMouseUseDlg::ShowDlg(m_pManageCore->GetCurrentView()))
        CRefMouseUseDlg::CloseDlg();
    return 0;
}

long CManageStage::CmdLinkVelkoGeolume(CWnd* parent) { return m_pManageCore->m_Core.LinkVelkoGeolume(parent); }

// --- Settings

long CManageStage::SetCommonCoord()
{
    // Works on a temporary map and the system configuration; the open project is not handed to the
    // dialog.
    CGeoMap map;
    CCmdCommonCoordDlg dlg;
    dlg.SetGeoMap(&map, SystemConfig::GetSysLegend().m_nSingle0);
    dlg.DoModal();
    // The dialog's own flag decides, not the value DoModal returns. The zone is stored before
    // UpdateConfig, so the update covers it.
    if (!dlg.IsApplied())
        return 0;
    SystemConfig::SetTypeField(dlg.GetZone());
    SystemConfig::UpdateConfig(2);
    return 1;
}

long CManageStage::SetCommonAngleScale()
{
    // A copy is edited, so the system legend stays as it was unless the dialog reports an edit.
    // CmdSetLegendScale, by contrast, uses the same dialog class on the project's legend.
    CDataLegend legend = SystemConfig::GetSysLegend();
    CSetLegendScaleDlg dlg;
    dlg.SetDataLegend(nullptr, &legend, 0);
    dlg.DoModal();
    if (!dlg.IsEdited())
        return 0;
    SystemConfig::SetSysLegend(legend);
    SystemConfig::UpdateConfig(2);
    return 1;
}

long CManageStage::SetLiquidPL()
{
    // Edited as a local copy too; leaving early simply drops it.
    CDataLegend legend = SystemConfig::GetSysLegend();
    CSetLegendPLDlg dlg;
    dlg.SetDataLegend(nullptr, &legend, 0);
    dlg.DoModal();
    if (!dlg.IsEdited())
        return 0;
    SystemConfig::SetSysLegend(legend);
    return 1;
}

namespace {

// T must be default-constructible and offer SetDataZoning, DoModal and IsEdited. The dialog gets
// the project's own zoning data, so the view is invalidated after every close, while the answer
// depends on IsEdited alone.
template <class T> long RunZoningSetting(CManageCore* core)
{
    T dlg;
    dlg.SetDataZoning(&core->m_Core.m_CoreHazard.m_DataZoning, 0);
    dlg.DoModal();
    core->Invalidate();
    return dlg.IsEdited() ? 1 : 0;
}

} // namespace

// These four commands differ only in the dialog class and all work on the one m_DataZoning.
long CManageStage::SetHazardTopo() { return RunZoningSetting<CSetHazardTopoDlg>(m_pManageCore); }
long CManageStage::SetHazardExam() { return RunZoningSetting<CSetHazardExamDlg>(m_pManageCore); }
long CManageStage::SetHazardPossible() { return RunZoningSetting<CSetHazardPossibleDlg>(m_pManageCore); }
long CManageStage::SetHazardInfluence() { return RunZoningSetting<CSetHazardInfluenceDlg>(m_pManageCore); }

long CManageStage::SetDrawInfo()
{
    CSetDrawInfoDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.DoModal();
    m_pManageCore->Invalidate();
    return dlg.IsEdited() ? 1 : 0;
}

long CManageStage::SetArchCsb()
{
    CSetArchCsbDlg dlg;
    // The dialog is told the current standard and reports the one its data belongs to through
    // GetOptionType, which is read while the dialog object still exists.
    dlg.SetData(&m_pManageCore->m_Data, m_pManageCore->m_Core.GetType());
    if (!RunModal(dlg))
        return 0;
    // The judgement follows the edit only under the standard it belongs to.
    updateRef(dlg.GetOptionType());
    return 1;
}

long CManageStage::SetArchTauL()
{
    CSetArchTauLDlg dlg;
    // Same sequence as SetArchCsb: Cancel ends the command before updateRef, and OK returns 1
    // whether or not the judgement was affected.
    dlg.SetData(&m_pManageCore->m_Data, m_pManageCore->m_Core.GetType());
    if (!RunModal(dlg))
        return 0;
    // The judgement follows the edit only under the standard it belongs to.
    updateRef(dlg.GetOptionType());
    return 1;
}

long CManageStage::SetBoring()
{
    CSetBoringDlg dlg;
    const bool ok = RunModal(dlg);
    SendMain(kRedraw);
    return ok ? 1 : 0;
}

long CManageStage::SetBackUp(CWnd* frame)
{
    CSetBackUpDlg dlg;
    // The dialog runs even when frame is null, because it is the left operand; only the timer
    // handling is skipped then.
    if (!RunModal(dlg) || !frame)
        return 0;
    // The old timer is stopped first, so switching the backup off takes effect at once and a new
    // interval replaces the old one. The setting is in minutes and SetTimer wants milliseconds: 10
    // becomes 600000.
    frame->KillTimer(1);
    if (SystemConfig::GetBackUp())
        frame->SetTimer(1, UINT(SystemConfig::GetBackUpTimeMini() * 60000), nullptr);
    return 0;
}

void CManageStage::SetTankaData()
{
    CEstyTankaMainDlg dlg;
    // Opened with 0 here and with 1 in SetTankaDataCurrent, whose set the project stores. This
    // command has no answer to return, so the caller learns nothing of an edit.
    dlg.SetEstyJouken(m_pManageCore, 0);
    dlg.DoModal();
}

long CManageStage::SetTankaDataCurrent()
{
    CEstyTankaMainDlg dlg;
    dlg.SetEstyJouken(m_pManageCore, 1);
    // The project stores this set: a kept change modifies the document.
    return dlg.DoModal() == IDOK ? 1 : 0;
}

long CManageStage::SetArwSteel()
{
    CEstyArwSteelListDlg dlg;
    dlg.SetEstyJouken(m_pManageCore, 1);
    return RunModal(dlg) ? 1 : 0;
}

long CManageStage::CmdMeasureDrawDetailSet()
{
    CSetShowCondDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    const bool ok = RunModal(dlg);
    // Sent before returning and regardless of the answer; only OK is reported as 1.
    SendMain(kRedraw);
    return ok ? 1 : 0;
}
