// The safety cross-section sheet's composition: block units and places,
// the section block's view, the result table's rows and shape, and the
// countermeasure flow figure with its conditions table.
#include "ViewFixture.h"
#include "cad/CadLayers.h"
#include "cad/SaftyDanmenCad2Dlg.h"
#include "common/DxfDump.h"
#include "dialogs/input/SliceRuCadDlg.h"
#include "framework/FileDialog.h"
#include "cad/CadOutput.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TeikouData.h"
#include "outside/cadwriter/CadWriter.h"

#include <QTemporaryDir>

namespace {

// A composer on the case's section at A3 1:100, every layer bound.
struct SafetySheet
{
    SafetySheet(arn::CConditionList& cl, const arn::CCase* c)
    {
        setting.m_nPaper = 3;
        setting.m_nScale = 3;
        cadlayers::BindCadLayers(cad, setting, false);
        out.SetConditionList(&cl, c);
        out.SetSaftyDanmen(&danmen);
        out.SetCadSetting(&setting);
        out.SetCad(&cad);
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const CadFigure& f : cad.Figures())
            if (f.kind == CadFigure::Text)
                texts.push_back(f.text.ToQString());
        return texts;
    }
    bool Has(const QString& text) const
    {
        const auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    arn::CSaftyDanmen danmen;
    arn::CCadSetting setting;
    CV_Zl5Gen7 cad;
    CCadOutput out;
};

std::vector<QString> SafetySymbols(const CCadOutput& out, int n)
{
    std::vector<QString> symbols;
    for (int i = 0; i < n; ++i)
        symbols.push_back(out.TableRows()[size_t(i)].symbol.ToQString());
    return symbols;
}

} // namespace

TEST_F(ViewTest, SafetySheetBlocksAndSectionView)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    SafetySheet sheet(Cl(), nullptr);
    sheet.danmen.SetSize(5);
    arn::CSaftyDanmenCadPos& pos = sheet.danmen.GetCadPos();
    pos.m_nPattern = 2;
    sheet.out.SetSaftyDanmenPos();
    EXPECT_NEAR(sheet.out.BlockUnitX(), 4.1, 1e-9); // (21 - 0.5) / 5
    EXPECT_NEAR(sheet.out.BlockUnitY(), 2.87, 1e-9); // (14.85 - 0.5) / 5
    using P = arn::CSaftyDanmenCadPos;
    EXPECT_NEAR(pos.m_x[P::kTable], 1.8, 1e-9);
    EXPECT_NEAR(pos.m_y[P::kTable], 1.25, 1e-9); // 3.5 - 0.45 x 5
    EXPECT_NEAR(pos.m_y[P::kCFai], 0.05, 1e-9);
    EXPECT_NEAR(pos.m_y[P::kFlow], 4.0, 1e-9);

    // Manual placement with no block ticked: the arrows change nothing.
    pos.m_nPattern = 3;
    const P before = pos;
    for (int d = 0; d < 4; ++d)
        sheet.out.MoveFigurePos(d);
    EXPECT_EQ(pos.m_x, before.m_x);
    EXPECT_EQ(pos.m_y, before.m_y);

    // Pattern A puts the section at (-0.5, -1.0) block units: the section
    // moves by that many model metres (paper millimetres at 1:100), the
    // frame stays round the paper centre.
    pos.m_nPattern = 0;
    sheet.out.SetSaftyDanmenPos();
    sheet.out.SetFigureView(0);
    sheet.out.DrawWaku();
    sheet.out.SetFigureView(1);
    double cx = 0, cy = 0;
    sheet.out.GetDrawCenter(cx, cy);
    sheet.out.DrawText(CString(u"中心"), cx, cy, 2.5, 2.5, 0.0, 0.0, 0);
    const CadFigure& edge = sheet.cad.Figures().front();
    EXPECT_NEAR(sheet.cad.ToPaper(edge.points[2].x, edge.points[2].y).x, 0.0, 1e-6);
    const CadPoint p
        = sheet.cad.ToPaper(sheet.cad.Figures().back().points[0].x, sheet.cad.Figures().back().points[0].y);
    EXPECT_NEAR(p.x, 210 - 0.5 * 4.1 * 10, 1e-6);
    // A block down (28.7 mm) would put the section's ruler under the frame:
    // the section stays where its ruler just stays inside.
    EXPECT_NEAR(p.y, 148.5, 1e-6);
}

