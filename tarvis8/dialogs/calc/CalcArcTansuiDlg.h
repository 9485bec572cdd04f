#pragma once
// CCalcArcTansuiDlg: "自動計算－湛水斜面計算", the ponded-slope calculation
// over repeated arcs. The ponding level rises step by step and falls again;
// at every level the circles of the active arc set are searched. The
// dialog sets the ponding conditions, runs the calculation, lists the least
// Fs and the greatest Pr of every level of the chosen phase, copies the
// table to the clipboard and hands printing and the Word report to the
// case view. The results stay with the case document's ponded arc.
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <memory>

class CDC;
class QTableWidget;

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
class CTansuiArc;
class ViewInf;
} // namespace arn

class CCalcArcTansuiDlg : public CDialog
{
public:
    enum {
        IDD = 1018,
        IDC_CONDITIONS = 1152,
        IDC_SLIP_STRENGTH = 1257,
        IDC_CRACK_SETTING = 1105,
        IDC_ARC_RANGE = 1153,
        IDC_RESULT_FILTER = 1157,
        IDC_DRAW_STYLE = 1158,
        IDC_SAVE_RESULT = 1514,
        IDC_LOAD_RESULT = 1515,
        IDC_WATER_CAD = 1217,
        IDC_CALC = 1146,
        IDC_METHOD = 1159,
        IDC_FILTER = 1160,
        IDC_RANGE = 1161,
        IDC_STRENGTH = 1284,
        IDC_CRACK = 1285,
        IDC_RISING = 1371,
        IDC_FALLING = 1372,
        IDC_CASE = 1407,
        IDC_RESULT = 1408,
        IDC_PRINT = 1214,
        IDC_WORD = 1215,
        IDC_COPY = 1564,
        IDC_ARC_LIST = 1370,
        IDC_CORRELATION = 1216,
        IDC_ADD_CASE = 1025,
    };

    CCalcArcTansuiDlg();
    ~CCalcArcTansuiDlg() override;

    // Binds the ponded arc to a working copy of the case, the site and the
    // view, marks the ponded arc's dialog open and prepares the active arc
    // set; returns the working copy (the case the view prints).
    arn::CCase* SetData(arn::CCase* c, arn::CConditionList* cl, arn::CTansuiArc* ponded, arn::CRepeatList* repeat,
        CDC* dc, arn::ViewInf* view, CWnd* owner);
    void SetSIUnit(int si) { m_bSIUnit = si ? 1 : 0; }
    // The folder of the last result file (read back by the opener).
    CString m_strLastWork;

    // Whether the reports print the ponding item (5) while this dialog
    // hands a report to the view.
    static int GetPrintItem(int item);

    // The checks before a run; false after the first failure's message.
    bool CheckCalcData();
    // Runs both phases; false when the checks stop it.
    bool Calculate();
    // The phase listed: 0 rising, 1 falling.
    void SetPhase(int phase);
    int GetPhase() const { return m_nPhase; }
    // The texts of the calculation conditions.
    CString MethodText() const;
    CString StrengthText() const;
    // The result table of both phases as the clipboard takes it.
    CString ClipboardText() const;
    // The ponding conditions dialog; on OK the results are cleared.
    void OnConditions();
    // The slip-surface strength, crack and arc-range dialogs: a changed
    // setting (they ask first while results exist) clears the results.
    void OnSlipStrength();
    void OnCrackSetting();
    void OnArcRange();
    // Which circles the results show, and how they are drawn: the results stay.
    void OnResultFilter();
    void OnDrawStyle();
    // The ponded results as a result file (.tvr): the version, then the
    // steps of both phases. Saving asks for the file; loading asks first
    // while results exist, then for the file. A file that cannot be read
    // leaves the results as they were.
    void OnSaveResult();
    void OnLoadResult();
    bool SaveResultFile(const CString& path);
    bool LoadResultFile(const CString& path);
    void OnReport(int mode);
    // The water line on the section as a CAD file, through the case view.
    void OnWaterCad();
    // The level of the result table's active row (its index in the chosen
    // phase); -1 when no row is active.
    int GetSelectedStep() const;
    // The active cell of the result table moved (0-based): the view draws
    // that level, and the circle of that result column.
    void DrawLevel(int row, int column);
    // The circles of the selected level; nothing without one.
    void OnArcList();
    // The figure of the water levels against their safety factors.
    void OnCorrelation();
    // A falling level as a new case of the site: its circle as a slip
    // surface, the water in the slope at that level as a water level, and
    // the ponding level and planned safety factors of the calculation.
    void OnAddCase();

    // Gives the main window back when it was held.
    BOOL DestroyWindow() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    // The main window stays disabled under this dialog (the conditions
    // dialog, a print or a CAD file handed to the view may have given it
    // back) and this dialog keeps the focus; closing gives it back.
    void HoldMainWindow();
    // The result file's dialog, wait cursor and failure message in the
    // direction given; true when the file was saved or read (the folder is
    // then kept for the next time).
    bool ResultFileStep(bool saving);
    void ShowTexts();
    void FillResult();
    void EnableControls();
    void Changed();

    std::unique_ptr<arn::CCase> m_work;
    arn::CCase* m_pCase = nullptr; // the case m_work copies
    arn::CConditionList* m_pCl = nullptr;
    arn::CTansuiArc* m_pTansuiArc = nullptr;
    arn::CArcCase* m_pArcCase = nullptr;
    arn::CRepeatList* m_pRepeat = nullptr;
    CWnd* m_pOwner = nullptr;
    int m_bSIUnit = 1;
    int m_nPhase = -1;
    bool m_bFilling = false;
    bool m_bMainHeld = false;
    QPointer<QTableWidget> m_pCaseGrid;
    QPointer<QTableWidget> m_pGrid;
};
