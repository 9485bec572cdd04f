/*
 * Loads a workbook into maps of cell text, keyed by sheet name and then by cell reference, so that
 * a test can look a cell up or search for a text. ReadXlsxCells fills an XlsxCells; At and Find
 * then query it. Strings come first, because cells point at them by index, and each listed sheet
 * is found through its relationship id.
 */
#pragma once
// Reads an .xlsx back cell by cell for the tests, apart from the program's
// own workbook code: libzip unpacks the package (CDocxPackage), pugixml
// reads the workbook, its relationships, the shared strings and each sheet.
// Test programs that include it link pugixml.
#include "outside/word/DocxPackage.h"

#include <QString>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace testsupport {

struct XlsxCells
{
    std::vector<QString> order; // sheet names as the workbook lists them
    std::map<QString, std::map<QString, QString>> sheets; // name -> "B3" -> text
    // Shared and inline strings get no entry here, so a missing key means a string cell or no cell
    // at all.
    std::map<QString, std::map<QString, bool>> numeric; // name -> "B3" -> a number cell

    // An absent sheet, an absent cell and a blank cell all give an empty string; look into sheets
    // directly to tell them apart.
    QString At(const QString& sheet, const QString& ref) const
    {
        const auto s = sheets.find(sheet);
        if (s == sheets.end())
            return {};
        const auto c = s->second.find(ref);
        return c == s->second.end() ? QString() : c->second;
    }
    // Where a text stands on a sheet ("" when nowhere).
    QString Find(const QString& sheet, const QString& text) const
    {
        // The map is ordered by reference as text, so of several matches "A10" is found before
        // "A2".
        const auto s = sheets.find(sheet);
        if (s != sheets.end())
            for (const auto& [ref, value] : s->second)
                if (value == text)
                    return ref;
        return {};
    }
};

// Joins plain text and the runs of rich text in document order; children with other names, such as
// phonetic readings, are skipped.
inline QString XlsxItemText(const pugi::xml_node& item)
{
    QString s;
    for (pugi::xml_node n = item.first_child(); n; n = n.next_sibling()) {
        if (std::string(n.name()) == "t")
            s += QString::fromUtf8(n.text().get());
        else if (std::string(n.name()) == "r")
            s += QString::fromUtf8(n.child("t").text().get());
    }
    return s;
}

// On failure error is written without a null check, and sheets already read stay in out, so pass a
// valid pointer and a fresh XlsxCells.
inline bool ReadXlsxCells(const QString& path, XlsxCells& out, QString* error)
{
    CDocxPackage package;
    CString why;
    if (!package.ReadFile(CString(path), &why)) {
        *error = why.ToQString();
        return false;
    }
    auto parse = [&](const std::string& part, pugi::xml_document& doc) {
        const auto it = package.parts.find(part);
        return it != package.parts.end() && doc.load_buffer(it->second.constData(), size_t(it->second.size()));
    };
    pugi::xml_document workbook, rels, sst;
    if (!parse("xl/workbook.xml", workbook) || !parse("xl/_rels/workbook.xml.rels", rels)) {
        *error = QStringLiteral("no workbook");
        return false;
    }
    std::vector<QString> shared;
    // The shared strings are optional: a workbook without them still loads.
    if (parse("xl/sharedStrings.xml", sst))
        for (pugi::xml_node si : sst.child("sst").children("si"))
            shared.push_back(XlsxItemText(si));
    std::map<std::string, std::string> targets;
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship")) {
        std::string t = r.attribute("Target").value();
        // Part names have no leading slash: "/xl/worksheets/a.xml" loses its own, and
        // "worksheets/a.xml" becomes "xl/worksheets/a.xml".
        targets[r.attribute("Id").value()] = t.rfind('/', 0) == 0 ? t.substr(1) : "xl/" + t;
    }
    for (pugi::xml_node s : workbook.child("workbook").child("sheets").children("sheet")) {
        const QString name = QString::fromUtf8(s.attribute("name").value());
        std::string id; // in the relationships namespace, whatever its prefix
        for (pugi::xml_attribute a : s.attributes())
            if (std::string(a.name()).ends_with(":id"))
                id = a.value();
        pugi::xml_document sheet;
        if (!parse(targets[id], sheet)) {
            *error = QStringLiteral("missing sheet ") + name;
            return false;
        }
        out.order.push_back(name);
        auto& cells = out.sheets[name];
        for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
            for (pugi::xml_node c : row.children("c")) {
                const std::string t = c.attribute("t").value();
                const QString ref = QString::fromUtf8(c.attribute("r").value());
                QString text;
                if (t == "s") {
                    // A missing or unreadable index becomes -1, which the range check turns into
                    // an empty text.
                    const int i = c.child("v").text().as_int(-1);
                    text = i >= 0 && i < int(shared.size()) ? shared[size_t(i)] : QString();
                } else if (t == "inlineStr") {
                    text = XlsxItemText(c.child("is"));
                } else {
                    text = QString::fromUtf8(c.child("v").text().get());
                    // Numeric means no type attribute and a value element present, so a formula's
                    // text (type "str") or a cell with formatting alone gives false.
                    out.numeric[name][ref] = t.empty() && !c.child("v").empty();
                }
                cells[ref] = text;
            }
    }
    return true;
}

} // namespace testsupport
