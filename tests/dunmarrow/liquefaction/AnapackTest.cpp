// The analysis point: slot objects per standard, records of the current and
// older layouts, comparison, the plan rebuild and the input overrides.
#include "PointFixture.h"

#include "../model/RecordArchive.h"

#include <gtest/gtest.h>

using namespace pointfixture;

namespace {

constexpr double B = BLANK_DOUBLE;
constexpr int kCur = recordarchive::kCurrentVersion;

// A soil-layer record of an older version, with one sand layer down to 4 m
// carrying its test values, or with none.
void WriteOldSoil(CArchive& ar, int version, bool layer)
{
    ar << int32_t(layer ? 1 : 0);
    if (layer) {
        ar << 4.0 << int32_t(0) << int32_t(1) << 4.0;
        if (version >= 45)
            ar << CString(u"砂");
        if (version < 62)
            for (int i = 0; i < 5; ++i)
                ar << 10.0 + i;
        ar << int32_t(0);
        if (version >= 65)
            ar << int32_t(0);
        ar << 18.0 << 20.0 << B << B << B;
        if (version >= 38)
            ar << B;
        if (version >= 52)
            ar << int32_t(1) << B << B << B << B << B;
        if (version >= 54)
            ar << CString(u"1層");
    }
    if (version >= 49)
        ar << int32_t(0);
    if (version >= 52)
        ar << 0.0;
    if (version >= 53)
        ar << int32_t(0);
    if (version >= 66)
        ar << int32_t(0) << int32_t(0);
}

// A ground record as files of an older version hold it. The ground has one
// soil layer with its old test values, no boring rows, and per slot of the
// type an empty judgement record (and a DE record from version 48).
void WriteOldGround(CArchive& ar, int version, int type, int calcFlag)
{
    ar << int32_t(calcFlag) << int32_t(calcFlag);
    if (version >= 48)
        ar << int32_t(calcFlag);
    if (version >= 38)
        ar << int32_t(1); // confirmed
    if (version >= 64)
        ar << int32_t(0);
    if (version >= 52)
        ar << int32_t(7); // AnaID
    ar << int32_t(3) << int32_t(4) << CString(u"No.1") << 35.0 << 139.0 << (long long)(0) << (long long)(0);
    ar << 12.5 << 20.0 << CString(u"") << 1.5 << 1.5;
    ar << int32_t(0); // no boring rows
    WriteOldSoil(ar, version, true);
    if (version >= 35)
        ar << int32_t(-1);
    if (version >= 38)
        ar << int32_t(0) << B;
    if (version >= 50)
        ar << int32_t(0);
    for (int i = 0; i < 9; ++i)
        ar << int32_t(0); // bInpAmax among them, stored as 0
    ar << B << int32_t(BLANK_INT);
    if (version >= 48)
        ar << int32_t(0) << B;
    for (int i = 0; i < 12; ++i)
        ar << B;
    CPrmAnalyze ground(type);
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        if (ground.pLiquid(k))
            ar << B << B << B << B << int32_t(0);
        if (ground.pResDE(k) && version >= 48)
            ar << B << B << int32_t(0) << int32_t(0);
    }
}

// The point part after the two grounds, as files of the version hold it.
void WriteOldPointTail(CArchive& ar, int version)
{
    ar << int32_t(1); // diluvial
    ar << int32_t(0); // no tests
    ar << int32_t(0) << B;
    WriteOldSoil(ar, version, false);
    ar << int32_t(0) << B;
    for (int i = 0; i < 7; ++i)
        ar << int32_t(i == 1 ? 1 : 0);
    if (version >= 59)
        ar << int32_t(0);
    if (version >= 69)
        ar << int32_t(1);
}

std::unique_ptr<CPrmAnapack> LoadPoint(const QByteArray& bytes, int version, int type)
{
    auto p = std::make_unique<CPrmAnapack>(type);
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { p->Load(ar, version, type); }));
    return p;
}

