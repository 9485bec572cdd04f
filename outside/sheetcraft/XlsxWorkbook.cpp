/*
 * Builds a report workbook from a template: the package is unpacked and kept as read, and each
 * report page is a fresh parse of one template sheet. Callers open a template, begin a page,
 * select a cell by its marker text, and then write to it or format it; ending the page wipes
 * markers left unfilled. Cell formats go into one style sheet shared by the pages. The result
 * leaves either as a view for drawing or as a new package, put together from a copy so that the
 * template can serve again.
 */
#include "outside/sheetcraft/XlsxWorkbook.h"

#include "framework/Path.h"
#include "outside/sheetcraft/XlsxSheetView.h"
#include "outside/word/DocxPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace {

const char* const kXlsxRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kXlsxSheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const kXlsxSheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
// Excel's sheet names are at most 31 characters long.
constexpr int kXlsxSheetNameLimit = 31;
// The size of a sheet.
constexpr int kXlsxMaxCols = 16384;
// Both limits are counts, so a 0-based index must stay below them while a 1-based one may equal
// them.
constexpr int kXlsxMaxRows = 1048576;
// A template is a form of a few pages: these bound what a damaged or
// foreign workbook may make us unpack and parse.
constexpr qint64 kXlsxMaxPackageBytes = 64ll * 1024 * 1024;
constexpr size_t kXlsxMaxXmlBytes = 16u * 1024 * 1024;

bool XlsxFail(CString* error, const CString& text)
{
    if (error)
        *error = text;
    return false;
}

// Relationship types are matched by their last step because the part before it differs between the
// transitional and strict forms of the format.
bool XlsxEndsWith(const char* s, const char* tail)
{
    const size_t n = std::strlen(s), m = std::strlen(tail);
    return n >= m && std::strcmp(s + n - m, tail) == 0;
}

// Keeps the closing slash, so a file name can be appended directly: "xl/workbook.xml" gives "xl/",
// and a part at the root gives an empty string.
std::string XlsxFolderOf(const std::string& part)
{
    const size_t cut = part.rfind('/');
    return cut == std::string::npos ? std::string() : part.substr(0, cut + 1);
}

// A relationship target made a part name: relative to the source's folder
// unless it starts at the package root; "." and ".." steps resolved.
std::string XlsxResolveTarget(const std::string& folder, const std::string& target)
{
    // From folder "xl/worksheets/", "../media/a.png" becomes "xl/media/a.png", while "/xl/a.xml"
    // ignores the folder and becomes "xl/a.xml". The result has no leading slash, as the keys of
    // the package's parts have none.
    const std::string joined = (!target.empty() && target[0] == '/') ? target.substr(1) : folder + target;
    std::vector<std::string> steps;
    std::stringstream in(joined);
    for (std::string step; std::getline(in, step, '/');) {
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            // A ".." at the root has nothing to take away and is ignored, so a name cannot climb
            // out of the package.
            if (!steps.empty())
                steps.pop_back();
            continue;
        }
        steps.push_back(step);
    }
    std::string out;
    for (const std::string& s : steps)
        out += (out.empty() ? "" : "/") + s;
    return out;
}

// The relationships of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels".
std::string XlsxRelsPartOf(const std::string& part)
{
    return XlsxFolderOf(part) + "_rels/" + part.substr(XlsxFolderOf(part).size()) + ".rels";
}

// False for a part that is absent, too large or not well formed. After a failed parse the document
// may hold the part of the tree read so far, so a caller that keeps it has to reset it. The
// declaration is parsed too, so that saving writes the template's own one back.
bool XlsxParsePart(const CDocxPackage& package, const std::string& part, pugi::xml_document& doc)
{
    const auto it = package.parts.find(part);
    return it != package.parts.end() && size_t(it->second.size()) <= kXlsxMaxXmlBytes
        && doc.load_buffer(
            it->second.constData(), size_t(it->second.size()), pugi::parse_default | pugi::parse_declaration);
}

// Raw format adds no indentation or line breaks, so the saved part holds no white space that the
// tree does not have.
QByteArray XlsxSaveXml(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString XlsxFromXml(const char* s) { return QString::fromUtf8(s); }

// "AB12" as a 0-based column and row; false for anything else.
bool XlsxParseCellRef(const char* ref, int& col, int& row)
{
    // Letters are digits 1 to 26 in base 26: "AB12" gives 1 * 26 + 2 = 28 and row 12, which become
    // 27 and 11 once made 0-based. The limits are tested inside the loops, so a very long
    // reference stops before the int can overflow. On failure col and row may hold partial values.
    col = 0;
    row = 0;
    const char* p = ref;
    for (; *p >= 'A' && *p <= 'Z'; ++p) {
        col = col * 26 + (*p - 'A' + 1);
        if (col > kXlsxMaxCols)
            return false;
    }
    // At least one letter must have been read and something must follow it; a row of 0, or text
    // after the digits, is refused further down.
    if (p == ref || *p == 0)
        return false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        row = row * 10 + (*p - '0');
        if (row > kXlsxMaxRows)
            return false;
    }
    if (*p != 0 || row == 0)
        return false;
    --col;
    --row;
    return true;
}

