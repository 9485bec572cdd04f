/*
 * Reads and writes XML with Qt's stream classes, doing the character encoding itself on both
 * sides. Input bytes are decoded completely into a string before parsing starts, and each Read
 * then turns parser tokens into one node whose parts the getters return. Output is collected as
 * text in memory; Flush encodes it and writes it to the file in one go. So Open must come before
 * Flush, and elements still open must be closed, for example by WriteEndDocument, before Flush.
 */
#include "framework/XmlLite.h"

#include "framework/CodePage.h"
#include "framework/File.h"
#include "framework/Path.h"

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <vector>

namespace {

enum class DeclaredEncoding { Utf8, Utf16, ShiftJis, Unsupported };

// The encoding named in the XML declaration at the start of the bytes; UTF-8
// when there is no declaration or it names none.
DeclaredEncoding FindDeclaredEncoding(const QByteArray& bytes, QByteArray& name)
{
    if (!bytes.startsWith("<?xml"))
        return DeclaredEncoding::Utf8;
    // Only the declaration itself is searched, so an "encoding" further down in the document has
    // no effect.
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return DeclaredEncoding::Utf8; // the parser reports the broken declaration
    const QByteArray decl = bytes.left(end);
    qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return DeclaredEncoding::Utf8;
    at = decl.indexOf('=', at);
    if (at < 0)
        return DeclaredEncoding::Utf8;
    ++at;
    // Blanks may stand before the quoted name, and either kind of quote will do: encoding = 'SJIS'
    // gives the name SJIS and so ShiftJis.
    while (at < decl.size() && (decl[at] == ' ' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n'))
        ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\''))
        return DeclaredEncoding::Utf8;
    const char quote = decl[at];
    const qsizetype close = decl.indexOf(quote, at + 1);
    if (close < 0)
        return DeclaredEncoding::Utf8;
    // The name goes back to the caller as it was spelled, for the error message; only the
    // lower-case copy is compared.
    name = decl.mid(at + 1, close - at - 1);
    const QByteArray n = name.toLower();
    if (n == "shift_jis" || n == "shift-jis" || n == "sjis" || n == "x-sjis" || n == "windows-31j" || n == "cp932"
        || n == "ms932" || n == "ms_kanji" || n == "csshiftjis")
        return DeclaredEncoding::ShiftJis;
    // ASCII is a subset of UTF-8, so the same decoder serves both.
    if (n == "utf-8" || n == "utf8" || n == "us-ascii" || n == "ascii")
        return DeclaredEncoding::Utf8;
    if (n == "utf-16" || n == "utf-16le" || n == "utf-16be")
        return DeclaredEncoding::Utf16;
    return DeclaredEncoding::Unsupported;
}

// Stateless makes the decoder treat these bytes as the whole input: a multi-byte character cut off
// at the end counts as an error instead of being held back for a next call.
bool DecodeStrict(QStringConverter::Encoding encoding, const QByteArray& bytes, QString& text)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Characters XML 1.0 cannot carry at all; they would make the file unreadable.
bool IsXmlChar(char16_t c) { return c >= 0x20 || c == '\t' || c == '\n' || c == '\r'; }

// Text for the document in Shift_JIS: characters the code page cannot hold
// are written as character references, so nothing is lost.
QByteArray EncodeShiftJis(const QString& text)
{
    QByteArray bytes = fw::ToCP932(text);
    // A character the code page lacks comes out as '?'. In code page 932 the byte of '?' is never
    // the second half of a double-byte character, so equal counts prove that nothing was replaced
    // and the quick result stands. Otherwise the text is encoded again, one character at a time.
    if (bytes.count('?') == text.count(QChar('?')))
        return bytes;
    bytes.clear();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // ASCII is copied directly, so a real '?', such as those in the declaration, is not taken
        // for a replaced character below.
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
            continue;
        }
        // A surrogate pair is one character and must be encoded, or written as a reference, as a
        // whole.
        qsizetype len = 1;
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            len = 2;
        const QString one = text.mid(i, len);
        const QByteArray enc = fw::ToCP932(one);
        if (enc == "?") {
            const char32_t code = len == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : c.unicode();
            // U+1F600 becomes &#x1F600; here. The text is finished markup by now, so the '&' is
            // not escaped again.
            bytes.append("&#x" + QByteArray::number(uint(code), 16).toUpper() + ';');
        } else {
            bytes.append(enc);
        }
        // The loop adds one itself; this skips the second half of a pair.
        i += len - 1;
    }
    return bytes;
}

} // namespace

