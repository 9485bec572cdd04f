/*
 * Runs the application shell from start to exit through the ShellTest fixture and checks what a
 * user would see or find stored. Start() brings up m_app and m_frame; the tests then drive the
 * frame with synchronous window messages and read the result from Docs(), SiteState(), the profile
 * and the message boxes gathered in m_boxes. Answers for a box and scripts for a dialog have to be
 * set before the message that opens it. Tests that start twice tear the first run down completely
 * and rely on the settings it left behind. One test, on the stratum flags of an arc case, needs no
 * shell at all.
 */
#include "ShellFixture.h"
#include "common/TestSupport.h"
#include "common/ArchiveBytes.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arnplan/TansuiArc.h"
#include "app/SiteState.h"
#include "frame/CaseState.h"
#include "frame/ChildFrame.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arnplan/Taisakukou.h"
#include "workspace/WorkspaceWnd.h"
#include "workspace/WsComposView.h"
#include "framework/Profile.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "workspace/WorkspaceWnd.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace {
// Gives the whole file as text, byte for byte as Latin-1, which is enough for searching ASCII
// tags. If the file cannot be opened the result is empty, so a missing settings file shows up as
// failed contains() checks in the caller.
QString Read(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}
} // namespace

TEST_F(ShellTest, FirstStartWritesSettingsAndOpensTheInputScreenMaximised)
{
    Start();
    const QString settings = Read(DataDir() + QStringLiteral("/SystemData.pxm"));
    EXPECT_TRUE(settings.contains(QStringLiteral("<GAMMA_W>10.00000</GAMMA_W>")));
    EXPECT_TRUE(settings.contains(QStringLiteral("<UNIT_GAL>980.000</UNIT_GAL>")));
    EXPECT_TRUE(settings.contains(QStringLiteral("<HMAX>FALSE</HMAX>")));
    // A fresh settings folder: the slope-frame settings are written with
    // their shipped values, and nothing is asked or reported.
    EXPECT_TRUE(QFile::exists(DataDir() + QStringLiteral("/arnHan.sti")));
    EXPECT_EQ(m_app->GetHanSettei().m_Juuryo[1][0].m_strName, CString(u"植生基材"));
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_TRUE(m_modal.empty());
    // This has to be an ASSERT: the lines below index Docs()[0], which would be out of range if
    // the start had opened no document.
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_TRUE(Docs()[0]->IsInputScreen());
    EXPECT_EQ(Docs()[0]->GetCase()->GetCaseName(), CString(u"入力画面"));
    EXPECT_TRUE(Docs()[0]->GetFrame()->IsMaximized());
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), Docs()[0]);
    EXPECT_EQ(m_frame->GetPaneText(1), CString(u"入力画面"));
    // The default of -1 is returned for a missing key, so a value that was never written fails the
    // comparison instead of passing unnoticed. The start itself writes these entries; nothing has
    // been closed yet.
    EXPECT_EQ(CProfile::GetProfileInt(CString(u"Tarvisco_Info"), CString(u"Version"), -1), 101);
    EXPECT_EQ(CProfile::GetProfileInt(CString(u"Tarvisco_Info"), CString(u"ShowComand"), -1), 1);
    EXPECT_FALSE(CProfile::GetProfileString(CString(u"Tarvisco_BarState"), CString(u"State")).IsEmpty());
    EXPECT_EQ(m_frame->GetToolBars().size(), 5u);
    EXPECT_EQ(m_frame->MdiArea()->viewMode(), QMdiArea::TabbedView);
    EXPECT_EQ(m_frame->MdiArea()->tabPosition(), QTabWidget::South);
}

