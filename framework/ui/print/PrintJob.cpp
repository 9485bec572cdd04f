/*
 * Drives one loop for both printer and preview, which differ in the painter attached to the shared
 * device context. A ResetDC call during a hook is only noted, and takes effect when the next page
 * starts. Since a hook may destroy the view, its life token is tested after the calls that open
 * the job, prepare a page and draw it. A failed printer leaves the loop but still reaches
 * OnEndPrinting before the user is told.
 */
#include "framework/ui/print/PrintJob.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/MessageBox.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/print/PageSetup.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrinterJob.h"

#include <QPainter>
#include <QPrinter>

#include <optional>

namespace {

// Resolution of the preview's page images.
constexpr int kPreviewDpi = 96;

} // namespace

int RunPrintJob(CView& view, CPrintInfo& info, std::vector<QImage>* pages)
{
    QPrinter& printer = *info.m_pPD->Printer();
    // The dialog's device mode may have been edited since it was read, so it goes back to the
    // printer before any size is taken.
    printer.setPageLayout(LayoutOf(*info.m_pPD->GetDevMode(), printer.pageLayout()));
    const bool preview = pages != nullptr;
    const int dpi = preview ? kPreviewDpi : printer.resolution();

    // Preview pages are images of the paper, so the printer's pages start
    // at the paper's corner too (CPrinterJob).
    CPrinterJob job(printer);
    std::optional<DEVMODE> pending;
    CDC dc;
    dc.SetResetHandler([&pending](const DEVMODE* dm) {
        if (!dm)
            return FALSE;
        pending = *dm;
        return TRUE;
    });
    // Until the first page starts, the context stands for the printer page
    // without drawing anywhere.
    CDCRecorder before;
    const QRect full = printer.pageLayout().fullRectPixels(dpi);
    dc.AttachRecorder(&before, dpi, dpi, CSize(full.width(), full.height()), true);

    auto life = view.LifeToken();
    view.OnBeginPrinting(&dc, &info);
    if (life.expired())
        return 0;

    QPainter imagePainter;
    QImage image;
    int printed = 0;
    bool failed = false;
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= info.GetToPage(); ++info.m_nCurPage) {
        view.OnPrepareDC(&dc, &info);
        if (life.expired())
            return printed;
        if (!info.m_bContinuePrinting)
            break;
        // Applied before the page starts, as a page's size is fixed once it has begun.
        if (pending) {
            printer.setPageLayout(LayoutOf(*pending, printer.pageLayout()));
            pending.reset();
        }
        QPainter* painter = &imagePainter;
        if (preview) {
            // The painter must let go of the image before it is stored and replaced.
            if (imagePainter.isActive())
                imagePainter.end();
            if (!image.isNull())
                pages->push_back(image);
            const QRect r = printer.pageLayout().fullRectPixels(dpi);
            image = QImage(r.size(), QImage::Format_RGB32);
            // Dots per metre, rounded: 96 dpi gives 3779.5, stored as 3780.
            image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
            image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
            image.fill(Qt::white);
            imagePainter.begin(&image);
        } else {
            // Only the first printed page opens the job; a hook that stops the loop earlier leaves
            // the printer untouched.
            if (printed == 0 ? !job.Begin() : !job.NewPage()) {
                failed = true;
                break;
            }
            painter = &job.Painter();
        }
        dc.AttachPainter(painter, dpi, dpi, true);
        // The page area starts in device pixels and is turned into the logical units OnPrepareDC
        // has set up.
        CRect draw(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&draw);
        info.m_rectDraw = draw;
        view.OnPrint(&dc, &info);
        if (life.expired())
            return printed;
        ++printed;
    }
    view.OnEndPrinting(&dc, &info);
    // The context drops its painter before that painter is ended.
    dc.Detach();
    if (imagePainter.isActive())
        imagePainter.end();
    // The loop stores a page when the next one starts, so the last is still held here: of three
    // pages, the loop stores two.
    if (preview && !image.isNull())
        pages->push_back(image);
    // Closing the job can fail too, and then counts as a failed print although the pages were
    // drawn.
    if (!preview && printed > 0 && !failed && !job.End())
        failed = true;
    if (failed) {
        AfxMessageBox(CString(job.FailureText()), MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    return printed;
}
