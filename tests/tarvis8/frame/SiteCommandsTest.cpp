#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/shell/CaseReplacementDlg.h"
#include "framework/FileDialog.h"
#include "framework/Profile.h"
#include "dialogs/input/InputNewDataDlg.h"
#include "dialogs/input/InputWnd.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/DocVer.h"
#include "outside/arnplan/Taisakukou.h"
#include "workspace/WsComposView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidgetItem>
#include <QtEndian>

#include <deque>
#include <tuple>

namespace {

// Answers file dialogs from a queue (an empty path cancels) and keeps what
// each one was asked.
class FileDialogs
{
public:
    FileDialogs()
    {
        m_previous = SetFileDialogHandler([this](const FileDialogRequest& r, CString& chosen) {
            m_requests.push_back(r);
            if (m_answers.empty() || m_answers.front().isEmpty()) {
                if (!m_answers.empty())
                    m_answers.pop_front();
                return IDCANCEL;
            }
            chosen = CString(m_answers.front());
            m_answers.pop_front();
            return IDOK;
        });
    }
    ~FileDialogs() { SetFileDialogHandler(m_previous); }
    void Answer(const QString& path) { m_answers.push_back(path); }
    std::vector<FileDialogRequest> m_requests;

private:
    std::deque<QString> m_answers;
    FileDialogHandler m_previous;
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SiteCommandsTest : public ShellTest
{
protected:
    // A site of two cases, the second one active, saved as 現場.tv8.
    void StartWithSavedSite()
    {
        Start();
        AddShapes();
        ASSERT_NE(NewCase(CString(u"常時"), 0, 1, 1), nullptr);
        ASSERT_NE(NewCase(CString(u"地震時"), 0, 2, 0), nullptr);
        m_path = m_dir.filePath(QStringLiteral("現場.tv8"));
        m_dialogs.Answer(m_path);
        ASSERT_TRUE(m_app->OnSiteSaveAs());
    }
    CString Title() const { return m_frame->GetWindowText(); }
    // The case windows, those of closed cases gone.
    int Windows() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(m_frame->MdiArea()->subWindowList().size());
    }
    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (CARNwinDoc* d : Docs())
            names.push_back(d->GetCase()->GetCaseName());
        return names;
    }

    FileDialogs m_dialogs;
    QString m_path;
};

TEST_F(SiteCommandsTest, SaveAsThenOpenGivesBackTheSite)
{
    StartWithSavedSite();
    EXPECT_EQ(m_dialogs.m_requests.back().fileName, CString(u"無題"));
    EXPECT_EQ(m_dialogs.m_requests.back().filter, CString(u"Tarvisco Version8 DataFile (*.tv8)|*.tv8||"));
    EXPECT_TRUE(QFile::exists(m_path));
    EXPECT_FALSE(SiteState().bGenbaModified);
    EXPECT_EQ(Title(), CString(u"Tarvisco Version8 - [現場]"));
    ASSERT_FALSE(m_app->RecentFiles().empty());
    EXPECT_EQ(m_app->RecentFiles().front(), CString(m_path));
    EXPECT_EQ(CProfile::GetProfileString(CString(u"Recent File List"), CString(u"File1")), CString(m_path));

    // A new site is the input screen alone, untitled.
    m_app->OnSiteNew();
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_EQ(Cl().GetShapeSize(0), 0);
    EXPECT_EQ(Title(), CString(u"Tarvisco Version8 - [無題]"));

    m_dialogs.Answer(m_path);
    EXPECT_EQ(m_app->OnSiteOpen(), 1);
    EXPECT_EQ(Names(), std::vector<CString>({CString(u"入力画面"), CString(u"常時"), CString(u"地震時")}));
    EXPECT_TRUE(Docs()[0]->IsInputScreen());
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), Docs()[2]);
    EXPECT_EQ(Cl().GetShapeSize(3), 2);
    EXPECT_EQ(Windows(), 3);
    EXPECT_EQ(SiteState().strGenbaPath, CString(m_path));
    EXPECT_FALSE(SiteState().bGenbaModified);

    // Save writes the same path again without a dialog.
    const size_t asked = m_dialogs.m_requests.size();
    SetGenbaModified(TRUE);
    EXPECT_TRUE(m_app->OnSiteSave());
    EXPECT_EQ(m_dialogs.m_requests.size(), asked);
    EXPECT_FALSE(SiteState().bGenbaModified);
}

