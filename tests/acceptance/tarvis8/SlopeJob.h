#pragma once
// The slope program's whole job as an engineer does it, through the menus,
// the input window, the trees and the dialogs: a new site, two cases typed
// in, the calculations, the countermeasure, the outputs, the hand-over, the
// save and the reopen. Every step names itself in the assertions it makes.
#include "tarvis8/view/ViewFixture.h"

#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/input/InputBaseDlg.h"
#include "dialogs/input/InputWnd.h"
#include "framework/FileDialog.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>

#include <deque>
#include <map>

// What the dialogs showed along the job, as their texts.
struct SlopeJobShown
{
    CString designatedFs, designatedPr;
    CString arcXc, arcYc, arcR, arcFs, arcPr;
    double arcMinFs = 0;
    // The least seismic Fs of the search and its circle's text in the list.
    double arcMinFsQ = 0;
    CString arcFsQ, arcStates;
    long arcRows = 0;
    CString reverseC;
    CString anchorFs, anchorFsQ;
};

class SlopeJobTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The program's countermeasure dialogs, as its start installs them.
        m_previousFlows = arn::GetTaisakuFlows();
        arn::InstallTaisakuFlows();
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest& r, CString& chosen) {
            m_fileRequests.push_back(r);
            if (m_fileAnswers.empty())
                return IDCANCEL;
            const QString answer = m_fileAnswers.front();
            m_fileAnswers.pop_front();
            if (answer.isEmpty())
                return IDCANCEL;
            chosen = CString(answer);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetFileDialogHandler(m_previousFiles);
        ViewTest::TearDown();
        arn::SetTaisakuFlows(m_previousFlows);
    }

    // The frame's idle updates run until the menu bar has the menu (it
    // follows the site at the next one).
    void IdleUntil(const QString& top)
    {
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            for (QAction* a : m_frame->MainWindow()->menuBar()->actions())
                if (Plain(a->text()) == top)
                    return;
        }
    }
    static QString Plain(const QString& text)
    {
        const int tab = text.indexOf(QLatin1Char('\t'));
        return tab < 0 ? text : text.left(tab);
    }
    // The menu line at the path of texts (as the menu shows them, without
    // the key after a tab), opened as a person opens it: its menus are
    // shown (their lines updated) and the line is chosen when enabled.
    void Menu(std::initializer_list<const char16_t*> path)
    {
        IdleUntil(QString::fromUtf16(*path.begin()));
        QString where;
        for (const char16_t* p : path)
            where += QStringLiteral(" > ") + QString::fromUtf16(p);
        SCOPED_TRACE("menu" + where.toStdString());
        QMenuBar* bar = m_frame->MainWindow()->menuBar();
        QList<QAction*> actions = bar->actions();
        QAction* found = nullptr;
        for (const char16_t* p : path) {
            found = nullptr;
            for (QAction* a : actions)
                if (Plain(a->text()) == QString::fromUtf16(p))
                    found = a;
            ASSERT_NE(found, nullptr) << "no such line";
            if (QMenu* sub = found->menu()) {
                emit sub->aboutToShow();
                actions = sub->actions();
            }
        }
        ASSERT_EQ(found->menu(), nullptr) << "a menu, not a line";
        ASSERT_TRUE(found->isEnabled()) << "the line is disabled";
        found->trigger();
        QCoreApplication::sendPostedEvents();
        DispatchPostedMessages();
    }
    // The modal dialogs of a step answered by the handlers given for their
    // templates; any other is a failure of the step (and cancelled).
    using Handlers = std::map<UINT, std::function<void(CDialog&)>>;
    void Answer(Handlers handlers)
    {
        m_script = [this, handlers](CDialog& d) {
            const auto it = handlers.find(d.GetTemplateId());
            if (it == handlers.end()) {
                ADD_FAILURE() << "an unexpected dialog " << d.GetTemplateId();
                d.EndDialog(IDCANCEL);
                return;
            }
            it->second(d);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
    }
    // The shipped sample opened as a person opens it from the command line.
    void OpenSample()
    {
        const QString sample = m_dir.filePath(QStringLiteral("sample-slope.tv8"));
        ASSERT_TRUE(
            QFile::copy(testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-slope.tv8"), sample));
        Start({CString(sample)});
        ASSERT_EQ(Docs().size(), 3u);
    }
    // Message boxes the job expects: their texts must appear in this order
    // among what was shown.
    void ExpectBox(const QString& start, int answer = IDOK)
    {
        m_expectedBoxes.push_back(start);
        m_boxes.QueueAnswer(answer);
    }

    // Points typed row by row into the input window's grid of the kind.
    void TypePoints(int kind, std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows)
    {
        CInputBaseDlg* page = m_frame->GetInputWnd().GetGrid(kind);
        ASSERT_NE(page, nullptr);
        long row = 1;
        for (auto [x, y] : rows) {
            ASSERT_TRUE(page->Grid().UserEdit(1, row, CString(x))) << "row " << row;
            ASSERT_TRUE(page->Grid().UserEdit(2, row, CString(y))) << "row " << row;
            ++row;
        }
    }

    std::deque<QString> m_fileAnswers;
    std::vector<FileDialogRequest> m_fileRequests;
    std::vector<QString> m_expectedBoxes;
    FileDialogHandler m_previousFiles;
    arn::ITaisakuFlows* m_previousFlows = nullptr;
};
