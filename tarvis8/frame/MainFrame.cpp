/*
 * Builds the main window and then keeps menus, toolbars and panes in step with the active case.
 * The constructor registers command handlers and update rules before there is a window; OnCreate
 * then creates the bars, panes and menus, restores the saved layout and starts a timer. On each
 * tick UpdateToolbars picks the menu and sends every toolbar command through OnCmdMsg, which also
 * triggers the side effects of the update rules. Bar styles are held in m_barStyles and pass
 * through the style dialog as combined words. OnClose asks about unsaved changes, stores the
 * profile, and only then closes documents and window.
 */
#include "frame/MainFrame.h"

#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "app/OutsideProgram.h"
#include "app/SiteState.h"
#include "dialogs/input/InputBoringAllDlg.h"
#include "dialogs/input/ShowGridDlg.h"
#include "dialogs/input/InputNewDataDlg.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "dialogs/shell/AppSystemDlg.h"
#include "dialogs/shell/BarStyleDlg.h"
#include "dialogs/shell/CustomizeSheet.h"
#include "dialogs/shell/SplashWnd.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MenuTables.h"
#include "frame/UpdateRules.h"
#include "framework/CmdTarget.h"
#include "framework/Profile.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "view/ARNwinView.h"

#include <algorithm>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

const char16_t* const kInfo = u"Tarvisco_Info";
const char16_t* const kBarState = u"Tarvisco_BarState";

// Runs parallel to kIndicatorTexts. Index 1 is the pane SetCasePaneText writes to and index 2 that
// of SetCoordPaneText, so inserting an entry before them would redirect both.
constexpr UINT kIndicators[] = {ID_SEPARATOR, 59145, 59144, 59142, 59137, 59138, 59139};
const char16_t* const kIndicatorTexts[]
    = {u"", u"入力画面", u"(X , Y) = (0.000 , 0.000)", u"ｶﾅ", u"CAP", u"NUM", u"SCRL"};

// The bar style bits of the workbook toolkit.
constexpr DWORD kFlat = 0x100;
constexpr DWORD kGripper = 0x200;
constexpr DWORD kClose = 0x400;
constexpr DWORD kMaximise = 0x800;
// Together 0xF00: the bits that the style dialog's words may change. Other bits of a stored style
// are left as they are.
constexpr DWORD kStyleBits = kFlat | kGripper | kClose | kMaximise;

// Takes the local files dragged onto the main window.
class DropFilter : public QObject
{
public:
    DropFilter(QObject* parent, std::function<void(const QString&)> drop)
        : QObject(parent)
        , m_drop(std::move(drop))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter) {
            auto* e = static_cast<QDragEnterEvent*>(event);
            if (e->mimeData()->hasUrls())
                e->acceptProposedAction();
            // The event is consumed even when nothing is accepted, so the window's own drag
            // handling does not see it.
            return true;
        }
        if (event->type() != QEvent::Drop)
            return false;
        auto* e = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = e->mimeData()->urls();
        // Looks at the first address alone: if that is not a local file, nothing is opened, even
        // when local files follow it.
        if (!urls.isEmpty() && urls.front().isLocalFile()) {
            e->acceptProposedAction();
            m_drop(urls.front().toLocalFile());
        }
        return true;
    }

private:
    std::function<void(const QString&)> m_drop;
};

} // namespace

CMainFrame::CMainFrame(CARNwinApp& app)
    : m_app(app)
{
    SetCommands();
    SetMessages();
    SetUpdateRules();
}

CMainFrame::~CMainFrame()
{
    if (m_idle)
        m_idle->stop();
}

CCaseDocTemplate* CMainFrame::GetCaseTemplate() const
{
    // Relies on the application's first template being the case template; the cast does not check
    // the type. A null answer is passed on, and most callers test for it.
    return static_cast<CCaseDocTemplate*>(m_app.GetFirstDocTemplate());
}

