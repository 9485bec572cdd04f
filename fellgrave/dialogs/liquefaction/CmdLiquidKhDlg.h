#pragma once
// CCmdLiquidKhDlg: the modal "地層データ": the surveyed layers of one
// analysis point at a time with its boring log drawn beside the table. In
// pick mode (the section editor's soil conditions) the table is read-only,
// paging only shows the points, and OK hands back the layer of the active
// row. CCmdLiquidKhArchDlg is the building standards' form: it adds the
// N-value correction of gravelly ground.
#include "dialogs/liquefaction/CmdLiquidLogDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "model/PrmSoil.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

class CCmdLiquidKhDlg : public CCmdLiquidLogDlg
{
public:
    enum {
        IDD = 5362,
        IDC_NAME = 5016,
        IDC_DRAW = 5035,
        IDC_SCROLL = 5037,
        IDC_GRID = 5038,
        IDC_EXAM = 5419,
        IDC_USE_CSB = 5420,
        IDC_INP_CSB = 5421,
        IDC_AGE_MARK = 5423,
        IDC_SOIL_MARK = 5424,
        IDC_HELP_EXAM = 5428,
        IDC_HELP_DILUVIAL = 5429,
    };
    explicit CCmdLiquidKhDlg(CWnd* parent = nullptr);
    ~CCmdLiquidKhDlg() override;

    // pick: the table is only shown and OK picks a layer; the point shown
    // first is the picked point index stored before.
    void SetManageCore(CManageCore* core, bool pick = false);
    void SetStandardType(int type) { m_nType = type; }
    int GetStandardType() const { return m_nType; }
    void SetPickedPoint(int index) { m_nPickedPoint = index; }
    int GetPickedPoint() const { return m_nPickedPoint; }
    const tagSOIL& GetPickedSoil() const { return m_pickedSoil; }
    bool IsPickMode() const { return m_bPick; }

    CSpread7& Grid() { return m_grid; }
    // The right-click menu at a screen point (true when one was shown).
    bool ShowCodeMenu(CPoint screen);

protected:
    CCmdLiquidKhDlg(UINT idd, bool arch, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnContextMenu(CWnd* wnd, CPoint pt) override;
    void OnOK() override;
    void OnCancel() override;

    void FillPage() override;
    void ReadPage(bool forOk) override;
    bool CheckPage() override;
    bool IsSamePoint(const CPrmAnapack& shown, const CPrmAnapack& core) const override;
    void DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point) override;
    bool ShadesEmptyLog() const override { return true; }
    void OnListWritten(CPrmAnalyzeArray&) override;
    bool IsBrowsing() const override { return m_bPick; }

private:
    void OnCellChange(long col, long row);
    void OnButton(long col, long row, short state);
    void OnKeyDown(short& key);
    void OnSwitch();
    void ApplyLocks();
    void SetCode(bool age, int code);

    const bool m_bArch;
    int m_nType = 0;
    bool m_bPick = false;
    int m_nPickedPoint = -1;
    tagSOIL m_pickedSoil;
    bool m_bFilling = false;
    bool m_bRowChosen = false;
    CExpEdit m_name;
    CExpButton m_helpExam;
    CExpButton m_helpDiluvial;
    CSpread7 m_grid;
};

class CCmdLiquidKhArchDlg : public CCmdLiquidKhDlg
{
public:
    enum { IDD = 5363 };
    explicit CCmdLiquidKhArchDlg(CWnd* parent = nullptr)
        : CCmdLiquidKhDlg(IDD, true, parent)
    {
    }
    void SetManageCore(CManageCore* core) { CCmdLiquidKhDlg::SetManageCore(core, false); }
};
