/*
 * Composes the report once into a layout the dialog owns, then redraws single pages from it on
 * demand. m_paging holds the current page, zoom and scroll position; the handlers change it first
 * and then bring the edit, bars, buttons and picture into line through ShowPage or Zoomed. OnPaint
 * draws the page into a memory bitmap and copies it to the page area. The core must be set before
 * the dialog opens, because OnInitDialog composes from it and closes the dialog if there is
 * nothing to show.
 */
#include "dialogs/countermeasure/PrintPreviewDlg.h"

#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "outside/printlayout/InsAll3.h"

#include <climits>

namespace {

// Stands for an empty page edit; it cannot clash with a page number, as those start at 1.
constexpr int kBlankPage = INT_MIN;

} // namespace

CPrintPreviewDlg::CPrintPreviewDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_WORD, [this] { OnWord(); });
    SetCommandHandler(IDC_ZOOM_IN, [this] {
        if (m_paging.ZoomIn())
            Zoomed();
    });
    SetCommandHandler(IDC_ZOOM_OUT, [this] {
        if (m_paging.ZoomOut())
            Zoomed();
    });
    SetCommandHandler(IDC_NEXT, [this] {
        if (!m_paging.Next())
            return;
        ShowPage();
        // On the last page ShowPage has just disabled the Next button, so the focus is sent to the
        // page area instead of being left on a disabled control.
        if (!m_paging.CanNext())
            if (CWnd* area = GetDlgItem(IDC_PAGE_AREA))
                area->SetFocus();
    });
    SetCommandHandler(IDC_PREV, [this] {
        if (m_paging.Prev())
            ShowPage();
    });
    SetCommandHandler(IDC_PAGE_NO, [this] { OnPageNo(); });
    // The number is taken when the edit loses the focus, not at each key, so typing 12 does not
    // turn to page 1 on the way.
    SetCommandHandler(
        IDC_PAGE, [this] { OnPageTyped(); }, EN_KILLFOCUS);
}

// Ends the printing that OnInitDialog began. The layout is kept until here because every repaint
// draws from it.
CPrintPreviewDlg::~CPrintPreviewDlg()
{
    if (m_layout)
        m_layout->EndPrinting();
}

void CPrintPreviewDlg::SetManageCore(CManageCore* core, int word)
{
    m_pManageCore = core;
    m_bWordButton = word;
}

void CPrintPreviewDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 470, cy = 330;
    t.SetCaption(CString(u"印刷プレビュー"));
    t.SetStyle(WS_THICKFRAME);
    t.SetSize(cx, cy);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 7, 7, 44, 14);
    t.Add(IDC_WORD, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 54, 7, 44, 14);
    t.Add(IDC_ZOOM_IN, ControlKind::PushButton, CString(u"拡大"), WS_TABSTOP, 108, 7, 34, 14);
    t.Add(IDC_ZOOM_OUT, ControlKind::PushButton, CString(u"縮小"), WS_TABSTOP, 145, 7, 34, 14);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"←前ページ"), WS_TABSTOP, 190, 7, 16, 14);
    t.Add(IDC_PAGE, ControlKind::Edit, CString(), WS_TABSTOP, 208, 7, 26, 14);
    t.Add(IDC_PAGE_COUNT, ControlKind::Static, CString(), 0, 237, 9, 28, 10);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u"次ページ→"), WS_TABSTOP, 266, 7, 16, 14);
    t.Add(IDC_PAGE_NO, ControlKind::CheckBox, CString(u"左上にページ番号を表示する"), WS_TABSTOP, 292, 9, 120, 10);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, cx - 51, 7, 44, 14);
    // A hidden placeholder: it shows nothing itself, but its rectangle tells PageArea where
    // OnPaint draws and where clicks count. It spans 7 to 453 across and 26 to 313 down, leaving
    // one unit before each scroll bar.
    t.Add(IDC_PAGE_AREA, ControlKind::Static, CString(), 0, 7, 26, cx - 24, cy - 43)->hide();
    t.Add(IDC_VSCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, cx - 16, 26, 9, cy - 43);
    t.Add(IDC_HSCROLL, ControlKind::ScrollBar, CString(), SBS_HORZ, 7, cy - 16, cx - 24, 9);
}

void CPrintPreviewDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PAGE, m_page);
    DDX_Control(dx, IDC_PAGE_COUNT, m_pageCount);
    DDX_Control(dx, IDC_VSCROLL, m_vscroll);
    DDX_Control(dx, IDC_HSCROLL, m_hscroll);
}

