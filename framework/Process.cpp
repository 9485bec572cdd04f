/*
 * Starts a program directly through QProcess, waits for its end and reports outcome and exit code.
 * The result begins as FailedToStart with exit code -1, so an early return reports that unless it
 * sets an outcome first. RunProcessAndWait blocks its thread under a time limit; RunProgramAndWait
 * has no limit and handles events meanwhile if there is an application object.
 */
#include "framework/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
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
    // The limit counts for the start and again for the run, so the call can take up to about twice
    // timeoutMs.
    if (!process.waitForStarted(timeoutMs))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits until the kill has taken effect, so the QProcess is not destroyed with its program
        // still running; exitCode stays -1.
        process.waitForFinished(-1);
        result.outcome = ProcessRunResult::TimedOut;
        return result;
    }
    result.exitCode = process.exitCode();
    result.outcome
        = process.exitStatus() == QProcess::NormalExit ? ProcessRunResult::Finished : ProcessRunResult::Crashed;
    return result;
}

ProcessRunResult RunProgramAndWait(
    const CString& program, const CStringArray& arguments, const std::function<void()>& started)
{
    ProcessRunResult result;
    const QString path = program;
    if (!QDir::isAbsolutePath(path))
        return result;
    QStringList args;
    for (int i = 0; i < arguments.GetSize(); ++i)
        args << arguments.GetAt(i).ToQString();
    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return result;
    if (started)
        started();
    // Repaint requests are served while the program runs; clicks and keys
    // wait until it has ended.
    if (QCoreApplication::instance()) {
        // Waits in slices of 50 ms with events handled in between. The state is tested first
        // because the end may be noticed during event handling, after which waitForFinished
        // returns false.
        while (process.state() != QProcess::NotRunning && !process.waitForFinished(50))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        process.waitForFinished(-1);
    }
    result.exitCode = process.exitCode();
    result.outcome
        = process.exitStatus() == QProcess::NormalExit ? ProcessRunResult::Finished : ProcessRunResult::Crashed;
    return result;
}
