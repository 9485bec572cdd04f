/*
 * Shows the chart pages as one sheet seen through the hidden area control. OnInitDialog builds the
 * pages and sets the scroll range. Buttons, scroll bar and mouse then change m_panX and m_panY and
 * call RedrawArea, and OnPaint shifts the drawing origin by them. m_panY is the negative of the
 * scroll position, so code that changes one has to bring the other along. A new window size goes
 * through Relayout, which moves the graph rectangles and keeps the curves.
 */
#include "dialogs/reference/RefGdResultGraphDlg.h"

#include "dialogs/reference/RefDlgSupport.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rgn.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/UiFunc.h"

#include <cstdlib>
#include <QWidget>

namespace {

const char16_t* const kRwLabels[]
    = {u"0.0", u"0.01", u"0.03", u"0.06", u"0.1", u"0.3", u"0.6", u"1.0", u"3.0", u"6.0", u"10.0"};
const CString kFace(u"ＭＳ ゴシック");
// The sheet's offset inside the area.
constexpr int kMargin = 11;

} // namespace

CRefGdResultGraphDlg::CRefGdResultGraphDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // k is captured by value, so each button keeps its own page number after the loop ends.
    for (int k = 0; k <= IDC_RW_LAST - IDC_RW_FIRST; ++k)
        SetCommandHandler(IDC_RW_FIRST + k, [this, k] { ShowPage(k); });
}

CRefGdResultGraphDlg::~CRefGdResultGraphDlg() = default;

void CRefGdResultGraphDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 420;
    const int cy = 300;
    t.SetCaption(CString(u"Rw, Tl 別図表一覧"));
    t.SetSize(cx, cy);
    t.Add(-1, ControlKind::Static, CString(u"Rw = "), 0, 7, 9, 20, 8);
    for (int k = 0; k <= IDC_RW_LAST - IDC_RW_FIRST; ++k)
        t.Add(IDC_RW_FIRST + k, ControlKind::PushButton, CString(kRwLabels[k]), WS_TABSTOP, 28 + k * 30, 6, 28, 14);
    // Hidden, as it serves just to give AreaRect its rectangle; OnPaint draws there on the dialog
    // itself.
    t.Add(IDC_AREA, ControlKind::Static, CString(), 0, 7, 24, cx - 26, cy - 56)->hide();
    t.Add(IDC_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, cx - 17, 24, 10, cy - 56);
    t.Add(IDC_SOURCE_LABEL, ControlKind::Static, CString(u"出典"), 0, 7, cy - 26, 20, 8);
    t.Add(IDC_SOURCE, ControlKind::Static,
        CString(u"液状化対策工法設計・施工マニュアル(案)\n土木研究所共同研究報告書186号 平成11年3月 p.149-152"), 0, 30,
        cy - 26, 250, 18);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 59, cy - 21, 52, 14);
}

void CRefGdResultGraphDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_SCROLL, m_scroll); }

CRect CRefGdResultGraphDlg::AreaRect() const
{
    return GetDlgItemRect(const_cast<CRefGdResultGraphDlg*>(this), IDC_AREA);
}

BOOL CRefGdResultGraphDlg::OnInitDialog()
{
    // Keeps OnSize and OnSizing from laying out while the pages and the resize entries are still
    // being set up.
    m_bInit = true;
    CCommandDlg::OnInitDialog();
    m_scroll.SetScrollRange(0, 100);
    m_chart.Init();
    const CRect area = AreaRect();
    m_axes.Init();
    m_axes.SetData(area, area, CString(u"a/b"), CString(u"(umax/σ'v)ave"), 0, 0);
    // Needs the initialised chart, and has to precede the two uses of the page height below: the
    // text height and the scroll range.
    m_pages.Build(m_chart, area);
    // Where no text height has been set, it follows from the page: a page 600 high gives 20.
    if (m_axes.nFontHeight == -1)
        m_axes.nFontHeight = std::abs(m_pages.PageHeight()) / 30;
    m_scroll.SetScrollRange(0, m_pages.ScrollMax());
    m_scroll.SetScrollPos(0);
    m_panY = 0;

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        window.Width() + 9999, window.Height() + 9999);
    m_resize.AddCtrl(this, GetDlgItem(IDC_AREA), false, false, true, true, true);
    m_resize.AddCtrl(this, &m_scroll, true, false, false, true, true);
    m_resize.AddCtrl(this, GetDlgItem(IDOK), true, true, false, false, true);
    m_resize.AddCtrl(this, GetDlgItem(IDC_SOURCE_LABEL), false, true, false, false, true);
    m_resize.AddCtrl(this, GetDlgItem(IDC_SOURCE), false, true, false, false, true);
    m_bInit = false;
    return TRUE;
}

