/*
 * Turns the ground and stratum lines of a cross-section into closed blocks and draws the section
 * in its various views. CreatePolygon rebuilds the blocks from the lines and hands the properties
 * of the old blocks on to the new ones, so it has to run again after the lines change and before
 * the blocks are drawn. The drawing methods read that shared section data together with the
 * editing state, which decides what is highlighted, greyed or left out. They put the device
 * context's pens, fonts and colours back for the next one.
 */
#include "stability/PrmSection.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawSetM.h"
#include "geometry/PenScope.h"
#include "geometry/ViewInfo.h"
#include "model/settings/SystemEditConfig.h"

#include <algorithm>
#include <memory>
#include <vector>

void CPrmSection::Init()
{
    bModify = false;
    danmenTikei.Init();
    nFigureMode = 0;
    editFlag1 = editFlag2 = false;
    bFlEdit = false;
    // Selections count from 1, so -1 matches no line; the same holds for flSelBlock.
    flSelLine = -1;
    bFlHide = false;
    editValue2 = -1;
    editFlag3 = false;
    flSelBlock = -1;
    flValueKind = 0;
    bFlMarkToTop = false;
    // The target is compared by address with the section's own lines and loads, so it must not
    // outlive the data reset above.
    editTarget = nullptr;
    editPoly.Init();
}

CDPointM CPrmSection::GetNearPointSimple(CDPointM p) const
{
    CDPointM best = danmenTikei.ground.GetNearPointSimple(p);
    for (const auto& line : danmenTikei.strata) {
        const CDPointM q = line->GetNearPointSimple(p);
        // A stratum line wins only when it is strictly nearer, so at equal distance the ground
        // point stays. The result is invalid if no line offers a point.
        if (q.IsValid() && (!best.IsValid() || q.Dist(p) < best.Dist(p)))
            best = q;
    }
    return best;
}

double CPrmSection::GetEditBottom() const
{
    double bottom = BLANK_DOUBLE;
    auto take = [&](const CDPolyM& line) {
        // Both start blank, so a line that yields no range does not affect the bottom.
        double lo = BLANK_DOUBLE, hi = BLANK_DOUBLE;
        line.GetRangeY(lo, hi);
        if (IsValidValue(lo) && (!IsValidValue(bottom) || lo < bottom))
            bottom = lo;
    };
    take(danmenTikei.ground);
    for (const auto& line : danmenTikei.strata)
        take(*line);
    return bottom;
}

double CPrmSection::GetRecognitionBottom(double gridBottom) const
{
    const double edit = GetEditBottom();
    double groundLow = BLANK_DOUBLE, groundHigh = BLANK_DOUBLE;
    danmenTikei.ground.GetRangeY(groundLow, groundHigh);
    // A whole-metre bottom below a boundary typed at a fraction of a metre
    // would add a thin stratum under it that nobody drew.
    if (IsValidValue(edit) && IsValidValue(groundLow) && edit < groundLow
        && (!IsValidValue(gridBottom) || edit <= gridBottom))
        return edit;
    return RoundDownToPitch(std::min(edit, gridBottom), 1.0);
}

