#pragma once
// CCalcSelectExpansionDlg: "計算式の選択 (指定すべり計算)", the first step of
// the designated-slip calculation. It shows the first case's formula,
// seismic mode, Kh and form of the planned safety factor, writes the choice
// into every case to compute, and tells the opener to go on to the
// calculation (1) or to stop (-1). Closing keeps the choice too.
#include "dialogs/calc/CalcSelectExpansion.h"
#include "dialogs/calc/FlowButtonEx.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"
#include "outside/ui/vcontrols/V_Label.h"

#include <vector>

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CCalcSelectExpansionDlg : public CDialog
{
public:
    enum {
        IDD = 145,
        IDC_FELLENIUS = 1022,
        IDC_LAND = 1024,
        IDC_MODIFIED = 1017,
        IDC_MODIFIED_ROAD = 1021,
        IDC_RA = 1018,
        IDC_BISHOP = 1019,
        IDC_JANBU = 1020,
        IDC_SHIN_JANBU = 1128,
        IDC_TANSUI_NONE = 1091,
        IDC_TANSUI_SURFACE = 1023,
        IDC_TANSUI_DAM = 1035,
        IDC_JANBU_NORMAL = 1123,
        IDC_JANBU_FREE = 1124,
        IDC_SHIN_FIRST = 1118, // to 1121
        IDC_QUAKE_NORMAL = 1500,
        IDC_QUAKE_BOTH = 1501,
        IDC_QUAKE_SEISMIC = 1502,
        IDC_KH_TEXT = 1039,
        IDC_KH_LABEL = 1040,
        IDC_KH = 1122,
        IDC_PR_ADD = 1126,
        IDC_PR_SUBTRACT = 1127,
        IDC_PR_HELP = 1136,
        IDC_SPECIFIC = 1125,
        IDC_CALC = 1129,
        IDC_TANSUI_GROUP = 1247,
        IDC_JANBU_GROUP = 1511,
        IDC_SHIN_GROUP = 1248,
        IDC_TAKUCHI = 1629,
    };
    // The formula radios by their index.
    static const int kFormulaIds[8];

    CCalcSelectExpansionDlg();
    ~CCalcSelectExpansionDlg() override;

    // The cases to compute (at least one; not owned) and the condition list.
    void SetData(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl);
    // Runs the dialog: 1 when the calculation was asked for, -1 when closed.
    int ShowModal();

    const CCalcSelectExpansion& Selection() const { return m_sel; }
    CV_Edit& KhField() { return m_kh; }
    // The layout with the Janbu choice shown, or the residential-land button.
    bool IsJanbuShown() const { return m_bJanbuShown; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    void ShowRadios();
    void ReadRadios();
    void Refresh();
    void ShowJanbu(bool shown);
    // Derives the settings and writes them into every case; false (the
    // dialog stays) when the seismic calculation has no Kh.
    bool Apply();
    void OnCalc();
    void OnFormula(int index);

    std::vector<arn::CCase*> m_cases;
    arn::CConditionList* m_pCl = nullptr;
    CCalcSelectExpansion m_sel;
    int m_nResult = -1;
    bool m_bJanbuShown = false;
    CV_Edit m_kh;
    CV_Label m_khLabel;
    CFlowButtonEx m_takuchi;
};
