/*
 * Creates the document, frame and view on the first open and reuses the same three for later ones.
 * Each open then either resets the document or loads a file into it, names it, and has the view do
 * its initial update. Any step that fails returns null before the path and title are changed.
 */
#include "framework/ui/doc/DocTemplate.h"

#include "framework/ui/doc/Document.h"
#include "framework/ui/doc/FrameWnd.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/doc/WinApp.h"

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view)
    : m_makeDocument(std::move(document))
    , m_makeFrame(std::move(frame))
    , m_makeView(std::move(view))
{
    m_resourceId = resourceId;
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The view goes first, while the document and frame it refers to still exist.
    m_view.reset();
    m_frame.reset();
    m_document.reset();
}

BOOL CSingleDocTemplate::MakeWindows()
{
    m_document = m_makeDocument();
    m_document->SetDocTemplate(this);
    m_frame = m_makeFrame();
    // The frame must be loaded before the view is created as its child and placed in its centre.
    if (!m_frame->LoadFrame(m_resourceId))
        return FALSE;
    m_view = m_makeView();
    m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), m_frame.get(), AFX_IDW_PANE_FIRST);
    m_frame->SetCentralView(m_view.get());
    m_document->AddView(m_view.get());
    AfxSetMainWnd(m_frame.get());
    if (CWinApp* app = AfxGetApp())
        app->m_pMainWnd = m_frame.get();
    return TRUE;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const CString& path, BOOL makeVisible)
{
    const bool first = !m_document;
    if (first && !MakeWindows())
        return nullptr;
    // Cancelling the save question, or a failed save, ends the open before the current contents
    // are touched.
    if (!first && !m_document->SaveModified())
        return nullptr;
    if (path.IsEmpty()) {
        if (!m_document->OnNewDocument())
            return nullptr;
        m_document->SetPathName(CString(), FALSE);
        // This has to follow SetPathName, which derives the title from the path and would leave it
        // empty here.
        m_document->SetTitle(CString(u"無題"));
    } else {
        if (!m_document->OnOpenDocument(path))
            return nullptr;
        m_document->SetPathName(path);
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(path);
    }
    m_view->OnInitialUpdate();
    if (makeVisible)
        m_frame->ShowWindow(SW_SHOW);
    return m_document.get();
}
