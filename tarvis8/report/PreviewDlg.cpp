/*
 * Lays out all pages of a report once when the dialog opens and then draws the current page into
 * an image for the label in the frame. Init binds the manager to the layout and MakePages fills
 * it; paging, zooming, panning and resizing only change the view state and redraw. Unbind must
 * release the manager before the layout it points to is freed. Printing and Word output are not
 * done here: the dialog closes and leaves the choice in m_nResult.
 */
#include "report/PreviewDlg.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arninput/Case.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PreviewFit.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The unit of the paper size in RenderPage, where dpi / 1440 turns twips into pixels.
constexpr int kTwipsPerInch = 1440;
// The resolution the frame's image claims; the page's own mapping scales it.
constexpr int kScreenDpi = 60;
// Grey around the paper.
constexpr QRgb kFrameGrey = 0xC9C9C9;
// One step in; the wheel's step out is 0.8, its reciprocal, so in and out cancel unless a limit
// cut one of them short.
constexpr double kZoomStep = 1.25;
constexpr double kZoomMax = 8.0;

// The page frame's mouse: the wheel zooms, a left drag moves the page, and
// a new size lays the page out again. Every event goes on to the frame.
class PageFrameFilter : public QObject
{
public:
    PageFrameFilter(QObject* parent, CPreviewDlg* dialog)
        : QObject(parent)
        , m_dialog(dialog)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
            m_dialog->OnWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_dragging = true;
                m_last = static_cast<QMouseEvent*>(event)->position().toPoint();
            }
            break;
        case QEvent::MouseMove:
            if (m_dragging) {
                // Each move pans by the distance since the previous event, not since the press,
                // because PanBy adds to the running offset.
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                m_dialog->PanBy(at.x() - m_last.x(), at.y() - m_last.y());
                m_last = at;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            break;
        case QEvent::Resize:
            // Showing the same page again redraws it at the new size; before any page is laid
            // ShowPage refuses and nothing is drawn.
            m_dialog->ShowPage(m_dialog->GetCurPage());
            break;
        default:
            break;
        }
        // False lets the label handle the event as well.
        return false;
    }

private:
    CPreviewDlg* m_dialog;
    bool m_dragging = false;
    QPoint m_last;
};

} // namespace

CPreviewDlg::CPreviewDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CPreviewDlg::~CPreviewDlg() { Unbind(); }

// The layout ends and the manager lets go of the document, the view and
// the layout; once only, whether the window was destroyed or not.
void CPreviewDlg::Unbind()
{
    // The layout is null on a second call, from the destructor after OnDestroy, so printing is
    // ended once.
    if (m_pInsAll)
        m_pInsAll->EndPrinting();
    if (m_bBound) {
        // The manager holds raw pointers to the layout and the print info, so it drops them before
        // the resets below free both. When Init could not begin printing it was never bound, and
        // this is skipped.
        m_Manager.Detach();
        m_Manager.SetInsAll(nullptr, nullptr);
        m_Manager.SetCase(nullptr);
        m_bBound = false;
    }
    m_pPrintInfo.reset();
    m_pInsAll.reset();
}

void CPreviewDlg::OnDestroy()
{
    CDialog::OnDestroy();
    Unbind();
}

void CPreviewDlg::SetDocView(CARNwinDoc* doc, CARNwinView* view, int kind)
{
    m_pDoc = doc;
    m_pView = view;
    m_nPrintKind = kind;
}

void CPreviewDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷プレビュー"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(461, 399);
    QWidget* frame = t.Add(IDC_FRAME, ControlKind::Custom, CString(), 0, 7, 7, 447, 362);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPageView = new QLabel(frame);
    m_pPageView->setAlignment(Qt::AlignCenter);
    m_pPageView->setStyleSheet(QStringLiteral("background-color: #c9c9c9"));
    // The page follows the frame's size, never the other way round.
    m_pPageView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pPageView->setMinimumSize(1, 1);
    m_pPageView->installEventFilter(new PageFrameFilter(m_pPageView, this)); // owned by the frame
    layout->addWidget(m_pPageView);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 7, 376, 50, 16);
    t.Add(IDC_WORD, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 61, 376, 50, 16);
    t.Add(IDC_ZOOM_IN, ControlKind::PushButton, CString(u"拡大"), WS_TABSTOP, 118, 376, 28, 16);
    t.Add(IDC_ZOOM_RESET, ControlKind::PushButton, CString(u"縮小"), WS_TABSTOP, 148, 376, 28, 16);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"←"), WS_TABSTOP, 180, 376, 20, 16);
    t.Add(IDC_PAGE, ControlKind::Edit, CString(u"1"), ES_CENTER | WS_TABSTOP, 204, 377, 30, 14);
    t.Add(IDC_PAGES, ControlKind::Static, CString(u"/ 0"), SS_CENTER, 236, 379, 30, 10);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u"→"), WS_TABSTOP, 268, 376, 20, 16);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 404, 376, 50, 16);
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_WORD, [this] { OnWordOut(); });
    SetCommandHandler(IDC_ZOOM_IN, [this] { OnZoomIn(); });
    SetCommandHandler(IDC_ZOOM_RESET, [this] { OnZoomReset(); });
    // ShowPage refuses a page out of range, so stepping past either end changes nothing.
    SetCommandHandler(IDC_PREV, [this] { ShowPage(m_nCurPage - 1); });
    SetCommandHandler(IDC_NEXT, [this] { ShowPage(m_nCurPage + 1); });
    SetCommandHandler(
        IDC_PAGE, [this] { OnPageEditKillFocus(); }, EN_KILLFOCUS);
}

