#pragma once
// Draws a report page as the printer and the preview show it: the used
// range of the sheet with its column widths and row heights, fills, cell
// frames, merged areas and texts, scaled to fit the area (never enlarged)
// and placed at its top left.
class QPainter;
class QRectF;
struct CXlsxSheetView;

void PaintXlsxSheet(QPainter& painter, const CXlsxSheetView& view, const QRectF& area);
