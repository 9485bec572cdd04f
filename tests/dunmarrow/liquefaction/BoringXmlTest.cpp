/*
 * Builds small boring exchange documents from text fragments, writes them to a temporary folder
 * and checks what OpenXML reads from them into an analysis point. The fragment helpers supply
 * tests, water levels, a header and soil layers; Document wraps them in a root element and encodes
 * them, and the fixture's Write returns the path to open. The two numbers passed to OpenXML choose
 * how the depth of a penetration test and the water level are worked out. Results are read from
 * the surveyed ground or through the point itself. Further tests cover the import of several files
 * through the file dialog, values too large to convert, and files that can't be read.
 */
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/settings/SystemConfig.h"
#include "TempFiles.h"

#include <QFile>
#include <QDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A boring exchange document with the given body, in UTF-8 or Shift_JIS.
QByteArray Document(const QString& body, bool shiftJis = false)
{
    // Both places are filled by a single arg call, so a percent sign with a digit inside the body
    // would stay as it is.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                                        "<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\n"
                                        "<ボーリング情報>%2</ボーリング情報>\n")
                             .arg(shiftJis ? QStringLiteral("Shift_JIS") : QStringLiteral("UTF-8"), body);
    // The bytes must be in the encoding that the declaration names, so the same flag decides both.
    return shiftJis ? CString(text).ToCP932() : text.toUtf8();
}

QString Spt(const char* start, const char* blows, const char* penetration)
{
    // The values are passed as text, so that a test can leave one empty or give a number beyond
    // the normal range. The penetration counts as millimetres in version 4 documents and as
    // centimetres in older ones.
    return QStringLiteral("<標準貫入試験><標準貫入試験_開始深度>%1</標準貫入試験_開始深度>"
                          "<標準貫入試験_合計打撃回数>%2</標準貫入試験_合計打撃回数>"
                          "<標準貫入試験_合計貫入量>%3</標準貫入試験_合計貫入量></標準貫入試験>")
        .arg(QString::fromUtf8(start), QString::fromUtf8(blows), QString::fromUtf8(penetration));
}

QString Water(const char* level)
{
    return QStringLiteral("<孔内水位><孔内水位_孔内水位>%1</孔内水位_孔内水位></孔内水位>")
        .arg(QString::fromUtf8(level));
}

// Several values are chosen to show a rule: seconds and elevation have more decimals than are
// kept, the end date is not a date in figures, and of the two total lengths, 15.00 and 99, only
// the first counts in version 4.
const QString kHeader4 = QStringLiteral(
    "<DTD_version>4.00</DTD_version>"
    "<標題情報><調査名>道路改良調査</調査名><ボーリング名>B-1</ボーリング名><ボーリング連番>3</ボーリング連番>"
    "<経度緯度情報><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>30.123456</経度_秒>"
    "<緯度_度>35</緯度_度><緯度_分>40</緯度_分><緯度_秒>12.5</緯度_秒></経度緯度情報>"
    "<調査期間_開始年月日>2020-04-01</調査期間_開始年月日><調査期間_終了年月日>令和二年春</調査期間_終了年月日>"
    "<孔口標高>12.3456</孔口標高><総削孔長>15.00</総削孔長><総掘進長>99</総掘進長></標題情報>");

// Four layers in three kinds of element, with rising lower depths of 1.20, 4.5, 9 and 12. The
// second has an empty second name, and the last kind is read from version 4 on only.
const QString kLayers = QStringLiteral(
    "<土質岩種区分><土質岩種区分_下端深度>1.20</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>砂</"
    "土質岩種区分_土質岩種区分1>"
    "<土質岩種区分_土質岩種区分2>シルト混じり</土質岩種区分_土質岩種区分2></土質岩種区分>"
    "<土質岩種区分><土質岩種区分_下端深度>4.5</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>盛土</"
    "土質岩種区分_土質岩種区分1>"
    "<土質岩種区分_土質岩種区分2/></土質岩種区分>"
    "<岩石土区分><岩石土区分_下端深度>9</岩石土区分_下端深度><岩石土区分_岩石土名>泥岩</岩石土区分_岩石土名></"
    "岩石土区分>"
    "<工学的地質区分名現場土質名><工学的地質区分名現場土質名_下端深度>12</工学的地質区分名現場土質名_下端深度>"
    "<工学的地質区分名現場土質名_工学的地質区分名現場土質名>砂質土</"
    "工学的地質区分名現場土質名_工学的地質区分名現場土質名>"
    "</工学的地質区分名現場土質名>");

