#include "outside/word/WordCellFit.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Word's own cell margins on each side when the table sets none, and the
// least a fitted cell keeps; twips.
constexpr int kDefaultMargin = 108;
constexpr int kFittedMargin = 28;
// The smallest font a fitted cell is given, in half-points: 5 pt for a
// value, 6 pt for a head, which a reader must still read.
constexpr int kSmallestSize = 10;
constexpr int kSmallestHeadSize = 12;
// The size of a run without one, in half-points (10.5 pt).
constexpr int kDefaultSize = 21;

void Collect(pugi::xml_node node, const char* name, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::strcmp(c.name(), name) == 0)
            out.push_back(c);
        else
            Collect(c, name, out);
    }
}

// The text's width in em, on the safe side: half-width characters take
// half of one in the report fonts and a little more once bold, the others a
// whole one.
double Ems(const QString& text)
{
    double ems = 0;
    for (const QChar c : text)
        ems += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 0.62 : 1.0;
    return ems;
}

// The lines a row of exact height holds at a font size (half-points); a row
// that grows with its cells holds any number.
int LinesOfRow(pugi::xml_node tc, int size)
{
    const pugi::xml_node h = tc.parent().child("w:trPr").child("w:trHeight");
    if (!h || std::strcmp(h.attribute("w:hRule").value(), "exact") != 0)
        return 1000;
    // A line is about 1.2 times the font size; ten twips per half-point.
    return std::max(1, int(h.attribute("w:val").as_int(0) / (size * 12.0)));
}

// The margins of the table around a cell, left plus right.
int TableMargins(pugi::xml_node tc)
{
    for (pugi::xml_node n = tc.parent(); n; n = n.parent()) {
        if (std::strcmp(n.name(), "w:tbl") != 0)
            continue;
        const pugi::xml_node mar = n.child("w:tblPr").child("w:tblCellMar");
        if (!mar)
            return 2 * kDefaultMargin;
        auto side = [&](const char* a, const char* b) {
            pugi::xml_node s = mar.child(a);
            if (!s)
                s = mar.child(b);
            return s ? s.attribute("w:w").as_int(kDefaultMargin) : kDefaultMargin;
        };
        return side("w:left", "w:start") + side("w:right", "w:end");
    }
    return 2 * kDefaultMargin;
}

int RunSize(pugi::xml_node run)
{
    const pugi::xml_node sz = run.child("w:rPr").child("w:sz");
    return sz ? sz.attribute("w:val").as_int(kDefaultSize) : kDefaultSize;
}

void SetRunSize(pugi::xml_node run, int size)
{
    pugi::xml_node rPr = run.child("w:rPr");
    if (!rPr)
        rPr = run.prepend_child("w:rPr");
    for (const char* name : {"w:sz", "w:szCs"}) {
        pugi::xml_node sz = rPr.child(name);
        if (!sz)
            sz = rPr.append_child(name);
        if (!sz.attribute("w:val"))
            sz.append_attribute("w:val");
        sz.attribute("w:val") = size;
    }
}

void SetNarrowMargins(pugi::xml_node tcPr)
{
    pugi::xml_node mar = tcPr.child("w:tcMar");
    if (!mar) {
        // The margins come before the text direction, fitting and alignment.
        pugi::xml_node before;
        for (const char* later : {"w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark"})
            if (!before)
                before = tcPr.child(later);
        mar = before ? tcPr.insert_child_before("w:tcMar", before) : tcPr.append_child("w:tcMar");
    }
    for (const char* side : {"w:left", "w:right"}) {
        mar.remove_child(side);
        pugi::xml_node s = mar.append_child(side);
        s.append_attribute("w:w") = kFittedMargin;
        s.append_attribute("w:type") = "dxa";
    }
}

// A character a line may break before and after: Japanese text wraps
// anywhere, where a Latin word or a number is never broken.
bool Breakable(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
        || (u >= 0xFF01 && u <= 0xFF60);
}

// The pieces a line breaks between: the words at the spaces, with each
// Japanese character a piece of its own.
QStringList Pieces(const QString& text)
{
    static const QRegularExpression spaces(QStringLiteral("[ \\x{3000}]+"));
    QStringList pieces;
    for (const QString& word : text.split(spaces, Qt::SkipEmptyParts)) {
        QString run;
        for (const QChar c : word) {
            if (!Breakable(c)) {
                run += c;
                continue;
            }
            if (!run.isEmpty())
                pieces << run;
            run.clear();
            pieces << QString(c);
        }
        if (!run.isEmpty())
            pieces << run;
    }
    return pieces;
}