std::string XlsxCellRefOf(int col, int row)
{
    std::string letters;
    // The reverse of the parse. As there is no digit for zero, 1 is taken off before each
    // division: column 27 starts as 28, gives 'B', then (28 - 1) / 26 = 1 gives 'A', hence "AB".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// The text of a shared or inline string item: its own text or its runs'
// texts, without the phonetic readings.
QString XlsxRichText(const pugi::xml_node& item)
{
    QString s;
    for (pugi::xml_node n = item.first_child(); n; n = n.next_sibling()) {
        if (std::strcmp(n.name(), "t") == 0)
            s += XlsxFromXml(n.text().get());
        else if (std::strcmp(n.name(), "r") == 0)
            s += XlsxFromXml(n.child("t").text().get());
    }
    return s;
}

// Walks the rows of a sheet's data (or the cells of a row) with their
// 0-based indexes: an element without its reference (or with one off the
// sheet) follows the one before. The walk ends at the sheet's edge.
template <class F> void XlsxForEachIndexed(const pugi::xml_node& parent, const char* name, bool cells, F f)
{
    int index = -1;
    for (pugi::xml_node n = parent.child(name); n; n = n.next_sibling(name)) {
        if (cells) {
            int col = 0, row = 0;
            // Cells "B1", one without a reference and "E1" get the indexes 1, 2 and 4.
            index = XlsxParseCellRef(n.attribute("r").value(), col, row) ? col : index + 1;
        } else {
            const long long r = n.attribute("r").as_llong(0);
            index = (r > 0 && r <= kXlsxMaxRows) ? int(r - 1) : index + 1;
        }
        // The callback returns false to stop the walk early; searches here rely on it to keep the
        // first match.
        if (index >= (cells ? kXlsxMaxCols : kXlsxMaxRows) || !f(n, index))
            return;
    }
}

// The row (or the cell of a row) at a 0-based index, added in its place
// when the sheet has none there.
pugi::xml_node XlsxFindOrInsert(pugi::xml_node parent, const char* name, bool cells, int wanted, int row)
{
    // The walk stops at the wanted index or at the first one beyond it. Inserting before the
    // latter keeps the elements in ascending order, which the format asks for. With rows 1 and 5
    // present, a wanted index of 2 adds row 3 before row 5. The argument row matters only for
    // cells, to form their reference.
    pugi::xml_node found, before;
    XlsxForEachIndexed(parent, name, cells, [&](pugi::xml_node n, int index) {
        if (index == wanted)
            found = n;
        else if (index > wanted)
            before = n;
        return !found && !before;
    });
    if (found)
        return found;
    pugi::xml_node added = before ? parent.insert_child_before(name, before) : parent.append_child(name);
    if (cells)
        added.append_attribute("r") = XlsxCellRefOf(wanted, row).c_str();
    else
        added.append_attribute("r") = wanted + 1;
    return added;
}

// Drops the type along with the content, formula included, because the type describes the old
// value. The reference and the style index stay, so a cell written anew keeps the template's look.
void XlsxClearCell(pugi::xml_node cell)
{
    cell.remove_attribute("t");
    while (pugi::xml_node c = cell.first_child())
        cell.remove_child(c);
}

// Reads the last six digits, so "FF336699" and "336699" both give 0x336699 and the alpha is
// ignored. Anything shorter, such as a missing attribute, is white.
unsigned XlsxParseRgb(const char* argb)
{
    const size_t n = std::strlen(argb);
    if (n < 6)
        return 0xFFFFFF;
    unsigned v = 0;
    std::from_chars(argb + n - 6, argb + n, v, 16);
    return v;
}

// Default widths and heights of a sheet, in characters and points.
constexpr double kXlsxDefaultColChars = 9.14;
// Used only where the sheet's own sheetFormatPr gives no default.
constexpr double kXlsxDefaultRowPoints = 15;

// A width in characters of the default font as points (7 pixels a
// character and 5 of padding at 96 dpi).
double XlsxCharsToPoints(double chars) { return (chars * 7 + 5) * 0.75; }

// The worksheet's parts in the order the format requires them.
const char* const kXlsxSheetOrder[] = {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData",
    "sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate",
    "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks",
    "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties",
    "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "picture", "oleObjects",
    "controls", "webPublishItems", "tableParts", "extLst"};
// A style sheet's parts in their order.
const char* const kXlsxStyleOrder[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles",
    "dxfs", "tableStyles", "colors", "extLst"};
// A font's parts in their order.
const char* const kXlsxFontOrder[] = {"b", "i", "strike", "condense", "extend", "outline", "shadow", "u", "vertAlign",
    "sz", "color", "name", "family", "charset", "scheme"};

// An unknown name ranks after the known ones, as n.
int XlsxOrderOf(const char* name, const char* const* order, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (std::strcmp(order[i], name) == 0)
            return int(i);
    return int(n);
}

// The child of that name, added in its place in the order when missing.
template <size_t N>
pugi::xml_node XlsxChildInOrder(pugi::xml_node parent, const char* name, const char* const (&order)[N])
{
    if (pugi::xml_node found = parent.child(name))
        return found;
    // For "cols" the rank is 4; the first child ranked higher, usually "sheetData" with 5, gets it
    // in front. When nothing ranks higher it goes to the end. Excel may refuse a sheet whose parts
    // are out of order.
    const int wanted = XlsxOrderOf(name, order, N);
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && XlsxOrderOf(c.name(), order, N) > wanted)
            return parent.insert_child_before(name, c);
    return parent.append_child(name);
}

// Appends a copy of a node (or an empty one) to a list whose count
// attribute follows; gives the new entry's index.
int XlsxAppendCopy(pugi::xml_node list, const char* name, pugi::xml_node of, pugi::xml_node* added)
{
    *added = of ? list.append_copy(of) : list.append_child(name);
    // Counted after the append, so the last entry's index is one less: a list of 10 grows to 11
    // and the new index is 10. A list without a count attribute is left without one.
    const int n = int(std::distance(list.children(name).begin(), list.children(name).end()));
    if (list.attribute("count"))
        list.attribute("count") = n;
    return n - 1;
}

// Gives a null node when the index is past the end; the callers use that both as a test of
// existence and as the sign to append an empty entry.
pugi::xml_node XlsxNth(pugi::xml_node list, const char* name, size_t index)
{
    for (pugi::xml_node n : list.children(name))
        if (index-- == 0)
            return n;
    return {};
}

// Always opaque. The mask keeps the number to six digits, so the text fits the buffer: eight
// characters and the closing zero.
std::string XlsxArgb(unsigned rgb)
{
    char buf[9];
    std::snprintf(buf, sizeof buf, "FF%06X", rgb & 0xFFFFFF);
    return buf;
}

// A colour element may instead name a theme or indexed colour, with a tint; the old attributes go
// first, so that the RGB value is the only one left.
void XlsxSetColor(pugi::xml_node c, unsigned rgb)
{
    for (pugi::xml_attribute a = c.first_attribute(); a; a = c.first_attribute())
        c.remove_attribute(a);
    c.append_attribute("rgb") = XlsxArgb(rgb).c_str();
}

// In a solid pattern the foreground colour is the one that fills the cell.
const char* const kXlsxFillColorOrder[] = {"fgColor", "bgColor"};

// The position in this table is the number a style change gives, as with the two alignment tables
// below, so reordering entries would change what callers get.
const char* const kXlsxPatterns[] = {"none", "solid", "mediumGray", "darkGray", "lightGray", "darkHorizontal",
    "darkVertical", "darkDown", "darkUp", "darkGrid", "darkTrellis", "lightHorizontal", "lightVertical", "lightDown",
    "lightUp", "lightGrid", "lightTrellis", "gray125", "gray0625"};
const char* const kXlsxHorizontal[]
    = {"general", "left", "center", "right", "fill", "justify", "centerContinuous", "distributed"};
const char* const kXlsxVertical[] = {"top", "center", "bottom", "justify", "distributed"};

// Null for a number outside the table. A pattern then stays as it was, whereas an alignment
// attribute is removed.
template <size_t N> const char* XlsxNameOf(const char* const (&names)[N], int value)
{
    return (value >= 0 && value < int(N)) ? names[value] : nullptr;
}

