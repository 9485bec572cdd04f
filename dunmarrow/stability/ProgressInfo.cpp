/*
 * Copies the stored texts and step count to the window's controls, setting a text only when it
 * differs, then pumps messages so that a cancel click gets through during a calculation.
 */
#include "stability/ProgressInfo.h"

#include "framework/ProgressCtrl.h"
#include "geometry/CommonFunc.h"

void CProgressInfo::UpdateProgress()
{
    bool repaint = false;
    if (text1Ctrl && text1Ctrl->GetSafeHwnd() && text1Ctrl->GetWindowText() != text1) {
        text1Ctrl->SetWindowText(text1);
        repaint = true;
    }
    if (text2Ctrl && text2Ctrl->GetSafeHwnd() && text2Ctrl->GetWindowText() != text2) {
        text2Ctrl->SetWindowText(text2);
        repaint = true;
    }
    if (stepCount > 0 && progressCtrl && progressCtrl->GetSafeHwnd()) {
        int lo = 0, hi = 0;
        progressCtrl->GetRange(lo, hi);
        // Multiplying before dividing keeps the fraction: range 0 to 100 at step 1 of 3 gives 33.
        const int pos = (hi - lo) * stepDone / stepCount + lo;
        progressCtrl->SendMessage(PBM_SETPOS, WPARAM(pos));
    }
    if (text2Ctrl && repaint && text2Ctrl->GetParent())
        text2Ctrl->GetParent()->Invalidate(TRUE);
    DispatchWaitingMessages();
}
