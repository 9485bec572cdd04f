/*
 * Checks CPrmMesArw on its own, without running a design. Its mode and flag fields decide whether
 * a getter returns an entered value, a derived one, a default or BLANK_DOUBLE for no value.
 * Several tests carry one object through a series of field changes, so their assertions depend on
 * the order of the lines. The record test stores a filled wall to bytes, loads it back and
 * compares.
 */
#include "common/ArchiveBytes.h"
#include "countermeasure/estimate/EstyArwSteel.h"
#include "countermeasure/sheetpile/PrmMesArw.h"
#include "framework/Array.h"
#include "framework/Exception.h"

#include <gtest/gtest.h>

namespace {

constexpr double B = BLANK_DOUBLE;

// A wall with most fields away from their defaults.
CPrmMesArw Filled()
{
    // A field left at its default would look right after a round trip even if Store or Load
    // dropped it. These values make such a loss show in the comparison.
    CPrmMesArw w;
    w.anaID = 3;
    w.passiveX = 12;
    w.passiveY = 8;
    w.driveX = 12.5;
    w.driveY = 9.5;
    w.slipX = 1.25;
    w.slipY = -3;
    w.laMode = 2;
    w.laValue = 1.5;
    w.lbFlag = 1;
    w.lbValue = 0.5;
    w.lminFlag = 1;
    w.lminMode = 1;
    w.lminValue = 10;
    w.lengthPitch = 0.5;
    w.Bu = 8;
    w.Bb = 12;
    w.h = 4;
    w.n = 3;
    w.gt = 19;
    w.qFlag = 1;
    w.q = 10;
    w.soilAnaID = 4;
    w.flbAnaID = 5;
    // One soil row, so that copying, comparing and storing must cover the nested array as well as
    // the plain fields.
    tagMARW_SOIL* r = w.soil.AddNew();
    r->z = 3;
    r->Hi = 3;
    r->water = 1;
    r->liqClass = 2;
    w.constFlag = 1;
    w.constValue = 2.5;
    w.neiModel = 1;
    w.k = 0.2;
    w.reactionAnaID = 6;
    w.steelID = 2;
    w.t1 = 2;
    w.t2 = 1;
    w.grade = u"SY295";
    w.sgmA = 270;
    w.E = 200;
    w.deltaFlag = 1;
    w.deltaA = 25;
    w.pitchSoilFlag = 1;
    w.pitchSoil = 0.5;
    w.pitchArwFlag = 1;
    // RecordAndCopies expects this 0.25 in the last eight bytes of the record.
    w.pitchArw = 0.25;
    w.g1IFactor = 0.8;
    w.g2IFactor = 1;
    w.g2ZFactor = 1;
    return w;
}

// The type decides whether GetEta finds curves: type 0 has them, type 10 gives a blank.
tagMARW_STEEL Steel(int type, double I, double Z)
{
    tagMARW_STEEL s;
    s.nType = type;
    s.dI = I;
    s.dZ = Z;
    return s;
}

} // namespace

TEST(PrmMesArw, TerrainModelKinds)
{
    CPrmMesArw embankment;
    embankment.InitMeasureType(0);
    EXPECT_EQ(embankment.laMode, 1);
    EXPECT_EQ(embankment.lminMode, 0);
    CPrmMesArw other;
    other.InitMeasureType(1);
    EXPECT_EQ(other.laMode, 0);
    EXPECT_EQ(other.lminMode, 1);

    embankment.ChangeMeasureType(0);
    EXPECT_EQ(embankment.laMode, 1);
    // Leaving kind 0 turns laMode 1 into 2 and lminMode 0 into 1. A laMode of 0 is left as it is,
    // as the second wall shows.
    embankment.ChangeMeasureType(1);
    EXPECT_EQ(embankment.laMode, 2);
    EXPECT_EQ(embankment.lminMode, 1);
    other.ChangeMeasureType(1); // never back to the embankment settings
    EXPECT_EQ(other.laMode, 0);
    EXPECT_EQ(other.lminMode, 1);
}

