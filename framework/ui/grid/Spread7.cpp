/*
 * Keeps a spreadsheet grid's cells, sizes, selection and events, apart from the view that shows
 * them. Data lines count from 1 and header lines have their own negative addresses; ColIndex and
 * RowIndex turn both into storage indices. The property setters act on the current cell or block
 * through ForTarget, then NotifyCells reports the change or holds it until SetReDraw(TRUE). The
 * user's actions come in through the User methods and ClipboardPaste, where TakeEntry checks typed
 * text and the event callbacks fire.
 */
#include "framework/ui/grid/Spread7.h"

#include "framework/Clipboard.h"
#include "framework/CodePageCut.h"
#include "framework/MessageBox.h"
#include "framework/NumberRound.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/SpreadView.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr long kHeaderSlots = 3; // -1000, -999, -998
constexpr double kDefaultColWidth = 8.0; // characters
constexpr double kDefaultRowHeight = 12.0; // points

// SS_ALL is not a header, so it has to be resolved to real lines before an index is asked for.
bool IsHeader(long n) { return n >= SS_HEADER && n <= SS_HEADER3; }

// A number cell's text at its decimals, rounded as the reports round it.
CString FixedText(double v, int decimals)
{
    // A negative count would not be a usable precision. The value is rounded first, so the
    // formatting just writes out digits already settled.
    decimals = std::max(0, decimals);
    return CString(QString::number(RoundHalfAway(v, decimals), 'f', decimals));
}

// An entry as the C conventions read it: full-width digits, signs and
// points (typed with the Japanese input method on) become their plain forms.
QByteArray SpreadEntryBytes(const CString& text)
{
    // Compatibility normalization turns "１２．５" into "12.5". What Latin-1 cannot hold could not be
    // part of a number anyway.
    return text.ToQString().normalized(QString::NormalizationForm_KC).trimmed().toLatin1();
}

