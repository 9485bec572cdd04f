#include "outside/word/WordServer.h"

#include "framework/Path.h"
#include "framework/WriteProblem.h"
#include "outside/word/WordCellFit.h"
#include "outside/word/WordPackageParts.h"
#include "outside/word/WordTemplate.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

const char* const kPageBreakBlock = "ＳｅｔＲｅｔｕｒｎ";
const char* const kEndBlock = "Ｅｎｄ";
// End the section written so far as portrait or landscape; what follows
// takes the template's orientation again.
const char* const kPortraitEndBlock = "ＳｅｔＴａｔｅ";
const char* const kLandscapeEndBlock = "ＳｅｔＹｏｋｏ";
// A block name ending in it stands for its stem followed by any number.
const char* const kNumberedSuffix = "＃";

// A value as the document shows it: text, line breaks and tabs.
struct Piece
{
    enum Kind { Text, Break, Tab };
    Kind kind = Text;
    std::string text;
};
using Value = std::vector<Piece>;

// Entity references are decoded first, since some callers hand over texts
// already escaped; everything is escaped again when the document is written.
QString DecodeEntities(const QString& s)
{
    if (!s.contains(u'&'))
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'&') {
            const qsizetype semi = s.indexOf(u';', i + 1);
            if (semi > i + 1 && semi - i <= 10) {
                const QString name = s.mid(i + 1, semi - i - 1);
                char32_t code = 0;
                if (name == QLatin1String("lt"))
                    code = '<';
                else if (name == QLatin1String("gt"))
                    code = '>';
                else if (name == QLatin1String("amp"))
                    code = '&';
                else if (name == QLatin1String("apos"))
                    code = '\'';
                else if (name == QLatin1String("quot"))
                    code = '"';
                else if (name.startsWith(u'#')) {
                    bool ok = false;
                    const uint v = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                        ? name.mid(2).toUInt(&ok, 16)
                        : name.mid(1).toUInt(&ok, 10);
                    if (ok && v > 0 && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF))
                        code = char32_t(v);
                }
                if (code) {
                    out += QString::fromUcs4(&code, 1);
                    i = semi + 1;
                    continue;
                }
            }
        }
        out += s[i++];
    }
    return out;
}

Value MakeValue(const CString& text)
{
    Value v;
    const QString s = DecodeEntities(text.ToQString());
    QString run;
    auto flush = [&]() {
        if (!run.isEmpty())
            v.push_back({Piece::Text, run.toStdString()});
        run.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'\n') {
            flush();
            v.push_back({Piece::Break, {}});
        } else if (c == u'\t') {
            flush();
            v.push_back({Piece::Tab, {}});
        } else if (c < 0x20 || c == 0x7F || c == 0xFFFE || c == 0xFFFF) {
            // Other control characters have no place in a document.
        } else if (s[i].isSurrogate()) {
            if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                run += s[i];
                run += s[++i];
            }
        } else {
            run += s[i];
        }
    }
    flush();
    return v;
}

struct Media
{
    std::string part; // word/media/...
    std::string relId;
    QByteArray png;
};

// A paragraph that shows nothing: no text, picture or break, and no end of
// a section.
bool IsBlankParagraph(pugi::xml_node p)
{
    if (!p || std::string(p.name()) != "w:p" || p.child("w:pPr").child("w:sectPr"))
        return false;
    for (pugi::xpath_node n : p.select_nodes(".//w:t"))
        if (*n.node().child_value())
            return false;
    return !p.select_node(".//w:drawing | .//w:pict | .//w:br | .//w:tab | .//w:fldChar | .//w:sym");
}

// A paragraph that ends a page or a section: what follows it starts afresh,
// so nothing is kept with it across.
bool EndsPageOrSection(pugi::xml_node p)
{
    return p.child("w:pPr").child("w:sectPr") || p.select_node(".//w:br[@w:type='page']");
}

// Sets a paragraph property that takes no value (w:keepNext, w:keepLines)
// in the place the schema gives it: after the style, keepNext before
// keepLines, before everything else.
void SetParagraphFlag(pugi::xml_node p, const char* flag)
{
    pugi::xml_node pPr = p.child("w:pPr");
    if (!pPr)
        pPr = p.prepend_child("w:pPr");
    if (pPr.child(flag))
        return;
    pugi::xml_node after = pPr.child("w:pStyle");
    if (std::strcmp(flag, "w:keepLines") == 0 && pPr.child("w:keepNext"))
        after = pPr.child("w:keepNext");
    if (after)
        pPr.insert_child_after(flag, after);
    else
        pPr.prepend_child(flag);
}

