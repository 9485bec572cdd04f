/*
 * Explains, with two sketches side by side, the two ways a restraining force Pr can enter the
 * safety factor. The base class shows the text and calls Picture with the frame's size; Picture
 * then has RefPrForm draw each half, and RefPrForm uses RefPrArrow for the forces. All positions
 * are fractions of the given rectangle, so the sketch scales with the dialog. Both halves share
 * one painter, so each helper has to leave its brush and font as the next drawing expects.
 */
#include "outside/ui/arncalc/RefPrDlg.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

void RefPrArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.drawLine(from, to);
    const QPointF d = to - from;
    // The minimum of 1 avoids a division by zero when both points coincide.
    const double len = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / len, d.y() / len), n(-u.y(), u.x());
    // The head is 7 pixels long and 8 wide. An arrow from (0, 0) to (20, 0) has its back corners
    // at (13, 4) and (13, -4).
    const QPointF tip[3] = {to, to - u * 7 + n * 4, to - u * 7 - n * 4};
    p.setBrush(colour);
    p.drawPolygon(tip, 3);
    // drawPath fills with the current brush, so without this the ground line of the second form
    // would come out as a filled shape.
    p.setBrush(Qt::NoBrush);
}

// One form: the slip mass on its circle, the driving force T down the
// slope, the resisting force S up it and Pr where the form puts it.
void RefPrForm(QPainter& p, const QRectF& r, bool fromDriving)
{
    // The upper 30 % is kept for the formula (15 %) and the note (12 %).
    const QRectF sketch(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7);
    QPainterPath ground;
    ground.moveTo(sketch.left(), sketch.top() + sketch.height() * 0.15);
    ground.lineTo(sketch.left() + sketch.width() * 0.35, sketch.top() + sketch.height() * 0.15);
    ground.lineTo(sketch.left() + sketch.width() * 0.7, sketch.top() + sketch.height() * 0.7);
    ground.lineTo(sketch.right(), sketch.top() + sketch.height() * 0.7);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawPath(ground);
    // The box is centred on the top edge of the sketch, so only the lower part of the circle
    // crosses the slope.
    const QRectF circle(sketch.left() + sketch.width() * 0.15, sketch.top() - sketch.height() * 0.9,
        sketch.width() * 0.75, sketch.height() * 1.8);
    p.setPen(QPen(QColor(160, 80, 0), 1.5, Qt::DashLine));
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // runs from 200° to 330°, through the lowest point at 270°.
    p.drawArc(circle, 200 * 16, 130 * 16);
    const QPointF mid(sketch.left() + sketch.width() * 0.5, sketch.top() + sketch.height() * 0.72);
    RefPrArrow(p, mid, mid + QPointF(sketch.width() * 0.2, sketch.height() * 0.12), Qt::red);
    RefPrArrow(p, mid, mid - QPointF(sketch.width() * 0.2, sketch.height() * 0.12), Qt::blue);
    const QPointF pr(sketch.left() + sketch.width() * 0.62, sketch.top() + sketch.height() * 0.55);
    RefPrArrow(p, pr + QPointF(sketch.width() * 0.18, 0), pr, QColor(128, 0, 128));
    QFont font = p.font();
    p.setPen(Qt::black);
    p.drawText(QPointF(mid.x() + sketch.width() * 0.2, mid.y() + sketch.height() * 0.25), QStringLiteral("ΣT"));
    p.drawText(QPointF(mid.x() - sketch.width() * 0.3, mid.y() + sketch.height() * 0.05), QStringLiteral("ΣS"));
    p.drawText(QPointF(pr.x() + sketch.width() * 0.2, pr.y() + 4), QStringLiteral("Pr"));
    font.setBold(true);
    p.setFont(font);
    // The choice changes the required force. With ΣS = 80, ΣT = 100 and p.Fs = 1.2, adding to the
    // resistance needs Pr = 1.2 × 100 - 80 = 40, while subtracting from the driving force needs
    // 100 - 80 / 1.2 = 33.3.
    const QString form
        = fromDriving ? QStringLiteral("p .Fs = ΣS / (ΣT - Pr)") : QStringLiteral("p .Fs = (ΣS + Pr) / ΣT");
    const QString note
        = fromDriving ? QStringLiteral("抑止力を滑動力から差し引く") : QStringLiteral("抑止力を抵抗力に加える");
    p.drawText(QRectF(r.left(), r.top(), r.width(), r.height() * 0.15), Qt::AlignCenter, form);
    // Also resets the shared painter; otherwise the force labels of the second form would start
    // out bold.
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.12), Qt::AlignCenter, note);
}

} // namespace

CRefPrDlg::CRefPrDlg(CWnd* parent)
    : CRefPictureDlg(IDD, parent, CString(u"抑止力の選択について"),
        CString(u"必要抑止力 Pr は、計画安全率 p.Fs に対して次のどちらかの式で求めます。\n"
                u"抵抗力に加える式では抑止力がすべり面の抵抗力 ΣS と同じ働きをし、"
                u"滑動力から差し引く式では滑動力 ΣT を減らす働きをします。"),
        30)
{
}

CRefPrDlg::~CRefPrDlg() = default;

QPixmap CRefPrDlg::Picture(const QSize& size) const
{
    // A frame under 2 pixels gives a negative size after the base class takes off its margin,
    // hence the 1 × 1 fallback.
    QPixmap picture(size.isValid() ? size : QSize(1, 1));
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("IPAGothic"));
    // Text grows with the picture but stays legible: a height of 320 gives 20 pixels, a height of
    // 100 gives the minimum of 10.
    font.setPixelSize(std::max(10, size.height() / 16));
    p.setFont(font);
    const double half = size.width() / 2.0;
    // Each half keeps 4 pixels free on every side. At a width of 600 the forms span 4 to 296 and
    // 304 to 596, with the dividing line at 300.
    RefPrForm(p, QRectF(4, 4, half - 8, size.height() - 8), false);
    RefPrForm(p, QRectF(half + 4, 4, half - 8, size.height() - 8), true);
    p.setPen(Qt::lightGray);
    p.drawLine(QPointF(half, 8), QPointF(half, size.height() - 8));
    return picture;
}

} // namespace arn
