#include "PointFixture.h"
#include "common/TestSupport.h"
#include "framework/Archive.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "liquefaction/AnalyzeToLiquid.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Data.h"
#include "model/CoreCommon.h"
#include "TempFiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using pointfixture::MakePoint;

QByteArray WriteArchive(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    return bytes;
}

void ReadArchive(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
}

// Points named by letters, each with its own analysis ID.
void AddNamed(CPrmAnalyzeArray& list, const std::string& names, int type = 0)
{
    for (char c : names) {
        CPrmAnapack* p = list.AddNew(type);
        p->SetName(CString(QString(QChar(c))));
        p->SetAnaID(list.CreateAnaID());
        p->ID() = list.GetSize() - 1;
    }
}

std::string Names(const CPrmAnalyzeArray& list)
{
    std::string s;
    for (int i = 0; i < list.GetSize(); ++i)
        s += list.GetAt(i)->Name().ToQString().toStdString();
    return s;
}

// A list of two real points (layers, boring rows, water) of type 0.
void FillTwoPoints(CPrmAnalyzeArray& list)
{
    auto a = MakePoint(0, 1.5, {{3.0, 18, 19, 9}, {8.0, 17, 18, 8}}, {{1.0, 4}, {2.0, 6}, {3.0, 9}});
    auto b = MakePoint(0, 0.5, {{5.0, 16, 18, 8}}, {{1.5, 2}, {3.5, 12}});
    for (auto* p : {a.get(), b.get()}) {
        CPrmAnapack* q = list.AddNew(0);
        q->Copy(*p);
        q->SetAnaID(list.CreateAnaID());
    }
    list.GetAt(0)->SetName(u"No.1");
    list.GetAt(1)->SetName(u"No.2");
    list.SetSelAnalyze(1);
    list.XmlDepthN() = 1;
}

// The project's reference data and earthquake conditions under a standard.
struct Conditions
{
    explicit Conditions(int type)
    {
        data.Default();
        quake.type = type;
        quake.ChangedDefault();
        quake.M = 7.5;
    }
    CData data;
    CCoreCommon common;
    CPrmQuake& quake = common.m_PrmQuake;
};

class PointFile : public ::testing::Test
{
protected:
    bool Open(CPrmAnalyzeArray& list, int type)
    {
        Conditions c(type);
        return list.OpenAnalyzeData(nullptr, type, &c.common, &c.data);
    }
    void TearDown() override { SetFileDialogHandler(nullptr); }
    // The next file dialog answers with this path (or is cancelled for an
    // empty one) and records what it was asked.
    void Choose(const QString& path)
    {
        SetFileDialogHandler([this, path](const FileDialogRequest& request, CString& chosen) {
            asked = request;
            if (path.isEmpty())
                return int(IDCANCEL);
            chosen = CString(path);
            return int(IDOK);
        });
    }
    QString Write(const QString& name, const QByteArray& bytes) { return files.Write(name, bytes); }
    TempFiles files;
    FileDialogRequest asked;
    CMessageBoxRecorder boxes;
};

} // namespace

TEST(PointList, MovesRunsOfPoints)
{
    struct Case
    {
        bool prev;
        int start, count;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case {true, 2, 3, "abcde", "acdeb"}, Case {false, 1, 2, "abcd", "adbc"},
             Case {true, 1, 1, "ab", "ba"}, Case {false, 0, 3, "abcd", "dabc"}}) {
        CPrmAnalyzeArray list;
        AddNamed(list, c.before);
        if (c.prev)
            list.MovePrev(c.start, c.count);
        else
            list.MoveNext(c.start, c.count);
        EXPECT_EQ(Names(list), c.after) << c.before << " " << c.start << " " << c.count;
    }
    CPrmAnalyzeArray list;
    AddNamed(list, "ab");
    EXPECT_THROW(list.MovePrev(0, 1), std::out_of_range);
    EXPECT_THROW(list.MoveNext(1, 1), std::out_of_range);
    EXPECT_EQ(Names(list), "ab");
}

