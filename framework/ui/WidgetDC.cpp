#include "framework/ui/WidgetDC.h"

#include "framework/ui/DrawOverlay.h"

#include <QPainter>
#include <QWidget>

CPaintDC::CPaintDC(QWidget* widget)
{
    if (!widget)
        return;
    m_painter = std::make_unique<QPainter>(widget);
    AttachPainter(m_painter.get(), widget->logicalDpiX(), widget->logicalDpiY());
}

CPaintDC::~CPaintDC()
{
    Detach();
    if (m_painter)
        m_painter->end();
}

CClientDC::CClientDC(QWidget* widget)
    : m_widget(widget)
{
    const int dpiX = widget ? widget->logicalDpiX() : 96;
    const int dpiY = widget ? widget->logicalDpiY() : 96;
    const CSize size = widget ? CSize(widget->width(), widget->height()) : CSize(1, 1);
    AttachRecorder(&m_recorder, dpiX, dpiY, size);
}

CClientDC::~CClientDC()
{
    Detach();
    if (auto* overlay = CDrawOverlay::Of(m_widget))
        overlay->Apply(m_recorder.records);
}
