#pragma once
// CRefTikandetailDlg: the modal "置換率詳細" of the sand-compaction-pile
// driving interval: the replacement-ratio rows of the FL search on the
// countermeasure's analysis point (initial and target N, FC, stresses, void
// ratios, ratios), over the improvement's depths, with or without the layer
// rows, and below them the largest ratio in red. Nothing is edited.
#include "dialogs/reference/RefResizableDlg.h"
#include "framework/ui/grid/Spread7.h"

class CManageCore;
class CPrmMeasure;

class CRefTikandetailDlg : public CRefResizableDlg
{
public:
    enum { IDD = 7044, IDC_GRID = 1119, IDC_MAX_GRID = 1128, IDC_SHOW_LAYERS = 1281 };
    explicit CRefTikandetailDlg(CWnd* parent = nullptr);
    ~CRefTikandetailDlg() override;

    void SetManageCore(CManageCore* core);
    CPrmMeasure* GetMeasure() const { return m_pMeasure; }
    int GetDisplayFlags() const { return m_nFlags; }
    CSpread7& Grid() { return m_grid; }
    CSpread7& MaxGrid() { return m_maxGrid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void Fill();
    void OnShowLayers();

    CManageCore* m_pManageCore = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
    int m_nFlags = 3;
    CSpread7 m_grid;
    CSpread7 m_maxGrid;
};
