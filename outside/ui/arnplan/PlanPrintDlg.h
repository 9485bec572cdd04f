#pragma once
// CPlanPrintDlg: "印刷項目", the report items a plan prints, one check box
// each with "全ON" and "全OFF". OK stores the boxes into the items; the
// caller marks the plan changed when they differ.
#include "framework/ui/dialog/Dialog.h"

#include <array>
#include <utility>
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

// Shows the plan's items; true when OK changed any of them.
template <size_t N>
bool ChoosePlanPrintItems(const std::vector<CString>& texts, std::array<int, N>& items, CWnd* parent)
{
    std::vector<int> chosen(items.begin(), items.end());
    CPlanPrintDlg dlg(texts, chosen, parent);
    if (dlg.DoModal() != IDOK)
        return false;
    bool changed = false;
    for (size_t i = 0; i < N; ++i)
        changed |= std::exchange(items[i], chosen[i]) != chosen[i];
    return changed;
}

} // namespace arn
