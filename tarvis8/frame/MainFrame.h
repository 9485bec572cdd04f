#pragma once
// CMainFrame: the slope program's main window. Its middle is the workbook:
// every case of the open site is a child frame shown as a tab along the
// bottom. Around it are the menu bar, five toolbars, the status bar, the
// workspace window and the input-data window. Dialogs, views, trees and the
// input window ask it for changes with numbered messages (sent, answered at
// once); it changes the data and keeps the case windows in step. Its case
// operations are the site's case array (MainFrameCases.cpp), its messages
// are in MainFrameMessages.cpp.
#include "dialogs/input/InputSlopeDlg.h"
#include "dialogs/input/InputWnd.h"
#include "frame/CaseState.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/doc/ControlBars.h"
#include "framework/ui/doc/FrameWnd.h"
#include "workspace/WorkspaceWnd.h"

#include <QMdiArea>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class CARNwinApp;
class CARNwinDoc;
class CARNwinView;
class CCaseDocTemplate;
class CChildFrame;
class CCmdUI;
class QMdiArea;
class QTimer;
class QToolBar;

namespace arn {
class CArcCase;
class CShape;
class CTaisakukou;
class CTansuiArc;
} // namespace arn

class CMainFrame : public CFrameWnd
{
public:
    // Messages of the frame (sent, in-process only).
    enum : UINT {
        WM_ADD_CASE_COPY = WM_USER + 10,
        WM_CLEAR_REPEAT_FLAG = WM_USER + 11,
        WM_ADJUST_DATASIZE = WM_USER + 12,
        WM_UPDATE_WORKSPACE = WM_USER + 13,
        WM_ACTIVATE_CASE_BY_NAME = WM_USER + 14,
        WM_INPUT_POINT = WM_USER + 16,
        WM_SET_EDITABLE = WM_USER + 17,
        WM_HIDE_SHAPE = WM_USER + 18,
        WM_SHOW_SHAPE = WM_USER + 19,
        WM_SET_ACTIVE = WM_USER + 20,
        WM_SET_INACTIVE = WM_USER + 21,
        WM_CASE_ACTIVATED = WM_USER + 22,
        WM_ARC_ACTIVE = WM_USER + 23,
        WM_ARC_INACTIVE = WM_USER + 24,
        WM_ADD_REPEAT_ITEM = WM_USER + 25,
        WM_WORKSPACE_TAB = WM_USER + 26,
        WM_DELETE_SHAPE = WM_USER + 27,
        WM_DELETE_POINT = WM_USER + 28,
        WM_GET_READ_VERSION = WM_USER + 29,
        WM_GET_WRITE_VERSION = WM_USER + 30,
        WM_SELECT_SHAPE = WM_USER + 31,
        WM_RENAME_SHAPE = WM_USER + 32,
        WM_SHOW_SHAPE_PAGE = WM_USER + 33,
        WM_SHOW_ALL_BORINGS = WM_USER + 34,
        WM_SET_MODIFIED = WM_USER + 35,
        WM_REDRAW_ON_INPUT = WM_USER + 36,
        WM_GET_CASES = WM_USER + 37,
        WM_CASE_DELETED = WM_USER + 49,
        WM_GET_CASE_NAMES = WM_USER + 52,
        WM_GET_STATUS_BAR = WM_USER + 53,
        WM_ADD_CASE_COPY_WITH_SLIP = WM_USER + 57,
        WM_SET_COUNTERMEASURE = WM_USER + 58,
        WM_CLOSE_MODELESS = WM_USER + 62,
    };
    // Commands of the frame.
    enum : UINT {
        ID_REDRAW_ALL = 1039,
        ID_GRADIENT_BAR = 32858,
        ID_VIEW_WORKSPACE = 32787,
        ID_VIEW_INPUT = 32782,
        ID_CUSTOMIZE = 32820,
        ID_BAR_STYLE = 32833,
        ID_MOUSE_INPUT = 32905,
        ID_STRATUM_NAME = 33003,
        ID_SYSTEM_CONDITIONS = 33074,
        ID_SITE_SETTINGS = 32866,
        ID_BORING_INPUT = 32925,
        ID_CASE_REGISTRATION = 32963,
        ID_CASE_ORDER = 33073,
        ID_CASE_DELETE = 33006,
        ID_INPUT_SCREEN = 33020,
        ID_HOME_PAGE = 32981,
        ID_HELP_INDEX = 57670,
        ID_HELP_FINDER = 57667,
        ID_SUPPORT_PAGE = 33025,
        ID_INFO_SERVICE = 33026,
        ID_WORKBOOK_MODE = 32776,
        ID_VIEW_TOOLBAR = 59392,
        ID_VIEW_STATUS_BAR = 59393,
        ID_WINDOW_CASCADE = 57650,
        ID_WINDOW_TILE = 57651,
        ID_APP_EXIT = 57665,
        ID_MORIDOKOU_CHECK = 33061,
        ID_DEFORMATION = 33067,
        ID_LIQUEFACTION = 33093,
        ID_WORKSPACE_WND = 0xE704,
        ID_INPUT_WND = 0xE703,
    };
    static constexpr int kBarVersion = 101;

