// Every record of the slope data library reads back to the same bytes, and a
// cut-short or foreign record throws without touching what was open.
#include "SiteFixture.h"
#include "common/ArchiveBytes.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"

#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// Writes the whole site in one fixed order: the condition list, the number of cases, the cases,
// then the three static blocks. LoadSite reads in the same order, so a record added, dropped or
// moved here has to change there too.
QByteArray StoreSite(CConditionList& cl, std::vector<std::unique_ptr<CCase>>& cases)
{
    return StoreBytes([&](CArchive& ar) {
        // Stores strings in code page 932 instead of Unicode. The cl and case records written
        // below take this setting from the archive.
        ar.SetStoreUnicode(false);
        cl.Serialize(ar);
        ar << int32_t(cases.size());
        for (auto& c : cases)
            c->Serialize(ar);
        CUnitFilter::Serialize(ar);
        CSpSlideFace::SerializeStrechStatus(ar);
        CCase::SerializeStatic(ar);
    });
}

// Replaces what cases held and also overwrites the static state of CUnitFilter, CSpSlideFace and
// CCase, so loading a site affects more than the two objects passed in.
void LoadSite(const QByteArray& bytes, CConditionList& cl, std::vector<std::unique_ptr<CCase>>& cases)
{
    LoadBytes(bytes, [&](CArchive& ar) {
        cl.Serialize(ar);
        int32_t n = 0;
        ar >> n;
        // The old cases go only once the count has been read. A caller may therefore pass the
        // vector it stored from.
        cases.clear();
        for (int i = 0; i < n; ++i) {
            cases.push_back(std::make_unique<CCase>());
            cases.back()->Serialize(ar);
        }
        CUnitFilter::Serialize(ar);
        CSpSlideFace::SerializeStrechStatus(ar);
        CCase::SerializeStatic(ar);
    });
}

} // namespace

TEST(SiteRecords, StoreLoadStoreGivesTheSameBytes)
{
    CUnitFilter::SetDefault();
    // A digit count set here on purpose, so that the static part of the record has something to
    // carry; it is looked for again after the load.
    CUnitFilter::SetValidFs(4);
    CConditionList cl;
    sitefixture::Fill(cl);
    auto cases = sitefixture::Cases();
    const QByteArray first = StoreSite(cl, cases);

    // The digits are static. Without this reset the 4 set above would still be in place, and the
    // check for it below would pass even if LoadSite never read it.
    CUnitFilter::SetDefault();
    CConditionList back(false);
    std::vector<std::unique_ptr<CCase>> backCases;
    LoadSite(first, back, backCases);
    EXPECT_EQ(StoreSite(back, backCases), first);

    // Spot checks that the values, not only the bytes, came back.
    EXPECT_EQ(CUnitFilter::ValidDigit(CUnitFilter::Fs), 4);
    ASSERT_EQ(back.GetShapeSize(kSlideFace), 1);
    auto* s = static_cast<CSpSlideFace*>(back.GetShape(kSlideFace, 0));
    EXPECT_EQ(s->GetStrengthType(1), 5);
    EXPECT_EQ(s->GetSegmentC(1), 12.5);
    auto* t = static_cast<CSpTopograph*>(back.GetShape(kTerrain, 0));
    ASSERT_NE(t->GetPolyArray(), nullptr);
    EXPECT_EQ(t->GetPolyArray()->GetSize(), 3);
    ASSERT_EQ(backCases.size(), 2u);
    EXPECT_EQ(backCases[1]->GetCaseName(), CString(u"地震時"));
    EXPECT_EQ(backCases[1]->GetActiveShape(kSlideFace, back)->GetSize(), 2);
    EXPECT_EQ(back.GetEditableShape()->GetName(), CString(u"すべり面"));
    // Puts the static digits back, so that tests running later in the same process do not start
    // from the loaded ones.
    CUnitFilter::SetDefault();
}

