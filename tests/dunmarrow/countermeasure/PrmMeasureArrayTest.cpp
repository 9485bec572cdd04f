// The countermeasure list as the stability case uses it while it holds no
// countermeasures.
#include "common/ArchiveBytes.h"
#include "countermeasure/PrmMeasureArray.h"
#include "framework/Array.h"
#include "framework/Exception.h"
#include "stability/SpBlock.h"

#include <gtest/gtest.h>

#include <cstdint>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

TEST(MeasureList, RecordOfAnEmptyList)
{
    CPrmMeasureArray list;
    EXPECT_FALSE(list.IsValid());
    list.sel = 2;
    EXPECT_TRUE(list.IsValid());
    EXPECT_EQ(list.GetSelMeasure(), nullptr);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { list.Store(ar, 101); });
    EXPECT_EQ(bytes, QByteArray::fromHex("0200000000000000"));

    CPrmMeasureArray back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&list));
    // Before version 52 the list has no record.
    CPrmMeasureArray old;
    EXPECT_FALSE(LoadBytes(bytes, [&](CArchive& ar) { old.Load(ar, 51); }));
    EXPECT_EQ(old.sel, -1);

    // Countermeasure records cannot be read yet, and a negative count is
    // damaged: either fails and keeps the list.
    for (const char* hex : {"0000000001000000", "00000000ffffffff"}) {
        EXPECT_THROW(LoadBytes(QByteArray::fromHex(hex), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException)
            << hex;
        EXPECT_EQ(back.sel, 2);
    }

    CPrmMeasureArray copy;
    copy.Copy(&list);
    EXPECT_TRUE(copy.IsSame(&list));
    copy.AddNew()->name = CString(u"SCP");
    EXPECT_FALSE(copy.IsSame(&list));
    EXPECT_THROW(StoreBytes([&](CArchive& ar) { copy.Store(ar, 101); }), CArchiveException);
}

TEST(MeasureList, WithoutCountermeasuresTheSectionStaysAsItIs)
{
    CSpBlockArray section;
    for (int i = 0; i < 2; ++i) {
        CSpBlock* b = section.AddNew();
        b->AddNew(0, -i);
        b->AddNew(10, -i);
        b->AddNew(10, -i - 1);
        b->stratumProp.uniqueId = CString(i == 0 ? u"A" : u"B");
    }
    CPrmMeasureArray list;
    CSpBlockArray after;
    after.AddNew();
    EXPECT_TRUE(list.GetMeasureSpBlock(after, section, nullptr, nullptr, nullptr));
    EXPECT_TRUE(after.IsSame(&section));
    CStringArray messages;
    EXPECT_TRUE(list.CheckMeasureRects(*section.GetAt(0), section, &messages));
    EXPECT_EQ(messages.GetSize(), 0);
    EXPECT_TRUE(list.CalcMeasure(1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(list.CalcMeasureAnaID(1, 1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(list.RecalcMeasureAnaCheck(nullptr, nullptr, nullptr));
    EXPECT_FALSE(list.ResetMeasureArwSelect());
}
