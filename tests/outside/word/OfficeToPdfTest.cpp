// The tests' conversion of Word documents to PDF gives the pages of what a
// document holds when it is converted: a conversion kept from before serves
// only a document of the same parts.
#include "common/TestSupport.h"
#include "outside/word/DocxPackage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A one-paragraph document of the text written to path.
void WriteDocument(const QString& path, const char* text)
{
    CDocxPackage package;
    package.parts["[Content_Types].xml"]
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
          "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
          "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    package.parts["_rels/.rels"]
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
          "Target=\"word/document.xml\"/></Relationships>";
    package.parts["word/document.xml"]
        = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                     "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>")
        + text + "</w:t></w:r></w:p></w:body></w:document>";
    CString error;
    const QByteArray bytes = package.Write(&error);
    ASSERT_FALSE(bytes.isEmpty()) << error.ToUtf8();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(OfficeToPdf, EachConversionShowsWhatTheDocumentHoldsThen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* document;
        const char* text;
        const char* folder; // where the PDF goes, below the document's
    } steps[] = {
        {"report.docx", "first words", ""}, {"report.docx", "second words", ""}, // rewritten under its name
        {"copy.docx", "first words", "/later"}, // the first parts again, to a folder not made yet
        {"report.docx", "first words", ""}, // and back under the first name
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.document) + " " + step.text);
        const QString docx = dir.filePath(QString::fromLatin1(step.document));
        ASSERT_NO_FATAL_FAILURE(WriteDocument(docx, step.text));
        const QString out = dir.path() + QString::fromLatin1(step.folder);
        QByteArray output;
        QString error;
        ASSERT_TRUE(testsupport::OfficeToPdf(docx, out, &output, &error)) << error.toStdString();
        const QString pdf = out + QLatin1Char('/') + QString::fromLatin1(step.document).replace(".docx", ".pdf");
        EXPECT_EQ(testsupport::PdfLayoutText(pdf).simplified().toStdString(), step.text);
    }
}
