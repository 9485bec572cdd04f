// The CAD export of the section and of the plan map: the layer choice kept
// in the print items, the files written with the layers chosen, and what a
// file that cannot be written does.
#include "common/DxfDump.h"
#include "common/LiquefactionSample.h"
#include "common/PlacedScp.h"
#include "common/SfcReader.h"
#include "../../dunmarrow/model/SmallCase.h"
#include "../results/ResultFixture.h"
#include "cadwriter/CadWriter.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CadExportDlg.h"
#include "dialogs/project/CadExportMapDlg.h"
#include "dialogs/project/CadSectionDrawing.h"
#include "dialogs/section/CmdResultDlg.h"
#include "framework/DC.h"
#include "geometry/DrawInfo.h"
#include "map/PrmElement.h"
#include "model/Case.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

class CadOutTest : public resultfixture::ResultProject
{
protected:
    CadOutTest()
    {
        SystemConfig::SetSystemDataDir(CString(m_settings.path()));
        SystemConfig::ResetToDefaults();
        core.m_Core.Init();
        stageForCad.SetManageCore(&core);
        CCase& c = Case();
        smallcase::Build(c);
        c.m_prmGrid.dRangeX1 = -5;
        c.m_prmGrid.dRangeX2 = 45;
        c.m_prmGrid.dRangeY1 = -10;
        c.m_prmGrid.dRangeY2 = 10;
        c.m_prmCase.caseName = CString(u"ケース1");
    }
    ~CadOutTest() override
    {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    int* Items() { return core.m_Core.m_PrintItem.bItem; }
    QString Path(const char* name) const { return m_files.filePath(QString::fromUtf8(name)); }
    // A path whose folder is a plain file.
    QString Blocked(const char* name) const
    {
        QFile blocker(m_files.filePath(QStringLiteral("file")));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        return m_files.filePath(QStringLiteral("file/") + QString::fromUtf8(name));
    }
    // Ticks exactly the given layers of an open layer dialog and confirms.
    static void TickOnly(CDialog& d, const std::set<int>& items)
    {
        const auto* choice = dynamic_cast<CCadLayerChoiceDlg*>(&d);
        ASSERT_NE(choice, nullptr);
        for (size_t i = 0; i < choice->Choices().size(); ++i)
            d.CheckDlgButton(CCadLayerChoiceDlg::IDC_FIRST_LAYER + int(i),
                items.count(choice->Choices()[i].item) ? BST_CHECKED : BST_UNCHECKED);
        testsupport::WindowDriver(d).Click(IDOK);
    }
    // The layer choice, then the export to path; the export dialog is left
    // open when it refuses.
    void Export(const std::set<int>& items, const QString& path)
    {
        AnswerModal(IDCANCEL, [items, path](CDialog& d) {
            if (dynamic_cast<CCadLayerChoiceDlg*>(&d)) {
                TickOnly(d, items);
            } else {
                d.SetDlgItemText(CCadFileDlg::IDC_PATH, CString(path));
                testsupport::WindowDriver(d).Click(IDOK);
            }
        });
    }

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    CManageStage stageForCad;
};

// The layers of a DXF file's layer table and, per layer, the vertices of
// its entities (millimetres).
struct DxfLayers
{
    std::set<QByteArray> table;
    std::map<QByteArray, std::vector<std::pair<double, double>>> vertices;
    std::map<QByteArray, int> entities;

    explicit DxfLayers(const QString& path)
    {
        QByteArray section, entity, layer;
        double x = 0;
        for (const auto& [code, value] : testsupport::DxfPairs(testsupport::ReadFile(path))) {
            if (code == 2 && entity == "SECTION")
                section = value;
            if (code == 0)
                entity = value;
            if (code == 2 && entity == "LAYER")
                table.insert(value);
            if (section != "ENTITIES")
                continue;
            if (code == 8) {
                layer = value;
                ++entities[layer];
            }
            if (code == 10)
                x = value.toDouble();
            if (code == 20 && entity == "LWPOLYLINE")
                vertices[layer].push_back({x, value.toDouble()});
        }
    }
    bool Has(const QByteArray& layer, double x, double y, double tolerance) const
    {
        const auto it = vertices.find(layer);
        if (it == vertices.end())
            return false;
        for (const auto& [vx, vy] : it->second)
            if (std::abs(vx - x) <= tolerance && std::abs(vy - y) <= tolerance)
                return true;
        return false;
    }
};

} // namespace

