/*
 * Runs a list of strings with attached data on top of a QComboBox, which itself holds the items,
 * the selection and the data. Adding, removing and selecting work under a QSignalBlocker, so the
 * box sends no signals of its own for changes made by the program. With no combo box widget, calls
 * report CB_ERR, a count of 0 or empty text.
 */
#include "framework/ui/controls/ComboBox.h"

#include "framework/ui/WidgetPeer.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
QComboBox* BoxOf(const CWnd* wnd) { return qobject_cast<QComboBox*>(CWidgetPeer::WidgetOf(wnd)); }
} // namespace

int CComboBox::AddString(const CString& text)
{
    QComboBox* c = BoxOf(this);
    if (!c)
        return CB_ERR;
    QSignalBlocker block(c);
    const int current = c->currentIndex();
    c->addItem(text);
    // A new item selects nothing by itself, as the list control does.
    c->setCurrentIndex(current);
    return c->count() - 1;
}

int CComboBox::InsertString(int index, const CString& text)
{
    QComboBox* c = BoxOf(this);
    if (!c)
        return CB_ERR;
    if (index < 0 || index > c->count())
        index = c->count();
    QSignalBlocker block(c);
    const int current = c->currentIndex();
    c->insertItem(index, text);
    // Keeps the same item selected: with item 2 current, inserting at 1 moves the selection to 3,
    // while inserting at 3 leaves it at 2. No selection (-1) stays so.
    c->setCurrentIndex(current >= index && current >= 0 ? current + 1 : current);
    return index;
}

int CComboBox::DeleteString(UINT index)
{
    QComboBox* c = BoxOf(this);
    if (!c || int(index) >= c->count())
        return CB_ERR;
    QSignalBlocker block(c);
    c->removeItem(int(index));
    return c->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* c = BoxOf(this)) {
        QSignalBlocker block(c);
        c->clear();
    }
}

int CComboBox::GetCount() const
{
    QComboBox* c = BoxOf(this);
    return c ? c->count() : 0;
}

int CComboBox::GetCurSel() const
{
    QComboBox* c = BoxOf(this);
    return c ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* c = BoxOf(this);
    if (!c)
        return CB_ERR;
    QSignalBlocker block(c);
    if (index < 0 || index >= c->count()) {
        // An index out of range, -1 included, clears the selection, and the answer is CB_ERR even
        // when clearing was the aim.
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    QComboBox* c = BoxOf(this);
    text = (c && index >= 0 && index < c->count()) ? CString(c->itemText(index)) : CString();
}

int CComboBox::GetLBTextLen(int index) const
{
    QComboBox* c = BoxOf(this);
    return (c && index >= 0 && index < c->count()) ? int(c->itemText(index).size()) : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    QComboBox* c = BoxOf(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    c->setItemData(index, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    QComboBox* c = BoxOf(this);
    if (!c || index < 0 || index >= c->count())
        return DWORD_PTR(CB_ERR);
    // An item that was never given data reads as 0.
    return DWORD_PTR(c->itemData(index).toULongLong());
}

int CComboBox::FindStringExact(int startAfter, const CString& text) const
{
    QComboBox* c = BoxOf(this);
    if (!c)
        return CB_ERR;
    const int n = c->count();
    for (int k = 1; k <= n; ++k) {
        // Starts after startAfter and wraps round, testing that item last: with 3 items and
        // startAfter 2 the order is 0, 1, 2, and -1 gives the same. An empty list never reaches
        // the division.
        const int i = (startAfter + k + n) % n;
        if (c->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int startAfter, const CString& text)
{
    QComboBox* c = BoxOf(this);
    if (!c)
        return CB_ERR;
    const int n = c->count();
    for (int k = 1; k <= n; ++k) {
        const int i = (startAfter + k + n) % n;
        // Matches a prefix, not the whole text; with no match the selection stays as it was.
        if (c->itemText(i).startsWith(text, Qt::CaseInsensitive))
            return SetCurSel(i);
    }
    return CB_ERR;
}
