#pragma once
// CRefLiquidResultFigureDlg "FL分布図": the boring log of one analysis point
// beside its FL by depth, in a 25 m depth window that the scroll bar moves
// over 0 to 99 m. Modal from a result dialog, or modeless, one per point,
// owned by the stage controller: closing the modeless window sends 0x8006
// with the point's index to its owner, whose answer deletes it.
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/BoringLogArea.h"
#include "framework/ui/controls/ScrollBar.h"
#include "stage/ExpEdit.h"

class CPrmAnapack;
struct tagBORINGDRAWINFO;

class CRefLiquidResultFigureDlg : public CCommandDlg
{
public:
    enum { IDD = 5143, WM_CLOSE_FIGURE = 0x8006, IDC_NAME = 5016, IDC_DRAW = 5035, IDC_SCROLL = 5037 };
    // The boring log's share of the drawing area, in pixels.
    static constexpr int kBoringWidth = 232;

    explicit CRefLiquidResultFigureDlg(CWnd* parent = nullptr);
    ~CRefLiquidResultFigureDlg() override;

    void SetAnapack(CManageCore* core, CPrmAnapack* point, int index)
    {
        m_pManageCore = core;
        m_pAnapack = point;
        m_nIndex = index;
    }
    void SetModal(bool modal);
    int GetScrollPosition() const { return m_log.Position(); }
    // The two rectangles of the drawing area: the boring log, then the FL.
    static void SplitArea(const CRect& area, CRect& boring, CRect& fl);
    // Draws both figures into the area with the depth window of info.
    void DrawFigure(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info) const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnCancel(); }
    void OnCancel() override;
    void OnPaint() override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;

private:
    CPrmAnapack* m_pAnapack = nullptr;
    int m_nIndex = -1;
    bool m_bModal = true;
    CExpEdit m_name;
    CScrollBar m_scroll;
    CBoringLogArea m_log;
};
