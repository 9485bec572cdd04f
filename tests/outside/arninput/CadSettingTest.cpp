/*
 * Checks the drawing settings in three forms: the built-in layer table, the archive record and the
 * defaults file. The tests start from a fresh or altered CCadSetting, write it to bytes or to a
 * file, read it into another object and compare the two. Records of earlier layouts are put
 * together field by field, so the order and width of the streamed values are part of what is
 * tested. Input that fails to load must leave the receiving object as it was.
 */
#include "common/ArchiveBytes.h"
#include "outside/arninput/CadSetting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// Alters general fields and one property in each of four layers (name, output flag, colour, line
// type), so the result no longer equals a fresh setting.
void Change(CCadSetting& s)
{
    s.m_title = CString(u"横断図 No.3");
    s.m_nPaper = 0;
    // An index into the scales, not the scale itself: 6 stands for 1:10, as GetScale shows below.
    s.m_nScale = 6;
    s.m_bAutoDL = 0;
    s.m_DL = 12.5;
    s.m_nSoilTableSide = 1;
    s.m_bUnitMeter = 0;
    s.GetLayerSetting(CCadSetting::kLayerCrack)->m_layerName = CString(u"亀裂");
    s.GetLayerSetting(CCadSetting::kLayerRulerValue)->m_bOutput = 0;
    s.GetLayerSetting(0)->m_color = RGB(1, 2, 3);
    s.GetLayerSetting(CCadSetting::kLayerDLLine)->m_nLineType = 3;
}

// The record as the site file holds it, its strings in code page 932.
QByteArray StoreRecord(CCadSetting& s)
{
    // Has to come before Serialize, because it decides how the strings that follow are encoded.
    return StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        s.Serialize(ar, 464);
    });
}

TEST(CadSetting, BuiltInLayersKeepTheirIndexesAndSizes)
{
    CCadSetting s;
    ASSERT_EQ(s.GetSize(), 25);
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerCrack)->m_item, CString(u"クラック"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerSlice)->m_item, CString(u"分割片・分割番号"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerRulerTick)->m_item, CString(u"ルーラー目盛"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerRulerValue)->m_item, CString(u"ルーラー数値"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerSlip)->m_item, CString(u"すべり面"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerWater)->m_item, CString(u"水位線"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerSoilTable)->m_item, CString(u"土質表"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerBorder)->m_item, CString(u"図枠"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerGeotext)->m_item, CString(u"ジオテキスタイル"));
    // The valid indexes are 0 to 24; the one just past the end gives null.
    EXPECT_EQ(s.GetLayerSetting(25), nullptr);
    // Text heights, font scale and scale name at 1:100.
    EXPECT_DOUBLE_EQ(s.GetTextHeight(14), 5.0);
    EXPECT_DOUBLE_EQ(s.GetTextHeight(11), 2.0);
    EXPECT_DOUBLE_EQ(s.GetTextHeight(13), 2.0);
    EXPECT_DOUBLE_EQ(s.GetTextHeight(16), 2.5);
    EXPECT_DOUBLE_EQ(s.GetfontScale(), 0.5);
    EXPECT_DOUBLE_EQ(s.GetCalcTextHeight(500.0), 2.5);
    // Not proportional: half the argument lowers the height only from 2.5 to 2.0.
    EXPECT_DOUBLE_EQ(s.GetCalcTextHeight(250.0), 2.0);
    EXPECT_EQ(s.GetPaperScaleName(), CString(u"S=1:100"));
    EXPECT_EQ(s.GetScale(), 100);
    EXPECT_EQ(s.GetPaperSize().x, 841);
    Change(s);
    EXPECT_EQ(s.GetScale(), 10);
    // The altered paper setting has 841 as its height, where the built-in one has it as its width.
    EXPECT_EQ(s.GetPaperSize().y, 841);
    s.InitData();
    EXPECT_TRUE(s == CCadSetting());
}

TEST(CadSetting, RecordRoundTripAndShortReads)
{
    CCadSetting s;
    Change(s);
    const QByteArray bytes = StoreRecord(s);
    CCadSetting back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar, 464); }));
    EXPECT_TRUE(back == s);
    // Every proper prefix is tried, from no bytes to all but the last. Each must throw and leave
    // the object equal to a fresh one, so Serialize may not keep values from a record that ends
    // early.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        CCadSetting open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar, 464); }), CArchiveException);
        ASSERT_TRUE(open == CCadSetting()) << cut;
    }
}

