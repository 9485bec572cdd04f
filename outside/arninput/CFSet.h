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

struct SCF
{
    CString m_name;
    double m_c = 0;
    double m_phi = 0; // degrees
    int m_kind = 0; // 0 entered, 1 back-calculated from the assumed Fs, 2 from repeated arcs
    CString m_word; // the word shown beside the set
    CCaseArray m_cases;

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
