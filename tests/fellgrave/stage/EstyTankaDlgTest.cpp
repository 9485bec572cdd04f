// The unit-price dialog opened by the stage controller on the default set
// (mode 0) and on the project's set (mode 1): closing with and without
// modifications, the shipped file that is never overwritten, loading and
// saving through the file dialog, Cancel restoring the comment and the SCP
// conditions, the labour rows' order, and the wage page dropping rows
// without a driving length.
#include "common/WindowDriver.h"
#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/EstyTankaDataEditDlg.h"
#include "dialogs/countermeasure/EstyTankaMainDlg.h"
#include "dialogs/countermeasure/EstyTankaSubARWDlg.h"
#include "dialogs/countermeasure/EstyTankaSubSCPDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "stage/InputBoxDlg.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

using testsupport::WindowDriver;
using Main = CEstyTankaMainDlg;

namespace {

// Gives the same empty array for a file that cannot be opened as for an empty one. A test that
// compares two reads must therefore first make sure the file exists.
QByteArray EstyDlgBytes(const CString& path)
{
    QFile f(path.ToQString());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the dialogs without a user. The constructor replaces the process-wide dialog runner and
// file dialog handler with lambdas that call onMain or onEdit and answer with chosen. A test fills
// these before it opens a dialog and does its pressing and checking inside the callback, while the
// dialog is open.
class EstyTankaDlgTest : public ::testing::Test
{
protected:
    EstyTankaDlgTest()
    {
        // The shipped default set lies under this directory, so pointing it at a temporary one
        // keeps the tests' files apart from real settings data.
        SystemConfig::SetSystemDataDir(CString(m_dir.path()));
        SystemConfig::ResetToDefaults();
        stage.SetManageCore(&core);
        // Picks the callback by the dialog's type, so one runner serves the main dialog and a row
        // editor opened from within it. Another kind of dialog gets no callback and is just
        // cancelled below.
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            if (auto* main = dynamic_cast<Main*>(&d)) {
                if (onMain)
                    onMain(*main);
            } else if (auto* edit = dynamic_cast<CEstyTankaDataEditDlg*>(&d)) {
                if (onEdit)
                    onEdit(*edit);
            }
            // A modal result of -1 means that nothing has ended the dialog yet. Cancelling it here
            // lets a modal call return even when a callback leaves its dialog open.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
        // Records the request before answering, so the filter and start folder can be checked
        // afterwards. With chosen left empty the user is taken to have cancelled; otherwise chosen
        // is handed back as the picked path.
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest& r, CString& path) {
            requests.push_back(r);
            if (chosen.IsEmpty())
                return IDCANCEL;
            path = chosen;
            return IDOK;
        });
    }
    // Both lambdas capture this fixture, so they must be taken out before it is gone. The settings
    // are static as well and would otherwise carry a test's paths into the next one.
    ~EstyTankaDlgTest() override
    {
        SetFileDialogHandler(m_previousFiles);
        CDialog::SetRunner(m_previous);
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    // Refers to the set inside the core that the stage works on. Changes made before a dialog
    // opens are what it starts from, and checks made afterwards see what it stored.
    CEstyJouken& Set(int mode) { return *core.m_Core.m_EstyManager.GetEstyJouken(mode); }
    // Only joins the path and creates neither the file nor a folder named in it.
    CString File(const char16_t* name) const
    {
        return CString(m_dir.path() + QStringLiteral("/") + QString::fromUtf16(name));
    }
    static CString Text(CDialog& d, int id)
    {
        CString s;
        d.GetDlgItemText(id, s);
        return s;
    }
    // Sends the command the way a button does. It is handled before the call returns, so the next
    // line can already check its effect.
    static void Press(CDialog& d, int id) { d.SendMessage(WM_COMMAND, id, 0); }
    // The cast is unchecked: page 0 has to be the SCP page, and page 3 the ARW page in the helper
    // below. Changing the page order means changing both indexes, together with the tests that
    // choose a method by the same number.
    static CEstyTankaSubSCPDlg& Scp(Main& d) { return *static_cast<CEstyTankaSubSCPDlg*>(d.GetPage(0)); }
    static CEstyTankaSubARWDlg& Arw(Main& d) { return *static_cast<CEstyTankaSubARWDlg*>(d.GetPage(3)); }
    // Saves a picture of the dialog only when the environment variable names a directory, so an
    // ordinary run writes no images.
    void Grab(CDialog& d, const char* name)
    {
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
    }

    QTemporaryDir m_dir;
    // Stands before stage, which is given a pointer to it, so that the stage is destroyed first.
    CManageCore core;
    CManageStage stage;
    CMessageBoxRecorder boxes;
    std::function<void(Main&)> onMain;
    std::function<void(CEstyTankaDataEditDlg&)> onEdit;
    std::vector<FileDialogRequest> requests;
    CString chosen;
    // Filled inside the callback right after a press, because the runner ends a dialog that is
    // left open and its modal result then no longer tells the two cases apart.
    int stillOpen = 0;

private:
    CDialog::Runner m_previous;
    FileDialogHandler m_previousFiles;
};

} // namespace

