// The section CAD sheet: where the composer puts the sheet and its
// furniture, the slice numbers and pending anchors, the save-as-CAD
// dialog's decisions, and the dialog from the view's command to the DXF
// (read by ezdxf) and SXF files.
#include "PondedFixture.h"
#include "ViewFixture.h"
#include "common/WindowDriver.h"
#include "app/AppSystemData.h"
#include "cad/CadExport2Dlg.h"
#include "cad/CadExportForm.h"
#include "cad/CadLayers.h"
#include "cad/CadOutput.h"
#include "common/DxfDump.h"
#include "common/SfcReader.h"
#include "tarvis8/output/GeotextSlopeFixture.h"
#include "common/TestSupport.h"
#include "framework/FileDialog.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/anchor/Anchor.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/cadwriter/CadWriter.h"
#include "outside/ui/arninput/GridCell.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

// A section 0 to 100 m across and 20 to 50 m high, without strata, on A3
// at 1:100 (font scale 0.5 m), every layer bound to the drawing.
struct SheetFixture
{
    SheetFixture(int paper = 3)
    {
        while (cl.GetStratumPropSize() > 0)
            cl.RemoveStratumProp(0);
        cl.m_xMin = 0;
        cl.m_xMax = 100;
        cl.m_yMin = 20;
        cl.m_yMax = 50;
        setting.m_nPaper = paper;
        setting.m_nScale = 3;
        cad.ClearDrawing();
        cadlayers::BindCadLayers(cad, setting, false);
        out.SetConditionList(&cl, nullptr);
        out.SetCadSetting(&setting);
        out.SetCad(&cad);
    }
    // The polylines drawn on the layer of setting i.
    std::vector<std::vector<CadPoint>> Lines(int i) const
    {
        std::vector<std::vector<CadPoint>> lines;
        for (const CadFigure& f : cad.Figures())
            if (f.kind == CadFigure::Polyline && f.layer == setting.GetLayerSetting(i)->m_nLayerID)
                lines.push_back(f.points);
        return lines;
    }
    arn::CConditionList cl;
    arn::CCadSetting setting;
    CV_Zl5Gen7 cad;
    CCadOutput out;
};

// Every file dialog answered with `path` (as it is when asked) while it
// lives.
class AnswerFileDialog
{
public:
    explicit AnswerFileDialog(const QString& path)
        : m_previous(SetFileDialogHandler([&path](const FileDialogRequest&, CString& chosen) {
            chosen = CString(path);
            return IDOK;
        }))
    {
    }
    ~AnswerFileDialog() { SetFileDialogHandler(m_previous); }
    AnswerFileDialog(const AnswerFileDialog&) = delete;
    AnswerFileDialog& operator=(const AnswerFileDialog&) = delete;

private:
    FileDialogHandler m_previous;
};

// The section's CAD dialog from the view's command, acted on by `act`;
// its modal result (negative while it stays open).
int RunCadExport(
    CARNwinView* view, std::function<void(CDialog&)>& script, const std::function<void(CCadExport2Dlg&)>& act)
{
    int modal = 0;
    script = [&](CDialog& d) {
        if (d.GetTemplateId() != CCadExport2Dlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        act(static_cast<CCadExport2Dlg&>(d));
        modal = d.GetModalResult();
        if (modal < 0)
            d.EndDialog(IDCANCEL);
    };
    view->SendMessage(WM_COMMAND, CARNwinView::ID_CAD_SAVE, 0);
    script = nullptr;
    return modal;
}

// The SXF features on each layer, by the layer's name.
std::map<QString, int> SfcFeaturesByLayer(const sfc::File& file)
{
    QStringList names;
    for (const auto& l : file.Of(QStringLiteral("layer_feature")))
        names << l.args.value(0);
    std::map<QString, int> count;
    for (const auto& f : file.Content()) {
        bool ok = false;
        const int layer = f.args.value(0).toInt(&ok);
        if (ok && layer >= 1 && layer <= names.size())
            ++count[names[layer - 1]];
    }
    return count;
}

// The number after `key` in a text ("Fs=1.234" gives 1.234); NaN when the
// text has none.
double NumberAfter(const QString& text, const QString& key)
{
    const int at = text.indexOf(key);
    if (at < 0)
        return std::nan("");
    QString digits;
    for (int i = at + key.size(); i < text.size()
         && (text[i].isDigit() || text[i] == QLatin1Char('.') || (text[i] == QLatin1Char('-') && digits.isEmpty()));
         ++i)
        digits += text[i];
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : std::nan("");
}

} // namespace

TEST(CadSectionSheet, DrawCentreTitleOffsetAndFrames)
{
    {
        SheetFixture sheet;
        EXPECT_DOUBLE_EQ(sheet.out.GetTitleOffset(), 1.5);
        double x = 0, y = 0;
        sheet.out.GetDrawCenter(x, y);
        EXPECT_DOUBLE_EQ(x, 50);
        EXPECT_NEAR(y, 33.35, 1e-9); // 20 + 0.1 x 297 / 2 - 1.5
        sheet.out.DrawWaku();
        sheet.out.DrawTitleFrame();
        const auto edge = sheet.Lines(arn::CCadSetting::kLayerPaper);
        ASSERT_EQ(edge.size(), 1U);
        ASSERT_EQ(edge[0].size(), 5U);
        EXPECT_NEAR(edge[0][0].x, 71, 1e-9);
        EXPECT_NEAR(edge[0][0].y, 48.2, 1e-9);
        EXPECT_NEAR(edge[0][2].x, 29, 1e-9);
        EXPECT_NEAR(edge[0][2].y, 18.5, 1e-9);
        // One font scale inside the paper on A3.
        const auto border = sheet.Lines(arn::CCadSetting::kLayerBorder);
        ASSERT_EQ(border.size(), 1U);
        EXPECT_NEAR(border[0][0].x, 70.5, 1e-9);
        EXPECT_NEAR(border[0][0].y, 47.7, 1e-9);
        EXPECT_NEAR(border[0][2].x, 29.5, 1e-9);
        EXPECT_NEAR(border[0][2].y, 19.0, 1e-9);
        // No stratum property: no soil table; no DL: no marks.
        sheet.out.DrawDositu(true);
        sheet.out.DrawDLLine();
        sheet.out.DrawDL();
        for (const CadFigure& f : sheet.cad.Figures())
            for (int i : {16, 18, 19})
                EXPECT_NE(f.layer, sheet.setting.GetLayerSetting(i)->m_nLayerID) << i;
    }
    {
        SheetFixture sheet(1); // A1: two font scales
        EXPECT_DOUBLE_EQ(sheet.out.GetTitleOffset(), 2.0);
        double x = 0, y = 0;
        sheet.out.GetDrawCenter(x, y);
        // 20 + 0.1 x 594 / 2 - 2 = 47.7 would put the ruler's values ("100":
        // 0.5 m off and three cells of 0.25 m under y 20, down to 18.75)
        // under the frame's bottom (1 m above the paper's, 18.0 + 1.0): the
        // centre comes down by 0.25 m.
        EXPECT_NEAR(y, 47.45, 1e-9);
        sheet.out.DrawTitleFrame();
        const auto border = sheet.Lines(arn::CCadSetting::kLayerBorder);
        ASSERT_EQ(border.size(), 1U);
        EXPECT_NEAR(border[0][0].x, 50 + 42.05 - 1.0, 1e-9);
    }
}

// A section 60 m across whose lowest stratum runs 10 m under its drawing
// range, on A1 at 1:100: both sheets keep it and its ruler inside the
// inner frame (as ezdxf measures the DXF); on A4 at 1:200 it is refused
// with the scale that fits.
TEST(CadSectionSheet, TheSectionAndItsRulerStayInsideTheFrame)
{
    QTemporaryDir dir;
    for (int safety : {0, 1}) {
        SCOPED_TRACE(safety ? "safety sheet" : "section sheet");
        SheetFixture sheet(1);
        sheet.cl.m_xMax = 60;
        sheet.cl.CreateShape(1, CString(u"地層線"))->Add(0, 10);
        sheet.cl.GetShape(1, sheet.cl.GetShapeSize(1) - 1)->Add(60, 10);
        EXPECT_TRUE(sheet.out.SectionTooLargeText().IsEmpty());
        double x = 0, y = 0;
        sheet.out.GetDrawCenter(x, y);
        // The stratum runs under the range's bottom, at y 10: the ruler runs
        // under it there, and its x values ("0" to "60") hang one font scale
        // (0.5 m) and two cells of 0.25 m lower, to 9.0: the frame's bottom
        // (1 m above the paper's) at 9.0, the centre half a paper less 1 m
        // above it.
        EXPECT_NEAR(y, 9.0 + 29.7 - 1.0, 1e-9);
        arn::CSaftyDanmen danmen; // pattern A: the section a block down
        if (safety) {
            sheet.out.SetSaftyDanmen(&danmen);
            sheet.out.SetSaftyDanmenPos();
            sheet.out.SetFigureView(0);
        }
        sheet.out.DrawWaku();
        sheet.out.DrawTitleFrame();
        if (safety)
            sheet.out.SetFigureView(1);
        sheet.out.DrawMemori();
        sheet.out.DrawMemoriText();
        sheet.out.SetLayer(sheet.setting.GetLayerSetting(1)->m_nLayerID);
        sheet.out.DrawShape(*sheet.cl.GetShape(1, sheet.cl.GetShapeSize(1) - 1));
        const QString path = dir.filePath(QStringLiteral("sheet%1.dxf").arg(safety));
        ASSERT_EQ(sheet.cad.SaveFile(CString(path)), 0);
        const QStringList outside = testsupport::DxfLayersOutside(testsupport::DxfDump(path),
            sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerBorder)->m_layerName.ToQString());
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();

        // A4 at 1:200 is 59.4 m by 42 m: 60 m across do not fit; 1:500 does.
        sheet.setting.m_nPaper = 4;
        sheet.setting.m_nScale = 2;
        EXPECT_FALSE(sheet.out.SectionFits(200));
        EXPECT_EQ(sheet.out.FittingScale(), 500);
        EXPECT_TRUE(sheet.out.SectionTooLargeText().ToQString().contains(QStringLiteral("1:500")))
            << sheet.out.SectionTooLargeText().ToQString().toStdString();
    }
}

