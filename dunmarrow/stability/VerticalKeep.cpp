#include "stability/VerticalKeep.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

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
// The thread's keep once met: a plain pointer is read without the guard
// that the keep's first use on the thread needs, once per profile.
[[gnu::tls_model("initial-exec")]] thread_local CVerticalKeep* t_keepMet = nullptr;

// The first use on the thread, apart: the common way saves no registers for it.
[[gnu::noinline]] CVerticalKeep* VerticalKeepMeet()
{
    t_keepMet = &t_keep;
    return t_keepMet;
}

} // namespace

CVerticalKeep& CVerticalKeep::ForThread(uint64_t serial)
{
    CVerticalKeep* keep = t_keepMet;
    if (!keep) [[unlikely]]
        keep = VerticalKeepMeet();
    keep->m_serial = serial;
    return *keep;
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
    v.hasTop = v.hasGround = v.hasCrossings = v.sorted = false;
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

void CVerticalKeep::KeepCrossings(Vertical& v, const std::vector<double>& crossings, double top, double soak,
    const CDPolyString* soakLine, bool withBaseLevel)
{
    v.sorted = false;
    v.hasCrossings = false;
    if (!withBaseLevel) {
        // The levels a profile takes whatever its slip line, by its own tests.
        // Put in descending order as they come (a few, so by insertion, and
        // the blocks mostly give them from the top); a NaN is never taken and
        // a negative zero beside a zero is no plain order.
        double* levels = v.crossings;
        size_t n = 0;
        bool fits = true;
        auto add = [&](double y) {
            if (n == size_t(kCrossings)) {
                fits = false;
                return;
            }
            size_t i = n++;
            for (; i > 0 && levels[i - 1] < y; --i)
                levels[i] = levels[i - 1];
            levels[i] = y;
        };
        for (double y : crossings)
            if (fits && y <= top + 1e-13)
                add(y);
        if (fits && IsValidValue(soak) && soak < top - 1e-13)
            add(soak);
        if (fits) {
            // The pairwise swaps of the profile's sort, with their tolerance,
            // give this order when every neighbour passes their test or is
            // the same number bit for bit; any part of the levels then too.
            bool plain = true;
            for (size_t i = 1; i < n && plain; ++i)
                plain = levels[i - 1] > levels[i] + 1e-13
                    || std::bit_cast<uint64_t>(levels[i - 1]) == std::bit_cast<uint64_t>(levels[i]);
            if (plain) {
                std::fill(v.levelBlock, v.levelBlock + n, kUnknownBlock);
                std::fill(v.levelKey, v.levelKey + n, kUnknownBlock);
                v.count = uint8_t(n);
                v.levelsSoakLine = soakLine;
                v.sorted = true;
                v.hasCrossings = true;
                return;
            }
        }
    }
    if (crossings.size() <= size_t(kCrossings)) {
        std::copy(crossings.begin(), crossings.end(), v.crossings);
        v.count = uint8_t(crossings.size());
        v.hasCrossings = true;
    }
}
