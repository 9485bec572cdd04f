// The safety cross-section sheet's composition: block units and places,
// the section block's view, the result table's rows and shape, and the
// countermeasure flow figure with its conditions table.
#include "ViewFixture.h"
#include "cad/CadLayers.h"
#include "cad/CadOutput.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/cadwriter/CadWriter.h"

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
    EXPECT_NEAR(p.y, 148.5 - 1.0 * 2.87 * 10, 1e-6);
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
