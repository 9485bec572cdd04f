/*
 * Puts a copy of a bitmap's image on the QLabel behind the control, or clears the picture when
 * there is no image.
 */
#include "framework/ui/controls/Static.h"

#include "framework/Bitmap.h"
#include "framework/ui/WidgetPeer.h"

#include <QLabel>
#include <QPixmap>

void CStatic::SetBitmapImage(const CBitmap* bitmap)
{
    auto* label = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(this));
    if (!label)
        return;
    if (!bitmap || !bitmap->Image())
        label->setPixmap(QPixmap());
    else
        label->setPixmap(QPixmap::fromImage(*bitmap->Image()));
}
