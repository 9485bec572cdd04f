#include "framework/Process.h"

#include <QDir>
#include <QProcess>

ProcessRunResult RunProcessAndWait(const CString& program, const CString& workDir, int timeoutMs)
{
    ProcessRunResult result;
    const QString path = program;
    if (!QDir::isAbsolutePath(path))
        return result;
    QProcess process;
    process.setProgram(path);
    process.setArguments({});
    process.setWorkingDirectory(workDir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(timeoutMs))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        result.outcome = ProcessRunResult::TimedOut;
        return result;
    }
    result.exitCode = process.exitCode();
    result.outcome
        = process.exitStatus() == QProcess::NormalExit ? ProcessRunResult::Finished : ProcessRunResult::Crashed;
    return result;
}
