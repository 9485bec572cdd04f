#include "word/WordSliceTable.h"

#include "report/PrnManager.h"

#include <utility>

namespace {

// The foot and the subtotal, the blocks that may take a page's last line,
// are a shade lower than a line: with the border closing the rows above
// them and the page break after them they fill that counted line, where a
// landscape page has next to no room to spare.
constexpr int kWordSliceTablePage = 28;

} // namespace

CWordSliceTable::CWordSliceTable(CPrnManager& manager, const CString& stem, int base)
    : CWordSliceTable(manager, stem + CString(u"ＨＥＡＤ＿") + CPrnManager::ToFullWidthNum(base),
        stem + CString(u"ＤＡＴＡ＿") + CPrnManager::ToFullWidthNum(base + 1),
        stem + CString(u"ＦＯＯＴ＿") + CPrnManager::ToFullWidthNum(base + 2),
        stem + CString(u"ＤＡＴＡ＿") + CPrnManager::ToFullWidthNum(base + 1) + CString(u"＿Ｓｕｍ"))
{
}

CWordSliceTable::CWordSliceTable(CPrnManager& manager, CString head, CString data, CString foot, CString subtotal)
    : m_manager(manager)
    , m_head(std::move(head))
    , m_data(std::move(data))
    , m_foot(std::move(foot))
    , m_subtotal(std::move(subtotal))
    , m_keptTitle(manager.m_strWordTableTitle)
{
    manager.m_strWordTableTitle = manager.m_strWordSectionTitle;
}

CWordSliceTable::~CWordSliceTable() { m_manager.m_strWordTableTitle = m_keptTitle; }

void CWordSliceTable::Head()
{
    m_manager.WordPut(m_head);
    m_manager.m_nWordLine += 3;
}

void CWordSliceTable::Row()
{
    if (m_manager.m_nWordLine + 1 >= kWordSliceTablePage) {
        m_manager.WordPut(m_foot);
        m_manager.WordSetReturn();
        m_manager.WordPut(m_head);
        m_manager.m_nWordLine += 3;
    }
    m_manager.WordPut(m_data);
    m_manager.m_nWordLine += 1;
}

void CWordSliceTable::Subtotal() { m_manager.WordPut(m_subtotal); }

void CWordSliceTable::Note(const CString& block)
{
    const bool full = m_manager.m_nWordLine + 1 >= kWordSliceTablePage;
    if (full)
        m_manager.WordSetReturn();
    m_manager.WordPut(block);
    if (full)
        m_manager.m_nWordLine += 1;
}
