// The construction-stage section of a cut dug with anchors: the chosen
// stage's ground instead of the case's, the construction-height mark and
// the anchors of that stage, the base case when no stage is chosen, and
// what ezdxf reads of it.
#include "cad/CadLayers.h"
#include "cad/CadOutput.h"
#include "common/DxfDump.h"
#include "outside/arncalc/anchor/Anchor.h"
#include "outside/arncalc/anchor/ConstructionHeight.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/cadwriter/CadWriter.h"
#include "outside/ui/cadwriter/CadWriterView.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A section 0 to 100 m across on A3 at 1:100; the planned case cuts from
// 40 m down to 30 m between x 40 and 60; stage 1 has reached 35 m. Two
// anchors: stage 1 has built the first, the second is still to come.
struct StageSheetFixture
{
    // The stage data goes in before the closing Draw, so each test starts from a sheet already
    // drawn with the stage chosen. A test that changes an input afterwards has to call Draw again
    // to see the effect.
    StageSheetFixture()
    {
        // Removing entry 0 until the size reaches zero keeps the index valid as the list shrinks,
        // and leaves no strata from the default list in the section.
        while (cl.GetStratumPropSize() > 0)
            cl.RemoveStratumProp(0);
        cl.m_xMin = 0;
        cl.m_xMax = 100;
        cl.m_yMin = 20;
        cl.m_yMax = 50;
        setting.m_nPaper = 3;
        setting.m_nScale = 3;
        arn::CShape* terrain = cl.CreateShape(arn::kTerrain, CString(u"計画"));
        for (auto [x, y] : {std::pair {0.0, 40.0}, {40.0, 40.0}, {60.0, 30.0}, {100.0, 30.0}})
            terrain->Add(x, y);
        works.SetMode(13);
        arn::CCase& planned = works.GetProjectCutAnc().m_cut.GetBase().m_work;
        planned.SetActive(arn::kTerrain, 0);
        arn::CAnchorData& anchors = works.GetProjectCutAnc().m_anchor;
        // The heads land at (48, 37) and (52, 33), the ends at (75, 29) and (75, 25). The stage
        // level of 35 lies between the two heads, which is what makes one anchor built and the
        // other pending.
        for (double y : {37.0, 33.0}) {
            arn::CAnchor* a = anchors.GetArrayAnchor().AddNew();
            a->m_x = 50 - (y - 35);
            a->m_y = y;
            a->m_anchorEnd = arn::CDPoint(75, y - 8);
        }
        arn::CConstructionHeight stage(1, 35.0, 5.0, 0, 1);
        arn::CShape ground(arn::kTerrain);
        for (auto [x, y] : kStageGround)
            ground.Add(x, y);
        stage.SetShapes(&ground, nullptr, nullptr);
        anchors.m_heights.push_back(stage);
        // An index into m_heights, so 0 picks the stage just pushed; -1 means no stage is chosen.
        anchors.m_nCurrentStep = 0;
        Draw();
    }
    // As the save-as-CAD dialog lays the sheet out.
    void Draw()
    {
        // The output object lives only for this call and is handed the fixture's own members by
        // address. What it draws stays in cad, which the checks read.
        CCadOutput out;
        out.SetConditionList(&cl, &works.GetProjectCutAnc().m_cut.GetBase().m_work);
        out.SetTaisakukou(&works);
        out.SetCadSetting(&setting);
        out.SetCad(&cad);
        double x = 0, y = 0;
        out.GetDrawCenter(x, y);
        const arn::CDPoint paper = setting.GetPaperSize();
        // Without clearing, a second Draw would add to the first one's figures, and the counts of
        // two anchors and the empty-layer check would no longer hold.
        cad.ClearDrawing();
        cad.SetPaper(short(setting.m_nPaper), 1, 10.0, 0.0, 0.0);
        // Ties the middle of the paper to the centre of the drawing found above.
        cad.SetView(1, paper.x / 2, paper.y / 2, x, y);
        cad.SetScale(short(setting.GetScale()));
        cad.SetUnit(1000.0);
        cadlayers::BindCadLayers(cad, setting, false);
        // Kept so that tests can tell a pending anchor by its pen; it must be handed over before
        // DrawSection uses it.
        workPen = cadlayers::DefineWorkPens(cad, setting).notAnchor;
        out.SetAnchorPen(workPen);
        out.DrawSection();
    }
    // Takes a setting index, not a layer ID, and looks the ID up for the comparison. The results
    // keep the drawing order and point into cad's figures, so fetch them again after a Draw.
    std::vector<const CadFigure*> On(int i) const
    {
        std::vector<const CadFigure*> found;
        for (const CadFigure& f : cad.Figures())
            if (f.layer == setting.GetLayerSetting(i)->m_nLayerID)
                found.push_back(&f);
        return found;
    }
    // Matches a whole polyline with the same vertex count and order. A line drawn the other way
    // round, or split into pieces, does not count.
    bool HasLine(int layer, const std::vector<std::pair<double, double>>& points) const
    {
        for (const CadFigure* f : On(layer)) {
            if (f->kind != CadFigure::Polyline || f->points.size() != points.size())
                continue;
            bool same = true;
            for (size_t k = 0; k < points.size(); ++k)
                same = same && std::abs(f->points[k].x - points[k].first) < 1e-9
                    && std::abs(f->points[k].y - points[k].second) < 1e-9;
            if (same)
                return true;
        }
        return false;
    }
    // Falls 5 m over 10 m, the same slope as the planned cut's 10 m over 20 m, so the two grounds
    // coincide up to x = 50 and part only there.
    static constexpr std::pair<double, double> kStageGround[] = {{0, 40}, {40, 40}, {50, 35}, {100, 35}};
    arn::CConditionList cl;
    arn::CCadSetting setting;
    arn::CTaisakukou works;
    CV_Zl5Gen7 cad;
    int workPen = -1;
};

} // namespace