TEST_F(ShellTest, NextStartRestoresTheLayoutAndClosingMaximisedIsKept)
{
    Start();
    // One bar is hidden and the others are left as they are, so that after the second start 0xE806
    // shows that the state was restored and 0xE800 shows that not everything was hidden.
    m_frame->GetToolBar(0xE806)->setVisible(false);
    m_frame->ShowWindow(SW_SHOWMAXIMIZED);
    m_frame->SendMessage(WM_CLOSE);
    // 3 is the value of SW_SHOWMAXIMIZED. A start on fresh settings leaves 1 here, as the first
    // test checks, so the 3 can only come from closing the maximised window.
    EXPECT_EQ(CProfile::GetProfileInt(CString(u"Tarvisco_Info"), CString(u"ShowComand"), -1), 3);
    EXPECT_FALSE(CProfile::GetProfileString(CString(u"Tarvisco_Info"), CString(u"Ganma_W")).IsEmpty());
    // The order matters: ExitInstance() still needs the application object, reset() then destroys
    // it, and the flush removes Qt objects that were only marked with deleteLater(). No event loop
    // runs here to do that, so widgets of the first run could otherwise live on into the second
    // start.
    m_app->ExitInstance();
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Start();
    // isVisibleTo() tells whether the bar would show if the main window did, so the answer depends
    // on the restored bar state and not on whether the window itself is on screen.
    EXPECT_FALSE(m_frame->GetToolBar(0xE806)->isVisibleTo(m_frame->MainWindow()));
    EXPECT_TRUE(m_frame->GetToolBar(0xE800)->isVisibleTo(m_frame->MainWindow()));
    // The slope-frame settings were written at the end of the first run.
    EXPECT_TRUE(QFile::exists(DataDir() + QStringLiteral("/arnHan.sti")));
}

TEST_F(ShellTest, ADamagedSlopeFrameFileIsReportedAndTheDefaultsServe)
{
    // The file has to be in place before Start(), because the settings are read during the start.
    // Closing it first makes sure the bytes are on disk by then.
    QFile damaged(DataDir() + QStringLiteral("/arnHan.sti"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not the settings");
    damaged.close();
    Start();
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"ファイル形式が正しくありません。このファイルは読み込めませんでした。"));
    // Loading failed, yet the settings hold a usable default width, so the failed read neither
    // stops the start nor leaves the values empty.
    EXPECT_EQ(m_app->GetHanSettei().m_Sunpou[0].m_dWidth, 150.0);
}

TEST_F(ShellTest, TheMenuExitEndsTheMainWindow)
{
    Start();
    bool destroyed = false;
    // The flag follows the destruction of the window object, not its hiding. The lambda holds a
    // reference to a local variable, which is fine as long as the window goes before the test
    // returns; the flush below sees to that.
    QObject::connect(m_frame->MainWindow(), &QObject::destroyed, [&destroyed] { destroyed = true; });
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_APP_EXIT, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(ShellTest, ASiteJustOpenedFromItsFileIsNotModified)
{
    // Each file goes through a complete run, from start to teardown, so no state of one site can
    // hide a modified flag or a question in the next.
    for (const char* name : {"section.tv8", "section_gravity.tv8", "site_v464.tv8"}) {
        const QString path = testsupport::DataDir() + QStringLiteral("/tv8/") + QLatin1String(name);
        // The path is handed over as a start argument, so the site is opened within the start
        // itself and not by a later command.
        Start({CString(path)});
        // Opening asks nothing, whatever mode its cases were saved in.
        EXPECT_EQ(m_boxes.Count(), 0) << name << ": " << m_boxes.LastText().ToQString().toStdString();
        EXPECT_EQ(SiteState().strGenbaPath, CString(path));
        EXPECT_FALSE(SiteState().bGenbaModified) << name;
        // completeBaseName() drops only the last suffix: section.tv8 gives the title "Tarvisco
        // Version8 - [section]".
        EXPECT_EQ(m_frame->GetWindowText(),
            CString(u"Tarvisco Version8 - [") + CString(QFileInfo(path).completeBaseName()) + CString(u"]"));
        // The flag is checked a second time after the pending events have run, because a view that
        // updates itself late could still mark the site as modified after opening looked finished.
        QCoreApplication::processEvents();
        EXPECT_FALSE(SiteState().bGenbaModified) << name;
        // Nothing to save: closing asks nothing.
        m_boxes.Clear();
        m_frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(m_boxes.Count(), 0) << name;
        EXPECT_TRUE(Docs().empty()) << name;
        m_app->ExitInstance();
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ShellTest, ASiteOpenedInCountermeasureModeStillRefusesTheUsersSwitchOfCase)
{
    Start({CString(testsupport::DataDir() + QStringLiteral("/tv8/site_v464.tv8"))});
    ASSERT_EQ(m_boxes.Count(), 0);
    ASSERT_GE(Docs().size(), 2u);
    CARNwinDoc* active = m_frame->GetActiveCaseDoc();
    ASSERT_NE(active, nullptr);
    arn::CTaisakukou* works = active->GetTaisakukou();
    works->SetTargetCase(active->GetCase());
    // Mode 0 is a real mode and counts as in use, which the next line makes sure of; without it
    // the refusal below would have no cause.
    works->SetMode(0);
    ASSERT_TRUE(works->IsUseTaisaku());
    const std::vector<CARNwinDoc*> docs = Docs();
    // Picks a position that is certainly not the active one: 1 if the active document is the
    // first, otherwise 0. The check for at least two documents above keeps position 1 valid.
    const int other = docs.front() == active ? 1 : 0;
    m_frame->ActivateCaseAt(other);
    EXPECT_EQ(m_boxes.LastText(), CString(u"現在この動作はできません。"));
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), active);
    works->SetMode(-1);
}

