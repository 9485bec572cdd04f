// The repeated-arc result list of a case: its search conditions and one row
// per listed circle, laid on a page composer whose blocks are read back.
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcNotLine.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnStable.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "report/kinds/PrnArcAnchor.h"
#include "report/kinds/PrnRepeatArc.h"
#include "dialogs/print/ArcReversePrintDlg.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/output/FormTextWidth.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/TablePageTitles.h"
#include "common/ReportPages.h"

#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <tuple>

namespace {

// One laid block: form, block name, whether it was a marker and its slots.
struct RepArcLaid
{
    QString form, block;
    int page = 0;
    const CPlacedBlock* placed = nullptr;
    QString Slot(int n) const { return placed->SlotText(n).ToQString().trimmed(); }
};

// Three circles of a geotextile search, the works' result kept on the
// first: the least with the layers in the normal state (1.4), the state
// the search's key reads. In the seismic state it gives 1.3, while the
// second circle (centre (40, 30), R 25) gives `secondQ` there.
const std::vector<std::array<double, 5>> kGeotextVerdictCircles
    = {{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 45}, {45, 1.1, 20, 0.85, 45}};
std::vector<std::array<double, 6>> GeotextVerdictWorks(double secondQ)
{
    return {{1.4, 1.3, 12, 14, 0, 0}, {1.5, secondQ, 20, 22, 0, 0}, {1.6, 1.35, 7, 8, 0, 0}};
}
void KeepGeotextVerdictOnTheFirstCircle(arn::CAnchorData& data)
{
    data.m_pFs = {1.2, 1.0};
    arn::CArcAnchorResult& r = data.GetResult();
    r = arn::CArcAnchorResult();
    r.m_nStatus = 0;
    r.m_Fs = {1.2, 0.9};
    r.m_AFs = {1.4, 1.3};
    r.m_S = {120, 100};
    r.m_T = {100, 111};
    r.m_Pcos = {12, 14};
    r.m_xc = 35;
    r.m_yc = 30;
    r.m_r = 25;
}

class RepeatArcReportTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_arc = m_doc->GetArcCase();
        ASSERT_NE(m_arc, nullptr);
        arn::CRepeatList* list = m_app->GetRepeatList();
        m_set = list->Sets().AddNew();
        m_set->m_name = CString(u"中心範囲1");
        m_set->m_x0 = 35;
        m_set->m_x1 = 45;
        m_set->m_nx = 3;
        m_set->m_y0 = 30;
        m_set->m_y1 = 40;
        m_set->m_ny = 3;
        m_set->m_r0 = 25;
        m_set->m_r1 = 35;
        m_set->m_nr = 3;
        list->SetActiveIndex(list->Sets().GetSize() - 1);
        m_arc->SetActive(0, list->Sets().GetSize() - 1, true);
        m_set->SetDataPtr(m_case, &Cl(), m_arc, list);
    }
    void TearDown() override
    {
        if (m_layout)
            m_layout->EndPrinting();
        m_view.m_pReportLayout = nullptr;
        KindReportFixture::TearDown();
    }
    // The driver bound to the works of the countermeasure mode with the
    // calculation kind.
    arn::CAnchorData& Works(int mode, int kind)
    {
        arn::CTaisakukou& works = *m_doc->GetTaisakukou();
        works.SetMode(mode);
        arn::CAnchorData& data = mode == 22 ? works.GetAnchor() : works.GetGeotext();
        arn::CAnchorDriver::Get().SetData(&data, m_case, &Cl());
        arn::CAnchorDriver::Get().m_nKind = kind;
        return data;
    }
    // Per circle: works' Fs normal and seismic, P cos and P sin normal and seismic.
    void WorksValues(const std::vector<std::array<double, 6>>& values)
    {
        arn::CRepMesh* mesh = m_arc->GetResultMesh();
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh->m_points.size(), values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            arn::CRepMeshPoint& p = mesh->m_points[i];
            const auto& v = values[i];
            p.ancFs[0] = v[0];
            p.ancFs[1] = v[1];
            p.ancPcos[0] = v[2];
            p.ancPcos[1] = v[3];
            p.ancPsin[0] = v[4];
            p.ancPsin[1] = v[5];
        }
    }
    // Moves the circles with their works' values into the works' own
    // search, as the anchor or geotextile calculation keeps them, leaving
    // the case's plain result without any countermeasure.
    void SplitWorksSearch(arn::CAnchorData& data)
    {
        arn::CRepMesh* mesh = m_arc->GetResultMesh();
        ASSERT_NE(mesh, nullptr);
        data.SetMesh(std::make_shared<arn::CRepMesh>(*mesh));
        for (arn::CRepMeshPoint& p : mesh->m_points)
            for (int q = 0; q < 2; ++q)
                p.ancFs[q] = p.ancPcos[q] = p.ancPsin[q] = -9e32;
    }
    // Unbinds the driver and the countermeasure mode again.
    void ReleaseWorks(int kind)
    {
        arn::CAnchorDriver::Get().SetData(nullptr, nullptr, nullptr);
        arn::CAnchorDriver::Get().m_nKind = kind;
        m_doc->GetTaisakukou()->SetMode(-1);
    }
    // A result of hand-made circles: centre x, Fs and Pr of both states.
    void HandResult(const std::vector<std::array<double, 5>>& circles)
    {
        auto mesh = std::make_unique<arn::CRepMesh>();
        mesh->m_nx = int(circles.size());
        mesh->m_ny = mesh->m_nr = 1;
        for (const auto& c : circles) {
            arn::CRepMeshPoint& p = mesh->m_points.emplace_back();
            p.xc = c[0];
            p.yc = 30;
            p.r = 25;
            p.depth = 2.5;
            p.fs[0] = c[1];
            p.pr[0] = c[2];
            p.fs[1] = c[3];
            p.pr[1] = c[4];
        }
        m_arc->SetResultMesh(std::move(mesh));
    }
    // Lays the list as the repeated-arc report does and reads every block back.
    std::vector<RepArcLaid> Lay(arn::CTansuiArc* tansui = nullptr, int caseName = 0)
    {
        if (m_layout)
            m_layout->EndPrinting();
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        m_view.m_pReportLayout = m_layout.get();
        CPrnRepeatArc report;
        report.SetView(&m_view);
        report.SetCase(m_case);
        report.SetTansuiArc(tansui);
        report.SetPrintCaseName(caseName);
        m_layout->SetSpace(1200, 0);
        m_layout->SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
        report.PrintCaseName(false, 0);
        report.Print();
        m_layout->SetEnd();
        EXPECT_TRUE(m_layout->GetLayoutErrors().empty()) << m_layout->GetLayoutErrors().front().ToUtf8();
        std::vector<RepArcLaid> laid;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n)
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                laid.push_back({b.form->name.ToQString(), b.Block().name.ToQString(), n, &b});
        return laid;
    }
    static std::vector<RepArcLaid> Blocks(const std::vector<RepArcLaid>& laid, const QString& form, const QString& name)
    {
        std::vector<RepArcLaid> out;
        for (const RepArcLaid& b : laid)
            if (b.form == form && b.block == name)
                out.push_back(b);
        return out;
    }
    // The names of the markers laid directly before each row, per row.
    static QStringList MarkersOfRows(const std::vector<RepArcLaid>& laid, const QString& row)
    {
        QStringList rows;
        QString pending;
        for (const RepArcLaid& b : laid) {
            if (b.form == QStringLiteral("EnkoKekka.gfm") && b.block == row) {
                rows << pending;
                pending.clear();
            } else if ((b.form == QStringLiteral("EnkoKekka.gfm")
                           && QStringList {"10", "11", "12", "13"}.contains(b.block))
                || (b.form == QStringLiteral("EnkoKekka2.gfm") && (b.block == "0" || b.block == "1")))
                pending += (pending.isEmpty() ? QString() : QStringLiteral("+"))
                    + (b.form == QStringLiteral("EnkoKekka2.gfm") ? QStringLiteral("2:") : QString()) + b.block;
        }
        return rows;
    }
    arn::CArcCase* m_arc = nullptr;
    arn::CArcSetRadius* m_set = nullptr;
    std::unique_ptr<CInsAll3> m_layout;
};

} // namespace

TEST_F(RepeatArcReportTest, EveryComputedCircleIsARowWithTheArcCasesValues)
{
    std::unique_ptr<arn::CRepMesh> mesh = m_set->Calculate();
    ASSERT_NE(mesh, nullptr);
    m_arc->SetResultMesh(std::move(mesh));
    std::vector<const arn::CRepMeshPoint*> rows;
    ASSERT_GT(m_app->GetRepeatList()->GetActiveResult(m_arc, rows), 0);
    m_case->m_nQuake = 0;
    const std::vector<RepArcLaid> laid = Lay();
    EXPECT_EQ(Blocks(laid, "CaseMemoT.gfm", "1").front().Slot(1), QStringLiteral("繰り返し円弧計算結果一覧"));
    // The centre range of kind 0 with its pitches.
    const std::vector<RepArcLaid> range = Blocks(laid, "EnkoJouken.gfm", "0");
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0].Slot(0), QStringLiteral("中心範囲1"));
    EXPECT_EQ(range[0].Slot(10), QStringLiteral("半径の変化範囲"));
    EXPECT_EQ(range[0].Slot(5), Fixed(5, 33));
    EXPECT_EQ(range[0].Slot(9), Fixed(5, 33));
    EXPECT_TRUE(Blocks(laid, "EnkoJouken.gfm", "14").empty());
    const std::vector<RepArcLaid> printed = Blocks(laid, "EnkoKekka.gfm", "4");
    ASSERT_EQ(printed.size(), rows.size());
    const double least = m_arc->GetMinFs(false);
    int marked = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const arn::CRepMeshPoint& p = *rows[i];
        EXPECT_EQ(printed[i].Slot(14), QString::number(i + 1));
        EXPECT_EQ(printed[i].Slot(15), Fixed(p.xc, 33));
        EXPECT_EQ(printed[i].Slot(17), Fixed(p.r, 33));
        EXPECT_EQ(printed[i].Slot(18),
            p.fs[0] > 0 && p.fs[0] <= 99999.999 ? Fixed(p.fs[0], 13) : QStringLiteral("#########"));
        EXPECT_EQ(printed[i].Slot(19), Fixed(p.pr[0], 25));
        marked += p.fs[0] == least;
    }
    const QStringList markers = MarkersOfRows(laid, "4");
    EXPECT_EQ(markers.filter(QStringLiteral("10")).size(), marked);
    EXPECT_GE(markers.filter(QStringLiteral("11")).size(), 1);
    // The contour frame follows the table.
    EXPECT_EQ(laid.back().form + laid.back().block, QStringLiteral("EnkoKekka.gfm9"));
}

