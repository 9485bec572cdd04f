// Windows without a widget: state, reflection and routing of notifications,
// timers, and the progress bar's messages.
#include "framework/ProgressCtrl.h"
#include "framework/Wnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(WndState, WithoutAPeerOnlyTheStateChanges)
{
    CWnd wnd;
    // The style lacks WS_VISIBLE, so the window starts hidden.
    wnd.Create(nullptr, u"進捗", WS_CHILD, CRect(0, 0, 40, 20), nullptr, 7);
    EXPECT_TRUE(wnd.GetWindowText() == CString(u"進捗"));
    wnd.SetWindowText(CString(u"完了"));
    EXPECT_TRUE(wnd.GetWindowText() == CString(u"完了"));
    EXPECT_FALSE(wnd.IsWindowVisible());
    // ShowWindow answers whether the window was visible before the call, hence false although it
    // now shows.
    EXPECT_FALSE(wnd.ShowWindow(SW_SHOW));
    EXPECT_TRUE(wnd.IsWindowVisible());
    // EnableWindow answers whether the window was disabled before: false here, true on the next
    // call.
    EXPECT_FALSE(wnd.EnableWindow(FALSE));
    EXPECT_FALSE(wnd.IsWindowEnabled());
    EXPECT_TRUE(wnd.EnableWindow(TRUE)) << "reports that it was disabled";
    wnd.SendMessage(WM_SETREDRAW, 0, 0);
    EXPECT_FALSE(wnd.IsRedrawOn());
    wnd.Invalidate();
    wnd.InvalidateRect(nullptr);
    // Both calls count although redraw is off, and they are not merged into one.
    EXPECT_EQ(wnd.GetInvalidateCount(), 2);
    wnd.SetRedraw(TRUE);
    EXPECT_TRUE(wnd.IsRedrawOn());
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 40, 20));
}

TEST(WndState, ProgressBarKeepsItsPositionInsideItsRange)
{
    CProgressCtrl bar;
    bar.SetRange(0, 1000);
    EXPECT_EQ(bar.SendMessage(PBM_SETPOS, 501, 0), 0) << "answers the previous position";
    EXPECT_EQ(bar.SendMessage(1026, 500, 0), 501) << "message 1026 is PBM_SETPOS";
    EXPECT_EQ(bar.GetPos(), 500);
    bar.SetPos(5000);
    EXPECT_EQ(bar.GetPos(), 1000);
    bar.SetRange32(10, 20);
    // Narrowing the range moves the position as well: 1000 lies above 20 and is pulled down to it.
    EXPECT_EQ(bar.GetPos(), 20);
    int lo = 0, hi = 0;
    bar.GetRange(lo, hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
}

namespace {

constexpr int kEdit = 1001;

// Keeps a reference to the log it is given, so the log's owner must outlive the control.
class Control : public CWnd
{
public:
    Control(std::vector<std::string>& log, BOOL consume)
    {
        // The return value decides the routing: TRUE keeps the notification here, FALSE lets it go
        // on to the parent.
        SetReflectHandlerEx(EN_KILLFOCUS, [&log, consume] {
            log.push_back("control");
            return consume;
        });
    }
};

class Parent : public CWnd
{
public:
    std::vector<std::string> log;
    Parent()
    {
        SetCommandHandler(
            kEdit, [this] { log.push_back("parent"); }, EN_KILLFOCUS);
        // Registered by number, while the test posts ID_FILE_PRINT, so the two values must stay
        // equal.
        SetCommandHandler(0xE107, [this] { log.push_back("print"); });
    }
};

} // namespace

TEST(WndState, ANotificationReachesTheControlFirstThenItsParentUnlessTaken)
{
    struct Case
    {
        BOOL consume;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case {FALSE, {"control", "parent"}}, Case {TRUE, {"control"}}}) {
        // Declared before the control, so that it is destroyed after it and the log reference
        // stays valid.
        Parent parent;
        Control control(parent.log, c.consume);
        control.Create(nullptr, u"", WS_CHILD, CRect(), &parent, kEdit);
        // The low word carries the control's id and the high word the notification code; the
        // parent gets the message and has to offer it to the control first.
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(kEdit, EN_KILLFOCUS), reinterpret_cast<LPARAM>(&control));
        EXPECT_EQ(parent.log, c.expected);
        EXPECT_EQ(parent.GetDlgItem(kEdit), &control);
    }
}

TEST(WndState, APostedCommandReachesItsHandlerAndNotADestroyedWindow)
{
    auto parent = std::make_unique<Parent>();
    parent->PostMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    DispatchPostedMessages();
    EXPECT_EQ(parent->log, std::vector<std::string> {"print"});
    parent->PostMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    // The window goes while its message is still queued, so the next dispatch must drop that
    // message and not call into freed memory.
    parent.reset();
    DispatchPostedMessages(); // nothing left to reach
}

namespace {
class Ticker : public CWnd
{
public:
    int ticks = 0;
    void OnTimer(UINT_PTR id) override
    {
        // Kills the timer from inside its own callback, so the dispatching code must cope with a
        // timer that disappears during its tick.
        if (++ticks == 3)
            KillTimer(id);
    }
};

// Dispatches without sleeping until the time is up; timer ticks are delivered by the same call as
// posted messages.
void Pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        DispatchPostedMessages();
}
} // namespace

TEST(WndState, ATimerStopsWhenKilledAndWithItsWindow)
{
    Ticker ticker;
    ASSERT_EQ(ticker.SetTimer(5, 1), 5u);
    QElapsedTimer t;
    t.start();
    // The limit of 2000 ms turns a timer that never ticks into a failed assertion instead of an
    // endless loop.
    while (ticker.ticks < 3 && t.elapsed() < 2000)
        DispatchPostedMessages();
    ASSERT_EQ(ticker.ticks, 3);
    // About twenty more intervals of 1 ms, time enough for a timer that is still alive to show
    // itself.
    Pump(20);
    EXPECT_EQ(ticker.ticks, 3) << "no tick after KillTimer";

    auto gone = std::make_unique<Ticker>();
    gone->SetTimer(1, 1);
    gone.reset();
    Pump(10); // a timer of a destroyed window never fires
}
