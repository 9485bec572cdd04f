#pragma once
// The print loop of a view: OnBeginPrinting, per page OnPrepareDC and
// OnPrint, OnEndPrinting, on the job's printer, or into page images for
// the preview when pages is given. The printer starts only with the first
// page, so that a job that prints no page leaves no output, and a device
// mode given to ResetDC sets the paper and orientation of the page that
// follows. On the printer as in the preview a page is drawn from the
// paper's corner (CPrinterJob).
#include <QImage>

#include <vector>

class CPrintInfo;
class CView;

// Pages printed (or rendered); -1 when the printer could not be started.
int RunPrintJob(CView& view, CPrintInfo& info, std::vector<QImage>* pages);
