#pragma once
// What the tests of the help pictures look at: how much of a picture is
// drawn, and whether a dialog shows a picture in a control.
#include "common/WindowDriver.h"
#include "framework/ui/dialog/Dialog.h"

#include <QImage>
#include <QLabel>

namespace picturecheck {

// Pixels that are not white.
inline int Inked(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return inked;
}

// The control holds a picture and is not hidden.
inline bool PictureShown(CDialog& d, int id)
{
    auto* label = qobject_cast<QLabel*>(testsupport::WindowDriver(d).Control(id));
    return label && !label->pixmap().isNull() && !label->isHidden();
}

} // namespace picturecheck