// The soil table at the left of A3 at 1:200 (font scale 1 m) would stand
// on the ruler of a range from x -10: it moves in just past the ruler's
// axis. At the right nothing runs through it: it keeps its place.
TEST(CadSectionSheet, TheSoilTableStandsClearOfTheSection)
{
    SheetFixture sheet;
    sheet.setting.m_nScale = 2;
    sheet.cl.m_xMin = -10;
    sheet.cl.m_xMax = 60;
    sheet.cl.m_yMin = -5;
    sheet.cl.m_yMax = 45;
    arn::CShape* terrain = sheet.cl.CreateShape(0, CString(u"地形"));
    for (auto [x, y] : {std::pair {-10.0, 20.0}, {20.0, 20.0}, {40.0, 5.0}, {60.0, 5.0}})
        terrain->Add(x, y);
    for (const char16_t* name : {u"盛土", u"砂質土"})
        sheet.cl.AddNewStratumProp()->m_name = CString(name);
    auto tableLeft = [&sheet] {
        double left = INFINITY;
        for (const auto& line : sheet.Lines(arn::CCadSetting::kLayerSoilTable))
            for (const CadPoint& p : line)
                left = std::min(left, p.x);
        return left;
    };
    // The centre: x 25; y -5 + 29.7 - 3 = 21.7, less 0.5 m that keep the
    // ruler's "-10" (1 m off, three cells of 0.5 m under y -5, to -7.5) in
    // the frame (1 m above the paper's edge): 21.2. The frame's top at
    // 21.2 + 28.7 = 49.9, the table's head 4 font scales under it, its rules
    // from 45.9 - 4 = 41.9 down to 41.9 - 5 rows of 0.8 = 37.9, 14.5 wide.
    // At the left its place is 25 - (42 - 1 - 2) = -14, across the ruler's
    // axis at x -10 and its values to x -12: the first place a font scale
    // further in that keeps half a font scale clear is -9 (the terrain
    // stays under y 20).
    sheet.out.DrawDositu(false);
    EXPECT_NEAR(tableLeft(), -9.0, 1e-9);
    sheet.cad.ClearDrawing();
    cadlayers::BindCadLayers(sheet.cad, sheet.setting, false);
    sheet.setting.m_nSoilTableSide = 1;
    sheet.out.DrawDositu(false);
    EXPECT_NEAR(tableLeft(), 25 + 39 - 14.5, 1e-9);
}

// On A3 at 1:100 (font scale 0.5 m) a character of the table's 2.5 mm is
// 0.25 m at full width, and every text keeps 0.1 m from its column's
// sides. A text wider than its column is written narrower: "1234.50"
// (1.75 m) in the cohesion's 1.0 - 0.2 m at 0.8 / 1.75, the unit heads
// likewise, "内部摩擦角" at 1.05 / 1.25. The third name's 30 characters
// would need less than 0.4 of their height in the name column's 2.25 m:
// the column widens to 30 x 0.25 x 0.4 + 0.2 = 3.2 m, the table to 7.25 +
// 0.95 m, and the second name's 16 characters (4 m) take its 3.0 m at
// 3 / 4. ezdxf finds no text over another or over its column's lines.
TEST(CadSectionSheet, EveryTextOfTheSoilTableKeepsToItsColumn)
{
    SheetFixture sheet;
    const char16_t* names[] = {
        u"盛土", u"砂質土（沖積層、上部の緩い砂層）", u"粘性土（沖積層、下部の軟らかい粘土層で腐植物を含む有機質土）"};
    ASSERT_EQ(CString(names[2]).GetLength(), 30);
    for (const char16_t* name : names) {
        arn::CStratumProp* prop = sheet.cl.AddNewStratumProp();
        prop->m_name = CString(name);
        prop->m_c = 1234.5;
    }
    sheet.out.DrawDositu(false);

    std::vector<double> sides;
    for (const auto& line : sheet.Lines(arn::CCadSetting::kLayerSoilTable))
        if (line.size() == 2 && line[0].x == line[1].x)
            sides.push_back(line[0].x);
    std::sort(sides.begin(), sides.end());
    ASSERT_EQ(sides.size(), 7U);
    const double widths[] = {0.75, 3.2, 1.0, 1.0, 1.0, 1.25};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(sides[i + 1] - sides[i], widths[i], 1e-9) << "column " << i + 1;

    const struct
    {
        const char16_t* text;
        double factor;
    } factors[] = {{names[0], 1.0}, {names[1], 3.0 / 4.0}, {names[2], 0.4}, {u"1234.50", 0.8 / 1.75},
        {u"(kN/m3)", 0.8 / 1.75}, {u"内部摩擦角", 1.05 / 1.25}, {u"No.", 0.55 / 0.75}};
    for (const auto& f : factors) {
        SCOPED_TRACE(QString::fromUtf16(f.text).toStdString());
        bool found = false;
        for (const CadFigure& fig : sheet.cad.Figures())
            if (fig.kind == CadFigure::Text && fig.text == CString(f.text)) {
                found = true;
                EXPECT_NEAR(fig.charWidth / fig.charHeight, f.factor, 1e-9);
            }
        EXPECT_TRUE(found);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.dxf"));
    ASSERT_EQ(sheet.cad.SaveFile(CString(path)), 0);
    const QStringList crossing = testsupport::DxfTextsCrossing(testsupport::DxfDump(path),
        sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerSoilTable)->m_layerName.ToQString());
    EXPECT_TRUE(crossing.isEmpty()) << crossing.join(QLatin1Char('\n')).toStdString();
}

TEST(CadSectionSheet, FurnitureTextsRulerAndLayerGate)
{
    SheetFixture sheet;
    sheet.cl.m_numPitchX = 2.5;
    sheet.cl.m_numPitchY = 10;
    sheet.cl.m_gridPitchX = 10;
    sheet.cl.m_gridPitchY = 0; // a broken pitch counts as 1 m
    sheet.setting.m_DL = 20;
    sheet.setting.m_title = CString(u"断面図");
    auto* prop = sheet.cl.AddNewStratumProp();
    prop->m_name = CString(u"砂");
    prop->m_c = 12.5;
    sheet.out.DrawTitle();
    sheet.out.DrawDositu(false);
    sheet.out.DrawDL();
    sheet.out.DrawMemori();
    sheet.out.DrawMemoriText();
    std::set<QString> texts;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Text)
            texts.insert(f.text.ToQString());
    for (const char16_t* t : {u"断面図", u"S=1:100", u"土質定数", u"砂", u"DL＝20.00", u"2.5", u"97.5", u"20.0"})
        EXPECT_TRUE(texts.count(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    // The scale name sits (6 / 3 + 3) font scales right of the title.
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.text == CString(u"S=1:100")) {
            EXPECT_NEAR(f.points[0].x, 50 + 5 * 0.5, 1e-9);
        }
    // Ticks: 11 along x (0 to 100 by 10), 31 along y (20 to 50 by 1), and
    // the axis line.
    EXPECT_EQ(sheet.Lines(arn::CCadSetting::kLayerRulerTick).size(), 1U + 11U + 31U);

    // A layer switched off, or bound to no layer, draws nothing.
    const size_t before = sheet.cad.Figures().size();
    sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerTitle)->m_bOutput = 0;
    sheet.out.DrawTitle();
    sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerPaper)->m_nLayerID = -1;
    sheet.out.DrawWaku();
    EXPECT_EQ(sheet.cad.Figures().size(), before);
    // An empty shape is no figure.
    sheet.out.DrawShape(arn::CShape(arn::kTerrain));
    EXPECT_EQ(sheet.cad.Figures().size(), before);
}

// Without a typed title the sheet is titled with its case's name; no empty
// text goes out.
TEST(CadSectionSheet, AnUntitledSheetIsTitledWithItsCasesName)
{
    SheetFixture sheet;
    arn::CCase c;
    c.SetCaseName(CString(u"ケース3"));
    sheet.out.SetConditionList(&sheet.cl, &c);
    sheet.out.DrawTitle();
    QStringList titles;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Text)
            titles << f.text.ToQString();
    EXPECT_EQ(titles, (QStringList {QStringLiteral("ケース3"), QStringLiteral("S=1:100")}));
}

TEST(CadSectionSheet, SliceNumbersAndPendingAnchors)
{
    // Slices 3 and 4 (index 2 < i <= 4) go with slice 2.
    const char16_t* numbers[] = {u"1", u"2", u"3", u"", u"", u"4"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CadSliceNumberText(i, 2, 4), CString(numbers[i])) << i;
    EXPECT_EQ(CadSliceNumberText(5, -1, -1), CString(u"6"));
    // Step 2: the driver kinds have anchors 2 on pending, the works 3 on.
    const std::pair<int, std::vector<bool>> kinds[]
        = {{20, {false, false, true, true}}, {12, {false, false, false, true}}};
    for (const auto& [kind, pending] : kinds)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(CadAnchorPending(i, 2, kind), pending[size_t(i)]) << kind << " " << i;
}

