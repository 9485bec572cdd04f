/*
 * Imports shape files and geographic XML into a CGeoMapXYPolyArray and checks the rings,
 * attributes, corners and progress messages that come out. The fixture prepares one converter for
 * zone IX, and the imports and the expected points both go through it, so expected values can be
 * stated in the latitude and longitude of the test files. The loaders differ in how they treat the
 * list: a successful LoadShape replaces it, while LoadGeoXml appends. Corners are results of
 * LoadShape but limits given to LoadGeoXml_L03b09.
 */
#include "MainWindowRecorder.h"
#include "common/TestSupport.h"
#include "framework/MessageBox.h"
#include "map/GeoMapConv.h"
#include "map/GeoMapXYPolyArray.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

CString Fixture(const char* name) { return CString(DataDir() + "/" + QString::fromUtf8(name)); }

class ShapeImport : public ::testing::Test
{
protected:
    // Runs before each test; an unprepared converter would give blank points only.
    void SetUp() override { m_conv.PreCalc(8); }
    // Expected plane point for a position in decimal degrees, on the converter's default route.
    CGeoMapXY PlaneOf(double lat, double lon) const
    {
        CGeoMapBL bl;
        bl.SetBreitDD(lat);
        bl.SetLangeDD(lon);
        CGeoMapXY xy;
        m_conv.BLtoXY(&bl, &xy, nullptr, nullptr);
        return xy;
    }
    CGeoMapConv m_conv;
    CGeoMapXYPolyArray m_list;
    CGeoMapXY m_c1, m_c2;
};

} // namespace

TEST_F(ShapeImport, AreasHolesAndAttributes)
{
    m_list.AddNew(); // emptied by the import
    // The second argument is the coordinate kind: 0 for latitude/longitude, which is converted,
    // and 1 for plane coordinates, which are taken as they are.
    ASSERT_EQ(m_list.LoadShape(Fixture("shape/area.shp"), 0, &m_conv, &m_c1, &m_c2, CString()), 1);
    // Record 0: one outer ring with its hole; the hole outside every outer ring is dropped.
    ASSERT_EQ(m_list.GetSize(), 2);
    const CGeoMapXYPoly* first = m_list.GetAt(0);
    EXPECT_EQ(first->m_nClosed, 1);
    EXPECT_EQ(first->GetSize(), 5);
    ASSERT_EQ(first->GetChildSize(), 1);
    // Holes of a shape file run counter-clockwise. With X north and Y east such a ring has a
    // positive area, a clockwise outer ring a negative one.
    EXPECT_GT(first->GetChild(0)->m_dArea, 0);
    EXPECT_TRUE(first->m_LabelPoint.IsValid());
    // The label point must lie in the ring and outside its hole, since the point test takes holes
    // out.
    EXPECT_TRUE(first->IsInnerXY(&first->m_LabelPoint));
    const CGeoMapXY v0 = PlaneOf(36.0, 139.80);
    EXPECT_NEAR(first->GetAt(0)->m_dX, v0.m_dX, 1e-6);
    EXPECT_NEAR(first->GetAt(0)->m_dY, v0.m_dY, 1e-6);

    ASSERT_EQ(first->m_PropNames.GetSize(), 3);
    EXPECT_EQ(first->m_PropNames[0], CString(u"NAME"));
    EXPECT_EQ(first->m_PropValues[0], CString(u"建物")); // code page 932 in the table
    EXPECT_EQ(first->m_PropValues[1], CString(u"42"));
    EXPECT_EQ(first->m_PropValues[2], CString(u"13")); // 12.6 without decimals
    EXPECT_EQ(m_list.GetAt(1)->m_PropValues[1], CString(u"-7"));
    EXPECT_EQ(m_list.GetAt(1)->m_PropValues[2], CString(u"0"));

    // Corners from the file's box: north-west and south-east.
    const CGeoMapXY nw = PlaneOf(36.02, 139.80);
    const CGeoMapXY se = PlaneOf(36.0, 139.92);
    EXPECT_NEAR(m_c1.m_dX, nw.m_dX, 1e-6);
    EXPECT_NEAR(m_c1.m_dY, nw.m_dY, 1e-6);
    EXPECT_NEAR(m_c2.m_dX, se.m_dX, 1e-6);
    EXPECT_NEAR(m_c2.m_dY, se.m_dY, 1e-6);
}

