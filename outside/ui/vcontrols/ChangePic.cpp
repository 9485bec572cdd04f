#include "outside/ui/vcontrols/ChangePic.h"

#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>

bool ChangePic(CWnd* dialog, int frameId, UINT pictureId, int mode)
{
    auto* frame = dialog ? qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(dialog->GetDlgItem(frameId))) : nullptr;
    if (!frame)
        return false;
    // Inside the frame's border.
    const QSize room = frame->contentsRect().size();
    // A repaint asks again: a picture already shown as asked is left alone,
    // so that setting it does not ask for another repaint.
    const QString shownKey
        = QStringLiteral("%1/%2/%3x%4").arg(pictureId).arg(mode).arg(room.width()).arg(room.height());
    if (frame->property("changePicKey").toString() == shownKey)
        return !frame->pixmap().isNull();
    frame->setProperty("changePicKey", shownKey);
    // The slope program's pictures, else the shared ones.
    QPixmap picture;
    if (pictureId != 0 && !picture.load(QStringLiteral(":/tarvis8/%1.png").arg(pictureId)))
        picture.load(QStringLiteral(":/bitmaps/%1.png").arg(pictureId));
    if (picture.isNull()) {
        frame->setPixmap(QPixmap());
        return false;
    }
    if (mode == 1)
        picture = picture.scaled(room, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else if (mode == 2)
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    frame->setAlignment(mode == 0 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    frame->setPixmap(picture);
    return true;
}