// One anchor of the anchor works from its head (10, 40) to its far end
// (18, 34), 10 m along (0.8, -0.6), its body 5 m long and 200 mm across:
// the body's rectangle on the anchor layer, its label on the label layer.
TEST(CadSectionSheet, AnAnchorIsDrawnWithItsBodyAndLabelled)
{
    SheetFixture sheet;
    arn::CCase c;
    sheet.out.SetConditionList(&sheet.cl, &c);
    arn::CTaisakukou works;
    works.SetMode(12);
    arn::CAnchor* a = works.GetAnchor().GetArrayAnchor().AddNew();
    a->m_name = CString(u"A-1");
    a->m_x = 10;
    a->m_y = 40;
    a->m_anchorEnd = arn::CDPoint(18, 34);
    a->m_theta = 36.87;
    a->m_Lf = 5;
    a->m_La = 5;
    a->m_tendon.m_da = 200;
    a->m_Td = 300;
    sheet.out.SetTaisakukou(&works);
    sheet.out.DrawAnchor();
    sheet.out.DrawAnchorText();

    const auto lines = sheet.Lines(arn::CCadSetting::kLayerAnchor);
    ASSERT_EQ(lines.size(), 2U) << "the anchor's line and its body";
    // Half the width across, (0.06, 0.08); the body's near end 5 m back
    // from the far end, at (14, 37).
    const std::pair<double, double> body[]
        = {{18, 34}, {18.06, 34.08}, {14.06, 37.08}, {13.94, 36.92}, {17.94, 33.92}, {18, 34}};
    ASSERT_EQ(lines[1].size(), std::size(body));
    for (size_t i = 0; i < std::size(body); ++i) {
        EXPECT_NEAR(lines[1][i].x, body[i].first, 1e-9) << i;
        EXPECT_NEAR(lines[1][i].y, body[i].second, 1e-9) << i;
    }
    QStringList labels;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Text
            && f.layer == sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerAnchorText)->m_nLayerID)
            labels << f.text.ToQString();
    ASSERT_EQ(labels.size(), 1);
    // The design force per anchor in the unit of the reports.
    EXPECT_EQ(labels[0], QStringLiteral("A-1 L=10.00m θ=36.9° Td=300.0kN"));

    // The geotextile layers are not anchors: they have a layer of their own.
    sheet.cad.ClearDrawing();
    cadlayers::BindCadLayers(sheet.cad, sheet.setting, false);
    works.GetGeotext().GetArrayAnchor().AddNew()->Copy(*a);
    works.SetMode(24);
    sheet.out.DrawAnchor();
    sheet.out.DrawAnchorText();
    EXPECT_TRUE(sheet.cad.Figures().empty());
}

// Geotextile layers placed on a case over a site whose drawing range (5 to
// 50 m) is narrower than its terrain (0 to 60 m), saved with the flow
// closed: each layer lies on a layer of its own, level from its front end
// on the face (30, 12.5) into the slope (to the left, the slope rising to
// the left) as long as it is laid (10 m); the terrain, the stratum lines
// and the strata stay inside the range.
TEST_F(ViewTest, TheSectionDxfDrawsTheGeotextilesAndKeepsTheStrataInsideTheSection)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CConditionList& cl = Cl();
    cl.m_xMin = 5;
    cl.m_xMax = 50;
    AddGeotextLayer(m_works->GetGeotext(), 30, 12.5, 10, 40);
    ASSERT_EQ(m_works->GetMode(), -1);

    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("geo.dxf"));
    const AnswerFileDialog answer(chosen);
    ASSERT_EQ(RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
    const QJsonObject dump = testsupport::DxfDump(chosen);
    std::vector<QJsonArray> geotextiles;
    for (const QJsonValue& v : dump[QStringLiteral("lines")].toArray())
        if (v.toObject()[QStringLiteral("layer")].toString() == QStringLiteral("GEOTEXTILE"))
            geotextiles.push_back(v.toObject()[QStringLiteral("points")].toArray());
    ASSERT_EQ(geotextiles.size(), 1U);
    ASSERT_EQ(geotextiles[0].size(), 2);
    const std::pair<double, double> ends[] = {{30, 12.5}, {20, 12.5}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(geotextiles[0][i].toArray()[0].toDouble(), ends[i].first, 1e-6) << i;
        EXPECT_NEAR(geotextiles[0][i].toArray()[1].toDouble(), ends[i].second, 1e-6) << i;
    }
    EXPECT_FALSE(dump[QStringLiteral("entities")].toObject().contains(QStringLiteral("ANCHOR")));
    const QJsonObject extents = dump[QStringLiteral("extents")].toObject();
    for (const char* layer : {"TOPO", "STRATUM", "STRATUM-POLY"}) {
        const QJsonArray e = extents[QString::fromLatin1(layer)].toArray();
        ASSERT_EQ(e.size(), 4) << layer;
        EXPECT_GE(e[0].toDouble(), 5 - 1e-6) << layer;
        EXPECT_LE(e[2].toDouble(), 50 + 1e-6) << layer;
        EXPECT_LT(e[0].toDouble(), 5 + 1e-6) << layer << " reaches the range's left end";
        EXPECT_GT(e[2].toDouble(), 50 - 1e-6) << layer << " reaches the range's right end";
    }
}

// The automatic datum line lies under the lowest point of the section,
// its drawing range included, rounded down to 10 m; drawn there, its
// stubs and labels stay inside the inner frame. A cut whose ground runs
// down to y 5 over strata down to y -3, on A1 at 1:200 (font scale 1 m).
TEST(CadSectionSheet, TheAutomaticDatumLineLiesUnderTheWholeSection)
{
    EXPECT_DOUBLE_EQ(CCadOutput().AutoDL(), 0.0);
    const struct
    {
        double rangeBottom, dl;
    } cases[] = {{-15, -20}, {0, -10}, {10, -10}, {-30, -30}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.rangeBottom);
        SheetFixture sheet(1);
        sheet.setting.m_nScale = 2;
        sheet.cl.m_xMin = -10;
        sheet.cl.m_xMax = 80;
        sheet.cl.m_yMin = k.rangeBottom;
        sheet.cl.m_yMax = 50;
        const auto add = [&](int kind, std::initializer_list<std::pair<double, double>> points) {
            arn::CShape* s = sheet.cl.CreateShape(kind, CString(u"線"));
            for (auto [x, y] : points)
                s->Add(x, y);
        };
        add(arn::kTerrain, {{0, 5}, {20, 5}, {35, 20}, {40, 20}, {52, 38}, {70, 38}});
        add(1, {{0, 2}, {20, 2}, {35, 14}, {45, 18}, {70, 32}});
        add(1, {{0, -3}, {30, 0}, {70, 22}});
        EXPECT_DOUBLE_EQ(sheet.out.AutoDL(), k.dl);

        sheet.setting.m_DL = k.dl;
        sheet.out.DrawDLLine();
        sheet.out.DrawDL();
        sheet.out.DrawTitleFrame();
        const auto border = sheet.Lines(arn::CCadSetting::kLayerBorder);
        ASSERT_EQ(border.size(), 1U);
        const double bottom = border[0][2].y, top = border[0][0].y;
        int marks = 0;
        for (const CadFigure& f : sheet.cad.Figures())
            if (f.layer == sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerDLLine)->m_nLayerID
                || f.layer == sheet.setting.GetLayerSetting(arn::CCadSetting::kLayerDLText)->m_nLayerID)
                for (const CadPoint& p : f.points) {
                    ++marks;
                    EXPECT_NEAR(p.y, k.dl, 1e-9);
                    EXPECT_TRUE(p.y >= bottom && p.y <= top) << p.y << " outside " << bottom << " .. " << top;
                }
        EXPECT_GE(marks, 6); // two stubs of two points, two labels
    }
}

TEST(CadSectionSheet, ExportFormReadsFiltersAndDatumLine)
{
    const std::pair<const char16_t*, int> filters[]
        = {{u"dwg", 2}, {u"dxf", 3}, {u"sfc", 4}, {u"p21", 5}, {u"cfv", 1}, {u"", 1}, {u"jww", 1}};
    for (auto [ext, index] : filters)
        EXPECT_EQ(CCadExportForm::FilterIndex(CString(ext)), index) << QString::fromUtf16(ext).toStdString();
    EXPECT_EQ(CCadExportForm::ProposedExtension(CString()), CString(u"dxf"));
    EXPECT_EQ(CCadExportForm::ProposedExtension(CString(u"cfv")), CString(u"dxf"));
    EXPECT_EQ(CCadExportForm::ProposedExtension(CString(u"SFC")), CString(u"sfc"));

    arn::CCadSetting s;
    CCadExportForm::Fields f;
    f.title = CString(u"  断面 ");
    f.paper = 2;
    f.scale = 4;
    f.autoDL = false;
    f.dl = CString(u"12.36");
    f.side = 1;
    f.metres = false;
    CCadExportForm::Read(f, 10.0, s);
    EXPECT_EQ(s.m_title, CString(u"断面"));
    EXPECT_EQ(s.m_nPaper, 2);
    EXPECT_EQ(s.GetScale(), 50);
    EXPECT_DOUBLE_EQ(s.m_DL, 12.4);
    EXPECT_EQ(s.m_nSoilTableSide, 1);
    EXPECT_EQ(s.m_bUnitMeter, 0);
    f.dl = CString(u"");
    CCadExportForm::Read(f, 10.0, s);
    EXPECT_EQ(s.m_DL, arn::kBlank);
    f.autoDL = true;
    CCadExportForm::Read(f, 10.0, s);
    EXPECT_DOUBLE_EQ(s.m_DL, 10.0);
    EXPECT_EQ(CCadExportForm::FormatDL(arn::kBlank), CString());
    EXPECT_EQ(CCadExportForm::FormatDL(20), CString(u"20.0"));

    EXPECT_TRUE(CCadExportForm::AnyLayerOn(s));
    for (int i = 0; i < s.GetSize(); ++i)
        s.GetLayerSetting(i)->m_bOutput = 0;
    EXPECT_FALSE(CCadExportForm::AnyLayerOn(s));
}