TEST_F(RepeatArcReportTest, MarkersAndUnprintableValuesInBothStates)
{
    // Two circles share the least normal Fs; Fs 0 and a normal Pr of
    // -99999.999 cannot be printed, the same seismic Pr can.
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.0, -99999.999}, {45, 1.1, -99999.999, 0.8, 40}});
    m_case->m_nQuake = 1;
    std::vector<RepArcLaid> laid = Lay();
    std::vector<RepArcLaid> rows = Blocks(laid, "EnkoKekka.gfm", "7");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].Slot(23), QStringLiteral("#########"));
    EXPECT_EQ(rows[1].Slot(22), Fixed(-99999.999, 25));
    EXPECT_EQ(rows[2].Slot(19), QStringLiteral("#########"));
    EXPECT_EQ(MarkersOfRows(laid, "7"), (QStringList {"", "12+2:0+2:1", "13+2:0"}));
    // Seismic only: the seismic values take the normal columns.
    m_case->m_nQuake = 2;
    m_arc->GetKey().m_nQuake = 2;
    laid = Lay();
    rows = Blocks(laid, "EnkoKekka.gfm", "4");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Slot(18), Fixed(0.9, 13));
    EXPECT_EQ(rows[2].Slot(19), Fixed(40, 25));
    EXPECT_EQ(MarkersOfRows(laid, "4"), (QStringList {"", "10", "11"}));
    EXPECT_FALSE(Blocks(laid, "EnkoKekka4.gfm", "1").empty());
}

namespace {

// A text of a laid block as it reads on the page, with its box's left and
// right in mm from the block's left edge.
struct LaidText
{
    QString text;
    double left = 0, right = 0, y = 0;
};

QString ComposedText(const CPlacedBlock& b, const CFormText& t)
{
    if (t.slot >= 0)
        return b.SlotText(t.slot).ToQString();
    if (t.pieces.empty())
        return t.text.ToQString();
    QString s;
    for (const CFormTextPiece& p : t.pieces)
        s += p.slotIndex >= 0 ? b.SlotText(b.Block().slotList[size_t(p.slotIndex)]).ToQString() : p.text.ToQString();
    return s;
}

std::vector<LaidText> TextsOf(const CPlacedBlock& b)
{
    std::vector<LaidText> out;
    for (const CFormItem& item : b.Block().items) {
        if (item.kind == FormItemKind::Text || item.kind == FormItemKind::Field)
            out.push_back({ComposedText(b, item.content).trimmed(), item.x, item.x + item.w, item.y});
        else if (item.kind == FormItemKind::Cells) {
            double x = item.x;
            for (const CFormCell& cell : item.cells) {
                out.push_back({ComposedText(b, cell.content).trimmed(), x, x + cell.width, item.y});
                x += cell.width;
            }
        }
    }
    return out;
}

// The right edge of a block's table: the widest row of cells.
double TableRight(const CPlacedBlock& b)
{
    double right = 0;
    for (const CFormItem& item : b.Block().items)
        if (item.kind == FormItemKind::Cells)
            right = std::max(right, item.x + item.w);
    return right;
}

// A list of circles as laid: its head names each column's unit in a units
// row inside the table, nothing of the head stands beside the table, and
// under the table a line says what the boxes mark (each of `boxed` named),
// the boxes themselves (the form's `markers`) inside the table too.
struct UnitsCheck
{
    const char *form, *head, *tail;
    std::vector<std::pair<QString, QString>> units; // column name, its unit
    QStringList boxed, markers;
};

void ExpectUnitsInsideTheTable(const std::vector<RepArcLaid>& laid, const UnitsCheck& c)
{
    const QString form = QString::fromLatin1(c.form);
    std::vector<const RepArcLaid*> heads, tails;
    for (const RepArcLaid& b : laid)
        if (b.form == form && b.block == QString::fromLatin1(c.head))
            heads.push_back(&b);
        else if (b.form == form && b.block == QString::fromLatin1(c.tail))
            tails.push_back(&b);
    ASSERT_EQ(heads.size(), 1u);
    ASSERT_EQ(tails.size(), 1u);
    const double right = TableRight(*heads[0]->placed);
    const std::vector<LaidText> texts = TextsOf(*heads[0]->placed);
    // Nothing of the head, the unit least of all, stands beside the table.
    for (const LaidText& t : texts)
        EXPECT_TRUE(t.left >= 0 && t.right <= right + 1e-9)
            << "\"" << t.text.toStdString() << "\" " << t.left << "-" << t.right << " mm, table to " << right;
    for (const LaidText& t : texts)
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("単位"))) << t.text.toStdString();
    // Each column's name has its unit under it, in the units row.
    for (const auto& [name, unit] : c.units) {
        const auto named = std::find_if(texts.begin(), texts.end(), [&](const LaidText& t) { return t.text == name; });
        ASSERT_NE(named, texts.end()) << name.toStdString();
        const auto under = std::find_if(texts.begin(), texts.end(), [&](const LaidText& t) {
            return t.y > named->y && std::abs(t.left - named->left) < 1e-9 && std::abs(t.right - named->right) < 1e-9;
        });
        ASSERT_NE(under, texts.end()) << name.toStdString() << ": no units row";
        EXPECT_EQ(under->text, unit) << name.toStdString();
    }
    // Under the table, inside its width, a line says what the boxes mark.
    const std::vector<LaidText> note = TextsOf(*tails[0]->placed);
    ASSERT_EQ(note.size(), 1u);
    EXPECT_TRUE(note[0].text.startsWith(QStringLiteral("枠で囲んだ値："))) << note[0].text.toStdString();
    for (const QString& boxed : c.boxed)
        EXPECT_TRUE(note[0].text.contains(boxed)) << note[0].text.toStdString() << " lacks " << boxed.toStdString();
    EXPECT_LE(note[0].right, right + 1e-9);
    EXPECT_GE(tails[0]->placed->y, heads[0]->placed->y);
    // The boxes over the rows keep inside the table too, with nothing
    // written beside it.
    for (const RepArcLaid& b : laid)
        if (b.form == form && c.markers.contains(b.block))
            for (const CFormItem& item : b.placed->Block().items)
                EXPECT_TRUE(item.kind == FormItemKind::Rect && item.x + item.w <= right + 1e-9)
                    << " marker " << b.block.toStdString() << " to " << item.x + item.w << " mm";
}

// Lengths in metres, deterrent forces per metre of slope, safety factors
// without a unit.
const QString kListForce = QStringLiteral("(kN/m)"), kListMetre = QStringLiteral("(m)");

} // namespace

TEST_F(RepeatArcReportTest, TheListNamesEachColumnsUnitInsideItsTableAndSaysWhatABoxMarks)
{
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 40}});
    const QString& force = kListForce;
    const QString& metre = kListMetre;
    const QStringList boxed {QStringLiteral("最小の安全率Fs"), QStringLiteral("最大の抑止力Pr")};
    const QStringList markers {"10", "11", "12", "13"};
    const std::pair<int, UnitsCheck> cases[] = {
        {0,
            {"EnkoKekka.gfm", "3", "5",
                {{"No", ""}, {"中心X", metre}, {"中心Y", metre}, {"半径R", metre}, {"安全率Fs", ""},
                    {"抑止力Pr", force}, {"深さ", metre}},
                boxed, markers}},
        {1,
            {"EnkoKekka.gfm", "6", "8",
                {{"No", ""}, {"中心X", metre}, {"半径R", metre}, {"Fs常時", ""}, {"Pr常時", force}, {"Fs地震時", ""},
                    {"Pr地震時", force}, {"深さ", metre}},
                boxed, markers}},
    };
    for (const auto& [quake, check] : cases) {
        SCOPED_TRACE(quake);
        m_case->m_nQuake = quake;
        m_arc->GetKey().m_nQuake = quake;
        ExpectUnitsInsideTheTable(Lay(), check);
    }
}

// The forms of the repeated-arc results keep inside the page's text width.
TEST(RepeatArcFormsTest, KeepInsideTheTextWidth)
{
    for (const char* name : {"EnkoKekka.gfm", "EnkoKekkaGeotext.gfm", "EnkoKekkaAnchor.gfm"})
        formwidth::ExpectInsideTheTextWidth(name);
}

TEST_F(RepeatArcReportTest, TheRadiusRangeTableNamesItsSetInItsLabelCells)
{
    HandResult({{35, 1.2, 10, 0.9, 5}});
    m_case->m_nQuake = 0;
    const std::vector<RepArcLaid> range = Blocks(Lay(), "EnkoJouken.gfm", "0");
    ASSERT_EQ(range.size(), 1u);
    std::vector<LaidText> rows;
    for (const LaidText& t : TextsOf(*range[0].placed))
        if (t.y > 21) // the table under the heading "半径の変化範囲"
            rows.push_back(t);
    ASSERT_EQ(rows.size(), 8u);
    for (const LaidText& t : rows)
        EXPECT_FALSE(t.text.isEmpty()) << "an empty cell at " << t.left << " mm, " << t.y << " mm";
    EXPECT_EQ(rows[0].text, QStringLiteral("中心範囲名"));
    EXPECT_EQ(rows[4].text, QStringLiteral("中心範囲1"));
    EXPECT_EQ(rows[5].text, Fixed(25, 33));
}

TEST_F(RepeatArcReportTest, AStateNoCircleWasComputedInMarksNoRow)
{
    // Both states listed, the seismic one never computed: its blank values
    // equal its blank extremes, yet no row holds its least Fs or greatest Pr.
    const double b = -9e32;
    HandResult({{35, 1.2, 10, b, b}, {40, 1.1, 30, b, b}});
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    const std::vector<RepArcLaid> laid = Lay();
    EXPECT_EQ(MarkersOfRows(laid, "7"), (QStringList {"", "2:0+2:1"}));
}

TEST_F(RepeatArcReportTest, ConditionsNameLinesMeshAndWeakLayer)
{
    HandResult({{35, 1.2, 10, 0.9, 5}});
    m_case->m_nQuake = 0;
    arn::CRepeatList* list = m_app->GetRepeatList();
    arn::CArcNotLine* line = list->PassLines().AddNew();
    line->m_name = CString(u"通過線A");
    line->GetShape().Add(10.0, 5.0);
    line->GetShape().Add(-9e32, -9e32);
    line->GetShape().Add(20.0, 4.0);
    m_arc->SetActive(arn::CRepeatList::kPassLine, 0, true);
    list->SetPassCondition(1);
    m_set->m_bHalfMesh = 1;
    m_set->m_nTrace = -1;
    m_arc->m_bCrackCalc = 1;
    m_arc->m_nWeakType = arn::CArcCase::kWeakLine;
    for (int i = 1; i <= 7; ++i)
        m_arc->m_weakLine.emplace_back(double(i), 1.0);
    const std::vector<RepArcLaid> laid = Lay();
    EXPECT_EQ(
        Blocks(laid, "CaseMemoT.gfm", "1").front().Slot(1), QStringLiteral("繰り返し円弧(盛土内亀裂)計算結果一覧"));
    const std::vector<RepArcLaid> head = Blocks(laid, "EnkoJouken.gfm", "6");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].Slot(19), QStringLiteral("(条件：全て通過したすべりのみ採用)"));
    // The invalid point is skipped; the name stands on the first row only.
    const std::vector<RepArcLaid> points = Blocks(laid, "EnkoJouken.gfm", "7");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Slot(14), QStringLiteral("通過線A"));
    EXPECT_EQ(points[1].Slot(14), QString());
    EXPECT_EQ(points[1].Slot(17), QStringLiteral("3"));
    EXPECT_EQ(Blocks(laid, "EnkoJouken.gfm", "14").front().Slot(19),
        QStringLiteral("ピッチ1/2のメッシュ作成、外周追跡する(回数制限なし)"));
    // Seven weak-layer points in three columns: 1,4,7 / 2,5 / 3,6.
    const std::vector<RepArcLaid> weak = Blocks(laid, "EnkoKekka3.gfm", "3");
    ASSERT_EQ(weak.size(), 3u);
    QStringList numbers;
    for (const RepArcLaid& r : weak)
        numbers << r.Slot(30) + "," + r.Slot(33) + "," + r.Slot(36);
    EXPECT_EQ(numbers, (QStringList {"1,4,7", "2,5,", "3,6,"}));
    m_arc->m_bCrackCalc = 0;
}

