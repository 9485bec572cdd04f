#pragma once
// CCalcRepeatedArcDlg: the repeated-arc calculation of a case over its
// active arc set, and its result. It works on its own copy of the case;
// "計算開始" computes every circle into the arc case's working result, which
// the list shows (13 columns, sorted by a header click, filtered by the
// key) and the case view draws (the contour, the circles whose display
// mark is set, the circle of the list's active row). From the list a circle
// is opened in the detail dialog, printed, plotted, registered as a slip
// surface of the site and the list copied to the clipboard. A new setting
// clears the result.
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <array>
#include <memory>
#include <vector>

class CDC;
class CWnd;

namespace arn {
class CArcCase;
class CArcCaseHold;
class CCase;
class CConditionList;
class CRepMesh;
class CRepeatList;
class CRepeateKey;
class ViewInf;
struct CRepMeshPoint;
} // namespace arn

class CCalcRepeatedArcDlg : public CDialog
{
public:
    enum {
        IDD = 190,
        IDC_CASE_GRID = 1407,
        IDC_STRENGTH = 1257,
        IDC_STRENGTH_TEXT = 1284,
        IDC_CRACK = 1105,
        IDC_CRACK_TEXT = 1285,
        IDC_FORMULA = 1152,
        IDC_FORMULA_TEXT = 1159,
        IDC_RANGE = 1153,
        IDC_RANGE_TEXT = 1161,
        IDC_QUAKE_LABEL = 1499,
        IDC_QUAKE_TEXT = 1500,
        IDC_CALC = 1146,
        IDC_FILTER = 1157,
        IDC_FILTER_TEXT = 1160,
        IDC_STYLE = 1158,
        IDC_RESULT_GROUP = 1498,
        IDC_LIST = 1408,
        IDC_HINT1 = 1055,
        IDC_HINT2 = 1057,
        IDC_SHOW_LABEL = 1450,
        IDC_ALL_ON = 1383,
        IDC_ALL_OFF = 1384,
        IDC_CURSOR_NOTE = 1054,
        IDC_DETAIL = 1274,
        IDC_PRINT_ITEMS = 1214,
        IDC_GRAPH = 1026,
        IDC_COPY = 1564,
        IDC_REGISTER = 1025,
    };
    static constexpr int kColumns = 13;
    // The height of the row that shows the states computed, under the
    // settings' buttons.
    static constexpr int kQuakeRow = 14;

    CCalcRepeatedArcDlg();
    ~CCalcRepeatedArcDlg() override;

    // Returns the dialog's working copy of the case, which the view draws
    // while the dialog is open.
    arn::CCase* SetData(arn::CCase* c, arn::CConditionList* cl, arn::CArcCase* arcCase, arn::CRepeatList* repeat,
        CDC* dc, arn::ViewInf* view, CWnd* owner);
    // The units of the forces the dialog shows: kN (1) or tf.
    void SetSIUnit(int si) { m_bSIUnit = si ? 1 : 0; }
    int GetSIUnit() const { return m_bSIUnit; }
    // 1 when the calculation can start (else one message is shown).
    int CheckCalcData();
    // Computes the active arc set into the arc case and lists its circles
    // in the order of the state's Fs; false when nothing was computed.
    virtual bool Calculate();
    // The least Fs of the last calculation (-9e32 none).
    double GetMinFs() const { return m_minFs; }
    // The user stopped the last search: the case kept its circles.
    bool IsStopped() const { return m_bStopped; }
    // The case's circles were computed again or cleared while the dialog
    // ran: what was searched over the old ones is gone with them.
    bool IsResultChanged() const { return m_bResultChanged; }

