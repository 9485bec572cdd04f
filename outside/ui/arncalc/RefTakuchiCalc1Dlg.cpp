/*
 * Shows a fixed note text beside one sketch that is painted with Qt in code. The constructor hands
 * the caption and the text to the base class, and Picture overrides the base's drawing hook and
 * returns a pixmap. Outline and labels are placed by fractions of the given size, so the sketch
 * stretches with it.
 */
#include "outside/ui/arncalc/RefTakuchiCalc1Dlg.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace arn {

CRefTakuchiCalc1Dlg::CRefTakuchiCalc1Dlg(CWnd* parent)
    : CRefPictureDlg(IDD, parent, CString(u"宅地基準について"),
        CString(u"宅地の盛土の安定計算（盛土等防災マニュアルによる二次元の分割法）は、"
                u"この計算式の選択では行いません。\n"
                u"メニューの「盛土工計算」-「盛土等防災マニュアル (二次元分割法)」を選択してください。\n"
                u"フェレニウス式と修正フェレニウス式で、回転中心の位置を指定して計算します。"),
        40)
{
}

CRefTakuchiCalc1Dlg::~CRefTakuchiCalc1Dlg() = default;

QPixmap CRefTakuchiCalc1Dlg::Picture(const QSize& size) const
{
    // A size with a negative side is replaced by 1 x 1 for the pixmap only; the coordinates below
    // still come from the size given.
    QPixmap picture(size.isValid() ? size : QSize(1, 1));
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(std::max(10, size.height() / 12));
    p.setFont(font);
    const double w = size.width(), h = size.height();
    // The fill on the cut ground, the slip line through the fill's foot.
    QPainterPath fill;
    fill.moveTo(w * 0.05, h * 0.3);
    fill.lineTo(w * 0.45, h * 0.3);
    fill.lineTo(w * 0.8, h * 0.8);
    fill.lineTo(w * 0.95, h * 0.8);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawPath(fill);
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(w * 0.05, h * 0.55), QPointF(w * 0.95, h * 0.85));
    p.drawText(QPointF(w * 0.08, h * 0.52), QStringLiteral("盛土"));
    p.drawText(QPointF(w * 0.84, h * 0.95), QStringLiteral("地山"));
    // The slip circle from behind the crest to the toe, its centre above.
    const QPointF a(w * 0.22, h * 0.3), b(w * 0.8, h * 0.8);
    const QPointF mid = (a + b) / 2, ab = b - a;
    // A centre on the perpendicular through mid is equally far from a and b, so the radius taken
    // from a also fits b.
    const QPointF up(ab.y(), -ab.x()); // perpendicular, upwards
    const QPointF centre = mid + up * 0.3;
    const double radius = std::hypot(a.x() - centre.x(), a.y() - centre.y());
    const double degrees = 180 / 3.14159265358979;
    // Screen y grows downwards while Qt counts arc angles counter-clockwise, hence centre.y minus
    // point.y. At 100 x 100 the centre is (66, 37.6), from is about 170 and to about -72; the
    // sweep of -242 becomes 118.
    const double from = std::atan2(centre.y() - a.y(), a.x() - centre.x()) * degrees;
    const double to = std::atan2(centre.y() - b.y(), b.x() - centre.x()) * degrees;
    double sweep = to - from;
    if (sweep < 0)
        sweep += 360; // through the bottom of the circle
    p.setPen(QPen(QColor(160, 80, 0), 2));
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // drawArc takes its angles in sixteenths of a degree.
    p.drawArc(circle, int(from * 16), int(sweep * 16));
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(centre, a);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 3, 3);
    p.setBrush(Qt::NoBrush);
    p.drawText(QPointF(centre.x() + 6, centre.y() + 4), QStringLiteral("回転中心 (Xo, Yo)"));
    return picture;
}

} // namespace arn
