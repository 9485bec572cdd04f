// The Word reports of the site's input (every shape, load, boring and
// stratum) and of the slope-frame load, written through PrintWord and read
// back from the document: its paragraphs, table rows and page breaks in
// order.
#include "common/TestSupport.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "report/PrnManager.h"
#include "tarvis8/output/SiteInputFixture.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// One line of the document: a paragraph's text, a table row's cells, or a
// page break.
struct WordInputLine
{
    enum Kind { Para, Row, Page } kind = Para;
    QStringList cells;
    QString Text() const { return cells.join(u'|'); }
};

std::vector<WordInputLine> WordInputLines(const QByteArray& xml)
{
    std::vector<WordInputLine> lines;
    QXmlStreamReader r(xml);
    int tableDepth = 0;
    QString text;
    QStringList cells;
    while (!r.atEnd()) {
        r.readNext();
        const QStringView name = r.qualifiedName();
        if (r.isStartElement()) {
            if (name == u"w:tbl")
                ++tableDepth;
            else if (name == u"w:tr")
                cells.clear();
            else if (name == u"w:tc" || (name == u"w:p" && tableDepth == 0))
                text.clear();
            else if (name == u"w:t")
                text += r.readElementText();
            else if (name == u"w:tabs")
                r.skipCurrentElement(); // tab stops, no text
            else if (name == u"w:tab")
                text += u'\t';
            else if (name == u"w:br" && r.attributes().value(QStringLiteral("w:type")) == QStringLiteral("page"))
                lines.push_back({WordInputLine::Page, {}});
        } else if (r.isEndElement()) {
            if (name == u"w:tbl")
                --tableDepth;
            else if (name == u"w:tc")
                cells << text;
            else if (name == u"w:tr")
                lines.push_back({WordInputLine::Row, cells});
            else if (name == u"w:p" && tableDepth == 0 && !text.isEmpty())
                lines.push_back({WordInputLine::Para, {text}});
        }
    }
    return lines;
}

class WordInputReportTest : public SiteInputFixture
{
protected:
    QByteArray Write(int kind, const QString& file)
    {
        OpenCase();
        m_docx = m_dir.filePath(file);
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetCase(m_case);
        m_boxes.Clear();
        EXPECT_EQ(manager.PrintWord(CString(m_docx)), 1) << m_boxes.LastText().ToUtf8();
        EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力は完了しました。"));
        QByteArray out;
        QString error;
        EXPECT_TRUE(testsupport::RunTool(
            QStringLiteral("unzip"), {QStringLiteral("-p"), m_docx, QStringLiteral("word/document.xml")}, &out, &error))
            << error.toStdString();
        return out;
    }
    // The rows that follow the paragraph first holding the text, up to the
    // next paragraph; page breaks and repeated heads are kept.
    static std::vector<WordInputLine> After(const std::vector<WordInputLine>& lines, const QString& text)
    {
        std::vector<WordInputLine> out;
        bool in = false;
        for (const WordInputLine& l : lines) {
            if (l.kind == WordInputLine::Para) {
                if (in)
                    break;
                in = l.Text().contains(text);
                continue;
            }
            if (in)
                out.push_back(l);
        }
        return out;
    }
    // The document converted by LibreOffice, as text with form feeds
    // between the pages.
    QString PdfText(const QString& name)
    {
        QByteArray output;
        QString error;
        EXPECT_TRUE(testsupport::OfficeToPdf(m_docx, m_dir.path(), &output, &error)) << error.toStdString();
        m_pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFile::exists(m_pdf)) << output.toStdString();
        EXPECT_TRUE(testsupport::RunTool(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), m_pdf, QStringLiteral("-")}, &output, &error))
            << error.toStdString();
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/") + name + QStringLiteral(".pdf"));
        return QString::fromUtf8(output);
    }

    QString m_docx;
    QString m_pdf;
};

std::vector<std::pair<double, double>> WordInputPoints(int n)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < n; ++i)
        points.emplace_back(i, 20 - i * 0.5);
    return points;
}

} // namespace