TEST_F(ShellTest, ClosingOffersAModifiedSiteForSavingAndCancelKeepsItOpen)
{
    Start();
    SetGenbaModified(TRUE);
    // 7 is a marker that closing this window would not write. After Cancel it must still be there,
    // and after No it must have been replaced by 1, which shows that the profile is written only
    // once the question is settled.
    CProfile::WriteProfileInt(CString(u"Tarvisco_Info"), CString(u"ShowComand"), 7);
    // The answer is queued first because the box opens and is answered inside the SendMessage()
    // call that follows.
    m_boxes.QueueAnswer(IDCANCEL);
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_boxes.LastText(), CString(u"ファイル '無題'の内容は変更されています。\n保存しますか？"));
    // Nothing closed and the profile untouched.
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_EQ(CProfile::GetProfileInt(CString(u"Tarvisco_Info"), CString(u"ShowComand"), -1), 7);
    // No: the program closes without saving.
    m_boxes.QueueAnswer(IDNO);
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(Docs().empty());
    EXPECT_EQ(CProfile::GetProfileInt(CString(u"Tarvisco_Info"), CString(u"ShowComand"), -1), 1);
}

TEST_F(ShellTest, ClosingOffersWhatTheCountermeasureWorksChangedForSaving)
{
    Start();
    // The site's own flag is cleared explicitly, so the question can only come from the modified
    // flag of the countermeasure works set on the next line.
    SetGenbaModified(FALSE);
    Docs()[0]->GetTaisakukou()->SetModified(true);
    m_boxes.QueueAnswer(IDCANCEL);
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_boxes.LastText(), CString(u"ファイル '無題'の内容は変更されています。\n保存しますか？"));
    EXPECT_EQ(Docs().size(), 1u);
}

TEST_F(ShellTest, CaseArrayWithTheInputScreenAlone)
{
    Start();
    CCasePtrArray cases;
    // The result is the number of cases for the kind asked for; with the input screen alone only
    // kind 1 finds anything. 0x101 has the low byte 0x01 and so gives the same answer as 1.
    EXPECT_EQ(m_frame->GetCaseArray(cases, 0), 0);
    EXPECT_EQ(m_frame->GetCaseArray(cases, 1), 1);
    EXPECT_EQ(m_frame->GetCaseArray(cases, 2), 0);
    EXPECT_EQ(m_frame->GetCaseArray(cases, 0x101), 1); // only the low byte counts
    // The input screen is the active document but has no case index: the answer is -1, although
    // its position among the documents is 0.
    EXPECT_EQ(m_frame->GetActiveCaseIndex(), -1);
}

