/*
 * Draws off screen and copies the finished figure in one step, so the half-drawn state does not
 * show.
 */
#include "dialogs/reference/RefFramePaint.h"

#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/ui/dialog/Dialog.h"
#include "stage/UiFunc.h"

void RefPaintFrame(CDialog& dialog, CDC& dc, int frameId, const std::function<void(CDC&, const CRect&)>& draw)
{
    const CRect rect = GetDlgItemRect(&dialog, frameId);
    if (rect.IsRectEmpty())
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, rect.right, rect.bottom))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    CBrush white(RGB(255, 255, 255));
    memory.FillRect(&rect, &white);
    draw(memory, rect);
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, rect.left, rect.top, SRCCOPY);
    // The bitmap is destroyed before the memory context, being declared after it, so it must be
    // deselected here while both still exist.
    memory.SelectObject(old);
}
