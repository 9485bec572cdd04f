#pragma once
// CSectionPictWnd: the modeless picture window. It draws the section's
// elements over the picture, fitted to the window, lets the user open a
// picture (any format Qt reads), show or hide it, lock it, and place it by
// dragging its four corners. Closing it by the user runs the close
// procedure once; the window then frees itself.
#include "outside/ui/sectionpict/SectionPict.h"

#include <QImage>
#include <QTransform>
#include <QWidget>

class CSectionPictModel;
class QCheckBox;

class CSectionPictWnd : public QWidget
{
public:
    CSectionPictWnd(CSectionPictModel& model, QWidget* parent);

    void SetCloseProc(V_SECTIONPICT_CLOSEPROC proc) { m_proc = proc; }
    // Takes the model's title, picture and switches again.
    void Reload();
    // Closes without running the close procedure.
    void CloseQuietly();
    // Opens a picture file into the model; false (with a message) when it
    // cannot be read.
    bool OpenPicture(const CString& path);
    const QImage& Picture() const { return m_picture; }

    // Section to window pixels of the drawing area as it is now.
    QTransform SectionToWindow() const;
    // Drags a corner from one window point to another, as the mouse does;
    // false when no corner handle is at the start point or moving is off.
    bool DragCorner(const QPoint& from, const QPoint& to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool PictureShown() const;
    bool CanMoveCorners() const;
    int CornerAt(const QPoint& at) const;
    QRect DrawingArea() const;
    void OnOpen();
    void SyncChecks();

    CSectionPictModel& m_model;
    V_SECTIONPICT_CLOSEPROC m_proc = nullptr;
    bool m_closing = false;
    QImage m_picture;
    CString m_pictureFile;
    QCheckBox* m_show = nullptr;
    QCheckBox* m_lock = nullptr;
    int m_dragCorner = -1;
    QTransform m_dragTransform;
};