TEST_F(ShellTest, NewCasesBecomeTabsAndActivateByPosition)
{
    Start();
    AddShapes();
    // The last two numbers choose the slip surface and the water level, counted from 1 with 0 for
    // none. Case 2 is made with 2 and 0, so GetActive(3) gives index 1 and GetActive(2) gives -1
    // below.
    ASSERT_NE(NewCase(CString(u"ケース1"), 0, 1, 1), nullptr);
    ASSERT_NE(NewCase(CString(u"ケース2"), 0, 2, 0), nullptr);
    ASSERT_EQ(Docs().size(), 3u);
    EXPECT_EQ(m_frame->MdiArea()->subWindowList().size(), 3);
    arn::CCase* c2 = Docs()[2]->GetCase();
    EXPECT_EQ(c2->GetActive(0), 0);
    EXPECT_EQ(c2->GetActive(3), 1);
    EXPECT_EQ(c2->GetActive(2), -1);
    EXPECT_EQ(m_frame->GetActiveCase(), c2);
    EXPECT_EQ(m_frame->GetActiveCaseIndex(), 2);

    m_frame->ActivateCaseAt(0);
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), Docs()[0]);
    m_frame->ActivateCaseAt(2);
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), Docs()[2]);
    // With three documents the valid positions are 0 to 2. Both 3 and -1 are ignored and the
    // active case stays as it was.
    m_frame->ActivateCaseAt(3);
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), Docs()[2]);
    m_frame->ActivateCaseAt(-1);
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), Docs()[2]);

    // Cancelling the dialog creates nothing.
    EXPECT_EQ(m_app->CreateCase(), nullptr);
    EXPECT_EQ(Docs().size(), 3u);
}

TEST_F(ShellTest, CascadeOverlapsTheCaseWindowsEachLargeEnoughToWorkIn)
{
    Start();
    AddShapes();
    ASSERT_NE(NewCase(CString(u"ケース1"), 0, 1, 1), nullptr);
    ASSERT_NE(NewCase(CString(u"ケース2"), 0, 2, 0), nullptr);
    QMainWindow* window = m_frame->MainWindow();
    ASSERT_NE(window, nullptr);
    // A fixed size gives the cascade a known amount of room, and the window is shown so that the
    // MDI area gets its real geometry before it is measured.
    window->resize(1024, 768);
    window->show();
    QMdiArea* mdi = m_frame->MdiArea();
    QMdiSubWindow* active = Docs()[2]->GetFrame()->SubWindow();
    ASSERT_EQ(mdi->activeSubWindow(), active);

    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_WINDOW_CASCADE, 0);
    EXPECT_EQ(mdi->viewMode(), QMdiArea::SubWindowView);
    // The viewport rectangle starts at 0,0 and uses the same coordinates as the geometry of the
    // sub-windows, so the two can be compared directly.
    const QRect area = mdi->viewport()->rect();
    ASSERT_GT(area.width(), 300);
    std::vector<QPoint> corners;
    for (CARNwinDoc* doc : Docs()) {
        const QRect g = doc->GetFrame()->SubWindow()->geometry();
        EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        EXPECT_GE(g.width(), area.width() / 2);
        EXPECT_GE(g.height(), area.height() / 2);
        EXPECT_FALSE(doc->GetFrame()->SubWindow()->isMaximized());
        corners.push_back(g.topLeft());
    }
    // One title bar apart down the diagonal, the active case last and in
    // front.
    for (size_t i = 1; i < corners.size(); ++i) {
        EXPECT_GT(corners[i].y(), corners[i - 1].y());
        // Equal steps in x and y keep the corners on a diagonal without tying the test to the
        // height of a title bar, which depends on the style in use.
        EXPECT_EQ(corners[i].x() - corners[i - 1].x(), corners[i].y() - corners[i - 1].y());
    }
    EXPECT_EQ(corners.front(), area.topLeft());
    EXPECT_EQ(mdi->activeSubWindow(), active);
    // Qt lists the stacking order from bottom to top, so back() is the window in front.
    EXPECT_EQ(mdi->subWindowList(QMdiArea::StackingOrder).back(), active);
}

TEST_F(ShellTest, NewCaseWithoutSlipShowsTheRepeatedArcTab)
{
    Start();
    AddShapes();
    ASSERT_NE(NewCase(CString(u"円弧"), 0, 0, 0), nullptr);
    EXPECT_EQ(m_frame->GetWorkspaceWnd().GetActiveTab(), 1);
}

