// The stability report groups of a computed levee, printed through the
// shared figure step and written to Word: their texts, the critical safety
// factor as the result holds it, ink in every figure frame and pictures in
// the document.
#include "ReportFixture.h"
#include "common/LeveeSection.h"
#include "common/PlacedScp.h"
#include "countermeasure/PrmMeasure.h"
#include "model/ManageCore.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace reportfixture;

namespace {

// With VELKO_GRAB_DIR set the written file is kept there to look at.
void KeepAnteiOutput(const QString& path)
{
    // An unset or empty variable keeps nothing. QFile::copy does not replace an existing file, so
    // of a name written twice, such as cover.pdf for both groups, the folder holds the first.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        QFile::copy(path, QString::fromLocal8Bit(grab) + QStringLiteral("/") + QFileInfo(path).fileName());
}

// Runs the real calculation for both results of one case, then lets each test choose a report
// group with Info and print it with Paper or Word. Paper goes from layout to PDF, renders the
// pages that hold figures to count their dark pixels, and returns the text. Word saves the
// document, checks that no picture is white, and returns the paragraphs. Info has to come first,
// as both print whatever the print settings then select.
class AnteiReports : public ::testing::Test
{
protected:
    CManageCore mc;
    CCase* active = nullptr;
    QTemporaryDir dir;

    void SetUp() override
    {
        mc.DefaultData();
        mc.m_Core.Init();
        CPrmQuake& q = mc.m_Core.m_CoreCommon.m_PrmQuake;
        q.type = 0;
        q.ChangedDefault();
        active = mc.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
        // The ampersand and the angle brackets have to be escaped in the document's XML; the Word
        // test expects the name back unchanged.
        active->m_prmCase.caseName = CString(u"A&B <c>");
        // Result 0 feeds the liquefaction group and result 1 the overall one, so both are
        // calculated.
        for (int k = 0; k < 2; ++k) {
            CPrmResult& r = active->m_prmResult[k];
            testsupport::BuildLevee(r);
            // Coarse pitches keep the number of trial circles small. They are set on the left side
            // only, the side whose figures the tests expect.
            CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
            set.dCenterPitchX = set.dCenterPitchY = 4;
            set.dRangePitch = 2;
            // A fatal failure in SetUp makes the test framework skip the test body, so no test
            // reads results that were not calculated.
            ASSERT_TRUE(r.StartCalc());
            // The reports read the search range from the case as well as the results, so the arcs
            // used in the calculation are copied back. The section and calculation settings follow
            // below from result 0.
            active->m_prmArc[k].Copy(&r.prmArc);
        }
        active->m_prmSection.Copy(&active->m_prmResult[0].prmSection);
        active->m_prmCalc.Copy(&active->m_prmResult[0].prmCalc);
        // A placed sand compaction pile and a sheet-pile wall.
        testsupport::AddPlacedScp(*active, CString(u"SCP-1"), 52, 6, 700);
        CPrmMeasure* wall = active->m_measures.AddNew();
        wall->type = 4;
        wall->name = CString(u"矢板");
        wall->arw.haichiEnabled = 1;
        wall->arw.driveX = 15;
        wall->arw.driveY = 0;
        // The wall's results are entered by hand, not calculated, so they have to agree with each
        // other: the line stands at driveX = 15 and runs from 1 down to -11, which is the length L
        // = 12.
        wall->arwRes.wallLine = CDLineM(CDPointM(15, 1), CDPointM(15, -11));
        wall->arwRes.values.L = 12;
    }

