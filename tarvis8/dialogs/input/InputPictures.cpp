/*
 * Paints small schematic pictures in code and puts them on dialog labels. InputPicture prepares a
 * white pixmap, a painter and a font, then picks one drawing helper by id and hands it the whole
 * pixmap rectangle. The helpers place their shapes mostly as fractions of that rectangle, so a
 * picture scales with its control, while arrow heads and caption boxes keep fixed pixel sizes. The
 * load pictures share one ground outline, and their arrows are placed to end on it or near it, so
 * changing the outline means checking those fractions too.
 */
#include "dialogs/input/InputPictures.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/Dialog.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double s = 5;
    QPolygonF head;
    head << to << QPointF(to.x() - s * std::cos(a - 0.4), to.y() - s * std::sin(a - 0.4))
         << QPointF(to.x() - s * std::cos(a + 0.4), to.y() - s * std::sin(a + 0.4));
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    // Without this reset, closed shapes drawn later with the same painter would be filled in the
    // arrow's colour.
    p.setBrush(Qt::NoBrush);
}

// A slope face from the lower left to the upper right, the ground below.
QPolygonF Slope(const QRectF& r)
{
    // Points 1 and 2 are the foot and the top of the inclined face. Distributed picks them by
    // index, so their order matters. y grows downwards, hence the foot has the larger y.
    QPolygonF g;
    g << QPointF(r.left(), r.bottom() - r.height() * 0.2)
      << QPointF(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.2)
      << QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.35)
      << QPointF(r.right(), r.top() + r.height() * 0.35);
    return g;
}

void FrameSection(QPainter& p, const QRectF& r)
{
    // The beam b × h standing on the slope, the filler of thickness he beside it.
    const double base = r.bottom() - r.height() * 0.2;
    // In a rectangle 100 high the ground line is at y = 80, the beam reaches from 30 to 80 and the
    // filler from 50 to 80.
    const QRectF beam(r.left() + r.width() * 0.35, base - r.height() * 0.5, r.width() * 0.25, r.height() * 0.5);
    p.fillRect(QRectF(r.left() + 4, base - r.height() * 0.3, r.width() - 8, r.height() * 0.3), QColor(200, 230, 180));
    // The filler band runs across the full width, so the beam has to be painted after it to cover
    // its middle part.
    p.fillRect(beam, QColor(190, 190, 190));
    p.drawRect(beam);
    p.drawLine(QPointF(r.left() + 2, base), QPointF(r.right() - 2, base));
    p.drawText(QRectF(beam.left(), beam.bottom() + 1, beam.width(), 12), Qt::AlignCenter, QStringLiteral("b"));
    p.drawText(QRectF(beam.right() + 2, beam.top(), 14, beam.height()), Qt::AlignVCenter, QStringLiteral("h"));
    p.drawText(
        QRectF(r.left() + 4, base - r.height() * 0.3, 20, r.height() * 0.3), Qt::AlignCenter, QStringLiteral("he"));
}

void FrameGrid(QPainter& p, const QRectF& r)
{
    // Three columns by two rows inside a margin of 6 pixels: a 72 × 52 area gives cells of 20 ×
    // 20. The loops run to 3 and 2 inclusive because the closing line of the last cell is drawn as
    // well.
    const double m = 6, w = (r.width() - 2 * m) / 3, h = (r.height() - 2 * m) / 2;
    p.setPen(QPen(Qt::darkGray, 3));
    for (int i = 0; i <= 3; ++i)
        p.drawLine(QPointF(r.left() + m + i * w, r.top() + m), QPointF(r.left() + m + i * w, r.bottom() - m));
    for (int j = 0; j <= 2; ++j)
        p.drawLine(QPointF(r.left() + m, r.top() + m + j * h), QPointF(r.right() - m, r.top() + m + j * h));
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left() + m + w, r.top() + m, w, h), Qt::AlignCenter, QStringLiteral("lx"));
    p.drawText(QRectF(r.left() + m, r.top() + m + h, w, h), Qt::AlignCenter, QStringLiteral("ly"));
}

void Ground(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawPolyline(Slope(r));
    p.setPen(Qt::black);
}

