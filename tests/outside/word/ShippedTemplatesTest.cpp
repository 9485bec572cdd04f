// Every Word template kept in resources/word is packed beside the programs
// and opens; each of its blocks, those of its included fragments too, can
// be inserted and the document saved.
#include "common/TestSupport.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

TEST(ShippedTemplates, EveryTemplateOpensAndEveryBlockInserts)
{
    const QDir source(testsupport::DataDir() + QStringLiteral("/../../resources/word"));
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles"));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The shared block fragments are pulled into templates, no template.
        if (name == QStringLiteral("blocks"))
            continue;
        const QString docx = beside.filePath(name + QStringLiteral(".docx"));
        CDocxPackage package;
        CString error;
        ASSERT_TRUE(package.ReadFile(CString(docx), &error)) << error.ToUtf8();
        const QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
        CWordServer word;
        word.Open(CString(docx), TRUE);
        const QRegularExpression marker(QStringLiteral("\\{\\{#block ([^}]*?)( (section|keep)=[a-z]+)*\\}\\}"));
        int blocks = 0;
        for (auto it = marker.globalMatch(doc); it.hasNext(); ++blocks)
            word.InsertBlock(CString(it.next().captured(1).trimmed()));
        EXPECT_GT(blocks, 0) << name.toStdString();
        word.InsertBlock(CString("Ｅｎｄ"));
        EXPECT_EQ(word.SaveAs(CString(out.filePath(name + QStringLiteral(".docx")))), 1)
            << name.toStdString() << ": " << word.GetLastError().ToUtf8();
    }
}

