/*
 * Checks the soil table of the sheet pile design from input to storage. Rows come from a drawn
 * section, from a boring or by hand; flags for water, support and reaction are then set on them,
 * and PrmCheck tells whether the table can be used. The reaction coefficients are derived from a
 * row's inputs on request, so a stored copy of them has no effect after loading. Most of the
 * helpers build small sections whose depths can be worked out by head.
 */
#include "common/ArchiveBytes.h"
#include "countermeasure/sheetpile/ArwSoil.h"
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/Exception.h"
#include "model/DanmenTikei.h"
#include "stability/SpBlock.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

constexpr double B = BLANK_DOUBLE;

// The row lacks γt2, FLB and the flags, so a test has to set what its check needs.
tagMARW_SOIL Row(double z, int cls, double FL = B)
{
    tagMARW_SOIL r;
    r.z = z;
    r.liqClass = cls;
    r.FL = FL;
    return r;
}

void AddRect(CSpBlockArray& blocks, double top, double bottom, double gt2, double fl)
{
    // The corners run clockwise from the upper left. y is a height here, whereas the rows made
    // from the blocks hold depths.
    CSpBlock b;
    b.AddNew(0, top);
    b.AddNew(20, top);
    b.AddNew(20, bottom);
    b.AddNew(0, bottom);
    b.stratumProp.gammaT2 = gt2;
    b.stratumProp.fl = fl;
    // The inner point is calculated through the pointer that AddBlock returns, not on b, which
    // ends with this function.
    blocks.AddBlock(&b)->CalcInnerPoint();
}

// Ground at 10; layers to 8 (FL 0.8), 5 (FL 1.2) and 0 (FL 2).
void Section(CSpBlockArray& blocks)
{
    AddRect(blocks, 10, 8, 18, 0.8);
    AddRect(blocks, 8, 5, 19, 1.2);
    AddRect(blocks, 5, 0, 20, 2.0);
}

// Every call refills the same static object, so a reference from an earlier call shows the new
// level too. Use one level at a time.
const CSpWater& WaterAt(double y)
{
    static CSpWater w;
    w.Init();
    w.AddNew(-5, y);
    w.AddNew(25, y);
    return w;
}

} // namespace

TEST(ArwSoil, SubgradeReactionOfARow)
{
    tagMARW_SOIL r;
    r.reaction = 1;
    r.e0Method = 3;
    r.N = 10;
    EXPECT_DOUBLE_EQ(r.GetAlpha(), 2);
    // E0 = 2800 · 10 = 28000, and kH0 = 2 · 28000 / 0.3 = 186666.67, rounded to two decimals.
    EXPECT_DOUBLE_EQ(r.GetE0(), 28000);
    EXPECT_DOUBLE_EQ(r.GetKh0(), 186666.67);
    EXPECT_DOUBLE_EQ(r.GetKh(), 13455.744);
    EXPECT_EQ(r.GetKhL(), B); // class 0
    r.liqClass = 1;
    r.FL = 1.2;
    // Ru = 1.2^-7 = 0.279, and the reduced value is (1 - 0.279) · 13455.744 = 9701.591. Class 1
    // alone gets it; classes 0 and 2 give a blank.
    EXPECT_DOUBLE_EQ(r.GetRu(), 0.279);
    EXPECT_DOUBLE_EQ(r.GetKhL(), 9701.591);
    r.liqClass = 2;
    EXPECT_EQ(r.GetKhL(), B);

    // A typed kH wins even without E0 or N; kH0 is then not derived.
    tagMARW_SOIL given;
    given.reaction = 1;
    given.khGiven = 1;
    given.khValue = 5000;
    EXPECT_EQ(given.GetKh(), 5000);
    EXPECT_EQ(given.GetKh0(), B);
    // Not a reaction row: nothing.
    r.reaction = 0;
    EXPECT_EQ(r.GetKh(), B);
    EXPECT_EQ(r.GetKh0(), B);
    r.e0Method = 1;
    r.e0Value = 1000;
    // α and E0 do not depend on the reaction flag. Method 1 takes the typed E0, and α is then 8
    // instead of 2.
    EXPECT_EQ(r.GetAlpha(), 8);
    EXPECT_EQ(r.GetE0(), 1000);
}