TEST_F(ShapeImport, ArcPartsStayOpenLinesInPlaneCoordinates)
{
    ASSERT_EQ(m_list.LoadShape(Fixture("shape/arc.shp"), 1, &m_conv, &m_c1, &m_c2, CString()), 1);
    ASSERT_EQ(m_list.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_list.GetAt(i)->m_nClosed, 0);
        ASSERT_EQ(m_list.GetAt(i)->m_PropValues.GetSize(), 1);
        // Both lines carry the attribute value 5.
        EXPECT_EQ(m_list.GetAt(i)->m_PropValues[0], CString(u"5"));
    }
    EXPECT_EQ(m_list.GetAt(0)->GetSize(), 3);
    EXPECT_EQ(m_list.GetAt(0)->GetAt(0)->m_dX, -500); // X from the file's y
    EXPECT_EQ(m_list.GetAt(0)->GetAt(0)->m_dY, 100);
    // No conversion here, only the change of axes: corner 1 takes the largest file y, 60, as X and
    // the smallest file x, 100, as Y.
    EXPECT_EQ(m_c1.m_dX, 60);
    EXPECT_EQ(m_c1.m_dY, 100);
    EXPECT_EQ(m_c2.m_dX, -500);
    EXPECT_EQ(m_c2.m_dY, 1100);
}

TEST_F(ShapeImport, RefusedFilesLeaveTheList)
{
    m_list.AddNew()->m_strLabel = u"kept";
    // A file of points and a missing file are both refused before the list is emptied, so the old
    // entry survives.
    EXPECT_EQ(m_list.LoadShape(Fixture("shape/point.shp"), 0, &m_conv, &m_c1, &m_c2, CString()), 0);
    EXPECT_EQ(m_list.LoadShape(Fixture("shape/missing.shp"), 0, &m_conv, &m_c1, &m_c2, CString()), 0);
    ASSERT_EQ(m_list.GetSize(), 1);
    EXPECT_EQ(m_list.GetAt(0)->m_strLabel, CString(u"kept"));
}

TEST_F(ShapeImport, ProgressAndCancel)
{
    MainWindowRecorder main;
    ASSERT_EQ(m_list.LoadShape(Fixture("shape/area.shp"), 0, &m_conv, &m_c1, &m_c2, u"読込"), 1);
    // Three messages in order: the begin with the record count 2 and the title, one step with the
    // value 1, and the end.
    ASSERT_EQ(main.messages.size(), 3u);
    EXPECT_EQ(main.messages[0].id, WM_APP + 11u);
    EXPECT_EQ(main.messages[0].wParam, 2u);
    EXPECT_EQ(main.messages[0].text, QString::fromUtf8("読込"));
    EXPECT_EQ(main.messages[1].id, WM_APP + 12u);
    EXPECT_EQ(main.messages[1].wParam, 1u);
    EXPECT_EQ(main.messages[2].id, WM_APP + 13u);

    MainWindowRecorder cancelling;
    cancelling.cancelAtStep = 1;
    // Cancelling still gives 1, but the list is left empty. A caller that needs polygons has to
    // look at the size as well; the end message is sent all the same.
    EXPECT_EQ(m_list.LoadShape(Fixture("shape/area.shp"), 0, &m_conv, &m_c1, &m_c2, CString()), 1);
    EXPECT_EQ(m_list.GetSize(), 0);
    EXPECT_EQ(cancelling.Count(WM_APP + 11), 0); // no title, no begin
    EXPECT_EQ(cancelling.Count(WM_APP + 13), 1);
}

