/*
 * Manages one side's slip search settings: resetting, archiving, copying, comparing and checking
 * them, and looking up circle kinds and barred blocks. The five circle sets are reached through
 * Sets, so one loop serves each operation. Store and Load have to keep the same field order and
 * the same switch at version 100. Load fills a temporary pack and takes it over through Copy, so a
 * new setting has to be added to Copy as well or it is lost on loading.
 */
#include "stability/ArcPack.h"

#include "framework/Archive.h"
#include "geometry/DLine.h"
#include "stability/SpBlock.h"

void CArcPack::Init()
{
    bUseSide = 0;
    nChoiceKind = 0;
    for (int i = 0; i < 5; ++i)
        Sets(i)->Init();
    bUseEffectX = bUseEffectY = 0;
    dEffectX1 = dEffectX2 = dEffectY1 = dEffectY2 = BLANK_DOUBLE;
    linePass.InitData();
    linePass.SetColorType(true);
    linePass.nCondition = 1;
    lineNotPass.InitData();
    lineNotPass.SetColorType(false);
    lineNotPass.nCondition = 0;
    aryNotPassPolygon.clear();
}

// The order of this table is the order of the sets in the archive, so it must not change. i has to
// be 0 to 4; it is not checked.
CArcSet* CArcPack::Sets(int i)
{
    CArcSet* sets[] = {&setRadius, &setDepth, &setPass1, &setPass2, &setLine};
    return sets[i];
}

// Searches by each set's own WhatKind, not by position, and returns null when no set has that
// kind.
CArcSet* CArcPack::GetArcSet(int kind)
{
    for (int i = 0; i < 5; ++i)
        if (Sets(i)->WhatKind() == kind)
            return Sets(i);
    return nullptr;
}

const CArcSet* CArcPack::GetArcSet(int kind) const { return const_cast<CArcPack*>(this)->GetArcSet(kind); }

namespace {

// The older record holds the lines as segment lists: every edge of every
// polyline becomes one segment.
void StoreSegments(CArchive& ar, const CArcNotLine& lines)
{
    CDLineMArray segments;
    for (int k = 0; k < lines.aryLine.GetSize(); ++k) {
        const CDPolyM* poly = lines.aryLine.GetAt(k);
        // A polyline of four points gives three segments; one with fewer than two points gives
        // none and so leaves no trace in the older record.
        for (int i = 0; i + 1 < poly->GetSize(); ++i)
            segments.AddLine(poly->GetPoint(i), poly->GetPoint(i + 1));
    }
    segments.Store(ar);
}

} // namespace

void CArcPack::Store(CArchive& ar, int version) const
{
    ar << int32_t(bUseSide) << nChoiceKind;
    for (int i = 0; i < 5; ++i)
        const_cast<CArcPack*>(this)->Sets(i)->Store(ar, version);
    // Below version 100 the record that Load reads at that version, so a
    // project stored in an older layout reads back.
    if (version < 100) {
        StoreSegments(ar, linePass);
        StoreSegments(ar, lineNotPass);
    } else {
        const_cast<CArcNotLine&>(linePass).Serialize(ar);
        const_cast<CArcNotLine&>(lineNotPass).Serialize(ar);
    }
    // The count goes first, since Load uses it to know how many ids to read.
    ar << int32_t(aryNotPassPolygon.size());
    for (const CString& id : aryNotPassPolygon)
        ar << id;
    ar << int32_t(bUseEffectX) << int32_t(bUseEffectY) << dEffectX1 << dEffectX2 << dEffectY1 << dEffectY2;
}

namespace {

// Each segment comes back as a polyline of its own with two points, so a line of four points
// stored this way returns as three polylines. The lines are appended, so the caller has to empty
// the list first.
void LoadSegments(CArchive& ar, CArcNotLine& lines)
{
    CDLineMArray segments;
    segments.Load(ar);
    for (const auto& s : segments) {
        CDPolyM* poly = lines.aryLine.AddNew();
        poly->AddNew(s->GetStartPoint(), 0);
        poly->AddNew(s->GetEndPoint(), 0);
    }
}

} // namespace

