#pragma once
// CRefArchGmcyDlg: the modeless chart "補正N値と繰返しせん断ひずみの関係"
// beside the ground-displacement dialog: the building standard's curves of
// equal cyclic shear strain over Na and τd/σ'z, with a cross line at the
// values of the owner's active cell, those values and the strain read
// there below it, and the chart's reading method. Closing it sends 0x8320
// to its owner, which deletes it.
#include "dialogs/CommandDlg.h"
#include "liquefaction/GraphGmcy.h"
#include "stage/ExpEdit.h"

class CCalcDcy;
class CDataRef;
class CDataRefArchOption;

class CRefArchGmcyDlg : public CCommandDlg
{
public:
    enum {
        IDD = 8079,
        WM_CLOSE_CHART = 0x8320,
        IDC_GRAPH = 5461,
        IDC_NA = 5468,
        IDC_RATIO = 5469,
        IDC_GAMMA = 5470,
        IDC_HOKAN = 5472,
    };
    explicit CRefArchGmcyDlg(CWnd* parent = nullptr);
    ~CRefArchGmcyDlg() override;

    // The chart data of the building standard (of CDataRefArch or
    // CDataRefArch2019); called before the window is made.
    void SetFigure(CDataRefArchOption* option);
    // The building standard's chart data of reference data; null for the
    // other standards.
    static CDataRefArchOption* OptionOf(CDataRef* ref);

    // The cross line and the values shown under the chart (blank: none).
    void SetCrossLine(double na, double ratio);
    double GetCrossNa() const { return m_na; }
    double GetCrossRatio() const { return m_ratio; }
    // γcy read at the cross line; blank without one.
    double GetGammaCY() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override { OnCancel(); }
    void OnCancel() override;
    void OnPaint() override;

private:
    void RedrawGraph();

    const CCalcDcy* m_pChart = nullptr;
    CGraphGmcy m_graph;
    double m_na = -9e32;
    double m_ratio = -9e32;
    CExpEdit m_naEdit;
    CExpEdit m_ratioEdit;
    CExpEdit m_gammaEdit;
};
