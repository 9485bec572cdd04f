#pragma once
// CWaitCursor: shows the busy cursor while it lives. The programs install a
// handler that sets the application's override cursor; without one (tests,
// batch runs) nothing is shown, but the nesting depth is still counted.
#include <functional>

class CWaitCursor
{
public:
    // Called with true when the first cursor of a nesting begins, with
    // false when the last one ends.
    using Handler = std::function<void(bool busy)>;

    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows the cursor again after a message box took it away.
    void Restore();

    // Installs a handler and returns the previous one.
    static Handler SetHandler(Handler handler);
    static int Depth();
};