TEST_F(ShellTest, CopyAndDeleteCases)
{
    Start();
    AddShapes();
    NewCase(CString(u"ケース1"), 0, 1, 1);
    // The copy without dialog leaves the source active.
    const CString copyName(u"写し");
    // The message carries pointers both ways: the name goes in as WPARAM and the new case comes
    // back as the result. Passing the address of a local works because SendMessage() returns only
    // after the message has been handled.
    auto* copy = reinterpret_cast<arn::CCase*>(
        m_frame->SendMessage(CMainFrame::WM_ADD_CASE_COPY, reinterpret_cast<WPARAM>(&copyName), 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCaseName(), copyName);
    EXPECT_EQ(copy->GetActive(3), 0);
    EXPECT_EQ(m_frame->GetActiveCase()->GetCaseName(), CString(u"ケース1"));
    ASSERT_EQ(Docs().size(), 3u);

    // The copy command on the input screen is refused.
    m_frame->ActivateCaseAt(0);
    m_boxes.Clear();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_CASE_NEW_COPY, 0);
    EXPECT_EQ(m_boxes.LastText(), CString(u"入力画面では実行できません"));

    // Deleting asks; the input screen stays.
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_CASE_DELETE, 0);
    // The delete command does its work through a posted message, so nothing has happened yet when
    // SendMessage() returns. The queue has to be run before the box or the document count is
    // checked.
    DispatchPostedMessages();
    EXPECT_EQ(m_boxes.LastText(), CString(u"入力画面は削除できません。"));
    EXPECT_EQ(Docs().size(), 3u);
    m_frame->ActivateCaseAt(2);
    m_boxes.QueueAnswer(IDCANCEL);
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_CASE_DELETE, 0);
    DispatchPostedMessages();
    EXPECT_EQ(m_boxes.LastText(), CString(u"[ 写し ]を削除してもよいですか？"));
    EXPECT_EQ(Docs().size(), 3u);
    // No answer is queued this time and the case goes, so the fixture's answer to an unprepared
    // question counts as consent. The Cancel queued earlier was used up by the previous delete.
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_CASE_DELETE, 0);
    DispatchPostedMessages();
    EXPECT_EQ(Docs().size(), 2u);
    EXPECT_TRUE(SiteState().bGenbaModified);
}

TEST_F(ShellTest, TheCopyCommandGivesTheCopyItsOwnArcsAndPondedArcs)
{
    Start();
    AddShapes();
    NewCase(CString(u"ケース1"), 0, 1, 1);
    CARNwinDoc* source = m_frame->GetActiveCaseDoc();
    ASSERT_NE(source, nullptr);
    arn::CArcCase& arcs = *source->GetArcCase();
    // The source is filled with values that differ from a new case, so that equal records below
    // mean that the content was really copied and not that both are empty.
    auto mesh = std::make_unique<arn::CRepMesh>();
    mesh->m_points.resize(2);
    mesh->m_points[1].fs[0] = 1.1;
    arcs.SetResultMesh(std::move(mesh));
    arcs.GetChildReps().resize(1);
    arcs.SetStrengthType(3);
    arn::CTansuiArc& ponded = *source->GetTansuiArc();
    ponded.SetQuake(1);
    ponded.GetTansuiData().GetArrayUp().AddNew()->m_WL = 6;
    // Ties the ponded arcs to the source's own arc case, so that a copy which simply took the
    // pointer over would be caught at the end.
    ponded.SetArcCase(&arcs);

    // Presses OK in the copy dialog. A result below 0 means that the dialog is still open, for
    // instance because it refused the input; it is then cancelled, so the test fails on the
    // document count instead of hanging in the modal loop.
    m_script = [](CDialog& d) {
        d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() < 0)
            d.EndDialog(IDCANCEL);
    };
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_CASE_NEW_COPY, 0);
    m_script = nullptr;
    ASSERT_EQ(Docs().size(), 3u);
    CARNwinDoc* copy = Docs().back();
    ASSERT_NE(copy, source);
    // Comparing the serialized bytes covers everything the records store without listing the
    // fields. It cannot tell a shared object from a copied one, which is why the mesh pointers are
    // compared separately.
    const auto arcRecord
        = [](arn::CArcCase& a) { return testsupport::StoreBytes([&](CArchive& ar) { a.Serialize(ar); }); };
    const auto pondedRecord
        = [](arn::CTansuiArc& a) { return testsupport::StoreBytes([&](CArchive& ar) { a.Serialize(ar); }); };
    EXPECT_EQ(arcRecord(*copy->GetArcCase()), arcRecord(arcs));
    EXPECT_EQ(pondedRecord(*copy->GetTansuiArc()), pondedRecord(ponded));
    ASSERT_NE(copy->GetArcCase()->GetResultMesh(), nullptr);
    EXPECT_NE(copy->GetArcCase()->GetResultMesh(), arcs.GetResultMesh());
    // The copy's ponded arcs never search with the source's arc case.
    EXPECT_NE(copy->GetTansuiArc()->GetArcCase(), &arcs);
}

