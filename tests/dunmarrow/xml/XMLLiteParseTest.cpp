/*
 * Runs CXMLLiteParse over small documents written to a temporary folder. For reading, a test first
 * registers single, repeated or table tags, or turns token mode on, then calls ReadXml and asks
 * for values by name or index. What was registered decides what is kept and how early the read
 * ends. For writing, the Write calls queue tokens and WriteXml turns the queue into a file, so a
 * bad token shows up as WriteXml returning false. Failures are judged by that return value
 * together with the text of GetErrorStr.
 */
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "model/xml/XMLLiteParse.h"

#include "framework/CodePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class XMLLiteParseTest : public ::testing::Test
{
protected:
    // The QFile is closed by its destructor on return, so the bytes are on disk before the caller
    // opens the path. A second call with the same name replaces the first file; a test that needs
    // two files at once must pass different names.
    CString Write(const QByteArray& bytes, const char* name = "doc.xml")
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return CString(path);
    }
    // The body is converted to CP932 so that its bytes agree with the encoding declared in front
    // of it.
    CString WriteSjis(const QString& body)
    {
        return Write("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + fw::ToCP932(body));
    }
    // Removed with its files when the fixture is destroyed, so nothing carries over from one test
    // to the next.
    QTemporaryDir dir;
};

} // namespace

TEST_F(XMLLiteParseTest, NothingRegisteredSucceedsWithoutOpening)
{
    // With no tag registered there is nothing to look for, and ReadXml returns true even though
    // the path does not exist.
    CXMLLiteParse p;
    EXPECT_TRUE(p.ReadXml(u"/no/such/file.xml", false));
}

TEST_F(XMLLiteParseTest, MissingFileFails)
{
    CXMLLiteParse p;
    // One registered tag is enough to make ReadXml open the file, which is where it now fails.
    p.AddTag(u"A");
    EXPECT_FALSE(p.ReadXml(u"/no/such/file.xml", false));
    EXPECT_EQ(p.GetErrorStr(), u"SHCreateStreamOnFile 失敗");
    EXPECT_EQ(p.GetValue(u"A"), u"");
}

TEST_F(XMLLiteParseTest, SingleValuesAndEarlyStop)
{
    struct Case
    {
        const char* body;
        const char* a;
        const char* b;
    } cases[] = {
        {"<R><A>1</A><B>2</B></R>", "1", "2"},
        // The read stops once as many values were stored as tags registered.
        {"<R><A>1</A><A>3</A><B>2</B></R>", "3", ""},
        {"<R><G><H><B>deep</B></H></G><A>x</A></R>", "x", "deep"},
    };
    // In the second case the two A elements use up the count of two, so A ends as the later 3 and
    // B is never reached. In the third, B is found three levels down: depth does not matter.
    for (const Case& c : cases) {
        CXMLLiteParse p;
        p.AddTag(u"A");
        p.AddTag(u"B");
        ASSERT_TRUE(p.ReadXml(WriteSjis(c.body), false)) << c.body;
        EXPECT_EQ(p.GetValue(u"A"), CString(c.a)) << c.body;
        EXPECT_EQ(p.GetValue(u"B"), CString(c.b)) << c.body;
        // Asking for a name that was never registered gives an empty string, not an error.
        EXPECT_EQ(p.GetValue(u"C"), u"");
    }
}

TEST_F(XMLLiteParseTest, AttributeOfAnUnregisteredElement)
{
    // X carries the value as an attribute named like the registered tag, and has no text of its
    // own.
    const CString path = WriteSjis("<R><X A=\"5\"/></R>");
    CXMLLiteParse p;
    p.AddTag(u"A");
    ASSERT_TRUE(p.ReadXml(path, false));
    EXPECT_EQ(p.GetValue(u"A"), u"5");

    // Once X itself is registered its attributes are no longer matched against the tags, so the
    // same file leaves A empty.
    CXMLLiteParse q;
    q.AddTag(u"A");
    q.AddTag(u"X");
    ASSERT_TRUE(q.ReadXml(path, false));
    EXPECT_EQ(q.GetValue(u"A"), u"");
}

