#pragma once
// Starting another program and waiting for it: never through a shell, with
// an absolute program path, no arguments and a given current folder.
#include "framework/String.h"

struct ProcessRunResult
{
    enum Outcome { Finished, FailedToStart, TimedOut, Crashed };
    Outcome outcome = FailedToStart;
    int exitCode = -1;
};

// Runs the program in workDir and waits up to timeoutMs; a program still
// running then is killed. A relative program path is refused.
ProcessRunResult RunProcessAndWait(const CString& program, const CString& workDir, int timeoutMs);
