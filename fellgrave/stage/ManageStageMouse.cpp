// Clicks on the section to the open editors, the shown mouse position, the
// editors' rubber bands, and the plan map's mouse.
#include "dialogs/countermeasure/CmdMeasureArwHaichiDlg.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/project/CmdCommonBackgroundDlg.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/CmdHazardMeshDlg.h"
#include "dialogs/project/CmdHazardPossibleDlg.h"
#include "dialogs/project/CmdHazardTerritoryDlg.h"
#include "dialogs/project/CmdHazardTopoDlg.h"
#include "dialogs/project/CmdHazardZoningDlg.h"
#include "dialogs/section/CmdAnteiAllMesDlg.h"
#include "dialogs/section/CmdArcAreaPolygonDlg.h"
#include "dialogs/section/CmdArcDlg.h"
#include "dialogs/section/CmdArcPasslineDlg.h"
#include "dialogs/section/CmdInputCrackLineDlg.h"
#include "dialogs/section/CmdEditShapeDlg.h"
#include "dialogs/section/CmdFlAreaDlg.h"
#include "dialogs/section/CmdFlDlg.h"
#include "dialogs/section/CmdLoadDlg.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "geometry/DrawInfo.h"
#include "model/ManageCore.h"
#include "stage/ManageStageSlots.h"

namespace {

// Grey for the rubber band, which is combined with the picture through R2_NOTXORPEN in
// DrawMouseMove.
constexpr COLORREF kBandColor = RGB(128, 128, 128);
// Used for the vertical guide line and for the marker on a handle near the cursor.
constexpr COLORREF kGuideColor = RGB(255, 60, 40);

// One blank coordinate is enough to reject the position. The test is an exact comparison with the
// marker value, so (0, 0) and negative positions are accepted.
bool Valid(double x, double y) { return x != BLANK_DOUBLE && y != BLANK_DOUBLE; }

} // namespace

// These queries ask for visibility, whereas the SetCmd functions below look only for a dialog in
// the slot. ReceiveClickPosition combines the two, so a hidden editor gets no clicks from it.
bool CManageStage::IsLoadDlg() const { return IsVisible(SLOT_LOAD); }
bool CManageStage::IsArcDlg() const { return IsVisible(SLOT_ARC); }
bool CManageStage::IsArcPolygonDlg() const { return IsVisible(SLOT_ARC_AREA_POLYGON); }
bool CManageStage::IsArcPasslineDlg() const { return IsVisible(SLOT_ARC_PASSLINE); }
bool CManageStage::IsArcPasslineNotDlg() const { return IsVisible(SLOT_ARC_PASSLINE_NOT); }
bool CManageStage::IsEditShapeDlg() const { return IsVisible(SLOT_EDIT_SHAPE); }
bool CManageStage::IsFlAreaDlg() const { return IsVisible(SLOT_FL_AREA); }
bool CManageStage::IsCrackLineDlg() const { return IsVisible(SLOT_INPUT_CRACK_LINE); }
bool CManageStage::IsFlValueDlg() const { return IsVisible(SLOT_FL_VALUE); }
bool CManageStage::IsAnaArangeDlg() const { return IsVisible(SLOT_ANTEI_ALL_MES); }

bool CManageStage::IsArwHaichiDlg() const
{
    // The second layout dialog takes no clicks.
    const CCase* active = GetActiveCase();
    // Only case number 0 can pass; with number 1 the answer is false even if the window is
    // visible. Having no active case does not block it.
    if (active && active->m_prmCase.number != 0)
        return false;
    // The slot can hold either layout dialog, so the class is checked in addition to the
    // visibility.
    return IsVisible(SLOT_MEASURE_ARW_HAICHI) && Get<CCmdMeasureArwHaichiDlg>(SLOT_MEASURE_ARW_HAICHI);
}

void CManageStage::SetCmdPosLoadDlg(double x, double y, int shift)
{
    // The dialog is looked up first and the position is tested after it; a missing editor or a
    // blank position makes the call do nothing. The other SetCmd functions follow the same
    // pattern.
    if (auto* d = Get<CCmdLoadDlg>(SLOT_LOAD); d && Valid(x, y))
        d->SetCmdPos(x, y, shift);
}

void CManageStage::SetCmdPosArcDlg(double x, double y)
{
    // This editor takes no shift state, so ReceiveClickPosition does not pass one on.
    if (auto* d = Get<CCmdArcDlg>(SLOT_ARC); d && Valid(x, y))
        d->SetCmdPos(x, y);
}

