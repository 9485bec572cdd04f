#pragma once
// What the per-point result dialogs share: the "<" ">" buttons, the point
// chooser, the selected point of the core and the main window's messages,
// writing a changed point back, the input check and the print run, and
// the first columns of a judgement-row table.
#include "framework/String.h"
#include "framework/Types.h"

class CManageCore;
class CPrmAnalyzeArray;
class CPrmAnapack;
class CPrmJudge;
class CPrmJudgeAry;
class CSpread7;
class CWnd;

void SendToMainWindow(UINT message, WPARAM wParam = 0);
// "<" (5033) unless the first point is shown, ">" (5034) unless the last.
void UpdatePagingButtons(CWnd& dialog, const CPrmAnalyzeArray& points);
// The point chooser; true with the core's new selected index after OK.
bool ChoosePointInCore(CManageCore* core, int& index);
// The index becomes the selected point of the list the core draws, and
// the main window hears of it.
void SelectPointInCore(CManageCore* core, int index);
// The shown point of the copy written into the core when it differs (with
// the liquefaction inputs compared too when asked); true when it did.
bool ApplyShownPoint(const CPrmAnalyzeArray& copy, CManageCore* core, bool compareInpLiquid);
// A chosen quake slot (of the count given) of the point has an input error: the
// message is shown and the answer is true.
bool ReportInputError(const CPrmAnapack* point, const int* motionSlots, int count, const int bQuake[4]);
// The batch print of every boring (list 0: point reports, 1: lists).
void PrintAllBorings(CManageCore* core, int list);
// The print preview; after OK the Word output through the main window, or
// the framework's print command posted to the dialog.
void RunPrintPreview(CWnd& dialog, CManageCore* core);

// The Csb correction is in use for the point: the building standard's
// option and the point's surveyed strata both switch it on.
bool IsCsbUsed(CManageCore* core, CPrmAnapack& point);
// "データの入力に誤りがあります。..." with the three lines that name what to
// check, the last one given.
CString RowsErrorMessage(const char16_t* lastLine);
// Sets the rows of a table; rows added get their cell types by format
// (first and last row added).
void ResizeRows(CSpread7* grid, long rows, void (*format)(CSpread7*, long, long));

// Switches the grid's events off while it is refilled by the dialog.
class CGridEventsOff
{
public:
    explicit CGridEventsOff(CSpread7& grid);
    ~CGridEventsOff();
    CGridEventsOff(const CGridEventsOff&) = delete;
    CGridEventsOff& operator=(const CGridEventsOff&) = delete;

private:
    CSpread7& m_grid;
    BOOL m_was;
};

// The judgement rows of a point built with these switches (test rows off);
// the point's own switches stay as they were.
void MakeJudgeRows(CPrmAnapack& point, int showSoil, int showN, CPrmJudgeAry& rows);
// The table's rows become the judgement rows: emptied, locked, counted.
void ResetJudgeTable(CSpread7* grid, long cols, long rows);
// The row's colour (black on a boring depth, green otherwise) over the
// columns 1..lastCol, the surface or water text in column 1, the two
// depths in depthCol and depthCol + 1 and Hi after them.
void WriteJudgeRowHead(CSpread7* grid, long row, const CPrmJudge& j, long lastCol, long depthCol);
