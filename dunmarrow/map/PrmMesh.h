#pragma once
// CPrmMesh: the hazard mesh: a rectangle of plane coordinates cut into cells
// of PitchX x PitchY metres, with the polygon of the valid area. A cell that
// touches the valid area is valid; at most 160000 valid cells are allowed.
#include "map/GeoMapXYPoly.h"

#include <vector>

class CArchive;

class CPrmMesh
{
public:
    static constexpr int MAX_VALID = 160000;
    // Beyond this many cells no node grid is built: every cell counts as
    // valid, and the count is refused by IsOverSize.
    static constexpr long long MAX_GRID_CELLS = 16000000;

    bool m_bModify = false;
    double m_dX1 = BLANK_DOUBLE; // north after Normalize
    double m_dX2 = BLANK_DOUBLE; // south
    double m_dY1 = BLANK_DOUBLE; // west
    double m_dY2 = BLANK_DOUBLE; // east
    double m_dPitchX = 500.0;
    double m_dPitchY = 500.0;
    CGeoMapXYPoly m_AreaPoly; // its Closed flag is always 1
    // What drawing shows as the valid area; an editor may point it at a
    // working copy. Not stored, not copied.
    CGeoMapXYPoly* m_pUsePoly = &m_AreaPoly;

    CPrmMesh();
    CPrmMesh(const CPrmMesh&) = delete;
    CPrmMesh& operator=(const CPrmMesh&) = delete;

    void Init();
    void UseThisPoly() { m_pUsePoly = &m_AreaPoly; }
    void Store(CArchive& ar, int version) const;
    // Reads into locals and takes them only when the whole record was read.
    void Load(CArchive& ar, int version);
    void CopySingle(const CPrmMesh* other);
    void Copy(const CPrmMesh* other);
    bool IsSame(const CPrmMesh* other) const;
    bool IsValid(bool withPitch) const;
    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified) { m_bModify = modified; }

    void GetArea(double& north, double& south, double& west, double& east) const;
    // The north-west corner stays; a remainder below one pitch is cut off on
    // the south and east sides.
    void GetRoundArea(double& north, double& south, double& west, double& east) const;
    void Normalize();
    // Whole cells of the rectangle (INT_MAX at most), or the int blank for a
    // mesh that is not valid.
    int CalcSize() const;
    // Whole cell rows (north to south) and columns (west to east) of the
    // rectangle, counted as CalcSize counts them; 0 and 0 for a mesh that is
    // not valid.
    void CalcCellCounts(long long& rows, long long& cols) const;
    // Valid cells. With outside, the list gets CalcSize() entries, true for
    // each cell (row by row from the north-west) outside the valid area; it
    // stays empty for a mesh of more than MAX_GRID_CELLS cells.
    int CalcUseSize(std::vector<bool>* outside) const;
    bool IsOverSize(int count, bool showMessage) const;

private:
    // Whole pitches in a length; the small addition keeps a length that is a
    // whole number of pitches from losing a cell to rounding.
    static long long WholePitches(double length, double pitch);
};
