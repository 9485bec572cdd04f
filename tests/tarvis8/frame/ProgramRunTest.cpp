// The slope program itself, started as another program starts it: from a
// folder of its own (so that its settings folder is a fresh one), in a
// scratch current folder, with a scratch profile and runtime folder and no
// screen anybody looks at.
#include "FsResultFile.h"
#include "app/DdeServer.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct ProgramRun
{
    bool finished = false;
    int status = -1;
    QString errors;
};

class ProgramRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QDir root(m_dir.path());
        for (const char* sub : {"program", "work", "config", "runtime"})
            ASSERT_TRUE(root.mkpath(QLatin1String(sub)));
        QFile::setPermissions(Path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A hard link (the program finds its folder through the link's
        // target when it is a symbolic one); a copy where links fail.
        m_program = Path("program") + QStringLiteral("/tarvis8");
        if (::link(VELKO_TARVIS8_PROGRAM, QFile::encodeName(m_program).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VELKO_TARVIS8_PROGRAM), m_program));
        }
    }

    QString Path(const char* sub) const { return m_dir.filePath(QLatin1String(sub)); }
    QString SystemData(const char* name) const
    {
        return Path("program") + QStringLiteral("/SystemData/") + QLatin1String(name);
    }

    // Without a display the run has neither a display nor a platform set.
    void Start(QProcess& process, const QStringList& arguments, bool display = true) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QLatin1String(name));
        }
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(Path("work"));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(m_program, arguments);
    }

    // Runs the program to its end; a run that has not ended in a minute is
    // one that waits for somebody.
    ProgramRun Run(const QStringList& arguments, bool display = true) const
    {
        QProcess process;
        Start(process, arguments, display);
        ProgramRun run;
        run.finished = process.waitForFinished(60000);
        if (!run.finished) {
            process.kill();
            process.waitForFinished();
        }
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }
    // Starts the program, reaches its service and ends it through it.
    void ServeAndEnd(const QStringList& switches) const
    {
        SCOPED_TRACE(switches.join(u' ').toStdString());
        QProcess process;
        Start(process, switches);
        ASSERT_TRUE(process.waitForStarted(10000));
        // The service listens once the start is through: a start that showed a
        // message would still be waiting for its OK.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", Path("runtime").toLocal8Bit());
        const QString socket = DdeSocketPath().ToQString();
        if (runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime);
        QLocalSocket s;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && process.state() == QProcess::Running) {
            s.connectToServer(socket);
            if (s.waitForConnected(200))
                break;
            process.waitForFinished(200);
        }
        ASSERT_EQ(s.state(), QLocalSocket::ConnectedState) << process.readAllStandardError().toStdString();
        for (const char* line : {"CONNECT TARV DDE topic\n", "EXECUTE DDE_ENDPROCESS\n"}) {
            s.write(line);
            s.flush();
            ASSERT_TRUE(s.waitForReadyRead(10000));
            EXPECT_EQ(s.readLine().trimmed(), QByteArray("ACK"));
        }
        // The service closes the main window as its menu's exit does.
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        EXPECT_FALSE(errors.contains(QStringLiteral("[Tarvisco"))) << errors.toStdString();
        EXPECT_TRUE(QFile::exists(SystemData("arnHan.sti")));
    }

    QString SafetyFactor() const { return SafetyFactorIn(Path("work") + QStringLiteral("/FsResult.xml")); }

    QTemporaryDir m_dir;
    QString m_program;
};

QString Fixture(const char* name)
{
    return testsupport::DataDir() + QStringLiteral("/common-terrain/") + QLatin1String(name);
}

} // namespace

TEST_F(ProgramRunTest, SimpleRunOnAFreshInstallWritesTheFactorAndEnds)
{
    // One soil with c = 10 kN/m2 and no friction above a plane slip from
    // (10, 0) to (40, 10): the mass is the triangle (10,0), (30,10), (40,10)
    // of 50 m2 under 18 kN/m3, the slip L = sqrt(1000) long with
    // sin(a) = 10 / L, so Fs = c L / (W sin(a)) = 10 * 1000 / (18 * 50 * 10).
    for (const QStringList& switches :
        {QStringList {QStringLiteral("-simple")}, QStringList {QStringLiteral("-simple"), QStringLiteral("-hide")}}) {
        QFile::remove(Path("work") + QStringLiteral("/FsResult.xml"));
        const ProgramRun run = Run(switches + QStringList {Fixture("planar_slip.xml")});
        ASSERT_TRUE(run.finished) << switches.join(u' ').toStdString();
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_EQ(SafetyFactor(), QStringLiteral("1.111"));
        // No message: neither a missing settings file nor anything else.
        EXPECT_FALSE(run.errors.contains(QStringLiteral("[Tarvisco"))) << run.errors.toStdString();
    }
    // The settings files were made with their defaults on the way.
    EXPECT_TRUE(QFile::exists(SystemData("SystemData.pxm")));
    EXPECT_TRUE(QFile::exists(SystemData("arnHan.sti")));
}

