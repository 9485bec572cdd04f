// The cross-section, slip-circle and countermeasure commands: the editors of
// the active case, and what a confirmed edit makes the case rebuild or clear.
#include "dialogs/countermeasure/CmdMeasureArwGroundDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwHaichi2Dlg.h"
#include "dialogs/countermeasure/CmdMeasureArwHaichiDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSoilDlg.h"
#include "dialogs/countermeasure/CmdMeasureGdResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureGdConditionsDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdDepthDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdSetDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpDasetuDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpSpecDlg.h"
#include "dialogs/section/CmdAnteiAllMesDlg.h"
#include "dialogs/section/CmdArcAreaPolygonDlg.h"
#include "dialogs/section/CmdArcDlg.h"
#include "dialogs/section/CmdAntei0CrackDlg.h"
#include "dialogs/section/CmdArcPasslineDlg.h"
#include "dialogs/section/CmdInputCrackLineDlg.h"
#include "dialogs/section/CmdEditShapeDlg.h"
#include "dialogs/section/CmdEditSlopeDlg.h"
#include "dialogs/section/CmdFlAreaDlg.h"
#include "dialogs/section/CmdFlDlg.h"
#include "dialogs/section/CmdGeneralSoilDlg.h"
#include "dialogs/section/CmdLoadDlg.h"
#include "dialogs/section/CmdMeasureAntei0CalcCondDlg.h"
#include "dialogs/section/CmdMeasureCaseDlg.h"
#include "dialogs/section/CmdResultDlg.h"
#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ManageStageSlots.h"
#include "stage/UiFunc.h"

#include <algorithm>

namespace {

constexpr UINT kRefreshPanes = WM_APP + 0x01;
constexpr UINT kRedraw = WM_APP + 0x0E;

void Recalc(CCase* target, UINT id, int arc)
{
    if (target)
        target->RecalcParameters(id, arc);
}

CPrmArc* ArcOf(CCase* target, int arc) { return target && arc >= 0 && arc < 2 ? &target->m_prmArc[arc] : nullptr; }

// A countermeasure dialog works on the selected countermeasure, of its own
// method when method is not 0: a method's menu line takes the case's first
// improvement spec of that method when another one is selected, so that it
// opens for the improvement spec the user means. Without one it says why and
// opens nothing.
bool HasSelectedMeasure(CCase* target, int method)
{
    const CPrmMeasure* measure = target ? target->m_measures.GetSelMeasure() : nullptr;
    if (!measure) {
        AfxMessageBox(CString(u"改良仕様が選択されていません。"), MB_OK);
        return false;
    }
    if (method != 0 && measure->type != method && target->m_measures.GetSelMeasure(method)) {
        // As choosing it in the 改良仕様 dialog would: the case's
        // method follows its selected improvement spec.
        measure = target->m_measures.GetSelMeasure();
        target->m_nMeasureIndex = method;
        // The selection is saved with the project: leaving asks to save it.
        target->m_measures.SetModify(true);
    }
    if (method != 0 && measure->type != method) {
        AfxMessageBox(
            CString(u"選択中の改良仕様は") + GetMeasureMethodName(method) + CString(u"ではありません。"), MB_OK);
        return false;
    }
    return true;
}

} // namespace

long CManageStage::CmdMeasureCaseEdit(bool handOver)
{
    CCmdMeasureCaseDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.SetReadOnly(handOver);
    if (dlg.DoModal() != IDOK)
        return 0;
    SendMain(kRefreshPanes);
    Recalc(GetActiveCase(), WM_CLOSE_CASE_INFO, -1);
    return 1;
}

long CManageStage::CmdMeasureGeoEditOpen(CWnd* parent, bool handOver)
{
    if (RaiseOpen(SLOT_EDIT_SHAPE))
        return 0;
    if (CCase* active = GetActiveCase())
        active->m_prmSection.editFlag1 = true;
    OpenModeless<CCmdEditShapeDlg>(SLOT_EDIT_SHAPE, parent, [&](CCmdEditShapeDlg& d) {
        d.SetManageCore(m_pManageCore);
        d.SetReadOnly(handOver);
    });
    return 0;
}