// Manual placement moves the section from where the frame keeps it: a
// block place far past the frame's foot or top is drawn at the frame, and
// the first press away from it moves the section by a tenth of a block unit
// (2.87 mm at A3 1:200) at once.
TEST_F(ViewTest, SafetySheetArrowsMoveTheSectionFromWhereTheFrameKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    SafetySheet sheet(Cl(), m_case);
    sheet.setting.m_nScale = 2;
    arn::CSaftyDanmenCadPos& pos = sheet.danmen.GetCadPos();
    using P = arn::CSaftyDanmenCadPos;
    pos.m_nPattern = 3;
    pos.m_bMove[P::kSection] = 1;
    pos.m_x[P::kSection] = 0;
    sheet.out.SetSaftyDanmenPos();
    // Where a point of the section lies on paper once the view is set.
    const auto shownY = [&] {
        sheet.cad.ClearDrawing();
        sheet.out.SetFigureView(0);
        sheet.out.DrawWaku();
        sheet.out.SetFigureView(1);
        sheet.out.DrawText(CString(u"印"), 0, 20, 2.5, 2.5, 0.0, 0.0, 0);
        const CadFigure& f = sheet.cad.Figures().back();
        return sheet.cad.ToPaper(f.points[0].x, f.points[0].y).y;
    };
    const struct
    {
        double from;
        int press;
        double moves;
    } cases[] = {{-5.0, 0, 2.87}, {5.0, 1, -2.87}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        pos.m_y[P::kSection] = c.from;
        const double held = shownY();
        pos.m_y[P::kSection] = c.from * 2;
        EXPECT_NEAR(shownY(), held, 1e-9) << "the frame holds it";
        sheet.out.MoveFigurePos(c.press);
        EXPECT_NEAR(shownY() - held, c.moves, 1e-6) << "the first press moves it";
    }
}

// The sections of a flow are drawn in one place, whatever depth each
// case's strata polygons reach: the terrain of both cases lands on the same
// paper points.
TEST_F(ViewTest, SafetySheetFlowSectionsShareOnePlace)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CCase a(*m_case), b(*m_case);
    // Case b on a copy of the terrain whose lowest polygon reaches 30 m
    // deeper.
    const arn::CShape* terrain = m_case->GetActiveShape(arn::kTerrain, Cl());
    ASSERT_NE(terrain, nullptr);
    arn::CShape* deep = Cl().CreateShape(arn::kTerrain, CString(u"深い地形"));
    ASSERT_NE(deep, nullptr);
    deep->Copy(*terrain);
    auto* topo = dynamic_cast<arn::CSpTopograph*>(deep);
    ASSERT_TRUE(topo && topo->GetPolyArray() && topo->GetPolyArray()->GetSize() > 0);
    arn::CSpStratum& poly = *topo->GetPolyArray()->GetAt(topo->GetPolyArray()->GetSize() - 1);
    double lowest = 1e9;
    int at = -1;
    for (int k = 0; k < poly.GetSize(); ++k)
        if (poly.GetAt(k)->y < lowest) {
            lowest = poly.GetAt(k)->y;
            at = k;
        }
    ASSERT_GE(at, 0);
    poly.GetAt(at)->y = lowest - 30;
    b.SetActive(arn::kTerrain, Cl().GetShapeSize(arn::kTerrain) - 1);
    SafetySheet sheet(Cl(), nullptr);
    sheet.setting.m_nScale = 2; // 1:200
    sheet.danmen.SetSize(2);
    sheet.danmen.GetAt(0)->m_pCase = &a;
    sheet.danmen.GetAt(1)->m_pCase = &b;
    sheet.danmen.GetCadPos().m_nPattern = 0;
    sheet.out.DrawSaftyDanmen();
    const int layer = sheet.setting.GetLayerSetting(0)->m_nLayerID;
    std::vector<CadPoint> starts;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Polyline && f.layer == layer && f.points.size() == 4)
            starts.push_back(sheet.cad.ToPaper(f.points[0].x, f.points[0].y));
    ASSERT_EQ(starts.size(), 2u) << "one terrain line a case";
    EXPECT_NEAR(starts[0].x, starts[1].x, 1e-6);
    EXPECT_NEAR(starts[0].y, starts[1].y, 1e-6);
}