TEST_F(XMLLiteParseTest, RepeatedValues)
{
    CXMLLiteParse p;
    p.AddMultiTag(u"V");
    p.AddMultiTag(u"W");
    // The empty V adds no value, so three of the four elements are stored, and the spaces around 3
    // are kept in the text.
    ASSERT_TRUE(p.ReadXml(WriteSjis("<R><V>1</V><V/><V> 3 </V><V>x</V></R>"), false));
    ASSERT_EQ(p.GetMultiCount(u"V"), 3);
    EXPECT_EQ(p.GetMultiValue(u"V", 0), u"1");
    EXPECT_EQ(p.GetMultiValue(u"V", 1), u" 3 ");
    // Index 3 is one past the last stored value and gives an empty string.
    EXPECT_EQ(p.GetMultiValue(u"V", 3), u"");
    EXPECT_DOUBLE_EQ(p.GetMultiAverage(u"V"), 4.0 / 3.0); // "x" counts as 0
    EXPECT_DOUBLE_EQ(p.GetMultiMax(u"V"), 3.0);
    EXPECT_EQ(p.GetMultiCount(u"W"), 0);
    // No values means blank, not 0, which could be mistaken for a real average. A name that was
    // not registered and an index past the twenty slots give the same answer.
    EXPECT_EQ(p.GetMultiAverage(u"W"), BLANK_DOUBLE);
    EXPECT_EQ(p.GetMultiMax(u"W"), BLANK_DOUBLE);
    EXPECT_EQ(p.GetMultiAverage(u"none"), BLANK_DOUBLE);
    EXPECT_EQ(p.GetMultiAverageAt(20), BLANK_DOUBLE);
}

TEST_F(XMLLiteParseTest, TablesByRowElement)
{
    CXMLLiteParse p;
    const int t = p.AddTableTag(u"ROW");
    p.SetTableColumn(t, 0, u"NAME");
    p.SetTableColumn(t, 1, u"R");
    p.SetTableColumn(t, 10, u"ignored");
    ASSERT_TRUE(
        p.ReadXml(WriteSjis("<R><ROW><NAME>地点</NAME><R>1</R></ROW><ROW/><ROW><X><R>2</R></X></ROW></R>"), false));
    // Each ROW element makes a row, even the empty one, so row numbers follow the document. In the
    // third ROW the R lies inside X and still fills the column of that row.
    ASSERT_EQ(p.GetTableRowCount(u"ROW"), 3);
    EXPECT_EQ(p.GetTableValue(u"ROW", u"NAME", 0), u"地点");
    EXPECT_EQ(p.GetTableValue(u"ROW", u"R", 0), u"1");
    EXPECT_EQ(p.GetTableValue(u"ROW", u"R", 1), u"");
    EXPECT_EQ(p.GetTableValue(u"ROW", u"NAME", 2), u"");
    EXPECT_EQ(p.GetTableValue(u"ROW", u"R", 2), u"2");
    EXPECT_EQ(p.GetTableValue(u"ROW", u"OTHER", 0), u"");
    EXPECT_EQ(p.GetTableValue(u"ROW", u"R", 3), u"");
    // SetTableCell takes the row before the column, GetTableValueAt the column before the row: (1,
    // 0) here and (0, 1) below are the same cell.
    p.SetTableCell(t, 1, 0, u"set");
    EXPECT_EQ(p.GetTableValueAt(t, 0, 1), u"set");
    // Rows 0 to 2 exist. Setting a cell in row 3 is ignored and does not make the table grow.
    p.SetTableCell(t, 3, 0, u"no row");
    EXPECT_EQ(p.GetTableRowCountAt(t), 3);
}

TEST_F(XMLLiteParseTest, AtMostTwentyRepeatedAndTableTags)
{
    CXMLLiteParse p;
    // Both kinds are filled to twenty in the same parser, so each has its own limit and they do
    // not share slots.
    for (int i = 0; i < 20; ++i) {
        p.AddMultiTag(FormatString(u"M%d", i));
        EXPECT_EQ(p.AddTableTag(FormatString(u"T%d", i)), i);
    }
    // The result of AddMultiTag is not looked at; that the tag was refused is seen from
    // FindMultiTag giving -1 below.
    p.AddMultiTag(u"M20");
    EXPECT_EQ(p.AddTableTag(u"T20"), -1);
    EXPECT_EQ(p.FindMultiTag(u"M20"), -1);
    EXPECT_EQ(p.FindTableTag(u"T20"), -1);
}

