// The ponded-slope dialog's condition buttons: a changed slip strength,
// crack or arc range clears the ponded results (after asking while there are
// some); the display filter and the drawing style keep them.
#include "InstalledFlows.h"
#include "PondedFixture.h"

#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arncalc/CalcRepeatFilter.h"
#include "outside/ui/arncalc/CalcSetSliderangeDlg.h"
#include "outside/ui/arncalc/RepGridStyleDlg.h"
#include "outside/ui/arncalc/RepeateStrengthDlg.h"
#include "common/ArchiveBytes.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "outside/ui/arnplan/TansuiJoukenDlg.h"
#include "report/PreviewDlg.h"
#include "tarvis8/output/GeotextSlopeFixture.h"
#include "tarvis8/output/PrnWordSectionProbe.h"

#include "framework/FileDialog.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

// The command at the end opens the ponded dialog modally and returns only once it closes, so every
// press happens inside m_script. The values gathered there are checked after the dialog is gone.
TEST_F(ViewTest, PondedSlopeConditionButtonsClearTheResultsOnlyWhenChanged)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CTansuiArc* ponded = PondedThreeLevels(m_doc);
    arn::CArcCase* arcCase = m_doc->GetArcCase();

    // What each nested dialog does when it opens.
    std::function<void(CDialog&)> nested;
    // Gets one entry per press: 1 while the ponded slope still has results, 0 once they are
    // cleared. The calculations are sent directly and add no entry.
    std::vector<int> resultsAfter;
    CString strengthText;
    // Called again for each dialog that opens: a button pressed in the ponded dialog brings up
    // another dialog while the outer call is still running. The template ID tells the two levels
    // apart, and nested carries the behaviour from one to the other.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() != CCalcArcTansuiDlg::IDD) {
            if (nested)
                nested(d);
            else
                d.SendMessage(WM_COMMAND, IDOK, 0);
            // A negative modal result means the dialog did not close on its own. It is reported
            // and then cancelled, so that the press that opened it can return and the test goes
            // on.
            if (d.GetModalResult() < 0) {
                ADD_FAILURE() << "dialog " << d.GetTemplateId() << " stayed open";
                d.EndDialog(IDCANCEL);
            }
            return;
        }
        auto& dlg = static_cast<CCalcArcTansuiDlg&>(d);
        // Sets nested for the length of one command only. It is emptied again afterwards, so a
        // dialog opened outside a press, such as during a calculation, just gets OK.
        const auto press = [&](int id, std::function<void(CDialog&)> inside) {
            nested = std::move(inside);
            d.SendMessage(WM_COMMAND, id, 0);
            nested = nullptr;
            resultsAfter.push_back(ponded->IsResult() > 0 ? 1 : 0);
        };
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        // Unchanged strength: nothing is asked, the results stay.
        press(CCalcArcTansuiDlg::IDC_SLIP_STRENGTH, [](CDialog& s) { s.SendMessage(WM_COMMAND, IDOK, 0); });
        // A changed strength asks; No keeps everything.
        m_boxes.QueueAnswer(IDNO);
        // The answer is queued before the press because the box comes up inside it. After No the
        // strength dialog is still open, so this callback has to cancel it itself, or the check in
        // m_script would count it as a failure.
        press(CCalcArcTansuiDlg::IDC_SLIP_STRENGTH, [](CDialog& s) {
            s.CheckRadioButton(arn::CRepeateStrengthDlg::IDC_STRATA, arn::CRepeateStrengthDlg::IDC_DESIGNATED2,
                arn::CRepeateStrengthDlg::IDC_STRATA_C0);
            s.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_LT(s.GetModalResult(), 0) << "No stays in the dialog";
            s.EndDialog(IDCANCEL);
        });
        // Yes takes the strength and clears the results.
        m_boxes.QueueAnswer(IDYES);
        // The same choice as in the refused attempt must still count as a change, which holds only
        // if the cancelled dialog stored nothing.
        press(CCalcArcTansuiDlg::IDC_SLIP_STRENGTH, [](CDialog& s) {
            s.CheckRadioButton(arn::CRepeateStrengthDlg::IDC_STRATA, arn::CRepeateStrengthDlg::IDC_DESIGNATED2,
                arn::CRepeateStrengthDlg::IDC_STRATA_C0);
            s.SendMessage(WM_COMMAND, IDOK, 0);
        });
        // Read while the dialog still exists; dlg must not be used once the command below has
        // returned.
        strengthText = dlg.StrengthText();
        // The accepted strength has just cleared the results. Without this calculation the next
        // two presses would have nothing to keep, and their expected 1s would be 0s.
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        // The display filter and the drawing style keep the results.
        press(CCalcArcTansuiDlg::IDC_RESULT_FILTER, [](CDialog& s) { s.SendMessage(WM_COMMAND, IDOK, 0); });
        press(CCalcArcTansuiDlg::IDC_DRAW_STYLE, [](CDialog& s) { s.SendMessage(WM_COMMAND, IDOK, 0); });
        // A new arc range (asked, Yes) clears them.
        m_boxes.QueueAnswer(IDYES);
        press(CCalcArcTansuiDlg::IDC_ARC_RANGE, [](CDialog& s) {
            s.SetDlgItemText(arn::CCalcSetSliderangeDlg::IDC_LEFT, CString(u"36"));
            s.SendMessage(WM_COMMAND, IDOK, 0);
        });
        // So does a range of the end elevations alone.
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        // The calculation just before gives this press results to lose. With none left after the
        // first range change, there would be nothing to ask about and the 0 would prove nothing.
        m_boxes.QueueAnswer(IDYES);
        press(CCalcArcTansuiDlg::IDC_ARC_RANGE, [](CDialog& s) {
            s.SetDlgItemText(arn::CCalcSetSliderangeDlg::IDC_BOTTOM, CString(u"-5"));
            GrabDialog(s, QStringLiteral("arc-range.png"));
            s.SendMessage(WM_COMMAND, IDOK, 0);
        });
        GrabDialog(d, QStringLiteral("arctansui-conditions.png"));
        d.EndDialog(IDCANCEL);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    // In order: strength unchanged 1, strength refused with No 1, strength accepted 0, filter 1,
    // drawing style 1, left limit 0, bottom limit 0.
    EXPECT_EQ(resultsAfter, std::vector<int>({1, 1, 0, 1, 1, 0, 0}));
    // The type the case holds after IDC_STRATA_C0 was accepted; the text below is the dialog's
    // wording for the same choice.
    EXPECT_EQ(arcCase->GetStrengthType(), 3);
    EXPECT_EQ(strengthText, CString(u"地層値 C = 0"));
    // 36 was entered in the first range dialog and -5 in the second. Both hold only if the second
    // dialog kept the left limit it was not asked to change.
    EXPECT_DOUBLE_EQ(arcCase->GetKey().m_rangeLeft, 36);
    EXPECT_DOUBLE_EQ(arcCase->GetKey().m_rangeBottom, -5);
}

