#pragma once
// The site state of the slope program, one for the whole process: the site
// file's path, whether the site was edited, whether closing a case asks
// first, and the site-file version last read.
#include "framework/String.h"
#include "framework/Types.h"

struct CSiteState
{
    CString strGenbaPath; // empty for an untitled site
    bool bGenbaModified = false;
    int bDirectOpen = 0;
    bool bCaseCloseChecks = false;
    int nDocVersion = 464;
    int nLastReadVersion = 464;
    CString strCadParamPath;
    // The name of a case whose deletion is still to be finished.
    CString strDeletedCaseName;
    // Mouse input on the input screen.
    bool bMouseInput = false;
    int nBoringStartup = 0;
    // Stratum names drawn in the section.
    // The file last dropped on the main window.
    CString strDroppedPath;
    // The MS-DOS data file last read or written.
    CString strDosFilePath;
    // The folder a report (PDF or Word) was last saved in this session.
    CString strReportFolder;
};

CSiteState& SiteState();

// Stores the low byte of the argument as the site-modified flag.
void SetGenbaModified(BOOL modified);