TEST_F(ViewTest, SafetySheetResultTableRowsAndShapes)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    SafetySheet sheet(Cl(), m_case);
    struct
    {
        int quake, formula;
        std::vector<QString> symbols;
    } cases[] = {
        {0, 0, {"Fs", "p.Fs", "Pr", "L", "A", "U", "N", "S", "T"}},
        {0, 4, {"Fs", "p.Fs", "Pr", "L", "A", "U", "S", "T"}},
        {2, 6, {"Kh", "Fs", "p.Fs", "Pr", "L", "A", "U", "S", "T"}},
        {1, 1, {"Kh", "Fs", "p.Fs", "Pr", "L", "A", "U", "N", "S", "T"}},
        {1, 0, {"Kh", "Fs", "p.Fs", "Pr", "L", "A", "U", "N", "S", "T"}},
    };
    for (const auto& c : cases) {
        m_case->SetQuake(c.quake);
        m_case->m_Kh = 0.15;
        m_case->SetSikiSelect(c.formula);
        const int n = sheet.out.FillResultRows();
        EXPECT_EQ(SafetySymbols(sheet.out, n), c.symbols) << c.quake << " " << c.formula;
        const auto& rows = sheet.out.TableRows();
        if (c.quake == 1) {
            EXPECT_EQ(rows[0].value, CString(u"－")) << "no Kh in the normal state";
            EXPECT_FALSE(rows[0].second.IsEmpty());
            EXPECT_TRUE(rows[4].second.IsEmpty()) << "L is one value for both states";
            if (c.formula == 0) {
                EXPECT_FALSE(rows[1].value.IsEmpty());
                EXPECT_FALSE(rows[1].second.IsEmpty()) << "the seismic Fs";
            }
        } else {
            for (int i = 0; i < n; ++i)
                EXPECT_TRUE(rows[size_t(i)].second.IsEmpty()) << i;
        }
    }
    // Normal and seismic, 10 rows: 17 font scales wide, 12 rows high.
    sheet.out.DrawDualValueTable(10, 0, 0);
    double left = 1e9, right = -1e9, top = -1e9, bottom = 1e9;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Polyline)
            for (const CadPoint& q : f.points) {
                left = std::min(left, q.x);
                right = std::max(right, q.x);
                top = std::max(top, q.y);
                bottom = std::min(bottom, q.y);
            }
    EXPECT_NEAR(right - left, 17 * 0.5, 1e-9);
    EXPECT_NEAR(top - bottom, 12 * 0.7 * 0.5, 1e-9);
    EXPECT_NEAR(top, -0.35, 1e-9) << "one row below the heading's point";

    // Without SI units the forces are in tf.
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    arn::CUnitFilter::EnableSIUnit(0);
    sheet.out.FillResultRows();
    EXPECT_EQ(sheet.out.TableRows()[3].unit, CString(u"tf/m"));
    arn::CUnitFilter::EnableSIUnit(1);
    sheet.out.FillResultRows();
    EXPECT_EQ(sheet.out.TableRows()[3].unit, CString(u"kN/m"));
    arn::CUnitFilter::EnableSIUnit(si);
}