// A concentrated load on the slope's top: vertical, to the right, to the left or at an angle.
void Concentrated(QPainter& p, const QRectF& r, int direction)
{
    Ground(p, r);
    // The arrow tip sits on the flat part above the face: 0.35 of the height is the level of the
    // outline's upper points, and 0.82 of the width lies beyond the top edge at 0.7.
    const QPointF at(r.left() + r.width() * 0.82, r.top() + r.height() * 0.35);
    const double len = r.height() * 0.3;
    double angle = 0; // from the vertical, to the right positive
    if (direction == 1)
        angle = 90;
    else if (direction == 2)
        angle = -90;
    else if (direction == 3)
        angle = 30;
    const double a = angle * std::numbers::pi / 180;
    // The tail is found backwards from the tip. At 0° it is straight above, at 90° a full length
    // to the left, so the arrow points right, and at 30° half a length to the left and 0.87 of it
    // above.
    const QPointF from(at.x() - len * std::sin(a), at.y() - len * std::cos(a));
    p.setPen(QPen(Qt::red, 2));
    Arrow(p, from, at);
    p.setPen(Qt::black);
    if (direction == 3)
        p.drawText(QRectF(from.x() - 20, from.y() - 2, 20, 12), Qt::AlignCenter, QStringLiteral("θ"));
    p.drawText(QRectF(at.x() - 24, r.top() + 2, 20, 12), Qt::AlignCenter, QStringLiteral("Q"));
}

void Distributed(QPainter& p, const QRectF& r)
{
    Ground(p, r);
    const QPolygonF g = Slope(r);
    p.setPen(QPen(Qt::red, 1));
    for (int i = 0; i <= 6; ++i) {
        const double t = double(i) / 6;
        // Seven tips spread evenly along the face, from its foot at t = 0 to its top at t = 1. The
        // tails are all raised by the same amount, so they form a line parallel to the face.
        const QPointF at = g[1] + (g[2] - g[1]) * t;
        Arrow(p, QPointF(at.x(), at.y() - r.height() * 0.18), at);
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left() + 2, r.top() + 2, 30, 12), Qt::AlignLeft, QStringLiteral("q"));
}

// The deterrent force: a slip under the slope with the force against it at
// its head (376), at a given X (377), on the resisting side (378), on the
// sliding side (379), in both states (380), and the load kind picture (383).
void Deterrent(QPainter& p, const QRectF& r, int id)
{
    Ground(p, r);
    QPainterPath slip;
    slip.moveTo(r.left() + r.width() * 0.15, r.bottom() - r.height() * 0.2);
    // Both ends of the curve lie on the ground outline. The control point is below the picture,
    // but the curve is only pulled towards it and stays inside: its lowest point is at about 0.89
    // of the height.
    slip.quadTo(QPointF(r.center().x(), r.bottom() + r.height() * 0.1),
        QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.35));
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.drawPath(slip);
    const double x = id == 376 ? r.left() + r.width() * 0.75 : r.center().x();
    const QPointF at(x, r.center().y() + r.height() * 0.15);
    p.setPen(QPen(Qt::red, 2));
    Arrow(p, QPointF(at.x() + r.width() * 0.15, at.y() - r.height() * 0.1), at);
    p.setPen(Qt::black);
    // Ids without a caption of their own end up with "X"; 383 does too, but the test below keeps
    // it from being drawn.
    const char16_t* caption = id == 378 ? u"ΣS＋" : id == 379 ? u"ΣT－" : id == 380 ? u"常時／地震時" : u"X";
    if (id != 383)
        p.drawText(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, 12), Qt::AlignLeft, QString::fromUtf16(caption));
}

} // namespace

QPixmap InputPicture(int id, const QSize& size)
{
    // At least 16 × 16, because a pixmap of zero width or height is null and cannot be painted on.
    QPixmap picture(size.expandedTo(QSize(16, 16)));
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("IPAGothic"));
    // A sixth of the height, held between 9 and 12 pixels: a height of 60 gives 10, 30 gives 9 and
    // 120 gives 12.
    font.setPixelSize(std::max(9, std::min(12, picture.height() / 6)));
    p.setFont(font);
    const QRectF r(0, 0, picture.width(), picture.height());
    switch (id) {
    case 287:
        FrameSection(p, r);
        break;
    case 288:
        FrameGrid(p, r);
        break;
    case 356:
        Distributed(p, r);
        break;
    case 357:
    case 358:
    case 359:
    case 360:
        // The four ids are consecutive, so the difference is the direction code 0 to 3; 358 gives
        // 1, to the right.
        Concentrated(p, r, id - 357);
        break;
    case 363:
        p.setPen(QPen(Qt::blue, 2));
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 376:
    case 377:
    case 378:
    case 379:
    case 380:
    case 383:
        Deterrent(p, r, id);
        break;
    default:
        break;
    }
    return picture;
}

void ShowInputPictures(CDialog& dialog, std::initializer_list<int> ids)
{
    // An id whose control is absent or is not a QLabel is skipped. The size is read once here, so
    // a label resized later keeps the picture drawn for its old size.
    for (int id : ids)
        if (auto* label = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(dialog.GetDlgItem(id))))
            label->setPixmap(InputPicture(id, label->size()));
}
