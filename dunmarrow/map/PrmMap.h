#pragma once
// CPrmMap: the project's background layers in drawing priority (the first
// is drawn last, on top of the others of its level), with the project's
// plane-rectangular zone and the grid interval.
#include "framework/OwnArray.h"
#include "map/GeoMapImage.h"

class CArchive;

class CPrmMap
{
public:
    bool m_bModify = false;
    int m_nZone = 0; // plane-rectangular zone 0..18
    int m_nGridInterval = 250; // metres; INT_MIN draws no grid lines
    int m_nSelect = -1;
    bool m_bMouseMode = false; // not stored

    CPrmMap() = default;
    CPrmMap(const CPrmMap&) = delete;
    CPrmMap& operator=(const CPrmMap&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // Reads into a temporary and takes it only when the whole record was read.
    void Load(CArchive& ar, int version);
    void Copy(const CPrmMap* other);
    bool IsSame(const CPrmMap* other) const;

    int GetSize() const { return m_list.GetSize(); }
    CGeoMapImage* GetAt(int i) const { return m_list.GetAt(i); }
    void RemoveAll() { m_list.RemoveAll(); }
    void RemoveAt(int i) { m_list.RemoveAt(i); }
    CGeoMapImage* AddNew() { return m_list.AddNew(); }
    CGeoMapImage* InsertAtNew(int i) { return m_list.InsertAtNew(i); }
    CGeoMapImage* SetAtNew(int i) { return m_list.SetAtNew(i); }
    void SetSize(int n) { m_list.SetSize(n); }
    void MovePrev(int start, int count) { MoveBlockPrev(m_list, start, count); }
    void MoveNext(int start, int count) { MoveBlockNext(m_list, start, count); }

    // A grid layer among first..last; false when either is past the last layer.
    bool IsGrid(int first, int last) const;
    bool IsSelImage() const { return m_nSelect != -1; }
    CGeoMapImage* GetSelImage() const;
    bool IsMouseMode() const { return m_bMouseMode && m_nSelect != -1; }

private:
    COwnArray<CGeoMapImage> m_list;
};
