/*
 * Fills the limits of a building standard and turns soil values into case numbers and liquefaction
 * verdicts. The functions work on the tables of the CDataRef they are given. Liq and LiqStr call
 * back into its virtual judgements, so a standard's own override counts.
 */
#include "model/reference/ArchRules.h"

#include "model/reference/DataRefArchOption.h"

namespace {
constexpr double TOL = 1e-13;
} // namespace

namespace arch {

void Default(CDataRef& ref, CDataRefArchOption& option, const char16_t* publisher, const char16_t* year)
{
    ref.m_reference.strTitle = u"建築基礎構造設計指針";
    ref.m_reference.strPublisher = publisher;
    ref.m_reference.strYear = year;
    ref.m_nMaxN = 50;
    ref.m_dDepthLiquid = 20.0;
    ref.m_aLimFCNf[0] = 0.0;
    ref.m_aLimFCNf[1] = 5.0;
    ref.m_aLimFCNf[2] = 10.0;
    ref.m_aLimFCNf[3] = 20.0;
    ref.m_aLimFCNf[4] = 50.0;
    ref.m_dLimFC = 35.0;
    ref.m_dLimCC = 10.0;
    ref.m_dLimIp = 15.0;
    ref.m_aLimNa[0] = 6.0;
    ref.m_aLimNa[1] = 26.0;
    ref.m_dLimFL = 1.0;
    option.Init();
}

int NfCase(const CDataRef& ref, double fc)
{
    // Element 0 is not tested. With the default bounds an fc of 5 gives 1, 12 gives 3 and 60 gives
    // 5.
    for (int i = 1; i <= 4; ++i)
        if (IsLessEqual(fc, ref.m_aLimFCNf[i], TOL))
            return i;
    return 5;
}

int NaCase(CDataRef& ref, const CDataRefArchOption& option, double na)
{
    // The option's bounds replace those in the table before the test, so the table shows the
    // bounds in use. With 6 and 26, both 6 and 26 give case 2.
    ref.m_aLimNa[0] = option.GetNa(0);
    ref.m_aLimNa[1] = option.GetNa(1);
    if (IsLess(na, ref.m_aLimNa[0], TOL))
        return 1;
    if (IsLessEqual(na, ref.m_aLimNa[1], TOL))
        return 2;
    return 3;
}

bool FCCCIp(const CDataRef& ref, double fc, double cc, double ip)
{
    return IsGreater(fc, ref.m_dLimFC, TOL) && IsGreater(cc, ref.m_dLimCC, TOL) && IsGreater(ip, ref.m_dLimIp, TOL);
}

bool FLAbove(const CDataRef& ref, double fl) { return IsGreater(fl, ref.m_dLimFL, TOL); }

// The building standards have no groundwater-depth limit.
bool Liq(const CDataRef& ref, double hw, double depth, double fc, double cc, double ip)
{
    // Water exactly at the layer's depth goes on to the other tests.
    if (hw > depth)
        return false;
    if (depth > ref.GetDepthLiquid())
        return false;
    return !ref.JudgeFCCCIp(fc, cc, ip);
}

CString LiqStr(const CDataRef& ref, double hw, double depth, double fc, double cc, double ip)
{
    return ref.JudgeLiq(hw, depth, fc, cc, ip) ? CString(u"要検討") : CString(u"なし");
}

} // namespace arch