TEST(PointList, InsertsAndNumbersPoints)
{
    CPrmAnalyzeArray list;
    AddNamed(list, "abc");
    list.InsertAtNew(3, 0)->SetName(u"d");
    list.InsertAtNew(10, 0)->SetName(u"e");
    list.InsertAtNew(-2, 0)->SetName(u"f");
    list.InsertAtNew(1, 0)->SetName(u"g");
    EXPECT_EQ(Names(list), "fgabcde");

    // The selection follows the point it named; analysis IDs stay.
    CPrmAnalyzeArray numbered;
    AddNamed(numbered, "abcd");
    numbered.SetSelAnalyze(2);
    numbered.RemoveAt(0);
    numbered.NormalizeID();
    EXPECT_EQ(numbered.GetSelIndex(), 1);
    EXPECT_EQ(numbered.GetSelAnalyze()->Name(), u"c");
    for (int i = 0; i < numbered.GetSize(); ++i)
        EXPECT_EQ(numbered.GetAt(i)->ID(), i);
    EXPECT_EQ(numbered.GetIdx(4), 2);
    EXPECT_EQ(numbered.GetAtAnaID(2)->Name(), u"b");
    EXPECT_EQ(numbered.GetAtAnaID(1), nullptr);
    EXPECT_EQ(numbered.GetIdx(-1), -1);

    // A selection of a removed point falls back to the first point.
    numbered.RemoveAt(1);
    numbered.NormalizeID();
    EXPECT_EQ(numbered.GetSelIndex(), 0);
    numbered.RemoveAll();
    numbered.NormalizeID();
    EXPECT_EQ(numbered.GetSelIndex(), -1);
    EXPECT_FALSE(numbered.IsValid(false));
}

TEST(PointList, FileRoundTripIsByteForByte)
{
    CPrmAnalyzeArray list;
    FillTwoPoints(list);
    const QByteArray bytes = WriteArchive([&](CArchive& ar) { list.StoreFile(ar, 0); });
    // Header: version 101, the title as a Unicode string, the type.
    EXPECT_EQ(bytes.left(4), testsupport::Hex("65 00 00 00"));
    EXPECT_EQ(bytes.mid(4, 4), testsupport::Hex("ff fe ff 13"));
    EXPECT_EQ(bytes.mid(8, 38), QByteArray(reinterpret_cast<const char*>(u"Liquid Analyze Data"), 38));
    EXPECT_EQ(bytes.mid(46, 4), testsupport::Hex("00 00 00 00"));
    // List record: selection, next ID, the two import settings, the count.
    EXPECT_EQ(bytes.mid(50, 20), testsupport::Hex("01 00 00 00 03 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00"));

    CPrmAnalyzeArray loaded;
    int type = -1;
    ReadArchive(bytes, [&](CArchive& ar) { loaded.LoadFile(ar, type); });
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(loaded.IsSame(list, true));
    EXPECT_EQ(WriteArchive([&](CArchive& ar) { loaded.StoreFile(ar, 0); }), bytes);
}

TEST(PointList, OlderListRecordsKeepOrDefaultTheirSettings)
{
    // Hand-made list records without points: selection, then the fields the
    // version has, then the count 0.
    struct Case
    {
        int version;
        const char* record;
        int nextAnaID, depthN, water;
    };
    for (const Case& c : {
             Case {101, "00 00 00 00 07 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00", 7, 1, 0},
             Case {72, "00 00 00 00 07 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00", 7, 0, 2},
             Case {71, "00 00 00 00 07 00 00 00 01 00 00 00 00 00 00 00", 7, 1, 1},
             Case {51, "00 00 00 00 01 00 00 00 00 00 00 00", 5, 1, 1},
             Case {42, "00 00 00 00 00 00 00 00", 5, 9, 1},
         }) {
        CPrmAnalyzeArray list;
        // What the list held before: older records keep it.
        list.XmlDepthN() = 9;
        for (int i = 1; i < 5; ++i)
            list.CreateAnaID();
        ReadArchive(testsupport::Hex(c.record), [&](CArchive& ar) { list.Load(ar, c.version, 0); });
        EXPECT_EQ(list.NextAnaID(), c.nextAnaID) << c.version;
        EXPECT_EQ(list.XmlDepthN(), c.depthN) << c.version;
        EXPECT_EQ(list.XmlWater(), c.water) << c.version;
        EXPECT_EQ(list.GetSelIndex(), 0);
    }
}

