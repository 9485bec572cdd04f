#include "outside/ui/sheetcraft/XlsxSheetPaint.h"

#include "outside/sheetcraft/XlsxSheetView.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Space between a cell's frame and its text, in points.
constexpr double kXlsxTextPadding = 2;
// Margins of the paper, millimetres.
constexpr double kXlsxPaperMargin = 15;

QColor XlsxRgb(unsigned rgb) { return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }

} // namespace

QRectF XlsxSheetArea(const QSizeF& paper, double dpi)
{
    const double margin = kXlsxPaperMargin / 25.4 * dpi;
    return QRectF(
        margin, margin, std::max(0.0, paper.width() - 2 * margin), std::max(0.0, paper.height() - 2 * margin));
}

void PaintXlsxSheet(QPainter& painter, const CXlsxSheetView& view, const QRectF& area)
{
    if (view.rows <= 0 || view.cols <= 0 || !painter.device())
        return;
    std::vector<double> x(size_t(view.cols) + 1, 0.0), y(size_t(view.rows) + 1, 0.0);
    std::partial_sum(view.colWidths.begin(), view.colWidths.end(), x.begin() + 1);
    std::partial_sum(view.rowHeights.begin(), view.rowHeights.end(), y.begin() + 1);
    const double width = x.back(), height = y.back();
    if (width <= 0 || height <= 0)
        return;
    // Logical units are points; the page is fitted to the area.
    const double perPoint = painter.device()->logicalDpiX() / 72.0;
    const double scale
        = std::min({area.width() / (width * perPoint), area.height() / (height * perPoint), 1.0}) * perPoint;

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, false);

    auto mergeAt = [&view](int row, int col) -> const CXlsxMergeView* {
        for (const CXlsxMergeView& m : view.merges)
            if (row >= m.row1 && row <= m.row2 && col >= m.col1 && col <= m.col2)
                return &m;
        return nullptr;
    };
    QPen framePen(Qt::black);
    framePen.setWidthF(0.5);
    for (const CXlsxCellView& cell : view.cells) {
        QRectF rect(x[size_t(cell.col)], y[size_t(cell.row)], view.colWidths[size_t(cell.col)],
            view.rowHeights[size_t(cell.row)]);
        if (const CXlsxMergeView* m = mergeAt(cell.row, cell.col)) {
            // The merged area is drawn once, with its top-left cell.
            if (m->row1 != cell.row || m->col1 != cell.col)
                continue;
            rect = QRectF(QPointF(x[size_t(m->col1)], y[size_t(m->row1)]),
                QPointF(x[size_t(m->col2) + 1], y[size_t(m->row2) + 1]));
        }
        if (cell.look.fill != 0xFFFFFF)
            painter.fillRect(rect, XlsxRgb(cell.look.fill));
        if (cell.look.frame) {
            painter.setPen(framePen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
        if (cell.text.IsEmpty())
            continue;
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(std::max(1, int(std::lround(cell.look.points))));
        font.setBold(cell.look.bold);
        painter.setFont(font);
        painter.setPen(Qt::black);
        int flags = Qt::AlignVCenter;
        switch (cell.look.align) {
        case 2:
            flags |= Qt::AlignHCenter;
            break;
        case 3:
            flags |= Qt::AlignRight;
            break;
        case 1:
            flags |= Qt::AlignLeft;
            break;
        default:
            flags |= cell.numeric ? Qt::AlignRight : Qt::AlignLeft;
        }
        if (cell.look.wrap)
            flags |= Qt::TextWordWrap;
        painter.drawText(rect.adjusted(kXlsxTextPadding, 0, -kXlsxTextPadding, 0), flags, cell.text.ToQString());
    }
    painter.restore();
}