// A body paragraph stays on the page of what follows it; a table does so
// by its last row (Word keeps a row whose paragraphs keep with the next).
void KeepWithNext(pugi::xml_node node)
{
    if (std::strcmp(node.name(), "w:p") == 0) {
        SetParagraphFlag(node, "w:keepNext");
    } else if (std::strcmp(node.name(), "w:tbl") == 0) {
        pugi::xml_node last;
        for (pugi::xml_node tr : node.children("w:tr"))
            last = tr;
        for (pugi::xpath_node p : last.select_nodes(".//w:p"))
            SetParagraphFlag(p.node(), "w:keepNext");
    }
}

// The most text paragraphs before a table that are taken for its heading:
// a title, the state or case it shows, and a line on how it was computed.
constexpr int kTableHeadingParagraphs = 3;

// A heading never stands at the foot of a page with its table on the next:
// the text paragraphs just before a table, and the spacing between them and
// the table, keep with the table's first row. Spacing above them, a page or
// section break, a picture or another table ends the heading, so that what
// closes the section before (a judgement under its own table) stays where
// it is. The first row, mostly the column head,
// keeps with the row after it, which a table of one row (a head whose rows
// follow as tables of their own) finds in the next table.
void KeepHeadingsWithTables(pugi::xml_node body)
{
    for (pugi::xml_node table = body.child("w:tbl"); table; table = table.next_sibling("w:tbl")) {
        int texts = 0;
        for (pugi::xml_node p = table.previous_sibling(); p && std::strcmp(p.name(), "w:p") == 0;
             p = p.previous_sibling()) {
            if (EndsPageOrSection(p) || p.select_node(".//w:drawing | .//w:pict"))
                break;
            const bool blank = IsBlankParagraph(p);
            if ((blank && texts > 0) || (!blank && ++texts > kTableHeadingParagraphs))
                break;
            KeepWithNext(p);
        }
        const bool headed = texts > 0;
        const pugi::xml_node first = table.child("w:tr");
        if (!headed || !first)
            continue;
        const pugi::xml_node next = table.next_sibling();
        if (first.next_sibling("w:tr") || std::strcmp(next.name(), "w:tbl") == 0)
            for (pugi::xpath_node p : first.select_nodes(".//w:p"))
                SetParagraphFlag(p.node(), "w:keepNext");
    }
}

// The section shows the document's header; the header comes nearer the
// page's edge, the body keeps its margins.
void NameHeader(pugi::xml_node sectPr)
{
    if (sectPr.child("w:headerReference"))
        return;
    pugi::xml_node ref = sectPr.prepend_child("w:headerReference");
    ref.append_attribute("w:type") = "default";
    ref.append_attribute("r:id") = kWordHeaderRelationId;
    pugi::xml_node margins = sectPr.child("w:pgMar");
    if (!margins)
        return;
    pugi::xml_attribute distance = margins.attribute("w:header");
    if (!distance)
        margins.append_attribute("w:header") = kWordHeaderDistance;
    else if (distance.as_int() > kWordHeaderDistance)
        distance = kWordHeaderDistance;
}

// The section opens with the cover, whose page shows the empty header.
void NameCoverHeader(pugi::xml_node sectPr)
{
    pugi::xml_node ref = sectPr.prepend_child("w:headerReference");
    ref.append_attribute("w:type") = "first";
    ref.append_attribute("r:id") = kWordCoverHeaderRelationId;
    if (sectPr.child("w:titlePg"))
        return;
    // The flag stands before what the schema puts after it.
    for (const char* later : {"w:textDirection", "w:bidi", "w:rtlGutter", "w:docGrid", "w:printerSettings"})
        if (pugi::xml_node next = sectPr.child(later)) {
            sectPr.insert_child_before("w:titlePg", next);
            return;
        }
    sectPr.append_child("w:titlePg");
}