// Makes closed polygons from the lines, gives each the properties of the old block it came from,
// sorts them, and fills in missing IDs and names. Returns false only when there is no ground line;
// when no polygon comes out it returns true and leaves the old blocks in place.
bool CPrmSection::CreatePolygon(double bottom)
{
    CDanmenTikei& t = danmenTikei;
    if (t.ground.GetSize() == 0)
        return false;
    CDPolyMArray terrain;
    terrain.AddNew(&t.ground);
    CDPolyMArray lines;
    for (const auto& line : t.strata)
        lines.AddNew(line.get());
    CDPolyMArray polygons;
    terrain.MakePolygonArrayReal(bottom, &lines, &polygons, 0.01);
    if (polygons.GetSize() == 0)
        return true;

    // The old blocks are compared and marked in this separate array, and the section keeps its own
    // until the new ones are complete.
    CSpBlockArray previous;
    previous.Copy(&t.blocks);
    for (const auto& block : previous)
        block->matched = 0;

    CSpBlockArray blocks;
    for (int i = 0; i < polygons.GetSize(); ++i) {
        CSpBlock* block = blocks.AddNew();
        const CDPolyM* poly = polygons.GetAt(i);
        for (int k = 0; k < poly->GetSize(); ++k)
            block->AddNew(poly->GetPoint(k), poly->GetAt(k)->flag);
        block->CalcInnerPoint();
        // The value 1000 stands for no match yet. A match with old block r is stored as r + 1001,
        // so block 0 gives 1001 and a test for more than 1000 tells the two apart.
        block->sourceIndex = 1000;
        block->containerIndex = 1000;
    }
    const int n = blocks.GetSize();
    // From the top down.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (blocks.GetAt(j)->innerPoint.y - blocks.GetAt(i)->innerPoint.y > 1e-13)
                blocks.Swap(i, j);

    // Several new blocks may come from one old block, as when a new line splits a stratum. The
    // first to take it keeps its ID; the later ones get the same properties with the ID emptied,
    // so that a fresh one is made below and no ID occurs twice. The name is not emptied, so the
    // parts share it.
    auto takeFrom = [](CSpBlock* block, CSpBlock* source, int index) {
        block->stratumProp = source->stratumProp;
        if (source->matched)
            block->stratumProp.uniqueId.Empty();
        block->sourceIndex = index + 1001;
        source->matched = 1;
    };
    // The same shape first.
    for (int i = 0; i < n; ++i) {
        CSpBlock* block = blocks.GetAt(i);
        // Runs before the search by inner point, so that an unchanged block gets its own
        // properties back before a neighbour can claim them.
        const int e = previous.IsSamePolygonExist(block);
        if (e >= 0)
            takeFrom(block, previous.GetAt(e), e);
    }
    // Then the first previous block holding the inner point.
    for (int r = 0; r < previous.GetSize(); ++r) {
        // The old blocks are the outer loop, so where several hold the point the one with the
        // lowest index wins. Blocks matched already are passed over.
        for (int i = 0; i < n; ++i) {
            CSpBlock* block = blocks.GetAt(i);
            if (block->sourceIndex <= 1000 && previous.GetAt(r)->IsInside(block->innerPoint))
                takeFrom(block, previous.GetAt(r), r);
        }
    }
    // And the last one holding it.
    for (int r = previous.GetSize() - 1; r >= 0; --r) {
        // Scans from the end and records the container apart from the source. It serves only to
        // order blocks that share a source.
        for (int i = 0; i < n; ++i) {
            CSpBlock* block = blocks.GetAt(i);
            if (block->containerIndex <= 1000 && previous.GetAt(r)->IsInside(block->innerPoint))
                block->containerIndex = r + 1001;
        }
    }
    // By origin.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Both are fetched anew for each pair, because a swap puts another block at place i.
            const CSpBlock* a = blocks.GetAt(i);
            const CSpBlock* b = blocks.GetAt(j);
            // A block without a source is not compared with the others.
            if (a->sourceIndex <= 1000 || b->sourceIndex <= 1000)
                continue;
            // Puts the blocks back in the order of the old ones: sources 1003 and 1001 change
            // places. With equal sources the container decides, if both have one.
            if (a->sourceIndex > b->sourceIndex
                || (a->sourceIndex == b->sourceIndex && a->containerIndex > 1000 && b->containerIndex > 1000
                    && a->containerIndex > b->containerIndex))
                blocks.Swap(i, j);
        }
    }
    // Fresh IDs and names.
    auto idUsed = [&](const CString& id) { return blocks.IsExistSameID(id); };
    auto nameUsed = [&](const CString& name) { return blocks.IsExistStraName(name); };
    int idCounter = 0, nameCounter = 0;
    for (int i = 0; i < n; ++i) {
        CStratumProp& s = blocks.GetAt(i)->stratumProp;
        ++idCounter;
        ++nameCounter;
        if (s.uniqueId.IsEmpty()) {
            CString id;
            // The counter moves on by one for each block, also for those that have an ID. If the
            // third block has none, it tries USERSTRA000003 first and then 000004 and onwards, and
            // the next block starts beyond the number found.
            for (;; ++idCounter) {
                id.Format(u"USERSTRA%06d", idCounter);
                if (!idUsed(id))
                    break;
            }
            s.uniqueId = id;
        }
        if (s.name.IsEmpty()) {
            CString name;
            for (;; ++nameCounter) {
                name.Format(u"地層%d", nameCounter);
                if (!nameUsed(name))
                    break;
            }
            s.name = name;
        }
    }
    t.blocks.Copy(&blocks);
    return true;
}

