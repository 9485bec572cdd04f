/*
 * Paints a small sample of a flow figure: a title, then boxed cases with their values, joined by
 * arrows that carry comments. A running y position moves down one line after each item, so the
 * order of the calls is the layout. The optional remarks step and case are appended in red.
 */
#include "dialogs/result/SaftyDanmenPicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

// The tip is built for a downward arrow whatever the direction of the line: a triangle 8 wide and
// 5.6 high whose point lies on the end of the line.
void SaftyDanmenPictureArrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const double head = 4;
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to.x() - head, to.y() - head * 1.4);
    tip.lineTo(to.x() + head, to.y() - head * 1.4);
    tip.closeSubpath();
    p.fillPath(tip, p.pen().color());
}

} // namespace

QImage SaftyDanmenPicture(bool remarks, int width, int height)
{
    // At least 40 pixels each way, so a zero or tiny request still gives an image that can be
    // painted.
    QImage image(std::max(width, 40), std::max(height, 40), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("IPAGothic"));
    // Scales with the height but not below 9 pixels: a height of 150 gives 150 / 18 = 8, so 9 is
    // used.
    font.setPixelSize(std::max(9, image.height() / 18));
    p.setFont(font);
    const double w = image.width(), h = image.height();
    // The title, three cases and two steps make 6 lines; the remarks add a step and a case for 8.
    // At a height of 150 a line is 22.5 or 16.875 high.
    const double left = w * 0.06, line = h * 0.9 / (remarks ? 8 : 6);
    double y = h * 0.05;
    p.setPen(QColor(0, 0, 0));
    p.drawText(QRectF(left, y, w - 2 * left, line), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("対策工フロー図"));
    y += line;
    // Three cases of a flow with the comments between them.
    const QString cases[3] = {QStringLiteral("現況"), QStringLiteral("対策工１"), QStringLiteral("対策工２")};
    const QString values[3] = {QStringLiteral("Fs=1.00"), QStringLiteral("Fs=1.10"), QStringLiteral("Fs=1.20")};
    // Captures y by reference and advances it, as does step below.
    auto caseLine = [&](const QString& name, const QString& value, const QColor& colour) {
        p.setPen(QPen(colour, 1));
        p.drawRect(QRectF(left, y + 2, w * 0.38, line - 4));
        p.drawText(QRectF(left, y, w * 0.38, line), Qt::AlignCenter, name);
        p.drawText(QRectF(left + w * 0.42, y, w * 0.52, line), Qt::AlignLeft | Qt::AlignVCenter, value);
        y += line;
    };
    auto step = [&](const QString& comment, const QColor& colour) {
        p.setPen(QPen(colour, 1));
        const double x = left + w * 0.19;
        SaftyDanmenPictureArrow(p, QPointF(x, y + 2), QPointF(x, y + line - 2));
        p.drawText(QRectF(x + 8, y, w - x - 8, line), Qt::AlignLeft | Qt::AlignVCenter, comment);
        y += line;
    };
    caseLine(cases[0], values[0], QColor(0, 0, 0));
    step(QStringLiteral("ケース間のコメント"), QColor(0, 0, 160));
    caseLine(cases[1], values[1], QColor(0, 0, 0));
    step(QStringLiteral("ケース間のコメント"), QColor(0, 0, 160));
    caseLine(cases[2], values[2], QColor(0, 0, 0));
    if (remarks) {
        // The row the user adds after the last case, in red.
        step(QStringLiteral("ケース間のコメント"), QColor(200, 0, 0));
        caseLine(QStringLiteral("ケース名"), QStringLiteral("備考１  備考２"), QColor(200, 0, 0));
    }
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // The half-pixel offset puts the one-pixel frame on pixel centres, so antialiasing does not
    // blur it.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}