TEST_F(SiteCommandsTest, ASiteSavedWithAnAnchorFlowOpenReopensWithNoFlowInUse)
{
    StartWithSavedSite();
    // Closing the program with the anchor flow open offers the save; the
    // file then holds the works in the flow's mode.
    arn::CTaisakukou* works = Docs()[2]->GetTaisakukou();
    ASSERT_NE(works, nullptr);
    works->SetMode(12);
    SetGenbaModified(TRUE);
    ASSERT_TRUE(m_app->OnSiteSave());
    works->SetMode(-1);

    m_dialogs.Answer(m_path);
    ASSERT_EQ(m_app->OnSiteOpen(), 1);
    ASSERT_EQ(Docs().size(), 3u);
    for (CARNwinDoc* doc : Docs()) {
        SCOPED_TRACE(doc->GetCase()->GetCaseName().ToUtf8());
        EXPECT_FALSE(doc->IsCountermeasureInUse());
    }
    EXPECT_FALSE(SiteState().bGenbaModified);
}

TEST_F(SiteCommandsTest, CasesCreatedOneAfterAnotherShareTheTypedWaterLevelInTheSavedSite)
{
    Start();
    // A slope falling to the right, a slip face through it and a water
    // level below the ground over its whole width, whose points lie off the
    // terrain's bends and whose levels no sum of binary fractions gives
    // exactly.
    const std::vector<std::pair<double, double>> terrain {{0, 20}, {15, 20}, {40, 5}, {60, 5}};
    const std::vector<std::pair<double, double>> water {{0, 10}, {30, 4.1}, {60, 4}};
    for (auto [kind, name, points] : {std::tuple {0, u"地形", terrain}, {2, u"水位", water},
             {3, u"すべり面", std::vector<std::pair<double, double>> {{12, 20}, {25, 9}, {45, 5}}}}) {
        arn::CShape* s = Cl().CreateShape(kind, CString(name));
        for (auto [x, y] : points)
            s->Add(x, y);
    }
    for (const char16_t* name : {u"ケース1", u"ケース2", u"ケース3"})
        ASSERT_NE(NewCase(CString(name), 0, 1, 1), nullptr) << QString::fromUtf16(name).toStdString();
    m_path = m_dir.filePath(QStringLiteral("三ケース.tv8"));
    m_dialogs.Answer(m_path);
    ASSERT_TRUE(m_app->OnSiteSaveAs());
    m_app->OnSiteNew();
    m_dialogs.Answer(m_path);
    ASSERT_EQ(m_app->OnSiteOpen(), 1);

    ASSERT_EQ(Docs().size(), 4u);
    ASSERT_EQ(Cl().GetShapeSize(2), 1) << "no copy of the water level per case";
    EXPECT_EQ(Cl().GetShape(2, 0)->GetName(), CString(u"水位"));
    for (size_t i = 1; i < Docs().size(); ++i)
        EXPECT_EQ(Docs()[i]->GetCase()->GetActive(2), 0) << i;
    // Every point as it was typed: none added, none moved by a rounding.
    const auto expectPoints = [](const arn::CShape& shape, const std::vector<std::pair<double, double>>& typed) {
        ASSERT_EQ(shape.GetSize(), int(typed.size())) << QString(shape.GetName()).toStdString();
        for (int i = 0; i < shape.GetSize(); ++i) {
            EXPECT_EQ(shape.GetAt(i)->x, typed[size_t(i)].first) << i;
            EXPECT_EQ(shape.GetAt(i)->y, typed[size_t(i)].second) << i;
        }
    };
    expectPoints(*Cl().GetShape(2, 0), water);
    ASSERT_EQ(Cl().GetShapeSize(0), 1);
    expectPoints(*Cl().GetShape(0, 0), terrain);
}

