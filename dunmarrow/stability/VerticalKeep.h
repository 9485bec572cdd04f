#pragma once
// CVerticalKeep: what a vertical of the section at x holds apart from the
// slip line: the ground's elevations, the seepage line's, the crossings of
// the blocks and the blocks met between them. The slices of a search come
// back to the same x again and again (block vertices and the width steps
// from them), so each thread keeps what it found for one search by the exact
// bits of x: a kept answer is the one the look-up gave for the same input.
// Most x of a search are met by one circle only, so the keep is a small
// table of fixed size that stays in the cache: a new x takes the place of
// the one its slot met least recently.
#include "geometry/CommonFunc.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

class CDPolyString;

class CVerticalKeep
{
public:
    static constexpr int kBlocks = 4;
    // A vertical with more crossings keeps none of them.
    static constexpr int kCrossings = 14;

    struct Vertical
    {
        double top = BLANK_DOUBLE; // CDPolyM::GetYmax of the ground
        double ground = BLANK_DOUBLE; // CDPolyM::GetY of the ground
        double soak = BLANK_DOUBLE; // of soakLine
        const CDPolyString* soakLine = nullptr;
        bool hasTop = false;
        bool hasGround = false;
        bool hasCrossings = false;
        // The crossings are the profile's levels down to any slip line: those
        // not above the ground's top and the seepage line's, highest first,
        // a finite level met twice once.
        bool sorted = false;
        uint8_t count = 0; // crossings kept
        int blocks = 0; // the blocks found at the heights blockY
        // The block index's number of the slab of x, or 0: the guesses of
        // the blocks of the layers go by it.
        uint32_t slab = 0;
        double blockY[kBlocks] = {};
        int block[kBlocks] = {};
        double crossings[kCrossings] = {}; // of the blocks, both terrains one after the other
        const CDPolyString* levelsSoakLine = nullptr; // whose level the sorted crossings hold
        // Sorted: a bound above every crossing left out of them (the edges
        // below the first slip line met at the vertical, in the index's
        // order), or minus infinity: they serve a slip line above it.
        double levelsFloor = 0;
        int levelBlock[kCrossings] = {}; // sorted: the block below level i, or kUnknownBlock
        // Sorted: what the profile takes for the layer below level i, its
        // block's key or CSliceHeight::kEmpty, or kNoLayer for a layer too
        // thin to take; kUnknownBlock until a profile has found it.
        int levelKey[kCrossings] = {};
    };
    static constexpr int kUnknownBlock = -3;
    static constexpr int kNoLayer = -4;

    // This thread's keep for the search with the serial; another serial
    // starts it afresh. Inline: a search asks it for every profile.
    static CVerticalKeep& ForThread(uint64_t serial)
    {
        CVerticalKeep* keep = s_threadMet;
        if (!keep) [[unlikely]]
            keep = MeetThread();
        keep->m_serial = serial;
        return *keep;
    }
    // Frees what this thread keeps.
    static void ReleaseThread();

    // The vertical at x; valid until the next call. Inline where it is
    // kept: a search asks it for every profile.
    Vertical& At(double x)
    {
        const uint64_t key = std::bit_cast<uint64_t>(x);
        const size_t s = SetOf(key);
        if (m_sets) [[likely]] {
            const Tag* tags = &m_tags[2 * s];
            for (int w = 0; w < 2; ++w) {
                if (tags[w].key == key && tags[w].serial == m_serial) {
                    m_last[s] = uint8_t(w);
                    return m_sets[s].way[w];
                }
            }
        }
        return Miss(key, s);
    }
    // Starts loading the entry that At(x) will give, kept or to be made, so
    // that a caller who knows its next x's has it at hand when it asks.
    // Changes nothing that At reads.
    void Prefetch(double x) const
    {
        if (!m_sets) [[unlikely]]
            return;
        const uint64_t key = std::bit_cast<uint64_t>(x);
        const size_t s = SetOf(key);
        const char* v = reinterpret_cast<const char*>(&m_sets[s].way[WayOf(key, s)]);
        for (size_t line = 0; line < sizeof(Vertical); line += 64)
            __builtin_prefetch(v + line);
        __builtin_prefetch(v + sizeof(Vertical) - 1);
    }
    // The block kept for the height y at the vertical, or false.
    static bool FindBlock(const Vertical& v, double y, int& block);
    static void KeepBlock(Vertical& v, double y, int block);
    // Keeps the crossings of the blocks at the vertical: as the sorted levels
    // when the profile's sort of any of them gives their plain order (no two
    // closer than its tolerance unless bit-equal), else as they are, else
    // (too many) not at all. A profile with a base level has no sorted levels.
    static void KeepCrossings(Vertical& v, const std::vector<double>& crossings, double top, double soak,
        const CDPolyString* soakLine, bool withBaseLevel);
    // The sorted levels alone, from the crossings in any order, for a profile
    // without a base level: false, with nothing kept, where they are not
    // kept sorted. floor is the crossings' levelsFloor.
    static bool KeepSortedLevels(Vertical& v, const double* crossings, size_t count, double top, double soak,
        const CDPolyString* soakLine, double floor);

private:
    // Sets of two entries; the flag of a set names the entry met last. 512
    // sets of two 336-byte entries, about 344 KB, and their tags, 16 KB: a
    // search meets some 73,000 x, most of them once, and a larger table, one
    // that no longer stays in the core's own cache with the slices beside
    // it, spends more time waiting for memory than the answers it keeps save
    // (measured on the levee search).
    static constexpr int kSetBits = 9;
    static constexpr int kSets = 1 << kSetBits;
    struct Set
    {
        Vertical way[2];
    };
    // What an entry is kept for: the bits of its x and the search it
    // belongs to. The tags of all sets lie together apart from the entries,
    // so a look-up that finds no entry of its x touches none.
    struct Tag
    {
        uint64_t key = 0;
        uint64_t serial = 0; // never 0 for a kept entry
    };

    // The set of a key. The bits of an x such as 20.5 are mostly zeros: a
    // product carries every bit of the key into the high ones that pick it.
    static size_t SetOf(uint64_t key) { return size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kSetBits)); }
    // The way of set s that At gives key: the one that keeps it, else the
    // one Miss makes it in (an earlier search's entries go first, then the
    // one met less recently).
    int WayOf(uint64_t key, size_t s) const
    {
        const Tag* tags = &m_tags[2 * s];
        for (int w = 0; w < 2; ++w)
            if (tags[w].key == key && tags[w].serial == m_serial)
                return w;
        if (tags[0].serial != m_serial)
            return 0;
        if (tags[1].serial != m_serial)
            return 1;
        return 1 - m_last[s];
    }
    // At for an x not kept in its set s.
    Vertical& Miss(uint64_t key, size_t s);

    // The thread's keep once met: a plain pointer is read without the guard
    // that the keep's first use on the thread needs.
    [[gnu::tls_model("initial-exec")]] static inline thread_local CVerticalKeep* s_threadMet = nullptr;
    // The first use on the thread, apart: the common way saves no registers for it.
    [[gnu::noinline]] static CVerticalKeep* MeetThread();

    uint64_t m_serial = 0;
    std::unique_ptr<Set[]> m_sets;
    std::unique_ptr<Tag[]> m_tags; // two for each set
    std::unique_ptr<uint8_t[]> m_last;
};
