/*
 * Lets fuzz targets run program code that wants an application object, dialogs and files, without
 * a window or a user. Setup does its work once and installs handlers that stay for the process;
 * ChooseFile then changes the file dialog's answer between inputs. The functions share one State,
 * whose scratch folder holds both the written inputs and the settings.
 */
#include "FuzzSupport.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "model/settings/SystemConfig.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace fuzz {

namespace {

struct State
{
    bool ready = false;
    std::unique_ptr<QGuiApplication> app; // only when no driver made one
    QTemporaryDir scratch;
    QString chosen;
};

State& Get()
{
    static State state;
    return state;
}

} // namespace

void Setup()
{
    State& s = Get();
    if (s.ready)
        return;
    s.ready = true;
    if (!QCoreApplication::instance()) {
        // Qt picks the platform when the application is constructed, so this has to be set first;
        // a value from outside wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("TZ"))
            qputenv("TZ", "Asia/Tokyo");
        // Qt keeps references to argc and argv for the application's lifetime, so they must
        // outlive this call.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        s.app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Settings go to the scratch folder, never to the user's own.
    SystemConfig::SetSystemDataDir(CString(s.scratch.path()));
    // Boxes are answered quietly: millions of inputs must not print a text each.
    SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
    SetFileDialogHandler([](const FileDialogRequest&, CString& path) {
        // Looked up at each call, so a later ChooseFile takes effect without a new handler.
        if (Get().chosen.isEmpty())
            return int(IDCANCEL);
        path = CString(Get().chosen);
        return int(IDOK);
    });
}

QString ScratchDir() { return Get().scratch.path(); }

QString DataDir() { return QStringLiteral(VELKO_FUZZ_DATA_DIR); }

QString WriteInput(const uint8_t* data, size_t size, const QString& name)
{
    const QString path = QDir(Get().scratch.path()).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

QString WriteShapefile(const uint8_t* data, size_t size, const QString& base)
{
    if (size < 8)
        return QString();
    uint32_t lengths[2];
    std::memcpy(lengths, data, 8);
    size_t at = 8;
    QString shp;
    const char* exts[3] = {".shp", ".shx", ".dbf"};
    for (int i = 0; i < 3; ++i) {
        const size_t left = size - at;
        // A claimed length is cut to what is left: 20 bytes with lengths 5 and 100 give files of
        // 5, 7 and 0 bytes.
        const size_t n = i < 2 ? std::min<size_t>(lengths[i], left) : left;
        const QString path = WriteInput(data + at, n, base + QString::fromLatin1(exts[i]));
        if (i == 0)
            shp = path;
        at += n;
    }
    return shp;
}

void ChooseFile(const QString& path) { Get().chosen = path; }

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace fuzz