TEST_F(EstyTankaDlgTest, DefaultModeShowsItsOwnControlsAndNames)
{
    // Only the name is set and no such file is written. The dialog shows the file name without its
    // folder.
    SystemConfig::SetEstyDefFile(File(u"既定単価.ltkdef"));
    onMain = [this](Main& d) {
        EXPECT_EQ(d.GetWindowText(), CString(u"[既定値] : 単価設定"));
        // With OK hidden, the button with the id IDCANCEL is the way out. In this mode it does not
        // simply discard edits: the tests below show it asking whether to save them.
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowVisible());
        EXPECT_EQ(Text(d, IDCANCEL), CString(u"閉じる"));
        EXPECT_EQ(Text(d, Main::IDC_RESET), CString(u"出荷時に戻す"));
        EXPECT_EQ(Text(d, Main::IDC_FILE), CString(u"既定単価.ltkdef"));
        EXPECT_TRUE(d.GetPage(0)->IsWindowVisible());
        EXPECT_FALSE(d.GetPage(3)->IsWindowVisible());
        // The index in the method list is also the page index, so choosing 3 hides page 0 and
        // shows page 3.
        WindowDriver(d).Choose(Main::IDC_METHOD, 3);
        EXPECT_FALSE(d.GetPage(0)->IsWindowVisible());
        EXPECT_TRUE(d.GetPage(3)->IsWindowVisible());
        // A fresh set: the catalogue's ten rows, no wage set.
        CEstyTankaSubARWDlg& arw = Arw(d);
        EXPECT_EQ(arw.SteelPage()->Grid().GetMaxRows(), 10);
        // SprGetText takes the column before the row, both counted from 1, so this reads column 5
        // of the first row.
        EXPECT_EQ(SprGetText(&arw.SteelPage()->Grid(), 5, 1), CString(u"10.5"));
        Grab(d, "esty_tanka_arw.png");
        arw.SelectTab(1);
        EXPECT_FALSE(arw.WagesPage()->GetDlgItem(CEstyTankaSubArwWagesDlg::IDC_METHOD)->IsWindowEnabled());
        EXPECT_FALSE(arw.WagesPage()->GetDlgItem(CEstyTankaSubArwWagesDlg::IDC_ROW_ADD)->IsWindowEnabled());
        EXPECT_EQ(arw.WagesPage()->Grid().GetMaxRows(), 0);
        Grab(d, "esty_tanka_wages.png");
        WindowDriver(d).Choose(Main::IDC_METHOD, 0);
        Grab(d, "esty_tanka_scp.png");
        Press(d, IDCANCEL);
        stillOpen = d.GetModalResult() == -1;
    };
    stage.SetTankaData();
    EXPECT_FALSE(stillOpen);
    // Changing pages and tabs is not an edit, so closing asks nothing.
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(EstyTankaDlgTest, ClosingAnEditedDefaultSetRefusesToWriteTheShippedFile)
{
    const CString shipped = SystemConfig::GetDefaultEstyDefFile();
    // The file has to be there before its bytes are taken. Otherwise both reads would be empty and
    // the comparison at the end would hold whatever the dialog did.
    ASSERT_TRUE(Set(0).SaveJoukenFile(shipped));
    const QByteArray before = EstyDlgBytes(shipped);
    // The settings name the shipped file in another spelling.
    SystemConfig::SetEstyDefFile(CString(m_dir.path() + QStringLiteral("/./DefTanka.ltkdef")));
    onMain = [this](Main& d) {
        d.SetDlgItemText(Main::IDC_COMMENT, CString(u"編集"));
        // The answer is queued before the press because the question comes up while the press is
        // being handled. It goes to the first box, which asks about saving; the second one only
        // reports the refusal.
        boxes.QueueAnswer(IDYES);
        Press(d, IDCANCEL);
        stillOpen = d.GetModalResult() == -1;
    };
    stage.SetTankaData();
    // After the refusal the dialog stays open, so the user can still save under another name. The
    // runner then ends it directly, which asks no further question and leaves the count at two.
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Entries()[0].text,
        CString(u"データが更新されています。\n保存しない場合には、設定は破棄されます。\n\n保存しますか？"));
    EXPECT_EQ(boxes.Entries()[1].text, CString(u"このファイルは読み取り専用です。別のファイル名で保存してください。"));
    EXPECT_EQ(boxes.Entries()[1].caption, CString(u"単価設定"));
    EXPECT_EQ(EstyDlgBytes(shipped), before);
}

