// The validating field: its check of an entry by mode, decimals and range,
// the byte room for typing and pasting, and the focus-loss check in a
// dialog (one message per bad entry, none when the user cancels).
#include "common/WindowDriver.h"
#include "framework/Beep.h"
#include "framework/Clipboard.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/ExpEdit.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

constexpr int IDC_VALUE = 1001;
constexpr int IDC_OTHER = 1002;

// The second edit gives the focus somewhere to go, since leaving the first one sets off its check.
// The cancel button is needed because moving the focus to it skips that check.
class FieldDialog : public CDialog
{
public:
    CExpEdit m_value;

protected:
    void LayoutDialog(CDialogTemplate& t) override
    {
        t.SetCaption(CString(u"入力"));
        t.SetSize(160, 60);
        t.Add(IDC_VALUE, ControlKind::Edit, CString(), WS_TABSTOP, 7, 7, 60, 12);
        t.Add(IDC_OTHER, ControlKind::Edit, CString(), WS_TABSTOP, 7, 23, 60, 12);
        t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 40, 50, 14);
        t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 104, 40, 50, 14);
    }
    // Ties m_value to the edit made from the template, so that the tests' calls and the driver's
    // keys reach the same control.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_VALUE, m_value); }
};

class ExpEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A clipboard in memory keeps the paste tests from reading or overwriting the system's
        // own.
        m_clipboard = SetClipboard(std::make_unique<CMemoryClipboard>());
        m_beep = SetBeepHandler([this](UINT) { ++beeps; });
    }
    // The beep handler captures this fixture and must not outlive it. Messages still in the queue
    // are run here, so they do not turn up in the next test.
    void TearDown() override
    {
        SetBeepHandler(m_beep);
        SetClipboard(std::move(m_clipboard));
        DispatchPostedMessages();
    }
    int beeps = 0;

private:
    std::unique_ptr<CClipboard> m_clipboard;
    std::function<void(UINT)> m_beep;
};

// Reaches the Qt widget beneath the field, for steps that go round the field's own methods. It is
// null when the control is no line edit, and the callers do not check.
QLineEdit* LineOf(testsupport::WindowDriver& d) { return qobject_cast<QLineEdit*>(d.Control(IDC_VALUE)); }

} // namespace

TEST_F(ExpEditTest, TheCheckOfAnEntryByModeDecimalsAndRange)
{
    struct Case
    {
        int mode; // 1 integer, 2 decimal
        // A negative count asks for zeros at the end of the integer part: with -2, 1200 passes,
        // while 1250 and 1200.5 both give 3.
        int decimals;
        // A bound of -9e32 means no limit on that side, so 0 with -9e32 only refuses values below
        // zero.
        double min, max;
        const char16_t* text;
        // The result is 0 for a good entry, 1 for text that is no number of the mode, 2 for a
        // value out of range and 3 for digits the decimals setting does not allow.
        int result;
    };
    // Trailing zeros do not count as decimals, so 1.2300 passes with two. Nothing at all and a
    // lone minus are also accepted. In integer mode a decimal point is a wrong form, 1, and not 3.
    const Case cases[] = {
        {2, 2, -9e32, -9e32, u"1.2300", 0},
        {2, 2, -9e32, -9e32, u"1.234", 3},
        {2, -2, -9e32, -9e32, u"1200", 0},
        {2, -2, -9e32, -9e32, u"1250", 3},
        {2, -2, -9e32, -9e32, u"1200.5", 3},
        {2, 1, -9999.9, 9999.9, u"10000", 2},
        {2, 1, 0, -9e32, u"-0.5", 2},
        {2, 1, -9e32, -9e32, u"1.2.3", 1},
        {2, 1, -9e32, -9e32, u"-", 0},
        {2, 1, -9e32, -9e32, u"", 0},
        {1, 0, -100, 100, u"12-3", 1},
        {1, 0, -100, 100, u"-0", 0},
        {1, 0, -100, 100, u"101", 2},
        {1, 0, -100, 100, u"1.5", 1},
    };
    for (const Case& c : cases) {
        CExpEdit e;
        // The last argument of either mode is the value that stands for an empty field.
        if (c.mode == 1)
            e.SetIntMode(4, int(c.min), int(c.max), int(0x80000000));
        else
            e.SetDoubleMode(10, c.decimals, c.min, c.max, -9e32);
        e.SetText(CString(c.text));
        EXPECT_EQ(e.CheckInput(), c.result) << QString::fromUtf16(c.text).toStdString() << " decimals " << c.decimals;
    }
    CExpEdit e;
    e.SetDoubleMode(7, 1, -9999.9, 9999.9, -9e32);
    EXPECT_EQ(
        e.CheckMessage(2), CString(u"数値が範囲外です。\n\n（-9999.9 ～ 9999.9 までの範囲で入力してください。）"));
    e.SetDoubleMode(7, -2, -9e32, -9e32, -9e32);
    EXPECT_EQ(e.CheckMessage(3), CString(u"整数部下 2桁 はゼロで入力してください。"));
}

