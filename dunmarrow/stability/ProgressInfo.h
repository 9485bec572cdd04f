#pragma once
// CProgressInfo: the progress of a long calculation as the progress window
// shows it: two text lines, a step count and a cancel request that the window
// sets. The controls are the window's; they are pointed at, never owned, and
// a copy points at the same controls.
#include "framework/String.h"

class CWnd;
class CProgressCtrl;

class CProgressInfo
{
public:
    int stepCount = 0;
    int stepDone = 0;
    CString text1;
    CString text2;
    int cancel = 0;
    CWnd* text1Ctrl = nullptr;
    CWnd* text2Ctrl = nullptr;
    CProgressCtrl* progressCtrl = nullptr;

    CProgressInfo() = default;

    void Init() { *this = CProgressInfo(); }
    // Shows the texts and the bar position, then lets the window process its
    // waiting messages (repaint, the cancel button).
    void UpdateProgress();
};