TEST(PrmMesArw, Lengths)
{
    CPrmMesArw w;
    w.laMode = 2;
    EXPECT_EQ(w.GetLa(), 0); // given but empty
    w.laMode = 1;
    w.driveY = 9.5;
    EXPECT_EQ(w.GetLa(), B); // one coordinate missing
    w.passiveY = 8;
    // driveY less passiveY: 9.5 − 8.
    EXPECT_DOUBLE_EQ(w.GetLa(), 1.5);
    w.laMode = 0;
    EXPECT_EQ(w.GetLa(), 0);
    w.laMode = 3;
    EXPECT_EQ(w.GetLa(), B);

    EXPECT_EQ(w.GetLb(), 0);
    w.lbFlag = 1;
    w.lbValue = 0.5;
    EXPECT_EQ(w.GetLb(), 0.5);
    // driveY plus lb, 9.5 + 0.5. It does not need la, which is blank here because of the unknown
    // mode 3.
    EXPECT_EQ(w.GetArwTopY(), 10);

    w.slipY = -3;
    EXPECT_EQ(w.GetLMin(), B); // not asked for
    EXPECT_EQ(w.GetLMinByFsEnko(true), B);
    // From the top down to slipY: 10 − (−3) = 13. With true, lminFlag and lminMode must both ask
    // for this length; with false it is worked out although the flag is off.
    EXPECT_DOUBLE_EQ(w.GetLMinByFsEnko(false), 13);
    w.lminFlag = 1;
    EXPECT_DOUBLE_EQ(w.GetLMin(), 13);
    w.lminMode = 1;
    w.lminValue = 10;
    EXPECT_EQ(w.GetLMin(), 10);
    EXPECT_EQ(w.GetLMinByFsEnko(true), B);

    w.Bb = 12;
    // A zero h gives a blank instead of a division by zero. With h = 7, 12 / 7 = 1.714 is rounded
    // to two decimals.
    w.h = 0;
    EXPECT_EQ(w.GetMoridoN(), B);
    w.h = 7;
    EXPECT_DOUBLE_EQ(w.GetMoridoN(), 1.71);
    w.q = 10;
    EXPECT_EQ(w.GetMoridoQ(), B);
    w.qFlag = 1;
    EXPECT_EQ(w.GetMoridoQ(), 10);
}

TEST(PrmMesArw, ConstantDeltaAndPitches)
{
    CPrmMesArw w;
    w.constValue = 0;
    EXPECT_EQ(w.GetNeiConst(), 2); // not changed by the user
    // Blank and 0 differ once the flag is set: an entered 0 gives no value, while a blank falls
    // back to the default of 2.
    w.constFlag = 1;
    EXPECT_EQ(w.GetNeiConst(), B);
    w.constValue = 2.5;
    EXPECT_EQ(w.GetNeiConst(), 2.5);
    w.constValue = B;
    EXPECT_EQ(w.GetNeiConst(), 2);

    w.deltaA = 25;
    EXPECT_EQ(w.GetDeltaA(), B);
    w.deltaFlag = 1;
    EXPECT_EQ(w.GetDeltaA(), 25);
    w.neireL = 6;
    EXPECT_EQ(w.GetNeireL(), B);
    w.neireFlag = 1;
    EXPECT_EQ(w.GetNeireL(), 6);

    // No flag or a blank value means the default pitch of 1.0. Values close to 0 are raised to
    // 0.01, but −0.5 passes unchanged, so the sign is not checked here.
    const struct
    {
        int flag;
        double value, pitch;
    } cases[] = {{0, 0.5, 1.0}, {1, B, 1.0}, {1, 0, 0.01}, {1, 0.0005, 0.01}, {1, 0.25, 0.25}, {1, -0.5, -0.5}};
    for (const auto& c : cases) {
        w.pitchSoilFlag = w.pitchArwFlag = c.flag;
        w.pitchSoil = w.pitchArw = c.value;
        EXPECT_EQ(w.GetPitchSoil(), c.pitch) << c.value;
        EXPECT_EQ(w.GetPitchArw(), c.pitch) << c.value;
    }
}