TEST(ArwSoil, ClassAndRuFromFL)
{
    const struct
    {
        double FL;
        int cls;
        double ru;
    } cases[] = {{B, 2, B}, {0.5, 0, 1}, {1.0, 0, 1}, {1.3, 1, 0.159}, {1.31, 2, 0.151}};
    for (const auto& c : cases) {
        tagMARW_SOIL r;
        r.FL = c.FL;
        r.SetLiqClassFromFL();
        EXPECT_EQ(r.liqClass, c.cls) << c.FL;
        EXPECT_DOUBLE_EQ(r.GetRu(), c.ru) << c.FL;
    }
}

TEST(ArwSoil, RowsFromTheSectionWithWaterOnABoundary)
{
    CSpBlockArray blocks;
    Section(blocks);
    CPrmMesArwSoil soil;
    double hw = 0;
    // Depths are measured down from the ground at height 10, so the water at 8 gives hw = 2 and
    // the layer bottoms 8, 5 and 0 give 2, 5 and 10. As the water meets a boundary, no layer is
    // split.
    soil.InputFromDanmen(10, WaterAt(8), blocks, true, hw);
    EXPECT_DOUBLE_EQ(hw, 2);
    ASSERT_EQ(soil.GetSize(), 3);
    const double z[] = {2, 5, 10}, hi[] = {2, 3, 5}, gt[] = {18, 19, 20};
    const int cls[] = {2, 1, 2}, water[] = {1, 0, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(soil.GetAt(i)->z, z[i]);
        EXPECT_DOUBLE_EQ(soil.GetAt(i)->Hi, hi[i]);
        EXPECT_DOUBLE_EQ(soil.GetAt(i)->gt2, gt[i]);
        EXPECT_EQ(soil.GetAt(i)->liqClass, cls[i]) << i; // the top layer's FL 0.8 is above the water
        EXPECT_EQ(soil.GetAt(i)->water, water[i]);
    }
}

TEST(ArwSoil, RowsFromTheSectionWithWaterInsideALayer)
{
    CSpBlockArray blocks;
    Section(blocks);
    CPrmMesArwSoil soil;
    double hw = 0;
    soil.InputFromDanmen(10, WaterAt(9), blocks, true, hw);
    EXPECT_DOUBLE_EQ(hw, 1);
    // The water at 1 m cuts the top layer into 0 to 1 and 1 to 2. Both parts keep FL 0.8, but the
    // upper one is forced to class 2 and carries the water flag.
    ASSERT_EQ(soil.GetSize(), 4);
    EXPECT_DOUBLE_EQ(soil.GetAt(0)->z, 1);
    EXPECT_EQ(soil.GetAt(0)->water, 1);
    EXPECT_EQ(soil.GetAt(0)->liqClass, 2);
    EXPECT_DOUBLE_EQ(soil.GetAt(0)->FL, 0.8);
    EXPECT_DOUBLE_EQ(soil.GetAt(1)->z, 2);
    EXPECT_DOUBLE_EQ(soil.GetAt(1)->Hi, 1);
    EXPECT_EQ(soil.GetAt(1)->liqClass, 0);
    EXPECT_EQ(soil.GetAt(1)->water, 0);

    // Without FL every layer is non-liquefiable; water below the column flags nothing.
    soil.InputFromDanmen(10, WaterAt(-3), blocks, false, hw);
    EXPECT_DOUBLE_EQ(hw, 13);
    ASSERT_EQ(soil.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(soil.GetAt(i)->water, 0);
        EXPECT_EQ(soil.GetAt(i)->liqClass, 2);
        EXPECT_EQ(soil.GetAt(i)->FL, B);
    }
    // A blank x changes nothing.
    soil.InputFromDanmen(B, WaterAt(9), blocks, true, hw);
    EXPECT_EQ(soil.GetSize(), 3);
}

