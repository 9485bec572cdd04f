#pragma once
// CMoridokouKentouEditComboitemDlg: "登録文字編集": the registered texts that
// the condition cells of the check list offer, one category at a time, one
// text a line; OK keeps every category's lines (an empty line between two
// texts too) and saves them with the program's settings.
#include "framework/ui/dialog/Dialog.h"

#include <array>

namespace arn {
class CMoridokouCheckDataSet;
} // namespace arn

class CMoridokouKentouEditComboitemDlg : public CDialog
{
public:
    enum { IDD = 346, IDC_CATEGORY = 1000, IDC_TEXTS = 1485, IDC_DEFAULT = 1025 };

    CMoridokouKentouEditComboitemDlg();
    ~CMoridokouKentouEditComboitemDlg() override;

    void SetData(arn::CMoridokouCheckDataSet* data) { m_pData = data; }
    // The category shown at start; it becomes the last one used.
    static void SetCategory(int category);
    // The category used last in this run of the program.
    static int GetLastCategory();

    // The lines of a category's text: every piece ending in a line break,
    // empty ones too, and the rest after the last break when not empty.
    static std::vector<CString> SplitLines(const CString& text);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int Selection() const;
    void ShowCategory(int category);
    void TakeText();

    arn::CMoridokouCheckDataSet* m_pData = nullptr;
    std::array<CString, 6> m_texts;
};
