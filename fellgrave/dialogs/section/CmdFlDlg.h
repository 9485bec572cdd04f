#pragma once
// The modeless editor of the FL values of the FL areas (0x81CF).
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <memory>
#include <vector>

class CCase;
class CPrmSection;
class CSpBlockArray;

// The FL or ru value of each FL area picked on the section: picked areas are
// rows in pick order; values typed go into the areas at once, Cancel puts
// the section and the case's Δu method back.
class CCmdFlValueDlg : public CCommandDlg
{
public:
    enum {
        IDD = 7053,
        WM_CLOSE_DLG = 0x81CF,
        IDC_VALUE = 1053,
        IDC_VALUE_LABEL = 1170,
        IDC_SELECT_ALL = 1242,
        IDC_CLEAR_ALL = 1243,
        IDC_BULK = 1244,
        IDC_BORING = 1367,
        IDC_RU_REF = 1368,
        IDC_RU_GIVEN = 1506,
        IDC_NOTE = 1516,
        IDC_COPY = 3119,
        IDC_GRID = 3138,
    };
    explicit CCmdFlValueDlg(CWnd* parent = nullptr);
    ~CCmdFlValueDlg() override;

    void SetManageCore(CManageCore* core);
    // A click on the section: the FL area under it is picked or let go.
    void SetCmdPos(double x, double y, int shift, int check);
    CSpread7& Grid() { return m_grid; }
    const std::vector<int>& Picks() const { return m_picks; }
    // The grid's context-menu commands (cut 35002, copy 35000, paste 35001).
    void RunMenuCommand(UINT id);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CSpBlockArray* Areas() const;
    int ValueCol() const;
    void Fill();
    void ReadBack();
    void ClearPicks();
    void Highlight();
    void Redraw();
    void OnSelectAll();
    void OnClearAll();
    void OnBulk();
    void OnRuGiven();
    void OnCopy();
    void OnCellChanged(long col, long row);

    CCase* m_pCase = nullptr;
    int m_nDuMethod = 0;
    std::unique_ptr<CPrmSection> m_pBackup;
    std::vector<int> m_picks;
    CSpread7 m_grid;
    CExpEdit m_value;
    CExpStatic m_note;
};