TEST_F(ViewTest, SafetySheetFlowFigure)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    // Three cases: normal only, normal and seismic, seismic only with a
    // blank seismic planned factor.
    arn::CCase a(*m_case), b(*m_case), c(*m_case);
    a.SetCaseName(CString(u"現況"));
    b.SetCaseName(CString(u"対策1"));
    c.SetCaseName(CString(u"対策2"));
    a.SetQuake(0);
    b.SetQuake(1);
    c.SetQuake(2);
    for (arn::CCase* k : {&a, &b, &c}) {
        k->m_Fs = {1.05, 0.95};
        k->m_Pr = {100, 200};
        k->m_PFs = {1.2, 1.0};
    }
    c.m_PFs = {1.2, arn::kBlank};
    SafetySheet sheet(Cl(), nullptr);
    sheet.danmen.SetSize(3);
    sheet.danmen.GetAt(0)->m_pCase = &a;
    sheet.danmen.GetAt(1)->m_pCase = &b;
    sheet.danmen.GetAt(1)->m_strComment = CString(u"排土工");
    sheet.danmen.GetAt(2)->m_pCase = &c;
    sheet.danmen.GetAt(2)->m_strComment = CString(u"アンカー工");
    sheet.danmen.GetCadPos().m_nPattern = 0;
    sheet.out.SetSaftyDanmenPos();
    sheet.out.DrawTaisakuFlow();
    for (const char16_t* t : {u"対策工フロー図", u"現況", u"対策1", u"対策2", u"排土工", u"アンカー工",
             u"()内の数値は地震時", u"初期安全率"})
        EXPECT_TRUE(sheet.Has(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    int pr = 0, seismicPr = 0, conditions = 0;
    for (const QString& t : sheet.Texts()) {
        conditions += t.startsWith(QStringLiteral("解析条件  － ")) ? 1 : 0;
        pr += t.startsWith(QStringLiteral(" Pr=")) ? 1 : 0;
        seismicPr += t.startsWith(QStringLiteral("(Pr=")) ? 1 : 0;
    }
    EXPECT_EQ(pr, 2) << "the seismic-only case without its planned factor shows no Pr";
    EXPECT_EQ(seismicPr, 1);
    EXPECT_EQ(conditions, 1) << "the first case's conditions";
    // The frame grows 5 b (3 fs) per entry: 0.6 fs x 17 + 0.5 fs high.
    bool found = false;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Polyline && f.points.size() == 5) {
            const double h = f.points[0].y - f.points[1].y;
            const double w = f.points[2].x - f.points[1].x;
            if (std::fabs(w - 17 * 0.5) < 1e-9) {
                EXPECT_NEAR(h, (0.6 * 17 + 0.5) * 0.5, 1e-9);
                found = true;
                break;
            }
        }
    EXPECT_TRUE(found);
}