    // The circles listed, as point indexes of the result mesh, in order.
    const std::vector<int>& GetList() const { return m_list; }
    arn::CRepMesh* GetMesh() const { return m_pMesh; }
    CSpread7& ListGrid() { return m_grid; }
    // The circle of the list's active row: its place in the list, -1 none.
    int CurrentIndex() const;
    // What the user does on the list (the grid's events lead here).
    void OnListClick(long col, long row);
    void OnListCheck(long col, long row, short state);
    void OnListLeaveRow(long row, long newRow);
    void SetAllDisplay(int on);
    // The circle at the list index becomes the view's selected one.
    void SelectForView(int index);
    // The buttons.
    virtual void OnRun();
    void OnStrength();
    virtual void OnCrack();
    void OnFormula();
    void OnSlideRange();
    void OnStyle();
    void OnFilter();
    void OnDetail();
    void OnPrintItems();
    void OnGraph();
    void OnRegister();
    void OnCopy();
    CString ClipboardText() const;

protected:
    // The dialogs of the other repeated-arc kinds build on this one.
    CCalcRepeatedArcDlg(UINT templateId, CWnd* parent);
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void OnSizing(UINT edge, CRect* rect) override;
    void OnCaptureChanged(CWnd* wnd) override;
    // The end of a drag of the border: the list repaints once.
    void EndSizing();
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The result's texts and the state of the controls.
    virtual void ShowResult();
    // The top of the row of buttons under the list in dialog units.
    virtual int ButtonRow() const { return 304 + kQuakeRow; }
    // The texts of the crack and the drawing buttons; the graph button.
    virtual CString CrackButtonText() const;
    virtual CString StyleButtonText() const;
    virtual bool HasGraph() const { return true; }
    // The crack summary of the dialog's kind.
    virtual CString CrackSummary() const;
    // The column of the active cell after a header click on col.
    virtual int HeaderActiveCol(int col) const { return col; }

    // The run after the checks: computed under the progress window, then
    // the list of its circles.
    void RunCalculation();
    void LayoutList();
    void FillList();
    void UpdateTexts();
    // The formula, crack, strength and range texts from the settings.
    void RebuildSettingTexts();
    void UpdateControlState();
    // Drops the result after a changed setting.
    void ClearResult();
    // Representative circles after a run or a new drawing style, then the
    // contour.
    void UpdateTypical();
    void MakeContour();
    // The case copy prepared to compute the current circle.
    void PrepareCase();
    void InvalidateView();
    void SortList(int key, bool direction);
    // The header click of column col, and the column of the active cell
    // afterwards.
    void SortByHeader(int col, int activeCol);

    arn::CArcCase* ArcCase() const { return m_pArcCase; }
    CWnd* Owner() const { return m_pOwner; }
    arn::CCase* WorkCase() const { return m_work.get(); }
    arn::CConditionList* ConditionList() const { return m_pCl; }
    arn::CRepeatList* RepeatList() const { return m_pRepeat; }
    arn::ViewInf* ViewTransform() const { return m_pViewInf; }
    CDC* ViewDC() const { return m_pDC; }
    // "kN/m" or "tf/m", "kN/m2" or "tf/m2" by the SI flag.
    const char16_t* ForceUnit() const;
    const char16_t* StressUnit() const;

    std::unique_ptr<arn::CCase> m_work;
    arn::CCase* m_pCase = nullptr; // the case m_work copies
    arn::CConditionList* m_pCl = nullptr;
    arn::CArcCase* m_pArcCase = nullptr;
    arn::CRepeateKey* m_pKey = nullptr;
    arn::CRepeatList* m_pRepeat = nullptr;
    CDC* m_pDC = nullptr;
    arn::ViewInf* m_pViewInf = nullptr;
    CWnd* m_pOwner = nullptr;
    arn::CRepMesh* m_pMesh = nullptr;
    // The list reads the arc case's circles while the dialog lives.
    std::unique_ptr<arn::CArcCaseHold> m_hold;
    std::vector<int> m_list;
    int m_nSortCol = 7;
    std::array<bool, kColumns + 1> m_bDirection {};
    bool m_bListReady = true;
    int m_bSIUnit = 1;
    int m_nInitSelect = 0;
    CString m_confirmText;
    bool m_bSizing = false;
    CResizeManage m_resize {1999, 1999};
    bool m_bResizeReady = false;
    CToolTipCtrl m_toolTip;
    CSpread7 m_grid;
    CSpread7 m_caseGrid;
    double m_minFs = -9e32;
    bool m_bStopped = false;
    bool m_bResultChanged = false;
    CString m_strFormula, m_strCrack, m_strStrength, m_strRange, m_strFilter, m_strQuake;
};
