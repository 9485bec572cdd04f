#pragma once
// CCmdLiquidJudgeCondAddSoilDlg: the modal "加算地盤入力": the one to three
// fill layers laid on the surveyed ground when the judgement's terrain
// model raises it. It edits the point's fill in place and gives it back
// unchanged on Cancel.
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/SoilCodeMenu.h"
#include "framework/ui/grid/Spread7.h"
#include "model/PrmSoil.h"

class CCmdLiquidJudgeCondAddSoilDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5367,
        IDC_GRID = 5392,
        IDC_COUNT = 5415,
        IDC_COPY_FIRST = 5420,
        // The right-click markers on the age and soil headers.
        IDC_AGE_MARK = 5423,
        IDC_SOIL_MARK = 5424,
        ID_AGE_0 = ID_SOIL_AGE_0,
        ID_AGE_1 = ID_SOIL_AGE_1,
        ID_AGE_2 = ID_SOIL_AGE_2,
        ID_SOIL_0 = ID_SOIL_TYPE_0,
        ID_SOIL_1 = ID_SOIL_TYPE_1,
        ID_SOIL_2 = ID_SOIL_TYPE_2,
    };
    explicit CCmdLiquidJudgeCondAddSoilDlg(CWnd* parent = nullptr);
    ~CCmdLiquidJudgeCondAddSoilDlg() override;

    // The fill edited in place and the surveyed strata it may copy from.
    void SetSoils(CPrmSoil* fill, const CPrmSoil* surveyed);
    CSpread7& Grid() { return m_grid; }
    // The right-click menu at a screen point: the soil or age codes for a
    // selection of fill rows within those columns (true when shown).
    bool ShowCodeMenu(CPoint screen);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnContextMenu(CWnd* wnd, CPoint pt) override;

private:
    int Count() const;
    void Refill(int count);
    void OnCountChange();
    void OnCellChange(long col, long row);
    void OnKeyDown(short& key);
    void OnCopyFirst();
    void SetCode(long col, int code);

    CPrmSoil* m_pFill = nullptr;
    const CPrmSoil* m_pSurveyed = nullptr;
    CPrmSoil m_original;
    CSpread7 m_grid;
};
