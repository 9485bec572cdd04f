// The simple mode's designated-slip result: what its fields show, the
// planned safety factor the user types, and the road from the command.
#include "ViewFixture.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/result/CalcSafetyRateSimpleDlg.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/Case.h"

#include <gtest/gtest.h>

using Fill = CSafetyRateSimpleFill;

// Fill::Make is called directly here, without a dialog, so the rules for the fields can be checked
// apart from any calculation. Each field carries three things: whether it is a number, its text
// when it is not, and whether it is shown at all.
TEST(SafetyRateSimpleFillTest, BlankValuesAreTextsAndASeismicPartShowsItsRows)
{
    arn::CCase c;
    c.SetQuake(1);
    // Element 0 belongs to the normal state and element 1 to the seismic one, and -9e32 marks a
    // value that was not computed. This case therefore has a normal Fs of 1.25 and no seismic Fs.
    c.m_Fs = {1.25, -9e32};
    c.m_PFs = {1.2, 1.0};
    c.m_Pr = {-9e32, -9e32};
    const Fill f = Fill::Make(&c, true);
    EXPECT_TRUE(f.fields[Fill::kFs].number);
    EXPECT_DOUBLE_EQ(f.fields[Fill::kFs].value, 1.25);
    EXPECT_TRUE(f.fields[Fill::kPFs].number) << "the normal Fs is given";
    EXPECT_DOUBLE_EQ(f.fields[Fill::kPFs].value, 1.2);
    // Not computed: "-" in the result fields, an empty planned Fs.
    for (int i : {Fill::kPr, Fill::kFsQ, Fill::kPrQ}) {
        EXPECT_FALSE(f.fields[i].number) << i;
        EXPECT_EQ(f.fields[i].text, CString(u"-")) << i;
    }
    // m_PFs[1] is 1.0, a usable number, yet the field is blank because m_Fs[1] is -9e32: a planned
    // factor is shown as a number only beside a computed Fs of the same state.
    EXPECT_FALSE(f.fields[Fill::kPFsQ].number) << "no seismic Fs, so no seismic p.Fs";
    EXPECT_EQ(f.fields[Fill::kPFsQ].text, CString());
    // A field without a number is still shown. Only the seismic mode hides rows, as the second
    // half of the test checks.
    for (const auto& field : f.fields)
        EXPECT_TRUE(field.shown);
    EXPECT_EQ(f.unitPr, CString(u"(kN/m)"));
    EXPECT_EQ(f.unitPrQ, CString(u"(kN/m)"));
    EXPECT_EQ(f.labelFsQ, CString(u"安全率 (Fs) の計算結果"));
    EXPECT_EQ(f.labelPFsQ, CString(u"計画安全率 (p.Fs)"));
    EXPECT_EQ(f.labelPrQ, CString(u"抑止力 (Pr) の計算結果"));

    // Seismic mode 0 in tf: the seismic rows go away.
    c.SetQuake(0);
    const Fill n = Fill::Make(&c, false);
    EXPECT_EQ(n.unitPr, CString(u"(tf/m)"));
    EXPECT_EQ(n.unitPrQ, CString());
    // The label of the seismic Fs stays and carries the notice, while the other seismic labels and
    // the unit become empty.
    EXPECT_EQ(n.labelFsQ, CString(u"(本ケースでは考慮しません)"));
    EXPECT_EQ(n.labelPFsQ, CString());
    EXPECT_EQ(n.labelPrQ, CString());
    for (int i : {Fill::kFsQ, Fill::kPFsQ, Fill::kPrQ})
        EXPECT_FALSE(n.fields[i].shown) << i;
    // No active case: every result is "-".
    const Fill none = Fill::Make(nullptr, true);
    EXPECT_EQ(none.fields[Fill::kFs].text, CString(u"-"));
    EXPECT_FALSE(none.fields[Fill::kPFs].number);
}

