/*
 * Checks the trees of CXmlNode and CXmlNodeEx from both ends: files parsed by OpenXml and then
 * searched, and trees built in memory, saved by FileSave and opened again. The two classes differ
 * on purpose in these tests. CXmlNode writes Shift_JIS and throws CFileException when a file
 * cannot be read, while CXmlNodeEx writes UTF-8, returns 0 and keeps attribute text apart from the
 * tag. Saved files are compared byte for byte, so indents and line ends are part of what is fixed
 * here.
 */
#include "model/xml/XmlNode.h"

#include "framework/CodePage.h"
#include "framework/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class XmlNodeTest : public ::testing::Test
{
protected:
    CString Write(const QByteArray& bytes, const char* name = "tree.xml")
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return CString(path);
    }
    // Returns the raw bytes, with no decoding and no change of line ends.
    QByteArray Read(const CString& path)
    {
        QFile f(path.ToQString());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(XmlNodeTest, EmptyElementIsAContainerForCXmlNodeAndTextForEx)
{
    const CString path = Write("<?xml version=\"1.0\"?>\r\n<R><A>1</A><B></B></R>");
    CXmlNode root;
    ASSERT_EQ(root.OpenXml(path), 1);
    EXPECT_EQ(root.GetTag(), u"R");
    EXPECT_EQ(root.IsParent(), 1);
    CXmlNode* a = root.FindTag(u"A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->IsParent(), 0);
    EXPECT_EQ(a->GetDataWord(), u"1");
    // Levels count from the root, which is 0, so its direct child is at 1.
    EXPECT_EQ(a->GetClassLevel(), 1);
    // Nothing stands between the tags of B. CXmlNode takes that as a container, whereas CXmlNodeEx
    // below takes it as a text node whose text is empty.
    EXPECT_EQ(root.FindTag(u"B")->IsParent(), 1);

    CXmlNodeEx ex;
    ASSERT_EQ(ex.OpenXml(path), 1);
    EXPECT_EQ(ex.FindTag(u"B")->IsParent(), 0);
    EXPECT_EQ(ex.FindTag(u"B")->GetDataWord(), u"");
    EXPECT_EQ(ex.GetChildSize(), 2);
}

TEST_F(XmlNodeTest, SelfClosingTagKeepsItsSlash)
{
    CXmlNode root;
    // The slash stays part of the tag name, so a self-closing element is found as "C/" and not as
    // "C".
    ASSERT_EQ(root.OpenXml(Write("<?xml?><R><C/></R>")), 1);
    EXPECT_EQ(root.FindTag(u"C"), nullptr);
    ASSERT_NE(root.FindTag(u"C/"), nullptr);
    EXPECT_EQ(root.FindTag(u"C/")->GetChildSize(), 0);
}

TEST_F(XmlNodeTest, SearchesAndSiblings)
{
    CXmlNode root;
    root.SetTag(u"R", 1);
    root.AddNodeTag(u"X")->AddNodeData(u"Y", u"inner");
    root.AddNodeData(u"Y", u"outer");
    // The search goes down into X before it moves on to the next child, so the inner Y is found
    // first although another Y lies directly under the root.
    EXPECT_EQ(root.FindTag(u"Y")->GetDataWord(), u"inner");
    // Filled beforehand to show that a failed search empties the output text instead of leaving
    // the old value.
    CString text(u"stale");
    EXPECT_EQ(root.FindData(u"none", &text), nullptr);
    EXPECT_EQ(text, u"");

    CXmlNode list;
    list.SetTag(u"L", 1);
    CXmlNode* first = list.AddNodeData(u"A", u"a,b,,c");
    list.AddNodeData(u"B", u"x");
    CXmlNode* third = list.AddNodeData(u"A", u"a,");
    // GetBrother passes over B and gives the next node with the same tag. After the last one it
    // returns null and empties the text.
    EXPECT_EQ(first->GetBrother(&text), third);
    EXPECT_EQ(text, u"a,");
    EXPECT_EQ(third->GetBrother(&text), nullptr);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(list.GetTagBrother(), nullptr);

    CStringArray words;
    // The text is split at its commas and empty pieces are kept: "a,b,,c" gives four words with
    // the third empty, and "a," gives two with the last empty.
    first->GetDataWord(&words);
    ASSERT_EQ(words.GetSize(), 4);
    EXPECT_EQ(words[2], u"");
    EXPECT_EQ(words[3], u"c");
    CStringArray two;
    ASSERT_EQ(list.FindData(u"A", &two), first);
    CStringArray trailing;
    third->GetDataWord(&trailing);
    ASSERT_EQ(trailing.GetSize(), 2);
    EXPECT_EQ(trailing[1], u"");

    // Setting the tag again with 0 leaves the node without children, and both ways of stepping
    // through them return null.
    list.SetTag(u"L", 0);
    EXPECT_EQ(list.GetChildSize(), 0);
    EXPECT_EQ(list.GetFirstChild(), nullptr);
    EXPECT_EQ(list.GetNextChild(), nullptr);
}

TEST_F(XmlNodeTest, WritesShiftJisLinesAsTheFormatHasThem)
{
    CXmlNode root;
    root.SetTag(u"地形", 1);
    root.AddNodeData(u"名前", u"a<b&c");
    root.AddNodeData(u"値", 1.5, u"%.2f");
    root.AddNodeTag(u"空");
    const CString path(dir.filePath("out.xml"));
    root.FileSave(path);
    // Children are indented by one space for each level, 1.5 comes out through its format as 1.50,
    // and a container without children still takes two lines. Every line ends with two carriage
    // returns and a line feed, which must be kept.
    const QByteArray expected = fw::ToCP932(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\r\n"
                                                           "<地形>\r\r\n"
                                                           " <名前>a&lt;b&amp;c</名前>\r\r\n"
                                                           " <値>1.50</値>\r\r\n"
                                                           " <空>\r\r\n"
                                                           " </空>\r\r\n"
                                                           "</地形>\r\r\n"));
    EXPECT_EQ(Read(path), expected);
    // Escaping happens on output only: a second write is the same file.
    root.FileSave(path);
    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(root.FindTag(u"名前")->GetDataWord(), u"a<b&c");

    CXmlNode back;
    ASSERT_EQ(back.OpenXml(path), 1);
    EXPECT_EQ(back.FindTag(u"名前")->GetDataWord(), u"a<b&c");
    // A container without children comes back as the text between its tags.
    EXPECT_EQ(back.FindTag(u"空")->IsParent(), 0);
    EXPECT_EQ(back.FindTag(u"空")->GetDataWord(), u"\r\r\n ");
}

TEST_F(XmlNodeTest, EscapesRoundTripInPassOrder)
{
    // The second text looks like an escape already. It is saved as "&amp;lt;" and must come back
    // as "&lt;", not as "<".
    for (const char16_t* text : {u"a<b&c", u"&lt;"}) {
        CXmlNode root;
        root.SetTag(u"R", 1);
        root.AddNodeData(u"T", text);
        const CString path(dir.filePath("esc.xml"));
        root.FileSave(path);
        CXmlNode back;
        back.OpenXml(path);
        EXPECT_EQ(back.FindTag(u"T")->GetDataWord(), CString(text));
    }
    // The ampersand has to be restored last. If it went first, "&amp;lt;" would become "&lt;" and
    // then "<". The quote escape is not restored at all.
    EXPECT_EQ(RestoreMoji(u"&amp;lt;&lt;&gt;&amp;&quot;"), u"&lt;<>&&quot;");
}

TEST_F(XmlNodeTest, ExWritesAttributeTextAndUtf8)
{
    CXmlNodeEx root;
    root.SetTag(u"P", 1);
    CXmlNodeEx* t = root.AddNodeData(u"T", u"1");
    // The attribute text is written as given, after the tag name and a space.
    t->SetSubTag(u"a=\"1\"");
    root.AddNodeData(u"J", u"液状化");
    const CString path(dir.filePath("ex.xml"));
    root.FileSave(path);
    // Here only the declaration line has the doubled carriage return; the lines of the tree end in
    // a plain CR LF.
    EXPECT_EQ(Read(path),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\r\n"
                       "<P>\r\n"
                       " <T a=\"1\">1</T>\r\n"
                       " <J>液状化</J>\r\n"
                       "</P>\r\n")
            .toUtf8());
    CXmlNodeEx back;
    ASSERT_EQ(back.OpenXml(path), 1);
    // On reading, the attribute text is split off the tag again, which is why T is found by its
    // bare name.
    EXPECT_EQ(back.FindTag(u"T")->GetSubTag(), u"a=\"1\"");
    EXPECT_EQ(back.FindTag(u"T")->GetDataWord(), u"1");
    EXPECT_EQ(back.FindTag(u"J")->GetDataWord(), u"液状化");
}

