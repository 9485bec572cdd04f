// The slip-face arc dialog's single arc and three-point replacement.
#include "dialogs/input/InputArcTypeDlg.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One stratum (γ 18, c 10, φ 30) under a 1:1.5 slope from y 0 to y 10.
struct Section
{
    Section()
    {
        terrain = cl.CreateShape(arn::kTerrain, CString(u"地形"));
        for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
            terrain->Add(x, y);
        arn::CStratumProp* p = cl.GetStratumProp(0);
        p->m_gammaT = p->m_gammaSat = 18;
        p->m_c = 10;
        p->m_phi = 30;
        c.SetActive(arn::kTerrain, 0);
        c.SetQuake(0);
        face = static_cast<arn::CSpSlideFace*>(cl.CreateShape(arn::kSlideFace, CString(u"すべり面")));
        c.SetActive(arn::kSlideFace, 0);
    }
    double Fs()
    {
        arn::CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        double fs = -9e32, fsq = -9e32;
        EXPECT_EQ(drv.KeisanFs(fs, fsq, nullptr), arn::kCalcOk);
        return fs;
    }
    arn::CConditionList cl;
    arn::CCase c;
    arn::CShape* terrain = nullptr;
    arn::CSpSlideFace* face = nullptr;
};

} // namespace

TEST(InputArcTypeDlgTest, ASingleArcCrossingTheGroundTwiceIsThreePoints)
{
    arn::CShape ground(arn::kTerrain);
    ground.Add(0, 10);
    ground.Add(40, 10);
    CInputArcTypeDlg dlg;
    dlg.SetShapes(nullptr, &ground);
    dlg.SetCircle(20, 20, 15);
    const auto face = dlg.BuildSingleArc();
    ASSERT_TRUE(face);
    ASSERT_EQ(face->GetSize(), 3);
    // The crossings at 20 ± √(15² − 10²) and the lowest point between.
    const double half = std::sqrt(125.0);
    EXPECT_NEAR(face->GetAt(0)->x, 20 - half, 1e-6);
    EXPECT_NEAR(face->GetAt(0)->y, 10, 1e-6);
    EXPECT_NEAR(face->GetAt(1)->x, 20, 1e-6);
    EXPECT_NEAR(face->GetAt(1)->y, 5, 1e-6);
    EXPECT_NEAR(face->GetAt(2)->x, 20 + half, 1e-6);
    EXPECT_NEAR(face->GetAt(2)->y, 10, 1e-6);
    EXPECT_EQ(face->GetStyle(0), 1);
    EXPECT_EQ(face->GetStyle(1), 0);
    double x, y, r;
    ASSERT_TRUE(face->GetOR(x, y, r));
    EXPECT_EQ(r, 15);
    // A circle that meets the ground on neither side is refused.
    dlg.SetCircle(60, 0, 5);
    EXPECT_FALSE(dlg.BuildSingleArc());
}

TEST(InputArcTypeDlgTest, AStyledSegmentAndItsThreePointReplacementHaveOneSafetyFactor)
{
    Section s;
    // From the toe's level ground down to (27, -4), touching the straight
    // run from there up to the crest.
    for (auto [x, y] : {std::pair {15.0, 0.0}, {27.0, -4.0}, {45.0, 10.0}})
        s.face->Add(x, y);
    s.face->SetStrengthSize(3);
    for (int i = 0; i < 3; ++i)
        s.face->SetStrengthType(i, arn::CSpSlideFace::kStrengthStratum);
    const double straight = s.Fs();
    s.face->SetStyle(0, 2);
    ASSERT_EQ(s.face->CreateDrawObj()->GetArcSize(), 1);
    const double arc = s.Fs();
    // The arc runs below the chord, so the slip is another one.
    EXPECT_GT(std::fabs(arc - straight), 0.001);

    CInputArcTypeDlg dlg;
    dlg.SetShapes(s.face, s.terrain);
    dlg.SetCurrentStyle(2, 0);
    ASSERT_TRUE(dlg.CanReplaceByThreePoints());
    ASSERT_TRUE(dlg.ReplaceByThreePoints(false));
    ASSERT_EQ(s.face->GetSize(), 4);
    EXPECT_EQ(s.face->GetStyle(0), 1);
    EXPECT_EQ(s.face->GetStrengthType(1), s.face->GetStrengthType(0));
    EXPECT_NEAR(s.Fs(), arc, 0.001);
    // Straight segments and the last one cannot be replaced.
    dlg.SetCurrentStyle(0, 0);
    EXPECT_FALSE(dlg.CanReplaceByThreePoints());
    dlg.SetCurrentStyle(3, 3);
    EXPECT_FALSE(dlg.CanReplaceByThreePoints());
}
