#pragma once
// CFrameWnd: the main window over a QMainWindow, with its view in the
// middle, menu bar, toolbars, status bar and docking panes. Commands go to
// the active view, then the frame itself, then the view's document, then
// the application.
#include "framework/Wnd.h"

#include <memory>
#include <vector>

class CDocument;
class CView;
class QMainWindow;

enum : UINT { AFX_IDW_PANE_FIRST = 0xE900 };

class CFrameWnd : public CWnd
{
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the main window (hidden until ShowWindow).
    BOOL Create(const TCHAR* className, const TCHAR* title, DWORD style = WS_OVERLAPPED, const CRect& rect = CRect(),
        CWnd* parent = nullptr, UINT menuId = 0);
    BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPED, CWnd* parent = nullptr);

    CView* GetActiveView() const { return m_activeView; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    CDocument* GetActiveDocument() const;
    // Puts the view in the middle of the frame (the frame does not own it).
    void SetCentralView(CView* view);
    QMainWindow* MainWindow() const;
    void RecalcLayout(BOOL notify = TRUE);

    BOOL OnCmdMsg(UINT id, int code, void* extra) override;
    BOOL HasCommandHandler(UINT id) const override;
    void OnClose() override;

protected:
    // Called before the window is made, to set its style up.
    virtual BOOL PreCreateWindow(DWORD& style) { return TRUE; }
    // WM_CREATE of the frame: menus, toolbars, panes.
    virtual int OnCreate() { return 0; }

private:
    CView* m_activeView = nullptr;
    std::weak_ptr<const int> m_activeViewLife;
};

using CFrameWndEx = CFrameWnd;
