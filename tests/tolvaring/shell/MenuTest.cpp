// The main window's menu: its table (every open message that no pane or
// dialog sends, once), the rules that enable its lines, its lines reaching
// the controller's commands, the project's file commands with the title,
// the keys, printing, the preview and the Word report, the lock, the FL
// figure line that the ground dialog's lock leaves on, and the README's
// list of the lines.
#include "../../dunmarrow/model/SmallCase.h"
#include "ShellFixture.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/project/CadExportDlg.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CmdHazardPolyDlg.h"
#include "dialogs/project/CmdHazardZoningDlg.h"
#include "doc/LiquidDoc.h"
#include "frame/MenuTables.h"
#include "framework/FileDialog.h"
#include "geometry/DrawInfo.h"
#include "framework/WinUser.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/dialog/Dialog.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "view/LiquidView.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

using framemenu::Entry;
using framemenu::Kind;
using Slot = CManageStage::Slot;

// The open messages of the controller's commands that no pane, view or
// dialog of the program sends (the deep-mixing commands open nothing and
// have no line).
const UINT kUnsentOpenMessages[] = {
    // common settings, the map program and the map paper
    0x8065, 0x8066, 0x8067, 0x8068, 0x8069, 0x806B, 0x8047, 0x801F, 0x8021,
    // liquefaction
    0x80C9, 0x80CB, 0x80CC, 0x80CD, 0x80CE, 0x80D0, 0x80D2, 0x80D4, 0x80D5, 0x80D7,
    // hazard maps and the legends
    0x812D, 0x812F, 0x8131, 0x8133, 0x8135, 0x8137, 0x813B, 0x8036, 0x8038,
    // the section commands by their menu numbers, the loads, the placement
    0x81A5, 0x81AF, 0x81B6, 0x81B8, 0x81C3, 0x81C4, 0x81CC, 0x81CE, 0x81D0, 0x81D2, 0x81D4, 0x81E0,
    // countermeasures
    0x81F5, 0x81F7, 0x81F9, 0x81FB, 0x81FD, 0x81FF, 0x8201, 0x820D, 0x820F, 0x8211, 0x8213, 0x8215,
    // the countermeasures' drawing conditions
    0x801A};

// The settings, import and export commands of the frame.
const UINT kFrameCommands[] = {32784, 32783, 32789, 32785, 32786, 32787, 32788, 32817, 32822, 32823, 32824, 32781,
    32805, 32806, 32810, 32815, 32812, 32814, 32780, 32813, framemenu::kMapCadOut};

// Collects the ids of one kind of menu entry. A multiset keeps duplicates, so a count of 1 means
// present and not repeated, while a set would hide a second line with the same id.
std::multiset<UINT> IdsOf(Kind kind)
{
    std::multiset<UINT> ids;
    for (const Entry& e : framemenu::Menu())
        if (e.kind == kind)
            ids.insert(e.id);
    return ids;
}

} // namespace

// Checks the table in both directions: the listed messages and commands have exactly one line, and
// the deep-mixing range 0x8203 to 0x820C has none. A new line for an unsent message belongs in the
// lists above as well, or this test does not cover it.
TEST(FrameMenu, EveryUnsentOpenMessageAndEveryFrameCommandHasOneLine)
{
    const std::multiset<UINT> messages = IdsOf(Kind::Message);
    for (UINT m : kUnsentOpenMessages)
        EXPECT_EQ(messages.count(m), 1u) << std::hex << m;
    const std::multiset<UINT> commands = IdsOf(Kind::Command);
    for (UINT c : kFrameCommands)
        EXPECT_EQ(commands.count(c), 1u) << c;
    // The FL figure window of a point, which no message opens.
    EXPECT_EQ(commands.count(framemenu::kShowFLFigure), 1u);
    // The deep-mixing commands would open nothing.
    for (UINT m = 0x8203; m <= 0x820C; ++m)
        EXPECT_EQ(messages.count(m), 0u) << std::hex << m;

    // Every line's item has a command of its own.
    std::set<UINT> ids;
    const auto& menu = framemenu::Menu();
    // Walked by index because CommandId takes the entry's position in the table, not its message.
    // Several entries may share a message and differ in their parameters, so the message alone
    // could not serve as the command.
    for (size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].kind == Kind::Command || menu[i].kind == Kind::Message) {
            // insert reports false in second when the id is already there, which catches two
            // entries that would answer to the same command.
            EXPECT_TRUE(ids.insert(framemenu::CommandId(i)).second) << menu[i].id;
        }
    }
}