TEST(PointList, DamagedRecordsLeaveTheListAsItWas)
{
    CPrmAnalyzeArray two;
    FillTwoPoints(two);
    const QByteArray bytes = WriteArchive([&](CArchive& ar) { two.StoreFile(ar, 0); });

    std::vector<QByteArray> bad = {bytes.left(bytes.size() - 9), bytes.left(60), bytes.left(3)};
    QByteArray negative(bytes);
    negative.replace(66, 4, testsupport::Hex("ff ff ff ff"));
    bad.push_back(negative);
    QByteArray foreign(bytes);
    foreign.replace(8, 2, QByteArray("X\0", 2));
    bad.push_back(foreign);
    for (const char* header : {"66 00 00 00", "00 00 00 00"}) { // version 102, version 0
        QByteArray v(bytes);
        v.replace(0, 4, testsupport::Hex(header));
        bad.push_back(v);
    }
    for (const char* type : {"0a 00 00 00", "ff ff ff ff"}) {
        QByteArray t(bytes);
        t.replace(46, 4, testsupport::Hex(type));
        bad.push_back(t);
    }

    for (size_t i = 0; i < bad.size(); ++i) {
        CPrmAnalyzeArray list;
        AddNamed(list, "xyz");
        list.SetSelAnalyze(2);
        int type = -1;
        EXPECT_THROW(ReadArchive(bad[i], [&](CArchive& ar) { list.LoadFile(ar, type); }), CArchiveException) << i;
        EXPECT_EQ(Names(list), "xyz") << i;
        EXPECT_EQ(list.GetSelIndex(), 2) << i;
        EXPECT_EQ(list.NextAnaID(), 4) << i;
    }
}

TEST_F(PointFile, SavedPointsAreAppendedOnOpen)
{
    CPrmAnalyzeArray source;
    FillTwoPoints(source);
    const QString path = files.Path(QStringLiteral("points.lay4"));
    Choose(path);
    EXPECT_TRUE(source.SaveAnalyzeData(0));
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.defExt, u".lay4");
    EXPECT_EQ(asked.filter, u"解析地点データ Version4 (*.lay4)|*.lay4||");
    EXPECT_EQ(asked.flags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));

    CPrmAnalyzeArray project;
    AddNamed(project, "a");
    Choose(path);
    EXPECT_TRUE(Open(project, 0));
    EXPECT_TRUE(asked.open);
    EXPECT_TRUE(asked.flags & OFN_FILEMUSTEXIST);
    ASSERT_EQ(project.GetSize(), 3);
    EXPECT_EQ(project.GetAt(1)->Name(), u"No.1");
    EXPECT_TRUE(project.GetAt(2)->IsSame(*source.GetAt(1)));
    // The caller numbers the appended points; they keep what the file says.
    EXPECT_EQ(project.GetAt(2)->AnaID(), source.GetAt(1)->AnaID());
    // The project's own settings stay.
    EXPECT_EQ(project.GetSelIndex(), -1);
    EXPECT_EQ(project.XmlDepthN(), 0);
    EXPECT_EQ(boxes.Count(), 0);

    // Points of another standard take the project's judgement objects.
    CPrmAnalyzeArray other;
    Choose(path);
    EXPECT_TRUE(Open(other, 5));
    ASSERT_EQ(other.GetSize(), 2);
    EXPECT_EQ(other.GetAt(0)->Inspet().ClassType(), 5);
    EXPECT_EQ(other.GetAt(1)->Plan().ClassType(), 5);
    EXPECT_EQ(other.GetAt(1)->Name(), u"No.2");
    // Their soil values are computed anew, the judgement waits for a run.
    EXPECT_EQ(other.GetAt(0)->Inspet().bCalcSoil(), 1);
    EXPECT_EQ(other.GetAt(0)->Inspet().bCalcLiquid(), 0);

    Choose(QString());
    EXPECT_FALSE(Open(other, 5));
    EXPECT_EQ(other.GetSize(), 2);
}

