#pragma once
// CAnchorDesignDlg: "設計条件", the design of the anchor that the stage
// reports of the check by driving order and of the cut with anchors print
// on their design sheet: how the design anchor force is found (given, or
// the allowable force of the tendon and the anchor body), the anchor's
// arrangement values, its tendon, how the sheet shows the forces, and which
// parts the report prints. OK takes the entries into the anchor data or
// tells what is wrong and keeps the window open.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CAnchorData;

class CAnchorDesignDlg : public CDialog
{
public:
    enum {
        IDD = 9770,
        IDC_GIVEN = 9771, // the design anchor force is given
        IDC_ALLOWABLE = 9772, // the allowable anchor force is computed
        IDC_TD = 9773,
        IDC_A = 9774,
        IDC_LA = 9775,
        IDC_DIST_SLIDE = 9776,
        IDC_NAME = 9777,
        IDC_TYPE = 9778,
        IDC_STANDARD = 9779,
        IDC_TUS = 9780,
        IDC_TYS = 9781,
        IDC_U = 9782,
        IDC_TAUB = 9783,
        IDC_TAU = 9784,
        IDC_DA = 9785,
        IDC_REDUCTION = 9786,
        IDC_DECREASE = 9787, // the sliding increment shown as a decrease
        IDC_NO_BETA = 9788, // the sheet's layout without β
        IDC_ANGLE = 9789, // how θ is given
        IDC_ANC_TYPE = 9790, // permanent or temporary anchor
        IDC_SHEET = 9791, // print the design sheet
        IDC_TABLES = 9792, // print the stage tables
    };

    // The entries as typed; numbers may be left blank.
    struct Entry
    {
        int allowable = 0;
        CString td, a, la, distSlide;
        CString name, type, standard;
        CString tus, tys, u, taub, tau, da, reduction;
        int decrease = 1, noBeta = 0, angle = 0, ancType = 0, sheet = 0, tables = 1;
    };

    explicit CAnchorDesignDlg(CAnchorData& data, CWnd* parent = nullptr);
    ~CAnchorDesignDlg() override;

    // The entries of the data as the window shows them.
    static Entry Read(const CAnchorData& data);
    // Checks the entries into the data (its design forces computed again),
    // or gives the message and leaves the data as it was. A given force
    // needs Td; an allowable one needs Tus, La, da and τ.
    static bool Apply(const Entry& e, CAnchorData& data, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CAnchorData& m_data;
};

} // namespace arn
