/*
 * Sends each query to a shared civil rule, together with the object when the rule needs its
 * values. The fines correction is a single lookup, GetCFC, in place of the Getc1 and Getc2 pair of
 * CDataRefRoadH24. The rules chosen are the same as those of CDataRefRiver.
 */
#include "model/reference/DataRefRoadH29.h"

#include "model/reference/CivilDefaults.h"
#include "model/reference/CivilRules.h"

void CDataRefRoadH29::Default() { civil::Default(*this, ClassType()); }

tagTYPEAREAH24 CDataRefRoadH29::GetTypeAreaH24(int zone) const { return civil::AreaH24Row(*this, zone); }
tagTYPEGROUND CDataRefRoadH29::GetTypeGround(int ground) const { return civil::GroundRow(*this, ground); }
double CDataRefRoadH29::GetClayN(double n) const { return civil::ClayNCap(*this, n); }
double CDataRefRoadH29::GetSandN(double n) const { return civil::SandNCap(*this, n); }
int CDataRefRoadH29::GetVsi(int age, int soil, double n) const { return civil::VsiSoil(age, soil, n); }
int CDataRefRoadH29::GetCw(int slot, double rl) const { return civil::CwSlots(*this, slot, rl); }
// Only age and na reach the rule; a change of diluvial alone leaves the result as it was.
int CDataRefRoadH29::GetRL(int age, int diluvial, double na) const { return civil::RLPlain(*this, age, na); }
// Uses the same FC3 rule that serves Getc1 in other classes, so editing that rule affects both
// kinds of correction.
int CDataRefRoadH29::GetCFC(double fc) const { return civil::FC3(*this, fc); }
int CDataRefRoadH29::GetR(double r) const { return civil::DEClassR(*this, r); }
int CDataRefRoadH29::GetFL(double fl) const { return civil::DEClassFL(*this, fl); }
int CDataRefRoadH29::GetDepth(double depth) const { return civil::DEClassDepth(*this, depth); }
tagTYPEDE CDataRefRoadH29::GetDE(int slot, double r, double fl, double depth) const
{
    // One set of DE rows serves all slots, hence no slot argument.
    return civil::DEOne(*this, r, fl, depth);
}
int CDataRefRoadH29::JudgeGround(double tg) const { return civil::TGBound(*this, tg); }
bool CDataRefRoadH29::JudgeFCIp(double fc, double ip) const { return civil::FCIpLimit(*this, fc, ip); }
bool CDataRefRoadH29::JudgeD50(double d50) const { return civil::D50Limit(*this, d50); }
bool CDataRefRoadH29::JudgeD10(double d10) const { return civil::D10Limit(*this, d10); }
bool CDataRefRoadH29::JudgeFL(double fl) const { return civil::FLLimit(*this, fl); }
bool CDataRefRoadH29::JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqCivil(*this, hw, depth, fc, ip, d50, d10);
}
// Receives the same six values as JudgeLiq; pass identical ones to both when showing a verdict
// with its explanation.
CString CDataRefRoadH29::JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqStrCivil(*this, hw, depth, fc, ip, d50, d10);
}
