/*
 * Checks that CXmlLiteReader turns Shift_JIS and UTF-8 input into the same nodes, and that texts
 * written by CXmlLiteWriter come back unchanged. A reader gets bytes from SetInput or a file from
 * Open, then Read is called until it returns false, and HasError tells a broken document from a
 * finished one. A writer goes from Open through the start and end calls to Flush, without which
 * the target file keeps its old content.
 */
#include "framework/CodePage.h"
#include "framework/XmlLite.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Node
{
    int type;
    QString name;
    QString value;
    bool empty;
};

// Stops at the first false from Read, which comes both at the end of the document and on an error,
// so callers that care ask HasError afterwards. Other node types, such as the declaration, are
// dropped and do not count in the indexes the tests use.
std::vector<Node> ReadAll(CXmlLiteReader& r)
{
    std::vector<Node> nodes;
    XmlNodeType t;
    while (r.Read(t)) {
        if (t == XmlNodeType_Element || t == XmlNodeType_EndElement || t == XmlNodeType_Text)
            nodes.push_back({t, r.GetLocalName(), r.GetValue(), r.IsEmptyElement()});
    }
    return nodes;
}

// The body goes in byte for byte, so a test can declare one encoding and supply another.
QByteArray WithDeclaration(const char* encoding, const QByteArray& body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n" + body;
}

} // namespace

TEST(XmlLiteReader, DecodesShiftJisAndUnicodeDocumentsAlike)
{
    const QString body = QStringLiteral("<ルート><名前 属性=\"値\">液状化 &amp; 地盤</名前></ルート>");
    const QByteArray inputs[] = {
        WithDeclaration("Shift_JIS", fw::ToCP932(body)),
        WithDeclaration("shift-jis", fw::ToCP932(body)),
        WithDeclaration("UTF-8", body.toUtf8()),
        body.toUtf8(),
        QByteArray("\xEF\xBB\xBF") + body.toUtf8(),
    };
    for (const QByteArray& input : inputs) {
        CXmlLiteReader r;
        ASSERT_TRUE(r.SetInput(input)) << input.toStdString();
        XmlNodeType t;
        ASSERT_TRUE(r.Read(t));
        // Some inputs begin with a declaration and others do not, so skip whatever comes before
        // the root.
        while (t != XmlNodeType_Element)
            ASSERT_TRUE(r.Read(t));
        EXPECT_EQ(r.GetLocalName(), u"ルート");
        ASSERT_TRUE(r.Read(t));
        EXPECT_EQ(r.GetLocalName(), u"名前");
        ASSERT_EQ(r.GetAttributeCount(), 1);
        EXPECT_EQ(r.GetAttributeLocalName(0), u"属性");
        EXPECT_EQ(r.GetAttributeValue(0), u"値");
        ASSERT_TRUE(r.Read(t));
        EXPECT_EQ(t, XmlNodeType_Text);
        EXPECT_EQ(r.GetValue(), u"液状化 & 地盤");
    }
}

TEST(XmlLiteReader, SelfClosingElementHasNoEndNode)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.SetInput("<A><B>x</B><C/><D k='1' /></A>"));
    const std::vector<Node> nodes = ReadAll(r);
    // A, B, x, end of B, C, D, end of A: C and D add one node each.
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_EQ(nodes[4].name, "C");
    EXPECT_TRUE(nodes[4].empty);
    EXPECT_EQ(nodes[5].name, "D");
    EXPECT_TRUE(nodes[5].empty);
    EXPECT_EQ(nodes[6].type, XmlNodeType_EndElement);
    EXPECT_EQ(nodes[6].name, "A");
    EXPECT_FALSE(nodes[1].empty);
    EXPECT_FALSE(r.HasError());
}

TEST(XmlLiteReader, RefusesBytesThatDoNotFitTheDeclaredEncoding)
{
    const QByteArray sjis = fw::ToCP932(QStringLiteral("<A>液状化</A>"));
    CXmlLiteReader utf8;
    EXPECT_FALSE(utf8.SetInput(WithDeclaration("UTF-8", sjis)));
    EXPECT_FALSE(utf8.GetErrorString().IsEmpty());
    CXmlLiteReader unknown;
    // The body is plain ASCII, so the encoding name alone causes the refusal.
    EXPECT_FALSE(unknown.SetInput(WithDeclaration("EUC-JP", "<A/>")));
    CXmlLiteReader broken;
    // 0x82 opens a two-byte character in Shift_JIS, and the < after it cannot be the second byte.
    EXPECT_FALSE(broken.SetInput(WithDeclaration("Shift_JIS", "<A>\x82</A>")));
}

