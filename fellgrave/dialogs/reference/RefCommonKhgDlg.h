#pragma once
// CRefCommonKhgDlg: the modal reference "参考値： 設計水平震度" of the
// water-supply standard's earthquake dialog: the standard design horizontal
// seismic coefficients of ground types I to III for level 1 (surface or
// base) and level 2 (the lower or upper bound of the surface or base
// range). The chosen columns are shown in colour; "代入する" hands back the
// level-1 and level-2 value of each ground type.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "model/reference/DataRef.h"

// The table over the grid's cell model, window-free.
class CRefKhgTable
{
public:
    static constexpr long kCols = 8;
    static constexpr long kRows = 3;

    static void InitGrid(CSpread7* grid);
    // The column of a level-1 choice (0 surface, 1 base) and of a level-2
    // choice (0 to 3: surface lower, surface upper, base lower, base upper);
    // -1 for no choice.
    static long Level1Column(int choice);
    static long Level2Column(int choice);
    // The chosen columns in the picked colour, the other value columns black.
    static void Highlight(CSpread7* grid, int level1, int level2);
    // The values of the chosen columns into the first (level 1) and second
    // (level 2) value of each ground type's record; a level without a
    // choice leaves its value as it was.
    static void Read(CSpread7* grid, int level1, int level2, tagTYPEGROUND (&result)[3]);
};

class CRefCommonKhgDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5144,
        IDC_GRID = 5039,
        IDC_L1_SURFACE = 5170,
        IDC_L1_BASE = 5171,
        IDC_L2_SURFACE_LOW = 5172,
        IDC_L2_SURFACE_HIGH = 5173,
        IDC_L2_BASE_LOW = 5174,
        IDC_L2_BASE_HIGH = 5175,
    };
    explicit CRefCommonKhgDlg(CWnd* parent = nullptr);
    ~CRefCommonKhgDlg() override;

    // Ground type 0 to 2 (I to III): dValue[0] level 1, dValue[1] level 2;
    // blank until "代入する".
    const tagTYPEGROUND& GetResult(int groundType) const { return m_result[groundType]; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    void SetGridColors();
    int Level1Choice() const;
    int Level2Choice() const;
    void Highlight();

    tagTYPEGROUND m_result[3];
    CSpread7 m_grid;
};
