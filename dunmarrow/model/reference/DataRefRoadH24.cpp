/*
 * Forwards each query to a shared civil rule, handing over the object where the rule works with
 * its values. The choice of rules matches that of CDataRefSewerH26, so the two standards can
 * differ only through the values they hold and any rule that tells their types apart.
 */
#include "model/reference/DataRefRoadH24.h"

#include "model/reference/CivilDefaults.h"
#include "model/reference/CivilRules.h"

void CDataRefRoadH24::Default() { civil::Default(*this, ClassType()); }

// Returns the H24 kind of area row, a different type from the one CDataRefRoad returns through
// GetTypeArea, so callers need to know which of the two to ask for.
tagTYPEAREAH24 CDataRefRoadH24::GetTypeAreaH24(int zone) const { return civil::AreaH24Row(*this, zone); }
tagTYPEGROUND CDataRefRoadH24::GetTypeGround(int ground) const { return civil::GroundRow(*this, ground); }
double CDataRefRoadH24::GetClayN(double n) const { return civil::ClayNCap(*this, n); }
double CDataRefRoadH24::GetSandN(double n) const { return civil::SandNCap(*this, n); }
int CDataRefRoadH24::GetVsi(int age, int soil, double n) const { return civil::VsiSoil(age, soil, n); }
int CDataRefRoadH24::GetCw(int slot, double rl) const { return civil::CwSlots(*this, slot, rl); }
// Both age and diluvial take part in the choice, whereas CDataRefRoadH29 leaves diluvial out.
int CDataRefRoadH24::GetRL(int age, int diluvial, double na) const
{
    return civil::RLDiluvial(*this, age, diluvial, na);
}
int CDataRefRoadH24::Getc1(double fc) const { return civil::FC3(*this, fc); }
int CDataRefRoadH24::Getc2(double fc) const { return civil::FC2(*this, fc); }
int CDataRefRoadH24::GetR(double r) const { return civil::DEClassR(*this, r); }
int CDataRefRoadH24::GetFL(double fl) const { return civil::DEClassFL(*this, fl); }
int CDataRefRoadH24::GetDepth(double depth) const { return civil::DEClassDepth(*this, depth); }
tagTYPEDE CDataRefRoadH24::GetDE(int slot, double r, double fl, double depth) const
{
    // The rule takes no slot, so the DE row does not vary with it.
    return civil::DEOne(*this, r, fl, depth);
}
int CDataRefRoadH24::JudgeGround(double tg) const { return civil::TGBound(*this, tg); }
bool CDataRefRoadH24::JudgeFCIp(double fc, double ip) const { return civil::FCIpLimit(*this, fc, ip); }
bool CDataRefRoadH24::JudgeD50(double d50) const { return civil::D50Limit(*this, d50); }
bool CDataRefRoadH24::JudgeD10(double d10) const { return civil::D10Limit(*this, d10); }
bool CDataRefRoadH24::JudgeFL(double fl) const { return civil::FLLimit(*this, fl); }
// The object goes along with the six soil values, so the verdict can follow edited limits as well
// as the layer.
bool CDataRefRoadH24::JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqCivil(*this, hw, depth, fc, ip, d50, d10);
}
CString CDataRefRoadH24::JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqStrCivil(*this, hw, depth, fc, ip, d50, d10);
}