TEST_F(ShellTest, DeletingASlipActiveInTwoCasesListsAndDeletesBoth)
{
    Start();
    AddShapes();
    // A and B use slip surface 1, index 0, and C uses number 2, index 1. Deleting shape 0 of kind
    // 3 therefore has to take A and B and move C from index 1 to 0.
    NewCase(CString(u"A"), 0, 1, 0);
    NewCase(CString(u"B"), 0, 1, 1);
    NewCase(CString(u"C"), 0, 2, 1);
    m_boxes.Clear();
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_DELETE_SHAPE, 3, 0), 1);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"”すべり1”がアクティブになっているケース\n  ”A”,”B”\nも削除されます。よろしいですか？"));
    ASSERT_EQ(Docs().size(), 2u);
    EXPECT_EQ(Docs()[1]->GetCase()->GetCaseName(), CString(u"C"));
    // C's slip surface moved down to index 0.
    EXPECT_EQ(Docs()[1]->GetCase()->GetActive(3), 0);
    EXPECT_EQ(Cl().GetShapeSize(3), 1);

    // A water level goes without a question and without cases.
    m_boxes.Clear();
    // C was created with this very water level and still survives, unlike the cases of a deleted
    // slip surface. The result is 1 for a shape that was deleted and 0 for index 5, which does not
    // exist.
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_DELETE_SHAPE, 2, 0), 1);
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(Docs().size(), 2u);
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_DELETE_SHAPE, 2, 5), 0);
}

TEST_F(ShellTest, MessagesWithoutEffectAndShapeCreation)
{
    Start();
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_SET_EDITABLE, 6, 0), 0);
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_INPUT_POINT, 0, 0), -1);
    EXPECT_FALSE(SiteState().bGenbaModified);
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_GET_WRITE_VERSION), 464);
    SiteState().strDeletedCaseName = CString(u"x");
    // Only 10 clears the remembered name; 9 has to leave it alone.
    m_frame->SendMessage(CMainFrame::WM_CASE_DELETED, 9, 0);
    EXPECT_EQ(SiteState().strDeletedCaseName, CString(u"x"));
    m_frame->SendMessage(CMainFrame::WM_CASE_DELETED, 10, 0);
    EXPECT_TRUE(SiteState().strDeletedCaseName.IsEmpty());

    // A terrain with one point is taken up again instead of a new one.
    m_frame->SendMessage(WM_COMMAND, 32859, 0);
    // The first command makes the terrain; the second, after one point, must leave the count at 1.
    ASSERT_EQ(Cl().GetShapeSize(0), 1);
    const arn::CDPoint p(1.0, 2.0);
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_INPUT_POINT, reinterpret_cast<WPARAM>(&p), 0), 0);
    m_frame->SendMessage(WM_COMMAND, 32859, 0);
    EXPECT_EQ(Cl().GetShapeSize(0), 1);
    EXPECT_EQ(m_frame->GetInputWnd().GetRowCount(0), 1);
    // Taken up again, the shape is edited from its first point: the
    // gradient bar's delete has no point before the current one.
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_DELETE_POINT), -1);
    EXPECT_EQ(Cl().GetShape(0, 0)->GetSize(), 1);
    // A pick replaces the first point and goes on to the next; the delete
    // then takes the point just picked out.
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_INPUT_POINT, reinterpret_cast<WPARAM>(&p), 0), 0);
    EXPECT_EQ(Cl().GetShape(0, 0)->GetSize(), 1);
    // -1 comes back here although the point is removed, just as it does when there is nothing to
    // delete. The result alone does not tell the two apart, so the sizes of the shape and of the
    // input table are checked.
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_DELETE_POINT), -1);
    EXPECT_EQ(Cl().GetShape(0, 0)->GetSize(), 0);
    EXPECT_EQ(m_frame->GetInputWnd().GetRowCount(0), 0);
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_DELETE_POINT), -1);
}

