/*
 * Declares the edit control whose direct calls and EM_ messages end in the same methods, so a
 * change to SetSel, SetReadOnly or SetLimitText affects both ways in.
 */
#pragma once
// CEdit: an edit control (one line, or several with ES_MULTILINE).
#include "framework/Wnd.h"

class CEdit : public CWnd
{
public:
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const CString& text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetLimitText(UINT max);
    void LimitText(int max = 0) { SetLimitText(UINT(max)); }
    UINT GetLimitText() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
