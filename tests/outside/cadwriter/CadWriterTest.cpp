// The CAD-writer control: the sheet and view transform, layers and pens,
// figures, the preview, and the files it writes (DXF and SXF read back) or
// refuses with a message.
#include "cadwriter/CadWriter.h"
#include "common/TestSupport.h"
#include "framework/CodePage.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/MessageBox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>

#include <map>
#include <vector>

namespace {

// A small cross-section: A3 landscape at 1:200, the model point (100, 20)
// at the sheet's centre; a red dashed ground line, a circle, an arc, a text
// and an arrow on the layer "地形".
void Compose(CV_Zl5Gen7& cad)
{
    cad.SetMode(1);
    cad.Initialize();
    cad.ClearDrawing();
    cad.SetPaper(3, 1, 10.0, 0.0, 0.0);
    cad.SetView(1, 210, 148.5, 100, 20);
    cad.SetScale(200);
    cad.SetUnit(1000.0);
    cad.ClearLayers();
    ASSERT_EQ(cad.FindLayer(CString(u"地形")), 999);
    cad.DefineLayer(1, CString(u"地形"), CString(u"地形"));
    const short pen = cad.DefinePen(CString(u"地形"), 1, 3, RGB(255, 0, 0), RGB(0, 0, 0));
    cad.SetLayerPen(1, pen);
    cad.SetCurrentLayer(1);
    cad.SetPen(-1);
    cad.BeginPolyline();
    cad.AddVertex(80, 20);
    cad.AddVertex(100, 25);
    cad.AddVertex(120, 25);
    cad.EndFigure();
    cad.AddCircle(100, 30, 5);
    cad.EndFigure();
    cad.AddArc(100, 30, 10, 0, 3.141592653589793 / 2);
    cad.EndFigure();
    cad.AddText(CString(u"地表面"), 100, 26, 3.0, 3.0, 0.0, 0.0, 6 + 8);
    cad.EndFigure();
    cad.BeginArrow(CString(), 15.0, 15.0, 0.0);
    cad.AddVertex(90, 10);
    cad.AddVertex(90, 20);
    cad.EndFigure();
    cad.ZoomAll();
    cad.Refresh();
}

} // namespace

TEST(CadWriter, SheetViewAndLayers)
{
    CV_Zl5Gen7 cad;
    Compose(cad);
    EXPECT_EQ(cad.PaperWidth(), 420);
    EXPECT_EQ(cad.PaperHeight(), 297);
    // 1:200 in metres: 10 m is 50 mm on the sheet.
    const CadPoint p = cad.ToPaper(110, 20);
    EXPECT_DOUBLE_EQ(p.x, 260);
    EXPECT_DOUBLE_EQ(p.y, 148.5);
    EXPECT_EQ(cad.FindLayer(CString(u"地形")), 1);
    EXPECT_EQ(cad.FindLayer(CString()), -1);
    ASSERT_EQ(cad.Figures().size(), 5U);
    // Figures without a pen of their own take their layer's.
    EXPECT_EQ(cad.PenOf(cad.Figures()[0])->colour, RGB(255, 0, 0));
    // The arrow gets two head strokes at its end.
    EXPECT_EQ(cad.Strokes(cad.Figures()[4]).size(), 3U);
    // A portrait A4 sheet; an unknown paper code is A3.
    cad.SetPaper(4, 0, 10.0, 0.0, 0.0);
    EXPECT_EQ(cad.PaperWidth(), 210);
    EXPECT_EQ(cad.PaperHeight(), 297);
    cad.SetPaper(9, 1, 10.0, 0.0, 0.0);
    EXPECT_EQ(cad.PaperWidth(), 420);
    // A one-point line is no figure.
    cad.ClearDrawing();
    cad.BeginPolyline();
    cad.AddVertex(1, 1);
    cad.EndFigure();
    EXPECT_TRUE(cad.Figures().empty());
}

TEST(CadWriter, PreviewDrawsTheSheet)
{
    CV_Zl5Gen7 cad;
    Compose(cad);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96, CSize(900, 700));
    dc.SetTextColor(RGB(9, 9, 9));
    cad.Draw(&dc, CRect(0, 0, 840, 700));
    // The sheet fills the width: 2 pixels a millimetre.
    const std::vector<DCRecord> rects = rec.OfKind(DCRecord::Rectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].rect.Width(), 840);
    EXPECT_EQ(rec.Count(DCRecord::Text), 1);
    EXPECT_EQ(rec.OfKind(DCRecord::Text)[0].text, QString::fromUtf16(u"地表面"));
    EXPECT_EQ(rec.Count(DCRecord::Ellipse), 1);
    EXPECT_EQ(rec.Count(DCRecord::Arc), 1);
    EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9));
}