TEST(PrmMesArw, CorrodedSection)
{
    CPrmMesArw w;
    const tagMARW_STEEL s = Steel(0, 12345, 1000);
    w.t1 = w.t2 = 0;
    EXPECT_EQ(w.GetEta(nullptr), 100); // no chart needed
    // With t2 above t1 there is no alpha and therefore no eta, yet the width is still the sum, 1 +
    // 2.
    w.t1 = 1;
    w.t2 = 2;
    EXPECT_EQ(w.GetAlpha(), B);
    EXPECT_EQ(w.GetEta(&s), B);
    EXPECT_DOUBLE_EQ(w.GetEatWidth(), 3);

    // α 0.4 lies between the curves 0.25 (69.5 at 2.5) and 0.5 (63.64).
    w.t1 = 2.5;
    w.t2 = 1;
    EXPECT_DOUBLE_EQ(w.GetAlpha(), 0.4);
    // The weight is (0.4 − 0.25) / (0.5 − 0.25) = 0.6.
    EXPECT_NEAR(w.GetEta(&s), 69.5 + (63.64 - 69.5) * 0.6, 1e-12);
    const tagMARW_STEEL user = Steel(10, 12345, 1000);
    EXPECT_EQ(w.GetEta(&user), B);
    w.etaMode = 1;
    w.etaValue = 80;
    EXPECT_EQ(w.GetEta(&s), 80);
    w.etaMode = 0;

    // η 65.98 → 66 %: 12345 × 0.66 = 8147.7 → 8148 → 8150 (3 digits).
    double I, Z;
    w.GetEatIZ(&s, I, Z);
    EXPECT_EQ(I, 8150);
    EXPECT_EQ(Z, 660);
    // This switches off only the rounding to three digits; the result is still a whole number.
    w.roundFlag = 0;
    w.GetEatIZ(&s, I, Z);
    EXPECT_EQ(I, 8148);
    w.editIZ = 1;
    w.editI = 7000;
    w.editZ = 600;
    w.GetEatIZ(&s, I, Z);
    EXPECT_EQ(I, 7000);
    EXPECT_EQ(Z, 600);
    // Back to the derived 8150 and 660, which the group 2 figures below start from.
    w.editIZ = 0;
    w.roundFlag = 1;

    // Group 1 takes the catalogue section, group 2 the corroded one; no factor, no value.
    w.GetZenzoI(&s, I);
    EXPECT_EQ(I, B);
    w.g1IFactor = 0.8;
    w.g2IFactor = 0.5;
    w.g2ZFactor = 1;
    w.GetZenzoI(&s, I);
    // 12345 × 0.8 = 9876 for group 1; for group 2, 8150 × 0.5 = 4075.
    EXPECT_EQ(I, 9876);
    w.GetDanmenIZ(&s, I, Z);
    EXPECT_EQ(I, 4075);
    EXPECT_EQ(Z, 660);
    w.g2Corroded = 0;
    w.GetDanmenIZ(&s, I, Z);
    EXPECT_EQ(Z, 1000);

    CEstyArwSteel catalogue;
    tagMARW_STEEL* row = catalogue.AddSteel(u"SP-Ⅲ", 1, 400, 125, 13, 190, 250, 16800, 1340, 60, 100000);
    w.steelID = row->nID;
    // The result is the catalogue's own row, not a copy, so it lives no longer than the catalogue.
    // A blank or unknown ID gives null.
    EXPECT_EQ(w.GetArwSteel(catalogue), row);
    w.steelID = BLANK_INT;
    EXPECT_EQ(w.GetArwSteel(catalogue), nullptr);
    w.steelID = 99;
    EXPECT_EQ(w.GetArwSteel(catalogue), nullptr);
}

