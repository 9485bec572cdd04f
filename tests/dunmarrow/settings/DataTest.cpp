#include "SettingsFixture.h"

#include "model/Data.h"

#include "framework/Archive.h"
#include "framework/File.h"

namespace {

// Option curves that differ from the standard ones in both building standards.
void ChangeCurves(CData& data)
{
    data.m_refArch.m_option.m_bCsb = 1;
    data.m_refArch.m_option.m_bCsbUser = 1;
    data.m_refArch.m_option.m_aCsbD50[0] = 0.05;
    data.m_refArch.m_option.m_aCsb[1] = 0.7;
    data.m_refArch2019.m_option.m_bTauLUser = 1;
    data.m_refArch2019.m_option.m_aNa[1] = 24.5;
    data.m_refArch2019.m_option.m_aTauL[0] = 0.31;
}

QByteArray RefFile(const CString& magic, int version, const CData* body)
{
    QTemporaryDir dir;
    const CString path(dir.filePath("x.lref"));
    CFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    ar << magic;
    ar << int32_t(version);
    if (body)
        body->Store(ar, version);
    file.Close();
    QFile f(path.ToQString());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST_F(SettingsFixture, ReferenceDataFileKeepsTheOptionCurves)
{
    CData data;
    data.Default();
    ChangeCurves(data);
    ASSERT_TRUE(data.SaveRefFile(CString()));
    const QByteArray bytes = ReadFile(SystemConfig::GetDefaultDataRef());
    EXPECT_TRUE(bytes.startsWith(testsupport::Hex("ff fe ff 1d 56 00 45 00 4c 00")));
    EXPECT_EQ(bytes.mid(4 + 29 * 2, 4), testsupport::Hex("65 00 00 00"));

    CData loaded;
    loaded.Default();
    ASSERT_TRUE(loaded.LoadRefFile(CString()));
    EXPECT_TRUE(loaded.m_refArch.m_option == data.m_refArch.m_option);
    EXPECT_TRUE(loaded.m_refArch2019.m_option == data.m_refArch2019.m_option);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SettingsFixture, ReferenceDataFileVersionsLoadWhatTheyHold)
{
    CData changed;
    changed.Default();
    ChangeCurves(changed);
    CData standard;
    standard.Default();
    const CString path = DataFile("v.lref");
    struct Case
    {
        int version;
        bool first;
        bool second;
    } cases[] = {{64, false, false}, {65, true, false}, {70, true, false}, {71, true, true}};
    for (const Case& c : cases) {
        WriteFile(path, RefFile(u"VELKO_SOFTWARE_LIQUID_REFDATA", c.version, &changed));
        CData data;
        data.Default();
        ASSERT_TRUE(data.LoadRefFile(path)) << c.version;
        EXPECT_EQ(data.m_refArch.m_option == changed.m_refArch.m_option, c.first) << c.version;
        EXPECT_EQ(data.m_refArch2019.m_option == changed.m_refArch2019.m_option, c.second) << c.version;
    }
}

TEST_F(SettingsFixture, ReferenceDataFileRefusesForeignAndDamagedFiles)
{
    CData changed;
    changed.Default();
    ChangeCurves(changed);
    const QByteArray good = RefFile(u"VELKO_SOFTWARE_LIQUID_REFDATA", 101, &changed);
    struct Case
    {
        QByteArray bytes;
        const char16_t* message;
    } cases[] = {
        {RefFile(u"VELKO_SOFTWARE_LIQUID_DOC", 101, &changed), u"このアプリケーションのものではありません。"},
        {"plain text, not a reference file", u"このアプリケーションのものではありません。"},
        {QByteArray(), u"このアプリケーションのものではありません。"},
        {good.left(70), u"ファイルを読み込めませんでした。"}, // cut inside the version
        {good.left(good.size() - 3), u"ファイルを読み込めませんでした。"}, // cut inside the second curves
    };
    const CString path = DataFile("bad.lref");
    for (const Case& c : cases) {
        m_boxes.Clear();
        WriteFile(path, c.bytes);
        CData data;
        data.Default();
        const CData before(data);
        EXPECT_FALSE(data.LoadRefFile(path));
        ASSERT_EQ(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.LastText(), CString(c.message));
        EXPECT_EQ(m_boxes.Entries()[0].caption, u"Tarvisco液状化対策ツール");
        EXPECT_EQ(m_boxes.Entries()[0].type, UINT(MB_OK | MB_ICONWARNING));
        EXPECT_TRUE(data.m_refArch.m_option == before.m_refArch.m_option);
        EXPECT_TRUE(data.m_refArch2019.m_option == before.m_refArch2019.m_option);
    }
    m_boxes.Clear();
    CData data;
    EXPECT_FALSE(data.LoadRefFile(DataFile("missing.lref")));
    EXPECT_EQ(m_boxes.LastText(), u"ファイルを読み込めませんでした。");
    EXPECT_FALSE(data.SaveRefFile(u"/no/such/folder/x.lref"));
    EXPECT_EQ(m_boxes.LastText(), u"ファイルを保存できませんでした。");
}

TEST(Data, StandardsTitlesAndColours)
{
    CData data;
    data.Default();
    EXPECT_EQ(data.GetDataRef(-1), nullptr);
    EXPECT_EQ(data.GetDataRef(10), nullptr);
    for (int type = 0; type < 10; ++type) {
        ASSERT_NE(data.GetDataRef(type), nullptr);
        EXPECT_EQ(data.GetDataRef(type)->ClassType(), type);
    }
    EXPECT_EQ(CData::GetRefTitle(4), u"");
    EXPECT_EQ(CData::GetRefTitle(9), u"「建築基礎構造設計指針　2019.11　(一社)日本建築学会」");
    EXPECT_EQ(CData::GetTGName(5), u"基本固有周期");
    EXPECT_EQ(CData::GetTGName(0), u"地盤の特性値");
    EXPECT_TRUE(CData::IsRefLevel3(8));
    EXPECT_FALSE(CData::IsRefLevel3(9));
    EXPECT_TRUE(CData::IsRefArch(9));
    EXPECT_FALSE(CData::IsRefArch(4));
    EXPECT_EQ(data.GetColor(52), RGB(160, 32, 96));
    EXPECT_EQ(data.GetColor(204), RGB(255, 204, 224));
    EXPECT_EQ(data.GetColor(5), 0u);
}

TEST(Data, DefaultLeavesTheZoningLegends)
{
    CData data;
    data.m_zoning.DefaultExam();
    data.m_zoning.m_Exam[0].strName = u"kept";
    data.m_legend.m_Info.strTitle = u"reset";
    ChangeCurves(data);
    data.Default();
    EXPECT_EQ(data.m_zoning.m_Exam[0].strName, u"kept");
    EXPECT_EQ(data.m_legend.m_Info.strTitle, u"PL値(液状化指数)");
    CData standard;
    standard.Default();
    EXPECT_TRUE(data.m_refArch.m_option == standard.m_refArch.m_option);
}
