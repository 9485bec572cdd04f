#pragma once
// CProgressCtrl: a progress bar with a range and a position. The position is
// set directly or by the bar's set-position message; the state is kept here
// and a widget peer shows it.
#include "framework/Wnd.h"

constexpr UINT PBM_SETPOS = 0x0400 + 2; // 1026: wParam is the new position

class CProgressCtrl : public CWnd
{
public:
    CProgressCtrl() = default;

    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Returns the previous position. The position is kept inside the range.
    int SetPos(int pos);
    int GetPos() const { return m_pos; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Called after every change of range or position; a widget peer shows it.
    virtual void OnStateChanged() { }

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};