// Number cells read their text with the C conventions; anything left over
// makes the text no number.
bool ParseNumber(const CString& text, double* value)
{
    const QByteArray bytes = SpreadEntryBytes(text);
    if (bytes.isEmpty())
        return false;
    // The end pointer must reach the terminator: "12abc" stops at the a and is refused, while
    // "1e3" reads as 1000. strtod also accepts "inf" and "nan", which isfinite turns away. The
    // result is written on success only.
    char* end = nullptr;
    const double v = std::strtod(bytes.constData(), &end);
    if (end == bytes.constData() || *end != '\0' || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool ParseInteger(const CString& text, long* value)
{
    const QByteArray bytes = SpreadEntryBytes(text);
    if (bytes.isEmpty())
        return false;
    char* end = nullptr;
    // Base 10 is fixed so that "010" reads as ten and not as octal. "1.5" stops at the point and
    // is refused.
    const long v = std::strtol(bytes.constData(), &end, 10);
    if (end == bytes.constData() || *end != '\0')
        return false;
    *value = v;
    return true;
}

// A refused entry is told once: a refusal while the message of another is
// up (an entry ended by the focus moving to the box) stays silent.
bool g_spreadRefusing = false;

void SpreadTellRefusal(const CString& refusal)
{
    if (g_spreadRefusing || refusal.IsEmpty())
        return;
    g_spreadRefusing = true;
    AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
    g_spreadRefusing = false;
}

} // namespace

CSpread7::CSpread7() { Resize(); }

CSpread7::~CSpread7()
{
    // The view keeps a pointer to this grid and has to learn that it is going.
    if (m_listener)
        m_listener->GridGone();
}

// ---- addressing ----

long CSpread7::ColIndex(long col) const
{
    // Address -999 gives index 1, column 1 gives index 3, and 0, SS_ALL or a column past the last
    // gives -1.
    if (IsHeader(col))
        return col - SS_HEADER;
    if (col >= 1 && col <= m_maxCols)
        return col - 1 + kHeaderSlots;
    return -1;
}

long CSpread7::RowIndex(long row) const
{
    if (IsHeader(row))
        return row - SS_HEADER;
    // With a row source, the data rows share the one stored row behind the headers, so its
    // properties serve them all.
    if (row >= 1 && row <= m_maxRows)
        return m_source ? kHeaderSlots : row - 1 + kHeaderSlots;
    return -1;
}

SpreadCell* CSpread7::At(long col, long row)
{
    // Gives the stored cell for writing. With a row source a write to a data row changes the
    // shared row. The pointer holds until the rows or columns are next resized, inserted or
    // deleted.
    const long c = ColIndex(col), r = RowIndex(row);
    return c < 0 || r < 0 ? nullptr : &m_cells[size_t(r)][size_t(c)];
}

const SpreadCell* CSpread7::CellAt(long col, long row) const
{
    const long c = ColIndex(col), r = RowIndex(row);
    if (c < 0 || r < 0)
        return nullptr;
    const SpreadCell& stored = m_cells[size_t(r)][size_t(c)];
    if (!m_source || IsHeader(row) || IsHeader(col))
        return &stored;
    // The source starts from the shared properties and fills in what differs for this row. The
    // result lives in one member that the next call overwrites, so a caller must finish with one
    // cell before asking for another.
    m_made = stored;
    m_source(col, row, m_made);
    return &m_made;
}

void CSpread7::SetRowSource(RowSource source)
{
    const bool was = bool(m_source);
    m_source = std::move(source);
    if (was != bool(m_source)) {
        // The rows of one kind are not those of the other.
        const size_t headers = size_t(kHeaderSlots);
        // Cutting back to the header rows makes Resize build the data rows afresh, while the
        // header cells keep their contents.
        m_cells.resize(headers);
        m_rowHeights.resize(headers);
        m_rowHidden.resize(headers);
    }
    Resize();
}

void CSpread7::ForBlock(long col, long row, long col2, long row2, const std::function<void(SpreadCell&)>& f)
{
    // -1 on either end is the whole line of data cells. Header addresses
    // come before the data ones, so a block runs over the stored indices.
    auto range = [](long a, long b, long count, auto index, long& i0, long& i1) {
        // SS_ALL at either end selects all data lines, so with five columns a block from 3 to
        // SS_ALL becomes 1 to 5.
        if (a == SS_ALL || b == SS_ALL) {
            a = 1;
            b = count;
        }
        if (b < a)
            std::swap(a, b);
        // A start that is neither header nor data moves up to 1, and an end past the last line
        // moves back to it. With five columns, SS_HEADER to 2 gives indices 0 to 4, headers
        // included.
        a = IsHeader(a) || a >= 1 ? a : 1;
        b = std::min(b, count);
        i0 = index(a);
        i1 = index(b);
        // A start moved up to 1 can end up behind an end that is a header; -1 makes the loop run
        // over nothing.
        if (IsHeader(b) && !IsHeader(a))
            i1 = -1;
    };
    long c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    range(
        col, col2, m_maxCols, [this](long c) { return ColIndex(c); }, c0, c1);
    range(
        row, row2, m_maxRows, [this](long r) { return RowIndex(r); }, r0, r1);
    if (c0 < 0 || r0 < 0)
        return;
    // With a row source, rows 1 to 100 all have the same index, so f runs once per column and not
    // a hundred times.
    for (long r = r0; r <= r1; ++r)
        for (long c = c0; c <= c1; ++c)
            f(m_cells[size_t(r)][size_t(c)]);
}

void CSpread7::ForTarget(const std::function<void(SpreadCell&)>& f)
{
    // Outside block mode the second corner is the first, whatever m_col2 and m_row2 still hold.
    const long col2 = m_blockMode ? m_col2 : m_col;
    const long row2 = m_blockMode ? m_row2 : m_row;
    ForBlock(m_col, m_row, col2, row2, f);
    if (m_row == SS_ALL || row2 == SS_ALL) {
        // A column's type and number format hold for the rows it gains
        // later, as they do for those it has; texts, locks and colours stay
        // with the cells they were written into.
        long c0 = m_col, c1 = col2;
        if (c0 == SS_ALL || c1 == SS_ALL) {
            c0 = 1;
            c1 = m_maxCols;
        }
        if (c1 < c0)
            std::swap(c0, c1);
        for (long col = std::max(c0, 1L); col <= std::min(c1, m_maxCols); ++col) {
            SpreadCell& format = m_colFormats[size_t(ColIndex(col))];
            // f may also set a text or a colour, so it works on a copy and just the format fields
            // are taken back. A new format field in SpreadCell needs its own line below to reach
            // rows added later.
            SpreadCell written = format;
            f(written);
            format.type = written.type;
            format.hAlign = written.hAlign;
            format.vAlign = written.vAlign;
            format.decimals = written.decimals;
            format.floatMin = written.floatMin;
            format.floatMax = written.floatMax;
            format.maxEditLen = written.maxEditLen;
            format.numberText = written.numberText;
        }
    }
    NotifyCells();
}

std::vector<SpreadCell> CSpread7::NewRow() const
{
    std::vector<SpreadCell> row(m_colFormats.size());
    // The header cells of a new row stay plain, since column formats belong to data cells.
    for (size_t c = kHeaderSlots; c < row.size(); ++c)
        row[c] = m_colFormats[c];
    return row;
}

// ---- size and layout ----

void CSpread7::Resize()
{
    const size_t cols = size_t(m_maxCols + kHeaderSlots);
    // The rows of a source share one row of properties.
    const size_t rows = size_t((m_source ? 1 : m_maxRows) + kHeaderSlots);
    m_colFormats.resize(cols);
    // The old count tells added rows from kept ones. Growing from 10 to 12 rows takes the storage
    // from 13 to 15, so indices 13 and 14 get the column formats, while older rows are just cut or
    // widened.
    const size_t had = m_cells.size();
    m_cells.resize(rows);
    for (size_t r = 0; r < m_cells.size(); ++r) {
        auto& row = m_cells[r];
        if (r >= had && r >= size_t(kHeaderSlots))
            row = NewRow();
        else
            row.resize(cols);
    }
    m_colWidths.resize(cols, kDefaultColWidth);
    m_colHidden.resize(cols, 0);
    m_rowHeights.resize(rows, kDefaultRowHeight);
    m_rowHidden.resize(rows, 0);
    // The upper bound is held at 1 even for an empty grid, because clamp needs its low bound not
    // above its high one. The active cell can thus be 1,1 when no such cell exists.
    m_activeCol = std::clamp(m_activeCol, 1L, std::max(1L, m_maxCols));
    m_activeRow = std::clamp(m_activeRow, 1L, std::max(1L, m_maxRows));
    NotifyLayout();
}

void CSpread7::SetMaxCols(long n)
{
    m_maxCols = std::max(0L, n);
    Resize();
}

void CSpread7::SetMaxRows(long n)
{
    m_maxRows = std::max(0L, n);
    Resize();
}

void CSpread7::SetColHeaderRows(long n)
{
    // Three slots are stored in any case; this sets how many of them count as header rows, and
    // their contents stay.
    m_headerRows = std::clamp(n, 0L, kHeaderSlots);
    NotifyLayout();
}

void CSpread7::SetRowHeaderCols(long n)
{
    m_headerCols = std::clamp(n, 0L, kHeaderSlots);
    NotifyLayout();
}

double CSpread7::GetColWidth(long col) const
{
    // For SS_ALL the first data column answers for the rest. An address outside the grid has width
    // 0.
    const long c = ColIndex(col == SS_ALL ? 1 : col);
    return c < 0 ? 0.0 : m_colWidths[size_t(c)];
}

void CSpread7::SetColWidth(long col, double width)
{
    if (col == SS_ALL) {
        // Starts behind the header slots, so SS_ALL leaves the header columns' widths alone.
        for (size_t c = kHeaderSlots; c < m_colWidths.size(); ++c)
            m_colWidths[c] = width;
    } else if (const long c = ColIndex(col); c >= 0) {
        m_colWidths[size_t(c)] = width;
    }
    NotifyLayout();
}

double CSpread7::GetRowHeight(long row) const
{
    // With a row source, one height is stored and is the same for any data row.
    const long r = RowIndex(row == SS_ALL ? 1 : row);
    return r < 0 ? 0.0 : m_rowHeights[size_t(r)];
}

void CSpread7::SetRowHeight(long row, double height)
{
    if (row == SS_ALL) {
        for (size_t r = kHeaderSlots; r < m_rowHeights.size(); ++r)
            m_rowHeights[r] = height;
    } else if (const long r = RowIndex(row); r >= 0) {
        m_rowHeights[size_t(r)] = height;
    }
    NotifyLayout();
}

void CSpread7::AddCellSpan(long col, long row, long numCols, long numRows)
{
    if (ColIndex(col) < 0 || RowIndex(row) < 0 || numCols < 1 || numRows < 1)
        return;
    // A new span replaces the ones at the same anchor.
    std::erase_if(m_spans, [&](const Span& s) { return s.col == col && s.row == row; });
    // A span of one by one is not stored, so asking for it removes the span at that anchor.
    if (numCols > 1 || numRows > 1)
        m_spans.push_back(Span {col, row, numCols, numRows});
    NotifyLayout();
}

bool CSpread7::IsColHidden(long col) const
{
    const long c = ColIndex(col);
    return c >= 0 && m_colHidden[size_t(c)] != 0;
}

bool CSpread7::IsRowHidden(long row) const
{
    const long r = RowIndex(row);
    return r >= 0 && m_rowHidden[size_t(r)] != 0;
}

void CSpread7::SetColHidden(BOOL hidden)
{
    // Acts on the current column, or on the data columns for SS_ALL; m_col2 plays no part.
    const long first = m_col == SS_ALL ? 1 : m_col;
    const long last = m_col == SS_ALL ? m_maxCols : m_col;
    for (long col = first; col <= last; ++col)
        if (const long c = ColIndex(col); c >= 0)
            m_colHidden[size_t(c)] = hidden ? 1 : 0;
    NotifyLayout();
}

void CSpread7::SetRowHidden(BOOL hidden)
{
    const long first = m_row == SS_ALL ? 1 : m_row;
    const long last = m_row == SS_ALL ? m_maxRows : m_row;
    for (long row = first; row <= last; ++row)
        if (const long r = RowIndex(row); r >= 0)
            m_rowHidden[size_t(r)] = hidden ? 1 : 0;
    NotifyLayout();
}

// ---- cell properties ----

#define SPREAD_GET(expr, fallback)                                                                                     \
    const SpreadCell* c = CellAt(m_col == SS_ALL ? 1 : m_col, m_row == SS_ALL ? 1 : m_row);                            \
    return c ? (expr) : (fallback)

CString CSpread7::GetText() const { SPREAD_GET(c->text, CString()); }
void CSpread7::SetText(const CString& text)
{
    // A write by the program is stored as given: TakeEntry does not check it and OnChange does not
    // fire.
    ForTarget([&](SpreadCell& c) { c.text = text; });
}
CString CSpread7::GetValue() const { SPREAD_GET(c->text, CString()); }
void CSpread7::SetValue(const CString& value)
{
    ForTarget([&](SpreadCell& c) { c.text = value; });
}
BOOL CSpread7::GetLock() const { SPREAD_GET(BOOL(c->locked), FALSE); }
void CSpread7::SetLock(BOOL locked)
{
    ForTarget([&](SpreadCell& c) { c.locked = locked != FALSE; });
}
// A cell without a colour of its own reports the concrete default, white here and black for the
// text, never the marker SS_DEFAULT_COLOR.
COLORREF CSpread7::GetBackColor() const { SPREAD_GET(c->back == SS_DEFAULT_COLOR ? RGB(255, 255, 255) : c->back, 0); }
void CSpread7::SetBackColor(COLORREF color)
{
    ForTarget([&](SpreadCell& c) { c.back = color; });
}
COLORREF CSpread7::GetForeColor() const { SPREAD_GET(c->fore == SS_DEFAULT_COLOR ? 0 : c->fore, 0); }
void CSpread7::SetForeColor(COLORREF color)
{
    ForTarget([&](SpreadCell& c) { c.fore = color; });
}
long CSpread7::GetCellType() const { SPREAD_GET(c->type, SS_CELL_TYPE_TEXT); }
void CSpread7::SetCellType(long type)
{
    ForTarget([&](SpreadCell& c) {
        c.type = type;
        c.numberText = false; // a number-text cell is made by its own write
    });
}
long CSpread7::GetTypeHAlign() const { SPREAD_GET(c->hAlign, SS_ALIGN_DEFAULT); }
void CSpread7::SetTypeHAlign(long align)
{
    ForTarget([&](SpreadCell& c) { c.hAlign = align; });
}
long CSpread7::GetTypeVAlign() const { SPREAD_GET(c->vAlign, SS_ALIGN_CENTER); }
void CSpread7::SetTypeVAlign(long align)
{
    ForTarget([&](SpreadCell& c) { c.vAlign = align; });
}
short CSpread7::GetTypeFloatDecPlaces() const { SPREAD_GET(c->decimals, 2); }
void CSpread7::SetTypeFloatDecPlaces(short decimals)
{
    ForTarget([&](SpreadCell& c) { c.decimals = std::clamp<short>(decimals, 0, 15); });
}
double CSpread7::GetTypeFloatMin() const { SPREAD_GET(c->floatMin, 0.0); }
void CSpread7::SetTypeFloatMin(double v)
{
    ForTarget([&](SpreadCell& c) { c.floatMin = v; });
}
double CSpread7::GetTypeFloatMax() const { SPREAD_GET(c->floatMax, 0.0); }
void CSpread7::SetTypeFloatMax(double v)
{
    ForTarget([&](SpreadCell& c) { c.floatMax = v; });
}
short CSpread7::GetTypeMaxEditLen() const { SPREAD_GET(c->maxEditLen, 0); }
void CSpread7::SetTypeMaxEditLen(short bytes)
{
    // Zero means no limit. The length counts CP932 bytes, where a full-width character takes two,
    // so 10 leaves room for five of them.
    ForTarget([&](SpreadCell& c) { c.maxEditLen = std::max<short>(0, bytes); });
}
BOOL CSpread7::GetTypeNumberText() const { SPREAD_GET(c->numberText ? TRUE : FALSE, FALSE); }
void CSpread7::SetTypeNumberText(BOOL on)
{
    // Has to follow SetCellType, which switches this flag off, and takes effect in text cells.
    ForTarget([&](SpreadCell& c) { c.numberText = on != FALSE; });
}
CString CSpread7::GetCellTag() const { SPREAD_GET(c->tag, CString()); }
void CSpread7::SetCellTag(const CString& tag)
{
    ForTarget([&](SpreadCell& c) { c.tag = tag; });
}
CString CSpread7::GetCellTip() const { SPREAD_GET(c->tip, CString()); }
void CSpread7::SetCellTip(const CString& tip)
{
    ForTarget([&](SpreadCell& c) { c.tip = tip; });
}
CString CSpread7::GetTypeButtonText() const { SPREAD_GET(c->buttonText, CString()); }
void CSpread7::SetTypeButtonText(const CString& text)
{
    ForTarget([&](SpreadCell& c) { c.buttonText = text; });
}
COLORREF CSpread7::GetTypeButtonTextColor() const
{
    SPREAD_GET(c->buttonFore == SS_DEFAULT_COLOR ? 0 : c->buttonFore, 0);
}
void CSpread7::SetTypeButtonTextColor(COLORREF color)
{
    ForTarget([&](SpreadCell& c) { c.buttonFore = color; });
}
short CSpread7::GetTypeComboBoxCurSel() const { SPREAD_GET(c->comboSel, -1); }
void CSpread7::SetTypeComboBoxCurSel(short index)
{
    ForTarget([&](SpreadCell& c) {
        // The list is one string with tabs between the items, and the index counts from 0. With
        // items A and B, index 1 selects B; index 2 or -1 clears both the selection and the text,
        // so the two stay in step.
        const qsizetype n = c.comboList.IsEmpty() ? 0 : c.comboList.ToQString().split(u'\t').size();
        c.comboSel = index >= 0 && index < n ? index : -1;
        c.text = c.comboSel >= 0 ? CString(c.comboList.ToQString().split(u'\t').at(c.comboSel)) : CString();
    });
}
short CSpread7::GetTypeComboBoxIndex() const { SPREAD_GET(c->comboIndex, -1); }
void CSpread7::SetTypeComboBoxIndex(short index)
{
    ForTarget([&](SpreadCell& c) { c.comboIndex = index; });
}
CString CSpread7::GetTypeComboBoxList() const { SPREAD_GET(c->comboList, CString()); }
void CSpread7::SetTypeComboBoxList(const CString& list)
{
    ForTarget([&](SpreadCell& c) {
        // A negative item index replaces the whole list and drops the selection, since the old
        // index may name another item; the cell's text stays.
        if (c.comboIndex < 0) {
            c.comboList = list;
            c.comboSel = -1;
            return;
        }
        QStringList items = c.comboList.IsEmpty() ? QStringList() : c.comboList.ToQString().split(u'\t');
        // Missing items are filled with empty ones: setting item 3 of a one-item list also creates
        // items 1 and 2.
        while (items.size() <= c.comboIndex)
            items.append(QString());
        items[c.comboIndex] = list;
        c.comboList = items.join(u'\t');
    });
}

#undef SPREAD_GET

CString CSpread7::GetClip() const
{
    long c1 = m_col, c2 = m_blockMode ? m_col2 : m_col, r1 = m_row, r2 = m_blockMode ? m_row2 : m_row;
    if (c1 == SS_ALL || c2 == SS_ALL) {
        c1 = 1;
        c2 = m_maxCols;
    }
    if (r1 == SS_ALL || r2 == SS_ALL) {
        r1 = 1;
        r2 = m_maxRows;
    }
    if (c2 < c1)
        std::swap(c1, c2);
    if (r2 < r1)
        std::swap(r1, r2);
    QString out;
    for (long r = r1; r <= r2; ++r) {
        for (long c = c1; c <= c2; ++c) {
            if (c > c1)
                out += u'\t';
            // A cell outside the grid leaves its field empty but keeps the tab, so the columns
            // stay aligned.
            if (const SpreadCell* cell = CellAt(c, r))
                out += cell->text;
        }
        out += u'\n';
    }
    return out;
}

void CSpread7::SetClip(const CString& text)
{
    QString t = text.ToQString();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // GetClip ends each row with a line break, the last one too. One is removed here, or the text
    // would carry an extra empty line that clears a cell in the row below.
    if (t.endsWith(u'\n'))
        t.chop(1);
    const QStringList lines = t.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Fields land from the current cell to the right and down, and those past the grid's edge
        // are dropped. A split gives at least one field, so an empty text empties the first cell.
        // Locks and entry checks do not apply to this write.
        const QStringList fields = lines[i].split(u'\t');
        for (qsizetype j = 0; j < fields.size(); ++j)
            if (SpreadCell* cell = At(m_col + long(j), m_row + long(i)))
                cell->text = fields[j];
    }
    NotifyCells();
}

