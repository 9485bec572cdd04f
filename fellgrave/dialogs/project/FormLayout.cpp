/*
 * Places the controls of a simple dialog in rows, with m_y as the top of the next row and m_x as
 * the next free place in a shared row. Full-width rows start at the margin and move m_y down
 * themselves; EditInRow and ButtonInRow move only m_x until a call passes last. Finish must come
 * after all rows, because it sets the page height from where m_y has arrived.
 */
#include "dialogs/project/FormLayout.h"

#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <algorithm>

namespace {

constexpr int kFormMargin = 7;
constexpr int kFormRow = 18;
constexpr int kFormButtonWidth = 54;

} // namespace

CFormLayout::CFormLayout(CDialogTemplate& t, int labelWidth, int fieldWidth, int unitWidth)
    : m_t(t)
    , m_label(labelWidth)
    , m_field(fieldWidth)
    , m_unit(unitWidth)
{
}

int CFormLayout::Width() const
{
    // The page is at least wide enough for OK and Cancel. Widths 50, 170 and 10 give 14 + 50 + 4 +
    // 170 + 4 + 10 = 252, well over the minimum of 14 + 108 + 4 = 126.
    return std::max(kFormMargin * 2 + m_label + 4 + m_field + 4 + m_unit, kFormMargin * 2 + 2 * kFormButtonWidth + 4);
}

void CFormLayout::Edit(int id, const CString& label, const CString& unit)
{
    m_t.Add(0, ControlKind::Static, label, 0, kFormMargin, m_y + 2, m_label, 10);
    m_t.Add(id, ControlKind::Edit, CString(), WS_TABSTOP, kFormMargin + m_label + 4, m_y, m_field, 14);
    // With widths 50, 170 and 10 the unit starts at 7 + 50 + 8 + 170 = 235 and ends at 245, just
    // inside the right margin of a 252-unit page.
    if (!unit.IsEmpty())
        m_t.Add(0, ControlKind::Static, unit, 0, kFormMargin + m_label + 8 + m_field, m_y + 2, m_unit, 10);
    m_y += kFormRow;
}

void CFormLayout::Combo(int id, const CString& label, const CString& unit)
{
    m_t.Add(0, ControlKind::Static, label, 0, kFormMargin, m_y + 2, m_label, 10);
    // The height of 120 covers the dropped-down list as well; the closed box takes one row, so m_y
    // moves by a normal row only.
    m_t.Add(id, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, kFormMargin + m_label + 4, m_y,
        m_field, 120);
    if (!unit.IsEmpty())
        m_t.Add(0, ControlKind::Static, unit, 0, kFormMargin + m_label + 8 + m_field, m_y + 2, m_unit, 10);
    m_y += kFormRow;
}

void CFormLayout::EditInRow(int id, const CString& label, int labelWidth, int fieldWidth, bool last)
{
    // Standing at the margin means that the row is just beginning, and its first field is indented
    // by 12. Later fields follow on from m_x.
    if (m_x == kFormMargin)
        m_x = kFormMargin + 12;
    m_t.Add(0, ControlKind::Static, label, 0, m_x, m_y + 2, labelWidth, 10);
    m_t.Add(id, ControlKind::Edit, CString(), WS_TABSTOP, m_x + labelWidth + 2, m_y, fieldWidth, 14);
    // With a label of 30 and a field of 40, the first pair starts at 19 and the next at 19 + 30 +
    // 2 + 40 + 8 = 99.
    m_x += labelWidth + 2 + fieldWidth + 8;
    // A row that is never closed with last leaves m_x and m_y where they are, and the next
    // full-width row would be laid over it.
    if (last) {
        m_x = kFormMargin;
        m_y += kFormRow;
    }
}

void CFormLayout::Check(int id, const CString& text, int indent)
{
    // The indent is taken off the width too, so the right edge stays at the margin.
    m_t.Add(id, ControlKind::CheckBox, text, WS_TABSTOP, kFormMargin + indent, m_y + 2,
        Width() - 2 * kFormMargin - indent, 10);
    m_y += kFormRow - 2;
}

void CFormLayout::Button(int id, const CString& text, int width)
{
    m_t.Add(id, ControlKind::PushButton, text, WS_TABSTOP, kFormMargin, m_y, width, 14);
    m_y += kFormRow;
}

void CFormLayout::ButtonInRow(int id, const CString& text, int width, bool last)
{
    m_t.Add(id, ControlKind::PushButton, text, WS_TABSTOP, m_x, m_y, width, 14);
    // Buttons of 60, 60 and 50 start at 7, 71 and 135. Nothing wraps, so the caller keeps the sum
    // within Width().
    m_x += width + 4;
    if (last) {
        m_x = kFormMargin;
        m_y += kFormRow;
    }
}

void CFormLayout::Note(const CString& text, int lines, int id)
{
    m_t.Add(id, ControlKind::Static, text, 0, kFormMargin, m_y, Width() - 2 * kFormMargin, 10 * lines);
    m_y += 10 * lines + 4;
}

void CFormLayout::Heading(const CString& text)
{
    m_t.Add(0, ControlKind::Static, text, 0, kFormMargin, m_y + 2, Width() - 2 * kFormMargin, 10);
    m_y += 14;
}

void CFormLayout::Finish()
{
    const int cx = Width();
    m_y += 4;
    // On a 252-unit page OK starts at 133 and Cancel at 191, which leaves 4 units between them and
    // a margin of 7 at the right.
    m_t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP,
        cx - kFormMargin - 2 * kFormButtonWidth - 4, m_y, kFormButtonWidth, 14);
    m_t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - kFormMargin - kFormButtonWidth,
        m_y, kFormButtonWidth, 14);
    m_t.SetSize(cx, m_y + 14 + kFormMargin);
}