// One dialog session goes through a save, a refused load, a load into an emptied slope and a load
// of a damaged file. Each step relies on the state the step before it left, so their order
// matters.
TEST_F(ViewTest, PondedSlopeResultsGoToAFileAndComeBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CTansuiArc* ponded = PondedThreeLevels(m_doc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ponded.tvr"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.tvr"));
    std::deque<QString> answers;
    std::vector<FileDialogRequest> asked;
    // Answers file dialogs from the queue and records each request. An empty queue cancels the
    // dialog, so a request the test did not plan for cannot pick a file.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest& r, CString& chosen) {
        asked.push_back(r);
        if (answers.empty())
            return IDCANCEL;
        chosen = CString(answers.front());
        answers.pop_front();
        return IDOK;
    });
    arn::CTansuiArray savedUp;
    int loadedUp = -1, afterDamage = -1, afterCancel = -1;
    bool loadedLevelHasTerrain = false;
    CString lastWork;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() != CCalcArcTansuiDlg::IDD) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto& dlg = static_cast<CCalcArcTansuiDlg&>(d);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        // Copied now because the results are cleared further down; this copy is what the loaded
        // levels are compared with.
        savedUp.Copy(ponded->GetTansuiData().GetArrayUp());
        answers.push_back(path);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_SAVE_RESULT, 0);
        lastWork = dlg.m_strLastWork;
        // Loading over results asks first; cancel keeps them.
        m_boxes.QueueAnswer(IDCANCEL);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_LOAD_RESULT, 0);
        afterCancel = ponded->IsResult();
        // Read into a ponded slope that never computed: its levels are
        // cases of this case all the same.
        ponded->ClearResult();
        // Clearing the results alone would keep the case in the data. A blank one ensures that
        // terrain found in a loaded level is not left over from the earlier calculation.
        ponded->GetTansuiData().m_case = arn::CCase();
        answers.push_back(path);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_LOAD_RESULT, 0);
        loadedUp = ponded->GetTansuiData().GetArrayUpNum();
        arn::CCase level;
        // GetResultCase has to succeed and fill level before its terrain is looked up; the
        // short-circuit keeps that order.
        loadedLevelHasTerrain = ponded->GetTansuiData().GetResultCase(0, level, false)
            && level.GetActiveShape(arn::kTerrain, Cl()) != nullptr;
        // A cut-short file is refused and the results stay.
        QFile in(path), out(damaged);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        // Only the first 40 bytes of the good file are kept, so the file starts correctly and then
        // breaks off.
        out.write(in.readAll().left(40));
        // Closed before the load so that the bytes are flushed and the dialog reads the whole of
        // the shortened file.
        out.close();
        // The slope holds results again after the good load, so the question comes up once more
        // and needs OK for the damaged file to be tried at all.
        m_boxes.QueueAnswer(IDOK);
        answers.push_back(damaged);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_LOAD_RESULT, 0);
        afterDamage = ponded->GetTansuiData().GetArrayUpNum();
        d.EndDialog(IDCANCEL);
    };
    m_boxes.Clear();
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    // Put back before the ASSERT below, which leaves the test when it fails. The handler refers to
    // locals of this test and must not outlive them.
    SetFileDialogHandler(previous);
    // The save, the good load and the damaged load. The load cancelled at the question never gets
    // as far as asking for a file.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].filter, CString(u"Drainwell ResultFile for Tarvisco (*.tvr)|*.tvr||"));
    EXPECT_TRUE(asked[1].open);
    EXPECT_EQ(lastWork, CString(dir.path() + QLatin1Char('/')));
    EXPECT_GT(afterCancel, 0);
    EXPECT_EQ(loadedUp, 3);
    EXPECT_TRUE(loadedLevelHasTerrain);
    EXPECT_TRUE(ponded->GetTansuiData().GetArrayUp() == savedUp);
    EXPECT_EQ(afterDamage, 3);
    std::vector<CString> texts;
    for (const auto& e : m_boxes.Entries())
        texts.push_back(e.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(u"結果ファイルを保存しました")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(u"結果ファイルの読み込みを完了しました")), texts.end());
    // The damaged load is the last step, so its message has to be the last box shown.
    EXPECT_EQ(texts.back(), CString(u"ファイルオープンに失敗しました"));
}

