/*
 * Maps this standard's queries onto the shared civil rules, passing the object so that a rule can
 * use its current values. It differs from the later road classes in its area rows, its Cw rule and
 * a DE lookup that depends on the slot.
 */
#include "model/reference/DataRefRoad.h"

#include "model/reference/CivilDefaults.h"
#include "model/reference/CivilRules.h"

void CDataRefRoad::Default() { civil::Default(*this, ClassType()); }

tagTYPEAREA CDataRefRoad::GetTypeArea(int zone) const { return civil::AreaRow(*this, zone); }
tagTYPEGROUND CDataRefRoad::GetTypeGround(int ground) const { return civil::GroundRow(*this, ground); }
double CDataRefRoad::GetClayN(double n) const { return civil::ClayNCap(*this, n); }
double CDataRefRoad::GetSandN(double n) const { return civil::SandNCap(*this, n); }
int CDataRefRoad::GetVsi(int age, int soil, double n) const { return civil::VsiSoil(age, soil, n); }
// The only class here to use CwTypeII; slot and rl both reach the rule.
int CDataRefRoad::GetCw(int slot, double rl) const { return civil::CwTypeII(*this, slot, rl); }
// diluvial is passed on, so a caller has to supply a meaningful value.
int CDataRefRoad::GetRL(int age, int diluvial, double na) const { return civil::RLDiluvial(*this, age, diluvial, na); }
// Getc1 and Getc2 classify the same fc by separate rules, so one result cannot stand in for the
// other.
int CDataRefRoad::Getc1(double fc) const { return civil::FC3(*this, fc); }
int CDataRefRoad::Getc2(double fc) const { return civil::FC2(*this, fc); }
int CDataRefRoad::GetR(double r) const { return civil::DEClassR(*this, r); }
int CDataRefRoad::GetFL(double fl) const { return civil::DEClassFL(*this, fl); }
int CDataRefRoad::GetDepth(double depth) const { return civil::DEClassDepth(*this, depth); }
// slot matters here, unlike in the classes that use DEOne, so results for one slot must not be
// reused for another.
tagTYPEDE CDataRefRoad::GetDE(int slot, double r, double fl, double depth) const
{
    return civil::DETwo(*this, slot, r, fl, depth);
}
int CDataRefRoad::JudgeGround(double tg) const { return civil::TGBound(*this, tg); }
bool CDataRefRoad::JudgeFCIp(double fc, double ip) const { return civil::FCIpLimit(*this, fc, ip); }
bool CDataRefRoad::JudgeD50(double d50) const { return civil::D50Limit(*this, d50); }
bool CDataRefRoad::JudgeD10(double d10) const { return civil::D10Limit(*this, d10); }
bool CDataRefRoad::JudgeFL(double fl) const { return civil::FLLimit(*this, fl); }
// Six doubles in a row: the compiler will not notice if, say, d50 and d10 change places.
bool CDataRefRoad::JudgeLiq(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqCivil(*this, hw, depth, fc, ip, d50, d10);
}
CString CDataRefRoad::JudgeLiqStr(double hw, double depth, double fc, double ip, double d50, double d10) const
{
    return civil::LiqStrCivil(*this, hw, depth, fc, ip, d50, d10);
}
