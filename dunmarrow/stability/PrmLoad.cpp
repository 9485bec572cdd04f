/*
 * Checks, compares and streams a table of load rows, with Store and Load sharing one field order.
 * CreateLoad cuts the terrain's ground line between a row's two x values into the slot of the same
 * index, while GetTotalq sums dQ over the rows that cover one x. In both, bUse switches a row on
 * and bCase marks the cases it acts in.
 */
#include "stability/PrmLoad.h"

#include "framework/Archive.h"
#include "model/DanmenTikei.h"

bool tagPRMLOAD::operator==(const tagPRMLOAD& o) const
{
    return bUse == o.bUse && dXFrom == o.dXFrom && dXTo == o.dXTo && dQ == o.dQ && bCase[0] == o.bCase[0]
        && bCase[1] == o.bCase[1];
}

bool tagPRMLOAD::IsValid() const
{
    // A row that is off, or on in neither case, passes whatever its numbers hold, so blanks left
    // in it don't fail the table.
    if (!bUse || (!bCase[0] && !bCase[1]))
        return true;
    return IsValidValue(dXFrom) && IsValidValue(dXTo) && IsValidValue(dQ);
}

void CPrmLoad::Init()
{
    for (tagPRMLOAD& r : rows)
        r.Init();
}

void CPrmLoad::Store(CArchive& ar, int /*version*/) const
{
    for (const tagPRMLOAD& r : rows)
        ar << int32_t(r.bUse) << r.dXFrom << r.dXTo << r.dQ << int32_t(r.bCase[0]) << int32_t(r.bCase[1]);
}

void CPrmLoad::Load(CArchive& ar, int /*version*/)
{
    // Filled first, so that an exception from the archive halfway leaves before rows is touched.
    tagPRMLOAD read[kRows];
    for (tagPRMLOAD& r : read) {
        int32_t use = 0, c0 = 0, c1 = 0;
        ar >> use >> r.dXFrom >> r.dXTo >> r.dQ >> c0 >> c1;
        r.bUse = use;
        r.bCase[0] = c0;
        r.bCase[1] = c1;
    }
    for (int i = 0; i < kRows; ++i)
        rows[i] = read[i];
}

void CPrmLoad::Copy(const CPrmLoad* o)
{
    for (int i = 0; i < kRows; ++i)
        rows[i] = o->rows[i];
}

bool CPrmLoad::IsSame(const CPrmLoad* o) const
{
    for (int i = 0; i < kRows; ++i)
        if (!(rows[i] == o->rows[i]))
            return false;
    return true;
}

bool CPrmLoad::IsValid() const
{
    for (const tagPRMLOAD& r : rows)
        if (!r.IsValid())
            return false;
    return true;
}

void CPrmLoad::CreateLoad(CDanmenTikei* terrain) const
{
    const CDPolyM& ground = terrain->ground;
    for (int i = 0; i < kRows; ++i) {
        CSpLoad& fixed = terrain->fixedLoads[i];
        // Cleared before the row is judged: a skipped row must leave its slot empty, not with the
        // load of an earlier call.
        fixed.Init();
        const tagPRMLOAD& r = rows[i];
        if (!r.bUse || !r.IsValid())
            continue;
        CSpLoad load;
        ground.CutPoly(CDPointM(r.dXFrom, ground.GetY(r.dXFrom)), CDPointM(r.dXTo, ground.GetY(r.dXTo)), &load);
        load.bCase[0] = r.bCase[0];
        load.bCase[1] = r.bCase[1];
        if (load.CDPolyM::IsValid())
            fixed.Copy(&load);
    }
}

void CPrmLoad::GetTotalq(double x, double& q0, double& q1) const
{
    q0 = q1 = 0.0;
    if (!IsValidValue(x))
        return;
    // Overlapping rows add up: 10 over x 0 to 5 and 4 over 3 to 8, on in both cases, give q0 = q1
    // = 14 at x = 4.
    for (const tagPRMLOAD& r : rows) {
        if (!r.bUse || !IsValidValue(r.dQ) || !IsInRange(r.dXFrom, r.dXTo, x))
            continue;
        if (r.bCase[0])
            q0 += r.dQ;
        if (r.bCase[1])
            q1 += r.dQ;
    }
}