TEST_F(XMLLiteParseTest, TokenModeRecordsTheDocumentOrder)
{
    CXMLLiteParse p;
    p.SetTokenMode(true);
    ASSERT_TRUE(p.ReadXml(WriteSjis("<A>\n  <B>x</B>\n  <C/>\n</A>"), false));
    const CXMLLiteTokenList& tokens = p.GetReadTokens();
    // Kind 1 is a start tag, 3 a text and 15 an end tag. The line breaks and indents between
    // elements give no token, and the self-closing C gives a start without an end, which makes
    // six.
    const std::pair<int, const char*> expected[] = {{1, "A"}, {1, "B"}, {3, "x"}, {15, "B"}, {1, "C"}, {15, "A"}};
    ASSERT_EQ(tokens.GetSize(), 6);
    for (int i = 0; i < 6; ++i) {
        int kind;
        CString text;
        tokens.GetKindName(i, kind, text);
        EXPECT_EQ(kind, expected[i].first);
        EXPECT_EQ(text, CString(expected[i].second));
    }
    int kind;
    CString name, text;
    // Index 6 is just past the end; the kind -1 is how a loop over the tokens can tell.
    tokens.GetAt(6, kind, name, text);
    EXPECT_EQ(kind, -1);
}

TEST_F(XMLLiteParseTest, TokenModeReportsProgressAndCanBeCancelled)
{
    // Each E gives a start, a text and an end: 300 times 3, plus the two tags of R, is 902.
    QByteArray body = "<R>";
    for (int i = 0; i < 300; ++i)
        body += "<E>v</E>";
    body += "</R>";
    const CString path = WriteSjis(body);

    CWnd main;
    int steps = 0;
    LRESULT reply = 1;
    // The handler answers 1 for the first two messages and from the third on whatever reply holds.
    // It captures reply by reference, so setting it to 0 later turns the same handler into a
    // cancel.
    main.SetMessageHandler(WM_APP_PROGRESS_STEP, [&](WPARAM w, LPARAM) {
        EXPECT_EQ(w, WPARAM(-1));
        ++steps;
        return steps >= 3 ? reply : 1;
    });
    // The progress messages go to the main window, so it has to be set before ReadXml is called.
    AfxSetMainWnd(&main);
    CXMLLiteParse p;
    p.SetTokenMode(true);
    EXPECT_TRUE(p.ReadXml(path, true));
    EXPECT_EQ(steps, 10); // 902 nodes: one message per 100, from the first
    EXPECT_EQ(p.GetReadTokens().GetSize(), 902);

    steps = 0;
    reply = 0;
    CXMLLiteParse cancelled;
    cancelled.SetTokenMode(true);
    EXPECT_FALSE(cancelled.ReadXml(path, true));
    EXPECT_FALSE(cancelled.GetErrorStr().IsEmpty());
    // Exactly three messages: the read ends at the first answer of 0 and sends no more.
    EXPECT_EQ(steps, 3);

    steps = 0;
    CXMLLiteParse quiet;
    quiet.SetTokenMode(true);
    EXPECT_TRUE(quiet.ReadXml(path, false));
    EXPECT_EQ(steps, 0);
    // main is a local, so the global pointer to it must be cleared before it goes out of scope.
    AfxSetMainWnd(nullptr);
}

TEST_F(XMLLiteParseTest, DamagedDocumentsFailButKeepWhatWasRead)
{
    // These CP932 bytes are not valid UTF-8, so the read fails inside A and nothing is stored for
    // it.
    const QByteArray sjisInUtf8File
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><A>" + fw::ToCP932(QStringLiteral("液状化")) + "</A></R>";
    struct Case
    {
        QByteArray bytes;
        const char* a;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><R><A>1</A><B>2", "1"},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><R><A>1</A></X>", "1"},
        {sjisInUtf8File, ""},
        {"not xml at all", ""},
    };
    for (const Case& c : cases) {
        CXMLLiteParse p;
        p.AddTag(u"A");
        // B is registered to keep the read going. With A alone the count would be reached at the
        // first value, and the read would stop with success before it met the damage.
        p.AddTag(u"B");
        EXPECT_FALSE(p.ReadXml(Write(c.bytes), false)) << c.bytes.toStdString();
        EXPECT_FALSE(p.GetErrorStr().IsEmpty());
        EXPECT_EQ(p.GetValue(u"A"), CString(c.a));
    }
}

