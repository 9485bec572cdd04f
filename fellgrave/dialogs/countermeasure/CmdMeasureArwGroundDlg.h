#pragma once
// CCmdMeasureArwGroundDlg: the modeless "地盤反力係数" (close 0x8212) of a
// sheet-pile wall: how kH of each resisting layer is found (given, or from
// E0 by one of four methods, N among them), the embedment constant, the
// embedment model and the design horizontal seismic coefficient. The
// layers shown are those from the first one marked as support depth or
// subgrade reaction down, taken when the dialog opens.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "framework/Array.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CPrmMesArw;
struct tagMARW_SOIL;

class CCmdMeasureArwGroundDlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 7061,
        WM_CLOSE_DLG = 0x8212,
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_GRID = 1371,
        IDC_BORING = 1367,
        IDC_NO_LAYERS = 1449,
        IDC_CONSTANT = 1372,
        IDC_CONSTANT_GIVEN = 1370,
        IDC_FINITE = 1373,
        IDC_SEMI_INFINITE = 1374,
        IDC_K = 1375,
    };
    explicit CCmdMeasureArwGroundDlg(CWnd* parent = nullptr);
    ~CCmdMeasureArwGroundDlg() override;

    void SetManageCore(CManageCore* core);
    CSpread7& Grid() { return m_grid; }
    const CArray<tagMARW_SOIL*>& ShownLayers() const { return m_rows; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    CPrmMesArw* Block() const;
    void SetDlgData();
    void GetDlgData();
    void UpdateCellLocks();
    void ShowConstant();
    void OnConstantGiven();
    void OnCellChanged(long col, long row);
    void FollowCell(long col, long row);
    void OnBoring();

    CArray<tagMARW_SOIL*> m_rows;
    int m_nBusy = 1;
    CSpread7 m_grid;
    CExpEdit m_name, m_remark, m_constant, m_k;
    CExpStatic m_note;
};
