// The sheet-pile section list: new rows typed from the active row, the
// delete and Escape keys, a loaded file that clears the walls' choices only
// when kept, the last estimate file kept in DataPath.lxf, and OK without a
// change ending as Cancel.
#include "common/WindowDriver.h"
#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/EstyArwSteelEdit.h"
#include "dialogs/countermeasure/EstyArwSteelListDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

using testsupport::WindowDriver;
using Dlg = CEstyArwSteelListDlg;

namespace {

// The load test compares this text with the recorded box character for character, including the
// line break, so a change of wording in the dialog has to be repeated here.
const CString kArwListLoadQuestion(u"鋼矢板の情報を読み込むと、液状化ファイル内の鋼矢板の選択状態がリセットされます。"
                                   u"読み込んでよろしいですか？\n"
                                   u"なお、読み込みを行なった場合は、鋼矢板の選択を再度、行なってください。");

// Runs the dialog without a user. A test stores its clicks in act and calls stage.SetArwSteel(),
// and the runner installed here passes the opened dialog to act. File dialogs are answered from
// chosen and message boxes from the answers queued in boxes. Both hooks and the settings are
// global, so the destructor puts them back for the tests that follow.
class EstyArwSteelListTest : public ::testing::Test
{
protected:
    EstyArwSteelListTest()
    {
        const QString data = m_dir.filePath(QStringLiteral("SystemData"));
        QDir().mkpath(data);
        SystemConfig::SetSystemDataDir(CString(data));
        SystemConfig::ResetToDefaults();
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        // Two cases at least, with case 0 active: a reset that reached only the active case would
        // then show up in case 1.
        while (cases.GetSize() < 2)
            cases.AddNew();
        cases.SetActiveID(0);
        // Stands in for the modal loop. act runs to its end before SetArwSteel() returns, so a
        // test can check the model directly after that call. Dialogs of another class skip act and
        // are cancelled below.
        m_previousRunner = CDialog::SetRunner([this](CDialog& d) {
            if (auto* dlg = dynamic_cast<Dlg*>(&d)) {
                // Optional picture of the dialog as it opens, before act touches it. The file name
                // is fixed, so each further dialog overwrites the picture before it.
                if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
                    d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/esty-arw.png"));
                if (act)
                    act(*dlg);
            }
            // -1 means that no button has ended the dialog yet. An act that leaves it open, or
            // returns early from a failed ASSERT, therefore ends as Cancel.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
        // An empty chosen plays the user cancelling the file dialog. The request is recorded in
        // either case, so its folder and filter can be checked without picking a file.
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest& r, CString& path) {
            requests.push_back(r);
            path = chosen;
            return chosen.IsEmpty() ? IDCANCEL : IDOK;
        });
    }
    ~EstyArwSteelListTest() override
    {
        // Both handlers capture this fixture, so they have to be replaced here, before its members
        // are destroyed.
        CDialog::SetRunner(m_previousRunner);
        SetFileDialogHandler(m_previousFiles);
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }

