/*
 * Exercises the background layers of the map: a CPrmMap holds an ordered list of CGeoMapImage
 * layers, each an image, a shape or a grid placed by two corner points. Records go through
 * in-memory archives at a chosen version, so reading old projects and damaged bytes can be tried
 * without project files. Drawing goes to a CDC with a recorder attached, and message boxes and the
 * file dialog are replaced by recorders and handlers, so the results can be read back as data.
 * Corner 1 is the north-west and corner 2 the south-east, with X running north and Y running east.
 */
#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "map/PrmMap.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace testsupport;

TEST(BackgroundLayers, NewLayerListAndGrid)
{
    CPrmMap map;
    map.Init();
    EXPECT_EQ(map.m_nGridInterval, 250);
    CGeoMapImage* layer = map.AddNew();
    EXPECT_EQ(layer->m_nType, CGeoMapImage::typeImage);
    EXPECT_EQ(layer->m_nShow, 1);
    EXPECT_EQ(layer->m_nLevel, 0);
    EXPECT_EQ(layer->m_dLineWidth, 0.1);
    EXPECT_EQ(layer->m_crColor, 0u);
    EXPECT_FALSE(layer->m_Corner1.IsValid());
    EXPECT_FALSE(layer->IsImage());
    EXPECT_EQ(layer->GetBkTypeStr(), CString(u"画像"));

    map.AddNew()->m_nType = CGeoMapImage::typeShape;
    map.AddNew()->m_nType = CGeoMapImage::typeGrid;
    // A grid layer counts as an image without any file, while a shape layer needs polygons first.
    EXPECT_TRUE(map.GetAt(2)->IsImage());
    EXPECT_FALSE(map.GetAt(1)->IsImage()); // no polygons yet
    map.GetAt(0)->m_nType = CGeoMapImage::typeGrid;
    // The list is now grid, shape, grid. A range reaching past the three layers gives false even
    // though it starts on a grid; (1, 1) covers the shape alone, and (1, 2) takes in the grid at
    // index 2.
    EXPECT_FALSE(map.IsGrid(0, 5));
    EXPECT_TRUE(map.IsGrid(0, 2));
    EXPECT_FALSE(map.IsGrid(1, 1));
    EXPECT_TRUE(map.IsGrid(1, 2));

    EXPECT_FALSE(map.IsSelImage());
    EXPECT_EQ(map.GetSelImage(), nullptr);
    map.m_nSelect = 1;
    map.m_bMouseMode = true;
    EXPECT_EQ(map.GetSelImage(), map.GetAt(1));
    EXPECT_TRUE(map.IsMouseMode());
    // Layers 1 and 2 move up together past layer 0, so grid, shape, grid becomes shape, grid,
    // grid.
    map.MovePrev(1, 2);
    EXPECT_EQ(map.GetAt(2)->m_nType, CGeoMapImage::typeGrid);
    EXPECT_EQ(map.GetAt(0)->m_nType, CGeoMapImage::typeShape);
}

