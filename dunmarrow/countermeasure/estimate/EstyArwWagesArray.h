#pragma once
// The list of construction-method wage sets of an estimate set.
#include "countermeasure/estimate/EstyArwWages.h"

class CEstyArwWagesArray
{
public:
    CEstyArwWagesArray() = default;
    CEstyArwWagesArray(const CEstyArwWagesArray& other) { *this = other; }
    virtual ~CEstyArwWagesArray() = default;
    virtual CEstyArwWagesArray& operator=(const CEstyArwWagesArray& other);
    virtual bool operator==(const CEstyArwWagesArray& other) const;
    virtual bool operator!=(const CEstyArwWagesArray& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // the list as it was.
    virtual void Load(CArchive& ar, int version);

    // Empties out's rows, then appends, set by set, the row each set has
    // for the length; out's other fields stay.
    void GetWagesArray(double length, CEstyArwWages& out) const;

    CEstyArwWages* AddNew() { return m_aSet.AddNew(); }
    CEstyArwWages* InsertAtNew(int index) { return m_aSet.InsertAtNew(index); }
    CEstyArwWages* SetAtNew(int index) { return m_aSet.SetAtNew(index); }
    void RemoveAt(int index) { m_aSet.RemoveAt(index); }
    void RemoveAll() { m_aSet.RemoveAll(); }
    CEstyArwWages* GetAt(int index) const { return m_aSet.GetAt(index); }
    int GetSize() const { return m_aSet.GetSize(); }
    void SetSize(int size) { m_aSet.SetSize(size); }
    int Add(std::unique_ptr<CEstyArwWages> set) { return m_aSet.Add(std::move(set)); }

private:
    COwnArray<CEstyArwWages> m_aSet;
};