    // Set 1 is the project's current set, the one this dialog edits; set 0 holds the defaults.
    CEstyJouken& Current() { return *core.m_Core.m_EstyManager.GetEstyJouken(1); }
    CEstyArwSteel& Steel() { return Current().m_arw.m_steel; }
    // A sheet-pile wall with a chosen section in every case.
    void ChooseSectionsInEveryCase()
    {
        // The entries are appended, while Chosen() reads entry 0. A test that calls this twice has
        // to empty m_measures in between.
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        for (int i = 0; i < cases.GetSize(); ++i) {
            CPrmMeasure* m = cases.GetAt(i)->m_measures.AddNew();
            m->type = 4;
            // The ID of a catalogue row, not its position: in the shipped rows, numbered 1 to 10,
            // ID 3 stands at index 2.
            m->arw.steelID = 3;
        }
    }
    int Chosen(int caseIndex)
    {
        // Needs ChooseSectionsInEveryCase() to have run, as entry 0 is read without a check.
        return core.m_Core.m_CoreMeasure.m_CaseArray.GetAt(caseIndex)->m_measures.GetAt(0)->arw.steelID;
    }
    QString FilePath(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
    // Declared before stage, which is given its address: members are destroyed in reverse order,
    // so the stage goes first.
    CManageCore core;
    CManageStage stage;
    CMessageBoxRecorder boxes;
    // The tests' lambdas capture their locals by reference, so act has to be assigned again in
    // each loop round, before the dialog is opened.
    std::function<void(Dlg&)> act;
    std::vector<FileDialogRequest> requests;
    CString chosen;

private:
    CDialog::Runner m_previousRunner;
    FileDialogHandler m_previousFiles;
};

} // namespace

TEST(EstyArwSteelEdit, NewRowsAreNumberedAndTypedFromTheActiveRow)
{
    // The active row counts from 1, with 0 for none, while index counts from 0. Inserting at
    // active row 7 thus lands at index 6, whereas adding lands at index 10 behind the ten shipped
    // rows whatever row is active. Without an active row the type text is ignored: "25H" still
    // gives type 0.
    const struct
    {
        const char* what;
        bool insert;
        long active;
        const char16_t* type;
        bool done;
        int index; // where the new row lands
        int expectedType;
    } cases[] = {
        {"add after 10H", false, 9, u"10H", true, 10, 8},
        {"add after an unknown text", false, 2, u"SP-X", true, 10, 10},
        {"add without an active row", false, 0, u"25H", true, 10, 0},
        {"insert before ⅢW", true, 7, u"ⅢW", true, 6, 6},
        {"insert before the first", true, 1, u"Ⅱ", true, 0, 0},
        {"insert without an active row", true, 0, u"Ⅱ", false, -1, 0},
        {"insert past the end", true, 11, u"Ⅱ", false, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh core for each entry, because the edit changes the set in place and the expected
        // sizes count from ten rows.
        CManageCore core;
        CEstyJouken& set = *core.m_Core.m_EstyManager.GetEstyJouken(1);
        CEstyArwSteelEdit edit;
        edit.Begin(&core, &set);
        if (c.insert)
            EXPECT_EQ(edit.Insert(c.active, CString(c.type)), c.done);
        else
            edit.Add(c.active, CString(c.type));
        CEstyArwSteel& steel = set.m_arw.m_steel;
        ASSERT_EQ(steel.GetSize(), c.done ? 11 : 10);
        if (!c.done)
            continue;
        const tagMARW_STEEL& row = *steel.GetAt(c.index);
        // The ID does not follow the position: a row inserted at index 0 gets 11 as well. Sections
        // are chosen by ID, so a repeated one would make a choice ambiguous.
        EXPECT_EQ(row.nID, 11); // the shipped rows hold 1 to 10
        EXPECT_EQ(row.nType, c.expectedType);
        EXPECT_TRUE(row.strName.IsEmpty());
        EXPECT_EQ(row.dI, BLANK_DOUBLE);
        // A second new row never takes the same ID.
        edit.Add(0, CString());
        EXPECT_EQ(steel.GetAt(11)->nID, 12);
    }
}

TEST(EstyArwSteelEdit, RemoveTakesOnlyValidRowsAndCancelPutsTheSetBack)
{
    CManageCore core;
    CEstyJouken& set = *core.m_Core.m_EstyManager.GetEstyJouken(1);
    CEstyArwSteelEdit edit;
    edit.Begin(&core, &set);
    // Rows count from 1 here too, so 0 and 11 lie just outside the ten rows on either side.
    EXPECT_FALSE(edit.Remove(0));
    EXPECT_FALSE(edit.Remove(11));
    EXPECT_TRUE(edit.Remove(1));
    ASSERT_EQ(set.m_arw.m_steel.GetSize(), 9);
    EXPECT_EQ(set.m_arw.m_steel.GetAt(0)->strName, CString(u"U形鋼矢板 SP-Ⅲ"));
    // The comment lies outside the section list, so this shows that Restore() puts back the whole
    // set and not only the rows.
    set.m_strComment = CString(u"変更");
    // Finish() tells whether the set differs from what Begin() was given. The copy taken there is
    // still usable afterwards, as the Restore() below relies on it.
    EXPECT_TRUE(edit.Finish());
    edit.Restore();
    EXPECT_EQ(set.m_arw.m_steel.GetSize(), 10);
    EXPECT_TRUE(set.m_strComment.IsEmpty());
    EXPECT_FALSE(edit.Finish()) << "back as handed over: nothing changed";
}

TEST_F(EstyArwSteelListTest, ALoadedFileClearsEveryCasesChoiceOnlyWhenKept)
{
    // A file whose catalogue lacks the chosen section's row.
    CEstyJouken other;
    other.m_strComment = CString(u"別の単価");
    // RemoveAt counts from 0, so index 2 is the row with ID 3, the section every wall has chosen.
    // Nine rows are left in the file.
    other.m_arw.m_steel.RemoveAt(2);
    const CString file(FilePath("別.ltk"));
    ASSERT_TRUE(other.SaveJoukenFile(file));

    for (const int end : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(end);
        // The OK round comes first and leaves nine rows, a comment and cleared choices. The set
        // and the entries of both cases are put back so that the Cancel round starts from the same
        // state.
        Current().Init();
        core.m_Core.m_CoreMeasure.m_CaseArray.GetAt(0)->m_measures.RemoveAll();
        core.m_Core.m_CoreMeasure.m_CaseArray.GetAt(1)->m_measures.RemoveAll();
        ChooseSectionsInEveryCase();
        chosen = file;
        requests.clear();
        boxes.Clear();
        // Queued before the dialog opens, because the question is asked and answered inside the
        // click on the load button.
        boxes.QueueAnswer(IDOK);
        act = [&](Dlg& d) {
            WindowDriver(d).Click(Dlg::IDC_LOAD);
            // The loaded comment and rows are on screen before OK or Cancel. The choices in the
            // cases are compared only after the dialog has ended.
            CString comment;
            d.GetDlgItemText(Dlg::IDC_COMMENT, comment);
            EXPECT_EQ(comment, CString(u"別の単価"));
            EXPECT_EQ(d.Grid().GetMaxRows(), 9);
            WindowDriver(d).Click(end);
        };
        EXPECT_EQ(stage.SetArwSteel(), end == IDOK ? 1 : 0);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].open);
        EXPECT_EQ(requests[0].filter, CString(u"鋼矢板ファイル (*.ltk)|*.ltk||"));
        EXPECT_EQ(requests[0].defExt, CString(u".ltk"));
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Entries()[0].text, kArwListLoadQuestion);
        EXPECT_EQ(boxes.Entries()[0].caption, CString(u"鋼矢板"));
        // After OK the ID 3 becomes BLANK_INT in both cases and the set has nine rows; after
        // Cancel the 3, the ten rows and the empty comment are back.
        const int expected = end == IDOK ? BLANK_INT : 3;
        EXPECT_EQ(Chosen(0), expected);
        EXPECT_EQ(Chosen(1), expected);
        EXPECT_EQ(Steel().GetSize(), end == IDOK ? 9 : 10);
        EXPECT_EQ(Current().m_strComment, end == IDOK ? CString(u"別の単価") : CString());
    }
}