TEST(RepeatArcTexts, MeshTextAndResidualRate)
{
    EXPECT_EQ(CPrnRepeatArc::MeshText(0, 3), CString(u"外周追跡する(3回)"));
    EXPECT_EQ(CPrnRepeatArc::MeshText(1, 0), CString(u"ピッチ1/2のメッシュ作成"));
    EXPECT_EQ(CPrnRepeatArc::MeshText(0, 0), CString());
    struct Row
    {
        double rate;
        bool byStratum;
        const char16_t* text;
    };
    for (const Row& r : {Row {0.25, false, u"25"}, Row {0.29, false, u"29"}, Row {0.255, false, u"25"},
             Row {0.25, true, u"地層値"}, Row {0, false, u"－"}, Row {0, true, u"－"}, Row {-9e32, false, u"－"}})
        EXPECT_EQ(CPrnRepeatArc::ResidualRateText(r.rate, r.byStratum), CString(r.text)) << r.rate;
}

TEST_F(RepeatArcReportTest, AComputedRepeatedArcCasePrintsItsListToPdf)
{
    std::unique_ptr<arn::CRepMesh> mesh = m_set->Calculate();
    ASSERT_NE(mesh, nullptr);
    m_arc->SetResultMesh(std::move(mesh));
    m_case->m_bRepeat = 1;
    m_case->m_nQuake = 0;
    std::vector<const arn::CRepMeshPoint*> rows;
    ASSERT_GT(m_app->GetRepeatList()->GetActiveResult(m_arc, rows), 0);
    QString all;
    {
        const reportpdf::RepeatListOnly listOnly(m_script);
        ASSERT_EQ(CCalcRepeatPrint::IsPrint(4), 1);
        ASSERT_EQ(CCalcRepeatPrint::IsPrint(0), 0);
        all = PrintToPdfText(QStringLiteral("repeat-arc-list.pdf"));
    }
    for (const QString& want : {QStringLiteral("繰り返し円弧計算結果一覧"), QStringLiteral("中心範囲1"),
             QStringLiteral("半径の変化範囲"), QStringLiteral("表示条件")})
        EXPECT_TRUE(all.contains(want)) << want.toStdString() << "\n" << all.toStdString();
    const arn::CRepMeshPoint& first = *rows.front();
    EXPECT_TRUE(all.contains(Fixed(first.r, 33))) << all.toStdString();
    // The strata of this section have no strength: every Fs is 0 and
    // cannot be printed.
    const double least = m_arc->GetMinFs(false);
    EXPECT_TRUE(all.contains(least > 0 ? Fixed(least, 13) : QStringLiteral("#########"))) << all.toStdString();
}

TEST_F(RepeatArcReportTest, EveryPageOfALongListNamesTheCaseAndTheList)
{
    // 150 circles: the list runs over several pages.
    std::vector<std::array<double, 5>> circles;
    for (int i = 0; i < 150; ++i)
        circles.push_back({30.0 + 0.1 * i, 1.2 + 0.001 * i, 10, -9e32, -9e32});
    HandResult(circles);
    m_case->m_nQuake = 0;
    Lay(nullptr, 1);
    const std::vector<tablepages::Laid> laid = tablepages::Read(*m_layout);
    const QStringList rows {QStringLiteral("EnkoKekka.gfm:4")};
    EXPECT_GE(tablepages::PagesWithRows(laid, rows), 4);
    const QStringList lines = tablepages::PagesWithoutCaseLine(laid, QStringLiteral("ケースA"))
        + tablepages::PagesWithoutTitle(laid, rows, QStringLiteral("繰り返し円弧計算結果一覧"));
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    // Each page the list goes on to opens with its head again.
    int page = 0;
    for (const tablepages::Laid& b : laid)
        if (b.name == QLatin1String("EnkoKekka.gfm:4") && b.page != page) {
            page = b.page;
            const auto head = std::find_if(laid.begin(), laid.end(), [&](const tablepages::Laid& h) {
                return h.page == page && h.name == QLatin1String("EnkoKekka.gfm:3");
            });
            EXPECT_NE(head, laid.end()) << page;
        }
}

namespace {

// The circles of an anchor or geotextile search: each hand-made circle with
// its Fs with the works and the works' two force parts, the driver bound to
// the works of the countermeasure mode with the calculation kind.
class RepeatArcOptionTest : public RepeatArcReportTest
{
protected:
    void TearDown() override
    {
        ReleaseWorks(m_kind);
        RepeatArcReportTest::TearDown();
    }
    // The markers laid directly before each row of the form.
    static QStringList OptionMarkers(const std::vector<RepArcLaid>& laid, const QString& form, const QString& row)
    {
        QStringList rows;
        QString pending;
        for (const RepArcLaid& b : laid) {
            if (b.form != form)
                continue;
            if (b.block == row) {
                rows << pending;
                pending.clear();
            } else if (QStringList {"2", "11", "14"}.contains(b.block))
                pending += (pending.isEmpty() ? QString() : QStringLiteral("+")) + b.block;
        }
        return rows;
    }
    int m_kind = arn::CAnchorDriver::Get().m_nKind;
};

} // namespace

TEST_F(RepeatArcOptionTest, EveryPageOfALongAnchorListNamesTheCaseAndTheList)
{
    std::vector<std::array<double, 5>> circles;
    std::vector<std::array<double, 6>> works;
    for (int i = 0; i < 120; ++i) {
        circles.push_back({30.0 + 0.1 * i, 1.2, 10, -9e32, -9e32});
        works.push_back({1.4, -9e32, 12, -9e32, 3, -9e32});
    }
    HandResult(circles);
    WorksValues(works);
    m_case->m_nQuake = 0;
    Works(22, arn::CAnchorDriver::kCheck);
    Lay(nullptr, 1);
    const std::vector<tablepages::Laid> laid = tablepages::Read(*m_layout);
    const QStringList rows {QStringLiteral("EnkoKekkaAnchor.gfm:4")};
    EXPECT_GE(tablepages::PagesWithRows(laid, rows), 3);
    const QStringList lines = tablepages::PagesWithoutCaseLine(laid, QStringLiteral("ケースA"))
        + tablepages::PagesWithoutTitle(laid, rows, QStringLiteral("繰り返し円弧計算結果一覧"));
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

TEST_F(RepeatArcOptionTest, AnchorListShowsTheWorksFsAndTheForcePartsOfItsEffect)
{
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 45}, {45, 1.1, 20, 0.85, 45}});
    WorksValues({{1.4, 1.1, 12, 14, 3, 4}, {1.3, 1.0, 20, 22, 5, 6}, {100000, 1.0, 7, 8, 0, 0}});
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    arn::CAnchorData& data = Works(22, arn::CAnchorDriver::kCheck);
    data.m_nEffect = 0; // pulling only
    std::vector<RepArcLaid> laid = Lay();
    const QString form = QStringLiteral("EnkoKekkaAnchor.gfm");
    EXPECT_EQ(Blocks(laid, form, "3").size(), 1u);
    EXPECT_EQ(Blocks(laid, form, "5").size(), 1u);
    std::vector<RepArcLaid> rows = Blocks(laid, form, "4");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Slot(26), Fixed(1.4, 13));
    EXPECT_EQ(rows[0].Slot(27), Fixed(1.1, 13));
    EXPECT_EQ(rows[0].Slot(29), Fixed(12, 39));
    EXPECT_EQ(rows[0].placed->SlotText(30), CString(u"     -"));
    EXPECT_EQ(rows[1].Slot(22), Fixed(45, 25));
    EXPECT_EQ(rows[2].Slot(26), QStringLiteral("#########"));
    // The seismic values decide the markers: both greatest seismic Pr, both
    // least seismic Fs with the anchors.
    EXPECT_EQ(OptionMarkers(laid, form, "4"), (QStringList {"", "11+2", "11+2"}));
    const std::vector<RepArcLaid> display = Blocks(laid, "EnkoKekka3.gfm", "15");
    ASSERT_EQ(display.size(), 1u);
    EXPECT_EQ(display[0].Slot(15), m_arc->GetKey().GetPrintMoji_AncFs().ToQString().trimmed());
    EXPECT_TRUE(Blocks(laid, "EnkoKekka.gfm", "4").empty());
    EXPECT_EQ(laid.back().form + laid.back().block, QStringLiteral("EnkoKekka.gfm9"));

    // Another calculation kind, tightening only and the normal state only:
    // its own blocks, the least normal Fs with the anchors marked, no
    // seismic values.
    arn::CAnchorDriver::Get().m_nKind = arn::CAnchorDriver::kOrder;
    data.m_nEffect = 1;
    m_case->m_nQuake = 0;
    m_arc->GetKey().m_nQuake = 0;
    laid = Lay();
    rows = Blocks(laid, form, "7");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].placed->SlotText(29), CString(u"     -"));
    EXPECT_EQ(rows[0].Slot(30), Fixed(3, 39));
    EXPECT_EQ(rows[0].Slot(23), QString());
    EXPECT_EQ(rows[0].Slot(27), QString());
    EXPECT_EQ(OptionMarkers(laid, form, "7"), (QStringList {"", "14", ""}));
    EXPECT_EQ(Blocks(laid, "EnkoKekka3.gfm", "14").size(), 1u);

    // Without the anchor calculation the list is left out.
    arn::CAnchorDriver::Get().SetData(nullptr, nullptr, nullptr);
    laid = Lay();
    EXPECT_TRUE(Blocks(laid, form, "6").empty());
    EXPECT_TRUE(Blocks(laid, form, "3").empty());
}