class BoringXml : public ::testing::Test
{
protected:
    QString Write(const QString& name, const QByteArray& bytes) { return files.Write(name, bytes); }
    // The test framework makes a new fixture object for each test, so no test sees another's
    // files.
    TempFiles files;
};

} // namespace

TEST_F(BoringXml, VersionFourFileFillsTheSurveyedGround)
{
    const QString body = kHeader4 + Water("1.2") + Water("1.5") + Water("2.0") + Spt("3.00", "10", "300")
        + Spt("4.00", "50", "0") + Spt("5.00", "7", "") + kLayers;
    const QString path = Write(QStringLiteral("b1.xml"), Document(body));

    // The depth mode matters only where the penetration isn't the standard 300 mm, which is why
    // the loop changes just one expected depth.
    for (int depthMode : {0, 1}) {
        CPrmAnapack p(0);
        ASSERT_TRUE(p.OpenXML(CString(path), depthMode, 0));
        CPrmAnalyze& g = p.Inspet();
        EXPECT_EQ(g.name(), u"B-1");
        EXPECT_EQ(g.boringID(), 3);
        // Latitude and longitude are packed as degrees x 10000 + minutes x 100 + seconds, so 35
        // degrees 40 minutes 12.5 seconds become 354012.5. Seconds are rounded to five decimals.
        EXPECT_DOUBLE_EQ(g.BL().m_dBreit, 35 * 10000 + 40 * 100 + 12.5);
        EXPECT_DOUBLE_EQ(g.BL().m_dLange, 139 * 10000 + 45 * 100 + 30.12346);
        EXPECT_NE(g.timeStart().GetTime(), 0);
        // An end date that can't be read leaves the time at 0, and its text is appended to the
        // remark so that it isn't lost.
        EXPECT_EQ(g.timeEnd().GetTime(), 0);
        EXPECT_EQ(g.remark(), u"道路改良調査 調査期間終了:令和二年春");
        // Lengths are rounded to the millimetre: 12.3456 becomes 12.346.
        EXPECT_DOUBLE_EQ(g.H(), 12.346);
        EXPECT_DOUBLE_EQ(g.digL(), 15.0);
        EXPECT_DOUBLE_EQ(g.hwReal(), 2.0);
        EXPECT_DOUBLE_EQ(g.hw(), 2.0);

        const CPrmBoring& b = g.boring();
        ASSERT_EQ(b.GetSize(), 3);
        // 300 mm: 0.15 m either way; no penetration: the blow count is N.
        EXPECT_DOUBLE_EQ(b.GetAt(0)->depth, 3.15);
        EXPECT_DOUBLE_EQ(b.GetAt(0)->N, 10);
        EXPECT_DOUBLE_EQ(b.GetAt(0)->NInspect, 10);
        EXPECT_DOUBLE_EQ(b.GetAt(1)->N, 50);
        // Mode 0 adds a fixed 0.15 m to the starting depth. Mode 1 adds half of the actual
        // penetration, which is nothing here.
        EXPECT_DOUBLE_EQ(b.GetAt(1)->depth, depthMode == 0 ? 4.15 : 4.0);
        EXPECT_DOUBLE_EQ(b.GetAt(2)->N, 7);

        const CPrmSoil& s = g.soil();
        ASSERT_EQ(s.GetSize(), 4);
        // Two names are joined with a comma; the next layer, whose second name is empty, gets
        // none.
        EXPECT_EQ(s.GetAt(0)->name, u"砂,シルト混じり");
        EXPECT_EQ(s.GetAt(1)->name, u"盛土");
        EXPECT_EQ(s.GetAt(2)->name, u"泥岩");
        EXPECT_EQ(s.GetAt(3)->name, u"砂質土");
        EXPECT_DOUBLE_EQ(s.GetAt(1)->depth, 4.5);
        // The file gives only names, so age and soil type stay at -1, not chosen.
        EXPECT_EQ(s.GetAt(1)->age, -1);
        EXPECT_EQ(s.GetAt(1)->soilType, -1);
        // The planned ground is built from the surveyed one.
        EXPECT_EQ(p.SoilPlan().GetSize(), 4);
        EXPECT_EQ(p.BoringPlan().GetSize(), 3);
    }
}

