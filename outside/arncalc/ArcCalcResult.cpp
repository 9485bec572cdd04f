/*
 * Keeps deep copies of a result mesh and its child keys, so that a kept result and the current one
 * can change or be freed apart. Copying, assigning and filling from outside all go through Copy.
 */
#include "outside/arncalc/ArcCalcResult.h"

namespace arn {

CArcCalcResult& CArcCalcResult::operator=(const CArcCalcResult& other)
{
    if (this != &other)
        Copy(other.m_mesh.get(), other.m_children);
    return *this;
}

void CArcCalcResult::Copy(const CRepMesh* mesh, const std::vector<CRepeateKey>& children)
{
    // The mesh may be this result's own.
    std::unique_ptr<CRepMesh> copy = mesh ? std::make_unique<CRepMesh>(*mesh) : nullptr;
    std::vector<CRepeateKey> keys = children;
    // Both copies exist before either member changes, so a failed allocation leaves the old result
    // whole.
    m_mesh = std::move(copy);
    m_children = std::move(keys);
}

std::unique_ptr<CRepMesh> CArcCalcResult::GetCopyMesh() const
{
    return m_mesh ? std::make_unique<CRepMesh>(*m_mesh) : nullptr;
}

void CArcCalcResult::ConvertSiUnit(double factor)
{
    if (m_mesh)
        m_mesh->ConvertSiUnit(factor);
    for (CRepeateKey& k : m_children)
        k.ConvertSiUnit(factor);
}

void CArcCalcResult::Clear()
{
    m_mesh.reset();
    m_children.clear();
}

} // namespace arn
