// The link to the outside map program, run against its stand-in placed in a
// folder whose name has blanks, and the reading of the result it leaves.
#include "MainWindowRecorder.h"
#include "common/TestSupport.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "model/Core.h"
#include "model/settings/GeolumePath.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/XmlNode.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString Fixture(const char* name) { return DataDir() + "/" + QString::fromUtf8(name); }

struct ListedFile
{
    QString path;
    int building = 0;
};

// A result as the map program writes it; extra goes before MapFile.
QByteArray Result(const QString& status, const std::vector<ListedFile>& files, const QString& extra = QString(),
    const QString& area = QStringLiteral("/maps/area.xml"))
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Result>\n");
    if (!status.isNull())
        xml += QStringLiteral(" <Header><Status>%1</Status></Header>\n").arg(status);
    xml += extra;
    if (!files.empty()) {
        xml += QStringLiteral(" <MapFile>\n");
        for (const ListedFile& f : files)
            xml += QStringLiteral("  <File><IsBuilding>%1</IsBuilding><Path>%2</Path></File>\n")
                       .arg(f.building)
                       .arg(f.path);
        xml += QStringLiteral(" </MapFile>\n");
    }
    xml += QStringLiteral(" <SelectedArea><Path>%1</Path></SelectedArea>\n</Result>\n").arg(area);
    return xml.toUtf8();
}

// The link's own progress steps and view requests, in order; the loaders
// in between report progress of their own, without texts.
std::vector<std::pair<UINT, WPARAM>> LinkMessages(const MainWindowRecorder& main)
{
    std::vector<std::pair<UINT, WPARAM>> seen;
    for (const auto& m : main.messages) {
        if (m.id == WM_APP + 38)
            seen.push_back({m.id, WPARAM(m.lParam)});
        else if (m.id == WM_APP + 28 || m.id == WM_APP + 70 || (!m.text.isEmpty()))
            seen.push_back({m.id, m.wParam});
    }
    return seen;
}

QString StepText(int i, int n)
{
    return QStringLiteral("ダウンロードしたデータを読み込んでいます...( %1 / %2 )").arg(i).arg(n);
}

class GeolumeLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_key = CProfile::RegistryKey();
        m_app = CProfile::ApplicationName();
        CProfile::SetRegistryKey(u"VELKO-tests", u"GeolumeLinkTest");
        QDir().mkpath(m_dir.filePath("SystemData"));
        SystemConfig::SetSystemDataDir(CString(m_dir.filePath("SystemData")));
        m_folder = m_dir.filePath("map program");
        QDir().mkpath(m_folder);
        m_program = m_folder + "/VelkoGeolume";
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELKO_GEOLUME_PROGRAM), m_program));
        RegisterGeolumePath(CString(m_program));
        m_core.Init();
        m_core.m_GeoMap.PreCalc(8);
        m_layersBefore = m_core.m_CoreCommon.m_PrmMap.GetSize();
    }
    void TearDown() override
    {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
        QSettings(QStringLiteral("VELKO-tests"), QStringLiteral("GeolumeLinkTest")).clear();
        CProfile::SetRegistryKey(m_key, m_app);
    }

    QString InFolder(const char* name) const { return m_folder + "/" + QString::fromUtf8(name); }
    void Answer(const QByteArray& result) const
    {
        QFile f(InFolder("Scenario.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(result);
    }
    QByteArray Checked() const
    {
        QFile f(InFolder("Checked.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    // Reads a result file and hands its root to the core.
    CString Read(const QByteArray& result)
    {
        const QString path = m_dir.filePath("Result.xml");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(result);
        f.close();
        CXmlNodeEx root;
        EXPECT_EQ(root.OpenXml(CString(path)), 1);
        return m_core.ReadXmlMapFile(&root);
    }
    int Added() const { return m_core.m_CoreCommon.m_PrmMap.GetSize() - m_layersBefore; }
    const CGeoMapImage* Layer(int i) const { return m_core.m_CoreCommon.m_PrmMap.GetAt(m_layersBefore + i); }

    QTemporaryDir m_dir;
    QString m_folder, m_program;
    CString m_key, m_app;
    CCore m_core;
    int m_layersBefore = 0;
    CMessageBoxRecorder m_boxes;
};

} // namespace

TEST_F(GeolumeLink, DownloadedFilesBecomeShapeLayers)
{
    Answer(Result("0", {{Fixture("shape/area.shp"), 1}, {Fixture("geoxml/areas.xml")}}));
    MainWindowRecorder main;
    main.MoveWindow(CRect(10, 20, 810, 620));
    ASSERT_EQ(m_core.LinkVelkoGeolume(&main), 1);

    EXPECT_EQ(Checked(), "ok"); // arguments and request as the program expects them
    EXPECT_FALSE(QFile::exists(InFolder("Request.xml")));
    EXPECT_TRUE(QFile::exists(InFolder("Result.xml"))); // left in place
    ASSERT_EQ(Added(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Layer(i)->m_nType, CGeoMapImage::typeShape);
        EXPECT_EQ(Layer(i)->m_nCoordKind, 0);
        EXPECT_GT(Layer(i)->m_Polys.GetSize(), 0);
    }
    EXPECT_EQ(Layer(0)->m_strPath, CString(Fixture("shape/area.shp")));
    EXPECT_EQ(Layer(1)->m_strPath, CString(Fixture("geoxml/areas.xml")));
    EXPECT_EQ(m_core.m_CoreCommon.m_PrmMap.m_nSelect, m_layersBefore + 1);
    EXPECT_EQ(SystemConfig::GetLastBackGround(), CString(DataDir() + "/geoxml"));
    EXPECT_EQ(m_boxes.Count(), 0);

    // The window comes back where it was, no longer on top, and the drawing
    // is suspended while the files load.
    EXPECT_FALSE(main.IsIconic());
    EXPECT_FALSE(main.IsTopMost());
    CRect r;
    main.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(10, 20, 810, 620));
    const std::vector<std::pair<UINT, WPARAM>> expected = {{WM_APP + 38, 1}, {WM_APP + 11, 2}, {WM_APP + 12, 0},
        {WM_APP + 12, 1}, {WM_APP + 12, 2}, {WM_APP + 28, 3}, {WM_APP + 70, 0}, {WM_APP + 38, 0}};
    EXPECT_EQ(LinkMessages(main), expected);
    // The progress is closed before the view switches to the map.
    for (size_t i = 1; i < main.messages.size(); ++i)
        if (main.messages[i].id == WM_APP + 28) {
            EXPECT_EQ(main.messages[i - 1].id, WM_APP + 13);
            EXPECT_EQ(main.messages[i - 2].text, StepText(2, 2));
        }
}

TEST_F(GeolumeLink, ExchangesThatLoadNothing)
{
    // The program leaves no result: nothing read, the request removed, the
    // window restored and the drawing resumed.
    {
        MainWindowRecorder main;
        EXPECT_EQ(m_core.LinkVelkoGeolume(&main), 0);
        EXPECT_EQ(Checked(), "ok");
        EXPECT_FALSE(QFile::exists(InFolder("Request.xml")));
        EXPECT_FALSE(main.IsIconic());
        EXPECT_EQ(main.Count(WM_APP + 38), 2);
        EXPECT_EQ(main.Count(WM_APP + 11), 0);
    }
    // A result without a status is read, but nothing is loaded.
    Answer(Result(QString(), {{Fixture("shape/area.shp")}}));
    EXPECT_EQ(m_core.LinkVelkoGeolume(nullptr), 1);
    EXPECT_EQ(Added(), 0);
    // A stale result of an earlier run is removed before the program starts.
    QFile::remove(InFolder("Scenario.xml"));
    EXPECT_EQ(m_core.LinkVelkoGeolume(nullptr), 0);

    // No program at the registered path, or none registered.
    RegisterGeolumePath(CString(m_folder + "/missing"));
    EXPECT_EQ(m_core.LinkVelkoGeolume(nullptr), 0);
    RegisterGeolumePath(CString());
    EXPECT_EQ(m_core.LinkVelkoGeolume(nullptr), 0);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(GeolumeLink, ARequestThatCannotBeWrittenOrAProgramThatCannotStart)
{
    // The request's place is taken by a folder: a message, no run.
    ASSERT_TRUE(QDir().mkpath(InFolder("Request.xml")));
    EXPECT_EQ(m_core.LinkVelkoGeolume(nullptr), 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(m_boxes.Entries()[0].text.Find(u"Request.xml") > 0);
    EXPECT_FALSE(QFile::exists(InFolder("Checked.txt")));
    QDir(InFolder("Request.xml")).removeRecursively();

    // A registered file that is no program: the request stays.
    const QString notProgram = InFolder("readme.txt");
    QFile f(notProgram);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("map program");
    f.close();
    RegisterGeolumePath(CString(notProgram));
    EXPECT_EQ(m_core.LinkVelkoGeolume(nullptr), 0);
    EXPECT_TRUE(QFile::exists(InFolder("Request.xml")));
}

TEST_F(GeolumeLink, WhatAResultListsIsReadInOrderAndChecked)
{
    const QString area = Fixture("shape/area.shp");
    const QString missing = m_dir.filePath("gone.shp");
    struct Case
    {
        const char* what;
        QByteArray result;
        int added;
        int boxes; // failed loads named
        bool selectedArea;
    };
    const Case cases[] = {
        {"status not 0", Result("1", {{area}}), 0, 0, false},
        {"a height model before the map files ends the list", Result("0", {{area}}, " <DemFile></DemFile>\n"), 0, 0,
            false},
        {"an area without map files", Result("0", {}), 0, 0, false},
        {"upper-case .XML is read as a shapefile", Result("0", {{Fixture("geoxml/AREAS.XML")}}), 0, 1, true},
        {"a folder is no map file", Result("0", {{DataDir() + "/shape"}}), 0, 1, true},
        {"a relative path is no map file", Result("0", {{"shape/area.shp"}}), 0, 1, true},
        {"the second of three fails", Result("0", {{area}, {missing}, {area}}), 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowRecorder main;
        m_boxes.Clear();
        m_core.m_CoreCommon.m_PrmMap.RemoveAll();
        m_layersBefore = 0;
        const CString selected = Read(c.result);
        EXPECT_EQ(Added(), c.added);
        EXPECT_EQ(m_boxes.Count(), c.boxes);
        EXPECT_EQ(selected, c.selectedArea ? CString(u"/maps/area.xml") : CString());
        // Progress and the switch to the map only when files were listed.
        EXPECT_EQ(main.Count(WM_APP + 11) > 0, c.selectedArea);
        EXPECT_EQ(main.Count(WM_APP + 70), c.selectedArea ? 1 : 0);
    }

    // Of three files the second fails: progress ends after "3 / 3", and the
    // message names the file.
    MainWindowRecorder main;
    m_boxes.Clear();
    m_core.m_CoreCommon.m_PrmMap.RemoveAll();
    Read(Result("0", {{area}, {missing}, {area}}));
    const std::vector<std::pair<UINT, WPARAM>> expected
        = {{WM_APP + 11, 3}, {WM_APP + 12, 0}, {WM_APP + 12, 1}, {WM_APP + 12, 3}, {WM_APP + 28, 3}, {WM_APP + 70, 0}};
    EXPECT_EQ(LinkMessages(main), expected);
    int stepsShown = 0;
    for (const auto& m : main.messages)
        stepsShown += m.text == StepText(3, 3) ? 1 : 0;
    EXPECT_EQ(stepsShown, 1);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(m_boxes.Entries()[0].text.Find(CString(missing)) > 0);
}

TEST_F(GeolumeLink, CancellingKeepsWhatWasLoaded)
{
    MainWindowRecorder main;
    main.cancelText = StepText(1, 3);
    const QString area = Fixture("shape/area.shp");
    EXPECT_EQ(Read(Result("0", {{area}, {area}, {area}})), CString(u"/maps/area.xml"));
    EXPECT_EQ(Added(), 1);
    // No closing step after a cancel; the progress still ends.
    const std::vector<std::pair<UINT, WPARAM>> expected
        = {{WM_APP + 11, 3}, {WM_APP + 12, 0}, {WM_APP + 12, 1}, {WM_APP + 28, 3}, {WM_APP + 70, 0}};
    EXPECT_EQ(LinkMessages(main), expected);
    EXPECT_EQ(main.messages[main.messages.size() - 3].id, WM_APP + 13);
}
