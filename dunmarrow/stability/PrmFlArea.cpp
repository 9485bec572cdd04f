/*
 * Keeps the division lines of a section and derives the FL areas from them. Lines are added,
 * inserted, deleted or rebuilt first, DisableFlLine then switches off pieces in blocks marked
 * non-liquid, and CreateFlArea builds areaBlocks from the result. Changing a single line does not
 * touch areaBlocks, so CreateFlArea has to run again before the areas fit the new lines.
 */
#include "stability/PrmFlArea.h"

#include "framework/Archive.h"
#include "geometry/DivideFlArea.h"

#include <memory>
#include <vector>

void CPrmFlArea::Store(CArchive& ar, long version) const
{
    lines.Store(ar, version);
    areaBlocks.Store(ar, version);
}

void CPrmFlArea::Load(CArchive& ar, long version)
{
    CPrmFlArea read;
    read.lines.Load(ar, version);
    read.areaBlocks.Load(ar, version);
    // Both parts have been read by now, so the old content can go; the elements are then moved,
    // not copied, out of the temporary.
    Init();
    for (auto& line : read.lines.RemoveAll(false))
        lines.Add(std::move(line));
    for (auto& block : read.areaBlocks.RemoveAll(false))
        areaBlocks.Add(std::move(block));
}

void CPrmFlArea::Copy(const CPrmFlArea* other)
{
    if (other == this)
        return;
    lines.Copy(&other->lines);
    areaBlocks.Copy(&other->areaBlocks);
}

bool CPrmFlArea::IsSame(const CPrmFlArea* other) const
{
    return lines.IsSame(&other->lines) && areaBlocks.IsSame(&other->areaBlocks);
}

bool CPrmFlArea::AddFlXPos(double x, double top, double bottom, const CDPolyMArray& polygons)
{
    auto line = std::make_unique<CPrmFlXPos>();
    // A line with fewer than two crossings forms no piece and is freed here; one too near to an
    // existing line is turned down by AddFlX.
    if (!line->SetFlXPos(x, top, bottom, polygons))
        return false;
    return lines.AddFlX(std::move(line));
}

bool CPrmFlArea::InsertFlXPos(int index, double x, double top, double bottom, const CDPolyMArray& polygons)
{
    auto line = std::make_unique<CPrmFlXPos>();
    if (!line->SetFlXPos(x, top, bottom, polygons))
        return false;
    return lines.InsertAtFlX(index, std::move(line));
}

void CPrmFlArea::DelFlXPos(int index)
{
    if (index >= 0 && index < lines.GetSize())
        lines.RemoveAt(index);
}

int CPrmFlArea::IsEdtFlXPos(double, double, double, CDPointM*) const { return -1; }

bool CPrmFlArea::EdtFlXPos(double px, double py, double tolerance)
{
    const int i = IsEdtFlXPos(px, py, tolerance, nullptr);
    if (i < 0 || i >= lines.GetSize())
        return false;
    lines.GetAt(i)->ResetLine();
    return true;
}

bool CPrmFlArea::IsDelLine(double px, double py, double tolerance, CDPointM* out) const
{
    for (const auto& line : lines) {
        if (line->IsDelLine(px, py, tolerance) >= 0) {
            if (out)
                *out = line->handlePoint;
            return true;
        }
    }
    if (out)
        out->Init();
    return false;
}

bool CPrmFlArea::DelLine(double px, double py, double tolerance)
{
    for (const auto& line : lines)
        if (line->DelLine(px, py, tolerance))
            return true;
    return false;
}

void CPrmFlArea::DisableFlLine(const CSpBlockArray& blocks)
{
    for (const auto& line : lines) {
        for (int k = 0; k < line->pieces.GetSize(); ++k) {
            CDPolyM* piece = line->pieces.GetAt(k);
            if (piece->GetSize() != 2)
                continue;
            const CDPointM a = piece->GetPoint(0), b = piece->GetPoint(1);
            // The middle is tested because the ends of a piece lie on polygon edges: a piece from
            // (10, 2) to (10, 6) is judged at (10, 4). Pieces are only switched off here, never on
            // again.
            if (IsDisableBlock(CDPointM((a.x + b.x) / 2, (a.y + b.y) / 2), blocks))
                piece->m_nUse = 1;
        }
    }
}

bool CPrmFlArea::IsDisableBlock(CDPointM p, const CSpBlockArray& blocks)
{
    for (const auto& block : blocks)
        if (block->stratumProp.nonLiquid == 1 && block->IsInside(p))
            return true;
    return false;
}

bool CPrmFlArea::CreateFlArea(const CSpBlockArray& blocks)
{
    areaBlocks.Init();
    // The number of lines decides, not their markers: lines whose pieces are all switched off
    // still go through DivideFlArea. Without lines, the blocks with nonLiquid 0 serve as the areas
    // undivided.
    if (lines.GetSize() > 0) {
        DivideFlArea(areaBlocks, blocks, lines);
        return true;
    }
    for (const auto& block : blocks)
        if (block->stratumProp.nonLiquid == 0)
            areaBlocks.AddBlock(block.get());
    return true;
}

bool CPrmFlArea::RefreshFlXPos(double top, double bottom, const CDPolyMArray& polygons)
{
    std::vector<double> xs;
    // The x values are saved first because lines.Init frees the lines. Rebuilt pieces start with
    // marker 0, so pieces switched off before divide again until they are switched off anew.
    for (const auto& line : lines)
        xs.push_back(line->x);
    lines.Init();
    for (double x : xs)
        AddFlXPos(x, top, bottom, polygons);
    return true;
}
