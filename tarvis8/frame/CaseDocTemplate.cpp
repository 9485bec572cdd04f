/*
 * Owns the case documents and takes each through creation, framing, reordering and closing.
 * OpenDocumentFile chains CreateNewDocument and CreateNewFrame and withdraws the document if
 * either step fails. Closing has two stages: CloseDocument destroys the windows and parks the
 * document in m_closed, and FreeClosed deletes what is parked there, from a zero timer or
 * directly.
 */
#include "frame/CaseDocTemplate.h"

#include "doc/ARNwinDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>

CCaseDocTemplate::CCaseDocTemplate(UINT resourceId)
    : m_context(std::make_unique<QObject>())
{
    m_resourceId = resourceId;
}

CCaseDocTemplate::~CCaseDocTemplate()
{
    // All windows go while every listed document still exists; only then are the documents
    // deleted.
    for (auto& doc : m_docs)
        doc->DestroyWindows();
    m_docs.clear();
    m_closed.clear();
}

CDocument* CCaseDocTemplate::OpenDocumentFile(const CString&, BOOL makeVisible)
{
    CARNwinDoc* doc = CreateNewDocument();
    if (!doc->OnNewDocument() || !CreateNewFrame(doc, makeVisible)) {
        CloseDocument(doc);
        return nullptr;
    }
    return doc;
}

CARNwinDoc* CCaseDocTemplate::CreateNewDocument()
{
    m_docs.push_back(std::make_unique<CARNwinDoc>());
    // Stays valid when the vector grows, because only the owning pointers move.
    CARNwinDoc* doc = m_docs.back().get();
    doc->SetDocTemplate(this);
    return doc;
}

CChildFrame* CCaseDocTemplate::CreateNewFrame(CARNwinDoc* doc, BOOL makeVisible)
{
    if (!doc || !m_pMainFrame)
        return nullptr;
    auto frame = std::make_unique<CChildFrame>();
    if (!frame->Create(m_pMainFrame, doc))
        return nullptr;
    // Taken before the move, which leaves frame empty. If Create fails above, the new frame is
    // deleted on return and the document has none.
    CChildFrame* raw = frame.get();
    doc->SetFrame(std::move(frame));
    doc->SetCaseTitle();
    raw->InitialUpdate(makeVisible);
    return raw;
}

std::vector<CARNwinDoc*> CCaseDocTemplate::GetDocuments() const
{
    std::vector<CARNwinDoc*> docs;
    docs.reserve(m_docs.size());
    for (const auto& d : m_docs)
        docs.push_back(d.get());
    return docs;
}

void CCaseDocTemplate::ReorderDocuments(const std::vector<CARNwinDoc*>& order)
{
    if (order.empty())
        return;
    std::vector<std::unique_ptr<CARNwinDoc>> moved;
    // Documents not named in the order end up in front: A, B, C, D with the order C, A becomes B,
    // D, C, A. A pointer that is unknown or given twice is passed over.
    for (CARNwinDoc* doc : order) {
        auto it = std::find_if(m_docs.begin(), m_docs.end(), [doc](const auto& d) { return d.get() == doc; });
        if (it != m_docs.end()) {
            moved.push_back(std::move(*it));
            m_docs.erase(it);
        }
    }
    for (auto& d : moved)
        m_docs.push_back(std::move(d));
}

void CCaseDocTemplate::CloseDocument(CARNwinDoc* doc)
{
    auto it = std::find_if(m_docs.begin(), m_docs.end(), [doc](const auto& d) { return d.get() == doc; });
    if (it == m_docs.end())
        return;
    // Leaves the list before its windows go, so a nested call for the same document finds nothing
    // and returns.
    std::unique_ptr<CARNwinDoc> owned = std::move(*it);
    m_docs.erase(it);
    owned->DestroyWindows();
    m_closed.push_back(std::move(owned));
    // One timer serves all documents closed before it fires. Without an application object they
    // wait for FreeClosed or the destructor.
    if (!m_freePending && QCoreApplication::instance()) {
        m_freePending = true;
        QTimer::singleShot(0, m_context.get(), [this] { FreeClosed(); });
    }
}

void CCaseDocTemplate::CloseAllDocuments(BOOL bEndSession)
{
    while (!m_docs.empty())
        CloseDocument(m_docs.back().get());
    if (bEndSession)
        FreeClosed();
}

void CCaseDocTemplate::FreeClosed()
{
    m_freePending = false;
    m_closed.clear();
}