// Builds the menu without a frame, first with no recent files and then with two, and reads its
// items directly.
TEST(FrameMenu, TheFileAndHelpMenusKeepTheirLinesInOrder)
{
    CMenu menu;
    framemenu::BuildMenu(menu, {});
    ASSERT_GE(menu.GetMenuItemCount(), 2);
    // Texts of one menu level without its separators. Titles of submenus stay in the result, but
    // the lines under them do not.
    auto texts = [](const CMenu& m) {
        std::vector<CString> t;
        for (const CMenu::Item& item : m.Items())
            if (!(item.flags & MF_SEPARATOR))
                t.push_back(item.text);
        return t;
    };
    const std::vector<CString> file = texts(*menu.GetSubMenu(0));
    // The lines menu 132 had, in its order, among the added ones.
    const std::vector<CString> kept
        = {CString(u"上書き保存(&S)\tCtrl+S"), CString(u"データ互換"), CString(u"オプションの終了(&X)")};
    // Position of a line, or file.size() when it is missing, since find then returns end().
    auto at = [&file](const CString& t) { return std::find(file.begin(), file.end(), t) - file.begin(); };
    for (size_t i = 0; i + 1 < kept.size(); ++i)
        EXPECT_LT(at(kept[i]), at(kept[i + 1]));
    // Together with the rising order above this proves that all the kept lines exist. A missing
    // one would sit at file.size(): an early one would not be less than its successor, and a
    // missing last one fails here.
    EXPECT_LT(at(kept.back()), std::ptrdiff_t(file.size()));
    EXPECT_EQ(file.front(), CString(u"新規作成(&N)\tCtrl+N"));
    // No recent file: the greyed line.
    EXPECT_NE(std::find(file.begin(), file.end(), CString(u"最新のファイル")), file.end());

    // Help is found as the last menu, so a menu added after it would break this lookup.
    const CMenu* help = menu.GetSubMenu(menu.GetMenuItemCount() - 1);
    EXPECT_EQ(texts(*help),
        (std::vector<CString> {CString(u"取り扱い説明書(PDF)"), CString(u"サポートページ"),
            CString(u"土木情報サービス「dudoduz」"), CString(u"バージョン情報")}));

    CMenu withRecent;
    framemenu::BuildMenu(withRecent, {CString(u"/home/u/a.tvlq1"), CString(u"/home/u/b.tvlq1")});
    const CMenu* file2 = withRecent.GetSubMenu(0);
    std::vector<UINT> recent;
    // Recent files are recognised by their ids, a block of ten from ID_FILE_MRU_FILE1. Two paths
    // must use the first two ids, in order and without a gap.
    for (const CMenu::Item& item : file2->Items())
        if (item.id >= ID_FILE_MRU_FILE1 && item.id < ID_FILE_MRU_FILE1 + 10)
            recent.push_back(item.id);
    EXPECT_EQ(recent, (std::vector<UINT> {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 1}));
    // The index counts from 0 and the access key from 1, so index 1 gives "&2 ".
    EXPECT_EQ(framemenu::RecentFileText(1, CString(u"/home/u/b.tvlq1")), CString(u"&2 /home/u/b.tvlq1"));
    const CString deep(u"/home/user/projects/2024/river-levee/section-a/evaluation/p.tvlq1");
    // A long path is shortened for display, but its end must survive, because the file name is
    // what tells the entries apart.
    const CString shown = framemenu::RecentFileText(0, deep);
    EXPECT_TRUE(shown.ToQString().endsWith(QStringLiteral("/p.tvlq1"))) << shown.ToUtf8();
    EXPECT_LT(shown.GetLength(), deep.GetLength());
}

