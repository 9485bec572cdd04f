#pragma once
// The slope program's site file as the CAD-file import library reads it for
// the liquefaction tool: one ordinary case of the site with its terrain,
// the site's stratum lines, its water level and the stratum polygons of
// its terrain with their soil constants.
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>
#include <vector>

// The case record: the drawing range of the site and whether the site is
// set to SI units.
struct tagTARVINCASEPAC
{
    CString name;
    double xMin = -9e32;
    double xMax = -9e32;
    double yMax = -9e32;
    double yMin = -9e32;
    int bSI = 0;
};

// The soil constants of one stratum polygon (layer 6).
struct tagTARVINTISO
{
    CString name;
    CString geology;
    COLORREF color = 0xFFFFFF;
    double gammaSat = -9e32;
    double gammaT = -9e32;
    double phi = -9e32;
    double c = -9e32;
};

// Picks one of the site's ordinary cases by name: index in, the site's
// active case (0-based among them); out, the chosen one. False: cancelled.
using TarvInCaseChooser = std::function<bool(const std::vector<CString>& names, int& index)>;
// Returns the chooser it replaces. Without one the site's active case is
// taken.
TarvInCaseChooser V_TarvIn_SetCaseChooser(TarvInCaseChooser chooser);

// Asks for a site file (starting in the folder), reads it and takes the
// case the user chooses. 0 when cancelled, or when the file cannot be read
// (then with a message).
int V_TarvIn_OpenSelect(const CString& folder);
// Reads the site file at the path and takes the ordinary case at the
// 0-based position (-1: the chooser's, or the site's active case).
int V_TarvIn_ReadSite(const CString& path, int casePosition);
// The record of the case taken.
void V_TarvIn_GetCasePac(tagTARVINCASEPAC* pac);
// The soil constants of stratum polygon v of layer 6.
void V_TarvIn_GetTisoProperty(tagTARVINTISO* prop, int v);
