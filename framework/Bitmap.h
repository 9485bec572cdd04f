#pragma once
// CBitmap: a raster that a memory device context draws into. Compatible
// bitmaps start white, so that a figure drawn without a background prints
// on white paper.
#include "framework/GdiObject.h"

#include <memory>

class CDC;
class QImage;

class CBitmap : public CGdiObject
{
public:
    CBitmap();
    ~CBitmap() override;

    // Fails (FALSE) for a non-positive size or a raster larger than the
    // bitmap memory allows; callers then try a smaller one.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // The program's picture under a resource id: the Qt resource
    // ":/bitmaps/<id>.png". FALSE when there is none.
    BOOL LoadBitmap(UINT id);
    // Fails while the bitmap is selected into a device context.
    BOOL DeleteObject() override;

    int Width() const;
    int Height() const;
    // Hands the raster over (the platform's handle passes to its new owner)
    // and leaves the bitmap empty; null while selected or never created.
    std::unique_ptr<QImage> Detach();
    // The raster; null before CreateCompatibleBitmap.
    QImage* Image() const { return m_image.get(); }

private:
    friend class CDC;
    std::unique_ptr<QImage> m_image;
    CDC* m_selectedIn = nullptr;
};

// Upper bound of one bitmap's memory in bytes (256 MiB by default); a
// bitmap beyond it is refused as the platform refuses one it cannot hold.
void SetBitmapByteLimit(long long bytes);
long long GetBitmapByteLimit();
