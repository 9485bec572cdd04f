#pragma once
// The embankment-works check list of a site: its texts, the check items with
// the chosen choice of each, the judgements the choices lead to (importance,
// whether the stability, deformation and earthquake checks are to be made),
// the manual judgements per page, the conditions of each check, and the
// registered texts that the condition cells offer.
#include "framework/OwnArray.h"
#include "framework/String.h"

#include <array>
#include <vector>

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
    // The chosen choice's text (the check list prints it).
    CString GetHanteiStr() const;
};

// The conditions of one earthquake level (page 4).
struct CMoridokouLevelCondition
{
    CString method; // check method
    CString fs; // safety factor
    CString deform; // allowable deformation
    CString kh; // horizontal seismic coefficient
    CString wave; // seismic waveform
    int index = -1; // 0 checked by the safety factor, 1 by the deformation, -1 none
    bool operator==(const CMoridokouLevelCondition& o) const = default;
};

class CMoridokouCheckDataSet
{
public:
    static constexpr int kPages = 5;
    static constexpr int kCategories = 6;
    // Judgement values of pages 1 to 3.
    enum { kUndetermined = 0, kNotRequired = 1, kRequired = 2 };
    // Values of the earthquake levels: 1 the study is made, 0 or 2 not.
    enum { kLevelUndetermined = 0, kLevelStudied = 1, kLevelOmitted = 2 };

    // A new set holds the check items of every page, none of them answered.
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

    // The adopted importance: 0 none, 1 importance 1, 2 importance 2. The
    // performance levels follow it.
    int GetSaiyou() const { return m_nSaiyou; }
    void SetSaiyou(int v);
    // The importance from the items of page 0, unless it is set by hand.
    void JuuyoudoHantei();
    CString JuuyoudoHantei_str() const;

    // Page 1: is the stability under ordinary action to be checked; page 2
    // the deformation; page 3 the stability under rainfall. The page's
    // manual judgement while its manual flag is set.
    int AnteiseiHantei() const;
    int HenkeiHantei() const;
    int AnteiseiHantei_page4() const;
    // Page 4, level 0 (earthquake level 1) or 1 (level 2).
    int KentouHantei_page5(int level) const;
    // The three texts of the judgement cell of a page 1 to 4.
    static const std::array<CString, 3>& GetHanteiChoices(int page);

    // The registered texts of the condition cells, by category 0-5.
    std::vector<CString>& ComboboxItems(int category);
    const std::vector<CString>& ComboboxItems(int category) const;
    static CString ComboboxCategoryName(int category);
    void LoadComboboxItemConfig();
    void SaveComboboxItemConfig() const;
    void SetComboboxItemDefault(int category);

    void CopyData(const CMoridokouCheckDataSet& other);
    // 0 when both hold the same data (the registered texts are settings of
    // the program, not of the site).
    int Compare(const CMoridokouCheckDataSet& other) const;
    void Serialize(CArchive& ar);

    CString m_siteName, m_routeName, m_remarks;
    std::array<int, 3> m_manualJudge {0, 0, 0}; // pages 1-3
    std::array<int, 2> m_levelJudge {0, 0}; // page 4, earthquake levels 1 and 2
    std::array<CString, 4> m_performance; // ordinary, rainfall, level 1, level 2

    // Conditions. Page 1: in service [0] and during construction [1].
    CString m_p1Method;
    std::array<CString, 2> m_p1Fs, m_p1Load;
    // Page 2, and its index: 0 the settlement alone, 1 with the lateral
    // displacement.
    CString m_p2Method;
    std::array<CString, 2> m_p2Settle, m_p2Lateral, m_p2Load;
    int m_nP2Index = 0;
    // Page 3.
    CString m_p3Method, m_p3Fs, m_p3Pore;
    // Page 4: earthquake levels 1 and 2.
    std::array<CMoridokouLevelCondition, 2> m_level;

private:
    void AddDefaultItems();
    // The choices of a page's items: how many answered 0 (the favourable
    // answer), 1 (the one that calls for the check) or none.
    void CountChoices(int page, int& favourable, int& unfavourable, int& open) const;
    // The judgement of page 1, 2 or 3: its manual one, else the answers'.
    int JudgePage(int page) const;
    bool CopyOnly(const CMoridokouCheckDataSet& other);

    COwnArray<CMoridokouCheckItem> m_items;
    std::array<int, kPages> m_manual {0, 0, 0, 0, 0};
    int m_nSaiyou = 0;
    std::array<std::vector<CString>, kCategories> m_combo;
};

} // namespace arn