void SetOrientation(pugi::xml_node sectPr, bool landscape)
{
    pugi::xml_node size = sectPr.child("w:pgSz");
    if (!size) {
        size = sectPr.prepend_child("w:pgSz");
        size.append_attribute("w:w") = 11906;
        size.append_attribute("w:h") = 16838;
    }
    long w = size.attribute("w:w").as_int(11906);
    long h = size.attribute("w:h").as_int(16838);
    if ((landscape && w < h) || (!landscape && w > h))
        std::swap(w, h);
    (size.attribute("w:w") ? size.attribute("w:w") : size.append_attribute("w:w")) = w;
    (size.attribute("w:h") ? size.attribute("w:h") : size.append_attribute("w:h")) = h;
    size.remove_attribute("w:orient");
    if (landscape)
        size.append_attribute("w:orient") = "landscape";
}

struct StringWriter : pugi::xml_writer
{
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

} // namespace

struct CWordServer::Impl
{
    bool open = false;
    bool failed = false;
    bool ended = false;
    CString error;
    CWordTemplate tmpl;
    pugi::xml_document out;
    pugi::xml_node body;
    pugi::xml_document sectionProto; // w:sectPr of the sections
    bool landscape = false;
    bool templateLandscape = false;
    int pendingEnd = -1; // orientation of a section ended but not yet broken
    bool hasContent = false;
    bool written = false; // a block has put something in the document
    std::map<std::string, Value> fields;
    std::map<std::string, std::map<long, Value>> cells;
    std::map<std::string, std::unique_ptr<QImage>> pictures;
    std::vector<Media> media;
    int drawingId = 1000;
    std::vector<CWordLogEntry> log;
    pugi::xml_node lastPageBreak; // the break just appended, while nothing follows it
    pugi::xml_node lastSectionBreak; // the break that ended the section before the current one
    bool lastSectionLandscape = false; // the orientation of that ended section
    std::string number; // ASCII digits of the numbered block being filled, else empty
    CWordDocumentInfo info;
    CWordPageHeader header;

    void Reset()
    {
        open = failed = ended = false;
        error = CString();
        tmpl.blocks.clear();
        tmpl.document.reset();
        tmpl.package.parts.clear();
        out.reset();
        body = pugi::xml_node();
        sectionProto.reset();
        landscape = templateLandscape = hasContent = written = false;
        pendingEnd = -1;
        fields.clear();
        cells.clear();
        pictures.clear();
        media.clear();
        drawingId = 1000;
        log.clear();
        lastPageBreak = pugi::xml_node();
        lastSectionBreak = pugi::xml_node();
        lastSectionLandscape = false;
        number.clear();
        info = CWordDocumentInfo();
        header = CWordPageHeader();
    }

    static CString ValueText(const Value& v)
    {
        std::string text;
        for (const Piece& p : v)
            text += p.kind == Piece::Break ? std::string("\n") : p.kind == Piece::Tab ? std::string("\t") : p.text;
        return CString::FromUtf8(text);
    }

    // The fields a block shows with their values now, and its pictures.
    void LogBlock(const std::string& name, const CWordBlock* block, const std::set<std::string>& used)
    {
        CWordLogEntry entry;
        entry.block = CString::FromUtf8(name);
        if (block)
            for (const pugi::xml_node& n : block->nodes) {
                const std::string text = WordNodeText(n);
                size_t pos = 0;
                while ((pos = text.find("{{", pos)) != std::string::npos) {
                    const size_t close = text.find("}}", pos + 2);
                    if (close == std::string::npos)
                        break;
                    CWordPlaceholder ph;
                    if (ParsePlaceholder(text.substr(pos + 2, close - pos - 2), &ph)
                        && ph.kind == CWordPlaceholder::Field) {
                        const auto it = fields.find(ph.name);
                        entry.fields[CString::FromUtf8(ph.name)]
                            = it != fields.end() ? ValueText(it->second) : CString();
                    }
                    pos = close + 2;
                }
            }
        for (const std::string& picture : used)
            entry.pictures.push_back(CString::FromUtf8(picture));
        log.push_back(std::move(entry));
    }

    void Fail(const CString& why)
    {
        if (!failed)
            error = why;
        failed = true;
    }

    void AppendSectionBreak()
    {
        pugi::xml_node p = body.append_child("w:p");
        pugi::xml_node sect = p.append_child("w:pPr").append_copy(sectionProto.first_child());
        SetOrientation(sect, landscape);
    }

    // The section written so far ends as portrait or landscape. The break is
    // written when more follows, so that neither an empty section nor a
    // blank last page is left behind.
    void EndSection(bool asLandscape)
    {
        if (hasContent)
            pendingEnd = asLandscape ? 1 : 0;
        landscape = templateLandscape;
    }