// A record of the old layout: its layers in the old order, each going to
// the layer that took over its item.
TEST(CadSetting, OldLayoutMapsLayersByTheirItems)
{
    // The position in this array is the old layer index; the item text is what ties a layer to its
    // new place.
    const char16_t* old[24] = {u"地形線", u"地層線", u"地層の塗りつぶし", u"水位線", u"すべり面", u"荷重", u"クラック",
        u"ボーリング", u"土質表", u"タイトル", u"基準線(DL)", u"円弧中心", u"分割片・分割番号", u"有効抵抗力",
        u"抑止力", u"アンカー", u"補強材", u"計画線", u"湛水位", u"安全率・計算結果", u"ルーラー目盛", u"ルーラー数値",
        u"凡例", u"文字"};
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        // The leading 1 marks the old layout, whose layers carry five values each; the records
        // beginning with 2 add a line type as the sixth.
        ar << int32_t(1) << CString() << CString() << CString(u"旧") << int32_t(2) << int32_t(3) << int32_t(0) << 5.0
           << int32_t(0) << int32_t(1) << int32_t(24);
        // Each layer carries its old index in its name and colour, and its width is the index
        // modulo 9, so layer 21 has width 3. Only layer 4 has its output turned off.
        for (int i = 0; i < 24; ++i)
            ar << int32_t(i != 4) << CString(old[i]) << CString(QStringLiteral("L%1").arg(i)) << uint32_t(i)
               << int32_t(i % 9);
    });
    CCadSetting back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar, 464); }));
    EXPECT_EQ(back.m_title, CString(u"旧"));
    ASSERT_EQ(back.GetSize(), 25);
    // old index -> new index; the reinforcement layer is the geotextiles'.
    const std::pair<int, int> moved[]
        = {{0, 0}, {3, 4}, {4, 3}, {8, 16}, {9, 14}, {10, 18}, {15, 9}, {16, 24}, {19, 15}, {21, 21}};
    for (auto [from, to] : moved) {
        const CLayerSetting& l = *back.GetLayerSetting(to);
        EXPECT_EQ(l.m_layerName, CString(QStringLiteral("L%1").arg(from))) << from;
        EXPECT_EQ(l.m_color, COLORREF(from)) << from;
        EXPECT_EQ(l.m_nWidth, from % 9) << from;
        EXPECT_EQ(l.m_bOutput, from != 4 ? 1 : 0) << from;
    }
    // Items the old table did not have keep their built-in settings.
    CCadSetting fresh;
    // These indexes must match a fresh setting in full, which shows that no old layer was put
    // there by mistake.
    for (int i : {8, 10, 13, 17, 19, 22, 23})
        EXPECT_TRUE(*back.GetLayerSetting(i) == *fresh.GetLayerSetting(i)) << i;
}

// A record written when the table had 24 layers keeps them and gets the
// built-in geotextile layer after them.
TEST(CadSetting, ATableOfFewerLayersGetsTheBuiltInRest)
{
    CCadSetting s;
    Change(s);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        ar << int32_t(2) << CString() << CString() << CString(u"旧") << int32_t(2) << int32_t(3) << int32_t(0) << 5.0
           << int32_t(0) << int32_t(1) << int32_t(24);
        for (int i = 0; i < 24; ++i) {
            // Taken from the altered setting, so the record holds changed names, flags, colours
            // and line types besides built-in ones.
            const CLayerSetting& l = *s.GetLayerSetting(i);
            ar << int32_t(l.m_bOutput) << l.m_item << l.m_layerName << uint32_t(l.m_color) << int32_t(l.m_nWidth)
               << int32_t(l.m_nLineType);
        }
    });
    CCadSetting back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar, 464); }));
    ASSERT_EQ(back.GetSize(), 25);
    for (int i = 0; i < 24; ++i)
        EXPECT_TRUE(*back.GetLayerSetting(i) == *s.GetLayerSetting(i)) << i;
    EXPECT_TRUE(*back.GetLayerSetting(CCadSetting::kLayerGeotext) == *CCadSetting().GetLayerSetting(24));
    // Written again it is the same record; a geotextile layer of its own
    // settings is written and read back.
    EXPECT_EQ(StoreRecord(back), bytes);
    // A built-in geotextile layer is left out of the record, which is why the bytes above came out
    // the same with 24 layers. Once its name differs, the layer must be written too.
    back.GetLayerSetting(CCadSetting::kLayerGeotext)->m_layerName = CString(u"補強材");
    const QByteArray changed = StoreRecord(back);
    CCadSetting again;
    ASSERT_TRUE(LoadBytes(changed, [&](CArchive& ar) { again.Serialize(ar, 464); }));
    EXPECT_TRUE(again == back);
}

// The object carries the file's path itself, so m_path has to be set before either WriteDefCad or
// ReadDefCad is called.
TEST(CadSetting, DefaultsFileWriteAndRead)
{
    QTemporaryDir dir;
    CCadSetting s;
    Change(s);
    s.m_path = CString(dir.filePath(QStringLiteral("tarvCadSetting.cdst")));
    s.m_fileName = CString(u"tarvCadSetting.cdst");
    ASSERT_TRUE(s.WriteDefCad());

    CCadSetting back;
    back.m_path = s.m_path;
    back.m_fileName = s.m_fileName;
    ASSERT_TRUE(back.ReadDefCad());
    EXPECT_TRUE(back == s);

    // A damaged or foreign file is refused and changes nothing.
    QFile f(s.m_path.ToQString());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray good = f.readAll();
    // Cutting off the last three bytes leaves a file that starts correctly but ends too early.
    f.resize(good.size() - 3);
    // Closed before reading, so that ReadDefCad opens the shortened file on its own.
    f.close();
    CCadSetting open;
    open.m_path = s.m_path;
    EXPECT_FALSE(open.ReadDefCad());
    CCadSetting expected;
    // Only the path is set, so the comparison demands that all other settings are still the
    // built-in ones.
    expected.m_path = s.m_path;
    EXPECT_TRUE(open == expected);
    // A missing file is reported by the return value, like a damaged one, and not by an exception.
    open.m_path = CString(dir.filePath(QStringLiteral("none.cdst")));
    EXPECT_FALSE(open.ReadDefCad());

    // Writing into a folder that does not exist fails.
    s.m_path = CString(dir.filePath(QStringLiteral("no/such.cdst")));
    // WriteDefCad does not create the missing folder; it returns false.
    EXPECT_FALSE(s.WriteDefCad());
}

} // namespace
