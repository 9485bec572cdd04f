/*
 * Reads a .docx template and accepts it only when its placeholders and block markers can be found
 * again at filling time. Load opens the package, turns away macros, parses word/document.xml, lets
 * CheckAll walk the body's paragraphs, and only then sorts the body's children into blocks by
 * their marker paragraphs. The blocks keep pugixml handles into the document member, so they are
 * valid only while that document stays loaded. After a failed Load the blocks may be partly filled
 * and must not be used.
 */
#include "outside/word/WordTemplate.h"

#include <charconv>
#include <cstring>
#include <cmath>

namespace {

// Returns false in every case, so a check can record its reason and fail in one return statement.
// A null error pointer just drops the reason.
bool TemplateFail(CString* error, const CString& text)
{
    if (error)
        *error = text;
    return false;
}

// Gathers the w:t elements in document order at any depth. Tabs and line breaks are other
// elements, so they add nothing to the joined text.
void CollectText(const pugi::xml_node& node, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::strcmp(c.name(), "w:t") == 0)
            out.push_back(c);
        else
            CollectText(c, out);
    }
}

// Strips ASCII blanks only: a full-width space stays and counts as part of a name. Blank input
// gives an empty string.
std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Every placeholder of a paragraph must lie inside one w:t: a placeholder
// that Word split over runs would not be found when filling.
bool CheckParagraph(const pugi::xml_node& p, CString* error)
{
    std::vector<pugi::xml_node> texts;
    CollectText(p, texts);
    std::string all;
    // Byte offset in the joined text at which each w:t ends; runs "{{NA" and "ME}}" give 4 and 8.
    std::vector<size_t> ends;
    for (const pugi::xml_node& t : texts) {
        all += t.text().get();
        ends.push_back(all.size());
    }
    // Index of the w:t that holds a byte. An empty w:t ends where its predecessor does, so the
    // loop steps over it.
    auto segmentOf = [&](size_t pos) {
        size_t i = 0;
        while (i < ends.size() && pos >= ends[i])
            ++i;
        return i;
    };
    size_t pos = 0;
    while ((pos = all.find("{{", pos)) != std::string::npos) {
        const size_t close = all.find("}}", pos + 2);
        if (close == std::string::npos)
            return TemplateFail(
                error, CString(u"差し込み項目が閉じていません: ") + CString::FromUtf8(all.substr(pos, 40)));
        // Comparing the first and the last brace is enough, since the segments are contiguous.
        // With "{{NA" and "ME}}" the braces at 0 and 7 fall in segments 0 and 1, and the template
        // is refused.
        if (segmentOf(pos) != segmentOf(close + 1))
            return TemplateFail(error,
                CString(u"差し込み項目が書式の境目で分かれています: ")
                    + CString::FromUtf8(all.substr(pos, close + 2 - pos)));
        CWordPlaceholder ph;
        const std::string inner = all.substr(pos + 2, close - pos - 2);
        // Block markers skip the placeholder syntax because Load parses them itself, but they too
        // must lie in one w:t, as that test has already run.
        if (inner.rfind("#block", 0) != 0 && inner != "/block" && !ParsePlaceholder(inner, &ph))
            return TemplateFail(error, CString(u"差し込み項目が正しくありません: ") + CString::FromUtf8(inner));
        pos = close + 2;
    }
    return true;
}

