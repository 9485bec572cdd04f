/*
 * Translates paper and orientation between Qt's page layout and a DEVMODE, so that a job's hooks
 * can change them and the printer can take them back.
 */
#include "framework/ui/print/PageSetup.h"

#include <QPageSize>
#include <QPrinter>

DEVMODE DevModeOf(const QPrinter& printer)
{
    DEVMODE dm;
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    const QPageLayout layout = printer.pageLayout();
    dm.dmOrientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // Two papers only: A3 stays A3, and any other size becomes A4.
    dm.dmPaperSize = layout.pageSize().id() == QPageSize::A3 ? DMPAPER_A3 : DMPAPER_A4;
    return dm;
}

QPageLayout LayoutOf(const DEVMODE& devMode, const QPageLayout& base)
{
    QPageLayout layout = base;
    if (devMode.dmFields & DM_ORIENTATION)
        layout.setOrientation(
            devMode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A field not flagged, or a paper code other than these two, keeps the base's value.
    if (devMode.dmFields & DM_PAPERSIZE) {
        if (devMode.dmPaperSize == DMPAPER_A3)
            layout.setPageSize(QPageSize(QPageSize::A3));
        else if (devMode.dmPaperSize == DMPAPER_A4)
            layout.setPageSize(QPageSize(QPageSize::A4));
    }
    return layout;
}
