/*
 * Plays the person in front of the program: it starts the application inside the test process,
 * picks menu lines, fills in dialogs and answers whatever the program asks. Message boxes, modal
 * dialogs, file dialogs and print dialogs are routed to handlers that answer from queues and
 * scripts a test fills beforehand, so nothing waits for a real user. A question with no prepared
 * answer still gets a reply, but is recorded as a failure. RunStep ties this together by checking
 * after a step that the prepared answers were used up and no surprise message came.
 */
#include "JobFixture.h"

#include "common/TestSupport.h"
#include "common/WindowDriver.h"

#include "dialogs/countermeasure/CmdMeasureArwHaichiDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSoilDlg.h"
#include "countermeasure/PrmMeasure.h"
#include "framework/Wnd.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "stage/ErrorListDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStandardPaths>

void JobFixture::SetUp()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(Path(QStringLiteral("program/SystemData")));
    SystemConfig::SetSystemDataDir(CString(Path(QStringLiteral("program/SystemData"))));
    SystemConfig::ResetToDefaults();
    // Only the front entry is compared, by its opening words, so expected messages must come in
    // the order they were queued. With A and B queued, a B that comes first counts as unexpected
    // and both entries stay.
    m_previousBoxes = SetMessageBoxHandler([this](const CString& text, const CString&, UINT type) {
        m_boxes.push_back(text);
        if (!m_expected.empty() && text.ToQString().startsWith(m_expected.front().start.ToQString())) {
            const int answer = m_expected.front().answer;
            m_expected.erase(m_expected.begin());
            return answer;
        }
        // The failure is held back until ExpectAllAnswered; the default answer lets the program
        // carry on meanwhile.
        m_unexpected.push_back(text);
        return DefaultMessageBoxAnswer(type);
    });
    m_previousRunner = CDialog::SetRunner([this](CDialog& d) {
        m_modal.push_back(d.GetTemplateId());
        auto script = m_scripts.find(d.GetTemplateId());
        if (script != m_scripts.end())
            script->second(d);
        else
            ADD_FAILURE() << "an unexpected dialog ran: " << d.GetTemplateId() << " "
                          << d.GetWindowText().ToUtf8().c_str();
        // A script that leaves the dialog without a result would otherwise leave the modal call
        // with none, so it ends as cancelled.
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest& request, CString& path) {
        m_fileRequests.push_back(request);
        if (m_files.empty()) {
            ADD_FAILURE() << "an unexpected file dialog: " << request.filter.ToUtf8().c_str();
            return IDCANCEL;
        }
        path = CString(m_files.front());
        m_files.erase(m_files.begin());
        return IDOK;
    });
    // Printing goes to a PDF file, and only when a test has set its path.
    m_previousPrint = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
        if (m_pdf.isEmpty()) {
            ADD_FAILURE() << "an unexpected print dialog";
            return IDCANCEL;
        }
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(m_pdf);
        return IDOK;
    });
}

// The handlers capture this fixture, so the previous ones must be back before it is destroyed.
// Quitting comes first because messages raised while the program shuts down still need the
// fixture's answers.
void JobFixture::TearDown()
{
    Quit();
    CPrintDialog::SetHandler(m_previousPrint);
    SetFileDialogHandler(m_previousFiles);
    CDialog::SetRunner(m_previousRunner);
    SetMessageBoxHandler(m_previousBoxes);
    SystemConfig::ResetToDefaults();
    SystemConfig::SetSystemDataDir(CString());
}

void JobFixture::Start(std::vector<CString> args)
{
    m_app = std::make_unique<CLiquidApp>();
    m_app->SetArguments(args);
    ASSERT_TRUE(m_app->InitInstance()) << "the program does not start";
    m_frame = m_app->GetMainFrame();
    ASSERT_NE(m_frame, nullptr) << "the program has no main window";
}

// Pending messages are delivered while the application still exists. Without a started program the
// reset does nothing, so a second call is harmless.
void JobFixture::Quit()
{
    Settle();
    m_app.reset();
    m_frame = nullptr;
}

void JobFixture::Choose(std::initializer_list<const char16_t*> path)
{
    ASSERT_NE(m_frame, nullptr);
    QAction* found = testsupport::MenuLine(m_frame->MainWindow()->menuBar(), path);
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->isEnabled()) << "greyed menu line " << found->text().toStdString();
    found->trigger();
    // Lets work posted by the command run before the caller looks for its dialog.
    Settle();
}

void JobFixture::ExpectBox(const char16_t* start, int answer) { m_expected.push_back({CString(start), answer}); }

void JobFixture::ExpectAllAnswered()
{
    std::vector<CString> unexpected;
    // Swapping empties the member, so a message is reported for one step and not again for the
    // next.
    unexpected.swap(m_unexpected);
    for (const CString& text : unexpected)
        ADD_FAILURE() << "an unexpected message: " << text.ToUtf8().c_str();
    ASSERT_TRUE(unexpected.empty());
    ASSERT_TRUE(m_expected.empty()) << "an expected message did not come: "
                                    << m_expected.front().start.ToUtf8().c_str();
    ASSERT_TRUE(m_files.empty()) << "a file answer was not asked for: " << m_files.front().toStdString();
}

