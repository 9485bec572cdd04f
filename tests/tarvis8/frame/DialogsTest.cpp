/*
 * Checks the dialogs, the splash window and the command update rules, first as plain objects and
 * then inside a started shell. The plain tests call the dialogs' methods directly and open no
 * window. The shell tests call Start(), put a lambda into m_script and trigger a command; the
 * lambda gets the dialog while it is open, drives it, and copies what it reads into locals that
 * are asserted once the command has returned. m_script, m_modal and m_boxes keep their contents
 * between steps, so a test with several openings replaces or clears them in between. The
 * remembered dialog height and the splash switch are shared beyond one dialog, so the tests that
 * change them set them back at the end.
 */
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/input/InputNewDataDlg.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "dialogs/input/ShowGridDlg.h"
#include "dialogs/shell/AboutDlg.h"
#include "dialogs/shell/BarStyleDlg.h"
#include "dialogs/shell/CaseReplacementDlg.h"
#include "dialogs/shell/NewCaseDlg.h"
#include "dialogs/shell/SplashWnd.h"
#include "frame/UpdateRules.h"
#include "framework/FileDialog.h"
#include "outside/arninput/CadSetting.h"
#include "framework/ui/WidgetPeer.h"
#include "view/ARNwinView.h"

#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>

// The mode follows from how the dialog is set up: no case given to Init means a new one, a case
// given means changing it, and the same with m_bCopyMode set means copying it. The mode decides
// whether the given case's own name counts as taken.
TEST(NewCaseDlgTest, NameRulesInTheThreeModes)
{
    arn::CCase a;
    a.SetCaseName(CString(u"A"));
    arn::CCase b;
    b.SetCaseName(CString(u"B"));
    const CCasePtrArray cases {&a, &b};
    // The message quotes the clashing name, so this text fits only a clash with B.
    const CString used(u"”B” はすでに使われています。\n違うケース名を入力してください");

    CNewCaseDlg fresh;
    fresh.Init(nullptr, &cases, nullptr);
    // With two cases in the list the proposed name ends in 2.
    EXPECT_EQ(fresh.m_strName, CString(u"ケース2"));
    // After the name come the terrain choice, the slip surface choice and the repeated arc flag;
    // the messages further down show which argument each rule reads. Valid choices are passed here
    // so that only the name can be refused.
    EXPECT_EQ(fresh.Check(CString(), 0, 0, false), CString(u"ケース名は必ず入力してください。"));
    EXPECT_EQ(fresh.Check(CString(u"B"), 0, 0, false), used);
    EXPECT_TRUE(fresh.Check(CString(u"C"), 0, 0, false).IsEmpty());

    CNewCaseDlg change;
    change.Init(nullptr, &cases, &b);
    EXPECT_TRUE(change.Check(CString(u"B"), 0, 0, false).IsEmpty()); // its own name
    EXPECT_FALSE(change.Check(CString(u"A"), 0, 0, false).IsEmpty());

    CNewCaseDlg copy;
    copy.Init(nullptr, &cases, &b);
    copy.m_bCopyMode = 1;
    EXPECT_EQ(copy.Check(CString(u"B"), 0, 0, false), used); // even the source's name

    // From here the name is valid, so the message comes from the choices: a terrain of -1 means
    // none is selected.
    EXPECT_EQ(fresh.Check(CString(u"C"), -1, 0, false), CString(u"地形を選択してください。"));
    // For the slip surface "nothing selected" is -2, because -1 is itself a valid choice, accepted
    // below when the last argument is false and refused when it is true.
    EXPECT_EQ(fresh.Check(CString(u"C"), 0, -2, false), CString(u"すべり面を選択してください。"));
    EXPECT_EQ(fresh.Check(CString(u"C"), 0, -1, true),
        CString(u"繰り返し円弧計算では、任意抑止力要素を含めることはできません。"));
    EXPECT_TRUE(fresh.Check(CString(u"C"), 0, -1, false).IsEmpty());

    // Up to 40 characters, whatever their bytes; a case keeps its own
    // longer name.
    const CString forty(QString(40, QChar(u'湛'))), fortyOne(QString(41, QChar(u'湛')));
    EXPECT_TRUE(fresh.Check(forty, 0, 0, false).IsEmpty());
    EXPECT_EQ(fresh.Check(fortyOne, 0, 0, false), CString(u"ケース名は40文字以内で入力してください。"));
    arn::CCase longName;
    longName.SetCaseName(fortyOne);
    const CCasePtrArray withLong {&a, &longName};
    CNewCaseDlg keep;
    keep.Init(nullptr, &withLong, &longName);
    EXPECT_TRUE(keep.Check(fortyOne, 0, 0, false).IsEmpty());
}

