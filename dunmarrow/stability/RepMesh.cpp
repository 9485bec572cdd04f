/*
 * Holds the centres, their circles and the grid together, and clears, stores, copies or swaps them
 * as one. The centres, circles and grid are archived and copied; shown lists, selection and
 * contours are not, so they are empty after Load or Copy and have to be made again. Lookups by
 * centre index go through GetTypicalPoint, which the contouring also uses to reach the corners of
 * its cells.
 */
#include "stability/RepMesh.h"

#include "framework/Archive.h"

#include <utility>

// The contour side and show key keep their values here; CreateContour sets both before contouring.
void CRepMesh::Init()
{
    polyCenter.Init();
    aryCenter.Init();
    for (CRepPointSerial& s : serialShow)
        s.RemoveAll();
    selectResult.Init();
    gridInfo.Init();
    RemoveAllContour();
}

void CRepMesh::Store(CArchive& ar, int version) const
{
    polyCenter.Store(ar);
    aryCenter.Store(ar, version);
    gridInfo.Store(ar, version);
}

void CRepMesh::Load(CArchive& ar, int version)
{
    CDPolyM centres;
    centres.Load(ar);
    CRepCenterArray arrays;
    arrays.Load(ar, version);
    CRepGridInfo grid;
    grid.Load(ar, version);
    // Clearing waits until all three reads have succeeded.
    Init();
    polyCenter.Copy(&centres, true);
    for (auto& a : arrays.RemoveAll(false))
        aryCenter.Add(std::move(a));
    gridInfo = grid;
}

void CRepMesh::Copy(const CRepMesh* o)
{
    if (o == this)
        return;
    Init();
    polyCenter.Copy(&o->polyCenter, true);
    aryCenter.Copy(&o->aryCenter);
    gridInfo = o->gridInfo;
}

void CRepMesh::Swap(CRepMesh& o)
{
    if (&o == this)
        return;
    CDPolyM centres;
    centres.Take(polyCenter);
    polyCenter.Take(o.polyCenter);
    o.polyCenter.Take(centres);
    std::swap(aryCenter, o.aryCenter);
    // The derived members travel with the circles they were made from.
    for (int p = 0; p < kPatterns; ++p) {
        serialShow[p].swap(o.serialShow[p]);
        for (int k = 0; k < kCases; ++k)
            pContour[p][k].swap(o.pContour[p][k]);
    }
    std::swap(selectResult, o.selectResult);
    std::swap(gridInfo, o.gridInfo);
    std::swap(nContourSide, o.nContourSide);
    std::swap(pShowKey, o.pShowKey);
}

CRepPointArray* CRepMesh::AddCenter(CDPointM centre)
{
    CRepPointArray* a = aryCenter.AddNew();
    a->ptCenter = centre;
    return a;
}

// The centre index is checked here, but pattern and case must already be in range.
CRepPoint* CRepMesh::GetTypicalPoint(int centre, int pattern, int calcCase) const
{
    if (centre < 0 || centre >= aryCenter.GetSize())
        return nullptr;
    return aryCenter.GetAt(centre)->pTypical[pattern][calcCase];
}

bool CRepMesh::IsExistResult(int pattern) const
{
    for (const auto& a : aryCenter)
        for (const auto& p : *a)
            if (!p->IsEmpty(pattern))
                return true;
    return false;
}

void CRepMesh::RemoveContour(int pattern)
{
    for (auto& c : pContour[pattern])
        c.reset();
}

void CRepMesh::RemoveAllContour()
{
    for (int p = 0; p < kPatterns; ++p)
        RemoveContour(p);
}
