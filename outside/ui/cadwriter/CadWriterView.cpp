/*
 * Paints the control's drawing on a grey widget, or the grey alone when no control is set.
 */
#include "outside/ui/cadwriter/CadWriterView.h"

#include "cadwriter/CadWriter.h"
#include "framework/ui/WidgetDC.h"

#include <QPaintEvent>

CadWriterView::CadWriterView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(p);
}

void CadWriterView::SetControl(const CV_Zl5Gen7* control)
{
    m_control = control;
    update();
}

void CadWriterView::paintEvent(QPaintEvent*)
{
    if (m_control == nullptr)
        return;
    CPaintDC dc(this);
    // Leaves a margin of 4 on every side: a 200 by 100 widget gives a drawing area of 192 by 92.
    m_control->Draw(&dc, CRect(4, 4, width() - 4, height() - 4));
}
