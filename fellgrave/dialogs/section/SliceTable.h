#pragma once
// CSliceTable: what the slice tables of a slip circle share over their
// grid's cell model: the colours, emptying a table to a row count, writing
// a value with its decimals (a blank one as the table's blank text), the
// text of a row's header and the rows of a table's clipboard text: each row
// its label, then the texts of the listed columns, each after a tab, and a
// line feed. Window-free.
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>
#include <initializer_list>

class CCase;
class CRounding;
class CSlice;
class CSliceList;
class CSpread7;

class CSliceTable
{
public:
    static constexpr COLORREF kSelBack = 0xFFFFDB;
    static constexpr COLORREF kLockBack = 0xB8FFFF;
    static constexpr COLORREF kGrey = 0xCFCFCF;
    static constexpr COLORREF kWhite = 0xFFFFFF;

    // A table of the columns and header rows without rows yet, its columns
    // width characters wide, its selected and locked cells in the tables'
    // colours.
    static void Begin(CSpread7& g, long cols, long headerRows, double width);
    // Every cell and row header emptied, spans gone, the rows counted.
    static void Reset(CSpread7& g, long rows);
    // Reset to the rows that the slices of the list take (none without a
    // list), every cell locked; the count of the slices.
    static int ResetBlocks(CSpread7& g, const CSliceList* list, const std::function<long(CSlice&)>& rowsOf);
    // The number of the slice (from 0) heading the rows from row on.
    static void Number(CSpread7& g, long row, int slice, long rows);
    static void Text(CSpread7& g, long col, long row, const CString& text);
    static void Text(CSpread7& g, long col, long row, const char16_t* text) { Text(g, col, row, CString(text)); }
    static void Value(CSpread7& g, long col, long row, double v, int decimals, const CString& blank = CString());
    // The text of the row's header cell (empty under a span's first row).
    static CString RowHeader(CSpread7& g, long row);
    // The clipboard rows of the table.
    static CString CopyRows(
        CSpread7& g, std::initializer_list<long> cols, const std::function<CString(long row)>& label);
    // The decimals of a rounding item in the rules of the case's result of
    // the set without countermeasures, which every slice table follows.
    static int Digit(const CCase* c, int item);
};
