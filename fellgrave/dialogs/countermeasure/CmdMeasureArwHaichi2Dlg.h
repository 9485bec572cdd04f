#pragma once
// CCmdMeasureArwHaichi2Dlg: the modeless "矢板配置" (close 0x820E) of a
// case worked without its cross-section. With no points to place it sets
// only the lengths of the selected sheet-pile wall: la given or 0, the
// protrusion lb of the pile head, the minimum total length and the
// rounding of the total length. Escape does not close it; Enter moves to
// the next control except on OK.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CPrmMesArw;

class CCmdMeasureArwHaichi2Dlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 7067,
        WM_CLOSE_DLG = 0x820E,
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_LA_ZERO = 1342,
        IDC_LA_GIVEN = 1344,
        IDC_LA_VALUE = 1346,
        IDC_LA_LABEL = 1349,
        IDC_LA_EQUALS = 1478,
        IDC_LA_UNIT = 1477,
        IDC_LB_FLAG = 1353,
        IDC_LB_LABEL = 1355,
        IDC_LB_EQUALS = 1356,
        IDC_LB = 1357,
        IDC_LB_UNIT = 1358,
        IDC_LMIN_FLAG = 1354,
        IDC_LMIN_LABEL = 1362,
        IDC_LMIN_EQUALS = 1359,
        IDC_LMIN_UNIT = 1360,
        IDC_LMIN = 1365,
        IDC_PITCH = 1363,
        IDC_PITCH_REF = 1376,
        IDC_PICTURE = 1077,
    };
    explicit CCmdMeasureArwHaichi2Dlg(CWnd* parent = nullptr);
    ~CCmdMeasureArwHaichi2Dlg() override;

    void SetManageCore(CManageCore* core);
    // The countermeasure into the controls and back; nothing without one.
    void SetDlgData();
    void GetDlgData();
    void UpdateEnabling();
    // "参考値": the reference picture; "代入" puts 0.5 into the rounding.
    void OnPitchReference();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    CPrmMesArw* Wall() const;
    void OnBoxOrLeft();

    CExpStatic m_lbLabel, m_lminLabel;
    CExpEdit m_name, m_remark, m_laValue, m_lb, m_lmin, m_pitch;
};