// ---- grid-wide properties ----

long CSpread7::GetDataRowCnt() const
{
    if (m_source)
        return m_maxRows;
    // Searched from the bottom for the last row with text: texts in rows 3 and 7 give 7, gaps
    // included. Header texts do not count, and a grid without text gives 0.
    for (long row = m_maxRows; row >= 1; --row) {
        const auto& cells = m_cells[size_t(RowIndex(row))];
        for (size_t c = kHeaderSlots; c < cells.size(); ++c)
            if (!cells[c].text.IsEmpty())
                return row;
    }
    return 0;
}

void CSpread7::SetLockBackColor(COLORREF color)
{
    m_lockBack = color;
    NotifyCells();
}

void CSpread7::SetSelBackColor(COLORREF color)
{
    m_selBack = color;
    NotifyCells();
}

void CSpread7::SetGridColor(COLORREF color)
{
    m_gridColor = color;
    NotifyLayout();
}

void CSpread7::SetGrayAreaBackColor(COLORREF color)
{
    m_grayBack = color;
    NotifyCells();
}

void CSpread7::SetReDraw(BOOL on)
{
    // Layout is tested before cells because NotifyLayout clears both flags, so a mix of held-back
    // changes is reported once.
    m_reDraw = on;
    if (!on)
        return;
    // What changed while the drawing was held back is shown once now.
    if (m_pendingLayout)
        NotifyLayout();
    else if (m_pendingCells)
        NotifyCells();
}