// --- drawings ------------------------------------------------------------------

void CPrmSection::DrawSoilFill(CViewInfo* view) const
{
    // The null pen leaves the outlines out; DrawSoilStroke draws those.
    PenScope pen(view->_dc, PS_NULL, 1, RGB(0, 0, 0));
    for (const auto& block : danmenTikei.blocks)
        view->PolyLine(block.get(), block->stratumProp.color);
}

void CPrmSection::DrawSoilStroke(CViewInfo* view) const
{
    PenScope pen(view->_dc, PS_SOLID, 1, RGB(0, 0, 0));
    for (const auto& block : danmenTikei.blocks)
        view->PolyLineSimple(block.get());
}

// Shared by DrawFLru and DrawRL: with flAreas it writes fl or ru at the FL areas, otherwise rl at
// the strata.
void CPrmSection::DrawBlockTexts(CViewInfo* view, const CDrawSetM* set, bool flAreas) const
{
    CDC* dc = view->_dc;
    CFont font;
    view->StandardFont(font, view->PTtoMM(set ? set->_fontSize : 9), 0.0, true);
    CFont* oldFont = dc->SelectObject(&font);
    // The values hang below the inner point, where the stratum names stand
    // on it: an FL area that is its whole stratum shares the point.
    const UINT oldAlign = dc->SetTextAlign(TA_TOP | TA_CENTER);
    const COLORREF oldColour = dc->GetTextColor();
    auto value = [](double v) {
        CString s;
        // A blank value appears as an asterisk, so a missing number is not taken for zero.
        if (IsValidValue(v))
            s.Format(u"%.3f", v);
        else
            s = CString(u"*");
        return s;
    };
    if (flAreas) {
        for (const auto& block : danmenTikei.flArea.areaBlocks) {
            view->TextOutWhole(view->RPtoLP(block->GetInnerPoint()),
                value(flValueKind == 0 ? block->stratumProp.fl : block->stratumProp.ru));
        }
    } else {
        for (const auto& block : danmenTikei.blocks) {
            // Strata marked as non-liquefying have no value written; DrawNonLiquidStratum hatches
            // them.
            if (block->stratumProp.nonLiquid != 0)
                continue;
            view->TextOutWhole(view->RPtoLP(block->GetInnerPoint()), value(block->stratumProp.rl));
        }
    }
    dc->SetTextColor(oldColour);
    dc->SetTextAlign(oldAlign);
    // The font must be out of the device context before the local object is destroyed.
    dc->SelectObject(oldFont);
}

