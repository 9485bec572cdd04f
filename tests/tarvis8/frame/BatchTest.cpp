// The command-line batch modes, the local service and the hand-over of a
// case to the programs the slope program starts (a fake stands in for them).
#include "FsResultFile.h"
#include "ShellFixture.h"
#include "app/DdeServer.h"
#include "app/HandOver.h"
#include "app/OutsideProgram.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/calc/CalcReverseDlg.h"
#include "dialogs/input/DfaPort2Dlg.h"
#include "dialogs/input/DfaPortDlg.h"
#include "outside/ui/arninput/GridCell.h"
#include "model/transfer/QrCmnTransfer.h"
#include "model/xml/XmlNode.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/Taisakukou.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocalSocket>
#include <QTableWidget>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// The current folder of the program, put back at the end.
class CurrentFolder
{
public:
    // The old folder is read in the initialiser list, before the body switches, so the destructor
    // can go back to it. Code that uses relative paths, such as the batch writing FsResult.xml,
    // then works in the test's own folder.
    explicit CurrentFolder(const QString& path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    // Declare this object after the QTemporaryDir it points into: locals are destroyed in reverse
    // order, so the program leaves the folder before the folder is deleted.
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// One transaction: the answer line, empty when the service dropped the
// conversation or did not answer.
QString Transact(QLocalSocket& s, const QString& line)
{
    // The protocol is line based: the newline ends the command, and the answer is complete once a
    // whole line can be read.
    s.write((line + QLatin1Char('\n')).toUtf8());
    s.flush();
    QElapsedTimer timer;
    timer.start();
    // The service runs in this same process, so its side of the socket moves on only while events
    // are processed here. A plain blocking wait would starve it. The loop ends on a full line, a
    // dropped connection or after ten seconds.
    while (!s.canReadLine() && s.state() == QLocalSocket::ConnectedState && timer.elapsed() < 10000) {
        QCoreApplication::processEvents();
        // The wait is kept to a few milliseconds so that control soon returns to processEvents,
        // where the service does its work.
        s.waitForReadyRead(5);
    }
    // The line is tested for again because an answer may arrive together with the disconnection.
    // It is still returned then, without its newline.
    return s.canReadLine() ? QString::fromUtf8(s.readLine()).trimmed() : QString();
}

} // namespace

TEST_F(ShellTest, GisBatchMakesACasePerSlipAndWritesTheResultInTheCurrentFolder)
{
    // The folder is created first and entered second, so that it is left again before it is
    // removed. The other batch tests keep the same order.
    QTemporaryDir work;
    CurrentFolder cwd(work.path());
    // A shapefile is a set of files sharing one base name, so the index and the attribute table
    // must lie beside the .shp that is named on the command line.
    for (const char* ext : {"shp", "shx", "dbf"})
        QFile::copy(testsupport::DataDir() + QStringLiteral("/gis/three_slips.") + QLatin1String(ext),
            work.filePath(QStringLiteral("three_slips.") + QLatin1String(ext)));
    Start({CString(u"-gis"), CString(work.filePath(QStringLiteral("three_slips.shp")))});
    std::vector<CString> names;
    for (CARNwinDoc* d : Docs())
        names.push_back(d->GetCase()->GetCaseName());
    // Three slips give four documents: the input screen comes first and the slips follow in file
    // order. This is an ASSERT because the checks below index up to 3.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_TRUE(Docs()[0]->IsInputScreen());
    EXPECT_EQ(names[1], CString(u"すべりＡ"));
    EXPECT_EQ(names[2], CString(u"すべりＢ"));
    EXPECT_EQ(names[3], CString(u"すべりＣ"));
    // The last slip's case is the one computed; GIS data has no strata.
    EXPECT_EQ(m_frame->GetActiveCase()->GetCaseName(), CString(u"すべりＣ"));
    // The batch still writes its result file when no factor can be computed, with the word Error
    // in place of the number.
    EXPECT_EQ(SafetyFactorIn(work.filePath(QStringLiteral("FsResult.xml"))), QStringLiteral("Error"));
    EXPECT_EQ(m_app->GetRunMode(), 2);
    // A zero instance means that the local service was not started for this batch, unlike the
    // plain start in the service test below.
    EXPECT_EQ(m_app->GetDdeInstance(), 0u);
}

TEST_F(ShellTest, BatchOnAFileThatIsNotGisDataWritesErrorForTheInputScreen)
{
    QTemporaryDir work;
    CurrentFolder cwd(work.path());
    QFile junk(work.filePath(QStringLiteral("junk.txt")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a section");
    // Closing flushes the text to disk before the program reads the file.
    junk.close();
    m_app = std::make_unique<CARNwinApp>();
    m_app->SetArguments({CString(u"-simple"), CString(junk.fileName()), CString(u"-hide")});
    // With -hide the whole batch runs inside InitInstance, which then returns false. Result file,
    // exit code and message can therefore be checked at once, with no event loop.
    EXPECT_FALSE(m_app->InitInstance());
    // The input screen is the one document left: the unreadable file added no case, and the Error
    // below is written for that screen.
    ASSERT_EQ(m_app->GetMainFrame()->GetCaseTemplate()->GetDocuments().size(), 1u);
    EXPECT_EQ(SafetyFactorIn(work.filePath(QStringLiteral("FsResult.xml"))), QStringLiteral("Error"));
    EXPECT_EQ(m_app->GetExitCode(), 1);
    EXPECT_TRUE(m_boxes.LastText().ToQString().contains(QStringLiteral("の安全率を計算できませんでした。")));
}

TEST_F(ShellTest, BatchOnAMissingFileEndsBeforeTheBatch)
{
    QTemporaryDir work;
    CurrentFolder cwd(work.path());
    m_app = std::make_unique<CARNwinApp>();
    // The switches come in the opposite order to the test above, so the program must not depend on
    // which of them is first.
    m_app->SetArguments({CString(u"-hide"), CString(u"-simple"), CString(work.filePath(QStringLiteral("gone.xml")))});
    EXPECT_FALSE(m_app->InitInstance());
    // A file that is not there stops the run before a result is written, whereas a file that
    // exists but cannot be read yields a result of Error. A caller can tell the two apart by the
    // presence of FsResult.xml.
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("FsResult.xml"))));
    EXPECT_TRUE(m_boxes.LastText().ToQString().contains(QStringLiteral("gone.xml")));
    EXPECT_EQ(m_app->GetExitCode(), 1);
}

