#pragma once
// CShowSliceInfoDlg: what the slice figure shows, one check box per detail
// (area A, unit weight, weight W, slice number, angle α, cohesion C,
// friction φ, centroid, length L, pore pressure U, XY coordinates) and two
// buttons that turn every detail on or off. OK writes the details back and
// shows the figure when any of them is on.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arncalc/Slice.h"

class CShowSliceInfoDlg : public CDialog
{
public:
    enum { IDD = 225, IDC_FIRST = 1000, IDC_ALL_ON = 1020, IDC_ALL_OFF = 1021 };
    static constexpr int kDetails = 11;

    CShowSliceInfoDlg();
    ~CShowSliceInfoDlg() override;

    // Flags 2 to 12 of the record in, and after OK out with flag 1 their OR.
    void SetInfo(const arn::SHOWINFO& info);
    void GetInfo(arn::SHOWINFO& info) const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void CheckAll(UINT check);

    arn::SHOWINFO m_info;
};
