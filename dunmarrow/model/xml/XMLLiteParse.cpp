/*
 * Reads XML in one forward pass and writes it from a queued list of tokens. In token mode a read
 * records starts, texts and ends in document order; otherwise the caller first registers names as
 * single tags, multi tags or tables with columns, and the pass picks out just those. Results sit
 * in arrays that run parallel to the registration order, so a name is looked up to an index and
 * the index selects the value. Writing is separate: the Write calls only queue tokens, and
 * WriteXml plays them into a Shift_JIS file. Failures return false and leave a text in m_error.
 */
#include "model/xml/XMLLiteParse.h"

#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"

#include "framework/CLocale.h"
#include "framework/XmlLite.h"

namespace {

const char16_t* const kOpenFailed = u"SHCreateStreamOnFile 失敗";
const char16_t* const kCancelled = u"読み込みが中止されました";

// Text to double as the C library reads it: the leading number counts, a
// text without one is 0.
double TextToDouble(const CString& text)
{
    size_t used = 0;
    const double v = fw::ParseDoubleC(text.ToUtf8(), used);
    return used == 0 ? 0.0 : v;
}

} // namespace

// ---------------------------------------------------------------- tokens

void CXMLLiteTokenList::Add(UINT kind, const CString& text, const CString& name)
{
    m_kind.Add(kind);
    m_text.Add(text);
    m_name.Add(name);
}

void CXMLLiteTokenList::GetAt(int index, int& kind, CString& name, CString& text) const
{
    // Kind -1 marks the end, so a caller can walk the list without asking for its size.
    if (index < 0 || index >= GetSize()) {
        kind = -1;
        name.Empty();
        text.Empty();
        return;
    }
    kind = int(m_kind[index]);
    name = m_name[index];
    text = m_text[index];
}

// Suits tokens from reading: ReadTokens puts the element name in the text slot and leaves the name
// empty, so kind and text are all there is.
void CXMLLiteTokenList::GetKindName(int index, int& kind, CString& text) const
{
    CString name;
    GetAt(index, kind, name, text);
}

void CXMLLiteTokenList::RemoveAll()
{
    m_kind.RemoveAll();
    m_text.RemoveAll();
    m_name.RemoveAll();
}

// Returns the first match, or -1; a column name given twice therefore uses only its first slot.
int StructTable::FindColumn(const CString& name) const
{
    for (int i = 0; i < StructString::COLUMNS; ++i)
        if (column[i] == name)
            return i;
    return -1;
}

// ---------------------------------------------------------------- registration

void CXMLLiteParse::AddTag(const CString& name) { m_singleTags.Add(name); }

// Names beyond MAX_MULTI are dropped without notice and later lookups treat them as unknown, since
// the value arrays have a fixed size.
void CXMLLiteParse::AddMultiTag(const CString& name)
{
    if (m_multiTags.GetSize() < MAX_MULTI)
        m_multiTags.Add(name);
}

// The returned index is the table number for SetTableColumn and the At queries; -1 means that all
// table places are taken.
int CXMLLiteParse::AddTableTag(const CString& name)
{
    if (m_tableTags.GetSize() >= MAX_TABLE)
        return -1;
    return m_tableTags.Add(name);
}

// Checks against the fixed capacity, not against the tables registered so far.
void CXMLLiteParse::SetTableColumn(int table, int column, const CString& name)
{
    if (table < 0 || table >= MAX_TABLE || column < 0 || column >= StructString::COLUMNS)
        return;
    m_tables[table].column[column] = name;
}

static int FindIn(const CStringArray& list, const CString& name)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == name)
            return i;
    return -1;
}

int CXMLLiteParse::FindTag(const CString& name) const { return FindIn(m_singleTags, name); }
int CXMLLiteParse::FindMultiTag(const CString& name) const { return FindIn(m_multiTags, name); }
int CXMLLiteParse::FindTableTag(const CString& name) const { return FindIn(m_tableTags, name); }

// ---------------------------------------------------------------- reading