TEST_F(RepeatArcOptionTest, AnchorListReadsTheCirclesOfTheWorksSearch)
{
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 45}});
    WorksValues({{1.4, 1.1, 12, 14, 3, 4}, {1.3, 1.0, 20, 22, 5, 6}});
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    arn::CAnchorData& data = Works(22, arn::CAnchorDriver::kCheck);
    data.m_nEffect = 0; // pulling only
    SplitWorksSearch(data);
    const QString form = QStringLiteral("EnkoKekkaAnchor.gfm");
    // With the case's plain result beside it, and with none at all (the
    // anchors computed straight away).
    for (bool plain : {true, false}) {
        if (!plain)
            m_arc->SetResultMesh(nullptr);
        const std::vector<RepArcLaid> laid = Lay();
        const std::vector<RepArcLaid> rows = Blocks(laid, form, "4");
        ASSERT_EQ(rows.size(), 2u) << "plain result " << plain;
        // Row, slot and the value it shows: centre x, radius, Fs, Fs with
        // the anchors of both states and the pulling part.
        const std::tuple<size_t, int, QString> shown[]
            = {{0, 15, Fixed(35, 33)}, {0, 17, Fixed(25, 33)}, {0, 18, Fixed(1.2, 13)}, {0, 26, Fixed(1.4, 13)},
                {0, 27, Fixed(1.1, 13)}, {0, 29, Fixed(12, 39)}, {1, 26, Fixed(1.3, 13)}};
        for (const auto& [row, slot, text] : shown)
            EXPECT_EQ(rows[row].Slot(slot), text) << "row " << row << " slot " << slot;
        // Greatest seismic Pr (45) and least seismic Fs with the anchors (1.0).
        EXPECT_EQ(OptionMarkers(laid, form, "4"), (QStringList {"", "11+2"}));
    }
}

TEST_F(RepeatArcOptionTest, GeotextileListsEachStateWithTheLayersForce)
{
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 45}});
    WorksValues({{1.4, 1.1, 12, 14, 3, 4}, {1.3, 1.0, 20, 22, -9e32, 6}});
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    Works(24, arn::CAnchorDriver::kGeotext);
    const std::vector<RepArcLaid> laid = Lay();
    const QString form = QStringLiteral("EnkoKekkaGeotext.gfm");
    const std::vector<RepArcLaid> rows = Blocks(laid, form, "4");
    ASSERT_EQ(rows.size(), 4u);
    // The normal list first, the seismic one on a page of its own.
    EXPECT_EQ(rows[0].Slot(18), Fixed(1.2, 13));
    EXPECT_EQ(rows[0].Slot(26), Fixed(1.4, 13));
    EXPECT_EQ(rows[0].Slot(29), Fixed(15, 39));
    EXPECT_EQ(rows[1].Slot(29), Fixed(20, 39));
    EXPECT_EQ(rows[2].Slot(18), Fixed(0.9, 13));
    EXPECT_EQ(rows[3].Slot(19), Fixed(45, 25));
    EXPECT_EQ(rows[3].Slot(29), Fixed(28, 39));
    EXPECT_GT(rows[2].page, rows[1].page);
    const std::vector<RepArcLaid> titles = Blocks(laid, "CaseMemoT.gfm", "1");
    ASSERT_GE(titles.size(), 2u);
    EXPECT_EQ(titles.back().Slot(1), QStringLiteral("ジオテキスタイルを考慮した繰り返し円弧計算結果一覧 (地震時)"));
    EXPECT_EQ(titles.back().page, rows[2].page);
    EXPECT_EQ(OptionMarkers(laid, form, "4"), (QStringList {"", "11+2", "", "11+2"}));
    EXPECT_EQ(Blocks(laid, "EnkoKekka3.gfm", "13").size(), 1u);
    ASSERT_EQ(Blocks(laid, "EnkoKekka4.gfm", "12").size(), 1u);
    ASSERT_EQ(Blocks(laid, "EnkoKekka4.gfm", "13").size(), 1u);
    EXPECT_LT(Blocks(laid, "EnkoKekka4.gfm", "12")[0].page, Blocks(laid, "EnkoKekka4.gfm", "13")[0].page);
    // The contours of the greatest Pr have frames of their own; without
    // contours both lists lay the first frame.
    m_arc->GetKey().m_nResultKind = arn::CRepeateKey::kResultGreatestPr;
    std::vector<RepArcLaid> again = Lay();
    EXPECT_EQ(Blocks(again, "EnkoKekka4.gfm", "14").size(), 1u);
    EXPECT_EQ(Blocks(again, "EnkoKekka4.gfm", "15").size(), 1u);
    m_arc->GetKey().m_bContour = 0;
    again = Lay();
    EXPECT_EQ(Blocks(again, "EnkoKekka4.gfm", "12").size(), 2u);
    // The anchor list's contour block follows the key the same way.
    Works(22, arn::CAnchorDriver::kCheck);
    m_arc->GetKey().m_bContour = 1;
    again = Lay();
    EXPECT_EQ(again.back().form + again.back().block, QStringLiteral("EnkoKekka.gfm14"));
    m_arc->GetKey().m_bContour = 0;
    again = Lay();
    EXPECT_EQ(again.back().form + again.back().block, QStringLiteral("EnkoKekkaAnchor.gfm5"));
}

// The geotextile list of each state, as the plain list: its units in a
// units row inside the table, the boxes told under it.
TEST_F(RepeatArcOptionTest, TheGeotextileListNamesEachColumnsUnitInsideItsTable)
{
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 45}});
    WorksValues({{1.4, 1.1, 12, 14, 3, 4}, {1.3, 1.0, 20, 22, -9e32, 6}});
    Works(24, arn::CAnchorDriver::kGeotext);
    const UnitsCheck check {"EnkoKekkaGeotext.gfm", "3", "5",
        {{"No", ""}, {"中心X", kListMetre}, {"中心Y", kListMetre}, {"半径R", kListMetre}, {"安全率Fs", ""},
            {"抑止力Pr", kListForce}, {"深さ", kListMetre}, {"対策後Fs", ""}, {"引張力T", kListForce}},
        {QStringLiteral("最大の抑止力Pr"), QStringLiteral("最小の対策後Fs")}, {"2", "11"}};
    for (int quake : {0, 2}) {
        SCOPED_TRACE(quake);
        m_case->m_nQuake = quake;
        m_arc->GetKey().m_nQuake = quake ? 1 : 0;
        ExpectUnitsInsideTheTable(Lay(), check);
    }
}

TEST_F(RepeatArcOptionTest, AnchorListNamesEachColumnsUnitInsideItsTable)
{
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 45}});
    WorksValues({{1.4, 1.1, 12, 14, 3, 4}, {1.3, 1.0, 20, 22, 5, 6}});
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    const std::vector<std::pair<QString, QString>> units {{"No", ""}, {"中心X", kListMetre}, {"中心Y", kListMetre},
        {"半径R", kListMetre}, {"Fs常時", ""}, {"Pr常時", kListForce}, {"Fs地震時", ""}, {"Pr地震時", kListForce},
        {"深さ", kListMetre}, {"Pcos", kListForce}, {"Psin", kListForce}};
    const std::pair<int, UnitsCheck> cases[] = {
        {arn::CAnchorDriver::kCheck,
            {"EnkoKekkaAnchor.gfm", "3", "5", units,
                {QStringLiteral("最大の抑止力Pr"), QStringLiteral("最小の対策後Fs")}, {"2", "11"}}},
        {arn::CAnchorDriver::kOrder,
            {"EnkoKekkaAnchor.gfm", "6", "8", units, {QStringLiteral("最小の対策後Fs")}, {"14"}}},
    };
    const QTemporaryDir dir;
    for (const auto& [kind, check] : cases) {
        SCOPED_TRACE(kind);
        Works(22, kind);
        ExpectUnitsInsideTheTable(Lay(), check);
        // On paper the units row's words stand clear of each other.
        const testsupport::PrintedReport printed
            = testsupport::WriteReport(*m_layout, dir.filePath(QStringLiteral("anchor-list-%1.pdf").arg(kind)), {});
        testsupport::KeepReport(printed.pdf);
        EXPECT_EQ(testsupport::OverlappingWords(printed.bare), QStringList());
    }
}

// The search keeps one circle for both states. Where another listed circle
// is lower with the layers in the seismic state, each seismic verdict (the
// summary's and its own page's) names that circle with its factor and its
// verdict; the normal verdict, on that state's least circle, has no note,
// and neither has a seismic one whose factor prints as the least's.
TEST_F(RepeatArcOptionTest, AVerdictNamesTheStatesLeastCircleWhenItRestsOnAnother)
{
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 0;
    arn::CAnchorData& data = Works(24, arn::CAnchorDriver::kGeotext);
    KeepGeotextVerdictOnTheFirstCircle(data);
    HandResult(kGeotextVerdictCircles);
    const auto lay = [this] {
        if (m_layout)
            m_layout->EndPrinting();
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        m_view.m_pReportLayout = m_layout.get();
        CPrnArcGeotext report;
        report.SetView(&m_view);
        report.SetCase(m_case);
        m_layout->SetSpace(1200, 0);
        m_layout->SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
        report.PrintGeotextTitle();
        report.PrintGeotextEffect();
        m_layout->SetEnd();
        std::vector<RepArcLaid> laid;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n)
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                laid.push_back({b.form->name.ToQString(), b.Block().name.ToQString(), n, &b});
        return laid;
    };
    const QString head = QStringLiteral("※ 地震時の対策後 Fs が最小の円弧は、上の判定の円弧と異なる。");
    const auto circle = [](double afs, bool ok) {
        return QStringLiteral("中心 X = %1、Y = %2、半径 R = %3：対策後 Fs = %4 %5 %6 … %7")
            .arg(Fixed(40, 33), Fixed(30, 33), Fixed(25, 33), Fixed(afs, 13), ok ? "≧" : "＜", Fixed(1, 13),
                ok ? "OK" : "OUT");
    };
    WorksValues(GeotextVerdictWorks(1.15));
    std::vector<RepArcLaid> laid = lay();
    const std::vector<RepArcLaid> summary = Blocks(laid, "KaniReportGeotextOp1.gfm", "13");
    const std::vector<RepArcLaid> judged = Blocks(laid, "KaniReportGeotextOp3.gfm", "16");
    ASSERT_EQ(summary.size(), 1u);
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(summary[0].Slot(86), head);
    EXPECT_EQ(summary[0].Slot(87), circle(1.15, true));
    EXPECT_EQ(judged[0].Slot(97), head);
    EXPECT_EQ(judged[0].Slot(98), summary[0].Slot(87));
    // It follows the seismic judgement page, not the normal one.
    const std::vector<RepArcLaid> pages = Blocks(laid, "KaniReportGeotextOp3.gfm", "4");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Slot(9), QStringLiteral("(地震時)"));
    EXPECT_EQ(judged[0].page, pages[1].page);

    // The lower circle fails where the kept one passes.
    WorksValues(GeotextVerdictWorks(0.95));
    laid = lay();
    ASSERT_EQ(Blocks(laid, "KaniReportGeotextOp1.gfm", "13").size(), 1u);
    EXPECT_EQ(Blocks(laid, "KaniReportGeotextOp1.gfm", "13")[0].Slot(87), circle(0.95, false));

    // Equal to the printed decimals: no note.
    WorksValues(GeotextVerdictWorks(1.3004));
    laid = lay();
    EXPECT_TRUE(Blocks(laid, "KaniReportGeotextOp1.gfm", "13").empty());
    EXPECT_TRUE(Blocks(laid, "KaniReportGeotextOp3.gfm", "16").empty());
}

