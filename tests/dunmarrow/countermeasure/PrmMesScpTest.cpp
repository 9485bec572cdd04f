/*
 * Checks the input side of the sand-pile design: which parameters are accepted, which changes call
 * for a new calculation, and how the parameters and the two row lists are stored. The tests start
 * from one valid parameter set or an empty list and change single fields. Stored bytes are
 * compared with hand-written ones or by size, for the present layout and for older versions.
 * Broken records must throw and leave the object they were loaded into unchanged.
 */
#include "common/ArchiveBytes.h"
#include "countermeasure/scp/PrmMesScp.h"
#include "countermeasure/scp/PrmMesScpAs.h"
#include "countermeasure/scp/PrmMesScpSoil.h"
#include "framework/Exception.h"
#include "framework/Array.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double B = BLANK_DOUBLE;

// Valid parameters of an entered range with the pitch from a target FL.
CPrmMesScp ValidScp()
{
    CPrmMesScp p;
    p.anaID = 1;
    p.depthUp = 1.0;
    p.depthDw = 6.0;
    p.ds = 700.0;
    p.targetFL = 1.0;
    return p;
}

} // namespace

TEST(PrmMesScp, Validity)
{
    using Edit = std::function<void(CPrmMesScp&)>;
    // Only the value that the chosen route starts from is required. By default the pitch comes
    // from the ratio and the ratio from the target FL. With bChikanByTarget 0 the ratio chikanAs
    // must be entered, with bDasetuByChikan 0 the pitch dasetuX1, and a blank target FL then does
    // no harm.
    struct Case
    {
        const char* name;
        Edit edit;
        bool valid;
    } cases[] = {
        {"valid", [](CPrmMesScp&) {}, true},
        {"no diameter", [](CPrmMesScp& p) { p.ds = B; }, false},
        {"diameter 0", [](CPrmMesScp& p) { p.ds = 0.0; }, false},
        {"diamond without x2", [](CPrmMesScp& p) { p.haichi = 2, p.x2 = 0.0; }, false},
        {"diamond with x2", [](CPrmMesScp& p) { p.haichi = 2, p.x2 = 1.5; }, true},
        {"triangle ignores x2", [](CPrmMesScp& p) { p.haichi = 1, p.x2 = 0.0; }, true},
        {"target FL 0", [](CPrmMesScp& p) { p.targetFL = 0.0; }, true},
        {"target FL below 0", [](CPrmMesScp& p) { p.targetFL = -0.1; }, false},
        {"no target FL", [](CPrmMesScp& p) { p.targetFL = B; }, false},
        {"entered ratio 0", [](CPrmMesScp& p) { p.bChikanByTarget = 0, p.chikanAs = 0.0; }, false},
        {"entered ratio", [](CPrmMesScp& p) { p.bChikanByTarget = 0, p.chikanAs = 0.2, p.targetFL = B; }, true},
        {"entered pitch missing", [](CPrmMesScp& p) { p.bDasetuByChikan = 0, p.targetFL = B; }, false},
        {"entered pitch", [](CPrmMesScp& p) { p.bDasetuByChikan = 0, p.dasetuX1 = 1.2, p.targetFL = B; }, true},
        {"base invalid", [](CPrmMesScp& p) { p.anaID = -1; }, false},
    };
    for (const Case& c : cases) {
        CPrmMesScp p = ValidScp();
        c.edit(p);
        CStringArray messages;
        EXPECT_EQ(p.IsValid(messages), c.valid) << c.name;
        // No message is added even for a refused set, so the return value is the only sign.
        EXPECT_EQ(messages.GetSize(), 0) << c.name;
    }
    // A new countermeasure has no diameter yet.
    CStringArray messages;
    CPrmMesScp fresh;
    fresh.anaID = 1;
    fresh.depthUp = 1.0;
    fresh.depthDw = 2.0;
    fresh.targetFL = 1.0;
    EXPECT_FALSE(fresh.IsValid(messages));
}

TEST(PrmMesScp, ComparisonUnitAndTexts)
{
    CPrmMesScp a = ValidScp();
    CPrmMesScp b = a;
    b.bInpFai = 1;
    // The two override flags bInpFai and bInpN do not count as a change of the calculation, though
    // operator== sees them. The rounding step and the base fields count in both.
    EXPECT_TRUE(a.IsSameCalc(b));
    EXPECT_TRUE(a != b);
    b = a;
    b.bInpN = 1;
    EXPECT_TRUE(a.IsSameCalc(b));
    EXPECT_FALSE(a == b);
    b = a;
    b.roundX1 = 0.1;
    EXPECT_FALSE(a.IsSameCalc(b));
    b = a;
    b.haichiX = 3.0; // a base field
    EXPECT_FALSE(a.IsSameCalc(b));

    a.cnvUnit = 100.0;
    // While bStdCnvUnit is set, the entered 100 is ignored and the standard 98 is used.
    EXPECT_EQ(a.GetCnvUnit(), 98.0);
    a.bStdCnvUnit = 0;
    EXPECT_EQ(a.GetCnvUnit(), 100.0);

    a.haichi = 1;
    EXPECT_EQ(a.GetX1FormulaStr(), CString(u"x1 = √(2/√3×As/as) ="));
    a.haichi = 3;
    // A layout or formula number without a text gives an empty string, not an error.
    EXPECT_TRUE(a.GetX1FormulaStr().IsEmpty());
    a.faiFormula = 5;
    EXPECT_EQ(a.GetFaiFormulaStr(), CString(u"Φ＝4.8×logN1+23"));
    EXPECT_TRUE(a.IsMtdUseN1());
    a.faiFormula = 6;
    EXPECT_TRUE(a.GetFaiFormulaStr().IsEmpty());
    EXPECT_FALSE(a.IsMtdUseN1());
}