BOOL CPrintPreviewDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    for (CScrollBar* bar : {&m_vscroll, &m_hscroll}) {
        bar->SetScrollRange(0, 0, FALSE);
        bar->SetScrollPos(0);
        bar->EnableWindow(TRUE);
    }
    CCore* core = m_pManageCore ? &m_pManageCore->m_Core : nullptr;
    m_bPageNo = core ? core->m_PrintInfo.bPageNo : 0;
    CheckDlgButton(IDC_PAGE_NO, m_bPageNo ? BST_CHECKED : BST_UNCHECKED);

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        window.Width() + 10000, window.Height() + 10000);
    if (CWnd* area = GetDlgItem(IDC_PAGE_AREA))
        m_resize.AddCtrl(this, area, false, false, true, true, true);
    m_resize.AddCtrl(this, &m_vscroll, true, false, false, true, true);
    m_resize.AddCtrl(this, &m_hscroll, false, true, true, false, true);

    // The report is composed once; the pages are only drawn afterwards.
    m_layout = std::make_unique<CInsAll3>();
    m_layout->SetSpace(0, 0);
    m_layout->SetSoejiFlag(1);
    m_layout->SetPrintPageNum(m_bPageNo);
    // Without a core BeginPrinting is not called at all. Either failure ends the dialog with
    // IDCANCEL, so the opener sees it as closed by the user.
    if (!core || !m_layout->BeginPrinting()) {
        AfxMessageBox(CString(u"印刷できませんでした。"), MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The core composes into this layout only during Print. The pointer is taken back at once,
    // since the dialog owns the layout and destroys it on closing.
    core->SetInsAll(m_layout.get());
    core->Print(&m_pManageCore->m_Data);
    core->SetInsAll(nullptr);
    m_paging.SetPageCount(m_layout->GetPageCount());
    if (m_paging.PageCount() == 0) {
        AfxMessageBox(CString(u"印刷する項目がありません。"), MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }

    // Accepts 1 to the page count, which is why the empty report has to be turned away first; a
    // blank edit reads as kBlankPage.
    m_page.SetIntMode(5, 1, m_paging.PageCount(), kBlankPage);
    m_page.SetInt(1);
    CString count;
    count.Format(CString(u"/ %d"), m_paging.PageCount());
    m_pageCount.SetText(count);
    SetDlgItemText(IDC_PREV, CString(u"＜"));
    SetDlgItemText(IDC_NEXT, CString(u"＞"));
    if (!m_bWordButton)
        if (CWnd* word = GetDlgItem(IDC_WORD))
            word->ShowWindow(SW_HIDE);
    UpdateButtons();
    return TRUE;
}

CRect CPrintPreviewDlg::PageArea() const
{
    CRect rect;
    if (CWnd* area = GetDlgItem(IDC_PAGE_AREA)) {
        area->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CPrintPreviewDlg::UpdateButtons()
{
    const struct
    {
        int id;
        bool on;
    } buttons[] = {{IDC_NEXT, m_paging.CanNext()}, {IDC_PREV, m_paging.CanPrev()}, {IDC_ZOOM_IN, m_paging.CanZoomIn()},
        {IDC_ZOOM_OUT, m_paging.CanZoomOut()}};
    for (const auto& b : buttons)
        if (CWnd* w = GetDlgItem(b.id))
            w->EnableWindow(b.on);
}

// The background is not erased, because OnPaint covers the whole area with one copy; erasing would
// only flicker. UpdateWindow paints now instead of waiting for the queue.
void CPrintPreviewDlg::Repaint()
{
    const CRect area = PageArea();
    InvalidateRect(&area, FALSE);
    UpdateWindow();
}

void CPrintPreviewDlg::ShowPage()
{
    m_page.SetInt(m_paging.Page());
    Repaint();
    UpdateButtons();
}

// The range is set before the positions, as a scroll bar clamps its position to the range it has
// at that moment. Both bars share one maximum.
void CPrintPreviewDlg::Zoomed()
{
    for (CScrollBar* bar : {&m_vscroll, &m_hscroll})
        bar->SetScrollRange(0, m_paging.ScrollMax(), FALSE);
    m_hscroll.SetScrollPos(m_paging.HPos());
    m_vscroll.SetScrollPos(m_paging.VPos());
    Repaint();
    UpdateButtons();
}

void CPrintPreviewDlg::OnPageTyped()
{
    // The edit refuses a number outside the pages; 0 and blank change nothing.
    const int typed = m_page.GetInt();
    if (typed == kBlankPage || typed == 0)
        return;
    // Repaint is enough here, without ShowPage: the edit already holds the number that was typed.
    if (m_paging.GoTo(typed)) {
        Repaint();
        UpdateButtons();
    }
    if (!m_paging.CanNext())
        if (CWnd* area = GetDlgItem(IDC_PAGE_AREA))
            area->SetFocus();
}

// Affects only the drawing, so nothing is composed again. The project's setting is written by
// OnPrint or OnWord; closing the preview leaves it unchanged.
void CPrintPreviewDlg::OnPageNo()
{
    m_bPageNo = IsDlgButtonChecked(IDC_PAGE_NO) == BST_CHECKED ? 1 : 0;
    if (m_layout)
        m_layout->SetPrintPageNum(m_bPageNo);
    Repaint();
}

void CPrintPreviewDlg::OnPrint()
{
    if (m_pManageCore)
        m_pManageCore->m_Core.m_PrintInfo.bPageNo = m_bPageNo;
    m_bWordOut = FALSE;
    EndDialog(IDOK);
}

void CPrintPreviewDlg::OnWord()
{
    // A report that cannot be written says so here, and the preview stays.
    if (m_pManageCore)
        if (const CString problem = m_pManageCore->m_Core.WordOutProblem(); !problem.IsEmpty()) {
            AfxMessageBox(problem, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    // Asked before anything is stored, so answering No leaves both the settings and the preview as
    // they were.
    if (AfxMessageBox(CString(u"Wordに印刷帳票を出力します、よろしいですか？"), MB_YESNO) != IDYES)
        return;
    if (m_pManageCore)
        m_pManageCore->m_Core.m_PrintInfo.bPageNo = m_bPageNo;
    m_bWordOut = TRUE;
    EndDialog(IDOK);
}

BOOL CPrintPreviewDlg::PreTranslateMessage(MSG* msg)
{
    // The dialog has no default button: Enter moves on, so a typed page
    // number followed by Enter turns the page.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        NextDlgCtrl();
        return TRUE;
    }
    return CCommandDlg::PreTranslateMessage(msg);
}

void CPrintPreviewDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (bar != &m_hscroll)
        return;
    // The bar is then set from m_paging rather than from pos, so the thumb shows the position the
    // page is really drawn at.
    m_paging.Scroll(true, code, pos);
    m_hscroll.SetScrollPos(m_paging.HPos());
    Repaint();
}

void CPrintPreviewDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (bar != &m_vscroll)
        return;
    m_paging.Scroll(false, code, pos);
    m_vscroll.SetScrollPos(m_paging.VPos());
    Repaint();
}

// Clicks on the page arrive here because the page area control is hidden. Each one steps the zoom;
// clicks elsewhere are ignored.
void CPrintPreviewDlg::OnLButtonDown(UINT, CPoint point)
{
    if (!PageArea().PtInRect(point))
        return;
    m_paging.CycleZoom();
    Zoomed();
}

void CPrintPreviewDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    if (m_resize.ResizeTo(this))
        Invalidate();
}

void CPrintPreviewDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }

void CPrintPreviewDlg::OnPaint()
{
    const CRect area = PageArea();
    CLayoutPage* page = m_layout ? m_layout->GetPage(m_paging.Page()) : nullptr;
    // Tested before CPaintDC is created, so that the base class can do the whole painting itself
    // when there is no page to draw.
    if (!Widget() || area.IsRectEmpty() || !page) {
        CCommandDlg::OnPaint();
        return;
    }
    CPaintDC dc(Widget());
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    // Sized to the area's right and bottom edges, not its width and height, so bitmap and client
    // coordinates agree. With an area from 10 to 700, the bitmap is 700 wide and columns 10 to 699
    // are copied.
    if (!bitmap.CreateCompatibleBitmap(&dc, area.right, area.bottom))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    const int oldMode = memory.SetMapMode(MM_ANISOTROPIC);
    memory.SetWindowOrg(0, 0);
    CBrush grey(kBackground);
    // Still one unit per pixel at this point, as the page's extents are set only further down.
    memory.FillRect(&area, &grey);

    // The paper of this page, turned as it was laid.
    m_layout->m_pCurPage = page;
    m_layout->m_nOrientation = page->m_nOrientation == 2 ? 2 : 1;
    const CSize paper = m_layout->GetPaperSize();
    const CPreviewPaging::Mapping map = m_paging.MapPage(paper, area);
    // From here on drawing is in paper units: the sheet runs from 0 to the paper size, and the
    // mapping carries zoom and scroll.
    memory.SetWindowOrg(map.windowOrg);
    memory.SetWindowExt(map.windowExt);
    memory.SetViewportExt(map.viewportExt);
    memory.SetViewportOrg(0, 0);
    CBrush white(RGB(255, 255, 255));
    const CRect sheet(0, 0, paper.cx, paper.cy);
    memory.FillRect(&sheet, &white);
    m_layout->DrawPage(&memory, UINT(m_paging.Page()), UINT(m_paging.Page()));
    // The figures come after the page, on top of it and in the same mapping.
    if (m_pManageCore)
        m_pManageCore->DrawPageFigures(*m_layout, memory);

    // Back to pixels before the copy, because BitBlt reads its source position in the memory DC's
    // logical units.
    memory.SetWindowOrg(0, 0);
    memory.SetMapMode(oldMode);
    dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, area.left, area.top, SRCCOPY);
    // The bitmap must be out of the DC before it is destroyed, and it is destroyed before the DC,
    // being declared later.
    memory.SelectObject(old);
}
