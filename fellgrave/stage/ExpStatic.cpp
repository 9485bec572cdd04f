/*
 * Paints a label that may have a frame, its own font and colours, and raised or lowered text
 * written as {^...} and {_...}. WindowProc takes over the painting when a frame or markup is on
 * and leaves plain labels to the base class, with CtlColor supplying font and colours. The font
 * setters change m_logFont and mark it; RebuildFont makes the real font later, so it has to run
 * before m_font is selected.
 */
#include "stage/ExpStatic.h"

#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/DrawText.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/SysColor.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr DWORD kStaticTypeMask = 0x1F;

LOGFONT LogFontOf(const QFont& font)
{
    LOGFONT lf;
    const QFontInfo info(font);
    // A negative height means the height of the characters, not of the line cell.
    lf.lfHeight = -info.pixelSize();
    lf.lfWeight = info.bold() ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = info.italic() ? 1 : 0;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfFaceName = CString(font.family());
    return lf;
}

int ScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(screen->logicalDotsPerInchY()) : 96;
}

} // namespace

CExpStatic::CExpStatic()
    : m_textColor(GetSysColor(COLOR_WINDOWTEXT))
    , m_background(GetSysColor(COLOR_BTNFACE))
    , m_logFont(LogFontOf(QApplication::font()))
{
    m_font.CreateFontIndirect(&m_logFont);
}

CExpStatic::~CExpStatic() = default;

void CExpStatic::SetBackColor(COLORREF color)
{
    m_background.DeleteObject();
    m_background.CreateSolidBrush(color);
}

void CExpStatic::SetFontFrom(CWnd* window)
{
    if (QWidget* w = CWidgetPeer::WidgetOf(window)) {
        m_logFont = LogFontOf(w->font());
        m_fontChanged = 1;
    }
}

void CExpStatic::SetFontSize(int points)
{
    // 10 points at 96 dpi give 10 * 96 * 10 / 720 = 13 pixels, rounded down.
    const int h = points * ScreenDpiY() * 10 / 720;
    m_logFont.lfHeight = -std::abs(h);
    m_fontChanged = 1;
}

void CExpStatic::SetFontName(const CString& name)
{
    // A LOGFONT face name holds 32 characters including its terminator.
    m_logFont.lfFaceName = name.Left(31);
    m_fontChanged = 1;
}

void CExpStatic::SetText(const CString& text)
{
    SetWindowText(text);
    Invalidate(TRUE);
}

void CExpStatic::RebuildFont()
{
    if (!m_fontChanged)
        return;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_logFont);
    m_fontChanged = 0;
    if (QWidget* w = CWidgetPeer::WidgetOf(this)) {
        QFont f(m_logFont.lfFaceName.ToQString());
        // Qt needs a pixel size above zero.
        f.setPixelSize(std::max(1, int(std::abs(m_logFont.lfHeight))));
        f.setBold(m_logFont.lfWeight >= FW_BOLD);
        w->setFont(f);
    }
}

HBRUSH CExpStatic::CtlColor(CDC* dc, UINT kind)
{
    if (kind == CTLCOLOR_STATIC) {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(m_textColor);
        RebuildFont();
        dc->SelectObject(&m_font);
    }
    return &m_background;
}

// "x{^2}+y" gives plain "x", raised "2" and plain "+y". Marks do not nest, as the first closing
// brace ends a part, and a part without one runs to the end of the text.
std::vector<CExpStatic::Part> CExpStatic::SplitMarkup(const CString& text)
{
    std::vector<Part> parts;
    QString rest = text.ToQString();
    while (!rest.isEmpty()) {
        const qsizetype sup = rest.indexOf(QStringLiteral("{^"));
        const qsizetype sub = rest.indexOf(QStringLiteral("{_"));
        if (sup < 0 && sub < 0) {
            parts.push_back({0, CString(rest)});
            break;
        }
        // The earlier mark wins; -1 means that mark does not occur.
        const bool isSup = sub < 0 || (sup >= 0 && sup < sub);
        const qsizetype at = isSup ? sup : sub;
        if (at > 0)
            parts.push_back({0, CString(rest.left(at))});
        const qsizetype close = rest.indexOf(u'}', at + 2);
        if (close < 0) {
            parts.push_back({isSup ? 1 : 2, CString(rest.mid(at + 2))});
            break;
        }
        parts.push_back({isSup ? 1 : 2, CString(rest.mid(at + 2, close - at - 2))});
        rest = rest.mid(close + 1);
    }
    return parts;
}