long CManageStage::CmdMeasureGeoEditClose(UINT result)
{
    CCase* active = GetActiveCase();
    if (active) {
        active->m_prmSection.editFlag1 = false;
        active->m_prmSection.editTarget = nullptr;
        active->m_prmSection.editPoly.Init();
    }
    SystemEditConfig::SetBasePos(CDPointM());
    // The slope dialog belongs to the terrain editor and goes first.
    Release(SLOT_EDIT_SLOPE);
    Release(SLOT_EDIT_SHAPE);
    long answer = 0;
    if (result == 1) {
        if (active) {
            active->m_prmSection.SetModify(true);
            Recalc(active, WM_CLOSE_TERRAIN, -1);
        }
        answer = 1;
    }
    SystemEditConfig::SetMouseInput(0);
    SendMain(kRedraw);
    return answer;
}

long CManageStage::CmdMeasureGeoSlopeOpen(CWnd* parent)
{
    if (RaiseOpen(SLOT_EDIT_SLOPE))
        return 0;
    CWnd* shape = GetSlot(SLOT_EDIT_SHAPE);
    CWnd* owner = shape ? shape : parent;
    OpenModeless<CCmdEditSlopeDlg>(
        SLOT_EDIT_SLOPE, owner, [&](CCmdEditSlopeDlg& d) { d.SetManageCore(m_pManageCore, shape); });
    return 0;
}

long CManageStage::CmdMeasureGeoSlopeClose(UINT result) { return CloseOnly(SLOT_EDIT_SLOPE, result); }

long CManageStage::CmdMeasureGeoSlopeBaseReset()
{
    if (auto* slope = Get<CCmdEditSlopeDlg>(SLOT_EDIT_SLOPE))
        slope->ResetBasePos();
    return 0;
}

long CManageStage::CmdMeasureGeoPolygon()
{
    CCase* active = GetActiveCase();
    if (!active)
        return 0;
    const bool flArea = active->IsExistFlArea();
    const bool result0 = active->IsExistResult(0);
    const bool result1 = active->IsExistResult(1);
    if (flArea || result0 || result1) {
        CString ask(u"地層認識を行うと、以下の情報がクリアされます。よろしいですか？");
        if (flArea)
            ask += CString(u"\n・安定計算(無対策)のFL値入力");
        if (result0)
            ask += CString(u"\n・安定計算(無対策)の計算結果");
        if (result1)
            ask += CString(u"\n・全体安定の計算結果");
        if (AfxMessageBox(ask, MB_YESNO) != IDYES)
            return 0;
    }
    CPrmSection& section = active->m_prmSection;
    // The recognition never stops above the grid's bottom bound.
    const double bottom = section.GetRecognitionBottom(active->m_prmGrid.dRangeY1);
    if (!section.CreatePolygon(bottom)) {
        if (section.danmenTikei.ground.GetSize() == 0)
            AfxMessageBox(CString(u"地形線がありません。"), MB_ICONINFORMATION);
        return 0;
    }
    CString count;
    count.Format(CString(u"%d"), section.danmenTikei.blocks.GetSize());
    AfxMessageBox(count + CString(u"個の地層を認識しました。"), MB_ICONINFORMATION);
    section.SetModify(true);
    Recalc(active, WM_CLOSE_STRATUM_RECOG, -1);
    SendMain(kRedraw);
    return 1;
}

long CManageStage::CmdMeasureGeoSoil(bool handOver)
{
    CCase* active = GetActiveCase();
    if (!active || active->m_prmSection.danmenTikei.blocks.GetSize() == 0) {
        AfxMessageBox(CString(u"設定可能な地層が存在しません。"), MB_OK);
        return 0;
    }
    CCmdGeneralSoilDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.SetReadOnly(handOver);
    long answer = 0;
    if (dlg.DoModal() == IDOK) {
        Recalc(GetActiveCase(), WM_CLOSE_SOIL_COND, -1);
        answer = 1;
    }
    SendMain(kRedraw);
    return answer;
}