TEST_F(ExpEditTest, ValuesShowWithTheDecimalsAndTheBlankIsEmpty)
{
    CExpEdit e;
    e.SetDoubleMode(10, 3, -9e32, -9e32, -9e32);
    e.SetDouble(1.5);
    EXPECT_EQ(e.GetText(), CString(u"1.500"));
    // The blank value works both ways: setting it empties the field, and an empty field reads back
    // as it.
    e.SetDouble(-9e32);
    EXPECT_TRUE(e.GetText().IsEmpty());
    EXPECT_EQ(e.GetDouble(), -9e32);
    e.SetDoubleMode(10, -2, -9e32, -9e32, -9e32);
    e.SetDouble(1234.0);
    EXPECT_EQ(e.GetText(), CString(u"1234")) << "a negative count shows no decimals";
    e.SetIntMode(6, -10, 10, int(0x80000000));
    e.SetText(CString());
    EXPECT_EQ(e.GetInt(), int(0x80000000));
    // Reading skips the leading spaces and stops at the first character that is no digit. It is
    // more lenient than CheckInput, so a value read does not mean the entry was good.
    e.SetText(CString(u"  7x"));
    EXPECT_EQ(e.GetInt(), 7);
    // Here the blank value -1 lies inside the range -10 to 10 and still empties the field.
    e.SetIntMode(6, -10, 10, -1);
    e.SetInt(-1);
    EXPECT_TRUE(e.GetText().IsEmpty());
}

TEST_F(ExpEditTest, TypingAndPastingKeepToTheRoomInBytes)
{
    FieldDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    // The room is four bytes, and the kanji takes two. After "ab" it fits exactly, 2 + 2 = 4;
    // after "abc" it would make 5 and is dropped.
    dlg.m_value.SetTextMode(4);

    dlg.m_value.SetText(CString(u"ab"));
    driver.Focus(IDC_VALUE);
    LineOf(driver)->setCursorPosition(2);
    driver.Type(IDC_VALUE, QString::fromUtf16(u"地"));
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"ab地"));
    dlg.m_value.SetText(CString(u"abc"));
    LineOf(driver)->setCursorPosition(3);
    driver.Type(IDC_VALUE, QString::fromUtf16(u"地"));
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"abc"));
    EXPECT_EQ(beeps, 0) << "the length rule drops silently";

    dlg.m_value.SetText(CString(u"ab"));
    // Selected text gives its bytes back: with "ab" replaced, all four of "wxyz" fit.
    dlg.m_value.SetSel(0, -1);
    AfxClipboard().SetText(CString(u"wxyz"));
    dlg.m_value.SendMessage(WM_PASTE);
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"wxyz"));
    AfxClipboard().SetText(CString(u"v"));
    dlg.m_value.SetSel(4, 4);
    // The field is full and nothing is selected, so the paste is refused. Unlike typing beyond the
    // room, this beeps.
    dlg.m_value.SendMessage(WM_PASTE);
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"wxyz"));
    EXPECT_EQ(beeps, 1);

    // A paste the widget makes itself (Ctrl+V, the menu) is held to the
    // same room.
    LineOf(driver)->setCursorPosition(4);
    LineOf(driver)->insert(QStringLiteral("v"));
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"wxyz"));
    EXPECT_EQ(beeps, 2);

    // Decimal mode: letters beep, a second point is refused unless it
    // replaces the first.
    dlg.m_value.SetDoubleMode(10, 2, -9e32, -9e32, -9e32);
    dlg.m_value.SetText(CString(u"1.5"));
    LineOf(driver)->setCursorPosition(3);
    // Both keys are refused with a beep each, the letter and then the second point, which takes
    // the count from 2 to 4.
    driver.Type(IDC_VALUE, QStringLiteral("a."));
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"1.5"));
    EXPECT_EQ(beeps, 4);
    // Selects just the point, so the one typed next replaces it and the number keeps a single
    // point.
    dlg.m_value.SetSel(1, 2);
    driver.Type(IDC_VALUE, QStringLiteral("."));
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"1.5"));
    dlg.DestroyWindow();
}