// A point with something in every part of its record.
std::unique_ptr<CPrmAnapack> FullPoint(int type)
{
    auto p = MakePoint(type, 2.0, {{3.0, 18, 20, 10}, {8.0, 17, 19, 9}}, {{1, 4}, {2, 8}, {3, 12}});
    p->AnaID() = 5;
    p->ID() = 0;
    p->SetName(u"B-1");
    p->BL().SetBL(354012.5, 1394530.0);
    p->timeStart() = CTime(2024, 4, 1, 0, 0, 0);
    p->remark() = u"河川敷";
    p->SetDelH(0.5);
    p->SetModel(2);
    p->bDiluvial() = 1;
    tagTEST* t = p->test().AddNew();
    t->depth = 3.0;
    t->FC = 12.0;
    p->UpdatePlan(true);
    p->Plan().bCalcLiquid() = 1;
    for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
        if (CPrmLiquid* liq = p->pLiquid(k)) {
            liq->Khg() = 0.1 * (k + 1);
            liq->PL() = 3.0 + k;
            liq->AddNew()->state = 20;
        }
        if (CPrmResultDE* de = p->pResDE(k))
            de->SetSizeAveSoil(1);
        p->SetAmax(k, 150.0 + k);
    }
    return p;
}

} // namespace

TEST(Anapack, SlotObjectsOfEachStandard)
{
    // Judgement and DE slots as bit masks of slots 0..3.
    const int liquid[10] = {0b1100, 0b0011, 0b0011, 0b0011, 0b0011, 0b1101, 0b1101, 0b1101, 0b1101, 0b0011};
    const int de[10] = {0b1100, 0, 0b0011, 0, 0, 0b1101, 0b1101, 0b1101, 0b1101, 0};
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        CPrmAnapack p(type);
        for (int k = 0; k < QUAKE_SLOT_COUNT; ++k) {
            const bool hasLiquid = (liquid[type] >> k) & 1;
            ASSERT_EQ(p.pLiquid(k) != nullptr, hasLiquid) << k;
            ASSERT_EQ(p.Inspet().pLiquid(k) != nullptr, hasLiquid) << k;
            EXPECT_EQ(p.pResDE(k) != nullptr, bool((de[type] >> k) & 1)) << k;
            if (hasLiquid) {
                EXPECT_EQ(p.pLiquid(k)->ClassType(), type);
                EXPECT_EQ(p.pLiquid(k)->AddNew()->ClassType(), type);
            }
        }
    }
    // An unknown type changes nothing.
    CPrmAnalyze ground(2);
    ground.CreateLiquid(12);
    EXPECT_EQ(ground.ClassType(), 2);
    EXPECT_NE(ground.pLiquid(0), nullptr);
}

TEST(Anapack, RecordRoundTrip)
{
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        auto p = FullPoint(type);
        const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { p->Store(ar, kCur); });
        auto back = LoadPoint(bytes, kCur, type);
        EXPECT_TRUE(back->IsSame(*p));
        EXPECT_EQ(back->Plan().bCalcLiquid(), 1);
        EXPECT_EQ(&back->test(), back->Plan().pTest());
        EXPECT_EQ(&back->test(), back->Inspet().pTest());
        // Storing again gives the same bytes: nothing was lost or added.
        EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { back->Store(ar, kCur); }), bytes);
    }

    // Results of files before the current layout count as not computed.
    auto p = FullPoint(5);
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { p->Store(ar, 100); });
    auto back = LoadPoint(bytes, 100, 5);
    EXPECT_EQ(back->Plan().bCalcLiquid(), 0);
    EXPECT_TRUE(back->IsSame(*p));
}

