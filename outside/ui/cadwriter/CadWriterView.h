#pragma once
// CadWriterView: the preview that the CAD-writer control shows in its
// dialog: the whole sheet of the drawing, fitted into the widget and
// repainted on the control's Refresh.
#include <QWidget>

class CV_Zl5Gen7;

class CadWriterView : public QWidget
{
public:
    explicit CadWriterView(QWidget* parent = nullptr);

    // The drawing shown; the view does not own it. Null shows a blank sheet.
    void SetControl(const CV_Zl5Gen7* control);
    void Refresh() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CV_Zl5Gen7* m_control = nullptr;
};
