/*
 * Forwards each query to a shared civil rule. In contrast to CDataRefSewer, it has DE lookups, and
 * its single-value judgements receive the object, so they can follow the limits held there.
 */
#include "model/reference/DataRefSewerH26.h"

#include "model/reference/CivilDefaults.h"
#include "model/reference/CivilRules.h"

void CDataRefSewerH26::Default() { civil::Default(*this, ClassType()); }

tagTYPEAREAH24 CDataRefSewerH26::GetTypeAreaH24(int zone) const { return civil::AreaH24Row(*this, zone); }
tagTYPEGROUND CDataRefSewerH26::GetTypeGround(int ground) const { return civil::GroundRow(*this, ground); }
double CDataRefSewerH26::GetClayN(double n) const { return civil::ClayNCap(*this, n); }
double CDataRefSewerH26::GetSandN(double n) const { return civil::SandNCap(*this, n); }
int CDataRefSewerH26::GetVsi(int age, int soil, double n) const { return civil::VsiSoil(age, soil, n); }
// Moves to the CwSlots rule, where CDataRefSewer uses CwLevel2, so a Cw result is only meaningful
// with the class that gave it.
int CDataRefSewerH26::GetCw(int slot, double rl) const { return civil::CwSlots(*this, slot, rl); }
int CDataRefSewerH26::GetRL(int age, int diluvial, double na) const
{
    return civil::RLDiluvial(*this, age, diluvial, na);
}
// c1 and c2 come from two separate rules on the same fc; a caller needing both has to ask twice.
int CDataRefSewerH26::Getc1(double fc) const { return civil::FC3(*this, fc); }
int CDataRefSewerH26::Getc2(double fc) const { return civil::FC2(*this, fc); }
// GetR, GetFL and GetDepth each class one value on its own, whereas GetDE takes the three raw
// values, not these classes.
int CDataRefSewerH26::GetR(double r) const { return civil::DEClassR(*this, r); }
int CDataRefSewerH26::GetFL(double fl) const { return civil::DEClassFL(*this, fl); }
int CDataRefSewerH26::GetDepth(double depth) const { return civil::DEClassDepth(*this, depth); }
tagTYPEDE CDataRefSewerH26::GetDE(int slot, double r, double fl, double depth) const
{
    return civil::DEOne(*this, r, fl, depth);
}
// Takes the object along, where CDataRefSewer calls TGFixed with tg alone.
int CDataRefSewerH26::JudgeGround(double tg) const { return civil::TGBound(*this, tg); }
bool CDataRefSewerH26::JudgeFCIp(double fc, double ip) const { return civil::FCIpLimit(*this, fc, ip); }
bool CDataRefSewerH26::JudgeD50(double d50) const { return civil::D50Limit(*this, d50); }
bool CDataRefSewerH26::JudgeD10(double d10) const { return civil::D10Limit(*this, d10); }
bool CDataRefSewerH26::JudgeFL(double fl) const { return civil::FLLimit(*this, fl); }
bool CDataRefSewerH26::JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqCivil(*this, hw, depth, fc, ip, d50, d10);
}
// Produces text through its own rule and does not call JudgeLiq, so a change to the judgement has
// to be made with both rules in mind.
CString CDataRefSewerH26::JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqStrCivil(*this, hw, depth, fc, ip, d50, d10);
}
