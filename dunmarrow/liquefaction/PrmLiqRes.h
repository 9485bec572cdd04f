#pragma once
// CPrmLiqRes: the judgement row of one boring row in one quake slot, with the
// row classes of the ten design standards. The building standards' rows carry
// the values of their own formulas and the settlement of the row's sublayer.
#include "model/reference/DataRef.h"

#include <memory>

class CArchive;

// Row state codes: reasons for not computing FL, then the two computed states.
enum : int {
    LIQ_STATE_NONE = -1, // not yet judged
    LIQ_STATE_INPUT_ERROR = 19,
    LIQ_STATE_CALC = 20,
    LIQ_STATE_CALC_FORCED = 21,
};

// Inputs a row in the input-error state lacks (bits of CPrmLiqRes::lack).
enum : int {
    LIQ_LACK_COMMON = 1, // the project's common conditions
    LIQ_LACK_QUAKE = 2, // the seismic coefficient or acceleration of the slot
    LIQ_LACK_STRATUM = 4, // a stratum at the row's depth
    LIQ_LACK_AGE = 8, // the stratum's age and soil class
    LIQ_LACK_WEIGHT = 16, // unit weights (the overburden stresses)
    LIQ_LACK_FC = 32,
    LIQ_LACK_D50 = 64,
};

class CPrmLiqRes
{
public:
    CPrmLiqRes() { CPrmLiqRes::Init(); }
    virtual ~CPrmLiqRes() = default;
    CPrmLiqRes(const CPrmLiqRes&) = default;
    CPrmLiqRes& operator=(const CPrmLiqRes&) = default;

    virtual int ClassType() const = 0;
    virtual void Init();
    virtual void Store(CArchive& ar, int version) const;
    virtual void Load(CArchive& ar, int version);
    virtual void Copy(const CPrmLiqRes* source);
    // The results of a row are not compared.
    virtual bool IsSame(const CPrmLiqRes* other) const;
    virtual bool IsValid() const { return state != LIQ_STATE_NONE; }
    // mode 0: the judgement, or the reason text when the row was not judged;
    // mode 1: "－" for a row not judged.
    virtual CString GetJudgeStr(int mode) const;

    virtual std::unique_ptr<CPrmLiqRes> Clone() const = 0;

    static CString StateText(int state);
    // What a row in the input-error state lacks, as the user reads it
    // ("不足している入力: FC"); empty when nothing is known to lack.
    CString LackText() const;
    static CString LackText(int lack);
    // The screens the inputs of lack are typed in ("[試験データ]").
    static CString LackScreens(int lack);

    double FL;
    double R;
    double L;
    double Cw;
    double rd;
    double Sgmv; // total overburden stress, kN/m2
    double SgmvE; // effective overburden stress for L and tau_d
    double SgmvN; // effective overburden stress that normalises N
    double RL;
    double Na;
    double N1;
    double c1; // c1, or cFC under the river and 2017 road standards
    double c2;
    int state;
    int judge; // 0 none, 1 liquefies, 2 does not
    double spare;
    tagTYPEDE DE;
    // LIQ_LACK_ bits set by the check before the judgement; not stored, the
    // check runs again whenever the project is opened.
    int lack;
};

template <int Type, class Base = CPrmLiqRes> class CPrmLiqResOf : public Base
{
public:
    int ClassType() const override { return Type; }
};

#define VELKO_LIQ_ROW(Name, Type)                                                                                      \
    class Name final : public CPrmLiqResOf<Type>                                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        std::unique_ptr<CPrmLiqRes> Clone() const override { return std::make_unique<Name>(*this); }                   \
    };

VELKO_LIQ_ROW(CPrmLiqResRoad, 0)
VELKO_LIQ_ROW(CPrmLiqResSewer, 1)
VELKO_LIQ_ROW(CPrmLiqResWater, 2)
VELKO_LIQ_ROW(CPrmLiqResHarbor, 4)
VELKO_LIQ_ROW(CPrmLiqResRoadH24, 5)
VELKO_LIQ_ROW(CPrmLiqResRiver, 6)
VELKO_LIQ_ROW(CPrmLiqResSewerH26, 7)
VELKO_LIQ_ROW(CPrmLiqResRoadH29, 8)
#undef VELKO_LIQ_ROW

// The row of the building standards.
class CPrmLiqResArch : public CPrmLiqRes
{
public:
    CPrmLiqResArch() { CPrmLiqResArch::Init(); }

    int ClassType() const override { return 3; }
    void Init() override;
    void Store(CArchive& ar, int version) const override;
    void Load(CArchive& ar, int version) override;
    void Copy(const CPrmLiqRes* source) override;
    bool IsSame(const CPrmLiqRes* other) const override;
    using CPrmLiqRes::GetJudgeStr;
    // The mode-0 text with the building standards' own exclusion text.
    virtual CString GetJudgeStr() const;
    // Settlement of the row's sublayer in the unit of the standard.
    virtual double GetDcy() const { return Dcy; }
    virtual CString GetDcyStr() const;
    std::unique_ptr<CPrmLiqRes> Clone() const override { return std::make_unique<CPrmLiqResArch>(*this); }

    double rn; // magnitude correction factor
    double tauD; // tau_d / sigma'_z
    double Cn; // N correction factor
    double Csb; // gravel correction factor of N
    double Nf; // fines increment of N
    double tauL; // tau_l / sigma'_z
    double Gmcy; // cyclic shear strain, %
    double Dcy; // settlement of the sublayer, cm
};

// The 2019 building standard gives the settlement in metres.
class CPrmLiqResArch2019 final : public CPrmLiqResArch
{
public:
    int ClassType() const override { return 9; }
    double GetDcy() const override;
    CString GetDcyStr() const override;
    std::unique_ptr<CPrmLiqRes> Clone() const override { return std::make_unique<CPrmLiqResArch2019>(*this); }
};
