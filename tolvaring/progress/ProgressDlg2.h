#pragma once
// CProgressDlg2: the modeless progress window of a long core operation: a
// bar, a text line and Cancel. Every step pumps the waiting messages, so
// the window stays live; Cancel closes it and clears the continue flag the
// operation reads at its next step.
#include "framework/ProgressCtrl.h"
#include "framework/ui/dialog/Dialog.h"

class CProgressDlg2 : public CDialogEx
{
public:
    enum { IDD = 450, IDC_PROGRESS = 1136, IDC_TEXT = 1137 };

    CProgressDlg2();
    ~CProgressDlg2() override;

    // The bar runs 0 to 1000; a total of 0 moves it one unit per step.
    void SetScale(int total);
    void StepTo(int n);
    int IsContinue() const { return m_bContinue; }
    void SetText(const CString& text);
    int GetBarPos() const { return m_ctrlProgress.GetPos(); }

    int m_bContinue = 1;
    double m_dScale = 1.0;
    int m_bScaleSet = 0;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;

private:
    CProgressCtrl m_ctrlProgress;
};
