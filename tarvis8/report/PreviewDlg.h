#pragma once
// CPreviewDlg: the modal print preview "印刷プレビュー" of a case's report.
// It lays the report out with its own page composer and embedded report
// manager when it opens, shows the pages one at a time (zoomed in by
// "拡大" or the wheel up to 8 times, moved by dragging, "縮小" the whole
// page again), and returns the
// user's choice in m_nResult: 0 "印刷", 1 "Word出力", -1 closed. The opener
// prints or writes Word itself (the manager stays laid out for that).
#include "framework/ui/ResizeManage.h"
#include "framework/ui/dialog/Dialog.h"
#include "report/PrnManager.h"

#include <QImage>

#include <memory>

class CARNwinDoc;
class CARNwinView;
class CInsAll3;
class CPrintInfo;
class QLabel;

class CPreviewDlg : public CDialog
{
public:
    enum { IDD = 353 };
    enum : int {
        IDC_FRAME = 8900,
        IDC_PAGE = 8901,
        IDC_PAGES = 8902,
        IDC_ZOOM_IN = 8903,
        IDC_ZOOM_RESET = 8904,
        IDC_PREV = 8905,
        IDC_NEXT = 8906,
        IDC_PRINT = 1209,
        IDC_WORD = 1105,
    };

    explicit CPreviewDlg(CWnd* parent = nullptr);
    ~CPreviewDlg() override;

    // -1: the view's own report kind.
    void SetDocView(CARNwinDoc* doc, CARNwinView* view, int kind = -1);
    void SetCase(arn::CCase* c) { m_pCase = c; }
    // 1 hides "Word出力"; 2 hides "印刷" and numbers no page; -1 both.
    void SetPreviewMode(int mode) { m_nButtonMode = mode; }
    CPrnManager* GetPrnManager() { return &m_Manager; }

    int GetPageCount() const;
    int GetCurPage() const { return m_nCurPage; }
    // Shows a page (1-based); false for a page outside the report.
    bool ShowPage(int page);
    // The page as the preview shows it, at the resolution given.
    QImage RenderPage(int page, int dpi) const;

    // Zoom: "拡大" and a wheel turn up multiply by 1.25 up to 8, a turn
    // down by 0.8 down to 1, "縮小" is 1 with no drag offset.
    void OnZoomIn();
    void OnZoomReset();
    void OnWheel(int delta);
    // A drag of the page by pixels.
    void PanBy(int dx, int dy);
    double GetZoom() const { return m_dZoom; }
    CPoint GetPan() const { return CPoint(m_nPanX, m_nPanY); }
    // What the page frame shows: the current page fitted into the frame,
    // zoomed and dragged, on grey; a frame without area shows nothing.
    QImage FrameImage(int width, int height);
    // The page edit left: a page of the report is shown, another number
    // puts the current page back.
    void OnPageEditKillFocus();

    int m_nResult = -1;
    int m_nButtonMode = -1;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnDestroy() override;
    void OnSizing(UINT side, CRect* rect) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void InitLayout();
    void Init();
    void MakePages();
    void UpdateButtons();
    void RedrawPage();
    void OnPrint();
    void OnWordOut();
    void Unbind();

    CARNwinDoc* m_pDoc = nullptr;
    CARNwinView* m_pView = nullptr;
    arn::CCase* m_pCase = nullptr;
    int m_nPrintKind = -1;
    int m_nCurPage = 1;
    CResizeManage m_Resize;
    bool m_bSizing = false;
    bool m_bSizeChanged = false;
    bool m_bInitializing = true;
    bool m_bBound = false;
    std::unique_ptr<CInsAll3> m_pInsAll;
    std::unique_ptr<CPrintInfo> m_pPrintInfo;
    mutable CPrnManager m_Manager;
    QLabel* m_pPageView = nullptr;
    double m_dZoom = 1.0;
    int m_nPanX = 0;
    int m_nPanY = 0;
};