TEST(NewCaseDlgTest, TerrainChoicesCarryTheirShapeIndex)
{
    arn::CConditionList cl(true);
    // A single point is not enough for a terrain to be offered, but the shape still takes index 0.
    // The usable one therefore carries index 1 although it is the first choice in the list; code
    // that used the list position as the shape index would pick the wrong terrain.
    cl.CreateShape(0, CString(u"未完"))->Add(0.0, 0.0);
    arn::CShape* t = cl.CreateShape(0, CString(u"地形"));
    t->Add(0.0, 0.0);
    t->Add(1.0, 1.0);
    CNewCaseDlg dlg;
    dlg.Init(&cl, nullptr, nullptr);
    EXPECT_EQ(dlg.TerrainChoices(), std::vector<int>({1}));
}

TEST(CaseReplacementDlgTest, MovingDownAndUpIsNoChange)
{
    arn::CCase a, b, c;
    a.SetCaseName(CString(u"A"));
    b.SetCaseName(CString(u"B"));
    c.SetCaseName(CString(u"C"));
    // One repeat case among ordinary ones: it changes places with them like the others.
    c.m_bRepeat = 1;
    const CCasePtrArray cases {&a, &b, &c};
    CCaseReplacementDlg dlg;
    dlg.Init(&cases, nullptr);
    // Rows count from 1. Moving row 1 down gives B, A, C, and moving row 2 up gives A, B, C again,
    // so Finish compares the resulting order, not whether something was moved, and answers
    // IDCANCEL.
    dlg.MoveDown(1);
    dlg.MoveUp(2);
    EXPECT_EQ(dlg.Finish(1), IDCANCEL);
    // A, B, C becomes A, C, B here and C, A, B with the next move.
    dlg.MoveUp(3); // C above B
    dlg.MoveUp(2); // C on top
    EXPECT_EQ(dlg.GetNames(), std::vector<CString>({CString(u"C"), CString(u"A"), CString(u"B")}));
    EXPECT_EQ(dlg.Finish(1), IDOK);
    // Indexed by the old position, with the new position as the value: A goes from 0 to 1, B from
    // 1 to 2 and C from 2 to 0. Read the other way round, as old positions in the new order, it
    // would be 2, 0, 1.
    EXPECT_EQ(dlg.GetNewPositions(), std::vector<int>({1, 2, 0}));
    EXPECT_EQ(dlg.GetSelectedRow(), 1);
}

TEST(CaseReplacementDlgTest, InformationOfACase)
{
    arn::CConditionList cl(true);
    cl.CreateShape(0, CString(u"地形"));
    arn::CCase c;
    c.SetCaseName(CString(u"A"));
    // Only a terrain is made active, so the texts after it are those for a case without a chosen
    // slip surface, water level or load.
    c.SetActive(0, 0);
    const CCasePtrArray cases {&c};
    CCaseReplacementDlg dlg;
    dlg.Init(&cases, &cl);
    EXPECT_EQ(dlg.InfoTexts(1),
        std::vector<CString>(
            {CString(u"A"), CString(u"地形"), CString(u"(繰返し円弧)"), CString(u"(水位なし)"), CString(u"なし")}));
    // The loads the case considers that the section holds.
    c.SetActiveKaju({0, 1, 2});
    // The case considers loads 0, 1 and 2 but the section gets only two, so index 2 is not counted
    // and the text says 2. The dialog is not set up again in between: InfoTexts reads the case and
    // the section at the time of the call.
    cl.CreateShape(4, CString(u"荷重1"));
    cl.CreateShape(4, CString(u"荷重2"));
    EXPECT_EQ(dlg.InfoTexts(1)[4], CString(u"考慮(2)"));
}

TEST(BarStyleDlgTest, WordsToChecksAndBack)
{
    // A docking bar with only 0x800 opens on "標準".
    EXPECT_FALSE(CBarStyleDlg::FromWords(0, 0, 0x800).cbCustom);
    // The words come in the order fixed, toolbar, control bar. Toolbar 0x300 gives flat and
    // gripper without close, and control bar 0x700 adds close, so 0x400 is the close bit; 0x800 is
    // the maximise bit that stays unset here.
    CBarStyleDlg::Checks c = CBarStyleDlg::FromWords(0x2, 0x300, 0x700);
    EXPECT_TRUE(c.tbCustom && c.tbFlat && c.tbGripper && !c.tbClose && c.fixed);
    EXPECT_TRUE(c.cbCustom && c.cbFlat && c.cbGripper && c.cbClose && !c.cbMaximise);
    // The starting words differ from the expected results, so each of the three has to be written
    // by Apply.
    DWORD fixed = 0x2, toolbar = 0xF00, control = 0x300;
    c.tbCustom = false; // "標準" clears every bit
    c.fixed = false;
    c.cbMaximise = true;
    // The control bar has all four checks now, 0x700 plus 0x800, which makes 0xF00. The fixed word
    // goes from 0x2 to 0x4: the old bit is replaced, not joined by the new one. The toolbar's flat
    // and gripper checks are still set, yet its word becomes 0 because the custom check is off.
    CBarStyleDlg::Apply(c, fixed, toolbar, control);
    EXPECT_EQ(toolbar, 0u);
    EXPECT_EQ(fixed, 0x4u);
    EXPECT_EQ(control, 0xF00u);
}

