// The CAD output defaults: their two modes, the defaults files and the
// initial values.
#include "common/WindowDriver.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arninput/CadSetting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dlg = CSetCadParamConditionDlg;

// Runs the dialog on the setting in the mode with a script; the result.
int CadParamRun(arn::CCadSetting& setting, int mode, const std::function<void(Dlg&)>& script, bool* changed = nullptr)
{
    // One scripted run. SetRunner hands back the runner it replaces, and that one is put back
    // after DoModal: the lambda refers to the caller's script, which must not be called once this
    // function has returned. The scripts close the dialog themselves by sending IDOK or IDCANCEL.
    Dlg dlg;
    dlg.SetCadSetting(&setting, mode);
    auto previous = CDialog::SetRunner([&](CDialog& d) { script(static_cast<Dlg&>(d)); });
    const int result = int(dlg.DoModal());
    CDialog::SetRunner(previous);
    // Read while the dialog object still exists; a test with no interest in the flag passes null.
    if (changed)
        *changed = dlg.IsDefFileChanged();
    return result;
}

// The file dialogs answer with this path (empty: cancelled).
struct CadParamFiles
{
    // The handler keeps a pointer to this object, so the object has to stay where it was built and
    // outlive each dialog run that asks for a file. The destructor puts the former handler back,
    // so a block scope is enough to end its answers.
    explicit CadParamFiles(const QString& path)
    {
        previous = SetFileDialogHandler([path, this](const FileDialogRequest& r, CString& out) {
            // Noted before the cancel check, so a test that cancels can still see which name the
            // dialog proposed.
            proposed = r.fileName;
            if (path.isEmpty())
                return int(IDCANCEL);
            out = CString(path);
            return int(IDOK);
        });
    }
    ~CadParamFiles() { SetFileDialogHandler(previous); }
    FileDialogHandler previous;
    CString proposed;
};

// A defaults file whose values differ from the initial ones.
QString CadParamFile(const QTemporaryDir& dir)
{
    // WriteDefCad takes no path; the file goes to m_path, which therefore has to be set before the
    // call. The same path is returned for the file dialog to answer with.
    arn::CCadSetting s;
    s.m_title = CString(u"別の既定値");
    s.m_nPaper = 0;
    s.m_nSoilTableSide = 1;
    // The three bytes differ (red 0x56, green 0x34, blue 0x12 in a COLORREF), so a swapped order
    // in the file would show.
    s.GetLayerSetting(3)->m_color = 0x123456;
    s.m_path = CString(dir.filePath(QStringLiteral("other.cdst")));
    EXPECT_TRUE(s.WriteDefCad());
    return dir.filePath(QStringLiteral("other.cdst"));
}

} // namespace

// A blank field gives a huge negative number, so it is tested as a limit and not as an exact
// value. The decimal is rounded, not cut: -5.06 gives -5.1, where cutting would give -5.0.
TEST(SetCadParamConditionDlgTest, TheDatumLineIsBlankWhenEmptyElseOfOneDecimal)
{
    EXPECT_LE(Dlg::ReadDL(CString()), -1e32);
    EXPECT_LE(Dlg::ReadDL(CString(u"  ")), -1e32);
    EXPECT_DOUBLE_EQ(Dlg::ReadDL(CString(u"12.34")), 12.3);
    EXPECT_DOUBLE_EQ(Dlg::ReadDL(CString(u"-5.06")), -5.1);
}