void CManageStage::SetCmdPosArcPolygonDlg(double x, double y)
{
    if (auto* d = Get<CCmdArcAreaPolygonDlg>(SLOT_ARC_AREA_POLYGON); d && Valid(x, y))
        d->SetCmdPos(x, y);
}

void CManageStage::SetCmdPosArcPasslineDlg(double x, double y, int shift)
{
    if (auto* d = Get<CCmdArcPasslineDlg>(SLOT_ARC_PASSLINE); d && Valid(x, y))
        d->SetCmdPos(x, y, shift);
}

void CManageStage::SetCmdPosArcPasslineNotDlg(double x, double y, int shift)
{
    // The same dialog class serves both passline slots, so the slot, not the class, decides which
    // of the two editors gets the point.
    if (auto* d = Get<CCmdArcPasslineDlg>(SLOT_ARC_PASSLINE_NOT); d && Valid(x, y))
        d->SetCmdPos(x, y, shift);
}

void CManageStage::SetCmdEditShapeDlg(double x, double y, int shift)
{
    if (auto* d = Get<CCmdEditShapeDlg>(SLOT_EDIT_SHAPE); d && Valid(x, y))
        d->SetCmdPos(x, y, shift, 1);
}

void CManageStage::SetCmdFlAreaDlg(double x, double y, int shift)
{
    if (auto* d = Get<CCmdFlAreaDlg>(SLOT_FL_AREA); d && Valid(x, y))
        d->SetCmdPos(x, y, shift, 1);
}

void CManageStage::SetCmdCrackLineDlg(double x, double y, int shift)
{
    if (auto* d = Get<CCmdInputCrackLineDlg>(SLOT_INPUT_CRACK_LINE); d && Valid(x, y))
        d->SetCmdPos(x, y, shift);
}

void CManageStage::SetCmdFlValueDlg(double x, double y, int shift)
{
    // The FL-value editor only picks the area at the point: always taken.
    if (auto* d = Get<CCmdFlValueDlg>(SLOT_FL_VALUE); d && Valid(x, y))
        d->SetCmdPos(x, y, shift, 0);
}

void CManageStage::SetCmdArwHaichiDlg(double x, double y, int shift)
{
    if (auto* d = Get<CCmdMeasureArwHaichiDlg>(SLOT_MEASURE_ARW_HAICHI); d && Valid(x, y))
        d->SetCmdPos(x, y, shift, 1);
}

void CManageStage::SetCmdAnaArangeDlg(double x, double y, int shift)
{
    if (auto* d = Get<CCmdAnteiAllMesDlg>(SLOT_ANTEI_ALL_MES); d && Valid(x, y))
        d->SetCmdPos(x, y, shift, 1);
}

void CManageStage::ReceiveClickPosition(double x, double y, int shift)
{
    // Every visible editor gets the click, a parent before its child.
    if (IsLoadDlg())
        SetCmdPosLoadDlg(x, y, shift);
    // The tests are separate and not an else chain, and each runs after the earlier editors have
    // handled the click. A window that an earlier editor shows or hides is therefore judged by its
    // new state.
    if (IsArcDlg())
        SetCmdPosArcDlg(x, y);
    if (IsArcPolygonDlg())
        SetCmdPosArcPolygonDlg(x, y);
    if (IsArcPasslineDlg())
        SetCmdPosArcPasslineDlg(x, y, shift);
    if (IsArcPasslineNotDlg())
        SetCmdPosArcPasslineNotDlg(x, y, shift);
    if (IsEditShapeDlg())
        SetCmdEditShapeDlg(x, y, shift);
    if (IsFlAreaDlg())
        SetCmdFlAreaDlg(x, y, shift);
    if (IsCrackLineDlg())
        SetCmdCrackLineDlg(x, y, shift);
    if (IsFlValueDlg())
        SetCmdFlValueDlg(x, y, shift);
    if (IsAnaArangeDlg())
        SetCmdAnaArangeDlg(x, y, shift);
    if (IsArwHaichiDlg())
        SetCmdArwHaichiDlg(x, y, shift);
}

CDPointM CManageStage::GetEditMousePos(CDPointM point, UINT flags)
{
    // With Shift held in the shape editor, the position snaps to a nearby point of the section.
    // When there is no active case or no point is found, the position comes back unchanged, so the
    // caller can use the result without a test.
    if (IsEditShapeDlg() && (flags & MK_SHIFT)) {
        if (const CCase* active = GetActiveCase()) {
            const CDPointM near = active->m_prmSection.GetNearPointSimple(point);
            if (near.IsValid())
                return near;
        }
    }
    return point;
}