TEST_F(CadOutTest, TheSectionExportFollowsTheDisplayPhaseNotTheDrawPreset)
{
    CCase& c = Case();
    const struct
    {
        int figureMode, drawMode, flag;
    } rows[] = {{3, 0, 1}, {0, 3, 0}, {2, 2, 0}};
    for (const auto& r : rows) {
        c.m_prmSection.nFigureMode = r.figureMode;
        c.m_drawMode = r.drawMode;
        int flag = -1;
        AnswerModal(IDOK, [&](CDialog& d) {
            if (auto* e = dynamic_cast<CCadExportDlg*>(&d))
                flag = e->GetFlag();
        });
        stageForCad.CmdMenuCadOutMeasure();
        EXPECT_EQ(flag, r.flag) << r.figureMode << " " << r.drawMode;
    }
}

TEST_F(CadOutTest, TheResultDialogExportsItsOwnStabilitySet)
{
    int flag = -1;
    AnswerModal(IDOK, [&](CDialog& d) {
        if (auto* e = dynamic_cast<CCadExportDlg*>(&d))
            flag = e->GetFlag();
    });
    CCmdResultDlg result;
    result.SetManageCore(&core, 1);
    ASSERT_TRUE(result.Create(CCmdResultDlg::IDD, nullptr));
    testsupport::WindowDriver(result).Click(CCmdResultDlg::IDC_CAD);
    EXPECT_EQ(modalIds, (std::vector<UINT> {CCadLayerDlg::IDD, CCadExportDlg::IDD}));
    EXPECT_EQ(flag, 1);
    result.DestroyWindow();
}

TEST(CadSectionDrawing, TheScaleFitsTheRangeOnTheSheet)
{
    const struct
    {
        double width, height;
        int paper;
        bool landscape;
        int scale;
    } rows[] = {
        {50, 20, 3, true, 200}, // 50 m / 0.85 at 1:200 is 294 mm of 400
        {10, 5, 3, true, 50}, {1000, 100, 4, true, 5000}, // 277 mm of A4 need 1:4248 at least
        {50, 20, 4, false, 400}, // 190 mm across a portrait A4 need 1:310
        {5000, 10, 3, true, 5000}, // nothing fits: the smallest scale
    };
    for (const auto& r : rows)
        EXPECT_EQ(CCadSectionDrawing::FitScale(r.width, r.height, r.paper, r.landscape), r.scale) << r.width;
}

TEST_F(CadOutTest, TheFileMenusSectionDxfHoldsTheTickedLayersInSectionMetres)
{
    const QString path = Path("断面.dxf");
    Export({11, 12, 14}, path);
    EXPECT_EQ(stageForCad.CmdMenuCadOutMeasure(), 0);
    EXPECT_EQ(modalIds, (std::vector<UINT> {CCadLayerDlg::IDD, CCadExportDlg::IDD}));
    for (int i = CCadSectionDrawing::kFirstItem; i <= CCadSectionDrawing::kLastItem; ++i)
        EXPECT_EQ(Items()[i], i == 11 || i == 12 || i == 14 ? 1 : 0) << i;
    ASSERT_TRUE(QFile::exists(path));
    const DxfLayers dxf(path);
    // The ticked layers and the sheet's title block and legend.
    EXPECT_EQ(dxf.table, (std::set<QByteArray> {"0", "GRID", "STRATUM", "WATER", "TITLE"}));
    std::set<QByteArray> drawn;
    for (const auto& [layer, count] : dxf.entities)
        drawn.insert(layer);
    EXPECT_EQ(drawn, (std::set<QByteArray> {"GRID", "STRATUM", "WATER", "TITLE"}));
    // Section metres as millimetres: the bank's crest at (16, 4), the water
    // line 1 m down, within the drawing's 0.01 mm on a 1:200 sheet.
    EXPECT_TRUE(dxf.Has("STRATUM", 16000, 4000, 5));
    EXPECT_TRUE(dxf.Has("WATER", 40000, -1000, 5));
    EXPECT_FALSE(dxf.Has("WATER", 16000, 4000, 5));
    // Every stratum is filled in its colour under the outlines.
    EXPECT_TRUE(testsupport::ReadFile(path).contains("HATCH"));
    EXPECT_EQ(SystemConfig::GetLastCAD(), CString(m_files.path()));
}