void CArcPack::Load(CArchive& ar, int version)
{
    CArcPack r;
    // Starting from the present state keeps what the record does not hold, such as the line
    // colours.
    r.Copy(this);
    int32_t use = 0;
    ar >> use >> r.nChoiceKind;
    r.bUseSide = use;
    for (int i = 0; i < 5; ++i)
        r.Sets(i)->Load(ar, version);
    if (version < 100) {
        r.linePass.aryLine.Init();
        r.lineNotPass.aryLine.Init();
        LoadSegments(ar, r.linePass);
        LoadSegments(ar, r.lineNotPass);
        // The segment record has no condition, so the pass lines get the value that Init gives
        // them.
        r.linePass.nCondition = 1;
    } else {
        r.linePass.Serialize(ar);
        r.lineNotPass.Serialize(ar);
    }
    int32_t count = 0;
    ar >> count;
    r.aryNotPassPolygon.clear();
    for (int32_t i = 0; i < count; ++i) {
        CString id;
        ar >> id;
        r.aryNotPassPolygon.push_back(id);
    }
    int32_t ex = 0, ey = 0;
    ar >> ex >> ey >> r.dEffectX1 >> r.dEffectX2 >> r.dEffectY1 >> r.dEffectY2;
    r.bUseEffectX = ex;
    r.bUseEffectY = ey;
    // Reached only when every read has succeeded; until then this pack is untouched.
    Copy(&r);
}

// bModify is left alone, so copying or loading does not change the target's modified mark.
void CArcPack::Copy(const CArcPack* s)
{
    if (s == this)
        return;
    bUseSide = s->bUseSide;
    nChoiceKind = s->nChoiceKind;
    for (int i = 0; i < 5; ++i)
        Sets(i)->Copy(const_cast<CArcPack*>(s)->Sets(i));
    bUseEffectX = s->bUseEffectX;
    bUseEffectY = s->bUseEffectY;
    dEffectX1 = s->dEffectX1;
    dEffectX2 = s->dEffectX2;
    dEffectY1 = s->dEffectY1;
    dEffectY2 = s->dEffectY2;
    linePass.Copy(&s->linePass);
    lineNotPass.Copy(&s->lineNotPass);
    aryNotPassPolygon = s->aryNotPassPolygon;
}

bool CArcPack::IsSame(const CArcPack* o) const
{
    if (bUseSide != o->bUseSide || nChoiceKind != o->nChoiceKind)
        return false;
    for (int i = 0; i < 5; ++i)
        if (!const_cast<CArcPack*>(this)->Sets(i)->IsSame(const_cast<CArcPack*>(o)->Sets(i)))
            return false;
    return bUseEffectX == o->bUseEffectX && bUseEffectY == o->bUseEffectY && dEffectX1 == o->dEffectX1
        && dEffectX2 == o->dEffectX2 && dEffectY1 == o->dEffectY1 && dEffectY2 == o->dEffectY2
        && linePass.IsSame(&o->linePass) && lineNotPass.IsSame(&o->lineNotPass)
        && aryNotPassPolygon == o->aryNotPassPolygon;
}

bool CArcPack::IsValid() const
{
    // A range is checked only while it is in use, so blank limits are fine when its switch is off.
    // The order of the two limits is not tested.
    if (bUseEffectX && (!IsValidValue(dEffectX1) || !IsValidValue(dEffectX2)))
        return false;
    if (bUseEffectY && (!IsValidValue(dEffectY1) || !IsValidValue(dEffectY2)))
        return false;
    return linePass.IsValid() && lineNotPass.IsValid();
}

bool CArcPack::IsExistNotpassPolygon(const CString& id) const
{
    for (const CString& s : aryNotPassPolygon)
        if (s == id)
            return true;
    return false;
}

// Lists the barred ids that still exist among the blocks, in their stored order, and leaves the
// stored list as it is. out is cleared first, so it must not be aryNotPassPolygon itself.
void CArcPack::MakeRealListNotPassPolygons(const CSpBlockArray& blocks, std::vector<CString>& out) const
{
    out.clear();
    for (const CString& id : aryNotPassPolygon)
        if (blocks.IsExistSameID(id))
            out.push_back(id);
}
