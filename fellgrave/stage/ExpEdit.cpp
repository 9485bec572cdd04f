/*
 * Edits one line of text or a number with a limit counted in code page 932 bytes. WindowProc takes
 * key, paste and focus messages; typed characters are filtered one by one in OnChar, while
 * OnChange sees the resulting text and undoes growth past the limit. When the focus leaves,
 * OnFocusLost runs CheckInput and, on a bad entry, shows CheckMessage and puts back m_saved, the
 * text held when the focus came in.
 */
#include "stage/ExpEdit.h"

#include "framework/Beep.h"
#include "framework/Clipboard.h"
#include "framework/CodePage.h"
#include "framework/DC.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/SysColor.h"
#include "stage/UiFunc.h"

#include <QGuiApplication>
#include <QLineEdit>

#include <cmath>
#include <climits>

namespace {

constexpr UINT kCancelId = 2;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool ControlHeld() { return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0; }

// "%.<d>lf" for d > 0, "%.0lf" otherwise.
CString DecimalFormat(int decimals)
{
    CString format;
    format.Format(CString(u"%%.%dlf"), decimals > 0 ? decimals : 0);
    return format;
}

} // namespace

CExpEdit::CExpEdit()
    : m_textColor(GetSysColor(COLOR_WINDOWTEXT))
    , m_backColor(GetSysColor(COLOR_WINDOW))
{
    m_editBrush.CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    m_readOnlyBrush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    SetReflectHandler(EN_CHANGE, [this] { OnChange(); });
    // The parent hears of the focus too (dialogs track the focused field).
    SetReflectHandlerEx(EN_SETFOCUS, [this] {
        // Posted rather than sent, so the selection is made after the focus message has been dealt
        // with.
        if (m_selectAll)
            PostMessage(EM_SETSEL, 0, -1);
        return FALSE;
    });
    SetReflectHandlerEx(EN_KILLFOCUS, [this] { return OnFocusLost(); });
}

CExpEdit::~CExpEdit() = default;

// ---- modes and values ----

void CExpEdit::SetTextMode(int maxBytes)
{
    m_mode = ModeText;
    m_maxLength = maxBytes;
}

void CExpEdit::SetIntMode(int maxBytes, int min, int max, int blank)
{
    m_mode = ModeInt;
    m_maxLength = maxBytes;
    m_min = min;
    m_max = max;
    m_blank = blank;
}

// Limits and blank are kept as double in both numeric modes. Here -9e32 as min or max leaves that
// side open in CheckInput.
void CExpEdit::SetDoubleMode(int maxBytes, int decimals, double min, double max, double blank)
{
    m_mode = ModeDouble;
    m_maxLength = maxBytes;
    m_decimals = decimals;
    m_min = min;
    m_max = max;
    m_blank = blank;
}

void CExpEdit::SetInt(int v)
{
    if (double(v) == m_blank) {
        SetWindowText(CString());
        return;
    }
    CString text;
    text.Format(CString(u"%d"), v);
    SetWindowText(text);
}

int CExpEdit::GetInt() const
{
    const CString text = GetWindowText();
    // A blank outside the int range, such as the default -9e32, must not be cast, as the result
    // would be undefined; an empty field then reads as INT_MIN.
    if (text.IsEmpty())
        return m_blank >= double(INT_MIN) && m_blank <= double(INT_MAX) ? int(m_blank) : INT_MIN;
    return TextToIntC(text);
}

void CExpEdit::SetDouble(double x)
{
    if (x == m_blank) {
        SetWindowText(CString());
        return;
    }
    // A negative decimal count (whole tens or hundreds) shows no decimals.
    CString text;
    text.Format(DecimalFormat(m_decimals), x);
    SetWindowText(text);
}

double CExpEdit::GetDouble() const
{
    const CString text = GetWindowText();
    return text.IsEmpty() ? m_blank : TextToDoubleC(text);
}

// ---- appearance ----

void CExpEdit::SetTextColor(COLORREF color)
{
    m_textColor = color;
    Invalidate();
}

void CExpEdit::SetBackColor(COLORREF color)
{
    m_backColor = color;
    m_readOnlyBrush.DeleteObject();
    m_readOnlyBrush.CreateSolidBrush(color);
    Invalidate();
}

void CExpEdit::SetReadOnlyMode(bool on)
{
    SetReadOnly(on ? TRUE : FALSE);
    ModifyStyle(on ? WS_TABSTOP : 0, on ? 0 : WS_TABSTOP);
    // A read-only field never takes the focus, by click or by tab.
    if (QWidget* w = CWidgetPeer::WidgetOf(this))
        w->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
}