TEST_F(ViewTest, PondedResultFileWithoutAStepRecordShowsAnEmptyRow)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CTansuiArc* ponded = PondedThreeLevels(m_doc);
    // A result file whose second rising step has no record.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gap.tvr"));
    {
        // A separate object writes the file and goes out of scope, so the document's own slope can
        // get these steps only by loading them.
        arn::CTansuiArc written;
        arn::CTansuiArray& up = written.GetTansuiData().GetArrayUp();
        arn::CTansui* first = up.AddNew();
        first->m_WL = 6;
        first->m_RD = {1.25, -9e32};
        // Growing the array past the one added step leaves index 1 without a CTansui; AddNew would
        // have created one.
        up.SetSize(2);
        ASSERT_TRUE(written.WriteResultFile(CString(path)));
    }
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest&, CString& chosen) {
        chosen = CString(path);
        return IDOK;
    });
    // The start values differ from the expected ones, so 2 rows and a selection of -1 must have
    // been read inside the script.
    int rows = -1, selected = 0;
    QString firstLevel, gapLevel;
    CString text;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() != CCalcArcTansuiDlg::IDD) {
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto& dlg = static_cast<CCalcArcTansuiDlg&>(d);
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_LOAD_RESULT, 0);
        QTableWidget* grid = PondedGridOf(d, CCalcArcTansuiDlg::IDC_RESULT);
        ASSERT_NE(grid, nullptr);
        rows = grid->rowCount();
        firstLevel = grid->item(0, 0) ? grid->item(0, 0)->text() : QString();
        // "none" marks a missing cell, which sets it apart from a cell that exists with empty
        // text. The test wants the latter.
        gapLevel = grid->item(1, 0) ? grid->item(1, 0)->text() : QStringLiteral("none");
        text = dlg.ClipboardText();
        GrabDialog(d, QStringLiteral("arctansui-gap.png"));
        // The empty row has no circles to list and no case to register.
        grid->setCurrentCell(1, 1);
        selected = dlg.GetSelectedStep();
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_ARC_LIST, 0);
        d.EndDialog(IDCANCEL);
    };
    m_boxes.Clear();
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    SetFileDialogHandler(previous);
    EXPECT_EQ(ponded->GetTansuiData().GetArrayUp().GetSize(), 2);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(firstLevel, QStringLiteral("6.000"));
    EXPECT_EQ(gapLevel, QString());
    EXPECT_NE(text.Find(CString(u"1\t6.000\t")), -1);
    // The grid keeps a row for the gap, but the clipboard has no line numbered 2 for it.
    EXPECT_EQ(text.Find(CString(u"\n2\t")), -1);
    EXPECT_EQ(selected, -1);
}

