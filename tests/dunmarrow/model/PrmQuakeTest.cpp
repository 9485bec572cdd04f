/*
 * Checks the earthquake settings record: what each design standard selects by default, which slots
 * and names it reads, when a record is valid, and how it is copied, compared and archived. The
 * standard is held in type, and the four bQuake slots are read differently depending on it, so
 * most tests are tables of type and slots. Archive tests load both current bytes and a
 * hand-written version 47 record. The job site record is tested in the same way at the end.
 */
#include "model/PrmJobsite.h"
#include "model/PrmQuake.h"

#include "RecordArchive.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using recordarchive::kCurrentVersion;

namespace {

using Slots = std::array<int, 4>;

void SetChoice(CPrmQuake& q, int type, Slots s)
{
    // The fields are set directly, without ChangedDefault, so a test can also build combinations
    // that no standard would select.
    q.type = type;
    for (int i = 0; i < 4; ++i)
        q.bQuake[i] = s[i];
}

Slots Choice(const CPrmQuake& q) { return {q.bQuake[0], q.bQuake[1], q.bQuake[2], q.bQuake[3]}; }

std::vector<CString> Strings(const CStringArray& a) { return std::vector<CString>(a.begin(), a.end()); }

} // namespace

TEST(PrmQuake, NewRecordIsTheLatestRoadStandard)
{
    // Several later tests rely on a new record being type 8 and already valid, and change just the
    // field they are about.
    const CPrmQuake q;
    EXPECT_EQ(q.type, 8);
    EXPECT_EQ(Choice(q), (Slots {1, 0, 1, 1}));
    EXPECT_EQ(q.gmw, 10.0);
    EXPECT_TRUE(q.IsDECalc());
    EXPECT_FALSE(q.IsDcyCalc());
    EXPECT_FALSE(q.IsModify());
    EXPECT_EQ(q.typeGround[1].strName, CString(u"Ⅱ種"));
    EXPECT_EQ(q.typeGround[1].dValue[0], 0.2);
    EXPECT_EQ(q.typeGround[1].dValue[1], 0.7);
    EXPECT_EQ(q.typeGround[1].dValue[2], BLANK_DOUBLE);
    EXPECT_EQ(q.Amax[1], 350.0);
    EXPECT_EQ(q.tauLExponent, 14.0);
    EXPECT_EQ(q.DcyFLLimit, 1.0);
    EXPECT_TRUE(q.IsValid());
    EXPECT_TRUE(q.IsValidQuake());
}

