#pragma once
// CRefGdResultGraphDlg "Rw, Tl 別図表一覧": every page of the gravel-drain
// design charts on one tall sheet, scrolled a page at a time by the scroll
// bar or straight to a page by its Rw button, and panned by dragging (a
// right click snaps back). The graphs widen with the dialog.
#include "dialogs/CommandDlg.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "dialogs/reference/RefGdResultGraphPages.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ScrollBar.h"
#include "liquefaction/GraphData.h"

class CRefGdResultGraphDlg : public CCommandDlg
{
public:
    enum {
        IDD = 138,
        IDC_AREA = 1235,
        IDC_SCROLL = 1234,
        IDC_RW_FIRST = 1223,
        IDC_RW_LAST = 1233,
        IDC_SOURCE_LABEL = 1423,
        IDC_SOURCE = 1424,
    };
    explicit CRefGdResultGraphDlg(CWnd* parent = nullptr);
    ~CRefGdResultGraphDlg() override;

    const CRefGdResultGraphPages& Pages() const { return m_pages; }
    int GetScrollPosition() const { return m_scroll.GetScrollPos(); }
    int GetPanX() const { return m_panX; }
    int GetPanY() const { return m_panY; }
    int GetTextHeight() const { return m_axes.nFontHeight; }
    // The sheet at the Rw button's page (0 for "0.0" to 10 for "10.0").
    void ShowPage(int k);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSizing(UINT side, CRect* rect) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    CRect AreaRect() const;
    void RedrawArea();
    void Relayout();
    void DrawPage(CDC* dc, const CRefGdResultGraphPages::Page& page, int index, CSize cell) const;
    void DrawGraph(CDC* dc, const CRefGdResultGraphPages::Graph& graph) const;

    CGdDesignChart m_chart;
    CGraphData m_axes;
    CRefGdResultGraphPages m_pages;
    int m_panX = 0;
    int m_panY = 0;
    bool m_bDragging = false;
    CPoint m_last;
    CScrollBar m_scroll;
    CResizeManage m_resize;
    bool m_bInit = true;
    bool m_bSizing = false;
};
