#pragma once
// CSaftyDanmen: the site's safety cross-section sheet. It holds the
// safety-factor flow (the computed cases in the order the sheet shows them,
// each with the comment on the step from the one before), the remarks row
// and where the sheet's four figures sit.
#include "framework/String.h"

#include <array>
#include <vector>

class CArchive;

namespace arn {

class CCase;
class CConditionList;

// One case of the flow. The matched result is looked up again each time
// the flow is edited and is never stored.
struct CSaftyDanmenFlow
{
    CString m_strCaseName;
    int m_nCalcType = 0;
    int m_nCFID = -1;
    CString m_strComment;
    const CCase* m_pCase = nullptr;
};

// The layout of the sheet: pattern 0 to 2 place the four figures (section,
// flow, conditions and results table, C-φ graph) themselves; pattern 3 is
// the hand-made layout, where the ticked figures move by their offsets.
struct CSaftyDanmenCadPos
{
    enum { kSection, kFlow, kTable, kCFai, kBlocks };
    int m_nPattern = 0;
    std::array<int, kBlocks> m_bMove {};
    std::array<double, kBlocks> m_x {};
    std::array<double, kBlocks> m_y {};
};

class CSaftyDanmen
{
public:
    int GetSize() const { return int(m_flow.size()); }
    // Entries beyond the new size go; new ones are empty.
    void SetSize(int n);
    CSaftyDanmenFlow* GetAt(int i);
    const CSaftyDanmenFlow* GetAt(int i) const;
    // Fills entry i from a computed case (its name, formula and C-φ number);
    // the comment stays. A missing case or entry changes nothing.
    void SetCaseParam(int i, const CCase* c, const CConditionList* cl);
    // Whether some entry was computed with back-calculated strengths, so
    // that the sheet has a C-φ graph to show.
    bool IsCFai() const;
    CSaftyDanmenCadPos& GetCadPos() { return m_cadPos; }
    const CSaftyDanmenCadPos& GetCadPos() const { return m_cadPos; }
    void RemoveAll();
    // Layout 2; layout 1, the record of the old empty sheet, reads as an
    // empty flow.
    void Serialize(CArchive& ar);

    int m_bBikou = 0; // "備考（追加入力）"
    // Case name, comment, remark 1 and remark 2 of the remarks row.
    std::array<CString, 4> m_strBikou;

private:
    std::vector<CSaftyDanmenFlow> m_flow;
    CSaftyDanmenCadPos m_cadPos;
};

} // namespace arn
