#pragma once
// CXMLLiteParse: reader and writer of the tool's flat XML files (settings,
// legends, regions, map layers, boring data). A caller registers the element
// names it wants, reads once and asks for the values by name; or it queues
// element tokens in document order and writes them in one call. Files are
// written in Shift_JIS; Shift_JIS and Unicode documents are read.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/String.h"

// Token list: three parallel arrays, one entry per token.
class CXMLLiteTokenList
{
public:
    enum Kind : UINT { kindStart = 1, kindText = 3, kindEnd = 15, kindElement = 99 };

    void Add(UINT kind, const CString& text, const CString& name);
    // kind -1 and empty texts outside 0 .. count-1.
    void GetAt(int index, int& kind, CString& name, CString& text) const;
    void GetKindName(int index, int& kind, CString& text) const;
    int GetSize() const { return m_kind.GetSize(); }
    void RemoveAll();

private:
    CUIntArray m_kind;
    CStringArray m_text;
    CStringArray m_name;
};

// One table row: the texts of columns 0 to 9.
struct StructString
{
    static constexpr int COLUMNS = 10;
    CString str[COLUMNS];
};

// One table: the column tag names and the rows read.
struct StructTable
{
    CString column[StructString::COLUMNS];
    COwnArray<StructString> rows;

    StructString* AddRow() { return rows.AddNew(); }
    int FindColumn(const CString& name) const;
};

class CXMLLiteParse
{
public:
    static constexpr int MAX_MULTI = 20;
    static constexpr int MAX_TABLE = 20;

    CXMLLiteParse() = default;
    CXMLLiteParse(const CXMLLiteParse&) = delete;
    CXMLLiteParse& operator=(const CXMLLiteParse&) = delete;

    // Registration for reading.
    void AddTag(const CString& name);
    void AddMultiTag(const CString& name);
    int AddTableTag(const CString& name);
    void SetTableColumn(int table, int column, const CString& name);
    void SetTokenMode(bool tokenMode) { m_tokenMode = tokenMode; }

    // Reads the file. progress lets a read in token mode report to the main
    // window, whose reply can cancel it.
    bool ReadXml(const CString& path, bool progress);

    int FindTag(const CString& name) const;
    int FindMultiTag(const CString& name) const;
    int FindTableTag(const CString& name) const;

    CString GetValueAt(int index) const;
    CString GetValue(const CString& name) const;
    int GetMultiCountAt(int index) const;
    int GetMultiCount(const CString& name) const;
    CString GetMultiValueAt(int index, int i) const;
    CString GetMultiValue(const CString& name, int i) const;
    double GetMultiAverageAt(int index) const;
    double GetMultiAverage(const CString& name) const;
    double GetMultiMaxAt(int index) const;
    double GetMultiMax(const CString& name) const;
    int GetTableRowCountAt(int table) const;
    int GetTableRowCount(const CString& name) const;
    CString GetTableValueAt(int table, int column, int row) const;
    CString GetTableValue(const CString& tableName, const CString& columnName, int row) const;
    void SetTableCell(int table, int row, int column, const CString& text);
    const CXMLLiteTokenList& GetReadTokens() const { return m_readTokens; }
    CString GetErrorStr() const { return m_error; }

    // Writing.
    void WriteStartElement(const CString& name);
    void WriteElement(const CString& name, const CString& text);
    void WriteEndElement();
    void ClearWriteTokens() { m_writeTokens.RemoveAll(); }
    bool WriteXml(const CString& path);

private:
    bool ReadTokens(class CXmlLiteReader& reader, bool progress);
    bool ReadRegistered(class CXmlLiteReader& reader);

    CStringArray m_singleTags;
    CStringArray m_singleValues;
    CStringArray m_multiTags;
    CStringArray m_multiValues[MAX_MULTI];
    CStringArray m_tableTags;
    StructTable m_tables[MAX_TABLE];
    CXMLLiteTokenList m_readTokens;
    CXMLLiteTokenList m_writeTokens;
    bool m_tokenMode = false;
    CString m_error;
};
