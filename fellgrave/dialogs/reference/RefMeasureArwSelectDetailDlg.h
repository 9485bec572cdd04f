#pragma once
// CRefMeasureArwSelectDetailDlg: the modal "算定図詳細" of the sheet-pile
// selection: the corrosion chart of the chosen section (η against t1, one
// line per corrosion ratio α) with the countermeasure's t1 and the two
// readings marked, and the grid that reads η on the two chart lines that
// bracket the countermeasure's α and proportions it between them. The
// readings may be typed over or deleted; the interpolation and the marks
// follow. Nothing is handed back.
#include "dialogs/reference/RefCorrosionChart.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"

class CManageCore;
class CPrmMeasure;
struct tagMARW_STEEL;

class CRefMeasureArwSelectDetailDlg : public CDialog
{
public:
    enum {
        IDD = 212,
        IDC_T1 = 1178,
        IDC_T2 = 1179,
        IDC_ALPHA = 1153,
        IDC_GRID = 1063,
        IDC_CHART = 1397,
        IDC_TITLE = 1398
    };
    explicit CRefMeasureArwSelectDetailDlg(CWnd* parent = nullptr);
    ~CRefMeasureArwSelectDetailDlg() override;

    void SetManageCore(CManageCore* core);
    CPrmMeasure* GetMeasure() const { return m_pMeasure; }
    CSpread7& Grid() { return m_grid; }
    const ArwGraphChart& Lines() const { return m_lines.Chart(); }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;

private:
    // The catalogue row of the chosen sheet pile; null when none.
    const tagMARW_STEEL* Steel() const;
    void Fill();
    // η from the grid's cells into cell (5,2).
    void Interpolate();
    void BuildLines(bool force);
    void RedrawChart();
    void OnCellChanged(long col, long row);
    void OnKeyDown(short& key);

    CManageCore* m_pManageCore = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
    CArwGraph m_chart;
    CRefCorrosionLines m_lines;
    CExpEdit m_t1;
    CExpEdit m_t2;
    CExpEdit m_alpha;
    CSpread7 m_grid;
};
