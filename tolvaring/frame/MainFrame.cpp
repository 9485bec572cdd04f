/*
 * Builds the main window, with its menu, toolbar and three docked panes, and keeps them in step
 * with the project and stage held by the program object. Menu and toolbar commands are passed on
 * to the stage manager, the document or the view, while update handlers work out each menu line's
 * state from a fresh MenuState. The view mode is shared through the core's m_ShowInfo:
 * UpdateInfoPane settles it, and UpdateScale reads it afterwards, so that order matters. An open
 * command dialog locks the window through a counter, which also blocks closing.
 */
#include "frame/MainFrame.h"

#include "app/LiquidApp.h"
#include "doc/LiquidDoc.h"
#include "frame/CaseViewKind.h"
#include "frame/DrawPreset.h"
#include "frame/MenuTables.h"
#include "framework/Path.h"
#include "framework/Profile.h"
#include "framework/WaitCursor.h"
#include "framework/WinUser.h"
#include "model/AppTitle.h"
#include "model/Case.h"
#include "model/CaseArray.h"
#include "model/settings/SystemConfig.h"
#include "progress/ProgressDlg2.h"
#include "view/LiquidView.h"

#include <QDesktopServices>
#include <QDockWidget>
#include <QFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

// Registers the toolbar's buttons once: save, a gap, about.
void RegisterToolBar()
{
    // The static initialiser runs once however often this function is called, so a second frame
    // does not register the same toolbar again.
    static const bool done = [] {
        CToolBar::Register(CMainFrame::IDR_TOOLBAR,
            {
                {CMainFrame::ID_FILE_SAVE_OVER, CString(u":/bitmaps/130_save.png"), CString(u"上書き保存")},
                {ID_SEPARATOR, CString(), CString()},
                {CLiquidApp::ID_APP_ABOUT, CString(u":/bitmaps/130_about.png"), CString(u"バージョン情報")},
            });
        return true;
    }();
    (void)done;
}

// The program's title as the frame shows it after the project's name.
CString FrameTitle() { return GetAppTitleStr() + CString(u" Version") + GetAppVersionStr(0) + GetAppSubTitleStr(); }

// Trimmed so that an entry of blanks counts as empty; OpenUrl then does nothing and the menu line
// is disabled.
CString ProfileUrl(const char16_t* entry) { return CProfile::GetProfileString(CString(u"Web"), CString(entry)).Trim(); }

void OpenUrl(const CString& url)
{
    if (!url.IsEmpty())
        QDesktopServices::openUrl(QUrl(QString(url)));
}

} // namespace

CMainFrame::CMainFrame(CLiquidApp& app)
    : m_app(app)
{
    SetCommands();
    SetMessages();
    SetCommandMessages();
}

CMainFrame::~CMainFrame() = default;

CString CMainFrame::SupportPageUrl() { return ProfileUrl(u"SupportPage"); }

CString CMainFrame::InfoServiceUrl() { return ProfileUrl(u"InfoService"); }

// Any step that fails returns -1, which reports the creation as failed; the later steps are then
// not run.
int CMainFrame::OnCreate()
{
    if (CFrameWndEx::OnCreate() < 0)
        return -1;
    UpdateTitle();

    // The menu font follows the system's title font.
    LOGFONT lf {};
    const QFont system = QGuiApplication::font();
    // Points are turned into pixels at 96 per inch and rounded; the minus sign asks for character
    // height rather than cell height. A 9 point font gives 12 + 0.5, cut to 12, so -12; 10 points
    // give 13.83, so -13.
    lf.lfHeight = -int(system.pointSizeF() * 96 / 72 + 0.5);
    m_font.CreateFontIndirect(&lf);

    BuildMenu(m_menu);
    if (!SetFrameMenu(this, m_menu) || !SetFrameAccelerators(this, framemenu::Accelerators()))
        return -1;
    // Must come before LoadToolBar, which asks for the buttons by the id registered here.
    RegisterToolBar();
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_TOOLBAR))
        return -1;
    m_wndToolBar.Bar()->setWindowTitle(QStringLiteral("標準"));
    m_wndToolBar.Bar()->setIconSize(QSize(16, 15));
    if (!CreatePanes())
        return -1;
    if (QMainWindow* window = MainWindow())
        window->resize(1024, 768);
    return 0;
}

