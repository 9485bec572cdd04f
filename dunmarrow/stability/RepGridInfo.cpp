/*
 * Keeps the node indices row by row in one flat list, stored after the two sizes and its own
 * length. SetSize comes before SetID, which ignores nodes outside the size.
 */
#include "stability/RepGridInfo.h"

#include "framework/Archive.h"

void CRepGridInfo::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(nCountX) << int32_t(nCountY) << int32_t(aryID.size());
    for (int id : aryID)
        ar << int32_t(id);
}

void CRepGridInfo::Load(CArchive& ar, int /*version*/)
{
    int32_t nx = 0, ny = 0, n = 0;
    ar >> nx >> ny >> n;
    std::vector<int> ids;
    for (int32_t i = 0; i < n; ++i) {
        int32_t id = 0;
        ar >> id;
        ids.push_back(id);
    }
    // Members change after the last read, so a read that throws leaves them alone.
    nCountX = nx;
    nCountY = ny;
    aryID = std::move(ids);
}

void CRepGridInfo::SetSize(int columns, int rows)
{
    nCountX = columns;
    nCountY = rows;
    // The 64-bit product keeps large sizes from overflowing int.
    const long long n = (long long)columns * rows;
    aryID.assign(n > 0 ? size_t(n) : 0, -1);
}

void CRepGridInfo::SetID(int column, int row, int id)
{
    if (column < 0 || row < 0 || column >= nCountX || row >= nCountY)
        return;
    // With 5 columns, node (2, 3) lies at 3 * 5 + 2 = 17.
    const size_t i = size_t(row) * size_t(nCountX) + size_t(column);
    if (i < aryID.size())
        aryID[i] = id;
}

int CRepGridInfo::GetID(int column, int row) const
{
    if (column < 0 || row < 0 || column >= nCountX || row >= nCountY)
        return -1;
    if (aryID.size() != size_t(nCountX) * size_t(nCountY))
        return -1;
    return aryID[size_t(row) * size_t(nCountX) + size_t(column)];
}
