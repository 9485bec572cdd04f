#pragma once
// CCaseDocTemplate: the one document type of the slope program (resource
// 129). It keeps the case documents in their order, the input screen first;
// that list is the site's case array. Each document gets a child frame in
// the main frame's workbook with one case view.
#include "framework/ui/doc/DocTemplate.h"

#include <memory>
#include <vector>

class CARNwinDoc;
class CChildFrame;
class CMainFrame;
class QObject;

class CCaseDocTemplate : public CDocTemplate
{
public:
    explicit CCaseDocTemplate(UINT resourceId);
    ~CCaseDocTemplate() override;

    void SetMainFrame(CMainFrame* frame) { m_pMainFrame = frame; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }

    // A new document with its frame and view, shown and active. The case
    // document reads nothing from a named file.
    CDocument* OpenDocumentFile(const CString& path, BOOL makeVisible = TRUE) override;
    // A document at the end of the list, without windows.
    CARNwinDoc* CreateNewDocument();
    // Its child frame and view; the frame is shown and activated when
    // makeVisible is set.
    CChildFrame* CreateNewFrame(CARNwinDoc* doc, BOOL makeVisible = TRUE);

    std::vector<CARNwinDoc*> GetDocuments() const;
    int GetDocumentCount() const { return int(m_docs.size()); }
    // Takes the documents out of the list and puts them back at its end in
    // the order given (the windows stay).
    void ReorderDocuments(const std::vector<CARNwinDoc*>& order);
    // The document's windows go now and the document once control is back
    // in the event loop (it may be closing itself).
    void CloseDocument(CARNwinDoc* doc);
    // Every document goes without asking. At the end of the session no
    // event-loop turn follows, so the documents are also freed at once.
    void CloseAllDocuments(BOOL bEndSession = FALSE);
    // Frees the documents closed so far.
    void FreeClosed();

private:
    CMainFrame* m_pMainFrame = nullptr;
    std::vector<std::unique_ptr<CARNwinDoc>> m_docs;
    std::vector<std::unique_ptr<CARNwinDoc>> m_closed;
    bool m_freePending = false;
    std::unique_ptr<QObject> m_context; // ends a pending free with the template
};