int CMainFrame::OnCreate()
{
    if (CFrameWnd::OnCreate() < 0)
        return -1;
    QMainWindow* window = MainWindow();
    if (!window)
        return -1;
    CSplashWnd::ShowSplashScreen(this);
    window->resize(1024, 768);
    m_mdi = new QMdiArea(window); // owned by the main window
    m_mdi->setViewMode(QMdiArea::TabbedView);
    m_mdi->setTabPosition(QTabWidget::South);
    m_mdi->setTabsMovable(false);
    m_mdi->setDocumentMode(true);
    window->setCentralWidget(m_mdi);
    // The callbacks below belong to Qt objects but use this frame. The token expires with the
    // frame, so a late signal returns before it touches a member.
    std::weak_ptr<const int> life = LifeToken();
    QObject::connect(m_mdi, &QMdiArea::subWindowActivated, m_mdi, [this, life](QMdiSubWindow* sub) {
        // Qt sends a null sub-window when none is active any more; that is no activation of a
        // case.
        if (life.expired() || !sub)
            return;
        // A sub-window without a peer, or whose peer is no case frame, is ignored.
        CWidgetPeer* peer = CWidgetPeer::Of(sub);
        if (auto* child = peer ? dynamic_cast<CChildFrame*>(peer->Wnd()) : nullptr)
            OnChildActivatedByArea(child);
    });

    if (!CreateToolBars())
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, int(std::size(kIndicators))))
        return -1;
    // Starts at 1 because entry 0 is the separator and has no text.
    for (int i = 1; i < int(std::size(kIndicators)); ++i)
        m_wndStatusBar.SetPaneText(i, CString(kIndicatorTexts[i]));
    if (QStatusBar* bar = window->statusBar()) {
        if (QWidget* pane = bar->findChild<QWidget*>(QStringLiteral("pane1")))
            pane->setMinimumWidth(350);
        if (QWidget* pane = bar->findChild<QWidget*>(QStringLiteral("pane2")))
            pane->setMinimumWidth(250);
    }

    if (!m_wndWorkspace.Create(
            CString(u"ケース構成要素"), this, CRect(0, 0, 220, 220), TRUE, ID_WORKSPACE_WND, CBRS_LEFT))
        return -1;
    if (!m_wndInput.Create(CString(u"入力データ"), this, CRect(0, 0, 220, 400), TRUE, ID_INPUT_WND, CBRS_LEFT))
        return -1;
    if (!m_wndSlope.Create(CInputSlopeDlg::IDD, this))
        return -1;
    // Both docks must exist by now: the input pane is put below the workspace pane, with heights
    // in the proportion 220 to 400.
    window->splitDockWidget(m_wndWorkspace.Dock(), m_wndInput.Dock(), Qt::Vertical);
    window->resizeDocks({m_wndWorkspace.Dock(), m_wndInput.Dock()}, {220, 400}, Qt::Vertical);
    // As wide as the input pages need to read whole.
    window->resizeDocks({m_wndWorkspace.Dock()}, {InputPaneWidth()}, Qt::Horizontal);
    // 0xF30 & 0xF00 leaves 0xF00, so both panes start with all four style bits set.
    m_barStyles[ID_WORKSPACE_WND] = 0xF30 & kStyleBits;
    m_barStyles[ID_INPUT_WND] = 0xF30 & kStyleBits;

    if (!menutables::BuildMenu(128, m_menu128, m_app.RecentFiles())
        || !menutables::BuildMenu(129, m_menu129, m_app.RecentFiles())
        || !menutables::BuildMenu(130, m_menu130, m_app.RecentFiles()))
        return -1;
    // Needs the three menus built above. With no document open yet it shows menu 128.
    RefreshMenu();
    SetFrameAccelerators(this, menutables::Accelerators());

    // The saved layout counts only together with its version.
    if (CProfile::GetProfileInt(CString(kInfo), CString(u"Version"), -1) != kBarVersion || !LoadBarState()) {
        CProfile::WriteProfileInt(CString(kInfo), CString(u"ShowComand"), 1);
        CProfile::WriteProfileInt(CString(kInfo), CString(u"Version"), kBarVersion);
        SaveBarState();
    } else {
        WidenInputPane();
    }
    WriteToolbarManagerState();

    // Without a stored value SI units are on.
    arn::CUnitFilter::EnableSIUnit(CProfile::GetProfileInt(CString(kInfo), CString(u"SIUnit"), 1));
    SiteState().nBoringStartup = CProfile::GetProfileInt(CString(kInfo), CString(u"BoringStartup"), 0);
    const CString dir = CProfile::GetProfileString(CString(kInfo), CString(u"LasDirectry"));
    // A folder that has been removed since the last run is ignored, and the current directory
    // stays.
    if (!dir.IsEmpty() && QDir(QString(dir)).exists())
        QDir::setCurrent(QString(dir));
    m_app.GetSystemData().ApplyToLibraries();

    // Files dropped on the window: the first one is opened.
    window->setAcceptDrops(true);
    window->installEventFilter(new DropFilter(window, [this, life](const QString& path) { // owned by the window
        if (!life.expired())
            OnDropFile(CString(path));
    }));

    m_idle = new QTimer(window); // owned by the main window
    // Commands are polled four times a second, so a changed state shows on the toolbars within
    // about a quarter of a second.
    m_idle->setInterval(250);
    QObject::connect(m_idle, &QTimer::timeout, window, [this, life] {
        if (!life.expired())
            UpdateToolbars();
    });
    m_idle->start();
    CSplashWnd::HideSplashScreen();
    return 0;
}

