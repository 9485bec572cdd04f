/*
 * Checks the prices of the SCP conditions, the amounts and totals of an estimate, and the price
 * list they are built on. Blank values run through the tests: an unknown length, quantity or price
 * has to give a blank result and not a number. The list tests add editing at the limits and the
 * storing and loading of the rows.
 */
#include "countermeasure/estimate/EstyJoukenSCP.h"
#include "countermeasure/estimate/EstyResultSingle.h"
#include "countermeasure/estimate/EstyTanka.h"

#include "common/ArchiveBytes.h"

#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

#include <stdexcept>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

TEST(EstyJoukenSCP, FactoryValuesAndPrices)
{
    CEstyJoukenSCP scp;
    EXPECT_EQ(scp.m_dK, BLANK_DOUBLE); // until Init
    EXPECT_EQ(scp.m_labour.GetSize(), 0);
    scp.Init();
    EXPECT_EQ(scp.m_material.m_strName, u"単粒度砕石3号");
    EXPECT_EQ(scp.m_material.m_strUnit, u"円/m3");
    EXPECT_EQ(scp.m_material.m_dPrice, 4000);
    EXPECT_EQ(scp.m_material.m_dLength, BLANK_DOUBLE);
    ASSERT_EQ(scp.m_labour.GetSize(), 3);
    EXPECT_EQ(scp.m_labour[1]->m_strSpec, u"L<20m");
    scp.Init(); // empties the labour rows first
    EXPECT_EQ(scp.m_labour.GetSize(), 3);

    // A labour row applies below its length bound: 9.5 still costs 2500, while 10 already falls
    // into the next class. From 35 on no row applies and the price is blank.
    struct Case
    {
        double length;
        double price;
    } tanka[] = {{9.5, 2500}, {10, 2360}, {34.9, 3450}, {35, BLANK_DOUBLE}, {BLANK_DOUBLE, BLANK_DOUBLE}};
    for (const Case& c : tanka)
        EXPECT_EQ(scp.GetSCPtanka(c.length), c.price) << c.length;

    // The volume is area times length times 1.41, that is 1 + 0.41 for m_dK: 0.5 * 10 * 1.41 =
    // 7.05. A blank area or length makes it blank.
    struct Volume
    {
        double area;
        double length;
        double volume;
    } volumes[]
        = {{0.5, 10, 7.05}, {0.2, 7.5, 2.115}, {BLANK_DOUBLE, 7.5, BLANK_DOUBLE}, {0.2, BLANK_DOUBLE, BLANK_DOUBLE}};
    for (const Volume& v : volumes)
        EXPECT_DOUBLE_EQ(scp.GetVolume(v.area, v.length), v.volume) << v.area << " " << v.length;

    scp.m_labour.Init();
    EXPECT_EQ(scp.GetSCPtanka(1), BLANK_DOUBLE);
}

TEST(EstyGaisan, AmountsAndTotals)
{
    // Amounts are cut to whole numbers: 3 * 1234.56 = 3703.68 gives 3703. The product 100 * 4.35
    // comes out just below 435 in binary, so a plain cut would give 434.
    struct Case
    {
        double quantity;
        double tanka;
        double price;
    } cases[]
        = {{3, 1234.56, 3703}, {100, 4.35, 435}, {BLANK_DOUBLE, 4.35, BLANK_DOUBLE}, {2, BLANK_DOUBLE, BLANK_DOUBLE}};
    for (const Case& c : cases) {
        CEstyGaisanDetail line;
        line.m_dQuantity = c.quantity;
        line.m_dTanka = c.tanka;
        line.CalcPrice();
        EXPECT_EQ(line.m_dPrice, c.price) << c.quantity << " x " << c.tanka;
    }

    CEstyGaisanDetailArray breakdown;
    // One blank price makes the whole total blank; it is not skipped to give 150.
    for (double price : {100.0, BLANK_DOUBLE, 50.0})
        breakdown.AddNew()->m_dPrice = price;
    breakdown.CalcTotalPrice();
    EXPECT_EQ(breakdown.m_dTotal, BLANK_DOUBLE);

    CEstyResultSingle result;
    result.m_gaisan.m_dQuantity = 4;
    // The total of no rows is 0 and not blank. CalcPrice takes that total as the unit price, so 4
    // * 0 gives an amount of 0.
    result.m_detail.CalcTotalPrice();
    EXPECT_EQ(result.m_detail.m_dTotal, 0);
    result.CalcPrice();
    EXPECT_EQ(result.m_gaisan.m_dTanka, 0);
    EXPECT_EQ(result.m_gaisan.m_dPrice, 0);

    result.m_detail.Copy(&breakdown);
    result.CalcPrice();
    EXPECT_EQ(result.m_gaisan.m_dPrice, BLANK_DOUBLE);

    CEstyResultSingle copy;
    copy.Copy(&result);
    EXPECT_TRUE(copy.IsSame(&result));
    // Changes a row of the copy alone, which shows that the rows are not shared with the source.
    copy.m_detail[2]->m_strRemark = u"備考";
    EXPECT_FALSE(copy.IsSame(&result));
    copy.Init();
    EXPECT_EQ(copy.m_detail.GetSize(), 0);
    EXPECT_EQ(copy.m_detail.m_dTotal, BLANK_DOUBLE);
}

TEST(EstyTankaArray, EditsAndRecord)
{
    CEstyTankaArray list;
    list.AddTanka(u"砂", u"", u"円/m3", 3000, BLANK_DOUBLE);
    CEstyTanka row;
    row.SetData(u"", u"L<10m", u"", BLANK_DOUBLE, 10);
    list.AddTanka(&row);
    list.InsertTanka(0, &row);
    // Past the end appends instead of leaving empty slots.
    list.InsertTanka(10, &row);
    ASSERT_EQ(list.GetSize(), 4);
    for (const auto& slot : list)
        EXPECT_NE(slot, nullptr);
    EXPECT_EQ(list[1]->m_strName, u"砂");
    // DeleteTanka ignores an index outside the list, whereas GetAt and RemoveAt throw below.
    for (int index : {-1, 4}) {
        list.DeleteTanka(index);
        EXPECT_EQ(list.GetSize(), 4);
    }
    list.DeleteTanka(3);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_THROW(list.GetAt(3), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { list.Store(ar, 101); });
    CEstyTankaArray read;
    // Load must replace this row; appending to it would leave four rows instead of three.
    read.AddTanka(&row);
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { read.Load(ar, 101); }));
    EXPECT_TRUE(read.IsSame(&list));
    EXPECT_EQ(read[2]->m_dPrice, BLANK_DOUBLE);

    // A negative count or a short record leaves the list as it was.
    QByteArray negative = bytes;
    // Byte 3 is the high byte of the leading little-endian count, and 0x80 sets its sign bit.
    negative[3] = char(0x80);
    for (const QByteArray& bad : {negative, bytes.left(bytes.size() - 1)}) {
        CEstyTankaArray target;
        target.AddTanka(&row);
        EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { target.Load(ar, 101); }), CArchiveException);
        ASSERT_EQ(target.GetSize(), 1);
        EXPECT_TRUE(target[0]->IsSame(&row));
    }
}
