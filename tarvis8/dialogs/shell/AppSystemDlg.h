#pragma once
// CAppSystemDlg: the calculation conditions a new site starts with, edited
// in place on the settings the caller gives; Cancel puts back the values
// the dialog started with.
#include "app/AppSystemData.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"

class CAppSystemDlg : public CDialog
{
public:
    enum {
        IDD = 365,
        IDC_NU_KEEP = 1088,
        IDC_NU_ZERO = 1089,
        IDC_FIT_KEEP = 1090,
        IDC_FIT_GROUND = 1091,
        IDC_H_MAX = 1092,
        IDC_H_AVERAGE = 1093,
        IDC_C_LABEL = 1332,
        IDC_FIT_LABEL = 1334,
        IDC_GAMMA = 1137,
        IDC_UNIT = 1255,
        IDC_GAMMA_LABEL = 1054,
        IDC_GAL = 1466,
        IDC_KY = 1479,
        IDC_RESET = 1025,
    };

    CAppSystemDlg();
    ~CAppSystemDlg() override;

    // The message of OK for a γw text; empty when it is accepted.
    static bool IsGammaAccepted(const CString& text, double& value);
    // The gal entry that shows a value: the first within 1e-9, else 1.
    static int GalEntry(double gal);
    static const char16_t* const kGalEntries[6];

    CAppSystemData* m_pSystemData = nullptr;

public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // The site's calculation-conditions dialog is this one under its own
    // template.
    explicit CAppSystemDlg(UINT templateId);
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowValues();
    void ReformatGamma();

    CAppSystemData m_backup;
    CComboBox m_gamma;
    CComboBox m_gal;
};