TEST(PrmMesArw, IsValidBounds)
{
    // Rows sit on a limit or just past it: Bu from 6, Bb from 10 to 20, n from 1. A constant below
    // 2.5 is refused only with neiModel 1.
    const struct
    {
        double Bu, Bb, n;
        int model;
        double c;
        bool ok;
    } cases[] = {
        {6, 20, 1, 0, B, true},
        {5.9, 20, 1, 0, B, false},
        {20.1, 20, 1, 0, B, false},
        {6, 20.1, 1, 0, B, false},
        {6, 9.9, 1, 0, B, false},
        {6, 10, 0.99, 0, B, false},
        {6, 10, 1, 1, 2.4, false},
        {6, 10, 1, 0, 2.4, true},
        {6, 10, 1, 1, 2.5, true},
    };
    for (const auto& c : cases) {
        CPrmMesArw w;
        w.anaID = 1;
        w.depthUp = 0;
        w.depthDw = 5;
        w.Bu = c.Bu;
        w.Bb = c.Bb;
        w.n = c.n;
        w.neiModel = c.model;
        w.constFlag = IsValidValue(c.c) ? 1 : 0;
        w.constValue = c.c;
        CStringArray messages;
        EXPECT_EQ(w.IsValid(messages), c.ok) << c.Bu << " " << c.Bb << " " << c.n << " " << c.c;
        // A refusal shows in the return value alone; no message is added in these cases.
        EXPECT_EQ(messages.GetSize(), 0);
    }
}

TEST(PrmMesArw, RecordAndCopies)
{
    const CPrmMesArw w = Filled();
    CPrmMesArw copy(w);
    EXPECT_TRUE(copy == w);
    // Were the rows shared between the copies, this change would reach both and they would still
    // compare equal.
    copy.soil.GetAt(0)->z = 4;
    EXPECT_TRUE(copy != w);
    const CPrmMes& base = w;
    EXPECT_FALSE(base == CPrmMes());

    const QByteArray v61 = testsupport::StoreBytes([&](CArchive& ar) { w.Store(ar, 61); });
    CPrmMesArw read;
    EXPECT_TRUE(testsupport::LoadBytes(v61, [&](CArchive& ar) { read.Load(ar, 61); }));
    EXPECT_TRUE(read == w);

    // Before version 61 the three analysis-point IDs are not in the record.
    const QByteArray v60 = testsupport::StoreBytes([&](CArchive& ar) { w.Store(ar, 60); });
    // Three IDs of four bytes each.
    EXPECT_EQ(v60.size(), v61.size() - 12);
    CPrmMesArw old;
    EXPECT_TRUE(testsupport::LoadBytes(v60, [&](CArchive& ar) { old.Load(ar, 60); }));
    EXPECT_EQ(old.soilAnaID, -1);
    EXPECT_EQ(old.flbAnaID, -1);
    EXPECT_EQ(old.reactionAnaID, -1);
    // With the three IDs put in by hand, equality shows that every other compared field came
    // through the older layout.
    old.soilAnaID = 4;
    old.flbAnaID = 5;
    old.reactionAnaID = 6;
    EXPECT_TRUE(old == w);

    // The last field is the beam pitch.
    QByteArray tail = v61.right(8);
    double last = 0;
    memcpy(&last, tail.constData(), 8);
    EXPECT_EQ(last, 0.25);

    CPrmMesArw kept = Filled();
    // Differs from the stored 0.2. The cut falls inside the last double, so loading fails only at
    // the very end, and a k still at 0.3 shows that a failed Load leaves the object as it was.
    kept.k = 0.3;
    EXPECT_THROW(
        testsupport::LoadBytes(v61.left(v61.size() - 4), [&](CArchive& ar) { kept.Load(ar, 61); }), CArchiveException);
    EXPECT_EQ(kept.k, 0.3);
}
