#pragma once
// CReserevedCFaiDlg: the site's designated strengths, the pairs (C, φ)
// "指定値１" and "指定値２" that slip-face segments and repeated-arc searches
// may take. A blank value stays not given; OK refuses a value that is not
// a number, or a negative one, with a message and keeps the dialog open.
#include "framework/ui/dialog/Dialog.h"

#include <array>

namespace arn {

class CConditionList;

class CReserevedCFaiDlg : public CDialog
{
public:
    enum { IDD = 9032, IDC_C1 = 1000, IDC_PHI1 = 1001, IDC_C2 = 1002, IDC_PHI2 = 1003 };

    explicit CReserevedCFaiDlg(CWnd* parent = nullptr);
    ~CReserevedCFaiDlg() override;

    // The pairs of the condition list in, and after OK out.
    void SetCF(const CConditionList& cl);
    void GetCF(CConditionList& cl) const;
    // The four texts (C1, φ1, C2, φ2) into the pairs: blank is not given;
    // false with the message of the first bad text.
    bool ReadValues(const std::array<CString, 4>& texts, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::array<double, 4> m_values {-9e32, -9e32, -9e32, -9e32};
};

} // namespace arn
