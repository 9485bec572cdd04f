/*
 * Keeps the number or text a field holds in step with what it shows. The setters store a value and
 * call Show; typed text comes in through Commit, which runs on Enter and on loss of focus. In
 * number mode Commit stores only what Parse accepts, shows the held value again and raises
 * OnCommitted last.
 */
#include "outside/ui/vcontrols/V_Edit.h"

#include "framework/Beep.h"
#include "framework/CLocale.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"

#include <cmath>
#include <string>

CV_Edit::CV_Edit()
{
    SetReflectHandler(EN_KILLFOCUS, [this] { Commit(); });
}

CV_Edit::~CV_Edit() = default;

void CV_Edit::SetNumberMode(int decimals, double min, double max)
{
    m_textMode = false;
    m_decimals = decimals;
    m_min = min;
    m_max = max;
    Show();
}

void CV_Edit::SetTextMode()
{
    m_textMode = true;
    Show();
}

void CV_Edit::SetDecimals(int decimals)
{
    m_decimals = decimals;
    Show();
}

void CV_Edit::SetValue(double value)
{
    // NaN, infinities and anything at or below -1e32 are all held as kBlank, one value that Commit
    // can compare with !=.
    m_value = std::isfinite(value) && value > -1e32 ? value : kBlank;
    Show();
}

void CV_Edit::SetText(const CString& text)
{
    m_text = text;
    Show();
}

CString CV_Edit::Format(double value) const
{
    if (!(value > -1e32) || !std::isfinite(value))
        return CString();
    CString spec;
    // The first Format builds the format for the second: with 2 decimals "%%.%dlf" becomes
    // "%.2lf".
    spec.Format(u"%%.%dlf", m_decimals > 0 ? m_decimals : 0);
    CString text;
    text.Format(spec, value);
    return text;
}

bool CV_Edit::Parse(const CString& text, double& value) const
{
    const std::string s = QString(text).trimmed().toStdString();
    if (s.empty()) {
        value = kBlank;
        return true;
    }
    size_t used = 0;
    const double v = fw::ParseDoubleC(s, used);
    // The number must use up the whole text, so "12a" is refused.
    if (used != s.size() || !std::isfinite(v))
        return false;
    // The number as the field keeps it, then its range.
    const double scale = std::pow(10.0, m_decimals > 0 ? m_decimals : 0);
    // Rounding comes before the range check: with 2 decimals and a maximum of 10, 10.004 is kept
    // as 10 and accepted, while 10.006 becomes 10.01 and is refused.
    const double kept = std::round(v * scale) / scale;
    if (kept < m_min - 1e-9 || kept > m_max + 1e-9)
        return false;
    value = kept;
    return true;
}

bool CV_Edit::Commit()
{
    // A call made while a commit is still running does nothing and reports success.
    if (m_committing)
        return true;
    m_committing = true;
    bool changed = false;
    bool taken = true;
    const CString text = GetWindowText();
    if (m_textMode) {
        changed = text != m_text;
        m_text = text;
    } else {
        double v = kBlank;
        taken = Parse(text, v);
        if (taken) {
            changed = v != m_value;
            m_value = v;
        } else {
            MessageBeep(MB_OK);
        }
        // After a refusal this puts the previous value back; after "1.5" is accepted with 3
        // decimals it shows "1.500".
        Show();
    }
    // Released before the event, so that a handler may commit again.
    m_committing = false;
    if (changed && OnCommitted)
        OnCommitted();
    return taken;
}

void CV_Edit::Show()
{
    const CString text = m_textMode ? m_text : Format(m_value);
    if (GetWindowText() != text)
        CEdit::SetWindowText(text);
}

BOOL CV_Edit::PreTranslateMessage(MSG* msg)
{
    // Enter commits; the dialog then does what it does with the key.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        Commit();
    return CEdit::PreTranslateMessage(msg);
}
