#pragma once
// CProgressCtrl: a progress bar with a range and a position. The position is
// set directly or by the bar's messages (PBM_SETPOS, 1026: wParam is the new
// position; PBM_SETRANGE, PBM_SETRANGE32, PBM_GETPOS) and kept inside the
// range; the state is kept here and a widget peer shows it.
#include "framework/Wnd.h"

class CProgressCtrl : public CWnd
{
public:
    CProgressCtrl() = default;

    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    // Returns the previous position.
    int SetPos(int pos);
    int GetPos() const { return m_pos; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Called after every change of range or position; the peer shows it.
    virtual void OnStateChanged();

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};