TEST(PrmQuake, DefaultChoiceOfEachStandard)
{
    // Types 0 and 1 bring area 3 back to 2, and types 3 and 9 bring epoch 2 back to 1; the others
    // keep both. The starting slots {0, 1, 0, 1} equal the expected ones of types 4 and 12, which
    // shows that these types leave the choice alone.
    struct Case
    {
        int type;
        Slots choice;
        int area, epoch; // after, from area 3 and age correction 2
    } const cases[] = {
        {0, {0, 0, 1, 1}, 2, 2},
        {1, {1, 1, 0, 0}, 2, 2},
        {2, {1, 1, 0, 0}, 3, 2},
        {3, {1, 1, 0, 0}, 3, 1},
        {9, {1, 1, 0, 0}, 3, 1},
        {5, {1, 0, 1, 1}, 3, 2},
        {6, {1, 0, 1, 1}, 3, 2},
        {8, {1, 0, 1, 1}, 3, 2},
        {7, {1, 0, 0, 1}, 3, 2},
        {4, {0, 1, 0, 1}, 3, 2},
        {12, {0, 1, 0, 1}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CPrmQuake q;
        SetChoice(q, c.type, {0, 1, 0, 1});
        q.area = 3;
        q.epoch = 2;
        q.ChangedDefault();
        EXPECT_EQ(Choice(q), c.choice);
        EXPECT_EQ(q.area, c.area);
        EXPECT_EQ(q.epoch, c.epoch);
    }
}

TEST(PrmQuake, ChosenSlotsAndTheirNames)
{
    // Types 5 to 8 read slots 0, 2 and 3 and ignore slot 1, type 0 reads slots 2 and 3, and type 3
    // reads 0 and 1. first is the position within 0, 2, 3, so slot 3 alone gives 2. It is also 0
    // when no slot counts, so the id list is needed to tell that from slot 0.
    struct Case
    {
        int type;
        Slots choice;
        std::vector<int> ids;
        const char* name;
        int rd, first;
    } const cases[] = {
        {7, {1, 0, 0, 1}, {0, 3}, "レベル1およびレベル2(タイプⅡ)", 3, 0},
        {8, {0, 0, 1, 1}, {2, 3}, "レベル2(タイプⅠおよびタイプⅡ)", 3, 1},
        {5, {1, 1, 1, 1}, {0, 2, 3}, "レベル1およびレベル2(タイプⅠ,Ⅱ)", 3, 0},
        {6, {0, 0, 1, 0}, {2}, "レベル2(タイプⅠ)", 1, 1},
        {6, {0, 0, 0, 1}, {3}, "レベル2(タイプⅡ)", 2, 2},
        {6, {0, 1, 0, 0}, {}, "", 0, 0},
        {0, {1, 1, 1, 1}, {2, 3}, "", 0, 0},
        {3, {1, 1, 1, 1}, {0, 1}, "", 0, 0},
        {4, {1, 1, 1, 1}, {}, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CPrmQuake q;
        SetChoice(q, c.type, c.choice);
        CArray<int> ids;
        // The id left in the array must disappear, because GetQuakeIDs empties the array before
        // filling it.
        ids.Add(99);
        q.GetQuakeIDs(ids);
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), c.ids);
        EXPECT_EQ(q.GetQuakeName(), CString(c.name));
        EXPECT_EQ(q.GetQuakeRd(), c.rd);
        EXPECT_EQ(q.GetQuakeFirstIdx(), c.first);
    }

    CPrmQuake q;
    SetChoice(q, 7, {1, 0, 1, 1});
    CStringArray names, subnames;
    names.Add(u"old");
    q.GetQuakeNames(names, true);
    EXPECT_EQ(Strings(names), (std::vector<CString> {u"(レベル1)", u"(レベル2 タイプⅠ)", u"(レベル2 タイプⅡ)"}));
    // The two lists run in parallel: level 1 has an empty subname, so that an index means the same
    // earthquake in both.
    q.GetQuakeNamesEx(names, subnames);
    EXPECT_EQ(Strings(names), (std::vector<CString> {u"レベル1", u"レベル2", u"レベル2"}));
    EXPECT_EQ(Strings(subnames), (std::vector<CString> {u"", u"(タイプⅠ)", u"(タイプⅡ)"}));
    q.type = 2;
    q.GetQuakeNames(names, false);
    EXPECT_EQ(names.GetSize(), 0);
    // The count covers the slots that are set, whatever the type: still 3 here, although type 2
    // has no names.
    EXPECT_EQ(q.GetChoiceQuakeCount(), 3);
}

TEST(PrmQuake, Checks)
{
    // A choice is valid when at least one slot that the type reads is set. Type 0 therefore fails
    // with slots 0 and 1, and type 7 with slot 1 alone. Type 4 fails even with all four set, and
    // type 10 passes with none.
    struct Case
    {
        int type;
        Slots choice;
        bool validQuake;
    } const quakeCases[] = {
        {0, {1, 1, 0, 0}, false},
        {0, {0, 0, 0, 1}, true},
        {1, {0, 0, 1, 1}, false},
        {9, {0, 1, 0, 0}, true},
        {4, {1, 1, 1, 1}, false},
        {7, {0, 1, 0, 0}, false},
        {5, {0, 0, 1, 0}, true},
        {10, {0, 0, 0, 0}, true},
    };
    for (const Case& c : quakeCases) {
        CPrmQuake q;
        SetChoice(q, c.type, c.choice);
        EXPECT_EQ(q.IsValidQuake(), c.validQuake) << c.type;
    }

    CPrmQuake q;
    q.gmw = BLANK_DOUBLE;
    EXPECT_FALSE(q.IsValid());

    for (int type : {0, 1, 2}) {
        CPrmQuake own;
        own.type = type;
        // Once the area value is marked as entered by hand, it has to be there.
        own.bInpArea = 1;
        EXPECT_FALSE(own.IsValid()) << type;
        own.areaValue = 1.0;
        EXPECT_TRUE(own.IsValid()) << type;
    }
    for (int type : {3, 9}) {
        CPrmQuake arch;
        arch.type = type;
        EXPECT_FALSE(arch.IsValid()) << type;
        arch.M = 7.5;
        EXPECT_TRUE(arch.IsValid()) << type;
    }
    // A new record is type 8, where a hand-entered area needs all three coefficients; two of them
    // are not enough.
    CPrmQuake h24;
    h24.bInpAreaH24 = 1;
    h24.typeAreaH24.dValue[0] = h24.typeAreaH24.dValue[1] = 1.0;
    EXPECT_FALSE(h24.IsValid());
    h24.typeAreaH24.dValue[2] = 0.85;
    EXPECT_TRUE(h24.IsValid());
    // bInpAreaH24 is still set, but type 4 does not use these coefficients, so resetting them must
    // not make the record invalid.
    h24.type = 4;
    h24.typeAreaH24.Init();
    EXPECT_TRUE(h24.IsValid());
}

