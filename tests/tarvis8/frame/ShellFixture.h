#pragma once
// A started slope program: the program object after its start-up on a
// scratch settings folder and profile, message boxes recorded and modal
// dialogs run by a script.
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseDocTemplate.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/settings/SystemConfig.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // The profile lives in this test's own folder: other runs of these
        // tests on the machine must not restore or clear each other's layout.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings(QStringLiteral("VELKO"), QStringLiteral("Tarvisco Version8")).clear();
        // The local service listens in this test's own runtime folder.
        m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        QDir().mkpath(DataDir());
        SystemConfig::SetSystemDataDir(CString(DataDir()));
        SiteState() = CSiteState();
        m_previousRunner = CDialog::SetRunner([this](CDialog& d) {
            m_modal.push_back(d.GetTemplateId());
            if (m_script)
                m_script(d);
            else
                d.EndDialog(IDCANCEL);
        });
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        CDialog::SetRunner(m_previousRunner);
        SetUnattendedRun(false);
        SystemConfig::SetSystemDataDir(CString());
        if (m_previousRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString DataDir() const { return m_dir.filePath(QStringLiteral("SystemData")); }
    void Start(std::vector<CString> args = {})
    {
        m_app = std::make_unique<CARNwinApp>();
        m_app->SetArguments(args);
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = m_app->GetMainFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    arn::CConditionList& Cl() { return *m_app->GetConditionList(); }
    std::vector<CARNwinDoc*> Docs() const { return m_frame->GetCaseTemplate()->GetDocuments(); }
    // A terrain, two slip surfaces and a water level of two points each.
    void AddShapes()
    {
        for (auto [kind, name] : {std::pair {0, u"地形"}, {3, u"すべり1"}, {3, u"すべり2"}, {2, u"水位"}}) {
            arn::CShape* s = Cl().CreateShape(kind, CString(name));
            s->Add(0.0, 10.0);
            s->Add(50.0, 0.0);
        }
    }
    // A case through the new-case dialog with these entries (combo
    // positions: terrain, slip + 1, water + 1).
    arn::CCase* NewCase(const CString& name, int terrain, int slipItem, int waterItem)
    {
        m_script = [=](CDialog& d) {
            d.SetDlgItemText(1226, name);
            static_cast<CComboBox*>(d.GetDlgItem(1000))->SetCurSel(terrain);
            static_cast<CComboBox*>(d.GetDlgItem(1001))->SetCurSel(slipItem);
            static_cast<CComboBox*>(d.GetDlgItem(1002))->SetCurSel(waterItem);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        arn::CCase* c = m_app->CreateCase();
        m_script = nullptr;
        return c;
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
    std::unique_ptr<CARNwinApp> m_app;
    CMainFrame* m_frame = nullptr;
    std::vector<UINT> m_modal;
    std::function<void(CDialog&)> m_script;
    CDialog::Runner m_previousRunner;
    QByteArray m_previousRuntime;
};
