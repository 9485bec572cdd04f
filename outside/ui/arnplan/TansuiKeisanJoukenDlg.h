#pragma once
// CTansuiKeisanJoukenDlg: how the water left in the slope after a drawdown
// is given in the ponded-slope calculation: by a residual ratio of the pore
// pressure (0) or by residual water lines (1).
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CTansuiKeisanJoukenDlg : public CDialog
{
public:
    enum { IDD = 9406, IDC_RATE = 9461, IDC_LINE = 9462 };

    explicit CTansuiKeisanJoukenDlg(CWnd* parent = nullptr);
    ~CTansuiKeisanJoukenDlg() override;

    void SetValue(int value) { m_nValue = value ? 1 : 0; }
    int GetValue() const { return m_nValue; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nValue = 0;
};

} // namespace arn
