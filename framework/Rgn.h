#pragma once
// CRgn: an area of whole pixels. Regions are made in the units the caller
// gives; a device context takes them as device units for clipping and as
// logical units for FillRgn and FrameRgn.
#include "framework/GdiObject.h"
#include "framework/Rect.h"

#include <QRegion>

enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum : int { ALTERNATE = 1, WINDING = 2 };

class CRgn : public CGdiObject
{
public:
    CRgn()
        : CGdiObject(OBJ_REGION)
    {
    }

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const CRect* rect);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreatePolygonRgn(const CPoint* points, int count, int fillMode);
    // This region becomes a combined with b (b ignored for RGN_COPY); the
    // result's kind, or RGN_ERROR when a source was never created.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int OffsetRgn(int dx, int dy);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(const CPoint& p) const { return PtInRegion(p.x, p.y); }
    int GetRgnBox(CRect* rect) const;
    BOOL DeleteObject() override;

    const QRegion& Region() const { return m_region; }
    // Replaces the region (device contexts and tests build regions this way).
    void SetRegion(const QRegion& region);
    // NULLREGION, SIMPLEREGION or COMPLEXREGION of a region.
    static int KindOf(const QRegion& region);

private:
    QRegion m_region;
};