TEST(Anapack, ARoundTripIsSameWhateverTheSettlementRunWasGiven)
{
    // A settlement run is given the model, the surface rule and the offset
    // of its point's standard; the record keeps none of them, so a point
    // read back is the same point still.
    int withSettlement = 0;
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        auto p = FullPoint(type);
        CPrmResultDE* de = p->pResDE(0);
        if (de == nullptr)
            continue;
        ++withSettlement;
        de->SetData(nullptr, nullptr, nullptr, 1.5, 2.0, 1, 1, 0.25);
        const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { p->Store(ar, kCur); });
        auto back = LoadPoint(bytes, kCur, type);
        EXPECT_TRUE(back->IsSame(*p));
        // What the record does keep still tells two points apart.
        back->pResDE(0)->SetData(nullptr, nullptr, nullptr, 1.5, 2.5, 1, 1, 0.25);
        EXPECT_FALSE(back->IsSame(*p)) << "the soft-layer depth is kept and compared";
    }
    EXPECT_GT(withSettlement, 0) << "no standard computes a settlement";
}

TEST(Anapack, OlderLayouts)
{
    // Before version 52: one ground, tests inside the layers, plan built on
    // loading (47 also predates DE and the soft layer).
    for (int version : {47, 51}) {
        SCOPED_TRACE(version);
        const QByteArray bytes
            = testsupport::StoreBytes([version](CArchive& ar) { WriteOldGround(ar, version, 5, 1); });
        auto p = LoadPoint(bytes, version, 5);
        EXPECT_EQ(p->Inspet().bCalcSoil(), 0);
        EXPECT_EQ(p->Inspet().bInpAmax(), 1);
        EXPECT_EQ(p->AnaID(), -1);
        EXPECT_EQ(p->bConfirm(), 1);
        EXPECT_EQ(p->Name(), "No.1");
        ASSERT_EQ(p->test().GetSize(), 1);
        EXPECT_EQ(p->test().GetAt(0)->depth, 4.0);
        EXPECT_EQ(p->test().GetAt(0)->FC, 10.0);
        EXPECT_EQ(p->test().GetAt(0)->D10, 14.0);
        EXPECT_EQ(p->test().GetAt(0)->RL, B);
        ASSERT_EQ(p->SoilPlan().GetSize(), 1);
        EXPECT_EQ(p->SoilPlan().GetAt(0)->number, 1);
        EXPECT_EQ(p->Plan().name(), "No.1");
        EXPECT_EQ(p->Plan().pTest(), &p->test());
    }

    // Versions 58 and 68: the switches added later keep their defaults.
    for (int version : {52, 58, 68, 69}) {
        SCOPED_TRACE(version);
        const QByteArray bytes = testsupport::StoreBytes([version](CArchive& ar) {
            WriteOldGround(ar, version, 5, 1);
            WriteOldGround(ar, version, 5, 1);
            WriteOldPointTail(ar, version);
        });
        auto q = LoadPoint(bytes, version, 5);
        EXPECT_EQ(q->bDispNfl(), version >= 59 ? 0 : 1);
        EXPECT_EQ(q->bInpGmcy(), version >= 69 ? 1 : 0);
        EXPECT_EQ(q->bDiluvial(), 1);
        EXPECT_EQ(q->bInspectSurface(), 1);
        EXPECT_EQ(q->AnaID(), 7);
        EXPECT_EQ(q->Plan().bInpAmax(), 1);
    }
}

TEST(Anapack, DamagedRecordLeavesThePoint)
{
    auto p = FullPoint(6);
    QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { p->Store(ar, kCur); });
    auto target = FullPoint(6);
    target->SetName(u"kept");
    // A record of another standard would be misread: refused.
    for (int type : {5, -1, 10})
        EXPECT_THROW(
            testsupport::LoadBytes(bytes, [&](CArchive& ar) { target->Load(ar, kCur, type); }), CArchiveException)
            << type;
    bytes.chop(10);
    EXPECT_THROW(testsupport::LoadBytes(bytes, [&](CArchive& ar) { target->Load(ar, kCur, 6); }), CArchiveException);
    EXPECT_EQ(target->Name(), "kept");
    EXPECT_EQ(target->pLiquid(0)->GetSize(), 1);
}

