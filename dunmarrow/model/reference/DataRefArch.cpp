/*
 * Both classes pass themselves to the same arch rules, so a change to one of those rules reaches
 * both standards. Default and GetNa also pass m_option, which holds the user's adjustments, while
 * the other calls work from the object and the soil values alone.
 */
#include "model/reference/DataRefArch.h"

#include "model/reference/ArchRules.h"

void CDataRefArch::Default() { arch::Default(*this, m_option, u"(社)日本建築学会", u"平成13年"); }
int CDataRefArch::GetNf(double fc) const { return arch::NfCase(*this, fc); }
// Not const, unlike the other queries, because classifying also updates the object's stored Na
// bounds.
int CDataRefArch::GetNa(double na) { return arch::NaCase(*this, m_option, na); }
bool CDataRefArch::JudgeFCCCIp(double fc, double cc, double ip) const { return arch::FCCCIp(*this, fc, cc, ip); }
bool CDataRefArch::JudgeFL(double fl) const { return arch::FLAbove(*this, fl); }
// All five values are doubles, so a swapped pair such as cc and ip would still compile.
bool CDataRefArch::JudgeLiq(double hw, double depth, double fc, double cc, double ip) const
{
    return arch::Liq(*this, hw, depth, fc, cc, ip);
}
CString CDataRefArch::JudgeLiqStr(double hw, double depth, double fc, double cc, double ip) const
{
    return arch::LiqStr(*this, hw, depth, fc, cc, ip);
}

void CDataRefArch2019::Default() { arch::Default(*this, m_option, u"(一社)日本建築学会", u"2019年"); }
int CDataRefArch2019::GetNf(double fc) const { return arch::NfCase(*this, fc); }
int CDataRefArch2019::GetNa(double na) { return arch::NaCase(*this, m_option, na); }
bool CDataRefArch2019::JudgeFCCCIp(double fc, double cc, double ip) const { return arch::FCCCIp(*this, fc, cc, ip); }
bool CDataRefArch2019::JudgeFL(double fl) const { return arch::FLAbove(*this, fl); }
bool CDataRefArch2019::JudgeLiq(double hw, double depth, double fc, double cc, double ip) const
{
    return arch::Liq(*this, hw, depth, fc, cc, ip);
}
// Takes the same values in the same order as JudgeLiq, so text and verdict can be asked for the
// same layer.
CString CDataRefArch2019::JudgeLiqStr(double hw, double depth, double fc, double cc, double ip) const
{
    return arch::LiqStr(*this, hw, depth, fc, cc, ip);
}