BOOL CMainFrame::CreatePanes()
{
    if (!m_wndFlowPane.Create(CString(u"フロー"), this, CRect(0, 0, 200, 600), TRUE, ID_FLOW_PANE, CBRS_LEFT))
        return FALSE;
    if (!m_wndListPane.Create(CString(u"解析地点情報"), this, CRect(0, 0, 280, 400), TRUE, ID_LIST_PANE, CBRS_RIGHT))
        return FALSE;
    if (!m_wndInfoPane.Create(CString(u"情報"), this, CRect(0, 0, 200, 30), FALSE, ID_INFO_PANE, CBRS_TOP))
        return FALSE;
    // The flow and list panes only resize; the information pane is fixed.
    for (CDockablePane* pane :
        {static_cast<CDockablePane*>(&m_wndFlowPane), static_cast<CDockablePane*>(&m_wndListPane)})
        pane->Dock()->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_wndFlowPane.Dock()->setAllowedAreas(Qt::LeftDockWidgetArea);
    m_wndListPane.Dock()->setAllowedAreas(Qt::RightDockWidgetArea);
    m_wndInfoPane.Dock()->setAllowedAreas(Qt::TopDockWidgetArea);
    m_wndInfoPane.Dock()->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar hides the caption, which leaves the pane as a
    // plain strip.
    m_wndInfoPane.Dock()->setTitleBarWidget(new QWidget(m_wndInfoPane.Dock())); // owned by the dock
    m_wndInfoPane.Dock()->setFixedHeight(34);
    if (QMainWindow* window = MainWindow())
        window->resizeDocks({m_wndFlowPane.Dock(), m_wndListPane.Dock()}, {200, 280}, Qt::Horizontal);
    return TRUE;
}

void CMainFrame::BuildMenu(CMenu& menu) const { framemenu::BuildMenu(menu, m_app.RecentFiles()); }

void CMainFrame::RefreshRecentFiles()
{
    // A recent-file command may be running from the very menu that would be
    // replaced: the menu bar follows once it has returned.
    QMainWindow* window = MainWindow();
    if (!window)
        return;
    // A zero delay runs this on the next pass of the event loop, after the current command has
    // returned. The window as context drops the call if the window goes first, and the life token
    // covers the frame itself.
    QTimer::singleShot(0, window, [this, life = LifeToken()] {
        if (life.expired())
            return;
        // The old menu is destroyed before rebuilding, since BuildMenu fills the same m_menu and
        // the entries would otherwise pile up.
        m_menu.DestroyMenu();
        BuildMenu(m_menu);
        SetFrameMenu(this, m_menu);
    });
}

// Worked out afresh for each menu line that asks, so nothing has to be told when the project
// changes. Without an active case, sectionEdit and valueKind keep the defaults of State.
framemenu::State CMainFrame::MenuState() const
{
    framemenu::State state;
    state.locked = m_bCmdDlgOpen != 0;
    if (const CCase* active = ActiveCase()) {
        state.sectionEdit = GetCaseViewKind(*active) == 0;
        state.valueKind = active->m_prmSection.flValueKind;
    }
    state.hazardMap = m_app.m_manageCore.m_Core.m_CoreCommon.m_PrmJobsite.UsesHazardMap();
    state.type = m_app.m_manageCore.m_Core.GetType();
    state.show = m_app.m_manageCore.m_Core.m_ShowInfo;
    state.hazardGround = m_app.m_manageStage.GetSlot(CManageStage::SLOT_HAZARD_GROUND) != nullptr;
    state.pointSelected = m_app.m_manageCore.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze() != nullptr;
    return state;
}

// Must be called again whenever the path or the modified flag changes. A changed project that has
// no file yet shows "無題 * - " followed by the program's title.
void CMainFrame::UpdateTitle()
{
    const CLiquidDoc* doc = GetLiquidDocument();
    // A handed-over project not yet saved already has its file.
    const CString path = m_app.GetProjectFile();
    const CString name = path.IsEmpty() ? CString(u"無題") : fw::FileNameOf(path);
    const CString mark = doc && doc->IsModified() ? CString(u" *") : CString();
    SetWindowText(name + mark + CString(u" - ") + FrameTitle());
}

