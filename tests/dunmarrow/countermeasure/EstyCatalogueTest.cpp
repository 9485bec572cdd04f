/*
 * Exercises the sheet-pile rows and the wage tables of the estimate. The factory rows come out of
 * a new CEstyJoukenARW, and the tests edit them or a copy so that IDs, row order and equality can
 * be checked against known contents. Records pass through StoreBytes and LoadBytes in memory, and
 * a damaged one has to throw while the target keeps what it held. The wage tests fill their sets
 * by hand and look rows up by length, in one set and across an array.
 */
#include "countermeasure/estimate/EstyArwWagesArray.h"
#include "countermeasure/estimate/EstyJoukenARW.h"

#include "common/ArchiveBytes.h"

#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

#include <stdexcept>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

TEST(EstyArwSteel, FactoryRowsAndIdScheme)
{
    CEstyJoukenARW arw;
    CEstyArwSteel& steel = arw.m_steel;
    ASSERT_EQ(steel.GetSize(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(steel.GetAt(i)->nID, i + 1);
        EXPECT_EQ(steel.GetAt(i)->nType, i);
    }
    EXPECT_EQ(steel.GetAt(0)->strName, u"U形鋼矢板 SP-Ⅱ");
    EXPECT_EQ(steel.GetAt(3)->dT, 24.3);
    EXPECT_EQ(steel.GetAt(3)->dPrice, 134000);
    EXPECT_EQ(steel.GetAt(8)->strName, u"ハット形鋼矢板 SP-10H");
    EXPECT_EQ(steel.GetAt(8)->dHsp, 115);
    EXPECT_EQ(steel.GetAt(9)->dPileMass, 113.0);

    // The next ID travels with the copy, so ten factory rows give 11 here. Drawing from the copy
    // must not advance the original, whose next row still gets 11 below.
    CEstyArwSteel copy(steel);
    EXPECT_EQ(copy.CreateArwID(), 11);
    EXPECT_EQ(copy.CreateArwID(), 12);

    // Removing a row never gives its ID out again.
    steel.RemoveAt(2);
    EXPECT_EQ(steel.AddSteel(u"USER", 10, 1, 2, 3, 4, 5, 6, 7, 8, 9)->nID, 11);
    EXPECT_EQ(steel.GetAtArwID(3), nullptr);
    EXPECT_EQ(steel.GetAtArwID(11), steel.GetAt(9));
    EXPECT_EQ(steel.GetAtArwID(-1), nullptr);
    // An unnumbered row is never found.
    steel.AddNew();
    EXPECT_EQ(steel.GetAtArwID(-1), nullptr);
    EXPECT_EQ(CEstyArwSteel().GetAtArwID(1), nullptr);

    // Equal rows with other next IDs differ.
    CEstyArwSteel a = CEstyJoukenARW().m_steel;
    CEstyArwSteel b = a;
    EXPECT_TRUE(a == b);
    b.CreateArwID();
    EXPECT_TRUE(a != b);

    CEstyArwSteel empty;
    empty.AddSteel(u"A", 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    // The position is clamped: -5 goes to the front and pushes "A" to index 1, the size itself (2)
    // appends, and 99 appends at index 3. The returned pointers are compared after further
    // inserts, so rows must keep their address while the list grows.
    const tagMARW_STEEL* front = empty.InsertAtNew(-5);
    const tagMARW_STEEL* atSize = empty.InsertAtNew(empty.GetSize());
    const tagMARW_STEEL* beyond = empty.InsertAtNew(99);
    ASSERT_EQ(empty.GetSize(), 4);
    EXPECT_EQ(front, empty.GetAt(0));
    EXPECT_EQ(atSize, empty.GetAt(2));
    EXPECT_EQ(beyond, empty.GetAt(3));
    EXPECT_EQ(empty.GetAt(0)->nID, -1);
    EXPECT_EQ(empty.GetAt(0)->dW, BLANK_DOUBLE);
    EXPECT_EQ(empty.GetAt(1)->strName, u"A");
    EXPECT_THROW(empty.GetAt(4), std::out_of_range);
    EXPECT_THROW(empty.SetAtNew(-1), std::out_of_range);
    EXPECT_THROW(empty.RemoveAt(4), std::out_of_range);
}

TEST(EstyArwSteel, RecordKeepsIdsAndRefusesDamage)
{
    CEstyArwSteel steel = CEstyJoukenARW().m_steel;
    steel.RemoveAt(0);
    // Uses up ID 11 without a row. The record must carry the counter itself, because the highest
    // stored ID is 10 and counting on from it would give 11 again instead of 12.
    steel.CreateArwID();
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { steel.Store(ar, 101); });
    CEstyArwSteel read;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { read.Load(ar, 101); }));
    EXPECT_TRUE(read == steel);
    EXPECT_EQ(read.GetAt(0)->nID, 2);
    EXPECT_EQ(read.CreateArwID(), 12);

    QByteArray negative = bytes;
    // Byte 7 is the high byte of the little-endian count, so 0xFF turns the count negative.
    negative[7] = char(0xFF); // the row count
    const CEstyArwSteel before = CEstyJoukenARW().m_steel;
    for (const QByteArray& bad : {negative, bytes.left(bytes.size() - 4)}) {
        CEstyArwSteel target = before;
        EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { target.Load(ar, 101); }), CArchiveException);
        EXPECT_TRUE(target == before);
    }
}

