#pragma once
// ArwFigureFrame: what the sheet-pile result figures share around their
// content: the 0.01-mm mapping (pixels in the Word picture), the drawing
// operator framed on the plot, the clipping to the figure's box, the white
// background, the fonts of the three outputs and the closing outline. The
// device context's whole state (mapping, modes, alignment, colours, selected
// objects and clip region) is saved on entry and given back by End or the
// destructor, so a figure leaves the context as it found it.
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rgn.h"
#include "geometry/DrawOperator.h"

#include <cstdlib>

class CDC;

// The right edge of the column of depths, a unit inside the figure's edge,
// and the end of the level lines before the depths ("13.204") of the load
// figure or the depth pairs ("13.204 (13.204)") of the wall and total-load
// figures.
double ArwDepthRight(CDrawOperator& op);
double ArwLevelLineEnd(CDrawOperator& op, bool pairs);

class ArwFigureFrame
{
public:
    // rect: the figure's box, plot: the plot inside it, both in device units.
    ArwFigureFrame(CDC* dc, const CRect& rect, const CRect& plot, int print, int word);
    ~ArwFigureFrame() { End(); }
    ArwFigureFrame(const ArwFigureFrame&) = delete;
    ArwFigureFrame& operator=(const ArwFigureFrame&) = delete;

    bool IsWord() const { return m_word; }
    bool IsPrint() const { return m_print && !m_word; }
    // -1 in the Word picture, where the operator's x runs right to left.
    int Sign() const { return m_word ? -1 : 1; }
    // Sets the scale so that len metres fill the plot's height; a blank or
    // zero length (or a plot without height) leaves the figure unscaled.
    bool SetHeight(double len);
    bool IsScaled() const { return m_scaled; }
    // Puts the world origin trunc(width / 2.2) from the plot's left edge
    // (from its right edge when fromLeft is false), with the plot's top edge
    // offsetY metres above it.
    void PlaceOrigin(double offsetY, bool fromLeft);
    // The plot's height in logical units, as the text heights take it.
    int PlotHeightL() const { return std::abs(m_plotL.Height()); }
    const CRect& PlotL() const { return m_plotL; }
    const CRect& BoxL() const { return m_boxL; }

    // Creates a font of the figures' family and keeps it for the call.
    CFont* MakeFont(const char16_t* face, int height, int escapement);
    // The box filled white with the context's pen, then the null brush.
    void WhiteBackground();
    // The box outlined with the context's pen over what was drawn.
    void Outline();
    void End();

    CDrawOperator op;

private:
    CDC* m_dc;
    int m_saved = 0;
    bool m_print;
    bool m_word;
    bool m_scaled = false;
    CRect m_plotL;
    CRect m_boxL;
    CRgn m_clip;
    CFont m_fonts[2];
    int m_fontCount = 0;
};
