/*
 * Paints the project through an off-screen bitmap and routes the mouse by display mode. Handlers
 * first ask PlanMapStage, which answers only in map mode, and mostly turn to SectionCase
 * otherwise; when both are null, as in the boring view, little more than the base class runs.
 * SystemEditConfig carries state between events: the grab point of a pan, and the edited cursor
 * position that OnMouseMove stores and OnDraw paints.
 */
#include "view/LiquidView.h"

#include "app/LiquidApp.h"
#include "frame/MainFrame.h"
#include "frame/MenuTables.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/WinUser.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "outside/printlayout/InsAll3.h"

#include <algorithm>

CLiquidView::CLiquidView(CLiquidApp& app)
    : m_app(app)
{
    SetMessageHandler(WM_WORD_OUT, [this](WPARAM w, LPARAM l) { return OnWordOut(w, l); });
    SetMessageHandler(WM_PRINT_ITEMS_CLOSED, [this](WPARAM w, LPARAM l) { return OnPrintItemsClosed(w, l); });
    SetCommandHandler(framemenu::kViewPrint, [this] { OnPrintCommand(); });
    SetCommandHandler(ID_FILE_PRINT_PREVIEW, [this] { OnPreviewCommand(); });
}

CLiquidView::~CLiquidView() = default;

CCase* CLiquidView::ActiveCase() const { return m_app.m_manageStage.GetActiveCase(); }

// Stricter than SectionCase: it asks for the section mode itself and for case number 0, while
// SectionCase accepts any mode but the map and the boring view.
bool CLiquidView::ShowsSection() const
{
    const CCase* active = ActiveCase();
    return active && active->m_prmCase.number == 0
        && m_app.m_manageCore.m_Core.m_ShowInfo.nMode == tagSHOWINFO::MODE_SECTION;
}

CCase* CLiquidView::SectionCase() const
{
    const int mode = m_app.m_manageCore.m_Core.m_ShowInfo.nMode;
    if (mode == tagSHOWINFO::MODE_MAP || mode == tagSHOWINFO::MODE_BORING)
        return nullptr;
    return ActiveCase();
}

CManageStage* CLiquidView::PlanMapStage()
{
    if (m_app.m_manageCore.m_Core.m_ShowInfo.nMode != tagSHOWINFO::MODE_MAP)
        return nullptr;
    return &m_app.m_manageStage;
}

void CLiquidView::SetDIScale() { m_app.m_manageCore.m_Core.SetDIScale(&m_drawInfo); }

void CLiquidView::OnDraw(CDC* dc)
{
    if (!GetDocument() || !dc)
        return;
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, client.right, client.bottom);
    CBitmap* old = memory.SelectObject(&bitmap);

    m_drawInfo.ModeDraw();
    m_drawInfo._targetDC = &memory;
    m_drawInfo._drawDC = &memory;
    m_drawInfo._rect = client;
    // The case draws into the same bitmap as the core, so it gets this pass's rectangle, context
    // and window before DrawCore runs.
    if (CCase* active = ActiveCase()) {
        active->m_view._rectD = client;
        active->m_view._dc = &memory;
        active->m_view._wnd = this;
    }
    m_drawInfo.BeginDraw();
    m_app.DrawCore(&m_drawInfo);
    m_drawInfo.EndDraw();
    // The editor's cursor drawing comes after the core's, so it lies on top, and before the copy
    // to the screen, while the case still holds the memory context.
    if (SystemEditConfig::GetMouseInput() == 1)
        m_app.m_manageStage.DrawMouseMove(SystemEditConfig::GetRealPos());

    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap must be out of the context before both are destroyed at the end of this function.
    memory.SelectObject(old);
    // The case keeps no pointer into this pass's context.
    if (CCase* active = ActiveCase())
        active->m_view._dc = nullptr;
    // m_drawInfo outlives the local memory context, so these pointers would dangle after the
    // return.
    m_drawInfo._targetDC = nullptr;
    m_drawInfo._drawDC = nullptr;
}

void CLiquidView::OnLButtonDown(UINT flags, CPoint point)
{
    if (CManageStage* stage = PlanMapStage())
        stage->LButtonDown(&m_drawInfo, flags, point);
    else if (CCase* active = SectionCase()) {
        const CDPointM p = active->m_view.DPtoRP(point);
        // The last argument is a flag, not a count: nonzero while Shift is held.
        if (SystemEditConfig::GetMouseInput() == 1)
            m_app.m_manageStage.ReceiveClickPosition(p.x, p.y, int(flags & MK_SHIFT));
    }
    CView::OnLButtonDown(flags, point);
}

void CLiquidView::OnLButtonDblClk(UINT flags, CPoint point)
{
    CMainFrame* frame = m_app.GetMainFrame();
    const CCase* active = SectionCase();
    // The frame is told only while no command dialog is open and the case in view has number 0 and
    // figure mode 0.
    if (frame && frame->GetCmdDlgOpen() == 0 && active && active->m_prmCase.number == 0
        && active->m_prmSection.nFigureMode == 0)
        frame->SendMessage(0x81B7);
    CView::OnLButtonDblClk(flags, point);
}

