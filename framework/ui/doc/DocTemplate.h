#pragma once
// CSingleDocTemplate: the one document, its frame and its view of a
// single-document program, made by the factories the program gives.
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>
#include <memory>

class CDocument;
class CFrameWnd;
class CView;

class CDocTemplate
{
public:
    virtual ~CDocTemplate() = default;
    // Opens path (empty: a new document); null when that failed, and the
    // open document is then as it was.
    virtual CDocument* OpenDocumentFile(const CString& path, BOOL makeVisible = TRUE) = 0;
    UINT GetResourceId() const { return m_resourceId; }

protected:
    UINT m_resourceId = 0;
};

class CSingleDocTemplate : public CDocTemplate
{
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    CSingleDocTemplate(UINT resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const CString& path, BOOL makeVisible = TRUE) override;
    CDocument* GetDocument() const { return m_document.get(); }
    CFrameWnd* GetFrame() const { return m_frame.get(); }
    CView* GetView() const { return m_view.get(); }

private:
    BOOL MakeWindows();

    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    // Declared so that the view goes first, then its frame, then the document.
    std::unique_ptr<CDocument> m_document;
    std::unique_ptr<CFrameWnd> m_frame;
    std::unique_ptr<CView> m_view;
};
