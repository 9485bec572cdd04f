#pragma once
// What the sheet-pile result shows of its checks, without a window: the
// comparison sign between a value and its allowable value and the colour of
// the judgement.
#include "framework/String.h"
#include "framework/Types.h"

// "≦" when the check passed, "＞" when it failed; empty when the value or
// the allowable value is blank.
CString ArwCompareMark(double value, double allowed, int ok);
// Blue for a passed check, red otherwise.
COLORREF ArwJudgeColour(int ok);