    // Selects one group and clears every earlier choice, so loops over both groups do not print
    // them together. The returned reference is the live setting, through which a caller can switch
    // single items off.
    tagPRINTINFO& Info(int group)
    {
        tagPRINTINFO& info = mc.m_Core.m_PrintInfo;
        info = tagPRINTINFO();
        info.bAntei[group] = 1;
        return info;
    }
    // The paged group through the shared figure step; each frame's ink.
    QString Paper(const char* name, std::vector<std::pair<QString, int>>* ink)
    {
        CInsAll3 layout;
        mc.m_Core.SetInsAll(&layout);
        mc.m_Core.Print(&mc.m_Data);
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
        const QString pdf = dir.filePath(QString::fromUtf8(name));
        CString error;
        // The writer calls back for each page's figures; without that callback the frames would
        // stay empty.
        EXPECT_TRUE(CPdfRun::Write(
            layout, CString(pdf), [this](CInsAll3& l, CDC& dc, UINT) { mc.DrawPageFigures(l, dc); }, &error))
            << error.ToUtf8();
        KeepAnteiOutput(pdf);
        constexpr int dpi = 60;
        for (int p = 1; p <= layout.GetPageCount(); ++p) {
            QImage page;
            for (const CLayoutItem& item : layout.GetPage(p)->m_items) {
                if (item.kind != int(FormItemKind::Frame))
                    continue;
                // A page is rendered at its first frame and reused for the others; pages without
                // frames are not rendered at all.
                if (page.isNull()) {
                    QString why;
                    page = testsupport::RenderPdfPage(pdf, p, dpi, &why);
                    EXPECT_FALSE(page.isNull()) << why.toStdString();
                }
                // An inch is 1440 twips, so at 60 dpi one pixel covers 24 twips and a rect edge at
                // 2880 falls on pixel 120.
                const auto px = [](int twips) { return twips * dpi / 1440; };
                // Four pixels are taken off each edge so that the frame's own border does not
                // count as ink.
                const int x0 = px(item.rect.left) + 4, x1 = px(item.rect.right) - 4;
                // Layout y values are negative down the page, while image rows count upwards from
                // 0 at the top, hence the sign change.
                const int y0 = px(-item.rect.top) + 4, y1 = px(-item.rect.bottom) - 4;
                int n = 0;
                // The loops also stop at the image's edge, so a frame reaching past the page does
                // not read outside it. A pixel darker than grey 200 counts as ink.
                for (int y = y0; y < y1 && y < page.height(); ++y)
                    for (int x = x0; x < x1 && x < page.width(); ++x)
                        n += qGray(page.pixel(x, y)) < 200;
                ink->emplace_back(item.name.ToQString(), n);
            }
        }
        QByteArray out;
        QString why;
        // The dash sends the text to standard output. The tool ends each page with a form feed, on
        // which the tests split the text into pages.
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &out, &why));
        return QString::fromUtf8(out);
    }
    // Returns the paragraphs and sets the picture count. The raw XML is handed out only when asked
    // for, as just one test needs it.
    QStringList Word(const char* name, int* pictures, QString* xml = nullptr)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_EQ(mc.m_Core.PrintWord(&mc.m_Data, CString(path)), 1);
        KeepAnteiOutput(path);
        if (xml)
            *xml = DocumentXml(path);
        CDocxPackage package;
        CString error;
        EXPECT_TRUE(package.ReadFile(CString(path), &error)) << error.ToUtf8();
        *pictures = 0;
        for (const auto& [part, bytes] : package.parts) {
            // rfind limited to position 0 is a starts-with test, so only the media parts are
            // counted.
            if (part.rfind("word/media/", 0) != 0)
                continue;
            ++*pictures;
            QImage image;
            EXPECT_TRUE(image.loadFromData(bytes)) << part;
            int dark = 0;
            // Every second pixel in both directions is looked at, a quarter of the picture. More
            // than 50 dark samples are needed, so an empty picture fails even though it exists and
            // loads.
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    dark += qGray(image.pixel(x, y)) < 200;
            EXPECT_GT(dark, 50) << part << " is white";
        }
        return Paragraphs(QString::fromUtf8(package.parts["word/document.xml"]));
    }
};

TEST_F(AnteiReports, LiquefactionGroupOnPaperAndInWord)
{
    Info(0);
    std::vector<std::pair<QString, int>> ink;
    const QString text = Paper("group0.pdf", &ink);
    const CPrmResult& r = active->m_prmResult[0];
    // The expected factor is taken from the calculated result and rounded by that result's own
    // rules, so the test checks that the report shows what was calculated rather than a fixed
    // number.
    const QString fs = FormatDouble(r.rounding.Round(r.meshResult[0].selectResult.fs[0][0], 163), 3).ToQString();
    // One title on paper and in Word.
    const QString title = QStringLiteral("安定計算書（液状化）");
    EXPECT_TRUE(text.contains(title)) << text.toStdString();
    for (const QString& t : {QStringLiteral("安定計算"), QStringLiteral("左側"), QStringLiteral("地形座標"),
             QStringLiteral("円弧すべりの検索範囲"), QStringLiteral("円弧すべり計算結果一覧"), fs})
        EXPECT_TRUE(text.contains(t)) << t.toStdString();
    std::vector<QString> frames;
    for (const auto& [name, n] : ink) {
        frames.push_back(name);
        EXPECT_GT(n, 100) << name.toStdString() << " has no ink";
    }
    // Comparing the full list also fixes the order and catches a missing figure, which the ink
    // loop alone would pass over.
    EXPECT_EQ(frames,
        (std::vector<QString> {QStringLiteral("断面図"), QStringLiteral("FL/ru図"), QStringLiteral("円弧_左")}));

    int pictures = 0;
    const QStringList word = Word("group0.docx", &pictures);
    EXPECT_EQ(pictures, 3); // section, method and left circle
    EXPECT_TRUE(word.contains(title));
    for (const QString& t : {QStringLiteral("安定計算(液状化)の検討を円弧すべり法により行う。"),
             QStringLiteral("(ケース名： A&B <c>)"), QStringLiteral("左側"), fs})
        EXPECT_TRUE(word.contains(t)) << t.toStdString();
}

