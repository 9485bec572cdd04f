/*
 * Paints small example tables into a pixmap of the requested size. ErrMsgPicture chooses the table
 * by id and ErrMsgDrawTable scales it to the space, marking the last cell of one row as changed.
 */
#include "dialogs/input/ErrMsgPictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

// The heading and each row need as many texts as there are widths, and widths must not be empty:
// the drawing loop indexes them all by the same column number.
struct ErrMsgTable
{
    std::vector<const char16_t*> head;
    std::vector<std::vector<const char16_t*>> rows;
    std::vector<int> widths; // in shares of the picture's width
    int changedRow; // the row (from 0) whose last cell shows the change
};

// A small table as the input grid shows it, the changed cell in red.
void ErrMsgDrawTable(QPainter& p, const QSize& size, const ErrMsgTable& table)
{
    QFont font(QStringLiteral("IPAGothic"));
    const int lines = int(table.rows.size()) + 1;
    font.setPixelSize(std::max(10, size.height() / (3 * lines)));
    p.setFont(font);
    int units = 0;
    for (int w : table.widths)
        units += w;
    const int margin = 8;
    const int rowH = (size.height() - 2 * margin) / lines;
    // Whole pixels per share: a width of 340 and shares 1, 2, 2, 5 give 324 / 10 = 32, so the
    // columns take 320 and the remainder stays white at the right.
    const int unitW = (size.width() - 2 * margin) / std::max(units, 1);
    const size_t last = table.widths.size() - 1;
    for (int r = 0; r < lines; ++r) {
        int x = margin;
        for (size_t k = 0; k < table.widths.size(); ++k) {
            const QRect cell(x, margin + r * rowH, table.widths[k] * unitW, rowH);
            const bool changed = r == table.changedRow + 1 && k == last;
            p.fillRect(cell, r == 0 ? QColor(220, 220, 220) : changed ? QColor(255, 230, 230) : QColor(Qt::white));
            p.setPen(Qt::gray);
            p.drawRect(cell);
            p.setPen(changed ? Qt::red : Qt::black);
            p.drawText(
                cell, Qt::AlignCenter, QString::fromUtf16(r == 0 ? table.head[k] : table.rows[size_t(r - 1)][k]));
            x += table.widths[k] * unitW;
        }
    }
}

} // namespace

QPixmap ErrMsgPicture(int id, const QSize& size)
{
    // A negative size, as from a control too small for its border, is replaced by one pixel so
    // that the painter has something to paint on.
    QPixmap picture(size.isValid() ? size : QSize(1, 1));
    picture.fill(Qt::white);
    QPainter p(&picture);
    if (id == 374)
        ErrMsgDrawTable(p, size,
            {{u"No.", u"X", u"Y", u"すべり面強度"},
                {{u"1", u"12.000", u"20.000", u"地層値"}, {u"2", u"25.000", u"9.000", u"［逆算］ → 地層値"},
                    {u"3", u"45.000", u"5.000", u"地層値"}},
                {1, 2, 2, 5}, 1});
    else if (id == 382)
        ErrMsgDrawTable(p, size,
            {{u"荷重名", u"種類", u"荷重の考慮"},
                {{u"上載荷重", u"分布荷重", u"考慮する"}, {u"抑止力", u"任意抑止力", u"考慮する → 考慮せず"},
                    {u"集中荷重", u"集中荷重", u"考慮する"}},
                {3, 3, 5}, 1});
    return picture;
}