TEST(SiteRecords, EveryShortReadThrowsAndLeavesTheOpenDataAsItWas)
{
    CConditionList cl;
    sitefixture::Fill(cl);
    auto cases = sitefixture::Cases();
    const QByteArray condBytes = StoreBytes([&](CArchive& ar) { cl.Serialize(ar); });
    const QByteArray caseBytes = StoreBytes([&](CArchive& ar) { cases[1]->Serialize(ar); });

    // The open objects hold names and points of their own. Their bytes are taken before the short
    // reads as the state to compare with.
    CConditionList open;
    open.m_siteName = CString(u"開いている現場");
    open.CreateShape(kTerrain, CString(u"元の地形"))->Add(0, 0);
    const QByteArray openBytes = StoreBytes([&](CArchive& ar) { open.Serialize(ar); });
    CCase openCase;
    openCase.SetCaseName(CString(u"元のケース"));
    const QByteArray openCaseBytes = StoreBytes([&](CArchive& ar) { openCase.Serialize(ar); });

    // Tries each proper prefix, from no bytes at all to one byte short; the full length is left
    // out because it would load. The same object goes through all rounds, so a single comparison
    // after the loops shows a change left by any of them.
    for (int len = 0; len < condBytes.size(); ++len)
        EXPECT_THROW(LoadBytes(condBytes.left(len), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException)
            << len;
    for (int len = 0; len < caseBytes.size(); ++len)
        EXPECT_THROW(LoadBytes(caseBytes.left(len), [&](CArchive& ar) { openCase.Serialize(ar); }), CArchiveException)
            << len;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { open.Serialize(ar); }), openBytes);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { openCase.Serialize(ar); }), openCaseBytes);
}

TEST(SiteRecords, ALayoutThisBuildDoesNotKnowIsRefused)
{
    CConditionList cl;
    sitefixture::Fill(cl);
    QByteArray bytes = StoreBytes([&](CArchive& ar) { cl.Serialize(ar); });
    for (int32_t layout : {0, 4, -1, 0x54524156}) {
        QByteArray foreign = bytes;
        // The layout number is the first four bytes of the record. Only these are replaced, so the
        // refusal has to come from the number and not from damaged contents.
        std::memcpy(foreign.data(), &layout, 4);
        CConditionList t(false);
        try {
            LoadBytes(foreign, [&](CArchive& ar) { t.Serialize(ar); });
            // Reached only when the load came back without throwing.
            ADD_FAILURE() << layout;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
        }
    }
}

TEST(SiteRecords, StringsAreStoredInCodePage932)
{
    CCase c;
    c.SetCaseName(CString(u"常時"));
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        // The length byte expected below counts bytes, not characters: two characters of two bytes
        // each give 4, and the five bytes compared are that length and the name.
        ar.SetStoreUnicode(false);
        c.Serialize(ar);
    });
    // layout, then the name with a one-byte length and two double-byte characters.
    EXPECT_EQ(bytes.mid(4, 5), QByteArray("\x04\x8f\xed\x8e\x9e", 5));
}

