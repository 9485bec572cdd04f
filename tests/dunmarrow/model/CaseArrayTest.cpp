// The case list: its current and twenty-case records and the project-wide
// close messages.
#include "common/ArchiveBytes.h"
#include "framework/Exception.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/AppMessage.h"
#include "model/CaseArray.h"
#include "SmallCase.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstdint>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// Tests compare these bytes to tell whether two lists are equal in everything that is stored.
QByteArray Stored(const CCaseArray& list, int version = 101)
{
    return StoreBytes([&](CArchive& ar) { list.Store(ar, version); });
}

// The order matters: the run before liquefaction comes first, then setAnteiSpBlock, then the run
// after liquefaction, whose result refers to the terrain of the first.
void Computed(CCase& c)
{
    smallcase::Build(c);
    c.StartCalc(0);
    c.setAnteiSpBlock(nullptr, nullptr, nullptr);
    c.StartCalc(1);
}

} // namespace

TEST(CaseList, TwentyCaseFileKeepsItsFirstCase)
{
    CCase first, fourth;
    smallcase::Build(first);
    first.m_prmCase.caseName = CString(u"一番");
    smallcase::Build(fourth);
    fourth.m_prmCase.caseName = CString(u"四番");
    // Fills the 18 places that neither the first nor the fourth case takes.
    const CCase unused;
    const CRounding rounding;
    CDrawSetM drawSet;
    drawSet._fontSize = 11;
    const QByteArray file = StoreBytes([&](CArchive& ar) {
        rounding.Store(ar, 60);
        drawSet.Store(ar, 60);
        ar << int32_t(20) << int32_t(5);
        for (int i = 0; i < 20; ++i)
            (i == 0 ? &first : i == 3 ? &fourth : &unused)->Store(ar, 60);
        // Reading this number back intact shows that Load went past all twenty case records,
        // including those it does not keep.
        ar << int32_t(0x7777);
    });

    CCaseArray list;
    // The list already holds a case when it loads, and still has just one afterwards, so the
    // loaded case takes its place.
    list.CreateCase();
    int32_t marker = 0;
    EXPECT_TRUE(LoadBytes(file, [&](CArchive& ar) {
        list.Load(ar, 60);
        ar >> marker;
    }));
    EXPECT_EQ(marker, 0x7777);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetActiveCase()->GetCaseName(), CString(u"一番"));
    EXPECT_EQ(list.GetActiveID(), 0);
    EXPECT_EQ(list.m_drawSet._fontSize, 11);

    // Stored below version 100 the list writes the twenty-case layout and
    // reads it back.
    const QByteArray old = Stored(list, 60);
    CCaseArray back;
    back.CreateCase();
    EXPECT_TRUE(LoadBytes(old, [&](CArchive& ar) { back.Load(ar, 60); }));
    EXPECT_TRUE(back.GetAt(0)->IsSame(list.GetAt(0)));
    EXPECT_EQ(Stored(back, 60), old);
}

TEST(CaseList, CurrentRecordCountAndDamagedLists)
{
    CCaseArray list;
    list.CreateCase();
    Computed(*list.GetAt(0));
    // The case count comes directly after the rounding and drawing records, so the size of these
    // bytes is its offset. It depends on the version, hence the parameter.
    auto headOf = [&](int version) {
        return StoreBytes([&](CArchive& ar) {
            list.m_rounding.Store(ar, version);
            list.m_drawSet.Store(ar, version);
        });
    };
    for (int version : {100, 101}) {
        const QByteArray bytes = Stored(list, version);
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + headOf(version).size()), 1) << version;
    }
    const QByteArray head = headOf(101);

    // A computed case stores, loads and stores again to the same bytes.
    const QByteArray bytes = Stored(list);
    CCaseArray back;
    back.CreateCase();
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.GetAt(0)->IsExistResult(1));
    EXPECT_EQ(Stored(back), bytes);

    // A count outside 0 to 20, or a case cut short, changes nothing.
    CCaseArray kept;
    // The name and font size are set so that a failed load that got as far as overwriting either
    // would show in the byte comparison.
    kept.CreateCase();
    kept.GetAt(0)->m_prmCase.caseName = CString(u"残す");
    kept.m_drawSet._fontSize = 14;
    const QByteArray before = Stored(kept);
    for (int count : {-1, 21}) {
        QByteArray bad = bytes;
        // Just the count is altered and the rest of the record stays whole, so the exception can
        // come from nothing else.
        qToLittleEndian<qint32>(count, bad.data() + head.size());
        EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { kept.Load(ar, 101); }), CArchiveException) << count;
    }
    // With three bytes missing, the load fails only near the end, after the head has been read.
    // The comparison below therefore shows that values already read do not reach the list.
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 3), [&](CArchive& ar) { kept.Load(ar, 101); }), CArchiveException);
    EXPECT_EQ(Stored(kept), before);

    // A count of 0 keeps the list's case.
    QByteArray none = head;
    // Eight zero bytes are two 32-bit numbers: the count of 0 and the number that follows it.
    none.append(QByteArray::fromHex("0000000000000000"));
    EXPECT_TRUE(LoadBytes(none, [&](CArchive& ar) { kept.Load(ar, 101); }));
    EXPECT_EQ(kept.GetAt(0)->GetCaseName(), CString(u"残す"));
}

TEST(CaseList, ProjectWideCloseMessages)
{
    CPrmAnalyzeArray points;
    // keeps1 tells whether the result after liquefaction survives the message; the one before
    // liquefaction survives in every row.
    struct Row
    {
        UINT message;
        bool keeps1;
    };
    const Row rows[] = {
        {WM_CLOSE_POINT_PLACE, true}, // no countermeasure refers to a lost point
        {WM_CLOSE_STANDARD, false},
        {WM_CLOSE_QUAKE, false},
        {WM_CLOSE_BORING, false}, // no point selected: every after-liquefaction result goes
        {0x8068, true},
    };
    for (const Row& row : rows) {
        // Each row computes its own list, because a message that clears a result would spoil the
        // next row.
        CCaseArray list;
        list.CreateCase();
        Computed(*list.GetAt(0));
        // The point array is empty and the other arguments are null, so no point can be found for
        // any case.
        list.RecalcParameters(row.message, &points, nullptr, nullptr, nullptr);
        EXPECT_TRUE(list.GetAt(0)->IsExistResult(0)) << std::hex << row.message;
        EXPECT_EQ(list.GetAt(0)->IsExistResult(1), row.keeps1) << std::hex << row.message;
    }
}