void CPrmSection::DrawSoilName(CViewInfo* view, const CDrawSetM* set) const
{
    CDC* dc = view->_dc;
    CFont font;
    view->StandardFont(font, view->PTtoMM(set ? set->_fontSize : 9), 0.0, true);
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->SetTextAlign(TA_BASELINE | TA_CENTER);
    const COLORREF oldColour = dc->GetTextColor();
    // The names turn grey while the FL lines are edited or hidden.
    if (bFlEdit || bFlHide)
        dc->SetTextColor(0x808080);
    for (const auto& block : danmenTikei.blocks) {
        const CPoint p = view->RPtoLP(block->GetInnerPoint());
        dc->TextOut(p.x, p.y, block->stratumProp.name);
    }
    dc->SetTextColor(oldColour);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

void CPrmSection::DrawWaterLine(CViewInfo* view) const
{
    // Colours given as plain numbers hold blue in the high byte and red in the low one, so this is
    // blue.
    PenScope pen(view->_dc, PS_DASHDOT, 1, 0xFF0000);
    view->PolyLine(&danmenTikei.water, 0xFF0000);
}

void CPrmSection::DrawCrackLine(CViewInfo* view, bool editing) const
{
    const CDPolyM& crack = danmenTikei.crack;
    if (!editing) {
        PenScope pen(view->_dc, PS_DASH, 1, 0xFF60B0);
        view->PolyLine(&crack, 0xFF60B0);
        return;
    }
    PenScope pen(view->_dc, PS_SOLID, 100, 0xFF60B0);
    if (crack.GetSize() > 0) {
        view->PolyLineSimple(&crack);
        view->Point(&crack, 0.8);
    }
    // The entered points are marked here only if this very line is the one being edited; the
    // address decides.
    if (editTarget == &crack && editPoly.GetSize() > 0 && editPoly.IsValid())
        view->Point(&editPoly, 1.5);
}

void CPrmSection::DrawLoad(CViewInfo* view) const
{
    for (const auto& load : danmenTikei.loads)
        load->Draw(view, 0);
}

// Has three states: the lines with their handles while editing, nothing when hidden, and otherwise
// dotted pieces with a mark at the top. Editing comes first, so it shows the lines even if they
// are set to hidden. It is not const because drawing also moves the handles.
void CPrmSection::DrawFLBorder(CViewInfo* view, const CPrmAnalyzeArray* /*unused*/)
{
    CDC* dc = view->_dc;
    const double mm = view->Get1mmRP();
    const bool mouse = SystemEditConfig::GetMouseInput() != 0;
    CPrmFlXPosArray& lines = danmenTikei.flArea.lines;
    if (bFlEdit) {
        for (int k = 1; k <= lines.GetSize(); ++k) {
            CPrmFlXPos* line = lines.GetAt(k - 1);
            const bool high = k == flSelLine;
            const int w = high ? 100 : 1;
            const COLORREF colour = high ? 0x642864 : 0x28285A;
            // With mouse input the pieces stay thin and the chosen line shows in its thick handle
            // mark. Without it the pieces themselves carry the thickness.
            const int lineWidth = mouse ? 1 : w;
            for (int i = 0; i < line->pieces.GetSize(); ++i) {
                const CDPolyM* piece = line->pieces.GetAt(i);
                // Zero means that the piece is in use. Pieces out of use appear only with mouse
                // input, dotted.
                const bool enabled = piece->m_nUse == 0;
                if (!enabled && !mouse)
                    continue;
                PenScope pen(dc, enabled ? PS_SOLID : PS_DOT, lineWidth, enabled ? colour : 0x5A5A0A);
                view->PolyLineSimple(piece);
            }
            if (mouse) {
                PenScope pen(dc, PS_SOLID, w, colour);
                // Keeps the handle from being filled, so the drawing under it stays visible.
                CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
                const double top = line->line.GetEndPoint().y;
                view->Line(line->x, top, line->x, top + 4 * mm);
                // The offset has to be set before handlePoint is drawn, so that the handle follows
                // the present scale.
                line->SetHdlOfs(7 * mm);
                view->Point(&line->handlePoint, 1.5);
                dc->SelectObject(oldBrush);
            }
        }
        return;
    }
    if (bFlHide)
        return;
    // sectionTop stays blank unless the marks should reach the top of the ground, and the blank
    // later selects the short mark.
    double groundLow = BLANK_DOUBLE, sectionTop = BLANK_DOUBLE;
    if (bFlMarkToTop)
        danmenTikei.ground.GetRangeY(groundLow, sectionTop);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen dotted(PS_DOT, 1, 0x28285A);
    CPen* old = dc->SelectObject(&black);
    for (const auto& line : lines) {
        for (int i = 0; i < line->pieces.GetSize(); ++i) {
            const CDPolyM* piece = line->pieces.GetAt(i);
            if (piece->m_nUse != 0)
                continue;
            dc->SelectObject(&dotted);
            view->PolyLineSimple(piece);
        }
        const double top = line->line.GetEndPoint().y;
        // The mark is at least 4 mm long on paper. With the line's top at 10 and 4 mm equal to 2,
        // it ends at 12; a ground top of 15 lengthens it to 15, while one of 11 leaves it at 12.
        const double mark = IsValidValue(sectionTop) ? std::max(top + 4 * mm, sectionTop) : top + 4 * mm;
        view->Line(line->x, top, line->x, mark);
    }
    // Both pens are locals and must not be selected any more when they are destroyed.
    dc->SelectObject(old);
}

void CPrmSection::DrawFLru(CViewInfo* view, const CDrawSetM* set) const
{
    const CSpBlockArray& areas = danmenTikei.flArea.areaBlocks;
    if (areas.GetSize() == 0)
        return;
    DrawBlockTexts(view, set, true);
    // The picked areas and the one being entered are marks of the value
    // input, shown only while it is open.
    if (!editFlag3)
        return;
    {
        PenScope pen(view->_dc, PS_SOLID, 70, 0x4646FF);
        for (const auto& block : areas)
            if (block->selected)
                view->PolyLineSimple(block.get());
    }
    // The index counts from 1 and is checked against the present number of areas, so neither -1
    // nor a number left from a longer list reaches GetAt. This outline is drawn after the picked
    // ones and lies over them.
    if (flSelBlock >= 1 && flSelBlock <= areas.GetSize()) {
        PenScope pen(view->_dc, PS_SOLID, 100, 0x0000FF);
        view->PolyLineSimple(areas.GetAt(flSelBlock - 1));
    }
}

void CPrmSection::DrawRL(CViewInfo* view, const CDrawSetM* set) const { DrawBlockTexts(view, set, false); }

void CPrmSection::DrawNonLiquidStratum(CViewInfo* view) const
{
    CDC* dc = view->_dc;
    PenScope pen(dc, PS_NULL, 1, RGB(0, 0, 0));
    CBrush hatch(HS_BDIAGONAL, 0xC8C8C8);
    CBrush* old = dc->SelectObject(&hatch);
    for (const auto& block : danmenTikei.blocks) {
        // Empty blocks and those with 256 points or more are left without hatching.
        if (block->stratumProp.nonLiquid == 0 || block->GetSize() >= 256 || block->GetSize() == 0)
            continue;
        std::vector<CPoint> pts;
        for (int i = 0; i < block->GetSize(); ++i)
            pts.push_back(view->RPtoLP(block->GetPoint(i)));
        // Polygon joins the last point to the first itself, so no closing point is added.
        dc->Polygon(pts.data(), int(pts.size()));
    }
    dc->SelectObject(old);
}

void CPrmSection::DrawLineWithSquares(CViewInfo* view, const CDPolyM* line, COLORREF colour) const
{
    const bool target = editTarget == line;
    PenScope pen(view->_dc, PS_SOLID, target ? 100 : 1, colour);
    view->PolyLineSimple(line);
    view->Point(line, 0.8);
    if (target && editPoly.GetSize() > 0 && editPoly.IsValid())
        view->Point(&editPoly, 1.5);
}

// Ground, strata, water and loads are drawn in this order, so later ones lie over earlier ones
// where they meet. The strata need no size test, as an empty array draws nothing.
void CPrmSection::DrawEditLand(CViewInfo* view) const
{
    const CDanmenTikei& t = danmenTikei;
    if (t.ground.GetSize() > 0)
        DrawLineWithSquares(view, &t.ground, 0x1E643C);
    for (const auto& line : t.strata)
        DrawLineWithSquares(view, line.get(), 0x283C5A);
    if (t.water.GetSize() > 0)
        DrawLineWithSquares(view, &t.water, 0xFF0000);
    // The load being edited is told apart by its address and drawn with 1 instead of 0.
    for (const auto& load : t.loads)
        load->Draw(view, editTarget == load.get() ? 1 : 0);
}

// Draws the same three kinds of line as DrawEditLand in the same colours, but thin, without point
// marks and without regard to the edit target.
void CPrmSection::DrawInputLand(CViewInfo* view) const
{
    const CDanmenTikei& t = danmenTikei;
    {
        PenScope pen(view->_dc, PS_SOLID, 1, 0x1E643C);
        view->PolyLineSimple(&t.ground);
    }
    {
        PenScope pen(view->_dc, PS_SOLID, 1, 0x283C5A);
        for (const auto& line : t.strata)
            view->PolyLineSimple(line.get());
    }
    PenScope pen(view->_dc, PS_SOLID, 1, 0xFF0000);
    view->PolyLineSimple(&t.water);
}