// The view's command on a computed case with two strata, water, a load,
// a boring, a crack and slice labels: the typed title and DL, a layer
// switched off and two settings sharing a name, saved as DXF and SXF.
TEST_F(ViewTest, SectionCadDialogSavesTheSheetAsDxfAndSxf)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CConditionList& cl = Cl();
    ASSERT_GE(cl.GetStratumPropSize(), 2);
    auto* boring = static_cast<arn::CSpBoring*>(cl.CreateShape(arn::kBoring, CString(u"B-1")));
    boring->m_x = 30;
    boring->m_collar = 12.5;
    boring->m_depth = 10;
    boring->BuildPoints();
    auto* load = static_cast<arn::CSpOverLoad*>(cl.CreateShape(arn::kOverLoad, CString(u"荷重")));
    load->m_nKind = arn::CSpOverLoad::kBunpu;
    load->m_x1 = 45;
    load->m_x2 = 55;
    load->m_q1 = load->m_q2 = 10;
    m_case->SetActive(arn::kOverLoad, cl.GetShapeSize(arn::kOverLoad) - 1, false);
    m_case->m_crackX[0] = 15;
    m_case->m_crackDepth[0] = 2;
    m_view->DrawOption().flag[arn::CDrawOption::kNumber] = 1;
    m_view->DrawOption().flag[arn::CDrawOption::kArea] = 1;
    cl.m_gridPitchX = cl.m_gridPitchY = 5;
    cl.m_numPitchX = cl.m_numPitchY = 10;

    CAppSystemData& system = m_app->GetSystemData();
    system.m_strDefaultCad.Empty();
    system.m_strLastExport.Empty();
    QTemporaryDir dir;
    QString chosen;
    std::vector<FileDialogRequest> requests;
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest& r, CString& path) {
        requests.push_back(r);
        path = CString(chosen);
        return chosen.isEmpty() ? IDCANCEL : IDOK;
    });
    arn::CCadSetting& site = m_app->GetCadCurrent();
    const CString nameBefore = site.GetLayerSetting(19)->m_layerName;
    int modal = 0;
    auto run = [&](const std::function<void(CCadExport2Dlg&)>& act) { modal = RunCadExport(m_view, m_script, act); };
    auto setRow = [](CCadExport2Dlg& d, int layer, int col, const CString& text) {
        arn::SetText(&d.LayerGrid(), col, layer + 1, text);
        d.LayerGrid().OnChange(col, layer + 1);
    };

    // "キャンセル" gives the site's settings back.
    run([&](CCadExport2Dlg& d) {
        setRow(d, 19, CCadExport2Dlg::kColName, CString(u"別名"));
        EXPECT_EQ(site.GetLayerSetting(19)->m_layerName, CString(u"別名"));
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(site.GetLayerSetting(19)->m_layerName, nameBefore);

    // All layers off: refused with the message, nothing written.
    const int boxes = m_boxes.Count();
    chosen = dir.filePath(QStringLiteral("none.dxf"));
    run([&](CCadExport2Dlg& d) {
        d.SendMessage(WM_COMMAND, CCadExport2Dlg::IDC_ALL_OFF, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(d.GetModalResult(), -1);
        d.SendMessage(WM_COMMAND, CCadExport2Dlg::IDC_ALL_ON, 0);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"表示レイヤが全てOFFになっています。"));
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(QFile::exists(chosen));

    // A folder that cannot be written: the writer's message, the dialog
    // open, nothing remembered.
    chosen = QStringLiteral("/proc/no-such-folder/x.dxf");
    run([&](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    EXPECT_LT(modal, 0);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].defExt, CString(u"dxf")) << "no type used yet";
    EXPECT_EQ(requests[0].filterIndex, 3);
    EXPECT_EQ(requests[0].fileName, CString(u"ケース1"));
    EXPECT_FALSE(m_boxes.LastText().ToQString().contains(QStringLiteral("完了")));
    EXPECT_TRUE(system.m_strLastExport.IsEmpty());
    EXPECT_TRUE(system.m_strDefaultCad.IsEmpty());

    // The sheet: title, DL 20 typed, slice labels off, the DL labels on
    // the stubs' layer.
    auto layOut = [&](CCadExport2Dlg& d) {
        d.SetDlgItemText(CCadExport2Dlg::IDC_TITLE, CString(u"横断図 No.1"));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CCadExport2Dlg::IDC_TITLE, EN_KILLFOCUS), 0);
        d.CheckDlgButton(CCadExport2Dlg::IDC_AUTO_DL, BST_UNCHECKED);
        d.SendMessage(WM_COMMAND, CCadExport2Dlg::IDC_AUTO_DL, 0);
        EXPECT_TRUE(d.GetDlgItem(CCadExport2Dlg::IDC_DL)->IsWindowEnabled());
        d.SetDlgItemText(CCadExport2Dlg::IDC_DL, CString(u"20"));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CCadExport2Dlg::IDC_DL, EN_KILLFOCUS), 0);
        CString dl;
        d.GetDlgItemText(CCadExport2Dlg::IDC_DL, dl);
        EXPECT_EQ(dl, CString(u"20.0"));
        setRow(d, 13, CCadExport2Dlg::kColOutput, CString(u"0"));
        setRow(d, 19, CCadExport2Dlg::kColName, CString(u"DL"));
        const QStringList clipped = testsupport::ClippedTexts(d.Widget());
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty()) {
            d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/cad-export2.png"));
            // Dragged larger, the preview grows with the dialog.
            d.Widget()->resize(1900, 1060);
            d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/cad-export2-large.png"));
        }
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    chosen = dir.filePath(QStringLiteral("断面.dxf"));
    run(layOut);
    EXPECT_EQ(modal, IDOK);
    EXPECT_EQ(system.m_strDefaultCad, CString(u"dxf"));
    EXPECT_EQ(QDir(system.m_strLastExport.ToQString()), QDir(dir.path()));
    EXPECT_EQ(m_boxes.LastText(), CString(u"CAD出力が完了しました。"));
    EXPECT_EQ(site.GetLayerSetting(19)->m_layerName, CString(u"DL")) << "an OK keeps the settings";

    const QJsonObject dump = testsupport::DxfDump(chosen);
    const QStringList texts = testsupport::DxfTexts(dump);
    for (const char16_t* t : {u"土質定数", u"DL＝20.00", u"横断図 No.1", u"S=1:100", u"B-1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    const QJsonObject entities = dump[QStringLiteral("entities")].toObject();
    for (const char* layer : {"TOPO", "STRATUM", "STRATUM-POLY", "SLIP", "WATER", "LOAD", "CRACK", "BORING",
             "BORING-NAME", "SLICE", "TITLE", "SOIL-TABLE", "DL", "RULER", "RULER-TEXT", "PAPER", "FRAME"})
        EXPECT_TRUE(entities.contains(QString::fromLatin1(layer))) << layer;
    EXPECT_FALSE(entities.contains(QStringLiteral("SLICE-INFO"))) << "a layer switched off";
    EXPECT_FALSE(dump[QStringLiteral("layers")].toArray().contains(QStringLiteral("DL-TEXT")))
        << "the DL labels share the stubs' layer";
    int dlTexts = 0;
    for (const QJsonValue& t : dump[QStringLiteral("texts")].toArray())
        if (t.toObject()[QStringLiteral("layer")].toString() == QStringLiteral("DL"))
            ++dlTexts;
    EXPECT_EQ(dlTexts, 2);

    // The next save proposes DXF in that folder; as SXF the same texts.
    chosen = dir.filePath(QStringLiteral("断面.sfc"));
    run(layOut);
    EXPECT_EQ(requests.back().filterIndex, 3);
    EXPECT_EQ(QDir(requests.back().initialDir), QDir(dir.path()));
    const sfc::File file = sfc::Read(chosen);
    EXPECT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    QStringList sxfTexts;
    for (const auto& t : file.Of(QStringLiteral("text_string_feature")))
        sxfTexts << t.args[3];
    for (const char16_t* t : {u"土質定数", u"DL＝20.00", u"横断図 No.1", u"S=1:100"})
        EXPECT_TRUE(sxfTexts.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    SetFileDialogHandler(previous);
}

// The title typed for one case's sheet stays that case's: the next case's
// dialog starts empty and titles its sheet with its own name, and the
// first case's dialog shows its title again; a cancel keeps none.
TEST_F(ViewTest, EachCaseKeepsItsOwnCadTitle)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    CARNwinView* first = m_view;
    ASSERT_NE(NewCase(CString(u"ケース2"), 0, 1, 1), nullptr);
    CARNwinView* second = ViewOf(Docs().back());
    ASSERT_NE(second, first);
    QTemporaryDir dir;
    QString chosen;
    const AnswerFileDialog answer(chosen);
    const auto titleOf = [](CCadExport2Dlg& d) {
        CString t;
        d.GetDlgItemText(CCadExport2Dlg::IDC_TITLE, t);
        return t.ToQString();
    };
    const auto typeTitle = [](CCadExport2Dlg& d, const CString& title) {
        d.SetDlgItemText(CCadExport2Dlg::IDC_TITLE, title);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CCadExport2Dlg::IDC_TITLE, EN_KILLFOCUS), 0);
    };
    const auto titleTexts = [&] {
        QStringList titles;
        for (const QJsonValue& t : testsupport::DxfDump(chosen)[QStringLiteral("texts")].toArray())
            if (t.toObject()[QStringLiteral("layer")].toString() == QStringLiteral("TITLE"))
                titles << t.toObject()[QStringLiteral("text")].toString();
        return titles;
    };

    chosen = dir.filePath(QStringLiteral("one.dxf"));
    EXPECT_EQ(RunCadExport(first, m_script,
                  [&](CCadExport2Dlg& d) {
                      EXPECT_EQ(titleOf(d), QString());
                      typeTitle(d, CString(u"谷の断面 A"));
                      d.SendMessage(WM_COMMAND, IDOK, 0);
                  }),
        IDOK);
    EXPECT_TRUE(titleTexts().contains(QStringLiteral("谷の断面 A"))) << titleTexts().join(u'|').toStdString();

    chosen = dir.filePath(QStringLiteral("two.dxf"));
    EXPECT_EQ(RunCadExport(second, m_script,
                  [&](CCadExport2Dlg& d) {
                      EXPECT_EQ(titleOf(d), QString());
                      d.SendMessage(WM_COMMAND, IDOK, 0);
                  }),
        IDOK);
    const QStringList two = titleTexts();
    EXPECT_TRUE(two.contains(QStringLiteral("ケース2"))) << two.join(u'|').toStdString();
    EXPECT_FALSE(two.contains(QStringLiteral("谷の断面 A"))) << two.join(u'|').toStdString();

    // A title typed and cancelled is not kept.
    RunCadExport(second, m_script, [&](CCadExport2Dlg& d) {
        typeTitle(d, CString(u"取り消す題"));
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    RunCadExport(first, m_script, [&](CCadExport2Dlg& d) {
        EXPECT_EQ(titleOf(d), QStringLiteral("谷の断面 A"));
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    RunCadExport(second, m_script, [&](CCadExport2Dlg& d) {
        EXPECT_EQ(titleOf(d), QString());
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

TEST(CadSectionSheet, RepeatedArcValuesAndArcSetFrame)
{
    EXPECT_EQ(CadMeshValueText(0, false), CString(u"?"));
    EXPECT_EQ(CadMeshValueText(100000, false), CString(u"?"));
    EXPECT_EQ(CadMeshValueText(-100000, true), CString(u"?"));
    EXPECT_EQ(CadMeshValueText(arn::kBlank, false), CString());
    EXPECT_FALSE(CadMeshValueText(1.234, false).IsEmpty());
    EXPECT_NE(CadMeshValueText(1.234, false), CString(u"?"));
    EXPECT_NE(CadMeshValueText(-50, true), CString(u"?"));

    SheetFixture sheet;
    arn::CArcSetRadius set;
    set.m_x0 = 10;
    set.m_x1 = 20;
    set.m_nx = 3; // lines at 15 and 20
    set.m_y0 = 30;
    set.m_y1 = 40;
    set.m_ny = 1; // no pitch: the frame only across
    sheet.out.DrawArcSetFrame(set);
    const auto& figures = sheet.cad.Figures();
    ASSERT_EQ(figures.size(), 3U);
    EXPECT_EQ(figures[0].points.size(), 5U);
    EXPECT_DOUBLE_EQ(figures[1].points[0].x, 15);
    EXPECT_DOUBLE_EQ(figures[2].points[0].x, 20);
}

// A search of both states whose least normal circle (Fs 0.700, seismic
// 0.682) is not its least seismic one (Fs 0.750, seismic 0.673): the sheet
// writes each state's least circle with its own Fs, centre and radius; a
// circle least in both states is told once.
TEST(CadSectionSheet, EachStateWritesItsOwnLeastCircle)
{
    SheetFixture sheet;
    arn::CCase c;
    c.m_bRepeat = 1;
    sheet.out.SetConditionList(&sheet.cl, &c);
    arn::CArcCase arcCase;
    arcCase.GetKey().m_nQuake = 1;
    auto mesh = std::make_unique<arn::CRepMesh>();
    mesh->m_nx = 2;
    mesh->m_ny = mesh->m_nr = 1;
    const auto circle = [](double xc, double yc, double r, double fs, double fsQ) {
        arn::CRepMeshPoint p;
        p.xc = xc;
        p.yc = yc;
        p.r = r;
        p.fs[0] = fs;
        p.fs[1] = fsQ;
        return p;
    };
    mesh->m_points = {circle(40, 60, 30, 0.700, 0.682), circle(50, 62.5, 32, 0.750, 0.673)};
    arn::CRepMesh* held = mesh.get();
    arcCase.SetResultMesh(std::move(mesh));
    sheet.out.SetRepeatData(nullptr, &arcCase);
    const auto texts = [&] {
        sheet.cad.ClearDrawing();
        cadlayers::BindCadLayers(sheet.cad, sheet.setting, false);
        sheet.out.DrawLeastCircleText();
        QStringList t;
        for (const CadFigure& f : sheet.cad.Figures())
            if (f.kind == CadFigure::Text)
                t << f.text.ToQString();
        return t;
    };
    EXPECT_EQ(texts(),
        (QStringList {QStringLiteral("最小安全率 Fs=0.700 (常時)"), QStringLiteral("中心 X=40.000 Y=60.000"),
            QStringLiteral("半径 R=30.000"), QStringLiteral("最小安全率 Fs=0.673 (地震時)"),
            QStringLiteral("中心 X=50.000 Y=62.500"), QStringLiteral("半径 R=32.000")}));
    // The first circle least in both states: both factors, then its place.
    held->m_points[1].fs[1] = 0.690;
    EXPECT_EQ(texts(),
        (QStringList {QStringLiteral("最小安全率 Fs=0.700 (常時)"), QStringLiteral("　　　　　 Fs=0.682 (地震時)"),
            QStringLiteral("中心 X=40.000 Y=60.000"), QStringLiteral("半径 R=30.000")}));
    // A seismic search alone names no state.
    arcCase.GetKey().m_nQuake = 2;
    EXPECT_EQ(texts(),
        (QStringList {QStringLiteral("最小安全率 Fs=0.682"), QStringLiteral("中心 X=40.000 Y=60.000"),
            QStringLiteral("半径 R=30.000")}));
}

TEST(CadSectionSheet, PondedRepeatedArcsDrawTheActiveStepsLevelsAndMesh)
{
    SheetFixture sheet;
    arn::CCase c;
    sheet.out.SetConditionList(&sheet.cl, &c);
    arn::CArcCase arcCase;
    arcCase.GetKey().m_bContour = 1;
    arn::CTansuiArc ponded;
    ponded.SetArcCase(&arcCase);
    arn::CTansuiData& data = ponded.GetTansuiData();
    for (double wl : {30.0, 35.0})
        data.GetArrayUp().AddNew()->m_WL = wl;
    // The second step has a mesh of two centres by two, Fs 1.0 to 1.3.
    auto mesh = std::make_shared<arn::CRepMesh>();
    mesh->m_nx = mesh->m_ny = 2;
    mesh->m_nr = 1;
    for (int k = 0; k < 4; ++k) {
        arn::CRepMeshPoint p;
        p.xc = 40 + (k % 2) * 10;
        p.yc = 60 + (k / 2) * 10;
        p.r = 30;
        p.fs[0] = 1.0 + 0.1 * k;
        mesh->m_points.push_back(p);
    }
    mesh->CreateContour(arcCase.GetKey());
    ASSERT_FALSE(mesh->GetContourArray().empty());
    data.GetArrayUp().GetAt(1)->m_mesh = mesh;
    sheet.out.SetTansuiArc(&ponded);

    const auto water = [&] { return sheet.Lines(arn::CCadSetting::kLayerWater); };
    const auto meshLines = [&] { return sheet.Lines(arn::CCadSetting::kLayerMesh); };
    // No active step: nothing.
    data.m_nActiveStep = -1;
    sheet.out.DrawTansuiSuiiRepeat();
    EXPECT_TRUE(water().empty());
    data.m_nActiveStep = 1;
    sheet.out.DrawTansuiSuiiRepeat();
    // The step's level across the site, then its contours.
    ASSERT_EQ(water().size(), 1U);
    EXPECT_DOUBLE_EQ(water()[0][0].y, 35);
    EXPECT_DOUBLE_EQ(water()[0][0].x, 0);
    EXPECT_DOUBLE_EQ(water()[0][1].x, 100);
    EXPECT_EQ(meshLines().size(), mesh->GetContourArray().size());
    // Over a ground the level is the water surface: from where the slope
    // (40, 40) - (60, 30) falls below 35 (x = 50) to the site's end.
    arn::CShape* terrain = sheet.cl.CreateShape(arn::kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 40.0}, {40.0, 40.0}, {60.0, 30.0}, {100.0, 30.0}})
        terrain->Add(x, y);
    c.SetActive(arn::kTerrain, 0);
    sheet.cad.ClearDrawing();
    cadlayers::BindCadLayers(sheet.cad, sheet.setting, false);
    sheet.out.DrawTansuiSuiiRepeat();
    ASSERT_EQ(water().size(), 1U);
    EXPECT_NEAR(water()[0][0].x, 50, 1e-9);
    EXPECT_DOUBLE_EQ(water()[0][1].x, 100);
    EXPECT_DOUBLE_EQ(water()[0][1].y, 35);
}

TEST(CadSectionSheet, TheGeotextileCheckOverRepeatedArcsDrawsItsDriversSlipFaces)
{
    SheetFixture sheet;
    arn::CShape* terrain = sheet.cl.CreateShape(arn::kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 40.0}, {40.0, 40.0}, {60.0, 30.0}, {100.0, 30.0}})
        terrain->Add(x, y);
    arn::CCase c;
    c.SetActive(arn::kTerrain, 0);
    sheet.out.SetConditionList(&sheet.cl, &c);
    // The driver's circles: the critical one (selected) and one more shown.
    auto mesh = std::make_shared<arn::CRepMesh>();
    mesh->m_nx = 2;
    mesh->m_ny = mesh->m_nr = 1;
    for (double xc : {50.0, 55.0}) {
        arn::CRepMeshPoint p;
        p.xc = xc;
        p.yc = 55;
        p.r = 25;
        p.fs[0] = 1.1;
        p.xEntry = xc - 20;
        p.xExit = xc + 18;
        p.disp = 1;
        mesh->m_points.push_back(p);
    }
    mesh->SetSelected(0, 0);
    arn::CAnchorData data;
    data.SetMesh(mesh);
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    driver.SetData(&data, nullptr, nullptr);
    sheet.out.DrawSuberimenAnchor();
    driver.SetData(nullptr, nullptr, nullptr);
    // The critical face with its radii, then both shown faces.
    const auto faces = sheet.Lines(arn::CCadSetting::kLayerSlip);
    EXPECT_GE(faces.size(), 3U);
    // Without a mesh nothing is drawn.
    sheet.cad.ClearDrawing();
    cadlayers::BindCadLayers(sheet.cad, sheet.setting, false);
    sheet.out.DrawSuberimenAnchor();
    EXPECT_TRUE(sheet.Lines(arn::CCadSetting::kLayerSlip).empty());
}

// A repeated-arc case of both states whose centre range runs up to y 64
// over a site of y 0 to 50, saved from the view's CAD command: on A3 at
// 1:200 (53.4 m of frame under the title) the site with its ruler fits but
// not with the centres, and the output is refused naming 1:500; at 1:500
// the DXF and the SXF carry the least circle's Fs of both states, its
// centre and radius, and its slices, and every entity lies inside the
// inner frame.
TEST_F(ViewTest, TheRepeatedArcSectionCarriesTheLeastCircleInsideTheFrame)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CConditionList& cl = Cl();
    cl.m_xMin = 0;
    cl.m_xMax = 60;
    cl.m_yMin = 0;
    cl.m_yMax = 50;
    m_case->SetQuake(1);
    m_case->m_Kh = 0.1;
    arn::CArcSetRadius* set = AddCentreRange();
    set->m_y0 = 44;
    set->m_y1 = 64;
    set->m_r0 = 45;
    set->m_r1 = 55;
    m_doc->GetArcCase()->GetKey().m_nQuake = 1;
    RunRepeatedArc(m_view);
    const arn::CRepMesh* mesh = m_doc->GetArcCase()->GetResultMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_TRUE(m_case->IsRepeatCaseSetting());
    m_view->DrawOption().flag[arn::CDrawOption::kNumber] = 1;
    // The least normal and the least seismic Fs over the computed circles,
    // as the search left them.
    const arn::CRepMeshPoint* least[2] = {nullptr, nullptr};
    for (int s = 0; s < 2; ++s)
        for (const arn::CRepMeshPoint& p : mesh->m_points)
            if (p.IsComputed() && arn::isvalids(p.fs[s]) && (!least[s] || p.fs[s] < least[s]->fs[s]))
                least[s] = &p;
    ASSERT_NE(least[0], nullptr);
    ASSERT_NE(least[1], nullptr);

    arn::CCadSetting& site = m_app->GetCadCurrent();
    site.m_nPaper = 3;
    site.m_nScale = 2;
    QTemporaryDir dir;
    QString chosen;
    const AnswerFileDialog answer(chosen);
    chosen = dir.filePath(QStringLiteral("arc200.dxf"));
    RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    EXPECT_FALSE(QFile::exists(chosen)) << "the centres do not fit A3 at 1:200";
    if (QFile::exists(chosen)) {
        const QStringList outside
            = testsupport::DxfLayersOutside(testsupport::DxfDump(chosen), QStringLiteral("FRAME"));
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_TRUE(m_boxes.LastText().ToQString().contains(QStringLiteral("1:500")))
        << m_boxes.LastText().ToQString().toStdString();

    site.m_nScale = 1;
    chosen = dir.filePath(QStringLiteral("arc.dxf"));
    EXPECT_EQ(RunCadExport(m_view, m_script,
                  [](CCadExport2Dlg& d) {
                      if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
                          d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/repeated-arc.png"));
                      d.SendMessage(WM_COMMAND, IDOK, 0);
                  }),
        IDOK);
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(chosen, QString::fromLocal8Bit(shots) + QStringLiteral("/repeated-arc.dxf"));
    const QJsonObject dump = testsupport::DxfDump(chosen);
    const QStringList outside = testsupport::DxfLayersOutside(dump, QStringLiteral("FRAME"));
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
    const QStringList texts = testsupport::DxfTexts(dump);
    // Each state's Fs line is followed by its circle's centre and radius
    // (once after both lines when one circle is least in both states).
    QString fsLine[2], centre[2], radius[2];
    int state = -1;
    for (const QString& t : texts) {
        if (t.contains(QStringLiteral("Fs=")))
            fsLine[state = t.contains(QStringLiteral("地震時")) ? 1 : 0] = t;
        if (state >= 0 && t.startsWith(QStringLiteral("中心")))
            centre[state] = t;
        if (state >= 0 && t.startsWith(QStringLiteral("半径")))
            radius[state] = t;
    }
    if (least[0] == least[1]) {
        centre[0] = centre[1];
        radius[0] = radius[1];
    }
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(NumberAfter(fsLine[s], QStringLiteral("Fs=")), least[s]->fs[s], 0.0051) << fsLine[s].toStdString();
        EXPECT_NEAR(NumberAfter(centre[s], QStringLiteral("X=")), least[s]->xc, 0.001) << centre[s].toStdString();
        EXPECT_NEAR(NumberAfter(centre[s], QStringLiteral("Y=")), least[s]->yc, 0.001) << centre[s].toStdString();
        EXPECT_NEAR(NumberAfter(radius[s], QStringLiteral("R=")), least[s]->r, 0.001) << radius[s].toStdString();
    }
    const QJsonObject entities = dump[QStringLiteral("entities")].toObject();
    for (const char* layer : {"TABLE", "SLICE", "SLIP", "MESH"})
        EXPECT_TRUE(entities.contains(QString::fromLatin1(layer))) << layer;

    // The SXF of the same sheet: the circles and the same texts.
    chosen = dir.filePath(QStringLiteral("arc.sfc"));
    EXPECT_EQ(RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
    const sfc::File file = sfc::Read(chosen);
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    QStringList sxfTexts;
    for (const auto& t : file.Of(QStringLiteral("text_string_feature")))
        sxfTexts << t.args.value(3);
    for (const QString& t : {fsLine[0], fsLine[1], centre[0], radius[0], centre[1], radius[1]})
        EXPECT_TRUE(!t.isEmpty() && sxfTexts.contains(t)) << t.toStdString();
    const std::map<QString, int> byLayer = SfcFeaturesByLayer(file);
    for (const char* layer : {"SLIP", "SLICE", "TABLE"})
        EXPECT_GT(byLayer.count(QString::fromLatin1(layer)) ? byLayer.at(QString::fromLatin1(layer)) : 0, 0) << layer;
}

// A repeated-arc case over a ponded slope with three levels each way: its
// section shows the critical step (the view's) with the step's ponding
// level beside the groundwater line and the step's circles.
TEST_F(ViewTest, ThePondedRepeatedArcSectionShowsTheCriticalStepsLevelAndCircles)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CTansuiArc* ponded = PondedThreeLevelsComputed(m_doc, *m_case, Cl(), *AddCentreRange());
    ASSERT_GT(ponded->IsResult(), 0);
    int phase = -1, step = -1;
    ASSERT_TRUE(ponded->GetDrawStep(phase, step));
    const arn::CTansuiBase& base = ponded->GetTansuiData().GetTansuiBase();
    const double wl = (phase ? base.m_down : base.m_up).GetAt(step)->m_WL;
    ASSERT_TRUE(m_case->IsRepeatCaseSetting());

    QTemporaryDir dir;
    QString chosen;
    const AnswerFileDialog answer(chosen);
    chosen = dir.filePath(QStringLiteral("ponded.dxf"));
    EXPECT_EQ(RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
    // The level across the site, in the metres of an "m単位" file.
    const QJsonObject dump = testsupport::DxfDump(chosen);
    bool level = false;
    int water = 0;
    for (const QJsonValue& v : dump[QStringLiteral("lines")].toArray()) {
        const QJsonObject l = v.toObject();
        if (l[QStringLiteral("layer")].toString() != QStringLiteral("WATER"))
            continue;
        ++water;
        const QJsonArray p = l[QStringLiteral("points")].toArray();
        level = level
            || (p.size() == 2 && std::abs(p[0].toArray()[1].toDouble() - wl) < 1e-6
                && std::abs(p[1].toArray()[1].toDouble() - wl) < 1e-6);
    }
    EXPECT_TRUE(level) << "the ponding level " << wl;
    EXPECT_GE(water, 2) << "the groundwater line and the ponding level";

    chosen = dir.filePath(QStringLiteral("ponded.sfc"));
    EXPECT_EQ(RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
    const sfc::File file = sfc::Read(chosen);
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    const std::map<QString, int> byLayer = SfcFeaturesByLayer(file);
    EXPECT_GT(byLayer.count(QStringLiteral("SLIP")) ? byLayer.at(QStringLiteral("SLIP")) : 0, 0);
    EXPECT_GE(byLayer.count(QStringLiteral("WATER")) ? byLayer.at(QStringLiteral("WATER")) : 0, 2);
}

// The ponded step drawn on the section carries the water it was computed
// with: at the rising level of 12 m the fixture's water (14 m at x 0 down
// to 2 m at x 60) is raised to 12 m where it lay lower, so that at x 20,
// where the case's own line is at 10 m, the sheet's water stands at 12 m.
TEST_F(ViewTest, ThePondedSectionDxfDrawsTheWaterOfTheStepShown)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CTansuiArc* ponded = PondedThreeLevelsComputed(m_doc, *m_case, Cl(), *AddCentreRange());
    const int at12 = PondedStepAt(ponded->GetTansuiData().GetArrayUp(), 12);
    ASSERT_GE(at12, 0);
    ponded->SetDrawWaterLevel(at12, -1, 0);
    const std::unique_ptr<arn::CShape> kept = m_case->GetActiveShape(arn::kWaterLevel, Cl())->Clone();

    QTemporaryDir dir;
    QString chosen = dir.filePath(QStringLiteral("step.dxf"));
    const AnswerFileDialog answer(chosen);
    EXPECT_EQ(RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
    const QJsonObject dump = testsupport::DxfDump(chosen);
    // The water line is the one that starts where the case's does.
    std::vector<std::pair<double, double>> line;
    for (const QJsonValue& v : dump[QStringLiteral("lines")].toArray()) {
        const QJsonObject l = v.toObject();
        const QJsonArray p = l[QStringLiteral("points")].toArray();
        if (l[QStringLiteral("layer")].toString() != QStringLiteral("WATER") || p.size() < 2)
            continue;
        if (std::abs(p[0].toArray()[0].toDouble()) < 1e-6 && std::abs(p[0].toArray()[1].toDouble() - 14) < 1e-6)
            for (const QJsonValue& q : p)
                line.emplace_back(q.toArray()[0].toDouble(), q.toArray()[1].toDouble());
    }
    ASSERT_GE(line.size(), 2u);
    double y20 = -1;
    for (size_t i = 1; i < line.size(); ++i)
        if (line[i - 1].first <= 20 && line[i].first >= 20 && line[i].first > line[i - 1].first)
            y20 = line[i - 1].second
                + (line[i].second - line[i - 1].second) * (20 - line[i - 1].first)
                    / (line[i].first - line[i - 1].first);
    EXPECT_NEAR(y20, 12, 1e-6);
    // The case keeps its own water.
    const arn::CShape* water = m_case->GetActiveShape(arn::kWaterLevel, Cl());
    EXPECT_EQ(water->GetSize(), kept->GetSize());
    for (int i = 0; i < std::min(water->GetSize(), kept->GetSize()); ++i)
        EXPECT_EQ(water->GetAt(i)->y, kept->GetAt(i)->y) << i;
}

// On the way down the step's water in the slope is part of its water line;
// the sheet draws no second, flat line at that level across the site, which
// neither the screen nor the paper shows.
TEST_F(ViewTest, ThePondedSectionDxfDrawsTheResidualWaterOnlyAsTheStepsLine)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CTansuiArc* ponded = PondedThreeLevelsComputed(m_doc, *m_case, Cl(), *AddCentreRange());
    const int at6 = PondedStepAt(ponded->GetTansuiData().GetArrayDown(), 6);
    ASSERT_GE(at6, 0);
    ponded->GetTansuiData().GetArrayDown().GetAt(at6)->m_zanWL = 10;
    ponded->SetDrawWaterLevel(at6, -1, 1);

    QTemporaryDir dir;
    QString chosen = dir.filePath(QStringLiteral("down.dxf"));
    const AnswerFileDialog answer(chosen);
    EXPECT_EQ(RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
    const QJsonObject dump = testsupport::DxfDump(chosen);
    int flatAtResidual = 0;
    bool stepLine = false;
    for (const QJsonValue& v : dump[QStringLiteral("lines")].toArray()) {
        const QJsonObject l = v.toObject();
        const QJsonArray p = l[QStringLiteral("points")].toArray();
        if (l[QStringLiteral("layer")].toString() != QStringLiteral("WATER") || p.size() < 2)
            continue;
        const auto y = [&](int i) { return p[i].toArray()[1].toDouble(); };
        if (p.size() == 2 && std::abs(y(0) - 10) < 1e-6 && std::abs(y(1) - 10) < 1e-6)
            ++flatAtResidual;
        stepLine = stepLine || (std::abs(p[0].toArray()[0].toDouble()) < 1e-6 && std::abs(y(0) - 14) < 1e-6);
    }
    EXPECT_EQ(flatAtResidual, 0);
    EXPECT_TRUE(stepLine) << "the step's water line, from the case's start";
}

// The same sheet in "m単位" and in "mm単位": the unit chosen is the unit
// written, metres (insertion unit 6) or millimetres (4), the coordinates
// and text heights a thousand times apart.
TEST_F(ViewTest, TheSectionDxfIsWrittenInTheUnitChosen)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    QTemporaryDir dir;
    QString chosen;
    const AnswerFileDialog answer(chosen);
    struct Written
    {
        int units = 0;
        double frameLeft = 0, titleHeight = 0;
    };
    auto write = [&](int unitButton, const QString& name) {
        chosen = dir.filePath(name);
        RunCadExport(m_view, m_script, [unitButton](CCadExport2Dlg& d) {
            d.CheckRadioButton(CCadExport2Dlg::IDC_METRE, CCadExport2Dlg::IDC_MILLIMETRE, unitButton);
            d.SendMessage(WM_COMMAND, unitButton, 0);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        Written w;
        const QByteArray text = testsupport::ReadFile(chosen);
        const auto pairs = testsupport::DxfPairs(text);
        for (size_t i = 0; i + 1 < pairs.size(); ++i)
            if (pairs[i].first == 9 && pairs[i].second == "$INSUNITS")
                w.units = pairs[i + 1].second.toInt();
        const QJsonObject dump = testsupport::DxfDump(chosen);
        w.frameLeft = dump[QStringLiteral("extents")].toObject()[QStringLiteral("FRAME")].toArray()[0].toDouble();
        for (const QJsonValue& t : dump[QStringLiteral("texts")].toArray())
            if (t.toObject()[QStringLiteral("layer")].toString() == QStringLiteral("TITLE")) {
                const QJsonArray b = t.toObject()[QStringLiteral("box")].toArray();
                w.titleHeight = b[3].toDouble() - b[1].toDouble();
                break;
            }
        return w;
    };
    const Written m = write(CCadExport2Dlg::IDC_METRE, QStringLiteral("m.dxf"));
    const Written mm = write(CCadExport2Dlg::IDC_MILLIMETRE, QStringLiteral("mm.dxf"));
    EXPECT_EQ(m.units, 6);
    EXPECT_EQ(mm.units, 4);
    ASSERT_NE(m.frameLeft, 0);
    EXPECT_NEAR(mm.frameLeft / m.frameLeft, 1000, 1e-6);
    ASSERT_GT(m.titleHeight, 0);
    EXPECT_NEAR(mm.titleHeight / m.titleHeight, 1000, 1e-6);
}

// A designated slip computed in both states, then in the normal state
// only: the DXF of its section writes the Fs of each computed state on
// the tables' layer, as the repeated arcs write their least circles.
TEST_F(ViewTest, TheDesignatedSlipSectionWritesTheFsOfEachComputedState)
{
    ASSERT_NO_FATAL_FAILURE(OpenSeismicTarget(1));
    QTemporaryDir dir;
    QString chosen;
    const AnswerFileDialog answer(chosen);
    const auto tableFs = [&](const QString& name) {
        chosen = dir.filePath(name);
        EXPECT_EQ(RunCadExport(m_view, m_script, [](CCadExport2Dlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
        QStringList texts;
        for (const QJsonValue& t : testsupport::DxfDump(chosen)[QStringLiteral("texts")].toArray()) {
            const QString text = t.toObject()[QStringLiteral("text")].toString();
            if (t.toObject()[QStringLiteral("layer")].toString() != QStringLiteral("TABLE"))
                continue;
            if (text.contains(QStringLiteral("Fs=")))
                texts << text;
            // The slip is a broken line: it has no centre and no radius.
            EXPECT_FALSE(text.startsWith(QStringLiteral("中心")) || text.startsWith(QStringLiteral("半径")))
                << text.toStdString();
        }
        return texts;
    };
    RunDesignatedSlip(m_view);
    const std::array<double, 2> fs = m_case->m_Fs;
    ASSERT_TRUE(arn::isvalids(fs[0]) && arn::isvalids(fs[1]));
    QStringList both = tableFs(QStringLiteral("both.dxf"));
    ASSERT_EQ(both.size(), 2) << both.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(both[0].startsWith(QStringLiteral("安全率 Fs=")) && both[0].endsWith(QStringLiteral(" (常時)")))
        << both[0].toStdString();
    EXPECT_TRUE(both[1].endsWith(QStringLiteral(" (地震時)"))) << both[1].toStdString();
    for (int s = 0; s < 2; ++s)
        EXPECT_NEAR(NumberAfter(both[s], QStringLiteral("Fs=")), fs[size_t(s)], 0.0005) << both[s].toStdString();

    m_case->SetQuake(0);
    RunDesignatedSlip(m_view);
    ASSERT_TRUE(arn::isvalids(m_case->m_Fs[0]));
    const QStringList normal = tableFs(QStringLiteral("normal.dxf"));
    ASSERT_EQ(normal.size(), 1) << normal.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(normal[0].contains(QStringLiteral("地震時"))) << normal[0].toStdString();
    EXPECT_NEAR(NumberAfter(normal[0], QStringLiteral("Fs=")), m_case->m_Fs[0], 0.0005);
}

// The tester's cut, 90 m across and 65 m high with its ruler, on A1: at
// 1:100 (84.1 m by 59.4 m) the preview shows the ruler past the sheet and
// the output is refused; at 1:200 the preview shows the sheet alone with
// everything inside its frame, and the output is written.
TEST_F(ViewTest, TheCadPreviewAndTheFitCheckMeasureTheSameSection)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    Cl().m_xMin = -10;
    Cl().m_xMax = 80;
    Cl().m_yMin = -15;
    Cl().m_yMax = 50;
    arn::CCadSetting& site = m_app->GetCadCurrent();
    site.m_nPaper = 1;
    QTemporaryDir dir;
    QString chosen;
    const AnswerFileDialog answer(chosen);
    for (const auto& [scale, fits] : {std::pair {3, false}, std::pair {2, true}}) {
        SCOPED_TRACE(scale);
        site.m_nScale = scale;
        chosen = dir.filePath(QStringLiteral("cut%1.dxf").arg(scale));
        double l = 0, b = 0, r = 0, t = 0, w = 0, h = 0;
        RunCadExport(m_view, m_script, [&](CCadExport2Dlg& d) {
            d.GetCad().ShownBox(l, b, r, t);
            w = d.GetCad().PaperWidth();
            h = d.GetCad().PaperHeight();
            if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
                d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/fit%1.png").arg(scale));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        ASSERT_DOUBLE_EQ(w, 841);
        ASSERT_DOUBLE_EQ(h, 594);
        const bool shownOnSheet = l >= -1e-6 && b >= -1e-6 && r <= w + 1e-6 && t <= h + 1e-6;
        EXPECT_EQ(shownOnSheet, fits) << l << " " << b << " " << r << " " << t;
        EXPECT_EQ(QFile::exists(chosen), fits);
        if (!fits)
            EXPECT_TRUE(m_boxes.LastText().ToQString().contains(QStringLiteral("1:200")))
                << m_boxes.LastText().ToQString().toStdString();
        else {
            const QStringList outside
                = testsupport::DxfLayersOutside(testsupport::DxfDump(chosen), QStringLiteral("FRAME"));
            EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
        }
    }
}

// An embankment on clay over sand whose stratum polygons reach 10 m under
// the lowest stratum line, far below a registered circular slip (centre
// (22, 12), radius 14.875, entering the ground at y = 0 and leaving it on
// the crest at y = 8): its sheet tells the circle's centre and radius
// beside the Fs, runs the ruler under the whole section and keeps the
// datum line with its labels clear of the frame.
TEST_F(ViewTest, TheCircularSlipSheetTellsItsCircleAndFramesTheWholeSection)
{
    Start();
    ClearProps();
    AddShape(0, CString(u"地形"), {{0, 0}, {20, 0}, {32, 8}, {50, 8}});
    AddShape(1, CString(u"地層線1"), {{0, 0}, {50, 0}});
    AddShape(1, CString(u"地層線2"), {{0, -6}, {50, -6}});
    // Where the circle meets the ground: 22 - sqrt(14.875² - 12²) on y = 0,
    // 22 + sqrt(14.875² - 4²) on y = 8.
    const double r = 14.875;
    auto* slip = static_cast<arn::CSpSlideFace*>(Cl().CreateShape(arn::kSlideFace, CString(u"R14.875")));
    slip->Add(22 - std::sqrt(r * r - 144), 0);
    slip->Add(22 + std::sqrt(r * r - 16), 8);
    slip->SetStyle(0, 2);
    slip->SetOR(22, 12, r);
    m_frame->UpdateWorkspace();
    Recognise(InputView());
    m_case = NewCase(CString(u"円弧すべり"), 0, 1, 1);
    ASSERT_NE(m_case, nullptr);
    m_doc = Docs().back();
    m_view = ViewOf(m_doc);
    m_case->SetQuake(1);
    m_case->m_Kh = 0.1;
    RunDesignatedSlip(m_view);
    ASSERT_TRUE(arn::isvalids(m_case->m_Fs[0]) && arn::isvalids(m_case->m_Fs[1]));
    arn::CCadSetting& site = m_app->GetCadCurrent();
    site.m_nPaper = 1;
    site.m_nScale = 3;

    QTemporaryDir dir;
    QString chosen;
    const AnswerFileDialog answer(chosen);
    for (const int unit : {CCadExport2Dlg::IDC_METRE, CCadExport2Dlg::IDC_MILLIMETRE}) {
        const bool metres = unit == CCadExport2Dlg::IDC_METRE;
        SCOPED_TRACE(metres ? "m" : "mm");
        const double k = metres ? 1.0 : 1000.0; // model metres to the file's units
        chosen = dir.filePath(metres ? QStringLiteral("slip_m.dxf") : QStringLiteral("slip_mm.dxf"));
        // The preview shows the terrain line as the file draws it, over the
        // outlines of the stratum polygons that run along it: some of its
        // pixels have the terrain layer's colour.
        int terrainPixels = 0;
        const COLORREF terrainColour = site.GetLayerSetting(0)->m_color;
        ASSERT_NE(terrainColour, site.GetLayerSetting(2)->m_color);
        ASSERT_EQ(RunCadExport(m_view, m_script,
                      [&](CCadExport2Dlg& d) {
                          if (QWidget* preview = CWidgetPeer::WidgetOf(d.GetDlgItem(CCadExport2Dlg::IDC_PREVIEW))) {
                              const QImage shown = preview->grab().toImage();
                              for (int y = 0; y < shown.height(); ++y)
                                  for (int x = 0; x < shown.width(); ++x)
                                      terrainPixels += shown.pixelColor(x, y)
                                              == QColor(GetRValue(terrainColour), GetGValue(terrainColour),
                                                  GetBValue(terrainColour))
                                          ? 1
                                          : 0;
                          }
                          d.CheckRadioButton(CCadExport2Dlg::IDC_METRE, CCadExport2Dlg::IDC_MILLIMETRE, unit);
                          d.SendMessage(WM_COMMAND, unit, 0);
                          d.SendMessage(WM_COMMAND, IDOK, 0);
                      }),
            IDOK);
        EXPECT_GT(terrainPixels, 20);
        const QJsonObject dump = testsupport::DxfDump(chosen);

        QStringList table;
        for (const QJsonValue& t : dump[QStringLiteral("texts")].toArray())
            if (t.toObject()[QStringLiteral("layer")].toString() == QStringLiteral("TABLE"))
                table << t.toObject()[QStringLiteral("text")].toString();
        EXPECT_TRUE(table.contains(QStringLiteral("中心 X=22.000 Y=12.000"))) << table.join(u'|').toStdString();
        EXPECT_TRUE(table.contains(QStringLiteral("半径 R=14.875"))) << table.join(u'|').toStdString();

        const QJsonObject extents = dump[QStringLiteral("extents")].toObject();
        const auto box = [&](const char* layer) {
            const QJsonArray e = extents[QString::fromLatin1(layer)].toArray();
            EXPECT_EQ(e.size(), 4) << layer;
            std::array<double, 4> b {};
            for (int i = 0; i < 4 && i < e.size(); ++i)
                b[size_t(i)] = e[i].toDouble() / k;
            return b;
        };
        const std::array<double, 4> frame = box("FRAME"), polygons = box("STRATUM-POLY"), topo = box("TOPO");
        ASSERT_LT(polygons[1], -10) << "the sand reaches far below the lowest stratum line";

        // The ruler's axes: up the section's left side and along its bottom,
        // under the lowest polygon and as high as the terrain.
        bool axes = false;
        for (const QJsonValue& v : dump[QStringLiteral("lines")].toArray()) {
            const QJsonObject l = v.toObject();
            const QJsonArray p = l[QStringLiteral("points")].toArray();
            if (l[QStringLiteral("layer")].toString() != QStringLiteral("RULER") || p.size() != 3)
                continue;
            axes = true;
            const double top = p[0].toArray()[1].toDouble() / k, corner = p[1].toArray()[1].toDouble() / k;
            EXPECT_LE(corner, polygons[1] + 1e-6);
            EXPECT_GE(top, topo[3] - 1e-6);
            EXPECT_LE(p[1].toArray()[0].toDouble() / k, polygons[0] + 1e-6);
            EXPECT_GE(p[2].toArray()[0].toDouble() / k, polygons[2] - 1e-6);
        }
        EXPECT_TRUE(axes);
        EXPECT_LE(box("RULER-TEXT")[1], polygons[1]);

        // The automatic datum line: the section's lowest point, -16, rounded
        // down to ten metres; it and its labels stand inside the frame, at
        // least a millimetre of paper (0.1 m at 1:100) from its edges.
        const std::array<double, 4> dl = box("DL"), dlText = box("DL-TEXT");
        EXPECT_NEAR(dl[1], -20, 1e-6);
        for (const auto& b : {dl, dlText}) {
            EXPECT_GE(b[0], frame[0] + 0.1);
            EXPECT_GE(b[1], frame[1] + 0.1);
            EXPECT_LE(b[2], frame[2] - 0.1);
            EXPECT_LE(b[3], frame[3] - 0.1);
        }
        const QStringList outside = testsupport::DxfLayersOutside(dump, QStringLiteral("FRAME"));
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
    }
}

// The CAD dialog at its first size: every heading of the layer table reads
// whole, each of its lines inside its column and every column inside the
// table's view.
TEST_F(ViewTest, TheCadDialogsLayerTableShowsEveryHeadingWhole)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    QStringList cut;
    RunCadExport(m_view, m_script, [&](CCadExport2Dlg& d) {
        d.Widget()->show();
        QWidget* grid = CWidgetPeer::WidgetOf(d.GetDlgItem(CCadExport2Dlg::IDC_LAYERS));
        auto* table = grid
            ? (qobject_cast<QTableView*>(grid) ? qobject_cast<QTableView*>(grid) : grid->findChild<QTableView*>())
            : nullptr;
        ASSERT_NE(table, nullptr);
        QHeaderView* header = table->horizontalHeader();
        const QFontMetrics fm(table->font());
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            // The headings are the table's first row.
            const QString text = table->model()->data(table->model()->index(0, c)).toString();
            const int width = header->sectionSize(c);
            int widest = 0;
            for (const QString& line : text.split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            if (widest > width || header->sectionViewportPosition(c) + width > table->viewport()->width())
                cut << QStringLiteral("%1 (%2 of %3 px at %4, view %5)")
                           .arg(text)
                           .arg(widest)
                           .arg(width)
                           .arg(header->sectionViewportPosition(c))
                           .arg(table->viewport()->width());
        }
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
}