TEST_F(EstyTankaDlgTest, ClosingAnEditedDefaultSetWithYesOrNo)
{
    // This name is not that of the shipped file, so answering yes may write to it.
    const CString own = File(u"自社.ltk");
    SystemConfig::SetEstyDefFile(own);
    for (int answer : {IDYES, IDNO}) {
        boxes.Clear();
        onMain = [this, answer](Main& d) {
            d.SetDlgItemText(Main::IDC_COMMENT, CString(u"  編集  "));
            boxes.QueueAnswer(answer);
            Press(d, IDCANCEL);
        };
        stage.SetTankaData();
        EXPECT_EQ(boxes.Count(), 1);
        // The file is loaded into a separate set, so the checks cover what was written and not
        // just what is in memory.
        CEstyJouken read;
        if (answer == IDYES) {
            // Written to the default file, trimmed.
            ASSERT_TRUE(read.LoadJoukenFile(own));
            EXPECT_EQ(read.m_strComment, CString(u"編集"));
            EXPECT_EQ(Set(0).m_strComment, CString(u"編集"));
            // Undoes the first pass. The pass with IDNO needs an empty comment and no file at the
            // start, or its checks could not tell a discarded edit from one left over.
            Set(0).m_strComment.Empty();
            QFile::remove(own.ToQString());
        } else {
            EXPECT_FALSE(QFile::exists(own.ToQString()));
            // Answering no also puts the set in memory back, in addition to leaving the file
            // unwritten.
            EXPECT_EQ(Set(0).m_strComment, CString());
        }
    }
}