void CSpread7::SetProtect(BOOL on)
{
    m_protect = on;
    NotifyCells();
}

void CSpread7::SetOperationMode(long mode)
{
    m_operationMode = mode;
    NotifySelection();
}

BOOL CSpread7::GetOption(short index) const
{
    // Option 5 gates the event callbacks; NumberRule and EntryNote run regardless of it. An index
    // not listed reads as FALSE, and SetOption ignores it.
    switch (index) {
    case 5:
        return m_events;
    case 6:
        return m_recalc;
    default:
        return FALSE;
    }
}

void CSpread7::SetOption(short index, BOOL on)
{
    if (index == 5)
        m_events = on != FALSE;
    else if (index == 6)
        m_recalc = on != FALSE;
}

// ---- methods ----

void CSpread7::ClearRange(long col, long row, long col2, long row2, BOOL dataOnly)
{
    // With dataOnly, types, locks and colours stay. Otherwise the cells go back to plain defaults,
    // while the column formats remain and still shape rows added later.
    ForBlock(col, row, col2, row2, [&](SpreadCell& c) {
        if (dataOnly)
            c.text.Empty();
        else
            c = SpreadCell();
    });
    NotifyCells();
}

CSpread7::Block CSpread7::SelectionBlock() const
{
    // Works on a copy, so m_sel keeps its SS_ALL marks. A selection dragged from column 4, row 9
    // back to column 2, row 3 comes out as columns 2 to 4 and rows 3 to 9.
    Block b = m_sel;
    if (b.col == SS_ALL || b.col2 == SS_ALL) {
        b.col = 1;
        b.col2 = m_maxCols;
    }
    if (b.row == SS_ALL || b.row2 == SS_ALL) {
        b.row = 1;
        b.row2 = m_maxRows;
    }
    if (b.col2 < b.col)
        std::swap(b.col, b.col2);
    if (b.row2 < b.row)
        std::swap(b.row, b.row2);
    return b;
}

