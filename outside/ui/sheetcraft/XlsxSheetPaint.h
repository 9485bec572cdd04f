#pragma once
// Draws a report page as the printer and the preview show it: the used
// range of the sheet with its column widths and row heights, fills, cell
// frames, merged areas and texts, scaled to fit the area (never enlarged)
// and placed at its top left, or centred where the sheet asks for it. A
// sheet with page breaks prints as several pages, one for each band of
// rows between the breaks, all at the same scale.
#include <utility>
#include <vector>

class CXlsxWorkbook;
class QPainter;
class QRectF;
class QSizeF;
struct CXlsxSheetView;

// The area of a page on paper of the size (pixels at the resolution): the
// paper within margins of 15 mm, from the paper's corner.
QRectF XlsxSheetArea(const QSizeF& paper, double dpi);

void PaintXlsxSheet(QPainter& painter, const CXlsxSheetView& view, const QRectF& area, int band = 0);

// The printed pages of a report in order: each its page (sheet) and band.
std::vector<std::pair<int, int>> XlsxPrintedPages(const CXlsxWorkbook& book);
