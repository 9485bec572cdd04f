#pragma once
// CRefScpResultTankaDlg: the modal "概算工事費単価(内訳)" of a
// sand-compaction-pile countermeasure: the approximate cost per square metre
// of construction area and, below it, the price of one pile by its items,
// read from the countermeasure's result; "CP" copies both tables to the
// clipboard as tab-separated text. Nothing is edited or handed back.
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"

class CManageCore;
class CPrmMeasure;
struct tagMSCP_ESTY;

class CRefScpResultTankaDlg : public CDialog
{
public:
    enum { IDD = 199, IDC_AREA_GRID = 1063, IDC_PILE_GRID = 1064, IDC_COPY = 3119 };
    explicit CRefScpResultTankaDlg(CWnd* parent = nullptr);
    ~CRefScpResultTankaDlg() override;

    void SetManageCore(CManageCore* core);
    CPrmMeasure* GetMeasure() const { return m_pMeasure; }
    CSpread7& AreaGrid() { return m_area; }
    CSpread7& PileGrid() { return m_pile; }

    // The six columns of both grids, area grid one row, pile grid three.
    static void PrepareGrids(CSpread7* area, CSpread7* pile);
    static void Fill(CSpread7* area, CSpread7* pile, const tagMSCP_ESTY& cost);
    // The countermeasure's quantities under the project's estimate
    // conditions (without a core the fill material has none).
    static tagMSCP_ESTY Quantities(CManageCore* core, const CPrmMeasure& measure);
    // The title line, then each table under its name and column line, cells
    // as shown, tab-separated; no line break at the end.
    static CString ClipboardText(const CString& title, CSpread7* area, CSpread7* pile);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void OnCopy();

    CManageCore* m_pManageCore = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
    CSpread7 m_area;
    CSpread7 m_pile;
    CExpButton m_copy;
    CToolTipCtrl m_tip;
};
