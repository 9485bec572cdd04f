#pragma once
// CCmdSliceDlg "スライス情報": the slices of one computed slip circle of the
// result list, made again with the dialog's own calculation driver: a row
// per slice with its geometry, strength and forces and a totals row,
// drawn on the section while the dialog is open (zoomed to the circle when
// "円弧の自動拡大" is on). It copies the table, opens the four slice tables
// and prints the slice reports. Closing gives the section its view, and
// the result its drawn case, as they were.
#include "dialogs/GridResizeDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/ViewInfo.h"
#include "stability/CalcDriver.h"
#include "stage/ExpButton.h"

class CCase;
class CPrmResult;
class CSliceList;

class CCmdSliceDlg : public CGridResizeDlg
{
public:
    enum {
        IDD = 7001,
        IDC_GRID = 7107,
        IDC_COPY = 7106,
        IDC_PRINT = 7101,
        IDC_COORD = 7102,
        IDC_DETAIL = 7103,
        IDC_LOAD = 7104,
        IDC_LIQUID = 7105,
        IDC_AUTO_ZOOM = 7205,
    };
    explicit CCmdSliceDlg(CWnd* parent = nullptr);
    ~CCmdSliceDlg() override;

    using CGridResizeDlg::SetManageCore;
    // The core, the side (0 left, 1 right), the circle's row of the result
    // list (from 1; 0 none) and the stability set.
    void SetManageCore(CManageCore* core, int side, int row, int arc);

    CSpread7& Grid() { return m_grid; }
    // The slices shown (of calculation case 0), null when none.
    CSliceList* GetSliceList() const { return m_pList; }
    const CCalcDriver& Driver() const { return m_driver; }
    CString CopyText() { return CopyTableText(); }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void RunDriver();
    void ShowCase(int shownCase);
    void ZoomToSlices();
    CString CopyTableText();
    void OnCopy();
    void OnPrint();
    void OnTable(int id);
    void OnAutoZoom();
    void Close(int result);

    CCase* m_pCase = nullptr;
    CPrmResult* m_pResult = nullptr;
    int m_nArc = 0;
    int m_nSide = 0;
    int m_nIndex = -1;
    int m_nShownCase = 0;
    int m_nDrawMode = 0;
    CCalcDriver m_driver;
    CViewInfo m_savedView;
    CSliceList* m_pList = nullptr;
    CSpread7 m_grid;
    CExpButton m_copy;
};