TEST(CadWriter, WritesDxf)
{
    QTemporaryDir dir;
    CV_Zl5Gen7 cad;
    Compose(cad);
    // A text turned a quarter turn (the control takes radians).
    cad.AddText(CString(u"10"), 100, 0, 2.5, 2.5, 0.0, 1.5707963268, 18);
    cad.EndFigure();
    const QString path = dir.filePath(QStringLiteral("断面.dxf"));
    ASSERT_EQ(cad.SaveFile(CString(path)), 0);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
    const auto pairs = testsupport::DxfPairs(testsupport::ReadFile(path));
    std::map<QByteArray, int> entities;
    bool codePage = false;
    QByteArray entity;
    std::vector<double> vertexX;
    QByteArray text;
    std::vector<double> rotations;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [code, value] = pairs[i];
        if (code == 9 && value == "$DWGCODEPAGE" && i + 1 < pairs.size())
            codePage = pairs[i + 1].second == "ANSI_932";
        if (code == 0) {
            ++entities[value];
            entity = value;
        }
        if (code == 1 && entity == "TEXT" && text.isEmpty())
            text = value;
        if (code == 50 && entity == "TEXT")
            rotations.push_back(value.toDouble());
        if (code == 10 && entity == "LWPOLYLINE")
            vertexX.push_back(value.toDouble());
    }
    EXPECT_TRUE(codePage);
    EXPECT_EQ(entities["LWPOLYLINE"], 4); // the line and the arrow's three strokes
    EXPECT_EQ(entities["CIRCLE"], 1);
    EXPECT_EQ(entities["ARC"], 1);
    EXPECT_EQ(entities["TEXT"], 2);
    // DXF keeps the rotation in degrees.
    ASSERT_EQ(rotations.size(), 2U);
    EXPECT_NEAR(rotations[0], 0.0, 1e-9);
    EXPECT_NEAR(rotations[1], 90.0, 1e-6);
    EXPECT_EQ(entities["EOF"], 1);
    EXPECT_EQ(fw::FromCP932(text), QString::fromUtf16(u"地表面"));
    // Model metres written as millimetres.
    ASSERT_GE(vertexX.size(), 3U);
    EXPECT_DOUBLE_EQ(vertexX[0], 80000);
    EXPECT_DOUBLE_EQ(vertexX[2], 120000);
    EXPECT_TRUE(testsupport::ReadFile(path).contains(fw::ToCP932(QString::fromUtf16(u"地形"))));
}

TEST(CadWriter, WritesSxfFeatureComments)
{
    QTemporaryDir dir;
    CV_Zl5Gen7 cad;
    Compose(cad);
    const QString path = dir.filePath(QStringLiteral("section.sfc"));
    ASSERT_EQ(cad.SaveFile(CString(path)), 0);
    const QByteArray body = testsupport::ReadFile(path);
    EXPECT_TRUE(body.startsWith("ISO-10303-21;"));
    EXPECT_TRUE(body.contains(fw::ToCP932(QString::fromUtf16(u"地形"))));
    EXPECT_TRUE(body.contains("Figure1"));
    // The header names no folder.
    EXPECT_FALSE(body.contains(QFile::encodeName(dir.path())));
    EXPECT_EQ(body.count("polyline_feature"), 4);
    EXPECT_EQ(body.count("circle_feature"), 1);
    EXPECT_EQ(body.count("arc_feature"), 1);
    EXPECT_EQ(body.count("text_string_feature"), 1);
}

TEST(CadWriter, RefusedFormatsLeaveNoFile)
{
    struct Case
    {
        const char* name;
        const char16_t* message;
    };
    const Case cases[] = {{"a.dwg", u"DWG形式"}, {"a.cfv", u"ZELTA5形式"}, {"a.p21", u"AP202"}, {"a.xyz", u"この形式"}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        CMessageBoxRecorder boxes;
        CV_Zl5Gen7 cad;
        Compose(cad);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        EXPECT_EQ(cad.SaveFile(CString(path)), -1) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_TRUE(boxes.LastText().ToQString().contains(QString::fromUtf16(c.message))) << c.name;
        EXPECT_EQ(cad.LastError(), boxes.LastText());
    }
}

