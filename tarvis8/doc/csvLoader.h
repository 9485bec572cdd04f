#pragma once
// csvLoader: a comma-separated table read into memory. Leading lines are
// skipped, the next line names the columns, every further non-empty line is
// a row; values are answered by row number and column name. No quoting, no
// escaping, no trimming.
#include "framework/String.h"

#include <map>
#include <vector>

class csvLoader
{
public:
    csvLoader() = default;
    explicit csvLoader(const CString& path);
    virtual ~csvLoader();
    csvLoader(const csvLoader&) = delete;
    csvLoader& operator=(const csvLoader&) = delete;

    // Rows after `skip` lines and the header; at most `maxRows` lines
    // (empty ones counted) when it is 0 or more. 1 when the file was read,
    // 0 when it could not be opened (the table is then empty).
    int Load(const CString& path, int skip = 0, int maxRows = -1);
    void Clear();

    int GetRowCount() const { return int(m_rows.size()); }
    // The index of the named column, -1 when the header has none.
    int Column(const CString& name) const;
    // "" for a row out of range, a column the header does not name or a
    // row too short to reach it.
    CString Text(int row, const CString& name) const;
    // -9999.0 for "-" or "", else the leading number (0 when none).
    double Double(int row, const CString& name) const;
    // 0 for "-" or "", else the leading integer.
    int Int(int row, const CString& name) const;

private:
    std::vector<std::vector<CString>> m_rows;
    std::map<CString, int> m_columns;
};

// The pieces of the text between the delimiters, empty ones included; an
// empty text gives none.
void Split(const CString& text, char16_t delimiter, std::vector<CString>& out);