// Widths and line height are measured with the font already selected in dc, so the caller must
// have selected the one that font describes. The height comes from plain parts; with none it stays
// 0 and scripts are not shifted.
void CExpStatic::DrawMarkupText(CDC* dc, const CString& text, const CRect& rect, UINT format, const LOGFONT& font)
{
    const std::vector<Part> parts = SplitMarkup(text);
    std::vector<int> widths;
    int total = 0, h = 0;
    for (const Part& p : parts) {
        const CSize extent = dc->GetTextExtent(p.text);
        // Script widths are estimated from the full-size font: 20 pixels become 20 * 4 / 5 + 1 =
        // 17.
        int w = extent.cx;
        if (p.kind == 0)
            h = extent.cy;
        else
            w = w * 4 / 5 + 1;
        widths.push_back(w);
        total += w;
    }
    int x = rect.left, y = rect.top;
    if (format & DT_CENTER)
        x = rect.left + (rect.Width() - total) / 2;
    else if (format & DT_RIGHT)
        x = rect.right - total;
    if (format & DT_VCENTER)
        y = rect.top + (rect.Height() - h) / 2 - 1;
    // A raised part stands a fifth of the line above it: the line moves
    // down, as far as the room below allows, so that it is not cut off at
    // the top of the label.
    const bool raised = std::any_of(parts.begin(), parts.end(), [](const Part& p) { return p.kind == 1; });
    // With top 0, bottom 20, h = 15 and y = 1, the raised part would start at -2; y gains min(3 -
    // 1, 20 - 16) = 2 and becomes 3, which puts that part at 0.
    if (raised && y - h / 5 < rect.top)
        y += std::max(0, std::min(rect.top + h / 5 - y, rect.bottom - (y + h)));
    LOGFONT smallDesc = font;
    smallDesc.lfHeight = font.lfHeight * 9 / 10;
    CFont small;
    small.CreateFontIndirect(&smallDesc);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        if (p.kind == 0) {
            dc->TextOut(x, y, p.text);
        } else {
            CFont* old = dc->SelectObject(&small);
            dc->TextOut(x, p.kind == 1 ? y - h / 5 : y + h / 4, p.text);
            dc->SelectObject(old);
        }
        x += widths[i];
    }
}

void CExpStatic::PaintLabel(CDC* dc, const CRect& R)
{
    const DWORD style = GetStyle();
    UINT format = DT_SINGLELINE;
    if ((style & kStaticTypeMask) == SS_CENTER)
        format |= DT_CENTER;
    else if ((style & kStaticTypeMask) == SS_RIGHT)
        format |= DT_RIGHT;
    if (style & SS_CENTERIMAGE)
        format |= DT_VCENTER;
    const bool disabled = (style & WS_DISABLED) || !IsWindowEnabled();
    dc->SetTextColor(disabled ? GetSysColor(COLOR_BTNSHADOW) : m_textColor);
    dc->SetBkMode(TRANSPARENT);
    // Rectangle fills its inside with the selected brush, so the background must be selected
    // before a frame is drawn.
    CBrush* oldBrush = dc->SelectObject(&m_background);
    RebuildFont();
    CFont* oldFont = dc->SelectObject(&m_font);
    if (m_frame) {
        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* oldPen = dc->SelectObject(&black);
        dc->Rectangle(&R);
        dc->SelectObject(oldPen);
    } else {
        dc->FillRect(&R, &m_background);
    }
    if (m_markup)
        DrawMarkupText(dc, GetWindowText(), R, format, m_logFont);
    else
        DrawText(dc, GetWindowText(), R, format);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
}

LRESULT CExpStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT && (m_frame || m_markup)) {
        QWidget* w = CWidgetPeer::WidgetOf(this);
        if (!w)
            return 0;
        // Drawn off screen first, then copied, so the label never flickers.
        const CRect client(0, 0, w->width(), w->height());
        CPaintDC dc(w);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        // Without a bitmap there is nothing to copy, so this paint ends without drawing.
        if (!bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()))
            return 0;
        CBitmap* old = memory.SelectObject(&bitmap);
        PaintLabel(&memory, client);
        dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
        // The bitmap leaves the memory DC before both are destroyed at the end of the block.
        memory.SelectObject(old);
        return 0;
    }
    if (message == WM_ENABLE) {
        // The base handles the new state first; the repaint then picks the text colour for it.
        Default();
        Invalidate(TRUE);
        return 0;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}
