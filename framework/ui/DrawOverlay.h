#pragma once
// CDrawOverlay: what drawing code draws on a widget outside its paint event
// (rubber bands, drag frames). A widget cannot be drawn on that way, so the
// primitives are kept on a transparent child that covers the widget: those
// drawn with an inverting raster operation toggle in an XOR layer shown by
// inverting what lies below (drawn twice, they vanish), the others stay on
// a plain layer. The layers live until Clear, which the widget's owner calls
// when it repaints the whole figure.
#include <QImage>
#include <QWidget>

#include <vector>

struct DCRecord;

class CDrawOverlay : public QWidget
{
public:
    // The overlay of a widget, made on first use.
    static CDrawOverlay* Of(QWidget* widget);
    static void Clear(QWidget* widget);

    void Apply(const std::vector<DCRecord>& records);
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CDrawOverlay(QWidget* parent);
    void Fit();

    QImage m_plain; // premultiplied ARGB, transparent where nothing is drawn
    QImage m_xor; // RGB, black where nothing is inverted
};
