/*
 * Stores, copies, compares and draws the terrain of a cross-section, leaving the detail to its
 * member containers. Store and Load pick one of two stream layouts by version, and within a layout
 * the reading order must match the writing order. Both loads fill a separate section and end in
 * Copy, so an exception on the way never reaches this one. The blocks also feed flArea, which
 * RefreshFlArea rebuilds from them. tmpCrack and tmpCrackSet stand apart: Init, Copy, the loads
 * and the comparisons pass over them.
 */
#include "model/DanmenTikei.h"

#include "framework/Archive.h"
#include "framework/DC.h"
#include "framework/Exception.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DrawSetM.h"
#include "geometry/ViewInfo.h"

#include <climits>

void CDanmenTikei::Init()
{
    InitTikei();
    flArea.Init();
}

void CDanmenTikei::InitTikei()
{
    ground.Init();
    strata.Init();
    blocks.Init();
    water.Init();
    crack.Init();
    loads.Init();
    segments.Init();
    polygonsA.Init();
    polygonsB.Init();
    for (CSpLoad& load : fixedLoads)
        load.Init();
}

void CDanmenTikei::Store(CArchive& ar, long version) const
{
    // Load uses the same limit: 99 still means the older layout, 100 the current one. Moving it on
    // one side alone would make the reader misread the stream.
    if (version < 100) {
        StoreZr400(ar, version);
        return;
    }
    ground.Store(ar);
    strata.Store(ar, version);
    blocks.Store(ar, version);
    water.Store(ar);
    crack.Store(ar);
    loads.Store(ar, version);
    polygonsA.Store(ar);
    polygonsB.Store(ar);
    segments.Store(ar);
    flArea.Store(ar, version);
}

void CDanmenTikei::Load(CArchive& ar, long version)
{
    if (version < 100) {
        LoadZr400(ar, version);
        return;
    }
    // Read into a copy whose stored members start empty: the fixed loads,
    // which this layout lacks, stay as they are.
    CDanmenTikei read(this);
    // InitTikei empties the fixed loads too, hence the loop that puts them back. It leaves flArea
    // filled, so flArea.Load starts from this section's current values, not from initial ones.
    read.InitTikei();
    for (int i = 0; i < kFixedLoads; ++i)
        read.fixedLoads[i].Copy(&fixedLoads[i]);
    read.ground.Load(ar);
    read.strata.Load(ar, version);
    read.blocks.Load(ar, version);
    read.water.Load(ar);
    read.crack.Load(ar);
    read.loads.Load(ar, version);
    read.polygonsA.Load(ar);
    read.polygonsB.Load(ar);
    read.segments.Load(ar);
    read.flArea.Load(ar, version);
    Copy(&read);
}

void CDanmenTikei::StoreZr400(CArchive& ar, long version) const
{
    ground.Store(ar);
    if (version >= 7) {
        strata.Store(ar, version);
    } else {
        // Below version 7 the stream holds bare polygons in place of strata; LoadZr400 turns them
        // back with ConvertStratumArray.
        CDPolyMArray plain;
        strata.ConvertPolyArray(&plain);
        plain.Store(ar);
    }
    blocks.Store(ar, version);
    water.Store(ar);
    crack.Store(ar);
    polygonsA.Store(ar);
    polygonsB.Store(ar);
    segments.Store(ar);
    // The count goes ahead of the loads so that the reader knows how many follow. It is 10 here,
    // while LoadZr400 also accepts fewer.
    ar << int32_t(kFixedLoads);
    for (const CSpLoad& load : fixedLoads)
        load.Store(ar, version);
    flArea.Store(ar, version);
}

void CDanmenTikei::LoadZr400(CArchive& ar, long version)
{
    // The load list is not in this layout and stays as it is.
    CDanmenTikei read(this);
    // The fixed loads start empty as well, so a file with 4 of them leaves entries 4 to 9 in their
    // initial state instead of keeping this section's former loads.
    read.InitTikei();
    read.loads.Copy(&loads);
    read.ground.Load(ar);
    if (version >= 7) {
        read.strata.Load(ar, version);
    } else {
        CDPolyMArray plain;
        plain.Load(ar);
        read.strata.ConvertStratumArray(&plain);
    }
    read.blocks.Load(ar, version);
    read.water.Load(ar);
    read.crack.Load(ar);
    read.polygonsA.Load(ar);
    read.polygonsB.Load(ar);
    read.segments.Load(ar);
    int32_t count = 0;
    ar >> count;
    // The count comes from the file and bounds the index into fixedLoads, so it is checked before
    // the loop: 0 to 10 pass, -1 or 11 throws.
    if (count < 0 || count > kFixedLoads)
        throw CArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < count; ++i)
        read.fixedLoads[i].Load(ar, version);
    read.flArea.Load(ar, version);
    Copy(&read);
}

