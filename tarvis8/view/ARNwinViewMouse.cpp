// The case view's mouse: the input mode in force takes each click and move
// (zoom frame, centre-range input, mouse input of points, selection and
// panning); the status bar shows the section coordinates; the context menu
// and the cursor follow the mode.
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/calc/CalcWeakSoilDlg.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseDocTemplate.h"
#include "doc/ResultInputs.h"
#include "doc/Site.h"
#include "frame/MainFrame.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/Input.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/Menu.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

namespace {

// Turns mouse events into section points and hands them to whichever mode comes first in a fixed
// order of tests. Client pixels go through ClientToSection, which also sets the scroll in
// m_viewInf, and then through a snapping helper steered by Shift and Ctrl. A press may start a
// range drag or a pan, each marked by its own flag and holding the mouse capture until OnLButtonUp
// ends it. Moves draw temporary shapes straight onto the client area, and a repaint wipes them.
bool Pressed(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Pixels the pointer may move between press and release and still make a
// click, as the platform's drag threshold.
constexpr int kDragSlop = 4;

// Menu 107 of the case view: popup 0 on a stratum, 1 elsewhere, 2 special.
void BuildViewMenu(CMenu& menu)
{
    // The start and end entries share one command ID, so they can be told apart by position alone.
    // OnContextMenu removes one of them and relies on their being at 0 and 1, with a separator at
    // 2.
    const auto common = [](CMenu* p, bool stratum) {
        p->AppendMenu(MF_STRING, CMainFrame::ID_MOUSE_INPUT, CString(u"マウス入力開始"));
        p->AppendMenu(MF_STRING, CMainFrame::ID_MOUSE_INPUT, CString(u"マウス入力終了"));
        p->AppendMenu(MF_SEPARATOR);
        if (stratum)
            p->AppendMenu(MF_STRING, CARNwinView::ID_STRATUM_PROPS, CString(u"地層の設定..."));
        p->AppendMenu(MF_STRING, CMainFrame::ID_CASE_REGISTRATION, CString(u"ケース登録変更..."));
        p->AppendMenu(MF_STRING, CMainFrame::ID_CASE_ORDER, CString(u"ケース順番の入れ替え"));
        p->AppendMenu(MF_SEPARATOR);
        p->AppendMenu(MF_STRING, 33084, CString(u"ケースの新規作成 (コピー)"));
        p->AppendMenu(MF_STRING, CMainFrame::ID_CASE_DELETE, CString(u"ケース削除"));
        p->AppendMenu(MF_SEPARATOR);
        p->AppendMenu(MF_STRING, 33017, CString(u"画面印刷..."));
        if (!stratum)
            p->AppendMenu(MF_STRING, 33053, CString(u"イメージ ウィンドウ"));
    };
    common(menu.AppendPopup(CString(u"地層")), true);
    common(menu.AppendPopup(CString(u"一般")), false);
    menu.AppendPopup(CString(u"特殊"))->AppendMenu(MF_STRING, 33056, CString(u"解析断面印刷"));
}

// The variable exists so that its initialiser runs at program start and the builder is registered
// before a view loads the menu.
const bool g_menuRegistered = [] {
    CMenu::Register(CARNwinView::kMenuView, BuildViewMenu);
    return true;
}();

} // namespace

// The scroll must be set before the conversion, because OnDraw leaves it at zero. It stays set
// afterwards, which the drawing through a client device context relies on.
arn::CDPoint CARNwinView::ClientToSection(CPoint point)
{
    m_viewInf.m_ptScroll = GetDeviceScrollPosition();
    return m_viewInf.LPtoDP(point);
}

// Shift wins when both keys are down. Mode 1 searches with FindNearPoint, 2 with GetOnlineNear,
// and 0 means no snapping.
int CARNwinView::SnapMode() const
{
    if (Pressed(VK_SHIFT))
        return 1;
    return Pressed(VK_CONTROL) ? 2 : 0;
}

// With mode 0 or no condition list nothing is searched: the result is a default point and the
// distance 0. Callers test IsValidPoint before they use it.
arn::CDPoint CARNwinView::Snap(const arn::CDPoint& point, int mode, double* distance) const
{
    const arn::CConditionList* cl = Cl();
    double dist = 0;
    arn::CDPoint found;
    // The shapes the case shows, as the view draws them (the input screen
    // hides shapes too).
    const arn::CCase* c = GetCase();
    if (cl && mode == 1)
        found = cl->FindNearPoint(point, c, dist);
    else if (cl && mode == 2)
        found = cl->GetOnlineNear(point, c, dist);
    if (distance)
        *distance = dist;
    return found;
}

// Rounding applies to free points, so 12.34567 becomes 12.346. A snapped point keeps its full
// digits, so that it coincides exactly with what it was snapped to.
arn::CDPoint CARNwinView::SnapOrRound(const arn::CDPoint& point, int snap) const
{
    arn::CDPoint p = point;
    if (!snap) {
        p.SetRound(0.001);
        return p;
    }
    const arn::CDPoint found = Snap(point, snap);
    return found.IsValidPoint() ? found : p;
}

// Chooses between the point found by the keys and the nearest anchor head, both measured from the
// pointer. With a key point 0.5 away and a head 0.3 away the anchor wins and the flag is set; at
// equal distance the key point stays.
arn::CDPoint CARNwinView::SnapCountermeasure(const arn::CDPoint& point, int snap, bool& anchor) const
{
    anchor = false;
    arn::CDPoint candidate = point;
    double candidateDist = 0;
    if (snap) {
        double dist = 0;
        const arn::CDPoint found = Snap(point, snap, &dist);
        if (found.IsValidPoint()) {
            candidate = found;
            candidateDist = dist;
        }
    }
    arn::CTaisakukou* works = GetTaisakukou();
    if (!works || !works->GetAnchor().m_bSnapAnchor)
        return candidate;
    arn::CAnchorArray anchors;
    works->GetAnchor().GetAreas().GetFullAreaAnchor(anchors);
    // The anchor heads are put into a temporary shape so that the ordinary nearest-point search
    // can be used on them.
    arn::CShape heads(arn::kTerrain);
    for (int i = 0; i < anchors.GetSize(); ++i)
        heads.Add(anchors.GetAt(i)->m_x, anchors.GetAt(i)->m_y);
    double anchorDist = 0;
    const arn::CDPoint near = heads.FindNearPoint(point, anchorDist);
    // Without a search of the keys the candidate is the point itself, at no
    // distance: only a snapped candidate can lose to an anchor.
    if (near.IsValidPoint() && anchorDist < candidateDist) {
        anchor = true;
        return near;
    }
    return candidate;
}

// The message carries the address of the caller's point, so it has to be sent and not posted: the
// point may be gone once the caller returns.
void CARNwinView::SendInputPoint(const arn::CDPoint& point)
{
    if (CMainFrame* frame = MainFrame())
        frame->SendMessage(CMainFrame::WM_INPUT_POINT, reinterpret_cast<WPARAM>(&point), 0);
    Invalidate(TRUE);
}

// True means the range may be replaced, either because no open case would lose results or because
// the user agreed. Cases are matched by the address of their active range, so one that uses
// another range does not trigger the question.
bool CARNwinView::ConfirmRangeReplace(const arn::CRepeatList& repeat) const
{
    // A new rectangle drops the circles of every case that searched over
    // the range: as with every other setting, the user is asked first.
    const arn::CArcSetRadius* range = repeat.GetActiveArcset();
    bool results = false;
    if (CMainFrame* frame = MainFrame())
        if (CCaseDocTemplate* t = frame->GetCaseTemplate())
            for (CARNwinDoc* doc : t->GetDocuments()) {
                const CSiteCase& sc = doc->Data();
                if (sc.pArcCase && repeat.GetActiveArcset(sc.pArcCase.get()) == range && HasArcResults(sc))
                    results = true;
            }
    // The box appears just when results exist; otherwise the test ends before it.
    return !results
        || AfxMessageBox(
               CString(u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？"), MB_YESNO | MB_ICONQUESTION)
        == IDYES;
}

void CARNwinView::TakeRangeCorner(CPoint point)
{
    arn::CRepeatList* repeat = RepeatList();
    if (!repeat)
        return;
    // Rounded as every other mouse input, so that the range's fields
    // show the 0.001 m they take by hand.
    const arn::CDPoint p = SnapOrRound(ClientToSection(point), SnapMode());
    // The question comes before the corner is handed over, while the old range is still intact. A
    // first corner closes nothing and is taken without asking.
    if (repeat->ClosesRange(p) && !ConfirmRangeReplace(*repeat)) {
        // The range and the circles computed over it stay.
        repeat->EndInput();
        Invalidate();
        return;
    }
    std::unique_ptr<CDC> dc = GetClientDC();
    const int step = repeat->OnLButtonDown(dc.get(), &m_viewInf, p);
    if (step == arn::CRepeatList::kInputRefused)
        AfxMessageBox(
            CString(u"中心範囲の幅または高さが 0 になります。\nもう一方の角を別の位置でクリックしてください。"),
            MB_OK | MB_ICONEXCLAMATION);
    Invalidate();
    // Just a finished range marks the site modified and redraws the other views; a first or
    // refused corner repaints this view alone.
    if (step == arn::CRepeatList::kInputDone) {
        // The setting changed: the results computed over the old one go.
        MarkModified();
        if (CMainFrame* frame = MainFrame())
            frame->RedrawAllViews();
    }
}

void CARNwinView::OnLButtonDown(UINT flags, CPoint point)
{
    arn::CConditionList* cl = Cl();
    arn::CRepeatList* repeat = RepeatList();
    // The zoom frame comes before every other mode: its click sets the zoom and reaches neither
    // the input modes nor the base class.
    if (m_bZoomFrame) {
        ZoomAtPoint(point);
        return;
    }
    arn::CDPoint p = ClientToSection(point);
    const int snap = SnapMode();
    if (repeat && repeat->m_bInput && SiteState().bMouseInput) {
        // Read before the call, which changes it. The raw client point is passed on because
        // TakeRangeCorner converts and snaps by itself.
        const bool first = !repeat->HasFirstCorner();
        TakeRangeCorner(point);
        // A press that took the first corner may be the start of a drag.
        m_bRangeDrag = first && repeat->m_bInput && repeat->HasFirstCorner();
        if (m_bRangeDrag) {
            m_ptRangePress = point;
            // With the capture, a release outside the window still reaches OnLButtonUp and ends
            // the drag.
            SetCapture(this);
        }
    } else if (IsCountermeasureInUse() && GetTaisakukou()->IsMouseEnable()) {
        std::unique_ptr<CDC> dc = GetClientDC();
        bool anchor = false;
        p = SnapCountermeasure(p, snap, anchor);
        // Without a key held no anchor can win either, so this rounding never moves a snapped
        // point.
        if (!snap)
            p.SetRound(0.001);
        GetTaisakukou()->SetShapeMousePoint(p);
    } else if (m_pCrackDlg && m_pCrackDlg->IsCrackLineOpen()) {
        m_pCrackDlg->SetShapeMousePoint(SnapOrRound(p, snap));
    } else if (SiteState().bMouseInput) {
        p = SnapOrRound(p, snap);
        // The frame gets the point first, then the editable shape, if there is one, gets the same
        // point together with the current point ID.
        SendInputPoint(p);
        if (arn::CShape* shape = cl ? cl->GetEditableShape(-1) : nullptr) {
            std::unique_ptr<CDC> dc = GetClientDC();
            shape->OnLButtonDown(dc.get(), &m_viewInf, cl->GetEditablePointId(), p);
        }
    } else {
        // A plain click both activates what lies under the pointer and starts a pan, which stays
        // without effect until the mouse moves.
        if (cl && GetCase())
            cl->Activate(ClientToSection(point), GetCase());
        m_bPanning = TRUE;
        SetCapture(this);
        const CPoint scroll = GetDeviceScrollPosition();
        // The origin is the pressed point plus the scroll, and a move scrolls to origin minus
        // pointer, so the section follows the hand. Pressed at 100 with scroll 50, the origin is
        // 150; at pointer 80 the scroll becomes 70.
        m_ptPanOrigin = CPoint(point.x + scroll.x, point.y + scroll.y);
        SetCursor(m_hCurPan);
    }
    CScrollView::OnLButtonDown(flags, point);
}

void CARNwinView::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_bRangeDrag) {
        // The drag is ended before the corner is taken, since that step may open a message box.
        m_bRangeDrag = false;
        ReleaseCapture();
        // A release where the press was is a click: the second corner waits
        // for the next one. Away from it, the drag's end is that corner.
        const CSize d = point - m_ptRangePress;
        arn::CRepeatList* repeat = RepeatList();
        // A shift of 4 pixels is still a click, 5 on either axis a drag. The input state is tested
        // again because it may have ended between press and release.
        if ((std::abs(d.cx) > kDragSlop || std::abs(d.cy) > kDragSlop) && repeat && repeat->m_bInput
            && repeat->HasFirstCorner() && SiteState().bMouseInput)
            TakeRangeCorner(point);
    }
    if (m_bPanning) {
        m_bPanning = FALSE;
        ReleaseCapture();
    }
    CScrollView::OnLButtonUp(flags, point);
}

void CARNwinView::OnMouseMove(UINT flags, CPoint point)
{
    std::unique_ptr<CDC> dc = GetClientDC();
    arn::CConditionList* cl = Cl();
    arn::CRepeatList* repeat = RepeatList();
    arn::CDPoint p = ClientToSection(point);
    m_bAnchorSnap = false;
    const int snap = SnapMode();
    // Replaces the point just when the search finds something, so the pointer's own position is
    // shown otherwise. Moves are not rounded.
    const auto snapValid = [&] {
        if (!snap)
            return;
        const arn::CDPoint found = Snap(p, snap);
        if (found.IsValidPoint())
            p = found;
    };
    if (m_bZoomFrame) {
        CRect client;
        GetClientRect(&client);
        // Drawing the same rectangle twice with this mode restores the pixels. The old frame is
        // therefore drawn once more to erase it, then the new one; the hollow brush keeps the
        // inside untouched.
        const int rop = dc->SetROP2(R2_NOTXORPEN);
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        if (!m_rcZoomFrame.IsRectEmpty())
            dc->Rectangle(&m_rcZoomFrame);
        // These are half sizes. At ratio 4 an 800 pixel window gives 200 to each side, a frame 400
        // wide and so half the window.
        const int hw = int(client.Width() / m_dZoomFrameRatio), hh = int(client.Height() / m_dZoomFrameRatio);
        m_rcZoomFrame = CRect(point.x - hw, point.y - hh, point.x + hw, point.y + hh);
        dc->Rectangle(&m_rcZoomFrame);
        dc->SelectObject(oldBrush);
        dc->SetROP2(rop);
    } else if (repeat && repeat->m_bInput && SiteState().bMouseInput) {
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        snapValid();
        repeat->OnMouseMove(dc.get(), &m_viewInf, p);
        dc->SelectObject(oldBrush);
    } else if (IsCountermeasureInUse() && GetTaisakukou()->IsMouseEnable()) {
        p = SnapCountermeasure(p, snap, m_bAnchorSnap);
        GetTaisakukou()->SetMouseMove(dc.get(), &m_viewInf, p);
    } else if (m_bPanning) {
        ScrollToPosition(CPoint(m_ptPanOrigin.x - point.x, m_ptPanOrigin.y - point.y));
    } else if (SiteState().bMouseInput) {
        if (arn::CShape* shape = cl ? cl->GetEditableShape(-1) : nullptr) {
            snapValid();
            shape->OnMouseMove(dc.get(), &m_viewInf, cl->GetEditablePointId(), p);
        }
    }
    // The pane shows the point after snapping, so the user sees the coordinates a click would
    // start from.
    if (CMainFrame* frame = MainFrame()) {
        CString text;
        text.Format(u"(X , Y) = (%8.3lf , %8.3lf)", p.x, p.y);
        if (m_bAnchorSnap)
            text += CString(u" (アンカー点)");
        frame->SetCoordPaneText(text);
    }
    CScrollView::OnMouseMove(flags, point);
}

void CARNwinView::OnLButtonDblClk(UINT flags, CPoint point)
{
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    if (!cl || !c)
        return;
    const arn::CDPoint p = ClientToSection(point);
    // The input screen uses the terrain being edited, falling back to index 0 if there is none;
    // elsewhere the case's active terrain counts.
    int terrain = IsInputScreenCase() ? cl->GetEditableIndex(0) : c->GetActive(0);
    if (terrain < 0 && IsInputScreenCase())
        terrain = 0;
    if (!cl->GetPointedStratum(p, terrain))
        return;
    // The flag is raised just for the length of the call, so the same command started from a menu
    // finds it at 0.
    m_bStratumDlgFromDblClk = 1;
    OnStratumProps();
    m_bStratumDlgFromDblClk = 0;
    CScrollView::OnLButtonDblClk(flags, point);
}

void CARNwinView::OnRButtonDown(UINT flags, CPoint point) { CScrollView::OnRButtonDown(flags, point); }

void CARNwinView::OnContextMenu(CWnd*, CPoint point)
{
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    if (IsCountermeasureInUse() || m_pCrackDlg || !cl || !c)
        return;
    // In zoom mode the right button cancels the mode and opens no menu; the repaint removes the
    // frame.
    if (m_bZoomFrame) {
        m_bZoomFrame = FALSE;
        SetCursor(m_hCurArrow);
        Invalidate();
        return;
    }
    // The platform sends (-1, -1) when the menu is opened from the keyboard. It then opens 5
    // pixels inside the view's top-left corner.
    if (point.x == -1 && point.y == -1) {
        point = CPoint(0, 0);
        ClientToScreen(&point);
        point.Offset(5, 5);
    }
    // The hit test needs client coordinates, while the popup is opened at the screen point, so
    // both are kept.
    CPoint local(point);
    ScreenToClient(&local);
    const arn::CDPoint p = ClientToSection(local);
    bool onStratum = false;
    if (IsInputScreenCase()) {
        auto* terrain = static_cast<arn::CSpTopograph*>(cl->GetEditableShape(0));
        onStratum = terrain && arn::CShapeArray::Activate(terrain->GetPolyArray(), p);
    } else {
        onStratum = cl->GetPointedStratum(p, c->GetActive(0)) != nullptr;
    }
    CMenu menu;
    if (!menu.LoadMenu(kMenuView))
        return;
    CMenu* popup = menu.GetSubMenu(onStratum ? 0 : 1);
    if (!popup)
        return;
    // While mouse input is on, the start entry goes and the end entry stays; while it is off, the
    // reverse.
    popup->RemoveMenu(SiteState().bMouseInput ? 0 : 1, MF_BYPOSITION);
    if (IsInputScreenCase()) {
        popup->RemoveMenu(CMainFrame::ID_CASE_REGISTRATION, MF_BYCOMMAND);
        // One of the first two entries is already gone, so position 1 now holds the separator.
        // This step depends on the removal above having run first.
        popup->RemoveMenu(1, MF_BYPOSITION);
    }
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, MainFrame());
}