TEST_F(ShellTest, DroppedFileModes)
{
    // The extension is compared without regard to case, and it has to be a real extension: the
    // bare name "arn" has no dot and gives 0.
    EXPECT_EQ(CMainFrame::DroppedFileMode(CString(u"/a/OLD.ARN")), 1);
    EXPECT_EQ(CMainFrame::DroppedFileMode(CString(u"/a/old.arn")), 1);
    EXPECT_EQ(CMainFrame::DroppedFileMode(CString(u"/a/site.tv8")), 0);
    EXPECT_EQ(CMainFrame::DroppedFileMode(CString(u"arn")), 0);
}

TEST_F(ShellTest, NewRepeatedArcSettingsGoToTheListAndTheActiveCase)
{
    Start();
    AddShapes();
    NewCase(CString(u"A"), 0, 1, 0);
    arn::CArcCase* arc = m_frame->GetActiveArcCase();
    ASSERT_NE(arc, nullptr);
    arn::CRepeatList* repeat = m_app->GetRepeatList();
    // A centre range of a type that does not exist is refused.
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_ADD_REPEAT_ITEM, 0, 7), -1);
    EXPECT_EQ(repeat->Sets().GetSize(), 0);
    // The flag is cleared so that the check below shows that the two commands mark the site as
    // modified, and not the setup before them.
    SiteState().bGenbaModified = FALSE;
    m_frame->SendMessage(WM_COMMAND, 33051, 0);
    // This command comes last on purpose: the kind 1 item it makes is the one that waits for
    // input, so GetCurKind() gives 1 below.
    m_frame->SendMessage(WM_COMMAND, 32872, 0);
    ASSERT_EQ(repeat->GetRepeatArray(3).size(), 1u);
    ASSERT_EQ(repeat->GetRepeatArray(1).size(), 1u);
    EXPECT_TRUE(arc->IsActive(3, 0));
    EXPECT_TRUE(arc->IsActive(1, 0));
    EXPECT_TRUE(SiteState().bGenbaModified);
    // The no-pass line just made takes the next clicks, in the mouse-input
    // mode; leaving the mode gives its input up.
    EXPECT_TRUE(repeat->m_bInput);
    EXPECT_TRUE(SiteState().bMouseInput);
    EXPECT_EQ(repeat->GetCurKind(), 1);
    CCmdUI ui;
    ui.m_nID = 32905;
    // This only asks whether the command is available. It must not run it, so the mouse-input mode
    // has to be still on afterwards; the real command follows and ends it.
    ASSERT_TRUE(m_frame->OnCmdMsg(32905, CN_UPDATE_COMMAND_UI, &ui));
    EXPECT_TRUE(ui.m_enabled);
    EXPECT_TRUE(SiteState().bMouseInput);
    m_frame->SendMessage(WM_COMMAND, 32905, 0);
    EXPECT_FALSE(SiteState().bMouseInput);
    EXPECT_FALSE(repeat->m_bInput);
    // The folder numbers are not the kind numbers: the items of kinds 3 and 1 appear in folders 1
    // and 2, one in each.
    EXPECT_EQ(m_frame->GetWorkspaceWnd().RepeatedArcView().Folder(1)->childCount(), 1);
    EXPECT_EQ(m_frame->GetWorkspaceWnd().RepeatedArcView().Folder(2)->childCount(), 1);
}

TEST_F(ShellTest, RenameRepeatInputAndModelessMessages)
{
    Start();
    AddShapes();
    // Builds the component tree before the rename, so the check sees an existing entry being
    // changed and not one created with the new name.
    m_frame->UpdateWorkspace();
    // A renamed shape is renamed in the component tree.
    Cl().SetEditable(3, 1);
    Cl().GetShape(3, 1)->SetName(CString(u"新名"));
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_RENAME_SHAPE, 3, 1), 0);
    QTreeWidgetItem* item = m_frame->GetWorkspaceWnd().ComposView().Item(3, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("新名"));

    // A centre-range input by mouse under way is ended.
    m_app->GetRepeatList()->m_bInput = true;
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_CLEAR_REPEAT_FLAG), 0);
    EXPECT_FALSE(m_app->GetRepeatList()->m_bInput);

    // The active case's countermeasure in use ends its modeless flows.
    NewCase(CString(u"A"), 0, 1, 0);
    arn::CTaisakukou* works = m_frame->GetActiveTaisakukou();
    ASSERT_NE(works, nullptr);
    works->SetMode(5);
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::WM_CLOSE_MODELESS), 0);
    EXPECT_FALSE(works->IsUseTaisaku());
}

