#pragma once
// What the judgement-conditions dialog decides: the water-level and
// depth-limit texts from the surface the point counts from, which controls
// a terrain model enables, the check before a point is left, and the texts
// of the corrected-N formula.
#include "framework/String.h"

class CPrmAnapack;
class CPrmSoil;

namespace judgecond {

struct SurfaceTexts
{
    CString water; // 5379
    CString waterOther; // 5380
    CString limitSurface; // 5391
    double limit = 0; // 5019
    CString limitOther; // 5383
};
// designated: the depth-limit box is checked; defaultDepth the standard's.
SurfaceTexts MakeTexts(CPrmAnapack& point, bool designated, double defaultDepth);

struct Enabling
{
    bool deduction = false; // 5375, 5372, 5376
    bool inspectSurface = false; // 5373
    bool addedGround = false; // 5370, 5387
    bool topLoad = false; // 5382, 5377
    bool depthEditable = false; // 5019
    bool otherSurface = false; // 5380, 5383 shown
};
Enabling EnablingFor(int model, bool topLoad, bool designated);

// "(加算高：1.500 m)", or "(加算高：--- m)" without fill.
CString AddedHeightLabel(const CPrmSoil& fill);

// The refusal before the point is left (empty when it may be); focusId
// the control that takes the focus (0 none).
CString CheckConditions(CPrmAnapack& point, int& focusId);

struct NaTexts
{
    CString formula; // 5333, the fines correction's
    CString gravel; // 5334, the gravel's by its mean grain size
    CString first; // 5335
    CString second; // 5336
    CString note; // 5337
    bool noteShown = false;
};
// byClass: the choice by soil class (else by D50).
NaTexts MakeNaTexts(int type, bool byClass);

} // namespace judgecond