TEST(PrmQuake, CopyAndComparison)
{
    CPrmQuake a;
    a.Amax[0] = 250.0;
    a.gravity = 981.0;
    CPrmQuake b;
    b.type = 2;
    b.typeGround[2].strName = u"x";
    b.typeAreaH24.strName = u"A1";
    b.DcyFLLimit = 1.2;
    a.Copy(b);
    EXPECT_TRUE(a.IsSame(b));
    EXPECT_EQ(a.typeGround[2].strName, CString(u"x"));
    EXPECT_EQ(a.typeAreaH24.strName, CString(u"A1"));
    EXPECT_EQ(a.Amax[0], 250.0); // the building standards' constants stay
    EXPECT_EQ(a.gravity, 981.0);
    // The copy constructor and the assignment carry the constants along, unlike Copy: c first gets
    // 250 from a and then 200 from b.
    CPrmQuake c(a);
    EXPECT_EQ(c.Amax[0], 250.0);
    c = b;
    EXPECT_EQ(c.Amax[0], 200.0);

    // Constants and the name of the newer coefficients are not compared.
    a.typeAreaH24.strName = u"B";
    a.tauLCoefA = 0.5;
    EXPECT_TRUE(a.IsSame(b));
    a.typeGround[0].dValue[5] = 1.0;
    EXPECT_FALSE(a.IsSame(b));
    a.Copy(b);
    // One differing slot is enough to fail both comparisons, so IsSame includes the choice of
    // earthquakes.
    a.bQuake[1] = 1;
    EXPECT_FALSE(a.IsSameQuake(b));
    EXPECT_FALSE(a.IsSame(b));
}

namespace {

// An earthquake record as files of version 47 hold it (no newer standards,
// no settlement switches).
QByteArray Version47Record(Slots choice)
{
    return testsupport::StoreBytes([&](CArchive& ar) {
        // The order must match what Load reads for version 47: type and gmw, the four slots, two
        // integers, three pairs of ground values, then area, bInpArea and areaValue, and last
        // PLmethod and M.
        ar << int32_t(0) << 9.8;
        for (int s : choice)
            ar << int32_t(s);
        ar << int32_t(1) << int32_t(1);
        for (int i = 0; i < 3; ++i)
            ar << 0.1 * (i + 1) << 0.5;
        ar << int32_t(3) << int32_t(1) << 1.1;
        ar << int32_t(1) << 6.5;
    });
}

} // namespace

