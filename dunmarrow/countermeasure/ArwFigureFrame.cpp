/*
 * Wraps one figure's drawing on a device context between a save and a restore of its state. The
 * constructor sets the mapping, frames the operator on the plot and clips to the box; SetHeight
 * gives the scale, which PlaceOrigin then uses, so it comes first. WhiteBackground goes under the
 * content and Outline over it, both on the box in logical units. The two free functions at the end
 * place the column of depths and stop the level lines before it.
 */
#include "countermeasure/ArwFigureFrame.h"

#include "framework/DC.h"
#include "geometry/CommonFunc.h"

ArwFigureFrame::ArwFigureFrame(CDC* dc, const CRect& rect, const CRect& plot, int print, int word)
    : m_dc(dc)
    , m_print(print != 0)
    , m_word(word != 0)
{
    m_saved = dc->SaveDC();
    dc->SetMapMode(MM_HIMETRIC);
    m_plotL = plot;
    dc->DPtoLP(&m_plotL);
    dc->SetBkMode(TRANSPARENT);
    op._info._scale = BLANK_DOUBLE;
    if (m_word) {
        dc->SetMapMode(MM_TEXT);
        // The first conversion was made under MM_HIMETRIC, so the plot is taken again in device
        // units and converted under the new mapping.
        m_plotL = plot;
        dc->DPtoLP(&m_plotL);
        op._info._targetDC = dc;
        op._info._logicalRect = m_plotL;
        op._info.ModeWord();
    } else {
        op._info.ModeDraw();
    }
    op.BeginDraw(dc, m_plotL);
    if (m_word) {
        // The Word pass insets the plan map's frame; these figures fill the
        // plot they were given, as on the screen and on paper.
        op._info._rect = m_plotL;
        op._info._originD = m_plotL.CenterPoint();
    }
    // Clip regions are in device units, so the box goes in unconverted; only m_boxL, used for
    // drawing, is logical.
    m_clip.CreateRectRgnIndirect(&rect);
    dc->SelectClipRgn(&m_clip);
    m_boxL = rect;
    dc->DPtoLP(&m_boxL);
}

bool ArwFigureFrame::SetHeight(double len)
{
    if (!IsValidValue(len) || len == 0 || op.HeightD() == 0)
        return false;
    op.SetHeightL(len);
    m_scaled = true;
    return true;
}

void ArwFigureFrame::PlaceOrigin(double offsetY, bool fromLeft)
{
    const CPoint c = op.CenterPointD();
    const int w = op.WidthD();
    // With c.x = 500 and w = 200 the offset is int(90.9) = 90, giving x = 490 from the left edge
    // and 510 from the right.
    const int x = fromLeft ? c.x - w / 2 + int(w / 2.2) : c.x + w / 2 - int(w / 2.2);
    // Without a scale, or with a blank offset, the origin stays on the plot's edge.
    const int dy = m_scaled && IsValidValue(offsetY) ? op._info.ConvDY(offsetY) : 0;
    op.SetCenterPointD(CPoint(x, c.y - op.HeightD() / 2 + dy));
}

CFont* ArwFigureFrame::MakeFont(const char16_t* face, int height, int escapement)
{
    // There is room for two fonts; a third request gets null. The frame owns them, so the pointers
    // must not outlive it.
    if (m_fontCount >= 2)
        return nullptr;
    CFont& font = m_fonts[m_fontCount++];
    font.CreateFont(height, 0, escapement, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_ROMAN, CString(face));
    return &font;
}

void ArwFigureFrame::WhiteBackground()
{
    CBrush white(RGB(255, 255, 255));
    CBrush* old = m_dc->SelectObject(&white);
    m_dc->Rectangle(&m_boxL);
    // The old brush goes back before the local white one is destroyed, as a selected brush must
    // not be deleted.
    m_dc->SelectObject(old);
    m_dc->SelectStockObject(NULL_BRUSH);
}

void ArwFigureFrame::Outline()
{
    m_dc->SelectStockObject(NULL_BRUSH);
    m_dc->Rectangle(&m_boxL);
}

void ArwFigureFrame::End()
{
    // Makes a second call harmless, so the destructor may follow an explicit End. The destructor's
    // body runs before the members go, so the fonts are deselected before they are deleted.
    if (m_saved == 0)
        return;
    op._info.EndDraw();
    m_dc->RestoreDC(m_saved);
    m_saved = 0;
}

double ArwDepthRight(CDrawOperator& op)
{
    const int s = op._info.IsWord() ? -1 : 1;
    return op.Right() - s * op.UnitL();
}

// The depths (and their depths below the head, a space apart) stand a unit
// after the line's end, so that they touch neither the line nor the frame.
double ArwLevelLineEnd(CDrawOperator& op, bool pairs)
{
    const int s = op._info.IsWord() ? -1 : 1;
    // The width is measured in the font selected at the time, so the font of the depths must be
    // selected before the call.
    const CString widest(pairs ? u"00.000 (00.000)" : u"00.000");
    return ArwDepthRight(op) - op.ConvLenL(op.DC().GetTextExtent(widest).cx) - s * op.UnitL();
}
