#include "report/PreviewDlg.h"

#include "framework/DC.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arninput/Case.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kScreenDpi = 60;

} // namespace

CPreviewDlg::CPreviewDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CPreviewDlg::~CPreviewDlg()
{
    if (m_pInsAll)
        m_pInsAll->EndPrinting();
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
    layout->addWidget(m_pPageView);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 7, 376, 50, 16);
    t.Add(IDC_WORD, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 61, 376, 50, 16);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"←"), WS_TABSTOP, 180, 376, 20, 16);
    t.Add(IDC_PAGE, ControlKind::Edit, CString(u"1"), ES_CENTER | WS_TABSTOP, 204, 377, 30, 14);
    t.Add(IDC_PAGES, ControlKind::Static, CString(u"/ 0"), SS_CENTER, 236, 379, 30, 10);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u"→"), WS_TABSTOP, 268, 376, 20, 16);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 404, 376, 50, 16);
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_WORD, [this] { OnWordOut(); });
    SetCommandHandler(IDC_PREV, [this] { ShowPage(m_nCurPage - 1); });
    SetCommandHandler(IDC_NEXT, [this] { ShowPage(m_nCurPage + 1); });
    SetCommandHandler(
        IDC_PAGE,
        [this] {
            BOOL ok = FALSE;
            const int page = int(GetDlgItemInt(IDC_PAGE, &ok));
            if (!ok || !ShowPage(page))
                SetDlgItemInt(IDC_PAGE, UINT(m_nCurPage));
        },
        EN_KILLFOCUS);
}

BOOL CPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Init();
    return TRUE;
}

void CPreviewDlg::Init()
{
    const int firstPage = arn::CCase::GetPrintPageNum();
    m_pInsAll = std::make_unique<CInsAll3>();
    m_pPrintInfo = std::make_unique<CPrintInfo>();
    m_pPrintInfo->m_bPreview = TRUE;
    m_pInsAll->SetSoejiFlag(1);
    m_pInsAll->SetPrintPageNum(firstPage);
    if (!m_pInsAll->BeginPrinting()) {
        AfxMessageBox(CString(u"Failed to Print."), MB_OK);
        EndDialog(IDCANCEL);
    }
    m_Manager.SetDocView(m_pDoc, m_pView, m_nPrintKind);
    m_Manager.SetInsAll(m_pInsAll.get(), m_pPrintInfo.get());
    m_Manager.SetCase(m_pCase);
    MakePages();
    if (m_nButtonMode == 1)
        GetDlgItem(IDC_WORD)->ShowWindow(SW_HIDE);
    if (m_nButtonMode == 2) {
        GetDlgItem(IDC_PRINT)->ShowWindow(SW_HIDE);
        m_pInsAll->SetPrintPageNum(0);
    }
}

void CPreviewDlg::MakePages()
{
    const CString folder = CPrnManager::FindPrnFolder();
    if (folder.IsEmpty()) {
        AfxMessageBox(CString(u"印刷用データ gfm フォルダが見つかりません。"), MB_OK | MB_ICONEXCLAMATION);
        SetDlgItemText(IDC_PAGES, CString(u"/ 0"));
        UpdateButtons();
        return;
    }
    m_Manager.SetPrnFolder(folder);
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
    if (page < 1 || page > GetPageCount())
        return false;
    m_nCurPage = page;
    SetDlgItemInt(IDC_PAGE, UINT(page));
    if (m_pPageView)
        m_pPageView->setPixmap(QPixmap::fromImage(RenderPage(page, kScreenDpi)));
    UpdateButtons();
    return true;
}

QImage CPreviewDlg::RenderPage(int page, int dpi) const
{
    const CLayoutPage* laid = m_pInsAll ? m_pInsAll->GetPage(page) : nullptr;
    if (!laid)
        return QImage();
    m_pInsAll->m_nOrientation = m_Manager.GetPageFlag(page) == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const CSize paper = m_pInsAll->GetPaperSize();
    QImage image(
        std::abs(paper.cx) * dpi / kTwipsPerInch, std::abs(paper.cy) * dpi / kTwipsPerInch, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image, dpi, dpi);
    dc.SetMapMode(MM_TWIPS);
    m_pPrintInfo->m_nCurPage = UINT(page);
    m_pInsAll->DrawPage(&dc, UINT(page), UINT(page));
    m_Manager.DrawPageFigures(nullptr, &dc, 1);
    dc.Detach();
    return image;
}

void CPreviewDlg::UpdateButtons()
{
    GetDlgItem(IDC_NEXT)->EnableWindow(m_nCurPage < GetPageCount());
    GetDlgItem(IDC_PREV)->EnableWindow(m_nCurPage != 1);
}

void CPreviewDlg::OnPrint()
{
    m_nResult = 0;
    EndDialog(IDOK);
}

void CPreviewDlg::OnWordOut()
{
    m_nResult = 1;
    EndDialog(IDOK);
}
