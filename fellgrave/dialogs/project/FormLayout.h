#pragma once
// CFormLayout: the page of a small record dialog, top to bottom: a label on
// the left, its field, the unit on the right; check boxes and notes across
// the page; OK and Cancel at the bottom right. Controls are added in tab
// order.
#include "framework/String.h"
#include "framework/Types.h"

class CDialogTemplate;

class CFormLayout
{
public:
    // Widths in dialog units of the label column and of the fields.
    CFormLayout(CDialogTemplate& t, int labelWidth, int fieldWidth, int unitWidth = 30);

    void Edit(int id, const CString& label, const CString& unit = CString());
    // A drop-down list of choices.
    void Combo(int id, const CString& label, const CString& unit = CString());
    // A field of the given width after a label, with the next on the same row.
    void EditInRow(int id, const CString& label, int labelWidth, int fieldWidth, bool last);
    void Check(int id, const CString& text, int indent = 0);
    void Button(int id, const CString& text, int width);
    // A button of the given width, with the next on the same row.
    void ButtonInRow(int id, const CString& text, int width, bool last);
    // A text across the page (with an id when the dialog changes it).
    void Note(const CString& text, int lines = 1, int id = 0);
    // A heading for the rows that follow.
    void Heading(const CString& text);
    void Gap(int dy = 4) { m_y += dy; }
    // Where the next row goes, for a table the dialog places itself.
    int Top() const { return m_y; }
    // The OK and Cancel buttons, and the page's size.
    void Finish();
    int Width() const;

private:
    CDialogTemplate& m_t;
    int m_label;
    int m_field;
    int m_unit;
    int m_y = 7;
    int m_x = 7;
};