TEST_F(BoringXml, AnEmptyValueStaysWithItsOwnEntry)
{
    // With wrapped false, the values follow one another without an element around each layer, so
    // the reader has to find the borders between entries itself.
    auto layer = [](const char* depth, const char* first, const char* second, bool wrapped) {
        const QString inner = QStringLiteral("<土質岩種区分_下端深度>%1</土質岩種区分_下端深度>"
                                             "<土質岩種区分_土質岩種区分1>%2</土質岩種区分_土質岩種区分1>"
                                             "<土質岩種区分_土質岩種区分2>%3</土質岩種区分_土質岩種区分2>")
                                  .arg(QString::fromUtf8(depth), QString::fromUtf8(first), QString::fromUtf8(second));
        return wrapped ? QStringLiteral("<土質岩種区分>") + inner + QStringLiteral("</土質岩種区分>") : inner;
    };
    // Entries wrapped in their own elements, and the same values as one flat list.
    for (bool wrapped : {true, false}) {
        // The gap comes first on purpose: if empty values were dropped while collecting, the 12
        // blows of the second test would move up to the first, and the second layer's extra name
        // to the first layer.
        const QString body = kHeader4 + Spt("1.00", "", "300") + Spt("2.00", "12", "300")
            + layer("1.5", "砂", "", wrapped) + layer("3.0", "粘土", "礫混じり", wrapped);
        const QString path = Write(QStringLiteral("gaps.xml"), Document(body));
        CPrmAnapack p(0);
        ASSERT_TRUE(p.OpenXML(CString(path), 0, 0));
        const CPrmAnalyze& g = std::as_const(p).Inspet();
        ASSERT_EQ(g.boring().GetSize(), 2);
        EXPECT_EQ(g.boring().GetAt(0)->N, BLANK_DOUBLE) << "the first test has no blow count";
        EXPECT_DOUBLE_EQ(g.boring().GetAt(1)->N, 12);
        ASSERT_EQ(g.soil().GetSize(), 2);
        EXPECT_EQ(g.soil().GetAt(0)->name, u"砂") << wrapped;
        EXPECT_EQ(g.soil().GetAt(1)->name, u"粘土,礫混じり") << wrapped;
    }
}

TEST_F(BoringXml, OlderVersionsCountInCentimetres)
{
    // Here the two total lengths are swapped against version 4: 20.5 is the one that counts and 1
    // is ignored. The latitude has minutes and seconds but no degrees.
    const QString body = QStringLiteral("<DTD_version>3.00</DTD_version><総掘進長>20.5</総掘進長><総削孔長>1</総削孔長>"
                                        "<緯度_分>40</緯度_分><緯度_秒>1</緯度_秒>")
        + Spt("6.00", "50", "15") + Spt("7.00", "20", "30") + kLayers;
    const QString path = Write(QStringLiteral("old.xml"), Document(body));
    CPrmAnapack p(0);
    ASSERT_TRUE(p.OpenXML(CString(path), 1, 0));
    const CPrmAnalyze& g = std::as_const(p).Inspet();
    EXPECT_DOUBLE_EQ(p.digL(), 20.5);
    // Older files give the penetration in centimetres: 50 blows over 15 cm make 50 x 30 / 15 = 100
    // blows per 30 cm.
    EXPECT_EQ(g.boring().GetAt(0)->N, 100);
    // Half of the 15 cm is added to the starting depth: 6.00 + 0.075.
    EXPECT_DOUBLE_EQ(g.boring().GetAt(0)->depth, 6.075);
    EXPECT_EQ(g.boring().GetAt(1)->N, 20);
    EXPECT_DOUBLE_EQ(g.boring().GetAt(1)->depth, 7.15);
    // No engineering-geology layers before version 4; no degrees, no latitude.
    EXPECT_EQ(g.soil().GetSize(), 3);
    EXPECT_EQ(p.BL().m_dBreit, BLANK_DOUBLE);
    EXPECT_EQ(p.BL().m_dLange, BLANK_DOUBLE);
    // Entries absent from the document give -1 for the number and a blank for the water level, not
    // 0.
    EXPECT_EQ(p.boringID(), -1);
    EXPECT_EQ(p.hwReal(), BLANK_DOUBLE);
}