void CDanmenTikei::Copy(const CDanmenTikei* o)
{
    // Must come before Init, which would otherwise empty the source when both are the same object.
    if (o == this)
        return;
    Init();
    ground.Copy(&o->ground, true);
    strata.Copy(&o->strata);
    blocks.Copy(&o->blocks);
    water.Copy(&o->water, true);
    crack.Copy(&o->crack, true);
    loads.Copy(&o->loads);
    polygonsA.Copy(&o->polygonsA);
    polygonsB.Copy(&o->polygonsB);
    segments.Copy(&o->segments);
    for (int i = 0; i < kFixedLoads; ++i)
        fixedLoads[i].Copy(&o->fixedLoads[i]);
    flArea.Copy(&o->flArea);
}

// Works without Init, so the blocks, crack, segments, polygons, fixed loads and flArea of this
// section stay as they are.
void CDanmenTikei::CopyTikei(const CDanmenTikei* o)
{
    if (o == this)
        return;
    ground.Copy(&o->ground, true);
    strata.Copy(&o->strata);
    water.Copy(&o->water, true);
    loads.Copy(&o->loads);
}

void CDanmenTikei::CopyWaterLoad(const CDanmenTikei* o)
{
    if (o == this)
        return;
    water.Copy(&o->water, true);
    loads.Copy(&o->loads);
}

void CDanmenTikei::CopyTisoProp(const CDanmenTikei* o)
{
    if (o == this)
        return;
    // The old blocks are saved first because the next copy overwrites them together with the two
    // values to be kept.
    CSpBlockArray old;
    old.Copy(&blocks);
    blocks.Copy(&o->blocks);
    // Blocks are matched by index alone. With 5 old and 3 new blocks all 3 get their old values
    // back; with 3 old and 5 new ones, blocks 3 and 4 keep the values of the other section.
    const int n = std::min(old.GetSize(), blocks.GetSize());
    for (int i = 0; i < n; ++i) {
        blocks.GetAt(i)->stratumProp.nonLiquid = old.GetAt(i)->stratumProp.nonLiquid;
        blocks.GetAt(i)->stratumProp.rl = old.GetAt(i)->stratumProp.rl;
    }
}

// Segments, the two polygon arrays and the fixed loads take no part, so sections that differ in
// these alone count as the same.
bool CDanmenTikei::IsSame(const CDanmenTikei* o) const
{
    return ground.IsSame(&o->ground, true) && strata.IsSame(&o->strata) && blocks.IsSame(&o->blocks)
        && water.IsSame(&o->water, true) && crack.IsSame(&o->crack, true) && loads.IsSame(&o->loads)
        && flArea.IsSame(&o->flArea);
}

bool CDanmenTikei::IsSameGround(const CDanmenTikei* o) const
{
    return ground.IsSame(&o->ground, true) && strata.IsSame(&o->strata);
}

bool CDanmenTikei::IsSameWaterLoad(const CDanmenTikei* o) const
{
    return water.IsSame(&o->water, true) && loads.IsSame(&o->loads);
}

bool CDanmenTikei::IsValid() const { return ground.IsValid() && strata.IsValid() && blocks.IsValid(); }

// Blocks, crack and loads do not count: a section holding nothing else reports false.
bool CDanmenTikei::IsPolyDataExist() const
{
    if (ground.GetSize() > 0 || water.GetSize() > 0)
        return true;
    for (const auto& line : strata)
        if (line->GetSize() > 0)
            return true;
    return false;
}

