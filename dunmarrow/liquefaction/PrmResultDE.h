#pragma once
// CPrmResultDE: the soil-constant reduction factor DE of a ground in one quake
// slot, laid out by depth with the layer boundaries, the water level, a soft
// layer and the depth limits of the DE table, and averaged per soil layer.
#include "framework/OwnArray.h"
#include "model/reference/DataRef.h"

class CArchive;
class CPrmBoring;
class CPrmLiquid;
class CPrmSoil;

struct tagRESULTDE
{
    enum Kind { kindNone = -1, kindRow = 0, kindSoft = 1, kindLayer = 2, kindWater = 3, kindLimit = 4 };

    tagRESULTDE() { DE.SetNone(); }

    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    CString name;
    int kind = kindNone;
    double depth = BLANK_DOUBLE; // below the boring top, m
    double interval = BLANK_DOUBLE;
    double thickness = BLANK_DOUBLE;
    double R = BLANK_DOUBLE;
    double FL = BLANK_DOUBLE;
    tagTYPEDE DE;
    double level = BLANK_DOUBLE; // depth in the soil layers' frame; not stored
};

class CPrmResultDE
{
public:
    CPrmResultDE() = default;
    ~CPrmResultDE() = default;
    CPrmResultDE(const CPrmResultDE&) = delete;
    CPrmResultDE& operator=(const CPrmResultDE&) = delete;

    void SetData(CPrmLiquid* liquid, CPrmBoring* boring, CPrmSoil* soil, double water, double soft, int model,
        int inspectSurface, double offset);
    void CalcAllDepthDE(CDataRef* ref, int slot);
    void CalcAveSoilDE(CDataRef* ref, int slot);
    // One DE of a layer from two per-layer entries (either may be null):
    // mode 0 looks it up from the smaller R, FL and depth; any other mode
    // takes the entry of smaller DE.
    tagTYPEDE GetDecide(CDataRef* ref, int mode, const tagRESULTDE* e1, const tagRESULTDE* e2) const;

    void Init() { RemoveAll(); }
    void Clear() { RemoveAll(); }
    // Only the per-layer entries are kept; the depth list is rebuilt by a run.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CPrmResultDE* source);
    bool IsSame(const CPrmResultDE* other) const;
    bool IsValid() const { return true; }
    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified = true) { m_bModify = modified; }

    // Neither rows by depth nor rows averaged per soil layer.
    bool IsEmpty() const { return m_all.GetSize() == 0 && m_aveSoil.GetSize() == 0; }
    int GetSizeAllDepth() const { return m_all.GetSize(); }
    tagRESULTDE* GetAtAllDepth(int i) const { return m_all.GetAt(i); }
    int GetSizeAveSoil() const { return m_aveSoil.GetSize(); }
    tagRESULTDE* GetAtAveSoil(int i) const { return m_aveSoil.GetAt(i); }
    void SetSizeAveSoil(int n);
    void RemoveAllDepth() { m_all.RemoveAll(true); }
    void RemoveAveSoil() { m_aveSoil.RemoveAll(true); }
    void RemoveAll()
    {
        RemoveAllDepth();
        RemoveAveSoil();
    }

    double WaterDepth() const { return m_dWater; }
    double SoftDepth() const { return m_dSoft; }

private:
    CPrmLiquid* m_pLiquid = nullptr;
    CPrmBoring* m_pBoring = nullptr;
    CPrmSoil* m_pSoil = nullptr;
    double m_dWater = BLANK_DOUBLE;
    double m_dSoft = BLANK_DOUBLE;
    int m_nModel = -1;
    int m_bInspectSurface = 0;
    double m_dOffset = 0.0;
    COwnArray<tagRESULTDE> m_all;
    COwnArray<tagRESULTDE> m_aveSoil;
    bool m_bModify = false;
};
