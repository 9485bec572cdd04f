/*
 * Turns the XML of a form into a CForm tree of blocks and items, checking each value as it goes.
 * ReadFormFile loads the bytes and hands them to ReadFormBytes, which parses them and lets Read
 * walk the root, its blocks and, through ReadItem, their items. The helpers report a bad value by
 * throwing from Fail; ReadFormBytes catches that and turns it into a null result with a message,
 * so a form is returned whole or not at all. While items are read, their block gathers the list of
 * value slots they use.
 */
#include "outside/printlayout/FormReader.h"

#include "framework/DevMode.h"
#include "framework/Path.h"

#include <QByteArray>
#include <QFile>

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace {

// Carries a fault in the form from any depth of the reading up to ReadFormBytes. Its text goes
// into the caller's error string, so it should make sense to the person who edits the form.
struct FormError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers such as Flag end on a call to it without a return value. The
// element's name leads the message: "<text>: pt out of range".
[[noreturn]] void Fail(const pugi::xml_node& node, const std::string& what)
{
    throw FormError(std::string("<") + node.name() + ">: " + what);
}

double ParseNumber(const pugi::xml_node& node, const char* text, const char* attr)
{
    double v = 0;
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, v);
    // The whole text must be a number: "12.5" passes, while "12mm" stops before the end and ""
    // gives an error code. from_chars also accepts "inf" and "nan", hence the finite test.
    if (ec != std::errc() || p != end || !std::isfinite(v))
        Fail(node, std::string("bad number in ") + attr + " \"" + text + "\"");
    return v;
}

double Number(const pugi::xml_node& node, const char* attr, double fallback, bool required = false)
{
    const pugi::xml_attribute a = node.attribute(attr);
    // The fallback is for a missing attribute only. One that is present but empty, such as x="",
    // goes to ParseNumber and fails.
    if (!a) {
        if (required)
            Fail(node, std::string("missing ") + attr);
        return fallback;
    }
    return ParseNumber(node, a.value(), attr);
}

// Splits a list at spaces and commas, so "10, 12.5 8" gives three numbers. Runs of separators
// count as one, and a missing or empty attribute gives an empty list; callers check the count
// themselves.
std::vector<double> Numbers(const pugi::xml_node& node, const char* attr)
{
    std::vector<double> out;
    std::string text = node.attribute(attr).value();
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ','))
            ++pos;
        size_t end = pos;
        while (end < text.size() && text[end] != ' ' && text[end] != ',')
            ++end;
        if (end > pos)
            out.push_back(ParseNumber(node, text.substr(pos, end - pos).c_str(), attr));
        pos = end;
    }
    return out;
}

bool Flag(const pugi::xml_node& node, const char* attr, bool fallback)
{
    const pugi::xml_attribute a = node.attribute(attr);
    if (!a)
        return fallback;
    const std::string v = a.value();
    if (v == "1" || v == "true" || v == "yes")
        return true;
    if (v == "0" || v == "false" || v == "no")
        return false;
    Fail(node, std::string("bad flag in ") + attr);
}

// Starts from a copy of base and changes just what the node's attributes name. This is how a cell
// inherits from its row: with pt="9" on cells and bold="1" on one cell, that cell is 9 pt and
// bold.
CFormTextStyle Style(const pugi::xml_node& node, const CFormTextStyle& base)
{
    CFormTextStyle s = base;
    if (const auto a = node.attribute("font")) {
        const std::string f = a.value();
        if (f == "mincho")
            s.mincho = true;
        else if (f == "gothic")
            s.mincho = false;
        else
            Fail(node, "font must be gothic or mincho");
    }
    s.pt = Number(node, "pt", s.pt);
    // Tested even when pt was inherited; 0 is refused and 200 is still allowed.
    if (s.pt <= 0 || s.pt > 200)
        Fail(node, "pt out of range");
    s.bold = Flag(node, "bold", s.bold);
    if (const auto a = node.attribute("align")) {
        const std::string v = a.value();
        if (v == "left")
            s.align = 0;
        else if (v == "center")
            s.align = 1;
        else if (v == "right")
            s.align = 2;
        else
            Fail(node, "align must be left, center or right");
    }
    if (const auto a = node.attribute("valign")) {
        const std::string v = a.value();
        if (v == "top")
            s.valign = 0;
        else if (v == "middle")
            s.valign = 1;
        else if (v == "bottom")
            s.valign = 2;
        else
            Fail(node, "valign must be top, middle or bottom");
    }
    if (node.attribute("angle")) {
        const double a = Number(node, "angle", 0);
        if (a != 0 && a != 90 && a != 270)
            Fail(node, "angle must be 0, 90 or 270");
        s.angle = int(a);
    }
    s.wrap = Flag(node, "wrap", s.wrap);
    return s;
}