BOOL CExpEdit::IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }

HBRUSH CExpEdit::CtlColor(CDC* dc, UINT kind)
{
    if (kind == CTLCOLOR_EDIT) {
        dc->SetTextColor(m_textColor);
        dc->SetBkColor(m_backColor);
        return &m_editBrush;
    }
    // Windows asks for the colours of a read-only edit field with the static kind, so this branch
    // serves the read-only look.
    if (kind == CTLCOLOR_STATIC) {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(m_textColor);
        return &m_readOnlyBrush;
    }
    return nullptr;
}

// ---- checks ----

bool CExpEdit::IsKeyAllowed(char16_t ch) const
{
    if (m_mode == ModeText)
        return true;
    if (IsDigit(ch))
        return true;
    const CString text = GetWindowText();
    int start = 0, end = 0;
    GetSel(start, end);
    if (ch == u'-')
        return text.Find(u'-') < 0 && start == 0;
    if (ch == u'.' && m_mode == ModeDouble) {
        const int dot = text.Find(u'.');
        // A second dot is accepted if it replaces the first: in "1.25" with the selection from 1
        // to 3, the dot at index 1 is overwritten.
        return dot < 0 || (dot >= start && dot < end);
    }
    return false;
}

// The selection counts as free, since input replaces it: limit 10, 8 bytes in the field and 4 of
// them selected leave 6. A limit of 0 means none, so callers test for that before using the
// result.
int CExpEdit::Room() const
{
    const CString text = GetWindowText();
    int start = 0, end = 0;
    GetSel(start, end);
    const int total = fw::CP932Length(text);
    const int selected = fw::CP932Length(text.Mid(start, end - start));
    return m_maxLength - total + selected;
}

int CExpEdit::CheckInput() const
{
    const CString text = GetWindowText();
    const int n = text.GetLength();
    if (n == 0 || m_mode == ModeText)
        return 0;
    bool seenDot = false;
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (IsDigit(c) || (c == u'-' && i == 0))
            continue;
        if (c == u'.' && m_mode == ModeDouble && !seenDot) {
            seenDot = true;
            continue;
        }
        return 1;
    }
    if (m_mode == ModeInt) {
        const int v = TextToIntC(text);
        return v < m_min || v > m_max ? 2 : 0;
    }
    const double x = TextToDoubleC(text);
    if ((m_min != -9e32 && x < m_min) || (m_max != -9e32 && x > m_max))
        return 2;
    const int dot = text.Find(u'.');
    const int p = dot < 0 ? n : dot;
    if (m_decimals >= 0) {
        // With 2 decimals, "1.250" is looked at from index 1 + 2 + 1 = 4, where a zero passes;
        // "1.255" gives 3.
        if (dot >= 0)
            for (int i = p + m_decimals + 1; i < n; ++i)
                if (text[i] != u'0')
                    return 3;
    } else {
        // With -2 the last two whole digits must be zero: "1200" passes, "1250" fails at index 2.
        // The max keeps the index from going below 0 for a shorter number.
        for (int i = std::max(0, p + m_decimals); i < n; ++i)
            if (i != dot && text[i] != u'0')
                return 3;
    }
    return 0;
}

CString CExpEdit::CheckMessage(int result) const
{
    CString message;
    switch (result) {
    case 1:
        return CString(u"値が正しくありません。\n\n（数値を入力してください。）");
    case 2: {
        const CString number = DecimalFormat(m_decimals);
        CString format = CString(u"数値が範囲外です。\n\n（%s ～ %s までの範囲で入力してください。）");
        // Both %s become a number format such as %.2lf, which the next Format fills with the
        // limits.
        format.Replace(CString(u"%s"), number);
        message.Format(format, m_min, m_max);
        return message;
    }
    case 3:
        if (m_decimals < 0)
            message.Format(CString(u"整数部下 %d桁 はゼロで入力してください。"), -m_decimals);
        else
            message.Format(
                CString(u"小数桁がオーバーしています。\n\n（小数 %d桁 以内で入力してください。）"), m_decimals);
        return message;
    default:
        return CString();
    }
}

// ---- messages ----

