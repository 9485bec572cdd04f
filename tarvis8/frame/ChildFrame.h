#pragma once
// CChildFrame: the window of one case in the main frame's workbook: a
// sub-window of its tabbed area, shown as a tab along the bottom, holding
// the case view. Closing it closes the case document, which decides.
#include "framework/Wnd.h"

#include <memory>

class CARNwinDoc;
class CARNwinView;
class CMainFrame;
class QMdiSubWindow;

class CChildFrame : public CWnd
{
public:
    CChildFrame();
    ~CChildFrame() override;

    BOOL Create(CMainFrame* frame, CARNwinDoc* doc);
    // Shows the frame and makes it the active one when visible is set.
    void InitialUpdate(BOOL visible);
    void DestroyView();

    CARNwinDoc* GetDocument() const { return m_pDoc; }
    CARNwinView* GetView() const { return m_pView.get(); }
    QMdiSubWindow* SubWindow() const;
    void MDIActivate();
    void MDIMaximize();
    BOOL IsMaximized() const;

    void SetWindowText(const CString& text) override;
    void OnClose() override;

private:
    CMainFrame* m_pMainFrame = nullptr;
    CARNwinDoc* m_pDoc = nullptr;
    std::unique_ptr<CARNwinView> m_pView;
};