TEST(BackgroundLayers, HitTest)
{
    CGeoMapImage layer;
    // Without valid corners the answer is 1, whatever the point.
    EXPECT_EQ(layer.InRectCursor(CGeoMapXY(0, 0), 1, 1), 1);
    layer.m_Corner1.SetXY(100, 0);
    layer.m_Corner2.SetXY(0, 200);
    struct Case
    {
        double x, y, tol;
        int code;
    };
    // Codes 7 to 10 are the corners, 3 and 4 the middles of the sides at X1 and X2, 5 and 6 those
    // at Y1 and Y2, 2 the inside and 0 the outside. In the last case the tolerance counts by its
    // size: corner 1 is 60 away in Y and the side's middle 40, both within 70.
    const Case cases[] = {
        {100, 0, 1, 7},
        {0, 200, 1, 8},
        {100, 200, 1, 9},
        {0, 0, 1, 10},
        {100, 100, 1, 3},
        {0, 100, 1, 4},
        {50, 0, 1, 5},
        {50, 200, 1, 6},
        {50, 50, 1, 2},
        {150, 50, 1, 0},
        // Within reach of corner 1 and of the middle of side X1: corners come first.
        {99, 60, -70, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layer.InRectCursor(CGeoMapXY(c.x, c.y), c.tol, c.tol), c.code) << c.x << "," << c.y;
}

TEST(BackgroundLayers, RecordsVersionsAndCopies)
{
    CPrmMap map;
    map.m_nZone = 8;
    map.m_nGridInterval = 500;
    CGeoMapImage* layer = map.AddNew();
    layer->m_strPath = u"C:\\地図\\base.shp";
    layer->m_nType = CGeoMapImage::typeShape;
    layer->m_nCoordKind = 1;
    layer->m_Corner1.SetXY(10, 20);
    layer->m_Corner2.SetXY(5, 30);
    layer->m_crColor = 0x00FF8040;
    layer->m_dLineWidth = 0.25;
    layer->m_Polys.AddNew()->AddNew(1, 2);
    map.AddNew()->m_nType = CGeoMapImage::typeGrid;

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { map.Store(ar, 51); });
    CPrmMap back;
    // The layer added here must be gone after Load, which replaces the list instead of appending
    // to it.
    back.AddNew();
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    // The comparison holds although the polygons were not restored, so IsSame does not look at
    // them.
    EXPECT_TRUE(back.IsSame(&map));
    EXPECT_EQ(back.m_nZone, 8);
    EXPECT_EQ(back.GetAt(0)->m_nCoordKind, 1);
    EXPECT_EQ(back.GetAt(0)->m_Polys.GetSize(), 0); // read again from the file when drawn

    // A project of version 46 has no coordinate kind: its shape files are latitude/longitude.
    const QByteArray old = StoreBytes([&](CArchive& ar) {
        // The layer count is the third int32, here 1; the path, the four corner coordinates and
        // the remaining layer fields follow in the order Load reads them.
        ar << int32_t(250) << int32_t(0) << int32_t(1) << CString(u"a.shp");
        ar << 1.0 << 2.0 << 3.0 << 4.0;
        ar << int32_t(1) << int32_t(2) << int32_t(0) << int32_t(0) << 0.1 << uint32_t(0);
    });
    ASSERT_TRUE(LoadBytes(old, [&](CArchive& ar) { back.Load(ar, 46); }));
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetAt(0)->m_nCoordKind, 0);
    EXPECT_EQ(back.GetAt(0)->m_nType, CGeoMapImage::typeShape);

    QByteArray huge = bytes;
    // Byte 8 is the lowest byte of the little-endian count, so 2 layers become 127, far more than
    // the record holds. Load throws, and the one layer read from the old record is still there.
    huge[8] = char(0x7f); // layer count
    EXPECT_THROW(LoadBytes(huge, [&](CArchive& ar) { back.Load(ar, 51); }), CArchiveException);
    EXPECT_EQ(back.GetSize(), 1);

    CPrmMap copy;
    copy.Copy(&map);
    EXPECT_TRUE(copy.IsSame(&map));
    // Unlike the stored record, a copy takes the polygons along.
    EXPECT_EQ(copy.GetAt(0)->m_Polys.GetSize(), 1);
    copy.GetAt(0)->m_nCoordKind = 0; // not compared
    EXPECT_TRUE(copy.IsSame(&map));
    copy.GetAt(1)->m_nLevel = 1;
    EXPECT_FALSE(copy.IsSame(&map));
}

