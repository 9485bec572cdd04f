/*
 * Paints one band of a sheet view, the rows between two page breaks, into a rectangle of any paint
 * device, working in points and scaling them to the device. XlsxPrintedPages lists the page and
 * band pairs to paint, and XlsxSheetArea gives the rectangle inside the paper's margins. All three
 * keep no state, so a caller can paint the pairs in any order.
 */
#include "outside/ui/sheetcraft/XlsxSheetPaint.h"

#include "outside/sheetcraft/XlsxSheetView.h"
#include "outside/sheetcraft/XlsxWorkbook.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Space between a cell's frame and its text, in points.
constexpr double kXlsxTextPadding = 2;
// Margins of the paper, millimetres.
constexpr double kXlsxPaperMargin = 15;

// Takes 0xRRGGBB, with red in the high byte, unlike a colour reference: 0xFF8000 gives 255, 128,
// 0. Bits above the red byte are ignored.
QColor XlsxRgb(unsigned rgb) { return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }

} // namespace

// Paper size and dpi must belong to the same device. At 96 dpi the margin is 15 / 25.4 * 96, about
// 56.7 pixels, so a width of 794 leaves about 680.6. Paper smaller than its margins gives an empty
// area, not a negative one.
QRectF XlsxSheetArea(const QSizeF& paper, double dpi)
{
    const double margin = kXlsxPaperMargin / 25.4 * dpi;
    return QRectF(
        margin, margin, std::max(0.0, paper.width() - 2 * margin), std::max(0.0, paper.height() - 2 * margin));
}

std::vector<std::pair<int, int>> XlsxPrintedPages(const CXlsxWorkbook& book)
{
    std::vector<std::pair<int, int>> pages;
    for (int page = 0; page < book.GetPageCount(); ++page) {
        // Counts every break, while PaintXlsxSheet passes over some. The two agree as long as
        // rowBreaks ascends without repeats between 1 and rows - 1.
        const size_t bands = book.PageView(page).rowBreaks.size() + 1;
        for (size_t band = 0; band < bands; ++band)
            pages.emplace_back(page, int(band));
    }
    return pages;
}

void PaintXlsxSheet(QPainter& painter, const CXlsxSheetView& view, const QRectF& area, int band)
{
    if (view.rows <= 0 || view.cols <= 0 || !painter.device())
        return;
    // Running sums give the edges of columns and rows: widths 50 and 60 make x 0, 50, 110. The
    // view may hold no more widths than cols and no more heights than rows, or the sums would run
    // past the end.
    std::vector<double> x(size_t(view.cols) + 1, 0.0), y(size_t(view.rows) + 1, 0.0);
    std::partial_sum(view.colWidths.begin(), view.colWidths.end(), x.begin() + 1);
    std::partial_sum(view.rowHeights.begin(), view.rowHeights.end(), y.begin() + 1);
    // The bands of rows between the page breaks.
    std::vector<int> edges {0};
    // A break is the first row of the next band. With 40 rows and breaks 10, 10, 25 the edges are
    // 0, 10, 25, 40, and band 1 covers rows 10 to 24.
    for (int row : view.rowBreaks)
        if (row > edges.back() && row < view.rows)
            edges.push_back(row);
    edges.push_back(view.rows);
    if (band < 0 || band + 1 >= int(edges.size()))
        return;
    // The scale comes from the tallest band, not the one painted, so that all bands of a sheet
    // print at the same size.
    double tallest = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        tallest = std::max(tallest, y[size_t(edges[i + 1])] - y[size_t(edges[i])]);
    const int firstRow = edges[size_t(band)], endRow = edges[size_t(band) + 1];
    const double top = y[size_t(firstRow)];
    const double width = x.back(), height = y[size_t(endRow)] - top;
    if (width <= 0 || height <= 0)
        return;
    // Logical units are points; the page is fitted to the area.
    const double perPoint = painter.device()->logicalDpiX() / 72.0;
    // The cap of 1.0 means a sheet is shrunk but not enlarged. At 96 dpi, 500 by 900 points need
    // 667 by 1200 pixels; in an area of 681 by 1010 the height decides, with a factor of about
    // 0.84.
    const double scale
        = std::min({area.width() / (width * perPoint), area.height() / (tallest * perPoint), 1.0}) * perPoint;
    QPointF origin = area.topLeft();
    if (view.centerH)
        origin.rx() += (area.width() - width * scale) / 2;
    if (view.centerV)
        origin.ry() += (area.height() - height * scale) / 2;

    painter.save();
    // The last transformation applies first: the band's top row moves to 0, then points are
    // scaled, then the result is placed on the paper.
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.translate(0, -top);
    // One point more on each side keeps the frame lines on the outer edge from being cut.
    painter.setClipRect(QRectF(0, top, width, height).adjusted(-1, -1, 1, 1));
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
        // A merged area counts by its whole extent. One over rows 8 to 12 with a break at 10 is
        // drawn in both bands, each time cut by the clip, although its top-left cell lies in the
        // first.
        if (const CXlsxMergeView* m = mergeAt(cell.row, cell.col);
            m ? (m->row2 < firstRow || m->row1 >= endRow) : (cell.row < firstRow || cell.row >= endRow))
            continue;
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
        QFont font;
        // The cell's font where the system has it, else the usual one.
        QStringList families;
        if (!cell.look.fontName.IsEmpty())
            families << cell.look.fontName.ToQString();
        families << QStringLiteral("IPAGothic");
        font.setFamilies(families);
        // The painter's unit is already a point, so the point size is set as pixels; a real point
        // size would be scaled by the resolution twice. Sizes are rounded, and at least 1 because
        // Qt refuses 0.
        font.setPixelSize(std::max(1, int(std::lround(cell.look.points))));
        font.setBold(cell.look.bold);
        font.setItalic(cell.look.italic);
        font.setUnderline(cell.look.underline);
        painter.setFont(font);
        painter.setPen(XlsxRgb(cell.look.color));
        int flags = cell.look.valign == 0 ? Qt::AlignTop : (cell.look.valign == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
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
            // Without an alignment of its own a cell follows its content: numbers go right, texts
            // left.
            flags |= cell.numeric ? Qt::AlignRight : Qt::AlignLeft;
        }
        if (cell.look.wrap)
            flags |= Qt::TextWordWrap;
        painter.drawText(rect.adjusted(kXlsxTextPadding, 0, -kXlsxTextPadding, 0), flags, cell.text.ToQString());
    }
    painter.restore();
}
