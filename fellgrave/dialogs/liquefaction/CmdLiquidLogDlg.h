#pragma once
// CCmdLiquidLogDlg: the per-point input dialogs that draw the shown point's
// boring log beside their table (boring log, soil tests, strata, ground
// type). The log's area scrolls with its own scroll bar and is redrawn when
// the page shows another point; each dialog draws its own kind of log.
#include "dialogs/liquefaction/BoringLogArea.h"
#include "dialogs/liquefaction/CmdLiquidPointDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ScrollBar.h"

struct tagBORINGDRAWINFO;

class CCmdLiquidLogDlg : public CCmdLiquidPointDlg
{
public:
    CCmdLiquidLogDlg(UINT idd, CWnd* parent);
    ~CCmdLiquidLogDlg() override;

    int GetScrollPosition() const { return m_log.Position(); }

protected:
    void OnPaint() final;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) final;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    // From now on the table, the log and its scroll bar grow with the
    // dialog's height and OK and Cancel keep to its bottom edge; the height
    // does not go below the opening one. The width stays, unless widen: then
    // the table takes what the dialog gains in width, and the log, its
    // scroll bar and the buttons keep to the right edge.
    void FollowBottomEdge(CWnd& table, bool widen = false);
    void OnPageChanged() override { m_log.Redraw(); }

    // Draws the point's log into the area; the depth window and the N axis
    // of the reference data are set in info.
    virtual void DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point) = 0;
    // Whether the area is shaded while there is no point or no reference
    // data to draw.
    virtual bool ShadesEmptyLog() const { return false; }

    CBoringLogArea m_log;
    CScrollBar m_scroll;

private:
    CResizeManage m_resize;
};