TEST(AboutDlgTest, AnimationFrames)
{
    // The box opens on frame 1, not 0, so the first round runs 1 to 4 and frame 0 is first seen
    // after the wrap. The cycle has five frames.
    int frame = 1;
    std::vector<int> shown {frame};
    for (int i = 0; i < 5; ++i)
        shown.push_back(frame = CAboutDlg::NextFrame(frame));
    EXPECT_EQ(shown, std::vector<int>({1, 2, 3, 4, 0, 1}));
}

TEST(UpdateRulesTest, RulesForTheCaseState)
{
    using updaterules::Context;
    using updaterules::Evaluate;
    using updaterules::State;
    // One expectation: the command, the state it is asked in, and whether it is then enabled.
    struct Row
    {
        UINT id;
        Context c;
        bool enabled;
    };
    // The contexts are built by copying, so each derived one differs from its base in a single
    // flag: simple from the input screen, and repeat, busy and recognised from the ordinary view.
    // A changed result between two rows can then be traced to that flag.
    Context input;
    input.hasView = input.isInput = true;
    Context ordinary;
    ordinary.hasView = true;
    Context repeat = ordinary;
    repeat.repeat = true;
    Context simple = input;
    simple.simple = true;
    Context busy = ordinary;
    busy.countermeasure = true;
    Context recognised = ordinary;
    recognised.strataRecognised = true;
    for (const Row& r : {
             Row {57600, Context(), false},
             Row {57600, input, true},
             Row {57600, simple, false},
             Row {57600, busy, false},
             Row {33084, input, false},
             Row {33084, ordinary, true},
             Row {32859, input, true},
             Row {32859, ordinary, false},
             Row {32859, simple, false},
             Row {32930, simple, true},
             Row {32934, ordinary, true}, // input-screen and repeat marks both unset
             Row {32934, input, false},
             Row {32934, repeat, false},
             Row {33066, ordinary, false},
             Row {33066, recognised, true},
             Row {33093, recognised, true},
             Row {33023, simple, false},
             Row {33023, Context(), true},
             Row {32858, input, true},
         }) {
        // A new State for each row, so that a result left by the row before cannot pass for this
        // one's.
        State s;
        // The return value says whether there is a rule for the id at all; enabled only has a
        // meaning when it is true.
        ASSERT_TRUE(Evaluate(r.id, r.c, s)) << r.id;
        EXPECT_EQ(s.enabled, r.enabled) << r.id;
    }
    State s;
    // An id without a rule is reported as false, which leaves the decision to the caller.
    EXPECT_FALSE(Evaluate(12345, input, s));
    Context mouse = input;
    mouse.mouseInput = true;
    ASSERT_TRUE(Evaluate(32905, mouse, s));
    EXPECT_EQ(s.check, 1);
    ASSERT_TRUE(Evaluate(32905, Context(), s));
    EXPECT_FALSE(s.enabled);
    // Outside the input screen the mode is there only while a repeated-arc
    // setting waits for its points by mouse.
    Context range = ordinary;
    // Mouse input alone neither enables nor checks the command here, though the same flag checks
    // it on the input screen. Adding repeatInput below turns both on.
    range.mouseInput = true;
    ASSERT_TRUE(Evaluate(32905, range, s));
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.check, 0);
    range.repeatInput = true;
    ASSERT_TRUE(Evaluate(32905, range, s));
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.check, 1);
}

TEST_F(ShellTest, SimpleModeKeepsShapeCommandsDisabled)
{
    Start();
    m_app->SetRunMode(1);
    CCmdUI ui;
    ui.m_nID = 32859;
    // The true result means that the update request was answered, not that the command is
    // available; that is in m_enabled.
    ASSERT_TRUE(m_frame->OnCmdMsg(32859, CN_UPDATE_COMMAND_UI, &ui));
    EXPECT_FALSE(ui.m_enabled);
    // A command nobody carries is disabled too.
    CCmdUI none;
    none.m_nID = 39999;
    ASSERT_TRUE(m_frame->OnCmdMsg(39999, CN_UPDATE_COMMAND_UI, &none));
    EXPECT_FALSE(none.m_enabled);
}