// Mode 1 only looks. The script tries a colour click and a name edit, neither of which may take
// effect, then loads a file and presses OK; after that the caller holds the file's values and not
// its own.
TEST(SetCadParamConditionDlgTest, LookingModeEditsNothingAndAssignsALoadedFileWhole)
{
    QTemporaryDir dir;
    const QString file = CadParamFile(dir);
    arn::CCadSetting caller;
    caller.m_title = CString(u"元の値");
    int colourDialogs = 0;
    // Counts the calls and cancels, so a click that did open the colour dialog is caught by the
    // count after the run.
    auto colours = CColorDialog::SetHandler([&](CColorDialog&) {
        ++colourDialogs;
        return intptr_t(IDCANCEL);
    });
    CadParamFiles files(file);
    bool changed = false;
    const int result = CadParamRun(
        caller, 1,
        [&](Dlg& d) {
            testsupport::WindowDriver driver(d);
            EXPECT_FALSE(driver.Control(Dlg::IDC_RESET)->isVisible());
            EXPECT_FALSE(driver.Control(Dlg::IDC_SAVE)->isVisible());
            EXPECT_FALSE(driver.Control(Dlg::IDC_TITLE)->isEnabled());
            EXPECT_TRUE(driver.Control(IDOK)->isVisible());
            CString close;
            d.GetDlgItemText(IDCANCEL, close);
            EXPECT_EQ(close, CString(u"キャンセル"));
            // Grid rows count from 1, so row 4 is layer 3, the one whose colour the file changes.
            // In mode 0 a click in this column does open the colour dialog.
            d.Grid().UserClick(Dlg::kColColor, 4);
            for (long c = 1; c <= Dlg::kCols; ++c)
                EXPECT_FALSE(d.Grid().CanEdit(c, 1)) << c;
            EXPECT_FALSE(d.Grid().UserEdit(Dlg::kColName, 1, CString(u"X")));
            d.SendMessage(WM_COMMAND, Dlg::IDC_LOAD, 0);
            CString name;
            d.GetDlgItemText(Dlg::IDC_FILE_NAME, name);
            // The dialog shows the bare file name, while the caller's m_path receives the whole
            // path.
            EXPECT_EQ(name, CString(u"other.cdst"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        },
        &changed);
    CColorDialog::SetHandler(colours);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(colourDialogs, 0);
    // Loading a file counts as a change of the defaults file, even though nothing could be edited.
    EXPECT_TRUE(changed);
    EXPECT_EQ(caller.m_title, CString(u"別の既定値"));
    EXPECT_EQ(caller.m_nPaper, 0);
    EXPECT_EQ(caller.m_nSoilTableSide, 1);
    EXPECT_EQ(caller.GetLayerSetting(3)->m_color, COLORREF(0x123456));
    EXPECT_EQ(caller.m_path, CString(file));
}

// Mode 0 hides OK, so the dialog is left by IDCANCEL. The initial values must reach the caller all
// the same, and the change flag must be set.
TEST(SetCadParamConditionDlgTest, InitialValuesStayWithTheCallerAfterClose)
{
    arn::CCadSetting caller;
    caller.m_title = CString(u"変更済み");
    caller.m_nScale = 0;
    caller.GetLayerSetting(0)->m_bOutput = 0;
    CMessageBoxRecorder boxes;
    // Queued before the run because the reset asks for confirmation while the script is running;
    // IDOK lets it go ahead.
    boxes.QueueAnswer(IDOK);
    CadParamFiles files {QString()}; // no file dialog is answered
    bool changed = false;
    const int result = CadParamRun(
        caller, 0,
        [&](Dlg& d) {
            testsupport::WindowDriver driver(d);
            EXPECT_FALSE(driver.Control(IDOK)->isVisible());
            EXPECT_TRUE(driver.Control(Dlg::IDC_SAVE_NOTE)->isVisible());
            d.SendMessage(WM_COMMAND, Dlg::IDC_RESET, 0);
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        },
        &changed);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(changed);
    EXPECT_EQ(boxes.LastText(), CString(u"CAD出力既定値の設定を初期値に戻します。\nよろしいですか？"));
    // A newly constructed setting is the measure, so this holds whatever the initial values are.
    arn::CCadSetting initial;
    EXPECT_TRUE(caller == initial);

    // Cancelling the file dialog changes nothing; with an empty path it
    // proposes the defaults file of SystemData.
    caller.m_title = CString(u"変更済み");
    // The flag is still true from the first run; the helper overwrites it, so false below belongs
    // to this run alone.
    CadParamRun(
        caller, 0,
        [&](Dlg& d) {
            d.SendMessage(WM_COMMAND, Dlg::IDC_LOAD, 0);
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        },
        &changed);
    EXPECT_FALSE(changed);
    // Only the end of the path is compared, as the folder depends on where the test runs.
    EXPECT_TRUE(files.proposed.ToQString().endsWith(QStringLiteral("/tarvCadSetting.cdst")));
}

// Each edit is checked in the caller after OK. Grid rows start at 1 and layers at 0, so the click
// on row 2 colours layer 1 and the name typed in row 1 goes to layer 0.
TEST(SetCadParamConditionDlgTest, EditsGoBackOnAssignAndAColourIsChosenByClick)
{
    arn::CCadSetting caller;
    auto colours = CColorDialog::SetHandler([](CColorDialog& c) {
        c.m_cc.rgbResult = 0x00FF00;
        return intptr_t(IDOK);
    });
    // The edit mode's "一括代入" is hidden, but OK still reads everything.
    CadParamRun(caller, 0, [&](Dlg& d) {
        testsupport::WindowDriver driver(d);
        d.Grid().UserClick(Dlg::kColColor, 2);
        d.Grid().UserClick(Dlg::kColItem, 3); // not a colour: nothing
        EXPECT_TRUE(d.Grid().UserEdit(Dlg::kColName, 1, CString(u"地形")));
        // The order matters: with everything off first, pressing row 5 turns on layer 4 alone. The
        // other way round, no layer would be left on.
        d.SendMessage(WM_COMMAND, Dlg::IDC_ALL_OFF, 0);
        d.Grid().UserPress(Dlg::kColOutput, 5);
        d.SetDlgItemText(Dlg::IDC_TITLE, CString(u"  断面図  "));
        // The automatic datum line starts switched on; this click turns it off, which enables the
        // field for a typed value.
        driver.Click(Dlg::IDC_AUTO_DL);
        EXPECT_TRUE(driver.Control(Dlg::IDC_DL)->isEnabled());
        d.SetDlgItemText(Dlg::IDC_DL, CString(u"12.34"));
        driver.Click(Dlg::IDC_UNIT_MM);
        // Sent as a command because the OK button is not visible in mode 0.
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    CColorDialog::SetHandler(colours);
    arn::CCadSetting initial;
    EXPECT_EQ(caller.GetLayerSetting(1)->m_color, COLORREF(0x00FF00));
    // Clicking the item column of row 3 must not reach the colour handler, which would have turned
    // this layer green.
    EXPECT_EQ(caller.GetLayerSetting(2)->m_color, initial.GetLayerSetting(2)->m_color);
    EXPECT_EQ(caller.GetLayerSetting(0)->m_layerName, CString(u"地形"));
    EXPECT_EQ(caller.GetLayerSetting(0)->m_item, initial.GetLayerSetting(0)->m_item);
    for (int i = 0; i < caller.GetSize(); ++i)
        EXPECT_EQ(caller.GetLayerSetting(i)->m_bOutput, i == 4 ? 1 : 0) << i;
    // The blanks typed around the title are dropped, and 12.34 is stored as 12.3 by the
    // one-decimal rule of ReadDL.
    EXPECT_EQ(caller.m_title, CString(u"断面図"));
    EXPECT_EQ(caller.m_bAutoDL, 0);
    EXPECT_DOUBLE_EQ(caller.m_DL, 12.3);
    EXPECT_EQ(caller.m_bUnitMeter, 0);
}

// Two failures in turn: a file that cannot be read and a folder that cannot be written. Each must
// show its message and leave the caller's setting alone.
TEST(SetCadParamConditionDlgTest, ACutFileChangesNothingAndAFailedSaveStaysOpen)
{
    QTemporaryDir dir;
    const QString file = CadParamFile(dir);
    QFile cut(file);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Half of a valid file: it opens, but ends too early. It has to be closed before the dialog
    // reads it.
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    cut.close();
    arn::CCadSetting caller;
    caller.m_title = CString(u"元の値");
    // The caller gets a name and path of its own, so a load that took over part of the file would
    // show.
    caller.m_fileName = CString(u"own.cdst");
    caller.m_path = CString(dir.filePath(QStringLiteral("own.cdst")));
    CMessageBoxRecorder boxes;
    bool stillOpen = false;
    CString shownName, readMessage;
    {
        CadParamFiles files(file);
        CadParamRun(caller, 0, [&](Dlg& d) {
            d.SendMessage(WM_COMMAND, Dlg::IDC_LOAD, 0);
            // Copied right after the load, since LastText gives the latest box only.
            readMessage = boxes.LastText();
            d.GetDlgItemText(Dlg::IDC_FILE_NAME, shownName);
            EXPECT_EQ(d.Working().m_title, CString(u"元の値"));
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    }
    EXPECT_EQ(readMessage, CString(u"CAD出力既定値ファイルを読み込めませんでした。"));
    EXPECT_EQ(shownName, CString(u"own.cdst"));
    EXPECT_EQ(caller.m_title, CString(u"元の値"));

    // A folder that does not exist cannot take the file.
    CadParamFiles files(dir.filePath(QStringLiteral("none/saved.cdst")));
    const int result = CadParamRun(caller, 0, [&](Dlg& d) {
        d.SetDlgItemText(Dlg::IDC_TITLE, CString(u"新しい値"));
        d.SendMessage(WM_COMMAND, Dlg::IDC_SAVE, 0);
        // The modal result is negative until the dialog is ended, so this tells that the failed
        // save did not close it.
        stillOpen = d.GetModalResult() < 0;
        // The working copy keeps its old path too; the one that could not be written is not
        // adopted.
        EXPECT_EQ(d.Working().m_path, caller.m_path);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.LastText(), CString(u"CAD出力既定値ファイルを保存できませんでした。"));
    EXPECT_EQ(caller.m_title, CString(u"元の値"));
}
