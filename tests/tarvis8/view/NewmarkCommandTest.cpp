// The case view's Newmark command: the repeated-arc checks, the Newmark
// store and the question before results of changed conditions are
// cleared; on a designated arc the works' flow runs the same dialog.
#include "ArcReverseScript.h"
#include "ViewFixture.h"
#include "dialogs/calc/CalcArcReverseDlg.h"
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/FileDialog.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/ui/arnplan/NewmarkDialog.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "report/PreviewDlg.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// A 0.6 g pulse of 0.5 s in a record of 3 s.
arn::CNewmarkWave NewmarkViewPulse()
{
    // Samples 0 to 300 at 0.01 s cover 3 s. The pulse takes samples 10 to 59, which is 50 samples
    // or 0.5 s, starting at 0.1 s. GetGalUnit turns the 0.6 g into the unit the record is kept in.
    arn::CNewmarkWave w;
    w.m_name = CString(u"パルス");
    w.m_dt = 0.01;
    for (int n = 0; n <= 300; ++n)
        w.m_acc.push_back(n >= 10 && n < 60 ? 0.6 * arn::CCase::GetGalUnit() : 0.0);
    return w;
}

} // namespace

// The four runs of the command build on each other: refused without a range, computed, then
// repeated under changed conditions with No and with Yes. Moving one changes what the next finds.
TEST_F(ViewTest, NewmarkOverRepeatedArcsKeepsItsOwnStore)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CArcCase* arc = m_doc->GetArcCase();
    EXPECT_TRUE(Enabled(m_view, CARNwinView::ID_NEWMARK));

    // No centre range: the message, nothing runs.
    m_boxes.Clear();
    // Stays 0 only if no dialog reaches the script, which shows that the command stopped at the
    // message.
    int dialogs = 0;
    m_script = [&](CDialog& d) {
        ++dialogs;
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(m_boxes.LastText(), CString(u"繰り返し円弧計算の設定が行われていません"));

    AddCentreRange();
    // The command on repeated arcs works with store 0, the one on a designated arc with store 1.
    // The wave has to be there before the dialog calculates.
    m_works->MakeNewmark(0).m_waves.push_back(NewmarkViewPulse());
    // The result prints from the dialog: the preview lays out the Newmark
    // report and writes it to Word too.
    int previewPages = 0;
    bool wordOffered = false;
    const QString docx = QDir::temp().filePath(QStringLiteral("tarvis8-view-newmark.docx"));
    // The path is the same in every run, so a file left from an earlier one would satisfy the
    // existence check below.
    QFile::remove(docx);
    // Answers the save dialog with the path above. The handler that was set before is kept in
    // files and put back once the command has returned.
    const auto files = SetFileDialogHandler([&](const FileDialogRequest&, CString& chosen) {
        chosen = CString(docx);
        return IDOK;
    });
    // Runs for both dialogs, and the second time from within the first: the print button opens the
    // preview while the Newmark dialog's call is still under way. The preview branch returns
    // before the counter, so dialogs ends at 1.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CPreviewDlg::IDD) {
            previewPages = static_cast<CPreviewDlg&>(d).GetPageCount();
            wordOffered = d.GetDlgItem(CPreviewDlg::IDC_WORD)->IsWindowVisible();
            d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_WORD, 0);
            return;
        }
        ++dialogs;
        ASSERT_EQ(d.GetTemplateId(), UINT(arn::CNewmarkDialog::IDD));
        // Mode and running flag hold these values only while the dialog is open; after the command
        // they must be back at -1 and 0.
        EXPECT_EQ(m_works->GetMode(), 15);
        EXPECT_EQ(arc->m_bNewmarkRunning, 1);
        EXPECT_FALSE(d.GetDlgItem(arn::CNewmarkDialog::IDC_PRINT)->IsWindowEnabled());
        // SendMessage returns only when the handler is done, so the result exists before the print
        // button is pressed.
        d.SendMessage(WM_COMMAND, arn::CNewmarkDialog::IDC_CALC, 0);
        GrabDialog(d, QStringLiteral("newmark.png"));
        d.SendMessage(WM_COMMAND, arn::CNewmarkDialog::IDC_PRINT, 0);
        d.EndDialog(IDCANCEL);
    };
    SiteState().bGenbaModified = false;
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_EQ(dialogs, 1);
    const arn::CNewmarkCommon* data = m_works->GetNewmark(0);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->IsResult()) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(data->WhatNM(), 15);
    // The circles came from the active centre range.
    EXPECT_EQ(static_cast<const arn::CNewmark*>(data)->GetPoints().size(), 27u);
    SetFileDialogHandler(files);
    EXPECT_GT(previewPages, 0);
    EXPECT_TRUE(wordOffered);
    EXPECT_TRUE(QFile::exists(docx));
    const auto& boxes = m_boxes.Entries();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
        [](const CMessageBoxRecorder::Entry& e) { return e.text == CString(u"Word 出力は完了しました。"); }));
    QByteArray document;
    QString why;
    // A docx is a zip archive with its body text in word/document.xml; the -p option writes that
    // entry to standard output. The test needs unzip on the machine.
    EXPECT_TRUE(testsupport::RunTool(
        QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/document.xml")}, &document, &why))
        << why.toStdString();
    EXPECT_TRUE(QString::fromUtf8(document).contains(QStringLiteral("ニューマーク"))) << "the Newmark report";
    QFile::remove(docx);
    EXPECT_EQ(arc->m_bNewmarkCalc, 1);
    EXPECT_EQ(arc->m_bNewmarkRunning, 0);
    EXPECT_EQ(m_works->GetMode(), -1);
    EXPECT_TRUE(SiteState().bGenbaModified);

    // Changed conditions: asked first; No keeps the results.
    m_case->m_Kh = m_case->m_Kh + 0.05;
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    // Read while the dialog is open, after the question has been answered, so it shows what the
    // answer did to the old result before anything new is computed.
    bool hadResult = false;
    m_script = [&](CDialog& d) {
        hadResult = m_works->GetNewmark(0)->IsResult();
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_TRUE(m_boxes.LastText().Find(CString(u"異なる条件でニューマーク法計算をしようとしています。")) == 0);
    EXPECT_TRUE(hadResult);
    // The run answered with No computed nothing, so the stored result still differs from the
    // case's conditions and the command asks again.
    m_boxes.QueueAnswer(IDYES);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_FALSE(hadResult);
    m_script = nullptr;
}

// A case holding the circles of a plain repeated-arc run and ponded-arc
// results: Newmark asks before it clears them, names what they came from,
// and answering no keeps them and starts nothing; with only the ponded
// results left it asks about those. While its dialog is open the view
// still shows the section.
TEST_F(ViewTest, NewmarkAsksBeforeAnotherResultGoes)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    m_works->MakeNewmark(0).m_waves.push_back(NewmarkViewPulse());
    arn::CArcCase* arc = m_doc->GetArcCase();
    // Three blank points are enough to stand for a computed run: the test only needs the result
    // count to be 3 before and after a No.
    auto mesh = std::make_unique<arn::CRepMesh>();
    mesh->m_points.resize(3);
    arc->SetResultMesh(std::move(mesh));
    arn::CTansuiData& ponded = m_doc->GetTansuiArc()->GetTansuiData();
    ponded.GetArrayUp().AddNew();
    const CString question(
        u"「繰り返し円弧計算(ニューマーク法)」に変更すると計算結果がクリアされますがよろしいですか？");
    int dialogs = 0;
    int terrainLines = 0;
    m_script = [&](CDialog& d) {
        ++dialogs;
        CDCRecorder rec;
        // Paints the view into a recorder from inside the dialog's script and counts the polylines
        // drawn with the green pen, which here identifies the terrain.
        PaintInto(m_view, rec);
        for (const DCRecord& r : rec.records)
            terrainLines += r.kind == DCRecord::Polyline && r.pen.color == RGB(0, 128, 0);
        Screenshot(m_view, QStringLiteral("newmark-open.png"));
        d.EndDialog(IDCANCEL);
    };
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    // Both kinds of result are present, and the question names the repeated arcs first.
    EXPECT_EQ(m_boxes.LastText(), CString(u"「繰り返し円弧計算」で計算されているケースです。\n") + question);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(arc->GetResultCount(), 3);
    EXPECT_EQ(ponded.GetArrayUpNum(), 1);
    EXPECT_EQ(arc->m_bNewmarkCalc, 0);
    EXPECT_EQ(m_works->GetMode(), -1);

    // Removes the circles but leaves the ponded results, so the next question has only those to
    // name.
    arc->ClearOldResult();
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_EQ(
        m_boxes.LastText(), CString(u"「湛水自動計算（繰り返し円弧）」で計算されているケースです。\n") + question);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(ponded.GetArrayUpNum(), 1);

    m_boxes.QueueAnswer(IDYES);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_EQ(dialogs, 1);
    // The script cancels without calculating, so it is the Yes that cleared the ponded results,
    // not a new result replacing them.
    EXPECT_EQ(ponded.GetArrayUpNum(), 0);
    EXPECT_GT(terrainLines, 0) << "the section is drawn while the dialog is open";
    m_script = nullptr;
}

TEST_F(ViewTest, NewmarkOnTheDesignatedArcRunsTheWorksFlow)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    // Newmark's mass turns on a circle.
    auto* circle = static_cast<arn::CSpSlideFace*>(Cl().CreateShape(arn::kSlideFace, CString(u"円弧")));
    circle->SetOR(35, 32, 29);
    // The circle just created is the last of its kind, so its index is the size less one.
    m_case->SetActive(arn::kSlideFace, Cl().GetShapeSize(arn::kSlideFace) - 1);
    // The installed flows are global. The earlier ones are put back before the checks, where a
    // failed ASSERT would leave the test early.
    arn::ITaisakuFlows* previous = arn::GetTaisakuFlows();
    arn::InstallTaisakuFlows();
    m_works->MakeNewmark(1).m_waves.push_back(NewmarkViewPulse());
    // Neither the idle mode -1 nor the expected 18, so a script that never ran shows up as -2.
    int mode = -2;
    m_script = [&](CDialog& d) {
        mode = m_works->GetMode();
        d.SendMessage(WM_COMMAND, arn::CNewmarkDialog::IDC_CALC, 0);
        d.EndDialog(IDCANCEL);
    };
    SiteState().bGenbaModified = false;
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    m_script = nullptr;
    arn::SetTaisakuFlows(previous);
    EXPECT_EQ(mode, 18);
    EXPECT_EQ(m_works->GetMode(), -1);
    ASSERT_NE(m_works->GetNewmark(1), nullptr);
    EXPECT_TRUE(m_works->GetNewmark(1)->IsResult()) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(m_works->GetNewmark(1)->WhatNM(), 0);
    EXPECT_TRUE(SiteState().bGenbaModified);
}

