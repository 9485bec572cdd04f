/*
 * Sends each beep to a single process-wide handler; with none installed the beep is silent and
 * still returns TRUE.
 */
#include "framework/Beep.h"

namespace {
std::function<void(UINT)>& BeepHandler()
{
    static std::function<void(UINT)> handler;
    return handler;
}
} // namespace

std::function<void(UINT)> SetBeepHandler(std::function<void(UINT)> handler)
{
    std::function<void(UINT)> previous = std::move(BeepHandler());
    BeepHandler() = std::move(handler);
    return previous;
}

BOOL MessageBeep(UINT type)
{
    if (BeepHandler())
        BeepHandler()(type);
    return TRUE;
}
