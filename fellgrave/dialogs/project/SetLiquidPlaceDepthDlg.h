#pragma once
// CSetLiquidPlaceDepthDlg: "深度の設定", asked before boring exchange files
// are read: where an N value lies in its test (the middle of the 30 cm
// penetration, or of the whole penetration) and which groundwater level is
// taken (the largest, or the average of those measured).
#include "dialogs/CommandDlg.h"

class CSetLiquidPlaceDepthDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5148,
        IDC_DEPTH_30CM = 5149,
        IDC_DEPTH_TOTAL,
        IDC_WATER_MAX,
        IDC_WATER_AVERAGE,
    };
    explicit CSetLiquidPlaceDepthDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    // depthMode: 0 the 30 cm penetration, 1 the whole; waterChoice: 0 the
    // largest level, 1 the average.
    void SetChoices(int depthMode, int waterChoice)
    {
        m_nDepthMode = depthMode == 1 ? 1 : 0;
        m_nWaterChoice = waterChoice == 1 ? 1 : 0;
    }
    int GetDepthMode() const { return m_nDepthMode; }
    int GetWaterChoice() const { return m_nWaterChoice; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nDepthMode = 0;
    int m_nWaterChoice = 0;
};
