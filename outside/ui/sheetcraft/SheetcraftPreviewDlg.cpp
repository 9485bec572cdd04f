/*
 * Renders each printed page of the report's workbook to an image once, when the dialog opens, and
 * stacks the images as labels in a scroll area. Zooming rescales those stored images, and paging
 * scrolls to a label. Settings made before the window exists are kept in members, and OnInitDialog
 * applies them once the controls are there.
 */
#include "outside/ui/sheetcraft/SheetcraftPreviewDlg.h"

#include "framework/FileDialog.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/sheetcraft/XlsxSheetView.h"
#include "outside/sheetcraft/XlsxWorkbook.h"
#include "outside/ui/sheetcraft/XlsxSheetPaint.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// The zooms the zoom button steps through, per cent.
constexpr int kSheetcraftPreviewZooms[] = {50, 75, 100, 150, 200};

// A4 portrait at 96 dpi.
constexpr int kSheetcraftPreviewDpi = 96;
constexpr int kSheetcraftPreviewPageWidth = 794;
constexpr int kSheetcraftPreviewPageHeight = 1123;

} // namespace

CSheetcraftPreviewDlg::CSheetcraftPreviewDlg(CXlsxWorkbook& book, CWnd* parent)
    : CDialog(IDD, parent)
    , m_book(book)
{
    // The handlers capture this and the workbook is held by reference, so the book must outlive
    // the dialog. m_print is tested at the click, which lets SetPrintHandler come after
    // construction; without a handler the print button does nothing.
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
    SetCommandHandler(IDC_PRINT, [this] {
        if (m_print)
            m_print();
    });
    SetCommandHandler(IDC_PREV, [this] { GoTo(m_current - 1); });
    SetCommandHandler(IDC_NEXT, [this] { GoTo(m_current + 1); });
    SetCommandHandler(IDC_ZOOM, [this] {
        // The next zoom up, or the smallest after the largest.
        int next = kSheetcraftPreviewZooms[0];
        // The steps must stay in ascending order, as the first one above the current zoom wins:
        // 100 gives 150, a zoom of 120 also gives 150, and 200 or more wraps to 50.
        for (int z : kSheetcraftPreviewZooms)
            if (z > m_zoom) {
                next = z;
                break;
            }
        SetZoom(next);
    });
}

void CSheetcraftPreviewDlg::SetZoom(int percent)
{
    // Out-of-range values are pulled to the nearest limit, so 0 becomes 10 here and does not mean
    // 100. Before OnInitDialog there are no labels, and only the number is kept.
    m_zoom = std::clamp(percent, 10, 400);
    ShowZoom();
}

void CSheetcraftPreviewDlg::EnableButton(int id, bool enable)
{
    // Stored first, so that a call made before the button exists still takes effect when
    // OnInitDialog replays the map.
    m_enabled[id] = enable;
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(enable);
}

void CSheetcraftPreviewDlg::HideButton(int id, bool hide)
{
    m_hidden[id] = hide;
    if (CWnd* w = GetDlgItem(id))
        w->ShowWindow(hide ? SW_HIDE : SW_SHOW);
}

