/*
 * Builds, searches, reads and writes element trees for both node classes, which differ through
 * kKeepsAttributes and kMaxDepth. OpenXml decodes the whole file, lets the recursive Reader fill a
 * temporary root and moves the result into the node only after a complete read. FileSave goes the
 * other way: WriteNode builds the whole text, which is then encoded and written. Texts are held
 * unescaped in the tree and escaped only on output. Child walks share one cursor per node, so two
 * walks over the same node's children cannot be interleaved.
 */
#include "model/xml/XmlNode.h"

#include "framework/CodePage.h"
#include "framework/File.h"
#include "framework/Path.h"

#include <QFile>
#include <QStringDecoder>

CString ChangeMoji(const CString& text)
{
    CString s(text);
    // The ampersand has to go first: replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    s.Replace(u"&", u"&amp;");
    s.Replace(u"<", u"&lt;");
    s.Replace(u">", u"&gt;");
    return s;
}

// One pass from left to right, so that an escaped escape ("&amp;lt;") comes
// back as the text that was written ("&lt;"), not as "<".
CString RestoreMoji(const CString& text)
{
    static const struct
    {
        const char16_t* escape;
        char16_t ch;
    } escapes[] = {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}};
    const QString& in = text.ToQString();
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size();) {
        bool replaced = false;
        if (in[i] == QChar('&')) {
            for (const auto& e : escapes) {
                const QString escape = QString::fromUtf16(e.escape);
                if (QStringView(in).mid(i).startsWith(escape)) {
                    out += QChar(e.ch);
                    i += escape.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An ampersand that starts none of the three escapes is copied as it stands, so "&quot;"
        // stays "&quot;".
        if (!replaced)
            out += in[i++];
    }
    return CString(out);
}

// ---------------------------------------------------------------- building

template <class Node> void XmlTreeNode<Node>::SetTag(const CString& tag, int parentFlag)
{
    // A text node has no children, so switching to flag 0 destroys the subtree and invalidates
    // pointers into it.
    if (parentFlag == 0)
        DeleteAllChild();
    m_bParent = parentFlag;
    m_tag = tag;
}

// The new child belongs to this node; the returned pointer is valid until the children are
// deleted. Text is dropped when parentFlag is not 0. This node's own m_bParent is not changed, so
// it must already be a parent node for WriteNode to output the child.
template <class Node> Node* XmlTreeNode<Node>::AddChildNode(const CString& tag, int parentFlag, const CString& text)
{
    Node* child = m_children.AddNew(Self());
    child->m_tag = tag;
    child->m_bParent = parentFlag;
    if (parentFlag == 0)
        child->m_text = text;
    return child;
}

template <class Node> Node* XmlTreeNode<Node>::AddNodeData(const CString& tag, double value, const CString& format)
{
    return AddNodeData(tag, FormatString(format, value));
}

template <class Node> Node* XmlTreeNode<Node>::AddNodeData(const CString& tag, int value, const CString& format)
{
    return AddNodeData(tag, FormatString(format, value));
}

template <class Node> void XmlTreeNode<Node>::DeleteAllChild()
{
    m_children.RemoveAll(true);
    // The old index would refer to children that are gone.
    m_cursor = -1;
}

// ---------------------------------------------------------------- queries

static void SplitAtCommas(const CString& text, CStringArray* words)
{
    if (!words || text.IsEmpty())
        return;
    // Words are appended after what the array already holds, hence the offset. "a,,b" adds "a", ""
    // and "b", and "1," adds "1" and ""; an empty text adds nothing.
    const int first = words->GetSize();
    words->Add(CString());
    int word = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (c == u',') {
            words->Add(CString());
            ++word;
        } else {
            (*words)[first + word] += c;
        }
    }
}

template <class Node> void XmlTreeNode<Node>::GetDataWord(CStringArray* words) const { SplitAtCommas(m_text, words); }

// Counts the ancestors: 0 for a root, 1 for its children. The level sets the indent in WriteNode
// and the starting depth in OpenXml.
template <class Node> int XmlTreeNode<Node>::GetClassLevel() const
{
    int level = 0;
    for (const Node* p = m_pParent; p; p = p->m_pParent)
        ++level;
    return level;
}

template <class Node> Node* XmlTreeNode<Node>::GetFirstChild()
{
    if (m_children.IsEmpty()) {
        m_cursor = -1;
        return nullptr;
    }
    // The cursor names the child GetNextChild returns next, so an only child ends the walk at
    // once.
    m_cursor = m_children.GetSize() > 1 ? 1 : -1;
    return m_children.GetAt(0);
}

// Returns null until GetFirstChild has started a walk, and again after the last child. With three
// children the cursor goes 1, 2, -1.
template <class Node> Node* XmlTreeNode<Node>::GetNextChild()
{
    if (m_cursor < 0 || m_cursor >= m_children.GetSize()) {
        m_cursor = -1;
        return nullptr;
    }
    Node* child = m_children.GetAt(m_cursor);
    ++m_cursor;
    if (m_cursor >= m_children.GetSize())
        m_cursor = -1;
    return child;
}

// Depth first, starting with this node itself, so the first match in document order wins. A hit
// leaves the cursors on the path just behind it; calling this on a node inside a loop over its own
// children disturbs that loop.
template <class Node> Node* XmlTreeNode<Node>::FindTag(const CString& tag)
{
    if (m_tag == tag)
        return Self();
    for (Node* child = GetFirstChild(); child; child = GetNextChild())
        if (Node* hit = child->FindTag(tag))
            return hit;
    return nullptr;
}

template <class Node> Node* XmlTreeNode<Node>::FindData(const CString& tag, CString* text)
{
    Node* hit = FindTag(tag);
    // A missing tag empties the caller's text, so an old value cannot be taken for a found one.
    if (text)
        *text = hit ? hit->m_text : CString();
    return hit;
}

// Unlike the text form, a missing tag leaves words untouched, and a hit appends to them.
template <class Node> Node* XmlTreeNode<Node>::FindData(const CString& tag, CStringArray* words)
{
    CString text;
    Node* hit = FindData(tag, &text);
    if (hit)
        SplitAtCommas(text, words);
    return hit;
}

template <class Node> Node* XmlTreeNode<Node>::GetTagBrother()
{
    if (!m_pParent)
        return nullptr;
    // Restarts the parent's cursor and finds this node by address, then searches forward, so only
    // later siblings count. The cursor stays behind the match, and a walk the caller had running
    // over the parent's children continues from there.
    Node* child = m_pParent->GetFirstChild();
    while (child && child != Self())
        child = m_pParent->GetNextChild();
    if (!child)
        return nullptr;
    for (child = m_pParent->GetNextChild(); child; child = m_pParent->GetNextChild())
        if (child->m_tag == m_tag)
            return child;
    return nullptr;
}

template <class Node> Node* XmlTreeNode<Node>::GetBrother(CString* text)
{
    if (text)
        text->Empty();
    Node* brother = GetTagBrother();
    if (brother && text)
        *text = brother->m_text;
    return brother;
}

template <class Node> void XmlTreeNode<Node>::AddTagString(CString* out)
{
    if (!out)
        return;
    // Each start tag opens a new line: in CXmlNodeEx a parent A holding B with text x gives
    // "\n<A>\n<B>x</B>\n</A>". Unlike WriteNode, this adds no indent or attributes and appends
    // texts unescaped.
    const CString lineBreak = Node::kKeepsAttributes ? CString(u"\n") : CString(u"\r\n");
    *out += lineBreak + u"<" + m_tag + u">";
    if (m_bParent) {
        for (Node* child = GetFirstChild(); child; child = GetNextChild())
            child->AddTagString(out);
        *out += lineBreak;
    } else {
        *out += m_text;
    }
    *out += CString(u"</") + m_tag + u">";
}

// ---------------------------------------------------------------- reading

template <class Node> struct XmlTreeNode<Node>::Reader
{
    QString doc;
    qsizetype pos = 0;
    CString path;

    // Every read failure leaves the recursion through this exception, which OpenXml passes on or
    // turns into 0.
    [[noreturn]] void Fail(CFileException::Cause cause) const { throw CFileException(cause, path); }

    // The next tag's text between "<" and ">"; with lookAhead the position
    // stays where it was.
    QString NextTag(bool lookAhead)
    {
        const qsizetype open = doc.indexOf(QChar('<'), pos);
        if (open < 0)
            Fail(CFileException::endOfFile);
        const qsizetype close = doc.indexOf(QChar('>'), open + 1);
        if (close < 0)
            Fail(CFileException::endOfFile);
        if (!lookAhead)
            pos = close + 1;
        return doc.mid(open + 1, close - open - 1);
    }

    // Looks ahead without consuming: for tag "A" the next tag must be exactly "/A".
    bool IsNextTagTerminate(const CString& tag)
    {
        const QString next = NextTag(true);
        return next.size() == tag.GetLength() + 1 && next[0] == QChar('/')
            && QStringView(next).mid(1) == tag.ToQString();
    }

    void ReadNode(Node& node, int depth)
    {
        // Bounds the recursion. A depth equal to kMaxDepth is still accepted, one more fails the
        // read.
        if (depth > Node::kMaxDepth)
            Fail(CFileException::invalidFile);
        const QString tagText = NextTag(false);
        if constexpr (Node::kKeepsAttributes) {
            const qsizetype blank = tagText.indexOf(QChar(' '));
            node.m_tag = CString(blank < 0 ? tagText : tagText.left(blank));
            if (blank >= 0) {
                QString attributes = tagText.mid(blank + 1);
                attributes.remove(QChar(' '));
                if (!attributes.isEmpty())
                    node.m_subTag = CString(attributes);
            }
        } else {
            node.m_tag = CString(tagText);
        }
        if (node.m_tag.GetLength() > 0 && node.m_tag[node.m_tag.GetLength() - 1] == u'/')
            return; // a self-closing tag is a complete element
        QString text;
        // Each turn reads one child or the node's text. After a child the returned text is empty,
        // so text survives only in a node without children, and the indentation before the end tag
        // is not taken for text.
        for (;;) {
            text = ReadNodeOneChild(node, depth);
            if (IsNextTagTerminate(node.m_tag)) {
                NextTag(false);
                break;
            }
        }
        if constexpr (Node::kKeepsAttributes) {
            // An empty element, "<A></A>", becomes a text node here but a parent node in CXmlNode,
            // which goes by the missing text.
            node.m_bParent = node.m_children.IsEmpty() ? 0 : 1;
            if (!text.isEmpty())
                node.m_text = RestoreMoji(CString(text));
        } else {
            if (text.isEmpty()) {
                node.m_bParent = 1;
            } else {
                node.m_bParent = 0;
                node.m_text = RestoreMoji(CString(text));
            }
        }
    }

    QString ReadNodeOneChild(Node& node, int depth)
    {
        if (IsNextTagTerminate(node.m_tag)) {
            // The text runs from behind the start tag to the end tag. The position stops at that
            // tag because ReadNode checks and consumes it.
            const qsizetype open = doc.indexOf(QChar('<'), pos);
            const QString text = doc.mid(pos, open - pos);
            pos = open;
            return text;
        }
        // Anything before the child's "<" is skipped, since NextTag searches forward for it.
        Node* child = node.m_children.AddNew(&node);
        ReadNode(*child, depth + 1);
        return QString();
    }
};

template <class Node> int XmlTreeNode<Node>::OpenXml(const CString& path)
{
    Reader reader;
    reader.path = path;
    QFile file(fw::NativePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if constexpr (Node::kKeepsAttributes)
            return 0;
        else
            throw CFileException(CFileException::fileNotFound, path);
    }
    const QByteArray bytes = file.readAll();
    if constexpr (Node::kKeepsAttributes) {
        // Declared UTF-8; files that are not valid UTF-8 are taken as
        // Shift_JIS, the code page these files were first read with.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        reader.doc = utf8.decode(bytes);
        if (utf8.hasError())
            reader.doc = fw::FromCP932(bytes);
        reader.doc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    } else {
        reader.doc = fw::FromCP932(bytes);
    }

    // Reading into a temporary node keeps this one unchanged when the read fails.
    Node root(m_pParent);
    try {
        reader.NextTag(false); // the declaration
        // Depth counts from this node's own level, so a file read into a nested node has fewer
        // levels left.
        reader.ReadNode(root, GetClassLevel());
    } catch (const CFileException&) {
        if constexpr (Node::kKeepsAttributes)
            return 0;
        else
            throw;
    }
    m_tag = root.m_tag;
    m_subTag = root.m_subTag;
    m_text = root.m_text;
    m_bParent = root.m_bParent;
    DeleteAllChild();
    // RemoveAll(false) hands over the children without destroying them. Their parent pointer still
    // names the temporary root, which dies on return, so each must be redirected here.
    for (auto& child : root.m_children.RemoveAll(false)) {
        child->m_pParent = Self();
        m_children.Add(std::move(child));
    }
    return 1;
}

// ---------------------------------------------------------------- writing

template <class Node> QString XmlTreeNode<Node>::XmlHeader()
{
    if constexpr (Node::kKeepsAttributes)
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    else
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n");
}

template <class Node> void XmlTreeNode<Node>::WriteNode(QString& out)
{
    // FileSave expands each line feed later, so "\n" ends up as CR LF and "\r\n" as CR CR LF.
    const QString lineBreak = Node::kKeepsAttributes ? QStringLiteral("\n") : QStringLiteral("\r\n");
    const QString indent(GetClassLevel(), QChar(' '));
    out += indent + QChar('<') + m_tag.ToQString();
    if (Node::kKeepsAttributes && !m_subTag.IsEmpty())
        out += QChar(' ') + m_subTag.ToQString();
    out += QChar('>');
    // The flag alone decides: a parent node's own text is not written, nor are the children of a
    // node whose flag is 0.
    if (m_bParent) {
        out += lineBreak;
        for (Node* child = GetFirstChild(); child; child = GetNextChild())
            child->WriteNode(out);
        out += indent;
    } else {
        // Escaped into the output only, so the tree can be written again.
        out += ChangeMoji(m_text).ToQString();
    }
    out += QStringLiteral("</") + m_tag.ToQString() + QChar('>') + lineBreak;
}

template <class Node> void XmlTreeNode<Node>::FileSave(const CString& path)
{
    QString text = XmlHeader();
    WriteNode(text);
    // The files were written through a text-mode stream, which writes every
    // line feed as CR LF; readers of these files expect exactly that.
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    // The text is complete and encoded before the file is opened, in the encoding XmlHeader
    // declares.
    const QByteArray bytes = Node::kKeepsAttributes ? text.toUtf8() : fw::ToCP932(text);
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &error))
        throw error;
    file.Write(bytes.constData(), UINT(bytes.size()));
    file.Close();
}

// The template bodies are visible only in this source, so another node class needs its
// instantiation here and the matching extern line in the header.
template class XmlTreeNode<CXmlNode>;
template class XmlTreeNode<CXmlNodeEx>;
