/*
 * Resets, copies and serialises slip circles and the lists that own them, and finds the smallest
 * safety factors in a list. A value that has not been computed holds BLANK_DOUBLE, which the
 * emptiness test and the minimum search both pass over. CRepPoint and CRepPointArray read a record
 * into locals and change the target only at the end. Their Load reads fields in the order in which
 * Store writes them, so the two must change together.
 */
#include "stability/RepPoint.h"

#include "framework/Archive.h"
#include "stability/SectionList.h"
#include "stability/Rounding.h"

#include <memory>

void CRepPoint::Init()
{
    for (int p = 0; p < kPatterns; ++p) {
        for (int k = 0; k < kCases; ++k) {
            dW[p][k] = dN[p][k] = dS[p][k] = dT[p][k] = dFs[p][k] = BLANK_DOUBLE;
            nMinMark[p][k] = 0;
        }
        dRadius[p] = dDepth[p] = BLANK_DOUBLE;
        lineSlide[p].Init();
    }
    ptCenter.Init();
}

void CRepPoint::Store(CArchive& ar, int version) const
{
    for (int p = 0; p < kPatterns; ++p) {
        for (int k = 0; k < kCases; ++k) {
            ar << dW[p][k] << dN[p][k] << dS[p][k] << dT[p][k] << dFs[p][k];
            if (version > 1)
                ar << int32_t(nMinMark[p][k]);
        }
        // The centre is written once per pattern, although a point has only one. Load reads it
        // inside the same loop, so moving it in one method alone would shift every later field.
        ptCenter.Store(ar);
        lineSlide[p].Store(ar, version);
        ar << dRadius[p] << dDepth[p];
    }
}

void CRepPoint::Load(CArchive& ar, int version)
{
    // The constructor has blanked r, so a version 1 record ends with all marks at 0, and Copy then
    // overwrites any marks this point had.
    CRepPoint r;
    for (int p = 0; p < kPatterns; ++p) {
        for (int k = 0; k < kCases; ++k) {
            ar >> r.dW[p][k] >> r.dN[p][k] >> r.dS[p][k] >> r.dT[p][k] >> r.dFs[p][k];
            if (version > 1) {
                int32_t mark = 0;
                ar >> mark;
                r.nMinMark[p][k] = mark;
            }
        }
        r.ptCenter.Load(ar);
        r.lineSlide[p].Load(ar, version);
        ar >> r.dRadius[p] >> r.dDepth[p];
    }
    Copy(&r);
}

// The copy constructor and assignment are deleted, so this is how a circle is duplicated. The slip
// lines go through their own Copy.
void CRepPoint::Copy(const CRepPoint* o)
{
    if (o == this)
        return;
    for (int p = 0; p < kPatterns; ++p) {
        for (int k = 0; k < kCases; ++k) {
            dW[p][k] = o->dW[p][k];
            dN[p][k] = o->dN[p][k];
            dS[p][k] = o->dS[p][k];
            dT[p][k] = o->dT[p][k];
            dFs[p][k] = o->dFs[p][k];
            nMinMark[p][k] = o->nMinMark[p][k];
        }
        dRadius[p] = o->dRadius[p];
        dDepth[p] = o->dDepth[p];
        lineSlide[p].Copy(&o->lineSlide[p]);
    }
    ptCenter = o->ptCenter;
}

// Only dS, dT and dFs count: a pattern that has just dW or dN filled in is still empty.
bool CRepPoint::IsEmpty(int p) const
{
    for (int k = 0; k < kCases; ++k)
        if (IsValidValue(dS[p][k]) || IsValidValue(dT[p][k]) || IsValidValue(dFs[p][k]))
            return false;
    return true;
}