// An attribute that is absent reads as off, so clearing a flag means removing it.
void XlsxSetFlag(pugi::xml_node node, const char* name, bool on)
{
    node.remove_attribute(name);
    if (on)
        node.append_attribute(name) = "1";
}

} // namespace

// Holds the template as read and the pages made from it. Pages refer to sheets by index, cells to
// shared strings and looks by index, so those vectors keep the order of the XML lists they come
// from.
struct CXlsxWorkbook::Impl
{
    struct Sheet
    {
        CString name;
        std::string part;
    };
    struct Page
    {
        CString name;
        int source = 0;
        pugi::xml_document doc;
        // References of the cells filled by PutText or PutNumber; EndPage spares them even when
        // their new text begins like a marker.
        std::set<std::string> written;
    };

    // Not altered once the template is open: BeginPage parses sheets from it again and again, and
    // Write copies its parts.
    CDocxPackage package;
    std::string workbookPart;
    std::vector<Sheet> sheets;
    std::vector<QString> shared;
    // One per xf of cellXfs, in the same order; must be rebuilt whenever the list grows, or a new
    // style index finds no look here.
    std::vector<CXlsxCellLook> looks;
    // Held by pointer, so that a growing vector never moves a document and the selected cell's
    // handle stays valid.
    std::vector<std::unique_ptr<Page>> pages;
    bool open = false;
    bool pageOpen = false;
    // A handle into the last page's document; it is dropped whenever a page begins or ends. The
    // reference, column and row after it mean something only while it is set.
    pugi::xml_node cell;
    std::string cellRef;
    int cellCol = 0, cellRow = 0;
    // The template's style sheet, which the report's own formats extend.
    pugi::xml_document styles;
    std::string stylesPart;
    bool stylesChanged = false;

    void Reset()
    {
        package.parts.clear();
        workbookPart.clear();
        sheets.clear();
        shared.clear();
        looks.clear();
        pages.clear();
        open = pageOpen = false;
        cell = pugi::xml_node();
        cellRef.clear();
        styles.reset();
        stylesPart.clear();
        stylesChanged = false;
    }
    // Type "s" holds an index into the shared strings and "inlineStr" its own text. For other
    // types the stored value is returned as it stands, which for a formula is its last result. A
    // bad index gives an empty text.
    QString CellText(const pugi::xml_node& c) const
    {
        const char* t = c.attribute("t").value();
        if (std::strcmp(t, "s") == 0) {
            const int i = c.child("v").text().as_int(-1);
            return (i >= 0 && i < int(shared.size())) ? shared[size_t(i)] : QString();
        }
        if (std::strcmp(t, "inlineStr") == 0)
            return XlsxRichText(c.child("is"));
        return XlsxFromXml(c.child("v").text().get());
    }
    void ReadStyles(const std::string& part);
    void RebuildLooks();
    bool ReadWorkbook(CString* error);
};

// A missing or broken style sheet is not an error: the part name then stays empty, the looks stay
// empty and the calls that change styles return false.
void CXlsxWorkbook::Impl::ReadStyles(const std::string& part)
{
    if (!XlsxParsePart(package, part, styles)) {
        styles.reset();
        return;
    }
    stylesPart = part;
    RebuildLooks();
}

// Flattens the style sheet's indirections: an xf names a font, a fill and a border by index, so
// these three lists are read first and then joined into one look per xf. Indexes past the end
// leave the defaults.
void CXlsxWorkbook::Impl::RebuildLooks()
{
    looks.clear();
    const pugi::xml_node root = styles.child("styleSheet");
    std::vector<CXlsxCellLook> fonts;
    for (pugi::xml_node f : root.child("fonts").children("font")) {
        CXlsxCellLook look;
        look.points = f.child("sz").attribute("val").as_double(11);
        // The bare element means on: <b/> is bold, <b val="0"/> is not. Underline differs, as its
        // value names a kind of line and only "none" turns it off.
        look.bold = f.child("b") && f.child("b").attribute("val").as_bool(true);
        look.italic = f.child("i") && f.child("i").attribute("val").as_bool(true);
        look.underline = f.child("u") && std::strcmp(f.child("u").attribute("val").value(), "none") != 0;
        look.fontName = CString(XlsxFromXml(f.child("name").attribute("val").value()));
        // Only plain RGB colours are read; a theme or indexed colour leaves the text black.
        if (f.child("color").attribute("rgb"))
            look.color = XlsxParseRgb(f.child("color").attribute("rgb").value());
        fonts.push_back(look);
    }
    std::vector<unsigned> fills;
    for (pugi::xml_node f : root.child("fills").children("fill")) {
        const pugi::xml_node p = f.child("patternFill");
        // Only a solid pattern counts as a fill; other patterns, and a solid one without an RGB
        // colour, come out white.
        fills.push_back(std::strcmp(p.attribute("patternType").value(), "solid") == 0
                ? XlsxParseRgb(p.child("fgColor").attribute("rgb").value())
                : 0xFFFFFF);
    }
    std::vector<bool> frames;
    for (pugi::xml_node b : root.child("borders").children("border")) {
        bool any = false;
        for (const char* side : {"left", "right", "top", "bottom"})
            any = any || *b.child(side).attribute("style").value();
        frames.push_back(any);
    }
    for (pugi::xml_node xf : root.child("cellXfs").children("xf")) {
        CXlsxCellLook look;
        const size_t font = xf.attribute("fontId").as_uint(), fill = xf.attribute("fillId").as_uint(),
                     border = xf.attribute("borderId").as_uint();
        if (font < fonts.size())
            look = fonts[font];
        if (fill < fills.size())
            look.fill = fills[fill];
        look.frame = border < frames.size() && frames[border];
        const pugi::xml_node a = xf.child("alignment");
        const std::string h = a.attribute("horizontal").value();
        // Values without a number of their own, such as "justify", fall back to general here and
        // to bottom below.
        look.align = h == "left" ? 1 : h == "center" ? 2 : h == "right" ? 3 : 0;
        const std::string v = a.attribute("vertical").value();
        look.valign = v == "top" ? 0 : v == "center" ? 1 : 2;
        look.wrap = a.attribute("wrapText").as_bool();
        looks.push_back(look);
    }
}