TEST_F(WordInputReportTest, EveryShapeLoadBoringAndStratumIsListedWithItsValues)
{
    // A remark-like name that needs escaping and a load name that the
    // report hands over as it is both come back whole.
    AddShape(arn::kTerrain, u"A&B <c>", WordInputPoints(11));
    auto* face = static_cast<arn::CSpSlideFace*>(AddShape(arn::kSlideFace, u"すべり", WordInputPoints(6)));
    face->SetStrengthSize(6);
    face->SetStrengthType(3, 4);
    AddShape(arn::kWaterLevel, u"水位", {{0, 15}, {10, 12}});
    arn::CSpOverLoad* seismicOnly = AddLoad(u"x'y", arn::CSpOverLoad::kBunpu);
    seismicOnly->m_x1 = 1, seismicOnly->m_x2 = 4, seismicOnly->m_q1 = seismicOnly->m_q2 = 10;
    seismicOnly->m_bNormal = 0, seismicOnly->m_bAddResist = 0;
    arn::CSpOverLoad* force = AddLoad(u"抑止", arn::CSpOverLoad::kArbit);
    force->m_arbitS[0] = 50, force->m_bArbitHead = 0, force->m_x1 = 2, force->m_bSeismic = 0;
    auto* boring = static_cast<arn::CSpBoring*>(Cl().CreateShape(arn::kBoring, CString(u"B-1")));
    boring->m_x = 3, boring->m_collar = 18, boring->m_depth = 10, boring->m_waterDepth = 2.5;
    boring->m_strata[2] = 6; // the fifth depth slot: the boundary of stratum 3
    auto* bare = static_cast<arn::CSpBoring*>(Cl().CreateShape(arn::kBoring, CString(u"B-2")));
    bare->m_x = 8, bare->m_collar = 16;
    arn::CStratumProp* prop = Cl().AddNewStratumProp();
    prop->m_name = CString(u"粘土<1>");
    prop->m_gammaT = 17.456, prop->m_gammaSat = 18.999, prop->m_c = 12.3, prop->m_phi = 45;

    const QByteArray xml = Write(100, QStringLiteral("入力.docx"));
    const std::vector<WordInputLine> lines = WordInputLines(xml);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().Text(), QStringLiteral("入力全データ"));
    EXPECT_FALSE(xml.contains("{{"));

    // 11 points: three columns of 4, 4 and 3 rows, numbered down each column.
    const std::vector<WordInputLine> terrain = After(lines, QStringLiteral("A&B <c>"));
    ASSERT_EQ(terrain.size(), 5u);
    EXPECT_EQ(terrain[0].Text(), QStringLiteral("No|X (m)|Y (m)|No|X (m)|Y (m)|No|X (m)|Y (m)"));
    EXPECT_EQ(terrain[1].Text(), QStringLiteral("1|0.000|20.000|5|4.000|18.000|9|8.000|16.000"));
    EXPECT_EQ(terrain[3].Text(), QStringLiteral("3|2.000|19.000|7|6.000|17.000|11|10.000|15.000"));
    EXPECT_EQ(terrain[4].Text(), QStringLiteral("4|3.000|18.500|8|7.000|16.500|||"));
    EXPECT_TRUE(xml.contains("A&amp;B &lt;c&gt;"));

    // 6 slip points: two columns of three with segment shape and strength.
    const std::vector<WordInputLine> slip = After(lines, QStringLiteral("すべり"));
    ASSERT_EQ(slip.size(), 5u);
    EXPECT_EQ(slip[2].Text(), QStringLiteral("1|0.000|20.000|直線|地層値|4|3.000|18.500|直線|指定1"));
    EXPECT_EQ(slip[4].Text(), QStringLiteral("3|2.000|19.000|直線|地層値|6|5.000|17.500|直線|地層値"));

    // The load used only in the seismic state is listed only there; the
    // force of the normal state by its position.
    QStringList heads;
    for (const WordInputLine& l : lines)
        if (l.kind == WordInputLine::Para && l.Text().contains(QStringLiteral("（")))
            heads << l.Text();
    EXPECT_EQ(heads, (QStringList {QStringLiteral("分布荷重　（地震時）"), QStringLiteral("任意抑止力　（常時）")}));
    const std::vector<WordInputLine> dist = After(lines, QStringLiteral("分布荷重"));
    ASSERT_EQ(dist.size(), 3u);
    EXPECT_EQ(dist[2].Text(), QStringLiteral("x'y|1.000|4.000|10.00|10.00|○|"));
    const std::vector<WordInputLine> arbit = After(lines, QStringLiteral("任意抑止力"));
    ASSERT_EQ(arbit.size(), 3u);
    EXPECT_EQ(arbit[2].Text(), QStringLiteral("抑止|2.000|50.00|-|○|○"));

    // Borings: the depths in slot order, the fifth slot labelled stratum 3;
    // a boring without depths has one row.
    const std::vector<WordInputLine> borings = After(lines, QStringLiteral("ボーリング"));
    // The strata that follow do not fit below them (39 lines used).
    ASSERT_EQ(borings.size(), 6u);
    EXPECT_EQ(borings[5].kind, WordInputLine::Page);
    EXPECT_EQ(borings[2].Text(), QStringLiteral("B-1|3.000|18.000|10.000|2.500|水位"));
    EXPECT_EQ(borings[3].Text(), QStringLiteral("||||6.000|地層3"));
    EXPECT_EQ(borings[4].Text(), QStringLiteral("B-2|8.000|16.000|||"));

    // Strata: unit weights rounded as printed, tan 45° = 1; water's unit weight
    // follows; no strength-increase table without a stratum using it.
    const std::vector<WordInputLine> strata = After(lines, QStringLiteral("地層"));
    ASSERT_FALSE(strata.empty());
    const QString last = strata.back().Text();
    EXPECT_TRUE(last.endsWith(QStringLiteral("|粘土<1>||17.46|19.00|12.30|45.00|1.000"))) << last.toStdString();
    EXPECT_TRUE(xml.contains("水の単位体積重量"));
    EXPECT_FALSE(xml.contains("強度増加係数"));
}