TEST_F(ShellTest, AnUnknownSwitchIsNamedAndNothingIsOpened)
{
    // A good site file after a switch in mixed case: the switch is what
    // failed, and the run ends without reading the file.
    QTemporaryDir work;
    CurrentFolder cwd(work.path());
    const QString site = work.filePath(QStringLiteral("site.xml"));
    // The site file must really be there: if the copy failed, the run could end for lack of a file
    // and the test would prove nothing about the switch.
    ASSERT_TRUE(QFile::copy(
        testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-slope-handover.xml"), site));
    m_app = std::make_unique<CARNwinApp>();
    m_app->SetArguments({CString(u"-hide"), CString(u"-Simple"), CString(site)});
    EXPECT_FALSE(m_app->InitInstance());
    EXPECT_EQ(m_app->GetExitCode(), 1);
    const QString text = m_boxes.LastText().ToQString();
    // The message quotes the switch just as it was typed, capital included. Switches are matched
    // with their case, so -Simple is not -simple.
    EXPECT_TRUE(text.contains(QStringLiteral("'-Simple'"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("site.xml"))) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("FsResult.xml"))));
}

TEST_F(ShellTest, LocalServiceAnswersItsTableAndEndsTheProgram)
{
    QTemporaryDir work;
    CurrentFolder cwd(work.path());
    Start();
    ASSERT_NE(m_app->GetDdeInstance(), 0u);
    // Messages from the start are dropped here, so that the count of zero at the end covers the
    // conversation alone.
    m_boxes.Clear();
    const QString path = DdeSocketPath().ToQString();
    // The socket lies under the fixture's own folder, which keeps the test away from a service
    // that the user may have running.
    EXPECT_TRUE(path.startsWith(m_dir.path()));
    // A second instance cannot listen and runs without the service.
    EXPECT_EQ(StartDdeServer(), 0u);

    QLocalSocket s;
    s.connectToServer(path);
    ASSERT_TRUE(s.waitForConnected(2000));
    // The order of the requests matters from here on: a conversation must be opened with the right
    // service and topic before an item is answered.
    EXPECT_EQ(Transact(s, QStringLiteral("REQUEST DDE_ADVICEITEM_FS")), QStringLiteral("NACK")); // not connected
    EXPECT_EQ(Transact(s, QStringLiteral("CONNECT other topic")), QStringLiteral("NACK"));
    EXPECT_EQ(Transact(s, QStringLiteral("CONNECT TARV DDE topic")), QStringLiteral("ACK"));
    // The advice text can be asked for before the advice loop is started. It is then still the
    // initial value.
    EXPECT_EQ(Transact(s, QStringLiteral("ADVREQ DDE_ADVICEITEM_FS")), QStringLiteral("DATA ADVDATA INITILIZED VALUE"));
    EXPECT_EQ(Transact(s, QStringLiteral("ADVSTART DDE_ADVICEITEM_FS")), QStringLiteral("ACK"));
    // After ADVSTART the first character of the same text has become 0, ADVDATA turning into
    // 0DVDATA, which shows that starting the loop touched the value.
    EXPECT_EQ(Transact(s, QStringLiteral("ADVREQ DDE_ADVICEITEM_FS")), QStringLiteral("DATA 0DVDATA INITILIZED VALUE"));
    EXPECT_EQ(Transact(s, QStringLiteral("REQUEST other item")), QStringLiteral("NACK"));
    // The input screen has nothing to compute.
    EXPECT_EQ(Transact(s, QStringLiteral("REQUEST DDE_ADVICEITEM_FS")), QStringLiteral("DATA Error"));
    // This file is a side effect of the REQUEST just answered, written in the current folder. That
    // is why the test changes the folder before it starts the program.
    EXPECT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral("test_test_test.xml"))));
    EXPECT_EQ(Transact(s, QStringLiteral("POKE DDE_ADVICEITEM_FS 1")), QStringLiteral("ACK"));
    EXPECT_EQ(Transact(s, QStringLiteral("ADVSTOP")), QStringLiteral("ACK"));
    EXPECT_EQ(Transact(s, QStringLiteral("BOGUS")), QStringLiteral("NACK"));
    // Commands are compared whole and with their case.
    SetGenbaModified(TRUE);
    // An unknown command is acknowledged like a known one, so ACK alone proves nothing. The
    // document count checked after the events have run shows that the lower-case text did not end
    // the program.
    EXPECT_EQ(Transact(s, QStringLiteral("EXECUTE dde_endprocess")), QStringLiteral("ACK"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Docs().size(), 1u);
    // Nor is what a countermeasure's works changed.
    Docs()[0]->GetTaisakukou()->SetModified(true);
    // The answer comes back before the program has closed its documents, as the closing is left to
    // the event loop.
    EXPECT_EQ(Transact(s, QStringLiteral("EXECUTE DDE_ENDPROCESS")), QStringLiteral("ACK"));
    // The number of rounds is bounded, so a program that fails to close makes the next check fail
    // and does not hang the test.
    for (int i = 0; i < 20 && !Docs().empty(); ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(Docs().empty());
    // Ending by command drops the modified mark. With the mark still set, closing would have asked
    // whether to save, and nobody would be there to answer.
    EXPECT_FALSE(SiteState().bGenbaModified);
    EXPECT_EQ(m_boxes.Count(), 0); // the modified site was not offered for saving
}

TEST_F(ShellTest, LocalServiceRefusesAPeerOfAnotherUser)
{
    Start();
    const QFileInfo socket(DdeSocketPath().ToQString());
    // Two barriers are tested. This one is the file system: group and others may neither read nor
    // write the socket file. The other is the check of the peer's user id below.
    EXPECT_EQ(socket.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
        QFile::Permissions());
    // The test cannot connect as somebody else, so it shifts the id that the service takes for its
    // owner. The test's own connection then looks like that of another user.
    SetDdeOwnerUid(getuid() + 1);
    QLocalSocket s;
    s.connectToServer(socket.filePath());
    // The connection itself succeeds even for the refused peer; the refusal shows in the empty
    // answer to its first command.
    ASSERT_TRUE(s.waitForConnected(2000));
    EXPECT_EQ(Transact(s, QStringLiteral("CONNECT TARV DDE topic")), QString());
    // The real id is put back before the second connection, which also shows that the service goes
    // on serving its owner after it has refused a peer.
    SetDdeOwnerUid(getuid());
    QLocalSocket ours;
    ours.connectToServer(socket.filePath());
    ASSERT_TRUE(ours.waitForConnected(2000));
    EXPECT_EQ(Transact(ours, QStringLiteral("CONNECT TARV DDE topic")), QStringLiteral("ACK"));
    EXPECT_EQ(Transact(ours, QStringLiteral("DISCONNECT")), QStringLiteral("ACK"));
}

TEST(SafeFileName, NeverASeparatorOrAFolderName)
{
    // Each forbidden character becomes one underscore, so the length is kept: a/b\c turns into
    // a_b_c. The two folder names . and .. are replaced dot by dot, an empty name becomes a single
    // underscore, and three dots stay, being an ordinary name. Different names can end up equal,
    // as a/b and a:b do.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"ケース1", u"ケース1"},
        {u"a/b\\c", u"a_b_c"},
        {u"a:b*c?d\"e<f>g|h", u"a_b_c_d_e_f_g_h"},
        {u".", u"_"},
        {u"..", u"__"},
        {u"", u"_"},
        {u"...", u"..."},
        {u"x\ty", u"x_y"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(arn::TranslateToSafeFileName(CString(in)), CString(out)) << QString::fromUtf16(in).toStdString();
}

// Gives the tests a program folder in which the outside tools are links to one fake. The fake
// notes its arguments in a log, and also whether the files listed in FAKE_CHECK exist while it
// runs.
class HandOverTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QDir(m_dir.path()).mkpath(QStringLiteral("programs/option"));
        m_programs = m_dir.filePath(QStringLiteral("programs"));
        // These are links and not copies, so a test may remove one to make a tool vanish without
        // touching the fake itself.
        QFile::link(QStringLiteral(VELKO_FAKE_PROGRAM), m_programs + QStringLiteral("/tolvaring"));
        QFile::link(QStringLiteral(VELKO_FAKE_PROGRAM), m_programs + QStringLiteral("/option/dfa"));
        COutsideProgram::SetProgramFolder(CString(m_programs));
        m_log = m_dir.filePath(QStringLiteral("fake.log"));
        // The environment is how the fake learns where to write, as a started program inherits it.
        // It has to be set before a command starts a tool.
        qputenv("FAKE_LOG", m_log.toLocal8Bit());
    }
    void TearDown() override
    {
        // Environment and program folder belong to the whole process and would otherwise carry
        // over into the tests that follow.
        qunsetenv("FAKE_LOG");
        qunsetenv("FAKE_CHECK");
        COutsideProgram::SetProgramFolder(CString());
        ShellTest::TearDown();
    }
    // A case with a single-arc slip surface, named name.
    arn::CCase* ArcCase(const CString& name)
    {
        AddShapes();
        // The three values give the slip surface a circle. Without one the liquefaction command
        // refuses the surface, as the refusal test shows.
        static_cast<arn::CSpSlideFace*>(Cl().GetShape(3, 0))->SetOR(25.0, 30.0, 28.0);
        arn::CCase* c = NewCase(CString(u"ケース"), 0, 1, 1);
        c->SetCaseName(name);
        // Messages and dialogs recorded while the case was built are dropped, so that the tests
        // count just what their own command brings up.
        m_boxes.Clear();
        m_modal.clear();
        return c;
    }
    QStringList Log() const
    {
        // The file comes into being when the fake runs. An empty list therefore means that no tool
        // was started, which the refusal test relies on.
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QString m_programs;
    QString m_log;
};

TEST_F(HandOverTest, ToolGetsTheFolderAndTheSafeNameWhileBothFilesExist)
{
    Start();
    ArcCase(CString(u"a/b:c"));
    const QString site = m_dir.filePath(QStringLiteral("site.tv8"));
    SiteState().strGenbaPath = CString(site);
    // The hand-over folder is the site's path without its extension: site.tv8 gives site.
    const QString folder = m_dir.filePath(QStringLiteral("site"));
    const QString xml = folder + QStringLiteral("/a_b_c.xml");
    const QString alq = folder + QStringLiteral("/a_b_c.alq");
    // The paths are separated by newlines. The fake looks for the files during its run, the one
    // moment at which they must be there.
    qputenv("FAKE_CHECK", (xml + QLatin1Char('\n') + alq).toLocal8Bit());
    m_frame->OnLiquefaction();
    // The log is complete and the files are gone as soon as the command returns, so the command
    // waits for the tool to end and removes its files afterwards. The tool gets the translated
    // name a_b_c, not the a/b:c of the case.
    EXPECT_EQ(Log(),
        QStringList({QStringLiteral("arg:-fromarn"), QStringLiteral("arg:") + folder, QStringLiteral("arg:a_b_c"),
            QStringLiteral("exists:1:") + xml, QStringLiteral("exists:1:") + alq}));
    EXPECT_FALSE(QFileInfo::exists(xml));
    EXPECT_FALSE(QFileInfo::exists(alq));
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(COutsideProgram::IsRunning());
}

TEST_F(HandOverTest, RefusalsShowTheirMessageAndWriteNothing)
{
    Start();
    arn::CCase* c = ArcCase(CString(u"ケースA"));
    // The site has no path yet, so there is no folder to hand over in. The tests are made one
    // after the other, and each step below clears the cause of the refusal before it.
    m_frame->OnLiquefaction();
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"このコマンドを実行する前にARNデータを保存してください。"));
    SiteState().strGenbaPath = CString(m_dir.filePath(QStringLiteral("site.tv8")));
    // A slip surface of several segments is not a single arc.
    static_cast<arn::CSpSlideFace*>(Cl().GetShape(3, 0))->SetOR(-9e32, -9e32, -9e32);
    // The slip surface is made active for the case, so that the check for a single arc has a
    // surface to look at.
    c->SetActive(3, 0, true);
    m_frame->OnLiquefaction();
    EXPECT_EQ(m_boxes.LastText(), CString(u"指定すべりの場合は「単円弧」のみ有効です。"));
    // A single arc over a stratum whose cohesion grows with depth.
    static_cast<arn::CSpSlideFace*>(Cl().GetShape(3, 0))->SetOR(25.0, 30.0, 28.0);
    // The circle is back in place, so the stratum is now what stands in the way. The setting lies
    // on the soil property, which the stratum reaches through its property number 0.
    arn::CSpStratum* poly = static_cast<arn::CSpTopograph*>(Cl().GetShape(0, 0))->AddNewStratum();
    poly->SetPropID(0);
    Cl().GetStratumProp(0)->m_bUseCoef = 1;
    m_frame->OnLiquefaction();
    EXPECT_EQ(m_boxes.LastText(), CString(u"「強度増加係数」は非対応のため、地層の設定で解除してください。"));
    // The folder is not even created, so the checks come before anything is written to disk.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("site"))));
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(HandOverTest, AToolThatCannotStartIsAMessageNamingIt)
{
    Start();
    ArcCase(CString(u"ケースA"));
    SiteState().strGenbaPath = CString(m_dir.filePath(QStringLiteral("site.tv8")));
    // Removes the link alone. The name is still expected at this path, which is why the message
    // can give it in full.
    QFile::remove(m_programs + QStringLiteral("/tolvaring"));
    m_frame->OnLiquefaction();
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(m_boxes.LastText().ToQString().contains(m_programs + QStringLiteral("/tolvaring")));
    // Whatever was written for the tool must not stay behind when the tool does not start. The
    // check holds for an empty folder and also for one that does not exist.
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("site"))).isEmpty());
}

