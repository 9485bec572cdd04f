#pragma once
// C-φ sets of the site and the designated strengths.
//
// SCF: one C-φ set, decided by a back-calculation or entered, with the names
// of the cases it was found from and is used in. CDesignatedSTArray: named
// strengths (C, φ) that slip-face segments designate.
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
    CString m_name;
    double m_c = 0;
    double m_phi = 0; // degrees
    int m_kind = 0; // 0 entered, 1 back-calculated from the assumed Fs, 2 from repeated arcs
    CString m_word; // the word shown beside the set
    CCaseArray m_cases;

    // Where the set comes from, for the lists: "入力値", "逆算" or
    // "繰返し円弧逆算" by its kind; form 1 adds the cases it was found
    // from in brackets ("逆算 (ケース1, ケース2)").
    CString GetCalcSourceText(int form) const;
    // A set back-calculated from the case: the case alone in its cases,
    // and the case's back-calculated C and φ where it has them (otherwise
    // the set's stay).
    void SetDataFromCase(const CCase& c);
    void ConvertSiUnit(double factor);
    void Serialize(CArchive& ar);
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
