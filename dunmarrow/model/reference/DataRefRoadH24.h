/*
 * Declares which of the base's queries this standard answers itself; callers can reach them
 * through a CDataRef. Queries not overridden keep the base's behaviour.
 */
#pragma once
// The road-bridge standard (2012).
// Its values are written by Default; its rules are the shared civil rules.
#include "model/reference/DataRef.h"

class CDataRefRoadH24 final : public CDataRef
{
public:
    // Default hands this number to civil::Default, so it has to stay distinct from those of the
    // other standards.
    int ClassType() const override { return 5; }
    void Default() override;
    // The five-value judgements of the base stay visible beside the overrides.
    using CDataRef::JudgeLiq;
    using CDataRef::JudgeLiqStr;
    tagTYPEAREAH24 GetTypeAreaH24(int zone) const override;
    tagTYPEGROUND GetTypeGround(int ground) const override;
    double GetClayN(double n) const override;
    double GetSandN(double n) const override;
    int GetVsi(int age, int soil, double n) const override;
    int GetCw(int slot, double rl) const override;
    int GetRL(int age, int diluvial, double na) const override;
    int Getc1(double fc) const override;
    int Getc2(double fc) const override;
    int GetR(double r) const override;
    int GetFL(double fl) const override;
    int GetDepth(double depth) const override;
    // slot stays in the signature because an override must match the base, though the definition
    // does not use it.
    tagTYPEDE GetDE(int slot, double r, double fl, double depth) const override;
    int JudgeGround(double tg) const override;
    bool JudgeFCIp(double fc, double ip) const override;
    bool JudgeD50(double d50) const override;
    bool JudgeD10(double d10) const override;
    bool JudgeFL(double fl) const override;
    // Takes six values where the base's other form takes five; the argument count alone selects
    // between them.
    bool JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const override;
    CString JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const override;
};
