#pragma once
// CCoreHazard: the hazard data of a project: the zoning polygons, the hazard
// mesh with its elements, and the project's zoning legends. It builds the
// mesh elements and snaps points onto the zoning polygons.
#include "map/DataZoning.h"
#include "map/PrmElementArray.h"
#include "map/PrmMesh.h"
#include "map/PrmZoning.h"

class CArchive;

class CCoreHazard
{
public:
    CPrmZoning m_PrmZoning;
    CPrmMesh m_PrmMesh;
    CPrmElementArray m_PrmElementArray;
    CDataZoning m_DataZoning;

    CPrmZoning* m_pPrmZoning = &m_PrmZoning;
    CPrmMesh* m_pPrmMesh = &m_PrmMesh;
    CPrmElementArray* m_pPrmElementArray = &m_PrmElementArray;
    CDataZoning* m_pDataZoning = &m_DataZoning;

    CCoreHazard() = default;
    CCoreHazard(const CCoreHazard&) = delete;
    CCoreHazard& operator=(const CCoreHazard&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CCoreHazard* other);
    bool IsSame(const CCoreHazard* other) const;
    bool IsValid() const;
    bool IsModify() const { return m_PrmZoning.IsModify() || m_PrmMesh.IsModify(); }
    void SetPrmPtr();

    // Rebuilds the elements: one slot per cell of the mesh, row by row from
    // the north-west cell, empty for a cell wholly outside the valid area.
    void CreateElement();
    // Moves the point onto the nearest vertex of the zoning polygons; it
    // stays where it is when there is none.
    void ChangeNearXY(CGeoMapXY& pt) const;
};
