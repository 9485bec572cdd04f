#pragma once
// The lines a report of the slope program lays for a case until its own
// tables take their place: the calculation method and the result of each
// state, and the frame of the case's section.
#include "framework/String.h"

class CPrnARN;

namespace casememo {

// "常時　Fs = 1.234　Pr = 56.78" (state 0) or "地震時　..." (1); "未計算"
// without a result.
CString ResultLine(double fs, double pr, int state);
// The method and both states' results of the report's case, or those given.
void PrintResultLines(CPrnARN& report);
void PrintResultLines(CPrnARN& report, const double fs[2], const double pr[2]);
// The one result line of a state.
void PrintStateLine(CPrnARN& report, int state);
// The frame the case's section is drawn into, on a portrait or landscape
// page.
void PrintSectionFrame(CPrnARN& report, bool landscape);
// The name of that frame.
const char16_t* SectionFrameName();

} // namespace casememo
