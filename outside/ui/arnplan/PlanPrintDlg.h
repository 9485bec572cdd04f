#pragma once
// CPlanPrintDlg: "印刷項目", the report items a plan prints, one check box
// each with "全ON" and "全OFF". OK stores the boxes into the items; the
// caller marks the plan changed when they differ.
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {

class CPlanPrintDlg : public CDialog
{
public:
    enum { IDD = 9800, IDC_ITEM = 9801, IDC_ALL_ON = 9830, IDC_ALL_OFF = 9831 };
    static constexpr int kMaxItems = 20;

    // The item texts and their values (0 off, otherwise on), not owned;
    // at most kMaxItems are shown.
    CPlanPrintDlg(const std::vector<CString>& texts, std::vector<int>& items, CWnd* parent = nullptr);
    ~CPlanPrintDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int Count() const;
    void CheckAll(bool on);

    const std::vector<CString>& m_texts;
    std::vector<int>& m_items;
};

} // namespace arn