    void FlushSectionEnd()
    {
        if (pendingEnd < 0)
            return;
        const bool following = landscape;
        landscape = pendingEnd == 1;
        AppendSectionBreak();
        landscape = following;
        pendingEnd = -1;
        hasContent = false;
    }

    void AppendPageBreak()
    {
        // A break straight after a break would leave a blank page.
        if (lastPageBreak && lastPageBreak == body.last_child())
            return;
        FlushSectionEnd();
        // A break before anything is written in the document or its section
        // would only leave a blank page.
        if (!hasContent)
            return;
        // Spacing that closes the page shows nothing, and on a full page it
        // would carry the break over to a blank one.
        while (IsBlankParagraph(body.last_child()))
            body.remove_child(body.last_child());
        // The break's paragraph is a 1 pt line: a page the reports filled
        // to its last counted line still holds it, and the page it starts
        // keeps room for all of its lines.
        lastPageBreak = body.append_child("w:p");
        pugi::xml_node spacing = lastPageBreak.append_child("w:pPr").append_child("w:spacing");
        spacing.append_attribute("w:before") = "0";
        spacing.append_attribute("w:after") = "0";
        spacing.append_attribute("w:line") = "20";
        spacing.append_attribute("w:lineRule") = "exact";
        pugi::xml_node run = lastPageBreak.append_child("w:r");
        run.append_child("w:rPr").append_child("w:sz").append_attribute("w:val") = "2";
        pugi::xml_node br = run.append_child("w:br");
        br.append_attribute("w:type") = "page";
        hasContent = true;
    }

    // What the body ends with keeps with the block that comes next: the
    // spacing at its end and the last paragraph or table row that shows
    // something, unless a page or section ends there.
    void KeepTailWithNext()
    {
        for (pugi::xml_node n = body.last_child(); n; n = n.previous_sibling()) {
            if (std::strcmp(n.name(), "w:p") == 0 && EndsPageOrSection(n))
                return;
            KeepWithNext(n);
            if (std::strcmp(n.name(), "w:p") != 0 || !IsBlankParagraph(n))
                return;
        }
    }

    // The nodes of a block stay on one page: no paragraph splits and each
    // keeps with the next but the last.
    static void KeepTogether(const std::vector<pugi::xml_node>& nodes)
    {
        for (size_t i = 0; i < nodes.size(); ++i) {
            const bool last = i + 1 == nodes.size();
            if (std::strcmp(nodes[i].name(), "w:p") == 0) {
                SetParagraphFlag(nodes[i], "w:keepLines");
                if (!last)
                    SetParagraphFlag(nodes[i], "w:keepNext");
                continue;
            }
            const std::vector<pugi::xml_node> rows(nodes[i].children("w:tr").begin(), nodes[i].children("w:tr").end());
            for (size_t r = 0; r < rows.size(); ++r)
                if (!last || r + 1 < rows.size())
                    for (pugi::xpath_node p : rows[r].select_nodes(".//w:p"))
                        SetParagraphFlag(p.node(), "w:keepNext");
        }
    }