// TypePFs keeps a typed factor only if it is above 0 and the chosen state has an Fs; otherwise it
// stores -9e32. With Fs 1.3, a typed 1.5 stays 1.5 and a typed 0 becomes -9e32; with Fs -9e32 even
// 1.5 becomes -9e32.
TEST(SafetyRateSimpleFillTest, ATypedPlannedFactorIsBlankUnlessPositiveWithAnFs)
{
    const struct
    {
        double fs, typed, expected;
    } cases[] = {
        {1.3, 1.5, 1.5}, {1.3, 0, -9e32}, {1.3, -0.5, -9e32}, {1.3, -9e32, -9e32}, // emptied field
        {-9e32, 1.5, -9e32}, // the state has no Fs
    };
    for (const auto& k : cases)
        for (int seismic : {0, 1}) {
            arn::CCase c;
            c.m_Fs = {k.fs, k.fs};
            // 7 is neither typed nor expected in any row, so a skipped write or a write to the
            // wrong state shows up.
            c.m_PFs = {7, 7};
            Fill::TypePFs(c, seismic, k.typed);
            EXPECT_EQ(c.m_PFs[size_t(seismic)], k.expected) << k.fs << " " << k.typed;
            EXPECT_EQ(c.m_PFs[size_t(1 - seismic)], 7) << "the other state is kept";
        }
}

namespace {

CString SafetyRateSimpleShown(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }

} // namespace

// OnDesignatedSlip opens its dialogs one after another and each is handed to m_script. The checks
// in the script run while the command is still going; those after the call look at what it left
// behind.
TEST_F(ViewTest, SimpleModeResultComputesShowsAndRecomputesATypedPlannedFactor)
{
    ASSERT_NO_FATAL_FAILURE(OpenSeismicTarget(1));
    m_app->SetRunMode(1);
    m_boxes.Clear();
    // The expected values come from the calculation library on a copy.
    arn::CCase copy(*m_case);
    copy.m_nCalcType = arn::CCase::kJanbu; // the simple mode's formula
    // Elements 0 and 1 of the library's result are the normal and the seismic Fs, compared below
    // with the kFs and kFsQ fields.
    const double fs = LibraryFsPr(copy, Cl())[0], fsq = LibraryFsPr(copy, Cl())[1];
    ASSERT_GT(fs, 0);
    ASSERT_GT(fsq, 0);

    std::vector<UINT> dialogs;
    // -1 cannot be an array size, so a result dialog that never opened fails the checks at the
    // end.
    int pendingAtOpen = -1, pendingAfterTyping = -1, savedBefore = GetCalcResArray()->GetSize();
    double typedPFs = 0;
    m_script = [&](CDialog& d) {
        dialogs.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CCalcSelectExpansionDlg::IDD) {
            d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_CALC, 0);
            return;
        }
        // The result list lands here. Its id is already recorded, so it can be cancelled at once
        // and the result dialog goes on.
        if (d.GetTemplateId() != CCalcSafetyRateSimpleDlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        using D = CCalcSafetyRateSimpleDlg;
        auto& dlg = static_cast<D&>(d);
        EXPECT_EQ(d.GetWindowText(), CString(u"安全率の計算結果"));
        EXPECT_EQ(SafetyRateSimpleShown(d, D::IDC_TITLE),
            CString(u"安定計算 (") + arn::CCalcDriver::CalcNameFromID(arn::CCase::kJanbu) + CString(u")"));
        EXPECT_EQ(SafetyRateSimpleShown(d, D::IDC_CASE), CString(u"ケース1"));
        EXPECT_DOUBLE_EQ(dlg.Field(Fill::kFs).GetValue(), fs);
        EXPECT_DOUBLE_EQ(dlg.Field(Fill::kFsQ).GetValue(), fsq);
        EXPECT_FALSE(dlg.Field(Fill::kFs).IsTextMode());
        EXPECT_TRUE(d.GetDlgItem(D::IDC_FS_Q)->IsWindowVisible());
        pendingAtOpen = GetPendingCalcResArray()->GetSize();
        GrabDialog(d, QStringLiteral("safetyrate-simple.png"));
        // 0 typed as the normal planned factor: blank, Pr "-", computed again.
        CV_Edit& pfs = dlg.Field(Fill::kPFs);
        pfs.SetWindowText(CString(u"0"));
        // The checks that follow read the case, the fields and the pending array straight away, so
        // the new calculation has to be finished when Commit returns.
        pfs.Commit();
        EXPECT_EQ(m_case->m_PFs[0], -9e32);
        EXPECT_EQ(SafetyRateSimpleShown(d, D::IDC_PFS), CString());
        EXPECT_TRUE(dlg.Field(Fill::kPr).IsTextMode());
        EXPECT_EQ(SafetyRateSimpleShown(d, D::IDC_PR), CString(u"-"));
        EXPECT_DOUBLE_EQ(dlg.Field(Fill::kFs).GetValue(), fs) << "Fs does not hang on p.Fs";
        pendingAfterTyping = GetPendingCalcResArray()->GetSize();
        const arn::CCase* newest = GetPendingCalcResArray()->GetAt(pendingAfterTyping - 1);
        // The factor is copied now because closing the dialog empties the pending array.
        typedPFs = newest ? newest->m_PFs[0] : 0;
        // "印刷" opens the result list; "閉じる" saves and ends the command.
        d.SendMessage(WM_COMMAND, D::IDC_PRINT, 0);
        d.SendMessage(WM_COMMAND, D::IDC_CLOSE, 0);
    };
    m_view->OnDesignatedSlip();
    m_script = nullptr;
    m_app->SetRunMode(0);
    EXPECT_EQ(m_boxes.Count(), 0) << QString(m_boxes.LastText()).toStdString();
    EXPECT_EQ(dialogs,
        std::vector<UINT>({CCalcSelectExpansionDlg::IDD, CCalcSafetyRateSimpleDlg::IDD, CSaftyItiranDlg::IDD}));
    EXPECT_GE(pendingAtOpen, 1);
    // The case computed again takes the place of its earlier run.
    EXPECT_EQ(pendingAfterTyping, pendingAtOpen);
    EXPECT_EQ(typedPFs, -9e32) << "the newest run is the one with the typed factor";
    EXPECT_EQ(GetPendingCalcResArray()->GetSize(), 0) << "closing saves the pending results";
    EXPECT_GT(GetCalcResArray()->GetSize(), savedBefore);
}

