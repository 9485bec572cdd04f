#pragma once
// CRepGridInfo: the centre grid of a result mesh: for node (column, row) the
// index of its centre, -1 when the node has none.
#include <vector>

class CArchive;

class CRepGridInfo
{
public:
    int nCountX = 0;
    int nCountY = 0;
    std::vector<int> aryID;

    void Init() { *this = CRepGridInfo(); }
    // A failed read leaves the grid as it was.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CRepGridInfo* other) { *this = *other; }
    void SetSize(int columns, int rows);
    void SetID(int column, int row, int id);
    // -1 outside the grid, and for a stored grid whose ID count does not
    // match its size.
    int GetID(int column, int row) const;
};