TEST_F(XmlNodeTest, BadFilesLeaveTheTreeAsItWas)
{
    const QByteArray bad[] = {
        "<?xml?><R><A>1</A>", // root never closed
        "<?xml?><R><A>1</A", // cut inside a tag
        "<?xml?><R><A>1</X></R>", // end tag that never matches
        "no markup at all",
        QByteArray("<?xml?>") + QByteArray("<a>").repeated(2000) + QByteArray("</a>").repeated(2000), // too deep
    };
    for (const QByteArray& bytes : bad) {
        const CString path = Write(bytes, "bad.xml");
        CXmlNode root;
        // The tag set beforehand shows whether a failed read has touched the tree. For the same
        // file CXmlNode must throw and CXmlNodeEx must return 0, and both must still be called
        // KEEP.
        root.SetTag(u"KEEP", 1);
        EXPECT_THROW(root.OpenXml(path), CFileException) << bytes.left(40).toStdString();
        EXPECT_EQ(root.GetTag(), u"KEEP");
        CXmlNodeEx ex;
        ex.SetTag(u"KEEP", 1);
        EXPECT_EQ(ex.OpenXml(path), 0);
        EXPECT_EQ(ex.GetTag(), u"KEEP");
    }
    CXmlNode missing;
    // A file that does not exist is reported the same way as a damaged one, by each class in its
    // own manner.
    EXPECT_THROW(missing.OpenXml(u"/no/such/file.xml"), CFileException);
    CXmlNodeEx missingEx;
    EXPECT_EQ(missingEx.OpenXml(u"/no/such/file.xml"), 0);
}

TEST_F(XmlNodeTest, SaveToAnUnwritablePlaceThrows)
{
    CXmlNode root;
    root.SetTag(u"R", 1);
    EXPECT_THROW(root.FileSave(u"/no/such/folder/x.xml"), CFileException);
}
