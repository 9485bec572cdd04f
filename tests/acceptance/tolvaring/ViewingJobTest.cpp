// Every dialog of the main menus opened on the sample project and closed
// again, once with OK and once with キャンセル, nothing typed: the project is
// not marked modified, so leaving the program asks nothing. Questions the
// lines ask are answered No or キャンセル, so that no command acts.
#include "JobFixture.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/WidgetPeer.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

namespace {

using testsupport::WindowDriver;

// The lines of a menu and its submenus that open something, each as its path
// of texts; the file and view menus are left out (they open, save, print and
// switch views).
void MenuLinesBelow(QMenu* menu, const QStringList& path, std::vector<QStringList>& lines)
{
    emit menu->aboutToShow();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        QStringList line = path;
        line << a->text();
        if (a->menu())
            MenuLinesBelow(a->menu(), line, lines);
        else
            lines.push_back(line);
    }
}

bool HasButton(CWnd& window, int id)
{
    for (QWidget* c : CWidgetPeer::WidgetOf(&window)->findChildren<QWidget*>())
        if (c->property("velkoId").isValid() && c->property("velkoId").toInt() == id && c->isEnabled())
            return true;
    return false;
}

class ViewingJob : public JobFixture, public ::testing::WithParamInterface<int>
{
protected:
    void OpenSample()
    {
        Start({CString(SampleProject())});
        ASSERT_FALSE(m_app->GetDocument()->IsModified());
    }
    // The line chosen, its dialogs closed with the answer (キャンセル where
    // OK is refused or missing); false when the line is greyed.
    bool OpenAndClose(const QStringList& line, int answer);
};

bool ViewingJob::OpenAndClose(const QStringList& line, int answer)
{
    QAction* found = nullptr;
    QMenu* menu = nullptr;
    for (QAction* top : m_frame->MainWindow()->menuBar()->actions())
        if (top->text() == line[0])
            menu = top->menu();
    for (qsizetype i = 1; i < line.size() && menu; ++i) {
        emit menu->aboutToShow();
        found = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == line[i]) {
                found = a;
                break;
            }
        menu = found ? found->menu() : nullptr;
    }
    if (!found || !found->isEnabled())
        return false;
    found->trigger();
    Settle();
    // Modeless dialogs, and those they open, closed in turn.
    for (int round = 0; round < 4; ++round)
        for (int s = 0; s < CManageStage::SLOT_COUNT; ++s)
            if (CDialog* d = Stage().GetSlot(CManageStage::Slot(s))) {
                if (round < 2 && HasButton(*d, answer))
                    WindowDriver(*d).Click(answer);
                else if (HasButton(*d, IDCANCEL))
                    WindowDriver(*d).Click(IDCANCEL);
                else // its title bar's close box
                    CWidgetPeer::WidgetOf(d)->close();
                Settle();
            }
    return true;
}

} // namespace

TEST_P(ViewingJob, OpeningAndClosingADialogLeavesTheProjectUnmodified)
{
    const int answer = GetParam();
    OpenSample();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<QStringList> lines;
    for (QAction* top : m_frame->MainWindow()->menuBar()->actions())
        if (top->menu() && !top->text().startsWith(u"ファイル") && !top->text().startsWith(u"表示"))
            MenuLinesBelow(top->menu(), {top->text()}, lines);
    ASSERT_GT(lines.size(), 50u);

    // Every dialog closed with the answer, or with キャンセル when the
    // answer is refused (a message says why) or not offered.
    const MessageBoxHandler fixtureBoxes = SetMessageBoxHandler([](const CString&, const CString&, UINT type) -> int {
        switch (type & 0xF) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDNO;
        case MB_OKCANCEL:
            return IDCANCEL;
        default:
            return DefaultMessageBoxAnswer(type);
        }
    });
    const CDialog::Runner fixtureRunner = CDialog::SetRunner([answer](CDialog& d) {
        if (HasButton(d, answer))
            WindowDriver(d).Click(answer);
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    int opened = 0;
    for (const QStringList& line : lines) {
        if (!OpenAndClose(line, answer))
            continue;
        ++opened;
        const bool marked = m_app->GetDocument()->IsModified();
        if (marked)
            ADD_FAILURE() << line.join(QStringLiteral(" > ")).toStdString() << " marks the project modified";
        // A line that changes what is saved without an edit (a method's menu
        // selects a spec of its method) leaves the rest to a fresh sample.
        if (marked || m_app->GetDocument()->DiffersFromSaved()) {
            Quit();
            OpenSample();
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    CDialog::SetRunner(fixtureRunner);
    SetMessageBoxHandler(fixtureBoxes);
    EXPECT_GT(opened, 50);
    EXPECT_FALSE(m_frame->GetWindowText().ToQString().contains(QStringLiteral(" * ")));
}

INSTANTIATE_TEST_SUITE_P(Answers, ViewingJob, ::testing::Values(int(IDOK), int(IDCANCEL)),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == IDOK ? "Ok" : "Cancel"; });
