#pragma once
// The judgement objects of the ten design standards. Each creates the rows of
// its standard and overrides the formula steps of its standard; standards
// that follow the same formulas share one body of each step.
#include "liquefaction/PrmLiquid.h"

class CPrmQuake;

// DE of every row from the reference table (the standards that reduce soil
// constants by DE).
void CalcRowDE(CPrmLiquid& liquid, CDataRef* ref, CPrmBoring* boring, int slot, double offset);

// FL and the judgement of a computed row from its strength and its load:
// either blank leaves the row unjudged (state 19); no load at all means no
// liquefaction, with FL blank.
void JudgeRow(CPrmLiqRes& row, CDataRef& ref, double resistance, double load);

template <int Type, class Row> class CPrmLiquidOf : public CPrmLiquid
{
public:
    int ClassType() const override { return Type; }
    std::unique_ptr<CPrmLiqRes> CreateLiqRes() const override { return std::make_unique<Row>(); }
};

// The standards that judge FL = R / L: which body each step takes.
enum class FLBody { road, h24, river, h29 };
enum class RLBody { road, river };
enum class VsiBody { road, water };

template <int Type, class Row, FLBody Fl, VsiBody Vsi, bool WithDE>
class CPrmLiquidCivil : public CPrmLiquidOf<Type, Row>
{
public:
    static constexpr RLBody kRL = (Fl == FLBody::river || Fl == FLBody::h29) ? RLBody::river : RLBody::road;

    double CalcVsi(CDataRef* ref, int age, int soilType, double N) override;
    double CalcCw(CDataRef* ref, int slot, double RL) override;
    double Calcc1(CDataRef* ref, double FC) override;
    double Calcc2(CDataRef* ref, double FC) override;
    double CalcCFC(CDataRef* ref, double FC) override;
    void CalcFL(tagANALYZEtoLIQUID arg) override;
    void CalcDE(CDataRef* ref, CPrmBoring* boring, CPrmSoil* soil, int slot, double offset) override;
    using CPrmLiquid::CalcRL;
    // Cyclic triaxial strength ratio from the age class, the diluvial flag
    // and Na.
    virtual double CalcRL(CDataRef* ref, int age, int diluvial, double Na);
};

using CPrmLiquidRoadBase = CPrmLiquidCivil<0, CPrmLiqResRoad, FLBody::road, VsiBody::road, true>;
using CPrmLiquidSewerBase = CPrmLiquidCivil<1, CPrmLiqResSewer, FLBody::h24, VsiBody::road, false>;
using CPrmLiquidWaterBase = CPrmLiquidCivil<2, CPrmLiqResWater, FLBody::h24, VsiBody::water, true>;
using CPrmLiquidRoadH24Base = CPrmLiquidCivil<5, CPrmLiqResRoadH24, FLBody::h24, VsiBody::road, true>;
using CPrmLiquidRiverBase = CPrmLiquidCivil<6, CPrmLiqResRiver, FLBody::river, VsiBody::road, true>;
using CPrmLiquidSewerH26Base = CPrmLiquidCivil<7, CPrmLiqResSewerH26, FLBody::h24, VsiBody::road, true>;
using CPrmLiquidRoadH29Base = CPrmLiquidCivil<8, CPrmLiqResRoadH29, FLBody::h29, VsiBody::road, true>;

class CPrmLiquidRoad final : public CPrmLiquidRoadBase
{
};
class CPrmLiquidSewer final : public CPrmLiquidSewerBase
{
};
class CPrmLiquidWater final : public CPrmLiquidWaterBase
{
};
class CPrmLiquidRoadH24 final : public CPrmLiquidRoadH24Base
{
};
class CPrmLiquidRiver final : public CPrmLiquidRiverBase
{
};
class CPrmLiquidSewerH26 final : public CPrmLiquidSewerH26Base
{
};
class CPrmLiquidRoadH29 final : public CPrmLiquidRoadH29Base
{
};
class CPrmLiquidHarbor final : public CPrmLiquidOf<4, CPrmLiqResHarbor>
{
};

// The building standards: FL = tau_l / tau_d with N normalised by the
// stress Norm (kN/m2), and the settlement of the liquefied sublayers.
template <int Type, class Row, int Norm> class CPrmLiquidBuilding : public CPrmLiquidOf<Type, Row>
{
public:
    void CalcFL(tagANALYZEtoLIQUID arg) override;
    // Cyclic shear strain and settlement of every judged row; bInpGmcy keeps
    // the strains the user entered.
    void CalcDcy(tagANALYZEtoLIQUID arg, int bInpGmcy);
    // Sum of the settlements in the unit of the standard; 0 when none.
    double GetDcySum() const;
};

class CPrmLiquidArch final : public CPrmLiquidBuilding<3, CPrmLiqResArch, 98>
{
};
class CPrmLiquidArch2019 final : public CPrmLiquidBuilding<9, CPrmLiqResArch2019, 100>
{
};