BOOL CMainFrame::CreateToolBars()
{
    QMainWindow* window = MainWindow();
    for (const menutables::ToolbarDef& def : menutables::DefaultToolbars()) {
        auto* bar = new QToolBar(QString(CString(def.title)), window); // owned by the main window
        // Three places depend on this name: GetToolBar finds the bar by it, ApplyBarStyles reads
        // the id back out of it, and Qt's saveState and restoreState recognise the bar by it.
        bar->setObjectName(QStringLiteral("toolbar%1").arg(def.id));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        SetToolbarButtons(bar, def.buttons);
        window->addToolBar(Qt::TopToolBarArea, bar);
        // Keyed by the toolbar id, next to the two pane ids; CollectBarStyles and ApplyBarStyles
        // tell the groups apart by those two.
        m_barStyles[def.id] = kFlat | kGripper;
    }
    return TRUE;
}

QToolBar* CMainFrame::GetToolBar(UINT id) const
{
    QMainWindow* window = MainWindow();
    return window ? window->findChild<QToolBar*>(QStringLiteral("toolbar%1").arg(id)) : nullptr;
}

std::vector<QToolBar*> CMainFrame::GetToolBars() const
{
    std::vector<QToolBar*> bars;
    // Follows the order of the toolbar table, so front() is the first bar defined there; a bar
    // that cannot be found is left out.
    for (const menutables::ToolbarDef& def : menutables::DefaultToolbars())
        if (QToolBar* bar = GetToolBar(def.id))
            bars.push_back(bar);
    return bars;
}

void CMainFrame::SaveBarState()
{
    SaveToolbarButtons();
    if (QMainWindow* window = MainWindow())
        CProfile::WriteProfileString(CString(kBarState), CString(u"State"),
            CString(QString::fromLatin1(window->saveState(kBarVersion).toBase64())));
}

BOOL CMainFrame::LoadBarState()
{
    QMainWindow* window = MainWindow();
    const CString saved = CProfile::GetProfileString(CString(kBarState), CString(u"State"));
    if (!window || saved.IsEmpty())
        return FALSE;
    LoadToolbarButtons();
    // restoreState refuses data saved under another version number, so raising kBarVersion
    // discards old layouts here as well.
    return window->restoreState(QByteArray::fromBase64(QString(saved).toLatin1()), kBarVersion) ? TRUE : FALSE;
}

// Never narrower than 260 pixels, whatever the pages ask for.
int CMainFrame::InputPaneWidth() const { return std::max(260, m_wndInput.PreferredWidth()); }

void CMainFrame::WidenInputPane()
{
    QMainWindow* window = MainWindow();
    QDockWidget* dock = m_wndInput.Dock();
    // A floating pane has no share in the main window's dock layout, so there is nothing to widen.
    if (!window || !dock || dock->isFloating())
        return;
    // The restored sizes reach the docks once the window lays them out.
    if (QLayout* layout = window->layout())
        layout->activate();
    const int need = InputPaneWidth();
    // Only widens: a pane the user left wider than needed keeps its width.
    if (dock->width() < need)
        window->resizeDocks({dock}, {need}, Qt::Horizontal);
}

void CMainFrame::WriteToolbarManagerState()
{
    const CString section(u"Tarvisco_State-ToolBarManager");
    CProfile::WriteProfileInt(section, CString(u"ToolTips"), 1);
    CProfile::WriteProfileInt(section, CString(u"CoolLook"), m_bCoolLook ? 1 : 0);
    CProfile::WriteProfileInt(section, CString(u"LargeButtons"), 0);
}

int CMainFrame::WantedMenu() const
{
    // A case window carries the larger menu with the automatic
    // calculations, the checks and the pile ranges; the input screen, which
    // none of them runs on, keeps the case documents' own.
    if (!GetCaseTemplate() || GetCaseTemplate()->GetDocumentCount() == 0)
        return 128;
    const CARNwinDoc* doc = GetActiveCaseDoc();
    return doc && !doc->IsInputScreen() ? 130 : 129;
}