TEST(EstyArwWages, RowByLength)
{
    CEstyArwWages set;
    set.AddWages(10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    // dData[0] holds the length and the ten wages follow in dData[1] to dData[10], which leaves
    // index 11 blank.
    EXPECT_EQ(set.GetAt(0)->dData[11], BLANK_DOUBLE);
    // A set with one row answers for its own length within a tiny tolerance: 5e-14 off still
    // matches, 0.001 off does not. A blank length gets the row too.
    struct Case
    {
        double length;
        bool found;
    } single[] = {{10, true}, {10 + 5e-14, true}, {10.001, false}, {BLANK_DOUBLE, true}};
    for (const Case& c : single)
        EXPECT_EQ(set.GetWages(c.length) != nullptr, c.found) << c.length;

    CEstyArwWages classes;
    // With several rows the lengths act as upper bounds. 15 takes the row of 20, and 31 lies above
    // the last bound and finds nothing.
    for (double bound : {10.0, 20.0, 30.0})
        classes.AddWages(bound, bound, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(classes.GetWages(15), nullptr);
    EXPECT_EQ(classes.GetWages(15)->dData[0], 20);
    EXPECT_EQ(classes.GetWages(31), nullptr);
    EXPECT_EQ(CEstyArwWages().GetWages(1), nullptr);

    CEstyArwWagesArray sets;
    *sets.AddNew() = classes;
    sets.AddNew()->AddWages(5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); // nothing for 15
    sets.AddNew()->AddWages(15, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CEstyArwWages out;
    out.SetData(u"集計", 10, u"水上", u"機械", u"あり");
    // This row must be gone after GetWagesArray, which replaces the rows of the output but keeps
    // its name. Of the three sets two have a row for 15, hence the size of 2.
    out.AddWages(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    sets.GetWagesArray(15, out);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(out.GetAt(0)->dData[0], 20);
    EXPECT_EQ(out.GetAt(1)->dData[1], 7);
    EXPECT_EQ(out.m_strName, u"集計");
}

TEST(EstyArwWages, ChoicesAndRecord)
{
    CEstyArwWages set;
    EXPECT_EQ(set.m_nNmax, BLANK_INT);
    EXPECT_EQ(set.GetIdxPlace(), 0);
    EXPECT_EQ(set.GetIdxCont(), 0);
    ASSERT_EQ(set.GetListPlace()->GetSize(), 2);
    EXPECT_EQ((*set.GetListPlace())[1], u"水上");
    EXPECT_EQ((*set.GetListCont())[1], u"あり");
    // The last text is not among the choices, so its index becomes -1 instead of falling back to
    // the first entry.
    set.SetData(u"工法", 30, u"水上", u"クレーン", u"その他");
    EXPECT_EQ(set.GetIdxPlace(), 1);
    EXPECT_EQ(set.GetIdxCont(), -1);
    set.AddWages(10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);

    CEstyArwWagesArray sets;
    *sets.AddNew() = set;
    sets.AddNew();
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { sets.Store(ar, 101); });
    CEstyArwWagesArray read;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { read.Load(ar, 101); }));
    EXPECT_TRUE(read == sets);
    EXPECT_TRUE(*read.GetAt(0) == set);
    // The choices are the fixed ones, whatever was stored.
    EXPECT_EQ(read.GetAt(0)->GetListPlace()->GetSize(), 2);
    EXPECT_EQ((*read.GetAt(0)->GetListPlace())[0], u"陸上");

    read.GetAt(0)->GetAt(0)->dData[3] = 99;
    EXPECT_TRUE(read != sets);
    // The copy owns its rows and texts: changing the machine name in the source afterwards makes
    // the two differ.
    CEstyArwWagesArray copy(read);
    EXPECT_TRUE(copy == read);
    read.GetAt(0)->m_strMachine = u"別";
    EXPECT_FALSE(copy == read);

    CEstyArwWagesArray target(sets);
    EXPECT_THROW(
        LoadBytes(bytes.left(bytes.size() - 3), [&](CArchive& ar) { target.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(target == sets);
}
