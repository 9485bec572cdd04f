#pragma once
// CPrmResultFL: the division of a ground's soil column into the sublayers
// that its boring rows stand for. The column is cut at every boring row
// (halfway to the next one), every layer boundary, the water level and, for
// a cut, the planned surface; each boring row gets the thickness between the
// cuts around it (used by PL and by the settlement).
#include "framework/OwnArray.h"
#include "framework/String.h"

class CPrmBoring;
class CPrmSoil;

struct tagRESFL
{
    enum Kind { kindNone = -1, kindBoring = 0, kindLayer = 2, kindWater = 3, kindSurface = 5 };

    CString name; // "1層" for a layer boundary, "水位", "地表", empty for a boring row
    int kind = kindNone;
    double depth = -9e32; // below the boring top, m
    double interval = -9e32; // from the entry above
    double thickness = -9e32; // sublayer of a boring row
    double level = -9e32; // the depth in the soil layers' frame
};

class CPrmResultFL
{
public:
    CPrmResultFL() = default;
    virtual ~CPrmResultFL() { Clear(); }
    CPrmResultFL(const CPrmResultFL&) = delete;
    CPrmResultFL& operator=(const CPrmResultFL&) = delete;

    void SetData(
        CPrmBoring* boring, CPrmSoil* soil, double water, double soft, int model, int inspectSurface, double offset);
    void CalcAllDepth();
    void SortAllDepth();

    int GetSizeAllDepth() const { return m_all.GetSize(); }
    tagRESFL* GetAtAllDepth(int i) const { return m_all.GetAt(i); }
    void SetSizeAllDepth(int n);
    int GetSizeAveSoil() const { return m_aveSoil.GetSize(); }
    tagRESFL* GetAtAveSoil(int i) const { return m_aveSoil.GetAt(i); }
    void SetSizeAveSoil(int n);

    void RemoveAllDepth() { m_all.RemoveAll(true); }
    void RemoveAveSoil() { m_aveSoil.RemoveAll(true); }
    void RemoveAll()
    {
        RemoveAllDepth();
        RemoveAveSoil();
    }
    void Clear() { RemoveAll(); }

private:
    CPrmBoring* m_pBoring = nullptr;
    CPrmSoil* m_pSoil = nullptr;
    double m_dWater = -9e32;
    double m_dSoft = -9e32;
    int m_nModel = -1;
    int m_bInspectSurface = 0;
    double m_dOffset = 0.0;
    COwnArray<tagRESFL> m_all;
    COwnArray<tagRESFL> m_aveSoil;
};
