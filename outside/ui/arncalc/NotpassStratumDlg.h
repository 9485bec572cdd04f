#pragma once
// CNotpassStratumDlg: which strata of the active terrain no repeated arc may
// pass; one check per stratum. The dialog library installs it as the
// chooser of CArcSetRadius::SetNotpassStratum.
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {

class CNotpassStratumDlg : public CDialog
{
public:
    enum { IDD = 9031, IDC_FIRST = 9300 };

    explicit CNotpassStratumDlg(CWnd* parent = nullptr);
    ~CNotpassStratumDlg() override;

    // The strata names and their marks (1 not passed); after OK the marks
    // chosen.
    void SetData(const std::vector<CString>& names, const std::vector<int>& marks);
    const std::vector<int>& GetMarks() const { return m_marks; }

    // The chooser: runs the dialog; false when it was cancelled.
    static bool Choose(const std::vector<CString>& names, std::vector<int>& marks);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<CString> m_names;
    std::vector<int> m_marks;
};

} // namespace arn
