#include "stability/VerticalKeep.h"

#include <cstring>

namespace {

// A search meets some ten thousand different x; beyond this the keep starts again.
constexpr size_t kKeep = 1 << 16;
// The table starts with this many slots and doubles when half of them are taken.
constexpr size_t kFirstSlots = 1 << 10;

// The slot where the probe for a key starts, in a table of a power of two
// slots. The bits of an x such as 20.5 are mostly zeros: all of them are
// mixed into the low ones that pick the slot.
size_t VerticalKeepHome(uint64_t key, size_t slotCount)
{
    key ^= key >> 30;
    key *= 0xBF58476D1CE4E5B9ull;
    key ^= key >> 27;
    key *= 0x94D049BB133111EBull;
    key ^= key >> 31;
    return size_t(key) & (slotCount - 1);
}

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
        keep.Clear();
    }
    return keep;
}

void CVerticalKeep::ReleaseThread()
{
    CVerticalKeep& keep = t_keep;
    keep.m_serial = 0;
    std::vector<Slot>().swap(keep.m_slots);
    std::vector<Vertical>().swap(keep.m_verticals);
    std::vector<double>().swap(keep.m_crossings);
}

void CVerticalKeep::Clear()
{
    for (Slot& slot : m_slots)
        slot.index = 0;
    m_verticals.clear();
    m_crossings.clear();
}

void CVerticalKeep::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot {0, 0});
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.index == 0)
            continue;
        size_t i = VerticalKeepHome(slot.key, m_slots.size());
        while (m_slots[i].index != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

CVerticalKeep::Vertical& CVerticalKeep::At(double x)
{
    const uint64_t key = Bits(x);
    if (m_slots.empty())
        Grow();
    size_t mask = m_slots.size() - 1;
    size_t i = VerticalKeepHome(key, m_slots.size());
    for (; m_slots[i].index != 0; i = (i + 1) & mask)
        if (m_slots[i].key == key)
            return m_verticals[m_slots[i].index - 1];
    if (m_verticals.size() >= kKeep) {
        Clear();
        i = VerticalKeepHome(key, m_slots.size());
    } else if (2 * (m_verticals.size() + 1) > m_slots.size()) {
        Grow();
        mask = m_slots.size() - 1;
        i = VerticalKeepHome(key, m_slots.size());
        while (m_slots[i].index != 0)
            i = (i + 1) & mask;
    }
    m_verticals.emplace_back();
    m_slots[i] = Slot {key, uint32_t(m_verticals.size())};
    return m_verticals.back();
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
