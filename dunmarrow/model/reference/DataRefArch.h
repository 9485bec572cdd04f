#pragma once
// The building-foundation standards, 2001 (type 3) and 2019 (type 9). They
// differ only in their citation; each carries the user-adjustable option of
// its Csb line and Na/tau_l bounds. The rules are shared (ArchRules).
#include "model/reference/DataRef.h"
#include "model/reference/DataRefArchOption.h"

class CDataRefArch final : public CDataRef
{
public:
    int ClassType() const override { return 3; }
    void Default() override;
    int GetNf(double fc) const override;
    // Takes the option's current Na bounds into m_aLimNa, then classifies.
    int GetNa(double na) override;
    bool JudgeFCCCIp(double fc, double cc, double ip) const override;
    bool JudgeFL(double fl) const override;
    bool JudgeLiq(double hw, double depth, double fc, double cc, double ip) const override;
    CString JudgeLiqStr(double hw, double depth, double fc, double cc, double ip) const override;
    // The six-value judgements of the base stay visible beside the overrides.
    using CDataRef::JudgeLiq;
    using CDataRef::JudgeLiqStr;

    // Copying takes the option's user settings along.
    CDataRefArchOption m_option;
};

class CDataRefArch2019 final : public CDataRef
{
public:
    int ClassType() const override { return 9; }
    void Default() override;
    int GetNf(double fc) const override;
    // Takes the option's current Na bounds into m_aLimNa, then classifies.
    int GetNa(double na) override;
    bool JudgeFCCCIp(double fc, double cc, double ip) const override;
    bool JudgeFL(double fl) const override;
    bool JudgeLiq(double hw, double depth, double fc, double cc, double ip) const override;
    CString JudgeLiqStr(double hw, double depth, double fc, double cc, double ip) const override;
    // The six-value judgements of the base stay visible beside the overrides.
    using CDataRef::JudgeLiq;
    using CDataRef::JudgeLiqStr;

    // Copying takes the option's user settings along.
    CDataRefArchOption m_option;
};
