/*
 * Declares the dialog that edits the pile, layout and unit inputs of one countermeasure. The
 * private methods fall into three kinds: SetDlgData and GetDlgData move values between block and
 * controls, the On handlers react to input, and the Show, Update and Repaint helpers bring
 * dependent controls in line.
 */
#pragma once
// CCmdMeasureScpSpecDlg: the modeless "改良条件" (close 0x81FA) of a
// sand-compaction-pile countermeasure: pile diameter with its area, design
// method, layout with the diamond's second spacing, and the kN/m² that make
// 1 kgf/cm². Its inputs go into the countermeasure at OK.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CPrmMesScp;

class CCmdMeasureScpSpecDlg : public CCmdMeasureEditDlg
{
public:
    // Control IDs are unique only within a dialog: 1010 is the pile area here but the recomputed
    // value in CCmdMeasureScpResultDlg.
    enum {
        IDD = 115,
        WM_CLOSE_DLG = 0x81FA,
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_DS = 1009,
        IDC_DS_REFERENCE = 1376,
        IDC_AS = 1010,
        IDC_AS_UNIT = 1011,
        IDC_METHOD_C = 1120,
        IDC_METHOD_D = 1121,
        IDC_METHOD_HELP = 1316,
        IDC_SQUARE = 1019,
        IDC_TRIANGLE = 1020,
        IDC_DIAMOND = 1021,
        IDC_PICTURE_SQUARE = 1065,
        IDC_PICTURE_TRIANGLE = 1066,
        IDC_PICTURE_DIAMOND = 1067,
        IDC_X2_TITLE = 1239,
        IDC_X2_LABEL = 1240,
        IDC_X2 = 1022,
        IDC_X2_UNIT = 1241,
        IDC_CNV_LABEL = 1023,
        IDC_CNV = 1024,
        IDC_CNV_UNIT = 1025,
        IDC_CNV_GIVEN = 1315,
    };
    // One kgf/cm² is 98.0665 kN/m²; the standard factor is this rounded figure.
    static constexpr double kStandardCnv = 98.0;

    explicit CCmdMeasureScpSpecDlg(CWnd* parent = nullptr);
    ~CCmdMeasureScpSpecDlg() override;

    void SetManageCore(CManageCore* core);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    CPrmMesScp* Block() const;
    void SetDlgData();
    void GetDlgData();
    void ShowCnv();
    void UpdateCnvEnable();
    void UpdateX2Enable();
    void RepaintLayouts();
    void OnDsLeft();
    void OnLayout();
    void OnCnvGiven();
    void OnDsReference();

    // The factor to show when the box is checked; it survives switching the box off and on while
    // the dialog is open.
    double m_rememberedCnv = kStandardCnv;
    CExpEdit m_name, m_remark, m_ds, m_as, m_x2, m_cnv;
    CExpStatic m_asUnit, m_cnvLabel, m_cnvUnit;
    CExpButton m_help;
};
