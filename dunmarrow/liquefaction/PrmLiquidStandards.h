#pragma once
// The judgement objects of the ten design standards. Each creates the rows of
// its standard; the formula steps are shared by the standards that follow the
// same formulas.
#include "liquefaction/PrmLiquid.h"

// DE of every row from the reference table (the standards that reduce soil
// constants by DE).
void CalcRowDE(CPrmLiquid& liquid, CDataRef* ref, CPrmBoring* boring, int slot, double offset);

template <int Type, class Row> class CPrmLiquidOf : public CPrmLiquid
{
public:
    int ClassType() const override { return Type; }
    std::unique_ptr<CPrmLiqRes> CreateLiqRes() const override { return std::make_unique<Row>(); }
};

// Adds the DE step to a standard.
template <int Type, class Row> class CPrmLiquidDEOf : public CPrmLiquidOf<Type, Row>
{
public:
    void CalcDE(CDataRef* ref, CPrmBoring* boring, CPrmSoil*, int slot, double offset) override
    {
        CalcRowDE(*this, ref, boring, slot, offset);
    }
};

class CPrmLiquidRoad final : public CPrmLiquidDEOf<0, CPrmLiqResRoad>
{
};
class CPrmLiquidSewer final : public CPrmLiquidOf<1, CPrmLiqResSewer>
{
};
class CPrmLiquidWater final : public CPrmLiquidDEOf<2, CPrmLiqResWater>
{
};
class CPrmLiquidArch final : public CPrmLiquidOf<3, CPrmLiqResArch>
{
};
class CPrmLiquidHarbor final : public CPrmLiquidOf<4, CPrmLiqResHarbor>
{
};
class CPrmLiquidRoadH24 final : public CPrmLiquidDEOf<5, CPrmLiqResRoadH24>
{
};
class CPrmLiquidRiver final : public CPrmLiquidDEOf<6, CPrmLiqResRiver>
{
};
class CPrmLiquidSewerH26 final : public CPrmLiquidDEOf<7, CPrmLiqResSewerH26>
{
};
class CPrmLiquidRoadH29 final : public CPrmLiquidDEOf<8, CPrmLiqResRoadH29>
{
};
class CPrmLiquidArch2019 final : public CPrmLiquidOf<9, CPrmLiqResArch2019>
{
};
