/*
 * Carries out edit-control calls on the Qt widget behind the window, a QLineEdit for one line or a
 * QPlainTextEdit for several. The methods look the widget up anew at each call and leave things
 * alone when it is neither type. WindowProc turns three edit messages into the same method calls
 * and passes the rest to CWnd.
 */
#include "framework/ui/controls/Edit.h"

#include "framework/ui/WidgetPeer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
QLineEdit* LineOf(const CWnd* wnd) { return qobject_cast<QLineEdit*>(CWidgetPeer::WidgetOf(wnd)); }
QPlainTextEdit* TextOf(const CWnd* wnd) { return qobject_cast<QPlainTextEdit*>(CWidgetPeer::WidgetOf(wnd)); }
} // namespace

void CEdit::SetSel(int start, int end, BOOL)
{
    if (QLineEdit* l = LineOf(this)) {
        const int n = int(l->text().size());
        // -1 as start takes the selection away; -1 as end reaches the end.
        if (start < 0) {
            l->deselect();
            return;
        }
        // In "hello", 0 and -1 give an end of 5 and select the whole text; an end of 9 is cut to 5
        // as well.
        if (end < 0 || end > n)
            end = n;
        start = std::min(start, n);
        l->setSelection(start, end - start);
    } else if (QPlainTextEdit* t = TextOf(this)) {
        QTextCursor c = t->textCursor();
        const int n = int(t->toPlainText().size());
        c.setPosition(std::clamp(start, 0, n));
        // KeepAnchor leaves the anchor at start, so the text between becomes the selection.
        // textCursor() gave a copy, so nothing shows until setTextCursor puts it back.
        c.setPosition(end < 0 ? n : std::min(end, n), QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    }
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    if (QLineEdit* l = LineOf(this)) {
        if (l->hasSelectedText()) {
            start = l->selectionStart();
            end = l->selectionEnd();
        } else {
            // Without a selection both values are the caret position, so start == end means
            // "nothing selected".
            start = end = l->cursorPosition();
        }
    } else if (QPlainTextEdit* t = TextOf(this)) {
        start = t->textCursor().selectionStart();
        end = t->textCursor().selectionEnd();
    }
}

void CEdit::ReplaceSel(const CString& text, BOOL)
{
    if (QLineEdit* l = LineOf(this))
        l->insert(text);
    else if (QPlainTextEdit* t = TextOf(this))
        t->insertPlainText(text);
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    if (QLineEdit* l = LineOf(this))
        l->setReadOnly(readOnly != FALSE);
    else if (QPlainTextEdit* t = TextOf(this))
        t->setReadOnly(readOnly != FALSE);
    return TRUE;
}

// 0 sets 32767, the widget's own default. A multi-line edit takes no limit here, and GetLimitText
// answers 0 for it.
void CEdit::SetLimitText(UINT max)
{
    if (QLineEdit* l = LineOf(this))
        l->setMaxLength(max == 0 ? 32767 : int(max));
}

UINT CEdit::GetLimitText() const
{
    QLineEdit* l = LineOf(this);
    return l ? UINT(l->maxLength()) : 0;
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_SETSEL:
        SetSel(int(intptr_t(wParam)), int(lParam));
        return 0;
    case EM_SETREADONLY:
        SetReadOnly(BOOL(wParam));
        return TRUE;
    case EM_LIMITTEXT:
        SetLimitText(UINT(wParam));
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