TEST(BackgroundLayers, ImageStretchedIntoTheClip)
{
    QTemporaryDir dir;
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The left half stays red and the right half turns blue, so the colour of the drawn part shows
    // which source columns were taken.
    for (int y = 0; y < 50; ++y)
        for (int x = 50; x < 100; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    const QString file = dir.filePath("map.png");
    ASSERT_TRUE(picture.save(file));

    CGeoMapImage layer;
    layer.m_strPath = CString(file);
    layer.m_Corner1.SetXY(50, 0);
    layer.m_Corner2.SetXY(0, 100);
    // Reads the picture from m_strPath; the path must be set before.
    layer.ImageSet(nullptr);
    EXPECT_TRUE(layer.IsImage());

    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    // Half the destination lies left of the clip: the right half of the picture is drawn.
    EXPECT_EQ(layer.StretchBlt(&dc, CRect(0, 0, 200, 200), -50, 0, 100, 50), 1);
    ASSERT_EQ(recorder.Count(DCRecord::Blit), 1);
    const DCRecord blit = recorder.OfKind(DCRecord::Blit)[0];
    EXPECT_EQ(blit.rect, CRect(0, 0, 50, 50));
    EXPECT_EQ(blit.image.width(), 50);
    EXPECT_EQ(blit.image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(blit.image.pixel(49, 49), qRgb(0, 0, 255));

    recorder.Clear();
    EXPECT_EQ(layer.StretchBlt(&dc, CRect(0, 0, 200, 200), -150, 0, 100, 50), 0); // wholly outside
    // A target of zero width draws nothing and gives 0.
    EXPECT_EQ(layer.StretchBlt(&dc, CRect(0, 0, 200, 200), 10, 0, 0, 50), 0);
    EXPECT_EQ(recorder.Count(DCRecord::Blit), 0);

    // A file that is no picture: a message, 0, the layer as it was.
    CMessageBoxRecorder boxes;
    const QString bad = dir.filePath("bad.png");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closed before the dialog runs, so that the bytes are on disk when the layer tries to read
    // them.
    f.close();
    SetFileDialogHandler([&](const FileDialogRequest&, CString& chosen) {
        chosen = CString(bad);
        return IDOK;
    });
    EXPECT_EQ(layer.OpenImageDlg(CString()), 0);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(layer.m_strPath, CString(file));
    EXPECT_TRUE(layer.IsImage());
    SetFileDialogHandler([&](const FileDialogRequest&, CString& chosen) {
        chosen = CString(file);
        return IDOK;
    });
    EXPECT_EQ(layer.OpenImageDlg(CString()), 1);
    // The handler refers to local variables, so it is taken away before they go out of scope.
    // Without a handler the dialog gives 0.
    SetFileDialogHandler(nullptr);
    EXPECT_EQ(layer.OpenImageDlg(CString()), 0);
}

TEST(BackgroundLayers, ShapesClippedToTheMesh)
{
    CGeoMapImage layer;
    layer.m_nType = CGeoMapImage::typeShape;
    // An area across the mesh's west edge (Y = 0), with a hole and a label.
    CGeoMapXYPoly* area = layer.m_Polys.AddNew();
    area->m_nClosed = 1;
    area->m_strLabel = u"a";
    for (auto [x, y] : {std::pair {10.0, -10.0}, {10.0, 10.0}, {20.0, 10.0}, {20.0, -10.0}})
        area->AddNew(x, y);
    // A single point is enough to show that children are dropped by the clipping.
    area->AddChild()->AddNew(15, 5);
    // A line that leaves the mesh to the east.
    CGeoMapXYPoly* line = layer.m_Polys.AddNew();
    for (auto [x, y] : {std::pair {50.0, 50.0}, {50.0, 150.0}})
        line->AddNew(x, y);
    // A polygon wholly outside.
    CGeoMapXYPoly* outside = layer.m_Polys.AddNew();
    for (auto [x, y] : {std::pair {500.0, 500.0}, {500.0, 600.0}, {600.0, 600.0}})
        outside->AddNew(x, y);

    // The area spans X 10 to 20 and Y -10 to 10; the cut at Y = 0 leaves a 10 by 10 square. The
    // polygon wholly outside disappears, hence two of three remain.
    layer.ShapeClipping(0, 100, 100, 0); // west, north, east, south
    ASSERT_EQ(layer.m_Polys.GetSize(), 2);
    const CGeoMapXYPoly* cutArea = layer.m_Polys.GetAt(0);
    // The flag is 0 after the cut although the ring closes by its repeated first point.
    EXPECT_EQ(cutArea->m_nClosed, 0);
    EXPECT_EQ(cutArea->GetChildSize(), 0);
    EXPECT_TRUE(cutArea->m_strLabel.IsEmpty());
    CGeoMapXY lo, hi;
    cutArea->GetRange_Prepaerd(lo, hi);
    EXPECT_EQ(lo.m_dX, 10);
    EXPECT_EQ(lo.m_dY, 0);
    EXPECT_EQ(hi.m_dX, 20);
    EXPECT_EQ(hi.m_dY, 10);
    // A closed ring: the last point repeats the first.
    ASSERT_EQ(cutArea->GetSize(), 5);
    EXPECT_TRUE(cutArea->GetAt(0)->IsSame(cutArea->GetAt(4)));
    // The absolute value leaves the ring's direction open. GetArea also stores its result in
    // m_dArea, so it cannot be called on a const polygon.
    EXPECT_DOUBLE_EQ(std::abs(const_cast<CGeoMapXYPoly*>(cutArea)->GetArea()), 100);

    const CGeoMapXYPoly* cutLine = layer.m_Polys.GetAt(1);
    ASSERT_EQ(cutLine->GetSize(), 2);
    // The cut line may run either way, so its ends are compared as minimum and maximum: 50 stays
    // and 150 is cut to 100.
    const double ys[] = {cutLine->GetAt(0)->m_dY, cutLine->GetAt(1)->m_dY};
    EXPECT_EQ(std::min(ys[0], ys[1]), 50);
    EXPECT_EQ(std::max(ys[0], ys[1]), 100);

    // Other layers are left as they are.
    CGeoMapImage grid;
    // The point at 500, 500 lies outside the mesh and would be removed if this layer type were
    // clipped.
    grid.m_nType = CGeoMapImage::typeCoord;
    grid.m_Polys.AddNew()->AddNew(500, 500);
    grid.ShapeClipping(0, 100, 100, 0);
    EXPECT_EQ(grid.m_Polys.GetSize(), 1);
}
