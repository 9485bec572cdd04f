#pragma once
// The embankment-works check list of a site: its texts, the check items with
// the chosen choice of each, the manual judgements per page and the stored
// judgements of the earthquake page.
#include "framework/OwnArray.h"
#include "framework/String.h"

#include <array>

class CArchive;

namespace arn {

class CMoridokouCheckItem
{
public:
    int m_nPage = 0; // 0-4
    CString m_item;
    std::array<CString, 3> m_choice;
    int m_nChosen = 0; // 0-2
    bool operator==(const CMoridokouCheckItem& o) const;
    void Serialize(CArchive& ar);
};

class CMoridokouCheckDataSet
{
public:
    static constexpr int kPages = 5;

    CMoridokouCheckDataSet();
    ~CMoridokouCheckDataSet();
    CMoridokouCheckDataSet(const CMoridokouCheckDataSet&) = delete;
    CMoridokouCheckDataSet& operator=(const CMoridokouCheckDataSet&) = delete;

    int GetSize() const { return m_items.GetSize(); }
    CMoridokouCheckItem* GetAt(int i) const { return (i >= 0 && i < GetSize()) ? m_items.GetAt(i) : nullptr; }
    CMoridokouCheckItem* AddItem() { return m_items.AddNew(); }
    // Index of the first item of a page; -1 when the page has none.
    int FindIdOnPage(int page) const;
    int GetNinnihanteiCheck(int page) const;
    void SetNinnihanteiCheck(int page, int on);
    int GetSaiyou() const { return m_nSaiyou; }
    void SetSaiyou(int v) { m_nSaiyou = (v >= 0 && v <= 2) ? v : 0; }

    void CopyData(const CMoridokouCheckDataSet& other);
    // 0 when both hold the same data.
    int Compare(const CMoridokouCheckDataSet& other) const;
    void Serialize(CArchive& ar);

    CString m_siteName, m_routeName, m_remarks;
    std::array<int, 3> m_manualJudge {0, 0, 0}; // pages 1-3
    std::array<int, 2> m_levelJudge {0, 0}; // page 4, earthquake levels 1 and 2
    std::array<CString, 4> m_performance; // ordinary, rainfall, level 1, level 2

private:
    COwnArray<CMoridokouCheckItem> m_items;
    std::array<int, kPages> m_manual {0, 0, 0, 0, 0};
    int m_nSaiyou = 0;
};

} // namespace arn