TEST_F(ShellTest, SplashShowsWhileTheFrameIsMadeAndAPressHidesIt)
{
    // The switch has to be on before the show call, and it is turned off again at the end so that
    // later tests start without a splash.
    CSplashWnd::EnableSplashScreen(TRUE);
    CSplashWnd::ShowSplashScreen(nullptr);
    ASSERT_TRUE(CSplashWnd::IsShown());
    MSG key {};
    key.message = WM_KEYDOWN;
    MSG move {};
    move.message = WM_MOUSEMOVE;
    // A true result means the message was used up. A mouse move passes through, the first key
    // press hides the splash and is swallowed, and the same key passes through once the splash is
    // gone.
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&move));
    EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(&key));
    EXPECT_FALSE(CSplashWnd::IsShown());
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&key));
    // The main frame shows it and hides it again when it is made.
    Start();
    EXPECT_FALSE(CSplashWnd::IsShown());
    CSplashWnd::EnableSplashScreen(FALSE);
}

TEST_F(ShellTest, AboutBoxShowsVersionAndAddOns)
{
    Start();
    CString version;
    CString addOns;
    int frame = -1;
    // Everything is read before EndDialog, since the dialog is not available to the test after the
    // command returns. The cast to CAboutDlg relies on the About command opening no other dialog
    // first.
    m_script = [&](CDialog& d) {
        d.GetDlgItemText(CAboutDlg::IDC_VERSION, version);
        d.GetDlgItemText(CAboutDlg::IDC_ADDONS, addOns);
        frame = static_cast<CAboutDlg&>(d).GetFrame();
        d.EndDialog(IDOK);
    };
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_APP_ABOUT, 0);
    EXPECT_EQ(version, CString(u"Version 8.01"));
    EXPECT_EQ(addOns, CString(u"湛水地すべり緊急対応\n浸透流解析\n変形解析\nアンカー照査\n"));
    EXPECT_EQ(frame, 1);
}

TEST_F(ShellTest, TheManualCommandWithoutTheManualSaysSo)
{
    Start();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_HELP_MANUAL, 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    // Only the start and the end of the text are compared, because the folder in between depends
    // on where the program runs.
    const QString text = m_boxes.LastText().ToQString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("取り扱い説明書のファイルが見つかりません。\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("SystemData/manual.pdf"))) << text.toStdString();
}

TEST_F(ShellTest, EnterInTheNameFieldMovesTheFocus)
{
    Start();
    AddShapes();
    int result = -1;
    bool focusMoved = false;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Focus(CNewCaseDlg::IDC_NAME);
        driver.Key(CNewCaseDlg::IDC_NAME, Qt::Key_Return);
        // The modal result stays negative while a dialog is open, so -1 after the key shows that
        // Enter did not act as OK.
        result = d.GetModalResult();
        focusMoved = !driver.Control(CNewCaseDlg::IDC_NAME)->hasFocus();
        // The key is expected to leave the dialog open, so the script has to end it or CreateCase
        // would not return.
        d.EndDialog(IDCANCEL);
    };
    m_app->CreateCase();
    EXPECT_EQ(result, -1); // still open
    EXPECT_TRUE(focusMoved);
}