void CMainFrame::SetCommands()
{
    SetCommandHandler(ID_FILE_SAVE_OVER, [this] {
        if (GetActiveView() && GetActiveDocument())
            GetActiveDocument()->DoFileSave();
    });
    SetCommandHandler(ID_CAD_OUT, [this] { m_app.m_manageStage.CmdMenuCadOutMeasure(); });
    // The plan map's export takes the map's transform as the view has it.
    SetCommandHandler(framemenu::kMapCadOut, [this] {
        if (auto* view = dynamic_cast<CLiquidView*>(GetActiveView()))
            m_app.m_manageStage.CmdMenuCadOut(&view->m_drawInfo);
    });
    SetCommandHandler(ID_XML_OUT, [this] { m_app.m_manageStage.CmdMenuXmlOut(); });
    SetCommandHandler(ID_SUPPORT_PAGE, [] { OpenUrl(SupportPageUrl()); });
    SetCommandHandler(ID_INFO_SERVICE, [] { OpenUrl(InfoServiceUrl()); });
    SetCommandHandler(ID_APP_EXIT, [this] { SendMessage(WM_CLOSE); });
    SetMenuCommands();
    // The web pages need their addresses as well.
    auto webPage = [this](CString (*url)()) {
        // The address is looked up at each update through the function pointer, not stored when
        // the handler is set.
        return [this, url](CCmdUI* ui) { ui->Enable(m_bCmdDlgOpen == 0 && !url().IsEmpty() ? TRUE : FALSE); };
    };
    SetUpdateHandler(ID_SUPPORT_PAGE, webPage(&CMainFrame::SupportPageUrl));
    SetUpdateHandler(ID_INFO_SERVICE, webPage(&CMainFrame::InfoServiceUrl));
}

void CMainFrame::SetMenuCommands()
{
    const std::vector<framemenu::Entry>& menu = framemenu::Menu();
    for (size_t i = 0; i < menu.size(); ++i) {
        const framemenu::Entry& e = menu[i];
        if (e.kind != framemenu::Kind::Command && e.kind != framemenu::Kind::Message)
            continue;
        // The command id is derived from the entry's position in the table, so the index must be
        // the one in the full table, skipped entries included.
        const UINT id = framemenu::CommandId(i);
        // Only message entries get their action here, with the message and its parameters copied
        // into the handler. For command entries this function sets just the update handler.
        if (e.kind == framemenu::Kind::Message)
            SetCommandHandler(id, [this, message = e.id, w = e.wParam, l = e.lParam] { SendMessage(message, w, l); });
        // The entry is held by reference and the handler outlives this function, so the table
        // behind framemenu::Menu must stay in place and unchanged.
        SetUpdateHandler(id, [this, &e](CCmdUI* ui) {
            const framemenu::State state = MenuState();
            ui->Enable(framemenu::IsEnabled(e, state) ? TRUE : FALSE);
            // A negative check leaves the line's tick alone, and an empty text leaves its wording
            // alone.
            if (const int check = framemenu::CheckOf(e, state); check >= 0)
                ui->SetCheck(check);
            if (const CString text = framemenu::TextOf(e, state); !text.IsEmpty())
                ui->SetText(text);
        });
    }
    SetUpdateRangeHandler(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 9, [this](CCmdUI* ui) {
        // The difference is the position in the recent list, 0 to 9; with three files listed,
        // positions 0 to 2 are enabled and the rest greyed.
        const bool listed = ui->m_nID - ID_FILE_MRU_FILE1 < m_app.RecentFiles().size();
        ui->Enable(m_bCmdDlgOpen == 0 && listed ? TRUE : FALSE);
    });
}

CCase* CMainFrame::ActiveCase() const { return m_app.m_manageStage.GetActiveCase(); }

CLiquidDoc* CMainFrame::GetLiquidDocument() const { return dynamic_cast<CLiquidDoc*>(GetActiveDocument()); }

