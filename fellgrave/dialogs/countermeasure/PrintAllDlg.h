#pragma once
// CPrintAllDlg "印刷項目": prints the judgement report (or, with the list
// flag, the judgement list) of every ticked analysis point, one print job
// per point with the document titled by the point. The levels a list print
// covers and whether a point's input is complete come from PrintBatch.
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "model/PrintInfo.h"

class CPrmAnapack;
class CPrmAnalyzeArray;
class CPrmQuake;

namespace PrintBatch {

// What the list print does for the project's levels.
enum class Levels {
    None, // nothing is printed
    Keep, // the print settings' levels as they are (one kind may be set alone)
    Ask, // the level choice decides
};
// The levels of a list print: with one kind chosen its switch alone is
// set in level; with two or more the user chooses.
Levels ListLevels(const CPrmQuake& quake, int (&level)[4]);
// Whether the selected point can be printed: every level the standard
// uses, which the project chose and which the settings print, has a
// result without input errors.
bool IsInputComplete(const CPrmAnapack& point, const CPrmQuake& quake, const int (&level)[4]);

} // namespace PrintBatch

class CPrintAllDlg : public CCommandDlg
{
public:
    enum {
        IDD = 8083,
        IDC_GRID = 5010,
        IDC_ALL_ON = 3167,
        IDC_ALL_OFF = 3168,
        IDC_PAGE_NO = 5195,
        IDC_PRINT = 5137,
    };
    static constexpr UINT kKeepTitle = 0x8027;
    static constexpr UINT kPointTitle = 0x8029;
    static constexpr UINT kRestoreTitle = 0x8028;

    explicit CPrintAllDlg(CWnd* parent = nullptr);

    // list 0: each point's judgement report, 1: its judgement list. It
    // hides the base's setter, which would leave the points unset.
    void SetManageCore(CManageCore* core, int list = 0);
    int GetList() const { return m_nList; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void CheckAll(int on);
    void OnPrint();
    bool AnyTicked();
    void RunBatch();

    CSpread7 m_grid;
    CResizeManage m_resize;
    CPrmAnalyzeArray* m_pPoints = nullptr;
    tagPRINTINFO* m_pInfo = nullptr;
    tagPRINTINFO m_saved;
    int m_nList = 0;
};
