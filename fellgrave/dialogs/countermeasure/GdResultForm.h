#pragma once
// What the gravel-drain result dialog decides without a window: the texts
// that follow the result (chart range, spacing rounding, spacing formula),
// which overrule cells the two check boxes unlock, and the data of the two
// chart panels: the curves of the panel's Rw, kept while that Rw stays, the
// three read points at the allowed ratio and the axes.
#include "framework/Rect.h"
#include "framework/String.h"

class CGdDesignChart;
class CPrmMeasure;
struct GdChartFigure;

// "  Tl = 2～80" up to Tl 80 (a blank Tl included), else "  Tl = 50～2000".
CString GdRangeText(double Tl);
// The caption of a chart: "Rw = " and the Rw with 2 decimals (nothing for a
// blank Rw), then the range text.
CString GdChartCaption(double rw, double Tl);
// "打設間隔（間隔丸め 未設定）：" or the text with the pitch in metres.
CString GdSpacingLabel(double pitch);
// "S = 1.77×b =" for the square layout, "S = 1.90×b =" otherwise.
CString GdSpacingFormula(int layout);

// The cells a check box unlocks: (4, 2) and (4, 3) of the Tl grid, (4, 2)
// of the Rw grid.
struct GdOverruleCell
{
    int grid; // 1063 or 1066
    long col;
    long row;
};
extern const GdOverruleCell kGdTlCells[2];
extern const GdOverruleCell kGdRwCell;

// The family of the chart (1 or 2) a Tl uses.
int GdChartFamily(double Tl);
// Rebuilds the panel (0 lower Rw, 1 upper Rw) of the countermeasure's
// result: its curves only when the panel's Rw changed or it has none, its
// markers and axes always; outer is the panel's frame in client pixels.
void MakeGdGraphData(
    const CGdDesignChart& chart, const CPrmMeasure& measure, int panel, const CRect& outer, GdChartFigure& figure);