BOOL CSpread7::ClipboardCopy()
{
    const Block b = SelectionBlock();
    // GetClip reads the current address, so the address is pointed at the selection for the call
    // and then put back. All five members must be restored, or the program's next property write
    // would hit the wrong cells.
    const long col = m_col, col2 = m_col2, row = m_row, row2 = m_row2;
    const BOOL block = m_blockMode;
    m_col = b.col;
    m_col2 = b.col2;
    m_row = b.row;
    m_row2 = b.row2;
    m_blockMode = TRUE;
    const CString text = GetClip();
    m_col = col;
    m_col2 = col2;
    m_row = row;
    m_row2 = row2;
    m_blockMode = block;
    AfxClipboard().SetText(text);
    return TRUE;
}

BOOL CSpread7::ClipboardCut()
{
    // The copy takes the whole selection, locked cells included; the loop below then empties just
    // the unlocked ones and reports each cell it changed.
    ClipboardCopy();
    const Block b = SelectionBlock();
    for (long r = b.row; r <= b.row2; ++r)
        for (long c = b.col; c <= b.col2; ++c)
            if (SpreadCell* cell = At(c, r); cell && !cell->locked && !cell->text.IsEmpty()) {
                cell->text.Empty();
                FireChange(c, r);
            }
    NotifyCells();
    return TRUE;
}

