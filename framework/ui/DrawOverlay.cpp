#include "framework/ui/DrawOverlay.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/ui/WidgetPeer.h"

#include <QEvent>
#include <QPainter>

namespace {
const char* const kOverlayName = "velko-draw-overlay";
}

CDrawOverlay* CDrawOverlay::Of(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* found = widget->findChild<CDrawOverlay*>(QLatin1String(kOverlayName), Qt::FindDirectChildrenOnly))
        return found;
    return new CDrawOverlay(widget); // owned by its parent widget
}

void CDrawOverlay::Clear(QWidget* widget)
{
    if (!widget)
        return;
    if (auto* found = widget->findChild<CDrawOverlay*>(QLatin1String(kOverlayName), Qt::FindDirectChildrenOnly))
        found->Clear();
}

CDrawOverlay::CDrawOverlay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(kOverlayName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (CWidgetPeer::IsFiltering(parent)) {
        // Made while the parent's event filters run (drawn in a mouse
        // handler): a filter added to them now would be handed that very
        // event again, so it joins them once they are done.
        QMetaObject::invokeMethod(
            this,
            [this] {
                parentWidget()->installEventFilter(this);
                Fit();
            },
            Qt::QueuedConnection);
    } else {
        parent->installEventFilter(this);
    }
    Fit();
    show();
}

void CDrawOverlay::Fit()
{
    const QSize size = parentWidget()->size().expandedTo(QSize(1, 1));
    setGeometry(QRect(QPoint(0, 0), size));
    if (m_plain.size() != size) {
        m_plain = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_xor = QImage(size, QImage::Format_RGB32);
        Clear();
    }
    raise();
}

void CDrawOverlay::Clear()
{
    m_plain.fill(Qt::transparent);
    m_xor.fill(Qt::black);
    update();
}

void CDrawOverlay::Apply(const std::vector<DCRecord>& records)
{
    QPainter plain(&m_plain);
    QPainter inverted(&m_xor);
    for (DCRecord r : records) {
        if (r.rop2 == R2_NOT || r.rop2 == R2_XORPEN || r.rop2 == R2_NOTXORPEN) {
            // The layer holds what is XORed onto the pixels below: all bits
            // for R2_NOT, the pen for R2_XORPEN, its complement for R2_NOTXORPEN.
            const int rop = r.rop2;
            auto mask = [rop](COLORREF c) -> COLORREF {
                if (rop == R2_NOT)
                    return RGB(255, 255, 255);
                return rop == R2_XORPEN ? c : (~c & 0xFFFFFF);
            };
            r.pen.color = mask(r.pen.color);
            r.brush.color = mask(r.brush.color);
            r.rop2 = R2_XORPEN;
            DrawRecord(inverted, r);
        } else {
            DrawRecord(plain, r);
        }
    }
    update();
}

void CDrawOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_plain);
    // Difference with the XOR layer inverts the widget where the layer is
    // white and leaves it where it is black: the look of an inverting pen.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.drawImage(0, 0, m_xor);
}

bool CDrawOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Fit();
    return QWidget::eventFilter(watched, event);
}