// Stores the slot number in t and its place in the block's slotList, adding the slot at its first
// use. Slots 7, 3, 7 give the list {7, 3} and the indexes 0, 1, 0. CInsAll3::CopyTexts builds its
// texts in the order of this list, so entries must not be reordered or removed once an index has
// been handed out.
void ReadSlot(const pugi::xml_node& node, CFormText& t, CFormBlock& block, const char* attr = "slot")
{
    const double slot = Number(node, attr, -1, true);
    // The upper limit keeps the cast to int in range, and the floor test refuses a slot such as
    // 2.5 instead of cutting it to 2.
    if (slot < 0 || slot > 1e6 || slot != std::floor(slot))
        Fail(node, std::string(attr) + " must be a whole number >= 0");
    t.slot = int(slot);
    for (size_t i = 0; i < block.slotList.size(); ++i) {
        if (block.slotList[i] == t.slot) {
            t.slotIndex = int(i);
            return;
        }
    }
    t.slotIndex = int(block.slotList.size());
    block.slotList.push_back(t.slot);
}

// The words of a text item, with <ref slot="n"/> children standing for
// slot texts inside them.
void ReadComposedText(const pugi::xml_node& node, CFormText& t, CFormBlock& block)
{
    bool composed = false;
    for (const pugi::xml_node& c : node.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            // A slotIndex of -1 marks a piece of fixed words; pieces made from a ref have an index
            // of 0 or more and no words.
            t.pieces.push_back({CString::FromUtf8(c.value()), -1});
        } else if (c.type() == pugi::node_element) {
            if (std::string(c.name()) != "ref")
                Fail(c, "only ref elements belong in a text");
            // A throwaway CFormText, used to get the slot registered in the block; just its index
            // is kept.
            CFormText ref;
            ReadSlot(c, ref, block);
            t.pieces.push_back({CString(), ref.slotIndex});
            composed = true;
        }
    }
    // Without a ref the pieces are dropped and the words go into text, so a filled pieces list
    // means that slot texts have to be put in.
    if (!composed) {
        t.pieces.clear();
        t.text = CString::FromUtf8(node.text().get());
    }
}

void ReadBox(const pugi::xml_node& node, CFormItem& item)
{
    // The position may be left out or be negative, but the size must be given. A width or height
    // of 0 passes.
    item.x = Number(node, "x", 0);
    item.y = Number(node, "y", 0);
    item.w = Number(node, "w", 0, true);
    item.h = Number(node, "h", 0, true);
    if (item.w < 0 || item.h < 0)
        Fail(node, "negative size");
}

// Builds one item from its element. The block is passed along because texts, fields, cells and the
// if/unless conditions all register their slots in it.
CFormItem ReadItem(const pugi::xml_node& node, CFormBlock& block)
{
    const std::string tag = node.name();
    CFormItem item;
    const CFormTextStyle plain;
    if (tag == "text") {
        item.kind = FormItemKind::Text;
        ReadBox(node, item);
        item.content.style = Style(node, plain);
        ReadComposedText(node, item.content, block);
    } else if (tag == "field") {
        item.kind = FormItemKind::Field;
        ReadBox(node, item);
        item.content.style = Style(node, plain);
        ReadSlot(node, item.content, block);
    } else if (tag == "line") {
        item.kind = FormItemKind::Line;
        // x2 and y2 are an end point measured from the block's corner like x and y, not a length,
        // so a line may run in any direction.
        item.x = Number(node, "x1", 0, true);
        item.y = Number(node, "y1", 0, true);
        item.x2 = Number(node, "x2", 0, true);
        item.y2 = Number(node, "y2", 0, true);
        item.lineWidth = Number(node, "width", item.lineWidth);
    } else if (tag == "rect") {
        item.kind = FormItemKind::Rect;
        ReadBox(node, item);
        item.lineWidth = Number(node, "width", item.lineWidth);
    } else if (tag == "frame") {
        item.kind = FormItemKind::Frame;
        ReadBox(node, item);
        item.name = CString::FromUtf8(node.attribute("name").value());
        if (item.name.IsEmpty())
            Fail(node, "a frame needs a name");
        item.border = Flag(node, "border", false);
    } else if (tag == "cells") {
        item.kind = FormItemKind::Cells;
        item.x = Number(node, "x", 0);
        item.y = Number(node, "y", 0);
        item.h = Number(node, "h", 0, true);
        item.lineWidth = Number(node, "width", item.lineWidth);
        item.border = Flag(node, "border", true);
        const std::vector<double> widths = Numbers(node, "widths");
        // Style attributes on the cells element become the base for each cell's own style.
        const CFormTextStyle rowStyle = Style(node, plain);
        size_t i = 0;
        for (const pugi::xml_node& c : node.children()) {
            if (c.type() != pugi::node_element)
                continue;
            if (std::string(c.name()) != "cell")
                Fail(c, "only cell elements belong in cells");
            // Tested before widths[i++] reads the entry. Together with the count test after the
            // loop it ensures one width per cell.
            if (i >= widths.size())
                Fail(node, "more cells than widths");
            CFormCell cell;
            cell.width = widths[i++];
            if (cell.width < 0)
                Fail(node, "negative width");
            cell.content.style = Style(c, rowStyle);
            if (c.attribute("slot"))
                ReadSlot(c, cell.content, block);
            else
                ReadComposedText(c, cell.content, block);
            // A cells item takes its width from its cells: widths "20 30 15" make it 65 mm wide.
            item.w += cell.width;
            item.cells.push_back(std::move(cell));
        }
        if (i != widths.size())
            Fail(node, "fewer cells than widths");
    } else {
        Fail(node, "unknown item");
    }
    const bool shownIf = bool(node.attribute("if")), shownUnless = bool(node.attribute("unless"));
    if (shownIf && shownUnless)
        Fail(node, "an item takes if or unless, not both");
    if (shownIf || shownUnless) {
        // The condition's slot is registered like any other, so its value is fetched with the
        // block's texts even if no item prints it.
        ReadSlot(node, item.shownBy, block, shownIf ? "if" : "unless");
        item.shownWhenEmpty = shownUnless;
    }
    return item;
}

