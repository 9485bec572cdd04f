/*
 * Fills, stores, draws and clips a background layer, whose type decides which of two caches holds
 * its content: a decoded picture or a set of polygons. Both come from the file at m_strPath, and
 * an empty cache is what makes ImageSet read that file. Load and Copy drop the picture, so
 * ImageSet has to run before IsImage or StretchBlt can find one. Two corners place the layer, and
 * the hit tests rely on their order. ShapeClipping changes the polygons in memory and leaves the
 * file alone.
 */
#include "map/GeoMapImage.h"

#include "framework/Archive.h"
#include "framework/DC.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "map/GeoMapConv.h"
#include "model/settings/SystemConfig.h"
#include "zonecut/Zonecut.h"

#include <cmath>

void CGeoMapImage::Init()
{
    m_strPath.Empty();
    m_Corner1.Init();
    m_Corner2.Init();
    m_nShow = 1;
    m_nType = typeImage;
    m_nCoordKind = 0;
    m_Image.Destroy();
    m_Polys.Init();
    m_nLevel = 0;
    m_nPenStyle = 0;
    m_dLineWidth = 0.1;
    m_crColor = 0;
}

// The newest form is always written, with the coordinate kind last because Load reads that field
// only above version 46. A further field has to go behind it and needs a version test of its own
// in Load.
void CGeoMapImage::Store(CArchive& ar, int) const
{
    ar << m_strPath;
    m_Corner1.Store(ar);
    m_Corner2.Store(ar);
    ar << int32_t(m_nShow) << int32_t(m_nType) << int32_t(m_nLevel) << int32_t(m_nPenStyle) << m_dLineWidth
       << uint32_t(m_crColor) << int32_t(m_nCoordKind);
}

void CGeoMapImage::Load(CArchive& ar, int version)
{
    CString path;
    CGeoMapXY c1, c2;
    int32_t show = 0, type = 0, level = 0, penStyle = 0, coordKind = 0;
    double width = 0.0;
    uint32_t color = 0;
    ar >> path;
    c1.Load(ar);
    c2.Load(ar);
    ar >> show >> type >> level >> penStyle >> width >> color;
    // Older projects held only latitude/longitude shape files.
    if (version > 46)
        ar >> coordKind;
    m_strPath = path;
    m_Corner1 = c1;
    m_Corner2 = c2;
    m_nShow = show;
    m_nType = type;
    m_nLevel = level;
    m_nPenStyle = penStyle;
    m_dLineWidth = width;
    m_crColor = color;
    m_nCoordKind = coordKind;
    // ImageSet reads only into an empty cache, so without this the former file would go on being
    // drawn under the new path.
    m_Image.Destroy();
    m_Polys.Init();
}

void CGeoMapImage::Copy(const CGeoMapImage* other)
{
    if (other == this)
        return;
    m_strPath = other->m_strPath;
    m_Corner1 = other->m_Corner1;
    m_Corner2 = other->m_Corner2;
    m_nShow = other->m_nShow;
    m_nType = other->m_nType;
    m_nCoordKind = other->m_nCoordKind;
    m_nLevel = other->m_nLevel;
    m_nPenStyle = other->m_nPenStyle;
    m_dLineWidth = other->m_dLineWidth;
    m_crColor = other->m_crColor;
    // The polygons are passed on as they stand, including the result of a clip that the file does
    // not hold. The picture is dropped and comes back from the path at the next ImageSet.
    m_Polys.Copy(&other->m_Polys, true);
    m_Image.Destroy();
}

// Numbers are compared exactly, and the caches are left out, so a layer whose file has been read
// still equals one that has not been read yet.
bool CGeoMapImage::IsSame(const CGeoMapImage* other) const
{
    return m_strPath == other->m_strPath && m_Corner1.IsSame(&other->m_Corner1) && m_Corner2.IsSame(&other->m_Corner2)
        && m_nShow == other->m_nShow && m_nType == other->m_nType && m_nLevel == other->m_nLevel
        && m_nPenStyle == other->m_nPenStyle && m_dLineWidth == other->m_dLineWidth && m_crColor == other->m_crColor;
}