TEST(CaseRecord, TheFirstLayoutReadsWithoutTheShinJanbuValues)
{
    auto cases = sitefixture::Cases();
    CCase& b = *cases[1];
    // The cut below takes 16 + 4 + 4 + 24 + 56 = 104 bytes off the end. It counts four bytes for
    // each of the six lists, which is just their counts, so it holds only while this case has no
    // shape shown apart from its kind.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { b.Serialize(ar); });
    // Without the intercepts of the back-calculation, the relation to the
    // assumed Fs, the Pr formula, the six lists of shapes shown apart from
    // their kind, then without the seven SHIN-Janbu values.
    QByteArray first = bytes.left(bytes.size() - 2 * 8 - 4 - 4 - 6 * 4 - 7 * 8);
    // Changing one byte is enough, as the layout number is small and stored with its low byte
    // first.
    first[0] = 1;
    CCase back;
    EXPECT_TRUE(LoadBytes(first, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.GetCaseName(), b.GetCaseName());
    EXPECT_EQ(back.m_crackDepth, b.m_crackDepth);
    // Values the older layout does not hold stay at -9e32, the mark for a value not given.
    EXPECT_EQ(back.m_shinZw[0], -9e32);
    EXPECT_EQ(back.m_shinGammaT, -9e32);

    // The crack's Zw: the single slip's for SHIN-Janbu slip types 2 and 3.
    b.m_nCalcType = CCase::kShinJanbu;
    for (auto [type, zw] : {std::pair {0, 1.5}, {1, 1.5}, {2, 2.5}, {3, 2.5}}) {
        b.m_nSlipType = type;
        EXPECT_EQ(b.GetCrackZw(), zw) << type;
    }
    // The slip type is still 3 from the loop, which gave 2.5 under kShinJanbu. Getting 1.5 now
    // shows that kJanbu does not look at it.
    b.m_nCalcType = CCase::kJanbu;
    EXPECT_EQ(b.GetCrackZw(), 1.5);
}

TEST(CaseRecord, EachShapeIsShownOrHiddenOnItsOwnAndReadsBack)
{
    CCase c;
    c.SetVisible(kTerrain, 1, false);
    // Sets the state of the whole kind; the calls with an index then record single shapes that
    // differ from it. Here all water levels are hidden but number 2.
    c.SetVisible(kWaterLevel, false);
    c.SetVisible(kWaterLevel, 2, true);
    // The repeat must not add a second index to the list. The byte count for the second layout
    // further down allows one index for the water levels.
    c.SetVisible(kWaterLevel, 2, true); // twice is once
    EXPECT_TRUE(c.IsVisible(kTerrain, 0));
    EXPECT_FALSE(c.IsVisible(kTerrain, 1));
    EXPECT_FALSE(c.IsVisible(kWaterLevel, 0));
    EXPECT_TRUE(c.IsVisible(kWaterLevel, 2));
    // A shape gone: the ones above it move down with their state.
    c.RemoveVisibleIndex(kWaterLevel, 1);
    // With shape 1 removed, the exception for 2 now belongs to 1, and 2 falls back to the hidden
    // state of its kind.
    EXPECT_TRUE(c.IsVisible(kWaterLevel, 1));
    EXPECT_FALSE(c.IsVisible(kWaterLevel, 2));
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { c.Serialize(ar); });
    CCase back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.IsVisible(kTerrain, i), c.IsVisible(kTerrain, i)) << i;
        EXPECT_EQ(back.IsVisible(kWaterLevel, i), c.IsVisible(kWaterLevel, i)) << i;
    }
    // The whole kind forgets the shapes shown apart from it.
    back.SetVisible(kWaterLevel, true);
    EXPECT_TRUE(back.IsVisible(kWaterLevel, 2));
    // Hiding the kind again brings out a leftover: had the exception for 1 survived the call
    // above, that shape would still be shown.
    back.SetVisible(kWaterLevel, false);
    EXPECT_FALSE(back.IsVisible(kWaterLevel, 1));

    // The second layout knows whole kinds only: every terrain is shown.
    // (The relation to the assumed Fs, the Pr formula, six counts, and one
    // index each for the terrains and the water levels.)
    QByteArray second = bytes.left(bytes.size() - 4 - 4 - 6 * 4 - 2 * 4);
    // The cut removes 4 + 4 + 24 + 8 = 40 bytes. With the exceptions gone, terrain 1 is shown
    // again, while the water levels stay hidden through the state of their kind.
    second[0] = 2;
    CCase old;
    LoadBytes(second, [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_TRUE(old.IsVisible(kTerrain, 1));
    EXPECT_FALSE(old.IsVisible(kWaterLevel, 1));
}

TEST(SiteRecords, TheSlopeDirectionAndHowItIsGivenReadBack)
{
    for (int property : {0, 1, 2}) {
        CConditionList cl;
        // Set before SetNorimenProperty, because properties 1 and 2 overwrite the flag. Starting
        // from 1, property 0 leaves 1, property 1 gives 1 and property 2 gives 0.
        cl.m_rightUpper = 1;
        cl.SetNorimenProperty(property);
        std::vector<std::unique_ptr<CCase>> none;
        const QByteArray bytes = StoreSite(cl, none);
        CConditionList back(false);
        LoadSite(bytes, back, none);
        EXPECT_EQ(back.GetNorimenProperty(), property);
        // Automatic keeps the flag it had; the manual ones set it.
        EXPECT_EQ(back.m_rightUpper, property == 2 ? 0 : 1);
    }
}

TEST(SiteRecords, TheGridKeepsAPitchPerAxisAndOlderLayoutsShareOne)
{
    CConditionList cl;
    // Four different values, so that swapped axes would show and the run of 32 bytes can be found
    // in the record.
    cl.m_gridPitchX = 2.5;
    cl.m_gridPitchY = 3.5;
    cl.m_numPitchX = 11.5;
    cl.m_numPitchY = 21.5;
    cl.m_gridMode = 1;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { cl.Serialize(ar); });
    CConditionList back(false);
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.m_gridPitchX, 2.5);
    EXPECT_EQ(back.m_gridPitchY, 3.5);
    EXPECT_EQ(back.m_numPitchX, 11.5);
    EXPECT_EQ(back.m_numPitchY, 21.5);
    EXPECT_EQ(back.m_gridMode, 1);

    // Layout 2 holds the grid pitch and the number pitch once each.
    const double four[4] = {2.5, 3.5, 11.5, 21.5};
    const int at = int(bytes.indexOf(QByteArray(reinterpret_cast<const char*>(four), sizeof four)));
    // indexOf gives -1 when the four values do not lie side by side in this order, and the cut
    // below would then be meaningless.
    ASSERT_GT(at, 0);
    // Keeps 2.5, skips 3.5, keeps 11.5, skips 21.5 and goes on with the rest, leaving the record
    // 16 bytes shorter. On reading, each remaining pitch fills both axes.
    QByteArray second = bytes.left(at + 8) + bytes.mid(at + 16, 8) + bytes.mid(at + 32);
    second[0] = 2;
    CConditionList old(false);
    LoadBytes(second, [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_EQ(old.m_gridPitchX, 2.5);
    EXPECT_EQ(old.m_gridPitchY, 2.5);
    EXPECT_EQ(old.m_numPitchX, 11.5);
    EXPECT_EQ(old.m_numPitchY, 11.5);
    EXPECT_EQ(old.m_gridMode, 1);
}

TEST(StratumRecord, TheStrengthIncreaseReadsBackAndOlderLayoutsHaveNone)
{
    CConditionList cl;
    CStratumProp& p = *cl.AddNewStratumProp();
    p.m_c = 12;
    p.m_bUseCoef = 1;
    p.m_coef = 0.5;
    p.m_coefBaseY = 20;
    p.m_downRate = 0.3;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { p.Serialize(ar); });
    CStratumProp back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back, p);

    // Layout 3 ends before the falling rate of the ponding.
    QByteArray third = bytes.left(bytes.size() - 8);
    third[0] = 3;
    CStratumProp before;
    EXPECT_TRUE(LoadBytes(third, [&](CArchive& ar) { before.Serialize(ar); }));
    EXPECT_EQ(before.m_coefBaseY, 20);
    EXPECT_EQ(before.m_downRate, -9e32);

    // Layout 2 ends before the flag, k and H.
    QByteArray second = bytes.left(bytes.size() - 8 - 4 - 8 - 8);
    // 28 bytes are gone: the falling rate, the four-byte flag and the two doubles k and H. The
    // flag then reads as 0 and the coefficient as not given.
    second[0] = 2;
    CStratumProp old;
    EXPECT_TRUE(LoadBytes(second, [&](CArchive& ar) { old.Serialize(ar); }));
    EXPECT_EQ(old.m_c, 12);
    EXPECT_EQ(old.m_bUseCoef, 0);
    EXPECT_EQ(old.m_coef, -9e32);

    // What a stratum polygon answers of its property.
    CSpStratum poly;
    // The new property is the last in the list, so its index comes from the size rather than being
    // taken as 0.
    poly.SetPropID(cl.GetStratumPropSize() - 1);
    EXPECT_EQ(poly.UseCoef(cl), 1);
    EXPECT_EQ(poly.GetPropValue(6, cl), 0.5);
    EXPECT_EQ(poly.GetPropValue(7, cl), 20);
    // An index of -1 means no property: the flag answers 0 and the values answer -9e32 instead of
    // failing.
    poly.SetPropID(-1);
    EXPECT_EQ(poly.UseCoef(cl), 0);
    EXPECT_EQ(poly.GetPropValue(6, cl), -9e32);
}