// Feeds hand-made states to IsEnabled, so the rules are tested without a running frame. A set
// first member, the lock, disables a line that the rest of the state would allow: 0x81D0 is
// enabled with {false, true, 2, false} and disabled with {true, true, 2, false}.
TEST(FrameMenu, TheRulesAskTheLockFirst)
{
    // Returns a copy of the first entry that sends the message. For an unknown message the test is
    // marked as failed and an empty entry is returned, so the remaining cases still run.
    auto line = [](UINT message) {
        for (const Entry& e : framemenu::Menu())
            if (e.kind == Kind::Message && e.id == message)
                return e;
        ADD_FAILURE() << std::hex << message;
        return Entry {};
    };
    // Members left out of a state are value-initialised or take their defaults, so {} is an
    // unlocked frame and {true} sets the lock alone.
    const struct
    {
        UINT message;
        framemenu::State state;
        bool enabled;
    } cases[] = {
        {0x8065, {}, true},
        {0x8065, {true}, false},
        {0x81CC, {false, true, 1, false}, true},
        {0x81CC, {false, true, 2, false}, false},
        {0x81CE, {false, true, 2, false}, false},
        {0x81D0, {false, true, 2, false}, true},
        {0x81D0, {false, true, 0, false}, false},
        {0x81D0, {true, true, 2, false}, false},
        {0x81AF, {false, false, 0, false}, false},
        {0x81AF, {false, true, 0, false}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framemenu::IsEnabled(line(c.message), c.state), c.enabled) << std::hex << c.message;
    // The map of the common conditions for every project, the hazard map
    // only where the project uses it.
    for (const Entry& e : framemenu::Menu())
        if (e.kind == Kind::Message && e.id == 0x801C && e.wParam == 3) {
            // Two kinds of entry share this message and wParam; lParam tells them apart. The
            // common one is enabled in both states, the other only when the last member of the
            // state is true.
            const bool common = e.lParam == framemenu::kCommonMapStage;
            EXPECT_EQ(framemenu::IsEnabled(e, {false, true, 0, false}), common);
            EXPECT_TRUE(framemenu::IsEnabled(e, {false, true, 0, true}));
        }
}

namespace {

// Fixture that answers the dialogs which would otherwise wait for a user. File dialogs are
// recorded in m_requests and answered from m_answer; modal dialogs are recorded in m_modal and
// driven by m_modalAct. With both left unset, whatever opens is cancelled.
class MenuTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // An empty m_answer means that the user cancelled; any other text is returned as the
        // chosen path. The request is stored first, so a cancelled dialog can be checked too.
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest& r, CString& chosen) {
            m_requests.push_back(r);
            chosen = m_answer;
            return m_answer.IsEmpty() ? IDCANCEL : IDOK;
        });
        // The runner takes the place of the modal loop. Without an act it ends the dialog itself,
        // so a command that opens one returns to the test.
        m_previousRunner = CDialog::SetRunner([this](CDialog& d) {
            m_modal.push_back(d.GetTemplateId());
            if (m_modalAct)
                m_modalAct(d);
            else
                d.EndDialog(IDCANCEL);
        });
    }
    void TearDown() override
    {
        // Both handlers capture this fixture, so the previous ones are put back while it still
        // exists and before the base class takes the application down.
        CDialog::SetRunner(m_previousRunner);
        SetFileDialogHandler(m_previousFiles);
        ShellTest::TearDown();
    }
    // Sends Ctrl and the key to the widget that holds the focus, press and release, within the
    // call. The ASSERT inside leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Press(QWidget* focus, Qt::Key key)
    {
        QMainWindow* window = m_frame->MainWindow();
        window->show();
        window->activateWindow();
        // Qt reports a focus widget only in an active window, and a test run may have no window
        // manager to activate one, so the window is made active explicitly.
        QApplication::setActiveWindow(window);
        focus->setFocus(Qt::OtherFocusReason);
        // The target is asked of Qt instead of using the argument, so the key goes where the focus
        // really went, for instance to a focus proxy.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(target, &release);
    }
    CString Title() const { return m_frame->GetWindowText(); }
    CPrmAnalyzeArray& Points() { return m_app->m_manageCore.m_Core.m_CoreLiquid.m_PrmAnalyzeArray; }
    // One analysis point, selected, and the common input the checks need.
    void AddSelectedPoint()
    {
        CCore& core = m_app->m_manageCore.m_Core;
        // The point is created for the project's current design standard, then selected by its
        // index; index 0 is right because the tests call this on a project without points.
        Points().AddNew(core.GetType());
        Points().SetSelAnalyze(0);
        core.m_CoreCommon.m_PrmQuake.gmw = 10.0;
    }

    FileDialogHandler m_previousFiles;
    CDialog::Runner m_previousRunner;
    // File dialogs asked for, in order. Tests clear it between steps when they count the requests
    // of a single command.
    std::vector<FileDialogRequest> m_requests;
    // Path the next file dialogs return; it stays in force until changed, and empty cancels.
    CString m_answer;
    // Template ids of the modal dialogs run, in order.
    std::vector<UINT> m_modal;
    // Drives a modal dialog in place of the user. It must bring the dialog to an end by itself,
    // since the runner then no longer cancels it.
    std::function<void(CDialog&)> m_modalAct;
};

} // namespace

