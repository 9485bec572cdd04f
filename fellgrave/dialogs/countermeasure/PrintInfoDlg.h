#pragma once
// CPrintInfoDlg "印刷項目": which map sheets print (the screen as shown,
// the PL-value map, the four hazard maps). "用紙設定" opens the map paper
// and hides this dialog until the paper closes; plan-map clicks go to the
// paper meanwhile. OK needs a ticked sheet; Cancel puts back the switches it
// found. It closes with 0x8020 to the main window.
#include "dialogs/CommandDlg.h"
#include "model/PrintInfo.h"

#include <memory>

class CDrawInfo;
class CPrintMapInfoDlg;

class CPrintInfoDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5051,
        WM_CLOSE_DLG = 0x8020,
        IDC_GAMEN = 5234,
        IDC_PL_MAP = 5255,
        IDC_HAZARD_TOPO = 5235,
        IDC_HAZARD_GRADE1 = 5236,
        IDC_HAZARD_GRADE2 = 5237,
        IDC_HAZARD_GRADE3 = 5238,
        IDC_PAPER = 5266,
    };
    explicit CPrintInfoDlg(CWnd* parent = nullptr);
    ~CPrintInfoDlg() override;

    using CCommandDlg::SetManageCore;
    // Keeps the core and saves its six map switches for Cancel.
    void SetManageCore(CManageCore* core);
    // TRUE opens its map-paper dialog and hides itself; FALSE closes that
    // dialog and shows itself again.
    void ShowMapInfoDlg(BOOL show);
    CPrintMapInfoDlg* GetMapInfoDlg() const { return m_pMapInfo.get(); }
    // Plan-map clicks go to the map-paper dialog while it is open.
    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    std::unique_ptr<CPrintMapInfoDlg> m_pMapInfo;
    tagPRINTINFO m_saved;
};