// ---------------------------------------------------------------- reader

struct CXmlLiteReader::Impl
{
    // Kept for as long as the parser runs, because Read looks back into it to recognise
    // self-closing tags.
    QString document;
    QXmlStreamReader reader;
    bool started = false;
    // Set by a self-closing start tag; the end token that follows is then swallowed.
    bool skipNextEnd = false;
    bool emptyElement = false;
    XmlNodeType current = XmlNodeType_None;
    QString name;
    QString value;
    QXmlStreamAttributes attributes;
};

CXmlLiteReader::CXmlLiteReader()
    : m(std::make_unique<Impl>())
{
}
CXmlLiteReader::~CXmlLiteReader() = default;

bool CXmlLiteReader::Open(const CString& path)
{
    m_fileError = false;
    m_error.Empty();
    QFile file(fw::NativePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        m_fileError = true;
        m_error = CString(u"ファイルを開けません: ") + path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_fileError = true;
        m_error = CString(u"ファイルを読めません: ") + path;
        return false;
    }
    return SetInput(bytes);
}

// Starts over with a new parser, so nothing of an earlier document remains. A byte-order mark
// takes precedence over the declaration.
bool CXmlLiteReader::SetInput(const QByteArray& bytes)
{
    m_error.Empty();
    m = std::make_unique<Impl>();
    QString text;
    bool ok = true;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ok = DecodeStrict(QStringConverter::Utf8, bytes.mid(3), text);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The mark stays in the bytes here, since the decoder takes the byte order from it.
        ok = DecodeStrict(QStringConverter::Utf16, bytes, text);
    } else {
        QByteArray name;
        switch (FindDeclaredEncoding(bytes, name)) {
        case DeclaredEncoding::Utf8:
            ok = DecodeStrict(QStringConverter::Utf8, bytes, text);
            break;
        case DeclaredEncoding::Utf16:
            ok = DecodeStrict(QStringConverter::Utf16, bytes, text);
            break;
        case DeclaredEncoding::ShiftJis:
            text = fw::FromCP932(bytes);
            // A replacement character cannot come from valid code page 932.
            ok = !text.contains(QChar(0xFFFD));
            break;
        case DeclaredEncoding::Unsupported:
            m_error = CString(u"対応していない文字コードです: ") + CString(QString::fromLatin1(name));
            return false;
        }
    }
    if (!ok) {
        m_error = CString(u"文字コードの宣言と内容が一致しません");
        return false;
    }
    m->document = text;
    m->reader.addData(m->document);
    return true;
}

