#pragma once
// CPrintPreviewDlg: the modal "印刷プレビュー": the report of the core's
// print settings composed once, shown a page at a time with its figures,
// turned, zoomed, scrolled, with or without the page number. It prints and
// writes nothing itself: IDOK asks the opener for the printer or, when
// IsWordOut, for the Word report; "閉じる" cancels.
#include "dialogs/CommandDlg.h"
#include "dialogs/countermeasure/PreviewPaging.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ScrollBar.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <memory>

class CInsAll3;

class CPrintPreviewDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5038,
        IDC_PRINT = 5137,
        IDC_WORD = 5139,
        IDC_ZOOM_IN = 5036,
        IDC_ZOOM_OUT = 5035,
        IDC_PREV = 5033,
        IDC_PAGE = 5410,
        IDC_PAGE_COUNT = 5411,
        IDC_NEXT = 5034,
        IDC_PAGE_NO = 5195,
        IDC_PAGE_AREA = 5138,
        IDC_VSCROLL = 5140,
        IDC_HSCROLL = 5141,
    };
    static constexpr COLORREF kBackground = 0xC9C9C9;

    explicit CPrintPreviewDlg(CWnd* parent = nullptr);
    ~CPrintPreviewDlg() override;

    using CCommandDlg::SetManageCore;
    // word: the Word output is offered.
    void SetManageCore(CManageCore* core, int word);
    // After IDOK: 1 the Word report, 0 the printer.
    BOOL IsWordOut() const { return m_bWordOut; }

    const CPreviewPaging& Paging() const { return m_paging; }
    // The page area in client pixels.
    CRect PageArea() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnPaint() override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void OnPrint();
    void OnWord();
    void OnPageTyped();
    void OnPageNo();
    void ShowPage();
    void Zoomed();
    void UpdateButtons();
    void Repaint();

    int m_bWordButton = 1;
    BOOL m_bWordOut = FALSE;
    int m_bPageNo = 0;
    std::unique_ptr<CInsAll3> m_layout;
    CPreviewPaging m_paging;
    CResizeManage m_resize;
    CExpEdit m_page;
    CExpStatic m_pageCount;
    CScrollBar m_vscroll;
    CScrollBar m_hscroll;
};