TEST_F(ViewTest, PondedSlopeWordOutputWritesThePondingSummaryOnlyWhileTheDialogHandsItOver)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    PondedThreeLevels(m_doc);
    QTemporaryDir dir;
    const QString docx = dir.filePath(QStringLiteral("ponded.docx"));
    int before = -1, during = -1, kind = -1;
    // "Word出力" asks for the document's path at once, while the dialog
    // hands its report over.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest&, CString& chosen) {
        // Runs in the middle of the Word command, the only moment at which the test can see the
        // print item and print kind that the dialog has set.
        during = CCalcArcTansuiDlg::GetPrintItem(5);
        kind = m_view->GetPrintKind();
        chosen = CString(docx);
        return IDOK;
    });
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CCalcArcTansuiDlg::IDD) {
            d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
            before = CCalcArcTansuiDlg::GetPrintItem(5);
            d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_WORD, 0);
            d.EndDialog(IDCANCEL);
        } else if (d.GetTemplateId() == CPreviewDlg::IDD) {
            ADD_FAILURE() << "Word output went through a preview";
            d.EndDialog(IDCANCEL);
        } else {
            d.SendMessage(WM_COMMAND, IDOK, 0);
        }
        // Covers a dialog that OK did not close; cancelling it lets the command that opened it
        // return.
        if (d.GetModalResult() < 0)
            d.EndDialog(IDCANCEL);
    };
    m_boxes.Clear();
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    SetFileDialogHandler(previous);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(during, 1);
    EXPECT_EQ(kind, 11);
    // Together with the two checks above this gives 0, 1, 0: the item is on only during the output
    // and is switched off again afterwards.
    EXPECT_EQ(CCalcArcTansuiDlg::GetPrintItem(5), 0);
    ASSERT_FALSE(m_boxes.Entries().empty());
    EXPECT_EQ(m_boxes.Entries().back().text, CString(u"Word 出力は完了しました。"))
        << m_boxes.Entries().back().text.ToUtf8();
    // The ponding summary alone, whatever the repeated-arc items say.
    QString text, error;
    int pages = 0;
    // The document is turned into a PDF and its text extracted, so the checks below look at what a
    // reader would see on the pages.
    ASSERT_TRUE(WordDocumentAsPdf(docx, dir.path(), false, text, pages, error)) << error.toStdString();
    // The temporary folder is deleted with everything in it when the test ends, so the PDF is kept
    // only when this variable names a folder to copy it to.
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(
            dir.filePath(QStringLiteral("ponded.pdf")), QString::fromLocal8Bit(shots) + QStringLiteral("/ponded.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("湛水計算(基準水面法)"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("繰り返し円弧計算結果一覧"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
}

// The geotextile works over the case's repeated arcs keep the ponded
// results beside their own: the view shows them again when the flow
// closes, and a save writes them.
TEST_F(ViewTest, PondedResultsOutliveAGeotextileRunAndASave)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    const InstalledFlows flows;
    AddCentreRange();
    arn::CTansuiArc* ponded = PondedThreeLevels(m_doc);
    PondedHandlers on;
    on[CCalcArcTansuiDlg::IDD] = [](CDialog& d) {
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        d.EndDialog(IDCANCEL);
    };
    m_script = PondedScript(on);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    // IsResult gives a count here, not just a flag: 6 levels for this slope, three of them rising.
    ASSERT_EQ(ponded->IsResult(), 6);
    const auto stepsOf
        = [](arn::CTansuiArc& a) { return testsupport::StoreBytes([&](CArchive& ar) { a.Serialize_CalcResult(ar); }); };
    // The results as serialized bytes. Comparing them later covers everything Serialize_CalcResult
    // writes, without naming single fields.
    const QByteArray results = stepsOf(*ponded);
    CDCRecorder before;
    PaintInto(m_view, before);
    Screenshot(m_view, QStringLiteral("ponded-before-geotextile.png"));

    // The flow computed over the arcs and closed.
    arn::CAnchorData& geotext = m_works->GetGeotext();
    // Each layer starts on a line that runs 4 across for every 3 down from (20, 20): y = 8, 11,
    // 14, 17 give x = 36, 32, 28, 24.
    for (double y : {8.0, 11.0, 14.0, 17.0})
        AddGeotextLayer(geotext, 20 + (20 - y) * 4 / 3, y, 15, 30);
    geotext.MakeCalcAnchors();
    m_script = [](CDialog& d) {
        d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() < 0)
            d.EndDialog(IDOK);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_GEOTEXTILE, 0);
    arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(*m_works, true);
    ASSERT_NE(flow, nullptr) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(ponded->IsResult(), 6) << "kept while the flow runs";
    flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_CALC, 0);
    // Handles whatever the calculation posted, before its status is read.
    DispatchPostedMessages();
    m_script = nullptr;
    EXPECT_EQ(geotext.GetResult().m_nStatus, 0) << m_boxes.LastText().ToUtf8();
    flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
    // Mode -1 shows that no flow is active any more, so the painting below is the view's ordinary
    // one.
    ASSERT_EQ(m_works->GetMode(), -1);
    EXPECT_EQ(stepsOf(*ponded), results);
    CDCRecorder after;
    PaintInto(m_view, after);
    Screenshot(m_view, QStringLiteral("ponded-after-geotextile.png"));
    // The level, the circles and the contours as before (the shapes' vertex
    // marks may show after a flow).
    for (DCRecord::Kind kind : {DCRecord::Ellipse, DCRecord::Polyline})
        EXPECT_TRUE(after.OfKind(kind) == before.OfKind(kind)) << "the view shows the ponded results as before";
    // Two recordings without any ellipse would also compare equal; this shows that there were
    // circles to compare.
    EXPECT_GT(before.Count(DCRecord::Ellipse), 0);

    // Saved and read back with them.
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("湛水.tv8")));
    ASSERT_TRUE(m_app->SaveSiteFile(path, arn::kCurrentDocVer));
    ASSERT_EQ(m_app->OpenSitePath(path), 1);
    CARNwinDoc* reopened = Docs().back();
    // Opening the file adds a document of its own. The results must be read from that one, as
    // m_doc still holds the originals in memory.
    ASSERT_NE(reopened, m_doc);
    ASSERT_EQ(reopened->GetTansuiArc()->IsResult(), 6);
    EXPECT_EQ(stepsOf(*reopened->GetTansuiArc()), results);
}