    const Media& PictureMedia(const QImage& image)
    {
        Media m;
        const int n = int(media.size()) + 1;
        m.part = "word/media/velko_image" + std::to_string(n) + ".png";
        m.relId = "rIdVelkoImage" + std::to_string(n);
        QBuffer buffer(&m.png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        media.push_back(std::move(m));
        return media.back();
    }

    // The drawing of a picture fitted into its box with its aspect kept.
    void InsertDrawing(
        pugi::xml_node run, pugi::xml_node before, const QImage& image, const Media& m, const CWordPlaceholder& ph)
    {
        const double iw = std::max(1, image.width()), ih = std::max(1, image.height());
        const double scale = std::min(ph.widthMm / iw, ph.heightMm / ih);
        const long long cx = std::llround(iw * scale * 36000.0), cy = std::llround(ih * scale * 36000.0);
        const int id = ++drawingId;
        std::ostringstream x;
        x << "<w:drawing>";
        if (ph.floatRight)
            x << "<wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"" << id
              << "\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" "
                 "y=\"0\"/><wp:positionH relativeFrom=\"margin\"><wp:align>right</wp:align></wp:positionH>"
                 "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>";
        else
            x << "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">";
        x << "<wp:extent cx=\"" << cx << "\" cy=\"" << cy << "\"/>";
        if (ph.floatRight)
            x << "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:wrapNone/>";
        x << "<wp:docPr id=\"" << id << "\" name=\"Picture " << id
          << "\"/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
             "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
             "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr>"
             "<pic:cNvPr id=\""
          << id << "\" name=\"image" << id << ".png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\""
          << m.relId
          << "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
             "y=\"0\"/><a:ext cx=\""
          << cx << "\" cy=\"" << cy
          << "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
             "</a:graphicData></a:graphic>"
          << (ph.floatRight ? "</wp:anchor>" : "</wp:inline>") << "</w:drawing>";
        pugi::xml_document frag;
        const std::string xml = x.str();
        if (frag.load_buffer(xml.data(), xml.size()))
            run.insert_copy_before(frag.first_child(), before);
    }

    // Replaces the placeholders of one w:t; row >= 0 fills cells of that row.
    void FillText(pugi::xml_node t, long row, std::set<std::string>& usedPictures)
    {
        const std::string src = t.text().get();
        if (src.find("{{") == std::string::npos)
            return;
        struct Seg
        {
            Piece piece;
            const QImage* image = nullptr;
            CWordPlaceholder ph;
        };
        std::vector<Seg> segs;
        auto push = [&segs](Piece piece, const QImage* image = nullptr, const CWordPlaceholder& ph = {}) {
            Seg g;
            g.piece = std::move(piece);
            g.image = image;
            g.ph = ph;
            segs.push_back(std::move(g));
        };
        size_t pos = 0;
        while (pos < src.size()) {
            const size_t open = src.find("{{", pos);
            if (open == std::string::npos) {
                push({Piece::Text, src.substr(pos)});
                break;
            }
            if (open > pos)
                push({Piece::Text, src.substr(pos, open - pos)});
            const size_t close = src.find("}}", open + 2);
            if (close == std::string::npos) {
                push({Piece::Text, src.substr(open)});
                break;
            }
            CWordPlaceholder ph;
            if (ParsePlaceholder(src.substr(open + 2, close - open - 2), &ph)) {
                const Value* v = nullptr;
                if (ph.kind == CWordPlaceholder::Field) {
                    auto it = fields.find(ph.name);
                    if (it != fields.end())
                        v = &it->second;
                } else if (ph.kind == CWordPlaceholder::Cell && row >= 0) {
                    auto col = cells.find(ph.name);
                    if (col != cells.end()) {
                        auto it = col->second.find(row);
                        if (it != col->second.end())
                            v = &it->second;
                    }
                } else if (ph.kind == CWordPlaceholder::Picture) {
                    const std::string name = NumberedName(ph.name);
                    auto it = pictures.find(name);
                    if (it != pictures.end() && it->second) {
                        push({}, it->second.get(), ph);
                        usedPictures.insert(name);
                    }
                }
                if (v) {
                    for (const Piece& p : *v)
                        push(p);
                }
            }
            pos = close + 2;
        }
        const bool plain = std::all_of(
            segs.begin(), segs.end(), [](const Seg& s) { return !s.image && s.piece.kind == Piece::Text; });
        pugi::xml_node run = t.parent();
        if (plain || std::strcmp(run.name(), "w:r") != 0) {
            std::string text;
            for (const Seg& s : segs)
                text += s.image ? std::string() : s.piece.kind == Piece::Text ? s.piece.text : std::string(" ");
            t.text().set(text.c_str());
            if (!t.attribute("xml:space"))
                t.append_attribute("xml:space") = "preserve";
            return;
        }
        for (const Seg& s : segs) {
            if (s.image) {
                InsertDrawing(run, t, *s.image, PictureMedia(*s.image), s.ph);
            } else if (s.piece.kind == Piece::Break) {
                run.insert_child_before("w:br", t);
            } else if (s.piece.kind == Piece::Tab) {
                run.insert_child_before("w:tab", t);
            } else if (!s.piece.text.empty()) {
                pugi::xml_node nt = run.insert_child_before("w:t", t);
                nt.append_attribute("xml:space") = "preserve";
                nt.text().set(s.piece.text.c_str());
            }
        }
        run.remove_child(t);
    }

    static void CollectTexts(pugi::xml_node node, std::vector<pugi::xml_node>& out)
    {
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            if (std::strcmp(c.name(), "w:t") == 0) {
                if (std::strstr(c.text().get(), "{{"))
                    out.push_back(c);
            } else {
                CollectTexts(c, out);
            }
        }
    }