// Sends the command of each row's menu line and checks what came up: a modal dialog, a modeless
// one in its slot, or a message box. The rows run in one session, so each has to leave the frame
// unlocked for the next.
TEST_F(MenuTest, EachLineReachesTheCommandItNames)
{
    Start();
    // Several commands need a selected point and valid common input; without them a row could end
    // in a different box from the one it names.
    AddSelectedPoint();
    ASSERT_EQ(m_app->m_manageCore.m_Core.GetType(), 8) << "the dialogs below are the H29 road standard's";
    ASSERT_TRUE(m_app->m_manageCore.m_Core.m_CoreCommon.IsCalcCommon());
    enum How { MODAL, MODELESS, BOX, FILE_DIALOG };
    struct Row
    {
        UINT message;
        How how;
        UINT idd = 0; // the dialog the command runs (modal) or shows (modeless)
        // Read for modeless rows only; SLOT_COUNT fills the place in the others.
        Slot slot = Slot::SLOT_COUNT;
        const char16_t* text = nullptr; // the start of the message box
    };
    const Row rows[] = {
        {0x8065, MODAL, 5000},
        {0x8066, MODAL, 5010},
        {0x8067, MODAL, 8075},
        {0x8068, MODAL, 5012},
        {0x8069, MODELESS, 5021, Slot::SLOT_COMMON_BACKGROUND},
        {0x806B, MODAL, 5179},
        {0x8047, BOX, 0, Slot::SLOT_COUNT, u"地図プログラム"},
        {0x80C9, MODELESS, 5007, Slot::SLOT_LIQUID_PLACE},
        {0x80CB, MODAL, 5016},
        {0x80CC, MODAL, 5361},
        {0x80CD, MODAL, 5362},
        {0x80D4, MODAL, 5364},
        {0x80D2, MODAL, 5366},
        {0x80D5, MODAL, 5194},
        {0x80CE, MODELESS, 8076, Slot::SLOT_LIQUID_RESULT},
        {0x80D0, MODELESS, 5171, Slot::SLOT_LIQUID_DE},
        {0x80D7, BOX, 0, Slot::SLOT_COUNT, u"選択中の設計基準"},
        {0x812D, MODELESS, 5045, Slot::SLOT_HAZARD_LEGEND},
        {0x812F, MODELESS, 5035, Slot::SLOT_HAZARD_ZONING},
        {0x8131, MODELESS, 5036, Slot::SLOT_HAZARD_TOPO},
        {0x8133, MODELESS, 5033, Slot::SLOT_HAZARD_POSSIBLE},
        {0x8135, MODELESS, 5029, Slot::SLOT_HAZARD_MESH},
        {0x8137, MODELESS, 5031, Slot::SLOT_HAZARD_GROUND},
        {0x813B, MODELESS, 5147, Slot::SLOT_HAZARD_TERRITORY},
        {0x8036, MODELESS, 5054, Slot::SLOT_LEGEND_SCALE},
        {0x8038, MODELESS, 5055, Slot::SLOT_LEGEND_PL},
        {0x801F, MODELESS, 5081, Slot::SLOT_PRINT_MAP_INFO},
        {0x8021, MODELESS, 5081, Slot::SLOT_PRINT_MAP_INFO},
        // On the section with nothing chosen the case's items come first.
        {0x8023, MODAL, 231},
        {0x801A, MODAL, 230},
        {0x81A5, MODAL, 132},
        {0x81AF, MODELESS, 6002, Slot::SLOT_EDIT_SHAPE},
        {0x81B6, BOX, 0, Slot::SLOT_COUNT, u"地形線がありません。"},
        {0x81B7, BOX, 0, Slot::SLOT_COUNT, u"設定可能な地層が存在しません。"},
        {0x81B8, MODELESS, 4003, Slot::SLOT_LOAD},
        {0x81C3, MODAL, 142},
        {0x81CC, MODELESS, 7051, Slot::SLOT_FL_AREA},
        {0x81CE, MODELESS, 7053, Slot::SLOT_FL_VALUE},
        {0x81C4, MODELESS, 5037, Slot::SLOT_ARC},
        {0x81D4, MODELESS, 156, Slot::SLOT_ANTEI0_CRACK},
        {0x81D2, MODAL, 7015},
        {0x81E0, MODELESS, 147, Slot::SLOT_ANTEI_ALL_MES},
        {0x81F5, MODELESS, 186, Slot::SLOT_MEASURE_MTD_SET},
        // The countermeasure dialogs but the list need a selected countermeasure.
        {0x81F7, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x81F9, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x81FB, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x81FD, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x81FF, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x8201, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x820D, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x820F, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x8211, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x8213, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
        {0x8215, BOX, 0, Slot::SLOT_COUNT, u"改良仕様が選択されていません。"},
    };
    CManageStage& stage = m_app->m_manageStage;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.message);
        // The records are emptied per row, because the checks below compare the whole list of
        // modal dialogs and read the first box.
        m_modal.clear();
        m_boxes.Clear();
        m_requests.clear();
        // 0x8023 is looked up with the extra argument 1, the other messages with 0.
        const UINT command = MenuCommandOf(row.message, row.message == 0x8023 ? 1 : 0);
        ASSERT_NE(command, 0u);
        Send(WM_COMMAND, command);
        switch (row.how) {
        case MODAL:
            // Comparing the whole vector also fails when a second dialog follows the expected one.
            // The runner has already cancelled the dialog, so nothing is left to close.
            EXPECT_EQ(m_modal, std::vector<UINT> {row.idd});
            break;
        case MODELESS: {
            CDialog* dlg = stage.GetSlot(row.slot);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->GetTemplateId(), row.idd);
            // An open modeless dialog holds the lock; the check after the switch then shows that
            // closing it gave the lock back.
            EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
            // Closed as Escape closes it.
            dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            // The slot is emptied by a posted message, so it is checked after the delivery.
            DispatchPostedMessages();
            EXPECT_EQ(stage.GetSlot(row.slot), nullptr);
            break;
        }
        case BOX:
            ASSERT_GE(m_boxes.Count(), 1);
            // The start of the text is enough to tell the boxes apart, and the rest of the wording
            // may change without breaking the row.
            EXPECT_TRUE(m_boxes.Entries()[0].text.ToQString().startsWith(QString::fromUtf16(row.text)))
                << m_boxes.Entries()[0].text.ToUtf8();
            EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0) << "nothing opened, the frame is not locked";
            break;
        case FILE_DIALOG:
            ASSERT_EQ(m_requests.size(), 1u);
            EXPECT_EQ(m_requests[0].defExt, CString(u"docx"));
            break;
        }
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    }

    // The settings commands run their dialogs too.
    const struct
    {
        UINT command;
        UINT idd;
    } settings[] = {{32784, 5012}, {32783, 5054}, {32789, 5055}, {32785, 5118}, {32786, 5120}, {32787, 5119},
        {32788, 5121}, {32817, 5200}, {32822, 5373}, {32823, 5374}, {32824, 8082}, {32781, 5048}, {32805, 9001},
        {32806, 9001}, {32810, 9009}, {32780, 3037}};
    // These commands are sent by their own ids, with no lookup of a menu line, and each must run
    // exactly one modal dialog.
    for (const auto& s : settings) {
        SCOPED_TRACE(s.command);
        m_modal.clear();
        Send(WM_COMMAND, s.command);
        EXPECT_EQ(m_modal, std::vector<UINT> {s.idd});
    }
}