// Through the dialogs to the files ezdxf reads: the single-case and the
// flow safety sheets, and the slice sheet with pile ranges.
TEST_F(ViewTest, SafetyAndSliceSheetsReachTheirDxfFiles)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_case->m_Fs = {1.05, arn::kBlank};
    m_case->m_Pr = {120, arn::kBlank};
    arn::CCadSetting setting, defaults;
    setting.m_nPaper = 1; // A1: 1:100 puts the 60 m inside its 82 m frame
    setting.m_nScale = 3;
    QTemporaryDir dir;
    QString chosen;
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest&, CString& path) {
        path = CString(chosen);
        return int(IDOK);
    });
    int shot = 0;
    m_script = [&shot](CDialog& d) {
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/safety-sheet-%1.png").arg(++shot));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };

    arn::CSaftyDanmen danmen;
    chosen = dir.filePath(QStringLiteral("single.dxf"));
    {
        CSaftyDanmenCad2Dlg dlg;
        dlg.SetData(&Cl(), m_case, &danmen);
        dlg.SetCadSetting(&setting);
        dlg.SetDefCadSetting(&defaults);
        dlg.DoModal();
    }
    QStringList texts = testsupport::DxfTexts(testsupport::DxfDump(chosen));
    for (const char16_t* t : {u"安定解析断面図", u"S=1:100", u"種別", u"数値", u"安全率", u"すべり面長", u"法線力"})
        EXPECT_TRUE(texts.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("計算結果  － ")).size(), 1);

    // The flow of three cases, the second in both states.
    arn::CCase a(*m_case), b(*m_case), c(*m_case);
    a.SetCaseName(CString(u"現況"));
    b.SetCaseName(CString(u"対策1"));
    c.SetCaseName(CString(u"対策2"));
    b.SetQuake(1);
    b.m_Fs = {1.2, 1.0};
    danmen.SetSize(3);
    danmen.GetAt(0)->m_pCase = &a;
    danmen.GetAt(1)->m_pCase = &b;
    danmen.GetAt(2)->m_pCase = &c;
    danmen.GetAt(2)->m_strComment = CString(u"アンカー工");
    chosen = dir.filePath(QStringLiteral("flow.dxf"));
    {
        CSaftyDanmenCad2Dlg dlg;
        dlg.SetData(&Cl(), nullptr, &danmen);
        dlg.SetCadSetting(&setting);
        dlg.SetDefCadSetting(&defaults);
        dlg.DoModal();
    }
    texts = testsupport::DxfTexts(testsupport::DxfDump(chosen));
    for (const char16_t* t :
        {u"対策工フロー図", u"現況", u"対策1", u"対策2", u"アンカー工", u"()内の数値は地震時", u"初期安全率"})
        EXPECT_TRUE(texts.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("解析条件  － ")).size(), 1);

    // The slice sheet with the pile ranges: a hatch per marked box.
    arn::CTeikouData teikou;
    teikou.m_pFs = 1.3; // a little above the slope's Fs: a small Pr
    teikou.Keisan(Cl(), *m_case);
    ASSERT_GE(teikou.GetCrossSize(), 2);
    int solid = 2, lined = 1; // the legend's two boxes
    for (int i = 0; i + 1 < teikou.GetCrossSize(); ++i) {
        const int code = teikou.GetAreaCode(teikou.GetCrossPoint(i + 1).x, teikou.GetCrossPoint(i).x);
        solid += code == 0 || code == 1 ? 1 : code == 2 ? 2 : 0;
        lined += code == 1 ? 1 : 0;
    }
    chosen = dir.filePath(QStringLiteral("piles.dxf"));
    {
        CSliceRuCadDlg dlg;
        dlg.SetConditionList(&Cl(), m_case);
        dlg.SetTaisakukou(m_works);
        arn::CCadSetting sheet;
        dlg.SetCadSetting(&sheet);
        dlg.SetQuake(0);
        dlg.SetTeikouData(&teikou);
        m_script = [](CDialog& d) {
            if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
                d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/slice-ru-piles.png"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        };
        dlg.DoModal();
    }
    const QJsonObject dump = testsupport::DxfDump(chosen);
    texts = testsupport::DxfTexts(dump);
    for (const char16_t* t : {u"スライス分割図", u"くさび杭", u"せん断杭", u"抑え杭", u"設置可能", u"条件付設置可能",
             u"凡例", u"有効抵抗力と杭範囲表示図"})
        EXPECT_TRUE(texts.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("有効抵抗力図")));
    EXPECT_EQ(testsupport::DxfHatches(dump, QStringLiteral("SOLID")), solid);
    EXPECT_EQ(testsupport::DxfHatches(dump, QStringLiteral("_USER")), lined);
    m_script = nullptr;
    SetFileDialogHandler(previous);
}