    static void CollectCellRows(pugi::xml_node node, std::vector<pugi::xml_node>& out)
    {
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            if (std::strcmp(c.name(), "w:tr") == 0 && WordNodeText(c).find("{{@") != std::string::npos)
                out.push_back(c);
            else
                CollectCellRows(c, out);
        }
    }

    void Fill(pugi::xml_node node, std::set<std::string>& usedPictures)
    {
        // Rows with cells: one copy per row set, none when no row is set.
        std::vector<pugi::xml_node> rows;
        if (std::strcmp(node.name(), "w:tr") == 0)
            rows.push_back(node);
        else
            CollectCellRows(node, rows);
        for (pugi::xml_node tr : rows) {
            std::vector<pugi::xml_node> texts;
            CollectTexts(tr, texts);
            long count = 0;
            for (const pugi::xml_node& t : texts) {
                const std::string s = t.text().get();
                size_t pos = 0;
                while ((pos = s.find("{{@", pos)) != std::string::npos) {
                    const size_t close = s.find("}}", pos);
                    CWordPlaceholder ph;
                    if (close != std::string::npos && ParsePlaceholder(s.substr(pos + 2, close - pos - 2), &ph)) {
                        auto col = cells.find(ph.name);
                        if (col != cells.end() && !col->second.empty())
                            count = std::max(count, col->second.rbegin()->first + 1);
                    }
                    pos += 3;
                }
            }
            pugi::xml_node parent = tr.parent();
            for (long r = 0; r < count; ++r) {
                pugi::xml_node copy = parent.insert_copy_before(tr, tr);
                std::vector<pugi::xml_node> ts;
                CollectTexts(copy, ts);
                for (pugi::xml_node t : ts)
                    FillText(t, r, usedPictures);
            }
            parent.remove_child(tr);
        }
        std::vector<pugi::xml_node> texts;
        CollectTexts(node, texts);
        for (pugi::xml_node t : texts)
            FillText(t, -1, usedPictures);
    }

    // A picture name of a numbered block with its "#" replaced by the number.
    std::string NumberedName(std::string name) const
    {
        if (number.empty())
            return name;
        for (size_t at = name.find('#'); at != std::string::npos; at = name.find('#', at + number.size()))
            name.replace(at, 1, number);
        return name;
    }

    // The block a name asks for: its own, else the numbered block of its
    // stem ("＃" for the full-width number it ends in), with that number.
    const CWordBlock* Find(const std::string& name, std::string* digits) const
    {
        digits->clear();
        if (const auto it = tmpl.blocks.find(name); it != tmpl.blocks.end())
            return &it->second;
        // Full-width digits are the three bytes EF BC 90 to EF BC 99.
        size_t end = name.size();
        std::string ascii;
        while (end >= 3 && static_cast<unsigned char>(name[end - 3]) == 0xEF
            && static_cast<unsigned char>(name[end - 2]) == 0xBC && static_cast<unsigned char>(name[end - 1]) >= 0x90
            && static_cast<unsigned char>(name[end - 1]) <= 0x99) {
            ascii.insert(ascii.begin(), char('0' + (static_cast<unsigned char>(name[end - 1]) - 0x90)));
            end -= 3;
        }
        if (ascii.empty())
            return nullptr;
        const auto it = tmpl.blocks.find(name.substr(0, end) + kNumberedSuffix);
        if (it == tmpl.blocks.end())
            return nullptr;
        *digits = ascii;
        return &it->second;
    }

    void Insert(const CWordBlock& block, const std::string& name, const std::string& digits)
    {
        number = digits;
        FlushSectionEnd();
        // A block of the other orientation starts a section; one of the
        // orientation in force goes on in it. The section starts a page of
        // its own, so a page break just before it would leave a blank page.
        if (block.section != WORD_SECTION_NONE) {
            const bool wanted = block.section == WORD_SECTION_LANDSCAPE;
            if (wanted != landscape && hasContent) {
                if (lastPageBreak && lastPageBreak == body.last_child())
                    body.remove_child(lastPageBreak);
                AppendSectionBreak();
                lastSectionBreak = body.last_child();
                lastSectionLandscape = landscape;
                // Nothing is written in the new section yet.
                hasContent = false;
            }
            landscape = wanted;
        }
        if (block.keepWithPrevious)
            KeepTailWithNext();
        std::set<std::string> used;
        std::vector<pugi::xml_node> copies;
        for (const pugi::xml_node& n : block.nodes) {
            pugi::xml_node copy = body.append_copy(n);
            if (!copy)
                continue;
            copies.push_back(copy);
            hasContent = written = true;
            lastPageBreak = pugi::xml_node();
            // A row itself is never a body child; tables and paragraphs are.
            const std::vector<pugi::xml_node> heads = WordHeadCells(copy);
            Fill(copy, used);
            FitWordCellTexts(copy, heads);
        }
        if (block.keepWithPrevious)
            KeepTogether(copies);
        LogBlock(name, &block, used);
        for (const std::string& picture : used)
            pictures.erase(picture);
        number.clear();
    }

    QByteArray Build(CString* why)
    {
        // A break with nothing after it would end the document on a blank page.
        if (lastPageBreak && lastPageBreak == body.last_child()) {
            body.remove_child(lastPageBreak);
            lastPageBreak = pugi::xml_node();
        }
        // Nor does the spacing that closes the last block show anything: on
        // a full page it would only start a blank one.
        while (IsBlankParagraph(body.last_child()))
            body.remove_child(body.last_child());
        // A section started with nothing shown in it would end the document
        // on a blank page of its orientation.
        bool lastLandscape = pendingEnd >= 0 ? pendingEnd == 1 : landscape;
        if (pendingEnd < 0 && lastSectionBreak && lastSectionBreak == body.last_child()) {
            body.remove_child(lastSectionBreak);
            lastSectionBreak = pugi::xml_node();
            lastLandscape = lastSectionLandscape;
        }
        KeepHeadingsWithTables(body);
        pugi::xml_node sect = body.append_copy(sectionProto.first_child());
        SetOrientation(sect, lastLandscape);
        if (header.Shown()) {
            // The first section in the document's order holds the cover.
            bool first = true;
            for (const pugi::xpath_node& n : body.select_nodes(".//w:sectPr")) {
                NameHeader(n.node());
                if (first && header.cover)
                    NameCoverHeader(n.node());
                first = false;
            }
        }
        StringWriter writer;
        out.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
        body.remove_child(sect);

        CDocxPackage package = tmpl.package;
        package.parts["word/document.xml"] = QByteArray::fromStdString(writer.out);
        if (!media.empty()) {
            const std::string relsName = "word/_rels/document.xml.rels";
            pugi::xml_document rels;
            auto existing = package.parts.find(relsName);
            if (existing == package.parts.end()
                || !rels.load_buffer(existing->second.constData(), size_t(existing->second.size()))) {
                rels.reset();
                rels.append_child("Relationships").append_attribute("xmlns")
                    = "http://schemas.openxmlformats.org/package/2006/relationships";
            }
            pugi::xml_node root = rels.child("Relationships");
            for (const Media& m : media) {
                pugi::xml_node r = root.append_child("Relationship");
                r.append_attribute("Id") = m.relId.c_str();
                r.append_attribute("Type")
                    = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
                r.append_attribute("Target") = m.part.substr(5).c_str();
                package.parts[m.part] = m.png;
            }
            StringWriter rw;
            rels.save(rw, "", pugi::format_raw, pugi::encoding_utf8);
            package.parts[relsName] = QByteArray::fromStdString(rw.out);

            pugi::xml_document types;
            const QByteArray& tb = package.parts["[Content_Types].xml"];
            if (types.load_buffer(tb.constData(), size_t(tb.size()))) {
                pugi::xml_node root = types.child("Types");
                bool hasPng = false;
                for (pugi::xml_node d : root.children("Default"))
                    hasPng = hasPng || std::strcmp(d.attribute("Extension").value(), "png") == 0;
                if (!hasPng) {
                    pugi::xml_node d = root.prepend_child("Default");
                    d.append_attribute("Extension") = "png";
                    d.append_attribute("ContentType") = "image/png";
                    StringWriter tw;
                    types.save(tw, "", pugi::format_raw, pugi::encoding_utf8);
                    package.parts["[Content_Types].xml"] = QByteArray::fromStdString(tw.out);
                }
            }
        }
        AddWordPageHeader(package, header);
        CompleteWordPackage(package, info);
        return package.Write(why);
    }
};