TEST(CadStageSection, ChosenStageDrawsItsGroundHeightMarkAndAnchors)
{
    StageSheetFixture sheet;
    using L = arn::CCadSetting;
    EXPECT_TRUE(sheet.HasLine(L::kLayerTerrain, {{0, 40}, {40, 40}, {50, 35}, {100, 35}})) << "the stage's ground";
    EXPECT_FALSE(sheet.HasLine(L::kLayerTerrain, {{0, 40}, {40, 40}, {60, 30}, {100, 30}}))
        << "the planned ground is not drawn whole while a stage is shown";

    // "EL＝35.000" 2 m in from both ends, and 4 m ticks at the ends.
    std::vector<const CadFigure*> marks;
    for (const CadFigure* f : sheet.On(L::kLayerAnchorText))
        if (f->kind == CadFigure::Text && f->text == CString(u"EL＝35.000"))
            marks.push_back(f);
    // Stops the test here on a wrong count, since the lines below index both marks. The left one
    // is expected first: 0 + 2 = 2, then 100 - 2 = 98.
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_DOUBLE_EQ(marks[0]->points[0].x, 2.0);
    EXPECT_DOUBLE_EQ(marks[1]->points[0].x, 98.0);
    EXPECT_DOUBLE_EQ(marks[0]->points[0].y, 35.0);
    EXPECT_EQ(marks[0]->align, 14);
    EXPECT_TRUE(sheet.HasLine(L::kLayerAnchorText, {{0, 35}, {4, 35}}));
    // Listed from the end inwards, because HasLine is sensitive to direction.
    EXPECT_TRUE(sheet.HasLine(L::kLayerAnchorText, {{100, 35}, {96, 35}}));

    // Step 0 of the works: the first anchor built, the second still to come
    // in the work pen.
    const auto anchors = sheet.On(L::kLayerAnchor);
    // Figures are expected in the order the anchors were added, so index 0 is the one at 37 m and
    // index 1 the one at 33 m.
    ASSERT_EQ(anchors.size(), 2U);
    EXPECT_NE(anchors[0]->pen, sheet.workPen);
    EXPECT_EQ(anchors[1]->pen, sheet.workPen);
    // The second point is the anchor's far end, so the line runs from head to end.
    EXPECT_DOUBLE_EQ(anchors[1]->points[1].x, 75.0);

    // A layer switched off has no entity; the others stay.
    sheet.setting.GetLayerSetting(L::kLayerAnchorText)->m_bOutput = 0;
    sheet.Draw();
    EXPECT_TRUE(sheet.On(L::kLayerAnchorText).empty());
    EXPECT_EQ(sheet.On(L::kLayerAnchor).size(), 2U);
}

