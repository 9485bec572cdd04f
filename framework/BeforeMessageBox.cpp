/*
 * Keeps one pending action for the process; each object saves the one before it and restores it
 * when destroyed, so lifetimes must nest.
 */
#include "framework/BeforeMessageBox.h"

#include <utility>

namespace {

std::function<void()>& Pending()
{
    static std::function<void()> action;
    return action;
}

} // namespace

CBeforeMessageBox::CBeforeMessageBox(std::function<void()> action)
    : m_previous(std::move(Pending()))
{
    Pending() = std::move(action);
}

CBeforeMessageBox::~CBeforeMessageBox() { Pending() = std::move(m_previous); }

void CBeforeMessageBox::RunPending()
{
    if (!Pending())
        return;
    const std::function<void()> action = std::move(Pending());
    // Cleared before the call, so a message box shown by the action finds nothing pending.
    Pending() = nullptr;
    action();
}