void CLiquidView::OnLButtonUp(UINT flags, CPoint point)
{
    if (CManageStage* stage = PlanMapStage())
        stage->LButtonUp(&m_drawInfo, flags, point);
    CView::OnLButtonUp(flags, point);
}

void CLiquidView::OnRButtonDown(UINT flags, CPoint point)
{
    if (CManageStage* stage = PlanMapStage())
        stage->RButtonDown(&m_drawInfo, flags, point);
}

void CLiquidView::OnRButtonUp(UINT flags, CPoint point)
{
    if (CManageStage* stage = PlanMapStage()) {
        stage->RButtonUp(&m_drawInfo, flags, point);
        return;
    }
    CCase* active = SectionCase();
    if (!active)
        return;
    active->m_view.ResetPosition();
    if (CMainFrame* frame = m_app.GetMainFrame())
        frame->SendMessage(WM_APP_REDRAW);
}

void CLiquidView::OnMButtonDown(UINT flags, CPoint point)
{
    // The grab point: the real point that stays under the cursor while it
    // pans. Qt keeps the mouse on this view while the button is held.
    if (CManageStage* stage = PlanMapStage()) {
        // The map scrolls while the button is held: its moves go to the core.
        m_drawInfo._scroll = true;
        stage->MButtonDown(&m_drawInfo, flags, point);
    } else if (CCase* active = SectionCase())
        SystemEditConfig::SetMousePos(active->m_view.DPtoRP(point));
    CView::OnMButtonDown(flags, point);
}

void CLiquidView::OnMButtonUp(UINT flags, CPoint point)
{
    if (CManageStage* stage = PlanMapStage())
        stage->MButtonUp(&m_drawInfo, flags, point);
    // Cleared whatever the mode is now, so that a display changed while the button was down cannot
    // leave the map scrolling.
    m_drawInfo._scroll = false;
    SystemEditConfig::SetMousePos(CDPointM());
    CView::OnMButtonUp(flags, point);
}

void CLiquidView::OnMouseMove(UINT flags, CPoint point)
{
    if (CManageStage* stage = PlanMapStage()) {
        stage->MouseMove(&m_drawInfo, flags, point);
        // The plane point under the cursor: X north, Y east.
        if (CMainFrame* frame = m_app.GetMainFrame())
            frame->SetCursorCoord(m_drawInfo.ReconvY(point.y), m_drawInfo.ReconvX(point.x));
        CView::OnMouseMove(flags, point);
        return;
    }
    CCase* active = SectionCase();
    if (!active) {
        CView::OnMouseMove(flags, point);
        return;
    }
    CViewInfo& view = active->m_view;
    CDPointM p = view.DPtoRP(point);
    // The left button passes this test too, but the view pans only while a valid grab point is
    // stored, as OnMButtonDown does.
    const bool dragging = (flags & (MK_LBUTTON | MK_MBUTTON)) != 0;
    const CDPointM grab = SystemEditConfig::GetMousePos();
    if (dragging && grab.IsValid() && p.IsValid()) {
        // The centre moves against the drag so that the grabbed point stays under the cursor. On
        // one axis, with centre 50, grab 20 and cursor 23, d is 3 and the centre becomes 47; the
        // cursor then reads 23 - 3 = 20, the grab point again, which is stored for the next move.
        const CDPointM d = p - grab;
        // Before a position has been set, the pan starts from the view's own centre.
        const CDPointM c = view._position.IsValid() ? view._position : view.Center();
        view._position = c - d;
        p = p - d;
        SystemEditConfig::SetMousePos(p);
    }
    if (SystemEditConfig::GetMouseInput() == 1) {
        // This follows the pan, so the editor gets the point as the moved view reads it. What it
        // returns replaces p, both for OnDraw and for the coordinates shown in the frame.
        p = m_app.m_manageStage.GetEditMousePos(p, flags);
        SystemEditConfig::SetRealPos(p);
        // Needed even with no button held, since the editor's drawing follows the cursor.
        Invalidate(FALSE);
    }
    if (p.IsValid()) {
        if (CMainFrame* frame = m_app.GetMainFrame())
            frame->SetCursorCoord(p.x, p.y);
    }
    if (dragging)
        Invalidate(FALSE);
    CView::OnMouseMove(flags, point);
}

BOOL CLiquidView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (CManageStage* stage = PlanMapStage()) {
        stage->MouseWheel(&m_drawInfo, flags, delta, point);
        // The map's scale changed: the pane's selector follows it.
        if (CMainFrame* frame = m_app.GetMainFrame())
            frame->UpdateScale();
        Invalidate(FALSE);
        return CView::OnMouseWheel(flags, delta, point);
    }
    CCase* active = SectionCase();
    if (!active)
        return CView::OnMouseWheel(flags, delta, point);
    // A reference, so the new zoom goes straight into the case. The factors 1.25 and 0.8 cancel
    // out: one notch in and one out return to the start, except at a limit. From 90, a notch in
    // stops at 100 and a notch out then gives 80.
    double& z = active->m_view._zoom;
    if (delta > 0)
        z = std::min(z * 1.25, kZoomMax);
    else if (delta < 0)
        z = std::max(z * 0.8, kZoomMin);
    Invalidate(FALSE);
    return CView::OnMouseWheel(flags, delta, point);
}