TEST_F(EstyArwSteelListTest, LoadRefusedOrFailedLeavesTheSetAndTheChoices)
{
    ChooseSectionsInEveryCase();
    // The file exists and can be opened, so the load fails on its content and not on a missing
    // path.
    const CString foreign(FilePath("foreign.ltk"));
    {
        QFile f(foreign.ToQString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an estimate file");
    }
    const struct
    {
        const char* what;
        int answer;
        // A cancelled question is the only box. With the foreign file the question is followed by
        // a second box, since the load fails.
        int boxCount;
    } cases[] = {{"question cancelled", IDCANCEL, 1}, {"another program's file", IDOK, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chosen = foreign;
        boxes.Clear();
        boxes.QueueAnswer(c.answer);
        act = [&](Dlg& d) {
            WindowDriver(d).Click(Dlg::IDC_LOAD);
            WindowDriver(d).Click(IDOK);
        };
        EXPECT_EQ(stage.SetArwSteel(), 0) << "nothing changed: OK ends as Cancel";
        EXPECT_EQ(boxes.Count(), c.boxCount);
        EXPECT_EQ(Chosen(0), 3);
        EXPECT_EQ(Steel().GetSize(), 10);
        // The path is remembered only after a load that worked; otherwise the next file dialog
        // would start from a file that was refused.
        EXPECT_TRUE(SystemConfig::GetLastEsty().IsEmpty());
    }
}

TEST_F(EstyArwSteelListTest, ASaveKeepsThePathInDataPathAndTheNextDialogStartsInItsFolder)
{
    const CString file(FilePath("保存.ltk"));
    chosen = file;
    act = [&](Dlg& d) {
        d.SetDlgItemText(Dlg::IDC_COMMENT, CString(u"  現場A  "));
        WindowDriver(d).Click(Dlg::IDC_SAVE);
        // Cancel undoes the edit of the set but not the file already written, which is read back
        // below.
        WindowDriver(d).Click(IDCANCEL);
    };
    EXPECT_EQ(stage.SetArwSteel(), 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_TRUE(requests[0].flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(Current().m_strComment.IsEmpty()) << "Cancel restores the comment";

    // Read into a separate set, so the comment checked is the one on disk and not the one held by
    // the dialog.
    CEstyJouken saved;
    ASSERT_TRUE(saved.LoadJoukenFile(file));
    EXPECT_EQ(saved.m_strComment, CString(u"現場A")) << "trimmed before the save";

    // As after a restart: the path comes back from DataPath.lxf.
    SystemConfig::ResetToDefaults();
    SystemConfig::ReadConfig(1);
    EXPECT_EQ(SystemConfig::GetLastEsty(), file);
    requests.clear();
    // Empty, so the file dialog is cancelled; only the folder it was asked to start in matters
    // here.
    chosen = CString();
    act = [&](Dlg& d) {
        WindowDriver(d).Click(Dlg::IDC_LOAD);
        WindowDriver(d).Click(IDCANCEL);
    };
    stage.SetArwSteel();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].initialDir, CString(m_dir.path()));
}

TEST_F(EstyArwSteelListTest, TheGridShowsEditsAndDeletesRowsAndEscapeKeepsItOpen)
{
    act = [&](Dlg& d) {
        CSpread7& g = d.Grid();
        // A failed ASSERT returns from this lambda only. The runner then cancels the dialog, and
        // the checks after SetArwSteel() still run.
        ASSERT_EQ(g.GetMaxRows(), 10);
        // Cells are addressed as column, then row, both from 1: column 1 is the name, column 2 the
        // type.
        EXPECT_EQ(SprGetText(&g, 1, 9), CString(u"ハット形鋼矢板 SP-10H"));
        EXPECT_EQ(SprGetText(&g, 2, 9), CString(u"10H"));
        // Decimals by column: W 900, h 230, t 10.8, mass 96.0, hsp 115.0.
        const char16_t* shown[] = {u"900", u"230", u"10.8", u"96.0", u"115.0", u"10500", u"902"};
        for (long c = 3; c <= 9; ++c)
            EXPECT_EQ(SprGetText(&g, c, 9), CString(shown[c - 3])) << c;
        CString label;
        d.GetDlgItemText(Dlg::IDC_DEFAULT, label);
        EXPECT_EQ(label, CString(u"既定値に戻す"));

        WindowDriver(d).Key(Dlg::IDC_GRID, Qt::Key_Escape);
        EXPECT_EQ(d.GetModalResult(), -1);

        // Delete clears the selected block, except with the type column
        // active.
        g.SetActiveCell(2, 3);
        // The block covers columns 2 to 4 of rows 3 and 4. Both key presses use the same block and
        // differ only in the active column.
        g.SetSelection(2, 3, 4, 4);
        WindowDriver(d).Key(Dlg::IDC_GRID, Qt::Key_Delete);
        EXPECT_EQ(SprGetText(&g, 3, 4), CString(u"500")); // SP-ⅤL
        g.SetActiveCell(3, 3);
        g.SetSelection(2, 3, 4, 4);
        WindowDriver(d).Key(Dlg::IDC_GRID, Qt::Key_Delete);
        for (long c = 2; c <= 4; ++c)
            EXPECT_TRUE(SprGetText(&g, c, 4).IsEmpty()) << c;
        // Column 5 lies outside the block and keeps its value.
        EXPECT_EQ(SprGetText(&g, 5, 4), CString(u"24.3"));

        // An edited row: a type text of none of the names is USER.
        SprSetText(&g, 2, 1, CString(u"独自"));
        // Column 8 holds dI; left empty, it has to come back as BLANK_DOUBLE and not as 0.
        SprSetText(&g, 8, 1, CString());
        // The last row deleted after its confirmation.
        g.SetActiveCell(1, 10);
        boxes.QueueAnswer(IDOK);
        WindowDriver(d).Click(Dlg::IDC_DELETE);
        EXPECT_EQ(boxes.LastText(), CString(u"ハット形鋼矢板 SP-25H を削除してよろしいですか？"));
        EXPECT_EQ(g.GetMaxRows(), 9);
        EXPECT_EQ(SprGetText(&g, 2, 1), CString(u"Ⅱ")) << "the refill dropped the unread edit";
        // Deleting fills the grid again from the set, which loses cell edits not yet read, the
        // block cleared above included. The same edits are typed again so that OK finds them in
        // the grid.
        SprSetText(&g, 2, 1, CString(u"独自"));
        SprSetText(&g, 8, 1, CString());
        WindowDriver(d).Click(IDOK);
    };
    EXPECT_EQ(stage.SetArwSteel(), 1);
    ASSERT_EQ(Steel().GetSize(), 9);
    // Type 10 is USER, taken because the typed text matches none of the known names.
    EXPECT_EQ(Steel().GetAt(0)->nType, 10);
    EXPECT_EQ(Steel().GetAt(0)->dI, BLANK_DOUBLE);

    // Deleting every row leaves only "追加".
    act = [&](Dlg& d) {
        // Row 1 is deleted each time because the remaining rows move up. Every click asks its own
        // question and uses up one queued answer.
        for (int i = 0; i < 9; ++i) {
            d.Grid().SetActiveCell(1, 1);
            boxes.QueueAnswer(IDOK);
            WindowDriver(d).Click(Dlg::IDC_DELETE);
        }
        EXPECT_EQ(d.Grid().GetMaxRows(), 0);
        EXPECT_FALSE(d.GetDlgItem(Dlg::IDC_INSERT)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(Dlg::IDC_DELETE)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(Dlg::IDC_ADD)->IsWindowEnabled());
        WindowDriver(d).Click(IDCANCEL);
    };
    EXPECT_EQ(stage.SetArwSteel(), 0);
    // Cancel brings back all nine rows although the grid had been emptied.
    EXPECT_EQ(Steel().GetSize(), 9);
}

TEST_F(EstyArwSteelListTest, TheDefaultsReplaceTheCurrentSetAfterTheQuestion)
{
    // Starting from an empty list makes the result plain: 0 rows if the question is refused, 10 if
    // it is accepted.
    Steel().RemoveAll();
    Current().m_strComment = CString(u"古い");
    // Refusal goes first, since accepting replaces the emptied set that both rounds start from.
    // With the question refused nothing has changed, so OK returns 0.
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        boxes.Clear();
        boxes.QueueAnswer(answer);
        act = [&](Dlg& d) {
            WindowDriver(d).Click(Dlg::IDC_DEFAULT);
            EXPECT_EQ(boxes.LastText(), CString(u"設定を既定値の設定にしてもよろしいですか？"));
            EXPECT_EQ(d.Grid().GetMaxRows(), answer == IDOK ? 10 : 0);
            WindowDriver(d).Click(IDOK);
        };
        EXPECT_EQ(stage.SetArwSteel(), answer == IDOK ? 1 : 0);
    }
    EXPECT_EQ(Steel().GetSize(), 10);
    EXPECT_TRUE(Current().m_strComment.IsEmpty());
}
