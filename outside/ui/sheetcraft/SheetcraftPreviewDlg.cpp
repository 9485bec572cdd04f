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

namespace {

// A4 portrait at 96 dpi.
constexpr int kSheetcraftPreviewDpi = 96;
constexpr int kSheetcraftPreviewPageWidth = 794;
constexpr int kSheetcraftPreviewPageHeight = 1123;

} // namespace

CSheetcraftPreviewDlg::CSheetcraftPreviewDlg(CXlsxWorkbook& book, CWnd* parent)
    : CDialog(IDD, parent)
    , m_book(book)
{
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
    SetCommandHandler(IDC_PRINT, [this] {
        if (m_print)
            m_print();
    });
}

void CSheetcraftPreviewDlg::SetPlacement(int x, int y, int width, int height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

QImage CSheetcraftPreviewDlg::RenderPage(const CXlsxWorkbook& book, int page)
{
    QImage image(kSheetcraftPreviewPageWidth, kSheetcraftPreviewPageHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(kSheetcraftPreviewDpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(kSheetcraftPreviewDpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintXlsxSheet(painter, book.PageView(page), XlsxSheetArea(image.size(), kSheetcraftPreviewDpi));
    return image;
}

void CSheetcraftPreviewDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(m_caption);
    t.BeginColumn();
    t.Add(IDC_PAGES, ControlKind::Custom, CString());
    t.BeginRow();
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
    m_images.clear();
    for (int i = 0; i < m_book.GetPageCount(); ++i)
        m_images.push_back(RenderPage(m_book, i));
    if (QWidget* host = CWidgetPeer::WidgetOf(GetDlgItem(IDC_PAGES))) {
        auto* layout = new QVBoxLayout(host); // owned by the host
        layout->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(host); // owned by the host
        auto* pages = new QWidget; // owned by the scroll area
        auto* column = new QVBoxLayout(pages); // owned by the pages
        for (const QImage& image : m_images) {
            auto* label = new QLabel(pages); // owned by the pages
            label->setPixmap(QPixmap::fromImage(image));
            label->setFrameShape(QFrame::Box);
            column->addWidget(label, 0, Qt::AlignHCenter);
        }
        scroll->setWidget(pages);
        scroll->setBackgroundRole(QPalette::Dark);
        layout->addWidget(scroll);
    }
    if (QWidget* w = Widget()) {
        w->resize(m_width > 0 ? m_width : 1024, m_height > 0 ? m_height : 768);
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