TEST(CadWriter, FailedSaveKeepsTheOlderFile)
{
    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    CV_Zl5Gen7 cad;
    Compose(cad);
    // A folder that does not exist: nothing written, a message.
    const QString missing = dir.filePath(QStringLiteral("no/such/a.dxf"));
    EXPECT_EQ(cad.SaveFile(CString(missing)), -1);
    EXPECT_EQ(boxes.Count(), 1);
    // A folder in the file's place is not replaced.
    const QString folder = dir.filePath(QStringLiteral("b.dxf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(cad.SaveFile(CString(folder)), -1);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral(".part")));
}

// A hatched fill: a 10 m square at 1:100 with lines 2 sheet mm (0.2 m)
// apart at -45 degrees. The preview and SXF clip them to the square, the
// DXF gets a solid and a line-pattern HATCH beside the outline; an open
// figure never ended is dropped by the next one.
TEST(CadWriter, HatchedFillClippedAndWritten)
{
    CV_Zl5Gen7 cad;
    cad.ClearDrawing();
    cad.SetPaper(3, 1, 10.0, 0.0, 0.0);
    cad.SetView(1, 210, 148.5, 5, 5);
    cad.SetScale(100);
    cad.SetUnit(1000.0);
    cad.DefineLayer(0, CString(u"杭"), CString(u"杭"));
    cad.SetLayerPen(0, cad.DefinePen(CString(u"杭"), 0, 1, RGB(0, 0, 0), RGB(255, 255, 255)));
    cad.SetCurrentLayer(0);
    cad.BeginPolyline(); // never ended
    cad.SetHatch(0, 2.0, 0.5, -45.0);
    cad.SetFillColor(0x808080);
    cad.BeginPolyline();
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}, {0.0, 0.0}})
        cad.AddVertex(x, y);
    cad.EndFigure();
    ASSERT_EQ(cad.Figures().size(), 1U);
    const CadFigure& f = cad.Figures()[0];
    EXPECT_TRUE(f.hatch);
    const auto lines = cad.HatchLines(f);
    // Rows every 0.2 m across the diagonal extent 10 sqrt 2: about 70.7 rows.
    EXPECT_NEAR(double(lines.size()), 10 * std::sqrt(2.0) / 0.2, 1.5);
    for (const auto& [a, b] : lines) {
        for (const CadPoint& p : {a, b}) {
            EXPECT_GE(p.x, -1e-9);
            EXPECT_LE(p.x, 10 + 1e-9);
            EXPECT_GE(p.y, -1e-9);
            EXPECT_LE(p.y, 10 + 1e-9);
        }
        // At -45 degrees: x rises as y falls.
        EXPECT_NEAR((b.y - a.y) + (b.x - a.x), 0.0, 1e-9);
    }
    // The next figure has neither fill nor hatch.
    cad.BeginPolyline();
    cad.AddVertex(0, 0);
    cad.AddVertex(1, 1);
    cad.EndFigure();
    EXPECT_FALSE(cad.Figures()[1].hatch);
    EXPECT_TRUE(cad.HatchLines(cad.Figures()[1]).empty());

    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("h.dxf"));
    ASSERT_EQ(cad.SaveFile(CString(dxf)), 0);
    const auto pairs = testsupport::DxfPairs(testsupport::ReadFile(dxf));
    std::vector<QByteArray> patterns;
    double spacing = 0;
    for (size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (pairs[i].first == 0 && pairs[i].second == "HATCH")
            for (size_t k = i + 1; k < pairs.size() && pairs[k].first != 0; ++k) {
                if (pairs[k].first == 2)
                    patterns.push_back(pairs[k].second);
                if (pairs[k].first == 41 && pairs[k - 1].first == 52)
                    spacing = pairs[k].second.toDouble();
            }
    }
    ASSERT_EQ(patterns.size(), 2U);
    EXPECT_EQ(patterns[0], "SOLID");
    EXPECT_EQ(patterns[1], "_USER");
    EXPECT_DOUBLE_EQ(spacing, 200.0); // 2 sheet mm at 1:100 in millimetres

    const QString sfc = dir.filePath(QStringLiteral("h.sfc"));
    ASSERT_EQ(cad.SaveFile(CString(sfc)), 0);
    const QByteArray body = testsupport::ReadFile(sfc);
    // The outline curve, the square, the next line and every hatch line.
    EXPECT_EQ(body.count("polyline_feature"), 3 + int(lines.size()));
    EXPECT_EQ(body.count("fill_area_style_colour_feature"), 1);
}