namespace {

// A line's text as the README names it: without its access key, its dots
// and its keys; space runs as one space.
QString Plain(QString text)
{
    // The keys are cut off first, since they follow the dots and would hide them from endsWith.
    // "開く(&O)...\tCtrl+O" becomes "開く(&O)...", then "開く..." without the access key, and finally
    // "開く".
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text.simplified();
}

// Every line under the menu, submenus' titles included; the recent files
// stand for themselves.
void LinesOf(QMenu* menu, QStringList& out)
{
    // Emitted by hand because the menu is never shown here; whatever updates its lines on opening
    // gets its turn before they are read.
    Q_EMIT menu->aboutToShow();
    // Matches lines such as "&1 /path", whose texts depend on the user's files. The greyed line
    // shown when there are none has no such number and is listed like the rest.
    const QRegularExpression recent(QStringLiteral("^&\\d"));
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || recent.match(a->text()).hasMatch())
            continue;
        // A submenu's title is added before the lines below it, and the recursion goes down to any
        // depth.
        out << Plain(a->text());
        if (a->menu())
            LinesOf(a->menu(), out);
    }
}

} // namespace

// Compares the running program's menu with the README, so a line that is added or renamed fails
// here until the README names it. Lines that the README lists beyond the menu are not noticed.
TEST_F(MenuTest, TheReadmeListsEveryLineOfEachMenu)
{
    Start();
    QFile file(testsupport::DataDir() + QStringLiteral("/../../README.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype from = readme.indexOf(QStringLiteral("### Menus of the liquefaction tool"));
    ASSERT_GE(from, 0);
    // The section runs from its heading to the next line that starts with #. The search begins one
    // character on, past the start of the heading itself.
    const QString list = readme.mid(from, readme.indexOf(QStringLiteral("\n#"), from + 1) - from);
    // One item per menu, "- \"ファイル\": ...", its lines joined.
    std::map<QString, QString> items;
    for (const QString& item : list.split(QStringLiteral("\n- "))) {
        // simplified turns line breaks into single spaces, so a name wrapped in the README still
        // matches the menu's text, which Plain treats the same way.
        const QString text = item.simplified();
        // The key is the text between the first two quotes. The piece before the first item is the
        // heading and does not start with a quote, so it is left out.
        if (text.startsWith(QLatin1Char('"')))
            items[text.section(QLatin1Char('"'), 1, 1)] = text;
    }
    for (QAction* top : m_frame->MainWindow()->menuBar()->actions()) {
        ASSERT_NE(top->menu(), nullptr);
        const QString name = Plain(top->text());
        SCOPED_TRACE(name.toStdString());
        // Checked before items[name] is read, as that operator would add an empty entry for a
        // missing menu.
        ASSERT_EQ(items.count(name), 1u) << "no item for the menu";
        QStringList lines;
        LinesOf(top->menu(), lines);
        for (const QString& line : lines)
            EXPECT_TRUE(items[name].contains(line)) << line.toStdString();
    }
}

// Exports the active case through the menu and reads the file back. Two modal dialogs come in
// turn, the layers and then the export, and one act serves both.
TEST_F(MenuTest, TheFileMenusCadSaveWritesTheSectionsDrawing)
{
    Start();
    // Fills the active case with a small section, so that there is something to draw.
    smallcase::Build(*m_app->m_manageCore.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase());
    const QString path = m_dir.filePath(QStringLiteral("断面.dxf"));
    m_answer = CString(path);
    m_modalAct = [](CDialog& d) {
        testsupport::WindowDriver w(d);
        // Browse exists on the export dialog only. It opens the file dialog, which hands m_answer
        // back as the path, so it has to come before OK.
        if (d.GetTemplateId() == UINT(CCadExportDlg::IDD))
            w.Click(CCadFileDlg::IDC_BROWSE);
        w.Click(IDOK);
    };
    ASSERT_TRUE(Choose({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"保存"}));
    m_modalAct = nullptr;
    EXPECT_EQ(m_modal, (std::vector<UINT> {CCadLayerDlg::IDD, CCadExportDlg::IDD}));
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_FALSE(m_requests[0].open);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dxf = file.readAll();
    EXPECT_TRUE(dxf.contains("LWPOLYLINE"));
    EXPECT_TRUE(dxf.contains("STRATUM"));
    // Exporting changes nothing in the project, so the modified flag must stay clear.
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

// The link button has to do two things: store the chosen zone as OK would, and pass the request
// on. The act clicks neither OK nor Cancel, so the zone found in the core comes from the link
// alone.
TEST_F(MenuTest, TheCoordinateDialogsMapRequestAppliesTheZoneAndAsksForTheMapProgram)
{
    Start();
    m_modalAct = [](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Choose(CCmdCommonCoordDlg::IDC_ZONE, 8);
        w.Click(CCmdCommonCoordDlg::IDC_LINK);
    };
    m_boxes.Clear();
    ASSERT_TRUE(Choose({u"共通設定(&C)", u"座標系(&X)..."}));
    m_modalAct = nullptr;
    EXPECT_EQ(m_modal, std::vector<UINT> {5012});
    EXPECT_EQ(m_app->m_manageCore.m_Core.m_CoreCommon.m_PrmMap.m_nZone, 8);
    // The request reaches the map-program link (0x8047), here without its program.
    ASSERT_GE(m_boxes.Count(), 1);
    EXPECT_TRUE(m_boxes.Entries()[0].text.ToQString().startsWith(QStringLiteral("地図プログラム")))
        << m_boxes.Entries()[0].text.ToUtf8();
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
}

// One project's whole life in a single session. The steps build on each other: the file saved here
// is the one reopened at the end, and its single point shows that the content went through the
// file.
TEST_F(MenuTest, AProjectIsMadeSavedUnderANameAskedForAndOpenedAgain)
{
    Start();
    EXPECT_TRUE(Title().ToQString().startsWith(QStringLiteral("無題 - Tarvisco液状化対策ツール"))) << Title().ToUtf8();

    // A point added in the analysis-point dialog the menu opens.
    ASSERT_TRUE(Choose({u"液状化判定(&L)", u"解析地点(&P)..."}));
    CDialog* place = m_app->m_manageStage.GetSlot(Slot::SLOT_LIQUID_PLACE);
    ASSERT_NE(place, nullptr);
    testsupport::WindowDriver driver(*place);
    driver.Click(CCmdLiquidPlaceDlg::IDC_ADD);
    driver.Click(IDOK);
    DispatchPostedMessages();
    ASSERT_EQ(Points().GetSize(), 1);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
    EXPECT_TRUE(Title().ToQString().startsWith(QStringLiteral("無題 * - "))) << Title().ToUtf8();

    // Saved under a name the user gives.
    const QString path = m_dir.filePath(QStringLiteral("現場A.tvlq1"));
    // Taken by the save dialog as the user's choice, and set before the command because the
    // handler runs inside it.
    m_answer = CString(path);
    ASSERT_TRUE(Choose({u"ファイル(&F)", u"名前を付けて保存(&A)..."}));
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_FALSE(m_requests[0].open);
    EXPECT_EQ(m_requests[0].filter, CLiquidDoc::FileFilter());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
    EXPECT_TRUE(Title().ToQString().startsWith(QStringLiteral("現場A.tvlq1 - "))) << Title().ToUtf8();
    // It heads the recent files once the menu has followed.
    DispatchPostedMessages();
    QAction* file = Line({u"ファイル(&F)"});
    ASSERT_NE(file, nullptr);
    // Read after the posted messages, from an action looked up just now, since the update may have
    // replaced the lines of the menu.
    const QList<QAction*> lines = file->menu()->actions();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&path](QAction* a) {
        return a->text().startsWith(QStringLiteral("&1 ")) && a->text().endsWith(QStringLiteral("現場A.tvlq1"));
    }));

    // A new project asks to save the modified one; Cancel keeps it.
    m_app->GetDocument()->SetModifiedFlag(TRUE);
    // Queued before the command, because the question is asked and answered while Choose is still
    // running.
    m_boxes.QueueAnswer(IDCANCEL);
    ASSERT_TRUE(Choose({u"ファイル(&F)", u"新規作成(&N)\tCtrl+N"}));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"内容が変更されています。保存しますか？"));
    EXPECT_EQ(Points().GetSize(), 1);
    // No: the new project, named nowhere; the overwrite-save asks for a file.
    m_boxes.QueueAnswer(IDNO);
    ASSERT_TRUE(Choose({u"ファイル(&F)", u"新規作成(&N)\tCtrl+N"}));
    EXPECT_EQ(Points().GetSize(), 0);
    EXPECT_TRUE(m_app->GetProjectPath().IsEmpty());
    EXPECT_TRUE(Title().ToQString().startsWith(QStringLiteral("無題 - "))) << Title().ToUtf8();
    m_requests.clear();
    // The empty answer cancels the file dialog that the next save opens, so the test sees the
    // request without a file being written.
    m_answer = CString();
    // Set so that the save has something to store.
    m_app->GetDocument()->SetModifiedFlag(TRUE);
    Send(WM_COMMAND, 32832);
    EXPECT_EQ(m_requests.size(), 1u) << "the saved project is not overwritten by the new one";

    // Opened again: its point is there and the title names it.
    m_app->GetDocument()->SetModifiedFlag(FALSE);
    m_requests.clear();
    m_answer = CString(path);
    ASSERT_TRUE(Choose({u"ファイル(&F)", u"開く(&O)...\tCtrl+O"}));
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_TRUE(m_requests[0].open);
    EXPECT_EQ(m_requests[0].filter, CLiquidDoc::FileFilter());
    EXPECT_EQ(Points().GetSize(), 1);
    EXPECT_EQ(m_app->GetProjectPath(), CString(path));
    EXPECT_TRUE(Title().ToQString().startsWith(QStringLiteral("現場A.tvlq1 - "))) << Title().ToUtf8();
}