// A case holding a Newmark result: the back-calculation asks before it
// starts, naming the Newmark result; No keeps it and starts nothing. The
// Newmark question after a back-calculation names the back-calculation.
TEST_F(ViewTest, ABackCalculationAsksBeforeTheNewmarkResultGoes)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CArcCase* arc = m_doc->GetArcCase();
    m_works->MakeNewmark(0).m_waves.push_back(NewmarkViewPulse());
    // Computes the Newmark result that the rest of the test puts at risk. Other dialogs are just
    // cancelled.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == UINT(arn::CNewmarkDialog::IDD))
            d.SendMessage(WM_COMMAND, arn::CNewmarkDialog::IDC_CALC, 0);
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    const arn::CNewmarkCommon* data = m_works->GetNewmark(0);
    ASSERT_TRUE(data && data->IsResult());

    // Collects every dialog opened after the question; it must stay empty when the answer is No.
    std::vector<UINT> opened;
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        d.EndDialog(IDCANCEL);
    };
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
    const CString reverse(u"「繰り返し円弧によるCφ逆算」に変更すると計算結果がクリアされますがよろしいですか？");
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(
        m_boxes.LastText(), CString(u"「繰り返し円弧計算(ニューマーク法)」で計算されているケースです。\n") + reverse);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(m_works->GetNewmark(0)->IsResult());
    EXPECT_EQ(arc->m_bNewmarkCalc, 1);

    // Yes: the Newmark result goes and the back-calculation computes.
    m_script = [&](CDialog& d) {
        // True means the helper has dealt with this dialog, so it must not be ended again below.
        if (ArcReverseAnswer(d))
            return;
        // The formula is chosen before the calculation starts; both messages finish before the
        // dialog is ended.
        if (d.GetTemplateId() == CCalcArcReverseDlg::IDD) {
            d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_FORMULA, 0);
            d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_CALC, 0);
        }
        d.EndDialog(IDCANCEL);
    };
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDYES);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_REVERSE, 0);
    // The store itself remains after the Yes and only its result is gone, so it is fetched again
    // and asked.
    EXPECT_FALSE(m_works->GetNewmark(0)->IsResult());
    ASSERT_GT(arc->GetResultCount(), 0) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(arc->m_bReverseCalc, 1);

    // Newmark next: the question names the back-calculation.
    m_script = [&](CDialog& d) { d.EndDialog(IDCANCEL); };
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_NEWMARK, 0);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"「繰り返し円弧によるCφ逆算」で計算されているケースです。\n"
                u"「繰り返し円弧計算(ニューマーク法)」に変更すると計算結果がクリアされますがよろしいですか？"));
    // The No also has to leave the back-calculation's circles in place.
    EXPECT_GT(arc->GetResultCount(), 0);
    m_script = nullptr;
}