// The ground line seeds the four extreme points and the stratum lines widen them. With no usable
// line all four come back as Init left them, so callers test IsValid.
void CDanmenTikei::GetRangePoint(CDPointM& left, CDPointM& right, CDPointM& top, CDPointM& bottom) const
{
    left.Init();
    right.Init();
    top.Init();
    bottom.Init();
    if (ground.GetSize() > 0) {
        CDPointM l, r, t, b;
        ground.GetRangePoint(l, r, t, b);
        if (l.IsValid()) {
            left = l;
            right = r;
            top = t;
            bottom = b;
        }
    }
    for (const auto& line : strata) {
        if (line->GetSize() == 0)
            continue;
        CDPointM l, r, t, b;
        line->GetRangePoint(l, r, t, b);
        if (!l.IsValid())
            continue;
        // No valid ground range so far: the first usable stratum supplies all four points at once,
        // since comparing with blank coordinates would be meaningless.
        if (!left.IsValid()) {
            left = l;
            right = r;
            top = t;
            bottom = b;
            continue;
        }
        // A point is replaced only when it is beaten by more than the tolerance, so on a tie the
        // earlier line keeps it. With left.x at 0, an l.x of -5 gives 5 and moves the point; an
        // l.x of 0 does not.
        if (left.x - l.x > 1e-13)
            left = l;
        if (r.x - right.x > 1e-13)
            right = r;
        if (t.y - top.y > 1e-13)
            top = t;
        if (bottom.y - b.y > 1e-13)
            bottom = b;
    }
}

void CDanmenTikei::GetFlAreaPoly(double& top, double& bottom, CDPolyMArray& polygons) const
{
    CDPointM l, r, t, b;
    blocks.GetRangePoint(l, r, t, b);
    top = t.y;
    bottom = b.y;
    polygons.Init();
    for (const auto& block : blocks)
        polygons.AddNew(block.get());
}

// No other method here calls this, so whoever changes the blocks decides when flArea follows.
void CDanmenTikei::RefreshFlArea()
{
    double top = BLANK_DOUBLE, bottom = BLANK_DOUBLE;
    CDPolyMArray polygons;
    GetFlAreaPoly(top, bottom, polygons);
    flArea.RefreshFlXPos(top, bottom, polygons);
    flArea.DisableFlLine(blocks);
    flArea.CreateFlArea(blocks);
}

void CDanmenTikei::SetCopyARNTmpCrack()
{
    // The flag is not reset here, so a further call copies tmpCrack over crack again.
    if (tmpCrackSet == 0)
        return;
    crack.Init();
    crack.Copy(&tmpCrack, true);
}

void CDanmenTikei::Draw(CViewInfo* view, const CDrawSetM* set, int withNames) const
{
    CDC* dc = view->_dc;
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&black);
    if (blocks.GetSize() > 0) {
        const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_BASELINE);
        // Painting from the last block to the first leaves the block with the lower index on top
        // where fills overlap.
        for (int i = blocks.GetSize() - 1; i >= 0; --i)
            view->PolyLine(blocks.GetAt(i), blocks.GetAt(i)->stratumProp.color);
        if (withNames && set) {
            CFont font;
            view->StandardFont(font, view->PTtoMM(set->_fontSize), 0.0, true);
            CFont* oldFont = dc->SelectObject(&font);
            // The names get a pass of their own, after the fills, so that no block paints over the
            // name of another.
            for (int i = blocks.GetSize() - 1; i >= 0; --i) {
                const CPoint p = view->RPtoLP(blocks.GetAt(i)->GetInnerPoint());
                dc->TextOut(p.x, p.y, blocks.GetAt(i)->stratumProp.name);
            }
            // The font is destroyed at the end of this scope and must be out of the device context
            // by then.
            dc->SelectObject(oldFont);
        }
        dc->SetTextAlign(oldAlign);
    } else {
        for (const auto& line : strata)
            view->PolyLine(line.get(), COLORREF(INT_MIN));
    }
    CPen blue(PS_DASH, 1, RGB(0, 0, 255));
    dc->SelectObject(&blue);
    view->PolyLine(&water, RGB(0, 0, 255));
    dc->SelectObject(&black);
    for (const auto& load : loads)
        load->Draw(view, 0);
    for (const auto& segment : segments)
        view->Line(segment.get());
    // Puts back the caller's pen before the local pens are destroyed; a pen must not be deleted
    // while it is selected.
    dc->SelectObject(oldPen);
}

// Draw leaves the crack out, so a view that shows it needs this call as well.
void CDanmenTikei::DrawCrackLine(CViewInfo* view) const
{
    CPen magenta(PS_DASH, 1, RGB(255, 0, 255));
    CPen* old = view->_dc->SelectObject(&magenta);
    view->PolyLine(&crack, RGB(255, 0, 255));
    view->_dc->SelectObject(old);
}
