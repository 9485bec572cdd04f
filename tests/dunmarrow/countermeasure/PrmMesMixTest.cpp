/*
 * Checks a parameter record that adds 30 doubles and 22 ints to the CPrmMes base, with kOrder
 * giving the type of each of the 52 values in turn. One test covers the defaults, the stored size,
 * the comparison value by value and the validity taken from the base.
 */
#include "common/ArchiveBytes.h"
#include "countermeasure/PrmMesMix.h"
#include "framework/Array.h"
#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

TEST(PrmMesMix, KeepsItsValues)
{
    const CPrmMesMix fresh;
    EXPECT_EQ(fresh.ints[4], BLANK_INT);
    EXPECT_EQ(fresh.ints[10], BLANK_INT);
    EXPECT_EQ(fresh.ints[19], BLANK_INT);
    EXPECT_EQ(fresh.ints[0], 0);
    EXPECT_EQ(fresh.doubles[29], BLANK_DOUBLE);

    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { fresh.Store(ar, 101); });
    const QByteArray base = testsupport::StoreBytes([&](CArchive& ar) { fresh.CPrmMes::Store(ar, 101); });
    EXPECT_EQ(bytes.size(), base.size() + 30 * 8 + 22 * 4);
    CPrmMesMix back;
    back.doubles[3] = 1.0;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back == fresh);

    // Every value counts in the comparison and lands in its place of the record.
    for (int k = 0; k < 52; ++k) {
        CPrmMesMix changed;
        int d = 0, n = 0;
        // Counts the doubles and ints before place k, which gives the index of value k in its own
        // array. The new values 2.5 + k and 3 + k differ from the defaults.
        for (int j = 0; j < k; ++j)
            (CPrmMesMix::kOrder[j] == 'd' ? d : n)++;
        if (CPrmMesMix::kOrder[k] == 'd')
            changed.doubles[size_t(d)] = 2.5 + k;
        else
            changed.ints[size_t(n)] = 3 + k;
        EXPECT_FALSE(changed == fresh) << k;
        CPrmMesMix loaded;
        const QByteArray b = testsupport::StoreBytes([&](CArchive& ar) { changed.Store(ar, 101); });
        EXPECT_TRUE(testsupport::LoadBytes(b, [&](CArchive& ar) { loaded.Load(ar, 101); }));
        EXPECT_TRUE(loaded == changed) << k;
    }
    // The second value is the first double of the record after the base.
    CPrmMesMix second;
    second.doubles[1] = 4.0;
    const QByteArray b = testsupport::StoreBytes([&](CArchive& ar) { second.Store(ar, 101); });
    // A round trip would pass with any order that Store and Load share; the fixed offset of 8
    // bytes pins the place of doubles[1].
    EXPECT_EQ(b.mid(base.size() + 8, 8), testsupport::StoreBytes([&](CArchive& ar) { ar << 4.0; }));

    CPrmMesMix otherBase;
    otherBase.anaID = 5;
    EXPECT_TRUE(otherBase != fresh);
    CStringArray messages;
    EXPECT_EQ(otherBase.IsValid(messages), otherBase.CPrmMes::IsValid(messages));
    otherBase.depthUp = 1.0;
    otherBase.depthDw = 3.0;
    EXPECT_TRUE(otherBase.IsValid(messages));
}
