#include "stability/VerticalKeep.h"

#include "geometry/DPolyString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::vector<uint64_t> VerticalKeepBitsOf(const double* v, int n)
{
    std::vector<uint64_t> bits;
    for (int i = 0; i < n; ++i)
        bits.push_back(std::bit_cast<uint64_t>(v[i]));
    return bits;
}

std::vector<uint64_t> VerticalKeepBitsOf(const std::vector<double>& v)
{
    return VerticalKeepBitsOf(v.data(), int(v.size()));
}

} // namespace

// A vertical keeps its levels sorted only where the profile's sort of any
// part of them gives their plain order: every level not above the top and
// the seepage line's, highest first, a finite level met twice once (two
// blocks' edges there). Levels that sort apart from the plain
// order (closer than the sort's tolerance, a zero beside a negative zero), a
// base level or too many keep the crossings as they came or nothing.
TEST(VerticalKeep, KeepsSortedLevelsOnlyInTheirPlainOrder)
{
    const double nan = std::nan("");
    const double blank = BLANK_DOUBLE;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> many;
    for (int i = 0; i < 15; ++i)
        many.push_back(-i);
    std::vector<double> manyAbove = many;
    manyAbove.insert(manyAbove.end(), {7, 8, 9});
    enum Kept { kNone, kAsCame, kSorted };
    struct Case
    {
        const char* name;
        std::vector<double> crossings;
        double top, soak;
        bool withBaseLevel;
        Kept kept;
        std::vector<double> levels; // when sorted
    };
    const Case cases[] = {
        {"apart, with the seepage line", {-3, 0, -8, 2.5, 7}, 6, -1, false, kSorted, {2.5, 0, -1, -3, -8}},
        {"at the top and just above", {6 + 1e-14, 6 + 1e-12, 1}, 6, blank, false, kSorted, {6 + 1e-14, 1}},
        {"seepage line at the top", {1}, 6, 6 - 1e-14, false, kSorted, {1}},
        {"the same number twice", {0, -3, 0}, 6, blank, false, kSorted, {0, -3}},
        {"the same number twice in order", {0, 0, -3, -3, -3}, 6, blank, false, kSorted, {0, -3}},
        {"infinite levels twice", {1, -inf, -inf}, 6, blank, false, kSorted, {1, -inf, -inf}},
        {"a NaN is never taken", {1, nan, -2}, 6, blank, false, kSorted, {1, -2}},
        {"closer than the tolerance", {0, -3, 5e-14}, 6, blank, false, kAsCame, {}},
        {"the seepage line too close", {-1 + 5e-14}, 6, -1, false, kAsCame, {}},
        {"the seepage line on a level", {0, -1, -3}, 6, -1, false, kSorted, {0, -1, -3}},
        {"in order, two closer than the tolerance", {1, 5e-14, 0}, 6, blank, false, kAsCame, {}},
        {"the seepage line between two too close", {5e-14, 0}, 6, 2.5e-14, false, kAsCame, {}},
        {"zero and negative zero", {0.0, -0.0}, 6, blank, false, kAsCame, {}},
        {"with a base level", {-3, 0}, 6, blank, true, kAsCame, {}},
        {"too many", many, 6, blank, false, kNone, {}},
        {"too many, but not below the top", manyAbove, -1.5, blank, false, kSorted,
            {-2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14}},
    };
    const CDPolyString soakLine;
    const CDPolyString* line = &soakLine; // only its address is kept
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVerticalKeep::Vertical v;
        v.sorted = true; // what an earlier vertical in the slot left
        CVerticalKeep::KeepCrossings(v, c.crossings, c.top, c.soak, line, c.withBaseLevel);
        EXPECT_EQ(v.hasCrossings, c.kept != kNone);
        EXPECT_EQ(v.sorted, c.kept == kSorted);
        if (c.kept == kSorted) {
            EXPECT_EQ(VerticalKeepBitsOf(v.crossings, v.count), VerticalKeepBitsOf(c.levels));
            EXPECT_EQ(v.levelsSoakLine, line);
            for (int i = 0; i < v.count; ++i) {
                EXPECT_EQ(v.levelBlock[i], CVerticalKeep::kUnknownBlock);
                EXPECT_EQ(v.levelKey[i], CVerticalKeep::kUnknownBlock);
            }
        } else if (c.kept == kAsCame) {
            EXPECT_EQ(VerticalKeepBitsOf(v.crossings, v.count), VerticalKeepBitsOf(c.crossings));
        }
        // The sorted levels alone, from the crossings in any order, are the same.
        if (c.withBaseLevel)
            continue;
        const std::vector<double> reversed(c.crossings.rbegin(), c.crossings.rend());
        for (const std::vector<double>* order : {&c.crossings, &reversed}) {
            CVerticalKeep::Vertical w;
            w.sorted = w.hasCrossings = true;
            EXPECT_EQ(CVerticalKeep::KeepSortedLevels(w, order->data(), order->size(), c.top, c.soak, line,
                          -std::numeric_limits<double>::infinity()),
                c.kept == kSorted);
            EXPECT_EQ(w.sorted, c.kept == kSorted);
            EXPECT_EQ(w.hasCrossings, c.kept == kSorted);
            if (c.kept == kSorted) {
                EXPECT_EQ(VerticalKeepBitsOf(w.crossings, w.count), VerticalKeepBitsOf(c.levels));
            }
        }
    }
}

// What At gives for an x is the entry kept for that x or a fresh one, never
// another x's: each fresh entry is marked with its x, and a run of x's with
// repeats (more x than the table has sets) checks every answer. Asking ahead
// changes no answer, the x just met is always kept, and a new search starts
// with nothing kept.
TEST(VerticalKeep, GivesOnlyTheEntryOfItsOwnX)
{
    std::vector<double> xs;
    uint64_t state = 12345;
    for (int i = 0; i < 6000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // 1,500 distinct x on a 0.05 grid, as slice boundaries repeat.
        xs.push_back(double(state >> 33 & 1023) * 0.05 + double(state >> 50 & 1) * 51.2);
    }
    auto run = [&](uint64_t serial, bool ahead) {
        std::vector<bool> kept;
        for (size_t i = 0; i < xs.size(); ++i) {
            CVerticalKeep& keep = CVerticalKeep::ForThread(serial);
            if (ahead && i + 2 < xs.size())
                keep.Prefetch(xs[i + 2]);
            CVerticalKeep::Vertical& v = keep.At(xs[i]);
            kept.push_back(v.hasTop);
            if (v.hasTop) {
                EXPECT_EQ(std::bit_cast<uint64_t>(v.top), std::bit_cast<uint64_t>(xs[i])) << i;
            } else {
                v.top = xs[i];
                v.hasTop = true;
            }
            EXPECT_TRUE(CVerticalKeep::ForThread(serial).At(xs[i]).hasTop);
        }
        return kept;
    };
    const std::vector<bool> plain = run(uint64_t(1) << 40, false);
    EXPECT_FALSE(plain.front());
    EXPECT_NE(std::count(plain.begin(), plain.end(), true), 0);
    EXPECT_EQ(run((uint64_t(1) << 40) + 1, true), plain);
    CVerticalKeep::ReleaseThread();
}