// The parts of the node are cleared for every token, so a getter that does not apply to the
// current node returns an empty value.
bool CXmlLiteReader::Read(XmlNodeType& type)
{
    type = XmlNodeType_None;
    // After a failed Open or SetInput the message is already set. Running the parser on the empty
    // document would replace it with a syntax error about a premature end.
    if (!m->started && m->document.isEmpty() && !m_error.IsEmpty())
        return false;
    m->started = true;
    QXmlStreamReader& r = m->reader;
    for (;;) {
        if (r.atEnd() || r.hasError())
            break;
        const QXmlStreamReader::TokenType token = r.readNext();
        m->emptyElement = false;
        m->name.clear();
        m->value.clear();
        m->attributes.clear();
        switch (token) {
        case QXmlStreamReader::StartDocument:
            m->current = XmlNodeType_XmlDeclaration;
            break;
        case QXmlStreamReader::DTD:
            m->current = XmlNodeType_DocumentType;
            m->value = r.text().toString();
            break;
        case QXmlStreamReader::StartElement: {
            m->current = XmlNodeType_Element;
            m->name = r.name().toString();
            m->attributes = r.attributes();
            // Qt reports a self-closing tag as a start and an end; the
            // platform reader reports only the start, flagged as empty.
            const qsizetype off = r.characterOffset();
            // The offset lies just behind the tag. For <a b="1"/> it is 10, and characters 8 and 9
            // are "/>"; for <a> it is 3, and the two characters before it are "a>".
            m->emptyElement = off >= 2 && QStringView(m->document).mid(off - 2, 2) == u"/>";
            m->skipNextEnd = m->emptyElement;
            break;
        }
        case QXmlStreamReader::EndElement:
            // So <a><b/></a> delivers element a, element b flagged as empty, and the end of a.
            // Callers that count depth must not wait for an end of b, whereas <b></b> does deliver
            // one.
            if (m->skipNextEnd) {
                m->skipNextEnd = false;
                continue;
            }
            m->current = XmlNodeType_EndElement;
            m->name = r.name().toString();
            break;
        case QXmlStreamReader::Characters:
            m->value = r.text().toString();
            // CDATA is tested first, so a section holding only blanks is still reported as CDATA.
            m->current = r.isCDATA() ? XmlNodeType_CDATA : r.isWhitespace() ? XmlNodeType_Whitespace : XmlNodeType_Text;
            break;
        case QXmlStreamReader::Comment:
            m->current = XmlNodeType_Comment;
            m->value = r.text().toString();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            m->current = XmlNodeType_ProcessingInstruction;
            m->name = r.processingInstructionTarget().toString();
            m->value = r.processingInstructionData().toString();
            break;
        case QXmlStreamReader::EntityReference: // unresolved (external) entity: never fetched
            continue;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::NoToken:
        case QXmlStreamReader::Invalid:
            m->current = XmlNodeType_None;
            // A normal end leaves the message empty, which is how HasError tells it from a syntax
            // error.
            if (r.hasError()) {
                m_error = FormatString(
                    u"XML の構文エラー (%d 行 %d 桁): %s", int(r.lineNumber()), int(r.columnNumber()), r.errorString());
            }
            return false;
        }
        type = m->current;
        return true;
    }
    // Reached when Read is called again after the end or an error; a message already set is kept.
    if (r.hasError() && m_error.IsEmpty()) {
        m_error = FormatString(
            u"XML の構文エラー (%d 行 %d 桁): %s", int(r.lineNumber()), int(r.columnNumber()), r.errorString());
    }
    return false;
}

CString CXmlLiteReader::GetLocalName() const { return CString(m->name); }
CString CXmlLiteReader::GetValue() const { return CString(m->value); }
bool CXmlLiteReader::IsEmptyElement() const { return m->emptyElement; }
int CXmlLiteReader::GetAttributeCount() const { return int(m->attributes.size()); }

// Gives the name without its prefix, "id" for x:id, and an empty string for an index out of range.
CString CXmlLiteReader::GetAttributeLocalName(int index) const
{
    if (index < 0 || index >= m->attributes.size())
        return CString();
    return CString(m->attributes[index].name().toString());
}

CString CXmlLiteReader::GetAttributeValue(int index) const
{
    if (index < 0 || index >= m->attributes.size())
        return CString();
    return CString(m->attributes[index].value().toString());
}

// Covers failures to open or decode as well as syntax errors found by the parser.
bool CXmlLiteReader::HasError() const { return !m_error.IsEmpty() || m->reader.hasError(); }
int CXmlLiteReader::GetLineNumber() const { return int(m->reader.lineNumber()); }

// ---------------------------------------------------------------- writer

struct CXmlLiteWriter::Impl
{
    XmlEncoding encoding;
    QString head;
    QString body;
    // Writes into body, which must therefore be declared before it.
    QXmlStreamWriter writer {&body};
    CFile file;
    bool open = false;
    bool indent = false;
    // Equals the size of hasChildren: both change together when an element is opened or closed.
    int depth = 0;
    std::vector<bool> hasChildren; // per open element

    // Line break and indentation before a child element; whitespace between
    // elements is not content to any reader of these files.
    void BreakLine(int level)
    {
        if (indent)
            writer.writeCharacters(QStringLiteral("\n") + QString(level * 2, QChar(' ')));
    }
    // Must run before the child's start tag is written. It records that the parent holds an
    // element, which later puts the parent's end tag on a line of its own.
    void BeginChild()
    {
        if (!hasChildren.empty())
            hasChildren.back() = true;
        BreakLine(depth);
    }
};

CXmlLiteWriter::CXmlLiteWriter(XmlEncoding encoding)
    : m(std::make_unique<Impl>())
{
    m->encoding = encoding;
}

CXmlLiteWriter::~CXmlLiteWriter()
{
    // Flush clears open whether it succeeds or fails, so only an output that was never flushed is
    // dropped here.
    if (m->open)
        m->file.Abort();
}