// A case name keeps every character however it came into the field: typed
// key by key, or committed whole by an input method.
TEST_F(ShellTest, ANewCaseNameTypedOrComposedIsKeptWhole)
{
    Start();
    AddShapes();
    const QString name = QStringLiteral("B-1湛水");
    for (bool composed : {false, true}) {
        m_script = [&](CDialog& d) {
            testsupport::WindowDriver driver(d);
            auto* edit = qobject_cast<QLineEdit*>(driver.Control(CNewCaseDlg::IDC_NAME));
            ASSERT_NE(edit, nullptr);
            // The field opens with a proposed name, which would otherwise stay in front of the new
            // text.
            edit->clear();
            if (composed) {
                driver.Focus(CNewCaseDlg::IDC_NAME);
                // The preedit text shares nothing with the final name, so any of it left in the
                // field after the commit shows up in the comparison.
                QInputMethodEvent preedit(QStringLiteral("みず"), {});
                QCoreApplication::sendEvent(edit, &preedit);
                QInputMethodEvent commit;
                commit.setCommitString(name);
                QCoreApplication::sendEvent(edit, &commit);
            } else {
                driver.Type(CNewCaseDlg::IDC_NAME, name);
            }
            EXPECT_EQ(edit->text(), name) << composed;
            driver.Choose(1000, 0);
            driver.Choose(1001, 1);
            driver.Focus(IDOK);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            // If OK was refused the dialog is still open. Cancelling it lets CreateCase return
            // null, and the assertion then prints the message of the refusal instead of the test
            // hanging.
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        arn::CCase* c = m_app->CreateCase();
        ASSERT_NE(c, nullptr) << composed << m_boxes.LastText().ToQString().toStdString();
        EXPECT_EQ(c->GetCaseName().ToQString(), name) << composed;
        // The next round makes a case of the same name.
        c->SetCaseName(CString(composed ? u"x2" : u"x1"));
    }
    m_script = nullptr;
}

TEST_F(ShellTest, NewCaseDialogGrowsOnlyTallerAndReopensAtItsHeight)
{
    Start();
    AddShapes();
    // Zero stands for no remembered height, so the dialog opens at its own size whatever earlier
    // tests left behind.
    CNewCaseDlg::RememberedHeight() = 0;
    int firstWidth = 0, firstHeight = 0, okMoved = 0, gridGrew = 0, widthAfter = 0, reopened = 0, initial = 0;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        QWidget* window = driver.Window();
        firstWidth = window->width();
        firstHeight = window->height();
        CRect rect;
        d.GetWindowRect(&rect);
        // Two measures of the same window are kept: firstHeight is Qt's height without the frame,
        // while this one comes from GetWindowRect, the measure in which the height is remembered.
        initial = rect.Height();
        const int okTop = driver.Control(IDOK)->y();
        const int gridHeight = driver.Control(CNewCaseDlg::IDC_LOADS)->height();
        // Asks for 100 more in width and 80 more in height. Only the 80 may take effect, and it
        // shows twice: the OK button moves down by it and the load grid grows by it.
        driver.Resize(window->width() + 100, firstHeight + 80);
        okMoved = driver.Control(IDOK)->y() - okTop;
        gridGrew = driver.Control(CNewCaseDlg::IDC_LOADS)->height() - gridHeight;
        widthAfter = window->width();
        // A complete and valid input, so that OK is accepted and the dialog closes through its
        // normal path.
        d.SetDlgItemText(CNewCaseDlg::IDC_NAME, CString(u"高い"));
        static_cast<CComboBox*>(d.GetDlgItem(CNewCaseDlg::IDC_TERRAIN))->SetCurSel(0);
        static_cast<CComboBox*>(d.GetDlgItem(CNewCaseDlg::IDC_SLIP))->SetCurSel(1);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    ASSERT_NE(m_app->CreateCase(), nullptr);
    EXPECT_EQ(okMoved, 80);
    EXPECT_EQ(gridGrew, 80);
    EXPECT_EQ(widthAfter, firstWidth); // only taller
    EXPECT_EQ(CNewCaseDlg::RememberedHeight(), initial + 80);
    QRect okAgain, inside;
    QStringList clipped;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        reopened = driver.Window()->height();
        okAgain = driver.Control(IDOK)->geometry();
        inside = driver.Window()->rect();
        // Also looks for texts cut off in the restored layout, which the height alone would not
        // reveal.
        clipped = testsupport::ClippedTexts(driver.Window());
        d.EndDialog(IDCANCEL);
    };
    m_app->CreateCase();
    // The same height, give or take the window frame the platform adds.
    EXPECT_GE(reopened, firstHeight + 80);
    EXPECT_LE(reopened, initial + 80);
    EXPECT_TRUE(inside.contains(okAgain))
        << "OK at " << okAgain.y() << "+" << okAgain.height() << " in " << inside.height();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
    CNewCaseDlg::RememberedHeight() = 0;
}

TEST_F(ShellTest, NewCaseDialogKeepsItsHeightWhenOpenedAgainUnresized)
{
    Start();
    AddShapes();
    CNewCaseDlg::RememberedHeight() = 0;
    // What the dialog reads of itself before it is shown must be the same
    // kind of size it reads once shown with its frame, or each opening adds
    // the frame to the height it restores.
    std::vector<int> heights;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        heights.push_back(driver.Window()->height());
        // Each round makes a case, and a used name is refused, so the name carries the number of
        // the opening: 高さ1, 高さ2, 高さ3.
        CString name;
        name.Format(u"高さ%d", int(heights.size()));
        d.SetDlgItemText(CNewCaseDlg::IDC_NAME, name);
        static_cast<CComboBox*>(d.GetDlgItem(CNewCaseDlg::IDC_TERRAIN))->SetCurSel(0);
        static_cast<CComboBox*>(d.GetDlgItem(CNewCaseDlg::IDC_SLIP))->SetCurSel(1);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    // The second opening is the first to restore a height, and the third shows whether a
    // difference adds up from one opening to the next.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(m_app->CreateCase(), nullptr);
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_EQ(heights[1], heights[0]);
    EXPECT_EQ(heights[2], heights[0]);
    CNewCaseDlg::RememberedHeight() = 0;
}

