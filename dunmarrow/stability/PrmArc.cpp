/*
 * Resets, stores, loads, copies and compares the two arc packs of a check, and judges whether a
 * side can be used. The validity tests go through the range of the kind chosen in that side's
 * pack.
 */
#include "stability/PrmArc.h"

#include "framework/Archive.h"

void CPrmArc::Init()
{
    nSide = 0;
    packArea[0].Init();
    packArea[1].Init();
    bEditing = false;
    packArn.Init();
}

void CPrmArc::Store(CArchive& ar, int version) const
{
    packArea[0].Store(ar, version);
    packArea[1].Store(ar, version);
}

void CPrmArc::Load(CArchive& ar, int version)
{
    // Both reads go into copies, and the packs are replaced only after the second has succeeded.
    CArcPack left, right;
    left.Copy(&packArea[0]);
    right.Copy(&packArea[1]);
    left.Load(ar, version);
    right.Load(ar, version);
    packArea[0].Copy(&left);
    packArea[1].Copy(&right);
}

void CPrmArc::Copy(const CPrmArc* s)
{
    if (s == this)
        return;
    packArea[0].Copy(&s->packArea[0]);
    packArea[1].Copy(&s->packArea[1]);
}

bool CPrmArc::IsSame(const CPrmArc* o) const
{
    return packArea[0].IsSame(&o->packArea[0]) && packArea[1].IsSame(&o->packArea[1]);
}

bool CPrmArc::IsValidSide(int side) const
{
    // Any side but 0 reaches pack 1 here, while packArea below is indexed directly, so side must
    // be 0 or 1.
    const CArcSet* chosen = GetCurrentKindRange(side);
    return chosen && packArea[side].IsValid() && chosen->IsValid();
}

bool CPrmArc::IsValidPitch(int side) const
{
    if (side != 0 && side != 1)
        return true;
    const CArcSet* chosen = GetCurrentKindRange(side);
    // With no chosen range there is no pitch to object to, so the answer is true; IsValidSide is
    // what rejects that case.
    return !(chosen && chosen->IsPitchZero());
}