void CMainFrame::RefreshMenu()
{
    const int want = WantedMenu();
    // UpdateToolbars calls this on every tick; without the test the menu bar would be replaced
    // four times a second, even while a menu is open.
    if (want == m_nShownMenu)
        return;
    m_nShownMenu = want;
    SetFrameMenu(this, want == 130 ? m_menu130 : want == 129 ? m_menu129 : m_menu128);
}

void CMainFrame::RefreshRecentFiles()
{
    m_menu128.DestroyMenu();
    m_menu129.DestroyMenu();
    m_menu130.DestroyMenu();
    menutables::BuildMenu(128, m_menu128, m_app.RecentFiles());
    menutables::BuildMenu(129, m_menu129, m_app.RecentFiles());
    menutables::BuildMenu(130, m_menu130, m_app.RecentFiles());
    // The menu bar follows at the next idle update: a recent-file command
    // may be running from the very menu that would be replaced.
    m_nShownMenu = 0;
}

void CMainFrame::OnClose()
{
    // What the works of a case changed, and what an open countermeasure
    // flow has calculated, belong to the site as well.
    if (CCaseDocTemplate* t = GetCaseTemplate())
        for (CARNwinDoc* doc : t->GetDocuments())
            if (const arn::CTaisakukou* works = doc->GetTaisakukou()) {
                const arn::CTaisakuDialogFlows& flows = arn::GetTaisakuDialogFlows();
                const arn::CAnchorFlowDlg* anchors = flows.GetAnchorFlow(*works, false);
                const arn::CAnchorFlowDlg* layers = flows.GetAnchorFlow(*works, true);
                // Either flow may be missing, so its pointer is tested before it is asked whether
                // it has calculated.
                if (works->IsModified() || (anchors && anchors->IsCalculated()) || (layers && layers->IsCalculated()))
                    SetGenbaModified(TRUE);
            }
    // Unsaved changes are offered for saving first; Cancel keeps the
    // program open with its profile untouched.
    if (m_app.PromptSaveModified() == IDCANCEL)
        return;
    CSiteState& state = SiteState();
    // Changed only after the prompt, so Cancel leaves it as it was.
    state.bCaseCloseChecks = false;
    const QMainWindow* window = MainWindow();
    const bool maximised = window && window->windowState().testFlag(Qt::WindowMaximized);
    CProfile::WriteProfileInt(CString(kInfo), CString(u"ShowComand"), maximised ? SW_SHOWMAXIMIZED : 1);
    CProfile::WriteProfileInt(CString(kInfo), CString(u"SIUnit"), arn::CUnitFilter::IsEnableSIUnit());
    CProfile::WriteProfileInt(CString(kInfo), CString(u"BoringStartup"), state.nBoringStartup);
    CProfile::WriteProfileString(CString(kInfo), CString(u"LasDirectry"), CString(QDir::currentPath()));
    SaveBarState();
    WriteToolbarManagerState();
    CString gamma;
    // Written with six decimals: 9.8 is stored as "9.800000".
    gamma.Format(u"%lf", arn::CCase::GetGanmaW());
    CProfile::WriteProfileString(CString(kInfo), CString(u"Ganma_W"), gamma);
    // Stopped before the documents close; a tick in between would run update rules over a
    // half-closed program.
    if (m_idle)
        m_idle->stop();
    if (CCaseDocTemplate* t = GetCaseTemplate())
        t->CloseAllDocuments();
    DestroyWindow();
}

