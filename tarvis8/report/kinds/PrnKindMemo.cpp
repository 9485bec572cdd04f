#include "report/kinds/PrnKindMemo.h"

#include "report/CaseMemoLines.h"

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

#define VELKO_PRN_KIND_MEMO_DEFINE(Name, title)                                                                        \
    Name::Name()                                                                                                       \
        : CPrnKindMemo(title)                                                                                          \
    {                                                                                                                  \
    }                                                                                                                  \
    Name::~Name() = default;                                                                                           \
    void Name::Print() { PrintKindMemo(); }

VELKO_PRN_KIND_MEMO_DEFINE(CPrnTaisakuPr, u"有効抵抗力による杭範囲特定")
VELKO_PRN_KIND_MEMO_DEFINE(CPrnTaisakuHane, u"杭はね上げ、杭下方すべりによる杭範囲特定")
VELKO_PRN_KIND_MEMO_DEFINE(CPrnAutoProjectKirido, u"切土施工時の安定度照査")
VELKO_PRN_KIND_MEMO_DEFINE(CPrnAutoProjectMorido, u"盛土施工時の安定度照査")
VELKO_PRN_KIND_MEMO_DEFINE(CPrnAutoProjectAnchor, u"アンカー施工時の安定度照査")
VELKO_PRN_KIND_MEMO_DEFINE(CPrnAutoPerDateWater, u"観測日時別地下水位安定計算")