TEST(ArwSoil, PrmCheckMessages)
{
    CPrmMesArwSoil empty;
    EXPECT_FALSE(empty.PrmCheck());
    // An empty table reports just the missing water and support rows; the checks that need a last
    // layer stay silent.
    ASSERT_EQ(empty.messages.GetSize(), 2);
    EXPECT_EQ(empty.messages[0], CString(u"水位を選択してください。"));
    EXPECT_EQ(empty.messages[1], CString(u"支持深度（上層）を選択してください。"));

    // Every fault at once: a liquefiable row down to the water, a liquefiable
    // reaction row without γt2 or FLB, a blank depth, the last row the
    // support row without reaction.
    CPrmMesArwSoil bad;
    *bad.AddNew() = Row(1, 0, 0.8);
    bad.GetAt(0)->water = 1;
    bad.GetAt(0)->reaction = 1;
    *bad.AddNew() = Row(B, 2);
    *bad.AddNew() = Row(6, 2);
    bad.GetAt(2)->support = 1;
    EXPECT_FALSE(bad.PrmCheck());
    // The messages follow the order of the checks, not of the rows, so a reordered check breaks
    // this list.
    const char16_t* expected[] = {u"深度zが未入力の地盤があります。深度を入力してください。",
        u"最下層は地盤反力を考慮する必要があります。", u"支持深度（上層）より、下の地層が必要です。",
        u"水位より上層の地層は全て「非液状化層」に設定してください。", u"液状化層は地盤反力を考慮できません。",
        u"液状化層/準液状化層には、単位重量（γt2）を入力してください。",
        u"液状化層/準液状化層には、液状化抵抗率（FL/FLB）を入力してください。"};
    ASSERT_EQ(bad.messages.GetSize(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(bad.messages[i], CString(expected[i])) << i;

    CPrmMesArwSoil good;
    *good.AddNew() = Row(1, 2);
    good.GetAt(0)->water = 1;
    *good.AddNew() = Row(4, 1, 1.2);
    good.GetAt(1)->gt2 = 19;
    good.GetAt(1)->FLB = 0.9;
    good.GetAt(1)->support = 1;
    *good.AddNew() = Row(8, 2);
    // Sets the reaction on the row below the support row, which must exist and, being the lowest
    // layer, must have a reaction.
    good.CheckHanryoku(2, 1);
    EXPECT_TRUE(good.PrmCheck());
    EXPECT_EQ(good.messages.GetSize(), 0);
}

TEST(ArwSoil, ListOperations)
{
    CPrmMesArwSoil soil;
    for (double z : {1.0, 2.0, 3.0, 4.0, 5.0})
        *soil.AddNew() = Row(z, 2);
    soil.CheckSupport(1, 1);
    // The flag goes to the rows below the given index as well, so row 4 has it while row 2 does
    // not.
    soil.CheckHanryoku(3, 1);
    soil.CheckHw(0, 1);
    CArray<tagMARW_SOIL*> rows;
    // The rows are taken from the support row downwards whether or not their reaction flag is set,
    // hence indices 1 to 4.
    soil.GetHanryokuSoil(rows);
    ASSERT_EQ(rows.GetSize(), 4);
    EXPECT_EQ(rows[0], soil.GetAt(1));
    EXPECT_EQ(soil.GetAt(4)->rowNo, 5);
    EXPECT_EQ(soil.GetAt(4)->reaction, 1);
    EXPECT_EQ(soil.GetAt(2)->reaction, 0);

    // A depth on a boundary belongs to the layer above it. There is no tolerance, and below the
    // last layer there is no row.
    EXPECT_EQ(soil.GetArwSoil(2.0), soil.GetAt(1));
    EXPECT_EQ(soil.GetArwSoil(2.0000001), soil.GetAt(2));
    EXPECT_EQ(soil.GetArwSoil(5.5), nullptr);

    soil.GetAt(2)->z = B;
    // Drops the row with the blank depth, which moves the later ones up: index 3 below is the
    // former index 4, a reaction row.
    soil.RemoveNull();
    EXPECT_EQ(soil.GetSize(), 4);

    double kh, khL, kh0;
    CPrmMesArwSoil().GetMaxValue(kh, khL, kh0);
    EXPECT_EQ(kh, DBL_MIN);
    EXPECT_EQ(kh0, DBL_MIN);
    soil.GetAt(3)->N = 10;
    soil.GetMaxValue(kh, khL, kh0);
    EXPECT_DOUBLE_EQ(kh, 13455.744);
    // No row is of class 1, so the reduced maximum keeps its start value.
    EXPECT_EQ(khL, DBL_MIN);
}

TEST(ArwSoil, RecordIgnoresTheDerivedValues)
{
    CPrmMesArwSoil soil;
    *soil.AddNew() = Row(2, 1, 1.2);
    soil.GetAt(0)->reaction = 1;
    soil.GetAt(0)->N = 10;
    soil.GetAt(0)->FLB = 0.95;
    *soil.AddNew() = Row(6, 2);
    soil.GetAt(1)->khGiven = 1;
    soil.GetAt(1)->khValue = 4000;
    soil.GetAt(1)->e0Method = 1;
    soil.GetAt(1)->e0Value = 1234;
    soil.GetAt(1)->resHi = 5; // results are not stored

    QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { soil.Store(ar, 61); });
    // Four bytes stand ahead of the rows, and each row takes 112.
    ASSERT_EQ(bytes.size(), 4 + 2 * 112);
    // The derived kH', Ru and kH0 of the first row, overwritten.
    for (int i = 4 + 68; i < 4 + 92; ++i)
        bytes[i] = char(0x11);
    CPrmMesArwSoil read;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { read.Load(ar, 61); }));
    // The comparison includes resHi, so the result that was not stored must be cleared before the
    // tables can be equal.
    soil.GetAt(1)->resHi = B;
    EXPECT_TRUE(read == soil);
    EXPECT_DOUBLE_EQ(read.GetAt(0)->GetKhL(), 9701.591);

    // A cut record throws and leaves the list as it was.
    CPrmMesArwSoil kept;
    *kept.AddNew() = Row(9, 2);
    // 100 bytes end inside the first row, which would need 116. The old row has to survive, so
    // Load may not replace the list before the whole record is read.
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(100), [&](CArchive& ar) { kept.Load(ar, 61); }), CArchiveException);
    ASSERT_EQ(kept.GetSize(), 1);
    EXPECT_EQ(kept.GetAt(0)->z, 9);
}

