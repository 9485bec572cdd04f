/*
 * Fills in what a Word package needs around its document part: styles, settings, font table,
 * properties, and the content types and relationships that tie them together; it can also add page
 * headers. Parts are built as pugixml trees and saved into the package's map. The index parts are
 * loaded if present, extended and written back, and an entry found there is kept, so the two entry
 * points may run in either order and more than once. The document part is read for its fonts but
 * neither created nor changed, so the caller supplies it.
 */
#include "outside/word/WordPackageParts.h"

#include "outside/word/DocxPackage.h"

#include <pugixml.hpp>

#include <cstring>
#include <set>
#include <string>

// Named, so that its helpers keep apart from the other files' in a batched
// build.
namespace wordparts {
namespace {

const char* const kMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const kRelations = "http://schemas.openxmlformats.org/package/2006/relationships";
// This constant and the next are prefixes, hence the slash and the dot at their ends: kWordTypes
// plus "styles+xml" gives the type of the styles part.
const char* const kOfficeRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const char* const kWordTypes = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// The body font and the heading font of the reports.
const char* const kMincho = "ＭＳ 明朝";
const char* const kGothic = "ＭＳ ゴシック";

// How a reader recognises a font it lacks: its other name, its PANOSE
// classification, the Shift-JIS character set (80) and its fixed pitch.
// Readers on Linux map these two names to IPA Mincho and IPA Gothic,
// whose glyphs have the same widths.
struct FontEntry
{
    // Compared byte for byte with the names found in the document, so it must be the full-width
    // spelling a run uses; altName would not match.
    const char* name;
    const char* altName;
    const char* panose;
};
const FontEntry kFonts[] = {
    {kMincho, "MS Mincho", "02020609040205080304"},
    {kGothic, "MS Gothic", "020B0609070205080204"},
};

// The scripts a run's font is named for.
const char* const kRunFontSlots[] = {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"};

struct StringWriter : pugi::xml_writer
{
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Raw format adds no indentation or line breaks. For a tree without a declaration pugixml writes a
// short one itself, which covers the loaded parts: its default parsing drops the declaration they
// had.
QByteArray Save(const pugi::xml_document& doc)
{
    StringWriter w;
    doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(w.out);
}

void Declare(pugi::xml_document& doc)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
}

// Children are appended, and the Word schema fixes the order of such properties, so the order of
// the calls below matters. Without val the bare element is a switch turned on, as with w:qFormat.
pugi::xml_node Element(pugi::xml_node parent, const char* name, const char* val = nullptr)
{
    pugi::xml_node n = parent.append_child(name);
    if (val)
        n.append_attribute("w:val") = val;
    return n;
}

pugi::xml_node WordRoot(pugi::xml_document& doc, const char* name)
{
    Declare(doc);
    pugi::xml_node root = doc.append_child(name);
    root.append_attribute("xmlns:w") = kMain;
    return root;
}

// Has to come first in a new rPr, because the schema puts w:rFonts before the size. Naming the
// font in each slot keeps Latin, Japanese and complex text from falling back to different fonts.
void Fonts(pugi::xml_node rPr, const char* font)
{
    pugi::xml_node f = rPr.append_child("w:rFonts");
    for (const char* a : kRunFontSlots)
        f.append_attribute(a) = font;
}

// Used when the template has no styles part. A run without a size or a table without margins takes
// its values from here, and WordCellFit.cpp computes with the same numbers.
QByteArray Styles()
{
    pugi::xml_document doc;
    pugi::xml_node root = WordRoot(doc, "w:styles");
    pugi::xml_node defaults = root.append_child("w:docDefaults");
    pugi::xml_node rPr = defaults.append_child("w:rPrDefault").append_child("w:rPr");
    Fonts(rPr, kMincho);
    Element(rPr, "w:kern", "2");
    // Half-points: 21 is 10.5 pt, the same as kDefaultSize in WordCellFit.cpp. If it changed here
    // alone, cell texts would be measured at the wrong size.
    Element(rPr, "w:sz", "21");
    Element(rPr, "w:szCs", "21");
    // Latin text is Japanese too: a reader then looks for Japanese fonts
    // for the digits and letters as well, not its own Latin default.
    pugi::xml_node lang = rPr.append_child("w:lang");
    lang.append_attribute("w:val") = "ja-JP";
    lang.append_attribute("w:eastAsia") = "ja-JP";
    lang.append_attribute("w:bidi") = "ar-SA";
    pugi::xml_node pPr = defaults.append_child("w:pPrDefault").append_child("w:pPr");
    // Japanese line breaking: no line starts with closing punctuation, and
    // no extra space is put between Japanese and Latin text, so that a text
    // takes the width its characters give.
    Element(pPr, "w:kinsoku", "1");
    Element(pPr, "w:overflowPunct", "1");
    Element(pPr, "w:autoSpaceDE", "0");
    Element(pPr, "w:autoSpaceDN", "0");
    // Lines 1.15 times the font's height: the IPA and the MS fonts are one
    // em high, so that single lines of Japanese text would touch.
    pugi::xml_node spacing = pPr.append_child("w:spacing");
    spacing.append_attribute("w:after") = "0";
    // With the auto rule this counts in 240ths of a line: 276 / 240 = 1.15.
    spacing.append_attribute("w:line") = "276";
    spacing.append_attribute("w:lineRule") = "auto";

    pugi::xml_node normal = root.append_child("w:style");
    normal.append_attribute("w:type") = "paragraph";
    normal.append_attribute("w:default") = "1";
    normal.append_attribute("w:styleId") = "a";
    Element(normal, "w:name", "Normal");
    Element(normal, "w:qFormat");
    Element(normal.append_child("w:pPr"), "w:widowControl", "0");

    pugi::xml_node run = root.append_child("w:style");
    run.append_attribute("w:type") = "character";
    run.append_attribute("w:default") = "1";
    run.append_attribute("w:styleId") = "a0";
    Element(run, "w:name", "Default Paragraph Font");
    Element(run, "w:uiPriority", "1");
    Element(run, "w:semiHidden");

    pugi::xml_node table = root.append_child("w:style");
    table.append_attribute("w:type") = "table";
    table.append_attribute("w:default") = "1";
    table.append_attribute("w:styleId") = "a1";
    Element(table, "w:name", "Normal Table");
    Element(table, "w:semiHidden");
    pugi::xml_node tblPr = table.append_child("w:tblPr");
    pugi::xml_node ind = tblPr.append_child("w:tblInd");
    ind.append_attribute("w:w") = "0";
    ind.append_attribute("w:type") = "dxa";
    pugi::xml_node mar = tblPr.append_child("w:tblCellMar");
    // Twips. Left and right make 216, the sum TableMargins in WordCellFit.cpp takes for a table
    // that sets none, so the two must change together. The first entry spells out std::pair to
    // give the list its type.
    for (const auto& [side, w] : {std::pair {"w:top", "0"}, {"w:left", "108"}, {"w:bottom", "0"}, {"w:right", "108"}}) {
        pugi::xml_node s = mar.append_child(side);
        s.append_attribute("w:w") = w;
        s.append_attribute("w:type") = "dxa";
    }

    return Save(doc);
}

// The fonts the document's runs name besides the defaults.
std::set<std::string> NamedFonts(const QByteArray& document)
{
    // The two report fonts go in regardless, so a document that is empty or does not parse still
    // gets a table with them. The set drops repeats and fixes the order, which keeps the saved
    // part the same from run to run.
    std::set<std::string> names {kMincho, kGothic};
    pugi::xml_document doc;
    if (!doc.load_buffer(document.constData(), size_t(document.size())))
        return names;
    // pugixml matches the prefix as written, not the namespace behind it, so fonts are found in
    // documents that use w: for it.
    for (pugi::xpath_node n : doc.select_nodes("//w:rFonts"))
        for (const char* a : kRunFontSlots)
            if (const char* v = n.node().attribute(a).value(); *v)
                names.insert(v);
    return names;
}

QByteArray FontTable(const std::set<std::string>& names)
{
    pugi::xml_document doc;
    pugi::xml_node root = WordRoot(doc, "w:fonts");
    for (const std::string& name : names) {
        pugi::xml_node font = root.append_child("w:font");
        font.append_attribute("w:name") = name.c_str();
        for (const FontEntry& e : kFonts) {
            if (name != e.name)
                continue;
            Element(font, "w:altName", e.altName);
            Element(font, "w:panose1", e.panose);
            Element(font, "w:charset", "80");
            Element(font, "w:family", "modern");
            Element(font, "w:pitch", "fixed");
        }
    }
    return Save(doc);
}

// The tab stop follows from the body size in Styles: 4 characters x 10.5 pt x 20 twips = 840.
// Another body size there calls for another value here.
QByteArray Settings()
{
    pugi::xml_document doc;
    pugi::xml_node root = WordRoot(doc, "w:settings");
    pugi::xml_node zoom = root.append_child("w:zoom");
    zoom.append_attribute("w:percent") = "100";
    // Four characters of the body size, as a Japanese document has it.
    Element(root, "w:defaultTabStop", "840");
    // Punctuation keeps its full width: the reports' widths count on it.
    Element(root, "w:characterSpacingControl", "doNotCompress");
    pugi::xml_node lang = root.append_child("w:themeFontLang");
    lang.append_attribute("w:val") = "ja-JP";
    lang.append_attribute("w:eastAsia") = "ja-JP";
    Element(root, "w:decimalSymbol", ".");
    Element(root, "w:listSeparator", ",");
    return Save(doc);
}

QByteArray CoreProperties(const CWordDocumentInfo& info)
{
    pugi::xml_document doc;
    Declare(doc);
    pugi::xml_node root = doc.append_child("cp:coreProperties");
    root.append_attribute("xmlns:cp") = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
    root.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
    root.append_attribute("xmlns:dcterms") = "http://purl.org/dc/terms/";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    auto add = [&](const char* name, const CString& text) {
        pugi::xml_node n = root.append_child(name);
        if (!text.IsEmpty())
            n.text().set(text.ToUtf8().c_str());
    };
    add("dc:title", info.title);
    add("dc:subject", info.job);
    add("dc:creator", info.creator);
    add("cp:lastModifiedBy", info.creator);
    add("dc:language", CString("ja-JP"));
    return Save(doc);
}

QByteArray AppProperties(const CWordDocumentInfo& info)
{
    pugi::xml_document doc;
    Declare(doc);
    pugi::xml_node root = doc.append_child("Properties");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
    pugi::xml_node application = root.append_child("Application");
    if (!info.creator.IsEmpty())
        application.text().set(info.creator.ToUtf8().c_str());
    root.append_child("DocSecurity").text().set("0");
    return Save(doc);
}

// Loads a part that is XML, or starts it with its root when it is missing or
// cannot be read.
void LoadOr(
    pugi::xml_document& doc, const CDocxPackage& package, const std::string& name, const char* root, const char* ns)
{
    // The root is tested too, since a part can be well-formed XML and still be of another kind.
    // Its name is compared as written, prefix included.
    const auto it = package.parts.find(name);
    if (it != package.parts.end() && doc.load_buffer(it->second.constData(), size_t(it->second.size()))
        && doc.child(root))
        return;
    // A failed parse or a different root can leave nodes behind, which would end up before the new
    // root.
    doc.reset();
    Declare(doc);
    doc.append_child(root).append_attribute("xmlns") = ns;
}

// Adds a relationship of the type to the target unless one of that type is
// there.
void Relate(pugi::xml_node rels, const std::string& type, const char* target)
{
    // An entry of the type counts even if its target differs, so a template's own styles part
    // under another name stays related.
    for (pugi::xml_node r : rels.children("Relationship"))
        if (type == r.attribute("Type").value())
            return;
    // Ids must be unique within a relationships part. With rIdVelko1 already taken, n stops at 2.
    std::set<std::string> ids;
    for (pugi::xml_node r : rels.children("Relationship"))
        ids.insert(r.attribute("Id").value());
    int n = 1;
    while (ids.count("rIdVelko" + std::to_string(n)))
        ++n;
    pugi::xml_node r = rels.append_child("Relationship");
    r.append_attribute("Id") = ("rIdVelko" + std::to_string(n)).c_str();
    r.append_attribute("Type") = type.c_str();
    r.append_attribute("Target") = target;
}

// Puts the content type of the files of that extension first unless the
// extension has one.
void Default(pugi::xml_node types, const char* extension, const char* contentType)
{
    for (pugi::xml_node d : types.children("Default"))
        if (std::strcmp(d.attribute("Extension").value(), extension) == 0)
            return;
    pugi::xml_node d = types.prepend_child("Default");
    d.append_attribute("Extension") = extension;
    d.append_attribute("ContentType") = contentType;
}

// Gives a single part its type, which wins over the default for its extension; an xml part would
// otherwise count as plain XML. Part names start with a slash here, unlike the keys of the
// package's map. A part already listed keeps its entry.
void Override(pugi::xml_node types, const char* part, const std::string& contentType)
{
    for (pugi::xml_node o : types.children("Override"))
        if (std::strcmp(o.attribute("PartName").value(), part) == 0)
            return;
    pugi::xml_node o = types.append_child("Override");
    o.append_attribute("PartName") = part;
    o.append_attribute("ContentType") = contentType.c_str();
}

} // namespace

// Assignment replaces the properties, while try_emplace leaves a template's styles, settings and
// font table alone; the substitutes are built in either case and dropped when not needed.
void Complete(CDocxPackage& package, const CWordDocumentInfo& info)
{
    const auto document = package.parts.find("word/document.xml");
    const std::set<std::string> fonts = NamedFonts(document != package.parts.end() ? document->second : QByteArray());
    // The properties are this document's own, whatever the template said.
    package.parts["docProps/core.xml"] = CoreProperties(info);
    package.parts["docProps/app.xml"] = AppProperties(info);
    package.parts.try_emplace("word/styles.xml", Styles());
    package.parts.try_emplace("word/settings.xml", Settings());
    package.parts.try_emplace("word/fontTable.xml", FontTable(fonts));

    pugi::xml_document types;
    LoadOr(
        types, package, "[Content_Types].xml", "Types", "http://schemas.openxmlformats.org/package/2006/content-types");
    pugi::xml_node t = types.child("Types");
    Default(t, "rels", "application/vnd.openxmlformats-package.relationships+xml");
    Default(t, "xml", "application/xml");
    const std::string word = kWordTypes;
    Override(t, "/word/document.xml", word + "document.main+xml");
    Override(t, "/word/styles.xml", word + "styles+xml");
    Override(t, "/word/settings.xml", word + "settings+xml");
    Override(t, "/word/fontTable.xml", word + "fontTable+xml");
    Override(t, "/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    Override(t, "/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    package.parts["[Content_Types].xml"] = Save(types);

    const std::string office = kOfficeRelations;
    pugi::xml_document rels;
    LoadOr(rels, package, "_rels/.rels", "Relationships", kRelations);
    Relate(rels.child("Relationships"), office + "officeDocument", "word/document.xml");
    // This type belongs to the package standard and not to the office one, so it is written out
    // instead of using the prefix.
    Relate(rels.child("Relationships"),
        "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties", "docProps/core.xml");
    Relate(rels.child("Relationships"), office + "extended-properties", "docProps/app.xml");
    package.parts["_rels/.rels"] = Save(rels);

    pugi::xml_document docRels;
    LoadOr(docRels, package, "word/_rels/document.xml.rels", "Relationships", kRelations);
    // Targets are relative to the folder of the part that owns the relationships: styles.xml here
    // means word/styles.xml, while the package's own list above starts at the root.
    Relate(docRels.child("Relationships"), office + "styles", "styles.xml");
    Relate(docRels.child("Relationships"), office + "settings", "settings.xml");
    Relate(docRels.child("Relationships"), office + "fontTable", "fontTable.xml");
    package.parts["word/_rels/document.xml.rels"] = Save(docRels);
}

} // namespace wordparts

void CompleteWordPackage(CDocxPackage& package, const CWordDocumentInfo& info) { wordparts::Complete(package, info); }

// A header appears where a section of the document refers to its id; AddWordPageHeader writes the
// part and the relationship but not that reference. These ids cannot clash with those Relate
// makes, which end in a number.
const char* const kWordHeaderRelationId = "rIdVelkoHeader";
const char* const kWordCoverHeaderRelationId = "rIdVelkoCoverHeader";

namespace wordparts {
namespace {

// A header line in the body font, its height fixed so that both lines fit
// between the header's distance and the body's top margin.
pugi::xml_node HeaderParagraph(pugi::xml_node hdr, bool ruled)
{
    pugi::xml_node p = hdr.append_child("w:p");
    pugi::xml_node pPr = p.append_child("w:pPr");
    if (ruled) {
        // The border goes in before the spacing, as the schema orders them. Its size is in eighths
        // of a point: 4 is 0.5 pt.
        pugi::xml_node bottom = pPr.append_child("w:pBdr").append_child("w:bottom");
        bottom.append_attribute("w:val") = "single";
        bottom.append_attribute("w:sz") = "4";
        bottom.append_attribute("w:space") = "1";
        bottom.append_attribute("w:color") = "000000";
    }
    pugi::xml_node spacing = pPr.append_child("w:spacing");
    spacing.append_attribute("w:before") = "0";
    spacing.append_attribute("w:after") = "0";
    // Twips: 200 is 10 pt, room for the 8 pt text of HeaderRun, so two lines take 20 pt. The exact
    // rule keeps a substituted font from stretching them.
    spacing.append_attribute("w:line") = "200";
    spacing.append_attribute("w:lineRule") = "exact";
    return p;
}

// Returns the run with its properties in place, since they must come before the text the caller
// appends. The parent may be a paragraph or a field.
pugi::xml_node HeaderRun(pugi::xml_node p)
{
    pugi::xml_node r = p.append_child("w:r");
    pugi::xml_node rPr = r.append_child("w:rPr");
    Fonts(rPr, kMincho);
    Element(rPr, "w:sz", "16");
    Element(rPr, "w:szCs", "16");
    return r;
}

QByteArray Header(const CWordPageHeader& header)
{
    pugi::xml_document doc;
    pugi::xml_node hdr = WordRoot(doc, "w:hdr");
    if (header.pageNumbers) {
        pugi::xml_node field = HeaderParagraph(hdr, false).append_child("w:fldSimple");
        field.append_attribute("w:instr") = " PAGE ";
        // The 1 is the stored result of the field; a reader replaces it with the number of the
        // page it lays out.
        HeaderRun(field).append_child("w:t").text() = "1";
    }
    // The case line comes last and carries the rule, so the rule sits beneath the page number as
    // well.
    if (!header.caseLine.IsEmpty()) {
        pugi::xml_node t = HeaderRun(HeaderParagraph(hdr, true)).append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text() = header.caseLine.ToUtf8().c_str();
    }
    return Save(doc);
}

// The header of the cover: one empty line.
QByteArray CoverHeader()
{
    pugi::xml_document doc;
    // The schema asks for at least one block in a header, so even a blank one gets a paragraph.
    WordRoot(doc, "w:hdr").append_child("w:p");
    return Save(doc);
}

// The package relates the header part by the id, as a header.
void RelateHeader(pugi::xml_node root, const char* id, const char* target)
{
    // Matched by id and not by type as in Relate: the page header and the cover header share a
    // type, and a template's own headers would have it too.
    for (pugi::xml_node r : root.children("Relationship"))
        if (std::strcmp(r.attribute("Id").value(), id) == 0)
            return;
    pugi::xml_node r = root.append_child("Relationship");
    r.append_attribute("Id") = id;
    r.append_attribute("Type") = (std::string(kOfficeRelations) + "header").c_str();
    r.append_attribute("Target") = target;
}

} // namespace
} // namespace wordparts

void AddWordPageHeader(CDocxPackage& package, const CWordPageHeader& header)
{
    using namespace wordparts;
    if (!header.Shown())
        return;
    package.parts["word/velkoheader.xml"] = Header(header);

    pugi::xml_document types;
    // Works with or without an existing list. One started here lacks the defaults for rels and
    // xml, which Complete adds.
    LoadOr(
        types, package, "[Content_Types].xml", "Types", "http://schemas.openxmlformats.org/package/2006/content-types");
    Override(types.child("Types"), "/word/velkoheader.xml", std::string(kWordTypes) + "header+xml");
    if (header.cover) {
        package.parts["word/velkocover.xml"] = CoverHeader();
        Override(types.child("Types"), "/word/velkocover.xml", std::string(kWordTypes) + "header+xml");
    }
    package.parts["[Content_Types].xml"] = Save(types);

    pugi::xml_document rels;
    LoadOr(rels, package, "word/_rels/document.xml.rels", "Relationships", kRelations);
    pugi::xml_node root = rels.child("Relationships");
    RelateHeader(root, kWordHeaderRelationId, "velkoheader.xml");
    if (header.cover)
        RelateHeader(root, kWordCoverHeaderRelationId, "velkocover.xml");
    package.parts["word/_rels/document.xml.rels"] = Save(rels);
}
