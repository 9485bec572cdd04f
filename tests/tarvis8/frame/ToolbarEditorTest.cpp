// The toolbar editor ("ツールバーの編集", Ctrl+T): a command of the larger
// button set put on a toolbar becomes a button there that runs it, taken
// off again leaves the bar as it was, and the bar keeps its buttons for the
// next start.
#include "ShellFixture.h"
#include "dialogs/shell/CustomizeSheet.h"
#include "frame/MenuTables.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

namespace {

class ToolbarEditorTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The program's countermeasure dialogs, as its start installs them.
        m_previousFlows = arn::GetTaisakuFlows();
        arn::InstallTaisakuFlows();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        arn::SetTaisakuFlows(m_previousFlows);
    }
    // The editor opened from the menu; the commands page chooses the
    // command and the bar and presses the button of that name.
    void Edit(UINT command, UINT bar, const QString& button)
    {
        QString caption;
        bool pressed = false;
        m_script = [&](CDialog& d) {
            caption = QString(d.GetWindowText());
            QWidget* host = CWidgetPeer::WidgetOf(d.GetDlgItem(CCustomizeSheet::IDC_PAGES));
            ASSERT_NE(host, nullptr);
            auto* tree = host->findChild<QTreeWidget*>(QStringLiteral("commands"));
            auto* target = host->findChild<QComboBox*>(QStringLiteral("targetBar"));
            auto* push = host->findChild<QPushButton*>(button);
            ASSERT_TRUE(tree && target && push);
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).toUInt() == command)
                    tree->setCurrentItem(*it);
            target->setCurrentIndex(target->findData(bar));
            ASSERT_TRUE(push->isEnabled());
            push->click();
            pressed = true;
            EXPECT_FALSE(push->isEnabled()) << "done twice";
            d.EndDialog(IDOK);
        };
        m_frame->SendMessage(WM_COMMAND, 32820, 0);
        m_script = nullptr;
        EXPECT_EQ(caption, QStringLiteral("ツールバーの編集"));
        EXPECT_TRUE(pressed);
    }
    QAction* Button(UINT bar, UINT command) const
    {
        for (QAction* a : m_frame->GetToolBar(bar)->actions())
            if (a->data().toUInt() == command)
                return a;
        return nullptr;
    }
    arn::ITaisakuFlows* m_previousFlows = nullptr;
};

} // namespace

TEST_F(ToolbarEditorTest, ACommandOfTheLargerSetGoesOnABarRunsFromItAndComesBackAtTheNextStart)
{
    Start();
    AddShapes();
    ASSERT_NE(NewCase(CString(u"常時"), 0, 1, 1), nullptr);
    const std::vector<UINT> before = m_frame->ToolbarButtons(0xE806);
    Edit(32934, 0xE806, QStringLiteral("addButton"));
    std::vector<UINT> with = before;
    with.push_back(32934);
    ASSERT_EQ(m_frame->ToolbarButtons(0xE806), with);
    QAction* button = Button(0xE806, 32934);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("排土工計算"));
    // The button runs the soil removal on the case: its plan dialog opens.
    m_modal.clear();
    button->trigger();
    EXPECT_EQ(m_modal, std::vector<UINT> {9470});

    // The next start has the button where it was put.
    SiteState().bGenbaModified = false;
    m_frame->SendMessage(WM_CLOSE);
    m_app->ExitInstance();
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Start();
    EXPECT_EQ(m_frame->ToolbarButtons(0xE806), with);
    EXPECT_EQ(m_frame->ToolbarButtons(0xE800), menutables::DefaultToolbars()[0].buttons);

    // Taken off, the bar is the default one again.
    Edit(32934, 0xE806, QStringLiteral("removeButton"));
    EXPECT_EQ(m_frame->ToolbarButtons(0xE806), before);
    EXPECT_EQ(Button(0xE806, 32934), nullptr);
}