// Follows the package's links: root relationships to the workbook, the workbook's relationships to
// the sheets, shared strings and styles. Without a workbook or sheets, or with a sheet whose part
// is absent, opening fails; missing strings or styles are tolerated.
bool CXlsxWorkbook::Impl::ReadWorkbook(CString* error)
{
    pugi::xml_document rels;
    if (XlsxParsePart(package, "_rels/.rels", rels))
        for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
            if (XlsxEndsWith(r.attribute("Type").value(), "/officeDocument"))
                workbookPart = XlsxResolveTarget(std::string(), r.attribute("Target").value());
    // The usual place, tried when the root relationships are absent or name no workbook.
    if (workbookPart.empty())
        workbookPart = "xl/workbook.xml";
    pugi::xml_document workbook;
    if (!XlsxParsePart(package, workbookPart, workbook))
        return XlsxFail(error, CString(u"パッケージにブックがありません"));
    const std::string folder = XlsxFolderOf(workbookPart);
    pugi::xml_document wbRels;
    std::map<std::string, std::string> targets;
    // This stylesPart hides the member of that name. The member is set by ReadStyles, and only
    // once the part has parsed.
    std::string sharedPart, stylesPart;
    if (XlsxParsePart(package, XlsxRelsPartOf(workbookPart), wbRels))
        for (pugi::xml_node r : wbRels.child("Relationships").children("Relationship")) {
            const std::string target = XlsxResolveTarget(folder, r.attribute("Target").value());
            targets[r.attribute("Id").value()] = target;
            if (XlsxEndsWith(r.attribute("Type").value(), "/sharedStrings"))
                sharedPart = target;
            else if (XlsxEndsWith(r.attribute("Type").value(), "/styles"))
                stylesPart = target;
        }
    for (pugi::xml_node s : workbook.child("workbook").child("sheets").children("sheet")) {
        // The relationship id's attribute is the one in the relationships
        // namespace, whatever its prefix.
        std::string id;
        for (pugi::xml_attribute a : s.attributes()) {
            const std::string name = a.name();
            // "r:id" matches, whereas "sheetId" has no colon and is passed over.
            if (name.size() > 3 && name.compare(name.size() - 3, 3, ":id") == 0)
                id = a.value();
        }
        const auto target = targets.find(id);
        if (target == targets.end() || !package.parts.count(target->second))
            return XlsxFail(
                error, CString(u"ブックのシートがありません: ") + CString(XlsxFromXml(s.attribute("name").value())));
        sheets.push_back({CString(XlsxFromXml(s.attribute("name").value())), target->second});
    }
    if (sheets.empty())
        return XlsxFail(error, CString(u"ブックにシートがありません"));
    pugi::xml_document sst;
    if (!sharedPart.empty() && XlsxParsePart(package, sharedPart, sst))
        for (pugi::xml_node si : sst.child("sst").children("si"))
            shared.push_back(XlsxRichText(si));
    ReadStyles(stylesPart);
    return true;
}

CXlsxWorkbook::CXlsxWorkbook()
    : d(std::make_unique<Impl>())
{
}

CXlsxWorkbook::~CXlsxWorkbook() = default;

// Whatever was open, its pages included, is discarded first, so a failed open leaves the object
// closed and empty.
bool CXlsxWorkbook::Open(const CString& path, CString* error)
{
    d->Reset();
    if (!d->package.ReadFile(path, error, kXlsxMaxPackageBytes) || !d->ReadWorkbook(error)) {
        d->Reset();
        return false;
    }
    d->open = true;
    return true;
}

bool CXlsxWorkbook::IsOpen() const { return d->open; }

std::vector<CString> CXlsxWorkbook::SheetNames() const
{
    std::vector<CString> names;
    for (const Impl::Sheet& s : d->sheets)
        names.push_back(s.name);
    return names;
}

// Keeps the template open. Formats added by ChangeCellStyle stay in the style sheet too, so style
// numbers obtained earlier remain usable for the next pages.
void CXlsxWorkbook::ClearPages()
{
    d->pages.clear();
    d->pageOpen = false;
    d->cell = pugi::xml_node();
}

// The page that was open is ended first, even if the sheet asked for then turns out to be unknown.
// Each page parses the sheet anew, so its markers are all present again however often the sheet
// has been used.
bool CXlsxWorkbook::BeginPage(const CString& sheet)
{
    if (d->pageOpen)
        EndPage();
    const auto it
        = std::find_if(d->sheets.begin(), d->sheets.end(), [&](const Impl::Sheet& s) { return s.name == sheet; });
    if (it == d->sheets.end())
        return false;
    auto page = std::make_unique<Impl::Page>();
    if (!XlsxParsePart(d->package, it->part, page->doc))
        return false;
    page->source = int(it - d->sheets.begin());
    // Sheet names are unique within a workbook: a second page of one
    // sheet is numbered.
    QString name = sheet.ToQString();
    for (int n = 2;; ++n) {
        const bool taken
            = std::any_of(d->pages.begin(), d->pages.end(), [&](const auto& p) { return p->name.ToQString() == name; });
        if (!taken)
            break;
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The suffix counts towards the length limit: for a name of 31 characters " (2)" takes 4,
        // so 27 of the name are kept. The number rises until no page has the result.
        name = sheet.ToQString().left(kXlsxSheetNameLimit - suffix.size()) + suffix;
    }
    page->name = CString(name);
    d->pages.push_back(std::move(page));
    d->pageOpen = true;
    d->cell = pugi::xml_node();
    return true;
}

bool CXlsxWorkbook::HasOpenPage() const { return d->pageOpen; }

// Finds the first cell, row by row, whose whole text equals the keyword, and selects the cell dx
// columns and dy rows from it. The search reads the page as filled so far, so a marker already
// overwritten is not found again; neighbouring cells are reached by offsets from a marker that is
// still there.
bool CXlsxWorkbook::SelectCell(const CString& keyword, int dx, int dy)
{
    // Dropped before anything can fail, so that after a false return later writes do nothing
    // instead of hitting the previous cell.
    d->cell = pugi::xml_node();
    if (!d->pageOpen)
        return false;
    Impl::Page& page = *d->pages.back();
    pugi::xml_node data = page.doc.child("worksheet").child("sheetData");
    const QString& wanted = keyword.ToQString();
    int col = -1, row = -1;
    XlsxForEachIndexed(data, "row", false, [&](pugi::xml_node r, int rowIndex) {
        XlsxForEachIndexed(r, "c", true, [&](pugi::xml_node c, int colIndex) {
            if (d->CellText(c) == wanted) {
                col = colIndex;
                row = rowIndex;
            }
            // The same test ends both walks, the cells of this row and then the rows.
            return col < 0;
        });
        return col < 0;
    });
    if (col < 0)
        return false;
    // Added in a wider type, so that a large offset cannot wrap round and pass the range test. A
    // marker in B3 is column 1, row 2; with dx 2 and dy 1 the cell is column 3, row 3, that is D4.
    const long long tc = static_cast<long long>(col) + dx, tr = static_cast<long long>(row) + dy;
    if (tc < 0 || tr < 0 || tc >= kXlsxMaxCols || tr >= kXlsxMaxRows)
        return false;
    pugi::xml_node rowNode = XlsxFindOrInsert(data, "row", false, int(tr), int(tr));
    pugi::xml_node cellNode = XlsxFindOrInsert(rowNode, "c", true, int(tc), int(tr));
    // A template cell may lack its reference. It is given one because EndPage looks cells up by
    // this attribute among the written ones.
    if (!cellNode.attribute("r"))
        cellNode.append_attribute("r") = XlsxCellRefOf(int(tc), int(tr)).c_str();
    d->cell = cellNode;
    d->cellRef = XlsxCellRefOf(int(tc), int(tr));
    d->cellCol = int(tc);
    d->cellRow = int(tr);
    return true;
}