TEST_F(BoringXml, WaterLevelModes)
{
    struct Case
    {
        QString levels;
        int mode;
        double hwReal, hw;
    };
    // Mode 1 takes the mean, rounded to three decimals: (1.2 + 1.5 + 2.0) / 3 = 1.567. A level
    // above ground is negative; hwReal keeps it, while hw, the level used for the analysis, stops
    // at 0.
    for (const Case& c : {Case {Water("1.2") + Water("1.5") + Water("2.0"), 0, 2.0, 2.0},
             Case {Water("1.2") + Water("1.5") + Water("2.0"), 1, 1.567, 1.567}, Case {Water("-0.35"), 0, -0.35, 0.0},
             Case {Water("-0.5") + Water("-0.2"), 1, -0.35, 0.0}}) {
        const QString path = Write(QStringLiteral("w.xml"), Document(kHeader4 + c.levels));
        CPrmAnapack p(0);
        ASSERT_TRUE(p.OpenXML(CString(path), 0, c.mode));
        EXPECT_DOUBLE_EQ(p.hwReal(), c.hwReal) << c.levels.toStdString();
        EXPECT_DOUBLE_EQ(p.hw(), c.hw) << c.levels.toStdString();
    }
}

TEST_F(BoringXml, ShiftJisDocumentsReadAsUtf8Ones)
{
    const QString body = kHeader4 + Spt("1.00", "5", "300") + kLayers;
    CPrmAnapack utf8(0), sjis(0);
    ASSERT_TRUE(utf8.OpenXML(CString(Write(QStringLiteral("u.xml"), Document(body))), 0, 0));
    ASSERT_TRUE(sjis.OpenXML(CString(Write(QStringLiteral("s.xml"), Document(body, true))), 0, 0));
    EXPECT_EQ(sjis.Name(), u"B-1");
    EXPECT_EQ(sjis.remark(), utf8.remark());
    EXPECT_EQ(sjis.SoilInspect().GetAt(0)->name, u"砂,シルト混じり");
    // The whole points are compared, so a single character decoded differently in a compared field
    // would show.
    EXPECT_TRUE(sjis.IsSame(utf8));
}