TEST(ArwSoil, RowsFromABoring)
{
    // Under the 2017 road standard and under the 2002 one, which judges
    // level 2 only and has no slot 0: the layers take the average FL of the
    // standard's first motion.
    for (int type : {5, 0}) {
        SCOPED_TRACE(type);
        // Layers to 2, 5 and 9 m, water at 2.5 m.
        auto p = pointfixture::MakePoint(type, 2.5, {{2.0, 18, 19, 9}, {5.0, 17, 18.5, 8}, {9.0, 17, 20, 8}},
            {{1.0, 3}, {3.0, 5}, {4.0, 7}, {6.0, 9}, {8.0, 11}});
        CPrmMesArwSoil soil;
        *soil.AddNew() = Row(1, 2);
        soil.InputFromBoring(nullptr, type);
        EXPECT_EQ(soil.GetSize(), 1); // no point: nothing changes
        // The water at 2.5 m splits the second layer. Its upper part is class 2 with a blank γt2,
        // and the lower part gets class 0 from 0.9.
        const double fl[] = {1.5, 0.9, 1.2};
        for (int i = 0; i < 3; ++i)
            p->SoilPlan().GetAt(i)->aveFL[0] = fl[i];
        soil.InputFromBoring(p.get(), type);
        ASSERT_EQ(soil.GetSize(), 4);
        const double z[] = {2, 2.5, 5, 9}, gt[] = {19, B, 18.5, 20};
        const int cls[] = {2, 2, 0, 1}, water[] = {0, 1, 0, 0};
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(soil.GetAt(i)->z, z[i]) << i;
            EXPECT_EQ(soil.GetAt(i)->gt2, gt[i]) << i;
            EXPECT_EQ(soil.GetAt(i)->liqClass, cls[i]) << i;
            EXPECT_EQ(soil.GetAt(i)->water, water[i]) << i;
            EXPECT_EQ(soil.GetAt(i)->Hi, B) << i; // thicknesses are not filled here
        }
    }
}
