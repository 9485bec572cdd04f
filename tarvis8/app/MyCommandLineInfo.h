#pragma once
// CMyCommandLineInfo: the program's command line: the framework's file
// argument and splash flag, the batch mode switches (simple, gis, tsa), the
// hidden run and the batch mode's input file. Only "-" marks a switch, so
// that an absolute path (it begins with "/") is a file.
#include "framework/ui/doc/WinApp.h"

#include <vector>

class CMyCommandLineInfo : public CCommandLineInfo
{
public:
    enum RunMode { kInteractive = 0, kSimple = 1, kGis = 2, kTsa = 3 };

    void ParseParam(const CString& param, BOOL flag, BOOL last) override;
    // Every argument in turn, "-" switches without their dash.
    void ParseArguments(const std::vector<CString>& args);

    BOOL m_bShowSplash = TRUE;
    int m_nRunMode = kInteractive;
    int m_bHide = 0;
    CString m_strBatchArg;
    // The first switch that is none of the above (a mixed-case spelling
    // among them), with its dash; empty when every switch is known.
    CString m_strUnknownSwitch;
};

// Whether the command line asks for a hidden run while no display is set
// (DISPLAY, WAYLAND_DISPLAY) and no platform is chosen (QT_QPA_PLATFORM):
// such a run shows no window, so it needs none to start.
bool IsHiddenRunWithoutDisplay(const std::vector<CString>& args);