TEST_F(BoringXml, ImportAddsOnePointPerReadableFile)
{
    const QString good1 = Write(QStringLiteral("a.xml"), Document(kHeader4 + Spt("1.00", "5", "300")));
    // The elements are never closed, so this file can't be parsed. It stands between two good ones
    // to show that the import goes on after it.
    const QString broken = Write(QStringLiteral("b.xml"), QByteArray("<?xml version=\"1.0\"?><ボーリング情報><a>"));
    const QString good2 = Write(QStringLiteral("c.xml"), Document(kHeader4));
    const QString settings = files.Path(QStringLiteral("SystemData"));
    QDir().mkpath(settings);
    // The settings directory is shared by the whole program, so it is pointed at the temporary
    // folder for this test and put back at the end.
    const CString previousDir = SystemConfig::GetSystemDataDir();
    SystemConfig::SetSystemDataDir(CString(settings));
    SystemConfig::SetLastBoring(u"/last/folder");

    FileDialogRequest asked;
    SetFileDialogHandler([&](const FileDialogRequest& request, CString& chosen) {
        asked = request;
        // A multiple selection comes back as one string, with a null character after each full
        // path.
        chosen = CString(good1 + QChar(u'\0') + broken + QChar(u'\0') + good2 + QChar(u'\0'));
        return int(IDOK);
    });
    CMessageBoxRecorder boxes;
    CPrmAnalyzeArray list;
    list.AddNew(0)->SetName(u"old");
    list.OpenXML(nullptr, 0);
    // The handler holds references to local variables of this test, so it must be removed before
    // they go out of scope.
    SetFileDialogHandler(nullptr);

    EXPECT_EQ(asked.fileName, u"*.xml");
    EXPECT_EQ(asked.initialDir, u"/last/folder");
    EXPECT_TRUE(asked.flags & OFN_ALLOWMULTISELECT);
    // The point already in the list stays in front, and the two readable files follow in the order
    // chosen. The broken one adds neither a point nor a message.
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetAt(0)->Name(), u"old");
    EXPECT_EQ(list.GetAt(1)->BoringInspect().GetSize(), 1);
    EXPECT_EQ(list.GetAt(2)->BoringInspect().GetSize(), 0);
    EXPECT_EQ(SystemConfig::GetLastBoring(), CString(files.Folder()));
    EXPECT_EQ(boxes.Count(), 0);
    SystemConfig::SetSystemDataDir(previousDir);
}

TEST_F(BoringXml, ABlowCountBeyondAnyNIsRefusedWithAMessage)
{
    // N = blows x 300 / penetration must fit a whole number before it is converted.
    const char* const cases[][2] = {{"10000000", "1"}, {"100000", "0.001"}, {"1e300", "300"}, {"-1e300", "300"}};
    for (const auto& c : cases) {
        const QString path = Write(QStringLiteral("n.xml"), Document(kHeader4 + Spt("1.00", c[0], c[1])));
        // A new recorder for each case makes the expected count of 1 belong to this file alone.
        CMessageBoxRecorder boxes;
        CPrmAnapack p(0);
        EXPECT_FALSE(p.OpenXML(CString(path), 0, 0)) << c[0] << " / " << c[1];
        EXPECT_EQ(boxes.Count(), 1);
    }
    // An elevation or a depth near the top of the double range stays finite.
    const QString path = Write(QStringLiteral("h.xml"),
        Document(
            QStringLiteral("<DTD_version>4.00</DTD_version><孔口標高>1e306</孔口標高>") + Spt("1e305", "5", "300")));
    CPrmAnapack p(0);
    ASSERT_TRUE(p.OpenXML(CString(path), 0, 0));
    // Rounding to three decimals by way of a factor of 1000 would take 1e306 past the largest
    // double, about 1.8e308, and leave infinity.
    EXPECT_DOUBLE_EQ(p.Inspet().H(), 1e306);
    ASSERT_EQ(p.Inspet().boring().GetSize(), 1);
    EXPECT_TRUE(std::isfinite(p.Inspet().boring().GetAt(0)->depth));
}

TEST_F(BoringXml, UnreadableFileLeavesThePointAsItWas)
{
    CPrmAnapack p(0);
    p.SetName(u"keep");
    EXPECT_FALSE(p.Inspet().OpenXML(CString(files.Path(QStringLiteral("none.xml"))), 0, 0));
    // Only the closing tag of the root is wrong, so the error comes after the name and the test
    // have gone by; nothing of them may reach the point.
    const QString broken = Write(
        QStringLiteral("x.xml"), Document(kHeader4 + Spt("1.00", "5", "300")).replace("</ボーリング情報>", "</other>"));
    EXPECT_FALSE(p.Inspet().OpenXML(CString(broken), 0, 0));
    EXPECT_EQ(p.Name(), u"keep");
    EXPECT_EQ(p.BoringInspect().GetSize(), 0);
}