TEST_F(RepeatArcOptionTest, EachGeotextileListMarksItsOwnComputedExtremes)
{
    const QString form = QStringLiteral("EnkoKekkaGeotext.gfm");
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    Works(24, arn::CAnchorDriver::kGeotext);
    // Normal extremes in the second circle, seismic ones in the first: each
    // list marks the rows of its own state.
    HandResult({{35, 1.2, 10, 0.8, 45}, {40, 1.1, 30, 0.9, 5}});
    WorksValues({{1.4, 1.0, 12, 14, 3, 4}, {1.3, 1.1, 20, 22, 5, 6}});
    EXPECT_EQ(OptionMarkers(Lay(), form, "4"), (QStringList {"", "11+2", "11+2", ""}));
    // The seismic state not computed: a case of both states lists the
    // normal one alone; a seismic-only case lists it and marks no row.
    const double b = -9e32;
    HandResult({{35, 1.2, 10, b, b}, {40, 1.1, 30, b, b}});
    WorksValues({{1.4, b, 12, b, 3, b}, {1.3, b, 20, b, 5, b}});
    const std::vector<RepArcLaid> laid = Lay();
    EXPECT_EQ(OptionMarkers(laid, form, "4"), (QStringList {"", "11+2"}));
    for (const RepArcLaid& t : Blocks(laid, "CaseMemoT.gfm", "1"))
        EXPECT_FALSE(t.Slot(1).contains(QStringLiteral("(地震時)")));
    m_case->m_nQuake = 2;
    m_arc->GetKey().m_nQuake = 0;
    EXPECT_EQ(OptionMarkers(Lay(), form, "4"), (QStringList {"", ""}));
}

// The C-φ relay page: the strength back-calculated over the circles and the
// least-Fs circle under the title, then the safety-factor part of that
// circle; the selected circle's page starts with its circle alone.
TEST_F(RepeatArcReportTest, TheCPhiRelayPageShowsTheStrengthAndItsCircle)
{
    HandResult({{38, 1.30, 10, 1.0, 20}, {41, 1.05, 30, 0.9, 40}, {44, 1.20, 15, 1.1, 25}});
    m_arc->GetResultMesh()->SetSelected(2, 2);
    m_arc->m_adoptC = 6.5;
    m_arc->m_adoptPhi = 22;
    m_arc->m_adoptTanPhi = std::tan(22 * 3.1415926536 / 180);
    m_case->SetQuake(0);
    for (int least : {1, 0}) {
        if (m_layout)
            m_layout->EndPrinting();
        m_layout = std::make_unique<CInsAll3>();
        ASSERT_TRUE(m_layout->BeginPrinting());
        m_view.m_pReportLayout = m_layout.get();
        CPrnStable report;
        report.SetView(&m_view);
        report.SetCase(m_case);
        report.SetTansuiFlag(2);
        m_layout->SetSpace(1200, 0);
        m_layout->SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
        report.PrintCaseName(false, 0);
        report.PrintEnkoCFai(least);
        m_layout->SetEnd();
        QStringList names;
        QString circle, strength;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n)
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks) {
                const QString name = b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString();
                names << name;
                if (name == QStringLiteral("FsPrRuBun.gfm:14"))
                    circle = b.SlotText(1).ToQString().trimmed() + QStringLiteral(" ")
                        + b.SlotText(2).ToQString().trimmed() + QStringLiteral(" ")
                        + b.SlotText(3).ToQString().trimmed();
                if (name == QStringLiteral("CFaiRelay.gfm:3"))
                    strength = b.SlotText(11).ToQString().trimmed() + QStringLiteral(" ")
                        + b.SlotText(3).ToQString().trimmed();
            }
        // The least-Fs circle is the second, the selected one the third.
        const double x = least ? 41 : 44;
        EXPECT_EQ(circle, QStringLiteral("%1 %2 %3").arg(Fixed(x, 33), Fixed(30, 33), Fixed(25, 33))) << least;
        EXPECT_EQ(names.contains(QStringLiteral("CFaiRelay.gfm:3")), bool(least));
        EXPECT_EQ(names.contains(QStringLiteral("EnkoKekka2.gfm:10")), bool(least));
        if (least) {
            EXPECT_EQ(strength, Fixed(6.5, 3) + QStringLiteral(" ") + Fixed(22, 10));
        }
        // The safety-factor part of the circle follows its lead.
        EXPECT_TRUE(names.contains(QStringLiteral("FsPrRuBun.gfm:2"))) << names.join(u' ').toStdString();
        EXPECT_TRUE(
            names.indexOf(QStringLiteral("FsPrRuBun.gfm:14")) < names.indexOf(QStringLiteral("FsPrRuBun.gfm:2")));
    }
}

namespace {

// The Word report of the repeated arcs: the blocks PrintWord wrote for the
// items chosen in the print-items dialog.
class RepeatArcWordTest : public RepeatArcReportTest
{
protected:
    std::vector<CWordLogEntry> WriteWord(int kind, std::initializer_list<int> boxes, const QString& file)
    {
        reportpdf::ChooseRepeatItems(m_script, boxes);
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetCase(m_case);
        EXPECT_EQ(manager.PrintWord(CString(m_dir.filePath(file))), 1) << m_boxes.LastText().ToUtf8();
        return manager.GetLastWordLog();
    }
    static std::vector<std::string> Names(const std::vector<CWordLogEntry>& log)
    {
        std::vector<std::string> out;
        for (const CWordLogEntry& e : log)
            out.push_back(e.block.ToUtf8());
        return out;
    }
    static std::vector<const CWordLogEntry*> Starting(const std::vector<CWordLogEntry>& log, const char* stem)
    {
        std::vector<const CWordLogEntry*> out;
        for (const CWordLogEntry& e : log)
            if (e.block.ToUtf8().rfind(stem, 0) == 0)
                out.push_back(&e);
        return out;
    }
    static std::string Field(const CWordLogEntry& e, const char16_t* name)
    {
        const auto it = e.fields.find(CString(name));
        return it == e.fields.end() ? std::string("<none>") : it->second.ToUtf8();
    }
    // The circles of a 5 x 5 centre grid over two strata with strength,
    // computed in the normal state.
    void ComputeGrid()
    {
        TwoStrata();
        for (int i = 0; i < Cl().GetStratumPropSize(); ++i) {
            Cl().GetStratumProp(i)->m_c = 10;
            Cl().GetStratumProp(i)->m_phi = 25;
        }
        m_set->m_nx = m_set->m_ny = 5;
        m_set->SetDataPtr(m_case, &Cl(), m_arc, m_app->GetRepeatList());
        std::unique_ptr<arn::CRepMesh> mesh = m_set->Calculate();
        ASSERT_NE(mesh, nullptr);
        m_arc->SetResultMesh(std::move(mesh));
        m_case->m_bRepeat = 1;
        m_case->m_nQuake = 0;
    }
    void SetUp() override
    {
        RepeatArcReportTest::SetUp();
        m_caseNameOption = arn::CCase::GetPrintCaseName();
        m_pageNumberOption = arn::CCase::GetPrintPageNum();
    }
    void TearDown() override
    {
        // The program's starting items and the case print options (the
        // dialogs store them too) for the tests after this one.
        reportpdf::ChooseRepeatItems(m_script,
            {CCalcRepeatPrint::IDC_SUMMARY, CCalcRepeatPrint::IDC_CONDITIONS, CCalcRepeatPrint::IDC_THIRD,
                CCalcRepeatPrint::IDC_FOURTH});
        arn::CCase::SetPrintCaseName(m_caseNameOption);
        arn::CCase::SetPrintPageNum(m_pageNumberOption);
        RepeatArcReportTest::TearDown();
    }
    int m_caseNameOption = 0;
    int m_pageNumberOption = 0;
};

const std::string kRepWordLandscape = "ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１";
const std::string kRepWordBreak = "ＳｅｔＲｅｔｕｒｎ";
const std::string kRepWordEnd = "Ｅｎｄ";
const int kRepWordSliceSum = CCalcRepeatPrint::IDC_DETAIL1 + 2;

} // namespace

TEST_F(RepeatArcWordTest, ItemsChooseTheSectionsTheirBreaksAndTheLandscapeSection)
{
    HandResult({{35, 1.2, 10, -9e32, -9e32}, {40, 1.1, 30, -9e32, -9e32}});
    // The slice summary alone: no landscape section, no break.
    auto only = Names(WriteWord(10, {kRepWordSliceSum}, QStringLiteral("slices.docx")));
    EXPECT_EQ(std::count(only.begin(), only.end(), kRepWordLandscape), 0);
    ASSERT_FALSE(only.empty());
    EXPECT_NE(only.front(), kRepWordBreak);
    EXPECT_EQ(only.back(), kRepWordEnd);
    // The summary, then the slice summary in the landscape section in place
    // of a page break.
    auto both = Names(WriteWord(10, {CCalcRepeatPrint::IDC_SUMMARY, kRepWordSliceSum}, QStringLiteral("both.docx")));
    ASSERT_GE(both.size(), 3u);
    EXPECT_EQ(both.front(), "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿０");
    const auto wide = std::find(both.begin(), both.end(), kRepWordLandscape);
    ASSERT_NE(wide, both.end());
    EXPECT_NE(*(wide - 1), kRepWordBreak);
    EXPECT_EQ(both.back(), kRepWordEnd);
    // The list after the summary starts on a page of its own.
    auto list
        = Names(WriteWord(10, {CCalcRepeatPrint::IDC_SUMMARY, CCalcRepeatPrint::IDC_LIST}, QStringLiteral("l.docx")));
    const auto title = std::find(list.begin(), list.end(), "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１");
    ASSERT_NE(title, list.end());
    ASSERT_NE(title, list.begin());
    EXPECT_EQ(*(title - 1), kRepWordBreak);
}

TEST_F(RepeatArcWordTest, TheArcCasesSwitchesChooseThePlainReport)
{
    HandResult({{35, 1.2, 10, -9e32, -9e32}});
    arn::CTaisakukou* works = m_doc->GetTaisakukou();
    ASSERT_NE(works, nullptr);
    struct Switches
    {
        int cfai, crack, option, mode;
    };
    // C-φ with the embankment crack, and any switch under countermeasure
    // mode 16, list the circles of the plain report.
    for (const Switches s : {Switches {1, 1, 0, 0}, Switches {1, 0, 1, 16}, Switches {0, 0, 0, 0}}) {
        m_arc->m_bReverseCalc = s.cfai;
        m_arc->m_bCrackCalc = s.crack;
        m_arc->m_bOtherCalc = s.option;
        works->SetMode(s.mode);
        const auto log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("sw.docx"));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().block.ToUtf8(), "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１") << s.cfai << s.crack << s.option;
        EXPECT_FALSE(Starting(log, "ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿０").empty()) << s.cfai << s.crack << s.option;
        EXPECT_EQ(log.back().block.ToUtf8(), kRepWordEnd);
    }
    m_arc->m_bReverseCalc = m_arc->m_bCrackCalc = m_arc->m_bOtherCalc = 0;
    works->SetMode(0);
}

