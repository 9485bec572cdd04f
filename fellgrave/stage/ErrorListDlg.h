#pragma once
// CErrorListDlg: the modal, resizable list of input errors ("入力エラー")
// that dialogs show when their checks fail. The caller fills m_errors and
// runs DoModal.
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <vector>

class CErrorListDlg : public CDialog
{
public:
    enum { IDD = 3004, IDC_GRID = 3130 };

    explicit CErrorListDlg(CWnd* parent = nullptr);
    ~CErrorListDlg() override;

    std::vector<CString> m_errors;
    int m_cap = -1; // -1: every error is listed

    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnSizing(UINT edge, CRect* rect) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnCaptureChanged(CWnd* wnd) override;

private:
    void FitMessages();

    CSpread7 m_grid;
    CButton m_close;
    bool m_suspended = false;
    CResizeManage m_resize;
    bool m_resized = false;
    bool m_initialising = true;
};

// Enter in a small dialog: on the OK button it confirms, anywhere else it
// moves to the next control. True when the key was taken.
bool EnterMovesToNextControl(CDialog* dialog, MSG* msg);
// Escape is no dialog key: it goes to the focused control, which may cancel
// an edit, and never closes the dialog. True when the key was taken.
bool PassEscapeToFocus(MSG* msg);
