#pragma once
// CCalcReverseDlg: the designated-slip calculation of the chosen cases and
// the back-calculation of C and φ. The case sheet shows each case's Fs, p.Fs
// and Pr and takes the cases ticked for the back-calculation with their side
// and assumed Fs; the C-tanφ graph of the ticked cases gives the
// back-calculated C, tanφ and φ, from which the adopted values are
// registered as a C-φ set of the site; the list shows the sets of the
// calculation, which can be selected, applied to all or chosen cases and
// deleted. "戻る" saves the results and goes back to the formula choice.
// The decisions live in CCalcReverseWork.
#include "dialogs/calc/CalcReverseWork.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/vcontrols/V_Edit.h"

#include <array>
#include <vector>

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CCalcReverseDlg : public CDialog
{
public:
    enum {
        IDD = 184,
        IDC_ONE = 1088,
        IDC_SEVERAL = 1089,
        IDC_TWO_CASE = 1575,
        IDC_SHEET = 1411,
        IDC_SET_H = 1138,
        IDC_C = 1220,
        IDC_TAN = 1223,
        IDC_PHI = 1504,
        IDC_ADOPT_C = 1222,
        IDC_ADOPT_TAN = 1226,
        IDC_ADOPT_PHI = 1505,
        IDC_UNIT_C = 1224,
        IDC_UNIT_ADOPT_C = 1231,
        IDC_JUDGE = 1225,
        IDC_BACK_STATE = 1501,
        IDC_MODE = 1502,
        IDC_GRAPH = 1111,
        IDC_ARROW = 1242,
        IDC_REGISTER = 1026,
        IDC_LIST = 1412,
        IDC_APPLY_ALL = 1028,
        IDC_SELECT_CALC = 1027,
        IDC_DELETE = 1025,
        IDC_RESULTS = 1209,
        IDC_BACK = 1571,
    };

    CCalcReverseDlg();
    ~CCalcReverseDlg() override;

    void SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl);
    // Runs the dialog; the next step of the caller's loop (0, the formula choice).
    int Execute();
    // Computes every case into its results and the pending store, and saves
    // them (the designated-slip calculation without the dialog).
    void Calculate();

    CCalcReverseWork& Work() { return m_work; }
    CSpread7& Sheet() { return m_sheet; }
    CSpread7& List() { return m_list; }
    CV_Edit& Edit(int value) { return m_edits[size_t(value)]; }
    // The graph frame's context menu at a client point of the dialog.
    void OnGraphContextMenu(const CPoint& client);
    // The set of the list's active row (-1 none).
    int ActiveSet() const;

    // The user's actions as the controls deliver them.
    void OnSheetCheck(long row, bool on);
    void OnSheetChange(long col, long row);
    void OnSourceMode(int mode);
    void OnTwoCase();
    void OnSetH();
    void OnEdit(int value);
    void OnRegister();
    void OnListClick(long row);
    void OnApplyAll();
    void OnSelectCalc();
    void OnDelete();
    void OnResults();

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    void OnDestroy() override;

private:
    // The first paint: the cases are prepared and the sheets filled.
    void FirstFill();
    void FillSheet();
    void FillList();
    void ShowValues();
    void ShowJudgement();
    void ShowBackState();
    void UpdateButtons();
    void AfterSelect(int listRow);
    void SetGraphDirty();
    void SetResultCell(long col, long row, double value, int code, const arn::CCase& c);
    CRect GraphRect();

    CCalcReverseWork m_work;
    CSpread7 m_sheet;
    CSpread7 m_list;
    std::array<CV_Edit, CCalcReverseWork::kValues> m_edits;
    bool m_bBusy = false;
    bool m_bFirstPaint = true;
    int m_nSavedRound = 1;
    std::vector<int> m_listSets;
};