TEST_F(SiteCommandsTest, RefusedAndDamagedFilesLeaveTheSitePathAndFlag)
{
    StartWithSavedSite();
    const QByteArray good = ReadAll(m_path);
    SetGenbaModified(TRUE);
    QByteArray future = good;
    future[0] = char(0xD1); // version 465
    const char* wrongKind = "Tarviscoが読み込めるファイル形式ではありません。";
    const char* cutShort = "ファイルが途中で切れています。最後まで保存されていない可能性があります。";
    struct Bad
    {
        const char* name;
        QByteArray bytes;
        const char* why;
    };
    for (const Bad& bad :
        {Bad {"a.xml", QByteArray("<?xml version=\"1.0\"?><root/>"), wrongKind}, Bad {"future.tv8", future, wrongKind},
            Bad {"cut.tv8", good.left(good.size() / 2), cutShort}, Bad {"tail.tv8", good.chopped(7), cutShort}}) {
        SCOPED_TRACE(bad.name);
        const QString path = m_dir.filePath(QString::fromLatin1(bad.name));
        WriteAll(path, bad.bytes);
        m_boxes.Clear();
        EXPECT_EQ(m_app->OpenSitePath(CString(path)), 0);
        ASSERT_EQ(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.LastText(),
            CString(QStringLiteral("'") + path + QStringLiteral("'を開くことができません。\n")
                + QString::fromUtf8(bad.why)));
        EXPECT_EQ(m_boxes.Entries().back().type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(Docs().size(), 3u);
        EXPECT_EQ(SiteState().strGenbaPath, CString(m_path));
        EXPECT_TRUE(SiteState().bGenbaModified);
        EXPECT_EQ(arn::TarvGetDocVer(), arn::kCurrentDocVer);
    }
    // The XML file never entered the recent files.
    for (const CString& p : m_app->RecentFiles())
        EXPECT_FALSE(p.Right(4) == CString(u".xml"));

    // An empty file holds no site: it is reported and the open site stays.
    const QString empty = m_dir.filePath(QStringLiteral("空.tv8"));
    WriteAll(empty, QByteArray());
    m_boxes.Clear();
    EXPECT_EQ(m_app->OpenSitePath(CString(empty)), 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(QStringLiteral("'") + empty
            + QStringLiteral("'は空のファイルです。\n現場のデータが含まれていないため開けません。")));
    EXPECT_EQ(m_boxes.Entries().back().type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
    // A file that is not there says so, with the same sign.
    m_boxes.Clear();
    EXPECT_EQ(m_app->OpenSitePath(CString(m_dir.filePath(QStringLiteral("無い.tv8")))), 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Entries().back().type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(Docs().size(), 3u);
    EXPECT_EQ(SiteState().strGenbaPath, CString(m_path));
    EXPECT_TRUE(SiteState().bGenbaModified);
}

TEST_F(SiteCommandsTest, OlderSitesAreSavedUnderANewName)
{
    StartWithSavedSite();
    const QString old = m_dir.filePath(QStringLiteral("旧.tv7"));
    QFile::copy(m_path, old);
    ASSERT_EQ(m_app->OpenSitePath(CString(old)), 1);
    const QByteArray before = ReadAll(old);
    // Cancelled: the older file is not touched and the site stays modified.
    SetGenbaModified(TRUE);
    m_dialogs.Answer(QString());
    EXPECT_FALSE(m_app->OnSiteSave());
    EXPECT_EQ(m_dialogs.m_requests.back().fileName, CString(old.left(old.size() - 3) + QStringLiteral("tv8")));
    EXPECT_EQ(ReadAll(old), before);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_TRUE(CARNwinApp::IsOlderSiteExtension(CString(u".TV7")));
    EXPECT_TRUE(CARNwinApp::IsOlderSiteExtension(CString(u".arn")));
    EXPECT_FALSE(CARNwinApp::IsOlderSiteExtension(CString(u".tv8")));
}

TEST_F(SiteCommandsTest, OlderVersionsAreWrittenAsideAndReadBack)
{
    StartWithSavedSite();
    SetGenbaModified(TRUE);
    for (int number : {1, 7}) {
        SCOPED_TRACE(number);
        const QString older = m_dir.filePath(QStringLiteral("old%1.tv%1").arg(number));
        m_dialogs.Answer(older);
        ASSERT_TRUE(m_app->SaveOlderVersion(number));
        EXPECT_EQ(m_dialogs.m_requests.back().fileName, CString(u"無題"));
        const QByteArray bytes = ReadAll(older);
        ASSERT_GE(bytes.size(), 4);
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), number == 1 ? 104 : 452);
        // The open site keeps its path, title and flag.
        EXPECT_EQ(SiteState().strGenbaPath, CString(m_path));
        EXPECT_EQ(Title(), CString(u"Tarvisco Version8 - [現場]"));
        EXPECT_TRUE(SiteState().bGenbaModified);
        EXPECT_EQ(arn::TarvGetDocVer(), arn::kCurrentDocVer);
    }
    EXPECT_EQ(m_app->GetSystemData().m_strLastExport, CString(m_dir.path()));
    // Save writes the current version at the site's own path again.
    ASSERT_TRUE(m_app->OnSiteSave());
    EXPECT_EQ(qFromLittleEndian<qint32>(ReadAll(m_path).constData()), arn::kCurrentDocVer);
    // A Version1 file reads back with its cases.
    ASSERT_EQ(m_app->OpenSitePath(CString(m_dir.filePath(QStringLiteral("old1.tv1")))), 1);
    EXPECT_EQ(Names(), std::vector<CString>({CString(u"入力画面"), CString(u"常時"), CString(u"地震時")}));
}

TEST_F(SiteCommandsTest, AnOlderVersionSaysWhatItWillNotKeepBeforeWriting)
{
    StartWithSavedSite();
    auto mesh = std::make_unique<arn::CRepMesh>();
    mesh->m_points.push_back({25, 30, 25, {1.25, 1.05}, {-9e32, 12.0}, 0, 5, 45});
    Docs()[1]->GetArcCase()->SetResultMesh(std::move(mesh));
    const QString older = m_dir.filePath(QStringLiteral("old3.tv3"));
    // Cancelled: no file is asked for, none written.
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDCANCEL);
    const size_t asked = m_dialogs.m_requests.size();
    EXPECT_FALSE(m_app->SaveOlderVersion(3));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(
            u"Version3 "
            u"形式のファイルには、次の内容は保存されません。\n\n・繰り返し円弧計算の結果\n\nこのまま保存しますか？"));
    EXPECT_EQ(m_boxes.Entries()[0].type & MB_TYPEMASK, UINT(MB_OKCANCEL));
    EXPECT_EQ(m_dialogs.m_requests.size(), asked);
    EXPECT_FALSE(QFile::exists(older));
    // OK: written as asked.
    m_boxes.QueueAnswer(IDOK);
    m_dialogs.Answer(older);
    ASSERT_TRUE(m_app->SaveOlderVersion(3));
    EXPECT_EQ(qFromLittleEndian<qint32>(ReadAll(older).constData()), 302);
}