// The seismic state asked for is computed with the conditions' seismic
// coefficients: the conditions refuse the tick without them, and
// conditions kept without them stop the calculation with a message.
TEST_F(ViewTest, PondedSeismicStateNeedsItsCoefficientsAndIsComputedWithThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CTansuiArc* ponded = PondedThreeLevels(m_doc);
    arn::CTansuiData& data = ponded->GetTansuiData();
    data.m_nQuake = 1;
    const CString noKh(
        u"地震時も計算するときは、設計水平震度 (上昇時・下降時) を 0 より大きい数値で入力してください。");
    const CString keptWithoutKh(u"地震時も計算する設定ですが、設計水平震度 (上昇時・下降時) が入力されていません。"
                                u"[条件設定] にて確認してください。");
    PondedHandlers on;
    std::vector<int> results;
    on[arn::CTansuiJoukenDlg::IDD] = [&](CDialog& j) {
        // The first OK is sent with the coefficients still missing and has to leave the dialog
        // open. The second, after both fields are filled in, lets the command go on to the ponded
        // dialog.
        j.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_LT(j.GetModalResult(), 0) << "refused";
        EXPECT_EQ(m_boxes.LastText(), noKh);
        j.SetDlgItemText(arn::CTansuiJoukenDlg::IDC_KH_UP, CString(u"0.15"));
        j.SetDlgItemText(arn::CTansuiJoukenDlg::IDC_KH_DOWN, CString(u"0.1"));
        GrabDialog(j, QStringLiteral("ponded-conditions-kh.png"));
        j.SendMessage(WM_COMMAND, IDOK, 0);
    };
    on[CCalcArcTansuiDlg::IDD] = [&](CDialog& d) {
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        results.push_back(ponded->IsResult());
        // Conditions from before the coefficients: nothing is computed and
        // the results stay.
        data.GetTansuiBase().m_KhD = 0;
        // Emptied so that the text checked next can only come from the second calculation.
        m_boxes.Clear();
        d.SendMessage(WM_COMMAND, CCalcArcTansuiDlg::IDC_CALC, 0);
        EXPECT_EQ(m_boxes.LastText(), keptWithoutKh);
        results.push_back(ponded->IsResult());
        data.GetTansuiBase().m_KhD = 0.1;
        d.EndDialog(IDCANCEL);
    };
    m_script = PondedScript(on);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    // The first 6 comes from the calculation and the second from the stopped attempt, which left
    // those results in place.
    EXPECT_EQ(results, std::vector<int>({6, 6}));
    // Only the rising coefficient shows what the conditions dialog stored; the falling one was
    // written back by the script itself.
    EXPECT_DOUBLE_EQ(data.GetTansuiBase().m_KhU, 0.15);
    // Every level has its seismic Fs and Pr, the Fs below the normal one.
    for (const arn::CTansuiArray* phase : {&data.GetArrayUp(), &data.GetArrayDown()})
        for (int k = 0; k < phase->GetSize(); ++k) {
            const arn::CTansui& t = *phase->GetAt(k);
            // Index 0 is the normal state and 1 the seismic one. Validity is checked first, since
            // a number standing for no value could otherwise pass the comparison below.
            ASSERT_TRUE(arn::isvalids(t.m_RD[1]) && arn::isvalids(t.m_Pr[1])) << k;
            EXPECT_LT(t.m_RD[1], t.m_RD[0]) << k;
        }
    // The key searches the case's own circles in their own states.
    EXPECT_EQ(m_doc->GetArcCase()->GetKey().m_nQuake, 0);
}

