#pragma once
// The steel sheet-pile catalogue of an estimate set. Every row carries an ID
// that stays its identity while the catalogue lives: IDs are handed out
// upward from the next ID, never twice, and the next ID travels with the
// catalogue through copies and files. Walls keep the ID of their section.
#include "framework/OwnArray.h"
#include "framework/String.h"

#include <memory>

class CArchive;

// One catalogue row. The section type is 0 "Ⅱ", 1 "Ⅲ", 2 "Ⅳ", 3 "ⅤL",
// 4 "ⅥL", 5 "ⅡW", 6 "ⅢW", 7 "ⅣW", 8 "10H", 9 "25H", 10 "USER".
struct tagMARW_STEEL
{
    int nID = -1; // -1: not numbered yet
    CString strName; // "呼び名"
    int nType = 0; // "記号"
    double dW; // width, mm
    double dH; // height, mm
    double dT; // thickness, mm
    double dWallMass; // kg/m2 of wall
    double dHsp; // effective height, mm
    double dI; // cm4/m
    double dZ; // cm3/m
    double dPileMass; // kg/m of one pile
    double dPrice; // yen per tonne of ordinary steel

    tagMARW_STEEL();

    void SetID(int id) { nID = id; }
    // The section type of a type name, compared exactly; "USER" and any
    // other text are 10.
    void SetTypeByName(const CString& name)
    {
        nType = 10;
        for (int i = 0; i < 10; ++i)
            if (name == CString(kTypeNames[i]))
                nType = i;
    }
    // The name of the section type: "Ⅱ" to "25H", "USER" for 10, empty for
    // any other value.
    CString GetTypeName() const { return nType >= 0 && nType <= 10 ? CString(kTypeNames[nType]) : CString(); }

private:
    static constexpr const char16_t* kTypeNames[11]
        = {u"Ⅱ", u"Ⅲ", u"Ⅳ", u"ⅤL", u"ⅥL", u"ⅡW", u"ⅢW", u"ⅣW", u"10H", u"25H", u"USER"};
};

class CEstyArwSteel
{
public:
    CEstyArwSteel();
    CEstyArwSteel(const CEstyArwSteel& other);
    virtual ~CEstyArwSteel() = default;
    virtual CEstyArwSteel& operator=(const CEstyArwSteel& other);
    // Equal next IDs and rows, pairwise in order.
    virtual bool operator==(const CEstyArwSteel& other) const;
    virtual bool operator!=(const CEstyArwSteel& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // the catalogue as it was.
    virtual void Load(CArchive& ar, int version);

    // Empty, next ID 1.
    void Init() { init(); }
    int CreateArwID() { return m_nNextID++; }
    tagMARW_STEEL* AddSteel(const CString& name, int type, double w, double h, double t, double wallMass, double hsp,
        double i, double z, double pileMass, double price);
    // Unnumbered rows (ID -1); the caller numbers them with CreateArwID.
    tagMARW_STEEL* AddNew() { return m_aRow.AddNew(); }
    // Below 0 inserts at the front, at or past the end appends.
    tagMARW_STEEL* InsertAtNew(int index) { return m_aRow.InsertAtNew(index); }
    tagMARW_STEEL* SetAtNew(int index) { return m_aRow.SetAtNew(index); }
    void RemoveAt(int index) { m_aRow.RemoveAt(index); }
    void RemoveAll() { m_aRow.RemoveAll(); }
    tagMARW_STEEL* GetAt(int index) const { return m_aRow.GetAt(index); }
    int GetSize() const { return m_aRow.GetSize(); }
    void SetSize(int size) { m_aRow.SetSize(size); }
    int Add(std::unique_ptr<tagMARW_STEEL> row) { return m_aRow.Add(std::move(row)); }

    // The first row of the ID; null for -1 and for an ID not in the catalogue.
    tagMARW_STEEL* GetAtArwID(int id) const;
    // Every field equal, doubles exactly.
    static bool IsSame(const tagMARW_STEEL& a, const tagMARW_STEEL& b);

protected:
    void init();

private:
    COwnArray<tagMARW_STEEL> m_aRow;
    int m_nNextID = 1;
};