// Presses Ctrl with S, P, O and N in turn while the view has the focus. The order matters: S
// clears the modified flag, so N can later drop the point without a question.
TEST_F(MenuTest, TheKeysWorkWithTheFocusInTheView)
{
    Start();
    QWidget* view = CWidgetPeer::WidgetOf(m_app->GetView());
    ASSERT_NE(view, nullptr);
    const QString path = m_dir.filePath(QStringLiteral("keys.tvlq1"));
    // With a path already set, Ctrl+S has to write straight to it; the empty m_requests below
    // shows that no file dialog came up.
    m_app->SetProjectPath(CString(path));
    AddSelectedPoint();
    m_app->GetDocument()->SetModifiedFlag(TRUE);

    ASSERT_NO_FATAL_FAILURE(Press(view, Qt::Key_S));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
    EXPECT_TRUE(m_requests.empty());

    // Printing with nothing chosen offers the case's items before any
    // printer is asked for; cancelled, nothing prints.
    m_modal.clear();
    ASSERT_NO_FATAL_FAILURE(Press(view, Qt::Key_P));
    EXPECT_EQ(m_modal, std::vector<UINT> {231});
    EXPECT_EQ(m_boxes.Count(), 0);

    // m_answer is still empty, so the open dialog is cancelled and the project stays loaded for
    // the next key.
    ASSERT_NO_FATAL_FAILURE(Press(view, Qt::Key_O));
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_TRUE(m_requests[0].open);

    ASSERT_NO_FATAL_FAILURE(Press(view, Qt::Key_N));
    EXPECT_EQ(Points().GetSize(), 0);
}