TEST_F(HandOverTest, ProjectFilesFollowTheCases)
{
    Start();
    const QString site = m_dir.filePath(QStringLiteral("site.tv8"));
    SiteState().strGenbaPath = CString(site);
    const QDir folder(m_dir.filePath(QStringLiteral("site")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    // Makes a project file of one byte in the site's folder. It returns false when the file cannot
    // be opened or written, so the caller can assert on it.
    auto touch = [&](const QString& name) {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write("p") == 1;
    };
    ASSERT_TRUE(touch(QStringLiteral("a_b.tvlq1")));
    // The first argument selects the action: 2 copies, 0 renames, 1 deletes and 3 follows a Save
    // As. Case names are translated as for the hand-over, so a/b finds a_b.tvlq1.
    m_frame->SyncToolProjectFiles(2, CString(u"a/b"), CString(u"c"));
    EXPECT_TRUE(folder.exists(QStringLiteral("c.tvlq1")));
    m_frame->SyncToolProjectFiles(0, CString(u"c"), CString(u"d"));
    // A rename must leave no file under the old name, or a later case called c would pick up
    // another case's project.
    EXPECT_FALSE(folder.exists(QStringLiteral("c.tvlq1")));
    EXPECT_TRUE(folder.exists(QStringLiteral("d.tvlq1")));
    // Deleting needs just the first name; the second one is empty.
    m_frame->SyncToolProjectFiles(1, CString(u"d"), CString());
    EXPECT_FALSE(folder.exists(QStringLiteral("d.tvlq1")));
    // A copy onto itself keeps the file.
    m_frame->SyncToolProjectFiles(2, CString(u"a/b"), CString(u"a:b"));
    // Both names translate to a_b, so source and target are one file. Clearing the target before
    // copying would destroy the project.
    EXPECT_TRUE(folder.exists(QStringLiteral("a_b.tvlq1")));
    // Save As: the files go along to the new site's folder, however long
    // its path.
    const QString deep = m_dir.filePath(QString(300, u'x').replace(100, 1, u'/').replace(200, 1, u'/'));
    // The two slashes cut the 300 characters into folder names of 100, 99 and 99. Each stays
    // within the usual limit of 255 for a single name, while the whole path is longer than 300.
    ASSERT_TRUE(QDir().mkpath(deep));
    // For a Save As the two strings are the site paths, not case names. The new folder follows
    // from the new path in the same way, new.tv8 giving new.
    m_frame->SyncToolProjectFiles(3, CString(site), CString(deep + QStringLiteral("/new.tv8")));
    EXPECT_TRUE(QFileInfo::exists(deep + QStringLiteral("/new/a_b.tvlq1")));
}

TEST_F(HandOverTest, DeformationAnalysisOnANewAndAnExistingCase)
{
    Start();
    ArcCase(CString(u"ケースA"));
    // Two strata on the case's terrain.
    auto polys = std::make_unique<COwnArray<arn::CSpStratum>>();
    for (int k = 0; k < 2; ++k) {
        Cl().AddNewStratumProp()->m_name = CString(k == 0 ? u"盛土" : u"基盤");
        polys->AddNew()->SetPropID(k);
    }
    // Ownership of the array passes to the terrain, so polys must not be used after this call.
    static_cast<arn::CSpTopograph*>(Cl().GetShape(0, 0))->SetPolyArray(std::move(polys));
    const QString site = m_dir.filePath(QStringLiteral("site.tv8"));
    SiteState().strGenbaPath = CString(site);
    const QString fec = m_dir.filePath(QStringLiteral("fec"));
    const QString xml = fec + QStringLiteral("/velko_common.xml");
    qputenv("FAKE_CHECK", xml.toLocal8Bit());
    // The new-case dialog cancelled brings the list back; then a new case.
    int round = 0;
    CString proposed, allRefused, badRefused;
    // The values start at -1, which no correct run gives, so a script that never reached the grid
    // shows up in the checks.
    int rows = -1, flagsWhileRefused = -1;
    // The script runs for each modal dialog that opens and plays the user. The dialog's template
    // id tells it which one it has in hand.
    m_script = [&](CDialog& d) {
        // The list of existing cases opens first, and its New button leads on to the new-case
        // dialog.
        if (d.GetTemplateId() == CDfaPort2Dlg::IDD) {
            d.SendMessage(WM_COMMAND, CDfaPort2Dlg::IDC_NEW, 0);
        } else if (d.GetTemplateId() == CDfaPortDlg::IDD && round++ == 0) {
            // The counter is raised only when the new-case dialog is up, because the template id
            // is tested before it. The first showing is cancelled and the second is filled in.
            d.EndDialog(IDCANCEL);
        } else {
            CSpread7& grid = static_cast<CDfaPortDlg&>(d).Grid();
            rows = int(grid.GetMaxRows());
            d.GetDlgItemText(CDfaPortDlg::IDC_NAME, proposed);
            // Every stratum an embankment: refused.
            for (long r = 1; r <= rows; ++r)
                arn::SetText(&grid, 1, r, CString(u"1"));
            // A refused OK leaves the dialog open, so the script can go on, read the message and
            // correct the entry within the same dialog.
            d.SendMessage(WM_COMMAND, IDOK, 0);
            allRefused = m_boxes.LastText();
            // The second stratum is taken back to 0, which cures the first refusal. What the next
            // OK runs into is the colon in the name.
            arn::SetText(&grid, 1, 2, CString(u"0"));
            d.SetDlgItemText(CDfaPortDlg::IDC_NAME, CString(u"変形:1"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
            badRefused = m_boxes.LastText();
            // Nothing refused reaches the site's strata.
            flagsWhileRefused = Cl().GetStratumProp(0)->m_bMoridoLayer + Cl().GetStratumProp(1)->m_bMoridoLayer;
            // The blanks around the name are cut off: the log below has the name without them.
            d.SetDlgItemText(CDfaPortDlg::IDC_NAME, CString(u" 変形1 "));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        }
    };
    m_frame->OnDeformation();
    // 1026 is the list and 548 the new-case dialog: list, new case cancelled, list again, new case
    // accepted.
    EXPECT_EQ(m_modal, std::vector<UINT>({1026, 548, 1026, 548}));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(proposed, CString(u"ケースA"));
    EXPECT_EQ(allRefused, CString(u"全ての地層を盛土層とすることはできません。"));
    EXPECT_EQ(badRefused, CString(u"ケース名として使えない文字が含まれています。\n\n\\ / : * ? \" < > | ; ,"));
    // The sum of both flags is 0 after two refused attempts. The flags are taken over with the
    // accepted OK, giving 1 and 0 as entered in the grid.
    EXPECT_EQ(flagsWhileRefused, 0);
    EXPECT_EQ(Cl().GetStratumProp(0)->m_bMoridoLayer, 1);
    EXPECT_EQ(Cl().GetStratumProp(1)->m_bMoridoLayer, 0);
    EXPECT_EQ(Log(),
        QStringList({QStringLiteral("arg:/TARVISCO"), QStringLiteral("arg:変形1"), QStringLiteral("arg:") + xml,
            QStringLiteral("exists:1:") + xml}));

    // An existing case is known by its .fec file in this folder, and the file name without the
    // extension is what the list shows.
    QFile old(fec + QStringLiteral("/旧ケース.fec"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // A folder with the same extension, to show that the list goes by files and not by names
    // alone.
    ASSERT_TRUE(QDir().mkpath(fec + QStringLiteral("/folder.fec")));
    m_modal.clear();
    m_boxes.Clear();
    std::vector<CString> listed;
    CString unselected;
    m_script = [&](CDialog& d) {
        listed = static_cast<CDfaPort2Dlg&>(d).GetNames();
        // Nothing chosen yet: "開く" asks for a choice.
        d.SendMessage(WM_COMMAND, IDOK, 0);
        unselected = m_boxes.LastText();
        // The choice is made in the Qt list itself, as a user's click would make it. After that
        // the same OK that was refused before is accepted.
        testsupport::WindowDriver(d).Window()->findChild<QListWidget*>(QStringLiteral("cases"))->setCurrentRow(0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_frame->OnDeformation();
    EXPECT_EQ(m_modal, std::vector<UINT>({1026}));
    EXPECT_EQ(listed, std::vector<CString>({CString(u"旧ケース")})); // not the folder
    EXPECT_EQ(unselected, CString(u"既存ケースをどれか選択してください。"));
    // The log begins with this second run, so the fake starts its log anew each time. The fourth
    // line is left out because FAKE_CHECK still names the file of the first run. The existing
    // case's own file is handed over in place of velko_common.xml.
    EXPECT_EQ(Log().mid(0, 3),
        QStringList({QStringLiteral("arg:/TARVISCO"), QStringLiteral("arg:旧ケース"),
            QStringLiteral("arg:") + fec + QStringLiteral("/旧ケース.fec")}));
}

TEST(DfaPort2DlgTest, AnEmptyFolderListsNothingAndDeleteRemovesTheEntry)
{
    QTemporaryDir dir;
    CDfaPort2Dlg empty;
    empty.SetData(nullptr, nullptr, CString(dir.path()));
    EXPECT_TRUE(empty.GetNames().empty());
    EXPECT_FALSE(empty.IsExistName(CString(u"a")));

    QFile a(dir.filePath(QStringLiteral("a.fec")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.close();
    CMessageBoxRecorder boxes;
    // The answer has to be queued before DeleteAt, which asks for confirmation and takes it from
    // the recorder.
    boxes.QueueAnswer(IDOK);
    CDfaPort2Dlg list;
    list.SetData(nullptr, nullptr, CString(dir.path()));
    ASSERT_TRUE(list.IsExistName(CString(u"a")));
    // Names are compared with their case, so a and A can be two different cases.
    EXPECT_FALSE(list.IsExistName(CString(u"A")));
    EXPECT_TRUE(list.DeleteAt(0));
    EXPECT_EQ(boxes.LastText(), CString(u"a を削除してもよろしいですか？"));
    // The entry leaves the list at once, without the folder being read again.
    EXPECT_TRUE(list.GetNames().empty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.fec"))));

    // A case whose file cannot be removed (here it became a folder with
    // something in it after the listing) is told and stays listed.
    QFile b(dir.filePath(QStringLiteral("b.fec")));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.close();
    CDfaPort2Dlg kept;
    kept.SetData(nullptr, nullptr, CString(dir.path()));
    ASSERT_EQ(kept.GetNames(), std::vector<CString>({CString(u"b")}));
    // The dialog still lists b from its earlier reading while the disk changes beneath it. A
    // folder that has something in it cannot be removed like a file, so the deletion fails.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("b.fec"))));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b.fec/inner")));
    // One answer is enough: it confirms the question. The text checked below is the message that
    // comes after it.
    boxes.QueueAnswer(IDOK);
    EXPECT_FALSE(kept.DeleteAt(0));
    EXPECT_EQ(boxes.LastText(), CString(u"b を削除できませんでした。"));
    EXPECT_EQ(kept.GetNames(), std::vector<CString>({CString(u"b")}));
    // Names and paths are matching lists: a failed deletion must leave both as they were, or an
    // index would point to another case's file.
    EXPECT_EQ(kept.GetPaths().size(), 1u);
}

namespace {

// A ponding table of one set of common conditions and the section rows
// given, in the folder; run hidden by the program object, which stays for
// the checks. The lines of the result table, none when it was not written.
QStringList RunPondingTable(std::unique_ptr<CARNwinApp>& app, const QTemporaryDir& work, const char* sections)
{
    const QString table = work.filePath(QStringLiteral("table.csv"));
    QFile f(table);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // The table has a heading line and a line of values for the common conditions, then a heading
    // line for the sections. Section rows start on the fourth line, which is why the tests read
    // them from index 3. Empty fields, such as reverse_wl, stand for values not given. max_c is 3
    // here, the cap tested below.
    f.write("objective_fs,depthtype,max_c,reverse_suibotu,reverse_wl,pfs,gamma_t,gamma_sat,tansui_range,tansui_hi,"
            "tansui_low,tansui_pitch,zanryuritu,round_fs,left_x,left_y,right_x,right_y,w_x1,w_y1,w_x2,w_y2\n"
            "1.05,1,3,0,,1.2,18,19,2,,,1,50,1,0,0,60,30,0,2,60,2\n"
            "ground_a_length,ground_a_angle,ground_b_angle,ground_c_angle,slide_a_length,slide_a_angle,"
            "slide_b_angle,slide_c_angle,current,valid,ground_x1,ground_y1,ground_x2,ground_y2,slide_x1,slide_y1,"
            "slide_x2,slide_y2,max_depth\n");
    f.write(sections);
    // The file is closed before the program opens it, so that all rows are on disk.
    f.close();
    // The program object goes to the caller's pointer and outlives this function, since the tests
    // look at its exit code and case data after the run.
    app = std::make_unique<CARNwinApp>();
    app->SetArguments({CString(u"-tsa"), CString(u"-hide"), CString(table)});
    EXPECT_FALSE(app->InitInstance());
    // The result lies beside the table with _result added to its name, so this mode needs no
    // change of the current folder.
    QFile result(work.filePath(QStringLiteral("table_result.csv")));
    if (!result.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(result.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TEST_F(ShellTest, PondingBatchHiddenWritesTheResultTableAndDetails)
{
    QTemporaryDir work;
    const QStringList lines = RunPondingTable(m_app, work,
        "10,-2.5,0,1,2,3,4,5,1,1,20,10,40,25,25,2,45,15,-9999\n"
        "1,1,1,1,1,1,1,1,0,0,20,10,40,25,25,2,45,15,0\n");
    EXPECT_EQ(m_app->GetExitCode(), 0);
    // Three heading and condition lines and one line per section, the section that is not valid
    // included.
    ASSERT_EQ(lines.size(), 5);
    const QStringList first = lines[3].split(u',');
    // The 19 columns of the section come first, index 0 to 18, and nine result columns follow,
    // index 19 to 27.
    ASSERT_EQ(first.size(), 28);
    EXPECT_EQ(first[18], QString()); // max_depth -9999
    EXPECT_EQ(first[20], QStringLiteral("3")); // c capped by max_c
    // The name is built from the eight lengths and angles, each times ten with its sign and three
    // digits: 10 gives +100, -2.5 gives -025 and 1 gives +010.
    EXPECT_EQ(first[27], QStringLiteral("+100-025+000+010+020+030+040+050.csv"));
    // This row has valid 0 and is passed over without failing the run. Ten commas at the end mean
    // that max_depth and the nine result columns are empty.
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(",,,,,,,,,,")));
    // The strength found is the batch case's back-calculated set; the soil
    // keeps its own values.
    ASSERT_EQ(Cl().GetCFSize(), 1);
    const arn::SCF& strength = *Cl().GetCF(0);
    EXPECT_EQ(strength.m_c, 3.0);
    // The table holds a rounded number, so the comparison allows a relative error and not a fixed
    // one.
    EXPECT_NEAR(strength.m_phi, first[22].toDouble(), 1e-4 * strength.m_phi); // six digits
    ASSERT_EQ(strength.m_cases.size(), 1u);
    EXPECT_EQ(strength.m_cases[0], CString(u"仮想湛水地すべり"));
    // Compared with a newly made property: the batch must not write the strength it found into the
    // soil.
    EXPECT_EQ(Cl().GetStratumProp(0)->m_c, arn::CStratumProp().m_c);
    QFile detail(work.filePath(QStringLiteral("table_result/+100-025+000+010+020+030+040+050.csv")));
    ASSERT_TRUE(detail.open(QIODevice::ReadOnly));
    const QStringList steps = QString::fromUtf8(detail.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The heading, at least one step up and at least one step down. The checks below read the
    // first and the last step.
    ASSERT_GE(steps.size(), 3);
    EXPECT_EQ(steps[0], QStringLiteral("status,wl,fs,pr,R,D"));
    // The water level starts at 0 on the way up and comes back to 0 on the way down, so the steps
    // cover a full rise and fall.
    EXPECT_TRUE(steps[1].startsWith(QStringLiteral("UP,0,")));
    EXPECT_TRUE(steps.last().startsWith(QStringLiteral("DN,0,")));
}

TEST_F(ShellTest, PondingBatchRefusesASectionWhoseStrengthIsNoSoils)
{
    // The second section's slip line runs above its terrain: it has no
    // depth, so no cohesion. The third one is a sliver 5 cm deep on an
    // almost flat ground: its cohesion alone holds it beyond the target
    // factor, so the angle of friction found is negative.
    QTemporaryDir work;
    m_boxes.Clear();
    const QStringList lines = RunPondingTable(m_app, work,
        "1,0,0,0,0,0,0,0,1,1,20,10,40,25,25,2,45,15,0\n"
        "2,0,0,0,0,0,0,0,0,1,20,10,40,25,20,12,40,27,0\n"
        "3,0,0,0,0,0,0,0,0,1,5,0.1,55,0.2,5,0.05,55,0.15,0\n");
    // The run did not finish: the status says so and each message names
    // its row.
    EXPECT_EQ(m_app->GetExitCode(), 1);
    // One message for each refused section and none for the first. A refusal does not stop the
    // run, as the third section is still reached after the second.
    ASSERT_EQ(m_boxes.Count(), 2);
    const QString table = work.filePath(QStringLiteral("table.csv"));
    const QString noDepth = m_boxes.Entries()[0].text.ToQString(), negative = m_boxes.Entries()[1].text.ToQString();
    EXPECT_EQ(noDepth,
        table
            + QStringLiteral(" の 2 番目の断面: 目標安全率を満たす強度が求められないため、この断面は計算できません。"));
    // The digits after the minus sign depend on the calculation, so the text is checked up to the
    // sign and from the degree mark on.
    EXPECT_TRUE(negative.startsWith(table + QStringLiteral(" の 3 番目の断面: 求めた強度 c = 0.100、φ = -")))
        << negative.toStdString();
    EXPECT_TRUE(negative.endsWith(QStringLiteral("° は土質として成り立たないため、この断面は計算できません。")))
        << negative.toStdString();
    // The first section has its results; the refused ones none.
    ASSERT_EQ(lines.size(), 6);
    const QStringList first = lines[3].split(u',');
    ASSERT_EQ(first.size(), 28);
    // Column 22 is the angle of friction found, so it must lie between 0 and 90 degrees for a real
    // soil.
    EXPECT_GT(first[22].toDouble(), 0.0);
    EXPECT_LT(first[22].toDouble(), 90.0);
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(",,,,,,,,,,")));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral(",,,,,,,,,,")));
}

TEST_F(ShellTest, SimpleHiddenBatchOnCommonTerrainDataWritesItsSafetyFactor)
{
    QTemporaryDir work;
    CurrentFolder cwd(work.path());
    Start();
    // A computable section: one soil under the terrain, a circle through it.
    arn::CShape* terrain = Cl().CreateShape(0, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {40.0, 20.0}, {60.0, 20.0}})
        terrain->Add(x, y);
    arn::CStratumProp* prop = Cl().AddNewStratumProp();
    prop->m_name = CString(u"砂質土");
    prop->m_c = 10.0;
    prop->m_phi = 25.0;
    auto polys = std::make_unique<COwnArray<arn::CSpStratum>>();
    arn::CSpStratum* soil = polys->AddNew();
    // The stratum follows the terrain line and is closed 10 below it at both ends, so the circle
    // has soil all along its way.
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {40.0, 20.0}, {60.0, 20.0}, {60.0, -10.0}, {0.0, -10.0}})
        soil->Add(x, y);
    // The property just added is the last one, so its number is the count less one.
    soil->SetPropID(Cl().GetStratumPropSize() - 1);
    static_cast<arn::CSpTopograph*>(terrain)->SetPolyArray(std::move(polys));
    auto* slip = static_cast<arn::CSpSlideFace*>(Cl().CreateShape(3, CString(u"すべり")));
    slip->Add(14.0, 0.0);
    slip->Add(46.0, 20.0);
    slip->SetOR(14.0, 40.0, 40.0);
    NewCase(CString(u"ケース1"), 0, 1, 0);
    // The factor is computed directly first, without a batch. The test then demands the very same
    // text from the batch, which also proves that export and reading back lose nothing that
    // matters to the result.
    const QString expected = m_app->WriteFsResult(CString(u"direct.xml")).ToQString();
    ASSERT_NE(expected, QStringLiteral("Error"));
    const QString site = work.filePath(QStringLiteral("site.xml"));
    ASSERT_TRUE(m_app->ExportCommonData(CString(site), FALSE));
    // The first program is ended and destroyed before a second one is made.
    m_app->ExitInstance();
    m_app.reset();
    // A result file from the first program could otherwise pass for the one the batch has to
    // write.
    QFile::remove(work.filePath(QStringLiteral("FsResult.xml")));

    m_app = std::make_unique<CARNwinApp>();
    m_app->SetArguments({CString(u"-simple"), CString(u"-hide"), CString(site)});
    EXPECT_FALSE(m_app->InitInstance());
    EXPECT_EQ(SafetyFactorIn(work.filePath(QStringLiteral("FsResult.xml"))), expected);
    EXPECT_EQ(m_app->GetRunMode(), 1);
}

TEST_F(ShellTest, SimpleBatchGivesTheFactorOfTheDesignatedSlipCalculation)
{
    // planar_slip.xml: c = 10 and no friction over a plane slip, Fs = 10/9
    // by hand; arc_slip.xml: a circle through a c-phi soil under water.
    const std::pair<const char*, int> fixtures[] = {{"planar_slip.xml", 0}, {"arc_slip.xml", 1}};
    for (const auto& [name, waterItem] : fixtures) {
        QTemporaryDir work;
        CurrentFolder cwd(work.path());
        m_modal.clear();
        // Started without -hide, the program stays open with the data it read, so the same section
        // can be computed a second time below.
        Start({CString(u"-simple"), CString(testsupport::DataDir() + QStringLiteral("/common-terrain/") + name)});
        EXPECT_EQ(m_app->GetExitCode(), 0) << name;
        EXPECT_TRUE(m_modal.empty()) << name;
        const QString batch = SafetyFactorIn(work.filePath(QStringLiteral("FsResult.xml")));
        // The same section as a case of its own, computed by the view's
        // designated-slip command with the batch's formula.
        arn::CCase* c = NewCase(CString(u"指定すべり"), 0, 1, waterItem);
        ASSERT_NE(c, nullptr);
        // The formula has to be the batch's own: another one would give a different factor for the
        // same section.
        c->SetSikiSelect(arn::CCase::kModifiedFelleniusRoad);
        CCalcReverseDlg designated;
        designated.SetCases({c}, &Cl());
        designated.Calculate();
        CString expected;
        // Formatted to three decimals like the batch's result, so the two can be compared as text.
        // The plane slip gives 10/9, hence 1.111.
        expected.Format(u"%.3lf", c->m_Fs[0]);
        EXPECT_EQ(batch, expected.ToQString()) << name;
        if (waterItem == 0) {
            EXPECT_EQ(batch, QStringLiteral("1.111"));
        }
        m_app->ExitInstance();
        m_app.reset();
        // Windows marked for later deletion are normally removed by the event loop, which does not
        // run here. They are deleted now, before the next round builds a new program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The site's state is global and outlives the program object, so it is reset by hand for
        // the second fixture.
        SiteState() = CSiteState();
    }
}

TEST(HandOverFill, TheLinesTheArcCaseUsesGoOverNumberedWithTheirValidPoints)
{
    arn::CCase c;
    arn::CArcCase arc;
    arn::CRepeatList list;
    // Two pass lines and one not-line are defined, but just the second pass line is switched on in
    // the arc case further down. Definition and use are kept apart: the list holds the lines and
    // the case says which of them count.
    list.AddPassLine();
    list.AddPassLine();
    list.AddNotLine();
    list.SetPassCondition(0);
    arn::CShape& line = static_cast<arn::CArcNotLine*>(list.GetSettingObjectPtr(3, 1))->GetShape();
    line.Add(1, 2);
    // A point without coordinates between two good ones. It is dropped in the transfer, so three
    // points become two and the second has x = 3.
    line.Add(std::make_unique<arn::CDPoint>());
    line.Add(3, 4);
    arc.SetActive(3, 1, true);
    CQrCmnTransfer t;
    handover::FillRepeated(t, c, arc, &list);
    const CQrCmnArcNotLine& pass = t.m_arcSetA.m_passLine;
    EXPECT_EQ(pass.m_nFlag, 0);
    ASSERT_EQ(pass.m_aLine.GetSize(), 1);
    EXPECT_EQ(pass.m_aLine.GetAt(0)->m_strName, CString(u"1"));
    ASSERT_EQ(pass.m_aLine.GetAt(0)->m_aVertex.GetSize(), 2);
    EXPECT_EQ(pass.m_aLine.GetAt(0)->m_aVertex.GetAt(1)->m_dX, 3.0);
    // The not-line was defined but never made active, so it does not go over.
    EXPECT_EQ(t.m_arcSetA.m_notLine.m_aLine.GetSize(), 0);
    EXPECT_TRUE(t.m_arcSetA.m_aNotPass.empty());

    // The strata no circle may pass: a flag per stratum the arc case keeps.
    arc.SetActive(2, 2, true);
    // Index 0 is switched on and off again. It keeps its place with a 0, and the highest index
    // touched, 2, sets the length: 0, 0, 1.
    arc.SetActive(2, 0, true);
    arc.SetActive(2, 0, false);
    CQrCmnTransfer strata;
    handover::FillRepeated(strata, c, arc, &list);
    EXPECT_EQ(strata.m_arcSetA.m_aNotPass, (std::vector<uint32_t> {0, 0, 1}));
}

TEST(HandOverFill, TheRangesOfTheCircleEndsGoOverAsTheTwoEffectiveRanges)
{
    struct Row
    {
        double left, right, bottom, top;
        int useX, useY;
    };
    // -9e32 marks a bound that is not given. One given bound is enough to switch its range on: in
    // the last row left = 10 sets the first range and top = 8 the second.
    for (const Row& r : {Row {-9e32, -9e32, -9e32, -9e32, 0, 0}, Row {10, 50, -9e32, -9e32, 1, 0},
             Row {-9e32, -9e32, 2, 8, 0, 1}, Row {10, -9e32, -9e32, 8, 1, 1}}) {
        arn::CCase c;
        arn::CArcCase arc;
        arn::CRepeatList list;
        arc.GetKey().m_rangeLeft = r.left;
        arc.GetKey().m_rangeRight = r.right;
        arc.GetKey().m_rangeBottom = r.bottom;
        arc.GetKey().m_rangeTop = r.top;
        CQrCmnTransfer t;
        handover::FillRepeated(t, c, arc, &list);
        EXPECT_EQ(t.m_arcSetA.m_nUseRange1, r.useX) << r.left;
        EXPECT_EQ(t.m_arcSetA.m_nUseRange2, r.useY) << r.bottom;
        // A bound that is not given goes over unchanged as -9e32, so the receiver can see which
        // side is open.
        EXPECT_EQ(t.m_arcSetA.m_dRange2From, r.bottom);
        EXPECT_EQ(t.m_arcSetA.m_dRange2To, r.top);
    }
}

TEST(HandOverFill, TheDenominatorFlagIsSetWhenTheCasePutsPrOverTheSum)
{
    for (int bunbo : {0, 1}) {
        arn::CCase c;
        c.SetIsBunbo(bunbo);
        CQrCmnTransfer designated;
        handover::FillDesignated(designated, c, 10, 20, 15);
        // The two flags run in opposite directions: 0 in the case becomes 1 in the transfer and 1
        // becomes 0. Both ways of filling must agree on this.
        EXPECT_EQ(designated.m_jouken.m_nBunbo, bunbo == 0 ? 1 : 0);
        arn::CArcCase arc;
        CQrCmnTransfer repeated;
        // The repeat list may be null, in which case the conditions and the key are still filled
        // in.
        handover::FillRepeated(repeated, c, arc, nullptr);
        EXPECT_EQ(repeated.m_jouken.m_nBunbo, bunbo == 0 ? 1 : 0);
    }
}

// The tool shows the circles the user's filters keep: every filter of the
// key goes into the hand-over file, each with its bounds, and so do both
// exclusions.
TEST(HandOverFill, EveryDisplayFilterOfTheKeyGoesIntoTheFile)
{
    arn::CCase c;
    arn::CArcCase arc;
    // A reference into the arc case, so the values set here, and those changed near the end, are
    // what FillRepeated reads.
    arn::CRepeateKey& key = arc.GetKey();
    key.m_bFilter = 1;
    key.m_fsMin = 0.8;
    key.m_fsMax = 1.5;
    key.m_bFilterPr = 1;
    key.m_prMin = 10;
    key.m_prMax = 200;
    key.m_bFilterT = 1;
    key.m_tMin = 50;
    key.m_tMax = 900;
    key.m_bFilterDepth = 1;
    key.m_depthMin = 1.5;
    key.m_depthMax = 6;
    key.m_bNoOverhang = 1;
    key.m_bNoAbnormal = 1;
    CQrCmnTransfer t;
    handover::FillRepeated(t, c, arc, nullptr);
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("case.qrt")));
    // The transfer goes through a file and back, so the test covers what the tool will really read
    // and not just the object in memory.
    ASSERT_TRUE(t.Save(path));
    CQrCmnTransfer back;
    ASSERT_TRUE(back.Open(path));
    const CQrCmnRepKey& k = back.m_repKeyA;
    const struct
    {
        // The filter's place in the file: 0 for the factor, 2 for Pr, 3 for T and 4 for the depth.
        // Place 1 gets nothing from the key and is checked to be off below.
        int filter;
        double lower, upper;
    } rows[] = {{0, 0.8, 1.5}, {2, 10, 200}, {3, 50, 900}, {4, 1.5, 6}};
    for (const auto& r : rows) {
        EXPECT_EQ(k.m_nSwitch[r.filter][0], 1) << r.filter;
        EXPECT_EQ(k.m_nSwitch[r.filter][1], 0) << r.filter; // the key's bounds are inclusive
        // Compared exactly: the bounds must come through writing and reading without being
        // rounded.
        EXPECT_EQ(k.m_dBound[r.filter][0], r.lower) << r.filter;
        EXPECT_EQ(k.m_dBound[r.filter][1], r.upper) << r.filter;
    }
    EXPECT_EQ(k.m_nSwitch[1][0], 0);
    EXPECT_EQ(k.m_nExcludeOverhang, 1);
    EXPECT_EQ(k.m_nExcludeAbnormal, 1);
    // Switched off, they go over off.
    key.m_bFilterT = 0;
    key.m_bNoOverhang = 0;
    CQrCmnTransfer off;
    handover::FillRepeated(off, c, arc, nullptr);
    EXPECT_EQ(off.m_repKeyA.m_nSwitch[3][0], 0);
    EXPECT_EQ(off.m_repKeyA.m_nExcludeOverhang, 0);
    // The second exclusion was left on and stays on, so the two are independent of each other.
    EXPECT_EQ(off.m_repKeyA.m_nExcludeAbnormal, 1);
}
