#pragma once
// CTabCtrl: a row of tabs; a change of tab reaches the parent as WM_NOTIFY
// TCN_SELCHANGE. The pages are the parent's own windows.
#include "framework/Wnd.h"

class CTabCtrl : public CWnd
{
public:
    int InsertItem(int index, const CString& text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index); // returns the previous tab, -1 on failure
    BOOL GetItemRect(int index, CRect* rect) const;
    // The page area below the tabs (larger FALSE: from the control's rectangle).
    void AdjustRect(BOOL larger, CRect* rect) const;
};
