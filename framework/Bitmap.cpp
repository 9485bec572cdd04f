/*
 * Owns a raster that is created blank or loaded from the resources. While m_selectedIn is set,
 * creating, loading, deleting and detaching are all refused, so the raster cannot vanish under a
 * device context that draws into it. A new image is built aside and replaces the old one only on
 * success.
 */
#include "framework/Bitmap.h"

#include "framework/DC.h"

#include <QImage>

namespace {
long long g_byteLimit = 256LL * 1024 * 1024;
}

void SetBitmapByteLimit(long long bytes) { g_byteLimit = bytes; }
long long GetBitmapByteLimit() { return g_byteLimit; }

CBitmap::CBitmap()
    : CGdiObject(OBJ_BITMAP)
{
}

CBitmap::~CBitmap()
{
    if (m_selectedIn)
        m_selectedIn->ForgetBitmap(this);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (m_selectedIn || width <= 0 || height <= 0)
        return FALSE;
    // Widened before multiplying, so big sizes cannot overflow int. At 4 bytes a pixel, 8192 x
    // 8192 comes to exactly the default limit and passes.
    if (static_cast<long long>(width) * height * 4 > g_byteLimit)
        return FALSE;
    auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull())
        return FALSE;
    image->fill(Qt::white);
    const int dpiX = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int dpiY = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Dots per inch become dots per metre: 96 / 0.0254 rounds to 3780.
    image->setDotsPerMeterX(qRound(dpiX / 0.0254));
    image->setDotsPerMeterY(qRound(dpiY / 0.0254));
    m_image = std::move(image);
    m_created = true;
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    if (m_selectedIn)
        return FALSE;
    auto image = std::make_unique<QImage>(QStringLiteral(":/bitmaps/%1.png").arg(id));
    if (image->isNull())
        return FALSE;
    m_image = std::move(image);
    m_created = true;
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    if (m_selectedIn || !m_created)
        return FALSE;
    m_image.reset();
    m_created = false;
    return TRUE;
}

std::unique_ptr<QImage> CBitmap::Detach()
{
    if (m_selectedIn || !m_created)
        return nullptr;
    m_created = false;
    // The move leaves m_image null, so Width and Height give 0 afterwards.
    return std::move(m_image);
}

int CBitmap::Width() const { return m_image ? m_image->width() : 0; }
int CBitmap::Height() const { return m_image ? m_image->height() : 0; }
