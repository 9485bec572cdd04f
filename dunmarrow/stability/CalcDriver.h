#pragma once
// CCalcDriver: computes the safety factor of one slip line of one side: it
// places the slice boundaries, builds the profiles and slice list of each
// calculation case and runs the slice method over them.
#include "geometry/DPoint.h"
#include "stability/CalcBase.h"
#include "stability/SliceList.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCompoundLine;
class CPrmResult;
class CSlice;

class CCalcDriver
{
public:
    static constexpr int kPatterns = 1;

    int nSide = 0;
    CDPointM ptCenter;
    const CPrmResult* pResult = nullptr;
    const CCompoundLine* pLine = nullptr;
    std::unique_ptr<CSliceList> pSliceList[kPatterns][2];
    std::unique_ptr<CCalcBase> pCalc;
    // Given to the method (see CCalcBase::bTotalsOnly).
    bool bTotalsOnly = false;

    CCalcDriver() = default;
    // The lists and the method belong to the driver alone.
    CCalcDriver(const CCalcDriver&) = delete;
    CCalcDriver& operator=(const CCalcDriver&) = delete;

    void SetData(const CPrmResult* result, const CCompoundLine* line, int side, CDPointM centre, int method);
    void CreateCalc(int method);
    void CreateSliceList(int pattern, int calcCase);
    void CreateSliceList();
    bool KeisanFs(int pattern, int calcCase);
    bool KeisanFs();
    const CSlice* GetTotalData(int pattern, int calcCase) const;
    double GetFs(int pattern, int calcCase) const;
    // Whether the method set gets forces for the case (see CCalcBase).
    bool GivesForces(int calcCase) const { return pCalc && pCalc->GivesForces(calcCase); }

    // The box of a block with the most that the crossing of a slip line with
    // the block widens the box of any of its segments by.
    struct BlockBox
    {
        bool finite;
        double x0, x1, y0, y1, wx, wy;
    };

private:
    // The boxes of the blocks of a search, by the block index's serial (the
    // blocks do not change while the index lasts); of the terrain, then of
    // the reference terrain.
    struct KeptBlockBoxes
    {
        uint64_t serial = 0;
        std::vector<BlockBox> boxes;
    };
    KeptBlockBoxes m_blockBoxes[2];
    // The boxes of the blocks the index was made from, or null without an index.
    const std::vector<BlockBox>* BlockBoxes(bool reference);
};