// New ponding conditions open with the case's planned safety factors;
// conditions that were set keep their own.
TEST_F(ViewTest, NewPondingConditionsOpenWithTheCasesPlannedFactors)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    m_doc->GetCase()->SetQuake(1);
    // The normal factor first, then the seismic one. Both differ from the 1.20 and 1.00 expected
    // at the end, so the text shown tells which source it came from.
    m_doc->GetCase()->m_PFs = {1.25, 1.05};
    std::vector<CString> shown;
    PondedHandlers on;
    on[arn::CTansuiJoukenDlg::IDD] = [&](CDialog& j) {
        for (int id : {arn::CTansuiJoukenDlg::IDC_PFS_N, arn::CTansuiJoukenDlg::IDC_PFS_Q}) {
            CString text;
            j.GetDlgItemText(id, text);
            shown.push_back(text);
        }
        // Cancelled after reading, so this dialog accepts no conditions and the second opening
        // shows those set by PondedThreeLevels.
        j.EndDialog(IDCANCEL);
    };
    m_script = PondedScript(on);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    EXPECT_EQ(shown, (std::vector<CString> {CString(u"1.25"), CString(u"1.05")}));
    shown.clear();
    // Now the slope has conditions of its own, while the case still plans 1.25 and 1.05; the same
    // command must no longer show the case's values.
    PondedThreeLevels(m_doc);
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_ARC_PONDED, 0);
    m_script = nullptr;
    EXPECT_EQ(shown, (std::vector<CString> {CString(u"1.20"), CString(u"1.00")}));
}