// Checks the lock in three ways: the line in the menu bar, the update query for every command in
// the table, and a key. The lines must come back once the dialog has closed.
TEST_F(MenuTest, WhileTheBackgroundMapDialogIsOpenTheLinesAndKeysAreOff)
{
    Start();
    AddSelectedPoint();
    ASSERT_TRUE(Choose({u"共通設定(&C)", u"背景図(&B)..."}));
    CDialog* background = m_app->m_manageStage.GetSlot(Slot::SLOT_COMMON_BACKGROUND);
    ASSERT_NE(background, nullptr);
    QAction* locked = Line({u"共通設定(&C)", u"背景図(&B)..."});
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->isEnabled());
    const auto& menu = framemenu::Menu();
    for (size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].kind != Kind::Command && menu[i].kind != Kind::Message)
            continue;
        CCmdUI ui;
        ui.m_nID = framemenu::CommandId(i);
        // The frame has to answer the query itself; an unhandled one would leave ui as it was and
        // say nothing about the rule.
        ASSERT_TRUE(m_frame->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui)) << ui.m_nID;
        EXPECT_FALSE(ui.m_enabled) << QString::fromUtf16(menu[i].text).toStdString();
    }
    // The keys are off with them.
    ASSERT_NO_FATAL_FAILURE(Press(CWidgetPeer::WidgetOf(m_app->GetView()), Qt::Key_N));
    // Ctrl+N would have emptied the project, so the point still being there shows that the key did
    // nothing.
    EXPECT_EQ(Points().GetSize(), 1);

    background->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    DispatchPostedMessages();
    // Looked up again instead of reusing locked, as the menu may have been rebuilt and the old
    // action deleted.
    QAction* again = Line({u"共通設定(&C)", u"背景図(&B)..."});
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isEnabled());
}