TEST_F(CadOutTest, EachLayerHoldsOnlyItsOwnPartsOfTheFigure)
{
    CV_Zl5Gen7 cad;
    for (int i = CCadSectionDrawing::kFirstItem; i <= CCadSectionDrawing::kLastItem; ++i)
        Items()[i] = i == 13 || i == 20 ? 1 : 0;
    Case().m_prmSection.danmenTikei.blocks.GetAt(0)->stratumProp.name = CString(u"砂質土");
    CCadSectionDrawing drawing(&core, 0);
    ASSERT_TRUE(drawing.Compose(cad));
    std::map<int, std::vector<CString>> texts;
    for (const CadFigure& f : cad.Figures())
        if (f.kind == CadFigure::Text)
            texts[f.layer].push_back(f.text);
    // The soil names layer (3rd), the FL values layer (10th) and the
    // sheet's title block after the eleven.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[3].front(), CString(u"砂質土"));
    for (const CString& t : texts[10])
        EXPECT_TRUE(t.ToQString().contains(QStringLiteral("0.800"))) << t.ToUtf8();
    EXPECT_EQ(texts[12].front(), CString(u"断面図"));
    for (const CadFigure& f : cad.Figures())
        EXPECT_TRUE(f.layer == 3 || f.layer == 10 || f.layer == 12) << f.layer;
    // Nothing of the case's own view is changed.
    EXPECT_EQ(Case().m_view._dc, nullptr);
    EXPECT_TRUE(Case().m_show.empty());
}

// The drawing keeps the screen's order: the countermeasure's white box is
// written before the water line and the FL values that the screen shows
// over it, so that no value is hidden under the box.
TEST_F(CadOutTest, TheValuesOverTheCountermeasureBoxAreWrittenAfterIt)
{
    CPrmAnapack& point = AddPoint(CString(u"B-1"), 8);
    testsupport::AddPlacedScp(Case(), CString(u"SCP-1"), 10, 5, 700).GetMes()->anaID = point.AnaID();
    for (int i = CCadSectionDrawing::kFirstItem; i <= CCadSectionDrawing::kLastItem; ++i)
        Items()[i] = i == 14 || i == 20 || i == 21 ? 1 : 0;
    CV_Zl5Gen7 cad;
    CCadSectionDrawing drawing(&core, 0);
    ASSERT_TRUE(drawing.Compose(cad));
    // Layers by their place in the list: water 4th, FL values 10th, the
    // countermeasures 11th.
    std::map<int, std::pair<size_t, size_t>> span; // layer: first and last figure
    const auto& figures = cad.Figures();
    for (size_t i = 0; i < figures.size(); ++i) {
        auto [it, fresh] = span.try_emplace(figures[i].layer, i, i);
        it->second.second = i;
    }
    ASSERT_TRUE(span.count(11)) << "the countermeasure draws nothing";
    ASSERT_TRUE(span.count(4)) << "the water line draws nothing";
    EXPECT_GT(span[4].first, span[11].second) << "the water line is written under the box";
    ASSERT_TRUE(span.count(10)) << "no FL value is drawn";
    EXPECT_GT(span[10].first, span[11].second) << "the FL values are written under the box";
}