BOOL CSpread7::ClipboardPaste()
{
    if (!AfxClipboard().HasText() || m_protect)
        return FALSE;
    QString t = AfxClipboard().GetText();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(u'\n'))
        t.chop(1);
    const Block b = SelectionBlock();
    const QStringList lines = t.split(u'\n');
    CString firstRefusal;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        for (qsizetype j = 0; j < fields.size(); ++j) {
            // The paste starts at the selection's top-left corner and spreads as far as the text
            // goes, past the selection if need be.
            const long c = b.col + long(j), r = b.row + long(i);
            SpreadCell* cell = At(c, r);
            // A cell that cannot take its field is passed over without a message, and the fields
            // after it still land in their own places.
            if (!cell || cell->locked || c < 1 || r < 1)
                continue;
            CString text, refusal;
            // A refused field leaves its cell as it was and the paste goes on. The first refusal
            // is kept and told after the loop, so fifty bad fields bring up one message.
            if (!TakeEntry(c, r, CString(fields[j]), text, refusal)) {
                if (firstRefusal.IsEmpty())
                    firstRefusal = refusal;
                continue;
            }
            cell->text = text;
            FireChange(c, r);
        }
    }
    NotifyCells();
    SpreadTellRefusal(firstRefusal);
    return TRUE;
}

BOOL CSpread7::DeleteRows(long row, long count)
{
    if (m_source || row < 1 || row > m_maxRows || count < 1)
        return FALSE;
    // Deleting 5 rows from row 8 of 10 removes 3. The row count stays the same: lower rows move
    // up, and as many fresh rows with the column formats join at the end.
    count = std::min(count, m_maxRows - row + 1);
    const auto first = m_cells.begin() + RowIndex(row);
    m_cells.erase(first, first + count);
    m_cells.insert(m_cells.end(), size_t(count), NewRow());
    // Heights and hidden flags are stored apart from the cells and must be shifted in the same
    // way, or they would end up on other rows.
    const auto h = m_rowHeights.begin() + RowIndex(row);
    m_rowHeights.erase(h, h + count);
    m_rowHeights.insert(m_rowHeights.end(), size_t(count), kDefaultRowHeight);
    const auto hid = m_rowHidden.begin() + RowIndex(row);
    m_rowHidden.erase(hid, hid + count);
    m_rowHidden.insert(m_rowHidden.end(), size_t(count), 0);
    NotifyLayout();
    return TRUE;
}

BOOL CSpread7::InsertRows(long row, long count)
{
    if (m_source || row < 1 || row > m_maxRows || count < 1)
        return FALSE;
    count = std::min(count, m_maxRows - row + 1);
    const size_t at = size_t(RowIndex(row));
    m_cells.insert(m_cells.begin() + long(at), size_t(count), NewRow());
    // The row count is fixed, so what is pushed past the end is lost. Inserting 2 rows at row 4 of
    // 10 makes the old row 4 row 6 and drops the old rows 9 and 10.
    m_cells.resize(size_t(m_maxRows + kHeaderSlots));
    m_rowHeights.insert(m_rowHeights.begin() + long(at), size_t(count), kDefaultRowHeight);
    m_rowHeights.resize(m_cells.size());
    m_rowHidden.insert(m_rowHidden.begin() + long(at), size_t(count), 0);
    m_rowHidden.resize(m_cells.size());
    NotifyLayout();
    return TRUE;
}

BOOL CSpread7::GetSelection(long index, long* col, long* row, long* col2, long* row2) const
{
    // The grid has a single selection, at index 0. It is returned as set, so its ends may be
    // SS_ALL or in reverse order.
    if (index != 0)
        return FALSE;
    *col = m_sel.col;
    *row = m_sel.row;
    *col2 = m_sel.col2;
    *row2 = m_sel.row2;
    return TRUE;
}

void CSpread7::SetActiveCell(long col, long row)
{
    m_activeCol = std::clamp(col, 1L, std::max(1L, m_maxCols));
    m_activeRow = std::clamp(row, 1L, std::max(1L, m_maxRows));
    // Moving the active cell collapses the selection to it, or to its whole row in row mode.
    m_sel = Block {m_activeCol, m_activeRow, m_activeCol, m_activeRow};
    if (m_operationMode == SS_OP_MODE_ROWMODE)
        m_sel.col = m_sel.col2 = SS_ALL;
    NotifySelection();
}

void CSpread7::SetSelection(long col, long row, long col2, long row2)
{
    // The active cell stays where it is, and the ends are stored unchecked; SelectionBlock puts
    // them in order when they are needed.
    m_sel = Block {col, row, col2, row2};
    NotifySelection();
}

void CSpread7::Refresh()
{
    ++m_repaints;
    Invalidate(FALSE);
}

// ---- notifications and events ----

void CSpread7::NotifyCells()
{
    // While drawing is off, any number of changes leave just this flag, which SetReDraw reads when
    // drawing comes back on.
    if (!m_reDraw) {
        m_pendingCells = true;
        return;
    }
    m_pendingCells = false;
    ++m_repaints;
    if (m_listener)
        m_listener->CellsChanged();
}