namespace {

// Leaves path untouched on cancel, so the callers can return 0 with the layer unchanged.
bool AskFile(const CString& filter, const CString& defExt, const CString& folder, CString& path)
{
    CFileDialog dlg(TRUE, defExt, CString(), OFN_HIDEREADONLY, filter);
    if (!folder.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = folder;
    if (dlg.DoModal() != IDOK)
        return false;
    path = dlg.GetPathName();
    return true;
}

} // namespace

// Changes only the path and the picture. Type and corners stay as they were, so IsImage can still
// be false afterwards.
int CGeoMapImage::OpenImageDlg(const CString& folder)
{
    CString path;
    if (!AskFile(
            u"画像ファイル (*.bmp,*.gif,*.jpg,*.png,*.tif)|*.bmp;*.gif;*.jpg;*.png;*.tif|", CString(), folder, path))
        return 0;
    // The picture is decoded before the layer changes, so that a file that is
    // no image leaves the layer as it was.
    CImage image;
    if (!image.Load(path)) {
        AfxMessageBox(CString(u"画像ファイルを読み込めません。\n") + path, MB_OK | MB_ICONERROR);
        return 0;
    }
    m_strPath = path;
    m_Image.Destroy();
    m_Image.Load(path);
    return 1;
}

int CGeoMapImage::LoadShapeFile(const CString& path, const CGeoMapConv* conv, const CString& title)
{
    if (path.Right(4) == u".xml")
        return m_Polys.LoadGeoXml(path, m_nCoordKind, conv, &m_Corner1, &m_Corner2, title, false);
    return m_Polys.LoadShape(path, m_nCoordKind, conv, &m_Corner1, &m_Corner2, title);
}

int CGeoMapImage::OpenShapeDlg(const CString& folder, const CGeoMapConv* conv)
{
    CString path;
    if (!AskFile(u"シェープファイル (*.shp)|*.shp|GeoXML (*.xml)|*.xml|", CString(), folder, path))
        return 0;
    m_strPath = path;
    // Created after the dialog has closed and held until the read returns, so the wait cursor
    // covers the loading alone.
    CWaitCursor wait;
    return LoadShapeFile(path, conv, u"ファイルを展開しています...");
}

int CGeoMapImage::OpenXmlDlg(const CString& folder)
{
    CString path;
    if (!AskFile(u"領域座標データ (*.lxp)|*.lxp||", u".lxp", folder, path))
        return 0;
    // Read into a local set first: a file that fails leaves path, polygons and corners as they
    // were.
    CGeoMapXYPolyArray read;
    if (!read.LoadXML(path, true))
        return 0;
    m_Polys.Copy(&read, true);
    m_strPath = path;
    CGeoMapXY lo, hi;
    read.GetRange(lo, hi);
    // GetRange returns smallest and largest coordinates, but the corners are north-west and
    // south-east, so each mixes the two. X 100 to 300 and Y 50 to 80 give corner 1 (300, 50) and
    // corner 2 (100, 80).
    m_Corner1 = lo.IsValid() ? CGeoMapXY(hi.m_dX, lo.m_dY) : CGeoMapXY();
    m_Corner2 = lo.IsValid() ? CGeoMapXY(lo.m_dX, hi.m_dY) : CGeoMapXY();
    return 1;
}

int CGeoMapImage::LoadGeoXml(const CString& path, const CGeoMapConv* conv, const CString& title, bool quiet)
{
    m_strPath = path;
    m_nType = typeShape;
    // Set before the read because the reader is given this kind; a value left from a plane X/Y
    // shape file would be passed on instead.
    m_nCoordKind = 0;
    return m_Polys.LoadGeoXml(path, m_nCoordKind, conv, &m_Corner1, &m_Corner2, title, quiet);
}

// A filled cache is left alone. A read that yields nothing leaves the cache empty and is tried
// again at the next call.
void CGeoMapImage::ImageSet(const CGeoMapConv* conv)
{
    if (m_strPath.IsEmpty())
        return;
    switch (m_nType) {
    case typeImage:
        if (m_Image.IsNull())
            m_Image.Load(m_strPath);
        break;
    case typeShape:
        if (m_Polys.GetSize() == 0) {
            if (GetFileExtLower(m_strPath) == u"xml")
                m_Polys.LoadGeoXml(m_strPath, m_nCoordKind, conv, &m_Corner1, &m_Corner2, CString(), false);
            else
                m_Polys.LoadShape(m_strPath, m_nCoordKind, conv, &m_Corner1, &m_Corner2, CString());
        }
        break;
    case typeCoord:
        if (m_Polys.GetSize() == 0)
            m_Polys.LoadXML(m_strPath, false);
        break;
    default:
        break;
    }
}

// A picture needs both corners as well, since nothing else places it. A grid needs no file and is
// ready at once.
bool CGeoMapImage::IsImage() const
{
    switch (m_nType) {
    case typeImage:
        return !m_Image.IsNull() && m_Corner1.IsValid() && m_Corner2.IsValid();
    case typeShape:
    case typeCoord:
        return m_Polys.GetSize() > 0;
    default:
        return true;
    }
}

int CGeoMapImage::StretchBlt(CDC* dc, CRect clip, int x, int y, int w, int h) const
{
    if (w == 0 || h == 0 || m_Image.IsNull())
        return 0;
    const int left = std::min(x, x + w), right = std::max(x, x + w);
    const int top = std::min(y, y + h), bottom = std::max(y, y + h);
    // Edges that merely touch count as outside. Past this test, and with a clip that is not empty,
    // the parts cut off are together smaller than the picture's span, so the cut size never
    // reaches zero or changes sign.
    if (right <= clip.left || left >= clip.right || bottom <= clip.top || top >= clip.bottom)
        return 0;
    int srcX = 0, srcY = 0;
    int srcW = m_Image.GetWidth(), srcH = m_Image.GetHeight();
    // Source pixels per device unit, without sign because w and h carry the direction. The zero
    // test above keeps these divisions defined.
    const double sx = std::fabs(double(srcW) / w);
    const double sy = std::fabs(double(srcH) / h);
    const int cl = left < clip.left ? clip.left - left : 0;
    const int cr = right > clip.right ? right - clip.right : 0;
    const int ct = top < clip.top ? clip.top - top : 0;
    const int cb = bottom > clip.bottom ? bottom - clip.bottom : 0;
    // Only what the clip shows is stretched: a map zoomed far in would
    // otherwise stretch the whole picture to a huge size.
    auto cut = [](int& pos, int& size, int& srcPos, int& srcSize, int before, int after, double scale) {
        // 1000 source pixels on 200 units give a scale of 5: 50 units cut in front move pos by 50
        // and srcPos by 250, leaving 150 units and 750 pixels. Rounding down leaves at least one
        // source pixel: 10 pixels on 10000 units with 9990 cut lose int(9.99) = 9.
        if (size >= 0) {
            if (before > 0) {
                pos += before;
                srcPos += int(before * scale);
            }
            if (before > 0 || after > 0) {
                size -= before + after;
                srcSize -= int((before + after) * scale);
            }
        } else {
            // With a negative size, pos is the right or lower edge, where the source starts. From
            // pos 300 and size -200, cutting 50 on the left only shortens the size to -150, while
            // cutting 50 on the right moves pos to 250 and skips source pixels.
            if (before > 0 || after > 0) {
                size += before + after;
                srcSize -= int((before + after) * scale);
            }
            if (after > 0) {
                pos -= after;
                srcPos += int(after * scale);
            }
        }
    };
    cut(x, w, srcX, srcW, cl, cr, sx);
    cut(y, h, srcY, srcH, ct, cb, sy);
    return m_Image.StretchBlt(dc, x, y, w, h, srcX, srcY, srcW, srcH, SRCCOPY) ? 1 : 0;
}

CString CGeoMapImage::GetBkTypeStr() const
{
    switch (m_nType) {
    case typeGrid:
        return u"ｸﾞﾘｯﾄﾞ";
    case typeImage:
        return u"画像";
    case typeShape:
        return u"ｼｪｰﾌﾟ";
    case typeCoord:
        return u"座標";
    default:
        return CString();
    }
}

bool CGeoMapImage::InRectXY(CGeoMapXY pt) const
{
    // The bounds are inclusive, and the corners must be in north-west, south-east order: swapped
    // ones contain no point.
    return m_Corner2.m_dX <= pt.m_dX && pt.m_dX <= m_Corner1.m_dX && m_Corner1.m_dY <= pt.m_dY
        && pt.m_dY <= m_Corner2.m_dY;
}

// 1 no rectangle yet; 7 and 8 the corners 1 and 2, 9 (X1, Y2) and 10 (X2, Y1);
// 3 to 6 the middles of the sides X1, X2, Y1 and Y2; 2 inside; 0 outside.
int CGeoMapImage::InRectCursor(CGeoMapXY pt, double tx, double ty) const
{
    if (!m_Corner1.IsValid() || !m_Corner2.IsValid())
        return 1;
    tx = std::fabs(tx);
    ty = std::fabs(ty);
    auto near = [&](double a, double b) { return std::fabs(pt.m_dX - a) < tx && std::fabs(pt.m_dY - b) < ty; };
    const double x1 = m_Corner1.m_dX, y1 = m_Corner1.m_dY, x2 = m_Corner2.m_dX, y2 = m_Corner2.m_dY;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Corners come before side middles and both before the inside, so a handle wins where the
    // areas overlap. With X 0 to 100, Y 0 to 200 and tolerances of 5, the point (98, 3) is inside
    // but gives 7 for corner 1 at (100, 0).
    if (near(x1, y1))
        return 7;
    if (near(x2, y2))
        return 8;
    if (near(x1, y2))
        return 9;
    if (near(x2, y1))
        return 10;
    if (near(x1, my))
        return 3;
    if (near(x2, my))
        return 4;
    if (near(mx, y1))
        return 5;
    if (near(mx, y2))
        return 6;
    if (InRectXY(pt))
        return 2;
    return 0;
}

void CGeoMapImage::UpdateConfigBackGround() const
{
    SystemConfig::SetLastBackGround(GetDirFromPath(m_strPath));
    SystemConfig::UpdateConfig(1);
}

void CGeoMapImage::ShapeClipping(double west, double north, double east, double south)
{
    if (m_nType != typeShape)
        return;
    // The library takes no handle, so its state is shared between calls; starting and ending with
    // Init keeps the polygons of one cut out of the next.
    ZONECUT_Init();
    for (int i = 0; i < m_Polys.GetSize(); ++i) {
        CGeoMapXYPoly* poly = m_Polys.GetAt(i);
        // Measured here: a polygon read from a file has no range until the
        // view is fitted, and an unmeasured one would vanish.
        CGeoMapXY lo, hi;
        poly->GetRange(lo, hi);
        if (!lo.IsValid() || west > hi.m_dY || lo.m_dY > east || south > hi.m_dX || lo.m_dX > north)
            continue;
        ZONECUT_CreatePolygon();
        // The library is given the easting first, so Y and X change places here and change back
        // when the pieces are read.
        for (int k = 0; k < poly->GetSize(); ++k)
            if (poly->GetAt(k)->IsValid())
                ZONECUT_AddPolygonPoint(poly->GetAt(k)->m_dY, poly->GetAt(k)->m_dX);
        // A line (an open ring whose end is not its start) is cut as a line.
        const int n = poly->GetSize();
        const bool line = poly->m_nClosed == 0 && n >= 2 && poly->GetAt(0)->Dist(*poly->GetAt(n - 1)) >= 1e-5;
        if (line)
            ZONECUT_EntryPolyline();
        else
            ZONECUT_EntryPolygon();
    }
    ZONECUT_SetCripCoord(west, south, east, north);
    ZONECUT_MakeClip(0);
    // The sources are removed only after the cut is made. The pieces that replace them get points
    // alone, without label or header properties.
    m_Polys.RemoveAll(true);
    if (ZONECUT_ClipedPolygonToFirst()) {
        while (ZONECUT_ClipedPolygonNext()) {
            const int n = ZONECUT_CurrentClipedPolygonSize();
            if (n < 2)
                continue;
            CGeoMapXYPoly* poly = m_Polys.AddNew();
            for (int k = 0; k < n; ++k) {
                double x = 0, y = 0;
                ZONECUT_CurrentClipedPolygonPoint(k, &x, &y);
                poly->AddNew(y, x);
            }
            CGeoMapXY lo, hi;
            // Called for its side effect: it stores the range in the polygon, and the two locals
            // are discarded.
            poly->GetRange(lo, hi);
        }
    }
    ZONECUT_Init();
}