TEST_F(ViewTest, SimpleModeResultOfACaseWithoutSeismicPartOrWithAnOrphanBackCalculation)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_case->SetQuake(0);
    // A back-calculated strength but no C-φ set to take it from.
    m_case->m_revC = 10;
    m_case->SetCFID(-1);
    m_app->SetRunMode(1);
    const int pendingBefore = GetPendingCalcResArray()->GetSize();
    int pending = -1, ends = 0;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CCalcSelectExpansionDlg::IDD) {
            // The close box of the result went back here: end now.
            if (ends++ > 0)
                d.EndDialog(IDCANCEL);
            else
                d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_CALC, 0);
            return;
        }
        using D = CCalcSafetyRateSimpleDlg;
        for (int id : {D::IDC_FS, D::IDC_PR})
            EXPECT_EQ(SafetyRateSimpleShown(d, id), CString(u"-")) << id;
        EXPECT_EQ(SafetyRateSimpleShown(d, D::IDC_FS_Q_LABEL), CString(u"(本ケースでは考慮しません)"));
        for (int id : {D::IDC_FS_Q, D::IDC_PFS_Q, D::IDC_PR_Q})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_EQ(SafetyRateSimpleShown(d, D::IDC_PR_Q_UNIT), CString());
        pending = GetPendingCalcResArray()->GetSize();
        GrabDialog(d, QStringLiteral("safetyrate-simple-normal.png"));
        // IDCANCEL is the close box and leads back to the formula choice, unlike IDC_CLOSE in the
        // test above, which ends the command.
        d.EndDialog(IDCANCEL);
    };
    m_view->OnDesignatedSlip();
    m_script = nullptr;
    m_app->SetRunMode(0);
    EXPECT_EQ(ends, 2) << "the close box goes back to the formula choice";
    EXPECT_EQ(pending, pendingBefore) << "nothing computed, nothing pending";
    EXPECT_EQ(m_case->m_Fs[0], -9e32);
}

TEST_F(ViewTest, SimpleModeResultRefusesToComputeAnActiveCaseItWasNotGiven)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_boxes.Clear();
    CCalcSafetyRateSimpleDlg dlg;
    // The case list is empty although the view has an active case, so the typed factor below has
    // no case it may be computed for.
    dlg.SetCases({}, &Cl());
    // Starting from 1 makes the 0 expected at the end a value that Execute returned.
    int end = 1;
    m_script = [&](CDialog& d) {
        CV_Edit& pfs = static_cast<CCalcSafetyRateSimpleDlg&>(d).Field(Fill::kPFs);
        pfs.SetWindowText(CString(u"1.5"));
        pfs.Commit();
        d.EndDialog(IDCANCEL);
    };
    end = dlg.Execute();
    m_script = nullptr;
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"情報が取得できませんので計算できません。"));
    EXPECT_EQ(end, 0) << "the close box goes back to the formula choice";
}
