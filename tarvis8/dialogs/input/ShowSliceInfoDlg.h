#pragma once
// CShowSliceInfoDlg: "スライス情報　表示設定", which values the case view
// writes on its slices: of the stratum (area A, unit weight γ, weight W, XY
// coordinates, centroid, slice number) and of the slip face (cohesion C,
// friction φ, angle α, length L, pore pressure U), with two buttons that
// turn every one on or off. The view's record has a first field that says
// whether any of them is shown.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arncalc/Slice.h"

class CShowSliceInfoDlg : public CDialog
{
public:
    enum {
        IDD = 225,
        IDC_AREA = 1127,
        IDC_GAMMA = 1128,
        IDC_WEIGHT = 1129,
        IDC_XY = 1218,
        IDC_CENTROID = 1133,
        IDC_NUMBER = 1139,
        IDC_C = 1131,
        IDC_PHI = 1132,
        IDC_ALPHA = 1130,
        IDC_LENGTH = 1134,
        IDC_U = 1135,
        IDC_ALL_ON = 1025,
        IDC_ALL_OFF = 1026,
    };
    static constexpr int kDetails = 11;

    CShowSliceInfoDlg();
    ~CShowSliceInfoDlg() override;

    // The eleven flags of the record in; after IDOK out, the first field
    // 1 when any of them is on, else 0.
    void SetShowFlags(const arn::SHOWINFO& info);
    void GetShowFlags(arn::SHOWINFO& info) const;
    // The check box of a record field (1 to 11).
    static int CheckBoxOf(int field);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowFlags();

    arn::SHOWINFO m_info;
};
