#pragma once
// CGeoMapImage: one background layer of the map: a grid of coordinate lines,
// a raster image placed by two corners, a shape layer (shapefile or GeoXML)
// or a coordinate layer (region file). Images and polygons are read from the
// layer's file when first needed; only the file and the look are stored.
#include "framework/Image.h"
#include "framework/Rect.h"
#include "map/GeoMapXYPolyArray.h"

class CArchive;
class CDC;
class CGeoMapConv;

class CGeoMapImage
{
public:
    enum Type { typeGrid = 0, typeImage = 1, typeShape = 2, typeCoord = 3 };

    CString m_strPath;
    CGeoMapXY m_Corner1; // north-west: largest X, smallest Y
    CGeoMapXY m_Corner2; // south-east: smallest X, largest Y
    int m_nShow = 1;
    int m_nType = typeImage;
    int m_nCoordKind = 0; // shape files: 0 latitude/longitude, 1 plane X/Y
    CImage m_Image;
    CGeoMapXYPolyArray m_Polys;
    int m_nLevel = 0; // 0 beneath the hazard maps, 1 above them
    int m_nPenStyle = 0;
    double m_dLineWidth = 0.1; // millimetres on paper
    COLORREF m_crColor = 0;

    CGeoMapImage() = default;
    CGeoMapImage(const CGeoMapImage&) = delete;
    CGeoMapImage& operator=(const CGeoMapImage&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // Reads into locals and takes them only when the whole record was read.
    void Load(CArchive& ar, int version);
    void Copy(const CGeoMapImage* other);
    bool IsSame(const CGeoMapImage* other) const;

    // File dialogs that fill the layer; 1 when it was filled, 0 otherwise.
    int OpenImageDlg(const CString& folder);
    int OpenShapeDlg(const CString& folder, const CGeoMapConv* conv);
    int OpenXmlDlg(const CString& folder);
    // Makes the layer a shape layer of a GeoXML file and reads it.
    int LoadGeoXml(const CString& path, const CGeoMapConv* conv, const CString& title, bool quiet);
    // Reads what drawing the layer needs, once.
    void ImageSet(const CGeoMapConv* conv);
    bool IsImage() const;
    // Stretches the image into the device rectangle from (x, y) spanning
    // width x height (negative: to the left or upwards), drawing only what
    // lies inside clip. 0 when nothing was drawn.
    int StretchBlt(CDC* dc, CRect clip, int x, int y, int width, int height) const;
    CString GetBkTypeStr() const;
    bool InRectXY(CGeoMapXY pt) const;
    // Which handle of the rectangle a point is on (see the .cpp).
    int InRectCursor(CGeoMapXY pt, double toleranceX, double toleranceY) const;
    void UpdateConfigBackGround() const;
    // Cuts a shape layer to the rectangle; areas stay areas, lines stay lines.
    void ShapeClipping(double west, double north, double east, double south);

private:
    int LoadShapeFile(const CString& path, const CGeoMapConv* conv, const CString& title);
};
