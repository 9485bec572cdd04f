#pragma once
// CExpEdit: the one-line field of the dialogs for texts, whole numbers and
// decimal numbers. It limits the input in bytes of code page 932, filters
// keys by mode, refuses pastes that do not fit, checks the entry when the
// focus leaves (a message and the previous text back on a bad one), shows
// the blank value as an empty field and has a read-only mode out of the tab
// order.
#include "framework/GdiObject.h"
#include "framework/ui/controls/Edit.h"

class CExpEdit : public CEdit
{
public:
    enum Mode { ModeText = 0, ModeInt = 1, ModeDouble = 2 };

    CExpEdit();
    ~CExpEdit() override;

    void SetTextMode(int maxBytes);
    void SetIntMode(int maxBytes, int min, int max, int blank);
    void SetDoubleMode(int maxBytes, int decimals, double min, double max, double blank);

    void SetText(const CString& text) { SetWindowText(text); }
    void SetWindowText(const CString& text) override;
    CString GetText() const { return GetWindowText(); }
    void SetInt(int v);
    int GetInt() const;
    void SetDouble(double x);
    double GetDouble() const;

    void SetTextColor(COLORREF color);
    void SetBackColor(COLORREF color);
    void SetReadOnlyMode(bool on);
    BOOL IsReadOnly() const;

    // 0 accepted, 1 not a number, 2 out of range, 3 too many digits.
    int CheckInput() const;
    // The message of a check result (1 to 3).
    CString CheckMessage(int result) const;
    bool IsKeyAllowed(char16_t ch) const;
    // Bytes that may still be typed or pasted over the selection.
    int Room() const;

    int GetMode() const { return m_mode; }
    int GetMaxLength() const { return m_maxLength; }
    int GetDecimals() const { return m_decimals; }

    HBRUSH CtlColor(CDC* dc, UINT kind) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnChar(char16_t ch);
    void OnChange();
    // True when the paste goes ahead.
    bool PasteFits() const;
    BOOL OnFocusLost();

    CString m_saved;
    int m_changed = 0;
    int m_cancel = 0;
    int m_selectAll = 1;
    int m_mode = ModeText;
    int m_maxLength = 30000;
    double m_min = -9e32;
    double m_max = -9e32;
    double m_blank = -9e32;
    int m_decimals = 0;
    COLORREF m_textColor;
    COLORREF m_backColor;
    CBrush m_editBrush;
    CBrush m_readOnlyBrush;
    CString m_lastText; // the text before the latest change
    bool m_settingText = false;
    bool m_checking = false; // the warning of a failed check is showing
};