bool CXlsxWorkbook::HasSelectedCell() const { return bool(d->cell); }

// Writes an inline string, so the shared string table, which other cells index, need not change.
// The cell keeps its style.
bool CXlsxWorkbook::PutText(const CString& text)
{
    if (!d->cell)
        return false;
    XlsxClearCell(d->cell);
    d->cell.append_attribute("t") = "inlineStr";
    pugi::xml_node t = d->cell.append_child("is").append_child("t");
    const QString& s = text.ToQString();
    // Without this mark Excel may drop spaces at the ends of the text.
    if (!s.isEmpty() && (s.front().isSpace() || s.back().isSpace()))
        t.append_attribute("xml:space") = "preserve";
    t.text().set(s.toUtf8().constData());
    d->pages.back()->written.insert(d->cellRef);
    return true;
}

bool CXlsxWorkbook::PutNumber(double value)
{
    if (!d->cell)
        return false;
    XlsxClearCell(d->cell);
    char buf[32];
    // Gives the shortest digits that read back as the same double, with a point as the decimal
    // sign whatever the locale. No closing zero is written, hence the string built from the two
    // ends.
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    d->cell.append_child("v").text().set(std::string(buf, end).c_str());
    d->pages.back()->written.insert(d->cellRef);
    return true;
}

bool CXlsxWorkbook::SetColumnWidth(double chars)
{
    // Written as a negation so that NaN is refused as well; SetRowHeight does the same.
    if (!d->cell || !(chars >= 0))
        return false;
    pugi::xml_node sheet = d->pages.back()->doc.child("worksheet");
    pugi::xml_node cols = XlsxChildInOrder(sheet, "cols", kXlsxSheetOrder);
    // Column ranges in the sheet are 1-based and inclusive.
    const long long col = d->cellCol + 1;
    pugi::xml_node target, before;
    for (pugi::xml_node c = cols.child("col"); c; c = c.next_sibling("col")) {
        const long long lo = c.attribute("min").as_llong(1), hi = c.attribute("max").as_llong(lo);
        // Setting column 4 in a range 2 to 6 leaves three entries: 2 to 3, 4 and 5 to 6. The
        // copies are taken before the entry itself is changed, so they carry the old width.
        if (col >= lo && col <= hi) {
            // The column leaves its range: what lies before and after it
            // keeps the range's settings.
            if (lo < col)
                cols.insert_copy_before(c, c).attribute("max") = col - 1;
            if (hi > col)
                cols.insert_copy_after(c, c).attribute("min") = col + 1;
            target = c;
            break;
        }
        // No range holds the column; the new entry goes before the first one that starts later,
        // which keeps the ranges ascending.
        if (lo > col) {
            before = c;
            break;
        }
    }
    if (!target)
        target = before ? cols.insert_child_before("col", before) : cols.append_child("col");
    for (const char* name : {"min", "max", "width", "customWidth"})
        target.remove_attribute(name);
    // Prepended in reverse, so the entry reads min, max, width, customWidth. Its other attributes,
    // such as a style, are kept.
    target.prepend_attribute("customWidth") = "1";
    target.prepend_attribute("width") = chars;
    target.prepend_attribute("max") = col;
    target.prepend_attribute("min") = col;
    return true;
}

bool CXlsxWorkbook::SetRowHeight(double points)
{
    if (!d->cell || !(points >= 0))
        return false;
    // SelectCell takes cells from a row element, so the parent is always the row.
    pugi::xml_node row = d->cell.parent();
    row.remove_attribute("ht");
    row.remove_attribute("customHeight");
    row.append_attribute("ht") = points;
    // Marks the height as set by hand, so that Excel does not fit the row to its content instead.
    row.append_attribute("customHeight") = "1";
    return true;
}

// Sets or clears the break before the selected cell's row. The old entry for that row is removed
// in either case, so setting a break twice leaves one.
bool CXlsxWorkbook::SetRowBreak(bool on)
{
    if (!d->cell)
        return false;
    pugi::xml_node sheet = d->pages.back()->doc.child("worksheet");
    pugi::xml_node breaks = sheet.child("rowBreaks");
    // A break is kept with the row above the one that begins the page.
    const int id = d->cellRow;
    pugi::xml_node before;
    for (pugi::xml_node b = breaks.child("brk"); b;) {
        // Taken before the entry may be removed, as a removed node has no successor to ask for.
        const pugi::xml_node next = b.next_sibling("brk");
        const int at = b.attribute("id").as_int();
        if (at == id)
            breaks.remove_child(b);
        else if (at > id && !before)
            before = b;
        b = next;
    }
    // Nothing lies above the first row, so no break is written for it, though the call still
    // returns true.
    if (on && id > 0) {
        if (!breaks)
            breaks = XlsxChildInOrder(sheet, "rowBreaks", kXlsxSheetOrder);
        pugi::xml_node b = before ? breaks.insert_child_before("brk", before) : breaks.append_child("brk");
        b.append_attribute("id") = id;
        // The break runs to the last column, given as a 0-based index.
        b.append_attribute("max") = kXlsxMaxCols - 1;
        b.append_attribute("man") = "1";
    }
    if (breaks) {
        // Both counts are written afresh from what is now in the list, and an emptied list is
        // removed altogether.
        const int n = int(std::distance(breaks.children("brk").begin(), breaks.children("brk").end()));
        if (n == 0) {
            sheet.remove_child(breaks);
        } else {
            breaks.remove_attribute("count");
            breaks.remove_attribute("manualBreakCount");
            breaks.append_attribute("count") = n;
            breaks.append_attribute("manualBreakCount") = n;
        }
    }
    return true;
}

// A cell without the attribute has style 0; -1 means that no cell is selected.
int CXlsxWorkbook::GetCellStyle() const { return d->cell ? d->cell.attribute("s").as_int(0) : -1; }