// Recurses through tables and other containers but stops at a paragraph: CheckParagraph already
// takes in everything below it, including paragraphs nested in it.
bool CheckAll(const pugi::xml_node& node, CString* error)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::strcmp(c.name(), "w:p") == 0) {
            if (!CheckParagraph(c, error))
                return false;
        } else if (!CheckAll(c, error)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string WordNodeText(const pugi::xml_node& node)
{
    std::vector<pugi::xml_node> texts;
    CollectText(node, texts);
    std::string all;
    for (const pugi::xml_node& t : texts)
        all += t.text().get();
    return all;
}

// The first character picks the kind, and any text without "@" or "!" is a field. Empty text and a
// cell without a name are also refused. On false, out may already be partly written.
bool ParsePlaceholder(const std::string& raw, CWordPlaceholder* out)
{
    const std::string inner = Trim(raw);
    if (inner.empty())
        return false;
    if (inner[0] == '@') {
        out->kind = CWordPlaceholder::Cell;
        out->name = Trim(inner.substr(1));
        return !out->name.empty();
    }
    if (inner[0] == '!') {
        out->kind = CWordPlaceholder::Picture;
        // The spec is taken apart from its end, so a picture name may contain spaces. "GRAPH_#
        // 90x45 right" loses " right", then splits at its last space into the name "GRAPH_#" and
        // the box "90x45", giving 90 by 45 mm.
        std::string spec = Trim(inner.substr(1));
        static const std::string right = " right";
        out->floatRight
            = spec.size() > right.size() && spec.compare(spec.size() - right.size(), right.size(), right) == 0;
        if (out->floatRight)
            spec = Trim(spec.substr(0, spec.size() - right.size()));
        const size_t space = spec.find_last_of(' ');
        if (space == std::string::npos)
            return false;
        out->name = Trim(spec.substr(0, space));
        const std::string box = spec.substr(space + 1);
        const size_t x = box.find('x');
        if (out->name.empty() || x == std::string::npos)
            return false;
        // The whole string must be consumed, so "80mm" fails. from_chars ignores the locale and
        // also accepts "inf" and "nan", hence the isfinite test. A side must lie strictly between
        // 0 and 2000 mm.
        auto number = [](const std::string& s, double* v) {
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
            return ec == std::errc() && p == s.data() + s.size() && std::isfinite(*v) && *v > 0 && *v < 2000;
        };
        return number(box.substr(0, x), &out->widthMm) && number(box.substr(x + 1), &out->heightMm);
    }
    out->kind = CWordPlaceholder::Field;
    out->name = inner;
    return true;
}

bool CWordTemplate::Load(const CString& path, CString* error)
{
    // Handles from an earlier Load die when the document is parsed again, so they are dropped
    // before anything can fail.
    blocks.clear();
    finalSection = pugi::xml_node();
    if (!package.ReadFile(path, error))
        return false;
    for (const auto& [name, data] : package.parts) {
        if (name.find("vbaProject") != std::string::npos || name.find("vbaData") != std::string::npos)
            return TemplateFail(error, CString(u"テンプレートにマクロが含まれています: ") + path);
    }
    // The content types can declare a macro-enabled document even when no part name gives it away.
    const auto types = package.parts.find("[Content_Types].xml");
    if (types != package.parts.end() && types->second.contains("macroEnabled"))
        return TemplateFail(error, CString(u"テンプレートにマクロが含まれています: ") + path);
    const auto doc = package.parts.find("word/document.xml");
    if (doc == package.parts.end())
        return TemplateFail(error, CString(u"word/document.xml がありません: ") + path);
    const pugi::xml_parse_result parsed = document.load_buffer(
        doc->second.constData(), size_t(doc->second.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return TemplateFail(
            error, CString(u"文書が壊れています: ") + path + CString(": ") + CString(parsed.description()));
    const pugi::xml_node body = document.child("w:document").child("w:body");
    if (!body)
        return TemplateFail(error, CString(u"文書の本文がありません: ") + path);
    // Runs before the block scan, so the scan below can take it that each marker is closed and
    // unsplit.
    if (!CheckAll(body, error))
        return false;

    CWordBlock* open = nullptr;
    for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        // A w:sectPr that is a direct child of the body is kept apart and never becomes block
        // content, even between two markers.
        if (std::strcmp(c.name(), "w:sectPr") == 0) {
            finalSection = c;
            continue;
        }
        // Only a top-level paragraph can be a marker; a table gets empty text here and so counts
        // as content. The marker must be the paragraph's whole text apart from surrounding blanks.
        const std::string text = std::strcmp(c.name(), "w:p") == 0 ? Trim(WordNodeText(c)) : std::string();
        if (text.rfind("{{#block", 0) == 0 && text.size() > 10 && text.compare(text.size() - 2, 2, "}}") == 0) {
            if (open)
                return TemplateFail(
                    error, CString(u"ブロックの中にブロックがあります: ") + CString::FromUtf8(open->name));
            // 8 is the length of "{{#block", and 10 adds the closing braces.
            std::string spec = Trim(text.substr(8, text.size() - 10));
            CWordBlock block;
            // Options follow the name, each " key=value", in any order.
            for (size_t eq = spec.rfind('='); eq != std::string::npos; eq = spec.rfind('=')) {
                // Options are peeled off from the right. "A section=landscape keep=previous" first
                // yields keep, then section, and leaves "A". An unknown key ends the loop, and it
                // stays in the name with everything before it.
                const size_t space = spec.rfind(' ', eq);
                if (space == std::string::npos)
                    break;
                const std::string key = spec.substr(space + 1, eq - space - 1);
                const std::string value = Trim(spec.substr(eq + 1));
                if (key == "section" && value == "landscape")
                    block.section = WORD_SECTION_LANDSCAPE;
                else if (key == "section" && value == "portrait")
                    block.section = WORD_SECTION_PORTRAIT;
                else if (key == "section")
                    return TemplateFail(error, CString(u"セクションが正しくありません: ") + CString::FromUtf8(text));
                else if (key == "keep" && value == "previous")
                    block.keepWithPrevious = true;
                else if (key == "keep")
                    return TemplateFail(
                        error, CString(u"改ページの指定が正しくありません: ") + CString::FromUtf8(text));
                else
                    break;
                spec = Trim(spec.substr(0, space));
            }
            block.name = spec;
            if (block.name.empty())
                return TemplateFail(error, CString(u"名前のないブロックがあります"));
            if (blocks.count(block.name))
                return TemplateFail(error, CString(u"ブロックが重複しています: ") + CString::FromUtf8(block.name));
            // The pointer stays good while more blocks are added, because std::map does not move
            // its elements.
            open = &blocks.emplace(block.name, std::move(block)).first->second;
        } else if (text == "{{/block}}") {
            if (!open)
                return TemplateFail(error, CString(u"始まりのないブロックの終わりがあります"));
            open = nullptr;
        } else if (open) {
            // Content outside the markers reaches no branch and belongs to no block.
            open->nodes.push_back(c);
        }
    }
    // An open block at the end of the body means its end marker is missing.
    if (open)
        return TemplateFail(error, CString(u"終わりのないブロックがあります: ") + CString::FromUtf8(open->name));
    return true;
}
