#pragma once
// A kept repeated-arc result of one calculation kind: its mesh and the keys
// of its child result lists. A kind's start copies it into the arc case's
// current result; its end copies the current result back.
#include "outside/arncalc/RepMesh.h"

#include <memory>
#include <vector>

namespace arn {

class CArcCalcResult
{
public:
    CArcCalcResult() = default;
    CArcCalcResult(const CArcCalcResult& other) { Copy(other.m_mesh.get(), other.m_children); }
    CArcCalcResult& operator=(const CArcCalcResult& other);

    // Keeps copies of the mesh (null: none) and the child keys.
    void Copy(const CRepMesh* mesh, const std::vector<CRepeateKey>& children);
    // New copies of what is kept; null when no mesh is.
    std::unique_ptr<CRepMesh> GetCopyMesh() const;
    std::vector<CRepeateKey> GetCopyChildren() const { return m_children; }
    const CRepMesh* GetMesh() const { return m_mesh.get(); }
    void Clear();
    // Forces and cohesions times the factor.
    void ConvertSiUnit(double factor);

private:
    std::unique_ptr<CRepMesh> m_mesh;
    std::vector<CRepeateKey> m_children;
};

} // namespace arn
