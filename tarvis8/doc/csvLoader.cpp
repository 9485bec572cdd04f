/*
 * Reads a comma-separated file into rows of text and a map from column name to index, and turns
 * fields into numbers only when they are asked for. Load decodes each line from code page 932 and
 * cuts it with Split; Double and Int go through Text, which looks the name up with Column. Each
 * Load first empties the table, so an object can be used for one file after another.
 */
#include "doc/csvLoader.h"

#include "framework/CLocale.h"
#include "framework/CodePage.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace {

// One line without its line end, as text mode gives it.
bool ReadLine(QFile& file, CString& line)
{
    if (file.atEnd())
        return false;
    QByteArray bytes = file.readLine();
    // The line feed goes first, since a carriage return before it is at the end only then. The
    // last line may have neither.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = CString(fw::FromCP932(bytes));
    return true;
}

} // namespace

void Split(const CString& text, char16_t delimiter, std::vector<CString>& out)
{
    out.clear();
    // Keeps an empty line apart from one of empty fields: "" gives no piece, "a,,b" gives three
    // and "a," gives two, the second empty.
    if (text.IsEmpty())
        return;
    int start = 0;
    for (;;) {
        const int next = text.Find(delimiter, start);
        if (next < 0) {
            out.push_back(text.Mid(start));
            return;
        }
        out.push_back(text.Mid(start, next - start));
        start = next + 1;
    }
}

csvLoader::csvLoader(const CString& path) { Load(path, 0, -1); }

csvLoader::~csvLoader() { Clear(); }

void csvLoader::Clear()
{
    m_rows.clear();
    m_columns.clear();
}

int csvLoader::Load(const CString& path, int skip, int maxRows)
{
    Clear();
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    CString line;
    // A file that ends within the skipped lines or before the header still counts as read: the
    // answer is 1, with no rows.
    for (int i = 0; i < skip; ++i)
        if (!ReadLine(file, line))
            return 1;
    if (!ReadLine(file, line))
        return 1;
    std::vector<CString> fields;
    Split(line, u',', fields);
    for (size_t i = 0; i < fields.size(); ++i)
        m_columns[fields[i]] = int(i); // a name given twice keeps its later column
    int count = 0;
    while (maxRows < 0 || count < maxRows) {
        if (!ReadLine(file, line))
            break;
        // Counted before the empty-line test: with maxRows 1, an empty line after the header uses
        // up the limit and leaves no row.
        ++count;
        Split(line, u',', fields);
        if (!fields.empty())
            m_rows.push_back(fields);
    }
    return 1;
}

int csvLoader::Column(const CString& name) const
{
    const auto it = m_columns.find(name);
    return it == m_columns.end() ? -1 : it->second;
}

CString csvLoader::Text(int row, const CString& name) const
{
    const int column = Column(name);
    // Rows keep their own lengths, so the column is checked against this row and not against the
    // header.
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= int(m_rows[size_t(row)].size()))
        return CString();
    return m_rows[size_t(row)][size_t(column)];
}

double csvLoader::Double(int row, const CString& name) const
{
    const CString text = Text(row, name);
    // Tested ahead of the parser, which would make 0 of a field without a number.
    if (text.IsEmpty() || text == CString(u"-"))
        return -9999.0;
    // atof: the leading number whatever the locale, 0 when there is none.
    size_t used = 0;
    return fw::ParseDoubleC(text.ToQString().toStdString(), used);
}

int csvLoader::Int(int row, const CString& name) const
{
    const CString text = Text(row, name);
    if (text.IsEmpty() || text == CString(u"-"))
        return 0;
    size_t used = 0;
    const long long v = fw::ParseIntC(text.ToQString().toStdString(), used);
    // Limits the value before narrowing: 3000000000 becomes 2147483647 instead of wrapping round.
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}
