#pragma once
// CV_Edit: the one-line field of the slope program's dialogs. In number
// mode it holds a double with a set number of decimals within a range
// (-9e32, the blank value, shows as an empty field); in text mode a text.
// A value is committed by Enter or when the field loses the focus: a text
// that is no number, or a number out of range, puts the previous value back
// with a beep; a committed value that differs from the one held raises the
// field's event 1 (OnCommitted).
#include "framework/ui/controls/Edit.h"

#include <functional>

class CV_Edit : public CEdit
{
public:
    static constexpr double kBlank = -9e32;

    CV_Edit();
    ~CV_Edit() override;

    void SetNumberMode(int decimals, double min, double max);
    void SetTextMode();
    bool IsTextMode() const { return m_textMode; }
    int GetDecimals() const { return m_decimals; }
    void SetDecimals(int decimals);
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }

    // The value held (number mode); the blank value when empty.
    double GetValue() const { return m_value; }
    // Shows the value with the field's decimals (no event).
    void SetValue(double value);
    bool IsBlank() const { return m_value <= -1e32; }
    // The text held (text mode).
    CString GetText() const { return m_text; }
    void SetText(const CString& text);

    // Takes the field's text as the new value; false when it was refused
    // (the previous value is shown again). Raises OnCommitted when the
    // value changed.
    bool Commit();
    // Reads a field text as the field would: false for a text that is no
    // number or out of range; an empty text gives the blank value.
    bool Parse(const CString& text, double& value) const;
    // The text a value is shown with.
    CString Format(double value) const;

    // Event 1: a changed value was committed.
    std::function<void()> OnCommitted;

    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void Show();

    bool m_textMode = false;
    int m_decimals = 3;
    double m_min = -1e32;
    double m_max = 1e32;
    double m_value = kBlank;
    CString m_text;
    bool m_committing = false;
};