TEST_F(CadOutTest, ALayerChoiceWithoutLayersIsRefused)
{
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        TickOnly(d, {});
        EXPECT_EQ(d.GetModalResult(), -1) << "the dialog stays open";
        EXPECT_EQ(boxes.LastText(), CString(u"出力するレイヤを選択してください。"));
    });
    stageForCad.CmdMenuCadOutMeasure();
    EXPECT_EQ(modalIds, std::vector<UINT> {CCadLayerDlg::IDD});
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(Items()[i], 1) << i;
}

TEST_F(CadOutTest, AFileThatCannotBeWrittenIsShownAndTheDialogStaysOpen)
{
    const CString before(u"/somewhere/else");
    const struct
    {
        bool map;
        const char* name;
    } rows[] = {{false, "a.dxf"}, {false, "a.sfc"}, {true, "a.sfc"}, {true, "a.dxf"}};
    CDrawInfo di;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SystemConfig::SetLastCAD(before);
        boxes.Clear();
        const QString path = Blocked(r.name);
        int open = 0;
        AnswerModal(IDCANCEL, [&](CDialog& d) {
            if (dynamic_cast<CCadLayerChoiceDlg*>(&d)) {
                testsupport::WindowDriver(d).Click(IDOK);
                return;
            }
            d.SetDlgItemText(CCadFileDlg::IDC_PATH, CString(path));
            testsupport::WindowDriver(d).Click(IDOK);
            open = d.GetModalResult() == -1 ? 1 : 0;
        });
        if (r.map)
            stageForCad.CmdMenuCadOut(&di);
        else
            stageForCad.CmdMenuCadOutMeasure();
        EXPECT_EQ(open, 1);
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(SystemConfig::GetLastCAD(), before);
        EXPECT_FALSE(QFile::exists(path));
    }
    // A name that is no CAD file is refused before anything is drawn.
    boxes.Clear();
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        if (dynamic_cast<CCadLayerChoiceDlg*>(&d))
            return testsupport::WindowDriver(d).Click(IDOK);
        d.SetDlgItemText(CCadFileDlg::IDC_PATH, CString(Path("a.txt")));
        testsupport::WindowDriver(d).Click(IDOK);
        EXPECT_EQ(d.GetModalResult(), -1);
    });
    stageForCad.CmdMenuCadOutMeasure();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.LastText().ToQString().contains(QStringLiteral("*.dxf")));
}

TEST_F(CadOutTest, TheMapsSxfHasNoMeshFigureWithoutTheMeshLayer)
{
    core.m_Core.m_PrintInfo.nScale = 11; // 1:10000
    core.m_Core.m_PrintInfo.SetCenter(1000, 2000);
    CPrmElement* e = core.m_Core.m_CoreHazard.m_PrmElementArray.AddNew();
    e->m_dX1 = 1500;
    e->m_dX2 = 500;
    e->m_dY1 = 2000;
    e->m_dY2 = 3000;
    CDrawInfo di;
    auto meshLines = [](const sfc::File& f) {
        int n = 0;
        for (const auto& p : f.Content())
            n += p.entity == QLatin1String("polyline_feature") && p.args[0].toInt() == 6 ? 1 : 0;
        return n;
    };
    const QString without = Path("map.sfc");
    Export({0, 1, 2, 3, 4, 5, 6, 7, 10}, without);
    stageForCad.CmdMenuCadOut(&di);
    const sfc::File f = sfc::Read(without);
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    EXPECT_EQ(meshLines(f), 0);
    EXPECT_EQ(Items()[9], 0);
    EXPECT_EQ(SystemConfig::GetLastCAD(), CString(m_files.path()));

    const QString with = Path("mesh.sfc");
    Export({9}, with);
    stageForCad.CmdMenuCadOut(&di);
    EXPECT_EQ(meshLines(sfc::Read(with)), 1);
}

