/*
 * Sorts soil and earthquake values into the case numbers, classes and verdicts that the civil
 * standards share. Limits come from the CDataRef passed in or, in the Fixed variants and the
 * groundwater test of LiqCivil, from literals. The DE lookup and the liquefaction verdict go back
 * through the object's virtual methods, so a standard's override takes effect there. The tables
 * have to be filled by Default first, otherwise the comparisons run against blanks.
 */
#include "model/reference/CivilRules.h"

#include <cmath>

namespace {

constexpr double TOL = 1e-13;

bool Less(double a, double b) { return IsLess(a, b, TOL); }
bool LessEqual(double a, double b) { return IsLessEqual(a, b, TOL); }
bool Greater(double a, double b) { return IsGreater(a, b, TOL); }

// The three RL cases of Cw shared by every Cw rule: 2, 3 or 4.
int CwByRL(const CDataRef& ref, double rl)
{
    // A bound belongs to the lower case: with 0.1 and 0.4, an rl of 0.1 gives 2, 0.4 gives 3 and
    // 0.5 gives 4.
    if (LessEqual(rl, ref.m_aLimRLCw[0]))
        return 2;
    if (LessEqual(rl, ref.m_aLimRLCw[1]))
        return 3;
    return 4;
}

int GroundByBounds(double tg, double bound1, double bound2)
{
    // A blank has to be caught before the comparisons, which would sort it like any number. Here a
    // bound belongs to the upper class: with 0.2 and 0.6, a tg of 0.2 gives 1 and 0.6 gives 2.
    if (tg == BLANK_DOUBLE)
        return BLANK_INT;
    if (Less(tg, bound1))
        return 0;
    if (Less(tg, bound2))
        return 1;
    return 2;
}

bool IsAge(int age) { return age >= 0 && age <= 2; }

tagTYPEDE DEFromBlock(const CDataRef& ref, int block, double r, double fl, double depth)
{
    // Neither value given: no reduction.
    if (fl == BLANK_DOUBLE && r == BLANK_DOUBLE) {
        tagTYPEDE none;
        none.strValue = u"1";
        none.dValue = 1.0;
        return none;
    }
    // A single blank does not stop the lookup; the getters class it like any other value. Where
    // they follow the DEClass rules below with the limits of type 0, r 0.25, fl 0.5 and depth 12
    // give classes 0, 1 and 1, so index 4, which is "2/3" in the level 2 table.
    const int index = CDataRef::DEIndex(ref.GetR(r), ref.GetFL(fl), ref.GetDepth(depth));
    if (index < 0)
        return tagTYPEDE();
    return ref.m_aTypeDE[block][index];
}

} // namespace

