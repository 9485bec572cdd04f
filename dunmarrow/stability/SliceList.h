#pragma once
// CSliceList: the slices of one slip line for one calculation case, with the
// vertical profiles at the slice boundaries and middles, the strength ranges,
// the totals and the safety factor. CSliceHeight: a vertical profile of the
// section at one x, the layer tops from the ground down with the IDs of the
// blocks filling them, ending at the slip line. CSliceRange: consecutive
// slices with the same base strength.
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"
#include "stability/DString.h"
#include "stability/Slice.h"

class CDPolyString;
class CDrawSetM;
class CViewInfo;

class CSliceHeight : public CDStringArray, public CRecycled<CSliceHeight>
{
public:
    double x = BLANK_DOUBLE;
    double top = BLANK_DOUBLE;
    double bottom = BLANK_DOUBLE;
    double soak = BLANK_DOUBLE;
    double baseLevel = BLANK_DOUBLE;
    int bValid = 1;

    CSliceHeight() = default;

    void Init();
    void Copy(const CSliceHeight* other);
    bool IsSameStructure(const CSliceHeight* other) const;
    bool IsWater(double y) const { return IsValidValue(soak) && y < soak + 1e-13; }
    bool IsDive(double y) const { return IsValidValue(baseLevel) && y < baseLevel + 1e-13; }
    bool IsHeightZero() const { return std::fabs(top - bottom) < 1e-13; }
};

class CSliceHeightInfo : public COwnArray<CSliceHeight>
{
public:
    void Init() { RemoveAll(true); }
};

class CSliceRange
{
public:
    int first = -1;
    int last = -1;
    CDPointM center;
    double radius = BLANK_DOUBLE;
    CDPointM start;
    CDPointM end;
    double c = BLANK_DOUBLE;
    double phi = BLANK_DOUBLE;
    CSlice total;

    void Init();
};

class CSliceRangeInfo : public COwnArray<CSliceRange>
{
public:
    void Init() { RemoveAll(true); }
};

class CSliceList
{
public:
    int bRightUpper = 1;
    int nSide = 0;
    int nPattern = 0;
    int nCase = 0;
    const CDPolyString* soakLine = nullptr; // the pattern's seepage line; not owned
    double baseLevel = BLANK_DOUBLE;
    COwnArray<CSlice> slices;
    CSlice total;
    double Fs = BLANK_DOUBLE;
    bool bFailed = false;
    CSliceHeightInfo heights;
    CSliceHeightInfo heightsMiddle;
    CSliceRangeInfo ranges;

    CSliceList() { Init(); }
    CSliceList(const CSliceList&) = delete;
    CSliceList& operator=(const CSliceList&) = delete;

    void Init();
    int GetSliceSize() const { return slices.GetSize(); }
    void AddSlice(const CSlice* slice) { slices.AddNew(slice); }
    CSlice* GetSlice(int i) const { return (i >= 0 && i < slices.GetSize()) ? slices.GetAt(i) : nullptr; }
    // The totals and Fs; W, U and N of the total are blank when no slice has them.
    void CalcTotalSlice();
    bool IsLoadExist() const;
    void AddAltitude(const CSliceHeight* h);
    void AddAltitudeMiddle(const CSliceHeight* h);
    CSliceHeight* GetAltitude(int i) const;
    CSliceHeight* GetAltitudeMiddle(int i) const;
    CSliceHeight* GetAltitudeFromPos(double x) const;
    void Draw(CViewInfo* view, const CDrawSetM* set) const;
};
