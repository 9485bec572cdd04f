#pragma once
// CSettingPassNotLineDlg: the pass lines and no-pass lines of the
// repeated-arc list together: whether a circle must pass every pass line,
// and each line's own dialog. Cancel puts the lines and the condition back
// as they were when the dialog opened.
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {

class CArcNotLine;
class CRepeatList;

class CSettingPassNotLineDlg : public CDialog
{
public:
    enum {
        IDD = 9034,
        IDC_ALL_PASS = 9341,
        IDC_PASS_LIST = 9342,
        IDC_PASS_EDIT = 9343,
        IDC_NOT_LIST = 9344,
        IDC_NOT_EDIT = 9345,
    };

    explicit CSettingPassNotLineDlg(CWnd* parent = nullptr);
    ~CSettingPassNotLineDlg() override;

    // The list edited (not owned).
    void SetData(CRepeatList* list) { m_list = list; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The names of the lines of the kind (3 pass, 1 no-pass) in their list.
    void FillLines(int kind);
    // The line chosen in the kind's list, in its own dialog.
    void EditLine(int kind);

    CRepeatList* m_list = nullptr;
    std::vector<CArcNotLine> m_passBackup;
    std::vector<CArcNotLine> m_notBackup;
    int m_conditionBackup = 1;
};

} // namespace arn