TEST_F(EstyTankaDlgTest, DefaultModeLoadThenCloseAsksNothing)
{
    CEstyJouken file;
    file.m_strComment = CString(u"読込テスト");
    file.m_arw.m_wages.AddNew()->m_strName = CString(u"バイブロ");
    chosen = File(u"読込.ltk");
    ASSERT_TRUE(file.SaveJoukenFile(chosen));
    // The folder of the current default file becomes the start folder of the file dialog, which
    // the request is checked for below.
    SystemConfig::SetEstyDefFile(File(u"sub/旧.ltkdef"));
    onMain = [this](Main& d) {
        // Loading replaces the contents and also makes the loaded file the default one. The state
        // right after it counts as unmodified, so the close that follows raises no question.
        Press(d, Main::IDC_LOAD);
        EXPECT_EQ(Text(d, Main::IDC_COMMENT), CString(u"読込テスト"));
        EXPECT_EQ(Text(d, Main::IDC_FILE), CString(u"読込.ltk"));
        Press(d, IDCANCEL);
        stillOpen = d.GetModalResult() == -1;
    };
    stage.SetTankaData();
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(boxes.Count(), 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].open);
    EXPECT_EQ(requests[0].defExt, CString(u".ltk"));
    EXPECT_EQ(
        requests[0].filter, CString(u"単価設定ファイル (*.ltk)|*.ltk|単価設定(初期値)ファイル (*.ltkdef)|*.ltkdef||"));
    EXPECT_EQ(requests[0].initialDir, File(u"sub"));
    EXPECT_EQ(Set(0).m_strComment, CString(u"読込テスト"));
    EXPECT_EQ(SystemConfig::GetEstyDefFile(), chosen);
    // Resets the path and reads the stored settings again, so the match shows that loading saved
    // the path and did not only set it in memory.
    SystemConfig::ResetEstyDefFile();
    SystemConfig::Read_DefFile();
    EXPECT_EQ(SystemConfig::GetEstyDefFile(), chosen);
}

TEST_F(EstyTankaDlgTest, ProjectModeCancelRestoresCommentAndScpConditions)
{
    Set(1).m_strComment = CString(u"元");
    struct Edit
    {
        const char* what;
        std::function<void(Main&)> edit;
    };
    // Each entry touches a different place that Cancel has to restore: the main dialog's comment,
    // a field of the SCP page and a cell of its labour grid. The label tells which one failed.
    const Edit edits[] = {
        {"comment", [](Main& d) { d.SetDlgItemText(Main::IDC_COMMENT, CString(u"変更")); }},
        {"material price", [](Main& d) { Scp(d).SetDlgItemText(CEstyTankaSubSCPDlg::IDC_PRICE, CString(u"9999")); }},
        {"labour price", [](Main& d) { SprSetText(&Scp(d).Grid(), 2, 1, CString(u"1,234")); }},
    };
    for (const Edit& e : edits) {
        // Capturing the entry by reference works because the dialog opens and closes within the
        // same pass of the loop.
        onMain = [&e](Main& d) {
            EXPECT_EQ(d.GetWindowText(), CString(u"単価設定"));
            EXPECT_EQ(Text(d, Main::IDC_RESET), CString(u"既定値に戻す"));
            EXPECT_FALSE(d.GetDlgItem(Main::IDC_FILE)->IsWindowVisible());
            e.edit(d);
            // Something else reads the pages back before Cancel.
            d.GetDlgData();
            Press(d, IDCANCEL);
        };
        // Cancel reports 0, the same value as OK on an unaltered set.
        EXPECT_EQ(stage.SetTankaDataCurrent(), 0) << e.what;
        EXPECT_EQ(Set(1).m_strComment, CString(u"元")) << e.what;
        EXPECT_EQ(Set(1).m_scp.m_material.m_dPrice, 4000) << e.what;
        EXPECT_EQ(Set(1).m_scp.m_labour.GetAt(0)->m_dPrice, 2500) << e.what;
    }
}

TEST_F(EstyTankaDlgTest, ProjectModeOkTellsWhetherTheSetWasAltered)
{
    onMain = [](Main& d) {
        // Enter in a field moves on and closes nothing.
        WindowDriver(d).Key(Main::IDC_COMMENT, Qt::Key_Return);
        EXPECT_EQ(d.GetModalResult(), -1);
        Press(d, IDOK);
    };
    EXPECT_EQ(stage.SetTankaDataCurrent(), 0);
    onMain = [](Main& d) {
        // Column 10 of the steel grid feeds dPrice, and grid row 1 is element 0 of the array, as
        // the check below reads it.
        SprSetText(&Arw(d).SteelPage()->Grid(), 10, 1, CString(u"150000"));
        Press(d, IDOK);
    };
    EXPECT_EQ(stage.SetTankaDataCurrent(), 1);
    EXPECT_EQ(Set(1).m_arw.m_steel.GetAt(0)->dPrice, 150000);
}

