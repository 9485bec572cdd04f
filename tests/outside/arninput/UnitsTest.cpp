// Units, precision and the number helpers of the slope data library.
#include "SiteFixture.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/vhenkan/VHenkan.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace arn;

// The limit for a blank is -1e32, itself included: -9.9e31 is still a value, while anything at or
// below the limit counts as not given. NaN and both infinities are refused as well, so a failed
// calculation reads as no value.
TEST(Blank, IsValidsTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double x;
        bool valid;
    } cases[] = {{-9e32, false}, {-1e32, false}, {-9.9e31, true}, {nan, false}, {inf, false}, {-inf, false},
        {0.0, true}, {-5.0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(isvalids(c.x), c.valid) << c.x;
}

TEST(Rounding, HalvesGoAwayFromZeroAtTheirDecimals)
{
    // 1.005 is stored slightly below its decimal value, so scaling by 100 and rounding would give
    // 1.00; the expected 1.01 needs the helper to allow for binary error. A negative digit count
    // rounds left of the point: 125 at -1 goes to the tens, 130.
    const struct
    {
        double x;
        int d;
        double r;
    } cases[] = {{1.005, 2, 1.01}, {-1.005, 2, -1.01}, {2.5, 0, 3}, {-2.5, 0, -3}, {1.2344, 3, 1.234},
        {9.80665, 3, 9.807}, {125, -1, 130}, {-9e32, 2, -9e32}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundValue(c.x, c.d), c.r) << c.x << " " << c.d;
    // A point goes to its decimals as the values do; a blank stays blank.
    CDPoint p(-1.0005, 9.80665);
    p.SetDigit(3);
    EXPECT_DOUBLE_EQ(p.x, -1.001);
    EXPECT_DOUBLE_EQ(p.y, 9.807);
    CDPoint q(2.5, -9e32);
    q.SetDigit(0);
    EXPECT_EQ(q, CDPoint(3, -9e32));
    // The nearest multiple of the step is taken: 0.26 / 0.05 is 5.2 and gives 5 steps, 0.275 /
    // 0.05 is 5.5 and gives 6.
    EXPECT_DOUBLE_EQ(RoundValuePerAny(0.26, 0.05), 0.25);
    EXPECT_DOUBLE_EQ(RoundValuePerAny(0.275, 0.05), 0.3);
    // 0.3 / 0.1 comes out just under 3 in binary, so a bare floor would give 0.2. Negative values
    // go down, away from zero.
    EXPECT_DOUBLE_EQ(vhenkan::RoundDown(0.3, 0.1), 0.3);
    EXPECT_DOUBLE_EQ(vhenkan::RoundDown(-0.25, 0.1), -0.3);
    // 12345 is 1.2345 times ten to the 4th: one helper returns the rounded mantissa, the other the
    // exponent.
    EXPECT_DOUBLE_EQ(RoundExpValue(12345.0, 2), 1.23);
    EXPECT_EQ(GetExpValue(12345.0), 4);
    EXPECT_EQ(GetExpValue(0.001), -3);
}

TEST(UnitFilter, ValidDigitAndRoundUnitFollowTheTableAndTheRule)
{
    // The filter's settings are static and outlive a test, so they are reset here and again at the
    // end.
    CUnitFilter::SetDefault();
    CUnitFilter::SetValidFs(3);
    CUnitFilter::SetValidC(1);
    const struct
    {
        // This rule is applied to Fs alone.
        int fsRule;
        double value;
        int code;
        double expected;
    } cases[] = {
        {CUnitFilter::RoundHalf, 1.2345, CUnitFilter::Fs, 1.235},
        {CUnitFilter::RoundDown, 1.2349, CUnitFilter::Fs, 1.234},
        {CUnitFilter::RoundUp, 1.2341, CUnitFilter::Fs, 1.235},
        {CUnitFilter::RoundUp, 1.234, CUnitFilter::Fs, 1.234}, // already on its decimals
        {CUnitFilter::RoundDown, 12.36, CUnitFilter::C, 12.4}, // C keeps the general rule
        {CUnitFilter::RoundHalf, 7.0, 999, 7.0}, // codes without an entry: 3 decimals
    };
    for (const auto& c : cases) {
        CUnitFilter::SetRoundTypeFs(c.fsRule);
        EXPECT_DOUBLE_EQ(CUnitFilter::RoundUnit(c.value, c.code), c.expected) << c.value;
    }
    EXPECT_EQ(CUnitFilter::ValidDigit(CUnitFilter::C), 1);
    EXPECT_EQ(CUnitFilter::ValidDigit(999), 3);
    // The switch returns its previous state, hence 1 here and 0 when it is turned on again below.
    // While it is off, RoundUnit hands the value back with all its decimals.
    EXPECT_EQ(CUnitFilter::EnableRoundValue(0), 1);
    EXPECT_DOUBLE_EQ(CUnitFilter::RoundUnit(1.23456, CUnitFilter::Fs), 1.23456);
    // The second form rounds whatever the switch says.
    EXPECT_DOUBLE_EQ(CUnitFilter::RoundUnit2(1.23456, CUnitFilter::Fs), 1.235);
    EXPECT_EQ(CUnitFilter::RoundUnit2(kBlank, CUnitFilter::Fs), kBlank);
    EXPECT_EQ(CUnitFilter::EnableRoundValue(1), 0);
    CUnitFilter::SetDefault();
}

TEST(UnitFilter, RoundingDownToAStepAndTheTextsOfMessages)
{
    // Down means towards minus infinity, so -23.4 goes to -30 and not to -20. A step of 0 leaves
    // the value as it is.
    const struct
    {
        double value, step, expected;
    } down[] = {
        {-23.4, 10, -30},
        {-20.0, 10, -20},
        {17.9, 10, 10},
        {0.3, 0.1, 0.3}, // a multiple up to binary error stays
        {5.0, 0, 5.0},
        {kBlank, 10, kBlank},
    };
    for (const auto& d : down)
        EXPECT_DOUBLE_EQ(CUnitFilter::GetRoundDownByValue(d.value, d.step), d.expected) << d.value << " " << d.step;
    EXPECT_EQ(CUnitFilter::DblToStr(9.80665), CString(u"9.80665"));
    EXPECT_EQ(CUnitFilter::DblToStr(10.0), CString(u"10"));
    EXPECT_EQ(CUnitFilter::IntToStr(1000), CString(u"1000"));

    // The SI flag is the member the commands set; a new site is in SI units.
    CUnitFilter::m_bSIUnit = 0;
    EXPECT_EQ(CUnitFilter::IsEnableSIUnit(), 0);
    CUnitFilter::SetDefault();
    EXPECT_EQ(CUnitFilter::m_bSIUnit, 1);
}

namespace {
// Converts the fixture site to kN and back and checks c and a load.
void RoundTripUnits()
{
    CConditionList cl;
    sitefixture::Fill(cl);
    // With c at 1.0 the converted value is the coefficient itself.
    cl.GetStratumProp(1)->m_c = 1.0;
    cl.GetStratumProp(1)->m_coef = 0.5;
    cl.GetStratumProp(1)->m_coefBaseY = 20.0;
    auto cases = sitefixture::Cases();
    cases[0]->m_revC = 2.0;
    const double coef = CUnitFilter::GetCoefValue();
    EXPECT_DOUBLE_EQ(coef, 9.80665);

    // The site and the case are converted by separate calls. Each value must be scaled exactly
    // once, or the products below would carry the coefficient squared.
    cl.ConvertSiUnit(true, coef);
    cases[0]->ConvertSiUnit(true, coef);
    EXPECT_DOUBLE_EQ(cl.GetStratumProp(1)->m_c, 9.80665);
    EXPECT_DOUBLE_EQ(cl.GetStratumProp(1)->m_gammaT, 18.0 * 9.80665);
    EXPECT_DOUBLE_EQ(cl.GetStratumProp(1)->m_coef, 0.5 * 9.80665);
    EXPECT_DOUBLE_EQ(cl.GetStratumProp(1)->m_coefBaseY, 20.0); // an elevation
    // A blank must not be scaled: -9e32 divided by 9.80665 is about -9.2e31, which isvalids would
    // take for a real value.
    EXPECT_EQ(cl.GetStratumProp(2)->m_coef, kBlank); // not given stays so
    EXPECT_DOUBLE_EQ(cl.GetStratumProp(2)->m_phi, 38.0); // angles stay
    EXPECT_DOUBLE_EQ(cases[0]->m_revC, 2.0 * 9.80665);
    EXPECT_DOUBLE_EQ(cl.GetDesignatedC(1), 3.0 * 9.80665);
    EXPECT_EQ(cl.GetDesignatedC(2), kBlank); // not given stays so
    EXPECT_DOUBLE_EQ(cl.GetDesignatedPhi(1), 25.0);
    // The decimal sign must be a point even under a locale that writes a comma.
    EXPECT_EQ(GetFormatStr(cl.GetStratumProp(1)->m_c, -1, 5, CString()), CString(u"9.80665"));

    cl.ConvertSiUnit(false, coef);
    cases[0]->ConvertSiUnit(false, coef);
    // Multiplying and then dividing by the coefficient can change the last bits, so the way back
    // is compared with a tolerance.
    EXPECT_NEAR(cl.GetStratumProp(1)->m_c, 1.0, 1e-12);
    EXPECT_NEAR(cl.GetCF(0)->m_c, 8.5, 1e-12);
    EXPECT_NEAR(cl.GetDesignatedC(1), 3.0, 1e-12);
    const auto* load = static_cast<CSpOverLoad*>(cl.GetShape(kOverLoad, 0));
    EXPECT_NEAR(load->m_q1, 10.0, 1e-12);
    EXPECT_EQ(load->GetAt(0)->x, 35.0); // lengths stay
    EXPECT_NEAR(ConvDbl(CString(u"9.80665"), -1, kBlank), 9.80665, 0);
    // The whole text is refused; it is not read as 9 up to the comma.
    EXPECT_EQ(ConvDbl(CString(u"9,8"), -1, kBlank), kBlank);
}
} // namespace

TEST(UnitFilter, ASiteInTfGoesToKnAndBack)
{
    CUnitFilter::SetDefault();
    RoundTripUnits();
}

TEST(UnitFilter, ASiteInTfGoesToKnAndBackUnderACommaLocale)
{
    // The name is copied because a later setlocale call may overwrite the string the pointer
    // refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale is not installed; the locale is then unchanged, so leaving
    // here needs no restore.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    RoundTripUnits();
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(TextHelpers, FormatsAndParsesInTheCConventions)
{
    EXPECT_EQ(GetFormatStr(1.005, 8, 2, CString()), CString(u"    1.01"));
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(GetFormatStr(-0.0004, -1, 3, CString()), CString(u"0.000"));
    // The text for a blank is returned as given, not padded to the width of 5.
    EXPECT_EQ(GetFormatStr(-9e32, 5, 2, CString(u"-")), CString(u"-"));
    EXPECT_EQ(SameString(3, CString(u"─")), CString(u"───"));
    EXPECT_EQ(TrimString(CString(u"\u3000 abc\t")), CString(u"abc"));
    EXPECT_EQ(ConvDbl(CString(u" 2.3456 "), 2, kBlank), 2.35);
    EXPECT_EQ(ConvDbl(CString(u"abc"), 2, -1.0), -1.0);
    EXPECT_EQ(ConvInt(CString(u"12"), -1), 12);
    // A fraction is not cut to 1; the default comes back.
    EXPECT_EQ(ConvInt(CString(u"1.5"), -1), -1);
    EXPECT_EQ(GetDoubleDigit(9.80665), 5);
    EXPECT_EQ(GetDoubleDigit(10.0), 0);
    CString out;
    EXPECT_EQ(vhenkan::AdjustPointNum(3.14159, 7, 3, out), CString(u"  3.142"));
    EXPECT_EQ(vhenkan::AdjustPointNumBlank(-9e32, 4, 1, -9e32, out), CString(u"    "));
    EXPECT_EQ(vhenkan::AdjustPointIntBlank(0, 3, 0, 0, out), CString(u"   "));
    EXPECT_EQ(vhenkan::AdjustPointInt(12, 5, 1, out), CString(u" 12.0"));
}

TEST(CaseStatics, GammaWFollowsTheUnitSystem)
{
    CCase::ResetStatics();
    CUnitFilter::SetDefault();
    EXPECT_FALSE(CCase::IsAbnormalGammaW());
    // Converting the value and switching the flag are separate steps. 9.81 is normal under the SI
    // flag but abnormal once the flag is off, where about 1.0003 is expected.
    CCase::ConvertSiUnitStatic(false, CUnitFilter::GetCoefValue());
    CUnitFilter::EnableSIUnit(0);
    EXPECT_NEAR(CCase::GetGanmaW(), 9.81 / 9.80665, 1e-12);
    EXPECT_FALSE(CCase::IsAbnormalGammaW());
    CCase::SetGanmaW(9.81); // kN value left in tf units
    EXPECT_TRUE(CCase::IsAbnormalGammaW());
    CCase::ResetStatics();
    CUnitFilter::SetDefault();
}