CWordServer::CWordServer()
    : m_impl(std::make_unique<Impl>())
{
}

CWordServer::~CWordServer() = default;

void CWordServer::Open(const CString& templatePath, BOOL asNew)
{
    Impl& d = *m_impl;
    // Fields set before the template opens (the unit of the output) stay,
    // and so do what the document properties say and the page header.
    std::map<std::string, Value> fields = std::move(d.fields);
    CWordDocumentInfo info = std::move(d.info);
    CWordPageHeader header = std::move(d.header);
    d.Reset();
    d.fields = std::move(fields);
    d.info = std::move(info);
    d.header = std::move(header);
    // A cover is the page of one document.
    d.header.cover = false;
    CString why;
    if (!d.tmpl.Load(templatePath, &why)) {
        d.Fail(why);
        return;
    }
    d.out.reset(d.tmpl.document);
    pugi::xml_node root = d.out.child("w:document");
    d.body = root.child("w:body");
    while (d.body.first_child())
        d.body.remove_child(d.body.first_child());
    // Pictures need these prefixes on the root.
    if (!root.attribute("xmlns:wp"))
        root.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
    if (!root.attribute("xmlns:r"))
        root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    if (d.tmpl.finalSection) {
        d.sectionProto.append_copy(d.tmpl.finalSection);
    } else {
        pugi::xml_node s = d.sectionProto.append_child("w:sectPr");
        SetOrientation(s, false);
    }
    const pugi::xml_node size = d.sectionProto.first_child().child("w:pgSz");
    d.landscape = std::strcmp(size.attribute("w:orient").value(), "landscape") == 0;
    d.templateLandscape = d.landscape;
    d.open = true;
}

