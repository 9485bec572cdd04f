#pragma once
// CBlockIndex: the bounding boxes of a block list and its vertical extent,
// made once before a circle search so that the profiles and block look-ups
// of the search test only the blocks a point or a vertical line can meet.
// The answers are those of the lists' own operations.
#include "geometry/DPoint.h"

#include <vector>

class CSpBlock;
class CSpBlockArray;

class CBlockIndex
{
public:
    explicit CBlockIndex(const CSpBlockArray& blocks);

    double Top() const { return m_top; }
    double Bottom() const { return m_bottom; }
    bool HasBlocks() const { return m_hasBlocks; }
    // As CSpBlockArray::IsInslide.
    int IsInslide(CDPointM p) const;
    // As CSpBlockArray::GetBlock by point.
    CSpBlock* GetBlock(CDPointM p) const;
    // The crossings of the vertical line at x over the list's extent with
    // every block, block by block, as the profile collects them.
    void CrossVertical(double x, std::vector<double>& ys) const;

private:
    struct Box
    {
        CSpBlock* block;
        double x0, x1, y0, y1;
    };
    std::vector<Box> m_boxes;
    double m_top = 0;
    double m_bottom = 0;
    bool m_hasBlocks = false;
};
