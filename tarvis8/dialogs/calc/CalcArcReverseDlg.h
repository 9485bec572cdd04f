#pragma once
// CCalcArcReverseDlg: "繰り返し円弧による逆算", the back-calculation of the
// strength of chosen strata over every circle of the active arc set. Each
// circle gets the C (φ = 0) and the φ (C = 0) its assumed Fs needs; the
// user fixes the strength adopted and every circle gets its Fs under it.
// The dialog sets the strata, crack, formula and arc range, runs the
// search, lists, filters and sorts the circles, shows the chosen one in
// the case view, opens its details and print items, registers it as a
// slip surface and copies the list. It works on a copy of the case; the
// result stays with the arc case.
#include "dialogs/calc/CalcArcReverseTable.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <array>
#include <memory>
#include <vector>

class CDC;

namespace arn {
class CArcCase;
class CArcCaseHold;
class CCase;
class CConditionList;
class CRepMesh;
class CRepeatList;
class CRepeateKey;
class CSpStratum;
class ViewInf;
} // namespace arn

class CCalcArcReverseDlg : public CDialog
{
public:
    enum {
        IDD = 1015,
        IDC_CASE = 1407,
        IDC_MODE = 1501,
        IDC_STRATA = 1363,
        IDC_STRATA_TEXT = 1364,
        IDC_CRACK = 1105,
        IDC_CRACK_TEXT = 1285,
        IDC_FORMULA = 1152,
        IDC_FORMULA_TEXT = 1159,
        IDC_RANGE = 1153,
        IDC_RANGE_TEXT = 1161,
        IDC_CALC = 1146,
        IDC_FILTER = 1157,
        IDC_FILTER_TEXT = 1160,
        IDC_GROUP = 1498,
        IDC_LIST = 1408,
        IDC_HINT1 = 1055,
        IDC_HINT2 = 1057,
        IDC_SHOW_LABEL = 1450,
        IDC_ALL_ON = 1383,
        IDC_ALL_OFF = 1384,
        IDC_PRINT_HINT = 1054,
        IDC_DETAIL = 1274,
        IDC_PRINT = 1214,
        IDC_CFAI = 1258,
        IDC_REGISTER = 1025,
        IDC_COPY = 1564,
    };
    static constexpr char16_t kConfirm[] = u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

    explicit CCalcArcReverseDlg(CWnd* parent = nullptr);
    ~CCalcArcReverseDlg() override;

    // Returns the dialog's working copy of the case (the case the view
    // draws while the dialog is open).
    arn::CCase* SetData(arn::CCase* c, arn::CConditionList* cl, arn::CArcCase* arcCase, arn::CRepeatList* repeat,
        CDC* dc, arn::ViewInf* view, CWnd* owner);
    void SetSIUnit(int si) { m_bSIUnit = si ? 1 : 0; }
    // The opener has had the strata to solve for chosen already: the
    // dialog does not ask for them again when it opens.
    void SetStrataChosen(bool chosen) { m_bStrataChosen = chosen; }
    // The checks before a run; with reverse, those of the back-calculation
    // too. 1 when it may start, else 0 after one message.
    int CheckCalcData(int reverse);

    // The commands.
    void OnCalc();
    void OnStrata();
    void OnCrack();
    void OnFormula();
    void OnRange();
    void OnCFai();
    void OnFilter();
    void SetAllDisplay(int on);
    void OnDetail();
    void OnPrint();
    void OnRegister();
    void OnCopy();
    // Grid events: a click (a header row click sorts by its column), a check
    // box toggled, a new active row.
    void OnListClick(long col, long row);
    void OnListCheck(long col, long row, short state);
    void OnListLeave(long newRow);

    CSpread7& List() { return m_list; }
    CSpread7& CaseGrid() { return m_case; }
    // The circles listed, as point indexes of the result mesh.
    const std::vector<int>& GetResultList() const { return m_result; }
    // The place in the list of the current circle, -1 none.
    int CurrentIndex() const;
    CString ClipboardText() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void OnSizing(UINT edge, CRect* rect) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    const COwnArray<arn::CSpStratum>* Strata() const;
    void LayoutList();
    void FillList();
    void ShowControls();
    void ShowTexts();
    void ShowFilterText();
    // The circle at place index of the list becomes the view's (none
    // outside it).
    void SelectCircle(int index);
    void ClearResult();
    void Redraw();
    // The main frame's trees show the arc case's settings anew.
    void UpdateWorkspace();
    // The work case set to the current circle for its detail or print:
    // the key's formula, the circle as its slip surface and the adopted
    // strength as its back-calculated one; false without a current circle.
    bool PrepareCircle();
    void RestoreKey();

    std::unique_ptr<arn::CCase> m_work;
    arn::CCase* m_pCase = nullptr; // the case m_work copies
    arn::CConditionList* m_pCl = nullptr;
    arn::CArcCase* m_pArcCase = nullptr;
    arn::CRepeateKey* m_pKey = nullptr;
    arn::CRepeatList* m_pRepeat = nullptr;
    CWnd* m_pOwner = nullptr;
    arn::CRepMesh* m_pMesh = nullptr;
    // The list reads the arc case's circles while the dialog lives.
    std::unique_ptr<arn::CArcCaseHold> m_hold;
    std::vector<int> m_result;
    int m_nSortCol = 11;
    std::array<bool, 12> m_bSortDir {};
    bool m_bListReady = false;
    bool m_bStrataChosen = false;
    int m_bSIUnit = 1;
    int m_nInitSelect = 0;
    // The key's drawing mode and abnormal-value exclusion at SetData,
    // given back when the dialog goes.
    int m_nSavedDrawMode = 0;
    int m_bSavedNoAbnormal = 0;
    bool m_bKeySaved = false;
    CString m_strFormula, m_strCrack, m_strLayers, m_strRange, m_strFilter;
    bool m_bSizing = false;
    CResizeManage m_resize {1999, 1999};
    CToolTipCtrl m_tip;
    CSpread7 m_case;
    CSpread7 m_list;
};
