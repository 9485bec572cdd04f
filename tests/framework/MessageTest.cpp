/*
 * Covers the framework parts that stand in for Windows services: message boxes, window messages,
 * stored settings, dates, and basic window and progress bar state. Frame logs the messages its
 * handlers receive, which lets the window tests tell a send, handled at once, from a post, held
 * until DispatchPostedMessages runs.
 */
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/Time.h"
#include "framework/ProgressCtrl.h"
#include "framework/Wnd.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QSettings>
#include <gtest/gtest.h>

TEST(MessageBox, RecorderKeepsTextsAndAnswersFromItsScript)
{
    CMessageBoxRecorder rec;
    rec.QueueAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox(CString(u"保存しますか？"), MB_YESNO), IDNO);
    // The single queued answer is used up by now, so the box answers with its default button: the
    // second one here, No, and OK for the next box.
    EXPECT_EQ(AfxMessageBox(CString(u"続けますか？"), MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox(CString(u"完了"), MB_OK), IDOK);
    ASSERT_EQ(rec.Count(), 3);
    EXPECT_TRUE(rec.Entries()[0].text == CString(u"保存しますか？"));
    EXPECT_TRUE(rec.LastText() == CString(u"完了"));
}

namespace {
class Frame : public CWnd
{
public:
    std::vector<std::pair<UINT, WPARAM>> seen;
    Frame()
    {
        // Each handler keeps its own copy of the id but points back to this object, so a Frame
        // must stay where it was built. Only 0x800C answers 1, which shows that SendMessage
        // returns the handler's result.
        for (UINT m : {0x800Bu, 0x800Cu, 0x800Du})
            SetMessageHandler(m, [this, m](WPARAM w, LPARAM) -> LRESULT {
                seen.emplace_back(m, w);
                return m == 0x800C ? 1 : 0;
            });
    }
};
} // namespace

TEST(Wnd, SendRunsNowPostWaitsForTheMessagePump)
{
    Frame frame;
    EXPECT_EQ(frame.SendMessage(0x800C, 3), 1);
    EXPECT_EQ(frame.SendMessage(0x9999), 0) << "an unbound message answers 0";
    frame.PostMessage(0x800B, 10);
    frame.PostMessage(0x800D);
    // Only the sent 0x800C is logged so far: 0x9999 has no handler, and the two posts are still
    // waiting.
    EXPECT_EQ(frame.seen.size(), 1u);
    DispatchPostedMessages();
    ASSERT_EQ(frame.seen.size(), 3u);
    EXPECT_EQ(frame.seen[1], (std::pair<UINT, WPARAM>(0x800B, 10)));
    EXPECT_EQ(frame.seen[2].first, 0x800Du);
}

// There is no value to compare; a failure would show as a crash or a memory checker's report.
TEST(Wnd, MessagesForADestroyedWindowAreDropped)
{
    auto frame = std::make_unique<Frame>();
    frame->PostMessage(0x800B, 1);
    frame.reset();
    DispatchPostedMessages(); // must not touch the freed window
    SUCCEED();
}

TEST(Profile, KeepsValuesUnderTheProgramsKey)
{
    QTemporaryDir dir;
    // Must come before the first access to the settings, since QSettings objects that already
    // exist keep their old path. Where native settings are files, this keeps the test out of the
    // user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"ZEDAROVIDO"));
    EXPECT_EQ(CProfile::GetProfileInt(CString(u"Settings"), CString(u"Backup"), 5), 5);
    EXPECT_TRUE(CProfile::WriteProfileInt(CString(u"Settings"), CString(u"Backup"), 10));
    EXPECT_TRUE(CProfile::WriteProfileString(CString(u"Settings"), CString(u"Path"), CString(u"C:\\地図")));
    // The default is still 5, so reading 10 proves that the stored value wins.
    EXPECT_EQ(CProfile::GetProfileInt(CString(u"Settings"), CString(u"Backup"), 5), 10);
    EXPECT_TRUE(CProfile::GetProfileString(CString(u"Settings"), CString(u"Path")) == CString(u"C:\\地図"));
}

TEST(Time, LocalFieldsAndDateParsing)
{
    const CTime t(2024, 3, 5, 9, 30, 0);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetHour(), 9);
    EXPECT_EQ(t.Format(u"%Y/%m/%d %H:%M").ToUtf8(), "2024/03/05 09:30");
    // Noon at UTC+9 is 03:00 UTC, so the count is 3 * 3600 = 10800 seconds.
    EXPECT_EQ(CTime(1970, 1, 1, 12, 0, 0).GetTime(), 3 * 3600) << "Asia/Tokyo is UTC+9";

    struct Case
    {
        const char16_t* text;
        bool ok;
        int y, m, d;
    };
    // Slash, hyphen, comma, spaces and the Japanese date characters separate the fields; dots or
    // no separator at all are refused. 2024/2/30 has a valid form but names a day that does not
    // exist.
    const Case cases[] = {
        {u"2024/3/5", true, 2024, 3, 5},
        {u"2024-03-05", true, 2024, 3, 5},
        {u"2024,3,5", true, 2024, 3, 5},
        {u"2024  3  5", true, 2024, 3, 5},
        {u"2024年3月5日", true, 2024, 3, 5},
        {u"2024/2/30", false, 0, 0, 0},
        {u"20240305", false, 0, 0, 0},
        {u"2024.3.5", false, 0, 0, 0},
        {u"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        COleDateTime d;
        EXPECT_EQ(d.ParseDateTime(CString(c.text)), c.ok) << CString(c.text).ToUtf8();
        if (c.ok) {
            EXPECT_EQ(d.GetYear(), c.y);
            EXPECT_EQ(d.GetMonth(), c.m);
            EXPECT_EQ(d.GetDay(), c.d);
        }
    }
    COleDateTime withTime;
    ASSERT_TRUE(withTime.ParseDateTime(CString(u"1970/1/1 03:15")));
    EXPECT_EQ(withTime.GetHour(), 3);
    EXPECT_EQ(withTime.GetMinute(), 15);
}

TEST(WindowState, TextParentAndRepaintAreKept)
{
    CWnd parent, child;
    EXPECT_NE(child.GetSafeHwnd(), nullptr);
    EXPECT_EQ(child.GetParent(), nullptr);
    child.SetParent(&parent);
    EXPECT_EQ(child.GetParent(), &parent);
    child.SetWindowText(CString(u"計算中"));
    EXPECT_EQ(child.GetWindowText(), CString(u"計算中"));
    parent.Invalidate();
    EXPECT_EQ(parent.GetInvalidateCount(), 1);
}

TEST(WindowState, ProgressBarTakesItsPositionByMessageInsideItsRange)
{
    CProgressCtrl bar;
    int lo = -1, hi = -1;
    bar.GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    bar.SendMessage(1026, 30);
    EXPECT_EQ(bar.GetPos(), 30);
    // A new range pulls the position inside it at once: 30 becomes 20.
    bar.SetRange(10, 20);
    EXPECT_EQ(bar.GetPos(), 20);
    // The message answers with the previous position, 20, while the requested 5 is raised to the
    // lower limit 10.
    EXPECT_EQ(bar.SendMessage(PBM_SETPOS, 5), 20);
    EXPECT_EQ(bar.GetPos(), 10);
}
