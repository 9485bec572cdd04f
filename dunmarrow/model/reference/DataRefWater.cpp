/*
 * Forwards each query to a shared civil rule and mixes two kinds. The lookups mostly receive the
 * object and can follow its values, while the single-value judgements work from fixed limits. The
 * DE lookup is the slot-dependent one that CDataRefRoad also uses.
 */
#include "model/reference/DataRefWater.h"

#include "model/reference/CivilDefaults.h"
#include "model/reference/CivilRules.h"

void CDataRefWater::Default() { civil::Default(*this, ClassType()); }

tagTYPEAREA CDataRefWater::GetTypeArea(int zone) const { return civil::AreaRow(*this, zone); }
tagTYPEGROUND CDataRefWater::GetTypeGround(int ground) const { return civil::GroundRow(*this, ground); }
// Uses VsiAge where the other civil classes use VsiSoil, so the same age, soil and n may give
// another result here.
int CDataRefWater::GetVsi(int age, int soil, double n) const { return civil::VsiAge(age, soil, n); }
int CDataRefWater::GetCw(int slot, double rl) const { return civil::CwLevel2(*this, slot, rl); }
int CDataRefWater::GetRL(int age, int diluvial, double na) const { return civil::RLDiluvial(*this, age, diluvial, na); }
int CDataRefWater::Getc1(double fc) const { return civil::FC3(*this, fc); }
int CDataRefWater::Getc2(double fc) const { return civil::FC2(*this, fc); }
int CDataRefWater::GetR(double r) const { return civil::DEClassR(*this, r); }
int CDataRefWater::GetFL(double fl) const { return civil::DEClassFL(*this, fl); }
int CDataRefWater::GetDepth(double depth) const { return civil::DEClassDepth(*this, depth); }
// Passes slot on, so the caller must ask for the slot it is calculating.
tagTYPEDE CDataRefWater::GetDE(int slot, double r, double fl, double depth) const
{
    return civil::DETwo(*this, slot, r, fl, depth);
}
int CDataRefWater::JudgeGround(double tg) const { return civil::TGFixed(tg); }
// Only fc and ip decide the answer; changing this object's stored limits has no effect on it.
bool CDataRefWater::JudgeFCIp(double fc, double ip) const { return civil::FCIpFixed(fc, ip); }
bool CDataRefWater::JudgeD50(double d50) const { return civil::D50Fixed(d50); }
bool CDataRefWater::JudgeD10(double d10) const { return civil::D10Fixed(d10); }
bool CDataRefWater::JudgeFL(double fl) const { return civil::FLFixed(fl); }
// The object is passed here, although the single checks above do without it.
bool CDataRefWater::JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqCivil(*this, hw, depth, fc, ip, d50, d10);
}
CString CDataRefWater::JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqStrCivil(*this, hw, depth, fc, ip, d50, d10);
}