void CSpread7::NotifyLayout()
{
    if (!m_reDraw) {
        m_pendingLayout = true;
        return;
    }
    // A layout report covers changed cells too, so a pending cell report is dropped with it.
    m_pendingLayout = m_pendingCells = false;
    ++m_repaints;
    if (m_listener)
        m_listener->LayoutChanged();
}

void CSpread7::NotifySelection()
{
    // Selection changes are passed on at once, even while SetReDraw holds back the others.
    if (m_listener)
        m_listener->SelectionChanged();
}

void CSpread7::FireChange(long col, long row)
{
    if (m_events && OnChange)
        OnChange(col, row);
}

// ---- what the user does ----

bool CSpread7::UserMoveTo(long col, long row)
{
    if (ColIndex(col) < 0 || RowIndex(row) < 0 || col < 1 || row < 1)
        return false;
    // Choosing the active cell again succeeds without asking OnLeaveCell.
    if (col == m_activeCol && row == m_activeRow)
        return true;
    BOOL cancel = FALSE;
    if (m_events && OnLeaveCell) {
        // The handler may veto the move through cancel, and it may also destroy the grid, so the
        // token is tested before SetActiveCell uses any member.
        const auto life = LifeToken();
        OnLeaveCell(m_activeCol, m_activeRow, col, row, cancel);
        if (life.expired())
            return false;
    }
    if (cancel)
        return false;
    SetActiveCell(col, row);
    return true;
}

void CSpread7::UserSelect(long col, long row, long col2, long row2, long curCol, long curRow)
{
    // The active cell is kept within the grid, while the block is stored as given and may carry
    // SS_ALL. Unlike SetActiveCell, this lets the two differ, as when a block is dragged out from
    // its first cell.
    m_activeCol = std::clamp(curCol, 1L, std::max(1L, m_maxCols));
    m_activeRow = std::clamp(curRow, 1L, std::max(1L, m_maxRows));
    m_sel = Block {col, row, col2, row2};
    NotifySelection();
    if (!m_events)
        return;
    if (OnBlockSelected)
        OnBlockSelected(col, row, col2, row2);
    if (OnSelChange)
        OnSelChange(col, row, col2, row2, curCol, curRow);
}

bool CSpread7::CanEdit(long col, long row) const
{
    // With a row source, the cell is made for this row, so lock and type can differ from row to
    // row.
    const SpreadCell* cell = CellAt(col, row);
    return cell && col >= 1 && row >= 1 && !cell->locked && !m_protect && cell->type != SS_CELL_TYPE_STATIC;
}

bool CSpread7::TakeEntry(long col, long row, const CString& text, CString& kept, CString& refusal) const
{
    // On success kept holds the text to store, which may differ from the text typed. An address
    // outside the grid returns false with an empty refusal, so there is nothing to tell.
    kept = text;
    refusal.Empty();
    const SpreadCell* cell = CellAt(col, row);
    if (!cell)
        return false;
    // A blank entry is accepted in number cells as well, past the range and the rule, so that a
    // value can be removed.
    const bool empty = text.ToQString().trimmed().isEmpty();
    const bool numberText = cell->type == SS_CELL_TYPE_TEXT && cell->numberText;
    if ((cell->type == SS_CELL_TYPE_FLOAT || numberText) && !empty) {
        double v = 0;
        const int decimals = cell->decimals;
        if (!ParseNumber(text, &v)) {
            // The range is tested on the value as typed, before rounding: with a maximum of 10 and
            // no decimals, 10.4 is refused although it would round to 10.
            refusal = CString(u"数値を入力してください。");
        } else if (v < cell->floatMin || v > cell->floatMax) {
            refusal = QString::asprintf("%.*f", decimals, cell->floatMin) + QString::fromUtf16(u" から ")
                + QString::asprintf("%.*f", decimals, cell->floatMax)
                + QString::fromUtf16(u" までの数値を入力してください。");
        } else {
            // A number-text cell keeps the typed form, so " 1.50 " is stored as "1.50". A float
            // cell stores its rounded text, and the rule below then judges that stored value and
            // not the typed one.
            kept = numberText ? CString(text.ToQString().trimmed()) : FixedText(v, decimals);
            if (NumberRule)
                refusal = NumberRule(col, row, numberText ? v : kept.ToQString().toDouble());
        }
    } else if (cell->type == SS_CELL_TYPE_INTEGER && !empty) {
        long v = 0;
        if (!ParseInteger(text, &v)) {
            refusal = CString(u"整数を入力してください。");
        } else if (double(v) < cell->floatMin || double(v) > cell->floatMax) {
            refusal = QString::asprintf("%.0f", cell->floatMin) + QString::fromUtf16(u" から ")
                + QString::asprintf("%.0f", cell->floatMax) + QString::fromUtf16(u" までの整数を入力してください。");
        } else {
            // Written back from the number, so "007" is stored as "7" and "+5" as "5".
            kept = QString::number(v);
            if (NumberRule)
                refusal = NumberRule(col, row, double(v));
        }
    } else if (cell->maxEditLen > 0) {
        // A text that is too long is cut, not refused.
        kept = fw::CP932Left(text, cell->maxEditLen);
    }
    // The note is added after a blank line and only to an entry already refused; it cannot cause a
    // refusal itself.
    if (!refusal.IsEmpty() && EntryNote) {
        const CString note = EntryNote(col, row);
        if (!note.IsEmpty())
            refusal += CString(u"\n\n") + note;
    }
    return refusal.IsEmpty();
}

