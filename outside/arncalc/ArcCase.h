#pragma once
// The repeated-arc results of one case: the result mesh of its last search
// and the keys of its child result lists.
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/DPoint.h"

#include <memory>
#include <vector>

class CArchive;

namespace arn {

class CShape;

class CArcCase
{
public:
    CArcCase();
    ~CArcCase();
    CArcCase(const CArcCase&) = delete;
    CArcCase& operator=(const CArcCase&) = delete;

    bool IsArcCalcExist() const { return m_mesh != nullptr; }
    CRepMesh* GetResultMesh() const { return m_mesh.get(); }
    void SetResultMesh(std::unique_ptr<CRepMesh> mesh) { m_mesh = std::move(mesh); }
    void ClearOldResult() { m_mesh.reset(); }
    std::vector<CRepeateKey>& GetChildReps() { return m_child; }
    CRepeateKey& GetKey() { return m_key; }
    const CRepeateKey& GetKey() const { return m_key; }
    // The indexes of the mesh points the case's key passes, in index order.
    void SerialResult(std::vector<int>& list) const;
    // The point of least Fs in the key's state, -1 when none.
    int GetMinFsMeshPoint() const;
    void ConvertSiUnit(bool toSI, double coef);
    void Serialize(CArchive& ar);

    // The crack of the crack-in-embankment search: 0 a depth below the
    // ground, 1 the crack-depth line (elevations, left to right).
    int m_nWeakType = 0;
    double m_weakDepth = -9e32;
    std::vector<CDPoint> m_weakLine;
    // Sites written before version 420 kept the crack-depth line as depths
    // below the ground: turns them into elevations under the terrain. Points
    // beyond the terrain's ends are dropped.
    void ConvertWeakEditLine(const CShape* terrain);

private:
    std::unique_ptr<CRepMesh> m_mesh;
    CRepeateKey m_key;
    std::vector<CRepeateKey> m_child;
};

} // namespace arn