// Runs from the constructor, before any document exists. The handlers therefore fetch the active
// case, condition list or repeat list when they run and must not capture one here.
void CMainFrame::SetCommands()
{
    SetCommandHandler(ID_REDRAW_ALL, [this] {
        // While the flag is off the command is accepted but draws nothing.
        if (m_bRedrawOnInput)
            RedrawAllViews();
    });
    SetCommandHandler(ID_VIEW_WORKSPACE, [this] { ToggleBar(m_wndWorkspace); });
    SetCommandHandler(32870, [this] { m_wndWorkspace.RepeatedArcView().NewCentreRange(); });
    SetCommandHandler(33051, [this] {
        m_wndWorkspace.RepeatedArcView().NewPassLine();
        SetGenbaModified(TRUE);
    });
    SetCommandHandler(32872, [this] {
        m_wndWorkspace.RepeatedArcView().NewNoPassLine();
        SetGenbaModified(TRUE);
    });
    SetCommandHandler(ID_VIEW_INPUT, [this] { ToggleBar(m_wndInput); });
    SetCommandHandler(ID_GRADIENT_BAR, [this] {
        // The dialog is created once in OnCreate and reused, so it has to be given the active case
        // each time before it is shown.
        m_wndSlope.SetCase(GetActiveCase());
        m_wndSlope.ShowEditablePoint();
        m_wndSlope.ShowWindow(SW_SHOW);
    });
    // The point commands of the menus and of the input window's context
    // menu act on the page in front.
    SetCommandHandler(32930, [this] { m_wndInput.InsertPoint(); });
    SetCommandHandler(32931, [this] { m_wndInput.DeletePoint(); });
    SetCommandHandler(33008, [this] { m_wndInput.CutPoints(); });
    SetCommandHandler(33009, [this] { m_wndInput.CopyPoints(); });
    SetCommandHandler(33010, [this] { m_wndInput.PastePoints(); });
    SetCommandHandler(33021, [this] { m_wndInput.EditPoints(); });
    SetCommandHandler(ID_CUSTOMIZE, [this] { OnCustomize(); });
    SetCommandHandler(ID_BAR_STYLE, [this] { OnBarStyle(); });
    SetCommandHandler(ID_MOUSE_INPUT, [this] {
        SiteState().bMouseInput = !SiteState().bMouseInput;
        // Leaving the mode gives up a centre range or line waiting for its
        // points: clicks pan and select again.
        if (!SiteState().bMouseInput)
            if (arn::CRepeatList* repeat = GetRepeatList())
                repeat->EndInput();
        RedrawAllViews();
    });
    SetCommandHandler(ID_STRATUM_NAME, [this] {
        // A static flag shared by all strata, which is why all views are redrawn and not just the
        // active one.
        arn::CSpStratum::m_bShowName = !arn::CSpStratum::m_bShowName;
        RedrawAllViews();
    });
    SetCommandHandler(ID_SYSTEM_CONDITIONS, [this] { OnSystemConditions(); });
    SetCommandHandler(ID_SITE_SETTINGS, [this] { OnSiteSettings(); });
    SetCommandHandler(32865, [this] {
        CShowGridDlg dlg;
        dlg.SetConditionList(GetConditionList());
        dlg.DoModal();
        // Redraws however the dialog ends, unlike the site settings and boring dialogs, which
        // redraw only on OK.
        RedrawAllViews();
    });
    SetCommandHandler(33089, [this] {
        arn::CCadSetting& defaults = m_app.GetCadDefault();
        CSetCadParamConditionDlg dlg;
        dlg.SetCadSetting(&defaults, 0);
        // A file loaded or the initial values put back count even on
        // "閉じる": the program's defaults have changed all the same.
        if (dlg.DoModal() == IDOK || dlg.IsDefFileChanged()) {
            m_app.GetSystemData().m_strDefaultCadParamFile = defaults.m_path;
            m_app.GetSystemData().WriteFile(CString());
        }
    });
    SetCommandHandler(ID_BORING_INPUT, [this] {
        CInputBoringAllDlg dlg;
        dlg.SetConditionList(GetConditionList());
        if (dlg.DoModal() == IDOK)
            RedrawAllViews();
    });
    // The position in the array is the shape kind handed to CreateNewShape: 32859 makes kind 0 and
    // 32863 makes kind 4. Reordering the array changes what the commands create.
    const UINT shapeCommands[5] = {32859, 32860, 32864, 32862, 32863};
    for (int kind = 0; kind < 5; ++kind)
        SetCommandHandler(shapeCommands[kind], [this, kind] {
            // Mouse input is switched off before the shape is created, so CreateNewShape starts
            // with the mode already ended.
            SiteState().bMouseInput = false;
            CreateNewShape(kind);
        });
    SetCommandHandler(ID_CASE_REGISTRATION, [this] { EditCaseRegistration(); });
    SetCommandHandler(ID_CASE_ORDER, [this] { OnReorderCases(); });
    SetCommandHandler(ID_CASE_DELETE, [this] { OnCaseDelete(); });
    SetCommandHandler(ID_INPUT_SCREEN, [this] { OnInputScreen(); });
    for (UINT id :
        {UINT(ID_HOME_PAGE), UINT(ID_HELP_INDEX), UINT(ID_HELP_FINDER), UINT(ID_SUPPORT_PAGE), UINT(ID_INFO_SERVICE)})
        SetCommandHandler(id, [this, id] { OnWebCommand(id); });
    SetCommandHandler(ID_WORKBOOK_MODE, [this] {
        if (m_mdi)
            m_mdi->setViewMode(
                m_mdi->viewMode() == QMdiArea::TabbedView ? QMdiArea::SubWindowView : QMdiArea::TabbedView);
    });
    SetCommandHandler(ID_VIEW_TOOLBAR, [this] {
        const std::vector<QToolBar*> bars = GetToolBars();
        // The first bar decides for all: if it is hidden all are shown, otherwise all are hidden,
        // so bars in mixed states come out alike.
        const bool show = !bars.empty() && !bars.front()->isVisible();
        for (QToolBar* bar : bars)
            bar->setVisible(show);
    });
    SetCommandHandler(ID_VIEW_STATUS_BAR, [this] {
        if (QMainWindow* window = MainWindow())
            window->statusBar()->setVisible(!window->statusBar()->isVisible());
    });
    SetCommandHandler(ID_WINDOW_CASCADE, [this] { CascadeCaseWindows(); });
    SetCommandHandler(ID_WINDOW_TILE, [this] {
        if (m_mdi)
            m_mdi->tileSubWindows();
    });
    // Goes through the close message so that OnClose can offer saving and store the profile;
    // destroying the window directly would skip both.
    SetCommandHandler(ID_APP_EXIT, [this] { SendMessage(WM_CLOSE); });
    SetCommandHandler(ID_LIQUEFACTION, [this] { OnLiquefaction(); });
    SetCommandHandler(ID_DEFORMATION, [this] { OnDeformation(); });
    SetCommandHandler(ID_MORIDOKOU_CHECK, [this] { OnMoridokouCheck(); });
}

