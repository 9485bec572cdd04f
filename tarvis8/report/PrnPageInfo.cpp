/*
 * Fills one new record per call without merging pages, and searches from the highest index down,
 * so a repeated page number yields its last record.
 */
#include "report/PrnPageInfo.h"

void CPrnPageInfoArray::AddInfo(double level1, double level2, int down, int kind, int page)
{
    CPrnPageInfo* info = AddNew();
    info->m_dWaterLevel1 = level1;
    info->m_dWaterLevel2 = level2;
    info->m_bDown = down;
    info->m_nKind = kind;
    info->m_nPage = page;
}

CPrnPageInfo* CPrnPageInfoArray::FindPage(int page) const
{
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetAt(i) && GetAt(i)->m_nPage == page)
            return GetAt(i);
    return nullptr;
}
