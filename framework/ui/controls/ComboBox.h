#pragma once
// CComboBox: a drop-down list (CBS_DROPDOWNLIST) or an editable combo box.
// Indexes count from 0; CB_ERR (-1) answers a missing item.
#include "framework/Wnd.h"

constexpr int CB_ERR = -1;

class CComboBox : public CWnd
{
public:
    int AddString(const CString& text);
    int InsertString(int index, const CString& text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int FindStringExact(int startAfter, const CString& text) const;
    int SelectString(int startAfter, const CString& text);
};
