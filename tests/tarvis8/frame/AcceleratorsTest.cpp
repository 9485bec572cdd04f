// The main frame's accelerator keys reach its commands from whichever of
// its widgets has the focus: a case view, the workspace tree, the grid of
// the input-data window, a floating pane.
#include "ShellFixture.h"
#include "dialogs/shell/AboutDlg.h"
#include "frame/ChildFrame.h"
#include "framework/FileDialog.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTreeView>

namespace {

class AcceleratorsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest& r, CString& chosen) {
            m_prompts.push_back(r.fileName);
            if (m_answer.isEmpty())
                return IDCANCEL;
            chosen = CString(m_answer);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetFileDialogHandler(m_previousFiles);
        ShellTest::TearDown();
    }
    // The program with a saved site of one case, its window shown and
    // active as the user has it.
    void StartShown()
    {
        Start();
        AddShapes();
        ASSERT_NE(NewCase(CString(u"常時"), 0, 1, 1), nullptr);
        m_path = m_dir.filePath(QStringLiteral("現場.tv8"));
        m_answer = m_path;
        ASSERT_TRUE(m_app->OnSiteSaveAs());
        m_answer.clear();
        m_prompts.clear();
        QMainWindow* window = m_frame->MainWindow();
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    // A key pressed with the focus in the widget, as the window system
    // hands it over.
    static void Press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        ASSERT_NE(focus, nullptr);
        focus->setFocus(Qt::OtherFocusReason);
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target == focus || focus->isAncestorOf(target))
            << focus->metaObject()->className() << " " << (target ? target->metaObject()->className() : "none");
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    }
    // A click in a case view leaves the focus with its case window.
    QWidget* CaseView(size_t i = 1) const { return Docs()[i]->GetFrame()->SubWindow(); }
    // The shown one of the pane's widgets of the type (its other pages hide theirs).
    template <class W> static QWidget* Shown(QDockWidget* pane)
    {
        for (W* w : pane->findChildren<W*>())
            if (w->isVisible())
                return w;
        return nullptr;
    }
    QWidget* WorkspaceTree() { return Shown<QTreeView>(m_frame->GetWorkspaceWnd().Dock()); }
    QWidget* InputGrid() { return Shown<QTableView>(m_frame->GetInputWnd().Dock()); }
    // Marks the site modified; true when a save wrote it again since.
    void Modify()
    {
        SetGenbaModified(TRUE);
        QFile::remove(m_path);
    }
    bool Saved() const { return QFileInfo::exists(m_path) && !SiteState().bGenbaModified; }

    QString m_path;
    QString m_answer;
    std::vector<CString> m_prompts;
    FileDialogHandler m_previousFiles;
};

} // namespace

TEST_F(AcceleratorsTest, SaveAndOpenWorkFromEveryWidget)
{
    ASSERT_NO_FATAL_FAILURE(StartShown());
    // The coordinate grids take input on the input screen only.
    m_frame->ActivateCaseAt(0);
    for (QWidget* focus : {CaseView(0), WorkspaceTree(), InputGrid(), CaseView(1)}) {
        Modify();
        Press(focus, Qt::Key_S);
        EXPECT_TRUE(Saved()) << focus->metaObject()->className();
        EXPECT_TRUE(m_prompts.empty());
        // Open asks for the file (cancelled here).
        Press(focus, Qt::Key_O);
        EXPECT_EQ(m_prompts.size(), 1u) << focus->metaObject()->className();
        m_prompts.clear();
    }
}

