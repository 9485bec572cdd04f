#pragma once
// CCmdMeasureMtdDepthDlg: the modeless, resizable "改良深度" (close 0x81F8)
// of the selected countermeasure: its analysis point, and its improvement
// depth typed or set from the point's FL values, beside the point's
// examination data, its boring log and its k_hg; for a gravel drain also
// the drain length. Every input goes into the countermeasure at once; the
// list is put back on Cancel.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "dialogs/liquefaction/BoringLogArea.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdMeasureMtdDepthDlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 7026,
        WM_CLOSE_DLG = 0x81F8,
        IDC_NAME = 1014,
        IDC_REMARK = 1182,
        IDC_POINT = 1013,
        IDC_CHOOSE_POINT = 1238,
        IDC_GRID = 1008,
        IDC_LOG = 1315,
        IDC_LOG_SCROLL = 1314,
        IDC_KHG_LABEL = 1464,
        IDC_KHG = 1184,
        IDC_DETAIL = 1117,
        IDC_SHOW_N = 5399,
        IDC_SHOW_STRATA = 5398,
        IDC_AUTO = 1004,
        IDC_FL_LABEL = 1170,
        IDC_FL = 1003,
        IDC_TOP = 5019,
        IDC_BOTTOM = 5020,
        IDC_LENGTH_LABEL = 1007,
        IDC_LENGTH = 5021,
        IDC_TO_WATER = 1005,
        IDC_DRAIN_LABEL = 1009,
        IDC_DRAIN = 5022,
        IDC_DRAIN_UNIT = 6901, // the drain length's "(m)"
        IDC_DEPTH_GROUP = 6902,
        IDC_TOP_LABEL = 6903,
        IDC_TOP_UNIT = 6904,
        IDC_BOTTOM_LABEL = 6905,
        IDC_BOTTOM_UNIT = 6906,
        IDC_LENGTH_UNIT = 6907,
    };
    explicit CCmdMeasureMtdDepthDlg(CWnd* parent = nullptr);
    ~CCmdMeasureMtdDepthDlg() override;

    void SetManageCore(CManageCore* core);
    CSpread7& Grid() { return m_grid; }
    int GetDisplayFlags() const { return m_nDisplay; }
    int GetScrollPosition() const { return m_log.Position(); }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;

private:
    CPrmMes* Mes() const;
    void SetDlgData();
    void GetDlgData();
    void ShowDepth(CPrmAnapack* point);
    void UpdateDepthEnable();
    void Refresh();
    void ShowDesignMotion(const CPrmAnapack& point);
    void FillGrid(CPrmAnapack* point);
    void OnAuto();
    void OnThreshold();
    void OnDepth();
    void OnToWater();
    void OnDisplay();
    void OnChoosePoint();
    void OnDetail();

    int m_nStandard = 0;
    int m_nDisplay = 3;
    CSpread7 m_grid;
    CScrollBar m_scroll;
    CBoringLogArea m_log;
    CExpEdit m_name, m_remark, m_point, m_fl, m_top, m_bottom, m_length, m_drain;
    CExpStatic m_flLabel, m_khgLabel;
};
