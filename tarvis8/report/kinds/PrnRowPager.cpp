/*
 * Lays a report table that may run over several pages. The caller lays the head, calls BeforeRow
 * and then LayRow for each row, and ends with LayTail; BeforeRow closes and reopens the table when
 * a page is used up. The free functions below turn numbers into slot texts.
 */
#include "report/kinds/PrnRowPager.h"

CPrnRowPager::CPrnRowPager(CPrnARN& report, const CString& form, const CString& head, const CString& tail,
    int firstLimit, int laterLimit, bool atLimit, std::function<void()> headSlots)
    : m_report(report)
    , m_form(form)
    , m_head(head)
    , m_tail(tail)
    , m_first(firstLimit)
    , m_later(laterLimit)
    , m_atLimit(atLimit)
    , m_headSlots(std::move(headSlots))
{
}

void CPrnRowPager::LayHead()
{
    if (m_headSlots)
        m_headSlots();
    m_report.PlaceBlock(m_form, m_head);
}

void CPrnRowPager::BeforeRow()
{
    auto over = [this](int limit) { return m_atLimit ? m_rows >= limit : m_rows > limit; };
    // Without atLimit a limit of 20 lets 21 rows onto the page, with it 20. The later limit is
    // tested on the first page too, so the smaller one governs there.
    if ((m_pages == 0 && over(m_first)) || over(m_later)) {
        m_report.PlaceBlock(m_form, m_tail);
        m_report.NewPage(false, 0);
        LayHead();
        m_rows = 0;
        ++m_pages;
    }
}

void CPrnRowPager::LayRow(const CString& row)
{
    m_report.PlaceBlock(m_form, row);
    ++m_rows;
}

void CPrnRowPager::LayTail() { m_report.PlaceBlock(m_form, m_tail); }

namespace prnkinds {

CString RoundBlank(double v, int width, int code, bool unitDigits)
{
    CString out;
    CPrnARN::FormatRoundValueBlank(v, width, code, kBlank, out, unitDigits);
    return out;
}

CString PlainBlank(double v, int width, int code)
{
    CString out;
    CPrnARN::FormatValueBlank(v, width, code, kBlank, out, true);
    return out;
}

CString Gradient(double n, int width)
{
    constexpr int kGradientCode = 38;
    CString number = RoundBlank(n, width, kGradientCode);
    if (number.Trim().IsEmpty())
        return number;
    return CString(u"1:") + number;
}

CString RowNumber(int n)
{
    CString out;
    CPrnARN::FormatValue(n, 4, 0, out, false);
    return out;
}

} // namespace prnkinds
