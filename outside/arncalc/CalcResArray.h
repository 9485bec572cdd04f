#pragma once
// The saved calculation results of a site: each a copy of the case as it
// was computed (with its Fs and Pr), kept apart from the live cases; and the
// safety cross-section store, the cases chosen as the site's safety sections.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "outside/arncalc/SaftyDanmen.h"

#include <vector>

class CArchive;

namespace arn {

class CCase;
class CConditionList;

class CCalcResArray
{
public:
    CCalcResArray();
    ~CCalcResArray();
    CCalcResArray(const CCalcResArray&) = delete;
    CCalcResArray& operator=(const CCalcResArray&) = delete;

    // Keeps its own copy of the case; returns its index.
    int Add(const CCase& c, const CConditionList* cl = nullptr);
    // Keeps a copy of the case in place of the earlier runs it supersedes:
    // those of the same case, C-φ number and formula, which a list of the
    // results could not tell from it. An earlier run stays for a state the
    // new run lacks only while the case's settings still compute that state
    // (settings: the case as it is set now; null when not known, which keeps
    // it). Returns its index (the last).
    int AddNewest(const CCase& c, const CCase* settings = nullptr);
    // Appends copies of every result of another store, each as the newest
    // run of its case.
    void Add(const CCalcResArray& other, const CConditionList* cl = nullptr);
    void DeleteAll();
    int GetSize() const { return m_res.GetSize(); }
    CCase* GetAt(int i) const { return (i >= 0 && i < GetSize()) ? m_res.GetAt(i) : nullptr; }
    void DeleteAt(int i);
    // The stored result computed with the same parameters as the case (its
    // results aside); -1 when none.
    int GetIndexSameParam(const CCase& c) const;
    // Of results computed with the same parameters only the newest (the
    // last) stays.
    void DeleteSameResCase(const CConditionList* cl);
    void ChangeCasename(const CString& oldName, const CString& newName);
    void DeleteCase(const CString& name);
    // Item 0: by C-φ number (none first), then by the order of the open
    // cases (results of cases not open last); equal keys keep their order.
    void SortCalcRes(int item, const CConditionList* cl, const std::vector<CCase*>& cases);
    void ConvertSiUnit(bool toSI, double coef);
    // The results of the latest calculation, marked as the newest; the
    // marks stay with their results and go into the record with them.
    bool IsNewest(int i) const;
    void SetNewest(int i);
    void ClearNewest();
    void Serialize(CArchive& ar);

private:
    void RemoveResult(int i);

    COwnArray<CCase> m_res;
    std::vector<const CCase*> m_newest;
};

} // namespace arn
