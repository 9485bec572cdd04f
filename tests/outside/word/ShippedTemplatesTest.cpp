// Every Word template kept in resources/word is packed beside the programs
// and opens; each of its blocks, those of its included fragments too, can
// be inserted and the document saved.
#include "common/TestSupport.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        const QRegularExpression marker(QStringLiteral("\\{\\{#block ([^}]*?)( section=[a-z]+)?\\}\\}"));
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
    for (const char* name : {"ARN_REPORT", "ARN_INPUT"}) {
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
