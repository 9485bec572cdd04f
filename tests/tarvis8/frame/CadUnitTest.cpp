/*
 * Drives the CAD import and the unit setting through the main frame's commands and checks what
 * they leave in the section data, the message boxes and the modified flag. The file dialog is
 * answered by a handler swapped in for a scope, the unit dialog by m_script, which plays the user
 * before the command returns. The unit filter and GanmaW are static, so the unit tests set what
 * they need first and reset it at the end.
 */
#include "ShellFixture.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/input/SetUnitDlg.h"
#include "framework/FileDialog.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/vtarvin/VTarvIn.h"

namespace {
// Answers every file dialog with the path.
class ChooseFile
{
public:
    explicit ChooseFile(const QString& path)
    {
        // The handler holds its own copy of the path and returns IDOK as if the user had chosen
        // it. The handler it replaces is kept for the destructor.
        m_previous = SetFileDialogHandler([path](const FileDialogRequest&, CString& chosen) {
            chosen = CString(path);
            return IDOK;
        });
    }
    ~ChooseFile() { SetFileDialogHandler(m_previous); }

private:
    FileDialogHandler m_previous;
};
} // namespace

TEST_F(ShellTest, CadImportTakesTheLayersAndCutsLongShapes)
{
    Start();
    ChooseFile choose(testsupport::DataDir() + QStringLiteral("/cad/import.dxf"));
    m_boxes.Clear();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_CAD_IMPORT, 0);
    // These counts are ASSERTs because the GetShape(kind, 0) calls below need a shape of that
    // kind.
    ASSERT_EQ(Cl().GetShapeSize(0), 1);
    ASSERT_EQ(Cl().GetShapeSize(3), 1);
    ASSERT_EQ(Cl().GetShapeSize(2), 1);
    EXPECT_EQ(Cl().GetShapeSize(1), 0);
    // Exactly the limit named in the message below: the long shape is cut, not refused.
    EXPECT_EQ(Cl().GetShape(3, 0)->GetSize(), 1000);
    EXPECT_EQ(Cl().GetShape(0, 0)->GetSize(), 3);
    // The point beyond the limits is dropped; the two lines are one shape.
    EXPECT_EQ(Cl().GetShape(2, 0)->GetSize(), 2);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"Tarvisco で登録可能な座標データは1000点です。\n(超過分は読み込みません)"));
    EXPECT_DOUBLE_EQ(Cl().m_xMin, 0.0);
    EXPECT_DOUBLE_EQ(Cl().m_xMax, 90.0);
    EXPECT_DOUBLE_EQ(Cl().m_yMax, 50.0);
    EXPECT_DOUBLE_EQ(Cl().m_yMin, 16.0);
    EXPECT_NEAR(Cl().GetShape(0, 0)->GetAt(0)->x, 12.3, 1e-9);
    EXPECT_TRUE(SiteState().bGenbaModified);
}

TEST_F(ShellTest, CadImportRefusesZelta5AndCancelsQuietly)
{
    Start();
    {
        // The inner block ends the handler's life before the second command, which then meets the
        // handler that was installed before.
        ChooseFile choose(m_dir.filePath(QStringLiteral("drawing.cfv")));
        m_boxes.Clear();
        m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_CAD_IMPORT, 0);
        ASSERT_EQ(m_boxes.Count(), 1);
        EXPECT_GE(m_boxes.LastText().Find(CString(u"ZELTA5")), 0);
    }
    m_boxes.Clear();
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_CAD_IMPORT, 0); // the dialog is cancelled
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(Cl().GetShapeSize(0), 0);
}

