#pragma once
// The started tool driven as a person drives it: menu lines chosen by their
// texts, modal dialogs answered by a script per dialog, file and print
// dialogs answered with the job's files, message boxes recorded.
#include "app/LiquidApp.h"
#include "frame/MainFrame.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/print/PrintInfo.h"
#include "model/settings/SystemConfig.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {
class WindowDriver;
}

class CSpread7;

class JobFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The program as started from the command line with these arguments.
    void Start(std::vector<CString> args = {});
    void Quit();

    // Chooses the line of the menu bar along its texts ("共通設定(&C)",
    // "現場の設定(&J)..."); fails when a line is missing or greyed.
    void Choose(std::initializer_list<const char16_t*> path);
    // The script that answers the modal dialog of this template the next
    // time it runs (it stays until replaced); a dialog without one is
    // cancelled and counted as unexpected.
    void OnModal(UINT idd, std::function<void(CDialog&)> script) { m_scripts[idd] = std::move(script); }
    // The next file dialogs answer these paths in turn.
    void AnswerFile(const QString& path) { m_files.push_back(path); }
    // Message boxes the job expects, by the start of their texts; any other
    // box fails the step that shows it.
    void ExpectBox(const char16_t* start, int answer = IDOK);
    // Fails unless every expected box and file answer was used.
    void ExpectAllAnswered();
    // One step of the job with its name on every failure, then the check
    // that no message and no answer was left over.
    void RunStep(const char* name, const std::function<void()>& step);
    // Runs posted messages (modeless dialogs close through them).
    void Settle();
    // OK pressed on the modeless dialog of the slot, which closes it.
    void CloseWithOk(CManageStage::Slot slot);

    // A grid cell clicked, typed into and left with Return.
    static void TypeCell(testsupport::WindowDriver& w, int grid, long col, long row, const QString& text);
    // An item of a grid's list cell chosen: the cell clicked, its list
    // opened with F2, the item picked and Return pressed.
    static void ChooseInCell(testsupport::WindowDriver& w, int grid, long col, long row, const QString& item);
    // A field's text selected and typed over.
    static void TypeOver(testsupport::WindowDriver& w, int id, const QString& text);

    // The place of the selected sheet-pile wall and the levee behind it, as
    // "矢板配置..." and "土質条件..." take them: the wall's position page
    // typed, then the levee's crest width, slope width, height, gradient and
    // unit weight, the passive side's layers taken from the section (the
    // question answered yes) and set row by row by layers; an input error
    // list on OK fails the step.
    struct WallPlace
    {
        double passiveX, driveX;
        double bu, bb, h, n, gt;
    };
    void EnterWallPlace(
        const WallPlace& place, const std::function<void(testsupport::WindowDriver&, CSpread7&)>& layers);

    // The sample project beside the program, as the job of the whole tool
    // leaves it.
    static QString SampleProject();

    CManageCore& Core() { return m_app->m_manageCore; }
    CManageStage& Stage() { return m_app->m_manageStage; }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::vector<CString> m_boxes; // every box shown, in turn
    std::unique_ptr<CLiquidApp> m_app;
    CMainFrame* m_frame = nullptr;
    std::vector<UINT> m_modal;
    std::vector<FileDialogRequest> m_fileRequests;
    QString m_pdf; // where the print dialog sends the pages

private:
    struct ExpectedBox
    {
        CString start;
        int answer;
    };
    std::map<UINT, std::function<void(CDialog&)>> m_scripts;
    std::vector<QString> m_files;
    std::vector<ExpectedBox> m_expected;
    std::vector<CString> m_unexpected;
    MessageBoxHandler m_previousBoxes;
    CDialog::Runner m_previousRunner;
    FileDialogHandler m_previousFiles;
    CPrintDialog::Handler m_previousPrint;
};

// A step of the job: its name goes with every failure inside it, and the
// job stops at the first step that fails.
#define JOB_STEP(name, ...)                                                                                            \
    do {                                                                                                               \
        RunStep(name, [&] { __VA_ARGS__; });                                                                           \
        if (::testing::Test::HasFatalFailure())                                                                        \
            return;                                                                                                    \
    } while (0)