TEST_F(RepeatArcWordTest, TheCircleTableMarksTheGoverningRowsAndOverflows)
{
    // A normal Pr of -99999.999 cannot be printed, the same seismic Pr can
    // (rounded as the printed list rounds it). The second circle holds both normal extremes and the
    // least seismic Fs.
    HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.7, -99999.999}, {45, 1.3, -99999.999, 0.8, 40}});
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    auto log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("rows.docx"));
    auto rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿７");
    EXPECT_EQ(rows[1]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿ＬＩＮＥ＿０＋１＋１２");
    EXPECT_EQ(rows[2]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿ＬＩＮＥ＿１３");
    EXPECT_EQ(Field(*rows[2], u"ＰｒＮ"), "#########");
    EXPECT_EQ(Field(*rows[1], u"ＰｒＱ"), "-100000.00");
    EXPECT_EQ(Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＨＥＡＤ＿").front()->block.ToUtf8(),
        "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＨＥＡＤ＿６");
    // Seismic only: the seismic values in the normal fields, the marks of
    // the seismic extremes.
    m_case->m_nQuake = 2;
    log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("q.docx"));
    rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Field(*rows[0], u"ＦｓＮ"), Fixed(0.9, 13).toStdString());
    EXPECT_EQ(rows[1]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿１０");
    EXPECT_EQ(rows[2]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿１１");
    // An Fs of exactly 0 cannot be printed.
    m_case->m_nQuake = 0;
    m_arc->GetKey().m_nQuake = 0;
    HandResult({{35, 0.0, 10, -9e32, -9e32}});
    log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("zero.docx"));
    rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Field(*rows[0], u"ＦｓＮ"), "#########");
}

TEST_F(RepeatArcWordTest, EveryPageOfALongListInWordOpensWithItsTitle)
{
    std::vector<std::array<double, 5>> circles;
    for (int i = 0; i < 150; ++i)
        circles.push_back({30.0 + 0.1 * i, 1.2 + 0.001 * i, 10, -9e32, -9e32});
    HandResult(circles);
    m_case->m_nQuake = 0;
    const QString docx = m_dir.filePath(QStringLiteral("long-list.docx"));
    const auto log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("long-list.docx"));
    // Every page the report breaks to opens with the list's title.
    int breaks = 0;
    for (size_t i = 0; i + 1 < log.size(); ++i)
        if (log[i].block.ToUtf8() == kRepWordBreak) {
            ++breaks;
            EXPECT_EQ(log[i + 1].block.ToUtf8(), "ＶＰ＿ＴａｂｌｅＴｉｔｌｅ") << i;
            EXPECT_EQ(Field(log[i + 1], u"ＴａｂｌｅＴｉｔｌｅ"), "繰り返し円弧計算結果一覧") << i;
        }
    EXPECT_GE(breaks, 3);
    // As Word sets the pages: each page with the list's head shows the
    // title, and the breaks are the only ones.
    const QString dir = m_dir.filePath(QStringLiteral("word"));
    QDir().mkpath(dir);
    const QString pdf = testsupport::WordAsPdf(docx, dir);
    const QStringList missing
        = tablepages::PdfPagesWithoutTitle(pdf, QStringLiteral("中心 X"), QStringLiteral("繰り返し円弧計算結果一覧"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    QByteArray info;
    QString why;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &info, &why)) << why.toStdString();
    EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages: +%1\\b").arg(breaks + 1))))
        << info.toStdString();
}

TEST_F(RepeatArcWordTest, TheCircleTableMarksNoRowForAStateNotComputed)
{
    HandResult({{35, 1.2, 10, -9e32, -9e32}, {40, 1.1, 30, -9e32, -9e32}});
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 1;
    const auto log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("blank.docx"));
    const auto rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿７");
    EXPECT_EQ(rows[1]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿ＤＡＴＡ＿ＬＩＮＥ＿０＋１");
}

TEST_F(RepeatArcWordTest, TheLimitsOfTheSlipEndsListEachSwitchWithItsValues)
{
    HandResult({{35, 1.2, 10, -9e32, -9e32}});
    m_case->m_nQuake = 0;
    struct Row
    {
        double left, right, bottom, top;
        const char16_t *bx, *by;
    };
    arn::CRepeateKey& key = m_arc->GetKey();
    for (const Row& r : {Row {10, 50, -9e32, -9e32, u"○", u""}, Row {-9e32, -9e32, 2, 8.5, u"", u"○"},
             Row {10, -9e32, -9e32, 8.5, u"○", u"○"}}) {
        key.m_rangeLeft = r.left;
        key.m_rangeRight = r.right;
        key.m_rangeBottom = r.bottom;
        key.m_rangeTop = r.top;
        const auto text = [](double v, int code) { return v > -1e32 ? Fixed(v, code) : QString(); };
        const std::string trace = QString::fromUtf16(r.bx).toStdString() + "|" + QString::fromUtf16(r.by).toStdString();
        const auto log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("range.docx"));
        const auto word = Starting(log, "ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿１５");
        ASSERT_EQ(word.size(), 1u) << trace;
        EXPECT_EQ(Field(*word[0], u"ｂＸ"), QString::fromUtf16(r.bx).toStdString()) << trace;
        EXPECT_EQ(Field(*word[0], u"ｂＹ"), QString::fromUtf16(r.by).toStdString()) << trace;
        EXPECT_EQ(Field(*word[0], u"Ｘｓｔａｒｔ"), text(r.left, 33).toStdString()) << trace;
        EXPECT_EQ(Field(*word[0], u"Ｘｅｎｄ"), text(r.right, 33).toStdString()) << trace;
        EXPECT_EQ(Field(*word[0], u"Ｙｓｔａｒｔ"), text(r.bottom, 34).toStdString()) << trace;
        EXPECT_EQ(Field(*word[0], u"Ｙｅｎｄ"), text(r.top, 34).toStdString()) << trace;
        // The paper list: the values of a switch that is set.
        const std::vector<RepArcLaid> paper = Blocks(Lay(), "EnkoJouken.gfm", "15");
        ASSERT_EQ(paper.size(), 1u) << trace;
        EXPECT_EQ(paper[0].Slot(1), QString::fromUtf16(r.bx)) << trace;
        EXPECT_EQ(paper[0].Slot(4), QString::fromUtf16(r.by)) << trace;
        EXPECT_EQ(paper[0].Slot(2), text(r.left, 33)) << trace;
        EXPECT_EQ(paper[0].Slot(5), text(r.bottom, 34)) << trace;
        EXPECT_EQ(paper[0].Slot(6), text(r.top, 34)) << trace;
    }
    // No limit: neither list writes the block.
    key.m_rangeLeft = key.m_rangeRight = key.m_rangeBottom = key.m_rangeTop = -9e32;
    EXPECT_TRUE(Starting(
        WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("open.docx")), "ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿１５")
                    .empty());
    EXPECT_TRUE(Blocks(Lay(), "EnkoJouken.gfm", "15").empty());
}

TEST_F(RepeatArcWordTest, AnEmbankmentCrackLineFillsThreeColumnsColumnByColumn)
{
    HandResult({{35, 1.2, 10, -9e32, -9e32}});
    m_arc->m_bCrackCalc = 1;
    m_arc->m_nWeakType = arn::CArcCase::kWeakLine;
    m_arc->m_weakLine.clear();
    for (int i = 0; i < 7; ++i)
        m_arc->m_weakLine.push_back(arn::CDPoint(10.0 + i, 5.0));
    const auto log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("crack.docx"));
    m_arc->m_bCrackCalc = 0;
    const auto rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａ３＿３");
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::array<std::string, 3>> want = {{"1", "4", "7"}, {"2", "5", ""}, {"3", "6", ""}};
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(Field(*rows[r], u"Ｎｏ１"), want[r][0]) << r;
        EXPECT_EQ(Field(*rows[r], u"Ｎｏ２"), want[r][1]) << r;
        EXPECT_EQ(Field(*rows[r], u"Ｎｏ３"), want[r][2]) << r;
    }
    EXPECT_EQ(Field(*rows[2], u"Ｘ３"), "");
    const auto title = Starting(log, "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１");
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(Field(*title.front(), u"Ｔｉｔｌｅ"), "繰り返し円弧(盛土内亀裂)計算結果一覧");
}

TEST_F(RepeatArcWordTest, AComputedRepeatedArcCaseConvertsToPagesWithItsLeastFsAndContour)
{
    ComputeGrid();
    ASSERT_FALSE(HasFatalFailure());
    const double least = m_arc->GetMinFs(false);
    ASSERT_GT(least, 0);
    ASSERT_LT(least, 99999);
    const arn::CRepMeshPoint* critical = nullptr;
    std::vector<const arn::CRepMeshPoint*> rows;
    m_app->GetRepeatList()->GetActiveResult(m_arc, rows);
    for (const arn::CRepMeshPoint* p : rows)
        if (p && p->fs[0] == least)
            critical = p;
    ASSERT_NE(critical, nullptr);
    const auto log = WriteWord(10,
        {CCalcRepeatPrint::IDC_SUMMARY, CCalcRepeatPrint::IDC_CONDITIONS, CCalcRepeatPrint::IDC_LIST,
            CCalcRepeatPrint::IDC_DETAIL1, kRepWordSliceSum},
        QStringLiteral("円弧.docx"));
    const QString docx = m_dir.filePath(QStringLiteral("円弧.docx"));
    QByteArray output;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, m_dir.path(), &output, &error)) << error.toStdString();
    const QString pdf = m_dir.filePath(QStringLiteral("円弧.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << output.toStdString();
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/word-repeat-arc.pdf"));
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error));
    const QString text = QString::fromUtf8(output).remove(u' ');
    // The least Fs rounded to its shown digits, its centre as shown.
    const int fsDigits = arn::CUnitFilter::ValidDigit(13);
    const double scale = std::pow(10.0, fsDigits);
    const QString fsText = QString::number(std::floor(least * scale + 0.5 + 1e-9) / scale, 'f', fsDigits);
    for (const QString& want : {QStringLiteral("繰り返し円弧計算結果一覧"), QStringLiteral("中心範囲1"),
             QStringLiteral("半径の変化範囲"), fsText, Fixed(critical->xc, 33), Fixed(critical->yc, 34)})
        EXPECT_TRUE(text.contains(want)) << want.toStdString() << "\n" << text.toStdString();
    // Every page break and section start opens one page; a break right
    // before a section start merges into it.
    long opens = 0;
    for (size_t i = 0; i < log.size(); ++i) {
        const std::string b = log[i].block.ToUtf8();
        const bool section = b.rfind("ＶＰ＿ＳＥＣＴＩＯＮ＿", 0) == 0;
        const bool merged = b == kRepWordBreak && i + 1 < log.size()
            && log[i + 1].block.ToUtf8().rfind("ＶＰ＿ＳＥＣＴＩＯＮ＿", 0) == 0;
        opens += (section || (b == kRepWordBreak && !merged)) ? 1 : 0;
    }
    // Sections that fill their pages may open more of them.
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &output, &error));
    const QRegularExpressionMatch pages
        = QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(QString::fromUtf8(output));
    ASSERT_TRUE(pages.hasMatch()) << output.toStdString();
    EXPECT_GE(pages.captured(1).toLong(), opens + 1) << opens;
    // The contour figure is drawn, not white.
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfimages"),
        {QStringLiteral("-png"), pdf, m_dir.filePath(QStringLiteral("img"))}, &output, &error));
    bool inked = false;
    for (const QString& name : QDir(m_dir.path()).entryList({QStringLiteral("img-*.png")})) {
        const QImage image(m_dir.filePath(name));
        for (int y = 0; y < image.height() && !inked; y += 3)
            for (int x = 0; x < image.width() && !inked; x += 3)
                inked = (image.pixel(x, y) & 0xffffff) != 0xffffff;
    }
    EXPECT_TRUE(inked);
}

