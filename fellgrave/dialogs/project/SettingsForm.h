#pragma once
// The mappings and checks of the settings dialogs, apart from any window:
// the text height in millimetres, the backup interval choices, the drawing
// sizes of the countermeasure sections and the building standards' options.
#include "framework/String.h"

class CDataRefArchOption;

// The program keeps the text height in hundredths of a millimetre.
double AdjustDrawToMm(int adjustDraw);
int MmToAdjustDraw(double mm);
// The list row of a backup interval code (10, 20, 30, 60 分); a code
// outside them shows 30 分, the interval the program then uses.
int BackupChoiceOfCode(int code);
// A drawing size must be a whole number of points, at least 1.
bool IsDrawSizeValid(int points);
// The message for an option the dialogs must refuse; empty when it can be
// taken.
CString CheckArchCsb(const CDataRefArchOption& option);
CString CheckArchTauL(const CDataRefArchOption& option);