bool CXmlLiteWriter::Open(const CString& path)
{
    CFileException error;
    m->open = m->file.Open(path, CFile::modeCreate | CFile::modeWrite, &error);
    return m->open;
}

void CXmlLiteWriter::SetIndent(bool indent) { m->indent = indent; }

bool CXmlLiteWriter::WriteStartDocument()
{
    if (!m->head.isEmpty() || !m->body.isEmpty())
        return false;
    // Written by hand because the stream writer produces a string and does not know the encoding.
    // The name must match what Flush encodes to.
    m->head = m->encoding == XmlEncoding::ShiftJis ? QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>")
                                                   : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    return true;
}

// Works on single UTF-16 units, so characters beyond the basic plane pass as surrogates. "item-1"
// is accepted; "1item", "a b" and an empty name are not.
bool CXmlLiteWriter::IsValidName(const CString& name)
{
    const QString& s = name.ToQString();
    if (s.isEmpty())
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool start = c.isLetter() || c == u'_' || c == u':' || c.isHighSurrogate() || c.isLowSurrogate();
        const bool rest = start || c.isDigit() || c == u'-' || c == u'.' || c.isMark();
        if (i == 0 ? !start : !rest)
            return false;
    }
    return true;
}

bool CXmlLiteWriter::WriteStartElement(const CString& name)
{
    // Checked before anything is written, so a refused name leaves the document unchanged.
    if (!IsValidName(name))
        return false;
    m->BeginChild();
    m->writer.writeStartElement(name.ToQString());
    m->hasChildren.push_back(false);
    ++m->depth;
    return true;
}

// Writes a complete leaf element, so the depth stays as it is. Control characters that XML cannot
// hold are dropped: "a", U+0001, "b" is written as "ab".
bool CXmlLiteWriter::WriteElementString(const CString& name, const CString& text)
{
    if (!IsValidName(name))
        return false;
    m->BeginChild();
    m->writer.writeStartElement(name.ToQString());
    // Carriage returns go out as references: a reader turns a literal one
    // into a line feed, and the text must come back as it was.
    const QString& t = text.ToQString();
    QString run;
    for (const QChar c : t) {
        if (c == u'\r') {
            // The text gathered so far has to go out before the reference to keep the order.
            m->writer.writeCharacters(run);
            run.clear();
            m->writer.writeEntityReference(QStringLiteral("#13"));
        } else if (IsXmlChar(c.unicode())) {
            run += c;
        }
    }
    m->writer.writeCharacters(run);
    m->writer.writeEndElement();
    return true;
}

bool CXmlLiteWriter::WriteFullEndElement()
{
    if (m->depth <= 0)
        return false;
    // Lowered first, so that the end tag lines up with its own start tag and not with the
    // children.
    --m->depth;
    if (m->hasChildren.back())
        m->BreakLine(m->depth);
    else
        m->writer.writeCharacters(QString()); // ends the start tag: never a self-closing tag
    m->hasChildren.pop_back();
    m->writer.writeEndElement();
    return true;
}

bool CXmlLiteWriter::WriteEndDocument()
{
    // Closing through WriteFullEndElement keeps the indentation and the full end tags, which the
    // stream writer's own closing would not give.
    while (m->depth > 0)
        WriteFullEndElement();
    m->writer.writeEndDocument();
    // The check avoids a second line break when the text already ends with one.
    if (m->indent && !m->body.endsWith(QChar('\n')))
        m->body += QChar('\n');
    return !m->writer.hasError();
}

// Works once per Open: afterwards open is false, and another call returns false until a file is
// opened again.
bool CXmlLiteWriter::Flush()
{
    if (!m->open || m->writer.hasError())
        return false;
    const QString text = GetText();
    const QByteArray bytes = m->encoding == XmlEncoding::ShiftJis ? EncodeShiftJis(text) : text.toUtf8();
    try {
        m->file.Write(bytes.constData(), UINT(bytes.size()));
        // Close shares the try with Write, so a failure in either discards the output.
        m->file.Close();
    } catch (const CFileException&) {
        m->file.Abort();
        m->open = false;
        return false;
    }
    m->open = false;
    return true;
}

// Right after WriteStartElement the last tag still lacks its '>', which the stream writer adds
// with the next write.
QString CXmlLiteWriter::GetText() const { return m->head + m->body; }
