#include "common/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

QString DataDir() { return QStringLiteral(VELKO_TEST_DATA_DIR); }

QByteArray ReadData(const QString& relativePath)
{
    QFile f(DataDir() + QLatin1Char('/') + relativePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output, QString* error, int timeoutMs)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *error = program + QStringLiteral(" is not installed: run scripts/install-deps.sh");
        return false;
    }
    QProcess p;
    p.start(path, arguments);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") + QString::fromUtf8(p.readAllStandardError());
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

QByteArray Hex(const char* pairs)
{
    QByteArray compact(pairs);
    compact.replace(' ', "");
    return QByteArray::fromHex(compact);
}

} // namespace testsupport