std::shared_ptr<const CForm> Read(const pugi::xml_document& doc, const CString& name)
{
    const pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "form")
        throw FormError("the root element is not <form>");
    auto form = std::make_shared<CForm>();
    form->name = name;
    const std::string paper = root.attribute("paper").as_string("A4");
    if (paper == "A4")
        form->paper = DMPAPER_A4;
    else if (paper == "A3")
        form->paper = DMPAPER_A3;
    else
        Fail(root, "paper must be A4 or A3");
    const std::string orient = root.attribute("orientation").as_string("portrait");
    if (orient == "portrait")
        form->orientation = FORM_ORIENT_PORTRAIT;
    else if (orient == "landscape")
        form->orientation = FORM_ORIENT_LANDSCAPE;
    else if (orient == "any")
        form->orientation = FORM_ORIENT_ANY;
    else
        Fail(root, "orientation must be portrait, landscape or any");
    // Without the attribute the margins that CForm starts with stay. If it is there, it must hold
    // exactly four numbers from 0 to 100.
    if (root.attribute("margins")) {
        const std::vector<double> m = Numbers(root, "margins");
        if (m.size() != 4)
            Fail(root, "margins needs four numbers");
        for (int i = 0; i < 4; ++i) {
            if (m[i] < 0 || m[i] > 100)
                Fail(root, "margin out of range");
            form->margins[i] = m[i];
        }
    }
    for (const pugi::xml_node& b : root.children()) {
        if (b.type() != pugi::node_element)
            continue;
        if (std::string(b.name()) != "block")
            Fail(b, "only block elements belong in a form");
        CFormBlock block;
        block.name = CString::FromUtf8(b.attribute("name").value());
        // Trimmed because CInsAll3::SetPage trims the names it looks up; this also makes "3" and "
        // 3 " count as duplicates.
        block.name.Trim();
        if (block.name.IsEmpty())
            Fail(b, "a block needs a name");
        // Finds earlier blocks only, since this one joins the form after its items are read.
        if (form->FindBlock(block.name) >= 0)
            Fail(b, "block \"" + block.name.ToUtf8() + "\" twice");
        block.height = Number(b, "height", 0, true);
        if (block.height <= 0 || block.height > 1000)
            Fail(b, "height out of range");
        // Converted once here, so that the layout adds up whole twips for each block.
        block.heightTwips = MmToTwips(block.height);
        for (const pugi::xml_node& it : b.children()) {
            if (it.type() == pugi::node_element)
                block.items.push_back(ReadItem(it, block));
        }
        form->blocks.push_back(std::move(block));
    }
    return form;
}

} // namespace

std::shared_ptr<const CForm> ReadFormBytes(const QByteArray& bytes, const CString& name, CString* error)
{
    pugi::xml_document doc;
    // The encoding is fixed to UTF-8 rather than detected from the bytes.
    const pugi::xml_parse_result parsed
        = doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    try {
        // Thrown inside the try so that broken XML takes the same way out as a fault in the form.
        if (!parsed)
            throw FormError(std::string("not well-formed XML: ") + parsed.description());
        return Read(doc, name);
    } catch (const FormError& e) {
        // error may be null if the caller wants no message. On success it is left untouched, so
        // the returned pointer, not the string, tells whether reading worked.
        if (error)
            *error = name + CString(": ") + CString::FromUtf8(e.what());
        return nullptr;
    }
}

std::shared_ptr<const CForm> ReadFormFile(const CString& path, CString* error)
{
    QFile file(fw::NativePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = CString("cannot read form file ") + path;
        return nullptr;
    }
    // Messages about the content carry the bare file name, while the one for an unreadable file
    // shows the full path.
    return ReadFormBytes(file.readAll(), fw::FileNameOf(path), error);
}