bool CXMLLiteParse::ReadXml(const CString& path, bool progress)
{
    m_error.Empty();
    m_singleValues.RemoveAll();
    // One value slot per single tag, empty until found. Tags registered after this read have no
    // slot until the next one, and GetValueAt answers empty for them.
    m_singleValues.SetSize(m_singleTags.GetSize());
    for (CStringArray& values : m_multiValues)
        values.RemoveAll();
    // With nothing registered there is nothing to look for, so the file is not even opened and a
    // missing file goes unreported.
    if (!m_tokenMode && m_singleTags.IsEmpty() && m_multiTags.IsEmpty() && m_tableTags.IsEmpty())
        return true;

    CXmlLiteReader reader;
    if (!reader.Open(path)) {
        m_error = reader.IsFileError() ? CString(kOpenFailed) : CString(u"Read 失敗: ") + reader.GetErrorString();
        return false;
    }
    return m_tokenMode ? ReadTokens(reader, progress) : ReadRegistered(reader);
}

bool CXMLLiteParse::ReadTokens(CXmlLiteReader& reader, bool progress)
{
    m_readTokens.RemoveAll();
    // Without a main window the read runs on with no progress steps and no way to cancel.
    CWnd* main = progress ? AfxGetMainWnd() : nullptr;
    XmlNodeType type;
    for (long long count = 0; reader.Read(type); ++count) {
        // Asks at node 0, 100, 200 and so on, counting every node, including kinds that are not
        // recorded. The window's handler has to return nonzero for reading to continue.
        if (main && count % 100 == 0 && main->SendMessage(WM_APP_PROGRESS_STEP, WPARAM(-1), 0) == 0) {
            // A cancelled read is not a complete one: the caller must not
            // take the tokens so far for the whole document.
            m_error = kCancelled;
            return false;
        }
        switch (type) {
        case XmlNodeType_Element:
            m_readTokens.Add(CXMLLiteTokenList::kindStart, reader.GetLocalName(), CString());
            break;
        case XmlNodeType_Text:
            m_readTokens.Add(CXMLLiteTokenList::kindText, reader.GetValue(), CString());
            break;
        case XmlNodeType_EndElement:
            m_readTokens.Add(CXMLLiteTokenList::kindEnd, reader.GetLocalName(), CString());
            break;
        // Other node kinds, such as comments and whitespace, produce no token.
        default:
            break;
        }
    }
    // Read() ends the loop both at the end of the document and on a fault, so the two have to be
    // told apart here. Tokens gathered before the fault remain in the list.
    if (reader.HasError()) {
        m_error = CString(u"Read 失敗: ") + reader.GetErrorString();
        return false;
    }
    return true;
}