TEST_F(ShellTest, NewSiteAsksForTheSiteSettings)
{
    Start();
    using Dlg = CInputNewDataDlg;
    // Cancel keeps the empty site, unmodified.
    m_modal.clear();
    m_app->OnSiteNew();
    ASSERT_EQ(m_modal.size(), 1u);
    EXPECT_EQ(m_modal.front(), UINT(Dlg::IDD));
    EXPECT_FALSE(SiteState().bGenbaModified);

    CString xWidth, widthWithBlank, refused;
    // Each flag starts as the opposite of what is expected, so the test fails if the script never
    // runs.
    bool directionWhileAuto = true, directionWhileManual = false, stillOpen = false;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // The direction buttons can be used only in manual mode, so the order matters: switch to
        // manual first, then choose the direction.
        directionWhileAuto = driver.Control(Dlg::IDC_RIGHT_UP)->isEnabled();
        driver.Click(Dlg::IDC_MANUAL);
        directionWhileManual = driver.Control(Dlg::IDC_LEFT_UP)->isEnabled();
        driver.Click(Dlg::IDC_LEFT_UP);
        d.SetDlgItemText(Dlg::IDC_SITE, CString(u"北斜面"));
        // The X values are entered in reverse. The width is still 200.0, and the stored range is
        // put in order, with 0 as the minimum and 200 as the maximum.
        d.SetDlgItemText(Dlg::IDC_X1, CString(u"200"));
        d.SetDlgItemText(Dlg::IDC_X2, CString(u"0"));
        d.GetDlgItemText(Dlg::IDC_X_WIDTH, xWidth);
        // One Y value blank: refused, and the input stays.
        d.SetDlgItemText(Dlg::IDC_Y1, CString(u"0"));
        d.SetDlgItemText(Dlg::IDC_Y2, CString());
        d.SendMessage(WM_COMMAND, IDOK, 0);
        stillOpen = d.GetModalResult() < 0;
        refused = m_boxes.LastText();
        CString x1;
        d.GetDlgItemText(Dlg::IDC_X1, x1);
        // The field shows 200.0 where 200 was set: the refused OK keeps the value but in its
        // formatted form.
        stillOpen = stillOpen && x1 == CString(u"200.0");
        d.SetDlgItemText(Dlg::IDC_Y2, CString(u"50"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_app->OnSiteNew();
    EXPECT_FALSE(directionWhileAuto);
    EXPECT_TRUE(directionWhileManual);
    EXPECT_EQ(xWidth, CString(u"200.0"));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(refused, CString(u"座標範囲を入力してください"));
    EXPECT_EQ(Cl().m_xMin, 0.0);
    EXPECT_EQ(Cl().m_xMax, 200.0);
    EXPECT_EQ(Cl().m_siteName, CString(u"北斜面"));
    EXPECT_EQ(Cl().GetNorimenProperty(), 2);
    EXPECT_EQ(Cl().m_rightUpper, 0);
    EXPECT_TRUE(SiteState().bGenbaModified);

    // Only the direction changed: OK, but the site is not marked modified.
    SetGenbaModified(FALSE);
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver(d).Click(Dlg::IDC_RIGHT_UP);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_SITE_SETTINGS, 0);
    EXPECT_EQ(Cl().GetNorimenProperty(), 1);
    EXPECT_EQ(Cl().m_rightUpper, 1);
    EXPECT_FALSE(SiteState().bGenbaModified);
}

TEST_F(ShellTest, EscapeCancelsTheCaseOrderAndEnterMovesOn)
{
    Start();
    AddShapes();
    ASSERT_NE(NewCase(CString(u"A"), 0, 1, 1), nullptr);
    ASSERT_NE(NewCase(CString(u"B"), 0, 2, 0), nullptr);
    int afterEnter = 0, afterEscape = 0;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        // The keys go to the OK button itself, where Enter would normally press it.
        w.Key(IDOK, Qt::Key_Return);
        afterEnter = d.GetModalResult();
        w.Key(IDOK, Qt::Key_Escape);
        afterEscape = d.GetModalResult();
        // Reached with an open dialog only if Escape did nothing. Both results are already stored,
        // so ending it here just lets the test fail instead of hanging.
        if (d.GetModalResult() < 0)
            d.EndDialog(IDOK);
    };
    m_frame->OnReorderCases();
    m_script = nullptr;
    EXPECT_EQ(afterEnter, -1) << "Enter on OK moves on, as the grid's owner wants";
    EXPECT_EQ(afterEscape, IDCANCEL);
}

