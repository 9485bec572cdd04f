#pragma once
// CBeforeMessageBox: while it lives, its action runs once, just before the
// next message box is shown. A window that says work is under way goes
// before a box that says how the work ended, so the two never stand side by
// side.
#include <functional>

class CBeforeMessageBox
{
public:
    explicit CBeforeMessageBox(std::function<void()> action);
    ~CBeforeMessageBox();
    CBeforeMessageBox(const CBeforeMessageBox&) = delete;
    CBeforeMessageBox& operator=(const CBeforeMessageBox&) = delete;

    // Runs the pending action, if any, and forgets it (the message boxes
    // call it before they show).
    static void RunPending();

private:
    std::function<void()> m_previous;
};