// A new site, the old one not saved: the input window shows none of the old
// site's points, and typing there makes no shape of them.
TEST_F(SiteCommandsTest, ANewSiteLeavesNoOldRowsInTheInputWindow)
{
    StartWithSavedSite();
    m_frame->SendMessage(CMainFrame::WM_SET_EDITABLE, 0, 0);
    CInputWnd& input = m_frame->GetInputWnd();
    ASSERT_EQ(input.GetRowCount(0), 2);
    SetGenbaModified(TRUE);
    m_boxes.QueueAnswer(IDNO);
    m_script = [](CDialog& d) {
        d.SetDlgItemText(CInputNewDataDlg::IDC_SITE, CString(u"新現場"));
        d.SetDlgItemText(CInputNewDataDlg::IDC_X1, CString(u"0"));
        d.SetDlgItemText(CInputNewDataDlg::IDC_X2, CString(u"100"));
        d.SetDlgItemText(CInputNewDataDlg::IDC_Y1, CString(u"0"));
        d.SetDlgItemText(CInputNewDataDlg::IDC_Y2, CString(u"50"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() < 0)
            d.EndDialog(IDCANCEL);
    };
    m_app->OnSiteNew();
    m_script = nullptr;
    EXPECT_EQ(Cl().m_siteName, CString(u"新現場"));
    EXPECT_EQ(Cl().GetShapeSize(0), 0);
    EXPECT_EQ(input.GetRowCount(0), 0);
}

TEST_F(SiteCommandsTest, MsDosFilesKeepTenCasesAndOpenAsANewSite)
{
    StartWithSavedSite();
    for (int i = 3; i <= 12; ++i) {
        CString name;
        name.Format(u"ケース%d", i);
        ASSERT_NE(m_frame->OnAddCaseCopy(name), nullptr);
    }
    const QString dos = m_dir.filePath(QStringLiteral("旧.arn"));
    m_dialogs.Answer(dos);
    m_boxes.Clear();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_DOS_FILE_WRITE, 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"ARNdx形式で保存できるｹｰｽは10個までです。\n\"ケース11\"以降のｹｰｽは保存されません。"));
    ASSERT_TRUE(QFile::exists(dos));

    // Opened, the file is a new site of its ten cases under the .arn path,
    // which the next save does not overwrite.
    SetGenbaModified(FALSE);
    ASSERT_EQ(m_app->OpenSitePath(CString(dos)), 1);
    EXPECT_EQ(Docs().size(), 11u);
    EXPECT_EQ(Docs()[1]->GetCase()->GetCaseName(), CString(u"常時"));
    EXPECT_EQ(SiteState().strGenbaPath, CString(dos));
    EXPECT_FALSE(SiteState().bGenbaModified);
    m_dialogs.Answer(QString());
    EXPECT_FALSE(m_app->OnSiteSave());
    EXPECT_EQ(m_dialogs.m_requests.back().fileName, CString(dos.left(dos.size() - 3) + QStringLiteral("tv8")));

    // A damaged file leaves the site.
    QFile cut(dos);
    ASSERT_TRUE(cut.resize(500));
    EXPECT_EQ(m_app->OpenSitePath(CString(dos)), 1);
    EXPECT_EQ(Docs().size(), 11u);
}

