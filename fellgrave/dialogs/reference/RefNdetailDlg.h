#pragma once
// The modal detail tables behind the sand-compaction-pile design, each a
// soil-column grid of the shared grid helpers; none edits the project.
//
// CRefNdetailDlg ("N値詳細"): the examination data of the analysis point as
// re-judged by FL after the improvement, over the improvement's depths,
// with its N-value and layer rows switched by "N値" and "地層"; "詳細" opens
// the point's liquefaction details.
//
// CRefNdetailDetailDlg ("詳細"): the liquefaction details (stresses,
// corrections, resistance ratios) of one analysis point, with or without
// its layer rows. Under the building standards it starts narrower by the
// correction columns it does not show.
#include "dialogs/reference/RefResizableDlg.h"
#include "framework/ui/grid/Spread7.h"

class CManageCore;
class CPrmAnapack;
class CPrmMeasure;

// The point re-judged by FL after the improvement of the selected
// sand-compaction-pile countermeasure, and the improvement's top and bottom
// depth at its own analysis point (blank without that point).
struct RefScpRejudged
{
    CPrmAnapack* point = nullptr;
    CPrmAnapack* basePoint = nullptr;
    double top;
    double bottom;
};
RefScpRejudged RefFindScpRejudged(CManageCore* core);

class CRefNdetailDlg : public CRefResizableDlg
{
public:
    enum { IDD = 122, IDC_GRID = 1118, IDC_SHOW_N = 5399, IDC_SHOW_LAYERS = 5398, IDC_DETAIL = 1117 };
    explicit CRefNdetailDlg(CWnd* parent = nullptr);
    ~CRefNdetailDlg() override;

    void SetManageCore(CManageCore* core);
    int GetDisplayFlags() const { return m_nFlags; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void Fill();
    void OnShow();
    void OnDetail();

    CManageCore* m_pManageCore = nullptr;
    int m_nType = 0;
    int m_nFlags = 3;
    CSpread7 m_grid;
};

class CRefNdetailDetailDlg : public CRefResizableDlg
{
public:
    enum { IDD = 7043, IDC_GRID = 1119, IDC_SHOW_LAYERS = 1281 };
    explicit CRefNdetailDetailDlg(CWnd* parent = nullptr);
    ~CRefNdetailDetailDlg() override;

    void SetAnapack(CManageCore* core, CPrmAnapack* point, double top, double bottom, int extraFlags);
    int GetDisplayFlags() const { return m_nFlags; }
    CSpread7& Grid() { return m_grid; }
    // The pixels the start width loses under the building standards: the
    // correction column when the point corrects N, else three columns.
    static int Narrowing(int type, bool correctsN);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    bool CorrectsN() const;
    void Fill();
    void OnShowLayers();

    CManageCore* m_pManageCore = nullptr;
    CPrmAnapack* m_pPoint = nullptr;
    double m_dTop;
    double m_dBottom;
    int m_nType = 0;
    int m_nExtra = 0;
    int m_nFlags = 3;
    CSpread7 m_grid;
};