// With pages 400 high, k = 3 sets the scroll position to 1200 and m_panY to -1200. A sideways pan
// stays as it is.
void CRefGdResultGraphDlg::ShowPage(int k)
{
    const int p = m_pages.PageHeight();
    m_scroll.SetScrollPos(k * p);
    m_panY = -k * p;
    RedrawArea();
}

void CRefGdResultGraphDlg::RedrawArea()
{
    const CRect area = AreaRect();
    // No erasing is needed, because OnPaint covers the whole area from a white-filled bitmap;
    // erasing first would flicker while dragging.
    InvalidateRect(&area, FALSE);
    UpdateWindow();
}

void CRefGdResultGraphDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    // A null bar is taken as the sheet's own scroll bar.
    if (bar == &m_scroll || !bar) {
        const int p = m_pages.PageHeight();
        int minPos = 0, maxPos = 0;
        m_scroll.GetScrollRange(&minPos, &maxPos);
        int position = m_scroll.GetScrollPos();
        bool moved = true;
        switch (code) {
        case SB_LINEUP:
            position -= p;
            break;
        case SB_LINEDOWN:
            position += p;
            break;
        case SB_PAGEUP:
            position -= 2 * p;
            break;
        case SB_PAGEDOWN:
            position += 2 * p;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The thumb codes carry an absolute position, unlike the steps above, so the sheet can
            // also stop between two pages.
            position = int(pos);
            break;
        default:
            moved = false;
            break;
        }
        if (moved) {
            // Keeps steps within the sheet: with pages 400 high and a maximum of 4000, a line down
            // from 3800 gives 4200 and is held at 4000.
            position = std::clamp(position, minPos, maxPos);
            m_scroll.SetScrollPos(position);
            m_panY = -position;
            RedrawArea();
        }
    }
    CCommandDlg::OnVScroll(code, pos, bar);
}

void CRefGdResultGraphDlg::OnLButtonDown(UINT, CPoint point)
{
    // A drag starts inside the chart area alone, but may go on outside it once begun.
    if (!AreaRect().PtInRect(point))
        return;
    m_bDragging = true;
    m_last = point;
}

void CRefGdResultGraphDlg::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_bDragging) {
        CCommandDlg::OnMouseMove(flags, point);
        return;
    }
    // Adds the movement since the last event, not since the button went down, so m_last must move
    // on each time. The pan itself is not clamped here, as OnVScroll does it.
    m_panX += point.x - m_last.x;
    m_panY += point.y - m_last.y;
    m_last = point;
    m_scroll.SetScrollPos(-m_panY);
    RedrawArea();
}

void CRefGdResultGraphDlg::OnLButtonUp(UINT, CPoint) { m_bDragging = false; }

void CRefGdResultGraphDlg::OnRButtonDown(UINT, CPoint point)
{
    // Undoes the sideways pan and takes the vertical one back from the scroll bar, so that bar and
    // sheet agree again.
    m_panX = 0;
    m_panY = -m_scroll.GetScrollPos();
    m_last = point;
    RedrawArea();
}

