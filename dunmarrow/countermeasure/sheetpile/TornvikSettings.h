#pragma once
// Where the beam program of the sheet-pile design lives, where it works and
// how long it may take. The program is Tornvik/Tornvik beside the core
// library; the working folder is per user, under the user's application data
// folder. Tests set their own.
#include "framework/String.h"

struct TornvikSettings
{
    CString program; // absolute path
    CString workFolder;
    int timeoutMs = 60000;
};

// The settings in force; empty fields take their defaults when read.
TornvikSettings& CurrentTornvikSettings();
CString TornvikProgram();
CString TornvikWorkFolder();
