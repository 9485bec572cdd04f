#pragma once
// CRepPoint: one computed slip circle: its totals and safety factor per
// pattern and case, its minimum marks, centre, radius, depth and slip line.
// CRepPointArray: the circles of one centre, owning them. CRepPointSerial: a
// list of circles owned elsewhere.
#include "framework/OwnArray.h"
#include "geometry/CommonFunc.h"
#include "geometry/CompoundLine.h"
#include "geometry/DPoint.h"

#include <vector>

class CArchive;
class CRounding;

class CRepPoint
{
public:
    static constexpr int kPatterns = 1;
    static constexpr int kCases = 2;

    double dW[kPatterns][kCases];
    double dN[kPatterns][kCases];
    double dS[kPatterns][kCases];
    double dT[kPatterns][kCases];
    double dFs[kPatterns][kCases];
    int nMinMark[kPatterns][kCases];
    CDPointM ptCenter;
    double dRadius[kPatterns];
    double dDepth[kPatterns];
    CCompoundLine lineSlide[kPatterns];

    CRepPoint() { Init(); }
    CRepPoint(const CRepPoint&) = delete;
    CRepPoint& operator=(const CRepPoint&) = delete;

    void Init();
    // Version 1 has no marks. A failed read leaves the point as it was.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CRepPoint* other);
    bool IsEmpty(int pattern) const;
    double GetValue(int pattern, int type) const;
    double GetUniqueKey(int pattern) const;
};

class CRepPointArray : public COwnArray<CRepPoint>
{
public:
    CDPointM ptCenter;
    CRepPoint* pTypical[CRepPoint::kPatterns][CRepPoint::kCases] = {};

    CRepPointArray() = default;

    void Init();
    void Store(CArchive& ar, int version) const;
    // Appends; a failed read appends nothing.
    void Load(CArchive& ar, int version);
    void Copy(const CRepPointArray* other);
    // Appends a point at this centre with the source's slip lines, radii and
    // depths; its values stay blank.
    CRepPoint* SetRepPointData(const CRepPoint* source);
    void ClearMinMaxData();
    void ClearMinMaxData(int pattern);
};

class CRepCenterArray : public COwnArray<CRepPointArray>
{
public:
    void Init() { RemoveAll(true); }
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CRepCenterArray* other);
};

class CRepPointSerial : public std::vector<CRepPoint*>
{
public:
    int GetSize() const { return int(size()); }
    CRepPoint* GetAt(int i) const { return (*this)[size_t(i)]; }
    void Add(CRepPoint* p) { push_back(p); }
    void RemoveAll() { clear(); }
    // The smallest rounded Fs of each case; blank without rounding rules.
    void GetMinFs(int pattern, const CRounding* rounding, double& min0, double& min1) const;
};
