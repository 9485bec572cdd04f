/*
 * Holds one decoded picture in m_image and draws it by lending it to a temporary device context.
 * Load replaces the picture, and the size queries and StretchBlt treat a missing one as empty,
 * with size 0 and a FALSE result.
 */
#include "framework/Image.h"

#include "framework/DC.h"

#include <QImage>
#include <QImageReader>

CImage::CImage() = default;
CImage::~CImage() = default;

bool CImage::Load(const CString& path)
{
    m_image.reset();
    QImageReader reader(path.ToQString());
    // The format is taken from the file's content, so a PNG named .bmp still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    // A painter needs a format it can draw from; indexed pictures (GIF, some
    // BMP and TIFF) are widened once here.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    m_image = std::make_unique<QImage>(std::move(image));
    return true;
}

void CImage::Destroy() { m_image.reset(); }
bool CImage::IsNull() const { return !m_image || m_image->isNull(); }
int CImage::GetWidth() const { return IsNull() ? 0 : m_image->width(); }
int CImage::GetHeight() const { return IsNull() ? 0 : m_image->height(); }

BOOL CImage::StretchBlt(
    CDC* dc, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight, DWORD rop) const
{
    if (IsNull() || !dc)
        return FALSE;
    CDC source;
    if (!source.AttachImage(m_image.get()))
        return FALSE;
    const BOOL done = dc->StretchBlt(x, y, width, height, &source, xSrc, ySrc, srcWidth, srcHeight, rop);
    // The context was given a raw pointer while m_image remains the owner, so the picture is
    // detached before source is destroyed.
    source.Detach();
    return done;
}
