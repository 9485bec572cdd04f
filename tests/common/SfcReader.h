/*
 * Read walks the decoded lines with a single index: the fixed opening lines, then one three-line
 * comment per feature, then the two closing lines. It splits each feature's parameter text with
 * SplitArgs and stores the result in a File, whose Of and Content pick features out by entity or
 * position. A fault in the header or in a feature ends the reading and is described in error,
 * while the features gathered so far stay in the result. Callers therefore need to look at error
 * before relying on the features.
 */
#pragma once
// Reads back an SXF feature-comment file: its exchange-file frame and every
// feature with its instance number, entity name and attribute texts
// (quotes removed, lists kept in their parentheses, texts decoded from code
// page 932).
#include "framework/CodePage.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace sfc {

struct Feature
{
    int id = 0;
    QString entity;
    QStringList args;
};

struct File
{
    // The undecoded bytes, filled as soon as the file opens, so they are there even when error is
    // set.
    QByteArray raw;
    std::vector<Feature> features;
    QString error; // what breaks the frame; empty when it is sound

    // The features of one entity in file order.
    std::vector<Feature> Of(const QString& entity) const
    {
        std::vector<Feature> out;
        for (const Feature& f : features)
            if (f.entity == entity)
                out.push_back(f);
        return out;
    }
    // The features after the sheet assembly (the drawing's content).
    std::vector<Feature> Content() const
    {
        std::vector<Feature> out;
        bool after = false;
        for (const Feature& f : features) {
            // Tested before the flag is raised, so the sheet feature itself is left out; without
            // one the result is empty.
            if (after)
                out.push_back(f);
            after = after || f.entity == QLatin1String("drawing_sheet_feature");
        }
        return out;
    }
};

// Commas split only outside quotes and at depth 0, so 'a,b',(1,2) gives two entries, a,b and
// (1,2). Inside quotes a doubled quote or backslash stands for one, and parentheses there do not
// change the depth.
inline QStringList SplitArgs(const QString& text)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('\'')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\\')) {
                cur += c;
                ++i;
            } else {
                cur += c;
            }
            continue;
        }
        if (c == QLatin1Char('\''))
            quoted = true;
        else if (c == QLatin1Char('('))
            ++depth, cur += c;
        else if (c == QLatin1Char(')'))
            --depth, cur += c;
        else if (c == QLatin1Char(',') && depth == 0)
            out << cur, cur.clear();
        else
            cur += c;
    }
    // The last entry has no comma after it; empty text thus gives one empty entry, not an empty
    // list.
    out << cur;
    return out;
}

inline File Read(const QString& path)
{
    File f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        f.error = QStringLiteral("missing");
        return f;
    }
    f.raw = file.readAll();
    const QString text = fw::FromCP932(f.raw);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The frame of an exchange file: header section, data section, end.
    const QStringList frame = {QStringLiteral("ISO-10303-21;"), QStringLiteral("HEADER;"),
        QStringLiteral("FILE_DESCRIPTION("), QStringLiteral("FILE_NAME("), QStringLiteral("FILE_SCHEMA("),
        QStringLiteral("ENDSEC;"), QStringLiteral("DATA;")};
    int at = 0;
    for (const QString& want : frame) {
        if (at >= lines.size() || !lines[at].startsWith(want)) {
            f.error = QStringLiteral("frame: ") + want;
            return f;
        }
        ++at;
    }
    QList<int> ids;
    QList<int> refs;
    while (at < lines.size() && lines[at] == QLatin1String("/*SXF")) {
        if (at + 2 >= lines.size() || lines[at + 2] != QLatin1String("SXF*/")) {
            f.error = QStringLiteral("comment at line %1").arg(at + 1);
            return f;
        }
        const QString& def = lines[at + 1];
        // In "#12 = line_feature('1')" eq is 3 and open is 18, so the id is "12" and the entity
        // the 12 characters from index 6. A missing parenthesis gives -1 and fails as open < eq.
        const int eq = def.indexOf(QLatin1String(" = "));
        const int open = def.indexOf(QLatin1Char('('));
        if (!def.startsWith(QLatin1Char('#')) || eq < 0 || open < eq || !def.endsWith(QLatin1Char(')'))) {
            f.error = QStringLiteral("feature: ") + def;
            return f;
        }
        Feature feat;
        feat.id = def.mid(1, eq - 1).toInt();
        feat.entity = def.mid(eq + 3, open - eq - 3);
        feat.args = SplitArgs(def.mid(open + 1, def.size() - open - 2));
        if (ids.contains(feat.id)) {
            f.error = QStringLiteral("instance twice: %1").arg(feat.id);
            return f;
        }
        ids << feat.id;
        // Kept until all features are read, since the curve may be defined later in the file. A
        // missing third argument counts as 0.
        if (feat.entity == QLatin1String("fill_area_style_colour_feature"))
            refs << feat.args.value(2).toInt();
        f.features.push_back(feat);
        at += 3;
    }
    for (int r : refs)
        if (!ids.contains(r))
            f.error = QStringLiteral("undefined curve #%1").arg(r);
    // The feature loop stops at any other line, so stray text shows up here. The closing line also
    // needs a newline after it, which makes split add one more, empty entry.
    if (f.error.isEmpty()
        && (at + 2 >= lines.size() || lines[at] != QLatin1String("ENDSEC;")
            || lines[at + 1] != QLatin1String("END-ISO-10303-21;")))
        f.error = QStringLiteral("end of file");
    return f;
}

} // namespace sfc
