#include "stability/BlockIndex.h"

#include "stability/SpBlock.h"

#include <algorithm>

namespace {

// Far beyond the 1e-9 of the ring tests, far below any block size.
constexpr double kMargin = 1e-6;

} // namespace

CBlockIndex::CBlockIndex(const CSpBlockArray& blocks)
{
    CDPointM l, r, t, b;
    blocks.GetRangePoint(l, r, t, b);
    m_hasBlocks = t.IsValid();
    m_top = t.y;
    m_bottom = b.y;
    for (const auto& block : blocks) {
        Box box {block.get(), 0, 0, 0, 0};
        bool first = true;
        auto take = [&](const CDPolyM& ring) {
            for (int i = 0; i < ring.GetSize(); ++i) {
                const CDPointM p = ring.GetPoint(i);
                if (!p.IsValid())
                    continue;
                if (first) {
                    box.x0 = box.x1 = p.x;
                    box.y0 = box.y1 = p.y;
                    first = false;
                }
                box.x0 = std::min(box.x0, p.x);
                box.x1 = std::max(box.x1, p.x);
                box.y0 = std::min(box.y0, p.y);
                box.y1 = std::max(box.y1, p.y);
            }
        };
        take(*block);
        for (int i = 0; i < block->innerRings.GetSize(); ++i)
            take(*block->innerRings.GetAt(i));
        if (first) { // no vertex: never met
            box.x0 = box.y0 = 1;
            box.x1 = box.y1 = -1;
        }
        m_boxes.push_back(box);
    }
}

int CBlockIndex::IsInslide(CDPointM p) const
{
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const Box& b = m_boxes[i];
        if (p.x < b.x0 - kMargin || p.x > b.x1 + kMargin || p.y < b.y0 - kMargin || p.y > b.y1 + kMargin)
            continue;
        if (b.block->IsInside(p))
            return int(i);
    }
    return -1;
}

CSpBlock* CBlockIndex::GetBlock(CDPointM p) const
{
    if (!p.IsValid())
        return nullptr;
    const int i = IsInslide(p);
    return i < 0 ? nullptr : m_boxes[size_t(i)].block;
}

void CBlockIndex::CrossVertical(double x, std::vector<double>& ys) const
{
    if (!m_hasBlocks)
        return;
    for (const Box& b : m_boxes) {
        if (x < b.x0 - kMargin || x > b.x1 + kMargin)
            continue;
        b.block->GetCrossPointVertical(x, m_top + 1, m_bottom - 1, ys);
    }
}