TEST_F(PointFile, UnreadableFilesAreReportedAndChangeNothing)
{
    CPrmAnalyzeArray source;
    FillTwoPoints(source);
    const QByteArray good = WriteArchive([&](CArchive& ar) { source.StoreFile(ar, 0); });
    CPrmAnalyzeArray project;
    AddNamed(project, "a");

    for (const QString& path : {Write(QStringLiteral("cut.lay4"), good.left(good.size() / 2)),
             Write(QStringLiteral("other.lay4"), QByteArray("<?xml version=\"1.0\"?><a/>")),
             files.Path(QStringLiteral("missing.lay4"))}) {
        boxes.Clear();
        Choose(path);
        EXPECT_FALSE(Open(project, 0)) << path.toStdString();
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_TRUE(boxes.LastText().ToQString().startsWith(QStringLiteral("ファイルを読み込めませんでした。")));
        EXPECT_EQ(boxes.Entries()[0].caption, u"Tarvisco液状化対策ツール");
        EXPECT_EQ(boxes.Entries()[0].type, UINT(MB_ICONWARNING));
        EXPECT_EQ(Names(project), "a");
    }

    boxes.Clear();
    Choose(files.Path(QStringLiteral("no/such/folder/x.lay4")));
    EXPECT_FALSE(source.SaveAnalyzeData(0));
    EXPECT_EQ(boxes.LastText(), u"ファイルを保存できませんでした。");
}

namespace {

// Little-endian record bytes written field by field, as the older files
// laid them out.
class Bytes
{
public:
    Bytes& i32(int32_t v) { return raw(&v, 4); }
    Bytes& f64(double v) { return raw(&v, 8); }
    Bytes& time(long long v) { return raw(&v, 8); }
    Bytes& str(const char16_t* text)
    {
        const QString s = QString::fromUtf16(text);
        data += testsupport::Hex("ff fe ff");
        data += char(s.size());
        data += QByteArray(reinterpret_cast<const char*>(s.utf16()), int(s.size() * 2));
        return *this;
    }
    QByteArray data;

private:
    Bytes& raw(const void* p, int n)
    {
        data += QByteArray(static_cast<const char*>(p), n);
        return *this;
    }
};

// A surveyed ground of a version-51 file of the sewer standard (type 1:
// judgement objects in slots 0 and 1, no DE results), with one boring row
// and one layer.
void Ground51(Bytes& b, int id, const char16_t* name)
{
    b.i32(1).i32(1).i32(1); // calculated flags: soil, liquid, DE
    b.i32(0); // bConfirm (no bInvalid, no analysis ID before 52 and 64)
    b.i32(id).i32(7); // ID, boringID
    b.str(name);
    b.f64(BLANK_DOUBLE).f64(BLANK_DOUBLE); // latitude, longitude
    b.time(0).time(0);
    b.f64(5.5).f64(10.0); // H, digL
    b.str(u"");
    b.f64(1.2).f64(1.2); // hwReal, hw
    // Boring: depth, N as ints, soil index, PL terms of four slots.
    b.i32(1).f64(2.15).i32(12).i32(12).i32(0);
    for (int k = 0; k < 8; ++k)
        b.f64(BLANK_DOUBLE);
    // Soil: depth, age, kind, H, name, five test values, exam, gmt, gmsat,
    // gmt2d, aveN, Vsi, H/Vs; then the spare int.
    b.i32(1).f64(6.0).i32(0).i32(1).f64(6.0).str(u"砂");
    b.f64(12.5).f64(BLANK_DOUBLE).f64(BLANK_DOUBLE).f64(0.2).f64(BLANK_DOUBLE);
    b.i32(0).f64(18).f64(19).f64(9).f64(BLANK_DOUBLE).f64(BLANK_DOUBLE).f64(BLANK_DOUBLE);
    b.i32(0);
    b.i32(-1).i32(0).f64(BLANK_DOUBLE); // baseGroundID, bInpDepth, calcDepth
    b.i32(0); // calcNa
    for (int k = 0; k < 9; ++k)
        b.i32(0);
    b.f64(BLANK_DOUBLE).i32(0); // TG, Ground
    b.i32(0).f64(BLANK_DOUBLE); // bSoft, depthSoft
    for (int k = 0; k < 12; ++k)
        b.f64(BLANK_DOUBLE);
    for (int slot = 0; slot < 2; ++slot)
        b.f64(BLANK_DOUBLE).f64(BLANK_DOUBLE).f64(BLANK_DOUBLE).f64(BLANK_DOUBLE).i32(0);
}

} // namespace