TEST_F(AcceleratorsTest, PanesToggleAndTheirKeysStillWorkFromAFloatingPane)
{
    ASSERT_NO_FATAL_FAILURE(StartShown());
    QDockWidget* workspace = m_frame->GetWorkspaceWnd().Dock();
    QDockWidget* input = m_frame->GetInputWnd().Dock();
    ASSERT_TRUE(workspace->isVisible());
    Press(CaseView(), Qt::Key_W);
    EXPECT_FALSE(workspace->isVisible());
    Press(CaseView(), Qt::Key_W);
    EXPECT_TRUE(workspace->isVisible());
    // The input-data window floats: its grid still saves the site and
    // hides the pane itself.
    m_frame->ActivateCaseAt(0);
    input->setFloating(true);
    QApplication::setActiveWindow(input);
    Modify();
    Press(InputGrid(), Qt::Key_S);
    EXPECT_TRUE(Saved());
    Press(InputGrid(), Qt::Key_I);
    EXPECT_FALSE(input->isVisible());
}

TEST_F(AcceleratorsTest, ACommandItsUpdateDisablesIsNotCarriedOut)
{
    ASSERT_NO_FATAL_FAILURE(StartShown());
    // While a countermeasure works on the case, saving is disabled.
    arn::CTaisakukou* works = Docs().back()->GetTaisakukou();
    works->SetTargetCase(Docs().back()->GetCase());
    works->SetMode(0);
    ASSERT_TRUE(works->IsUseTaisaku());
    Modify();
    Press(CaseView(), Qt::Key_S);
    EXPECT_FALSE(QFileInfo::exists(m_path));
    EXPECT_TRUE(SiteState().bGenbaModified);
    works->SetMode(-1);
    Press(CaseView(), Qt::Key_S);
    EXPECT_TRUE(Saved());
}

TEST_F(AcceleratorsTest, ThePrintEntriesAreOfferedInTheMenuTheToolbarAndByCtrlP)
{
    ASSERT_NO_FATAL_FAILURE(StartShown());
    m_frame->ActivateCaseAt(1);
    QCoreApplication::processEvents();
    QMainWindow* window = m_frame->MainWindow();
    // The menu's print entries, as the menu shows them when opened.
    std::map<UINT, bool> menu;
    for (QMenu* popup : window->menuBar()->findChildren<QMenu*>()) {
        emit popup->aboutToShow();
        for (QAction* a : popup->actions())
            if (!a->menu()
                && (a->data().toUInt() == 33002 || a->data().toUInt() == 33017
                    || a->data().toUInt() == ID_FILE_PRINT_SETUP))
                menu[a->data().toUInt()] = a->isEnabled();
    }
    EXPECT_EQ(menu, (std::map<UINT, bool> {{33002, true}, {33017, true}, {ID_FILE_PRINT_SETUP, true}}));
    // The toolbar's buttons follow on the frame's idle update.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    int buttons = 0;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->data().toUInt() == 33002) {
                ++buttons;
                EXPECT_TRUE(a->isEnabled());
            }
    EXPECT_EQ(buttons, 1);
    // A command no one carries stays off.
    CCmdUI ui;
    ui.m_nID = 39999;
    EXPECT_TRUE(m_frame->OnCmdMsg(39999, CN_UPDATE_COMMAND_UI, &ui));
    EXPECT_FALSE(ui.m_enabled);
    // Ctrl+P opens the result list for printing.
    m_modal.clear();
    m_script = [](CDialog& d) { d.EndDialog(IDCANCEL); };
    Press(CaseView(1), Qt::Key_P);
    EXPECT_EQ(m_modal, (std::vector<UINT> {228}));
}

TEST_F(AcceleratorsTest, TheKeysReachTheWindowAgainOnceADialogHasClosed)
{
    ASSERT_NO_FATAL_FAILURE(StartShown());
    m_frame->ActivateCaseAt(1);
    CaseView()->setFocus(Qt::OtherFocusReason);
    // A dialog of the program takes the activation while it runs and gives
    // it back to the window it was opened over when it ends.
    m_script = [](CDialog& d) {
        QCoreApplication::processEvents();
        d.EndDialog(IDOK);
    };
    CAboutDlg about;
    about.DoModal();
    m_script = nullptr;
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), m_frame->MainWindow());
    Modify();
    Press(CaseView(), Qt::Key_S);
    EXPECT_TRUE(Saved());
}
