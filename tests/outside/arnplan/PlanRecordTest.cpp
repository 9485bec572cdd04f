#include "common/ArchiveBytes.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/arnplan/Taisakukou.h"

#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

void Fill(CMoridokouCheckDataSet& s)
{
    s.m_siteName = CString(u"盛土工区");
    s.m_remarks = CString(u"備考");
    s.SetSaiyou(2);
    s.SetNinnihanteiCheck(3, 1);
    s.m_levelJudge = {1, 2};
    s.m_performance[3] = CString(u"性能3");
    for (int page : {0, 0, 1, 4}) {
        CMoridokouCheckItem* item = s.AddItem();
        item->m_nPage = page;
        item->m_item = CString(u"項目");
        item->m_choice = {CString(u"はい"), CString(u"いいえ"), CString(u"不明")};
        item->m_nChosen = page % 3;
    }
}

TEST(CheckList, CopyCompareAndPages)
{
    CMoridokouCheckDataSet a, b;
    Fill(a);
    EXPECT_NE(b.Compare(a), 0);
    b.CopyData(a);
    EXPECT_EQ(b.Compare(a), 0);
    b.GetAt(3)->m_nChosen = 0;
    EXPECT_NE(b.Compare(a), 0);
    EXPECT_EQ(a.FindIdOnPage(1), 2);
    EXPECT_EQ(a.FindIdOnPage(2), -1);
    EXPECT_EQ(a.GetNinnihanteiCheck(5), 0);
}

TEST(CheckList, RecordRoundTripAndShortReads)
{
    CMoridokouCheckDataSet s;
    Fill(s);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        s.Serialize(ar);
    });
    CMoridokouCheckDataSet back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.Compare(s), 0);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        CMoridokouCheckDataSet open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException);
        ASSERT_EQ(open.Compare(CMoridokouCheckDataSet()), 0) << cut;
    }
}

TEST(Countermeasure, ModeRecordAndCopy)
{
    CTaisakukou t;
    EXPECT_FALSE(t.IsUseTaisaku());
    t.SetMode(7);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { t.Serialize(ar); });
    CTaisakukou back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == t);
    EXPECT_TRUE(back.IsUseTaisaku());
    CTaisakukou copy;
    copy.CopyAll(t);
    EXPECT_EQ(copy.GetMode(), 7);
}

} // namespace
