#pragma once
// CSlideStretchDlg: "すべり面の延長方法", how slip faces are extended at
// their tail and at their head up to the ground, at which angle, and with
// which strength method the extended parts are computed (or keeping the
// strength of the end). The settings are the program's own, kept with the
// site.
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CConditionList;
} // namespace arn

class CSlideStretchDlg : public CDialog
{
public:
    enum {
        IDD = 258,
        IDC_TAIL_KEEP = 1088,
        IDC_TAIL_STRAIGHT = 1262,
        IDC_TAIL_ANGLE_TYPE = 1263,
        IDC_TAIL_END_ANGLE = 1264,
        IDC_HEAD_KEEP = 1092,
        IDC_HEAD_STRAIGHT = 1093,
        IDC_HEAD_ANGLE_TYPE = 1268,
        IDC_TAIL_ANGLE = 1267,
        IDC_HEAD_ANGLE = 1269,
        IDC_TAIL_ANGLE_LABEL = 1270,
        IDC_HEAD_ANGLE_LABEL = 1271,
        IDC_TAIL_DEGREE = 1272,
        IDC_HEAD_DEGREE = 1273,
        IDC_TAIL_KEEP_STRENGTH = 1218,
        IDC_HEAD_KEEP_STRENGTH = 1219,
        IDC_TAIL_STRENGTH = 1025,
        IDC_HEAD_STRENGTH = 1026,
        IDC_TAIL_METHOD = 1265,
        IDC_HEAD_METHOD = 1266,
        IDC_HIDDEN = 1054,
    };

    CSlideStretchDlg();
    ~CSlideStretchDlg() override;

    // The designated strengths the strength buttons offer (the program's
    // condition list when not given).
    void SetSpecifiedStrength(const arn::CConditionList* settings) { m_pSpecified = settings; }
    // The label of a strength method 0 to 5, empty for any other.
    static CString MethodLabel(int method);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateStates();
    void ShowMethods();
    void ChooseStrength(int& strength);

    const arn::CConditionList* m_pSpecified = nullptr;
    int m_nTailType = 1;
    int m_nHeadType = 1;
    double m_dTailAngle = 0;
    double m_dHeadAngle = 0;
    int m_nTailStrength = -1;
    int m_nHeadStrength = -1;
    int m_bTailKeep = 0;
    int m_bHeadKeep = 0;
};