bool CXMLLiteParse::ReadRegistered(CXmlLiteReader& reader)
{
    // Multi tags and table rows may turn up anywhere, so the whole document must be read for them.
    // With single tags alone the pass can end once they are found; the rest of the file is then
    // not checked for errors.
    const bool stopEarly = m_multiTags.IsEmpty() && m_tableTags.IsEmpty();
    int remaining = m_singleTags.GetSize();
    // The table whose row is open, or -1. While a row is open, new elements are matched against
    // its columns instead of against table names.
    int currentTable = -1;
    StructString* currentRow = nullptr;
    // Where the next text goes. Each start element sets these anew, so a text is credited to the
    // element that started most recently.
    int single = -1, multi = -1, table = -1, column = -1;

    auto storeSingle = [&](int index, const CString& value) {
        m_singleValues[index] = value;
        --remaining;
    };

    XmlNodeType type;
    while (reader.Read(type)) {
        if (type == XmlNodeType_Element) {
            const CString name = reader.GetLocalName();
            single = FindTag(name);
            multi = FindMultiTag(name);
            table = -1;
            column = -1;
            if (currentTable < 0) {
                table = FindTableTag(name);
                if (table >= 0) {
                    currentTable = table;
                    // The row exists from the start element on, so a table element without any
                    // known column still counts as a row with empty cells.
                    currentRow = m_tables[table].AddRow();
                }
            } else {
                column = m_tables[currentTable].FindColumn(name);
            }
            if (single < 0 && multi < 0 && table < 0 && column < 0) {
                // Attributes are considered only on elements that match nothing themselves, and
                // only for single tags. With ID registered, an unregistered element carrying
                // ID="7" stores 7.
                for (int a = 0; a < reader.GetAttributeCount(); ++a) {
                    const int index = FindTag(reader.GetAttributeLocalName(a));
                    if (index >= 0)
                        storeSingle(index, reader.GetAttributeValue(a));
                }
            }
            // A self-closing table element is a row that ends at once.
            if (reader.IsEmptyElement() && currentTable >= 0 && FindTableTag(name) >= 0) {
                // The reader reports no end element for a self-closing one, so the branch below
                // would not close this row.
                currentTable = -1;
                currentRow = nullptr;
            }
        } else if (type == XmlNodeType_Text) {
            const CString text = reader.GetValue();
            // A name registered in several ways goes to the single tag first, then the multi tag,
            // then the column. A single or multi target is cleared after its first text, so a
            // second piece of text in the same element is ignored; a column is not cleared and
            // keeps the last piece.
            if (single >= 0) {
                storeSingle(single, text);
                single = -1;
            } else if (multi >= 0) {
                m_multiValues[multi].Add(text);
                multi = -1;
            } else if (column >= 0 && currentRow) {
                currentRow->str[column] = text;
            }
        } else if (type == XmlNodeType_EndElement) {
            // Ending the row lets the next table element open a new one; end tags of columns pass
            // through without effect.
            if (currentTable >= 0 && FindTableTag(reader.GetLocalName()) >= 0) {
                currentTable = -1;
                currentRow = nullptr;
            }
        }
        // Tested after each node, so with two single tags that occur once each the count goes 2,
        // 1, 0 and reading stops at the node that supplied the second.
        if (stopEarly && remaining <= 0)
            return true;
    }
    if (reader.HasError()) {
        // What was read before the fault stays, but the read is not reported
        // as complete: a damaged file must not pass for a good one.
        m_error = CString(u"Read 失敗: ") + reader.GetErrorString();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- queries

CString CXMLLiteParse::GetValueAt(int index) const
{
    if (index < 0 || index >= m_singleValues.GetSize())
        return CString();
    return m_singleValues[index];
}

// An unknown name gives index -1, which GetValueAt answers with an empty text; a tag that was not
// found looks the same.
CString CXMLLiteParse::GetValue(const CString& name) const { return GetValueAt(FindTag(name)); }

int CXMLLiteParse::GetMultiCountAt(int index) const
{
    if (index < 0 || index >= MAX_MULTI)
        return 0;
    return m_multiValues[index].GetSize();
}

int CXMLLiteParse::GetMultiCount(const CString& name) const
{
    const int index = FindMultiTag(name);
    return index < 0 ? 0 : GetMultiCountAt(index);
}

CString CXMLLiteParse::GetMultiValueAt(int index, int i) const
{
    if (index < 0 || index >= MAX_MULTI || i < 0 || i >= m_multiValues[index].GetSize())
        return CString();
    return m_multiValues[index][i];
}

CString CXMLLiteParse::GetMultiValue(const CString& name, int i) const
{
    const int index = FindMultiTag(name);
    return index < 0 ? CString() : GetMultiValueAt(index, i);
}

// Averages the texts that are not empty after trimming. "2", " " and "4" give 6 / 2 = 3. A text
// without a leading number is not skipped: it counts as 0 and pulls the average down.
double CXMLLiteParse::GetMultiAverageAt(int index) const
{
    if (index < 0 || index >= MAX_MULTI)
        return BLANK_DOUBLE;
    double sum = BLANK_DOUBLE;
    int count = 0;
    // Taken by value because Trim() changes the string, and the stored text must stay as read.
    for (CString value : m_multiValues[index]) {
        value.Trim();
        if (value.IsEmpty())
            continue;
        const double v = TextToDouble(value);
        // The first value replaces the blank start instead of being added to it.
        sum = count == 0 ? v : sum + v;
        ++count;
    }
    return count == 0 ? BLANK_DOUBLE : sum / count;
}

double CXMLLiteParse::GetMultiAverage(const CString& name) const
{
    const int index = FindMultiTag(name);
    return index < 0 ? BLANK_DOUBLE : GetMultiAverageAt(index);
}

double CXMLLiteParse::GetMultiMaxAt(int index) const
{
    if (index < 0 || index >= MAX_MULTI)
        return BLANK_DOUBLE;
    double result = BLANK_DOUBLE;
    for (CString value : m_multiValues[index]) {
        value.Trim();
        if (value.IsEmpty())
            continue;
        const double v = TextToDouble(value);
        // Starting from the blank value, a number is taken only if it compares greater. Text
        // without a number takes part as 0, so it can win over negative values.
        if (v > result)
            result = v;
    }
    return result;
}

double CXMLLiteParse::GetMultiMax(const CString& name) const
{
    const int index = FindMultiTag(name);
    return index < 0 ? BLANK_DOUBLE : GetMultiMaxAt(index);
}

int CXMLLiteParse::GetTableRowCountAt(int table) const
{
    if (table < 0 || table >= MAX_TABLE)
        return 0;
    return m_tables[table].rows.GetSize();
}

int CXMLLiteParse::GetTableRowCount(const CString& name) const
{
    const int table = FindTableTag(name);
    return table < 0 ? 0 : GetTableRowCountAt(table);
}

// Row and column count from 0; any index out of range gives an empty text, like an empty cell.
CString CXMLLiteParse::GetTableValueAt(int table, int column, int row) const
{
    if (table < 0 || table >= MAX_TABLE || column < 0 || column >= StructString::COLUMNS || row < 0
        || row >= m_tables[table].rows.GetSize())
        return CString();
    return m_tables[table].rows[row]->str[column];
}

// Turns both names into indexes and leaves the row check to GetTableValueAt.
CString CXMLLiteParse::GetTableValue(const CString& tableName, const CString& columnName, int row) const
{
    const int table = FindTableTag(tableName);
    if (table < 0)
        return CString();
    const int column = m_tables[table].FindColumn(columnName);
    if (column < 0)
        return CString();
    return GetTableValueAt(table, column, row);
}

// Changes existing cells only; it adds no row.
void CXMLLiteParse::SetTableCell(int table, int row, int column, const CString& text)
{
    if (table < 0 || table >= MAX_TABLE || column < 0 || column >= StructString::COLUMNS || row < 0
        || row >= m_tables[table].rows.GetSize())
        return;
    m_tables[table].rows[row]->str[column] = text;
}

// ---------------------------------------------------------------- writing

void CXMLLiteParse::WriteStartElement(const CString& name)
{
    m_writeTokens.Add(CXMLLiteTokenList::kindStart, CString(), name);
}

// Queues a complete element with its text. An empty text alone is fine and gives an empty element;
// only a call with both parts empty is dropped.
void CXMLLiteParse::WriteElement(const CString& name, const CString& text)
{
    if (name.IsEmpty() && text.IsEmpty())
        return;
    m_writeTokens.Add(CXMLLiteTokenList::kindElement, text, name);
}

// Carries no name: the writer closes the innermost open element, so the caller has to pair each
// start with one end.
void CXMLLiteParse::WriteEndElement() { m_writeTokens.Add(CXMLLiteTokenList::kindEnd, CString(), CString()); }

// Replays the queue in order and stops at the first failing step, naming that step in m_error. An
// empty queue counts as success without touching the file. The queue is kept afterwards, so
// another call writes the same tokens again.
bool CXMLLiteParse::WriteXml(const CString& path)
{
    m_error.Empty();
    if (m_writeTokens.GetSize() == 0)
        return true;
    // The file takes the new document only when all of it was written; a
    // failure on the way leaves the previous file untouched.
    CXmlLiteWriter writer(XmlEncoding::ShiftJis);
    if (!writer.Open(path)) {
        m_error = kOpenFailed;
        return false;
    }
    writer.SetIndent(true);
    if (!writer.WriteStartDocument()) {
        m_error = u"WriteStartDocument 失敗";
        return false;
    }
    for (int i = 0; i < m_writeTokens.GetSize(); ++i) {
        int kind;
        CString name, text;
        m_writeTokens.GetAt(i, kind, name, text);
        if (kind == CXMLLiteTokenList::kindStart && !writer.WriteStartElement(name)) {
            m_error = u"WriteStartElement 失敗";
            return false;
        }
        if (kind == CXMLLiteTokenList::kindElement && !writer.WriteElementString(name, text)) {
            m_error = u"WriteElementString 失敗";
            return false;
        }
        // The full form writes a separate end tag even when the element has no content.
        if (kind == CXMLLiteTokenList::kindEnd && !writer.WriteFullEndElement()) {
            m_error = u"WriteFullEndElement 失敗";
            return false;
        }
    }
    if (!writer.WriteEndDocument()) {
        m_error = u"WriteEndDocument 失敗";
        return false;
    }
    // The last step, and its result counts: output may still be pending until then, so success is
    // reported only after it.
    if (!writer.Flush()) {
        m_error = u"Flush 失敗";
        return false;
    }
    return true;
}