BOOL CARNwinView::OnSetCursor(CWnd*, UINT, UINT)
{
    if (SiteState().bMouseInput)
        SetCursor(m_hCurInput);
    else if (m_bPanning)
        SetCursor(m_hCurPan);
    else if (m_bZoomFrame)
        SetCursor(m_hCurZoom);
    else
        SetCursor(m_hCurArrow);
    // TRUE stops the default handling, which would put the window class's cursor back.
    return TRUE;
}

BOOL CARNwinView::OnMouseWheel(UINT, short delta, CPoint)
{
    if (!m_bZoomFrame)
        return 0;
    // A notch of 120 multiplies the ratio by 1.12, one of -120 by 0.88, so 4 becomes 4.48 or 3.52.
    // The limits keep the frame between the whole window at 2 and a tenth of it at 20.
    m_dZoomFrameRatio = (delta / 1000.0 + 1) * m_dZoomFrameRatio;
    if (m_dZoomFrameRatio > 20)
        m_dZoomFrameRatio = 20.0;
    if (m_dZoomFrameRatio < 2)
        m_dZoomFrameRatio = 2.0;
    CPoint cursor;
    if (GetCursorPos(&cursor)) {
        SetCursorPos(cursor.x + 1, cursor.y);
        SetCursorPos(cursor.x, cursor.y);
        // The frame follows at once, whether or not the pointer's move
        // reaches the view.
        CPoint client(cursor);
        ScreenToClient(&client);
        SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    }
    return 0;
}