TEST_F(RepeatArcWordTest, TheCPhiItemsShowTheLeastCircleWithItsGraphAndTheSelectedOne)
{
    ComputeGrid();
    ASSERT_FALSE(HasFatalFailure());
    m_arc->m_bReverseCalc = 1;
    m_arc->m_adoptC = 12.5;
    m_arc->m_adoptPhi = 20;
    m_arc->m_adoptTanPhi = 0.364;
    const arn::CRepMeshPoint* least = m_arc->GetResultMesh()->GetAt(m_arc->GetMinFsMeshPoint());
    ASSERT_NE(least, nullptr);
    auto chooseCFai = [this](std::initializer_list<int> boxes) {
        reportpdf::ChoosePrintItems<CArcReversePrintDlg>(m_script, boxes);
    };
    chooseCFai({CArcReversePrintDlg::IDC_THIRD, CArcReversePrintDlg::IDC_FOURTH});
    ASSERT_EQ(CArcReversePrintDlg::IsPrint(2), 1);
    ASSERT_EQ(CArcReversePrintDlg::IsPrint(3), 1);
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 10);
    manager.SetCase(m_case);
    ASSERT_EQ(manager.PrintWord(CString(m_dir.filePath(QStringLiteral("cfai.docx")))), 1)
        << m_boxes.LastText().ToUtf8();
    const auto& log = manager.GetLastWordLog();
    const std::vector<std::string> names = Names(log);
    const std::vector<std::string> head
        = {"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１", "ＶＰ＿ＣＦａｉＣａｓｅ＿８", "ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿１０",
            "ＶＰ＿Ｇｙｏｋａｎ＿１", "ＶＰ＿ＣＦａｉＲｅｌａｙ＿３", kRepWordBreak, "ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿１４"};
    ASSERT_GE(names.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + long(head.size())), head);
    EXPECT_EQ(Field(log[0], u"Ｔｉｔｌｅ"), "C、φ逆計算");
    EXPECT_EQ(log[2].pictures, std::vector<CString> {CString("ARC_C_PHI")});
    EXPECT_EQ(Field(log[4], u"Ｃ"), "12.50");
    // The centre's y takes the digits of x.
    EXPECT_EQ(Field(log[6], u"Ｙ"), Fixed(least->yc, 33).toStdString());
    EXPECT_EQ(Field(log[6], u"Ｒ"), Fixed(least->r, 33).toStdString());
    // Without a selected circle the second item opens its page and writes
    // nothing more.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], kRepWordBreak);
    EXPECT_EQ(names.back(), kRepWordEnd);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿１４"), 1);
    m_arc->m_bReverseCalc = 0;
    chooseCFai({CArcReversePrintDlg::IDC_SUMMARY, CArcReversePrintDlg::IDC_CONDITIONS, CArcReversePrintDlg::IDC_THIRD,
        CArcReversePrintDlg::IDC_FOURTH});
}

TEST_F(RepeatArcWordTest, TheAnchorOptionListsTheCirclesOnlyWithItsDriver)
{
    HandResult({{35, 1.2, 10, -9e32, -9e32}});
    m_arc->m_bOtherCalc = 1;
    arn::CTaisakukou* works = m_doc->GetTaisakukou();
    arn::CAnchorPrintFlag& flags = arn::CAnchorDriver::printFlag;
    const arn::CAnchorPrintFlag saved = flags;
    flags = arn::CAnchorPrintFlag();
    flags.stablePrint = 0;
    flags.repeatListPrint = 1;
    flags.inputInfoPrint = 1;
    struct Row
    {
        int mode;
        bool listed;
    };
    // Without the works (mode 0) the Word report is the plain repeated-arc
    // report, as the printed one is, whatever the arc settings say.
    for (const Row r : {Row {22, true}, Row {0, false}}) {
        works->SetMode(r.mode);
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetCase(m_case);
        ASSERT_EQ(manager.PrintWord(CString(m_dir.filePath(QStringLiteral("anchor.docx")))), 1);
        const auto& log = manager.GetLastWordLog();
        std::vector<const CWordLogEntry*> titles;
        for (const CWordLogEntry* t : Starting(log, "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"))
            if (Field(*t, u"Ｔｉｔｌｅ") == "アンカー力を考慮した繰り返し円弧計算結果一覧")
                titles.push_back(t);
        EXPECT_EQ(titles.size(), r.listed ? 1u : 0u) << r.mode;
        if (r.listed) {
            // The coordinates follow on a page of their own.
            EXPECT_NE(std::find_if(log.begin(), log.end(),
                          [](const CWordLogEntry& e) { return e.block.ToUtf8() == kRepWordBreak; }),
                log.end());
        }
        EXPECT_EQ(log.back().block.ToUtf8(), kRepWordEnd);
    }
    flags = saved;
    works->SetMode(-1);
    m_arc->m_bOtherCalc = 0;
}

namespace {

// The Word circle tables of an anchor or geotextile search: hand-made
// circles with their Fs with the works and the works' two force parts.
class RepeatArcWordWorksTest : public RepeatArcWordTest
{
protected:
    void TearDown() override
    {
        ReleaseWorks(m_savedKind);
        m_arc->m_bOtherCalc = 0;
        arn::CAnchorDriver::printFlag = m_savedFlags;
        RepeatArcWordTest::TearDown();
    }
    // Three circles; per circle: works' Fs normal and seismic, P cos normal
    // and seismic, P sin normal and seismic.
    arn::CAnchorData& WordWorks(int mode, int kind, const std::vector<std::array<double, 6>>& values)
    {
        HandResult({{35, 1.2, 10, 0.9, 5}, {40, 1.1, 30, 0.8, 45}, {45, 1.1, 20, 0.85, 45}});
        if (!values.empty())
            WorksValues(values);
        m_arc->m_bOtherCalc = 1;
        // The circle list alone.
        arn::CAnchorPrintFlag& flags = arn::CAnchorDriver::printFlag;
        flags = arn::CAnchorPrintFlag();
        flags.stablePrint = flags.sigmaVPrint = flags.inputInfoPrint = 0;
        flags.repeatListPrint = 1;
        return Works(mode, kind);
    }
    std::vector<CWordLogEntry> WorksTable(int quake, const QString& file)
    {
        m_case->m_nQuake = quake;
        m_arc->GetKey().m_nQuake = quake ? 1 : 0;
        return WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, file);
    }
    // The block names from the first one starting with stem to the end.
    static std::vector<std::string> From(const std::vector<CWordLogEntry>& log, const char* stem)
    {
        std::vector<std::string> names = Names(log);
        const auto it
            = std::find_if(names.begin(), names.end(), [stem](const std::string& n) { return n.rfind(stem, 0) == 0; });
        return std::vector<std::string>(it, names.end());
    }
    int m_savedKind = arn::CAnchorDriver::Get().m_nKind;
    arn::CAnchorPrintFlag m_savedFlags = arn::CAnchorDriver::printFlag;
};

const std::vector<std::array<double, 6>> kRepWordWorks
    = {{1.4, 1.1, 12, 14, 3, 4}, {1.3, 1.0, 20, 22, 5, 6}, {100000, 1.0, 7, 8, 0, 0}};

} // namespace

