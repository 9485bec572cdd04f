/*
 * Answers each query by forwarding to a shared civil rule, so what sets this standard apart is the
 * choice of rule. Most rules receive the object itself and can use its current values. Changing a
 * rule in civil therefore affects the other standards that forward to it.
 */
#include "model/reference/DataRefRiver.h"

#include "model/reference/CivilDefaults.h"
#include "model/reference/CivilRules.h"

// Passes the class number along, since the same filling function serves several standards.
void CDataRefRiver::Default() { civil::Default(*this, ClassType()); }

tagTYPEAREAH24 CDataRefRiver::GetTypeAreaH24(int zone) const { return civil::AreaH24Row(*this, zone); }
tagTYPEGROUND CDataRefRiver::GetTypeGround(int ground) const { return civil::GroundRow(*this, ground); }
double CDataRefRiver::GetClayN(double n) const { return civil::ClayNCap(*this, n); }
double CDataRefRiver::GetSandN(double n) const { return civil::SandNCap(*this, n); }
// The rule gets no object, only the three arguments.
int CDataRefRiver::GetVsi(int age, int soil, double n) const { return civil::VsiSoil(age, soil, n); }
int CDataRefRiver::GetCw(int slot, double rl) const { return civil::CwSlots(*this, slot, rl); }
// diluvial is accepted to fit the common signature but not passed on, so it cannot affect the
// result.
int CDataRefRiver::GetRL(int age, int diluvial, double na) const { return civil::RLPlain(*this, age, na); }
int CDataRefRiver::GetCFC(double fc) const { return civil::FC3(*this, fc); }
int CDataRefRiver::GetR(double r) const { return civil::DEClassR(*this, r); }
int CDataRefRiver::GetFL(double fl) const { return civil::DEClassFL(*this, fl); }
int CDataRefRiver::GetDepth(double depth) const { return civil::DEClassDepth(*this, depth); }
// slot is dropped here: the same r, fl and depth give the same row for whichever slot is asked.
tagTYPEDE CDataRefRiver::GetDE(int slot, double r, double fl, double depth) const
{
    return civil::DEOne(*this, r, fl, depth);
}
int CDataRefRiver::JudgeGround(double tg) const { return civil::TGBound(*this, tg); }
bool CDataRefRiver::JudgeFCIp(double fc, double ip) const { return civil::FCIpLimit(*this, fc, ip); }
bool CDataRefRiver::JudgeD50(double d50) const { return civil::D50Limit(*this, d50); }
bool CDataRefRiver::JudgeD10(double d10) const { return civil::D10Limit(*this, d10); }
bool CDataRefRiver::JudgeFL(double fl) const { return civil::FLLimit(*this, fl); }
bool CDataRefRiver::JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqCivil(*this, hw, depth, fc, ip, d50, d10);
}
// Keep this on the rule that belongs with JudgeLiq, or the text may disagree with the verdict.
CString CDataRefRiver::JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqStrCivil(*this, hw, depth, fc, ip, d50, d10);
}