TEST_F(CadOutTest, TheMapsDxfIsTheSameFigureWithOnePenALinePattern)
{
    core.m_Core.m_PrintInfo.SetCenter(0, 0);
    for (int i = 0; i < 3; ++i) {
        CPrmElement* e = core.m_Core.m_CoreHazard.m_PrmElementArray.AddNew();
        e->m_dX1 = 100.0 * (i + 1);
        e->m_dX2 = 100.0 * i;
        e->m_dY1 = 0;
        e->m_dY2 = 100;
    }
    const QString path = Path("map.dxf");
    int figures = -1;
    size_t pens = 0;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        if (dynamic_cast<CCadLayerChoiceDlg*>(&d))
            return TickOnly(d, {1, 9});
        auto& map = dynamic_cast<CCadExportMapDlg&>(d);
        figures = int(map.Drawing().Figures().size());
        pens = map.Drawing().Pens().size();
        d.SetDlgItemText(CCadFileDlg::IDC_PATH, CString(path));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    CDrawInfo di;
    stageForCad.CmdMenuCadOut(&di);
    // Three mesh cells of one colour and two paper frames of another width.
    EXPECT_EQ(figures, 5);
    EXPECT_EQ(pens, 2u);
    const DxfLayers dxf(path);
    EXPECT_EQ(dxf.entities.at("MESH"), 3);
    EXPECT_EQ(dxf.entities.at("PAPER"), 2);
    EXPECT_EQ(dxf.table.count("GRADE3_MAP"), 1u) << "the sheet's layers";
    // The A3 paper frame at full size in millimetres.
    EXPECT_TRUE(dxf.Has("PAPER", 420, 297, 1e-6));
}

namespace {

// The shipped sample's case: a bank with its crest at 5 m, two FL
// boundaries at x 20 and 40 that meet the ground at 2.5 m, three strata
// with their names and FL values, two countermeasures.
class CadSampleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        testsupport::UseFreshSettings(m_dir);
        ASSERT_TRUE(testsupport::OpenLiquefactionSample(m));
        ASSERT_NE(Case(), nullptr);
    }
    void TearDown() override { testsupport::ForgetSettings(); }
    CCase* Case() { return m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    // The section's drawing with the layers of the items, as the view shows
    // the set (1: in the countermeasure phase), read back by ezdxf.
    QJsonObject Written(const std::set<int>& items, int set, int scale)
    {
        for (int i = CCadSectionDrawing::kFirstItem; i <= CCadSectionDrawing::kLastItem; ++i)
            m.m_Core.m_PrintItem.bItem[i] = items.count(i) ? 1 : 0;
        Case()->m_prmSection.nFigureMode = set == 1 ? 3 : 0;
        CCadSectionDrawing drawing(&m, set);
        drawing.m_nScale = scale;
        CV_Zl5Gen7 cad;
        EXPECT_TRUE(drawing.Compose(cad));
        const QString path = m_dir.filePath(QStringLiteral("section%1.dxf").arg(set));
        EXPECT_EQ(cad.SaveFile(CString(path)), 0);
        testsupport::KeepReport(path);
        return testsupport::DxfDump(path);
    }

    QTemporaryDir m_dir;
    CManageCore m;
};

struct TextBox
{
    QString text;
    QRectF box;
};

std::vector<TextBox> TextBoxes(const QJsonObject& dump, const QString& layer)
{
    std::vector<TextBox> boxes;
    for (const QJsonValue& v : dump[QStringLiteral("texts")].toArray()) {
        const QJsonObject t = v.toObject();
        const QJsonArray b = t[QStringLiteral("box")].toArray();
        if (t[QStringLiteral("layer")].toString() == layer && b.size() == 4)
            boxes.push_back({t[QStringLiteral("text")].toString(),
                QRectF(QPointF(b[0].toDouble(), b[1].toDouble()), QPointF(b[2].toDouble(), b[3].toDouble()))});
    }
    return boxes;
}

} // namespace