void CMainFrame::SetUpdateRules()
{
    // One rule for all ids listed below. It gathers a fresh context at each call and keeps nothing
    // between calls, so the answer follows the state at that moment.
    auto rule = [this](CCmdUI* ui) {
        updaterules::Context c;
        CARNwinDoc* doc = GetActiveCaseDoc();
        arn::CConditionList* cl = GetConditionList();
        c.hasView = doc != nullptr;
        // Without an active document these four stay at the defaults of Context.
        if (doc) {
            c.isInput = doc->IsInputScreen() != FALSE;
            c.repeat = doc->IsRepeatCase() != FALSE;
            c.countermeasure = doc->IsCountermeasureInUse() != FALSE;
            c.strataRecognised = HasTerrain() != FALSE;
        }
        c.simple = m_app.IsSimpleMode() != FALSE;
        c.editableType = cl ? cl->GetEditableType() : 0;
        c.workspaceVisible = m_wndWorkspace.Dock() && m_wndWorkspace.Dock()->isVisible();
        c.inputVisible = m_wndInput.Dock() && m_wndInput.Dock()->isVisible();
        c.mouseInput = SiteState().bMouseInput;
        c.repeatInput = GetRepeatList() && GetRepeatList()->m_bInput;
        c.showStratumName = arn::CSpStratum::m_bShowName;
        updaterules::State s;
        // An id that Evaluate does not answer leaves the item untouched and skips the side effects
        // below.
        if (!updaterules::Evaluate(ui->m_nID, c, s))
            return;
        ui->Enable(s.enabled ? TRUE : FALSE);
        // A negative value means the command has no check mark.
        if (s.check >= 0)
            ui->SetCheck(s.check);
        // Side effects of the rules: the simple mode works in SI only, and
        // mouse input does not outlive the input screen.
        if (ui->m_nID == 32982 && c.simple)
            arn::CUnitFilter::EnableSIUnit(1);
        // The shape being edited is marked while its points are shown in
        // the input-data window.
        if (ui->m_nID == 32782)
            if (arn::CConditionList* cl = GetConditionList(); cl && cl->IsHilight() != c.inputVisible) {
                cl->SetHilight(c.inputVisible);
                RedrawAllViews();
            }
        // Ends the mode when a case window is in front, unless a repeat input is still waiting for
        // its points.
        if (ui->m_nID == ID_MOUSE_INPUT && c.hasView && !c.isInput && !c.repeatInput && SiteState().bMouseInput) {
            SiteState().bMouseInput = false;
            RedrawAllViews();
        }
    };
    // A command gets the rule only if its id stands in this list; a new case in Evaluate has no
    // effect through this frame until the id is added here.
    for (UINT id :
        {57600u, 33084u, 32965u, 32898u, 32865u, 32897u, 32982u, 32932u, 32859u, 32860u, 32864u, 32862u, 32863u, 32925u,
            32930u, 32931u, 33008u, 33009u, 33010u, 33021u, 32852u, 32934u, 32935u, 32936u, 32937u, 32938u, 32962u,
            33055u, 33042u, 33043u, 33044u, 33047u, 32972u, 32973u, 33080u, 33066u, 33067u, 33069u, 33093u, 33045u,
            33023u, 32985u, 32994u, 32995u, 32870u, 33051u, 32872u, 32858u, 32787u, 32782u, 32905u, 33003u})
        SetUpdateHandler(id, rule);
    SetUpdateHandler(ID_WORKBOOK_MODE,
        [this](CCmdUI* ui) { ui->SetCheck(m_mdi && m_mdi->viewMode() == QMdiArea::TabbedView ? 1 : 0); });
    for (UINT id :
        {UINT(ID_HOME_PAGE), UINT(ID_HELP_INDEX), UINT(ID_HELP_FINDER), UINT(ID_SUPPORT_PAGE), UINT(ID_INFO_SERVICE)})
        SetUpdateHandler(id, [id](CCmdUI* ui) { ui->Enable(WebAddress(id).IsEmpty() ? FALSE : TRUE); });
}

