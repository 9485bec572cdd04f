#pragma once
// Runs one of the outside programs the slope program hands a case to (the
// liquefaction tool, the deformation analysis) and waits for its end. The
// program gets its arguments as a list, never through a shell. While it
// runs the main window is hidden and a local event loop waits without a
// time-out; commands of the frame and the local service are refused until
// it has ended.
#include "framework/String.h"

#include <QStringList>

class CWnd;

class COutsideProgram
{
public:
    // The folder the outside programs are looked up in: the program's own
    // unless set (tests set a folder of stand-ins).
    static CString ProgramFolder();
    static void SetProgramFolder(const CString& folder);
    // The full path of a program in that folder ("option/dfa").
    static CString ProgramPath(const CString& relative);

    // False, with nothing waited for, when the program could not be started.
    static bool Run(const CString& program, const QStringList& arguments, CWnd* mainWindow);
    static bool IsRunning();
    // "プログラム「path」を起動できませんでした。"
    static CString StartFailedMessage(const CString& program);
};