TEST(BoringRecord, TheLogReadsBackAndAnOlderBoringTakesItsLogFromItsPoints)
{
    CSpBoring b;
    b.SetName(CString(u"B-1"));
    b.m_x = 5;
    b.m_collar = 10;
    b.m_depth = 6;
    b.m_waterDepth = 2;
    b.m_strata[0] = 1.5;
    // Makes the shape's points from the log. They must exist before storing, since a layout 1
    // record has only them to recover the log from.
    b.BuildPoints();
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { b.Serialize(ar); });
    CSpBoring back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_depth, 6);
    EXPECT_EQ(back.m_strata[0], 1.5);
    EXPECT_EQ(back.m_strata[1], -9e32);
    EXPECT_EQ(back.m_slipDepth, -9e32);
    // The collar at 10 less the water depth of 2.
    EXPECT_EQ(back.GetWaterLevel(), 8);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    // Layout 1 ended after the water level.
    const int own = 4 + 8 + 5 * 8 + CSpBoring::kStrata * 8;
    QByteArray first = bytes.left(bytes.size() - own + 4 + 8);
    // The boring's own layout number follows the record of the general shape, so it is not at byte
    // 0. After the cut only this number and one double remain of the boring's part, which puts it
    // 12 bytes from the end.
    first[first.size() - 12] = 1;
    CSpBoring old;
    ASSERT_TRUE(LoadBytes(first, [&](CArchive& ar) { old.Serialize(ar); }));
    EXPECT_EQ(old.m_x, 5);
    EXPECT_EQ(old.m_collar, 10);
    EXPECT_EQ(old.m_depth, 6);
    EXPECT_EQ(old.m_strata[0], 1.5);
    // Worked back from the stored level: 10 - 8 = 2.
    EXPECT_EQ(old.m_waterDepth, 2);
}