TEST_F(WordInputReportTest, AListLongerThanThePageBreaksAndRepeatsItsHead)
{
    // 120 points: three columns of 40 rows. The title's 3 lines and the
    // list's 44 do not fit: the list opens a page, holds 38 rows under
    // its name and head (40 lines), then the head and the last 2 rows.
    AddShape(arn::kTerrain, u"長い地形", WordInputPoints(120));
    AddShape(arn::kSlideFace, u"すべり", WordInputPoints(2));
    const std::vector<WordInputLine> lines = WordInputLines(Write(100, QStringLiteral("長い.docx")));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1].kind, WordInputLine::Page);
    EXPECT_EQ(lines[2].Text(), QStringLiteral("長い地形"));
    const std::vector<WordInputLine> list = After(lines, QStringLiteral("長い地形"));
    ASSERT_EQ(list.size(), 1u + 38 + 1 + 1 + 2);
    EXPECT_EQ(list[38].cells.value(0), QStringLiteral("38"));
    EXPECT_EQ(list[39].kind, WordInputLine::Page);
    EXPECT_EQ(list[40].Text(), list[0].Text());
    EXPECT_EQ(list[42].Text(), QStringLiteral("40|39.000|0.500|80|79.000|-19.500|120|119.000|-39.500"));
}

TEST_F(WordInputReportTest, ALoadTableOpensAPageWhenItsFirstRowWouldNotFitUnderItsHead)
{
    // Title 3, 72 terrain points in 24 rows (+ 3 lines), a 2-point slip
    // (+ 6): 36 lines. A one-load table passes the room test (36 + 1 + 4
    // = 41) but its row would need line 42 under the head: the whole table
    // opens the next page, with no head or foot left behind.
    AddShape(arn::kTerrain, u"地形", WordInputPoints(72));
    AddShape(arn::kSlideFace, u"すべり", WordInputPoints(2));
    arn::CSpOverLoad* point = AddLoad(u"集中", arn::CSpOverLoad::kSyutyu);
    point->m_x1 = 2, point->m_q1 = 5, point->m_bSeismic = 0;
    const std::vector<WordInputLine> lines = WordInputLines(Write(100, QStringLiteral("集中.docx")));
    int pages = 0, feet = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        pages += lines[i].kind == WordInputLine::Page;
        feet += lines[i].Text().startsWith(u'※');
        if (lines[i].Text() == QStringLiteral("集中荷重　（常時）")) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(lines[i - 1].kind, WordInputLine::Page);
        }
    }
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(feet, 1);
}

