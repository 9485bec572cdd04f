#pragma once
// Starting another program and waiting for it: never through a shell, with
// an absolute program path, no arguments and a given current folder.
#include "framework/Array.h"
#include "framework/String.h"

#include <functional>

struct ProcessRunResult
{
    enum Outcome { Finished, FailedToStart, TimedOut, Crashed };
    Outcome outcome = FailedToStart;
    int exitCode = -1;
};

// Runs the program in workDir and waits up to timeoutMs; a program still
// running then is killed. A relative program path is refused.
ProcessRunResult RunProcessAndWait(const CString& program, const CString& workDir, int timeoutMs);

// Runs the program with these arguments in the current folder and waits,
// without a time limit, until it ends. started runs once the program is
// running. While it waits, windows repaint but take no input. A relative
// program path is refused.
ProcessRunResult RunProgramAndWait(
    const CString& program, const CStringArray& arguments, const std::function<void()>& started);
