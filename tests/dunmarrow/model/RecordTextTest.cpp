// Texts and values the records give the reports: soil names, the judgement
// necessity of a boring row, empty slice loads and the subgrade reaction of
// a sheet-pile layer.
#include "countermeasure/sheetpile/ArwSoil.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"
#include "model/settings/SystemConfig.h"
#include "stability/SpLoad.h"

#include <gtest/gtest.h>

TEST(RecordText, SoilNamesInBothFormsAndTheirColours)
{
    const struct
    {
        int code;
        const char16_t* type;
        const char16_t* typeShort;
        const char16_t* age;
        const char16_t* ageShort;
        COLORREF ageColor;
    } cases[] = {{0, u"粘性土", u"粘性", u"沖積世", u"沖積", 0xC04830},
        {1, u"砂質土", u"砂質", u"洪積世", u"洪積", 0x203C18}, {2, u"礫質土", u"礫質", u"岩盤", u"岩盤", 0x00003C},
        {3, u"", u"", u"", u"", 0}, {-1, u"", u"", u"", u"", 0}};
    for (const auto& c : cases) {
        tagSOIL s;
        s.soilType = c.code;
        s.age = c.code;
        EXPECT_EQ(s.GetSoilTypeStr(false), CString(c.type)) << c.code;
        EXPECT_EQ(s.GetSoilTypeStr(true), CString(c.typeShort)) << c.code;
        EXPECT_EQ(s.GetAgeStr(false), CString(c.age)) << c.code;
        EXPECT_EQ(s.GetAgeStr(true), CString(c.ageShort)) << c.code;
        EXPECT_EQ(s.GetAgeColor(), c.ageColor) << c.code;
        EXPECT_EQ(s.GetSoilColor(), SystemConfig::GetSoilColor(c.code)) << c.code;
    }
}

TEST(RecordText, JudgementIsRequiredOutsideTheExclusionCodes)
{
    for (int code = -1; code <= 14; ++code) {
        tagBORING b;
        b.ness = code;
        EXPECT_EQ(b.IsJudgeRequired(), code < 1 || code > 8) << code;
    }
}

TEST(RecordText, SliceLoadIsZeroOnlyWhenAllFiveForcesAre)
{
    tagLOADM load;
    EXPECT_FALSE(load.IsZero()); // blank is not zero
    load.Qh = load.QvN = load.QvT = load.QN = load.QT = 0;
    load.Q = 5; // the intensity is not a force on the slice
    EXPECT_TRUE(load.IsZero());
    load.QT = -0.0;
    EXPECT_TRUE(load.IsZero());
    load.QvT = 1e-12;
    EXPECT_FALSE(load.IsZero());
}

TEST(RecordText, SubgradeReactionOfAnEstimatedE0)
{
    tagMARW_SOIL s;
    s.reaction = 1;
    s.e0Method = 0;
    s.e0Value = 2800;
    EXPECT_EQ(s.GetAlpha(), 2);
    EXPECT_DOUBLE_EQ(s.GetKh(), 1345.575);
    EXPECT_EQ(s.GetE0MethodStr(), CString(u"①"));
    // A liquefiable layer has no reduced value; a semi-liquefiable one is
    // reduced by its pore-pressure ratio.
    s.liqClass = 0;
    s.FL = 0.8;
    EXPECT_EQ(s.GetKhL(), BLANK_DOUBLE);
    s.liqClass = 1;
    s.FL = 1.2;
    EXPECT_DOUBLE_EQ(s.GetKhL(), RoundToPitch((1 - s.GetRu()) * 1345.575, 0.001));
}
