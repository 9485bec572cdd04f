#pragma once
// CToolTipCtrl: the tips of a window's controls, shown by the widgets
// themselves when the pointer rests on them.
#include "framework/String.h"
#include "framework/Types.h"

class CWnd;

class CToolTipCtrl
{
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* tool, const CString& text);
    void UpdateTipText(const CString& text, CWnd* tool);
    void DelTool(CWnd* tool);
    void Activate(BOOL active);
    // Kept for the callers that relay the parent's mouse messages; the
    // widgets show their tips themselves.
    void RelayEvent(const void*) { }
    int SetMaxTipWidth(int width);
    BOOL IsActive() const { return m_active; }

private:
    CWnd* m_parent = nullptr;
    BOOL m_active = TRUE;
    int m_maxWidth = -1;
};
