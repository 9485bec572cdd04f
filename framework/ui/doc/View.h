#pragma once
// CView: the window that shows a document in its frame. It draws through
// OnDraw on the screen, the printer and the print preview alike; printing
// runs OnPreparePrinting (DoPreparePrinting: the print dialog unless the
// job is direct), OnBeginPrinting, per page OnPrepareDC and OnPrint, and
// OnEndPrinting. A device mode given to the context's ResetDC in
// OnPrepareDC sets the paper and orientation of the page about to print.
#include "framework/Wnd.h"

#include <QPointer>
#include <QWidget>

class CDC;
class CDocument;
class CPrintInfo;
class QWidget;

class CView : public CWnd
{
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* dc) = 0;
    // Sets the context up for drawing a page; for a page count not known
    // (maximum 0xFFFF) printing stops after the first page.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, void* hintObject);

    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    BOOL DoPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) { }
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC*, CPrintInfo*) { }

    // The print commands (ID_FILE_PRINT, ID_FILE_PRINT_DIRECT,
    // ID_FILE_PRINT_PREVIEW are bound to these).
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The preview window while it is open.
    QWidget* GetPreviewWindow() const { return m_preview; }

    void OnPaint() override;

private:
    friend class CDocument;
    void RunPrint(bool direct);
    CDocument* m_pDocument = nullptr;
    QPointer<QWidget> m_preview;
};