TEST(CadCFaiGraph, AxisValuesStepsAndAnEmptyAxis)
{
    const std::pair<double, double> steps[] = {{2.2, 2}, {0.11, 0.1}, {0.005, 1.0}, {0.02, 1.0}, {60, 50}, {7, 5}};
    for (auto [fifth, step] : steps)
        EXPECT_DOUBLE_EQ(CadCFaiStep(fifth, true), step) << fifth;
    EXPECT_DOUBLE_EQ(CadCFaiStep(50, true), 50);
    EXPECT_DOUBLE_EQ(CadCFaiStep(50, false), 1.0) << "tanφ takes 50 only beyond it";

    arn::CConditionList cl(false);
    SafetySheet sheet(cl, nullptr);
    CCadOutput& out = sheet.out;
    CCadCFaiPlot plot;
    plot.maxC = 10;
    plot.maxT = 0.5;
    plot.adoptC = 5;
    plot.adoptT = 0.25;
    plot.lines = {{{0, 10}, {0.5, 0}}};
    out.DrawCFaiGraphAxes(0, 7, 3.5, 3.5, plot);
    std::vector<QString> c, t;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Text && f.text.ToQString().contains(QLatin1Char('.')))
            (f.angle == 0 ? c : t).push_back(f.text.ToQString());
    EXPECT_EQ(c, (std::vector<QString> {"0.00", "2.00", "4.00", "6.00", "8.00"}));
    EXPECT_EQ(t, (std::vector<QString> {"0.00", "0.10", "0.20", "0.30", "0.40"}));
    // The case line ends at (0.5 / 0.55 of the width, the bottom).
    bool line = false;
    for (const CadFigure& f : sheet.cad.Figures())
        if (f.kind == CadFigure::Polyline && f.points.size() == 2 && std::fabs(f.points[1].x - 3.5 / 1.1) < 1e-9
            && std::fabs(f.points[1].y - 3.5) < 1e-9) {
            EXPECT_NEAR(f.points[0].x, 0, 1e-9);
            EXPECT_NEAR(f.points[0].y, 3.5 + 3.5 / 1.1, 1e-9);
            line = true;
        }
    EXPECT_TRUE(line);

    // No positive C: the axis keeps its title, no value and no line reach
    // the drawing.
    sheet.cad.ClearDrawing();
    plot.maxC = 0;
    out.DrawCFaiGraphAxes(0, 7, 3.5, 3.5, plot);
    int texts = 0;
    for (const CadFigure& f : sheet.cad.Figures()) {
        texts += f.kind == CadFigure::Text ? 1 : 0;
        for (const CadPoint& p : f.points)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    EXPECT_EQ(texts, 2 + 5) << "the two titles and the tanφ values";
}

// A case of a one-case C-φ set: the engine's lines on the graph, the set's
// adopted values below it; a case without a set gets the box alone.
TEST_F(ViewTest, SafetySheetCFaiGraphOfTheCasesSet)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    SafetySheet sheet(Cl(), m_case);
    sheet.danmen.GetCadPos().m_nPattern = 0;
    sheet.out.SetSaftyDanmenPos();
    sheet.out.DrawCFaiGraph(*m_case);
    EXPECT_TRUE(sheet.Has(QStringLiteral("C-tanφ関係図")));
    EXPECT_EQ(sheet.cad.Figures().size(), 3U) << "title, box and plot square";

    arn::SCF set;
    set.m_kind = 1;
    set.m_nSource = 0;
    set.m_bCInput = 1;
    set.m_inputC = 5;
    set.m_c = 5;
    set.m_phi = 20;
    set.SetCalcIdentity(*m_case);
    set.AddCase(*m_case);
    m_case->SetCFID(Cl().Add(set));
    sheet.cad.ClearDrawing();
    sheet.out.DrawCFaiGraph(*m_case);
    const auto texts = sheet.Texts();
    auto starts = [&](const QString& head) {
        return std::count_if(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(head); });
    };
    EXPECT_EQ(starts(QStringLiteral("C = ")), 1);
    EXPECT_EQ(starts(QStringLiteral("tanφ = ")), 1);
    EXPECT_TRUE(sheet.Has(QStringLiteral("C(kN/m2)")));
    EXPECT_TRUE(sheet.Has(QStringLiteral("tanφ")));
    EXPECT_TRUE(sheet.Has(QStringLiteral("0.00")));
}

// Each build of the slice sheet starts from the ruler's pitch: A3, A2 and
// A3 again give the first drawing twice.
TEST_F(ViewTest, SliceSheetBuildsDoNotDependOnTheOnesBefore)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CCadSetting setting;
    setting.m_nScale = 3;
    CV_Zl5Gen7 cad;
    CCadOutput out;
    out.SetConditionList(&Cl(), m_case);
    out.SetCadSetting(&setting);
    out.SetCad(&cad);
    auto build = [&](int paper) {
        setting.m_nPaper = paper;
        cad.ClearDrawing();
        cadlayers::BindCadLayers(cad, setting, false);
        EXPECT_TRUE(out.DrawSliceRuSheet());
        std::vector<std::pair<double, double>> points;
        for (const CadFigure& f : cad.Figures())
            for (const CadPoint& p : f.points)
                points.emplace_back(p.x, p.y);
        return points;
    };
    const auto first = build(3);
    EXPECT_DOUBLE_EQ(out.XPitch(), Cl().m_gridPitchX);
    build(2);
    EXPECT_EQ(build(3), first);
}
