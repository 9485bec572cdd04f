#pragma once
// CCmdLiquidGroundDlg: the modal "地盤種別": for one analysis point at a time
// the planned ground of the judgement with the values that classify it
// (average N, Vsi, TG, ground type, seismic coefficients), each computed
// by the core unless the user designates it. CCmdLiquidGroundArchDlg is the
// building standards' form: average N and the design horizontal
// accelerations.
#include "dialogs/liquefaction/CmdLiquidLogDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

class CCmdLiquidGroundDlg : public CCmdLiquidLogDlg
{
public:
    enum {
        IDD = 5364,
        IDC_NAME = 5016,
        IDC_DRAW = 5035,
        IDC_SCROLL = 5037,
        IDC_GRID = 5038,
        IDC_COEF = 5039,
        IDC_COEF3 = 5040,
        IDC_INP_GROUND = 5084,
        IDC_TG = 5090,
        IDC_INP_N = 5091,
        IDC_INP_VSI = 5092,
        IDC_GROUND = 5093,
        IDC_GROUND_LIST = 5094,
        IDC_AMAX = 5142,
        IDC_HELP_TG = 5257,
        IDC_HELP_BASE = 5258,
        IDC_HELP_N = 5260,
        IDC_ALPHA = 5265,
        IDC_TG_LABEL = 5460,
    };
    explicit CCmdLiquidGroundDlg(CWnd* parent = nullptr);
    ~CCmdLiquidGroundDlg() override;

    void SetStandardType(int type) { m_nType = type; }
    int GetStandardType() const { return m_nType; }

    CSpread7& Grid() { return m_grid; }
    // The seismic coefficients (two or three motion levels), or the
    // accelerations of the building form.
    CSpread7& CoefGrid() { return m_bArch ? m_amax : (m_bLevel3 ? m_coef3 : m_coef); }

protected:
    CCmdLiquidGroundDlg(UINT idd, bool arch, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void FillPage() override;
    void ReadPage(bool forOk) override;
    void DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point) override;
    bool ShadesEmptyLog() const override { return true; }
    void PrepareCommit(CPrmAnapack& point) override;
    bool WarnsOfReleasedInputs() const override { return false; }

private:
    void Refresh();
    void OnDesignate(int id);
    void OnGroundChosen();
    void OnLayerChange(long col, long row);
    void OnLayerKey(short& key);
    void OnCoefChange(CSpread7& grid, long col, long row);
    void OnCoefKey(CSpread7& grid, short& key);
    void OnAlpha();

    const bool m_bArch;
    int m_nType = -1;
    bool m_bLevel3 = false;
    bool m_bFilling = false;
    CExpEdit m_name;
    CExpEdit m_tg;
    CExpEdit m_ground;
    CExpButton m_helpTG, m_helpBase, m_helpN;
    CSpread7 m_grid;
    CSpread7 m_coef;
    CSpread7 m_coef3;
    CSpread7 m_amax;
};

class CCmdLiquidGroundArchDlg : public CCmdLiquidGroundDlg
{
public:
    enum { IDD = 5365 };
    explicit CCmdLiquidGroundArchDlg(CWnd* parent = nullptr)
        : CCmdLiquidGroundDlg(IDD, true, parent)
    {
    }
};