TEST_F(ShapeImport, GeoXmlPosLists)
{
    m_list.AddNew()->m_strLabel = u"kept";
    // Any value but 0 counts as success here, so the test does not pin the exact number.
    EXPECT_NE(m_list.LoadGeoXml(Fixture("geoxml/areas.xml"), 0, &m_conv, &m_c1, &m_c2, CString(), true), 0);
    ASSERT_EQ(m_list.GetSize(), 4); // appended
    EXPECT_EQ(m_list.GetAt(0)->m_strLabel, CString(u"kept"));
    const CGeoMapXYPoly* four = m_list.GetAt(1);
    ASSERT_EQ(four->GetSize(), 4);
    EXPECT_NEAR(four->GetAt(0)->m_dX, 0, 0.001); // the zone's origin
    EXPECT_NEAR(four->GetAt(0)->m_dY, 0, 0.001);
    EXPECT_EQ(four->m_nClosed, 0);
    EXPECT_EQ(m_list.GetAt(2)->GetSize(), 0); // eight numbers on one line
    // The damaged pair and the single number give no vertex.
    const CGeoMapXYPoly* damaged = m_list.GetAt(3);
    ASSERT_EQ(damaged->GetSize(), 2);
    for (int i = 0; i < damaged->GetSize(); ++i)
        EXPECT_LT(damaged->GetAt(i)->Dist(CGeoMapXY(0, 0)), 1000);
    // LoadGeoXml leaves the corners untouched, so they are still invalid.
    EXPECT_FALSE(m_c1.IsValid());

    EXPECT_EQ(m_list.LoadGeoXml(Fixture("geoxml/missing.xml"), 0, &m_conv, &m_c1, &m_c2, CString(), true), 0);
    CGeoMapXYPolyArray none;
    MainWindowRecorder cancelling;
    cancelling.cancelAtStep = 1;
    // Here a cancelled import gives 0, unlike the shape import.
    EXPECT_EQ(none.LoadGeoXml(Fixture("geoxml/areas.xml"), 0, &m_conv, &m_c1, &m_c2, u"t", false), 0);
}

TEST_F(ShapeImport, LandUseMeshCellsWithinTheCorners)
{
    // West column only: from 139.79 to 139.804 east, the cells are 0.005° wide.
    const CGeoMapXY nw = PlaneOf(36.02, 139.79);
    const CGeoMapXY se = PlaneOf(35.99, 139.804);
    // The corners are limits for this loader: only part of the mesh's cells, two of them, comes
    // into the list, each labelled with its land use code.
    EXPECT_EQ(m_list.LoadGeoXml_L03b09(Fixture("geoxml/land_use_mesh.xml"), 0, &m_conv, &nw, &se, CString()), 1);
    ASSERT_EQ(m_list.GetSize(), 2);
    EXPECT_EQ(m_list.GetAt(0)->m_strLabel, CString(u"0100"));
    EXPECT_EQ(m_list.GetAt(1)->m_strLabel, CString(u"0500"));
    const CGeoMapXYPoly* cell = m_list.GetAt(1);
    // Four corners and the repeated first one.
    ASSERT_EQ(cell->GetSize(), 5);
    const CGeoMapXY top = PlaneOf(36.005, 139.8);
    EXPECT_NEAR(cell->GetAt(0)->m_dX, top.m_dX, 1e-6);
    EXPECT_NEAR(cell->GetAt(0)->m_dY, top.m_dY, 1e-6);

    // A grid as large as an int can number is no overflow.
    QTemporaryDir dir;
    QByteArray huge = testsupport::ReadData("geoxml/land_use_mesh.xml");
    // 2147483647 is the largest int, so adding 1 to it to get a cell count, or multiplying two
    // such counts, would overflow in int.
    huge.replace("<gml:high>1 2</gml:high>", "<gml:high>2147483647 2147483647</gml:high>");
    const QString path = dir.filePath(QStringLiteral("huge.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(huge);
    // Closed first, so that the loader finds the whole text on disk.
    f.close();
    CGeoMapXYPolyArray all;
    const CGeoMapXY farNw = PlaneOf(37, 139);
    const CGeoMapXY farSe = PlaneOf(35, 141);
    EXPECT_EQ(all.LoadGeoXml_L03b09(CString(path), 0, &m_conv, &farNw, &farSe, CString()), 1);
    // Five cells come out despite the enormous claimed grid: the number of polygons does not
    // follow from the grid's stated size.
    EXPECT_EQ(all.GetSize(), 5);

    CMessageBoxRecorder boxes;
    CGeoMapXYPolyArray none;
    // This XML loads through LoadGeoXml but is no land use mesh: the result is 0 with an empty
    // list and one message box.
    EXPECT_EQ(none.LoadGeoXml_L03b09(Fixture("geoxml/areas.xml"), 0, &m_conv, &nw, &se, CString()), 0);
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_EQ(boxes.Count(), 1);
}
