/*
 * Forwards to the shared civil rules in two ways. Lookups and N caps receive the object and can
 * follow its values, while the single-value judgements use fixed limits and receive only the
 * numbers to judge. Editing the object's limits therefore does not move those judgements.
 */
#include "model/reference/DataRefSewer.h"

#include "model/reference/CivilDefaults.h"
#include "model/reference/CivilRules.h"

void CDataRefSewer::Default() { civil::Default(*this, ClassType()); }

tagTYPEAREA CDataRefSewer::GetTypeArea(int zone) const { return civil::AreaRow(*this, zone); }
tagTYPEGROUND CDataRefSewer::GetTypeGround(int ground) const { return civil::GroundRow(*this, ground); }
double CDataRefSewer::GetClayN(double n) const { return civil::ClayNCap(*this, n); }
double CDataRefSewer::GetSandN(double n) const { return civil::SandNCap(*this, n); }
int CDataRefSewer::GetVsi(int age, int soil, double n) const { return civil::VsiSoil(age, soil, n); }
// Uses the CwLevel2 rule, shared with CDataRefWater.
int CDataRefSewer::GetCw(int slot, double rl) const { return civil::CwLevel2(*this, slot, rl); }
int CDataRefSewer::GetRL(int age, int diluvial, double na) const { return civil::RLDiluvial(*this, age, diluvial, na); }
int CDataRefSewer::Getc1(double fc) const { return civil::FC3(*this, fc); }
int CDataRefSewer::Getc2(double fc) const { return civil::FC2(*this, fc); }
// From here to JudgeFL the rules get no object, so two objects of this class give the same answer
// for the same input.
int CDataRefSewer::JudgeGround(double tg) const { return civil::TGFixed(tg); }
bool CDataRefSewer::JudgeFCIp(double fc, double ip) const { return civil::FCIpFixed(fc, ip); }
bool CDataRefSewer::JudgeD50(double d50) const { return civil::D50Fixed(d50); }
bool CDataRefSewer::JudgeD10(double d10) const { return civil::D10Fixed(d10); }
bool CDataRefSewer::JudgeFL(double fl) const { return civil::FLFixed(fl); }
// The combined judgement does receive the object, in contrast to the single checks above.
bool CDataRefSewer::JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqCivil(*this, hw, depth, fc, ip, d50, d10);
}
CString CDataRefSewer::JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqStrCivil(*this, hw, depth, fc, ip, d50, d10);
}