// Counts open dialogs rather than storing a flag, so nested ones work: after two opens and one
// close the window is still locked. A close without an open leaves the count at 0. Each open needs
// its own close, or the panes stay disabled.
void CMainFrame::SetCmdDlgOpen(int open)
{
    if (open)
        ++m_bCmdDlgOpen;
    else if (m_bCmdDlgOpen > 0)
        --m_bCmdDlgOpen;
    // The menu's lines follow the lock through their rules, so that the one
    // line that serves a locking dialog stays in reach.
    const bool enable = m_bCmdDlgOpen == 0;
    if (QToolBar* bar = m_wndToolBar.Bar())
        bar->setEnabled(enable);
    m_wndFlowPane.EnableWindow(enable ? TRUE : FALSE);
    m_wndListPane.EnableWindow(enable ? TRUE : FALSE);
}

// Call this after the project has been changed, because the comparison looks at its present
// contents. That comparison writes the whole project to memory, so it is made only while the
// document is still unmodified.
void CMainFrame::SetDocModified()
{
    if (CDocument* doc = GetActiveDocument()) {
        // A dialog closed with OK after only viewing leaves nothing to save.
        if (const auto* liquid = dynamic_cast<const CLiquidDoc*>(doc);
            liquid && !doc->IsModified() && !liquid->DiffersFromSaved())
            return;
        doc->SetModifiedFlag(TRUE);
        UpdateTitle();
    }
}

// The information pane goes first because it settles the view mode that UpdateScale reads at the
// end.
void CMainFrame::RefreshAll()
{
    UpdateInfoPane();
    RefreshPaneList();
    ShowDrawItemPage();
    UpdateCoordSystem();
    UpdateScale();
}

void CMainFrame::RefreshPaneList()
{
    const CCaseArray* cases = &m_app.m_manageCore.m_Core.m_CoreMeasure.m_CaseArray;
    m_wndFlowPane.SetStage1Cases(cases);
    m_wndFlowPane.SetStage2Cases(cases);
    m_wndListPane.SetValueKind(cases);
}

void CMainFrame::ShowDrawItemPage() { m_wndListPane.ShowPage(CPaneFlList::PAGE_DRAW_ITEMS); }

void CMainFrame::SetViewMode(int mode)
{
    tagSHOWINFO& show = m_app.m_manageCore.m_Core.m_ShowInfo;
    show.nMode = mode;
    // The information pane's switch back to the section leaves a view the
    // menu chose.
    if (mode == tagSHOWINFO::MODE_SECTION && m_bViewChosen) {
        // Cleared before UpdateInfoPane, which then settles the mode from the active case instead
        // of holding on to the chosen view.
        m_bViewChosen = false;
        UpdateInfoPane();
    }
    UpdateScale();
    ShowDrawItemPage();
}

void CMainFrame::ShowView(int mode, int planMap)
{
    tagSHOWINFO& show = m_app.m_manageCore.m_Core.m_ShowInfo;
    // Flag and mode are both set before UpdateInfoPane, which drops the flag unless the mode is
    // the map or the boring view. The map number is stored only for the map, so the last one
    // chosen survives a visit to another view.
    m_bViewChosen = mode == tagSHOWINFO::MODE_MAP || mode == tagSHOWINFO::MODE_BORING;
    show.nMode = mode;
    if (mode == tagSHOWINFO::MODE_MAP)
        show.nPlanMap = planMap;
    UpdateInfoPane();
    UpdateScale();
    ShowDrawItemPage();
    Redraw();
}

// The preset must be one of the nine rows, 0 to 8; another number makes the row lookup throw.
// Without an active case only the view is put back.
void CMainFrame::RefreshCase(int preset)
{
    // Work on the section shows the section, whatever view the menu chose.
    if (m_bViewChosen) {
        m_bViewChosen = false;
        UpdateInfoPane();
        Redraw();
    }
    CCase* active = ActiveCase();
    if (!active)
        return;
    // Applied first, because the enabled states and ticks sent to the list pane are read back from
    // the case.
    drawpreset::Apply(*active, preset);
    m_wndListPane.SetDrawItemEnables(drawpreset::Enables(*active));
    m_wndListPane.SetDrawItemChecks(drawpreset::Ticks(*active));
}