BOOL CMainFrame::OnCmdMsg(UINT id, int code, void* extra)
{
    // Nothing runs while an outside program has the case.
    if (COutsideProgram::IsRunning()) {
        if (code == CN_UPDATE_COMMAND_UI && extra)
            static_cast<CCmdUI*>(extra)->Enable(FALSE);
        return TRUE;
    }
    if (CFrameWnd::OnCmdMsg(id, code, extra))
        return TRUE;
    // A command that no target on the route carries is shown disabled
    // rather than doing nothing when chosen.
    if (code == CN_UPDATE_COMMAND_UI && extra) {
        static_cast<CCmdUI*>(extra)->Enable(FALSE);
        return TRUE;
    }
    return FALSE;
}

void CMainFrame::UpdateToolbars()
{
    RefreshMenu();
    for (QToolBar* bar : GetToolBars())
        for (QAction* a : bar->actions()) {
            const UINT id = a->data().toUInt();
            // An action without an id, such as a separator, is no command and is left alone.
            if (!id)
                continue;
            CCmdUI ui;
            ui.m_nID = id;
            if (!OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui)) {
                a->setEnabled(true);
                continue;
            }
            a->setEnabled(ui.m_enabled);
            // A negative check leaves the action as it is; 0 and above make it checkable, so an
            // unchecked state can be shown too.
            if (ui.m_check >= 0) {
                a->setCheckable(true);
                a->setChecked(ui.m_check != 0);
            }
        }
}

void CMainFrame::ToggleBar(CDockablePane& pane)
{
    if (QDockWidget* dock = pane.Dock())
        dock->setVisible(!dock->isVisible());
}

CString CMainFrame::WebAddress(UINT id)
{
    const char16_t* entry = nullptr;
    switch (id) {
    case ID_SUPPORT_PAGE:
        entry = u"SupportPage";
        break;
    case ID_INFO_SERVICE:
        entry = u"InfoService";
        break;
    // The home page and both help commands share one profile entry. The result is empty when the
    // profile has no such entry.
    default:
        entry = u"HomePage";
        break;
    }
    return CProfile::GetProfileString(CString(kInfo), CString(entry));
}

void CMainFrame::OnWebCommand(UINT id)
{
    const CString address = WebAddress(id);
    // The same test as in the update rule, for a command that arrives without the item having been
    // updated first.
    if (!address.IsEmpty())
        QDesktopServices::openUrl(QUrl(QString(address)));
}

void CMainFrame::OnSystemConditions()
{
    CAppSystemDlg dlg;
    // The dialog works on the program's own data and not on a copy made here; OK decides whether
    // that data is also written to the file.
    dlg.m_pSystemData = &m_app.GetSystemData();
    if (dlg.DoModal() == IDOK)
        m_app.GetSystemData().WriteFile(CString());
}

void CMainFrame::OnSiteSettings()
{
    CInputNewDataDlg dlg;
    dlg.SetConditionList(GetConditionList());
    if (dlg.DoModal() == IDOK)
        RedrawAllViews();
}