// The width in em that a text needs when it may wrap between its pieces
// into at most rowLines lines: a wrapped line may leave up to a piece's
// width unused.
double Needed(const QString& text, const QStringList& pieces, int rowLines)
{
    double longest = 0;
    for (const QString& w : pieces)
        longest = std::max(longest, Ems(w));
    const int lines = std::max(1, std::min(int(pieces.size()), rowLines));
    return lines == 1 ? Ems(text) : std::max(longest, Ems(text) / lines + longest);
}

void FitCell(pugi::xml_node tc, bool head)
{
    pugi::xml_node tcPr = tc.child("w:tcPr");
    const pugi::xml_node tcW = tcPr.child("w:tcW");
    const char* type = tcW.attribute("w:type").value();
    if (!tcW || (*type != '\0' && std::strcmp(type, "dxa") != 0))
        return;
    const int width = tcW.attribute("w:w").as_int(0);
    std::vector<pugi::xml_node> paragraphs;
    Collect(tc, "w:p", paragraphs);
    for (pugi::xml_node p : paragraphs) {
        std::vector<pugi::xml_node> runs;
        Collect(p, "w:r", runs);
        QString text;
        int size = 0;
        for (pugi::xml_node r : runs) {
            std::vector<pugi::xml_node> ts;
            Collect(r, "w:t", ts);
            for (pugi::xml_node t : ts)
                text += QString::fromUtf8(t.text().get());
            if (!ts.empty())
                size = std::max(size, RunSize(r));
        }
        text = text.trimmed();
        if (text.isEmpty() || size <= 0)
            continue;
        // Texts of several words may wrap at their spaces as far as the row
        // has lines for them; a word itself is never broken.
        static const QRegularExpression spaces(QStringLiteral("[ \\x{3000}]+"));
        const QStringList words = text.split(spaces, Qt::SkipEmptyParts);
        const double needed = Needed(text, words, LinesOfRow(tc, size)) * size * 10.0;
        if (needed <= width - TableMargins(tc))
            continue;
        SetNarrowMargins(tcPr);
        const int room = width - 2 * kFittedMargin;
        if (needed <= room || room <= 0)
            continue;
        int fitted = std::max(kSmallestSize, int(size * room / needed));
        if (head && fitted < kSmallestHeadSize) {
            // A head keeps 6 pt: it wraps between its Japanese characters too,
            // into the lines its row holds (any number in a row that grows).
            const double wrapped = Needed(text, Pieces(text), LinesOfRow(tc, size)) * size * 10.0;
            fitted = wrapped <= room ? size : std::max(kSmallestHeadSize, int(size * room / wrapped));
        }
        for (pugi::xml_node r : runs)
            if (RunSize(r) > fitted)
                SetRunSize(r, fitted);
    }
}

} // namespace

void FitWordCellTexts(pugi::xml_node node) { FitWordCellTexts(node, {}); }

void FitWordCellTexts(pugi::xml_node node, const std::vector<pugi::xml_node>& heads)
{
    std::vector<pugi::xml_node> cells;
    if (std::strcmp(node.name(), "w:tc") == 0)
        cells.push_back(node);
    Collect(node, "w:tc", cells);
    for (pugi::xml_node tc : cells)
        FitCell(tc, std::find(heads.begin(), heads.end(), tc) != heads.end());
}

std::vector<pugi::xml_node> WordHeadCells(pugi::xml_node node)
{
    std::vector<pugi::xml_node> cells, heads;
    if (std::strcmp(node.name(), "w:tc") == 0)
        cells.push_back(node);
    Collect(node, "w:tc", cells);
    for (pugi::xml_node tc : cells) {
        std::vector<pugi::xml_node> texts;
        Collect(tc, "w:t", texts);
        if (std::none_of(texts.begin(), texts.end(),
                [](const pugi::xml_node& t) { return std::strstr(t.text().get(), "{{") != nullptr; }))
            heads.push_back(tc);
    }
    return heads;
}
