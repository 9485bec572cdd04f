#pragma once
// C-φ sets of the site and the designated strengths.
//
// SCF: one C-φ set, decided by a back-calculation or entered: the adopted C
// and φ the cases of the set compute with, how they were found (the
// calculation they belong to, one case or several, the input values) and
// the cases they were found from, as names and as copies.
// CDesignatedSTArray: named strengths (C, φ) that slip-face segments
// designate.
#include "framework/OwnArray.h"
#include "framework/String.h"

#include <vector>

class CArchive;

namespace arn {

// The names of the cases a C-φ set belongs to.
class CCaseArray : public std::vector<CString>
{
public:
    int Find(const CString& name) const;
};

class CCase;

struct SCF
{
    SCF();
    ~SCF();
    SCF(const SCF& other);
    SCF& operator=(const SCF& other);

    CString m_name;
    double m_c = 0; // adopted C
    double m_phi = 0; // adopted φ, degrees
    int m_kind = 0; // 0 entered, 1 back-calculated from the assumed Fs, 2 from repeated arcs
    CString m_word; // the note shown beside the set
    CCaseArray m_cases;

    // The calculation the set was found with: the formula index and its
    // three variants (ponding method, Janbu variant, SHIN-Janbu slip type).
    // Formula -1: a set of no calculation (entered, or read from an older
    // record), which every calculation may take.
    int m_nCalcType = -1;
    int m_nTansuiMethod = 0;
    int m_nJanbuType = 0;
    int m_nSlipType = 0;
    int m_nQuake = 0; // 0 found in the normal state, 2 in the seismic one
    int m_nSource = 0; // 0 from one case, 1 chosen from several
    int m_bTwoCase = 0; // several cases: the crossing of two of them
    int m_bCInput = 1; // one case: C was given (φ derived), else φ was given
    double m_inputC = -9e32;
    double m_inputPhi = -9e32; // degrees

    // Copies of the cases the set was found from, in the order they were used.
    int GetCaseCount() const { return m_caseData.GetSize(); }
    CCase* GetCase(int i) const { return m_caseData.GetAt(i); }
    const COwnArray<CCase>& GetCaseList() const { return m_caseData; }
    // Appends a copy of the case, its name to the names.
    CCase* AddCase(const CCase& c);
    void RemoveAllCases();

    // The calculation identity of the case becomes the set's.
    void SetCalcIdentity(const CCase& c);
    // The set belongs to the case's calculation: the same formula and
    // variants, or a set of no calculation.
    bool IsSameCalc(const CCase& c) const;
    bool IsSameCalc(const SCF& other) const;

    // Where the set comes from, for the lists: "入力値", "逆算" or
    // "繰返し円弧逆算" by its kind; form 1 adds the cases it was found
    // from in brackets ("逆算 (ケース1, ケース2)").
    CString GetCalcSourceText(int form) const;
    // A set back-calculated from the case: the case alone in its cases,
    // and the case's back-calculated C and φ where it has them (otherwise
    // the set's stay).
    void SetDataFromCase(const CCase& c);
    // A case took another name; a case left the site.
    void RenameCase(const CString& oldName, const CString& newName);
    void RemoveCase(const CString& name);
    void ConvertSiUnit(double factor);
    void Serialize(CArchive& ar);

private:
    COwnArray<CCase> m_caseData;
};

struct SDesignatedST
{
    CString m_name;
    double m_c = 0;
    double m_phi = 0; // degrees
};

class CDesignatedSTArray : public std::vector<SDesignatedST>
{
public:
    void ConvertSiUnit(double factor);
    void Serialize(CArchive& ar);
};

} // namespace arn
