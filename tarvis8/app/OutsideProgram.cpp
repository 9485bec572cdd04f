/*
 * Starts a program, hides the main window and waits in a local event loop until the program ends.
 * RunningCount is raised meanwhile, which is what IsRunning reports.
 */
#include "app/OutsideProgram.h"

#include "framework/Wnd.h"
#include "outside/arninput/PathHelpers.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>

namespace {

CString& FolderOverride()
{
    static CString folder;
    return folder;
}

int& RunningCount()
{
    // A count, not a flag, so that nested runs stay reported until the last one ends.
    static int count = 0;
    return count;
}

} // namespace

CString COutsideProgram::ProgramFolder()
{
    return FolderOverride().IsEmpty() ? arn::GetAppPathFolder() : FolderOverride();
}

void COutsideProgram::SetProgramFolder(const CString& folder) { FolderOverride() = folder; }

CString COutsideProgram::ProgramPath(const CString& relative)
{
    return CString(QDir(ProgramFolder().ToQString()).filePath(relative.ToQString()));
}

bool COutsideProgram::IsRunning() { return RunningCount() > 0; }

CString COutsideProgram::StartFailedMessage(const CString& program)
{
    CString text;
    text.Format(u"プログラム「%s」を起動できませんでした。", program);
    return text;
}

bool COutsideProgram::Run(const CString& program, const QStringList& arguments, CWnd* mainWindow)
{
    QProcess process;
    process.setProgram(program.ToQString());
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    ++RunningCount();
    // ShowWindow returns the earlier visibility, so a window already hidden stays hidden
    // afterwards.
    const BOOL wasVisible = mainWindow ? mainWindow->ShowWindow(SW_HIDE) : FALSE;
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // Tested again after connecting: a finished signal sent earlier would be missed and the
        // loop would never quit.
        if (process.state() != QProcess::NotRunning)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    --RunningCount();
    if (mainWindow && wasVisible)
        mainWindow->ShowWindow(SW_SHOW);
    return true;
}