TEST_F(SiteCommandsTest, APromptWhoseSaveDidNotHappenCancelsTheCommand)
{
    Start();
    AddShapes();
    SetGenbaModified(TRUE);
    m_boxes.Clear();
    // Yes, then the save-as dialog is cancelled: the open command stops.
    m_boxes.QueueAnswer(IDYES);
    m_dialogs.Answer(QString());
    EXPECT_EQ(m_app->OnSiteOpen(), 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"ファイル '無題'の内容は変更されています。\n保存しますか？"));
    EXPECT_EQ(m_dialogs.m_requests.size(), 1u); // the save-as dialog only
    EXPECT_FALSE(m_dialogs.m_requests[0].open);
    EXPECT_EQ(Cl().GetShapeSize(0), 1);

    // A file that cannot be written is a message; the site stays modified.
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDYES);
    m_dialogs.Answer(m_dir.filePath(QStringLiteral("無い/現場.tv8")));
    EXPECT_EQ(m_app->PromptSaveModified(), IDCANCEL);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_TRUE(SiteState().strGenbaPath.IsEmpty());

    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    EXPECT_EQ(m_app->PromptSaveModified(), IDNO);
    SetGenbaModified(FALSE);
    m_boxes.Clear();
    EXPECT_EQ(m_app->PromptSaveModified(), IDNO);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SiteCommandsTest, AMissingRecentFileIsReportedAndRemoved)
{
    StartWithSavedSite();
    const QString other = m_dir.filePath(QStringLiteral("別.tv8"));
    QFile::copy(m_path, other);
    m_app->AddToRecentFileList(CString(other));
    m_app->AddToRecentFileList(CString(m_dir.filePath(QStringLiteral("地形.xml"))));
    ASSERT_EQ(m_app->RecentFiles().size(), 2u);
    QFile::remove(other);
    m_boxes.Clear();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_RECENT_FIRST, 0);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(QStringLiteral("'") + other
            + QStringLiteral(
                "'を開くことができません。\nこのファイルが存在するか、ファイルのパスは正しいかを確認してください。")));
    ASSERT_EQ(m_app->RecentFiles().size(), 1u);
    EXPECT_EQ(CProfile::GetProfileString(CString(u"Recent File List"), CString(u"File1")), CString(m_path));
    EXPECT_TRUE(CProfile::GetProfileString(CString(u"Recent File List"), CString(u"File2")).IsEmpty());
    // An empty entry does nothing.
    m_boxes.Clear();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_RECENT_FIRST + 5, 0);
    EXPECT_EQ(m_boxes.Count(), 0);
    // The existing one opens.
    m_app->OnSiteNew();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_RECENT_FIRST, 0);
    EXPECT_EQ(Docs().size(), 3u);
}