TEST_F(ShellTest, UnitChangeCancelledChangesNothing)
{
    Start();
    arn::CUnitFilter::EnableSIUnit(0);
    arn::CCase::SetGanmaW(1.0);
    m_script = [](CDialog& d) {
        d.CheckRadioButton(CSetUnitDlg::IDC_SI, CSetUnitDlg::IDC_TF, CSetUnitDlg::IDC_SI);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    // Only the first command finds an answer queued; the second one runs without it and goes
    // through.
    m_boxes.QueueAnswer(IDCANCEL);
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_UNIT_SETTING, 0);
    ASSERT_EQ(m_boxes.Count() >= 1, true);
    EXPECT_EQ(m_boxes.LastText().Find(CString(u"(tf)から (N)に値を換算します")) > 0, true);
    EXPECT_EQ(arn::CUnitFilter::IsEnableSIUnit(), 0);
    EXPECT_DOUBLE_EQ(arn::CCase::GetGanmaW(), 1.0);
    EXPECT_FALSE(SiteState().bGenbaModified);

    // Confirmed: the site is converted and marked.
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_UNIT_SETTING, 0);
    // m_script is still set, so the second command chose SI again, starting from tf because the
    // cancelled change had left the system alone.
    EXPECT_EQ(arn::CUnitFilter::IsEnableSIUnit(), 1);
    // One tf is about 9.8 kN, so the 1.0 set above has to come out above 9.
    EXPECT_GT(arn::CCase::GetGanmaW(), 9.0);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(m_frame->GetInputWnd().GetSIUnit(), 1);
    arn::CUnitFilter::SetDefault();
    arn::CCase::ResetStatics();
}

TEST_F(ShellTest, UnitDialogSetsThePrecisionAndRelabelsForTheUnitSystem)
{
    Start();
    arn::CUnitFilter::SetDefault();
    arn::CUnitFilter::EnableSIUnit(1);
    CString prLabelSI, prLabelTf;
    bool coefWhileSame = true, coefWhileOther = false, roundingWhileOff = true;
    // The results are gathered by reference while the dialog exists and checked after the command
    // has returned.
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        prLabelSI = d.GetDlgItem(CSetUnitDlg::IDC_PR_0)->GetWindowText();
        coefWhileSame = driver.Control(CSetUnitDlg::IDC_COEF)->isEnabled();
        driver.Click(CSetUnitDlg::IDC_TF);
        prLabelTf = d.GetDlgItem(CSetUnitDlg::IDC_PR_0)->GetWindowText();
        coefWhileOther = driver.Control(CSetUnitDlg::IDC_COEF)->isEnabled();
        driver.Click(CSetUnitDlg::IDC_SI);
        d.CheckDlgButton(CSetUnitDlg::IDC_ROUND, BST_UNCHECKED);
        // CheckDlgButton sets the box without a click, so two real clicks follow to end with
        // rounding off.
        driver.Click(CSetUnitDlg::IDC_ROUND); // on again
        driver.Click(CSetUnitDlg::IDC_ROUND); // off
        roundingWhileOff = driver.Control(CSetUnitDlg::IDC_FS_ROUND)->isEnabled();
        // Fs with 4 decimals, φ with 2, C with 3 (SI).
        d.CheckRadioButton(CSetUnitDlg::IDC_FS_2, 1196, 1196);
        d.CheckRadioButton(CSetUnitDlg::IDC_PHI_0, 1214, 1212);
        d.CheckRadioButton(CSetUnitDlg::IDC_C_0, 1205, 1205);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_UNIT_SETTING, 0);
    EXPECT_EQ(prLabelSI, CString(u"0桁"));
    EXPECT_EQ(prLabelTf, CString(u"1桁"));
    EXPECT_FALSE(coefWhileSame);
    EXPECT_TRUE(coefWhileOther);
    EXPECT_FALSE(roundingWhileOff);
    EXPECT_EQ(arn::CUnitFilter::IsEnableSIUnit(), 1);
    EXPECT_EQ(arn::CUnitFilter::IsEnableRoundValue(), 0);
    // ValidDigit is asked by item number: 13 answers for Fs, 10 for φ and 3 for C.
    EXPECT_EQ(arn::CUnitFilter::ValidDigit(13), 4);
    EXPECT_EQ(arn::CUnitFilter::ValidDigit(10), 2);
    EXPECT_EQ(arn::CUnitFilter::ValidDigit(3), 3);
    EXPECT_TRUE(SiteState().bGenbaModified);
    arn::CUnitFilter::SetDefault();
}
