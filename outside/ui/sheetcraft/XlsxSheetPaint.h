#pragma once
// Draws a report page as the printer and the preview show it: the used
// range of the sheet with its column widths and row heights, fills, cell
// frames, merged areas and texts, scaled to fit the area (never enlarged)
// and placed at its top left.
class QPainter;
class QRectF;
class QSizeF;
struct CXlsxSheetView;

// The area of a page on paper of the size (pixels at the resolution): the
// paper within margins of 15 mm, from the paper's corner.
QRectF XlsxSheetArea(const QSizeF& paper, double dpi);

void PaintXlsxSheet(QPainter& painter, const CXlsxSheetView& view, const QRectF& area);