// Each stratum's name stands on its inner point and the FL values hang
// below theirs, before the countermeasures and after them, where the values
// are the blocks' own: no name's box (ezdxf's) covers a value's.
TEST_F(CadSampleTest, TheSoilNamesStandClearOfTheFlValuesInBothPhases)
{
    for (int set : {0, 1}) {
        SCOPED_TRACE(set);
        const QJsonObject dump = Written({13, 20}, set, 200);
        const std::vector<TextBox> names = TextBoxes(dump, QStringLiteral("SOIL_NAME"));
        const std::vector<TextBox> values = TextBoxes(dump, QStringLiteral("FL_VALUE"));
        EXPECT_EQ(names.size(), 3u);
        EXPECT_GE(values.size(), 9u);
        for (const TextBox& n : names)
            for (const TextBox& v : values) {
                const QRectF both = n.box.intersected(v.box);
                EXPECT_FALSE(both.width() > 1e-3 && both.height() > 1e-3)
                    << n.text.toStdString() << " over " << v.text.toStdString();
            }
    }
}

// After the countermeasures each FL value stands clear of the boxes' outlines,
// inside its box or beside it, and none is left out: the sample's "1.050",
// left of the SCP box, ran over the box's left edge.
TEST_F(CadSampleTest, TheFlValuesKeepClearOfTheCountermeasureBoxes)
{
    const QJsonObject dump = Written({20, 21}, 1, 200);
    const std::vector<TextBox> values = TextBoxes(dump, QStringLiteral("FL_VALUE"));
    QStringList texts;
    for (const TextBox& v : values)
        texts << v.text;
    for (const char* t : {"0.600", "0.750", "0.900", "1.050", "1.200", "1.350", "1.500", "1.650", "1.800"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t << " missing";
    int edges = 0;
    for (const QJsonValue& l : dump[QStringLiteral("lines")].toArray()) {
        const QJsonObject line = l.toObject();
        if (line[QStringLiteral("layer")].toString() != QStringLiteral("MEASURE"))
            continue;
        const QJsonArray pts = line[QStringLiteral("points")].toArray();
        for (qsizetype i = 1; i < pts.size(); ++i) {
            const QPointF a(pts[i - 1].toArray()[0].toDouble(), pts[i - 1].toArray()[1].toDouble());
            const QPointF b(pts[i].toArray()[0].toDouble(), pts[i].toArray()[1].toDouble());
            ++edges;
            for (const TextBox& v : values) {
                // The boxes' edges are upright or level: one crosses a text
                // where it passes through the text's box.
                const QRectF edge = QRectF(a, b).normalized();
                const bool crosses = edge.left() < v.box.right() && edge.right() > v.box.left()
                    && edge.top() < v.box.bottom() && edge.bottom() > v.box.top();
                EXPECT_FALSE(crosses) << v.text.toStdString() << " under the edge (" << a.x() << ", " << a.y() << ")-("
                                      << b.x() << ", " << b.y() << ")";
            }
        }
    }
    EXPECT_GE(edges, 8) << "two boxes";
}

// The FL boundaries run from the section's bottom (-15 m) up past the
// ground to the section's top, the crest at 5 m, and their marks end no
// higher than 4 sheet millimetres above it (0.8 m at 1:200): at 1:200 the
// marks used to stop at 3.3 m, 4 mm above the ground where they meet it.
TEST_F(CadSampleTest, TheFlBoundariesRiseToTheSectionsTop)
{
    const QJsonObject dump = Written({19}, 0, 200);
    std::map<long, std::pair<double, double>> spans; // x (mm): lowest and highest y (mm)
    for (const QJsonValue& v : dump[QStringLiteral("lines")].toArray()) {
        const QJsonObject l = v.toObject();
        if (l[QStringLiteral("layer")].toString() != QStringLiteral("FL_BORDER"))
            continue;
        for (const QJsonValue& p : l[QStringLiteral("points")].toArray()) {
            const QJsonArray xy = p.toArray();
            auto [it, fresh] = spans.try_emplace(std::lround(xy[0].toDouble()), xy[1].toDouble(), xy[1].toDouble());
            it->second.first = std::min(it->second.first, xy[1].toDouble());
            it->second.second = std::max(it->second.second, xy[1].toDouble());
        }
    }
    ASSERT_EQ(spans.size(), 2u);
    for (const auto& [x, span] : spans) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(span.first, -15000, 1);
        EXPECT_GE(span.second, 5000 - 1);
        EXPECT_LE(span.second, 5800 + 1);
    }
    // The case keeps its own drawing state.
    EXPECT_FALSE(Case()->m_prmSection.bFlMarkToTop);
}

TEST_F(CadOutTest, TheMapsDxfOfAProjectWithoutHazardMapHasNoZoningLegends)
{
    core.m_Core.m_PrintInfo.SetCenter(0, 0);
    const CDataZoning& zoning = *core.m_Core.m_CoreHazard.m_pDataZoning;
    auto write = [this](const char* name) {
        const QString path = Path(name);
        Export({0, 1, 2, 3, 4, 5, 6, 7, 9, 10}, path);
        CDrawInfo di;
        stageForCad.CmdMenuCadOut(&di);
        return DxfLayers(path);
    };
    auto zoningEntities = [](const DxfLayers& dxf) {
        int n = 0;
        for (const char* layer : {"ZONING_MAP", "GRADE1_MAP", "GRADE2_MAP", "GRADE3_MAP"})
            n += dxf.entities.count(layer) ? dxf.entities.at(layer) : 0;
        return n;
    };
    ASSERT_FALSE(core.m_Core.m_CoreCommon.m_PrmJobsite.UsesHazardMap());
    const DxfLayers without = write("plain.dxf");
    EXPECT_EQ(zoningEntities(without), 0);
    const QStringList texts = testsupport::DxfTexts(testsupport::DxfDump(Path("plain.dxf")));
    for (int k = 0; k < 4; ++k) {
        const QString title = zoning.GetZoningInfo(k).strMapTitle.ToQString();
        ASSERT_FALSE(title.isEmpty());
        for (const QString& t : texts)
            EXPECT_FALSE(t.startsWith(title)) << t.toStdString();
    }

    // With the hazard map the legends are there.
    core.m_Core.m_CoreCommon.m_PrmJobsite.m_nSpare1 = 1;
    EXPECT_GT(zoningEntities(write("hazard.dxf")), 0);
}

// With the items as a project starts with them, the sheet says what it
// shows (title, site, line and case names, scale, a legend of the strata)
// and the countermeasures placed on the case are drawn.
TEST_F(CadSampleTest, TheSectionDxfHasItsTitleNamesAndLegendAndTheCountermeasures)
{
    CCase* c = Case();
    c->m_prmCase.text1 = CString(u"〇〇川左岸堤防");
    c->m_prmCase.text2 = CString(u"No.12");
    CCadSectionDrawing drawing(&m, 0);
    drawing.m_nScale = drawing.FitScale();
    CV_Zl5Gen7 cad;
    ASSERT_TRUE(drawing.Compose(cad));
    const QString path = m_dir.filePath(QStringLiteral("titled.dxf"));
    ASSERT_EQ(cad.SaveFile(CString(path)), 0);
    testsupport::KeepReport(path);
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty()) {
        // The sheet as the export dialog's preview draws it.
        QImage sheet(1400, 1000, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&sheet);
        cad.Draw(&dc, CRect(0, 0, 1400, 1000));
        dc.Detach();
        sheet.save(QString::fromLocal8Bit(grab) + QStringLiteral("/titled-sheet.png"));
    }
    const QJsonObject dump = testsupport::DxfDump(path);
    QStringList title;
    for (const TextBox& t : TextBoxes(dump, QStringLiteral("TITLE")))
        title << t.text;
    for (const QString& wanted : {QStringLiteral("断面図"), QStringLiteral("〇〇川左岸堤防"), QStringLiteral("No.12"),
             c->GetCaseName().ToQString(), QStringLiteral("凡例"), QStringLiteral("1:%1").arg(drawing.m_nScale)})
        EXPECT_TRUE(title.contains(wanted)) << wanted.toStdString() << " in " << title.join(u'|').toStdString();
    EXPECT_TRUE(title.contains(c->m_prmSection.danmenTikei.blocks.GetAt(0)->stratumProp.name.ToQString()));
    const QJsonObject entities = dump[QStringLiteral("entities")].toObject();
    EXPECT_FALSE(entities[QStringLiteral("MEASURE")].toObject().isEmpty()) << "the countermeasures";
}
