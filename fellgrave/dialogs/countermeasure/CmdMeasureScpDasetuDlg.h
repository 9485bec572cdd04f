#pragma once
// CCmdMeasureScpDasetuDlg: the modeless "打設間隔" (close 0x81FC) of a
// sand-compaction-pile countermeasure: the driving interval given, or
// worked out from a replacement ratio that is given or that the target FL
// needs, unrounded and rounded down to a step. OK refuses an interval at
// which the piles would touch.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "framework/ui/controls/ComboBox.h"
#include "stage/ExpEdit.h"

class CPrmMesScp;

class CCmdMeasureScpDasetuDlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 7027,
        WM_CLOSE_DLG = 0x81FC,
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_FROM_RATIO = 1026,
        IDC_FROM_TARGET = 1030,
        IDC_TARGET_REFERENCE = 1490,
        IDC_COMPARISON = 1032,
        IDC_TARGET_FL = 1035,
        IDC_TARGET_UNIT = 1123, // "となるN値"
        IDC_N_DETAIL = 1036,
        IDC_TARGET_RATIO_LABEL = 1011,
        IDC_TARGET_RATIO = 1010,
        IDC_RATIO_DETAIL = 1037,
        IDC_RATIO_GIVEN = 1031,
        IDC_RATIO_LABEL = 1508,
        IDC_RATIO = 1029,
        IDC_STEP_LABEL = 1124,
        IDC_STEP = 1034,
        IDC_STEP_UNIT = 1127,
        IDC_STEP_REFERENCE = 1491,
        IDC_INTERVAL_TITLE = 1125,
        IDC_FORMULA = 1128,
        IDC_INTERVAL = 1033,
        IDC_INTERVAL_UNIT = 1126,
        IDC_ROUNDED_LABEL = 1129,
        IDC_ROUNDED = 1038,
        IDC_ROUNDED_UNIT = 1130,
        IDC_INTERVAL_GIVEN = 1027,
        IDC_GIVEN_LABEL = 1131,
        IDC_GIVEN = 1028,
        IDC_GIVEN_UNIT = 1122,
    };
    explicit CCmdMeasureScpDasetuDlg(CWnd* parent = nullptr);
    ~CCmdMeasureScpDasetuDlg() override;

    void SetManageCore(CManageCore* core);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Values typed since the opening are given up only when the user says so.
    void OnCancel() override;

private:
    CPrmMesScp* Block() const;
    void SetDlgData();
    void GetDlgData();
    void ShowTargetRatio();
    void ShowInterval();
    void UpdateModeEnable();
    void UpdateRatioEnable();
    void OnIntervalMode();
    void OnRatioMode();
    void OnComparison();
    void OnTargetReference();
    void OnStepReference();
    // The countermeasure can be designed at its point; else the check's
    // message is shown.
    bool CanDesign();
    void OnRatioDetail();
    void OnNDetail();

    CComboBox m_comparison;
    CExpEdit m_name, m_remark, m_given, m_interval, m_rounded, m_ratio, m_targetRatio, m_targetFL, m_step;
};
