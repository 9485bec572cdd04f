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
