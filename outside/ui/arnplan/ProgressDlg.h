#pragma once
// CProgressDlg: the progress window of a long planning run: a bar over the
// steps of the run and a cancel button. The run advances it step by step and
// learns at each step whether the user cancelled. While it shows, it is the
// one window that takes input.
#include "framework/ProgressCtrl.h"
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CProgressDlg : public CDialog
{
public:
    enum { IDD = 7050, IDC_PROGRESS = 7051, IDC_TEXT = 7052 };

    CProgressDlg();
    ~CProgressDlg() override;

    // Creates and shows the window with steps 0 to range.
    void Show(int range, const CString& text = CString());
    // Advances by step and lets the window answer the user; non-zero once
    // the user has cancelled.
    int AddPos(int step = 1);
    int GetPos() const { return m_bar.GetPos(); }
    bool IsCancelled() const { return m_bCancelled; }
    void Close();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;

private:
    CProgressCtrl m_bar;
    bool m_bCancelled = false;
    bool m_bShown = false;
};

} // namespace arn