// This group names the pile and the wall added in SetUp and draws two figures: the layout of the
// measures and the left circle.
TEST_F(AnteiReports, OverallGroupOnPaperAndInWord)
{
    Info(1);
    std::vector<std::pair<QString, int>> ink;
    const QString text = Paper("group1.pdf", &ink);
    const QString title = QStringLiteral("安定計算書（全体安定）");
    EXPECT_TRUE(text.contains(title)) << text.toStdString();
    for (const QString& t : {QStringLiteral("全体安定"), QStringLiteral("改良仕様名：SCP-1"), QStringLiteral("矢板"),
             QStringLiteral("左側")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString();
    std::vector<QString> frames;
    for (const auto& [name, n] : ink) {
        frames.push_back(name);
        EXPECT_GT(n, 100) << name.toStdString() << " has no ink";
    }
    EXPECT_EQ(frames, (std::vector<QString> {QStringLiteral("対策工配置図"), QStringLiteral("円弧_左_ATR")}));

    int pictures = 0;
    const QStringList word = Word("group1.docx", &pictures);
    EXPECT_EQ(pictures, 2); // layout and left circle
    EXPECT_TRUE(word.contains(title));
    EXPECT_TRUE(word.contains(QStringLiteral("改良仕様名：SCP-1")));
    EXPECT_TRUE(word.contains(QStringLiteral("全体安定の検討を円弧すべり法により行う。")));
}

// Both covers name the project's job and district from its site settings, as
// every report of the project does, and keep the case's own site name, and
// its line name where it has one, under their own labels.
TEST_F(AnteiReports, CoversNameTheProjectsJobAndDistrictAndTheCasesOwnNames)
{
    CPrmJobsite& site = mc.m_Core.m_CoreCommon.m_PrmJobsite;
    site.m_strJobName = CString(u"河川改修業務");
    site.m_strDistrict = CString(u"東地区");
    active->m_prmCase.text1 = CString(u"第3工区");
    // Spaces alone count as no line name, so its label must not appear on the cover.
    active->m_prmCase.text2 = CString(u"  ");
    active->m_prmCase.texts[0] = CString(u"常時");
    for (int group : {0, 1}) {
        SCOPED_TRACE(group);
        // The cover alone.
        int* items = Info(group).bAnteiItem[group];
        // Item 0 stays on and is the cover. Info resets the items, so they are switched off again
        // for each group.
        items[1] = items[2] = items[3] = 0;
        std::vector<std::pair<QString, int>> ink;
        // The text tool's spacing depends on the columns, so all white space is removed. Labels
        // and values then run together, and one search checks their order and that nothing stands
        // between them.
        const QString cover
            = Paper("cover.pdf", &ink).split(u'\f').value(0).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(cover.contains(QStringLiteral("業務名河川改修業務地区名東地区現場名第3工区備考常時")))
            << cover.toStdString();
        EXPECT_FALSE(cover.contains(QStringLiteral("測線名"))) << cover.toStdString();

        int pictures = 0;
        const QStringList word = Word("cover.docx", &pictures);
        // The three paragraphs right after the job line are compared as a block, so their order
        // counts too. The assertion comes first because indexOf gives -1 for a missing line.
        const qsizetype job = word.indexOf(QStringLiteral("業務名　河川改修業務"));
        ASSERT_GE(job, 0) << word.join(u'|').toStdString();
        EXPECT_EQ(word.mid(job + 1, 3),
            (QStringList {
                QStringLiteral("地区名　東地区"), QStringLiteral("現場名　第3工区"), QStringLiteral("備考　　常時")}));
    }
}

// The method sentence under the report's first heading and the ru sentence
// after it are one paragraph: they share their page, on paper and in Word.
TEST_F(AnteiReports, TheMethodAndRuSentencesShareTheirPage)
{
    for (int group : {0, 1}) {
        SCOPED_TRACE(group);
        Info(group);
        std::vector<std::pair<QString, int>> ink;
        const QStringList pages = Paper("method.pdf", &ink).split(u'\f');
        // Gives the page number counted from 1, or 0 when the text is nowhere. Two missing
        // sentences would both give 0 and seem to share a page, which the check for page 2 rules
        // out.
        auto pageOf = [&](const QString& t) {
            for (qsizetype p = 0; p < pages.size(); ++p)
                if (pages[p].contains(t))
                    return int(p) + 1;
            return 0;
        };
        const int method = pageOf(QStringLiteral("円弧すべり法により、"));
        EXPECT_EQ(method, 2);
        EXPECT_EQ(pageOf(QStringLiteral("過剰間隙水圧比 ru は")), method);
        // In the liquefaction group the input data heading opens the page after the sentences; the
        // overall group has no such heading, hence 0.
        EXPECT_EQ(pageOf(QStringLiteral("2. 入力データ")), group == 0 ? 3 : 0);

        int pictures = 0;
        QString xml;
        Word("method.docx", &pictures, &xml);
        EXPECT_TRUE(
            NoBreakBetween(xml, QStringLiteral("円弧すべり法により行う。"), QStringLiteral("過剰間隙水圧比 ru は")));
    }
}

} // namespace