void CPreviewDlg::OnPageEditKillFocus()
{
    CString text;
    GetDlgItemText(IDC_PAGE, text);
    bool ok = false;
    // The text is read as a number with a fraction and truncated, so "2.7" shows page 2. Text that
    // is no number, or a page that does not exist, puts the current page number back in the box.
    const double typed = text.ToQString().trimmed().toDouble(&ok);
    if (!ok || !ShowPage(int(typed)))
        SetDlgItemInt(IDC_PAGE, UINT(m_nCurPage));
}

BOOL CPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The resizer takes the window's opening size as its base, so this runs before any resizing is
    // let through.
    InitLayout();
    Init();
    // Until here OnSizing and OnSize ignore the size messages that creating the window sends.
    m_bInitializing = false;
    return TRUE;
}

void CPreviewDlg::InitLayout()
{
    CRect window;
    GetWindowRect(&window);
    m_Resize.RemoveAll();
    m_Resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        window.Width() + 10000, window.Height() + 10000);
    if (CWnd* frame = GetDlgItem(IDC_FRAME))
        m_Resize.AddCtrl(this, frame, false, false, true, true, true);
    // The button row stays under the page frame as it grows, and "閉じる"
    // stays at the right edge, so an enlarged preview keeps its buttons
    // at the bottom instead of leaving them over the page.
    for (int id : {int(IDC_PRINT), int(IDC_WORD), int(IDC_ZOOM_IN), int(IDC_ZOOM_RESET), int(IDC_PREV), int(IDC_PAGE),
             int(IDC_PAGES), int(IDC_NEXT)}) {
        if (CWnd* control = GetDlgItem(id))
            m_Resize.AddCtrl(this, control, false, true, false, false, true);
    }
    if (CWnd* close = GetDlgItem(IDCANCEL))
        m_Resize.AddCtrl(this, close, true, true, false, false, true);
}

BOOL CPreviewDlg::PreTranslateMessage(MSG* msg)
{
    // Enter moves on to the next control instead of closing the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // Only a focused IDOK control gets the default handling of Enter. In the page box, moving
        // on takes the focus away, and that is what applies the typed page.
        CWnd* focus = GetFocus();
        if (!focus || focus->GetDlgCtrlID() != IDOK) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

void CPreviewDlg::OnSizing(UINT side, CRect* rect)
{
    CDialog::OnSizing(side, rect);
    if (m_bInitializing || !rect)
        return;
    // Moves the controls along while the border is dragged; the flag asks OnCaptureChanged for one
    // full repaint at the end.
    m_Resize.Resize(*rect);
    m_bSizing = true;
}

void CPreviewDlg::OnCaptureChanged(CWnd* wnd)
{
    if (m_bSizing) {
        Invalidate(TRUE);
        UpdateWindow();
        m_bSizing = false;
    }
    // Arms OnSize for one pass. It is set whether or not a border was dragged.
    m_bSizeChanged = true;
    CDialog::OnCaptureChanged(wnd);
}

void CPreviewDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // Without a capture change since the last pass the controls stay where they are; the label's
    // own resize event still redraws the page.
    if (m_bInitializing || !m_bSizeChanged)
        return;
    CRect window;
    GetWindowRect(&window);
    m_Resize.Resize(window);
    Invalidate(TRUE);
    UpdateWindow();
    RedrawPage();
    m_bSizeChanged = false;
}

void CPreviewDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (!info)
        return;
    // A limit is passed on only when both of its sides are positive; otherwise the system's
    // defaults stand.
    const CPoint least = m_Resize.GetMinTrackSize(), most = m_Resize.GetMaxTrackSize();
    if (least.x > 0 && least.y > 0)
        info->ptMinTrackSize = least;
    if (most.x > 0 && most.y > 0)
        info->ptMaxTrackSize = most;
}

void CPreviewDlg::Init()
{
    // The number the first page prints with, which is separate from the preview's own page index
    // that starts at 1.
    const int firstPage = arn::CCase::GetPrintPageNum();
    m_pInsAll = std::make_unique<CInsAll3>();
    m_pPrintInfo = std::make_unique<CPrintInfo>();
    m_pPrintInfo->m_bPreview = TRUE;
    m_pInsAll->SetSoejiFlag(1);
    m_pInsAll->SetPrintPageNum(firstPage);
    if (!m_pInsAll->BeginPrinting()) {
        // Nothing is laid on a layout that could not begin.
        AfxMessageBox(CString(u"印刷を開始できませんでした。"), MB_OK);
        EndDialog(IDCANCEL);
        return;
    }
    // The manager needs the document, the layout and the case before MakePages calls Print. From
    // here on Unbind has to release them, which m_bBound records.
    m_Manager.SetDocView(m_pDoc, m_pView, m_nPrintKind);
    m_Manager.SetInsAll(m_pInsAll.get(), m_pPrintInfo.get());
    m_Manager.SetCase(m_pCase);
    m_bBound = true;
    MakePages();
    // Mode 1 offers printing only and mode 2 Word output only; any other value keeps both buttons.
    if (m_nButtonMode == 1)
        GetDlgItem(IDC_WORD)->ShowWindow(SW_HIDE);
    if (m_nButtonMode == 2) {
        GetDlgItem(IDC_PRINT)->ShowWindow(SW_HIDE);
        // Set after the pages were made, so it does not affect the number they were laid out with.
        m_pInsAll->SetPrintPageNum(0);
    }
}

void CPreviewDlg::MakePages()
{
    const CString folder = CPrnManager::FindPrnFolder();
    if (folder.IsEmpty()) {
        // Without the forms there is nothing to browse.
        AfxMessageBox(CString(u"印刷用データ gfm フォルダが見つかりません。"), MB_OK | MB_ICONEXCLAMATION);
        SetDlgItemText(IDC_PAGES, CString(u"/ 0"));
        EndDialog(IDCANCEL);
        return;
    }
    m_Manager.SetPrnFolder(folder);
    // Lays out every page now; the page count read below is known only afterwards.
    m_Manager.Print();
    m_pPrintInfo->SetMaxPage(UINT(GetPageCount()));
    CString pages;
    pages.Format(u"/ %d", GetPageCount());
    SetDlgItemText(IDC_PAGES, pages);
    if (GetPageCount() == 0) {
        AfxMessageBox(CString(u"印刷する項目がありません。"), MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return;
    }
    ShowPage(1);
}

int CPreviewDlg::GetPageCount() const { return m_pInsAll ? m_pInsAll->GetPageCount() : 0; }

bool CPreviewDlg::ShowPage(int page)
{
    // Pages count from 1. A refused page leaves the current page, the box and the buttons
    // untouched.
    if (page < 1 || page > GetPageCount())
        return false;
    m_nCurPage = page;
    SetDlgItemInt(IDC_PAGE, UINT(page));
    RedrawPage();
    UpdateButtons();
    return true;
}

void CPreviewDlg::RedrawPage()
{
    if (!m_pPageView)
        return;
    const QSize size = m_pPageView->size();
    const QImage image = FrameImage(size.width(), size.height());
    // The image is null when the label has no area, and an old page must not stay behind then.
    if (image.isNull())
        m_pPageView->clear();
    else
        m_pPageView->setPixmap(QPixmap::fromImage(image));
}

QImage CPreviewDlg::FrameImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage frame(width, height, QImage::Format_RGB32);
    frame.fill(kFrameGrey);
    // Without a page to draw, the plain grey frame is returned rather than a null image.
    if (!m_pInsAll || !m_pInsAll->GetPage(m_nCurPage))
        return frame;
    // Portrait and landscape pages can be mixed in one report, so the orientation is set for each
    // drawn page before the paper size is read.
    m_pInsAll->m_nOrientation = m_Manager.GetPageFlag(m_nCurPage) == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const CSize paper = m_pInsAll->GetPaperSize();
    const PreviewMapping mapping = FitPreviewPage(CRect(0, 0, width, height), paper, m_dZoom, m_nPanX, m_nPanY);
    if (!mapping.valid)
        return frame;
    CDC dc;
    dc.AttachImage(&frame, kScreenDpi, kScreenDpi);
    // The window and viewport extents take effect only in a mapping mode that allows free scaling,
    // so the mode is set before them.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(mapping.windowOrg);
    dc.SetWindowExt(mapping.windowExt);
    dc.SetViewportOrg(0, 0);
    dc.SetViewportExt(mapping.viewportExt);
    CBrush white(RGB(255, 255, 255));
    const CRect sheet(0, 0, paper.cx, paper.cy);
    // The paper is painted in the page's own coordinates, so it follows zoom and pan and leaves
    // grey around it.
    dc.FillRect(&sheet, &white);
    m_pPrintInfo->m_nCurPage = UINT(m_nCurPage);
    m_pInsAll->DrawPage(&dc, UINT(m_nCurPage), UINT(m_nCurPage));
    // The figures go on after the page's text and lines, through a graph DC that is deleted before
    // dc lets go of the image.
    m_Manager.DrawPageFigures(GetDlgItem(IDC_FRAME), m_pInsAll->GetGraphDC(&dc), 1);
    m_pInsAll->DeleteGraphDC();
    dc.Detach();
    return frame;
}

