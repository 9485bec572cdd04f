#pragma once
// The main function of a benchmark of a program's dialogs: an application
// on the offscreen platform (unless another is named), whose messages go to
// the error stream, since nobody is at the screen.
#include "framework/MessageBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUnattendedRun(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
