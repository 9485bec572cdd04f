/*
 * Scrolls a drawing larger than its window by keeping the scroll position in device pixels and
 * shifting the drawing origin by it. SetScrollSizes turns logical sizes into pixels and makes the
 * bars on the first call that finds a widget. Moves from a bar, a scroll message or
 * ScrollToPosition end in ScrollBy, which lets UpdateBars clamp the position.
 */
#include "framework/ui/doc/ScrollView.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/ui/WidgetPeer.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

CScrollView::CScrollView() = default;
CScrollView::~CScrollView() = default;

CSize CScrollView::ToDevice(CSize logical) const
{
    CDC dc;
    QWidget* w = CWidgetPeer::WidgetOf(this);
    const int dpiX = w ? w->logicalDpiX() : 96;
    const int dpiY = w ? w->logicalDpiY() : 96;
    // The recorder and a resolution let a context without a real device do the conversion; without
    // a widget 96 dpi is assumed.
    CDCRecorder recorder;
    dc.AttachRecorder(&recorder, dpiX, dpiY);
    dc.SetMapMode(m_mapMode);
    dc.LPtoDP(&logical);
    // A mode whose y axis runs up can make a height negative, while the bars need plain lengths.
    return CSize(std::abs(logical.cx), std::abs(logical.cy));
}

void CScrollView::SetScrollSizes(int mapMode, CSize total, CSize page, CSize line)
{
    m_mapMode = mapMode;
    m_total = total;
    m_totalDev = ToDevice(total);
    const CSize pageDev = ToDevice(page);
    const CSize lineDev = ToDevice(line);
    // A page or line left at zero gets a default: a total height of 2000 pixels gives a page of
    // 200 and a line of 20.
    m_page = CSize(pageDev.cx ? pageDev.cx : m_totalDev.cx / 10, pageDev.cy ? pageDev.cy : m_totalDev.cy / 10);
    m_line = CSize(
        lineDev.cx ? lineDev.cx : std::max(1, m_page.cx / 10), lineDev.cy ? lineDev.cy : std::max(1, m_page.cy / 10));
    QWidget* w = CWidgetPeer::WidgetOf(this);
    if (w && !m_hbar) {
        m_hbar = new QScrollBar(Qt::Horizontal, w); // owned by the view's widget
        m_vbar = new QScrollBar(Qt::Vertical, w); // owned by the view's widget
        // The slots hold a bare this, so they test the token first. The bar reports an absolute
        // value; ScrollBy wants the difference.
        std::weak_ptr<const int> life = LifeToken();
        QObject::connect(m_hbar, &QScrollBar::valueChanged, w, [this, life](int v) {
            if (!life.expired())
                ScrollBy(v - m_pos.x, 0);
        });
        QObject::connect(m_vbar, &QScrollBar::valueChanged, w, [this, life](int v) {
            if (!life.expired())
                ScrollBy(0, v - m_pos.y);
        });
    }
    UpdateBars();
}

void CScrollView::UpdateBars()
{
    CRect client;
    GetClientRect(&client);
    const int bar = m_vbar ? m_vbar->sizeHint().width() : 0;
    // The bar's thickness joins the range so the last pixels can move out from under it: total
    // 1000, client 400 and bar 16 give a maximum of 616.
    const int maxX = std::max(0, m_totalDev.cx - client.Width() + bar);
    const int maxY = std::max(0, m_totalDev.cy - client.Height() + bar);
    m_pos.x = std::clamp(m_pos.x, 0, maxX);
    m_pos.y = std::clamp(m_pos.y, 0, maxY);
    if (!m_hbar || !m_vbar)
        return;
    // Setting the range or value would otherwise emit valueChanged and come back into ScrollBy.
    QSignalBlocker bh(m_hbar.data()), bv(m_vbar.data());
    m_hbar->setRange(0, maxX);
    m_hbar->setPageStep(std::max(1, int(m_page.cx)));
    m_hbar->setSingleStep(std::max(1, int(m_line.cx)));
    m_hbar->setValue(m_pos.x);
    m_vbar->setRange(0, maxY);
    m_vbar->setPageStep(std::max(1, int(m_page.cy)));
    m_vbar->setSingleStep(std::max(1, int(m_line.cy)));
    m_vbar->setValue(m_pos.y);
    m_hbar->setGeometry(0, client.Height() - bar, client.Width() - bar, bar);
    m_vbar->setGeometry(client.Width() - bar, 0, bar, client.Height() - bar);
    m_hbar->setVisible(maxX > 0);
    m_vbar->setVisible(maxY > 0);
}

CPoint CScrollView::GetScrollPosition() const
{
    // The size of 1000 logical units serves as the scale: if they cover 500 pixels, a position of
    // 150 pixels reads as 300 units.
    const CSize unit = ToDevice(CSize(1000, 1000));
    const int y = unit.cy ? m_pos.y * 1000 / unit.cy : m_pos.y;
    return CPoint(unit.cx ? m_pos.x * 1000 / unit.cx : m_pos.x, m_mapMode == MM_TEXT ? y : -y);
}

void CScrollView::ScrollToPosition(CPoint position)
{
    // In the modes whose y axis runs up, positions below the top are
    // negative.
    const int y = m_mapMode == MM_TEXT ? position.y : -position.y;
    // ToDevice drops signs, so the next line puts them back before it takes the distance from the
    // present position.
    const CSize dev = ToDevice(CSize(std::abs(position.x), std::abs(y)));
    ScrollBy((position.x < 0 ? -dev.cx : dev.cx) - m_pos.x, (y < 0 ? -dev.cy : dev.cy) - m_pos.y);
}

void CScrollView::ScrollBy(int dx, int dy)
{
    const CPoint before = m_pos;
    m_pos.x += dx;
    m_pos.y += dy;
    UpdateBars();
    // Compared after the clamping, so a scroll against the end of the range repaints nothing.
    if (m_pos != before)
        Invalidate(TRUE);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    dc->SetMapMode(m_mapMode);
    // The viewport origin is in device units, so m_pos goes in unscaled whatever the mapping mode.
    if (!dc->IsPrinting())
        dc->SetViewportOrg(-m_pos.x, -m_pos.y);
    CView::OnPrepareDC(dc, info);
}

void CScrollView::OnSize(UINT, int, int) { UpdateBars(); }

void CScrollView::Scroll(bool vertical, UINT code, UINT pos)
{
    const int line = vertical ? m_line.cy : m_line.cx;
    const int page = vertical ? m_page.cy : m_page.cx;
    int d = 0;
    switch (code) {
    case SB_LINEUP:
        d = -line;
        break;
    case SB_LINEDOWN:
        d = line;
        break;
    case SB_PAGEUP:
        d = -page;
        break;
    case SB_PAGEDOWN:
        d = page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The thumb codes carry an absolute position, turned here into a step.
        d = int(pos) - (vertical ? m_pos.y : m_pos.x);
        break;
    default:
        return;
    }
    if (vertical)
        ScrollBy(0, d);
    else
        ScrollBy(d, 0);
}

void CScrollView::OnHScroll(UINT code, UINT pos, CScrollBar*) { Scroll(false, code, pos); }
void CScrollView::OnVScroll(UINT code, UINT pos, CScrollBar*) { Scroll(true, code, pos); }