CString CSpread7::EntryRefusal(long col, long row, const CString& text) const
{
    CString kept, refusal;
    // A trial run: the entry is checked and nothing is stored, so it can be asked before the edit
    // ends.
    TakeEntry(col, row, text, kept, refusal);
    return refusal;
}

bool CSpread7::UserEdit(long col, long row, const CString& text)
{
    if (!CanEdit(col, row))
        return false;
    // Not null here, because CanEdit has just found a cell at the same address.
    SpreadCell* cell = At(col, row);
    CString entry, refusal;
    if (!TakeEntry(col, row, text, entry, refusal)) {
        SpreadTellRefusal(refusal);
        return false;
    }
    if (cell->type == SS_CELL_TYPE_COMBOBOX) {
        // The choice of a list item: its index goes with its text.
        const QStringList items = cell->comboList.IsEmpty() ? QStringList() : cell->comboList.ToQString().split(u'\t');
        // A text that is not in the list gives -1, and of equal items the first one counts. This
        // runs before the test for an unchanged text, so the index is brought in line even then.
        cell->comboSel = short(items.indexOf(entry.ToQString()));
    }
    // An entry that leaves the stored text the same is accepted without a repaint or OnChange.
    if (entry == cell->text)
        return true;
    cell->text = entry;
    NotifyCells();
    // Comes last: the handler may resize the grid, after which the cell pointer would no longer
    // hold.
    FireChange(col, row);
    return true;
}

void CSpread7::UserClick(long col, long row)
{
    if (m_events && OnClick)
        OnClick(col, row);
}

void CSpread7::UserPress(long col, long row)
{
    SpreadCell* cell = At(col, row);
    if (!cell || col < 1 || row < 1)
        return;
    if (cell->type == SS_CELL_TYPE_CHECKBOX) {
        if (cell->locked || m_protect)
            return;
        // "1" is checked and any other text, an empty one included, is unchecked, so the first
        // press on a new cell checks it.
        cell->text = cell->text == u"1" ? CString("0") : CString("1");
        NotifyCells();
        if (m_events && OnButtonClicked)
            OnButtonClicked(col, row, short(cell->text == u"1" ? 1 : 0));
        FireChange(col, row);
    } else if (cell->type == SS_CELL_TYPE_BUTTON) {
        // A button reacts even when it is locked or the grid is protected; those tests guard the
        // check box, whose text would change.
        if (m_events && OnButtonClicked)
            OnButtonClicked(col, row, 0);
    }
}

short CSpread7::UserKeyDown(short keyCode, short shift)
{
    if (m_events && OnKeyDown)
        OnKeyDown(keyCode, shift);
    return keyCode;
}

void CSpread7::UserMouseDown(short button, short shift, long x, long y)
{
    if (m_events && OnMouseDown)
        OnMouseDown(button, shift, x, y);
}

void CSpread7::UserEditMode(long col, long row, bool open, bool changeMade)
{
    // Set before the event, so a handler that asks for the edit mode sees the new state.
    m_editMode = open;
    if (m_events && OnEditModeChanged)
        OnEditModeChanged(col, row, short(open ? 1 : 0), changeMade);
}

CString CSpread7::DisplayText(long col, long row) const
{
    const SpreadCell* cell = CellAt(col, row);
    if (!cell)
        return CString();
    if (cell->type == SS_CELL_TYPE_FLOAT) {
        double v = 0;
        // A stored "1.5" shows as "1.50" at two decimals. A text that is no number falls through
        // and is shown as it is.
        if (ParseNumber(cell->text, &v))
            return FixedText(v, int(cell->decimals));
    }
    if (cell->type == SS_CELL_TYPE_BUTTON)
        return cell->buttonText;
    if (cell->text.IsEmpty()) {
        // Header cells the dialog left empty show the line's number or
        // letter.
        if (IsHeader(row) && row == SS_HEADER && col >= 1) {
            QString name;
            // The letters have no zero, hence the n - 1: column 26 gives Z, and 27 gives A, then n
            // becomes 1 and gives another A, so AA.
            for (long n = col; n > 0; n = (n - 1) / 26)
                name.prepend(QChar(u'A' + char16_t((n - 1) % 26)));
            return name;
        }
        if (IsHeader(col) && col == SS_HEADER && row >= 1)
            return QString::number(row);
    }
    return cell->text;
}

BOOL CSpread7::Create(
    const TCHAR* className, const TCHAR* windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    if (!QApplication::instance())
        return CWnd::Create(className, windowName, style, rect, parent, id); // the grid without a view
    // A grid window is its view: made here instead of a plain widget.
    auto* view = new CSpreadView(CWidgetPeer::WidgetOf(parent));
    SetStyleBits(style | WS_CHILD);
    SetDlgCtrlID(int(id));
    SetParent(parent);
    if (windowName)
        CWnd::SetWindowText(CString(windowName));
    // The view is attached before it is given the grid and before the move and show calls, which
    // need a widget to act on.
    CWidgetPeer::Attach(this, view, true, CWidgetPeer::State::FromWindow);
    view->SetGrid(this);
    MoveWindow(rect, FALSE);
    ShowWindow((style & WS_VISIBLE) ? SW_SHOW : SW_HIDE);
    // Sent by hand once the view, its grid and its place are set, so the handler meets a finished
    // window.
    SendMessage(WM_CREATE, 0, 0);
    return TRUE;
}