// Takes a number as given by GetCellStyle and refuses one that the style sheet does not have.
// Style 0 is the default and is expressed by leaving the attribute out.
bool CXlsxWorkbook::SetCellStyle(int style)
{
    const pugi::xml_node xfs = d->styles.child("styleSheet").child("cellXfs");
    if (!d->cell || style < 0 || !XlsxNth(xfs, "xf", size_t(style)))
        return false;
    d->cell.remove_attribute("s");
    if (style != 0)
        d->cell.append_attribute("s") = style;
    return true;
}

// Never edits an existing format, as other cells may share it. The cell's xf is copied to the end
// of the list, and so is each font or fill to be changed; the copy is altered and the cell pointed
// at it. A cell with style 3 among 10 formats gets style 10, while the others with style 3 stay as
// they are. Fields not set in the change keep the values copied.
bool CXlsxWorkbook::ChangeCellStyle(const CXlsxStyleChange& change)
{
    pugi::xml_node root = d->styles.child("styleSheet");
    pugi::xml_node xfs = root.child("cellXfs");
    if (!d->cell || !xfs)
        return false;
    pugi::xml_node xf;
    XlsxAppendCopy(xfs, "xf", XlsxNth(xfs, "xf", size_t(GetCellStyle())), &xf);
    const int style = int(std::distance(xfs.children("xf").begin(), xfs.children("xf").end())) - 1;

    if (change.fontName || change.points || change.fontColor || change.fontStyle || change.underline) {
        pugi::xml_node fonts = XlsxChildInOrder(root, "fonts", kXlsxStyleOrder);
        pugi::xml_node font;
        const int id = XlsxAppendCopy(fonts, "font", XlsxNth(fonts, "font", xf.attribute("fontId").as_uint()), &font);
        if (change.fontStyle) {
            font.remove_child("b");
            font.remove_child("i");
            // Bit 1 is bold and bit 2 italic: 3 sets both and 0 clears both.
            if (*change.fontStyle & 1)
                XlsxChildInOrder(font, "b", kXlsxFontOrder);
            if (*change.fontStyle & 2)
                XlsxChildInOrder(font, "i", kXlsxFontOrder);
        }
        if (change.underline) {
            font.remove_child("u");
            if (*change.underline)
                XlsxChildInOrder(font, "u", kXlsxFontOrder);
        }
        if (change.points) {
            pugi::xml_node sz = XlsxChildInOrder(font, "sz", kXlsxFontOrder);
            sz.remove_attribute("val");
            sz.append_attribute("val") = *change.points;
        }
        if (change.fontColor)
            XlsxSetColor(XlsxChildInOrder(font, "color", kXlsxFontOrder), *change.fontColor);
        if (change.fontName) {
            pugi::xml_node name = XlsxChildInOrder(font, "name", kXlsxFontOrder);
            name.remove_attribute("val");
            name.append_attribute("val") = change.fontName->ToQString().toUtf8().constData();
        }
        xf.remove_attribute("fontId");
        xf.append_attribute("fontId") = id;
        // Says that the cell's format supplies the font itself, rather than taking it from the
        // named style it is based on.
        XlsxSetFlag(xf, "applyFont", true);
    }
    if (change.pattern || change.foreColor || change.backColor) {
        pugi::xml_node fills = XlsxChildInOrder(root, "fills", kXlsxStyleOrder);
        pugi::xml_node fill;
        const int id = XlsxAppendCopy(fills, "fill", XlsxNth(fills, "fill", xf.attribute("fillId").as_uint()), &fill);
        // A fill holds either a gradient or a pattern, so the gradient has to go before a pattern
        // is added.
        fill.remove_child("gradientFill");
        pugi::xml_node p = fill.child("patternFill") ? fill.child("patternFill") : fill.append_child("patternFill");
        const char* type = change.pattern ? XlsxNameOf(kXlsxPatterns, *change.pattern) : nullptr;
        // A colour alone shows only on a filled cell.
        if (!type && change.foreColor && std::strcmp(p.attribute("patternType").as_string("none"), "none") == 0)
            type = "solid";
        // Still null when neither a valid pattern nor the rule above gave one; the pattern of the
        // copied fill then stays.
        if (type) {
            p.remove_attribute("patternType");
            p.prepend_attribute("patternType") = type;
        }
        if (change.foreColor)
            XlsxSetColor(XlsxChildInOrder(p, "fgColor", kXlsxFillColorOrder), *change.foreColor);
        if (change.backColor)
            XlsxSetColor(XlsxChildInOrder(p, "bgColor", kXlsxFillColorOrder), *change.backColor);
        xf.remove_attribute("fillId");
        xf.append_attribute("fillId") = id;
        XlsxSetFlag(xf, "applyFill", true);
    }
    if (change.horizontal || change.vertical || change.rotation || change.wrap || change.shrink) {
        // Alignment has to come before the other children of an xf, such as protection, hence the
        // prepend.
        pugi::xml_node a = xf.child("alignment") ? xf.child("alignment") : xf.prepend_child("alignment");
        // A null value removes the attribute, which brings back the format's default.
        auto set = [&a](const char* name, const char* value) {
            a.remove_attribute(name);
            if (value)
                a.append_attribute(name) = value;
        };
        if (change.horizontal)
            set("horizontal", XlsxNameOf(kXlsxHorizontal, *change.horizontal));
        if (change.vertical)
            set("vertical", XlsxNameOf(kXlsxVertical, *change.vertical));
        if (change.rotation)
            set("textRotation",
                (*change.rotation > 0 && (*change.rotation <= 180 || *change.rotation == 255))
                    ? std::to_string(*change.rotation).c_str()
                    : nullptr);
        if (change.wrap)
            XlsxSetFlag(a, "wrapText", *change.wrap);
        if (change.shrink)
            XlsxSetFlag(a, "shrinkToFit", *change.shrink);
        XlsxSetFlag(xf, "applyAlignment", true);
    }
    d->cell.remove_attribute("s");
    d->cell.append_attribute("s") = style;
    d->stylesChanged = true;
    // The new style index has no look yet; without this PageView would show the cell with the
    // default one.
    d->RebuildLooks();
    return true;
}

// Bit 1 centres across the paper and bit 2 down it; a bit not given turns that direction off, so 0
// clears both. Needs an open page but no selected cell.
bool CXlsxWorkbook::SetPageCentring(int center)
{
    if (!d->pageOpen)
        return false;
    pugi::xml_node sheet = d->pages.back()->doc.child("worksheet");
    pugi::xml_node options = XlsxChildInOrder(sheet, "printOptions", kXlsxSheetOrder);
    XlsxSetFlag(options, "horizontalCentered", center & 1);
    XlsxSetFlag(options, "verticalCentered", center & 2);
    return true;
}

