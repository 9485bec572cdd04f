#pragma once
// CSetUnitDlg: the unit system of the site, SI (kN) or the former
// gravitational system (tf) with the tf-to-kN coefficient, and the
// precision of the results: rounding of intermediate values, the decimals
// of S and T, Fs, Pr, C and φ and their rounding. OK sets the unit filter
// itself; the caller marks the site modified, as a change of the unit
// system may still be refused there.
#include "framework/ui/dialog/Dialog.h"

class CSetUnitDlg : public CDialog
{
public:
    enum {
        IDD = 238,
        IDC_SI = 1197,
        IDC_TF = 1198,
        IDC_COEF_LABEL = 1207,
        IDC_COEF = 1000,
        IDC_COEF_UNIT = 1208,
        IDC_ROUND = 1218,
        IDC_ROUND_UP = 1088, // .. 1090
        IDC_ST_FINE = 1582,
        IDC_ST_TWO = 1583,
        IDC_ST_GROUP = 1573,
        IDC_FS_2 = 1194, // .. 1196
        IDC_FS_ROUND = 1091, // .. 1093
        IDC_FS_ROUND_GROUP = 1325,
        IDC_PR_0 = 1200, // .. 1202
        IDC_PR_GROUP = 1171,
        IDC_PR_ROUND = 1097, // .. 1099
        IDC_PR_ROUND_GROUP = 1324,
        IDC_C_0 = 1203, // .. 1205
        IDC_C_GROUP = 1302,
        IDC_PHI_0 = 1206, // then 1211 .. 1214
        IDC_CFAI_ROUNDUP = 1477,
    };

    CSetUnitDlg();
    ~CSetUnitDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool IsSI() const;
    // The labels of the unit system chosen; the coefficient only while it
    // differs from the one the dialog opened with.
    void OnUnitClicked();
    void ApplyLabels(bool si);
    void EnableRounding();
    int CheckedIndex(const int* ids, int count) const;
    void CheckIndex(const int* ids, int count, int index);

    int m_nInitialUnit = 0; // 0 SI, 1 tf
};
