/*
 * Prints a finished layout page by page through one painter onto a PDF writer whose unit equals a
 * twip, so page coordinates need no scaling. The layout names the paper, draws its forms, lets the
 * hook add figures, and is then told that the page is over. Output goes to a temporary file that
 * replaces the target only on commit.
 */
#include "outside/printlayout/PdfRun.h"

#include "framework/DC.h"
#include "framework/DevMode.h"
#include "framework/Path.h"
#include "outside/printlayout/InsAll3.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int kTwipsPerInch = 1440;

QPageLayout LayoutOf(const DEVMODE& dm)
{
    const QPageSize size(dm.dmPaperSize == DMPAPER_A3 ? QPageSize::A3 : QPageSize::A4);
    const auto orient = dm.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orient, QMarginsF(0, 0, 0, 0));
}

bool PdfFail(CString* error, const CString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool CPdfRun::Write(CInsAll3& layout, const CString& path, const FigureHook& figures, CString* error)
{
    const int pages = layout.GetPageCount();
    if (pages <= 0)
        return PdfFail(error, CString("no pages to write"));
    QSaveFile file(fw::NativePath(path));
    if (!file.open(QIODevice::WriteOnly))
        return PdfFail(error, CString("cannot write ") + path);
    {
        QPdfWriter writer(&file);
        writer.setResolution(kTwipsPerInch); // one device unit per twip
        writer.setCreator(QStringLiteral("velko"));
        DEVMODE dm;
        layout.SetDrawPaper(&dm, 1);
        // The paper must be known before the painter begins, as that opens page 1; later pages set
        // theirs just before newPage.
        writer.setPageLayout(LayoutOf(dm));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return PdfFail(error, CString("cannot start the PDF of ") + path);
        }
        CDC dc;
        dc.AttachPainter(&painter, kTwipsPerInch, kTwipsPerInch, true);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) {
                layout.SetDrawPaper(&dm, UINT(page));
                writer.setPageLayout(LayoutOf(dm));
                if (!writer.newPage()) {
                    painter.end();
                    file.cancelWriting();
                    return PdfFail(error, CString("cannot add a page to ") + path);
                }
            }
            // Mapping is set anew on each page, since the hook of the page before is free to
            // change it on the shared DC.
            dc.SetMapMode(MM_TWIPS);
            dc.SetWindowOrg(0, 0);
            dc.SetViewportOrg(0, 0);
            layout.DrawPage(&dc, UINT(page), UINT(page));
            if (figures)
                figures(layout, dc, UINT(page));
            layout.OnPrintEnd(&dc);
        }
        dc.Detach();
        painter.end();
    }
    if (!file.commit())
        return PdfFail(error, CString("cannot write ") + path);
    return true;
}