// Only 1 writes an order; other values go back to the default, down and then over.
bool CXlsxWorkbook::SetPageOrder(int order)
{
    if (!d->pageOpen)
        return false;
    pugi::xml_node setup = XlsxChildInOrder(d->pages.back()->doc.child("worksheet"), "pageSetup", kXlsxSheetOrder);
    setup.remove_attribute("pageOrder");
    if (order == 1)
        setup.append_attribute("pageOrder") = "overThenDown";
    return true;
}

// Clears each cell whose text still begins with "**" and which was not written on this page. A
// value put by the report is kept even if it starts with the same two characters. The page stays
// in the list for viewing and writing, but cells can no longer be selected on it.
bool CXlsxWorkbook::EndPage()
{
    if (!d->pageOpen)
        return false;
    Impl::Page& page = *d->pages.back();
    pugi::xml_node data = page.doc.child("worksheet").child("sheetData");
    for (pugi::xml_node r : data.children("row"))
        for (pugi::xml_node c : r.children("c"))
            if (d->CellText(c).startsWith(QStringLiteral("**")) && !page.written.count(c.attribute("r").value()))
                XlsxClearCell(c);
    d->pageOpen = false;
    d->cell = pugi::xml_node();
    return true;
}

int CXlsxWorkbook::GetPageCount() const { return int(d->pages.size()); }

// Reads the page's tree in two stages: merged areas and cells settle how many rows and columns are
// used, and only then are the width and height lists sized and filled. It can be called on a page
// still being filled, whose markers then show as text. An index outside the pages gives an empty
// view.
CXlsxSheetView CXlsxWorkbook::PageView(int index) const
{
    CXlsxSheetView view;
    if (index < 0 || index >= GetPageCount())
        return view;
    const Impl::Page& page = *d->pages[size_t(index)];
    view.name = page.name;
    const pugi::xml_node sheet = page.doc.child("worksheet");
    for (pugi::xml_node m : sheet.child("mergeCells").children("mergeCell")) {
        const std::string ref = m.attribute("ref").value();
        const size_t colon = ref.find(':');
        CXlsxMergeView mv;
        // An area must have two readable corners in order, upper left before lower right; others
        // are left out. Those kept stretch the used range, even over cells that hold nothing.
        if (colon != std::string::npos && XlsxParseCellRef(ref.substr(0, colon).c_str(), mv.col1, mv.row1)
            && XlsxParseCellRef(ref.substr(colon + 1).c_str(), mv.col2, mv.row2) && mv.col1 <= mv.col2
            && mv.row1 <= mv.row2) {
            view.merges.push_back(mv);
            view.rows = std::max(view.rows, mv.row2 + 1);
            view.cols = std::max(view.cols, mv.col2 + 1);
        }
    }
    // Kept aside by row, as the number of rows is not known until the cells have been read.
    std::map<int, double> heights;
    XlsxForEachIndexed(sheet.child("sheetData"), "row", false, [&](pugi::xml_node r, int row) {
        if (r.attribute("ht"))
            heights[row] = r.attribute("ht").as_double(kXlsxDefaultRowPoints);
        XlsxForEachIndexed(r, "c", true, [&](pugi::xml_node c, int col) {
            CXlsxCellView cv;
            cv.row = row;
            cv.col = col;
            cv.text = CString(d->CellText(c));
            const char* t = c.attribute("t").value();
            cv.numeric = *t == 0 && !c.child("v").empty();
            const size_t s = c.attribute("s").as_uint();
            if (s < d->looks.size())
                cv.look = d->looks[s];
            // A cell with neither text nor frame is not listed and does not stretch the range, so
            // cells that the template merely formats do not enlarge the page.
            if (cv.text.IsEmpty() && !cv.look.frame)
                return true;
            view.rows = std::max(view.rows, row + 1);
            view.cols = std::max(view.cols, col + 1);
            view.cells.push_back(cv);
            return true;
        });
        return true;
    });
    const pugi::xml_node format = sheet.child("sheetFormatPr");
    const double defaultChars = format.attribute("defaultColWidth").as_double(kXlsxDefaultColChars);
    const double defaultHeight = format.attribute("defaultRowHeight").as_double(kXlsxDefaultRowPoints);
    view.colWidths.assign(size_t(view.cols), XlsxCharsToPoints(defaultChars));
    // A later column range wins over an earlier one. Taken from the last
    // back, each column is set once however many ranges cover it: skip[i]
    // leads from a set column towards the next one not yet set.
    std::vector<int> skip(size_t(view.cols) + 1);
    for (int i = 0; i <= view.cols; ++i)
        skip[size_t(i)] = i;
    const auto unset = [&skip](int i) {
        // Each step also shortens the chain it walks, so long runs of set columns are crossed
        // quickly. The extra last entry, at view.cols, always points to itself and ends the
        // search.
        while (skip[size_t(i)] != i)
            i = skip[size_t(i)] = skip[size_t(skip[size_t(i)])];
        return i;
    };
    std::vector<pugi::xml_node> ranges;
    for (pugi::xml_node c : sheet.child("cols").children("col"))
        ranges.push_back(c);
    for (auto c = ranges.rbegin(); c != ranges.rend(); ++c) {
        const long long first = c->attribute("min").as_llong(1) - 1, last = c->attribute("max").as_llong(1) - 1;
        // A hidden column keeps its place with a width of 0, so that column indexes still match
        // the list.
        const double width
            = c->attribute("hidden").as_bool() ? 0 : XlsxCharsToPoints(c->attribute("width").as_double(defaultChars));
        const int end = int(std::min<long long>(last + 1, view.cols));
        // Say range 1 to 5 is followed by range 3 to 3. The later one sets index 2 first and makes
        // it lead to 3; the earlier one then sets 0 and 1, jumps over 2, and goes on with 3 and 4.
        // Clamping before the conversion to int keeps odd range ends inside the list.
        for (int i = unset(int(std::clamp<long long>(first, 0, view.cols))); i < end; i = unset(i)) {
            view.colWidths[size_t(i)] = width;
            skip[size_t(i)] = i + 1;
        }
    }
    for (pugi::xml_node b : sheet.child("rowBreaks").children("brk")) {
        const int row = b.attribute("id").as_int();
        // A break before the first row or past the used range would only make an empty page. The
        // list is then sorted and freed of duplicates.
        if (row > 0 && row < view.rows)
            view.rowBreaks.push_back(row);
    }
    std::sort(view.rowBreaks.begin(), view.rowBreaks.end());
    view.rowBreaks.erase(std::unique(view.rowBreaks.begin(), view.rowBreaks.end()), view.rowBreaks.end());
    view.centerH = sheet.child("printOptions").attribute("horizontalCentered").as_bool();
    view.centerV = sheet.child("printOptions").attribute("verticalCentered").as_bool();
    view.rowHeights.assign(size_t(view.rows), defaultHeight);
    for (const auto& [row, h] : heights)
        if (row < view.rows)
            view.rowHeights[size_t(row)] = h;
    return view;
}

