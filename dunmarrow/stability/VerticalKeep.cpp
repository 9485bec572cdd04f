#include "stability/VerticalKeep.h"

#include <cstring>

namespace {

// The set of a key in a table of a power of two sets. The bits of an x such
// as 20.5 are mostly zeros: all of them are mixed into the low ones that pick
// the set.
size_t VerticalKeepSet(uint64_t key, size_t setCount)
{
    key ^= key >> 30;
    key *= 0xBF58476D1CE4E5B9ull;
    key ^= key >> 27;
    key *= 0x94D049BB133111EBull;
    key ^= key >> 31;
    return size_t(key) & (setCount - 1);
}

uint64_t VerticalKeepBits(double v)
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
    keep.m_serial = serial;
    return keep;
}

void CVerticalKeep::ReleaseThread()
{
    CVerticalKeep& keep = t_keep;
    keep.m_serial = 0;
    keep.m_sets.reset();
    keep.m_last.reset();
}

CVerticalKeep::Vertical& CVerticalKeep::At(double x)
{
    if (!m_sets) {
        m_sets = std::make_unique<Set[]>(kSets);
        m_last = std::make_unique<uint8_t[]>(kSets);
    }
    const uint64_t key = VerticalKeepBits(x);
    const size_t s = VerticalKeepSet(key, kSets);
    Set& set = m_sets[s];
    for (int w = 0; w < 2; ++w) {
        Vertical& v = set.way[w];
        if (v.key == key && v.serial == m_serial) {
            m_last[s] = uint8_t(w);
            return v;
        }
    }
    // Entries of an earlier search (serials are never 0) go first.
    int w = 1 - m_last[s];
    if (set.way[0].serial != m_serial)
        w = 0;
    else if (set.way[1].serial != m_serial)
        w = 1;
    m_last[s] = uint8_t(w);
    Vertical& v = set.way[w];
    v.key = key;
    v.serial = m_serial;
    v.hasTop = v.hasGround = v.hasCrossings = false;
    v.soakLine = nullptr;
    v.count = 0;
    v.blocks = 0;
    return v;
}

bool CVerticalKeep::FindBlock(const Vertical& v, double y, int& block)
{
    const uint64_t key = VerticalKeepBits(y);
    for (int i = 0; i < v.blocks; ++i) {
        if (VerticalKeepBits(v.blockY[i]) == key) {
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