// The file menu's recent-file line is greyed while the list is empty; a
// listed file's line can be chosen.
TEST_F(SiteCommandsTest, TheRecentFileLineIsGreyedWhileTheListIsEmpty)
{
    Start();
    // The menus follow the list at the frame's idle update.
    const auto idle = [] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    while (!m_app->RecentFiles().empty())
        m_app->RemoveFromRecentFileList(0);
    m_frame->RefreshRecentFiles();
    idle();
    QAction* empty = testsupport::MenuLine(m_frame->MainWindow()->menuBar(), {u"ファイル(&F)", u"最新のファイル"});
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isEnabled());

    m_app->AddToRecentFileList(CString(m_dir.filePath(QStringLiteral("谷.tv8"))));
    m_frame->RefreshRecentFiles();
    idle();
    QAction* first = nullptr;
    for (QAction* a : m_frame->MainWindow()->menuBar()->actions())
        if (QMenu* file = a->menu(); file && a->text() == QStringLiteral("ファイル(&F)")) {
            emit file->aboutToShow();
            for (QAction* line : file->actions())
                if (line->data().toUInt() == CARNwinApp::ID_RECENT_FIRST)
                    first = line;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().contains(QStringLiteral("谷.tv8"))) << first->text().toStdString();
    EXPECT_TRUE(first->isEnabled());
}

TEST_F(SiteCommandsTest, ADropPromptsAndOpensTheDroppedFileEvenWhenTheOpenOneIsGone)
{
    StartWithSavedSite();
    const QString dropped = m_dir.filePath(QStringLiteral("落.tv8"));
    ASSERT_TRUE(QFile::rename(m_path, dropped));
    m_app->OnSiteNew();
    AddShapes();
    SiteState().strGenbaPath = CString(m_path); // its file is gone now
    SetGenbaModified(TRUE);
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    m_frame->OnDropFile(CString(dropped));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(Docs().size(), 3u);
    EXPECT_EQ(SiteState().strGenbaPath, CString(dropped));
    // Cancel at the prompt keeps the site.
    SetGenbaModified(TRUE);
    m_boxes.QueueAnswer(IDCANCEL);
    m_app->OnSiteNew();
    EXPECT_EQ(Docs().size(), 3u);
}

TEST_F(SiteCommandsTest, ReorderingSavesAndReadsTheSiteBackInTheNewOrder)
{
    StartWithSavedSite();
    ASSERT_NE(NewCase(CString(u"三"), 0, 1, 0), nullptr);
    SetGenbaModified(FALSE);
    m_script = [](CDialog& d) {
        auto& dlg = static_cast<CCaseReplacementDlg&>(d);
        dlg.MoveDown(1); // 常時 after 地震時
        dlg.EndDialog(dlg.Finish(2));
    };
    m_frame->OnReorderCases();
    m_script = nullptr;
    EXPECT_EQ(
        Names(), std::vector<CString>({CString(u"入力画面"), CString(u"地震時"), CString(u"常時"), CString(u"三")}));
    EXPECT_EQ(Windows(), 4);
    EXPECT_EQ(m_frame->GetActiveCaseDoc(), Docs()[2]);
    EXPECT_EQ(SiteState().strGenbaPath, CString(m_path));
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(Title(), CString(u"Tarvisco Version8 - [現場]"));
    // The reload added nothing to the recent files.
    EXPECT_EQ(m_app->RecentFiles().size(), 1u);
}

} // namespace

// A site saved and opened again shows each case's own shapes as the case
// uses them: the slip face a designated-slip case computes with is its
// active one, while the repeated-arc case that found the circle shows it
// only.
TEST_F(ShellTest, AReopenedSiteShowsTheDesignatedSlipActiveInItsCase)
{
    Start();
    AddShapes();
    ASSERT_NE(NewCase(CString(u"繰返し"), 0, 0, 1), nullptr);
    ASSERT_NE(NewCase(CString(u"指定"), 0, 2, 1), nullptr);
    const QString path = m_dir.filePath(QStringLiteral("再.tv8"));
    ASSERT_TRUE(m_app->SaveSiteFile(CString(path), arn::kCurrentDocVer));
    ASSERT_EQ(m_app->OpenSitePath(CString(path)), 1);
    const struct
    {
        const char16_t* name;
        const char16_t* slip2; // the state of "すべり2"
    } rows[] = {{u"指定", u"【ｱｸﾃｨﾌﾞ】"}, {u"繰返し", u"【表示】"}, {u"指定", u"【ｱｸﾃｨﾌﾞ】"}};
    for (const auto& row : rows) {
        ASSERT_NE(m_frame->OnActivateCaseByName(CString(row.name)), nullptr);
        const QTreeWidgetItem* item = m_frame->GetWorkspaceWnd().ComposView().Item(3, 1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(1), QString::fromUtf16(row.slip2)) << QString::fromUtf16(row.name).toStdString();
    }
}
