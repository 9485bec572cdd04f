#pragma once
// The ponding results as figures against the ponding level (vertical axis):
// the least Fs of every level and the greatest required deterrent force Pr,
// the rising phase blue, wide and marked with squares, the falling red,
// narrow over it and marked with circles (where both phases have the same
// values both still show), each a line through its levels, the normal state
// solid and, when it is calculated, the seismic dashed; the planned safety
// factors as vertical green lines on the Fs figure. The legend names every
// curve with its sample, a row for each state. The drawing
// needs no window: it works in the context's pixels (the caller hands device
// rectangles), and its text and margins grow with the rectangle, so that a
// printer page gets the proportions of the screen.
class CDC;
class CRect;

namespace arn {

class CTansuiData;

enum class TansuiGraphPart { Fs, Pr, Legend };

// One figure, or the legend of both, filling the rectangle.
void DrawTansuiPart(CDC& dc, const CRect& rect, const CTansuiData& data, TansuiGraphPart part);
// The Fs figure with the legend above it, as the correlation dialog shows it.
void DrawTansuiCorrelation(CDC& dc, const CRect& rect, const CTansuiData& data);
// The three parts, each on its own context; a null context leaves its part
// out. The output target (0 screen, 1 print) does not change the figure.
void DrawTansuiGraph(const CTansuiData& data, CDC* dcFs, const CRect& rcFs, CDC* dcPr, const CRect& rcPr, CDC* dcLegend,
    const CRect& rcLegend, int target);

} // namespace arn