void CExpEdit::OnChar(char16_t ch)
{
    const bool control = ch < 0x20 || ch == 0x7F;
    if (m_maxLength != 0 && !control) {
        // Room already counts the selection. A two-byte character needs two free bytes, so with
        // one byte left a kanji is dropped while a digit goes on to the key check.
        const int room = Room();
        // The length rule drops silently.
        if (room <= 0 || (room == 1 && fw::CP932Length(QString(QChar(ch))) == 2))
            return;
    }
    // Ctrl+letter arrives as the codes 1 to 26: the shortcuts for copy,
    // cut, paste and undo keep working in the numeric modes.
    const bool ctrlCode = ch >= 1 && ch <= 26 && ch != u'\t' && ch != u'\r' && ch != u'\n';
    if ((!control && IsKeyAllowed(ch)) || ch == VK_BACK || ctrlCode || ControlHeld()
        || (control && m_mode == ModeText)) {
        Default();
        return;
    }
    MessageBeep(MB_OK);
}

void CExpEdit::SetWindowText(const CString& text)
{
    // Keeps OnChange from applying the byte limit to a text set by the program, which includes the
    // text it puts back itself.
    m_settingText = true;
    CEdit::SetWindowText(text);
    m_settingText = false;
    m_lastText = text;
}

// A text already over the limit may still be shortened: with limit 4 and 6 bytes set by the
// program, going to 5 is kept and going to 7 is undone.
void CExpEdit::OnChange()
{
    m_changed = 1;
    const CString text = GetWindowText();
    // A paste by key, menu or drop that does not fit the room is refused
    // as a whole (typed characters were dropped before they came in).
    if (!m_settingText && m_maxLength > 0 && fw::CP932Length(text) > m_maxLength
        && fw::CP932Length(text) > fw::CP932Length(m_lastText)) {
        SetWindowText(m_lastText);
        MessageBeep(MB_OK);
        // Leaves before the last line, which would store the refused text as the one to go back
        // to.
        return;
    }
    m_lastText = text;
}

bool CExpEdit::PasteFits() const
{
    if (!AfxClipboard().HasText())
        return false;
    // A field without a length limit takes any paste.
    return m_maxLength == 0 || AfxClipboard().GetAnsiText().size() <= Room();
}

BOOL CExpEdit::OnFocusLost()
{
    if (m_checking)
        return TRUE; // the warning of the check took the focus
    if (CWnd* focus = CWnd::GetFocus(); focus && UINT(focus->GetDlgCtrlID()) == kCancelId)
        m_cancel = 1;
    if (m_changed && !m_cancel) {
        m_changed = 0;
        if (const int result = CheckInput()) {
            // The message box runs its own message loop, in which the field may be destroyed; the
            // token tells so without touching a member.
            const auto life = LifeToken();
            m_checking = true;
            MessageBoxText(CheckMessage(result), CString(u"入力確認"), MB_OK | MB_ICONWARNING);
            if (life.expired())
                return TRUE;
            // The flag goes off first, then the text comes back, then the focus, so that
            // WM_SETFOCUS stores the restored text in m_saved.
            m_checking = false;
            SetWindowText(m_saved);
            SetFocus();
            return TRUE;
        }
    }
    // Shows the number with its set decimals, "1.5" becoming "1.50" for 2, while an empty field
    // stays empty. Setting the text can raise OnChange, so m_changed is cleared afterwards.
    if (m_mode == ModeDouble)
        SetDouble(GetDouble());
    m_changed = 0;
    m_cancel = 0;
    return FALSE;
}

BOOL CExpEdit::PreTranslateMessage(MSG* msg)
{
    // Noted before the dialog acts on Escape, so that leaving the field because of it brings no
    // warning.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        m_cancel = 1;
    return CEdit::PreTranslateMessage(msg);
}

LRESULT CExpEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        OnChar(char16_t(wParam));
        return 0;
    case WM_PASTE:
        if (!PasteFits()) {
            MessageBeep(MB_OK);
            return 0;
        }
        // A paste was tested for its length, not its characters; CheckInput judges those when the
        // focus leaves. The insert replaces the selection, as Room assumed.
        if (QLineEdit* line = qobject_cast<QLineEdit*>(CWidgetPeer::WidgetOf(this)))
            line->insert(AfxClipboard().GetText());
        return 0;
    case WM_SETFOCUS:
        if (IsReadOnly())
            return 0;
        Default();
        // The focus coming back while the warning shows is no new entry.
        if (!m_checking)
            m_saved = GetWindowText();
        return 0;
    case WM_SETCURSOR:
        if (IsReadOnly())
            return TRUE;
        return CEdit::WindowProc(message, wParam, lParam);
    default:
        return CEdit::WindowProc(message, wParam, lParam);
    }
}
