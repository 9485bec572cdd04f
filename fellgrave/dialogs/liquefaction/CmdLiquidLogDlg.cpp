/*
 * Scrolls, resizes and paints the boring log that a per-point dialog shows beside its table.
 * FollowBottomEdge registers the controls with m_resize; OnSize then applies the new size and
 * redraws the log when ResizeTo returns more than zero. OnPaint hands m_log a callback that fills
 * in the N limit and passes the shown point to the derived class's DrawLog.
 */
#include "dialogs/liquefaction/CmdLiquidLogDlg.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "liquefaction/BoringDrawInfo.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"

namespace {

constexpr COLORREF kEmptyLog = 0xCFFFFF;

} // namespace

CCmdLiquidLogDlg::CCmdLiquidLogDlg(UINT idd, CWnd* parent)
    : CCmdLiquidPointDlg(idd, parent)
{
}

CCmdLiquidLogDlg::~CCmdLiquidLogDlg() = default;

void CCmdLiquidLogDlg::FollowBottomEdge(CWnd& table, bool widen)
{
    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The opening size is also the smallest one. Without widen the largest width equals it too, so
    // a window 600 wide stays 600 while its height may gain up to 9999.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        window.Width() + (widen ? 9999 : 0), window.Height() + 9999);
    m_resize.AddCtrl(this, &table, false, false, widen, true, true);
    if (CWnd* area = GetDlgItem(m_log.AreaId()))
        m_resize.AddCtrl(this, area, widen, false, false, true, true);
    m_resize.AddCtrl(this, &m_scroll, widen, false, false, true, true);
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, widen, true, false, false, false);
}

void CCmdLiquidLogDlg::OnSize(UINT type, int cx, int cy)
{
    CCmdLiquidPointDlg::OnSize(type, cx, cy);
    if (m_resize.ResizeTo(this) > 0)
        m_log.Redraw();
}

void CCmdLiquidLogDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }

void CCmdLiquidLogDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    // Another control's scroll bar goes to the base class; a null bar counts as the log's own.
    if (bar && bar != &m_scroll) {
        CCmdLiquidPointDlg::OnVScroll(code, pos, bar);
        return;
    }
    m_log.Scroll(code, pos);
}

void CCmdLiquidLogDlg::OnPaint()
{
    CPrmAnapack* p = Shown();
    const CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
    // An empty log rectangle leaves the painting to the base class.
    if (m_log.Rect().IsRectEmpty()) {
        CCmdLiquidPointDlg::OnPaint();
        return;
    }
    m_log.Paint([&](CDC* dc, const CRect& area, tagBORINGDRAWINFO& info) {
        if (!p || !ref) {
            if (ShadesEmptyLog()) {
                CBrush none(kEmptyLog);
                dc->FillRect(&area, &none);
            }
            return;
        }
        info.maxN = ref->GetMaxN();
        DrawLog(dc, area, info, *p);
    });
}
