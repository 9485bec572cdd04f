#pragma once
// CCmdResultDlg "計算結果": runs the slip-circle calculation of one
// stability set of the active case and lists its circles side by side
// (left or right), sortable by any column; the user adopts one circle per
// side in the check column, and the adopted safety factors of both sides
// show at the top against the planned one. The selected row's slip line is
// drawn on the section. From here the display conditions, the contours,
// the slice information of the selected circle, the stability report's
// print and the CAD output open. Once a calculation ran or a setting
// changed, Cancel closes as "閉じる" does, so that the case is brought up
// to date.
#include "dialogs/GridResizeDlg.h"
#include "dialogs/section/ResultList.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpStatic.h"

#include <memory>

class CSubProgressDlg;

class CCmdResultDlg : public CGridResizeDlg
{
public:
    enum {
        IDD = 7015,
        IDC_FS_GRID = 1063,
        IDC_LIST = 1133,
        IDC_LEFT = 7169,
        IDC_RIGHT = 7170,
        IDC_LEFT_PICTURE = 5384,
        IDC_RIGHT_PICTURE = 5385,
        IDC_ALL_SLIPS = 7215,
        IDC_CONTOUR = 7173,
        IDC_SHOW_INFO = 7172,
        IDC_CALC = 7171,
        IDC_SLICE = 7174,
        IDC_PRINT = 7101,
        IDC_CAD = 7175,
        IDC_COPY_ARN = 1555,
        IDC_PLAN_FS_LABEL = 1505,
        IDC_PLAN_FS = 1506,
        WM_REFRESH_FS = 0x8584,
    };
    explicit CCmdResultDlg(CWnd* parent = nullptr);
    ~CCmdResultDlg() override;

    using CGridResizeDlg::SetManageCore;
    // The core and the stability set (0 or 1).
    void SetManageCore(CManageCore* core, int arc);

    CSpread7& ListGrid() { return m_listGrid; }
    CSpread7& FsGrid() { return m_fsGrid; }
    CResultList& List() { return m_list; }
    // A calculation ran or a setting changed since the dialog opened.
    bool IsChanged() const { return m_bChanged; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;

private:
    void OnSide(int side);
    void OnAllSlips();
    void OnCalc();
    void OnShowInfo();
    void OnContour();
    void OnSlice();
    void OnPrint();
    void OnCad();
    void OnCopyArn();
    void OnLeaveCell(long row, long newRow);
    void OnListClick(long col, long row);
    void OnCheck(long col, long row);
    // After the list was rebuilt: the shown circle kept, "スライス情報"
    // enabled with rows.
    void AfterListChange();
    void ShowActiveRow();
    void UpdateSlice();
    void UpdateSidePictures();
    void Redraw();

    int m_nArc = 0;
    bool m_bChanged = false;
    std::unique_ptr<CSubProgressDlg> m_progress;
    CSpread7 m_fsGrid;
    CSpread7 m_listGrid;
    CResultList m_list;
    CExpStatic m_planLabel;
    CExpStatic m_planFs;
};
