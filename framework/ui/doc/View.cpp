/*
 * Draws a document through OnDraw and runs the print commands for it. Each print command fills a
 * CPrintInfo, lets OnPreparePrinting set the printer up and then hands over to RunPrintJob; the
 * preview passes a vector for the page images and shows them in a window. Dialogs and overrides
 * may end the view, so the life token is tested before the object is used again.
 */
#include "framework/ui/doc/View.h"

#include "framework/DC.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/doc/Document.h"
#include "framework/ui/print/PreviewWnd.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrintJob.h"

#include <QFileInfo>
#include <QPrinter>
#include <QWidget>

CView::CView()
{
    SetCommandHandler(ID_FILE_PRINT, [this] { OnFilePrint(); });
    SetCommandHandler(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    SetCommandHandler(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

CView::~CView()
{
    // The QPointer is null once the preview has been destroyed on its own, and deleting null does
    // nothing.
    delete m_preview.data();
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* info)
{
    // With the maximum at 0xFFFF, page 1 sets the flag to true and page 2 to false. An override
    // that finds its last page while printing sets the flag itself after calling this one.
    if (info)
        info->m_bContinuePrinting = info->GetMaxPage() != 0xFFFF || info->m_nCurPage == 1;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, void*) { Invalidate(TRUE); }

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    CPrintDialog* pd = info->m_pPD.get();
    // A preview takes the print settings without showing a dialog.
    if (info->m_bPreview) {
        pd->ApplyDirectSetup();
        return TRUE;
    }
    if (info->m_bDirect)
        return pd->SetUpDirect();
    return pd->DoModal() == IDOK;
}

void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

void CView::OnFilePrint() { RunPrint(false); }

void CView::OnFilePrintDirect() { RunPrint(true); }

void CView::RunPrint(bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct ? TRUE : FALSE;
    // The job is named after the document, and so is the PDF file proposed:
    // "job1.pdf" for "job1.tvlq1", in the document's folder.
    if (m_pDocument) {
        const QFileInfo file(m_pDocument->GetPathName().ToQString());
        const QString title = m_pDocument->GetTitle().ToQString();
        // A title that differs from the file's name, or a document without a file, gives just a
        // job name.
        if (!file.fileName().isEmpty() && title == file.fileName())
            info.m_pPD->SetPdfProposal(CString(file.absolutePath()), CString(file.completeBaseName()));
        else
            info.m_pPD->Printer()->setDocName(title);
    }
    auto life = LifeToken();
    // FALSE covers a cancelled dialog as well as a failed setup, and nothing is printed.
    if (!OnPreparePrinting(&info) || life.expired())
        return;
    RunPrintJob(*this, info, nullptr);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    auto life = LifeToken();
    if (!OnPreparePrinting(&info) || life.expired())
        return;
    std::vector<QImage> pages;
    RunPrintJob(*this, info, &pages);
    if (life.expired())
        return;
    // The previous preview goes before the new one opens, so a view has one at most.
    delete m_preview.data();
    m_preview = CPreviewWnd::Open(this, std::move(pages));
}

void CView::OnPaint()
{
    QWidget* w = CWidgetPeer::WidgetOf(this);
    CPaintDC dc(w);
    // Must come before OnDraw: overrides set the mapping mode and the scrolled origin here.
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}
