#pragma once
// CMainFrame: the tool's main window and the hub of its workflow: the menu,
// the toolbar, the flow, list and information panes around the view. The
// panes, the view, the command controller's dialogs and the core's long
// operations talk to it by numbered messages (MainFrameMessages.cpp); it
// answers by calling the controller, refreshing the panes and redrawing.
#include "framework/Font.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/doc/ControlBars.h"
#include "framework/ui/doc/FrameWnd.h"
#include "panes/PaneArnFlow.h"
#include "panes/PaneFlList.h"
#include "panes/PaneInfo.h"
#include "stage/ManageStage.h"

#include <functional>
#include <memory>

class CCase;
class CLiquidApp;
class CLiquidDoc;
class CProgressDlg2;
namespace framemenu {
struct State;
}

class CMainFrame : public CFrameWndEx
{
public:
    enum : UINT {
        ID_FILE_SAVE_OVER = 32832,
        ID_CAD_OUT = 32780,
        ID_XML_OUT = 32813,
        ID_SUPPORT_PAGE = 32797,
        ID_INFO_SERVICE = 32798,
        ID_APP_EXIT = 57665,
        IDR_MAINFRAME = 132,
        IDR_TOOLBAR = 130,
        ID_FLOW_PANE = 300,
        ID_INFO_PANE = 302,
        ID_LIST_PANE = 310,
        ID_BACKUP_TIMER = 1,
    };

    explicit CMainFrame(CLiquidApp& app);
    ~CMainFrame() override;

    // Shared by the message handlers and the application.
    // Locks (1) or unlocks (0) the frame for a command dialog; the lock
    // counts, so the frame unlocks when the last such dialog has closed.
    void SetCmdDlgOpen(int open);
    int GetCmdDlgOpen() const { return m_bCmdDlgOpen; }
    void SetDocModified();
    void RefreshAll();
    void RefreshPaneList();
    void ShowDrawItemPage();
    // The view's display mode (tagSHOWINFO::nMode) with the information
    // pane's scale and the draw-item page that go with it.
    void SetViewMode(int mode);
    // A view chosen under "表示": the display mode (the plan map of
    // planMap for MODE_MAP) with the information pane configured for it.
    void ShowView(int mode, int planMap = 0);
    // Copies draw preset n into the active case and sets the boxes from it.
    void RefreshCase(int preset);
    // An opened project whose active case has its stability computed: the
    // stability stage, its FL values and its slip circles drawn.
    void ShowComputedCase();
    void UpdateInfoPane();
    void UpdateCoordSystem();
    void UpdateScale();
    void SetCursorCoord(double x, double y);
    CLiquidDoc* GetLiquidDocument() const;
    // The caption: the project's file ("無題" for a new one), a mark while
    // it is modified, the program's title.
    void UpdateTitle();
    // The menu's recent files follow the program's list (at once when no
    // menu command is running, else right after it).
    void RefreshRecentFiles();
    // What the menu's enable rules look at now.
    framemenu::State MenuState() const;

    // A modeless command dialog that locks the frame while it is open: the
    // lock, the draw preset (none for -1), the controller's open. An open
    // that only raised the dialog already open, or that opened nothing,
    // takes its lock back.
    LRESULT OpenLocked(int preset, CManageStage::Slot slot, const std::function<long()>& open);
    // Its close: unlock, the preset, the controller's close; true (and the
    // document modified) when the answer is 1 (wanted 1) or nonzero.
    bool CloseLocked(int preset, const std::function<long()>& close, int wanted);
    CProgressDlg2* GetProgressDlg() const { return m_pProgressDlg.get(); }

    CPaneArnFlow& GetFlowPane() { return m_wndFlowPane; }
    CPaneFlList& GetListPane() { return m_wndListPane; }
    CPaneInfo& GetInfoPane() { return m_wndInfoPane; }
    CToolBar& GetToolBar() { return m_wndToolBar; }

    // The web addresses of the two help commands, read from the profile;
    // a command without one is disabled.
    static CString SupportPageUrl();
    static CString InfoServiceUrl();

    void OnClose() override;
    // The backup timer: one backup, then the timer again with the period
    // read anew from the settings.
    void OnTimer(UINT_PTR id) override;
    // The backup period of the settings in milliseconds.
    static UINT BackupPeriod();

protected:
    int OnCreate() override;

private:
    BOOL CreatePanes();
    void BuildMenu(CMenu& menu) const;
    void SetCommands();
    void SetMenuCommands();
    void SetMessages();
    void SetCommandMessages();
    // After a modal command or a confirmed close that edited the project:
    // modified, the panes refreshed, the view redrawn.
    void AfterEdit();
    CCase* ActiveCase() const;
    void Redraw();
    void SendRedraw();
    bool Edited(long result, int wanted) const { return wanted == 1 ? result == 1 : result != 0; }

    // Progress of a long core operation.
    LRESULT OnProgressBegin(WPARAM steps, LPARAM text);
    LRESULT OnProgressStep(WPARAM step, LPARAM text);
    LRESULT OnProgressEnd();

    CLiquidApp& m_app;
    CPaneFlList m_wndListPane;
    CPaneInfo m_wndInfoPane;
    CFont m_font;
    CPaneArnFlow m_wndFlowPane;
    int m_bCmdDlgOpen = 0; // command dialogs open that lock the frame
    bool m_bViewChosen = false; // a plan map or the boring view from the menu
    CString m_batchTitle; // the document's title while a batch print retitles it
    CMenu m_menu;
    CToolBar m_wndToolBar;
    std::unique_ptr<CProgressDlg2> m_pProgressDlg;
};