TEST(ReorderArcStratumFlagsTest, FlagsFollowTheirPolygonsIntoTheNewOrder)
{
    // Polygons 0, 1, 2 have properties 2, 0, 1; the new order puts
    // property 0 last: 0 -> 2, 1 -> 0, 2 -> 1.
    arn::CArcCase arc;
    arc.SetActive(2, 0, true);
    arc.SetGyaku(1, 1);
    // The first list gives the property of each polygon, the second the new place of each
    // property. Polygon 0 has property 2, which goes to place 1, so its active flag moves to index
    // 1; polygon 1 has property 0, which goes to place 2, and its reverse flag moves there.
    casestate::ReorderArcStratumFlags(arc, {2, 0, 1}, {2, 0, 1});
    // Places 1, 2, 0 sorted: polygon 2 first, then 0, then 1.
    EXPECT_FALSE(arc.IsActive(2, 0));
    EXPECT_TRUE(arc.IsActive(2, 1));
    EXPECT_FALSE(arc.IsActive(2, 2));
    EXPECT_EQ(arc.GetGyaku(0), 0);
    EXPECT_EQ(arc.GetGyaku(1), 0);
    EXPECT_EQ(arc.GetGyaku(2), 1);

    // Equal places and invalid properties are never swapped; no flag set
    // leaves the arc case alone.
    arn::CArcCase same;
    same.SetActive(2, 0, true);
    // Both polygons with property 1 get place 0, a tie that must not swap them. -1 and 7 lie
    // outside the two-entry order list and have no place.
    casestate::ReorderArcStratumFlags(same, {1, 1, -1, 7}, {0, 0});
    EXPECT_TRUE(same.IsActive(2, 0));
    arn::CArcCase none;
    casestate::ReorderArcStratumFlags(none, {1, 0}, {1, 0});
    EXPECT_FALSE(none.IsActive(2, 0));
    EXPECT_FALSE(none.IsActive(2, 1));
}

// A layout saved while the input window was narrower than its pages need
// (before its pages grew) gives it back as wide as they need; a width the
// user made wider than that stays.
TEST_F(ShellTest, ARestoredLayoutGivesTheInputWindowAtLeastTheWidthItsPagesNeed)
{
    // Looks the dock up again on each call, because m_frame is replaced by the second start and a
    // stored pointer would refer to the destroyed window.
    const auto inputDock = [this] { return m_frame->GetInputWnd().Dock(); };
    // The narrow width is the one the window started with before; the wide
    // one is the pages' need and more.
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        Start();
        // Pending layout events have to run first; until then the widths of the docks are not
        // settled.
        QApplication::processEvents();
        const int need = m_frame->GetInputWnd().PreferredWidth();
        const int saved = wide ? need + 120 : 260;
        // If the pages needed 260 or less, the narrow pass would have nothing to widen and would
        // prove nothing.
        ASSERT_GT(need, 260) << "the pages need more than the old first width";
        QMainWindow* window = m_frame->MainWindow();
        window->resizeDocks({inputDock()}, {saved}, Qt::Horizontal);
        QApplication::processEvents();
        // resizeDocks() is only a request that the layout may adjust, so the width is confirmed
        // before it is saved by closing.
        ASSERT_EQ(inputDock()->width(), saved) << "the layout the next start restores";
        m_frame->SendMessage(WM_CLOSE);
        m_app->ExitInstance();
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Start();
        QApplication::processEvents();
        // The narrow pass has to come back at need, the wide one at need + 120. Were the need 400,
        // a saved 260 would become 400 and a saved 520 would stay.
        EXPECT_EQ(inputDock()->width(), std::max(need, saved));
        m_app->ExitInstance();
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