TEST(PrmMesScp, Record)
{
    CPrmMesScp p = ValidScp();
    p.design = 0;
    p.haichi = 2;
    p.x2 = 1.25;
    p.bStdCnvUnit = 0;
    p.cnvUnit = 100.0;
    p.chikanAs = 0.2;
    p.bFlEqual = 1;
    p.roundX1 = 0.1;
    p.bUseTargetAs = 1;
    p.bNoFai = 1;
    p.faiFormula = 3;
    p.bInpFai = 1;
    p.bInpN = 1;

    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { p.Store(ar, 101); });
    const QByteArray base = testsupport::StoreBytes([&](CArchive& ar) { p.CPrmMes::Store(ar, 101); });
    // The literals follow the order of the record, int or double as stored. The B is the pitch
    // dasetuX1, left blank.
    const QByteArray tail = testsupport::StoreBytes([&](CArchive& ar) {
        ar << 700.0 << 0 << 2 << 1.25 << 0 << 100.0 << 1 << B << 1 << 0.2 << 1.0 << 1 << 0.1 << 1 << 1 << 3 << 1 << 1;
    });
    EXPECT_EQ(bytes, base + tail);
    CPrmMesScp back;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back == p);

    // Up to version 55 the N override is not kept.
    const QByteArray old = testsupport::StoreBytes([&](CArchive& ar) { p.Store(ar, 55); });
    // Version 56 adds one int, bInpN, hence 4 bytes. An older record loads it as 0, while bInpFai
    // was already kept.
    EXPECT_EQ(old.size() + 4, testsupport::StoreBytes([&](CArchive& ar) { p.Store(ar, 56); }).size());
    CPrmMesScp fromOld;
    EXPECT_TRUE(testsupport::LoadBytes(old, [&](CArchive& ar) { fromOld.Load(ar, 55); }));
    EXPECT_EQ(fromOld.bInpN, 0);
    EXPECT_EQ(fromOld.bInpFai, 1);

    CPrmMesScp kept;
    // Cutting 2 bytes splits the last int, so the record fails only at its very end, when the
    // other fields have been read.
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(bytes.size() - 2), [&](CArchive& ar) { kept.Load(ar, 101); }),
        CArchiveException);
    EXPECT_TRUE(kept == CPrmMesScp());
}

TEST(PrmMesScp, RowLists)
{
    CPrmMesScpAs rows;
    rows.AddNew()->as = 0.25;
    tagMSCP_AS* second = rows.AddNew();
    second->sigmaVb = 55.0;
    second->Rc = 0.9;
    // An index outside the list is brought to the nearest end: -5 inserts at the front, size + 1
    // at the back. The first two rows thus move to places 1 and 2.
    const tagMSCP_AS* front = rows.InsertAtNew(-5);
    EXPECT_EQ(front, rows.GetAt(0));
    const tagMSCP_AS* last = rows.InsertAtNew(rows.GetSize() + 1);
    EXPECT_EQ(last, rows.GetAt(3));
    EXPECT_EQ(rows.GetAt(1)->as, 0.25);

    // From version 63 on the overburden is kept.
    for (int version : {62, 63}) {
        const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { rows.Store(ar, version); });
        // An int count, then 4 rows of doubles: 4 + 4 × 14 × 8 = 452 bytes, or 420 with the 13
        // doubles of version 62.
        EXPECT_EQ(bytes.size(), 4 + 4 * (version > 62 ? 14 : 13) * 8);
        CPrmMesScpAs back;
        EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, version); }));
        EXPECT_EQ(back.GetAt(2)->sigmaVb, version > 62 ? 55.0 : B);
        EXPECT_EQ(back.GetAt(2)->Rc, 0.9);
        EXPECT_EQ(back == rows, version > 62);
    }

    // A negative count or a short record leaves the rows as they were.
    CPrmMesScpAs kept(rows);
    const QByteArray negative = testsupport::StoreBytes([&](CArchive& ar) { ar << int32_t(-1); });
    EXPECT_THROW(testsupport::LoadBytes(negative, [&](CArchive& ar) { kept.Load(ar, 101); }), CArchiveException);
    // The count promises far more rows than the single double behind it can fill. At 14 doubles a
    // row, taking the count at its word would ask for some 240 GB.
    const QByteArray huge = testsupport::StoreBytes([&](CArchive& ar) { ar << int32_t(0x7fffffff) << 1.0; });
    EXPECT_THROW(testsupport::LoadBytes(huge, [&](CArchive& ar) { kept.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(kept == rows);

    CPrmMesScpSoil soil;
    tagSCPSOIL* s = soil.AddNew();
    s->H = 2.0;
    s->fai = 33.5;
    soil.AddNew()->ru = 0.008;
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { soil.Store(ar, 101); });
    EXPECT_EQ(bytes.size(), 4 + 2 * 7 * 8);
    CPrmMesScpSoil back;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back == soil);
    back.GetAt(1)->value2 = 0.3;
    EXPECT_TRUE(back != soil);
    // 20 bytes hold the count and two of the seven doubles of the first row. The changed value2
    // shows that the old rows survive.
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(20), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_EQ(back.GetAt(1)->value2, 0.3);
}