TEST_F(ShellTest, CaseOrderPreviewShowsTheSiteGrid)
{
    Start();
    AddShapes();
    ASSERT_NE(NewCase(CString(u"A"), 0, 1, 1), nullptr);
    ASSERT_NE(NewCase(CString(u"B"), 0, 2, 0), nullptr);
    QImage picture;
    // Opens the case order dialog with the given grid mode and returns the number of pixels in its
    // preview that have exactly the grid's grey. Without a preview label the picture is empty and
    // the count is 0, which the second expectation below rejects.
    auto preview = [&](int gridMode) {
        Cl().m_gridMode = gridMode;
        m_script = [&](CDialog& d) {
            const auto* label
                = qobject_cast<QLabel*>(testsupport::WindowDriver(d).Control(CCaseReplacementDlg::IDC_PREVIEW));
            picture = label ? label->pixmap().toImage() : QImage();
            d.EndDialog(IDCANCEL);
        };
        m_frame->OnReorderCases();
        m_script = nullptr;
        int grey = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                grey += picture.pixelColor(x, y) == QColor(200, 200, 200) ? 1 : 0;
        return grey;
    };
    EXPECT_EQ(preview(0), 0);
    // A lower bound, not an exact count, since the number of grid pixels depends on the size of
    // the preview.
    EXPECT_GT(preview(2), 100);
    // With VELKO_GRAB_DIR set the preview is kept as a picture.
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("case-order-preview.png")));
}

TEST_F(ShellTest, TheEditedShapeIsMarkedWhileTheInputWindowIsShown)
{
    Start();
    QWidget* dock = m_frame->GetInputWnd().Dock();
    ASSERT_NE(dock, nullptr);
    // Shown, hidden and shown again, so the mark has to come back as well as go away.
    for (bool shown : {true, false, true}) {
        dock->setVisible(shown);
        ASSERT_EQ(dock->isVisible(), shown);
        CCmdUI ui;
        ui.m_nID = 32782;
        // The mark follows the window when this command's state is asked for, so the request has
        // to come before the mark is read.
        ASSERT_TRUE(m_frame->OnCmdMsg(32782, CN_UPDATE_COMMAND_UI, &ui));
        EXPECT_EQ(Cl().IsHilight(), shown);
    }
}

namespace {

// Counts the paints of a widget.
class DialogsTestPaints : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison adds 1 for a paint event and 0 for others.
        count += e->type() == QEvent::Paint;
        // False passes the event on; true would stop the widget from being painted at all.
        return false;
    }
};

} // namespace