void CManageStage::DrawMouseMove(CDPointM cursor)
{
    CCase* active = GetActiveCase();
    // The view has a device context only while drawing is possible; without one there is nothing
    // to draw on and no state to restore.
    if (!active || !active->m_view._dc)
        return;
    CViewInfo* view = &active->m_view;
    CDC* dc = view->_dc;
    // One logical unit is 0.01 mm in this mode. The helpers called below do not set a mode
    // themselves and rely on this one; the old mode and background mode are put back at the end.
    const int oldMap = dc->SetMapMode(MM_HIMETRIC);
    const int oldBk = dc->SetBkMode(TRANSPARENT);

    const bool pass = IsArcPasslineDlg();
    const bool notPass = IsArcPasslineNotDlg();
    const bool shape = IsEditShapeDlg();
    const bool band = pass || notPass || shape || IsFlAreaDlg();
    CDPointM prev;
    CDPointM next;
    // One editor is served per call, in this order, even if several are visible. The Get results
    // are used without a null test because the visibility query for the same slot has just
    // succeeded.
    if (pass)
        Get<CCmdArcPasslineDlg>(SLOT_ARC_PASSLINE)->GetNeighborPoints(prev, next);
    else if (notPass)
        Get<CCmdArcPasslineDlg>(SLOT_ARC_PASSLINE_NOT)->GetNeighborPoints(prev, next);
    else if (shape)
        Get<CCmdEditShapeDlg>(SLOT_EDIT_SHAPE)->GetNeighborPoints(prev, next);
    else if (IsFlAreaDlg())
        DrawFlAreaHdl(cursor);
    else if (IsArwHaichiDlg() || IsAnaArangeDlg())
        drawVline(cursor);

    if (band) {
        CPen pen(PS_SOLID, 1, kBandColor);
        CPen* oldPen = dc->SelectObject(&pen);
        // With this raster mode, drawing the same line twice brings back the original pixels, so a
        // second call with the same cursor and neighbours removes the band.
        const int oldRop = dc->SetROP2(R2_NOTXORPEN);
        if ((shape || pass || notPass) && cursor.IsValid()) {
            // Either neighbour may be missing. At the end of an open line only one segment is
            // drawn; between two points there are two, meeting at the cursor.
            if (prev.IsValid())
                view->Line(prev, cursor);
            if (next.IsValid())
                view->Line(next, cursor);
        }
        dc->SetROP2(oldRop);
        // The old pen must be selected back before pen goes out of scope, because a GDI object
        // should not be deleted while a device context still uses it.
        dc->SelectObject(oldPen);
    }
    dc->SetMapMode(oldMap);
    dc->SetBkMode(oldBk);
}

void CManageStage::DrawFlAreaHdl(CDPointM cursor)
{
    CCase* active = GetActiveCase();
    if (!active || !active->m_view._dc)
        return;
    CViewInfo* view = &active->m_view;
    CDC* dc = view->_dc;
    const CPrmFlArea& area = active->m_prmSection.danmenTikei.flArea;
    // The catch distance follows the view scale: if Get1mmRP returns 0.2, a handle within 0.3 of
    // the cursor is caught. The reach on screen thus stays the same at any zoom.
    const double tolerance = 1.5 * view->Get1mmRP();
    CDPointM handle;
    bool found = false;
    if (cursor.IsValid()) {
        // Index 0 is a hit, hence the comparison with >= 0. IsDelLine is asked only when no x
        // position was caught, so an x position wins where both are close; either call fills
        // handle.
        found = area.IsEdtFlXPos(cursor.x, cursor.y, tolerance, &handle) >= 0
            || area.IsDelLine(cursor.x, cursor.y, tolerance, &handle);
    }
    if (found) {
        // A width of 100 is 1 mm in the mapping mode set by DrawMouseMove.
        CPen pen(PS_SOLID, 100, kGuideColor);
        CPen* oldPen = dc->SelectObject(&pen);
        view->Point(handle, 1.5);
        dc->SelectObject(oldPen);
    }
    // The guide line follows the cursor over the full height of the grid range, whether or not a
    // handle was caught.
    if (cursor.IsValid()) {
        const CPrmGrid& grid = active->m_prmGrid;
        CPen pen(PS_SOLID, 1, kGuideColor);
        CPen* oldPen = dc->SelectObject(&pen);
        view->Line(cursor.x, grid.dRangeY2, cursor.x, grid.dRangeY1);
        dc->SelectObject(oldPen);
    }
}

