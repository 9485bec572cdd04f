#pragma once
// CCmdResultShowInfoDlg "計算結果の表示条件": which computed slip circles
// of a stability set the result list and the section show: bounds on Fs,
// the sliding force and the depth, each with an inclusive or exclusive
// comparison, the exclusion of overhanging circles and of abnormal values,
// and all circles or only the smallest Fs per centre. It edits a copy of
// the result's display key and stores it on OK when it differs (IDOK);
// otherwise it ends as Cancel.
#include "dialogs/section/ResultKeyDlg.h"
#include "framework/ui/controls/ComboBox.h"
#include "stage/ExpEdit.h"

class CCmdResultShowInfoDlg : public CResultKeyDlg
{
public:
    enum {
        IDD = 7010,
        IDC_FS = 7135,
        IDC_T = 7136,
        IDC_DEPTH = 7137,
        IDC_OVERHANG = 7138,
        IDC_ABNORMAL = 7139,
        IDC_FS_MODE = 1548,
        IDC_T_MODE = 1549,
        IDC_DEPTH_MODE = 1550,
        IDC_FS_MIN = 7132,
        IDC_T_MIN = 7133,
        IDC_DEPTH_MIN = 7134,
        IDC_FS_MAX = 7143,
        IDC_T_MAX = 7144,
        IDC_DEPTH_MAX = 7145,
        IDC_FS_LABEL = 7140,
        IDC_T_LABEL = 7141,
        IDC_DEPTH_LABEL = 7142,
        IDC_SHOW_ALL = 7130,
        IDC_SHOW_MIN = 7131,
    };
    explicit CCmdResultShowInfoDlg(CWnd* parent = nullptr);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateFilters();
    void OnFilterClicked();
    void OnShowMode();

    int m_nShowMode = 0;
    CComboBox m_mode[3];
    CExpEdit m_lower[3];
    CExpEdit m_upper[3];
};