// Replaces the template's sheets by the report's pages and corrects what refers to them: the
// workbook's sheet list, its relationships and the content types. The work is done on copies, so a
// report can be written more than once and pages added in between. An empty result means failure.
QByteArray CXlsxWorkbook::Write(CString* error) const
{
    if (!d->open || d->pages.empty()) {
        XlsxFail(error, CString(u"帳票にページがありません"));
        return {};
    }
    CDocxPackage out;
    out.parts = d->package.parts;
    std::set<std::string> dropped;
    for (const Impl::Sheet& s : d->sheets) {
        dropped.insert(s.part);
        out.parts.erase(s.part);
        out.parts.erase(XlsxRelsPartOf(s.part));
    }
    const std::string folder = XlsxFolderOf(d->workbookPart);
    // The calculation chain lists formula cells by sheet and would no longer match the new ones;
    // Excel builds it again when it is absent.
    const std::string calcChain = folder + "calcChain.xml";
    dropped.insert(calcChain);
    out.parts.erase(calcChain);

    pugi::xml_document workbook, rels, types;
    if (!XlsxParsePart(d->package, d->workbookPart, workbook)
        || !XlsxParsePart(d->package, XlsxRelsPartOf(d->workbookPart), rels)
        || !XlsxParsePart(d->package, "[Content_Types].xml", types)) {
        XlsxFail(error, CString(u"テンプレートのブックを読めません"));
        return {};
    }
    pugi::xml_node relRoot = rels.child("Relationships");
    for (pugi::xml_node r = relRoot.first_child(); r;) {
        const pugi::xml_node next = r.next_sibling();
        // Targets are resolved before the comparison, as the same part can be named relative to
        // the workbook's folder or from the root.
        if (dropped.count(XlsxResolveTarget(folder, r.attribute("Target").value())))
            relRoot.remove_child(r);
        r = next;
    }
    pugi::xml_node typeRoot = types.child("Types");
    for (pugi::xml_node o = typeRoot.child("Override"); o;) {
        const pugi::xml_node next = o.next_sibling("Override");
        if (dropped.count(XlsxResolveTarget(std::string(), o.attribute("PartName").value())))
            typeRoot.remove_child(o);
        o = next;
    }
    pugi::xml_node wb = workbook.child("workbook");
    // The id attribute below needs whatever prefix the workbook has bound to this namespace. If
    // there is none, "r" is declared for it.
    std::string prefix;
    for (pugi::xml_attribute a : wb.attributes())
        if (std::strncmp(a.name(), "xmlns:", 6) == 0 && std::strcmp(a.value(), kXlsxRelNs) == 0)
            prefix = a.name() + 6;
    if (prefix.empty()) {
        prefix = "r";
        wb.append_attribute("xmlns:r") = kXlsxRelNs;
    }
    pugi::xml_node sheets = wb.child("sheets");
    while (pugi::xml_node s = sheets.first_child())
        sheets.remove_child(s);
    // Names that belong to one sheet (print areas and the like) refer to
    // the template's sheet order, which the report does not keep.
    if (pugi::xml_node names = wb.child("definedNames")) {
        for (pugi::xml_node n = names.first_child(); n;) {
            const pugi::xml_node next = n.next_sibling();
            if (n.attribute("localSheetId"))
                names.remove_child(n);
            n = next;
        }
        if (!names.first_child())
            wb.remove_child(names);
    }
    // These are positions in the template's sheet list and could point past the pages; without
    // them the first sheet is shown.
    for (pugi::xml_node v : wb.child("bookViews").children("workbookView")) {
        v.remove_attribute("activeTab");
        v.remove_attribute("firstSheet");
    }
    for (size_t i = 0; i < d->pages.size(); ++i) {
        const Impl::Page& page = *d->pages[i];
        const std::string& source = d->sheets[size_t(page.source)].part;
        // The part stays in the folder of its source sheet, so that relative targets in the
        // relationships copied for it still lead to the same parts. Numbers follow the page order;
        // the template's own sheets of such names have been erased above.
        const std::string part = XlsxFolderOf(source) + "sheet" + std::to_string(i + 1) + ".xml";
        const std::string id = "rIdPage" + std::to_string(i + 1);
        pugi::xml_node s = sheets.append_child("sheet");
        s.append_attribute("name") = page.name.ToQString().toUtf8().constData();
        s.append_attribute("sheetId") = int(i + 1);
        s.append_attribute((prefix + ":id").c_str()) = id.c_str();
        pugi::xml_node r = relRoot.append_child("Relationship");
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = kXlsxSheetType;
        r.append_attribute("Target") = ("/" + part).c_str();
        pugi::xml_node o = typeRoot.append_child("Override");
        o.append_attribute("PartName") = ("/" + part).c_str();
        o.append_attribute("ContentType") = kXlsxSheetContent;

        // The page is changed for output only, so a copy is edited.
        pugi::xml_document copy;
        copy.reset(page.doc);
        // Only the first page is the selected tab.
        if (i > 0)
            for (pugi::xml_node v : copy.child("worksheet").child("sheetViews").children("sheetView"))
                v.remove_attribute("tabSelected");
        out.parts[part] = XlsxSaveXml(copy);
        // Looked up in the template's package because the output's copy was erased above. Each
        // page made from the same sheet gets the same relationships.
        const auto sheetRels = d->package.parts.find(XlsxRelsPartOf(source));
        if (sheetRels != d->package.parts.end())
            out.parts[XlsxRelsPartOf(part)] = sheetRels->second;
    }
    // Otherwise the template's own bytes, copied at the start, go out as they were.
    if (d->stylesChanged && !d->stylesPart.empty())
        out.parts[d->stylesPart] = XlsxSaveXml(d->styles);
    out.parts[d->workbookPart] = XlsxSaveXml(workbook);
    out.parts[XlsxRelsPartOf(d->workbookPart)] = XlsxSaveXml(rels);
    out.parts["[Content_Types].xml"] = XlsxSaveXml(types);
    return out.Write(error);
}

// Builds the whole package in memory before touching the disk; Write has already given the reason
// if that fails. The file is replaced only by the commit, so an error while writing leaves an
// earlier one in place.
bool CXlsxWorkbook::Save(const CString& path, CString* error) const
{
    const QByteArray bytes = Write(error);
    if (bytes.isEmpty())
        return false;
    const QString native = fw::NativePath(path);
    QSaveFile f(native);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return XlsxFail(error, CString(u"書き込めません: ") + path);
    return true;
}