void CRefGdResultGraphDlg::DrawGraph(CDC* dc, const CRefGdResultGraphPages::Graph& graph) const
{
    // Works on a copy, so the shared text height, the zoom and the legend position set below do
    // not end up in the stored page.
    CGraphData axes = graph.axes;
    axes.nFontHeight = m_axes.nFontHeight;
    axes.dZoom = m_axes.dZoom;
    CFont font;
    font.CreateFont(-axes.nFontHeight, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0x11, kFace);
    CFont* oldFont = dc->SelectObject(&font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    m_chart.DrawGrid(dc, axes);
    const int ch = dc->GetTextExtent(CString(u"0")).cy;
    for (size_t i = 0; i < graph.curves.size(); ++i) {
        // Legend entries stand two text heights apart, starting two below the plot's top: with ch
        // = 12 the first is at 24 and the second at 48.
        axes.nLegendY = axes.rcPlot.top + int(i + 1) * 2 * ch;
        m_chart.DrawLine(dc, graph.curves[i], axes);
    }
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
}

void CRefGdResultGraphDlg::DrawPage(CDC* dc, const CRefGdResultGraphPages::Page& page, int index, CSize cell) const
{
    const CRect area = m_pages.Area();
    const int top = m_pages.PageTop(index);
    CFont pointFont;
    // CreatePointFont takes tenths of a point, hence the factor of 10. OnPaint measures cell with
    // a font made the same way, and the two must match for the label's box to fit.
    pointFont.CreatePointFont(std::abs(m_axes.nFontHeight * 10), kFace);
    CFont small;
    small.CreateFont(-m_axes.nFontHeight, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0x11, kFace);

    const CString label = CString(u"Rw = ") + FormatDouble(page.rw, 2);
    CFont* old = dc->SelectObject(&pointFont);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    // The box is sized by character count, which suits a fixed-pitch face: nine characters with a
    // cell 10 wide give 90 plus 3 on each side, 96 in all.
    dc->Rectangle(area.left - 3, top + 16, area.left + label.GetLength() * cell.cx + 3, top + cell.cy + 20);
    dc->TextOut(area.left, top + 18, label);

    dc->SelectObject(&small);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    // Both captions are centred over their own graph, using the middle of its axes turned into
    // pixels.
    for (auto [graph, text] : {std::pair {&page.left, u"Tl 2～80"}, std::pair {&page.right, u"Tl 50～2000"}}) {
        const CDPoint centre = graph->axes.Center();
        dc->TextOut(graph->axes.pixelX(centre.x, true), top + 35, CString(text));
    }
    dc->SelectObject(old);
    DrawGraph(dc, page.left);
    DrawGraph(dc, page.right);
}

void CRefGdResultGraphDlg::OnPaint()
{
    const CRect area = AreaRect();
    QWidget* w = Widget();
    if (!w || area.IsRectEmpty()) {
        CCommandDlg::OnPaint();
        return;
    }
    CPaintDC dc(w);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    // Reaches from the origin to the area's bottom-right corner, so the area has the same
    // coordinates in the bitmap as in the dialog.
    if (!bitmap.CreateCompatibleBitmap(&dc, area.right, area.bottom))
        return;
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    CBrush white(RGB(255, 255, 255));
    memory.FillRect(&area, &white);
    CRgn clip;
    clip.CreateRectRgnIndirect(&area);
    memory.SelectClipRgn(&clip);
    dc.SelectClipRgn(&clip);
    // Sheet point (x, y) lands at (x + m_panX + 11, y + m_panY - 11). With m_panX = 0 and m_panY =
    // -400, point (10, 450) appears at (21, 39).
    memory.SetWindowOrg(-m_panX - kMargin, kMargin - m_panY);
    const UINT oldAlign = memory.SetTextAlign(TA_LEFT | TA_TOP);

    CFont probe;
    probe.CreatePointFont(std::abs(m_axes.nFontHeight * 10), kFace);
    CFont* oldFont = dc.SelectObject(&probe);
    const CSize cell = dc.GetTextExtent(CString(u"R"));
    dc.SelectObject(oldFont);
    // Every page is drawn on each paint, and the clip region cuts off what lies outside the area.
    for (size_t i = 0; i < m_pages.Pages().size(); ++i)
        DrawPage(&memory, m_pages.Pages()[i], int(i), cell);

    memory.SetTextAlign(oldAlign);
    memory.SelectClipRgn(nullptr);
    dc.SelectClipRgn(nullptr);
    // BitBlt reads its source in logical coordinates, so the origin has to go back to zero or the
    // copy would be taken from the shifted place.
    memory.SetWindowOrg(0, 0);
    dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, area.left, area.top, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

// Hands the new area to the pages and to the shared axes. The page height stays that of the
// opening, so the scroll range and positions remain valid.
void CRefGdResultGraphDlg::Relayout()
{
    const CRect area = AreaRect();
    m_pages.Layout(area);
    m_axes.rcFrame = area;
    m_axes.rcPlot = area;
    Invalidate();
}

void CRefGdResultGraphDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    if (m_bInit || m_resize.GetCount() == 0)
        return;
    RefResizeControls(*this, m_resize);
    Relayout();
}

void CRefGdResultGraphDlg::OnSizing(UINT side, CRect* rect)
{
    CCommandDlg::OnSizing(side, rect);
    if (m_bInit || m_resize.GetCount() == 0)
        return;
    // Tells OnCaptureChanged that a border drag is under way. The controls follow the proposed
    // rectangle here, and the graphs are laid out again when the capture ends.
    m_bSizing = true;
    m_resize.Resize(*rect);
}

void CRefGdResultGraphDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    if (m_bSizing) {
        Relayout();
        m_bSizing = false;
    }
}

void CRefGdResultGraphDlg::OnGetMinMaxInfo(MINMAXINFO* info) { RefTrackSizes(m_resize, info); }