TEST_F(EstyTankaDlgTest, AForeignFileIsRefusedAndTheSetStays)
{
    chosen = File(u"他社.ltk");
    {
        // The inner block closes the file, and so flushes it, before the dialog tries to read it.
        QFile f(chosen.ToQString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("OTHER PROGRAM DATA, NOT A UNIT PRICE SET");
    }
    Set(1).m_strComment = CString(u"元");
    onMain = [this](Main& d) {
        Press(d, Main::IDC_LOAD);
        EXPECT_EQ(Text(d, Main::IDC_COMMENT), CString(u"元"));
        Press(d, IDOK);
    };
    // A refused load leaves the set unaltered, so even OK reports 0.
    EXPECT_EQ(stage.SetTankaDataCurrent(), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"この単価データはこのアプリケーションのものではありません。"));
    EXPECT_EQ(Set(1).m_strComment, CString(u"元"));
    EXPECT_EQ(Set(1).m_arw.m_steel.GetSize(), 10);
    // The path is remembered only for a file that was accepted; compare the save test below, where
    // it is kept.
    EXPECT_EQ(SystemConfig::GetLastEsty(), CString());
}

TEST_F(EstyTankaDlgTest, ProjectModeSaveKeepsThePathInThePathSettings)
{
    chosen = File(u"保存.ltk");
    onMain = [](Main& d) {
        d.SetDlgItemText(Main::IDC_COMMENT, CString(u"保存した"));
        // Saving takes the comment just typed, without OK having been pressed first.
        Press(d, Main::IDC_SAVE);
        Press(d, IDOK);
    };
    // Writing the file does not settle the change for the project: OK still reports the set as
    // altered.
    EXPECT_EQ(stage.SetTankaDataCurrent(), 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].filter, CString(u"単価設定ファイル (*.ltk)|*.ltk||"));
    CEstyJouken read;
    ASSERT_TRUE(read.LoadJoukenFile(chosen));
    EXPECT_EQ(read.m_strComment, CString(u"保存した"));
    // Clears the path in memory first, so the value found afterwards can only come from the stored
    // settings.
    SystemConfig::SetLastEsty(CString());
    SystemConfig::Read_Path();
    EXPECT_EQ(SystemConfig::GetLastEsty(), chosen);
}

TEST_F(EstyTankaDlgTest, AddedLabourRowsFollowTheirLengthReference)
{
    // Starts from an empty grid, which is also why the change button is disabled when the dialog
    // opens.
    Set(1).m_scp.m_labour.RemoveAll();
    struct Row
    {
        const char16_t* spec;
        const char16_t* length;
    };
    // Entered as 20, 10, 10 so that the order has to change. The second row moves ahead of the
    // first, and the third goes after its equal but before the 20, giving 十A, 十B, 二十. Rows of the
    // same length keep their order of entry.
    const Row rows[] = {{u"二十", u"20"}, {u"十A", u"10"}, {u"十B", u"10"}};
    int next = 0;
    // Runs nested inside onMain, once for each press of the add button. There must be no more
    // presses than entries in rows, since next is not checked against the end.
    onEdit = [&](CEstyTankaDataEditDlg& e) {
        EXPECT_EQ(e.GetWindowText(), CString(u"単価追加 (サンドコンパクションパイル工法)"));
        e.SetDlgItemText(CEstyTankaDataEditDlg::IDC_SPEC, CString(rows[next].spec));
        e.SetDlgItemText(CEstyTankaDataEditDlg::IDC_LENGTH, CString(rows[next].length));
        e.SetDlgItemText(CEstyTankaDataEditDlg::IDC_PRICE, CString(u"3000"));
        ++next;
        Press(e, IDOK);
    };
    onMain = [this](Main& d) {
        CEstyTankaSubSCPDlg& scp = Scp(d);
        EXPECT_FALSE(scp.GetDlgItem(CEstyTankaSubSCPDlg::IDC_CHANGE)->IsWindowEnabled());
        for (int i = 0; i < 3; ++i)
            Press(scp, CEstyTankaSubSCPDlg::IDC_ADD);
        EXPECT_TRUE(scp.GetDlgItem(CEstyTankaSubSCPDlg::IDC_DELETE)->IsWindowEnabled());
        EXPECT_EQ(SprGetText(&scp.Grid(), 1, 1), CString(u"十A"));
        // Column 2 holds the price, shown with four decimals although it was typed without any.
        EXPECT_EQ(SprGetText(&scp.Grid(), 2, 1), CString(u"3000.0000"));
        Press(d, IDOK);
    };
    stage.SetTankaDataCurrent();
    const CEstyTankaArray& labour = Set(1).m_scp.m_labour;
    ASSERT_EQ(labour.GetSize(), 3);
    EXPECT_EQ(labour.GetAt(0)->m_strSpec, CString(u"十A"));
    EXPECT_EQ(labour.GetAt(1)->m_strSpec, CString(u"十B"));
    EXPECT_EQ(labour.GetAt(2)->m_strSpec, CString(u"二十"));
    EXPECT_EQ(labour.GetAt(2)->m_dLength, 20);
}

