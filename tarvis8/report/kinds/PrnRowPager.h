#pragma once
// CPrnRowPager: the row count of a table laid head, rows and tail: before a
// row it breaks the page once the rows on the page pass the first page's
// limit (the later pages' limit after a break), laying the tail, the page
// break and the head again with the head's slots written anew.
#include "report/PrnARN.h"

#include <functional>

class CPrnRowPager
{
public:
    // atLimit: a page breaks when its rows reach the limit, not pass it.
    CPrnRowPager(CPrnARN& report, const CString& form, const CString& head, const CString& tail, int firstLimit,
        int laterLimit, bool atLimit, std::function<void()> headSlots);
    void LayHead();
    // Breaks the page when the next row does not belong on it.
    void BeforeRow();
    void LayRow(const CString& row);
    void LayTail();

private:
    CPrnARN& m_report;
    CString m_form, m_head, m_tail;
    int m_first, m_later;
    bool m_atLimit;
    std::function<void()> m_headSlots;
    int m_rows = 0;
    int m_pages = 0;
};

// Slot texts of the kind reports: blank values (-9e32) print empty.
namespace prnkinds {
constexpr double kBlank = -9e32;
CString RoundBlank(double v, int width, int code, bool unitDigits = true);
CString PlainBlank(double v, int width, int code);
// A row number, width 4 without decimals.
CString RowNumber(int n);
// A slope gradient n as "1:n" with the decimals of the gradients' unit item,
// as the dialogs and the Word reports give it; a blank gradient prints blank.
CString Gradient(double n, int width);
} // namespace prnkinds
