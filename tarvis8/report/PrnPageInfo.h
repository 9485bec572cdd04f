#pragma once
// CPrnPageInfo: which ponding print case the figures of a printed page show
// (its two water levels, rising or falling, the page's kind and number).
// CPrnPageInfoArray: the report manager's records, looked up by page.
#include "framework/OwnArray.h"

class CPrnPageInfo
{
public:
    double m_dWaterLevel1 = -9e32;
    double m_dWaterLevel2 = -9e32;
    int m_bDown = 0; // 1: a falling-water print case
    int m_nKind = 0; // 0 summary and slice-summary pages, 1 effective resistance
    int m_nPage = 0;
};

class CPrnPageInfoArray : public COwnArray<CPrnPageInfo>
{
public:
    void AddInfo(double level1, double level2, int down, int kind, int page);
    // The last record of the page; null when none.
    CPrnPageInfo* FindPage(int page) const;
    void RemoveAllInfo() { RemoveAll(true); }
};
