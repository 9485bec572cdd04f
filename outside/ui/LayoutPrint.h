#pragma once
// The print hooks of a view whose job prints a laid report (CInsAll3) on the
// framework's print run, on the printer or into the preview, page by page as
// the PDF run writes it: the job has the layout's pages; each page gets the
// paper and orientation it was laid on and is drawn in MM_TWIPS, first its
// forms, then the host's figures in its frames, then the page's end.
#include "outside/printlayout/PdfRun.h"

class CDC;
class CInsAll3;
class CPrintInfo;

namespace layoutprint {

// Figures of a page's frames; the DC is in MM_TWIPS (as for the PDF run).
using FigureHook = CPdfRun::FigureHook;

// OnBeginPrinting, once the report is laid: the job ends at the layout's
// last page (a layout without pages prints nothing).
void SetPages(const CInsAll3& layout, CPrintInfo* info);
// OnPrepareDC: on a printing context the current page's paper and
// orientation go into the job's device mode and reset the context, and the
// mapping becomes MM_TWIPS with the origin at the page's corner.
void PreparePage(CInsAll3& layout, CDC* dc, CPrintInfo* info);
// OnPrint: the current page's forms, its figures, the page's end.
void PrintPage(CInsAll3& layout, CDC* dc, CPrintInfo* info, const FigureHook& figures = {});

} // namespace layoutprint
