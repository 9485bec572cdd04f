/*
 * Keeps the range and position of a progress bar and tells its peer after each change. Messages
 * and direct calls meet in SetRange and SetPos, which clamp the position before calling
 * OnStateChanged.
 */
#include "framework/ProgressCtrl.h"

#include "framework/WndPeer.h"

#include <algorithm>

void CProgressCtrl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // std::clamp needs its lower bound first, so a reversed range is put in order: with 100 to 0,
    // a position of 120 becomes 100.
    m_pos = std::clamp(m_pos, std::min(lower, upper), std::max(lower, upper));
    OnStateChanged();
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

int CProgressCtrl::SetPos(int pos)
{
    const int old = m_pos;
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    OnStateChanged();
    return old;
}

void CProgressCtrl::OnStateChanged()
{
    if (GetPeer())
        GetPeer()->ValueChanged();
}

LRESULT CProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PBM_SETPOS:
        return SetPos(static_cast<int>(static_cast<LPARAM>(wParam)));
    case PBM_SETRANGE: {
        // Taken before SetRange overwrites the limits.
        const LRESULT previous = MAKELPARAM(m_lower, m_upper);
        // Each 16-bit half is read as signed, so 0xFFFF means -1.
        SetRange(short(LOWORD(uintptr_t(lParam))), short(HIWORD(uintptr_t(lParam))));
        return previous;
    }
    case PBM_SETRANGE32: {
        const LRESULT previous = MAKELPARAM(m_lower, m_upper);
        SetRange(int(static_cast<LPARAM>(wParam)), int(lParam));
        return previous;
    }
    case PBM_GETPOS:
        return m_pos;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