TEST_F(ProgramRunTest, AHiddenBatchWithoutADisplayTakesItsFileFromTheFolderItWasStartedIn)
{
    // A first run leaves the program's profile; its last folder is then
    // another one, which the frame moves to when it starts.
    ASSERT_EQ(Run({QStringLiteral("-simple"), QStringLiteral("-hide"), Fixture("planar_slip.xml")}).status, 0);
    QFile::remove(Path("work") + QStringLiteral("/FsResult.xml"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("elsewhere")));
    QStringList profiles;
    QDirIterator it(Path("config"), {QStringLiteral("*.conf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        profiles << it.next();
    ASSERT_EQ(profiles.size(), 1) << profiles.join(u' ').toStdString();
    {
        QSettings profile(profiles[0], QSettings::IniFormat);
        profile.setValue(QStringLiteral("Tarvisco_Info/LasDirectry"), Path("elsewhere"));
    }
    ASSERT_TRUE(QFile::copy(Fixture("planar_slip.xml"), Path("work") + QStringLiteral("/rel.xml")));

    // Hidden and without a display, the relative name is the start folder's
    // and the result is written there (the factor as in the first test).
    const ProgramRun run = Run({QStringLiteral("-hide"), QStringLiteral("-simple"), QStringLiteral("rel.xml")}, false);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(SafetyFactor(), QStringLiteral("1.111"));
    EXPECT_FALSE(QFile::exists(Path("elsewhere") + QStringLiteral("/FsResult.xml")));
    EXPECT_FALSE(QFile::exists(Path("program") + QStringLiteral("/FsResult.xml")));
}

TEST_F(ProgramRunTest, ABatchWithoutAFactorFailsWithItsMessageAndNoWindow)
{
    QFile whole(Fixture("planar_slip.xml"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString damaged = Path("work") + QStringLiteral("/damaged.xml");
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(900)); // ends inside the vertex list
    cut.close();
    struct Case
    {
        QString file;
        const char* result;
        const char16_t* message;
    };
    const Case cases[] = {
        {damaged, "Error", u"damaged.xml の安全率を計算できませんでした。"},
        // The project's own section has no slip surface.
        {Fixture("section.xml"), "Error", u"ｹｰｽ ”入力画面” はｽﾗｲｽを作成することが出来ません。"},
        {Path("work") + QStringLiteral("/gone.xml"), "(no file)", u"gone.xml を開くことができません。"},
    };
    for (const Case& c : cases) {
        QFile::remove(Path("work") + QStringLiteral("/FsResult.xml"));
        QElapsedTimer timer;
        timer.start();
        const ProgramRun run = Run({QStringLiteral("-simple"), c.file});
        ASSERT_TRUE(run.finished) << c.file.toStdString();
        EXPECT_LT(timer.elapsed(), 30000);
        EXPECT_EQ(run.status, 1) << c.file.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf16(c.message))) << run.errors.toStdString();
        EXPECT_EQ(SafetyFactor(), QLatin1String(c.result)) << c.file.toStdString();
    }
    // A ponding table that cannot be read.
    const ProgramRun tsa = Run({QStringLiteral("-tsa"), QStringLiteral("-hide"), Path("work")});
    ASSERT_TRUE(tsa.finished);
    EXPECT_EQ(tsa.status, 1);
    EXPECT_TRUE(tsa.errors.contains(QStringLiteral("を読み込めませんでした"))) << tsa.errors.toStdString();
}

TEST_F(ProgramRunTest, TheProgramEndsWithItsMainWindow)
{
    // Shown or hidden, the started program serves until told to end.
    for (const QStringList& switches : {QStringList {}, QStringList {QStringLiteral("-hide")}})
        ServeAndEnd(switches);
}

TEST_F(ProgramRunTest, AHiddenProgramWhoseFileCannotBeOpenedEndsAfterItsMessage)
{
    // The file is a site to open, and there is none.
    QElapsedTimer timer;
    timer.start();
    const ProgramRun run = Run({QStringLiteral("-hide"), Path("work") + QStringLiteral("/gone.tv8")});
    ASSERT_TRUE(run.finished);
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("を開くことができません"))) << run.errors.toStdString();
    // "-Simple" is neither spelling of a switch: it is what the run names
    // when it ends, not the file after it.
    const ProgramRun mixed
        = Run({QStringLiteral("-hide"), QStringLiteral("-Simple"), Path("work") + QStringLiteral("/gone.tv8")});
    ASSERT_TRUE(mixed.finished);
    EXPECT_NE(mixed.status, 0);
    EXPECT_TRUE(mixed.errors.contains(QStringLiteral("'-Simple'"))) << mixed.errors.toStdString();
    EXPECT_FALSE(mixed.errors.contains(QStringLiteral("gone.tv8"))) << mixed.errors.toStdString();
}
