#include "stability/VerticalKeep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

uint64_t VerticalKeepBits(double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

[[gnu::tls_model("initial-exec")]] thread_local CVerticalKeep t_keep;

} // namespace

CVerticalKeep* CVerticalKeep::MeetThread()
{
    s_threadMet = &t_keep;
    return s_threadMet;
}

void CVerticalKeep::ReleaseThread()
{
    CVerticalKeep& keep = t_keep;
    keep.m_serial = 0;
    keep.m_sets.reset();
    keep.m_tags.reset();
    keep.m_last.reset();
}

CVerticalKeep::Vertical& CVerticalKeep::Miss(uint64_t key, size_t s)
{
    if (!m_sets) {
        m_sets = std::make_unique<Set[]>(kSets);
        m_tags = std::make_unique<Tag[]>(2 * size_t(kSets));
        m_last = std::make_unique<uint8_t[]>(kSets);
    }
    const int w = WayOf(key, s);
    m_last[s] = uint8_t(w);
    m_tags[2 * s + size_t(w)] = Tag {key, m_serial};
    Vertical& v = m_sets[s].way[w];
    v.hasTop = v.hasGround = v.hasCrossings = v.sorted = false;
    v.soakLine = nullptr;
    v.count = 0;
    v.blocks = 0;
    v.slab = 0;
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

namespace {

// Whether two neighbouring levels, highest first, are in the order the
// pairwise swaps of the profile's sort, with their tolerance, give: apart by
// more than the tolerance or the same number bit for bit.
bool VerticalKeepPlainPair(double upper, double lower)
{
    return upper > lower + 1e-13 || std::bit_cast<uint64_t>(upper) == std::bit_cast<uint64_t>(lower);
}

// Whether two neighbouring levels are one: the same finite number bit for
// bit. A profile's test of the layer between them, their difference below
// its tolerance, holds for such a pair only where they are in plain order.
bool VerticalKeepSameLevel(double upper, double lower)
{
    return std::bit_cast<uint64_t>(upper) == std::bit_cast<uint64_t>(lower) && std::isfinite(upper);
}

} // namespace

bool CVerticalKeep::KeepSortedLevels(Vertical& v, const double* crossings, size_t count, double top, double soak,
    const CDPolyString* soakLine, double floor)
{
    v.sorted = false;
    v.hasCrossings = false;
    // The levels a profile takes whatever its slip line, by its own tests,
    // put in descending order: mostly given so, else sorted by insertion (a
    // few). A NaN is never taken. The order is plain when every neighbour
    // passes the sort's test; any part of the levels then too. Levels that
    // compare equal are then the same number, so the order the crossings
    // come in changes nothing. A negative zero beside a zero is no plain
    // order; a level put between two that are not plain leaves a pair that
    // is not either. A profile takes no layer between two equal levels and
    // the same number from either, so a finite level met again (where the
    // edges of two blocks meet) is kept once.
    double* levels = v.crossings;
    size_t n = 0;
    bool plain = true;
    const double highest = top + 1e-13;
    for (size_t k = 0; k < count; ++k) {
        const double y = crossings[k];
        if (!(y <= highest))
            continue;
        if (n > 0) {
            const double above = levels[n - 1];
            if (VerticalKeepSameLevel(above, y))
                continue;
            plain = plain && VerticalKeepPlainPair(above, y);
        }
        if (n == size_t(kCrossings))
            return false;
        levels[n++] = y;
    }
    auto insert = [&](size_t i) {
        const double y = levels[i];
        for (; i > 0 && levels[i - 1] < y; --i)
            levels[i] = levels[i - 1];
        levels[i] = y;
        return i;
    };
    // Takes the level at i out.
    auto remove = [&](size_t i) {
        std::copy(levels + i + 1, levels + n, levels + i);
        --n;
    };
    // A plain order is descending: only levels in no plain order are looked
    // at for their order.
    bool ordered = true;
    if (!plain)
        for (size_t i = 1; i < n && ordered; ++i)
            ordered = !(levels[i - 1] < levels[i]);
    if (!ordered) {
        for (size_t i = 1; i < n; ++i)
            insert(i);
        plain = true;
        for (size_t i = 1; i < n && plain; ++i)
            plain = VerticalKeepPlainPair(levels[i - 1], levels[i]);
        for (size_t i = n; i-- > 1;)
            if (VerticalKeepSameLevel(levels[i - 1], levels[i]))
                remove(i);
    }
    if (!plain)
        return false;
    if (IsValidValue(soak) && soak < top - 1e-13) {
        if (n == size_t(kCrossings))
            return false;
        levels[n] = soak;
        const size_t at = insert(n++);
        if ((at > 0 && !VerticalKeepPlainPair(levels[at - 1], soak))
            || (at + 1 < n && !VerticalKeepPlainPair(soak, levels[at + 1])))
            return false;
        // A level below the soak's is less than it.
        if (at > 0 && VerticalKeepSameLevel(levels[at - 1], soak))
            remove(at);
    }
    // All of them, a fixed number, whatever the count.
    std::fill(v.levelBlock, v.levelBlock + kCrossings, kUnknownBlock);
    std::fill(v.levelKey, v.levelKey + kCrossings, kUnknownBlock);
    v.count = uint8_t(n);
    v.levelsSoakLine = soakLine;
    v.levelsFloor = floor;
    v.sorted = true;
    v.hasCrossings = true;
    return true;
}

void CVerticalKeep::KeepCrossings(Vertical& v, const std::vector<double>& crossings, double top, double soak,
    const CDPolyString* soakLine, bool withBaseLevel)
{
    v.sorted = false;
    v.hasCrossings = false;
    if (!withBaseLevel
        && KeepSortedLevels(
            v, crossings.data(), crossings.size(), top, soak, soakLine, -std::numeric_limits<double>::infinity()))
        return;
    if (crossings.size() <= size_t(kCrossings)) {
        std::copy(crossings.begin(), crossings.end(), v.crossings);
        v.count = uint8_t(crossings.size());
        v.hasCrossings = true;
    }
}