TEST_F(WordInputReportTest, TheFrameSheetShowsTheFramesLoad)
{
    arn::CShape* terrain = AddShape(arn::kTerrain, u"のり面", {{0, 10}, {3, 6}, {6, 6}});
    AddShape(arn::kSlideFace, u"すべり", WordInputPoints(3));
    OpenCase();
    arn::CSpOverLoad* load = AddLoad(u"のり枠", arn::CSpOverLoad::kBunpu);
    load->m_x1 = 0;
    load->m_wakuB = load->m_wakuH = 300;
    load->m_wakuLx = load->m_wakuLy = 2;
    load->m_wakuGammaC = 24;
    load->m_wakuHe = 50, load->m_wakuGammaE = 18;
    load->m_pWakuTerrain = terrain;
    Cl().SetEditable(arn::kOverLoad, Cl().GetShapeSize(arn::kOverLoad) - 1);

    struct Row
    {
        int fill;
        double x2;
        const char16_t* span; // the span weight's line
        const char16_t* q1;
        const char16_t* q2;
    };
    // tw = 0.3·0.3·(2 + 2 − 0.3)·24 = 7.992, with the infill
    // + 1.7·1.7·0.05·18 = 2.601: 10.593. le = 5 (the slope from 0 to 3),
    // wd = 3: q1 = tw / 4, q2 = q1·5 / 3. A range of no width has no load.
    const Row rows[] = {
        {0, 3, u"= 7.992 (kN)", u"1.998", u"3.33"},
        {1, 3, u"= 10.593 (kN)", u"2.648", u"4.41"},
        {0, 0, u"= 7.992 (kN)", u"-", u"-"},
    };
    for (const Row& r : rows) {
        load->m_bWakuFill = r.fill;
        load->m_x2 = r.x2;
        const QByteArray xml = Write(101, QStringLiteral("枠.docx"));
        QStringList texts;
        for (const WordInputLine& l : WordInputLines(xml))
            texts << l.Text();
        EXPECT_EQ(texts.value(0), QStringLiteral("のり枠荷重計算書"));
        EXPECT_TRUE(texts.contains(QStringLiteral("対象地形\tのり面")));
        // The frame section in mm and in metres.
        EXPECT_TRUE(texts.contains(QStringLiteral("枠幅\tb = 300 mm = 0.300 (m)"))) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("枠高\th = 300 mm = 0.300 (m)")));
        EXPECT_TRUE(texts.contains(
            r.fill ? QStringLiteral("中詰材の厚さ\the = 50 (mm)") : QStringLiteral("中詰材の厚さ\the = - (mm)")));
        EXPECT_TRUE(texts.contains(r.fill ? QStringLiteral("中詰材の単位体積重量\tγe = 18.00 (kN/m³)")
                                          : QStringLiteral("中詰材の単位体積重量\tγe = - (kN/m³)")));
        if (r.x2 == 3) {
            EXPECT_TRUE(texts.contains(QStringLiteral("のり長\tle = 5.000 (m)")));
        }
        // One of the two span-weight blocks, never both.
        EXPECT_EQ(xml.contains("中詰材を考慮する"), r.fill == 1);
        EXPECT_EQ(xml.contains("中詰材を考慮しない"), r.fill == 0);
        EXPECT_TRUE(texts.contains(QStringLiteral("　 ") + QString::fromUtf16(r.span)));
        EXPECT_TRUE(texts.contains(
            QStringLiteral("q1 = tw / (ly・lx) = ") + QString::fromUtf16(r.q1) + QStringLiteral(" (kN/m²)")))
            << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.contains(
            QStringLiteral("q2 = q1・le / wd = ") + QString::fromUtf16(r.q2) + QStringLiteral(" (kN/m²)")));
    }
    // The site's load was not laid onto the terrain.
    EXPECT_EQ(load->GetSize(), 0);

    // Without a load being edited the document is empty.
    Cl().SetEditable(arn::kOverLoad, -1);
    EXPECT_TRUE(WordInputLines(Write(101, QStringLiteral("空.docx"))).empty());
}