TEST(PrmQuake, ArchiveRoundTripAndOlderVersions)
{
    CPrmQuake q;
    q.type = 6;
    q.gmw = 9.81;
    q.epoch = 2;
    q.bClay = 1;
    q.typeGround[1].dValue[0] = 0.3;
    q.area = 2;
    q.bInpArea = 1;
    q.areaValue = 0.85;
    q.areaH24 = 3;
    q.bInpAreaH24 = 1;
    q.typeAreaH24.dValue[2] = 1.2;
    q.PLmethod = 1;
    q.bDECalc = 0;
    q.M = 7.5;
    q.bDcyCalc = 1;
    q.DcyHokan = 1;
    q.DcyFLLimit = 1.1;
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { q.Store(ar, kCurrentVersion); });
    CPrmQuake loaded;
    // The constants are not part of the archive, so a value set before loading must survive it.
    loaded.Amax[2] = 123.0;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, kCurrentVersion); }));
    EXPECT_TRUE(loaded.IsSame(q));
    EXPECT_EQ(loaded.Amax[2], 123.0);
    EXPECT_EQ(loaded.typeGround[1].strName, CString(u"Ⅱ種"));

    // Version 47: the newer standards' values and the settlement switches
    // take their start-up values.
    CPrmQuake old;
    // The record is filled with other values first, so the start-up values expected below can come
    // only from Load resetting them, not from a new object.
    old.Copy(q);
    old.typeAreaH24.strName = u"A2";
    old.Amax[0] = 321.0;
    EXPECT_TRUE(testsupport::LoadBytes(Version47Record({0, 0, 1, 0}), [&](CArchive& ar) { old.Load(ar, 47); }));
    EXPECT_EQ(old.type, 0);
    EXPECT_EQ(old.gmw, 9.8);
    EXPECT_EQ(Choice(old), (Slots {0, 0, 1, 0}));
    // The stored value is 0.1 * 3, which in binary is not exactly 0.3, so an exact comparison
    // would fail.
    EXPECT_DOUBLE_EQ(old.typeGround[2].dValue[0], 0.3);
    EXPECT_EQ(old.area, 3);
    EXPECT_EQ(old.areaValue, 1.1);
    EXPECT_EQ(old.PLmethod, 1);
    EXPECT_EQ(old.M, 6.5);
    EXPECT_TRUE(old.IsDECalc());
    EXPECT_EQ(old.areaH24, 0);
    EXPECT_EQ(old.bInpAreaH24, 0);
    EXPECT_TRUE(old.typeAreaH24.strName.IsEmpty());
    EXPECT_EQ(old.typeAreaH24.dValue[2], BLANK_DOUBLE);
    EXPECT_EQ(old.bDcyCalc, 0);
    EXPECT_EQ(old.DcyHokan, 0);
    EXPECT_EQ(old.DcyFLLimit, 1.0);
    EXPECT_EQ(old.Amax[0], 321.0);

    // All four slots chosen is not a choice any standard makes: reset.
    EXPECT_TRUE(testsupport::LoadBytes(Version47Record({1, 1, 1, 1}), [&](CArchive& ar) { old.Load(ar, 47); }));
    // The reset gives what ChangedDefault gives for type 0: slots {0, 0, 1, 1} and area 2,
    // although the file holds area 3. The choice {0, 0, 1, 0} above was valid and kept area 3.
    EXPECT_EQ(Choice(old), (Slots {0, 0, 1, 1}));
    EXPECT_EQ(old.area, 2);

    CPrmQuake kept;
    kept.Copy(q);
    EXPECT_THROW(
        testsupport::LoadBytes(bytes.left(bytes.size() - 4), [&](CArchive& ar) { kept.Load(ar, kCurrentVersion); }),
        CArchiveException);
    // The cut record throws near its end, when most values have been read, and none of them may
    // have reached the object.
    EXPECT_TRUE(kept.IsSame(q));
}

TEST(PrmJobsite, RecordRoundTripCopyAndComparison)
{
    CPrmJobsite site;
    site.m_strJobName = u"液状化検討業務";
    site.m_strDistrict = u"北地区";
    site.m_strComment[0] = u"備考";
    site.m_strComment[4] = u"五行目";
    // The spare numbers are stored and compared like the other fields, so a difference in them
    // alone makes two records unequal.
    site.m_nSpare2 = 7;
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { site.Store(ar, kCurrentVersion); });
    CPrmJobsite loaded;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, kCurrentVersion); }));
    EXPECT_TRUE(loaded.IsSame(site));

    loaded.m_strComment[4] = u"別";
    EXPECT_FALSE(loaded.IsSame(site));
    loaded.Copy(site);
    loaded.m_nSpare1 = 1;
    EXPECT_FALSE(loaded.IsSame(site));

    EXPECT_THROW(testsupport::LoadBytes(bytes.left(bytes.size() - 2), [&](CArchive& ar) { loaded.Load(ar, 1); }),
        CArchiveException);
    // The stored record does not have 1 here, so this value shows that the failed load changed
    // nothing.
    EXPECT_EQ(loaded.m_nSpare1, 1);

    loaded.SetModify();
    loaded.Init();
    EXPECT_TRUE(loaded.IsSame(CPrmJobsite()));
    // Init resets the contents but leaves the modified mark set, so a caller that wants it cleared
    // has to do that separately.
    EXPECT_TRUE(loaded.IsModify());
}