    explicit CMainFrame(CARNwinApp& app);
    ~CMainFrame() override;

    QMdiArea* MdiArea() const { return m_mdi.data(); }
    CCaseDocTemplate* GetCaseTemplate() const;
    void ActivateChild(CChildFrame* child);
    CChildFrame* GetActiveChild() const;

    // The case array (the documents of the case template in order).
    CARNwinView* GetActiveCaseView() const;
    CARNwinDoc* GetActiveCaseDoc() const;
    arn::CCase* GetActiveCase() const;
    arn::CArcCase* GetActiveArcCase() const;
    arn::CTaisakukou* GetActiveTaisakukou() const;
    arn::CTansuiArc* GetActiveTansuiArc() const;
    // Selection 1: every case; 0: the ordinary cases; other low bytes: none.
    int GetCaseArray(CCasePtrArray& cases, int selection) const;
    int GetCaseDocArray(std::vector<CARNwinDoc*>& docs, int selection) const;
    int GetArcCaseArray(std::vector<arn::CArcCase*>& out, int selection) const;
    int GetTansuiArcArray(std::vector<arn::CTansuiArc*>& out, int selection) const;
    int GetTaisakukouArray(std::vector<arn::CTaisakukou*>& out, int selection) const;
    int GetActiveCaseIndex() const;
    void ActivateCaseAt(int position);
    void ReorderCaseDocs(const std::vector<CARNwinDoc*>& docs);
    CARNwinView* OnActivateCaseByName(const CString& name);
    void UpdateWorkspace();
    // "重ねて表示": the case windows overlap from the top-left corner, one
    // title bar apart, each large enough to work in, the active one in
    // front (the workbook's tabs give way to the windows).
    void CascadeCaseWindows();
    // Every view repaints; the cases' results that an edit of their input
    // outdated go first (CheckResultInputs).
    void RedrawAllViews();
    // Drops the repeated-arc results of every case whose input changed since
    // they were made; the number of cases that lost them.
    int CheckResultInputs();
    void ResetCaseTracking();
    // The stratum properties were put in a new order (element p the new
    // position of property p): every ordinary case's repeated-arc stratum
    // flags follow their polygons.
    void ReorderArcStratumFlags(const std::vector<UINT>& newOrder);

    // Case commands.
    arn::CCase* OnAddCaseCopy(const CString& name, int slip = -2);
    void AddCaseFromDialog();
    int EditCaseRegistration();
    void OnReorderCases();
    void OnCaseDelete();
    void OnInputScreen();
    LRESULT OnCaseActivated(WPARAM wParam, LPARAM lParam);
    // Refused (false) while the active case's countermeasure is in use.
    bool CanActivateOther() const;
    void OnChildFrameActivated(CChildFrame* child);

    // Shapes.
    arn::CShape* CreateNewShape(int kind);
    LRESULT OnDeleteShape(int kind, int index);

    // Dropped files: 1 for the MS-DOS data file, 0 otherwise.
    static int DroppedFileMode(const CString& path);
    void OnDropFile(const CString& path);

    // Other programs (MainFrameOutside.cpp). An active case whose active
    // terrain has its strata.
    BOOL HasTerrain() const;
    // Hands the active case to the liquefaction tool and waits for it.
    void OnLiquefaction();
    // Keeps the tool's project files of the cases in step: operation 0
    // renames case first to second, 1 deletes first, 2 copies first to
    // second, 3 copies the hand-over folder of site path first to that of
    // site path second.
    void SyncToolProjectFiles(int operation, const CString& first, const CString& second);
    // Links a case to the deformation analysis: the case list again until a
    // step answers 1.
    void OnDeformation();
    int DeformationLinkStep();
    // The embankment check list; the site is modified when it changed.
    void OnMoridokouCheck();

