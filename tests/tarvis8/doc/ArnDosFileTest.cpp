/*
 * Round-trips a site through ArnDosFile and reads the raw bytes between writing and reading. The
 * fixture builds one section, three cases and ponding data, and Write puts them into a file in a
 * temporary directory. One test checks fixed offsets in that file and then everything Read gives
 * back; another edits copies of the bytes to see which layouts Read accepts. Slice and unit
 * settings are library statics shared by the tests, so the fixture resets them before and after
 * each one.
 */
#include "doc/ArnDosFile.h"
#include "framework/CodePage.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace arn;

namespace {

constexpr int kSettings = ArnDosFile::kBannerSize + ArnDosFile::kHeaderSize;
// Holds only for files of kind 1, whose settings record is kSettingsSize1 bytes long.
constexpr int kBlocks = kSettings + ArnDosFile::kSettingsSize1;
// The columns follow the blocks of all kSlots slots, used or not, so writing three cases does not
// move them.
constexpr int kColumns = kBlocks + ArnDosFile::kSlots * ArnDosFile::kCaseBlockSize;

class ArnDosFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCase::ResetStatics();
        CUnitFilter::SetDefault();
        // Differs from the 1.0 and 0 that TearDown restores, so a test can tell a setting taken
        // from the file from one already in force.
        CSliceList::m_regDist = 0.5;
        CSliceList::m_bEnRegDist = 1;
        // Terrain with a point at 12.3456 m, a boundary recognised into two
        // strata, a water level and a slip surface with an arc part.
        m_section.m_yMin = -20;
        CShape* t = m_section.CreateShape(kTerrain, CString(u"地形"));
        for (auto [x, y] : {std::pair {0.0, 0.0}, {12.3456, 0.0}, {30.0, 10.0}, {50.0, 10.0}})
            t->Add(x, y);
        CShape* line = m_section.CreateShape(kStratumLine, CString(u"境界"));
        line->Add(0, -5);
        line->Add(50, -3);
        // The strata must be recognised before the two properties are added and assigned. A
        // failure here ends SetUp, and gtest then skips the test body.
        ASSERT_EQ(m_section.CreateTisoPoly(0), 2);
        m_section.AddNewStratumProp();
        m_section.AddNewStratumProp();
        m_section.SetStratumPropOfTopograph(*static_cast<CSpTopograph*>(t));
        CShape* w = m_section.CreateShape(kWaterLevel, CString(u"水位"));
        w->Add(0, -1);
        w->Add(50, 5);
        auto* slip = static_cast<CSpSlideFace*>(m_section.CreateShape(kSlideFace, CString(u"すべり")));
        for (auto [x, y] : {std::pair {5.0, 0.0}, {20.0, -6.0}, {40.0, 10.0}})
            slip->Add(x, y);
        slip->SetStyle(0, 0);
        // Style and strength do not come back as set: style 4 on the last point reads as 3, and
        // strength type 3 reads as 4.
        slip->SetStyle(1, 4);
        slip->SetStrengthType(0, 3);
        m_section.SetDesignatedCF(1, 12.0, 30.0);
        // A repeated and an empty name, to make the writer number the one and fill in the other.
        for (const char16_t* name : {u"A", u"A", u""}) {
            auto c = std::make_unique<CCase>();
            c->SetCaseName(CString(name));
            c->SetActive(kTerrain, 0);
            c->SetActive(kWaterLevel, 0);
            c->SetActive(kSlideFace, 0);
            c->m_Kh = 0.15;
            m_cases.push_back(std::move(c));
        }
        m_ponding.m_rows[0].WL = 12.5;
        m_ponding.m_rows[1].upSel = 2;
    }
    void TearDown() override
    {
        CCase::ResetStatics();
        CUnitFilter::SetDefault();
        CSliceList::m_regDist = 1.0;
        CSliceList::m_bEnRegDist = 0;
    }
    QString Write(const QString& name = QStringLiteral("site.arn"))
    {
        // Borrowed pointers; m_cases keeps the ownership and must outlive the call.
        std::vector<const CCase*> cases;
        for (const auto& c : m_cases)
            cases.push_back(c.get());
        const QString path = m_dir.filePath(name);
        ArnDosFile dos;
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(dos.Write(CString(path), m_section, cases, &m_ponding, 1, 1.9, 2.0));
        return path;
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opening for writing truncates, so one name can serve longer and then shorter contents. The
    // QFile closes on return, which puts the bytes on disk before a reader opens the path.
    static QString Put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Takes the value from any byte offset, aligned or not, and does not check the length; callers
    // first make sure that the array reaches that far.
    static int32_t I32(const QByteArray& b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
    static int16_t I16(const QByteArray& b, int at) { return qFromLittleEndian<qint16>(b.constData() + at); }

    QTemporaryDir m_dir;
    CConditionList m_section {false};
    std::vector<std::unique_ptr<CCase>> m_cases;
    CTansuiData m_ponding;
};

TEST_F(ArnDosFileTest, WrittenValuesAndTheirReadingBack)
{
    const QByteArray b = Bytes(Write());
    ASSERT_GT(b.size(), kColumns);
    EXPECT_EQ(b.left(64), QByteArray(ArnDosFile::Banner(1)));
    EXPECT_EQ(I16(b, kSettings + 46), 500); // 0.5 m slice distance
    EXPECT_EQ(I32(b, kSettings + 58), 12500); // the first ponding level
    // The column count of the first case, 96 bytes into its block.
    const int count = I16(b, kBlocks + 96);
    ASSERT_GT(count, 0);
    // The columns in x order: 12.3456 m is column 3 (0, 5, 12.3456 ...).
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const int at = kColumns + i * ArnDosFile::kColumnSize;
        // Lengths are stored as whole millimetres, rounded and not truncated: 12.3456 m is 12345.6
        // mm and becomes 12346.
        if (I32(b, at) == 12346)
            found = true;
        if (I32(b, at) == 5000) {
            EXPECT_EQ(I32(b, at + 16), 0); // the slip point
            EXPECT_EQ(I16(b, at + 22), 3); // strength type 3
        }
    }
    EXPECT_TRUE(found);

    // Move the statics away from the file's 0.5 and 1, so that the checks below show Read leaving
    // them alone and ApplySettings changing them.
    CSliceList::m_regDist = 1.0;
    CSliceList::m_bEnRegDist = 0;
    ArnDosFile dos;
    ASSERT_TRUE(dos.Read(CString(m_dir.filePath(QStringLiteral("site.arn")))));
    EXPECT_EQ(dos.GetKind(), 1);
    ASSERT_EQ(dos.Cases().size(), 3u);
    EXPECT_EQ(dos.Cases()[0]->GetCaseName(), CString(u"A"));
    EXPECT_EQ(dos.Cases()[1]->GetCaseName(), CString(u"A(2)"));
    EXPECT_EQ(dos.Cases()[2]->GetCaseName(), CString(u"無名"));
    EXPECT_DOUBLE_EQ(dos.Cases()[0]->m_Kh, 0.15);
    // Reading touched no setting of the libraries.
    EXPECT_EQ(CSliceList::m_bEnRegDist, 0);
    dos.ApplySettings();
    EXPECT_EQ(CSliceList::m_bEnRegDist, 1);
    EXPECT_DOUBLE_EQ(CSliceList::m_regDist, 0.5);
    EXPECT_EQ(CUnitFilter::IsEnableSIUnit(), 0);
    CTansuiData ponding;
    dos.ApplyPondingSteps(ponding);
    EXPECT_DOUBLE_EQ(ponding.m_rows[0].WL, 12.5);
    EXPECT_EQ(ponding.m_rows[1].upSel, 2);

    // Ownership passes to the caller; the slip and terrain pointers below are valid only while
    // this section lives.
    std::unique_ptr<CConditionList> section = dos.TakeSection();
    ASSERT_TRUE(section);
    ASSERT_EQ(section->GetStratumPropSize(), 2);
    EXPECT_EQ(section->GetStratumProp(0)->m_name, CString(u"地層１"));
    // The three cases share one terrain, water level and slip surface.
    EXPECT_EQ(section->GetShapeSize(kTerrain), 1);
    EXPECT_EQ(section->GetShapeSize(kSlideFace), 1);
    const auto* slip = static_cast<const CSpSlideFace*>(section->GetShape(kSlideFace, 0));
    EXPECT_EQ(slip->GetStrengthType(0), 4); // code 3 reads as type 4
    EXPECT_EQ(slip->GetStyle(1), 3); // an arc part ending the line
    const auto* terrain = static_cast<const CSpTopograph*>(section->GetShape(kTerrain, 0));
    ASSERT_NE(terrain->GetPolyArray(), nullptr);
    ASSERT_EQ(terrain->GetPolyArray()->GetSize(), 2);
    EXPECT_EQ(terrain->GetPolyArray()->GetAt(0)->GetPropIndex(), 0);
    EXPECT_EQ(terrain->GetPolyArray()->GetAt(1)->GetPropIndex(), 1);
    EXPECT_NEAR(section->GetDesignatedPhi(1), 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(section->GetDesignatedC(1), 12.0);
    EXPECT_DOUBLE_EQ(section->m_xMin, 0.0);
    // Not the extent of the shapes, which end at x = 50.
    EXPECT_DOUBLE_EQ(section->m_xMax, 60.0);
}

TEST_F(ArnDosFileTest, DamagedAndForeignFiles)
{
    const QByteArray good = Bytes(Write());
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool reads;
        // What GetKind gives after Read; 0 goes with each refused file.
        int kind;
    };
    // The copy shares its data with the good bytes until data() detaches it, so each variant is
    // edited alone.
    QByteArray tooMany = good;
    qToLittleEndian<qint16>(201, tooMany.data() + kBlocks + 96);
    QByteArray negative = good;
    qToLittleEndian<qint16>(-1, negative.data() + kBlocks + 96);
    QByteArray foreign = good;
    // Replaces 64 bytes by 64, so every later offset still holds.
    foreign.replace(0, 64, QByteArray(64, 'X'));
    QByteArray badCode = good;
    // Column 1, because the columns run by x and the slip starts at x = 5, just after the
    // terrain's 0.
    qToLittleEndian<qint16>(7, badCode.data() + kColumns + ArnDosFile::kColumnSize + 22); // the slip's first point
    // A foreign banner on a layout of the other kind: 128 bytes less settings.
    QByteArray kind2 = foreign;
    // Now only the length of the settings tells this file from the foreign one of kind 1, so the
    // kind has to come from the layout and not from the banner. One byte less than a known layout
    // is refused.
    kind2.remove(kSettings + ArnDosFile::kSettingsSize2, ArnDosFile::kSettingsSize1 - ArnDosFile::kSettingsSize2);
    for (const Case& c : {Case {"cut", good.left(good.size() - 1), false, 0}, Case {"short", good.left(100), false, 0},
             Case {"201 columns", tooMany, false, 0}, Case {"-1 columns", negative, false, 0},
             Case {"foreign banner", foreign, true, 1},
             Case {"foreign and cut", foreign.left(foreign.size() - 1), false, 0},
             Case {"foreign kind 2", kind2, true, 2}, Case {"strength code 7", badCode, true, 1}}) {
        SCOPED_TRACE(c.name);
        ArnDosFile dos;
        EXPECT_EQ(dos.Read(CString(Put(m_dir.filePath(QStringLiteral("x.arn")), c.bytes))), c.reads);
        EXPECT_EQ(dos.GetKind(), c.kind);
        // A file that opens but has the wrong contents is refused without a message; the missing
        // file below does set one.
        EXPECT_TRUE(dos.GetMessage().IsEmpty());
    }
    ArnDosFile dos;
    ASSERT_TRUE(dos.Read(CString(Put(m_dir.filePath(QStringLiteral("x.arn")), badCode))));
    const auto section = dos.TakeSection();
    // An unknown strength code does not refuse the file; the point falls back to type 0.
    EXPECT_EQ(static_cast<const CSpSlideFace*>(section->GetShape(kSlideFace, 0))->GetStrengthType(0), 0);
    EXPECT_FALSE(dos.Read(CString(m_dir.filePath(QStringLiteral("none.arn")))));
    EXPECT_EQ(dos.GetMessage(), CString(u"ＡＲＮ（ＭＳ－ＤＯＳ版） ﾌｧｲﾙの読み込みに失敗しました"));
}

TEST_F(ArnDosFileTest, NamesAreCutOnACharacterBoundary)
{
    // The field takes 41 bytes and each 地 needs two. Twenty-one of them make 42, and cutting at 41
    // would split the last, so 40 remain. With a leading one-byte "a", twenty fit exactly: 1 + 40
    // = 41.
    EXPECT_EQ(ArnDosFile::FieldBytes(CString(QString(21, QChar(u'地')))).size(), 40);
    EXPECT_EQ(ArnDosFile::FieldBytes(CString(QStringLiteral("a") + QString(21, QChar(u'地')))).size(), 41);
    // The first holder of a name keeps it and later ones count from (2). Empty names become 無名
    // first and are then numbered the same way.
    EXPECT_EQ(ArnDosFile::SlotNames({CString(u"A"), CString(u"A"), CString(u"A"), CString(), CString()}),
        std::vector<CString>(
            {CString(u"A"), CString(u"A(2)"), CString(u"A(3)"), CString(u"無名"), CString(u"無名(2)")}));
}

} // namespace
