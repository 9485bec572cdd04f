// The Word server: blocks, fields, cells, pictures, sections, texts and the
// refusals, read back from the written package and converted by LibreOffice.
#include "common/TestSupport.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Paragraph texts of a document part, with breaks as "\n" and tabs as "\t".
QStringList Paragraphs(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    QString cur;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.qualifiedName() == QLatin1String("w:t"))
                cur += r.readElementText();
            else if (r.qualifiedName() == QLatin1String("w:br"))
                cur += u'\n';
            else if (r.qualifiedName() == QLatin1String("w:tab"))
                cur += u'\t';
        } else if (r.isEndElement() && r.qualifiedName() == QLatin1String("w:p")) {
            out << cur;
            cur.clear();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// Whether each section of a document is landscape, in order.
std::vector<bool> SectionOrientations(const QString& doc)
{
    std::vector<bool> got;
    const QRegularExpression pgSz(QStringLiteral("<w:pgSz[^>]*>"));
    for (auto it = pgSz.globalMatch(doc); it.hasNext();)
        got.push_back(it.next().captured(0).contains(QStringLiteral("landscape")));
    return got;
}

class Word : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        templ = dir.filePath(QStringLiteral("Report.docx"));
        CString error;
        ASSERT_TRUE(
            PackDocxFolder(CString(testsupport::DataDir() + QStringLiteral("/word/Report")), CString(templ), &error))
            << error.ToUtf8();
    }

    // The template with one text of its document replaced.
    QString Variant(const char* name, const QString& from, const QString& to)
    {
        CDocxPackage package;
        EXPECT_TRUE(package.ReadFile(CString(templ), nullptr));
        QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
        EXPECT_TRUE(doc.contains(from));
        package.parts["word/document.xml"] = doc.replace(from, to).toUtf8();
        const QString path = dir.filePath(QString::fromUtf8(name) + QStringLiteral(".docx"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(package.Write(nullptr));
        return path;
    }

    QByteArray Part(const QString& docx, const char* part)
    {
        CDocxPackage package;
        CString error;
        EXPECT_TRUE(package.ReadFile(CString(docx), &error)) << error.ToUtf8();
        return package.parts[part];
    }

    QTemporaryDir dir;
    QString templ;
    CWordServer word;
};

TEST_F(Word, FieldsLastAcrossBlocksAndCellRowsRepeat)
{
    word.Open(CString(templ), TRUE);
    word.SetField(CString("Ｔｉｔｌｅ"), CString("第一"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｔｉｔｌｅ")); // still set
    word.SetField(CString("表題"), CString("ＦＬ値"));
    word.SetCell(CString("all"), -1, CString());
    const char* rows[][2] = {{"1.0", "0.85"}, {"2.0", "1.20"}, {"3.0", "0.97"}};
    for (int r = 0; r < 3; ++r) {
        word.SetCell(CString("深度"), r, CString(rows[r][0]));
        word.SetCell(CString("ＦＬ"), r, CString(rows[r][1]));
    }
    word.InsertBlock(CString("Ｔａｂｌｅ"));
    word.SetCell(CString("all"), -1, CString());
    word.InsertBlock(CString("Ｔａｂｌｅ")); // no rows: the cell row is dropped
    word.SetField(CString("Ｔｉｔｌｅ"), CString());
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｅｎｄ"));
    word.InsertBlock(CString("Ｔｉｔｌｅ")); // after the end: nothing
    const QString out = dir.filePath(QStringLiteral("out.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();

    const QByteArray doc = Part(out, "word/document.xml");
    const QStringList p = Paragraphs(doc);
    const QStringList expected = {QStringLiteral("報告 第一 終"), QStringLiteral("報告 第一 終"),
        QStringLiteral("深度"), QStringLiteral("ＦＬ値"), QStringLiteral("1.0"), QStringLiteral("値 0.85"),
        QStringLiteral("2.0"), QStringLiteral("値 1.20"), QStringLiteral("3.0"), QStringLiteral("値 0.97"),
        QStringLiteral("深度"), QStringLiteral("ＦＬ値"), QStringLiteral("報告  終")};
    EXPECT_EQ(p, expected);
    EXPECT_EQ(doc.count("<w:tr>"), 5);
    EXPECT_FALSE(doc.contains("Test template")); // text outside blocks
    EXPECT_TRUE(doc.contains("<w:b/>")); // run formatting kept
}

TEST_F(Word, TextsAreDecodedThenEscapedAndControlsBecomeBreaks)
{
    const struct
    {
        const char16_t* in;
        const char16_t* shown;
    } cases[] = {
        {u"A&B <c>", u"A&B <c>"},
        {u"&lt;x&gt; &apos;y&apos; &amp;amp;", u"<x> 'y' &amp;"},
        {u"一行目\n二行目\t列", u"一行目\n二行目\t列"},
        {u"ベル\a消える\r\n次", u"ベル消える\n次"},
        {u"&#x41;&#66;&bogus; & ;", u"AB&bogus; & ;"},
    };
    word.Open(CString(templ), TRUE);
    for (const auto& c : cases) {
        word.SetField(CString("備考"), CString(c.in));
        word.InsertBlock(CString("Ｎｏｔｅ"));
    }
    const QString out = dir.filePath(QStringLiteral("texts.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1);
    const QByteArray doc = Part(out, "word/document.xml");
    const QStringList p = Paragraphs(doc);
    ASSERT_EQ(p.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(p[qsizetype(i)], QStringLiteral("備考:") + QString::fromUtf16(cases[i].shown)) << i;
    EXPECT_TRUE(doc.contains("A&amp;B &lt;c&gt;"));
}

TEST_F(Word, RefusedTemplateOrUnknownBlockWritesNothing)
{
    const QString out = dir.filePath(QStringLiteral("kept.docx"));
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const QString split = Variant("split", QStringLiteral("<w:t>備考:{{備考}}</w:t>"),
        QStringLiteral("<w:t>備考:{{備</w:t></w:r><w:r><w:t>考}}</w:t>"));
    const QString twice
        = Variant("twice", QStringLiteral("{{#block Ｎｏｔｅ}}"), QStringLiteral("{{#block Ｔｉｔｌｅ}}"));
    const QString open = Variant("open", QStringLiteral("<w:p><w:r><w:t>{{/block}}</w:t></w:r></w:p>\n    <w:sectPr>"),
        QStringLiteral("<w:sectPr>"));
    CDocxPackage macro;
    ASSERT_TRUE(macro.ReadFile(CString(templ), nullptr));
    macro.parts["word/vbaProject.bin"] = "x";
    const QString macroPath = dir.filePath(QStringLiteral("macro.docx"));
    {
        QFile f(macroPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(macro.Write(nullptr));
    }
    for (const QString& bad : {split, twice, open, macroPath, dir.filePath(QStringLiteral("missing.docx"))}) {
        word.Open(CString(bad), TRUE);
        word.InsertBlock(CString("Ｔｉｔｌｅ"));
        EXPECT_EQ(word.SaveAs(CString(out)), 0) << bad.toStdString();
        EXPECT_FALSE(word.GetLastError().IsEmpty()) << bad.toStdString();
    }
    word.Open(CString(templ), TRUE);
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｎｏｎｅ"));
    word.InsertBlock(CString("Ｅｎｄ"));
    EXPECT_EQ(word.SaveAs(CString(out)), 0);
    EXPECT_EQ(word.SaveAs(CString(dir.filePath(QStringLiteral("new.docx")))), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.docx"))));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));

    word.Quit();
    EXPECT_EQ(word.SaveAs(CString(out)), 0); // nothing open
}

// A place the document cannot go is refused with the reason the user can act
// on, and whatever file was there stays as it was.
TEST_F(Word, ATargetThatCannotBeWrittenIsRefusedWithItsReason)
{
    const QString locked = dir.filePath(QStringLiteral("locked.docx"));
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup);
    const QString closed = dir.filePath(QStringLiteral("closed"));
    ASSERT_TRUE(QDir().mkpath(closed));
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner);
    const bool permissionsHold = !QFileInfo(closed).isWritable(); // not so for root
    struct Row
    {
        QString path;
        const char16_t* reason;
    };
    const Row rows[] = {
        {QString(), u"ファイル名が指定されていません。"},
        {dir.filePath(QStringLiteral("sub/")), u"ファイル名が指定されていません。"},
        {dir.filePath(QStringLiteral("none/out.docx")), u"」がありません。"},
        {dir.path(), u"同じ名前のフォルダがあります。"},
        {locked, u"ファイルが書き込み禁止になっています。"},
        {closed + QStringLiteral("/out.docx"), u"」に書き込む権限がありません。"},
    };
    for (const Row& r : rows) {
        if (!permissionsHold && (r.path == locked || r.path.startsWith(closed)))
            continue;
        word.Open(CString(templ), TRUE);
        word.InsertBlock(CString("Ｔｉｔｌｅ"));
        EXPECT_EQ(word.SaveAs(CString(r.path)), 0) << r.path.toStdString();
        EXPECT_TRUE(word.GetLastError().ToQString().contains(QString::fromUtf16(r.reason)))
            << r.path.toStdString() << ": " << word.GetLastError().ToUtf8();
    }
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QDir(closed).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none"))));
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

// The portrait and landscape section ends: each closes what was written so
// far in its orientation; the template's orientation follows, and an end
// with nothing after it leaves no empty section.
TEST_F(Word, SectionEndsCloseWhatWasWrittenInTheirOrientation)
{
    struct Case
    {
        std::vector<const char*> blocks;
        std::vector<bool> landscape; // of each section, the last one included
    };
    const Case cases[] = {
        {{"Ｔｉｔｌｅ", "ＳｅｔＴａｔｅ", "Ｔｉｔｌｅ", "ＳｅｔＹｏｋｏ"}, {false, true}},
        {{"Ｔｉｔｌｅ", "ＳｅｔＹｏｋｏ", "Ｔｉｔｌｅ"}, {true, false}},
        {{"ＳｅｔＴａｔｅ", "Ｔｉｔｌｅ", "ＳｅｔＹｏｋｏ", "ＳｅｔＹｏｋｏ", "Ｔｉｔｌｅ"}, {true, false}},
    };
    for (const Case& c : cases) {
        CWordServer server;
        server.Open(CString(templ), TRUE);
        for (const char* b : c.blocks)
            server.InsertBlock(CString(b));
        const QString out = dir.filePath(QStringLiteral("sections.docx"));
        ASSERT_EQ(server.SaveAs(CString(out)), 1) << server.GetLastError().ToUtf8();
        const QString doc = QString::fromUtf8(Part(out, "word/document.xml"));
        const std::vector<bool> got = SectionOrientations(doc);
        EXPECT_EQ(got, c.landscape) << c.blocks.size();
    }
}

TEST_F(Word, PictureAndLandscapeSectionConvertWithLibreOffice)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 400, 200));
    bitmap.Image()->fill(Qt::red);
    word.Open(CString(templ), TRUE);
    word.InsertPicture(CString("ＦＬ図"), bitmap.Detach());
    EXPECT_EQ(bitmap.Image(), nullptr);
    word.SetField(CString("Ｔｉｔｌｅ"), CString("液状化判定"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｆｉｇｕｒｅ"));
    word.InsertBlock(CString("Ｆｉｇｕｒｅ")); // the picture was used: empty placeholder
    word.InsertBlock(CString("ＬＡＮＤ"));
    word.InsertBlock(CString("ＰＯＲＴ"));
    word.InsertBlock(CString("ＳｅｔＲｅｔｕｒｎ"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｅｎｄ"));
    const QString out = dir.filePath(QStringLiteral("図.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();

    const QByteArray doc = Part(out, "word/document.xml");
    EXPECT_EQ(doc.count("<w:drawing>"), 1);
    // 400 x 200 pixels in a 120 x 80 mm box: 120 x 60 mm.
    EXPECT_TRUE(doc.contains("<wp:extent cx=\"4320000\" cy=\"2160000\"/>")) << doc.toStdString();
    EXPECT_FALSE(Part(out, "word/media/velko_image1.png").isEmpty());
    EXPECT_TRUE(Part(out, "[Content_Types].xml").contains("Extension=\"png\""));
    EXPECT_TRUE(Part(out, "word/_rels/document.xml.rels").contains("media/velko_image1.png"));
    EXPECT_EQ(doc.count("<w:sectPr>"), 3); // portrait, landscape, portrait again

    QByteArray output;
    QString error;
    QTemporaryDir profile;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), out},
        &output, &error))
        << error.toStdString();
    const QString pdf = dir.filePath(QStringLiteral("図.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << output.toStdString();
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9"), pdf}, &output, &error))
        << error.toStdString();
    const QString info = QString::fromUtf8(output);
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           4"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595\\.\\d* x 841\\.\\d*"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +841\\.\\d* x 595\\.\\d*"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +3 size: +595\\.\\d* x 841\\.\\d*"))))
        << info.toStdString();
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error));
    const QString text = QString::fromUtf8(output);
    EXPECT_TRUE(text.contains(QStringLiteral("報告 液状化判定 終"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("横向き 液状化判定"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("縦向きに戻る"))) << text.toStdString();
}

} // namespace

TEST_F(Word, TheLogListsEachBlockWithTheFieldsItShowed)
{
    word.Open(CString(templ), TRUE);
    word.SetField(CString("Ｔｉｔｌｅ"), CString("一\n二"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("ＳｅｔＲｅｔｕｒｎ"));
    word.SetField(CString("Ｔｉｔｌｅ"), CString("三"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｅｎｄ"));
    const std::vector<CWordLogEntry>& log = word.GetLog();
    ASSERT_EQ(log.size(), 4U);
    EXPECT_EQ(log[0].block, CString("Ｔｉｔｌｅ"));
    EXPECT_EQ(log[0].fields.at(CString("Ｔｉｔｌｅ")), CString("一\n二"));
    EXPECT_EQ(log[1].block, CString("ＳｅｔＲｅｔｕｒｎ"));
    EXPECT_TRUE(log[1].fields.empty());
    EXPECT_EQ(log[2].fields.at(CString("Ｔｉｔｌｅ")), CString("三"));
    EXPECT_EQ(log[3].block, CString("Ｅｎｄ"));
    // A new output starts a new log.
    word.Open(CString(templ), TRUE);
    EXPECT_TRUE(word.GetLog().empty());
}

TEST_F(Word, ASectionOfTheSameOrientationGoesOnAndABreakBeforeANewOneMerges)
{
    struct Case
    {
        std::vector<const char*> blocks;
        std::vector<bool> landscape; // of each section
        int pageBreaks;
    };
    const Case cases[] = {
        // Two landscape blocks in a row: one landscape section.
        {{"Ｔｉｔｌｅ", "ＬＡＮＤ", "ＬＡＮＤ", "ＰＯＲＴ"}, {false, true, false}, 0},
        // A break just before the section is the section's own page.
        {{"Ｔｉｔｌｅ", "ＳｅｔＲｅｔｕｒｎ", "ＬＡＮＤ"}, {false, true}, 0},
        // A break with something after it stays.
        {{"Ｔｉｔｌｅ", "ＳｅｔＲｅｔｕｒｎ", "Ｔｉｔｌｅ", "ＬＡＮＤ"}, {false, true}, 1},
        // The portrait template's portrait block starts nothing.
        {{"Ｔｉｔｌｅ", "ＰＯＲＴ"}, {false}, 0},
        // Breaks in a row make one, and a break at the end none: no blank page.
        {{"Ｔｉｔｌｅ", "ＳｅｔＲｅｔｕｒｎ", "ＳｅｔＲｅｔｕｒｎ", "Ｔｉｔｌｅ"}, {false}, 1},
        {{"Ｔｉｔｌｅ", "ＳｅｔＲｅｔｕｒｎ", "Ｔｉｔｌｅ", "ＳｅｔＲｅｔｕｒｎ", "ＳｅｔＲｅｔｕｒｎ"}, {false}, 1},
        // A break before anything is written would leave a blank page.
        {{"ＳｅｔＲｅｔｕｒｎ", "Ｔｉｔｌｅ"}, {false}, 0},
        // A section started with nothing written in it would end the
        // document on a blank page; with something in it, it stays.
        {{"Ｔｉｔｌｅ", "ＹＯＫＯ"}, {false}, 0},
        {{"Ｔｉｔｌｅ", "ＳｅｔＲｅｔｕｒｎ", "ＹＯＫＯ"}, {false}, 0},
        {{"Ｔｉｔｌｅ", "ＹＯＫＯ", "Ｔｉｔｌｅ"}, {false, true}, 0},
        // Nothing shown after a section: it ends the document, no empty
        // section (a blank page) follows it.
        {{"Ｔｉｔｌｅ", "ＬＡＮＤ", "Ｓｐａｃｅ"}, {false, true}, 0},
    };
    for (const Case& c : cases) {
        CWordServer server;
        server.Open(CString(templ), TRUE);
        for (const char* b : c.blocks)
            server.InsertBlock(CString(b));
        const QString out = dir.filePath(QStringLiteral("merge.docx"));
        ASSERT_EQ(server.SaveAs(CString(out)), 1) << server.GetLastError().ToUtf8();
        const QString doc = QString::fromUtf8(Part(out, "word/document.xml"));
        const std::vector<bool> got = SectionOrientations(doc);
        EXPECT_EQ(got, c.landscape) << c.blocks.size();
        EXPECT_EQ(doc.count(QStringLiteral("w:type=\"page\"")), c.pageBreaks) << c.blocks.size();
    }
}

// The spacing a report's last block closes with shows nothing: on a full
// page it would only start a blank last page, so the document ends on the
// last paragraph that shows something, and a page on the last one before
// its break. Spacing between blocks stays.
TEST_F(Word, TheDocumentEndsOnItsLastParagraphThatShowsSomething)
{
    const auto paragraphs = [&](std::initializer_list<const char*> blocks) {
        CWordServer server;
        server.Open(CString(templ), TRUE);
        server.SetField(CString("Ｔｉｔｌｅ"), CString("末"));
        for (const char* b : blocks)
            server.InsertBlock(CString(b));
        const QString out = dir.filePath(QStringLiteral("end.docx"));
        EXPECT_EQ(server.SaveAs(CString(out)), 1) << server.GetLastError().ToUtf8();
        const QString doc = QString::fromUtf8(Part(out, "word/document.xml"));
        QStringList shown;
        static const QRegularExpression p(QStringLiteral("<w:p[ >].*?</w:p>"));
        for (auto m = p.globalMatch(doc); m.hasNext();)
            shown << QString(m.next().captured(0)).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return shown;
    };
    EXPECT_EQ(paragraphs({"Ｔｉｔｌｅ", "Ｓｐａｃｅ", "Ｓｐａｃｅ"}), QStringList {QStringLiteral("報告 末 終")});
    EXPECT_EQ(paragraphs({"Ｔｉｔｌｅ", "Ｓｐａｃｅ", "Ｔｉｔｌｅ", "Ｓｐａｃｅ"}),
        (QStringList {QStringLiteral("報告 末 終"), QString(), QStringLiteral("報告 末 終")}));
    // Nor does spacing before a page break: on a full page it would carry
    // the break over and leave a blank page.
    EXPECT_EQ(paragraphs({"Ｔｉｔｌｅ", "Ｓｐａｃｅ", "Ｓｐａｃｅ", "ＳｅｔＲｅｔｕｒｎ", "Ｔｉｔｌｅ"}),
        (QStringList {QStringLiteral("報告 末 終"), QString(), QStringLiteral("報告 末 終")}));
}

TEST(WordIncludes, FragmentsReplaceTheirParagraphsAndBadOnesAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("Inner.xml"), "<w:p><w:r><w:t>inner</w:t></w:r></w:p>");
    write(QStringLiteral("Outer.xml"),
        "<w:p><w:r><w:t>outer</w:t></w:r></w:p><w:p><w:pPr/><w:r><w:t>{{#include Inner}}</w:t></w:r></w:p>");
    write(QStringLiteral("Loop.xml"), "<w:p><w:r><w:t>{{#include Loop}}</w:t></w:r></w:p>");
    const CString fragments(dir.path());
    QByteArray doc(
        "<w:body><w:p><w:r><w:t>a</w:t></w:r></w:p>"
        "<w:p w:rsidR=\"1\"><w:r><w:t>{{#include Outer}}</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p></w:body>");
    CString error;
    ASSERT_TRUE(ExpandDocxIncludes(doc, fragments, &error)) << error.ToUtf8();
    EXPECT_EQ(doc,
        QByteArray("<w:body><w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>outer</w:t></w:r></w:p>"
                   "<w:p><w:r><w:t>inner</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p></w:body>"));
    for (const char* bad : {"{{#include Missing}}", "{{#include Loop}}", "{{#include ../Inner}}"}) {
        QByteArray d = QByteArray("<w:p><w:r><w:t>") + bad + "</w:t></w:r></w:p>";
        CString why;
        EXPECT_FALSE(ExpandDocxIncludes(d, fragments, &why)) << bad;
        EXPECT_FALSE(why.IsEmpty()) << bad;
    }
    // No fragment folder for a document that includes: refused.
    QByteArray d("<w:p><w:r><w:t>{{#include Inner}}</w:t></w:r></w:p>");
    EXPECT_FALSE(ExpandDocxIncludes(d, CString(), &error));
}

TEST_F(Word, FieldsSetBeforeTheTemplateOpensStay)
{
    word.SetField(CString("Ｔｉｔｌｅ"), CString("単位"));
    word.Open(CString(templ), TRUE);
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    ASSERT_EQ(word.GetLog().size(), 1U);
    EXPECT_EQ(word.GetLog()[0].fields.at(CString("Ｔｉｔｌｅ")), CString("単位"));
}

// A block named with "＃" answers to its stem and any full-width number; its
// pictures take that number in ASCII digits. A block of the very name wins.
TEST_F(Word, ANumberedBlockAnswersToEveryNumberOfItsStem)
{
    const QString numbered = Variant("numbered", QStringLiteral("{{#block Ｆｉｇｕｒｅ}}</w:t></w:r></w:p>"),
        QStringLiteral("{{#block 図＿＃}}</w:t></w:r></w:p>"));
    CDocxPackage package;
    ASSERT_TRUE(package.ReadFile(CString(numbered), nullptr));
    QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
    doc.replace(QStringLiteral("{{!ＦＬ図 120x80}}"), QStringLiteral("{{!GRAPH_# 120x80}}"));
    doc.replace(QStringLiteral("{{#block Ｎｏｔｅ}}"), QStringLiteral("{{#block 図＿７}}"));
    package.parts["word/document.xml"] = doc.toUtf8();
    {
        QFile f(numbered);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(package.Write(nullptr));
    }
    auto picture = [] {
        auto image = std::make_unique<QImage>(40, 20, QImage::Format_RGB32);
        image->fill(Qt::blue);
        return image;
    };
    word.Open(CString(numbered), TRUE);
    word.InsertPicture(CString("GRAPH_2"), picture());
    word.InsertPicture(CString("GRAPH_35"), picture());
    word.InsertBlock(CString("図＿２"));
    word.InsertBlock(CString("図＿３５"));
    word.InsertBlock(CString("図＿＃"));
    word.InsertBlock(CString("Ｅｎｄ"));
    const QString out = dir.filePath(QStringLiteral("numbered-out.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();
    const std::vector<CWordLogEntry>& log = word.GetLog();
    ASSERT_EQ(log.size(), 4U);
    EXPECT_EQ(log[0].block, CString("図＿２"));
    EXPECT_EQ(log[0].pictures, (std::vector<CString> {CString("GRAPH_2")}));
    EXPECT_EQ(log[1].block, CString("図＿３５"));
    EXPECT_EQ(log[1].pictures, (std::vector<CString> {CString("GRAPH_35")}));
    EXPECT_TRUE(log[2].pictures.empty());
    EXPECT_EQ(Part(out, "word/document.xml").count("<w:drawing>"), 2);

    // Neither a stem without a number nor another stem answers.
    for (const char* name : {"図＿", "図＿x", "表＿２"}) {
        word.Open(CString(numbered), TRUE);
        word.InsertBlock(CString(name));
        EXPECT_EQ(word.SaveAs(CString(out)), 0) << name;
    }
    // A block of the very name is preferred to the numbered one.
    word.Open(CString(numbered), TRUE);
    word.InsertPicture(CString("GRAPH_7"), picture());
    word.InsertBlock(CString("図＿７"));
    EXPECT_TRUE(word.GetLog().back().pictures.empty());
    EXPECT_EQ(word.GetLog().back().fields.count(CString("備考")), 1U);
}

namespace {

// A one-word text that its cell would wrap ("10.15" over "0") keeps to one
// line: the cell's margins narrow and, as far as needed, its font; a text
// that fits and one of several words stay as they are.
TEST_F(Word, NumbersTooWideForTheirCellsNarrowInsteadOfWrapping)
{
    const QString narrow = Variant("Narrow", QStringLiteral("<w:tr><w:tc><w:p><w:r><w:t>{{@深度}}"),
        QStringLiteral("<w:tr><w:tc><w:tcPr><w:tcW w:w=\"480\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:rPr>"
                       "<w:sz w:val=\"14\"/></w:rPr><w:t>{{@深度}}"));
    word.Open(CString(narrow), TRUE);
    word.SetCell(CString("all"), -1, CString());
    const char* texts[] = {"10.150", "1.0", "a b c d e f g h"};
    for (int r = 0; r < 3; ++r)
        word.SetCell(CString("深度"), r, CString(texts[r]));
    word.InsertBlock(CString("Ｔａｂｌｅ"));
    word.InsertBlock(CString("Ｅｎｄ"));
    const QString out = dir.filePath(QStringLiteral("narrow-out.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();
    const QString doc = QString::fromUtf8(Part(out, "word/document.xml"));
    std::map<QString, QString> cells;
    static const QRegularExpression tc(QStringLiteral("<w:tc>.*?</w:tc>"));
    for (auto it = tc.globalMatch(doc); it.hasNext();) {
        const QString c = it.next().captured(0);
        for (const char* t : texts)
            if (c.contains(QStringLiteral(">%1<").arg(QString::fromUtf8(t))))
                cells[QString::fromUtf8(t)] = c;
    }
    ASSERT_EQ(cells.size(), 3u) << doc.toStdString();
    // 6 × 0.62 em of 7 pt is 521 twips; 480 less 2 × 28 leaves 424: 7 pt × 424 / 521.
    EXPECT_TRUE(cells["10.150"].contains(QStringLiteral("<w:left w:w=\"28\""))) << cells["10.150"].toStdString();
    EXPECT_TRUE(cells["10.150"].contains(QStringLiteral("<w:sz w:val=\"11\"/>"))) << cells["10.150"].toStdString();
    for (const char* t : {"1.0", "a b c d e f g h"}) {
        EXPECT_FALSE(cells[QString::fromUtf8(t)].contains(QStringLiteral("w:tcMar"))) << t;
        EXPECT_TRUE(cells[QString::fromUtf8(t)].contains(QStringLiteral("<w:sz w:val=\"14\"/>"))) << t;
    }
}

} // namespace

// The written file is a whole package: every reader finds the report fonts,
// the Japanese language and line breaking in its styles and settings, how to
// recognise the fonts in its font table, and the report's title, job and
// program in its properties, each part reached through its relationship and
// content type.
TEST_F(Word, TheWrittenPackageNamesItsFontsLanguageAndProperties)
{
    word.SetDocumentInfo(CString(u"液状化判定計算書"), CString(u"○○地区 & 調査"), CString("tolvaring"));
    word.Open(CString(templ), TRUE);
    word.SetField(CString("Ｔｉｔｌｅ"), CString("液状化判定"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｅｎｄ"));
    const QString out = dir.filePath(QStringLiteral("out.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();

    const QString styles = QString::fromUtf8(Part(out, "word/styles.xml"));
    const qsizetype defaultsEnd = styles.indexOf(QStringLiteral("</w:docDefaults>"));
    ASSERT_GT(defaultsEnd, 0) << styles.toStdString();
    const QString defaults = styles.left(defaultsEnd);
    for (const char* attribute : {"w:ascii", "w:eastAsia", "w:hAnsi"})
        EXPECT_TRUE(defaults.contains(QStringLiteral("%1=\"ＭＳ 明朝\"").arg(QLatin1String(attribute))))
            << attribute << "\n"
            << defaults.toStdString();
    EXPECT_TRUE(defaults.contains(QStringLiteral("<w:lang w:val=\"ja-JP\" w:eastAsia=\"ja-JP\"")))
        << defaults.toStdString();
    EXPECT_TRUE(defaults.contains(QStringLiteral("<w:sz w:val=\"21\"/>"))) << defaults.toStdString();
    EXPECT_TRUE(defaults.contains(QStringLiteral("<w:kinsoku w:val=\"1\"/>"))) << defaults.toStdString();

    const QString fonts = QString::fromUtf8(Part(out, "word/fontTable.xml"));
    const struct
    {
        const char* name;
        const char* alt;
        const char* panose;
    } entries[]
        = {{"ＭＳ 明朝", "MS Mincho", "02020609040205080304"}, {"ＭＳ ゴシック", "MS Gothic", "020B0609070205080204"}};
    for (const auto& e : entries) {
        const QString entry = QStringLiteral("<w:font w:name=\"%1\"><w:altName w:val=\"%2\"/><w:panose1 w:val=\"%3\"/>"
                                             "<w:charset w:val=\"80\"/><w:family w:val=\"modern\"/>"
                                             "<w:pitch w:val=\"fixed\"/></w:font>")
                                  .arg(QString::fromUtf8(e.name), QLatin1String(e.alt), QLatin1String(e.panose));
        EXPECT_TRUE(fonts.contains(entry)) << fonts.toStdString();
    }
    EXPECT_TRUE(Part(out, "word/settings.xml").contains("<w:themeFontLang w:val=\"ja-JP\" w:eastAsia=\"ja-JP\"/>"));

    const QString core = QString::fromUtf8(Part(out, "docProps/core.xml"));
    EXPECT_TRUE(core.contains(QStringLiteral("<dc:title>液状化判定計算書</dc:title>"))) << core.toStdString();
    EXPECT_TRUE(core.contains(QStringLiteral("<dc:subject>○○地区 &amp; 調査</dc:subject>"))) << core.toStdString();
    EXPECT_TRUE(core.contains(QStringLiteral("<dc:creator>tolvaring</dc:creator>"))) << core.toStdString();
    EXPECT_TRUE(Part(out, "docProps/app.xml").contains("<Application>tolvaring</Application>"));

    const QString types = QString::fromUtf8(Part(out, "[Content_Types].xml"));
    const QString rels = QString::fromUtf8(Part(out, "_rels/.rels"));
    const QString docRels = QString::fromUtf8(Part(out, "word/_rels/document.xml.rels"));
    for (const char* part : {"styles", "settings", "fontTable"}) {
        EXPECT_TRUE(types.contains(QStringLiteral("PartName=\"/word/%1.xml\"").arg(QLatin1String(part))))
            << types.toStdString();
        EXPECT_TRUE(docRels.contains(QStringLiteral("relationships/%1\" Target=\"%1.xml\"").arg(QLatin1String(part))))
            << docRels.toStdString();
    }
    for (const char* part : {"core", "app"})
        EXPECT_TRUE(types.contains(QStringLiteral("PartName=\"/docProps/%1.xml\"").arg(QLatin1String(part))))
            << types.toStdString();
    EXPECT_TRUE(rels.contains(QStringLiteral("core-properties\" Target=\"docProps/core.xml\""))) << rels.toStdString();
    EXPECT_TRUE(rels.contains(QStringLiteral("extended-properties\" Target=\"docProps/app.xml\"")))
        << rels.toStdString();
    EXPECT_EQ(rels.count(QStringLiteral("relationships/officeDocument\"")), 1) << rels.toStdString();

    // The next document of the server says what it is told anew.
    word.Quit();
    word.Open(CString(templ), TRUE);
    word.InsertBlock(CString("Ｅｎｄ"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();
    EXPECT_TRUE(Part(out, "docProps/core.xml").contains("<dc:title/>"));
}

// A head of the template too wide for its cell at 6 pt on one line: in a
// row that grows it wraps between its characters at the template's size; in
// a row of exact height it wraps into the lines the row holds, or it
// narrows, but never below 6 pt, which a reader must still read.
TEST_F(Word, HeadsWrapInRowsThatGrowAndKeepSixPointsInExactOnes)
{
    const struct
    {
        const char* name;
        const char* height;
        int size; // half-points
        bool narrowed; // its margins
    } cases[] = {
        // 8 characters of 7 pt are 1120 twips, more than the 805 less 2 × 108
        // of the cell; narrowed to 2 × 28 it leaves 749, less than the 960
        // of 6 pt on one line.
        {"Grows", "<w:trHeight w:val=\"283\" w:hRule=\"atLeast\"/>", 14, true},
        // One line: 7 pt × 749 / 1120 would be 4.7 pt.
        {"OneLine", "<w:trHeight w:val=\"283\" w:hRule=\"exact\"/>", 12, true},
        // Three lines of 8.4 pt: 8 / 3 + 1 em = 513 twips fit in 749.
        {"ThreeLines", "<w:trHeight w:val=\"567\" w:hRule=\"exact\"/>", 14, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString head = Variant(c.name, QStringLiteral("<w:tr><w:tc><w:p><w:r><w:t>深度</w:t>"),
            QStringLiteral("<w:tr><w:trPr>%1</w:trPr><w:tc><w:tcPr><w:tcW w:w=\"805\" w:type=\"dxa\"/></w:tcPr>"
                           "<w:p><w:r><w:rPr><w:sz w:val=\"14\"/></w:rPr><w:t>地表面からの深さ</w:t>")
                .arg(QLatin1String(c.height)));
        word.Open(CString(head), TRUE);
        word.InsertBlock(CString("Ｔａｂｌｅ"));
        word.InsertBlock(CString("Ｅｎｄ"));
        const QString out = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral("-out.docx"));
        ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();
        const QString doc = QString::fromUtf8(Part(out, "word/document.xml"));
        static const QRegularExpression tc(QStringLiteral("<w:tc>.*?</w:tc>"));
        QString cell;
        for (auto it = tc.globalMatch(doc); it.hasNext() && cell.isEmpty();) {
            const QString t = it.next().captured(0);
            if (t.contains(QStringLiteral("地表面からの深さ")))
                cell = t;
        }
        ASSERT_FALSE(cell.isEmpty()) << doc.toStdString();
        EXPECT_TRUE(cell.contains(QStringLiteral("<w:sz w:val=\"%1\"/>").arg(c.size))) << cell.toStdString();
        EXPECT_EQ(cell.contains(QStringLiteral("<w:left w:w=\"28\"")), c.narrowed) << cell.toStdString();
    }
}

// Paragraphs of one exact line each (369 twips), 39 of them to the page:
// a note that closes what comes before it shares its page where it fits and
// takes the last line along where it does not, and a heading stays on the
// page of its table's first row, as LibreOffice lays them out.
TEST_F(Word, ClosingNotesAndTableHeadingsKeepWithTheirNeighbours)
{
    CDocxPackage package;
    ASSERT_TRUE(package.ReadFile(CString(templ), nullptr));
    QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
    doc.replace(QStringLiteral("<w:p><w:r>"),
        QStringLiteral("<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"369\" "
                       "w:lineRule=\"exact\"/></w:pPr><w:r>"));
    doc.replace(QStringLiteral("{{#block Ｎｏｔｅ}}"), QStringLiteral("{{#block Ｎｏｔｅ keep=previous}}"));
    package.parts["word/document.xml"] = doc.toUtf8();
    const QString exact = dir.filePath(QStringLiteral("exact.docx"));
    {
        QFile f(exact);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(package.Write(nullptr));
    }
    word.Open(CString(exact), TRUE);
    ASSERT_TRUE(word.GetLastError().IsEmpty()) << word.GetLastError().ToUtf8();
    const auto lines = [&](const char* tag, int n) {
        for (int i = 1; i <= n; ++i) {
            word.SetField(CString("Ｔｉｔｌｅ"), CString(QStringLiteral("%1%2").arg(QLatin1String(tag)).arg(i)));
            word.InsertBlock(CString("Ｔｉｔｌｅ"));
        }
    };
    const auto note = [&](const char* text) {
        word.SetField(CString("備考"), CString(text));
        word.InsertBlock(CString("Ｎｏｔｅ"));
        word.InsertBlock(CString("ＳｅｔＲｅｔｕｒｎ"));
    };
    // Page 1: 37 lines and the note, which fits.
    lines("a", 37);
    note("fits");
    // Pages 2 and 3: a full page of 39 lines, then the note.
    lines("b", 39);
    note("full");
    // Pages 4 and 5: a full page, its last line the heading of a table.
    lines("c", 39);
    word.SetField(CString("表題"), CString("head"));
    word.SetCell(CString("深度"), 0, CString("1.0"));
    word.InsertBlock(CString("Ｔａｂｌｅ"));
    const QString out = dir.filePath(QStringLiteral("keep.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();

    QByteArray output;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(out, dir.path(), &output, &error)) << error.toStdString();
    const QStringList pages = testsupport::PdfLayoutText(dir.filePath(QStringLiteral("keep.pdf"))).split(u'\f');
    const auto pageOf = [&](const QString& text) {
        for (qsizetype p = 0; p < pages.size(); ++p)
            if (pages[p].contains(QRegularExpression(
                    QStringLiteral("(^|\\s)") + QRegularExpression::escape(text) + QStringLiteral("(\\s|$)"))))
                return int(p + 1);
        return 0;
    };
    EXPECT_EQ(pageOf(QStringLiteral("備考:fits")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("a37")), 1);
    // The note does not stand alone: the full page's last line goes with it.
    EXPECT_EQ(pageOf(QStringLiteral("b38")), 2);
    EXPECT_EQ(pageOf(QStringLiteral("b39")), 3);
    EXPECT_EQ(pageOf(QStringLiteral("備考:full")), 3);
    EXPECT_EQ(pageOf(QStringLiteral("c1")), 4);
    const int head = pageOf(QStringLiteral("head"));
    EXPECT_EQ(head, 5);
    EXPECT_EQ(pageOf(QStringLiteral("c39")), head);
}

// With the page header asked for, every page of every section, portrait and
// landscape, carries its number at the top left and the case line under it,
// above the body, whose margins stay as they were; without it the document
// names no header.
TEST_F(Word, EveryPageCarriesItsNumberAndCaseLineWhenAskedFor)
{
    word.SetPageHeader(CString(u"B-1断面"), TRUE);
    word.Open(CString(templ), TRUE);
    word.SetField(CString("Ｔｉｔｌｅ"), CString("液状化判定"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("ＬＡＮＤ"));
    word.InsertBlock(CString("ＰＯＲＴ"));
    word.InsertBlock(CString("ＳｅｔＲｅｔｕｒｎ"));
    word.InsertBlock(CString("Ｔｉｔｌｅ"));
    word.InsertBlock(CString("Ｅｎｄ"));
    const QString out = dir.filePath(QStringLiteral("header.docx"));
    ASSERT_EQ(word.SaveAs(CString(out)), 1) << word.GetLastError().ToUtf8();

    const QString doc = QString::fromUtf8(Part(out, "word/document.xml"));
    static const QRegularExpression sectPr(QStringLiteral("<w:sectPr>.*?</w:sectPr>"));
    int sections = 0;
    for (auto it = sectPr.globalMatch(doc); it.hasNext(); ++sections) {
        const QString s = it.next().captured(0);
        EXPECT_TRUE(s.startsWith(QStringLiteral("<w:sectPr><w:headerReference w:type=\"default\" r:id=\"")))
            << s.toStdString();
        // The header comes nearer the edge; the body keeps its top margin.
        EXPECT_TRUE(s.contains(QStringLiteral("w:top=\"1134\""))) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("w:header=\"227\""))) << s.toStdString();
    }
    EXPECT_EQ(sections, 3);
    const QString rels = QString::fromUtf8(Part(out, "word/_rels/document.xml.rels"));
    static const QRegularExpression headerRel(
        QStringLiteral("Id=\"([^\"]+)\" Type=\"[^\"]+/header\" Target=\"([^\"]+)\""));
    const QRegularExpressionMatch rel = headerRel.match(rels);
    ASSERT_TRUE(rel.hasMatch()) << rels.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("r:id=\"%1\"").arg(rel.captured(1))));
    const QByteArray headerPart = Part(out, ("word/" + rel.captured(2)).toUtf8().constData());
    EXPECT_TRUE(headerPart.contains("w:instr=\" PAGE \"")) << headerPart.toStdString();
    EXPECT_TRUE(Part(out, "[Content_Types].xml").contains("header+xml"));

    QByteArray output;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(out, dir.path(), &output, &error)) << error.toStdString();
    const QString pdf = dir.filePath(QStringLiteral("header.pdf"));
    const QStringList pages = testsupport::PdfLayoutText(pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 4) << output.toStdString();
    for (int i = 0; i < pages.size(); ++i) {
        const QStringList lines = pages[i].split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 3) << i;
        EXPECT_EQ(lines[0].trimmed(), QString::number(i + 1)) << pages[i].toStdString();
        EXPECT_EQ(lines[1].simplified().remove(u' '), QStringLiteral("B-1断面")) << pages[i].toStdString();
    }

    CWordServer plain;
    plain.Open(CString(templ), TRUE);
    plain.InsertBlock(CString("Ｔｉｔｌｅ"));
    const QString none = dir.filePath(QStringLiteral("none.docx"));
    ASSERT_EQ(plain.SaveAs(CString(none)), 1);
    EXPECT_FALSE(Part(none, "word/document.xml").contains("headerReference"));
    EXPECT_FALSE(Part(none, "word/_rels/document.xml.rels").contains("/header\""));
}

// A report that opens with its cover shows no header on it; the pages
// after it, of every section, keep their numbers counted from the cover
// and the case line. Once a block is written no page is a cover any more.
TEST_F(Word, TheCoverOfAReportShowsNoHeader)
{
    const auto pagesOf = [this](bool coverFirst, const QString& name) {
        CWordServer w;
        w.SetPageHeader(CString(u"B-1断面"), TRUE);
        w.Open(CString(templ), TRUE);
        w.SetField(CString("Ｔｉｔｌｅ"), CString("液状化判定"));
        if (coverFirst)
            w.SetCoverPage();
        w.InsertBlock(CString("Ｔｉｔｌｅ"));
        if (!coverFirst)
            w.SetCoverPage();
        w.InsertBlock(CString("ＳｅｔＲｅｔｕｒｎ"));
        w.InsertBlock(CString("Ｔｉｔｌｅ"));
        w.InsertBlock(CString("ＬＡＮＤ"));
        w.InsertBlock(CString("ＰＯＲＴ"));
        w.InsertBlock(CString("Ｅｎｄ"));
        const QString out = dir.filePath(name + QStringLiteral(".docx"));
        EXPECT_EQ(w.SaveAs(CString(out)), 1) << w.GetLastError().ToUtf8();
        QByteArray output;
        QString error;
        EXPECT_TRUE(testsupport::OfficeToPdf(out, dir.path(), &output, &error)) << error.toStdString();
        return testsupport::PdfLayoutText(dir.filePath(name + QStringLiteral(".pdf"))).split(u'\f', Qt::SkipEmptyParts);
    };
    const QStringList pages = pagesOf(true, QStringLiteral("cover"));
    ASSERT_EQ(pages.size(), 4);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("B-1断面"))) << pages[0].toStdString();
    // Its first line is the title block's, no page number.
    EXPECT_TRUE(pages[0].split(u'\n', Qt::SkipEmptyParts).first().contains(QStringLiteral("液状化判定")))
        << pages[0].toStdString();
    for (int i = 1; i < pages.size(); ++i) {
        const QStringList lines = pages[i].split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 3) << i;
        EXPECT_EQ(lines[0].trimmed(), QString::number(i + 1)) << pages[i].toStdString();
        EXPECT_EQ(lines[1].simplified().remove(u' '), QStringLiteral("B-1断面")) << pages[i].toStdString();
    }
    const QStringList late = pagesOf(false, QStringLiteral("late"));
    ASSERT_EQ(late.size(), 4);
    EXPECT_EQ(late[0].split(u'\n', Qt::SkipEmptyParts).first().trimmed(), QStringLiteral("1"));
}