namespace civil {

tagTYPEAREA AreaRow(const CDataRef& ref, int zone)
{
    if (zone < 0 || zone >= CDataRef::AREA_COUNT)
        return tagTYPEAREA();
    return ref.m_aTypeArea[zone];
}

tagTYPEAREAH24 AreaH24Row(const CDataRef& ref, int zone)
{
    if (zone < 0 || zone >= CDataRef::AREA_H24_COUNT)
        return tagTYPEAREAH24();
    return ref.m_aTypeAreaH24[zone];
}

tagTYPEGROUND GroundRow(const CDataRef& ref, int ground)
{
    if (ground < 0 || ground >= CDataRef::GROUND_COUNT)
        return tagTYPEGROUND();
    return ref.m_aTypeGround[ground];
}

double ClayNCap(const CDataRef& ref, double n)
{
    const double cap = double(ref.m_nLimClayN);
    return n > cap ? cap : n;
}

double SandNCap(const CDataRef& ref, double n)
{
    const double cap = double(ref.m_nLimSandN);
    return n > cap ? cap : n;
}

int VsiSoil(int, int soil, double n)
{
    if (IsNearlyEqual(n, 0.0, TOL))
        return 1;
    if (soil == 0)
        return 2;
    if (soil == 1 || soil == 2)
        return 3;
    return 0;
}

int VsiAge(int age, int soil, double n)
{
    if (IsNearlyEqual(n, 0.0, TOL))
        return 1;
    // An age outside 0 to 2 is neither young nor old and ends as 0, unless N was zero.
    const bool young = age == 0;
    const bool old = age == 1 || age == 2;
    if (soil == 0)
        return young ? 2 : old ? 4 : 0;
    if (soil == 1 || soil == 2)
        return young ? 3 : old ? 5 : 0;
    return 0;
}

int CwTypeII(const CDataRef& ref, int slot, double rl)
{
    if (slot == 2)
        return 1;
    if (slot == 3)
        return CwByRL(ref, rl);
    return 0;
}

int CwLevel2(const CDataRef& ref, int slot, double rl)
{
    if (slot == 0)
        return 1;
    if (slot == 1)
        return CwByRL(ref, rl);
    return 0;
}

int CwSlots(const CDataRef& ref, int slot, double rl)
{
    // Differs from CwTypeII only in giving slot 0 case 1 as well; slot 1 still gets 0.
    if (slot == 0 || slot == 2)
        return 1;
    if (slot == 3)
        return CwByRL(ref, rl);
    return 0;
}

int RLDiluvial(const CDataRef& ref, int age, int diluvial, double na)
{
    if (!IsAge(age))
        return 0;
    const bool low = Less(na, ref.m_dLimNaRL);
    // Only age 1 looks at diluvial. With a limit of 14, an na of 14 is not low, so it gives 4 here
    // and 2 otherwise.
    if (age == 1 && diluvial != 0)
        return low ? 3 : 4;
    return low ? 1 : 2;
}

int RLPlain(const CDataRef& ref, int age, double na)
{
    if (!IsAge(age))
        return 0;
    return Less(na, ref.m_dLimNaRL) ? 1 : 2;
}

int FC3(const CDataRef& ref, double fc)
{
    // Element 0 is not consulted. With 10 and 60, an fc of 10 already gives case 2 and 60 gives
    // case 3.
    if (Less(fc, ref.m_aLimFCc1[1]))
        return 1;
    if (Less(fc, ref.m_aLimFCc1[2]))
        return 2;
    return 3;
}

int FC2(const CDataRef& ref, double fc) { return Less(fc, ref.m_aLimFCc2[1]) ? 1 : 2; }

int DEClassR(const CDataRef& ref, double r) { return LessEqual(r, ref.m_dLimRDE) ? 0 : 1; }

int DEClassFL(const CDataRef& ref, double fl)
{
    for (int i = 0; i < 3; ++i)
        if (LessEqual(fl, ref.m_aLimFLDE[i]))
            return i;
    return 3;
}

int DEClassDepth(const CDataRef& ref, double depth)
{
    for (int i = 0; i < 2; ++i)
        if (LessEqual(depth, ref.m_aLimitDepthDE[i]))
            return i;
    return 2;
}

tagTYPEDE DETwo(const CDataRef& ref, int slot, double r, double fl, double depth)
{
    // Every slot other than 0 reads block 1, so slots 1, 2 and 3 share one table.
    return DEFromBlock(ref, slot == 0 ? 0 : 1, r, fl, depth);
}

tagTYPEDE DEOne(const CDataRef& ref, double r, double fl, double depth) { return DEFromBlock(ref, 0, r, fl, depth); }

int TGBound(const CDataRef& ref, double tg) { return GroundByBounds(tg, ref.m_aLimTG[0], ref.m_aLimTG[1]); }
// Stays at 0.2 and 0.6 whatever m_aLimTG holds; the other Fixed rules ignore the table in the same
// way.
int TGFixed(double tg) { return GroundByBounds(tg, 0.2, 0.6); }

bool FCIpLimit(const CDataRef& ref, double fc, double ip)
{
    return Greater(fc, ref.m_dLimFC) && Greater(ip, ref.m_dLimIp);
}
bool FCIpFixed(double fc, double ip) { return Greater(fc, 35.0) && Greater(ip, 15.0); }
bool D50Limit(const CDataRef& ref, double d50) { return Greater(d50, ref.m_dLimD50); }
bool D50Fixed(double d50) { return Greater(d50, 10.0); }
bool D10Limit(const CDataRef& ref, double d10) { return Greater(d10, ref.m_dLimD10); }
bool D10Fixed(double d10) { return Greater(d10, 1.0); }
bool FLLimit(const CDataRef& ref, double fl) { return Greater(fl, ref.m_dLimFL); }
bool FLFixed(double fl) { return Greater(fl, 1.0); }

bool LiqCivil(const CDataRef& ref, double hw, double depth, double fc, double ip, double d50, double d10)
{
    // These depth tests compare without the tolerance: hw equal to depth, hw of exactly 10 and a
    // depth equal to the limit all go on to the next test.
    if (hw > depth)
        return false; // the groundwater level lies below the layer
    if (hw > 10.0)
        return false;
    if (depth > ref.GetDepthLiquid())
        return false;
    if (ref.JudgeFCIp(fc, ip))
        return false;
    if (ref.JudgeD10(d10))
        return false;
    if (ref.JudgeD50(d50))
        return false;
    return true;
}

CString LiqStrCivil(const CDataRef& ref, double hw, double depth, double fc, double ip, double d50, double d10)
{
    return ref.JudgeLiq(hw, depth, fc, ip, d50, d10) ? CString(u"要検討") : CString(u"なし");
}

} // namespace civil
