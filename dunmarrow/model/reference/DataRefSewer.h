#pragma once
// The sewerage-facilities standard (2006). It has no DE and judges with fixed limits.
// Its values are written by Default; its rules are the shared civil rules.
#include "model/reference/DataRef.h"

class CDataRefSewer final : public CDataRef
{
public:
    int ClassType() const override { return 1; }
    void Default() override;
    // The five-value judgements of the base stay visible beside the overrides.
    using CDataRef::JudgeLiq;
    using CDataRef::JudgeLiqStr;
    tagTYPEAREA GetTypeArea(int zone) const override;
    tagTYPEGROUND GetTypeGround(int ground) const override;
    double GetClayN(double n) const override;
    double GetSandN(double n) const override;
    int GetVsi(int age, int soil, double n) const override;
    int GetCw(int slot, double rl) const override;
    int GetRL(int age, int diluvial, double na) const override;
    int Getc1(double fc) const override;
    int Getc2(double fc) const override;
    int JudgeGround(double tg) const override;
    bool JudgeFCIp(double fc, double ip) const override;
    bool JudgeD50(double d50) const override;
    bool JudgeD10(double d10) const override;
    bool JudgeFL(double fl) const override;
    bool JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const override;
    CString JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const override;
};
