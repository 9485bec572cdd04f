/*
 * Keeps the zoning polygons, the mesh, its elements and the zoning legends together, and derives
 * the elements from the mesh. CreateElement turns the mesh area, pitches and cell flags into a
 * flat list, row after row, in which cells outside the area still take a slot. That list has to be
 * rebuilt after the mesh changes, as nothing here does so on its own. ChangeNearXY works on the
 * polygons alone and reads no mesh data.
 */
#include "model/CoreHazard.h"

#include <vector>

void CCoreHazard::Init()
{
    m_PrmZoning.Init();
    m_PrmMesh.Init();
    m_PrmElementArray.Init();
    m_DataZoning.DefaultTopo();
    m_DataZoning.DefaultExam();
    m_DataZoning.DefaultPossible();
    m_DataZoning.DefaultInfluence();
    m_DataZoning.DefaultCompose();
    SetPrmPtr();
}

void CCoreHazard::Store(CArchive& ar, int version) const
{
    m_PrmZoning.Store(ar, version);
    m_PrmMesh.Store(ar, version);
    m_PrmElementArray.Store(ar, version);
    m_DataZoning.Store(ar, version);
}

void CCoreHazard::Load(CArchive& ar, int version)
{
    m_PrmZoning.Load(ar, version);
    m_PrmMesh.Load(ar, version);
    m_PrmElementArray.Load(ar, version);
    m_DataZoning.Load(ar, version);
}

void CCoreHazard::Copy(const CCoreHazard* other)
{
    m_PrmZoning.Copy(&other->m_PrmZoning);
    m_PrmMesh.Copy(&other->m_PrmMesh);
    m_PrmElementArray.Copy(&other->m_PrmElementArray, true);
    m_DataZoning.Copy(&other->m_DataZoning);
}

bool CCoreHazard::IsSame(const CCoreHazard* other) const
{
    return m_PrmZoning.IsSame(&other->m_PrmZoning) && m_PrmMesh.IsSame(&other->m_PrmMesh)
        && m_PrmElementArray.IsSame(&other->m_PrmElementArray, true) && m_DataZoning.IsSame(&other->m_DataZoning);
}

bool CCoreHazard::IsValid() const
{
    return m_PrmZoning.IsValid() && m_PrmMesh.IsValid(true) && m_PrmElementArray.IsValid(true);
}

void CCoreHazard::SetPrmPtr()
{
    m_pPrmZoning = &m_PrmZoning;
    m_pPrmMesh = &m_PrmMesh;
    m_pPrmElementArray = &m_PrmElementArray;
    m_pDataZoning = &m_DataZoning;
}

void CCoreHazard::CreateElement()
{
    CPrmElementArray& elements = m_PrmElementArray;
    // Runs ahead of the checks, so an early return leaves the list as InitElement sets it and not
    // with the elements of the former mesh.
    elements.InitElement();
    if (!m_PrmMesh.IsValid(true))
        return;
    double top = 0, bottom = 0, left = 0, right = 0;
    m_PrmMesh.GetArea(top, bottom, left, right);
    const double pitchA = m_PrmMesh.m_dPitchX;
    const double pitchB = m_PrmMesh.m_dPitchY;

    // The cell counts are those of CalcSize, so the loops never walk past
    // the flag list; the edges are accumulated so that neighbouring cells
    // share them exactly.
    long long rows = 0;
    long long cols = 0;
    m_PrmMesh.CalcCellCounts(rows, cols);
    if (rows == 0 || cols == 0)
        return;
    std::vector<bool> outside;
    m_PrmMesh.CalcUseSize(&outside);
    if ((long long)outside.size() != rows * cols)
        return; // too large to build: IsOverSize refuses it

    int index = 0;
    // X runs downwards from the top edge and Y to the right from the left edge. With top 100 and
    // pitchA 10 the first row spans X 100 to 90, the second 90 to 80.
    double c = top;
    for (long long r = 0; r < rows; ++r) {
        ++elements.m_nRowCount;
        double d = left;
        for (long long k = 0; k < cols; ++k) {
            if (outside[size_t(index)]) {
                // The empty slot keeps list position and cell number equal; readers of the list
                // must expect null entries.
                elements.AddNULL();
            } else {
                CPrmElement* e = elements.AddNew();
                // Skipped cells are counted too: with 4 columns, row 2 and column 1 (both from 0)
                // give 2 * 4 + 1 = 9.
                e->m_nCellNo = index;
                e->m_dX1 = c;
                e->m_dX2 = c - pitchA;
                e->m_dY1 = d;
                e->m_dY2 = d + pitchB;
            }
            ++index;
            d += pitchB;
        }
        c -= pitchA;
    }
    // At least one row has been counted here, so the divisor is not zero; 12 cells in 3 rows give
    // 4 columns.
    elements.m_nColCount = index / elements.m_nRowCount;
}

void CCoreHazard::ChangeNearXY(CGeoMapXY& pt) const
{
    if (m_pPrmZoning == nullptr)
        return;
    const CGeoMapXYPolyArray& polys = m_pPrmZoning->m_Polys;
    double best = 9e32;
    bool found = false;
    CGeoMapXY winner;
    for (int i = 0; i < polys.GetSize(); ++i) {
        double dist = 0;
        CGeoMapXY nearest;
        // A negative result means this polygon offers no vertex, so dist and nearest are not used.
        if (polys.GetAt(i)->FindNearXY(&pt, dist, nearest) < 0)
            continue;
        // On equal distances the earlier polygon wins. pt itself is changed only after the loop,
        // so each distance is measured from the original position.
        if (dist < best) {
            best = dist;
            winner = nearest;
            found = true;
        }
    }
    if (found)
        pt = winner;
}