TEST(CadStageSection, NoStageChosenDrawsTheBaseCaseWithoutMark)
{
    StageSheetFixture sheet;
    // The constructor has already drawn the stage, so the change shows only after the redraw.
    sheet.works.GetProjectCutAnc().m_anchor.m_nCurrentStep = -1;
    sheet.Draw();
    using L = arn::CCadSetting;
    EXPECT_TRUE(sheet.HasLine(L::kLayerTerrain, {{0, 40}, {40, 40}, {60, 30}, {100, 30}}));
    EXPECT_FALSE(sheet.HasLine(L::kLayerTerrain, {{0, 40}, {40, 40}, {50, 35}, {100, 35}}));
    // Tests the prefix rather than one height, so a mark at any level fails, while other text in
    // the layer is allowed.
    for (const CadFigure* f : sheet.On(L::kLayerAnchorText))
        EXPECT_FALSE(f->kind == CadFigure::Text && f->text.ToQString().startsWith(QStringLiteral("EL＝")))
            << "no construction height without a stage";
    // Every step shown: both anchors in the layer's pen.
    const auto anchors = sheet.On(L::kLayerAnchor);
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(anchors.size(), 2U);
    for (const CadFigure* f : anchors)
        EXPECT_NE(f->pen, sheet.workPen);
}

TEST(CadStageSection, StageSheetReadsBackThroughEzdxf)
{
    StageSheetFixture sheet;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stage.dxf"));
    ASSERT_EQ(sheet.cad.SaveFile(CString(path)), 0);
    QJsonObject dump = testsupport::DxfDump(path);
    EXPECT_TRUE(testsupport::DxfTexts(dump).contains(QStringLiteral("EL＝35.000")));
    QJsonObject entities = dump[QStringLiteral("entities")].toObject();
    // The dump keys entities by layer name, so a missing key means nothing was drawn in that
    // layer.
    for (const char* layer : {"TOPO", "ANCHOR", "ANCHOR-TEXT"})
        EXPECT_TRUE(entities.contains(QString::fromLatin1(layer))) << layer;
    // Saves a picture only when the variable is set. The view borrows sheet.cad and is gone at the
    // end of this block, before the sheet is redrawn.
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty()) {
        CadWriterView view;
        view.SetControl(&sheet.cad);
        view.resize(1100, 780);
        view.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/cad-stage.png"));
    }

    sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerAnchorText)->m_bOutput = 0;
    sheet.Draw();
    // Overwrites the first file. ANCHOR still being present below shows that the text layer's
    // absence is not just an empty export.
    ASSERT_EQ(sheet.cad.SaveFile(CString(path)), 0);
    dump = testsupport::DxfDump(path);
    EXPECT_FALSE(testsupport::DxfTexts(dump).contains(QStringLiteral("EL＝35.000")));
    entities = dump[QStringLiteral("entities")].toObject();
    EXPECT_FALSE(entities.contains(QStringLiteral("ANCHOR-TEXT")));
    EXPECT_TRUE(entities.contains(QStringLiteral("ANCHOR")));
}