void CSheetcraftPreviewDlg::ShowZoom()
{
    for (size_t i = 0; i < m_labels.size() && i < m_images.size(); ++i) {
        const QImage& image = m_images[i];
        // Scaling starts from the full-size image each time, so repeated zooming does not add up
        // blur. At 150 per cent the 794 pixel width becomes 1191.
        m_labels[i]->setPixmap(QPixmap::fromImage(
            image.scaled(image.size() * m_zoom / 100, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // The scroll area does not resize its widget by itself, so the column must be fitted to the
    // new pixmaps here.
    if (!m_labels.empty() && m_labels.front()->parentWidget())
        m_labels.front()->parentWidget()->adjustSize();
}

void CSheetcraftPreviewDlg::GoTo(int page)
{
    // Page before on the first page asks for -1 and is ignored, as is any step past the end. The
    // index counts printed pages, so a sheet with two row breaks takes three.
    if (page < 0 || page >= int(m_labels.size()))
        return;
    m_current = page;
    if (m_scroll)
        m_scroll->ensureWidgetVisible(m_labels[size_t(page)], 0, 0);
}

void CSheetcraftPreviewDlg::SetPlacement(int x, int y, int width, int height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

QImage CSheetcraftPreviewDlg::RenderPage(const CXlsxWorkbook& book, int page, int band)
{
    QImage image(kSheetcraftPreviewPageWidth, kSheetcraftPreviewPageHeight, QImage::Format_RGB32);
    // 96 / 0.0254 rounds to 3780 dots per metre. PaintXlsxSheet reads the device's resolution to
    // turn points into pixels, so the image must carry it before painting starts.
    image.setDotsPerMeterX(int(kSheetcraftPreviewDpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(kSheetcraftPreviewDpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintXlsxSheet(painter, book.PageView(page), XlsxSheetArea(image.size(), kSheetcraftPreviewDpi), band);
    return image;
}

void CSheetcraftPreviewDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(m_caption);
    t.BeginColumn();
    // An empty place for the pages; OnInitDialog puts the scroll area into it.
    t.Add(IDC_PAGES, ControlKind::Custom, CString());
    t.BeginRow();
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"前頁"), WS_TABSTOP);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u"次頁"), WS_TABSTOP);
    t.Add(IDC_ZOOM, ControlKind::PushButton, CString(u"拡大縮小"), WS_TABSTOP);
    t.Add(IDC_SAVE, ControlKind::PushButton, CString(u"Excel保存"), WS_TABSTOP);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP);
    t.AddStretch();
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP);
    t.End();
    t.End();
}

BOOL CSheetcraftPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Emptied first so that a second opening does not add to the old images or keep labels of the
    // former window.
    m_images.clear();
    m_labels.clear();
    for (const auto& [page, band] : XlsxPrintedPages(m_book))
        m_images.push_back(RenderPage(m_book, page, band));
    if (QWidget* host = CWidgetPeer::WidgetOf(GetDlgItem(IDC_PAGES))) {
        auto* layout = new QVBoxLayout(host); // owned by the host
        layout->setContentsMargins(0, 0, 0, 0);
        m_scroll = new QScrollArea(host); // owned by the host
        auto* pages = new QWidget; // owned by the scroll area
        auto* column = new QVBoxLayout(pages); // owned by the pages
        for (size_t i = 0; i < m_images.size(); ++i) {
            auto* label = new QLabel(pages); // owned by the pages
            label->setFrameShape(QFrame::Box);
            column->addWidget(label, 0, Qt::AlignHCenter);
            m_labels.push_back(label);
        }
        m_scroll->setWidget(pages);
        m_scroll->setBackgroundRole(QPalette::Dark);
        layout->addWidget(m_scroll);
    }
    // The labels are still empty up to here; this gives them their pixmaps and the column its
    // size.
    ShowZoom();
    // EnableButton writes back to the map being walked. The key already exists, so nothing is
    // inserted and the loop stays valid.
    for (const auto& [id, enable] : m_enabled)
        EnableButton(id, enable);
    for (const auto& [id, hide] : m_hidden)
        HideButton(id, hide);
    if (QWidget* w = Widget()) {
        w->resize(m_width > 0 ? m_width : 1024, m_height > 0 ? m_height : 768);
        // One negative coordinate is enough to centre the window, whatever the other one is.
        if (m_x < 0 || m_y < 0)
            CenterWindow();
        else
            w->move(m_x, m_y);
    }
    return TRUE;
}

bool CSheetcraftPreviewDlg::OnSave()
{
    CFileDialog dialog(FALSE, CString(u"xlsx"), m_saveName, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
        CString(u"Excel ブック (*.xlsx)|*.xlsx||"), this);
    if (dialog.DoModal() != IDOK)
        return false;
    CString error;
    if (!m_book.Save(dialog.GetPathName(), &error)) {
        AfxMessageBox(
            CString(u"Excel ファイルを保存できませんでした。\n") + dialog.GetPathName() + CString(u"\n") + error,
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}
