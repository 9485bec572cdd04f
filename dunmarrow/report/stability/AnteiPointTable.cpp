// The point table of the stability input report: terrain, water level and
// crack-depth line in one to three columns of number, X and Y, with the page
// breaks counted against the report's page state.
#include "report/stability/AnteiInputWriter.h"

#include "geometry/DPolyM.h"
#include "model/Core.h"

#include <algorithm>

namespace {

constexpr int kAnteiPointLaterLimit = 46;
const char kAnteiPointForm[] = "複数表.gfm";

// The tests are strict, so a remainder that fits exactly takes the narrower layout: with a stride
// of 46, 93 points need three columns, 92 fit in two and 46 in one. No points at all still gives
// one column.
int AnteiPointColumns(int remaining, int stride)
{
    if (remaining > 2 * stride)
        return 3;
    if (remaining > stride)
        return 2;
    return 1;
}

} // namespace

// The column count indexes both block tables and must be 1 to 3. It is also stored in the page
// state.
void CAnteiInputWriter::PointHeader(int columns)
{
    static const char* const paged[] = {"0", "2", "4"};
    static const char16_t* const word[] = {u"表１", u"表２", u"表３"};
    m_page.columns = columns;
    Block(kAnteiPointForm, paged[columns - 1]);
    WordBlock(CString(word[columns - 1]));
}

void CAnteiInputWriter::PointClose(int columns)
{
    if (columns == 3) {
        Block(kAnteiPointForm, "7");
        Block(kAnteiPointForm, "8");
    } else if (columns == 2) {
        Block(kAnteiPointForm, "7");
    }
    Block(kAnteiPointForm, "6");
}

void CAnteiInputWriter::PointTable(const CDPolyM& points, int firstLimit)
{
    static const int pointSlots[3][3] = {{0, 10, 11}, {1, 12, 13}, {2, 14, 15}};
    static const char16_t* const fields[3][3]
        = {{u"番号", u"Ｘ", u"Ｙ"}, {u"番号２", u"Ｘ２", u"Ｙ２"}, {u"番号３", u"Ｘ３", u"Ｙ３"}};
    static const char* const pagedRows[] = {"1", "3", "5"};
    static const char16_t* const wordRows[] = {u"表１＿１", u"表２＿１", u"表３＿１"};

    CAnteiInputPage& p = m_page;
    const int n = points.GetSize();
    int limit = firstLimit;
    // The rows left on the page are the column stride: a table that opens
    // below the top of its page still prints each point once.
    int stride = std::max(1, limit - p.lineCount);
    int start = 0;
    int columns = AnteiPointColumns(n - start, stride);
    PointHeader(columns);
    for (int i = start; i < n;) {
        if (p.lineCount >= limit) {
            // Index of the first point not on this page: with start 0, three columns and a stride
            // of 40 it is 120, so 100 points are finished here, while 150 leave 30 for the next
            // page.
            const int next = start + columns * stride;
            limit = kAnteiPointLaterLimit;
            p.rowLimit = limit;
            // Leaving before the page return keeps an empty page from being opened when the last
            // point fell on this one.
            if (next >= n)
                break;
            if (!m_word)
                PointClose(columns);
            PageReturn();
            Spacer(3);
            start = next;
            stride = limit;
            // The new page may need fewer columns than the last, so the layout is chosen again
            // from what remains.
            columns = AnteiPointColumns(n - start, stride);
            PointHeader(columns);
            p.lineCount = 0;
            i = start;
            continue;
        }
        const int r = i - start;
        for (int c = 0; c < 3; ++c) {
            // Points run down the columns: with start 0 and a stride of 40, the first row shows
            // numbers 1, 41 and 81.
            const int k = start + r + c * stride;
            const bool shown = c < columns && k < n;
            const CDPointM pt = points.GetPoint(k);
            const CString number = shown ? FormatInt(k + 1, BLANK_INT) : CString();
            const CString x = shown ? FormatDouble(pt.x, 3) : CString();
            const CString y = shown ? FormatDouble(pt.y, 3) : CString();
            // All three columns get their slots on each row, with empty text where no point
            // belongs; Word fields are set just for the columns in use.
            Slot(pointSlots[c][0], number);
            Slot(pointSlots[c][1], x);
            Slot(pointSlots[c][2], y);
            if (c < columns) {
                Field(fields[c][0], number);
                Field(fields[c][1], x);
                Field(fields[c][2], y);
            }
        }
        Block(kAnteiPointForm, pagedRows[columns - 1]);
        WordBlock(CString(wordRows[columns - 1]));
        ++p.lineCount;
        ++i;
    }
    if (!m_word)
        PointClose(columns);
}
