#pragma once
// A started tool: the program object after its start-up, on a scratch
// settings folder and profile, with message boxes recorded.
#include "app/LiquidApp.h"
#include "common/WindowDriver.h"
#include "frame/MainFrame.h"
#include "frame/MenuTables.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/settings/SystemConfig.h"
#include "stage/InputBoxDlg.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The command of the menu line that sends this message.
inline UINT MenuCommandOf(UINT message, WPARAM w = 0)
{
    const auto& menu = framemenu::Menu();
    for (size_t i = 0; i < menu.size(); ++i)
        if (menu[i].kind == framemenu::Kind::Message && menu[i].id == message && menu[i].wParam == w)
            return framemenu::CommandId(i);
    return 0;
}

// While it lives, a name box takes the name it proposes and any other box
// opened modal is cancelled.
class TakeProposedNames
{
public:
    TakeProposedNames()
        : m_previous(CDialog::SetRunner([](CDialog& d) {
            if (dynamic_cast<CInputBoxDlg*>(&d))
                d.SendMessage(WM_COMMAND, IDOK, 0);
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        }))
    {
    }
    ~TakeProposedNames() { CDialog::SetRunner(m_previous); }
    TakeProposedNames(const TakeProposedNames&) = delete;
    TakeProposedNames& operator=(const TakeProposedNames&) = delete;

private:
    CDialog::Runner m_previous;
};

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // The user's settings are the test's own, so that test programs run
        // side by side cannot change each other's recent files or choices.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("program/SystemData")));
        SystemConfig::SetSystemDataDir(CString(m_dir.filePath(QStringLiteral("program/SystemData"))));
        SystemConfig::ResetToDefaults();
    }
    void TearDown() override
    {
        m_app.reset();
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    // Starts the tool with these arguments (after the program's name).
    void Start(std::vector<CString> args = {})
    {
        m_app = std::make_unique<CLiquidApp>();
        m_app->SetArguments(args);
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = m_app->GetMainFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    CCase* Active() const { return m_app->m_manageStage.GetActiveCase(); }
    LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) { return m_frame->SendMessage(message, w, l); }
    // The menu bar's action of a line, its menus opened on the way (so that
    // each asks for its state as it does before it shows).
    QAction* Line(std::initializer_list<const char16_t*> path)
    {
        return testsupport::MenuLine(m_frame->MainWindow()->menuBar(), path);
    }
    // Chooses the line as the user does; false when it is missing or greyed.
    bool Choose(std::initializer_list<const char16_t*> path)
    {
        QAction* a = Line(path);
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        return true;
    }

    // Records the messages the main window receives under these numbers
    // (in place of the frame's own answers).
    struct Sent
    {
        UINT message;
        WPARAM w;
        LPARAM l;
        bool operator==(const Sent&) const = default;
    };
    void Spy(std::initializer_list<UINT> messages)
    {
        for (UINT m : messages)
            m_frame->SetMessageHandler(m, [this, m](WPARAM w, LPARAM l) {
                m_sent.push_back({m, w, l});
                return LRESULT(0);
            });
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
    std::unique_ptr<CLiquidApp> m_app;
    CMainFrame* m_frame = nullptr;
    std::vector<Sent> m_sent;
};