TEST(XmlLiteReader, ReportsSyntaxErrorsAndTruncation)
{
    for (const char* doc : {"<A><B>1</B>", "<A><B>1</A>", "<A>&undefined;</A>", ""}) {
        CXmlLiteReader r;
        // Bytes that decode are accepted, even none at all; the syntax errors show up only while
        // reading.
        ASSERT_TRUE(r.SetInput(doc));
        ReadAll(r);
        EXPECT_TRUE(r.HasError()) << doc;
        EXPECT_FALSE(r.GetErrorString().IsEmpty()) << doc;
    }
}

TEST(XmlLiteReader, NeverFetchesExternalEntities)
{
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOPSECRET");
    secret.close();
    // The external entity x points at a file that exists, so its text cannot be absent merely
    // because the file is missing; the internal y shows that entities still work.
    const QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE A [<!ENTITY x SYSTEM \"file://"
        + secret.fileName().toUtf8() + "\"><!ENTITY y \"inner\">]><A>&x;&y;</A>";
    CXmlLiteReader r;
    ASSERT_TRUE(r.SetInput(doc));
    QString text;
    for (const Node& n : ReadAll(r))
        text += n.value;
    EXPECT_FALSE(text.contains("TOPSECRET"));
    EXPECT_EQ(text, "inner");
}

TEST(XmlLiteReader, MissingFileIsAFileError)
{
    CXmlLiteReader r;
    EXPECT_FALSE(r.Open(u"/nonexistent/folder/file.xml"));
    EXPECT_TRUE(r.IsFileError());
}

TEST(XmlLiteWriter, WritesIndentedShiftJis)
{
    QTemporaryDir dir;
    const CString path(dir.filePath("out.xml"));
    CXmlLiteWriter w;
    ASSERT_TRUE(w.Open(path));
    w.SetIndent(true);
    ASSERT_TRUE(w.WriteStartDocument());
    ASSERT_TRUE(w.WriteStartElement(u"ROOT"));
    ASSERT_TRUE(w.WriteElementString(u"NAME", u"液状化<&>"));
    ASSERT_TRUE(w.WriteElementString(u"EMPTY", u""));
    ASSERT_TRUE(w.WriteStartElement(u"GROUP"));
    ASSERT_TRUE(w.WriteFullEndElement());
    // ROOT is still open here, so ending the document must also write its end tag.
    ASSERT_TRUE(w.WriteEndDocument());
    ASSERT_TRUE(w.Flush());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected = fw::ToCP932(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                                                           "<ROOT>\n"
                                                           "  <NAME>液状化&lt;&amp;&gt;</NAME>\n"
                                                           "  <EMPTY></EMPTY>\n"
                                                           "  <GROUP></GROUP>\n"
                                                           "</ROOT>\n"));
    EXPECT_EQ(fw::FromCP932(f.readAll()).toStdString(), fw::FromCP932(expected).toStdString());
}

TEST(XmlLiteWriter, TextsComeBackExactly)
{
    // A carriage return and a character that code page 932 cannot hold.
    const CString text(QStringLiteral("a\r\nb \U0001F600 ① 髙"));
    QTemporaryDir dir;
    const CString path(dir.filePath("out.xml"));
    CXmlLiteWriter w;
    ASSERT_TRUE(w.Open(path));
    w.WriteStartDocument();
    w.WriteElementString(u"T", text);
    w.WriteEndDocument();
    ASSERT_TRUE(w.Flush());
    CXmlLiteReader r;
    ASSERT_TRUE(r.Open(path));
    const std::vector<Node> nodes = ReadAll(r);
    ASSERT_EQ(nodes.size(), 3u);
    // XML parsers turn a literal carriage return and line feed into one line feed, so an exact
    // match needs the return written as a character reference.
    EXPECT_EQ(nodes[1].value, text.ToQString());
}

TEST(XmlLiteWriter, RefusesBadNamesAndUnbalancedEnds)
{
    CXmlLiteWriter w;
    EXPECT_FALSE(w.WriteStartElement(u""));
    EXPECT_FALSE(w.WriteStartElement(u"1abc"));
    EXPECT_FALSE(w.WriteStartElement(u"a b"));
    EXPECT_FALSE(w.WriteElementString(u"", u"text"));
    // Refused starts must leave nothing open, so there is no element to end.
    EXPECT_FALSE(w.WriteFullEndElement());
    EXPECT_TRUE(w.WriteStartElement(u"地点_1.a-b"));
    EXPECT_TRUE(w.WriteFullEndElement());
    EXPECT_FALSE(w.WriteFullEndElement());
}

TEST(XmlLiteWriter, UnflushedOutputLeavesTheOldFile)
{
    QTemporaryDir dir;
    const CString path(dir.filePath("keep.xml"));
    QFile f(path.ToQString());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    {
        // The writer is destroyed without Flush before the file is read again, so neither Open nor
        // the start calls may touch the old content.
        CXmlLiteWriter w;
        ASSERT_TRUE(w.Open(path));
        w.WriteStartDocument();
        w.WriteStartElement(u"NEW");
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
}