TEST_F(EstyTankaDlgTest, RowEditorRefusesBlankFieldsAndUnalteredRows)
{
    CEstyTankaDataEditDlg dlg;
    // The caption set here is used for the editor's message boxes too.
    dlg.m_strCaption = CString(u"単価編集 (サンドコンパクションパイル工法)");
    dlg.m_tanka.SetData(CString(), CString(u"L<10m"), CString(), 2500, 10);
    int result = 0;
    onEdit = [&](CEstyTankaDataEditDlg& e) {
        // Spaces alone count as a blank field, so OK shows the message and the editor stays open.
        e.SetDlgItemText(CEstyTankaDataEditDlg::IDC_SPEC, CString(u"   "));
        Press(e, IDOK);
        EXPECT_EQ(e.GetModalResult(), -1);
        EXPECT_EQ(boxes.LastText(), CString(u"入力されていない欄があります。"));
        EXPECT_EQ(boxes.Entries().back().caption, CString(u"単価編集 (サンドコンパクションパイル工法)"));
        // Typing the original text again makes the row equal to the one it started with. OK then
        // ends the editor with IDCANCEL, so the caller sees no change.
        e.SetDlgItemText(CEstyTankaDataEditDlg::IDC_SPEC, CString(u"L<10m"));
        Press(e, IDOK);
        result = e.GetModalResult();
    };
    dlg.DoModal();
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(EstyTankaDlgTest, WageRowWithoutADrivingLengthIsDropped)
{
    CEstyArwWages* wages = Set(1).m_arw.m_wages.AddNew();
    wages->m_strName = CString(u"バイブロハンマ");
    // The first number is the driving length. It goes to dData[0] and grid column 1, and the
    // others follow in order, so the 12 of the second row appears in column 3.
    wages->AddWages(10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    wages->AddWages(20, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);
    onMain = [](Main& d) {
        WindowDriver(d).Choose(Main::IDC_METHOD, 3);
        CEstyTankaSubArwWagesDlg& page = *Arw(d).WagesPage();
        Arw(d).SelectTab(1);
        EXPECT_EQ(page.Grid().GetMaxRows(), 2);
        EXPECT_EQ(SprGetText(&page.Grid(), 3, 2), CString(u"12"));
        // Only the length is blanked. The row's other cells keep their values, and the whole row
        // is dropped all the same.
        SprSetText(&page.Grid(), 1, 1, CString());
        page.SetDlgItemText(CEstyTankaSubArwWagesDlg::IDC_NMAX, CString(u"50"));
        Press(d, IDOK);
    };
    EXPECT_EQ(stage.SetTankaDataCurrent(), 1);
    // The same pointer is used before and after the dialog, so OK has to update this wage set in
    // place. With the first row gone, the row for length 20 has moved up to index 0.
    ASSERT_EQ(wages->GetSize(), 1);
    EXPECT_EQ(wages->GetAt(0)->dData[0], 20);
    EXPECT_EQ(wages->GetAt(0)->dData[1], 11);
    EXPECT_EQ(wages->m_nNmax, 50);
}

TEST_F(EstyTankaDlgTest, WageMethodsAndRowsAreAddedAndRemoved)
{
    CEstyTankaSubArwWagesDlg* page = nullptr;
    using W = CEstyTankaSubArwWagesDlg;
    onMain = [&](Main& d) {
        page = Arw(d).WagesPage();
        // The name of a new method is asked for in an input box, which the fixture's runner would
        // cancel. A runner that types the name stands in for this one press and is then replaced
        // by the former one.
        const CDialog::Runner outer = CDialog::SetRunner([](CDialog& box) {
            box.SetDlgItemText(CInputBoxDlg::IDC_EDIT, CString(u"油圧圧入"));
            box.SendMessage(WM_COMMAND, IDOK, 0);
        });
        Press(*page, W::IDC_METHOD_ADD);
        CDialog::SetRunner(outer);
        EXPECT_TRUE(page->GetDlgItem(W::IDC_METHOD)->IsWindowEnabled());
        EXPECT_TRUE(page->GetDlgItem(W::IDC_ROW_ADD)->IsWindowEnabled());
        EXPECT_FALSE(page->GetDlgItem(W::IDC_ROW_INSERT)->IsWindowEnabled());
        // A new set: "陸上", "なし".
        EXPECT_EQ(Text(*page, W::IDC_PLACE), CString(u"陸上"));
        EXPECT_EQ(Text(*page, W::IDC_CONT), CString(u"なし"));
        Press(*page, W::IDC_ROW_ADD);
        Press(*page, W::IDC_ROW_ADD);
        SprSetText(&page->Grid(), 1, 1, CString(u"15"));
        page->GetDlgData();
        // The read dropped the blank row 2; a new row goes before row 1.
        page->Grid().SetActiveCell(1, 1);
        Press(*page, W::IDC_ROW_INSERT);
        EXPECT_EQ(page->Grid().GetMaxRows(), 2);
        // The inserted blank row has pushed 15 from row 1 to row 2. Deleting row 1 brings it back
        // up.
        EXPECT_EQ(SprGetText(&page->Grid(), 1, 2), CString(u"15"));
        page->Grid().SetActiveCell(1, 1);
        Press(*page, W::IDC_ROW_DELETE);
        EXPECT_EQ(SprGetText(&page->Grid(), 1, 1), CString(u"15"));
        Press(d, IDOK);
    };
    EXPECT_EQ(stage.SetTankaDataCurrent(), 1);
    ASSERT_EQ(Set(1).m_arw.m_wages.GetSize(), 1);
    const CEstyArwWages& wages = *Set(1).m_arw.m_wages.GetAt(0);
    EXPECT_EQ(wages.m_strName, CString(u"油圧圧入"));
    ASSERT_EQ(wages.GetSize(), 1);
    EXPECT_EQ(wages.GetAt(0)->dData[0], 15);

    // Deleting the only set leaves the page without one.
    onMain = [&](Main& d) {
        // Taken again, because the pointer from the first run belongs to a dialog that has been
        // closed.
        page = Arw(d).WagesPage();
        boxes.QueueAnswer(IDOK);
        Press(*page, W::IDC_METHOD_DELETE);
        EXPECT_EQ(boxes.LastText(), CString(u"油圧圧入 を削除してよろしいですか？"));
        EXPECT_EQ(page->GetCurrentIndex(), -1);
        EXPECT_FALSE(page->GetDlgItem(W::IDC_METHOD)->IsWindowEnabled());
        EXPECT_FALSE(page->GetDlgItem(W::IDC_ROW_ADD)->IsWindowEnabled());
        EXPECT_EQ(page->Grid().GetMaxRows(), 0);
        Press(d, IDOK);
    };
    // Deleting a wage set counts as an alteration, just as adding one does.
    EXPECT_EQ(stage.SetTankaDataCurrent(), 1);
    EXPECT_EQ(Set(1).m_arw.m_wages.GetSize(), 0);
}