void JobFixture::RunStep(const char* name, const std::function<void()>& step)
{
    SCOPED_TRACE(std::string("step: ") + name);
    step();
    // After a fatal failure, unused answers are mere consequences and would hide the cause. The
    // test body has to check HasFatalFailure itself, since an ASSERT leaves only the function it
    // stands in.
    if (!HasFatalFailure())
        ExpectAllAnswered();
}

QString JobFixture::SampleProject()
{
    return testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-liquefaction.tvlq1");
}

// An emptied slot is the proof that OK was accepted; if the dialog stays, the last message box is
// quoted as a hint to the reason.
void JobFixture::CloseWithOk(CManageStage::Slot slot)
{
    CDialog* dlg = Stage().GetSlot(slot);
    ASSERT_NE(dlg, nullptr) << "the dialog of slot " << int(slot) << " is not open";
    testsupport::WindowDriver(*dlg).Click(IDOK);
    Settle();
    ASSERT_EQ(Stage().GetSlot(slot), nullptr)
        << "the dialog of slot " << int(slot) << " stays open after OK"
        << (m_boxes.empty() ? std::string() : ", last message: " + m_boxes.back().ToUtf8());
}

void JobFixture::Settle()
{
    DispatchPostedMessages();
    QCoreApplication::processEvents();
}

void JobFixture::TypeCell(testsupport::WindowDriver& w, int grid, long col, long row, const QString& text)
{
    w.ClickCell(grid, col, row);
    w.Type(grid, text);
    w.Key(grid, Qt::Key_Return);
}

void JobFixture::ChooseInCell(testsupport::WindowDriver& w, int grid, long col, long row, const QString& item)
{
    w.ClickCell(grid, col, row);
    w.Key(grid, Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr) << "F2 opens no list in cell " << col << "," << row;
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << "no item " << item.toStdString();
    list->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit list->activated(index);
    w.Key(grid, Qt::Key_Return);
    // The turn of the event loop that follows (the grid may have been laid
    // out afresh, its list's editor goes then).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void JobFixture::TypeOver(testsupport::WindowDriver& w, int id, const QString& text)
{
    // Selects the old text so that typing replaces it: 5 typed over 12 gives 5.
    w.Key(id, Qt::Key_A, Qt::ControlModifier);
    w.Type(id, text);
}

void JobFixture::EnterWallPlace(
    const WallPlace& place, const std::function<void(testsupport::WindowDriver&, CSpread7&)>& layers)
{
    using testsupport::WindowDriver;
    // Fifteen digits keep a typed decimal intact: 0.1 stays "0.1", and 123.4567 is not cut to the
    // six digits of the default, 123.457.
    auto number = [](double v) { return QString::number(v, 'g', 15); };
    Choose({u"対策工(&M)", u"矢板工法", u"矢板配置..."});
    auto* layout = dynamic_cast<CCmdMeasureArwHaichiDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_HAICHI));
    ASSERT_NE(layout, nullptr) << "the sheet-pile layout does not open";
    {
        using P = CCmdMeasureArwHaichiPosDlg;
        WindowDriver w(*layout->PosPage());
        TypeOver(w, P::IDC_PASSIVE_X, number(place.passiveX));
        TypeOver(w, P::IDC_DRIVE_X, number(place.driveX));
        // Takes the focus off the driving field, as a person leaving it would, before OK is
        // pressed.
        w.Focus(P::IDC_PASSIVE_X);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_HAICHI));
    const CPrmMeasure* wall = Stage().GetActiveCase()->m_measures.GetSelMeasure();
    ASSERT_EQ(wall->type, 4) << "the menu works on the wall";
    ASSERT_DOUBLE_EQ(wall->arw.passiveX, place.passiveX) << "the typed passive side did not reach the wall";
    ASSERT_DOUBLE_EQ(wall->arw.driveX, place.driveX) << "the typed driving position did not reach the wall";
    // This elevation was never typed, so a valid value shows the program worked it out itself.
    ASSERT_TRUE(IsValidValue(wall->arw.driveY)) << "the driving position has no ground elevation";

    Choose({u"対策工(&M)", u"矢板工法", u"土質条件..."});
    CDialog* soil = Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_SOIL);
    ASSERT_NE(soil, nullptr) << "the sheet-pile soil conditions do not open";
    {
        using S = CCmdMeasureArwSoilDlg;
        WindowDriver w(*soil);
        for (const auto& [id, value] : {std::pair {int(S::IDC_BU), place.bu}, std::pair {int(S::IDC_BB), place.bb},
                 std::pair {int(S::IDC_H), place.h}, std::pair {int(S::IDC_N), place.n},
                 std::pair {int(S::IDC_GT), place.gt}})
            TypeOver(w, id, number(value));
        // Queued before the click, because the question comes up while the click is being handled.
        ExpectBox(u"地形モデルから、受働側地表面の情報を入力しますか？");
        w.Click(S::IDC_FROM_SECTION);
        ASSERT_NO_FATAL_FAILURE(layers(w, dynamic_cast<S&>(*soil).Grid()));
    }
    // Runs only if the program opens its error list on OK, and puts the listed reasons into the
    // failure text.
    OnModal(CErrorListDlg::IDD, [](CDialog& d) {
        std::string errors;
        for (const CString& e : dynamic_cast<CErrorListDlg&>(d).m_errors)
            errors += e.ToUtf8() + "; ";
        ADD_FAILURE() << "the soil conditions are refused: " << errors;
        WindowDriver(d).Click(IDOK);
    });
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_SOIL));
}
