/*
 * Draws one point's boring log and its FL curve side by side and follows the scroll bar.
 * SetAnapack and SetModal belong before the dialog opens: OnInitDialog reads the point's name
 * once, and the mode decides how closing works. Painting and scrolling both go to m_log, which
 * holds the drawing rectangle and calls DrawFigure back with the area and the depth window to
 * draw.
 */
#include "dialogs/reference/RefLiquidResultFigureDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"

#include <QWidget>

CRefLiquidResultFigureDlg::CRefLiquidResultFigureDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRefLiquidResultFigureDlg::~CRefLiquidResultFigureDlg() = default;

void CRefLiquidResultFigureDlg::SetModal(bool modal)
{
    // Kept for OnCancel, which chooses between EndDialog and the owner's message; a modal dialog
    // therefore needs no close message, hence the 0.
    m_bModal = modal;
    SetCloseMessage(modal ? 0 : WM_CLOSE_FIGURE);
}

void CRefLiquidResultFigureDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 330;
    const int cy = 300;
    t.SetCaption(CString(u"FL分布図"));
    t.SetSize(cx, cy);
    t.Add(-1, ControlKind::Static, CString(u"地点名"), 0, 7, 9, 28, 8);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 38, 7, 150, 12);
    // Hidden because it only reserves the drawing area that m_log is attached to by its ID; at 330
    // x 300 it spans 304 x 248 dialog units.
    t.Add(IDC_DRAW, ControlKind::Static, CString(), 0, 7, 24, cx - 26, cy - 52)->hide();
    t.Add(IDC_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, cx - 17, 24, 10, cy - 52);
    t.Add(
        IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 59, cy - 21, 52, 14);
}

void CRefLiquidResultFigureDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_SCROLL, m_scroll);
}

BOOL CRefLiquidResultFigureDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    if (m_pAnapack)
        m_name.SetText(m_pAnapack->Name());
    m_log.Attach(this, IDC_DRAW, &m_scroll);
    return TRUE;
}

void CRefLiquidResultFigureDlg::SplitArea(const CRect& area, CRect& boring, CRect& fl)
{
    // The log's width is fixed and the FL takes the rest: an area from 0 to 600 splits at 232.
    boring = CRect(area.left, area.top, area.left + kBoringWidth, area.bottom);
    fl = CRect(area.left + kBoringWidth, area.top, area.right, area.bottom);
}

void CRefLiquidResultFigureDlg::DrawFigure(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info) const
{
    CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
    if (!m_pAnapack || !ref)
        return;
    // Set before either call, since both figures are drawn from the same info.
    info.maxN = ref->GetMaxN();
    CRect boring, fl;
    SplitArea(area, boring, fl);
    m_pAnapack->DrawBoring(dc, boring, info, 0, 0, 0);
    m_pAnapack->DrawFL(dc, fl, info, m_pManageCore->m_Core.GetType(), 0, 0);
}

void CRefLiquidResultFigureDlg::OnPaint()
{
    if (m_log.Rect().IsRectEmpty()) {
        CCommandDlg::OnPaint();
        return;
    }
    m_log.Paint([this](CDC* dc, const CRect& area, tagBORINGDRAWINFO& info) { DrawFigure(dc, area, info); });
}

void CRefLiquidResultFigureDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    // A null bar is handled as m_scroll; only a different control goes to the base class.
    if (bar && bar != &m_scroll) {
        CCommandDlg::OnVScroll(code, pos, bar);
        return;
    }
    m_log.Scroll(code, pos);
}

void CRefLiquidResultFigureDlg::OnCancel()
{
    if (m_bModal) {
        EndDialog(IDCANCEL);
        return;
    }
    // The owner's answer deletes this window: nothing follows it.
    EndAndClose(IDCANCEL, WPARAM(m_nIndex));
}
