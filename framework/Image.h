#pragma once
// CImage: a decoded raster picture (BMP, GIF, JPEG, PNG, TIFF through Qt's
// image readers) that can be stretched into a device context.
#include "framework/String.h"
#include "framework/Types.h"

#include <memory>

class CDC;
class QImage;

class CImage
{
public:
    CImage();
    ~CImage();
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // false when the file cannot be read or decoded; the image is then empty.
    bool Load(const CString& path);
    void Destroy();
    bool IsNull() const;
    int GetWidth() const;
    int GetHeight() const;
    // Copies the source part into the destination rectangle of dc, stretched;
    // negative sizes mirror as the device context does.
    BOOL StretchBlt(
        CDC* dc, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight, DWORD rop) const;

private:
    std::unique_ptr<QImage> m_image;
};