void CMainFrame::OnCustomize()
{
    CCustomizeSheet sheet(this);
    sheet.DoModal();
}

void CMainFrame::CollectBarStyles(DWORD& toolbarWord, DWORD& fixedWord, DWORD& controlBarWord) const
{
    toolbarWord = 0;
    controlBarWord = 0;
    fixedWord = m_fixedWord & 0x2;
    // The styles of a group are joined with OR, so a bit is set when at least one bar has it:
    // toolbars with 0x300 and 0x100 are presented as 0x300.
    for (const auto& [id, style] : m_barStyles) {
        if (id == ID_WORKSPACE_WND || id == ID_INPUT_WND)
            controlBarWord |= style & kStyleBits;
        else
            toolbarWord |= style & kStyleBits;
    }
}

void CMainFrame::ApplyBarStyles(DWORD toolbarWord, DWORD fixedWord, DWORD controlBarWord)
{
    m_fixedWord = fixedWord & 0x2;
    for (auto& [id, style] : m_barStyles) {
        const bool dock = id == ID_WORKSPACE_WND || id == ID_INPUT_WND;
        // Replaces the four style bits and keeps the rest: 0x310 with the word 0x100 becomes
        // 0x110. All bars of a group get the same bits, so differences between them end here.
        style = (style & ~kStyleBits) | ((dock ? controlBarWord : toolbarWord) & kStyleBits);
    }
    // Flat buttons and grippers map to Qt's auto-raise buttons and movable
    // bars; the close and maximise buttons of the docking windows to their
    // closable and floatable features.
    for (QToolBar* bar : GetToolBars()) {
        // "toolbar" has seven characters; what follows is the id, so "toolbar12" looks up the
        // style stored under 12.
        const DWORD style = m_barStyles[UINT(bar->objectName().mid(7).toUInt())];
        // Bit 0x2 of the fixed word locks all toolbars, even those whose style has a gripper.
        bar->setMovable((style & kGripper) && !(m_fixedWord & 0x2));
        for (QAction* a : bar->actions())
            if (QWidget* button = bar->widgetForAction(a))
                button->setProperty("autoRaise", (style & kFlat) != 0);
    }
    for (CDockablePane* pane : {static_cast<CDockablePane*>(&m_wndWorkspace), static_cast<CDockablePane*>(&m_wndInput)})
        if (QDockWidget* dock = pane->Dock()) {
            // Starts from no features, so that a bit cleared in the dialog takes its feature away.
            QDockWidget::DockWidgetFeatures f = QDockWidget::NoDockWidgetFeatures;
            if (controlBarWord & kGripper)
                f |= QDockWidget::DockWidgetMovable;
            if (controlBarWord & kClose)
                f |= QDockWidget::DockWidgetClosable;
            if (controlBarWord & kMaximise)
                f |= QDockWidget::DockWidgetFloatable;
            dock->setFeatures(f);
        }
    m_bCoolLook = (toolbarWord & kFlat) != 0;
}

void CMainFrame::OnBarStyle()
{
    DWORD toolbarWord = 0;
    DWORD fixedWord = 0;
    DWORD controlBarWord = 0;
    CollectBarStyles(toolbarWord, fixedWord, controlBarWord);
    // The dialog gets pointers to the local words. They reach the bars only through ApplyBarStyles
    // below, so leaving without OK changes no bar.
    auto dlg = std::make_unique<CBarStyleDlg>(&fixedWord, &toolbarWord, &controlBarWord);
    if (dlg->DoModal() != IDOK)
        return;
    SetGenbaModified(TRUE);
    ApplyBarStyles(toolbarWord, fixedWord, controlBarWord);
}

void CMainFrame::SetCasePaneText(const CString& text) { m_wndStatusBar.SetPaneText(1, text); }

void CMainFrame::SetCoordPaneText(const CString& text) { m_wndStatusBar.SetPaneText(2, text); }

int CMainFrame::DroppedFileMode(const CString& path)
{
    // Compares without regard to case: "A.ARN" gives 1, any other ending 0. Paths shorter than
    // four characters give 0 before the ending is taken.
    return path.GetLength() >= 4 && path.Right(4).CompareNoCase(CString(u".arn")) == 0 ? 1 : 0;
}

void CMainFrame::OnDropFile(const CString& path)
{
    // The whole path is kept, however long.
    SiteState().strDroppedPath = path;
    m_app.OpenDroppedFile(DroppedFileMode(path));
    Invalidate(FALSE);
}
