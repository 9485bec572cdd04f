#pragma once
// The wage conditions of one construction method for steel sheet piles: the
// method's name, N-value limit, place, machine and splicing, and a table of
// wages by driving length and section type.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/String.h"

#include <memory>

class CArchive;

// One wage row: [0] the driving-length bound in metres (the row applies up
// to it), [1] to [11] the wages of section types 0 to 10.
struct tagMARW_WAGES
{
    static constexpr int COUNT = 12;
    double dData[COUNT];

    tagMARW_WAGES();
};

class CEstyArwWages
{
public:
    CString m_strName; // "工法名"
    int m_nNmax; // "Nmax<"; INT_MIN when not given
    CString m_strPlace; // one of the place choices
    CString m_strMachine; // "機械"
    CString m_strCont; // splicing ("継施工"), one of the splicing choices

    CEstyArwWages();
    CEstyArwWages(const CEstyArwWages& other);
    virtual ~CEstyArwWages() = default;
    // Copies the five fields and the rows; the choices are fixed and stay.
    virtual CEstyArwWages& operator=(const CEstyArwWages& other);
    virtual bool operator==(const CEstyArwWages& other) const;
    virtual bool operator!=(const CEstyArwWages& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // the set as it was.
    virtual void Load(CArchive& ar, int version);

    // The first row, in list order, whose bound the length does not exceed
    // (1e-13 allowance); null when none.
    tagMARW_WAGES* GetWages(double length) const;
    int GetIdxPlace() const;
    int GetIdxCont() const;
    CStringArray* GetListPlace() { return &m_listPlace; }
    CStringArray* GetListCont() { return &m_listCont; }
    void SetData(const CString& name, int nmax, const CString& place, const CString& machine, const CString& cont);
    // Bound and the wages of types 0 to 9; the wage of type 10 stays unset.
    tagMARW_WAGES* AddWages(double bound, double w0, double w1, double w2, double w3, double w4, double w5, double w6,
        double w7, double w8, double w9);

    tagMARW_WAGES* AddNew() { return m_aRow.AddNew(); }
    tagMARW_WAGES* InsertAtNew(int index) { return m_aRow.InsertAtNew(index); }
    tagMARW_WAGES* SetAtNew(int index) { return m_aRow.SetAtNew(index); }
    void RemoveAt(int index) { m_aRow.RemoveAt(index); }
    void RemoveAll() { m_aRow.RemoveAll(); }
    tagMARW_WAGES* GetAt(int index) const { return m_aRow.GetAt(index); }
    int GetSize() const { return m_aRow.GetSize(); }
    void SetSize(int size) { m_aRow.SetSize(size); }
    int Add(std::unique_ptr<tagMARW_WAGES> row) { return m_aRow.Add(std::move(row)); }

private:
    COwnArray<tagMARW_WAGES> m_aRow;
    CStringArray m_listPlace; // "陸上", "水上"
    CStringArray m_listCont; // "なし", "あり"
};
