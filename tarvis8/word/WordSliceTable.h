#pragma once
// CWordSliceTable: the frame of a landscape slice table of the Word slice
// summary: its head, the data rows with the page test before each (28
// lines a page; after a break the section's title and the head again, the
// foot before it) and the subtotal that closes the table.
#include "framework/String.h"

class CPrnManager;

class CWordSliceTable
{
public:
    // The numbered blocks stem + "ＨＥＡＤ＿" b, "ＤＡＴＡ＿" b + 1 and
    // "ＦＯＯＴ＿" b + 2; the subtotal is the data block + "＿Ｓｕｍ".
    CWordSliceTable(CPrnManager& manager, const CString& stem, int base);
    CWordSliceTable(CPrnManager& manager, CString head, CString data, CString foot, CString subtotal);
    ~CWordSliceTable();
    CWordSliceTable(const CWordSliceTable&) = delete;
    CWordSliceTable& operator=(const CWordSliceTable&) = delete;

    void Head();
    void Row();
    // Closes the table; the counter stays.
    void Subtotal();
    // A note under the closed table; on a page of its own when the
    // subtotal took the page's last line.
    void Note(const CString& block);

private:
    CPrnManager& m_manager;
    CString m_head, m_data, m_foot, m_subtotal;
    CString m_keptTitle;
};
