/*
 * Lets a callback draw into an off-screen bitmap of the control's pixel size and hands the picture
 * to the label behind the control. When the control is missing, is no label or has no area, it
 * returns without calling draw.
 */
#include "dialogs/countermeasure/SketchControl.h"

#include "dialogs/reference/RefSketch.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

void ShowSketch(CWnd* dialog, int id, const std::function<bool(CRefSketch&, int, int)>& draw)
{
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    auto* label = qobject_cast<QLabel*>(item ? CWidgetPeer::WidgetOf(item) : nullptr);
    if (!label)
        return;
    CRect rect;
    item->GetWindowRect(&rect);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&memory, rect.Width(), rect.Height()))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    CRefSketch sketch(memory);
    const bool drawn = draw(sketch, rect.Width(), rect.Height());
    memory.SelectObject(old);
    // A false answer from draw leaves the label's present picture in place.
    if (drawn && bitmap.Image())
        label->setPixmap(QPixmap::fromImage(*bitmap.Image()));
}
