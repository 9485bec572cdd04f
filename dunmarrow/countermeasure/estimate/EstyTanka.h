#pragma once
// Unit-price rows of an estimate set (the fill material and the labour rows
// of sand compaction piles) and their list.
#include "framework/OwnArray.h"
#include "framework/String.h"

class CArchive;

class CEstyTanka
{
public:
    CString m_strName; // item name
    CString m_strSpec; // "規格・仕様"
    CString m_strUnit; // for example "円/m3"
    double m_dPrice; // yen
    double m_dLength; // "長さ基準値": the row applies to pile lengths below it

    CEstyTanka();
    CEstyTanka(const CEstyTanka& other) = default;
    CEstyTanka& operator=(const CEstyTanka& other) = default;
    ~CEstyTanka() = default;

    void Init();
    void SetData(const CString& name, const CString& spec, const CString& unit, double price, double length);
    void Copy(const CEstyTanka* other);
    // Texts equal and both values exactly equal.
    bool IsSame(const CEstyTanka* other) const;
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
};

class CEstyTankaArray : public COwnArray<CEstyTanka>
{
public:
    void Init() { RemoveAll(); }
    CEstyTanka* AddTanka(const CString& name, const CString& spec, const CString& unit, double price, double length);
    CEstyTanka* AddTanka(const CEstyTanka* row);
    // A copy at the index; an index past the end appends.
    CEstyTanka* InsertTanka(int index, const CEstyTanka* row);
    // An index outside the list deletes nothing.
    void DeleteTanka(int index);
    void Copy(const CEstyTankaArray* other);
    bool IsSame(const CEstyTankaArray* other) const;
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // the list as it was.
    void Load(CArchive& ar, int version);
};
