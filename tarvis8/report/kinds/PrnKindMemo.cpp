/*
 * Lays the common content of a report kind: the macro at the end generates a Print that calls
 * PrintKindMemo, which uses the title given to the constructor.
 */
#include "report/kinds/PrnKindMemo.h"

#include "report/CaseMemoLines.h"

// Only the pointer is kept, so the title must outlive the object; the string literal passed
// through the macro does.
CPrnKindMemo::CPrnKindMemo(const char16_t* title)
    : m_title(title)
{
    SetUnit();
}

void CPrnKindMemo::PrintKindMemo()
{
    PrintCaseName(false, 0);
    m_strTitle = CString(m_title);
    PrintCaseMemo(false);
    casememo::PrintResultLines(*this);
    casememo::PrintSectionFrame(*this, false);
}

// The class must already be declared with these three members, as this supplies only their
// definitions.
#define VELKO_PRN_KIND_MEMO_DEFINE(Name, title)                                                                        \
    Name::Name()                                                                                                       \
        : CPrnKindMemo(title)                                                                                          \
    {                                                                                                                  \
    }                                                                                                                  \
    Name::~Name() = default;                                                                                           \
    void Name::Print() { PrintKindMemo(); }

VELKO_PRN_KIND_MEMO_DEFINE(CPrnAutoProjectAnchor, u"アンカー施工時の安定度照査")