long CManageStage::CmdMeasureGeoLoadOpen(CWnd* parent)
{
    if (RaiseOpen(SLOT_LOAD))
        return 0;
    OpenModeless<CCmdLoadDlg>(SLOT_LOAD, parent, [&](CCmdLoadDlg& d) { d.SetManageCore(m_pManageCore); });
    return 0;
}

long CManageStage::CmdMeasureGeoLoadClose(UINT result)
{
    Release(SLOT_LOAD);
    CCase* active = GetActiveCase();
    if (result == 1 && active) {
        active->m_prmLoad.SetModify(true);
        Recalc(active, WM_CLOSE_LOADS, -1);
    }
    SystemEditConfig::SetMouseInput(0);
    SendMain(kRedraw);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdMeasureCond(bool handOver)
{
    CCmdMeasureAntei0CalcCondDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.SetReadOnly(handOver);
    long answer = 0;
    if (dlg.DoModal() == IDOK) {
        Recalc(GetActiveCase(), WM_CLOSE_CALC_COND, -1);
        answer = 1;
    }
    SendMain(kRedraw);
    return answer;
}

long CManageStage::CmdMeasureArcOpen(CWnd* parent, int arc)
{
    if (RaiseOpen(SLOT_ARC))
        return 0;
    OpenModeless<CCmdArcDlg>(SLOT_ARC, parent, [&](CCmdArcDlg& d) { d.SetManageCore(m_pManageCore, arc); });
    return 0;
}

long CManageStage::CmdMeasureArcClose(UINT result, int arc)
{
    Release(SLOT_ARC);
    long answer = 0;
    if (result == 1) {
        if (CPrmArc* range = ArcOf(GetActiveCase(), arc))
            range->SetModify(true);
        Recalc(GetActiveCase(), WM_CLOSE_ARC_RANGE, arc);
        answer = 1;
    }
    SendMain(kRedraw);
    return answer;
}

long CManageStage::CloseArcChild(Slot slot, UINT result, int arc, UINT message)
{
    Release(slot);
    if (result != 1)
        return 0;
    if (CPrmArc* range = ArcOf(GetActiveCase(), arc))
        range->SetModify(true);
    Recalc(GetActiveCase(), message, arc);
    return 1;
}

long CManageStage::CmdMeasureArcPasslineOpen(CWnd* parent, int arc)
{
    if (RaiseOpen(SLOT_ARC_PASSLINE))
        return 0;
    OpenModeless<CCmdArcPasslineDlg>(SLOT_ARC_PASSLINE, parent,
        [&](CCmdArcPasslineDlg& d) { d.SetManageCore(GetActiveCase(), Get<CCmdArcDlg>(SLOT_ARC), arc, 0); });
    return 0;
}

long CManageStage::CmdMeasureArcPasslineClose(UINT result, int arc)
{
    return CloseArcChild(SLOT_ARC_PASSLINE, result, arc, WM_CLOSE_PASS_LINES);
}

long CManageStage::CmdMeasureArcPasslineNotOpen(CWnd* parent, int arc)
{
    if (RaiseOpen(SLOT_ARC_PASSLINE_NOT))
        return 0;
    OpenModeless<CCmdArcPasslineDlg>(SLOT_ARC_PASSLINE_NOT, parent,
        [&](CCmdArcPasslineDlg& d) { d.SetManageCore(GetActiveCase(), Get<CCmdArcDlg>(SLOT_ARC), arc, 1); });
    return 0;
}

long CManageStage::CmdMeasureArcPasslineNotClose(UINT result, int arc)
{
    return CloseArcChild(SLOT_ARC_PASSLINE_NOT, result, arc, WM_CLOSE_NOTPASS_LINES);
}

long CManageStage::CmdMeasureArcAreaPolygonOpen(CWnd* parent, int arc)
{
    if (RaiseOpen(SLOT_ARC_AREA_POLYGON))
        return 0;
    OpenModeless<CCmdArcAreaPolygonDlg>(SLOT_ARC_AREA_POLYGON, parent,
        [&](CCmdArcAreaPolygonDlg& d) { d.SetManageCore(Get<CCmdArcDlg>(SLOT_ARC), GetActiveCase(), arc); });
    return 0;
}

long CManageStage::CmdMeasureArcAreaPolygonClose(UINT result, int arc)
{
    return CloseArcChild(SLOT_ARC_AREA_POLYGON, result, arc, WM_CLOSE_ARC_AREA);
}

long CManageStage::CmdMeasureResult(int arc)
{
    CCmdResultDlg dlg;
    dlg.SetManageCore(m_pManageCore, arc);
    if (dlg.DoModal() != IDOK)
        return 0;
    Recalc(GetActiveCase(), 0x845C, arc);
    return 1;
}

long CManageStage::CmdMeasureFlAreaOpen(CWnd* parent)
{
    if (RaiseOpen(SLOT_FL_AREA))
        return 0;
    if (CCase* active = GetActiveCase())
        active->m_prmSection.bFlEdit = true;
    OpenModeless<CCmdFlAreaDlg>(SLOT_FL_AREA, parent, [&](CCmdFlAreaDlg& d) { d.SetManageCore(m_pManageCore); });
    return 0;
}

long CManageStage::CmdMeasureFlAreaClose(UINT result)
{
    // Down before the dialog goes: nothing drawn meanwhile shows the area
    // as under edit.
    if (CCase* active = GetActiveCase())
        active->m_prmSection.bFlEdit = false;
    Release(SLOT_FL_AREA);
    if (result == 1)
        Recalc(GetActiveCase(), WM_MENU_FL_AREA, -1);
    SendMain(kRedraw);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdMeasureFlValueOpen(CWnd* parent)
{
    if (RaiseOpen(SLOT_FL_VALUE))
        return 0;
    if (CCase* active = GetActiveCase())
        active->m_prmSection.editFlag3 = true;
    SystemEditConfig::SetMouseInput(1);
    OpenModeless<CCmdFlValueDlg>(SLOT_FL_VALUE, parent, [&](CCmdFlValueDlg& d) { d.SetManageCore(m_pManageCore); });
    return 0;
}

long CManageStage::CmdMeasureFlValueClose(UINT result)
{
    if (CCase* active = GetActiveCase())
        active->m_prmSection.editFlag3 = false;
    Release(SLOT_FL_VALUE);
    if (result == 1)
        Recalc(GetActiveCase(), WM_MENU_FL_VALUES, -1);
    SystemEditConfig::SetMouseInput(0);
    SendMain(kRedraw);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdMeasureRlValueOpen(CWnd* parent)
{
    if (RaiseOpen(SLOT_GENERAL_SOIL_RL))
        return 0;
    OpenModeless<CCmdGeneralSoilDlg>(SLOT_GENERAL_SOIL_RL, parent, [&](CCmdGeneralSoilDlg& d) {
        d.SetManageCore(m_pManageCore);
        d.SetRlMode(CCmdGeneralSoilDlg::MODE_RL);
    });
    SendMain(kRedraw);
    return 0;
}

long CManageStage::CmdMeasureRlValueClose(UINT result)
{
    Release(SLOT_GENERAL_SOIL_RL);
    if (result == 1)
        Recalc(GetActiveCase(), WM_MENU_RL_VALUES, -1);
    SendMain(kRedraw);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdMeasureCrackOpen(CWnd* parent)
{
    if (RaiseOpen(SLOT_ANTEI0_CRACK))
        return 0;
    OpenModeless<CCmdAntei0CrackDlg>(
        SLOT_ANTEI0_CRACK, parent, [&](CCmdAntei0CrackDlg& d) { d.SetManageCore(m_pManageCore); });
    return 0;
}

long CManageStage::CmdMeasureCrackClose(UINT result)
{
    Release(SLOT_ANTEI0_CRACK);
    if (result == 1)
        Recalc(GetActiveCase(), WM_MENU_CRACK, -1);
    SendMain(kRedraw);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdMeasureCrackLineOpen(CWnd* parent)
{
    if (RaiseOpen(SLOT_INPUT_CRACK_LINE))
        return 0;
    SystemEditConfig::SetMouseInput(1);
    OpenModeless<CCmdInputCrackLineDlg>(
        SLOT_INPUT_CRACK_LINE, parent, [&](CCmdInputCrackLineDlg& d) { d.SetManageCore(m_pManageCore); });
    return 0;
}

long CManageStage::CmdMeasureCrackLineClose(UINT result)
{
    // The line is no longer the one being edited.
    if (CCase* active = GetActiveCase()) {
        active->m_prmSection.editTarget = nullptr;
        active->m_prmSection.editPoly.Init();
    }
    Release(SLOT_INPUT_CRACK_LINE);
    if (result == 1)
        Recalc(GetActiveCase(), 0x81D7, -1);
    SystemEditConfig::SetMouseInput(0);
    if (CDialog* crack = GetSlot(SLOT_ANTEI0_CRACK))
        crack->ShowWindow(SW_SHOW);
    SendMain(kRedraw);
    return result == 1 ? 1 : 0;
}

long CManageStage::CmdAnaArange(CWnd* parent)
{
    if (RaiseOpen(SLOT_ANTEI_ALL_MES))
        return 0;
    OpenModeless<CCmdAnteiAllMesDlg>(
        SLOT_ANTEI_ALL_MES, parent, [&](CCmdAnteiAllMesDlg& d) { d.SetManageCore(m_pManageCore); });
    return 0;
}

long CManageStage::CmdAnaArangeClose(UINT result)
{
    Release(SLOT_ANTEI_ALL_MES);
    if (result == 1) {
        // The designs keep the placement they were made for (their copy of
        // the conditions, the improved soil of the check after improvement):
        // a new placement designs them again, as reopening the project does.
        if (CCase* active = GetActiveCase()) {
            CCore& core = m_pManageCore->m_Core;
            active->CalcMeasure(
                &core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_CoreCommon, &m_pManageCore->m_Data, &core.m_EstyManager);
        }
        Recalc(GetActiveCase(), WM_MENU_POINT_ARRANGE, 1);
    }
    SystemEditConfig::SetMouseInput(0);
    SendMain(kRedraw);
    return result == 1 ? 1 : 0;
}

// --- Countermeasure dialogs

long CManageStage::CloseMeasure(Slot slot, UINT result, UINT message)
{
    Release(slot);
    if (result != 1)
        return 0;
    CCase* active = GetActiveCase();
    calcSelMeasure(active);
    Recalc(active, message, -1);
    return 1;
}

long CManageStage::CmdMeasureMtdSel(CWnd* parent)
{
    return OpenWithCore<CCmdMeasureMtdSetDlg>(SLOT_MEASURE_MTD_SET, parent);
}
long CManageStage::CmdMeasureMtdSelClose(UINT result)
{
    // Names or remarks alone come back as a cancel, as nothing needs
    // recalculating; they are kept all the same and the document is
    // modified.
    const auto* dlg = Get<CCmdMeasureMtdSetDlg>(SLOT_MEASURE_MTD_SET);
    if (result != 1 && dlg && dlg->IsListChanged()) {
        Release(SLOT_MEASURE_MTD_SET);
        return 1;
    }
    return CloseMeasure(SLOT_MEASURE_MTD_SET, result, CCmdMeasureMtdSetDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureMtdDepth(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_MTD_DEPTH) && !HasSelectedMeasure(GetActiveCase(), 0))
        return 0;
    return OpenWithCore<CCmdMeasureMtdDepthDlg>(SLOT_MEASURE_MTD_DEPTH, parent);
}
long CManageStage::CmdMeasureMtdDepthClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_MTD_DEPTH, result, CCmdMeasureMtdDepthDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureScpSpec(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_SCP_SPEC) && !HasSelectedMeasure(GetActiveCase(), 1))
        return 0;
    return OpenWithCore<CCmdMeasureScpSpecDlg>(SLOT_MEASURE_SCP_SPEC, parent);
}
long CManageStage::CmdMeasureScpSpecClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_SCP_SPEC, result, CCmdMeasureScpSpecDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureScpSpace(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_SCP_DASETU) && !HasSelectedMeasure(GetActiveCase(), 1))
        return 0;
    OpenWithCore<CCmdMeasureScpDasetuDlg>(SLOT_MEASURE_SCP_DASETU, parent);
    SendMain(kRedraw);
    return 0;
}
long CManageStage::CmdMeasureScpSpaceClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_SCP_DASETU, result, CCmdMeasureScpDasetuDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureScpResult(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_SCP_RESULT) && !HasSelectedMeasure(GetActiveCase(), 1))
        return 0;
    if (!GetSlot(SLOT_MEASURE_SCP_RESULT) && !checkMeasure())
        return 1;
    return OpenWithCore<CCmdMeasureScpResultDlg>(SLOT_MEASURE_SCP_RESULT, parent);
}
long CManageStage::CmdMeasureScpResultClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_SCP_RESULT, result, CCmdMeasureScpResultDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureGdSpec(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_GD_SPEC) && !HasSelectedMeasure(GetActiveCase(), 2))
        return 0;
    OpenWithCore<CCmdMeasureGdSpecDlg>(SLOT_MEASURE_GD_SPEC, parent);
    SendMain(kRedraw);
    return 0;
}
long CManageStage::CmdMeasureGdSpecClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_GD_SPEC, result, CCmdMeasureGdSpecDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureGdResult(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_GD_RESULT) && !HasSelectedMeasure(GetActiveCase(), 2))
        return 0;
    if (!GetSlot(SLOT_MEASURE_GD_RESULT) && !checkMeasure())
        return 1;
    OpenWithCore<CCmdMeasureGdResultDlg>(SLOT_MEASURE_GD_RESULT, parent);
    SendMain(kRedraw);
    return 0;
}
long CManageStage::CmdMeasureGdResultClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_GD_RESULT, result, CCmdMeasureGdResultDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureArwHaichi(CWnd* parent)
{
    // The layout kind of the case at this moment chooses the dialog.
    CCase* active = GetActiveCase();
    if (!GetSlot(SLOT_MEASURE_ARW_HAICHI) && !HasSelectedMeasure(active, 4))
        return 0;
    if (active && active->m_prmCase.number != 0)
        return OpenWithCore<CCmdMeasureArwHaichi2Dlg>(SLOT_MEASURE_ARW_HAICHI, parent);
    return OpenWithCore<CCmdMeasureArwHaichiDlg>(SLOT_MEASURE_ARW_HAICHI, parent);
}
long CManageStage::CmdMeasureArwHaichiClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_ARW_HAICHI, result, CCmdMeasureArwHaichiDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureArwSoil(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_ARW_SOIL) && !HasSelectedMeasure(GetActiveCase(), 4))
        return 0;
    return OpenWithCore<CCmdMeasureArwSoilDlg>(SLOT_MEASURE_ARW_SOIL, parent);
}
long CManageStage::CmdMeasureArwSoilClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_ARW_SOIL, result, CCmdMeasureArwSoilDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureArwWeight(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_ARW_GROUND) && !HasSelectedMeasure(GetActiveCase(), 4))
        return 0;
    return OpenWithCore<CCmdMeasureArwGroundDlg>(SLOT_MEASURE_ARW_GROUND, parent);
}
long CManageStage::CmdMeasureArwWeightClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_ARW_GROUND, result, CCmdMeasureArwGroundDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureArwBase(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_ARW_SELECT) && !HasSelectedMeasure(GetActiveCase(), 4))
        return 0;
    return OpenWithCore<CCmdMeasureArwSelectDlg>(SLOT_MEASURE_ARW_SELECT, parent);
}
long CManageStage::CmdMeasureArwBaseClose(UINT result)
{
    return CloseMeasure(SLOT_MEASURE_ARW_SELECT, result, CCmdMeasureArwSelectDlg::WM_CLOSE_DLG);
}

long CManageStage::CmdMeasureArwResult(CWnd* parent)
{
    if (!GetSlot(SLOT_MEASURE_ARW_RESULT) && !HasSelectedMeasure(GetActiveCase(), 4))
        return 0;
    return OpenWithCore<CCmdMeasureArwResultDlg>(SLOT_MEASURE_ARW_RESULT, parent);
}
long CManageStage::CmdMeasureArwResultClose(UINT result) { return CloseOnly(SLOT_MEASURE_ARW_RESULT, result); }