TEST_F(WordInputReportTest, BothReportsConvertToPagesThatShowTheirTables)
{
    AddShape(arn::kTerrain, u"地形", WordInputPoints(11));
    AddShape(arn::kSlideFace, u"すべり", WordInputPoints(6));
    for (int i = 0; i < 3; ++i)
        AddShape(arn::kStratumLine, u"地層線", WordInputPoints(30));
    OpenCase();
    arn::CSpOverLoad* load = AddLoad(u"のり枠", arn::CSpOverLoad::kBunpu);
    load->m_x1 = 0, load->m_x2 = 3, load->m_q1 = load->m_q2 = 2;
    load->m_wakuB = load->m_wakuH = 300;
    load->m_wakuLx = load->m_wakuLy = 2;
    load->m_wakuGammaC = 24;
    Cl().SetEditable(arn::kOverLoad, Cl().GetShapeSize(arn::kOverLoad) - 1);
    arn::CSpOverLoad* point = AddLoad(u"集中", arn::CSpOverLoad::kSyutyu);
    point->m_x1 = 2, point->m_q1 = 5, point->m_nDirection = arn::CSpOverLoad::kGivenAngle, point->m_angle = 30;
    AddLoad(u"抑止", arn::CSpOverLoad::kArbit)->m_arbitS[0] = 40;
    auto* boring = static_cast<arn::CSpBoring*>(Cl().CreateShape(arn::kBoring, CString(u"B-1")));
    boring->m_x = 3, boring->m_collar = 18, boring->m_depth = 10, boring->m_waterDepth = 2.5, boring->m_slipDepth = 4;
    boring->m_strata[0] = 1, boring->m_strata[1] = 6;
    arn::CStratumProp* clay = Cl().AddNewStratumProp();
    clay->m_name = CString(u"粘土");
    clay->m_bUseCoef = 1, clay->m_coef = 1.5, clay->m_coefBaseY = 12;

    // The title, the terrain and two 30-point stratum lines (10 rows and 4
    // lines each) fill the first page; the third opens the second. Every
    // page holds what the line count gave it: the pages are the page
    // breaks plus one.
    const QByteArray xml = Write(100, QStringLiteral("全入力.docx"));
    const QString all = PdfText(QStringLiteral("全入力"));
    EXPECT_TRUE(all.contains(QStringLiteral("入力全データ")));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("11\\s+10\\.000\\s+15\\.000")))) << all.toStdString();
    for (const char16_t* table : {u"分布荷重", u"集中荷重", u"任意抑止力", u"ボーリング", u"すべり面", u"強度増加係数"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(table))) << QString::fromUtf16(table).toStdString();
    const int breaks = int(xml.count("w:type=\"page\""));
    EXPECT_GE(breaks, 1);
    EXPECT_EQ(all.count(u'\f'), breaks + 1) << all.toStdString();
    QString error;
    const QImage first = testsupport::RenderPdfPage(m_pdf, 1, 60, &error);
    ASSERT_FALSE(first.isNull()) << error.toStdString();
    EXPECT_GT(testsupport::DarkPixelsInFrame(first, 10, 10, 190, 277), 500);

    Write(101, QStringLiteral("のり枠.docx"));
    const QString sheet = PdfText(QStringLiteral("のり枠"));
    EXPECT_TRUE(sheet.contains(QStringLiteral("のり枠荷重計算書")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("3. のり枠荷重")));
    EXPECT_EQ(sheet.count(u'\f'), 1) << sheet.toStdString();
}
