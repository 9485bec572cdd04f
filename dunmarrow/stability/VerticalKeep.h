#pragma once
// CVerticalKeep: what a vertical of the section at x holds apart from the
// slip line: the ground's elevations, the seepage line's, the crossings of
// the blocks and the blocks met between them. The slices of a search come
// back to the same x again and again (block vertices and the width steps
// from them), so each thread keeps what it found for one search by the exact
// bits of x: a kept answer is the one the look-up gave for the same input.
#include "geometry/CommonFunc.h"

#include <cstdint>
#include <vector>

class CDPolyString;

class CVerticalKeep
{
public:
    static constexpr int kBlocks = 4;

    struct Vertical
    {
        double top = BLANK_DOUBLE; // CDPolyM::GetYmax of the ground
        double ground = BLANK_DOUBLE; // CDPolyM::GetY of the ground
        double soak = BLANK_DOUBLE; // of soakLine
        const CDPolyString* soakLine = nullptr;
        uint32_t first = 0; // the crossings of the blocks, in Crossings()
        uint32_t count = 0;
        bool hasTop = false;
        bool hasGround = false;
        bool hasCrossings = false;
        int blocks = 0; // the blocks found at the heights blockY
        double blockY[kBlocks] = {};
        int block[kBlocks] = {};
    };

    // This thread's keep for the search with the serial; another serial
    // starts it afresh.
    static CVerticalKeep& ForThread(uint64_t serial);
    // Frees what this thread keeps.
    static void ReleaseThread();

    // The vertical at x; valid until the next call.
    Vertical& At(double x);
    std::vector<double>& Crossings() { return m_crossings; }
    // The block kept for the height y at the vertical, or false.
    static bool FindBlock(const Vertical& v, double y, int& block);
    static void KeepBlock(Vertical& v, double y, int block);

private:
    // An open-addressed table of the x seen: each slot holds the bits of an
    // x and one more than the index of its vertical (0: a free slot).
    struct Slot
    {
        uint64_t key;
        uint32_t index;
    };
    void Clear();
    void Grow();

    uint64_t m_serial = 0;
    std::vector<Slot> m_slots;
    std::vector<Vertical> m_verticals;
    std::vector<double> m_crossings;
};