// Two dialogs are nested here, the zoning dialog in the slot and the polygon editor it owns.
// Closing the inner one must not release the lock, which ends with the outer one's OK.
TEST_F(MenuTest, TheZoningLineDrawsAPolygonWithTheMapsClicksAndTheEditorKeepsTheLock)
{
    Start();
    ASSERT_TRUE(Choose({u"ハザードマップ(&H)", u"ゾーニング(&Z)..."}));
    CManageStage& stage = m_app->m_manageStage;
    auto* zoning = dynamic_cast<CCmdHazardZoningDlg*>(stage.GetSlot(Slot::SLOT_HAZARD_ZONING));
    ASSERT_NE(zoning, nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    testsupport::WindowDriver(*zoning).Click(CCmdHazardZoningDlg::IDC_ADD);
    ASSERT_NE(zoning->GetPolyDlg(), nullptr);
    // The plan map's clicks, a metre a pixel, through the controller.
    CDrawInfo di;
    // One pixel per unit on both axes, with y negative because pixels count downwards and the
    // map's y upwards.
    di._pxPerMmX = 1.0;
    di._pxPerMmY = -1.0;
    // Each click adds a corner; the three of them come back as the polygon's size after both
    // dialogs were confirmed.
    for (const CPoint& p : {CPoint(0, -100), CPoint(200, -100), CPoint(100, 100)})
        stage.LButtonDown(&di, 0, p);
    testsupport::WindowDriver(*zoning->GetPolyDlg()).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(zoning->GetPolyDlg(), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1) << "the editor's close leaves the zoning dialog's lock";

    testsupport::WindowDriver(*zoning).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_HAZARD_ZONING), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    const CCoreHazard& hazard = m_app->m_manageCore.m_Core.m_CoreHazard;
    ASSERT_EQ(hazard.m_PrmZoning.m_Polys.GetSize(), 1);
    EXPECT_EQ(hazard.m_PrmZoning.m_Polys.GetAt(0)->GetSize(), 3);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
}

// The FL line runs against the usual rule: it is off while the frame is free and on while the
// ground dialog holds the lock. The test follows one window through showing, showing again,
// closing by its own button and closing along with the dialog.
TEST_F(MenuTest, TheFLFigureLineShowsTheSelectedPointsWindowWhileTheGroundDialogIsOpen)
{
    Start();
    AddSelectedPoint();
    CPrmAnapack* point = Points().GetAt(0);
    point->Inspet().name() = CString(u"No.1");
    // A lambda, so that each check looks the line up afresh and none holds an action from before a
    // menu update.
    auto figureLine = [this] { return Line({u"液状化判定(&L)", u"FL分布図(&F)"}); };
    ASSERT_NE(figureLine(), nullptr);
    EXPECT_FALSE(figureLine()->isEnabled()) << "the figure windows serve the ground dialog";

    ASSERT_TRUE(Choose({u"ハザードマップ(&H)", u"地盤の設定(&G)..."}));
    CDialog* ground = m_app->m_manageStage.GetSlot(Slot::SLOT_HAZARD_GROUND);
    ASSERT_NE(ground, nullptr);
    // The ground dialog locks every other line.
    EXPECT_FALSE(Line({u"液状化判定(&L)", u"解析地点(&P)..."})->isEnabled());
    ASSERT_TRUE(Choose({u"液状化判定(&L)", u"FL分布図(&F)"}));
    // The point keeps the pointer to its window and null while there is none, which is how the
    // test sees it open and close.
    CWnd* figure = point->pFLresDlg();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->IsWindowVisible());
    EXPECT_EQ(CWidgetPeer::WidgetOf(figure)->windowTitle(), QStringLiteral("FL分布図"));
    CString name;
    figure->GetDlgItem(5016)->GetWindowText(name);
    EXPECT_EQ(name, CString(u"No.1"));
    // A second choice brings up the same window.
    ASSERT_TRUE(Choose({u"液状化判定(&L)", u"FL分布図(&F)"}));
    // The same pointer shows that no second window was made for the point.
    EXPECT_EQ(point->pFLresDlg(), figure);

    // "閉じる" tells the frame, which closes the point's window.
    testsupport::WindowDriver(*figure).Click(IDCANCEL);
    // The window is closed through a posted message; after this line figure must not be used any
    // more.
    DispatchPostedMessages();
    EXPECT_EQ(point->pFLresDlg(), nullptr);
    EXPECT_EQ(m_app->m_manageStage.GetSlot(Slot::SLOT_HAZARD_GROUND), ground) << "the ground dialog stays";

    // A window still open goes with the ground dialog.
    ASSERT_TRUE(Choose({u"液状化判定(&L)", u"FL分布図(&F)"}));
    ASSERT_NE(point->pFLresDlg(), nullptr);
    // The window was left open on purpose: closing the ground dialog has to clear the point's
    // pointer as well, although nobody pressed the window's own button.
    testsupport::WindowDriver(*ground).Click(IDCANCEL);
    DispatchPostedMessages();
    EXPECT_EQ(point->pFLresDlg(), nullptr);
    EXPECT_FALSE(figureLine()->isEnabled());
    EXPECT_TRUE(Line({u"液状化判定(&L)", u"解析地点(&P)..."})->isEnabled());
}