// Types 0 and 1 give the marks as 1.0 or 0.0. Types 6 to 8 are Fs, S and T of case 0, and adding 3
// gives the same value of case 1, so 7 is S of case 0 and 10 is S of case 1. The centre (2 and 3)
// is the same for every pattern.
double CRepPoint::GetValue(int p, int type) const
{
    switch (type) {
    case 0:
        return nMinMark[p][0] ? 1.0 : 0.0;
    case 1:
        return nMinMark[p][1] ? 1.0 : 0.0;
    case 2:
        return ptCenter.x;
    case 3:
        return ptCenter.y;
    case 4:
        return dRadius[p];
    case 5:
        return dDepth[p];
    case 6:
        return dFs[p][0];
    case 7:
        return dS[p][0];
    case 8:
        return dT[p][0];
    case 9:
        return dFs[p][1];
    case 10:
        return dS[p][1];
    case 11:
        return dT[p][1];
    default:
        return BLANK_DOUBLE;
    }
}

double CRepPoint::GetUniqueKey(int p) const
{
    // Centre 12, 34 with radius 5 and depth 2 gives 12003400050002.
    return ptCenter.x * 1e12 + ptCenter.y * 1e8 + dRadius[p] * 1e4 + dDepth[p];
}

void CRepPointArray::Init()
{
    ptCenter.Init();
    RemoveAll(true);
}

void CRepPointArray::Store(CArchive& ar, int version) const
{
    ptCenter.Store(ar);
    StoreList(ar, version, *this);
}

void CRepPointArray::Load(CArchive& ar, int version)
{
    CDPointM centre;
    centre.Load(ar);
    std::vector<std::unique_ptr<CRepPoint>> read = ReadList<CRepPoint>(ar, version);
    // The centre is replaced even if the array already holds circles, whereas the circles read are
    // added behind those.
    ptCenter = centre;
    AppendList(*this, std::move(read));
}

void CRepPointArray::Copy(const CRepPointArray* o)
{
    // Init empties this array, so without the test a copy onto itself would lose its circles
    // before the loop reads them.
    if (o == this)
        return;
    Init();
    ptCenter = o->ptCenter;
    for (const auto& p : *o)
        AddNew()->Copy(p.get());
}

// The array owns the returned circle; the caller may fill in its values but must not delete it.
CRepPoint* CRepPointArray::SetRepPointData(const CRepPoint* source)
{
    CRepPoint* p = AddNew();
    p->ptCenter = ptCenter;
    for (int i = 0; i < CRepPoint::kPatterns; ++i) {
        p->lineSlide[i].Copy(&source->lineSlide[i]);
        p->dRadius[i] = source->dRadius[i];
        p->dDepth[i] = source->dDepth[i];
    }
    return p;
}

void CRepPointArray::ClearMinMaxData()
{
    for (int p = 0; p < CRepPoint::kPatterns; ++p)
        ClearMinMaxData(p);
}

// Only the references are dropped; the circles they point to stay in the array.
void CRepPointArray::ClearMinMaxData(int p) { pTypical[p][0] = pTypical[p][1] = nullptr; }

void CRepCenterArray::Store(CArchive& ar, int version) const { StoreList(ar, version, *this); }

void CRepCenterArray::Load(CArchive& ar, int version) { LoadList(ar, version, *this); }

void CRepCenterArray::Copy(const CRepCenterArray* o)
{
    if (o == this)
        return;
    Init();
    for (const auto& a : *o)
        AddNew()->Copy(a.get());
}

// The two minima are found independently and may come from different circles. Values are rounded
// before they are compared, so with three decimals, half up, 1.2336 and 1.2344 both count as
// 1.234.
void CRepPointSerial::GetMinFs(int p, const CRounding* rounding, double& min0, double& min1) const
{
    min0 = min1 = BLANK_DOUBLE;
    if (!rounding)
        return;
    for (const CRepPoint* point : *this) {
        const double f0 = rounding->Round(point->dFs[p][0], 163);
        const double f1 = rounding->Round(point->dFs[p][1], 163);
        // The first valid value replaces the blank start without a comparison, since the blank is
        // no factor to compare with.
        if (IsValidValue(f0) && (!IsValidValue(min0) || f0 < min0))
            min0 = f0;
        if (IsValidValue(f1) && (!IsValidValue(min1) || f1 < min1))
            min1 = f1;
    }
}
