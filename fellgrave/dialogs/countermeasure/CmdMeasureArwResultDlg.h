#pragma once
// CCmdMeasureArwResultDlg: the modeless "計算結果" (close 0x8216) of the
// selected sheet-pile wall: the chosen section, the required, decided and
// total lengths, the largest displacement and moment, and the checks of
// stress and displacement with their judgements, beside the load diagram
// and the wall. The decided embedment length may be given; the wall is
// recalculated at once. It leads to the result lists, the diagrams, the
// input errors and the print. While it is open the core prints the
// sheet-pile report with its stress check. OK keeps what was recalculated,
// Cancel puts the countermeasure back as it was at opening.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdMeasureArwResultDlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 214,
        WM_CLOSE_DLG = 0x8216,
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_EDIT_LENGTH = 1400,
        IDC_SECTION_GRID = 1313,
        IDC_LOAD = 1083,
        IDC_WALL = 1070,
        IDC_PICTURE = 1071,
        IDC_RESULT_LIST = 1402,
        IDC_MAX_GRID = 1063,
        IDC_GRAPHS = 1403,
        IDC_CHECK_GRID = 1133,
        IDC_ERRORS = 1404,
        IDC_WARNING = 1510,
        IDC_PRINT = 3111,
    };

    explicit CCmdMeasureArwResultDlg(CWnd* parent = nullptr);
    ~CCmdMeasureArwResultDlg() override;

    // Binds the core and switches its sheet-pile report on, with the stress
    // check and without the frame analysis.
    void SetManageCore(CManageCore* core);
    void SetDlgData();
    void GetDlgData();
    void Recalculate();
    CSpread7& SectionGrid() { return m_section; }
    CSpread7& MaxGrid() { return m_max; }
    CSpread7& CheckGrid() { return m_check; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void PrepareGrids();
    void UpdateLock();
    void OnEditLength();
    void OnCellEdited();
    void OnResultList();
    void OnGraphs();
    void OnErrors();
    void OnPrint();
    void SetPrintSelection(int on);
    bool GridHasFocus() const;

    CSpread7 m_section, m_max, m_check;
    CExpEdit m_name, m_remark;
    CExpStatic m_warning;
};
