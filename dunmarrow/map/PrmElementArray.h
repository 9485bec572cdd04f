#pragma once
// CPrmElementArray: the elements of the hazard mesh, one slot per cell in
// rows from the north-west cell; an empty slot is a cell outside the valid
// area. It also holds the representative-area polygons.
#include "framework/OwnArray.h"
#include "map/GeoMapXYPolyArray.h"
#include "map/PrmElement.h"

class CArchive;

class CPrmElementArray
{
public:
    bool m_bModify = false;
    int m_nRowCount = 0;
    int m_nColCount = 0;
    CGeoMapXYPolyArray m_Territory;
    // What drawing shows; transient, neither stored nor copied.
    CGeoMapXYPolyArray* m_pUseTerritory = &m_Territory;
    bool m_bShowTerritory = false;

    CPrmElementArray() = default;
    CPrmElementArray(const CPrmElementArray&) = delete;
    CPrmElementArray& operator=(const CPrmElementArray&) = delete;

    void Init();
    void InitElement();
    void InitTerritory();

    int GetSize() const { return m_list.GetSize(); }
    // Null for an empty slot.
    CPrmElement* GetAt(int i) const { return m_list.GetAt(i); }
    void SetSize(int n) { m_list.SetSize(n); }
    CPrmElement* AddNew();
    void AddNULL() { m_list.Add(nullptr); }
    CPrmElement* InsertAtNew(int i);
    // A new element in slot i; what the slot held is freed.
    CPrmElement* SetAtNew(int i) { return m_list.SetAtNew(i); }
    void RemoveAt(int i) { m_list.RemoveAt(i); }
    void RemoveAll() { m_list.RemoveAll(); }
    int GetValidSize() const;
    void ClearAnalyzeID();
    // The first element, in slot order, holding the point (edges included).
    CPrmElement* InElement(CGeoMapXY pt) const;

    // Whether the neighbour slot holds an element; the IsSame forms also
    // want slot k's element with the same analysis point. False at the border.
    bool IsLeft(int k) const { return Has(Neighbour(k, 0)); }
    bool IsRight(int k) const { return Has(Neighbour(k, 1)); }
    bool IsTop(int k) const { return Has(Neighbour(k, 2)); }
    bool IsBottom(int k) const { return Has(Neighbour(k, 3)); }
    bool IsSameLeft(int k) const { return SameAs(k, Neighbour(k, 0)); }
    bool IsSameRight(int k) const { return SameAs(k, Neighbour(k, 1)); }
    bool IsSameTop(int k) const { return SameAs(k, Neighbour(k, 2)); }
    bool IsSameBottom(int k) const { return SameAs(k, Neighbour(k, 3)); }

    void Store(CArchive& ar, int version) const;
    // Reads into a temporary and takes it only when the whole record was read.
    void Load(CArchive& ar, int version);
    void Copy(const CPrmElementArray* other, bool whole);
    bool IsSame(const CPrmElementArray* other, bool whole) const;
    bool IsValid(bool whole) const;
    bool IsModify(bool whole) const;
    void SetModify(bool modified) { m_bModify = modified; }

private:
    // The slot beside k (0 left, 1 right, 2 top, 3 bottom), -1 at the border.
    int Neighbour(int k, int side) const;
    bool Has(int slot) const { return slot >= 0 && slot < GetSize() && GetAt(slot); }
    bool SameAs(int k, int slot) const;

    COwnArray<CPrmElement> m_list;
};
