#pragma once
// CMtdDepthCheck: what the improvement depth dialog's OK demands of the
// selected countermeasure before it closes: an analysis point, a depth that
// the FL values set or whose top lies above its bottom, and the
// countermeasure's own check at the point; and the note it shows when the
// depth holds resistance ratios typed by hand.
#include "framework/String.h"

class CPrmAnapack;
class CPrmMeasure;

class CMtdDepthCheck
{
public:
    // False with the message when OK is refused. point: the countermeasure's
    // analysis point, null when it is not found (then only the order of the
    // typed depths is checked).
    static bool Check(const CPrmMeasure& measure, CPrmAnapack* point, CString& message);
    // The note on hand-entered resistance ratios in the words of the design
    // standard; empty when the depth holds none.
    static CString InputRLNote(const CPrmMeasure& measure, CPrmAnapack* point, int standardType);
    static CString InputRLText(int standardType);
};