void CPreviewDlg::OnZoomIn()
{
    if (m_dZoom >= kZoomMax)
        return;
    // From 1.0, nine steps give about 7.45; the tenth would give 9.31 and is cut to 8.0, which
    // also disables the button.
    m_dZoom = std::min(m_dZoom * kZoomStep, kZoomMax);
    RedrawPage();
    UpdateButtons();
}

void CPreviewDlg::OnZoomReset()
{
    // The button goes back to the whole page at once, not one step, and drops the pan so that the
    // page is not left off centre.
    m_dZoom = 1.0;
    m_nPanX = 0;
    m_nPanY = 0;
    RedrawPage();
    UpdateButtons();
}

void CPreviewDlg::OnWheel(int delta)
{
    // Only the sign of the delta counts, so a fast turn in one event is still one step. Zooming
    // out stops at 1.0 but keeps the pan.
    if (delta > 0)
        m_dZoom = std::min(m_dZoom * kZoomStep, kZoomMax);
    else if (delta < 0)
        m_dZoom = std::max(m_dZoom * 0.8, 1.0);
    RedrawPage();
    UpdateButtons();
}

void CPreviewDlg::PanBy(int dx, int dy)
{
    // The offsets add up without a limit here; FitPreviewPage receives them as they are.
    m_nPanX += dx;
    m_nPanY += dy;
    RedrawPage();
}

QImage CPreviewDlg::RenderPage(int page, int dpi) const
{
    const CLayoutPage* laid = m_pInsAll ? m_pInsAll->GetPage(page) : nullptr;
    if (!laid)
        return QImage();
    // The layout is shared with the window, so drawing another page here changes its orientation
    // and current page; FrameImage sets both again before it draws.
    m_pInsAll->m_nOrientation = m_Manager.GetPageFlag(page) == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const CSize paper = m_pInsAll->GetPaperSize();
    // A paper width of 11906 twips at 96 dpi gives 11906 * 96 / 1440 = 793 pixels, the fraction
    // dropped. The absolute value allows for a paper size with a negative side.
    QImage image(
        std::abs(paper.cx) * dpi / kTwipsPerInch, std::abs(paper.cy) * dpi / kTwipsPerInch, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image, dpi, dpi);
    // One unit is a twip at the image's dpi, so the page comes out at true size, without the
    // window's zoom and pan.
    dc.SetMapMode(MM_TWIPS);
    m_pPrintInfo->m_nCurPage = UINT(page);
    m_pInsAll->DrawPage(&dc, UINT(page), UINT(page));
    m_Manager.DrawPageFigures(nullptr, &dc, 1);
    dc.Detach();
    return image;
}

void CPreviewDlg::UpdateButtons()
{
    // With a single page both arrows are disabled: page 1 is the first and the last.
    GetDlgItem(IDC_NEXT)->EnableWindow(m_nCurPage < GetPageCount());
    GetDlgItem(IDC_PREV)->EnableWindow(m_nCurPage != 1);
    GetDlgItem(IDC_ZOOM_IN)->EnableWindow(m_dZoom < kZoomMax);
}

void CPreviewDlg::OnPrint()
{
    // Both output buttons close with IDOK, so the caller tells them apart by this value: 0 for
    // printing, 1 for Word.
    m_nResult = 0;
    EndDialog(IDOK);
}

void CPreviewDlg::OnWordOut()
{
    m_nResult = 1;
    EndDialog(IDOK);
}
