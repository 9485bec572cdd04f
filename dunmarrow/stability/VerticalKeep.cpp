#include "stability/VerticalKeep.h"

#include <cstring>

namespace {

// A search meets a few thousand different x; beyond this the keep starts again.
constexpr size_t kKeep = 1 << 16;

uint64_t Bits(double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

[[gnu::tls_model("initial-exec")]] thread_local CVerticalKeep t_keep;

} // namespace

CVerticalKeep& CVerticalKeep::ForThread(uint64_t serial)
{
    CVerticalKeep& keep = t_keep;
    if (keep.m_serial != serial) {
        keep.m_serial = serial;
        keep.m_at.clear();
        keep.m_crossings.clear();
    }
    return keep;
}

void CVerticalKeep::ReleaseThread()
{
    CVerticalKeep& keep = t_keep;
    keep.m_serial = 0;
    std::unordered_map<uint64_t, Vertical>().swap(keep.m_at);
    std::vector<double>().swap(keep.m_crossings);
}

CVerticalKeep::Vertical& CVerticalKeep::At(double x)
{
    if (m_at.size() >= kKeep) {
        m_at.clear();
        m_crossings.clear();
    }
    return m_at[Bits(x)];
}

bool CVerticalKeep::FindBlock(const Vertical& v, double y, int& block)
{
    const uint64_t key = Bits(y);
    for (int i = 0; i < v.blocks; ++i) {
        if (Bits(v.blockY[i]) == key) {
            block = v.block[i];
            return true;
        }
    }
    return false;
}

void CVerticalKeep::KeepBlock(Vertical& v, double y, int block)
{
    if (v.blocks >= kBlocks)
        return;
    v.blockY[v.blocks] = y;
    v.block[v.blocks] = block;
    ++v.blocks;
}
