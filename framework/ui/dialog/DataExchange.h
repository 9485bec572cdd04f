#pragma once
// Data exchange between a dialog's controls and its members: DoDataExchange
// calls these one per control, in both directions. Numbers are written and
// read in the C conventions whatever the user's locale. A text that is no
// number is reported, the control gets the focus, and UpdateData fails.
#include "framework/String.h"
#include "framework/Types.h"

class CDialog;
class CWnd;

class CDataExchange
{
public:
    struct Failed
    {
    };

    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate)
        , m_pDlgWnd(dialog)
    {
    }

    // Gives the control the focus and ends the exchange (UpdateData fails).
    [[noreturn]] void Fail(int id);

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
};

// Binds a member control to the dialog's control (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
// Check box: 0, 1, or 2 (indeterminate).
void DDX_Check(CDataExchange* dx, int id, int& value);
// Radio group that starts at id (WS_GROUP): index of the checked one, -1 none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Combo box selection index (-1 none).
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