// The slope reports count their pages in 6.5 mm lines: 41 must fit a
// portrait page and 28 a landscape one, and each spacing block must be as
// tall as the lines the reports count for it (the first two, "０" and "１",
// the others one).
TEST(ShippedTemplates, TheSlopeReportPagesHoldTheirCountedLines)
{
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles"));
    for (const char* name : {"ARN_REPORT", "ARN_INPUT", "ARN_MORIDO", "ARN_TAISAKU"}) {
        CDocxPackage package;
        CString error;
        ASSERT_TRUE(
            package.ReadFile(CString(beside.filePath(QString::fromUtf8(name) + QStringLiteral(".docx"))), &error))
            << error.ToUtf8();
        const QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
        const auto attribute = [&](const char* element, const char* attr) {
            const QRegularExpression re(QStringLiteral("<w:%1[^>]* w:%2=\"(\\d+)\"").arg(element, attr));
            const QRegularExpressionMatch m = re.match(doc);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        const int w = attribute("pgSz", "w"), h = attribute("pgSz", "h");
        const int top = attribute("pgMar", "top"), bottom = attribute("pgMar", "bottom");
        ASSERT_GT(w, 0) << name;
        constexpr int kLine = 369;
        EXPECT_GE(h - top - bottom, 41 * kLine) << name;
        EXPECT_GE(w - top - bottom, 28 * kLine) << name;
        const QRegularExpression spacing(
            QStringLiteral("\\{\\{#block ＶＰ＿Ｇｙｏｋａｎ＿(.)\\}\\}(.*?)\\{\\{/block\\}\\}"),
            QRegularExpression::DotMatchesEverythingOption);
        int blocks = 0;
        for (auto it = spacing.globalMatch(doc); it.hasNext(); ++blocks) {
            const QRegularExpressionMatch m = it.next();
            // The marker's own paragraph closes inside the match.
            const int paragraphs = int(m.captured(2).count(QStringLiteral("<w:p>"))) - 1;
            const bool two = m.captured(1) == QStringLiteral("０") || m.captured(1) == QStringLiteral("１");
            EXPECT_EQ(paragraphs, two ? 2 : 1) << name << " " << m.captured(1).toStdString();
        }
        EXPECT_EQ(blocks, 6) << name;
    }
}

namespace {

// The body of a template packed beside the programs; empty when it cannot
// be read.
QString ShippedDocument(const QString& name)
{
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles"));
    CDocxPackage package;
    CString error;
    if (!package.ReadFile(CString(beside.filePath(name + QStringLiteral(".docx"))), &error))
        return QString();
    return QString::fromUtf8(package.parts["word/document.xml"]);
}

// The lines a block of a document takes: its table rows and its paragraphs
// of exact line spacing, each by its height in 369-twip lines; -1 when the
// block is missing or one of its paragraphs has no exact height.
int ShippedBlockLines(const QString& doc, const QString& name)
{
    static const QRegularExpression row(QStringLiteral("<w:trHeight w:val=\"(\\d+)\""));
    static const QRegularExpression table(
        QStringLiteral("<w:tbl>.*?</w:tbl>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression paragraph(QStringLiteral("<w:p>(.*?)</w:p>"));
    static const QRegularExpression exact(QStringLiteral("w:line=\"(\\d+)\" w:lineRule=\"exact\""));
    const QString open = QStringLiteral("{{#block ") + name + QStringLiteral("}}");
    const qsizetype from = doc.indexOf(open);
    if (from < 0)
        return -1;
    // From the end of the marker's paragraph to the start of the closing one.
    const qsizetype start = doc.indexOf(QStringLiteral("</w:p>"), from) + 6;
    const qsizetype end = doc.lastIndexOf(QStringLiteral("<w:p>"), doc.indexOf(QStringLiteral("{{/block}}"), from));
    QString body = doc.mid(start, end - start);
    int height = 0;
    for (auto it = table.globalMatch(body); it.hasNext();) {
        const QString rows = it.next().captured(0);
        for (auto r = row.globalMatch(rows); r.hasNext();)
            height += r.next().captured(1).toInt() / 369;
    }
    body.remove(table);
    for (auto it = paragraph.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch line = exact.match(it.next().captured(1));
        if (!line.hasMatch())
            return -1;
        height += line.captured(1).toInt() / 369;
    }
    return height;
}

} // namespace

// The seepage report's blocks are as tall as the lines it counts for them:
// a paragraph of exact line spacing or a table row takes the lines of its
// height.
TEST(ShippedTemplates, TheSeepageBlocksAreAsTallAsTheirCountedLines)
{
    const QString doc = ShippedDocument(QStringLiteral("ARN_MORIDO"));
    ASSERT_FALSE(doc.isEmpty());
    const QString j = QStringLiteral("ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ");
    const QString h = QStringLiteral("ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿");
    const std::vector<std::pair<QString, int>> expected {{j + "１＿０", 3}, {j + "１＿１", 2}, {j + "１＿２", 1},
        {j + "１＿ＨＥＡＤ＿３", 2}, {j + "１＿ＤＡＴＡ＿４", 1}, {j + "１＿６", 6}, {j + "１＿７", 14},
        {j + "１＿１０", 21}, {j + "１＿ＨＥＡＤ＿１１", 2}, {j + "１＿ＤＡＴＡ＿１２", 1}, {j + "２＿０", 3},
        {j + "２＿１", 3}, {j + "２＿ＨＥＡＤ＿２", 2}, {j + "２＿ＤＡＴＡ＿３", 1}, {j + "２＿６", 3},
        {j + "２＿ＨＥＡＤ＿７", 2}, {j + "２＿ＤＡＴＡ＿８", 1}, {j + "３＿０", 2}, {j + "３＿１", 2},
        {j + "３＿ＨＥＡＤ＿２", 2}, {j + "３＿ＤＡＴＡ＿３", 1}, {j + "３＿５", 2}, {j + "３＿ＨＥＡＤ＿６", 2},
        {j + "３＿ＤＡＴＡ＿７", 1}, {j + "３＿９", 2}, {j + "３＿ＨＥＡＤ＿１０", 2}, {j + "３＿ＤＡＴＡ＿１１", 1},
        {j + "３＿１３", 21}, {j + "３＿１４", 21}, {j + "３＿Ｈａｉｓｕｉ＿０", 2},
        {j + "３＿Ｈａｉｓｕｉ＿ＨＥＡＤ＿１", 2}, {j + "３＿Ｈａｉｓｕｉ＿ＤＡＴＡ＿２", 1},
        {j + "３＿Ｈａｉｓｕｉ＿５", 2}, {j + "３＿Ｈａｉｓｕｉ＿ＨＥＡＤ＿６", 2},
        {j + "３＿Ｈａｉｓｕｉ＿ＤＡＴＡ＿７", 1}, {j + "４＿０", 2}, {j + "４＿Ｓｉｋｉ＿０", 13},
        {j + "４＿Ｓｉｋｉ＿１", 21}, {j + "４＿Ｓｉｋｉ＿２", 13}, {j + "４＿Ｓｉｋｉ＿３", 15},
        {j + "４＿Ｓｉｋｉ＿４", 13}, {j + "４＿Ｓｉｋｉ＿５", 21}, {j + "４＿Ｓｉｋｉ＿６", 14},
        {j + "４＿Ｓｉｋｉ＿７", 22}, {j + "４＿３", 3}, {j + "４＿ＨＥＡＤ＿４", 2}, {j + "４＿ＤＡＴＡ＿５", 1},
        {j + "４＿７", 2}, {j + "４＿８", 3}, {j + "４＿ＨＥＡＤ＿９", 2}, {j + "４＿ＤＡＴＡ＿１０", 1}, {h + "０", 3},
        {h + "１１", 3}, {h + "１＿＃", 11}, {h + "１２＿＃", 11}};
    for (const auto& [name, lines] : expected)
        EXPECT_EQ(ShippedBlockLines(doc, name), lines) << name.toStdString();
}

// The Newmark report counts its lines block by block: each counted block is
// as tall as its count, and the pages it does not count hold their blocks.
TEST(ShippedTemplates, TheNewmarkBlocksAreAsTallAsTheLinesTheReportCounts)
{
    const QString doc = ShippedDocument(QStringLiteral("ARN_MORIDO"));
    ASSERT_FALSE(doc.isEmpty());
    const auto lines = [&](const QString& block) { return ShippedBlockLines(doc, block); };
    const QString s1 = QStringLiteral("ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿"),
                  s3 = QStringLiteral("ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿");
    std::vector<std::pair<QString, int>> counted
        = {{s1 + u"８", 4}, {s1 + u"ＨＥＡＤ＿９", 2}, {s1 + u"ＤＡＴＡ＿１０", 1},
            // The title blocks around the heading take no line of their own;
            // the unit-weight texts and the strength title are counted two
            // lines over repeated arcs (a designated arc counts one more).
            {s3 + u"０", 0}, {s3 + u"０＿１", 0}, {s3 + u"１", 2}, {s3 + u"２", 2}, {s3 + u"３", 2}, {s3 + u"４", 2},
            {s3 + u"５", 2}, {s3 + u"ＨＥＡＤ＿６", 2}, {s3 + u"ＤＡＴＡ＿７", 1}, {s3 + u"ＨＥＡＤ＿１０", 2},
            {s3 + u"ＤＡＴＡ＿１１", 1}, {s3 + u"ＤＡＴＡ＿１２", 1}};
    for (const char16_t* stem :
        {u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２＿", u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２Ｒａ＿"}) {
        const QString t = QString::fromUtf16(stem);
        const bool plain = t.contains(u"Ｒａ");
        counted.insert(counted.end(),
            {{t + u"７", plain ? 10 : 6}, {t + u"１２", 3}, {t + u"ＨＥＡＤ＿８", 2}, {t + u"ＤＡＴＡ＿９", 1},
                {t + u"ＨＥＡＤ＿１３", 2}, {t + u"ＤＡＴＡ＿１４", 1}, {t + u"１１", 2}, {t + u"１５", 4}});
    }
    for (const auto& [block, expected] : counted)
        EXPECT_EQ(lines(block), expected) << block.toStdString();

    // Pages the report does not count: the explanation's, the result's top
    // with each of its tables, and the closing rows of the arc result.
    constexpr int kPage = 41;
    const QString setumei = QStringLiteral("ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉ");
    EXPECT_LE(lines(setumei + u"＿０") + lines(setumei + u"＿１"), kPage);
    EXPECT_LE(lines(setumei + u"Ｒａ＿０") + lines(setumei + u"Ｒａ＿１"), kPage);
    for (const char16_t* n :
        {u"＿０", u"＿１", u"Ｒａ＿０", u"Ｒａ＿１", u"Ｒａ＿２", u"Ｒａ＿３", u"Ｒａ＿４", u"Ｒａ＿５", u"Ｒａ＿６"}) {
        EXPECT_GT(lines(setumei + n), 0) << QString::fromUtf16(n).toStdString();
        EXPECT_LE(lines(setumei + n), kPage) << QString::fromUtf16(n).toStdString();
    }
    EXPECT_GT(lines(s1 + u"０"), 0);
    for (const char16_t* n : {u"１＿１", u"１＿２", u"１Ｒａ＿１", u"１Ｒａ＿２"}) {
        const QString result = QStringLiteral("ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ") + n;
        EXPECT_GT(lines(result), 0) << result.toStdString();
        EXPECT_LE(lines(s1 + u"０") + lines(result), kPage) << result.toStdString();
    }
    for (const char16_t* n : {u"３", u"４", u"５", u"６"})
        EXPECT_GT(lines(s1 + n), 0) << QString::fromUtf16(n).toStdString();
}

// The earthwork reports' sketch stands in a line of its own above the
// dimensions: it shows whole, the line growing to it, in either font set.
// A black picture of the sketch's shape fills its 78 x 26 mm box; on the
// page it is one unbroken dark run that tall down the box's middle.
TEST(ShippedTemplates, TheEarthworkSketchShowsWholeAboveItsDimensions)
{
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles"));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const testsupport::FontSet fonts : {testsupport::FontSet::Ipa, testsupport::FontSet::IpaNoto}) {
        SCOPED_TRACE(testsupport::FontSetHasNoto(fonts) ? "IPA and Noto" : "IPA");
        CWordServer word;
        word.Open(CString(beside.filePath(QStringLiteral("ARN_TAISAKU.docx"))), TRUE);
        auto black = std::make_unique<QImage>(780, 260, QImage::Format_RGB32);
        black->fill(Qt::black);
        word.InsertPicture(CString(u"EARTHWORK_SKETCH"), std::move(black));
        word.InsertBlock(CString(u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿２"));
        word.InsertBlock(CString(u"Ｅｎｄ"));
        const QString docx = out.filePath(
            fonts == testsupport::FontSet::Ipa ? QStringLiteral("ipa.docx") : QStringLiteral("noto.docx"));
        ASSERT_EQ(word.SaveAs(CString(docx)), 1) << word.GetLastError().ToUtf8();
        QByteArray output;
        QString error;
        ASSERT_TRUE(testsupport::OfficeToPdf(docx, out.path(), &output, &error, fonts)) << error.toStdString();
        const QString pdf = QString(docx).replace(QStringLiteral(".docx"), QStringLiteral(".pdf"));
        constexpr int kDpi = 200;
        const QImage page = testsupport::RenderPdfPage(pdf, 1, kDpi, &error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        // The box's middle: the left margin 1134 twips, the indent 400 and
        // half of the 78 mm.
        const int x = int(std::lround(((1134 + 400) / 1440.0 * 25.4 + 39) / 25.4 * kDpi));
        int longest = 0, run = 0;
        for (int y = 0; y < page.height(); ++y) {
            run = qGray(page.pixel(x, y)) < 100 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_NEAR(longest * 25.4 / kDpi, 26.0, 0.5);
    }
}