TEST_F(ExpEditTest, ABadEntryShowsOneMessageAndComesBackUnlessTheUserCancels)
{
    FieldDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    dlg.m_value.SetDoubleMode(7, 2, -9e32, -9e32, -9e32);
    dlg.m_value.SetDouble(1.5);

    // The warning box takes the focus while it shows (as a real one does):
    // that must not check the entry a second time.
    std::vector<CString> shown;
    auto previous = SetMessageBoxHandler([&](const CString& text, const CString& caption, UINT type) {
        shown.push_back(text);
        EXPECT_EQ(caption, CString(u"入力確認"));
        EXPECT_EQ(type, UINT(MB_OK | MB_ICONWARNING));
        driver.Focus(IDC_VALUE);
        driver.Focus(IDC_OTHER);
        return IDOK;
    });
    driver.Focus(IDC_VALUE);
    LineOf(driver)->setText(QStringLiteral("1.234"));
    driver.Focus(IDC_OTHER);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], CString(u"小数桁がオーバーしています。\n\n（小数 2桁 以内で入力してください。）"));
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"1.50")) << "the text it had when it got the focus";
    EXPECT_EQ(CWnd::GetFocus(), &dlg.m_value);

    // A good entry is shown again with the field's decimals.
    LineOf(driver)->setText(QStringLiteral("2.3000"));
    // No step back into the field is needed before this entry, because the refused one had already
    // returned the focus to it.
    driver.Focus(IDC_OTHER);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(dlg.m_value.GetText(), CString(u"2.30"));

    // A bad entry, then the cancel button: no message.
    driver.Focus(IDC_VALUE);
    // Letters are refused when typed in decimal mode, so the bad entry is put straight into the
    // widget.
    LineOf(driver)->setText(QStringLiteral("x"));
    driver.Focus(IDCANCEL);
    EXPECT_EQ(shown.size(), 1u);
    // The handler refers to this test's local variables and has to be replaced before they go out
    // of scope.
    SetMessageBoxHandler(previous);
    dlg.DestroyWindow();
}

TEST_F(ExpEditTest, AReadOnlyFieldTakesNoFocusAndColoursItsBackground)
{
    FieldDialog dlg;
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver driver(dlg);
    dlg.m_value.SetReadOnlyMode(true);
    dlg.m_value.SetBackColor(RGB(255, 255, 184));
    EXPECT_TRUE(dlg.m_value.IsReadOnly());
    EXPECT_FALSE(dlg.m_value.GetStyle() & WS_TABSTOP);
    EXPECT_EQ(LineOf(driver)->focusPolicy(), Qt::NoFocus) << "neither a click nor a tab gives it the focus";
    const QImage look = LineOf(driver)->grab().toImage();
    EXPECT_EQ(LineOf(driver)->palette().color(QPalette::Base), QColor(255, 255, 184));
    // The palette only says which colour is asked for. A pixel from the middle of the empty field
    // shows that it was really painted.
    EXPECT_EQ(QColor(look.pixel(look.width() / 2, look.height() / 2)), QColor(255, 255, 184));
    // Leaving the read-only mode has to bring back both the tab stop and the focus policy.
    dlg.m_value.SetReadOnlyMode(false);
    EXPECT_TRUE(dlg.m_value.GetStyle() & WS_TABSTOP);
    EXPECT_EQ(LineOf(driver)->focusPolicy(), Qt::StrongFocus);
    dlg.DestroyWindow();
}