void CWordServer::SetField(const CString& name, const CString& text)
{
    m_impl->fields[name.ToUtf8()] = MakeValue(text);
}

void CWordServer::SetDocumentInfo(const CString& title, const CString& job, const CString& creator)
{
    m_impl->info = {title, job, creator};
}

void CWordServer::SetPageHeader(const CString& caseLine, BOOL pageNumbers)
{
    m_impl->header.caseLine = caseLine;
    m_impl->header.pageNumbers = pageNumbers != FALSE;
}

void CWordServer::SetCoverPage()
{
    if (!m_impl->written)
        m_impl->header.cover = true;
}

CString CWordServer::GetPageHeaderCaseLine() const { return m_impl->header.caseLine; }

void CWordServer::SetCell(const CString& column, long row, const CString& text)
{
    if (column == "all" && row == -1) {
        m_impl->cells.clear();
        return;
    }
    if (row < 0)
        return;
    m_impl->cells[column.ToUtf8()][row] = MakeValue(text);
}

void CWordServer::InsertPicture(const CString& name, std::unique_ptr<QImage> picture)
{
    if (picture && !picture->isNull())
        m_impl->pictures[name.ToUtf8()] = std::move(picture);
}

void CWordServer::InsertBlock(const CString& name)
{
    Impl& d = *m_impl;
    if (!d.open || d.ended)
        return;
    const std::string key = name.ToUtf8();
    std::string digits;
    const CWordBlock* block = d.Find(key, &digits);
    if (block)
        d.Insert(*block, key, digits);
    else if (key == kPageBreakBlock)
        d.AppendPageBreak();
    else if (key == kPortraitEndBlock || key == kLandscapeEndBlock)
        d.EndSection(key == kLandscapeEndBlock);
    else if (key != kEndBlock)
        d.Fail(CString(u"テンプレートにブロック「") + name + CString(u"」がありません"));
    if (!block && (key == kPageBreakBlock || key == kPortraitEndBlock || key == kLandscapeEndBlock || key == kEndBlock))
        d.LogBlock(key, nullptr, {});
    if (key == kEndBlock)
        d.ended = true;
}

long CWordServer::SaveAs(const CString& path)
{
    Impl& d = *m_impl;
    if (!d.open || d.failed)
        return 0;
    CString why;
    const QByteArray bytes = d.Build(&why);
    if (bytes.isEmpty()) {
        d.error = why;
        return 0;
    }
    // A file that may not be written is left as it is, though it could be
    // replaced.
    if (const CString why = fw::WhyNotWritable(path); !why.IsEmpty()) {
        d.error = fw::WriteFailureText(CString(u"書き込めません:"), path);
        return 0;
    }
    QSaveFile file(fw::NativePath(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()
        || !fw::IsWrittenWhole(path, bytes.size())) {
        d.error = fw::WriteFailureText(CString(u"書き込めません:"), path, CString(file.errorString()));
        return 0;
    }
    return 1;
}

void CWordServer::Quit() { m_impl->Reset(); }

CString CWordServer::GetLastError() const { return m_impl->error; }

const std::vector<CWordLogEntry>& CWordServer::GetLog() const { return m_impl->log; }