TEST_F(PointFile, FilesOfVersion51AreReadAndNumbered)
{
    Bytes b;
    b.i32(51).str(u"Liquid Analyze Data").i32(1);
    b.i32(1).i32(0).i32(2); // selection, nXmlDepthN, count
    Ground51(b, 0, u"P1");
    Ground51(b, 1, u"P2");
    const QString path = Write(QStringLiteral("old.lay"), b.data);

    CPrmAnalyzeArray project;
    Choose(path);
    ASSERT_TRUE(Open(project, 1));
    EXPECT_EQ(boxes.Count(), 0);
    ASSERT_EQ(project.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        CPrmAnapack& p = *project.GetAt(i);
        EXPECT_EQ(p.Name(), i == 0 ? u"P1" : u"P2");
        EXPECT_EQ(p.AnaID(), i + 1);
        EXPECT_EQ(p.ID(), i);
        EXPECT_DOUBLE_EQ(p.BoringInspect().GetAt(0)->N, 12);
        EXPECT_EQ(p.SoilInspect().GetAt(0)->name, u"砂");
        // The layer's test values became the point's test row, and the plan
        // was built.
        ASSERT_EQ(p.test().GetSize(), 1);
        EXPECT_DOUBLE_EQ(p.test().GetAt(0)->FC, 12.5);
        EXPECT_EQ(p.SoilPlan().GetSize(), 1);
        EXPECT_EQ(std::as_const(p).Inspet().ClassType(), 1);
    }

    // The same file one byte short is refused whole.
    Choose(Write(QStringLiteral("short.lay"), b.data.left(b.data.size() - 1)));
    EXPECT_FALSE(Open(project, 1));
    EXPECT_EQ(project.GetSize(), 2);
}

TEST(PointList, RecalculationKeepsOverridesThatARebuildWouldNotChange)
{
    Conditions c(0);
    CPrmAnalyzeArray list;
    FillTwoPoints(list);
    // Point 0: an entered FL on an unchanged plan. Point 1: the same, but its
    // surveyed ground was edited after the plan was built.
    for (int i = 0; i < 2; ++i)
        list.GetAt(i)->bInpFl() = 1;
    list.GetAt(1)->SoilInspect().GetAt(0)->depth = 4.0;

    CStringArray names;
    EXPECT_TRUE(list.CheckLiquidAll(&c.common, &c.data, true, names));
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], u"No.2： 平均FL値指定");

    list.CalcLiquidAll(&c.common, &c.data, true, true);
    EXPECT_EQ(list.GetAt(0)->bInpFl(), 1);
    EXPECT_EQ(list.GetAt(0)->Inspet().bCalcLiquid(), 0);
    EXPECT_EQ(list.GetAt(1)->bInpFl(), 0);
    EXPECT_EQ(list.GetAt(1)->Inspet().bCalcLiquid(), 1);
    EXPECT_DOUBLE_EQ(list.GetAt(1)->SoilPlan().GetAt(0)->depth, 4.0);

    // Without keeping, every point is rebuilt and judged.
    list.CalcLiquidAll(&c.common, &c.data, true, false);
    EXPECT_EQ(list.GetAt(0)->bInpFl(), 0);
    EXPECT_EQ(list.GetAt(0)->Inspet().bCalcLiquid(), 1);
    EXPECT_FALSE(list.CheckLiquidAll(&c.common, &c.data, true, names));
    EXPECT_EQ(names.GetSize(), 0);
}

TEST(PointList, OverrideCheckNamesTenPointsAndMarksTheRest)
{
    Conditions c(0);
    CPrmAnalyzeArray list;
    AddNamed(list, "abcdefghijkl");
    for (int i = 0; i < list.GetSize(); ++i)
        list.GetAt(i)->bInpDoJudge() = 1;
    // N entered on the plan is an override without a name of its own.
    list.GetAt(0)->SetbInpN(1);
    list.GetAt(0)->bInpDoJudge() = 0;
    CStringArray names;
    EXPECT_TRUE(list.CheckLiquidAll(&c.common, &c.data, false, names));
    ASSERT_EQ(names.GetSize(), 11);
    EXPECT_EQ(names[0], u"b： 判定指定");
    EXPECT_EQ(names[9], u"k： 判定指定");
    EXPECT_EQ(names[10], u"：");
}