TEST_F(RepeatArcWordWorksTest, TheAnchorTableListsTheWorksFsForcesAndMarks)
{
    arn::CAnchorData& data = WordWorks(22, arn::CAnchorDriver::kCheck, kRepWordWorks);
    data.m_nEffect = 0; // pulling only
    auto log = WorksTable(1, QStringLiteral("anchor.docx"));
    // Both seismic extremes (Pr 45, Fs with anchors 1.0) in the last two
    // circles; the contour of the least Fs closes the table.
    EXPECT_EQ(From(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿"),
        (std::vector<std::string> {"ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＨＥＡＤ＿３",
            "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿４",
            "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿１１＋２",
            "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿１１＋２",
            "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＦＯＯＴ＿５", "ＶＰ＿ＥｎｋｏＫｅｋｋａ＿９", kRepWordEnd}));
    auto rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Field(*rows[0], u"ａｎｃＦｓＮ"), Fixed(1.4, 13).toStdString());
    EXPECT_EQ(Field(*rows[0], u"ａｎｃＦｓＱ"), Fixed(1.1, 13).toStdString());
    EXPECT_EQ(Field(*rows[0], u"ＦｓＱ"), Fixed(0.9, 13).toStdString());
    EXPECT_EQ(Field(*rows[0], u"Ｐｃｏｓ"), Fixed(12, 39).toStdString());
    EXPECT_EQ(Field(*rows[0], u"Ｐｓｉｎ"), "-");
    EXPECT_EQ(Field(*rows[1], u"ＰｒＱ"), Fixed(45, 25).toStdString());
    EXPECT_EQ(Field(*rows[2], u"ａｎｃＦｓＮ"), "#########");

    // Seismic only: the seismic values take the normal fields.
    log = WorksTable(2, QStringLiteral("anchorq.docx"));
    rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Field(*rows[0], u"ＦｓＮ"), Fixed(0.9, 13).toStdString());
    EXPECT_EQ(Field(*rows[0], u"ＰｒＮ"), Fixed(5, 25).toStdString());
    EXPECT_EQ(Field(*rows[0], u"ａｎｃＦｓＮ"), Fixed(1.1, 13).toStdString());
    EXPECT_EQ(Field(*rows[0], u"ａｎｃＦｓＱ"), "");

    // Another kind, tightening only, normal state: its own blocks and the
    // least normal Fs with the anchors (1.3, second circle) shaded.
    arn::CAnchorDriver::Get().m_nKind = arn::CAnchorDriver::kOrder;
    data.m_nEffect = 1;
    log = WorksTable(0, QStringLiteral("order.docx"));
    rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＨＥＡＤ＿").front()->block.ToUtf8(),
        "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＨＥＡＤ＿６");
    EXPECT_EQ(rows[0]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿７");
    EXPECT_EQ(rows[1]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿ＬＩＮＥ＿１４");
    EXPECT_EQ(Field(*rows[0], u"Ｐｃｏｓ"), "-");
    EXPECT_EQ(Field(*rows[0], u"Ｐｓｉｎ"), Fixed(3, 39).toStdString());

    // With the driver left on no record, as after a site was opened, the
    // report is still of the works' anchors, as the printed one is (their
    // check); out of the anchor mode there is no table.
    arn::CAnchorDriver::Get().SetData(nullptr, nullptr, nullptr);
    log = WorksTable(0, QStringLiteral("unbound.docx"));
    rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Field(*rows[1], u"ａｎｃＦｓＮ"), Fixed(1.3, 13).toStdString());
    EXPECT_EQ(arn::CAnchorDriver::Get().GetData(), nullptr) << "the driver gets its binding back";
    m_doc->GetTaisakukou()->SetMode(-1);
    log = WorksTable(0, QStringLiteral("none.docx"));
    EXPECT_TRUE(Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿").empty());
}

TEST_F(RepeatArcWordWorksTest, TheAnchorTableReadsTheCirclesOfTheWorksSearch)
{
    arn::CAnchorData& data = WordWorks(22, arn::CAnchorDriver::kCheck, kRepWordWorks);
    data.m_nEffect = 0; // pulling only
    SplitWorksSearch(data);
    const auto log = WorksTable(1, QStringLiteral("split.docx"));
    const auto rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Field(*rows[0], u"ａｎｃＦｓＮ"), Fixed(1.4, 13).toStdString());
    EXPECT_EQ(Field(*rows[0], u"ａｎｃＦｓＱ"), Fixed(1.1, 13).toStdString());
    EXPECT_EQ(Field(*rows[0], u"Ｐｃｏｓ"), Fixed(12, 39).toStdString());
    // Both seismic extremes (Pr 45, Fs with anchors 1.0) in the last two circles.
    EXPECT_EQ(rows[1]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿１１＋２");
    EXPECT_EQ(rows[2]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＤＡＴＡ＿１１＋２");
}

TEST_F(RepeatArcWordWorksTest, ALongAnchorTableBreaksWithFootAndHead)
{
    std::vector<std::array<double, 5>> circles;
    for (int i = 0; i < 60; ++i)
        circles.push_back({30.0 + i, 1.2, 10, 0.9, 5});
    WordWorks(22, arn::CAnchorDriver::kCheck, {});
    HandResult(circles);
    const auto names = From(WorksTable(0, QStringLiteral("long.docx")), "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿");
    const auto brk = std::find(names.begin(), names.end(), kRepWordBreak);
    ASSERT_NE(brk, names.end());
    EXPECT_EQ(*(brk - 1), "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＦＯＯＴ＿５");
    EXPECT_EQ(*(brk + 1), "ＶＰ＿ＴａｂｌｅＴｉｔｌｅ");
    EXPECT_EQ(*(brk + 2), "ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿ＨＥＡＤ＿３");
    // After the break the list's title line and the head's 3 lines: rows
    // on lines 4 to 38 (a row needs 2 lines below 41 for itself and the
    // foot), 35 rows.
    const auto next = std::find(brk + 1, names.end(), kRepWordBreak);
    ASSERT_NE(next, names.end());
    EXPECT_EQ(next - brk - 4, 35);
}

TEST_F(RepeatArcWordWorksTest, GeotextileTablesFollowTheSeismicMode)
{
    WordWorks(24, arn::CAnchorDriver::kGeotext,
        {{1.4, 1.1, 12, 14, 3, 4}, {1.3, 1.0, 20, 22, -9e32, 6}, {1.5, 1.2, 7, 8, 0, 0}});
    const char* const title = "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１";
    const std::string seismicTitle = "ジオテキスタイルを考慮した繰り返し円弧計算結果一覧 (地震時)";
    auto log = WorksTable(1, QStringLiteral("geo1.docx"));
    // The head reads as the paper's: the names over their units, no empty
    // row between them.
    const QStringList head
        = testsupport::WordTableRows(m_dir.filePath(QStringLiteral("geo1.docx")), QStringLiteral("引張力T"));
    EXPECT_EQ(head.join(u'|').toStdString(), "No中心 X中心 Y半径 RFsPr対策後Fs引張力T深さ|(m)(m)(m)(kN/m)(kN/m)(m)");
    auto rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 6u);
    // Normal: the P cos column holds P cos + P sin; a blank P sin counts as
    // none. Both normal extremes (Pr 30, Fs 1.3) in the second circle.
    EXPECT_EQ(Field(*rows[0], u"Ｐｃｏｓ"), Fixed(15, 39).toStdString());
    // One tensile force column as on paper: no P sin of its own.
    EXPECT_EQ(Field(*rows[0], u"Ｐｓｉｎ"), "<none>");
    EXPECT_EQ(Field(*rows[1], u"Ｐｃｏｓ"), Fixed(20, 39).toStdString());
    EXPECT_EQ(Field(*rows[0], u"ａｎｃＦｓＮ"), Fixed(1.4, 13).toStdString());
    EXPECT_EQ(rows[1]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿１１＋２");
    // Seismic, after a break and its own title.
    EXPECT_EQ(Field(*rows[3], u"ＦｓＮ"), Fixed(0.9, 13).toStdString());
    EXPECT_EQ(Field(*rows[3], u"Ｐｃｏｓ"), Fixed(18, 39).toStdString());
    EXPECT_EQ(Field(*rows[4], u"ＰｒＮ"), Fixed(45, 25).toStdString());
    EXPECT_EQ(rows[3]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿４");
    // Seismic extremes: Pr 45 in the last two circles, Fs 1.0 in the second.
    EXPECT_EQ(rows[4]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿１１＋２");
    EXPECT_EQ(rows[5]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿１１");
    auto names = From(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿");
    const auto foot = std::find(names.begin(), names.end(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＦＯＯＴ＿５");
    ASSERT_NE(foot, names.end());
    // The normal contour does not fit under the table: a break before its
    // frame, on a page under the list's title; then the break before the
    // seismic title.
    const std::vector<std::string> afterFoot(foot + 1, foot + 6);
    EXPECT_EQ(afterFoot,
        (std::vector<std::string> {
            kRepWordBreak, "ＶＰ＿ＴａｂｌｅＴｉｔｌｅ", "ＶＰ＿ＥｎｋｏＫｅｋｋａ４＿１２", kRepWordBreak, title}));
    const auto titles = Starting(log, title);
    EXPECT_EQ(Field(*titles.back(), u"Ｔｉｔｌｅ"), seismicTitle);
    EXPECT_EQ(Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａ４＿１３").size(), 1u);

    struct Mode
    {
        int quake;
        size_t rows;
        bool seismicTitle;
    };
    for (const Mode m : {Mode {2, 3, false}, Mode {0, 3, false}}) {
        log = WorksTable(m.quake, QStringLiteral("geo.docx"));
        rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿");
        ASSERT_EQ(rows.size(), m.rows) << m.quake;
        EXPECT_EQ(Field(*rows[0], u"ＦｓＮ"), Fixed(m.quake ? 0.9 : 1.2, 13).toStdString()) << m.quake;
        bool any = false;
        for (const CWordLogEntry* t : Starting(log, title))
            any = any || Field(*t, u"Ｔｉｔｌｅ") == seismicTitle;
        EXPECT_EQ(any, m.seismicTitle) << m.quake;
        EXPECT_EQ(
            Starting(log, m.quake ? "ＶＰ＿ＥｎｋｏＫｅｋｋａ４＿１３" : "ＶＰ＿ＥｎｋｏＫｅｋｋａ４＿１２").size(),
            1u);
    }
}

// In Word as on paper: the seismic verdicts of the summary and of their
// own page name the seismic state's least circle with the layers; the
// summary's note stands in its block, under its verdicts.
TEST_F(RepeatArcWordWorksTest, AVerdictNamesTheStatesLeastCircleWhenItRestsOnAnother)
{
    // The fixture's circles are those of the paper test.
    arn::CAnchorData& data = WordWorks(24, arn::CAnchorDriver::kGeotext, GeotextVerdictWorks(1.15));
    KeepGeotextVerdictOnTheFirstCircle(data);
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    arn::CAnchorDriver::printFlag.repeatListPrint = 0;
    m_case->m_nQuake = 1;
    m_arc->GetKey().m_nQuake = 0;
    // Each line indented by a full-width blank, as the page's others.
    const std::string head = "　※ 地震時の対策後 Fs が最小の円弧は、上の判定の円弧と異なる。";
    const std::string circle = QStringLiteral("　　 中心 X = %1、Y = %2、半径 R = %3：対策後 Fs = %4 ≧ %5 … OK")
                                   .arg(Fixed(40, 33), Fixed(30, 33), Fixed(25, 33), Fixed(1.15, 13), Fixed(1, 13))
                                   .toStdString();
    const char* const summaryBlock = "ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ１＿１２";
    const char* const noteBlock = "ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＮｏｔｅ";
    std::vector<CWordLogEntry> log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("note.docx"));
    std::vector<const CWordLogEntry*> summary = Starting(log, summaryBlock);
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(Field(*summary[0], u"Ｎｏｔｅ１"), head);
    EXPECT_EQ(Field(*summary[0], u"Ｎｏｔｅ２"), circle);
    EXPECT_EQ(Field(*summary[0], u"Ｎｏｔｅ３"), "");
    // The judgement page's note follows the seismic page's last block.
    const std::vector<std::string> names = Names(log);
    const auto note = std::find(names.begin(), names.end(), noteBlock);
    ASSERT_NE(note, names.end());
    EXPECT_EQ(std::count(names.begin(), names.end(), noteBlock), 1);
    EXPECT_EQ(*(note - 1), "ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ３＿７");
    EXPECT_EQ(std::count(names.begin(), note, "ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ３＿４"), 2);
    const CWordLogEntry& judged = log[size_t(note - names.begin())];
    EXPECT_EQ(Field(judged, u"Ｎｏｔｅ１"), head);
    EXPECT_EQ(Field(judged, u"Ｎｏｔｅ２"), circle);

    // Equal to the printed decimals: no note.
    WorksValues(GeotextVerdictWorks(1.3004));
    log = WriteWord(10, {CCalcRepeatPrint::IDC_LIST}, QStringLiteral("nonote.docx"));
    summary = Starting(log, summaryBlock);
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(Field(*summary[0], u"Ｎｏｔｅ１"), "");
    EXPECT_TRUE(Starting(log, noteBlock).empty());
}

TEST_F(RepeatArcWordWorksTest, AGeotextileStateNotComputedMarksNoRow)
{
    const double b = -9e32;
    WordWorks(24, arn::CAnchorDriver::kGeotext, {{1.4, b, 12, b, 3, b}, {1.3, b, 20, b, 5, b}, {1.5, b, 7, b, 0, b}});
    for (arn::CRepMeshPoint& p : m_arc->GetResultMesh()->m_points)
        p.fs[1] = p.pr[1] = b;
    // Both states asked for, the seismic one not computed: the normal list
    // alone, still marking its extremes (Pr 30, Fs 1.3, second circle).
    auto log = WorksTable(1, QStringLiteral("geoblank.docx"));
    auto rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿１１＋２");
    for (const CWordLogEntry* t : Starting(log, "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"))
        EXPECT_EQ(Field(*t, u"Ｔｉｔｌｅ").find("(地震時)"), std::string::npos);
    // Seismic only: its list, no row marked.
    log = WorksTable(2, QStringLiteral("geoblank2.docx"));
    rows = Starting(log, "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿");
    ASSERT_EQ(rows.size(), 3u);
    for (const CWordLogEntry* r : rows)
        EXPECT_EQ(r->block.ToUtf8(), "ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿ＤＡＴＡ＿４");
}