void CManageStage::drawVline(CDPointM cursor)
{
    CCase* active = GetActiveCase();
    if (!active || !active->m_view._dc)
        return;
    const CPrmGrid& grid = active->m_prmGrid;
    // Only the cursor's x is used. Testing the combined point catches a blank x and a blank range
    // limit in one go, and a blank cursor y does not matter.
    const CDPointM top(cursor.x, grid.dRangeY2);
    if (!top.IsValid())
        return;
    CDC* dc = active->m_view._dc;
    CPen pen(PS_SOLID, 1, kGuideColor);
    CPen* oldPen = dc->SelectObject(&pen);
    active->m_view.Line(top.x, top.y, top.x, grid.dRangeY1);
    dc->SelectObject(oldPen);
}

// --- Plan map

void CManageStage::LButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    // The first dialog found takes the press and the rest are not asked, so the order of these
    // tests is a priority. Being in the slot is enough; visibility is not tested. The core gets
    // the press only when none of them is there.
    if (auto* d = Get<CCmdCommonBackgroundDlg>(SLOT_COMMON_BACKGROUND))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdLiquidPlaceDlg>(SLOT_LIQUID_PLACE))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardZoningDlg>(SLOT_HAZARD_ZONING))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardTopoDlg>(SLOT_HAZARD_TOPO))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardPossibleDlg>(SLOT_HAZARD_POSSIBLE))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardMeshDlg>(SLOT_HAZARD_MESH))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardTerritoryDlg>(SLOT_HAZARD_TERRITORY))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CPrintInfoDlg>(SLOT_PRINT_INFO))
        return d->LButtonDown(di, flags, pt);
    if (auto* d = Get<CPrintMapInfoDlg>(SLOT_PRINT_MAP_INFO)) {
        d->LButtonDown(di, flags, pt);
        return;
    }
    m_pManageCore->m_Core.LButtonDown(di, flags, pt);
}

void CManageStage::LButtonUp(CDrawInfo* di, UINT flags, CPoint pt)
{
    // Fewer dialogs take part here than for the press. Under the zoning dialog, for example, the
    // press goes to the dialog and the release to the core.
    if (auto* d = Get<CCmdCommonBackgroundDlg>(SLOT_COMMON_BACKGROUND))
        return d->LButtonUp(di, flags, pt);
    if (auto* d = Get<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND))
        return d->LButtonUp(di, flags, pt);
    m_pManageCore->m_Core.LButtonUp(di, flags, pt);
}

void CManageStage::RButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    // Zoning, ground and territory are the dialogs that use the right button; with any other
    // dialog open the press reaches the core.
    if (auto* d = Get<CCmdHazardZoningDlg>(SLOT_HAZARD_ZONING))
        return d->RButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND))
        return d->RButtonDown(di, flags, pt);
    if (auto* d = Get<CCmdHazardTerritoryDlg>(SLOT_HAZARD_TERRITORY))
        return d->RButtonDown(di, flags, pt);
    m_pManageCore->m_Core.RButtonDown(di, flags, pt);
}

void CManageStage::RButtonUp(CDrawInfo* di, UINT flags, CPoint pt)
{
    // Of the three dialogs that take the right press, only the ground dialog also takes the
    // release.
    if (auto* d = Get<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND))
        return d->RButtonUp(di, flags, pt);
    m_pManageCore->m_Core.RButtonUp(di, flags, pt);
}

void CManageStage::MButtonDown(CDrawInfo* di, UINT flags, CPoint pt)
{
    // The middle button and the wheel bypass the dialogs, so the core handles them whichever
    // editor is open.
    m_pManageCore->m_Core.MButtonDown(di, flags, pt);
}

void CManageStage::MButtonUp(CDrawInfo* di, UINT flags, CPoint pt) { m_pManageCore->m_Core.MButtonUp(di, flags, pt); }

void CManageStage::MouseWheel(CDrawInfo* di, UINT flags, short delta, CPoint pt)
{
    m_pManageCore->m_Core.MouseWheel(di, flags, delta, pt);
}

void CManageStage::MouseMove(CDrawInfo* di, UINT flags, CPoint pt)
{
    // A scroll in progress comes first, so it is not interrupted when an open dialog also wants
    // the move. A null di counts as not scrolling and is passed on to the dialogs.
    if (di && di->IsScroll()) {
        m_pManageCore->m_Core.MouseMove(di, flags, pt);
        return;
    }
    // Outside a scroll only these two dialogs follow the cursor. With neither open the move is
    // dropped and, unlike a button press, does not go to the core.
    if (auto* d = Get<CCmdCommonBackgroundDlg>(SLOT_COMMON_BACKGROUND))
        d->MouseMove(di, flags, pt);
    else if (auto* d2 = Get<CCmdHazardGroundDlg>(SLOT_HAZARD_GROUND))
        d2->MouseMove(di, flags, pt);
}