    void SetCasePaneText(const CString& text);
    void SetCoordPaneText(const CString& text);
    CString GetPaneText(int pane) const { return m_wndStatusBar.GetPaneText(pane); }

    CInputWnd& GetInputWnd() { return m_wndInput; }
    CInputSlopeDlg& GetSlopeDlg() { return m_wndSlope; }
    CWorkspaceWnd& GetWorkspaceWnd() { return m_wndWorkspace; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    QToolBar* GetToolBar(UINT id) const;
    std::vector<QToolBar*> GetToolBars() const;
    // The commands of a toolbar's buttons in order (0: separator).
    std::vector<UINT> ToolbarButtons(UINT barId) const;
    // The toolbar editor puts a command's button at the end of a bar or
    // takes it off; FALSE when the bar has it already (has it not) or no
    // such bar or command exists. The buttons are kept with the layout.
    BOOL AddToolbarButton(UINT barId, UINT command);
    BOOL RemoveToolbarButton(UINT barId, UINT command);
    int GetLastActivatedId() const { return m_nLastChildId; }
    arn::CCase* GetLastOrdinaryCase() const { return m_pLastCase; }

    // The web addresses of the help commands (profile "Tarvisco_Info",
    // "HomePage", "SupportPage", "InfoService"); a command without one is
    // disabled.
    static CString WebAddress(UINT id);

    // The recent files of the program in the file menus.
    void RefreshRecentFiles();
    // Saves the layout and settings and closes the site's cases.
    void OnClose() override;
    // The bar styles of the bar style command, applied to every bar.
    void ApplyBarStyles(DWORD toolbarWord, DWORD fixedWord, DWORD controlBarWord);
    void CollectBarStyles(DWORD& toolbarWord, DWORD& fixedWord, DWORD& controlBarWord) const;

    BOOL OnCmdMsg(UINT id, int code, void* extra) override;

protected:
    int OnCreate() override;

private:
    BOOL CreateToolBars();
    void SaveBarState();
    BOOL LoadBarState();
    // The input-data window docked narrower than its pages need to read
    // whole (a layout saved before they grew) is widened to that need; a
    // wider one keeps its width.
    void WidenInputPane();
    // The width the input-data window's pages need to read whole.
    int InputPaneWidth() const;
    void AddToolbarAction(QToolBar* bar, UINT id);
    void SetToolbarButtons(QToolBar* bar, const std::vector<UINT>& buttons);
    void SaveToolbarButtons();
    void LoadToolbarButtons();
    void WriteToolbarManagerState();
    void SetCommands();
    void SetMessages();
    void SetUpdateRules();
    void UpdateToolbars();
    void RefreshMenu();
    // The menu the frame shows for its state: 128 with no case open, 130
    // for a case window, 129 for the input screen.
    int WantedMenu() const;
    void OnChildActivatedByArea(CChildFrame* child);
    void ToggleBar(CDockablePane& pane);
    void OnBarStyle();
    void OnCustomize();
    void OnSystemConditions();
    void OnSiteSettings();
    void OnWebCommand(UINT id);
    LRESULT OnSetEditable(WPARAM kind, LPARAM index, bool inputWindow);

    CARNwinApp& m_app;
    int m_nLastChildId = -1;
    arn::CCase* m_pLastCase = nullptr;
    int m_bRedrawOnInput = 1;
    CStatusBar m_wndStatusBar;
    CInputWnd m_wndInput;
    CInputSlopeDlg m_wndSlope;
    CWorkspaceWnd m_wndWorkspace;
    QPointer<QMdiArea> m_mdi;
    CChildFrame* m_pActiveChild = nullptr;
    std::weak_ptr<const int> m_activeChildLife;
    bool m_bInActivation = false;
    CMenu m_menu128;
    CMenu m_menu129;
    CMenu m_menu130;
    int m_nShownMenu = 0;
    std::map<UINT, DWORD> m_barStyles; // extended styles of the toolbars and docking windows
    DWORD m_fixedWord = 0;
    bool m_bCoolLook = true;
    QPointer<QTimer> m_idle;
};
