/*
 * Reads the batch table into global conditions and a list of sections, and writes the same
 * two-part layout back with computed values. Load goes through the file twice: once for the column
 * names and single value line of the globals, once from the third line on for the sections. Save
 * puts one step file per section with results into a folder beside the table, then writes the
 * table itself; ResultText and DetailText build those texts without touching the disk. A number
 * that is not given is carried as -9999.0, which the fixed form writes as an empty field and the
 * stream form as -9999.
 */
#include "doc/TansuiBatch.h"

#include "doc/csvLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <locale>
#include <sstream>

namespace {

// Must stay the same value that csvLoader::Double answers for an empty field and that the section
// defaults use, because it is compared with == here.
constexpr double kUnset = -9999.0;

// The parameter accepts arrays of exactly 28 keys, so a key table declared with another length
// does not compile.
QString Joined(const char16_t* const (&keys)[28])
{
    QStringList out;
    for (const char16_t* k : keys)
        out << QString::fromUtf16(k);
    return out.join(u',');
}

bool WriteWhole(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file that commit() puts in place of the target, so a failure
    // leaves the former file as it was. A failed write() makes commit() return false, which is why
    // its own result is not looked at.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

// The order is the column order of the file. ResultText lists its values in the same order (14
// conditions, 4 end coordinates, 10 water coordinates), so a key added or moved here needs the
// same change there.
const char16_t* const CTansuiBatch::kGlobalKeys[28] = {u"objective_fs", u"depthtype", u"max_c", u"reverse_suibotu",
    u"reverse_wl", u"pfs", u"gamma_t", u"gamma_sat", u"tansui_range", u"tansui_hi", u"tansui_low", u"tansui_pitch",
    u"zanryuritu", u"round_fs", u"left_x", u"left_y", u"right_x", u"right_y", u"w_x1", u"w_y1", u"w_x2", u"w_y2",
    u"w_x3", u"w_y3", u"w_x4", u"w_y4", u"w_x5", u"w_y5"};

// The first eight keys are also used by index: Load fills shape[0] to shape[7] from them.
// ResultText writes 8 shape values, 2 flags, 8 coordinates and 10 result fields, 28 in all, in
// this order.
const char16_t* const CTansuiBatch::kSectionKeys[28] = {u"ground_a_length", u"ground_a_angle", u"ground_b_angle",
    u"ground_c_angle", u"slide_a_length", u"slide_a_angle", u"slide_b_angle", u"slide_c_angle", u"current", u"valid",
    u"ground_x1", u"ground_y1", u"ground_x2", u"ground_y2", u"slide_x1", u"slide_y1", u"slide_x2", u"slide_y2",
    u"max_depth", u"depth", u"c", u"tanfai", u"fai", u"R", u"D", u"min_fs", u"max_pr", u"detailfile"};

QString TansuiStreamNumber(double v)
{
    std::ostringstream out;
    // A new stream takes the global C++ locale; one with a decimal comma would split a number into
    // two fields of the table. With the default precision 1234567 comes out as 1.23457e+06.
    out.imbue(std::locale::classic());
    out << v;
    return QString::fromStdString(out.str());
}

QString TansuiFixedNumber(double v, int decimals)
{
    // Only an exact zero is shortened: with three decimals 0.0 gives "0", but 0.0001 gives
    // "0.000".
    if (v == 0.0)
        return QStringLiteral("0");
    if (v == kUnset)
        return QString();
    // With three decimals 0.0625 becomes 62.5, rounds to 63 and is written as "0.063"; -0.0625
    // gives "-0.063".
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(v * scale) / scale; // half away from zero
    return QString::number(rounded, 'f', decimals);
}

double CTansuiBatchSection::MinFs() const
{
    // The starting value doubles as the mark for "no step seen", so empty lists answer kUnset
    // rather than 9e32.
    double m = 9e32;
    for (const auto* list : {&up, &down})
        for (const CTansuiBatchStep& s : *list)
            m = std::min(m, s.fs);
    return m < 9e32 ? m : kUnset;
}

double CTansuiBatchSection::MaxPr() const
{
    // Starts far below zero so that negative values can win: steps with pr -5 and -2 give -2.
    double m = -9e32;
    for (const auto* list : {&up, &down})
        for (const CTansuiBatchStep& s : *list)
            m = std::max(m, s.pr);
    return m > -9e32 ? m : kUnset;
}

CString CTansuiBatchSection::DetailFileName() const
{
    QString name;
    for (double v : shape) {
        // Cuts towards zero instead of rounding: 12.39 gives +123 and -2.5 gives -025. The width
        // of 4 includes the sign and is a minimum, so 150 gives the five characters +1500.
        const long long n = static_cast<long long>(std::trunc(v * 10.0));
        name += QString::asprintf("%+04lld", n);
    }
    return CString(name + QStringLiteral(".csv"));
}

std::vector<arn::CDPoint> CTansuiBatch::WaterLine() const
{
    // Blank points are dropped and the rest keep their order: with points 1, 2 and 5 given, the
    // line runs from 2 straight to 5.
    std::vector<arn::CDPoint> line;
    for (const arn::CDPoint& p : water)
        if (p.IsValidPoint())
            line.push_back(p);
    return line;
}

int CTansuiBatch::Load(const CString& path)
{
    csvLoader global;
    if (!global.Load(path, 0, 1))
        return 0;
    auto d = [&global](const char16_t* key) { return global.Double(0, CString(key)); };
    auto i = [&global](const char16_t* key) { return global.Int(0, CString(key)); };
    objective_fs = d(u"objective_fs");
    // The table counts from 1 and the member from 0; ResultText adds the 1 back.
    depthtype = i(u"depthtype") - 1;
    max_c = d(u"max_c");
    reverse_suibotu = i(u"reverse_suibotu");
    reverse_wl = d(u"reverse_wl");
    pfs = d(u"pfs");
    gamma_t = d(u"gamma_t");
    gamma_sat = d(u"gamma_sat");
    tansui_range = i(u"tansui_range");
    tansui_hi = d(u"tansui_hi");
    tansui_low = d(u"tansui_low");
    tansui_pitch = d(u"tansui_pitch");
    zanryuritu = i(u"zanryuritu");
    round_fs = i(u"round_fs");
    left = {d(u"left_x"), d(u"left_y")};
    right = {d(u"right_x"), d(u"right_y")};
    for (int k = 0; k < 5; ++k) {
        const double y = global.Double(0, CString(QStringLiteral("w_y%1").arg(k + 1)));
        const double x = global.Double(0, CString(QStringLiteral("w_x%1").arg(k + 1)));
        // A point the table leaves empty is no point of the line.
        water[size_t(k)] = (x == kUnset || y == kUnset) ? arn::CDPoint() : arn::CDPoint(x, y);
    }

    csvLoader table;
    // Skips the two lines of globals, so the third line names the section columns, and reads to
    // the end of the file.
    if (!table.Load(path, 2, -1))
        return 0;
    sections.clear();
    current = -1;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        auto v = [&table, row](const char16_t* key) { return table.Double(row, CString(key)); };
        CTansuiBatchSection s;
        s.left = left;
        s.right = right;
        for (size_t k = 0; k < 8; ++k)
            s.shape[k] = v(kSectionKeys[k]);
        // Sections store just the two inner points of each line; the ends are the global left and
        // right points, which therefore have to be read before this loop.
        s.terrain = {left, arn::CDPoint(v(u"ground_x1"), v(u"ground_y1")),
            arn::CDPoint(v(u"ground_x2"), v(u"ground_y2")), right};
        s.slip
            = {left, arn::CDPoint(v(u"slide_x1"), v(u"slide_y1")), arn::CDPoint(v(u"slide_x2"), v(u"slide_y2")), right};
        s.maxDepth = v(u"max_depth");
        s.depth = v(u"depth");
        s.c = v(u"c");
        s.tanfai = v(u"tanfai");
        s.fai = v(u"fai");
        // Kept as read from the file. The step lists stay empty here, so HasResult() is false for
        // a section just loaded, and ResultText takes both extremes from the steps instead.
        s.minFs = v(u"min_fs");
        s.maxPr = v(u"max_pr");
        // When several rows carry the mark, the last one wins; with none, current stays -1.
        if (table.Int(row, CString(u"current")) != 0)
            current = row;
        s.valid = table.Int(row, CString(u"valid"));
        sections.push_back(std::move(s));
    }
    return 1;
}

QString CTansuiBatch::ResultText() const
{
    QString text = Joined(kGlobalKeys) + QLatin1Char('\n');
    QStringList values;
    // The braced list needs one common element type, hence the double() casts around the integer
    // members.
    for (double v :
        {objective_fs, double(depthtype + 1), max_c, double(reverse_suibotu), reverse_wl, pfs, gamma_t, gamma_sat,
            double(tansui_range), tansui_hi, tansui_low, tansui_pitch, double(zanryuritu), double(round_fs)})
        values << TansuiStreamNumber(v);
    for (double v : {left.x, left.y, right.x, right.y})
        values << TansuiFixedNumber(v, 3);
    for (const arn::CDPoint& p : water) {
        // A blank point leaves two empty fields, which Load turns into a blank point again.
        values << TansuiFixedNumber(p.IsValidPoint() ? p.x : kUnset, 3);
        values << TansuiFixedNumber(p.IsValidPoint() ? p.y : kUnset, 3);
    }
    text += values.join(u',') + QLatin1Char('\n');
    text += Joined(kSectionKeys) + QLatin1Char('\n');
    for (size_t i = 0; i < sections.size(); ++i) {
        const CTansuiBatchSection& s = sections[i];
        QStringList f;
        for (double v : s.shape)
            f << TansuiStreamNumber(v);
        f << QString::number(int(i) == current ? 1 : 0) << QString::number(s.valid);
        for (const arn::CDPoint* p : {&s.terrain[1], &s.terrain[2], &s.slip[1], &s.slip[2]})
            f << TansuiFixedNumber(p->x, 3) << TansuiFixedNumber(p->y, 3);
        if (s.valid && s.HasResult()) {
            f << TansuiFixedNumber(s.maxDepth, 3);
            for (double v : {s.depth, s.c, s.tanfai, s.fai, s.R, s.D, s.MinFs(), s.MaxPr()})
                f << TansuiStreamNumber(v);
            f << s.DetailFileName().ToQString();
        } else {
            // Ten empty fields stand for max_depth to detailfile, so that the row still has its 28
            // columns.
            for (int k = 0; k < 10; ++k)
                f << QString();
        }
        text += f.join(u',') + QLatin1Char('\n');
    }
    return text;
}

QString CTansuiBatch::DetailText(const CTansuiBatchSection& s)
{
    QString text = QStringLiteral("status,wl,fs,pr,R,D\n");
    // Steps with rising water come first, then those with falling water, each list in its stored
    // order.
    for (const auto& [tag, list] : {std::pair {u"UP", &s.up}, {u"DN", &s.down}})
        for (const CTansuiBatchStep& step : *list) {
            QStringList f {QString::fromUtf16(tag)};
            for (double v : {step.wl, step.fs, step.pr, step.R, step.D})
                f << TansuiStreamNumber(v);
            text += f.join(u',') + QLatin1Char('\n');
        }
    return text;
}

int CTansuiBatch::Save(const CString& resultPath) const
{
    const QFileInfo info(resultPath.ToQString());
    // Only the last extension is removed: a result table a.b.csv gets its detail files in the
    // folder a.b beside it.
    const QString detailFolder = info.dir().filePath(info.completeBaseName());
    // A folder that cannot be made shows in the detail files it should hold.
    QDir().mkpath(detailFolder);
    bool ok = true;
    for (const CTansuiBatchSection& s : sections) {
        if (!s.HasResult())
            continue;
        // The write stands left of &&, so it runs even after an earlier failure; the other way
        // round, the first failure would skip all remaining files.
        ok = WriteWhole(QDir(detailFolder).filePath(s.DetailFileName().ToQString()), DetailText(s)) && ok;
    }
    ok = WriteWhole(info.filePath(), ResultText()) && ok;
    return ok ? 1 : 0;
}