TEST(Anapack, ComparisonAndCopy)
{
    auto a = FullPoint(9);
    auto b = std::make_unique<CPrmAnapack>(9);
    b->Copy(*a);
    EXPECT_TRUE(b->IsSame(*a));
    EXPECT_EQ(b->Plan().pTest(), &b->test());
    EXPECT_EQ(b->pLiquid(1)->PL(), 4.0);

    b->bDispNfl() = 0;
    b->Plan().bCalcLiquid() = 0;
    b->pLiquid(0)->PL() = 99.0; // results are not compared
    EXPECT_TRUE(b->IsSame(*a));
    b->Plan().Khg(3) = 0.3;
    EXPECT_FALSE(b->IsSame(*a));
    b->Copy(*a);
    b->test().GetAt(0)->FC = 13.0;
    EXPECT_FALSE(b->IsSame(*a));

    // Entered shear strains of the building standards.
    b->Copy(*a);
    b->bInpGmcy() = 1;
    EXPECT_TRUE(b->IsSameInpLiquid(*a));
    static_cast<CPrmLiqResArch*>(a->pLiquid(0)->GetAt(0))->Gmcy = 2.0;
    EXPECT_FALSE(b->IsSameInpLiquid(*a));
    b->CopyInp(*a);
    EXPECT_TRUE(b->IsSameInpLiquid(*a));
}

TEST(Anapack, PlanRebuildAndOverrides)
{
    auto p = MakePoint(5, 2.0, {{3.0, 18, 20, 10}, {8.0, 17, 19, 9}}, {{1, 4}, {2, 8}});
    p->BoringPlan().GetAt(1)->bJudge = 1;
    p->SetbInpN(1);
    p->SoilPlan().GetAt(0)->aveN = 6.5;
    p->bInpFl() = 1;
    p->bInpGmcy() = 1;
    p->bInpDoJudge() = 1;
    EXPECT_EQ(p->GetInputName(), " 平均FL値指定 判定指定 せん断ひずみ指定");

    p->UpdatePlan(false);
    EXPECT_EQ(p->BoringPlan().GetAt(1)->bJudge, 1);
    EXPECT_EQ(p->SoilPlan().GetAt(0)->aveN, 6.5);
    EXPECT_TRUE(p->IsInputClear());

    p->UpdatePlan(true);
    EXPECT_EQ(p->BoringPlan().GetAt(1)->bJudge, 0);
    EXPECT_EQ(p->SoilPlan().GetAt(0)->aveN, 6.5); // entered N survives either way
    EXPECT_FALSE(p->IsInputClear());
    EXPECT_TRUE(p->IsInput());
    EXPECT_EQ(p->GetInputName(), "");

    // Changing the standard rebuilds the slots of both grounds.
    for (auto [type, diluvial] : {std::pair {5, 1}, std::pair {6, 0}, std::pair {8, 0}}) {
        p->bDiluvial() = 1;
        p->ChangeReference(type);
        EXPECT_EQ(p->bDiluvial(), diluvial) << type;
        EXPECT_EQ(p->Inspet().pLiquid(0)->ClassType(), type);
        EXPECT_EQ(p->pLiquid(1), nullptr);
    }
}

TEST(Anapack, DepthsAndValidity)
{
    auto p = MakePoint(1, 2.0, {{3.0, 18, 20, 10}}, {{1, 4}, {2, 8}});
    EXPECT_TRUE(p->IsWaterExistBoringDepth());
    EXPECT_TRUE(p->IsExistSoilDepth(3.0));
    EXPECT_FALSE(p->IsExistBoringDepth(1.5));
    p->BoringInspect().AddNew();
    EXPECT_FALSE(p->IsExistBoringDepth(B)); // a blank depth matches nothing

    AddLayers(p->PlusSoil(), {{1.5, 19, 19, 9}});
    p->SetModel(1);
    p->UpdatePlan(true);
    EXPECT_DOUBLE_EQ(p->DepthWaterPlan(), 3.5);
    EXPECT_EQ(p->DepthSoftPlan(), B);
    p->SetDepthSoft(1.0);
    EXPECT_DOUBLE_EQ(p->DepthSoftPlan(), 2.5);

    EXPECT_FALSE(p->IsValid()); // no IDs yet
    p->SetModel(2);
    EXPECT_FALSE(p->IsValid());
}
