#include "framework/Beep.h"

namespace {
std::function<void(UINT)>& Handler()
{
    static std::function<void(UINT)> handler;
    return handler;
}
} // namespace

std::function<void(UINT)> SetBeepHandler(std::function<void(UINT)> handler)
{
    std::function<void(UINT)> previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

BOOL MessageBeep(UINT type)
{
    if (Handler())
        Handler()(type);
    return TRUE;
}