TEST_F(XMLLiteParseTest, ShiftJisAndUtf8DocumentsReadTheSame)
{
    // The circled digit is in CP932 but not in the basic Shift_JIS set, so it only survives if the
    // declared Shift_JIS is decoded as CP932.
    const QString body = QStringLiteral("<R><A>液状化対策</A><B>①</B></R>");
    const CString paths[] = {
        Write("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + fw::ToCP932(body), "s.xml"),
        Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body.toUtf8(), "u.xml"),
    };
    for (const CString& path : paths) {
        CXMLLiteParse p;
        p.AddTag(u"A");
        p.AddTag(u"B");
        ASSERT_TRUE(p.ReadXml(path, false));
        EXPECT_EQ(p.GetValue(u"A"), u"液状化対策");
        EXPECT_EQ(p.GetValue(u"B"), u"①");
    }
}

TEST_F(XMLLiteParseTest, WritesQueuedTokensAndReadsThemBack)
{
    const CString path(dir.filePath("w.xml"));
    CXMLLiteParse w;
    w.WriteStartElement(u"VELKO_LIQUID");
    w.WriteStartElement(u"FILE");
    w.WriteElement(u"FILE_INFO", u"ディレクトリ");
    // An empty text still writes the element, as a start and end tag on one line.
    w.WriteElement(u"COMMENT", u"");
    w.WriteElement(u"", u""); // queues nothing
    w.WriteEndElement();
    w.WriteElement(u"NOTE", u"a<b & \"c\"");
    w.WriteEndElement();
    // Up to here the tokens were only queued; this call creates the file.
    ASSERT_TRUE(w.WriteXml(path));
    QFile f(path.ToQString());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(fw::FromCP932(f.readAll()),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                       "<VELKO_LIQUID>\n"
                       "  <FILE>\n"
                       "    <FILE_INFO>ディレクトリ</FILE_INFO>\n"
                       "    <COMMENT></COMMENT>\n"
                       "  </FILE>\n"
                       "  <NOTE>a&lt;b &amp; &quot;c&quot;</NOTE>\n"
                       "</VELKO_LIQUID>\n"));
    // The tags are registered in the opposite order to the document, and the escaped characters
    // must come back as they were queued.
    CXMLLiteParse r;
    r.AddTag(u"NOTE");
    r.AddTag(u"FILE_INFO");
    ASSERT_TRUE(r.ReadXml(path, false));
    EXPECT_EQ(r.GetValue(u"NOTE"), u"a<b & \"c\"");
    EXPECT_EQ(r.GetValue(u"FILE_INFO"), u"ディレクトリ");
}

TEST_F(XMLLiteParseTest, WriteFailuresNameTheStepAndKeepTheOldFile)
{
    // The old content is the witness: a write that fails on a token must leave it untouched.
    const CString path = Write("previous", "keep.xml");
    struct Case
    {
        std::function<void(CXMLLiteParse&)> queue;
        const char16_t* error;
    } cases[] = {
        {[](CXMLLiteParse& p) { p.WriteElement(u"", u"text"); }, u"WriteElementString 失敗"},
        {[](CXMLLiteParse& p) { p.WriteStartElement(u"bad name"); }, u"WriteStartElement 失敗"},
        {[](CXMLLiteParse& p) { p.WriteEndElement(); }, u"WriteFullEndElement 失敗"},
    };
    // Each case queues one token that cannot be written: text without an element name, a name with
    // a space, and an end with nothing open. The error names the kind of token that failed.
    for (const Case& c : cases) {
        CXMLLiteParse p;
        c.queue(p);
        EXPECT_FALSE(p.WriteXml(path));
        EXPECT_EQ(p.GetErrorStr(), c.error);
        QFile f(path.ToQString());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "previous");
    }
    // An empty queue counts as success.
    CXMLLiteParse empty;
    EXPECT_TRUE(empty.WriteXml(path));
    CXMLLiteParse noFolder;
    // A valid token is queued so that the failure comes from opening the file and not from the
    // queue.
    noFolder.WriteStartElement(u"A");
    EXPECT_FALSE(noFolder.WriteXml(u"/no/such/folder/x.xml"));
    EXPECT_EQ(noFolder.GetErrorStr(), u"SHCreateStreamOnFile 失敗");
}
