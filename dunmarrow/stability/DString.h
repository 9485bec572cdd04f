#pragma once
// CDString: a number with a text and a flag. CDStringArray: an owning list of
// them that sorts and drops near-duplicates; slice boundaries and the
// vertical profiles of a section are such lists.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/CommonFunc.h"
#include "geometry/Recycled.h"

#include <vector>

class CArchive;

class CDString : public CRecycled<CDString>
{
public:
    double value = BLANK_DOUBLE;
    CString text;
    int flag = 0;

    CDString() = default;
    explicit CDString(double v)
        : value(v)
    {
    }
    CDString(double v, const CString& t)
        : value(v)
        , text(t)
    {
    }

    void Init() { *this = CDString(); }
    void Set0()
    {
        Init();
        value = 0.0;
    }
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    void Copy(const CDString* other) { *this = *other; }
    bool IsSame(const CDString* other) const;
    bool IsValid() const { return value != BLANK_DOUBLE; }
    void SetValueText(double v, const CString& t)
    {
        value = v;
        text = t;
    }
};

class CDStringArray : public COwnArray<CDString>
{
public:
    CDStringArray() = default;
    ~CDStringArray() override = default;

    void Init() { RemoveAll(true); }
    void Store(CArchive& ar) const;
    // Appends what it reads; the flags read are not kept. A failed read
    // leaves the list as it was.
    void Load(CArchive& ar);
    // Values and texts; the flags are not copied.
    void Copy(const CDStringArray* other);
    bool IsSame(const CDStringArray* other) const;
    bool IsValid() const;

    CDString* AddNew(double v, const CString& t = CString()) { return COwnArray::AddNew(v, t); }
    void DeletePoint(long i);
    double GetValue(long i) const;
    CDString GetPoint(long i) const;
    // Of a run of valid values closer than tol (0: 1e-9) the first stays.
    void DelSameValue(double tol);
    void Sort(bool ascending);
    void Reverse();
};

// Plain numbers in the order CDStringArray::Sort (true) gives entries with
// these values and equal texts and flags: ascending by the pairwise swaps
// beyond 1e-13.
void SortValues(std::vector<double>& values);
// Whether SortValues gives these values in this order, whatever order they
// come in: ascending, each above the one before beyond 1e-13 or the same
// number bit for bit.
bool IsSortedValues(const std::vector<double>& values);
// As CDStringArray::DelSameValue on entries with these values.
void DelSameValues(std::vector<double>& values, double tol);
