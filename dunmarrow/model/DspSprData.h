#pragma once
// CDspSprData: the display rows of one analysis point ordered by depth, cut
// at the top and bottom of a ground improvement, with three lists derived from
// them: the layers, the improvement range and the rows that the friction-angle
// table needs. Built by CreateDspData and stored with the countermeasure
// results. Owns the rows of all four lists.
#include "framework/OwnArray.h"
#include "model/DspSource.h"
#include "model/DspSpr.h"

#include <type_traits>

class CArchive;

class CDspSprData : public COwnArray<CDspSpr>
{
public:
    COwnArray<CDspSpr> m_aSoil; // layer rows (GetSoilData)
    COwnArray<CDspSpr> m_aRange; // rows of the improvement range (GetRangeData)
    COwnArray<CDspSpr> m_aFai; // rows of the friction-angle table (GetFaiData)

    CDspSprData() = default;
    CDspSprData(const CDspSprData& other);
    ~CDspSprData() override;

    void Init();
    // Copies the main rows only; the derived lists stay as they are.
    virtual CDspSprData& operator=(const CDspSprData& other);
    virtual bool operator==(const CDspSprData& other) const;
    virtual bool operator!=(const CDspSprData& other) const { return !(*this == other); }
    virtual void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short record and then leaves the rows as they were.
    virtual void Load(CArchive& ar, int version);

    // Builds the rows of a point between the improvement depths top and bottom
    // (planned frame; blank for no limit). Callers start from empty data.
    void CreateDspData(IDspSource& point, int slot, double top, double bottom);
    template <class Point> void CreateDspData(Point* point, int slot, double top, double bottom)
    {
        if (!point)
            return;
        if constexpr (std::is_base_of_v<IDspSource, Point>) {
            CreateDspData(static_cast<IDspSource&>(*point), slot, top, bottom);
        } else {
            CDspSourceOf<Point> source(*point);
            CreateDspData(source, slot, top, bottom);
        }
    }
    // A boring point lies between the improvement top and bottom.
    bool CheckDepthRange() const;
    void GetSoilData();
    void GetRangeData();
    void GetFaiData();

private:
    using COwnArray<CDspSpr>::SetAtNew;

    int FindKind(int kind, int from) const;
    void AddImprovementRow(const CDspSpr& row);
    void setAvgV(const CPrmSoil& soilPlan);
    void calcKNfai(IDspSource& point);
    void calcAvgN(const CPrmBoring& boringPlan, bool useN1);
    void CopyRows(COwnArray<CDspSpr>& target, int first, int last) const;
};