TEST_F(ShellTest, GridSettingsAreKeptAndEveryViewRedraws)
{
    Start();
    AddShapes();
    using Dlg = CShowGridDlg;
    CCmdUI ui;
    ui.m_nID = 32865;
    m_frame->OnCmdMsg(32865, CN_UPDATE_COMMAND_UI, &ui);
    EXPECT_TRUE(ui.m_enabled);
    Cl().m_xMin = 0;
    Cl().m_xMax = 50;
    Cl().m_yMin = 0;
    Cl().m_yMax = 20;
    CARNwinView* view = m_frame->GetActiveCaseView();
    ASSERT_NE(view, nullptr);
    QWidget* viewWidget = CWidgetPeer::WidgetOf(view);
    ASSERT_NE(viewWidget, nullptr);
    DialogsTestPaints paints;
    viewWidget->installEventFilter(&paints);
    // Runs the grid command with a script and expects exactly one dialog, the grid one, and at
    // least one repaint of the view, whether the script ends in OK or Cancel.
    auto run = [&](const std::function<void(CDialog&)>& script) {
        m_script = script;
        // Repaints still waiting from earlier steps are delivered before the counter is set to 0,
        // so they are not counted for this command. The second call after the command delivers the
        // repaints it only queued.
        QCoreApplication::processEvents();
        paints.count = 0;
        m_modal.clear();
        m_frame->SendMessage(WM_COMMAND, 32865, 0);
        QCoreApplication::processEvents();
        m_script = nullptr;
        EXPECT_EQ(m_modal, std::vector<UINT>({UINT(Dlg::IDD)}));
        EXPECT_GT(paints.count, 0);
    };

    // Grid X 10: kept, the site modified, the views drawn again.
    SetGenbaModified(FALSE);
    QStringList clipped;
    run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        clipped = testsupport::ClippedTexts(driver.Window());
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            driver.Window()->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("showgrid.png")));
        d.SetDlgItemText(Dlg::IDC_GRID_X, CString(u"10"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Cl().m_gridPitchX, 10.0);
    EXPECT_EQ(Cl().m_gridPitchY, 1.0);
    EXPECT_TRUE(SiteState().bGenbaModified);

    // X from 50 to 10: stored in order, width 40.0; a new mode alone leaves
    // the site unmodified; Cancel stores nothing, and the views redraw all
    // the same.
    SetGenbaModified(FALSE);
    CString width;
    run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        driver.Click(Dlg::IDC_MODE_GRID);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Cl().m_gridMode, 2);
    EXPECT_FALSE(SiteState().bGenbaModified);
    run([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        // Each value committed as the focus leaves its field.
        driver.Focus(Dlg::IDC_X_FROM);
        d.SetDlgItemText(Dlg::IDC_X_FROM, CString(u"50"));
        driver.Focus(Dlg::IDC_X_TO);
        d.SetDlgItemText(Dlg::IDC_X_TO, CString(u"10"));
        // Moving on to the Y field commits the second X value; the width is read only after that,
        // as the distance from 50 to 10, which is 40.0.
        driver.Focus(Dlg::IDC_Y_FROM);
        d.GetDlgItemText(Dlg::IDC_X_WIDTH, width);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(width, CString(u"40.0"));
    EXPECT_EQ(Cl().m_xMin, 10.0);
    EXPECT_EQ(Cl().m_xMax, 50.0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    run([&](CDialog& d) {
        d.SetDlgItemText(Dlg::IDC_GRID_Y, CString(u"7"));
        d.EndDialog(IDCANCEL);
    });
    // The 7 typed before Cancel is dropped and the pitch is still 1.0.
    EXPECT_EQ(Cl().m_gridPitchY, 1.0);
    viewWidget->removeEventFilter(&paints);
}

TEST_F(ShellTest, CadDefaultsAreSavedAsTheProgramsDefaultsFile)
{
    Start();
    using Dlg = CSetCadParamConditionDlg;
    CCmdUI ui;
    ui.m_nID = 33089;
    m_frame->OnCmdMsg(33089, CN_UPDATE_COMMAND_UI, &ui);
    EXPECT_TRUE(ui.m_enabled);
    arn::CCadSetting other;
    other.m_title = CString(u"別の既定値");
    other.m_path = CString(m_dir.filePath(QStringLiteral("other.cdst")));
    // Written first, because the load step in the script needs a real file to read.
    ASSERT_TRUE(other.WriteDefCad());
    const CString saved(m_dir.filePath(QStringLiteral("saved.cdst")));
    // The load dialog answers the other file, the save dialog a new one.
    auto previous = SetFileDialogHandler([&](const FileDialogRequest& r, CString& path) {
        path = r.open ? other.m_path : saved;
        return int(IDOK);
    });
    QStringList clipped;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        clipped = testsupport::ClippedTexts(driver.Window());
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            driver.Window()->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("cadparam.png")));
        // Load before save: the title then comes from the loaded file while the path is that of
        // the saved one, which shows that saving makes the new file the program's default.
        d.SendMessage(WM_COMMAND, Dlg::IDC_LOAD, 0);
        d.SendMessage(WM_COMMAND, Dlg::IDC_SAVE, 0);
    };
    m_modal.clear();
    m_frame->SendMessage(WM_COMMAND, 33089, 0);
    EXPECT_EQ(m_modal, std::vector<UINT>({UINT(Dlg::IDD)}));
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_app->GetCadDefault().m_title, CString(u"別の既定値"));
    EXPECT_EQ(m_app->GetCadDefault().m_path, saved);
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(m_app->GetSystemData().m_strDefaultCadParamFile, saved);

    // The initial values put back and "閉じる": the program's defaults are
    // the initial ones, of no file.
    m_boxes.QueueAnswer(IDOK);
    m_script = [&](CDialog& d) {
        d.SendMessage(WM_COMMAND, Dlg::IDC_RESET, 0);
        // IDCANCEL is the close button here and discards nothing: the reset values become the
        // program's defaults, and the remembered file name is emptied with them.
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    m_frame->SendMessage(WM_COMMAND, 33089, 0);
    m_script = nullptr;
    SetFileDialogHandler(previous);
    EXPECT_TRUE(m_app->GetCadDefault().m_title.IsEmpty());
    EXPECT_TRUE(m_app->GetSystemData().m_strDefaultCadParamFile.IsEmpty());
}