// Leaves stage and view as they are when there is no active case or no result, so the document can
// call it after every refresh.
void CMainFrame::ShowComputedCase()
{
    CCase* active = ActiveCase();
    if (!active || !active->IsExistResult(0))
        return;
    m_app.SetStage(1);
    drawpreset::Apply(*active, drawpreset::STAGE2);
    // The stage's circle boxes, left and right, ticked: what the result
    // dialog drew is what the project shows as it opens.
    for (int item : {8, 9}) {
        // The STAGE2 row gives items 8 and 9 state 3, enabled but not drawn; 2 means enabled and
        // drawn. Both arrays are set because Enables reads m_drawAttr and Ticks reads m_show. This
        // has to follow Apply, which refills both.
        active->m_drawAttr[size_t(item)] = 2;
        active->m_show[size_t(item)] = true;
    }
    m_wndListPane.SetDrawItemEnables(drawpreset::Enables(*active));
    m_wndListPane.SetDrawItemChecks(drawpreset::Ticks(*active));
    UpdateInfoPane();
    ShowDrawItemPage();
    UpdateScale();
    Redraw();
}

// Settles the view mode and writes it back to the shared show info, so callers that want the
// matching scale run UpdateScale afterwards. Without an active case it falls back to the section
// with zero phase and measure type.
void CMainFrame::UpdateInfoPane()
{
    const int stage = m_app.m_manageCore.GetStage();
    const CCase* active = ActiveCase();
    tagSHOWINFO& show = m_app.m_manageCore.m_Core.m_ShowInfo;
    int mode = tagSHOWINFO::MODE_SECTION;
    bool button = true;
    int measureType = 0;
    int phase = 0;
    if (active) {
        if (GetCaseViewKind(*active) != 0) {
            mode = tagSHOWINFO::MODE_MEASURE;
            button = false;
        }
        if (const CPrmMeasure* m = active->m_measures.GetSelMeasure())
            measureType = m->type;
        phase = active->m_prmSection.nFigureMode;
    }
    // A plan map or the boring view chosen under "表示" stays while the
    // project is edited; the pane's button leads back to the section.
    m_bViewChosen = m_bViewChosen && (show.nMode == tagSHOWINFO::MODE_MAP || show.nMode == tagSHOWINFO::MODE_BORING);
    if (m_bViewChosen) {
        mode = show.nMode;
        button = true;
    }
    show.nMode = mode;
    m_wndInfoPane.Configure(mode, stage, button, phase, measureType);
}

void CMainFrame::UpdateCoordSystem()
{
    const CCore& core = m_app.m_manageCore.m_Core;
    m_wndInfoPane.SetCoordSystem(core.m_GeoMap.GetBaseBLSign(core.m_CoreCommon.m_PrmMap.m_nZone));
}

void CMainFrame::UpdateScale()
{
    // The staff lists select by the kept staff length, not by the map's
    // scale index.
    const tagSHOWINFO& show = m_app.m_manageCore.m_Core.m_ShowInfo;
    const bool staff = show.nMode == tagSHOWINFO::MODE_BORING || show.nMode == tagSHOWINFO::MODE_MEASURE;
    // Both scales go through the same SetScale call, so the mode must be settled before this runs.
    m_wndInfoPane.SetScale(staff ? show.nBoringScale : m_app.m_manageCore.GetMapScale());
}

void CMainFrame::SetCursorCoord(double x, double y) { m_wndInfoPane.SetCursorCoord(x, y); }

void CMainFrame::Redraw()
{
    if (CView* view = GetActiveView())
        view->Invalidate(TRUE);
}

void CMainFrame::SendRedraw() { SendMessage(0x800E); }

void CMainFrame::OnClose()
{
    // A command dialog is open: closing would pull the project from under it.
    if (m_bCmdDlgOpen)
        return;
    CFrameWndEx::OnClose();
}

// Turns the setting from minutes into the milliseconds the timer takes: 10 gives 600000.
UINT CMainFrame::BackupPeriod() { return UINT(SystemConfig::GetBackUpTimeMini()) * 60000u; }

void CMainFrame::OnTimer(UINT_PTR id)
{
    {
        // The inner block ends the wait cursor as soon as the backup is done, before the timer is
        // set again.
        CWaitCursor wait;
        m_app.BackupAllDocs();
    }
    // Restarted after the backup, so the next period counts from its end and a changed interval
    // takes effect from the next round.
    KillTimer(ID_BACKUP_TIMER);
    SetTimer(ID_BACKUP_TIMER, BackupPeriod());
    CFrameWndEx::OnTimer(id);
}
