/*
 * Counts nested CWaitCursor objects in one global depth and calls the installed handler when that
 * depth leaves zero or returns to it.
 */
#include "framework/WaitCursor.h"

namespace {

CWaitCursor::Handler& TheHandler()
{
    static CWaitCursor::Handler handler;
    return handler;
}

int g_depth = 0;

} // namespace

CWaitCursor::CWaitCursor()
{
    if (g_depth++ == 0 && TheHandler())
        TheHandler()(true);
}

CWaitCursor::~CWaitCursor()
{
    if (--g_depth == 0 && TheHandler())
        TheHandler()(false);
}

void CWaitCursor::Restore()
{
    // Leaves the depth alone, so the closing false still comes from the last destructor.
    if (TheHandler())
        TheHandler()(true);
}

CWaitCursor::Handler CWaitCursor::SetHandler(Handler handler)
{
    Handler previous = std::move(TheHandler());
    TheHandler() = std::move(handler);
    return previous;
}

int CWaitCursor::Depth() { return g_depth; }
