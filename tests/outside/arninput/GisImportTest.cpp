/*
 * Imports a small shapefile into a condition list and checks which shapes come out. Each import
 * works on a copy of the fixture's three files in a temporary folder, so a test can damage bytes
 * without touching the fixture. A file that can't be used must give a count of 0 and leave the
 * list empty.
 */
#include "common/TestSupport.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace arn;

namespace {

// Copies the fixture into the folder, letting patch change the bytes of the
// files whose extensions `changed` names first; the path of the copy's .shp.
CString CopyFixture(
    const QTemporaryDir& dir, const QString& changed = {}, const std::function<void(QByteArray&)>& patch = {})
{
    for (const QString& ext : {QStringLiteral("shp"), QStringLiteral("shx"), QStringLiteral("dbf")}) {
        QByteArray bytes = testsupport::ReadData(QStringLiteral("gis/section.") + ext);
        // A plain substring search, so "shp shx" patches both files, each in its own call.
        if (!changed.isEmpty() && changed.contains(ext))
            patch(bytes);
        QFile f(dir.filePath(QStringLiteral("section.") + ext));
        // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    return CString(dir.filePath(QStringLiteral("section.shp")));
}

} // namespace

TEST(GisImport, PolylinesBecomeTerrainWaterAndSlipFaces)
{
    QTemporaryDir dir;
    CConditionList cl;
    // The count is of shapes, not records: 1 terrain + 1 water level + 2 slip faces = 4.
    ASSERT_EQ(cl.CreateDataFromGIS(CopyFixture(dir)), 4);
    ASSERT_EQ(cl.GetShapeSize(kTerrain), 1);
    ASSERT_EQ(cl.GetShapeSize(kWaterLevel), 1);
    ASSERT_EQ(cl.GetShapeSize(kSlideFace), 2); // one record of two parts
    const CShape& t = *cl.GetShape(kTerrain, 0);
    EXPECT_EQ(t.GetName(), CString(u"地形"));
    ASSERT_EQ(t.GetSize(), 4);
    EXPECT_EQ(t.GetAt(2)->x, 35);
    EXPECT_EQ(t.GetAt(2)->y, 10);
    EXPECT_EQ(cl.GetShape(kWaterLevel, 0)->GetName(), CString(u"水位"));
    EXPECT_EQ(cl.GetShape(kSlideFace, 1)->GetAt(1)->y, -6);
    EXPECT_EQ(cl.GetShape(kSlideFace, 1)->GetName(), CString(u"SLIP"));
}

TEST(GisImport, OtherFilesFillNothing)
{
    struct Case
    {
        const char* what;
        QString ext;
        std::function<void(QByteArray&)> patch;
    };
    // Byte 32 of the header holds the shape type, 5 being polygon; .shp and .shx both carry it, so
    // both are changed. The dbf replacements keep their length, so the later bytes stay in place.
    const std::vector<Case> cases {
        {"polygons", QStringLiteral("shp shx"), [](QByteArray& b) { b[32] = 5; }},
        {"no KIND field", QStringLiteral("dbf"), [](QByteArray& b) { b.replace("KIND", "KINX"); }},
        {"a kind out of range", QStringLiteral("dbf"), [](QByteArray& b) { b.replace("   2", "   4"); }},
        {"no attribute table", QStringLiteral("dbf"), [](QByteArray& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        // A fresh folder and list for each row, so nothing carries over from the row before.
        QTemporaryDir dir;
        CConditionList cl;
        EXPECT_EQ(cl.CreateDataFromGIS(CopyFixture(dir, c.ext, c.patch)), 0) << c.what;
        for (int kind = 0; kind < 6; ++kind)
            EXPECT_EQ(cl.GetShapeSize(kind), 0) << c.what;
    }
    CConditionList cl;
    EXPECT_EQ(cl.CreateDataFromGIS(CString(u"/no/such/file.shp")), 0);
}
