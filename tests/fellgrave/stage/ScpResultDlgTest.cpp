// The sand-compaction-pile result opened by the stage controller on a
// designed countermeasure: its two pages, the adopted ratio, the friction
// angle choices with their questions, typed N values kept by OK, printing,
// and the closes; and the reference dialogs behind the buttons of the
// countermeasure dialogs, each opened and taking back what it hands over.
#include "../results/ResultFixture.h"
#include "StageFrame.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureGdResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureGdConditionsDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdDepthDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpDasetuDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "dialogs/countermeasure/ScpPhiChoice.h"
#include "dialogs/reference/RefGdSpecGroundDlg.h"
#include "dialogs/reference/RefGdSpecTimeDlg.h"
#include "dialogs/reference/RefJudgeResultDlg.h"
#include "dialogs/reference/RefNdetailDlg.h"
#include "dialogs/reference/RefScpResultTankaDlg.h"
#include "dialogs/reference/RefTikandetailDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <vector>

using Slot = CManageStage::Slot;
using testsupport::WindowDriver;
using ScpDlg = CCmdMeasureScpResultDlg;
using ScpPage = CCmdMeasureScpResultChildDlg;

namespace {

class ScpResultDlgTest : public ::testing::Test
{
protected:
    ScpResultDlgTest()
    {
        core.m_Data.Default();
        core.m_Core.Init();
        CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
        q.type = 5; // a standard that judges the first quake slot
        q.ChangedDefault();
        q.M = 7.5;
        for (int& b : q.bQuake)
            b = 0;
        q.bQuake[0] = 1;
        for (tagTYPEGROUND& g : q.typeGround)
            g.dValue[0] = g.dValue[1] = 1.0;
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            modalIds.push_back(d.GetTemplateId());
            if (look)
                look(d);
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    ~ScpResultDlgTest() override
    {
        CDialog::SetRunner(m_previous);
        DispatchPostedMessages();
    }
    CCase& Case() { return *stage.GetActiveCase(); }
    CPrmMeasureArray& Measures() { return Case().m_measures; }
    CPrmMeasure& AddMeasure(int type)
    {
        CPrmMeasure* m = Measures().AddNew();
        m->type = type;
        m->name = CString(u"改良仕様 1");
        Measures().sel = Measures().GetSize() - 1;
        return *m;
    }
    // A countermeasure of the method on a judged point, improved from 2 to
    // 8 m.
    CPrmMeasure& OnJudgedPoint(int type)
    {
        CPrmAnapack& point = resultfixture::AddJudgedPoint(core, CString(u"No.1"), 15);
        CPrmMeasure& m = AddMeasure(type);
        CPrmMes& mes = *m.GetMes();
        mes.anaID = point.AnaID();
        mes.depthType = 0;
        mes.depthUp = 2;
        mes.depthDw = 8;
        return m;
    }
    // Sand compaction piles of 700 mm at the interval of a target FL.
    CPrmMeasure& Designed()
    {
        CPrmMeasure& m = OnJudgedPoint(1);
        m.scp.ds = 700;
        m.scp.targetFL = 1.0;
        m.scp.faiFormula = 1;
        m.scp.design = 0;
        return m;
    }
    // The interval dialog of the selected countermeasure, shown.
    CDialog* OpenInterval()
    {
        stage.CmdMeasureScpSpace(&frame);
        CDialog* d = stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU);
        if (d)
            d->ShowWindow(SW_SHOW);
        return d;
    }
    ScpDlg* Open()
    {
        stage.CmdMeasureScpResult(&frame);
        return dynamic_cast<ScpDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_SCP_RESULT));
    }
    void Press(CWnd& w, int id)
    {
        WindowDriver(w).Click(id);
        DispatchPostedMessages();
    }
    CString Text(CWnd& w, int id)
    {
        CString text;
        w.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    static bool Visible(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible(); }
    static bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled(); }
    // The first row of the design-strength grid whose average N is open.
    static long OpenAverageRow(CSpread7& grid)
    {
        for (long r = 1; r <= grid.GetMaxRows(); ++r)
            if (!SprIsLocked(&grid, 15, r))
                return r;
        return 0;
    }

    CManageCore core;
    CManageStage stage;
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
    std::vector<UINT> modalIds;
    std::function<void(CDialog&)> look;

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST(ScpPhiChoice, ANewFormulaAsksBeforeTypedValuesAreLost)
{
    const struct
    {
        const char* name;
        int typedN, typedPhi, formula;
        std::vector<bool> answers; // the user's answers, in order
        CScpPhiChoice::Outcome outcome;
        int questions; // asked
        int formulaAfter, nAfter, phiAfter;
    } cases[] = {
        {"the stored formula", 1, 1, 2, {}, CScpPhiChoice::Unchanged, 0, 2, 1, 1},
        {"no radio on", 1, 1, -1, {}, CScpPhiChoice::Unchanged, 0, 2, 1, 1},
        {"nothing typed", 0, 0, 4, {}, CScpPhiChoice::Taken, 0, 4, 0, 0},
        {"typed N kept", 1, 1, 0, {false}, CScpPhiChoice::Refused, 1, 2, 1, 1},
        {"typed N given up, φ with it", 1, 1, 0, {true}, CScpPhiChoice::Taken, 1, 0, 0, 0},
        {"typed φ kept", 0, 1, 3, {false}, CScpPhiChoice::Refused, 1, 2, 0, 1},
        {"typed φ given up", 0, 1, 3, {true}, CScpPhiChoice::Taken, 1, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPrmMesScp block;
        CPrmMesScpRes result;
        block.faiFormula = result.faiFormula = 2;
        block.bInpN = result.bInpN = c.typedN;
        block.bInpFai = result.bInpFai = c.typedPhi;
        std::vector<CString> asked;
        size_t next = 0;
        const auto ask = [&](const CString& q) {
            asked.push_back(q);
            return next < c.answers.size() ? bool(c.answers[next++]) : false;
        };
        EXPECT_EQ(CScpPhiChoice::Choose(block, result, c.formula, ask), c.outcome);
        EXPECT_EQ(int(asked.size()), c.questions);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0], c.typedN ? CScpPhiChoice::QuestionN() : CScpPhiChoice::QuestionPhi());
        }
        EXPECT_EQ(block.faiFormula, c.formulaAfter);
        EXPECT_EQ(result.faiFormula, c.formulaAfter);
        EXPECT_EQ(block.bInpN, c.nAfter);
        EXPECT_EQ(block.bInpFai, c.phiAfter);
        EXPECT_EQ(result.bInpFai, c.phiAfter);
    }
    EXPECT_EQ(CScpPhiChoice::QuestionN(), CString(u"N指定がONの状態です。N指定値は消去されます。\nよろしいですか？"));
    EXPECT_EQ(CScpPhiChoice::QuestionPhi(),
        CString(u"内部摩擦角φ指定がONの状態です。φ指定値は消去されます。\nよろしいですか？"));
}

TEST(ScpPhiChoice, RatioTextsFollowTheLayoutAndTheIntervalMode)
{
    EXPECT_EQ(CScpPhiChoice::RatioFormula(0), CString(u"as = As/x1{^2} ="));
    EXPECT_EQ(CScpPhiChoice::RatioFormula(1), CString(u"as = 2/√3×As/x1{^2} ="));
    EXPECT_EQ(CScpPhiChoice::RatioFormula(2), CString(u"as = As/(x1×x2) ="));
    EXPECT_EQ(CScpPhiChoice::RecomputedText(0), CString(u"置換率"));
    EXPECT_EQ(CScpPhiChoice::RecomputedText(1), CString(u"置換率(再計算)"));
}

TEST_F(ScpResultDlgTest, OpensOnTheDesignWithBothPagesAndItsReportSwitchedOn)
{
    Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(core.m_Core.m_PrintInfo.bSCP, 1);
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    EXPECT_EQ(dlg->Widget()->windowTitle(), QStringLiteral("計算結果"));
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_DS), CString(u"700"));
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_RECOMPUTED), CString(u"置換率(再計算)"));
    EXPECT_TRUE(Checked(*dlg, ScpDlg::IDC_RECOMPUTED));
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_ADOPTED), Text(*dlg, ScpDlg::IDC_RECOMPUTED_VALUE));
    EXPECT_FALSE(Enabled(*dlg, ScpDlg::IDC_NO_PHI)) << "an embankment model derives φ";
    EXPECT_TRUE(Visible(*dlg, ScpDlg::IDC_PHI_FIRST));
    EXPECT_FALSE(Visible(*dlg, ScpDlg::IDC_PHI_LAST));
    EXPECT_TRUE(Checked(*dlg, ScpDlg::IDC_PHI_FIRST + 1));

    ScpPage* ratios = dlg->GetPage(0);
    ScpPage* strength = dlg->GetPage(1);
    EXPECT_TRUE(ratios->IsWindowVisible());
    EXPECT_FALSE(strength->IsWindowVisible());
    EXPECT_GT(ratios->RatioGrid().GetDataRowCnt(), 0);
    EXPECT_EQ(SprGetText(&ratios->RatioGrid(), 19, SS_HEADER), CString(u"置換率\n方法C\nas")) << "method C";
    WindowDriver(*dlg).Choose(ScpDlg::IDC_TAB, 1);
    EXPECT_EQ(dlg->GetCurrentPage(), 1);
    EXPECT_TRUE(strength->IsWindowVisible());
    EXPECT_FALSE(ratios->IsWindowVisible());
    EXPECT_TRUE(testsupport::ClippedTexts(strength->Widget()).isEmpty())
        << testsupport::ClippedTexts(strength->Widget()).join(u',').toStdString();
    EXPECT_GT(strength->StrengthGrid().GetDataRowCnt(), 0);
    EXPECT_EQ(SprGetText(&strength->StrengthGrid(), 15, SS_HEADER2), CString(u"N値\n(平均)\nN"));
    EXPECT_EQ(OpenAverageRow(strength->StrengthGrid()), 0) << "N is not given: nothing is open";

    // Taller: the tab and the pages' grids follow; shorter by 240 at most.
    MINMAXINFO info {};
    dlg->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.y - info.ptMinTrackSize.y, 240 + 9999);
    EXPECT_EQ(info.ptMaxTrackSize.x, info.ptMinTrackSize.x);
    const CRect tabBefore = GetDlgItemRect(dlg, ScpDlg::IDC_TAB);
    WindowDriver(*dlg).Resize(dlg->Widget()->width(), dlg->Widget()->height() + 100);
    EXPECT_EQ(GetDlgItemRect(dlg, ScpDlg::IDC_TAB).Height(), tabBefore.Height() + 100);
    CRect client;
    strength->GetClientRect(&client);
    EXPECT_EQ(GetDlgItemRect(strength, ScpPage::IDC_STRENGTH_GRID).Height(), client.Height() - 70);
    EXPECT_EQ(GetDlgItemRect(ratios, ScpPage::IDC_RATIO_GRID).Height(), client.Height() - 70);

    // The target ratio adopted at once.
    Press(*dlg, ScpDlg::IDC_TARGET);
    EXPECT_EQ(Measures().GetAt(0)->scp.bUseTargetAs, 1);
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_ADOPTED), Text(*dlg, ScpDlg::IDC_TARGET_VALUE));
    Press(*dlg, IDCANCEL);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_SCP_RESULT), nullptr);
    EXPECT_EQ(frame.Last(0x81FE).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0);
    EXPECT_EQ(Measures().GetAt(0)->scp.bUseTargetAs, 0) << "Cancel puts the list back";
    EXPECT_EQ(core.m_Core.m_PrintInfo.bSCP, 0);
}

TEST_F(ScpResultDlgTest, AGivenIntervalAdoptsItsOwnRatio)
{
    CPrmMeasure& m = Designed();
    m.scp.bDasetuByChikan = 0;
    m.scp.dasetuX1 = 1.5;
    m.scp.bUseTargetAs = 1;
    m.scp.haichi = 2;
    m.scp.x2 = 1.2;
    Case().m_prmCase.number = 1;
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_RECOMPUTED), CString(u"置換率"));
    EXPECT_TRUE(Checked(*dlg, ScpDlg::IDC_RECOMPUTED));
    EXPECT_EQ(m.scp.bUseTargetAs, 0);
    EXPECT_FALSE(Enabled(*dlg, ScpDlg::IDC_TARGET));
    EXPECT_FALSE(Enabled(*dlg, ScpDlg::IDC_TARGET_VALUE));
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_RECOMPUTED_LABEL), CString(u"as = As/(x1×x2) ="));
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_INTERVAL), CString(u"1.500"));
    // π·0.35² / (1.5 × 1.2) = 0.3848 / 1.8 = 0.214
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_ADOPTED), CString(u"0.214"));

    // Another terrain model may leave φ out: columns, boxes and radios go.
    ASSERT_TRUE(Enabled(*dlg, ScpDlg::IDC_NO_PHI));
    dlg->SelectPage(1);
    ScpPage* strength = dlg->GetPage(1);
    Press(*dlg, ScpDlg::IDC_NO_PHI);
    EXPECT_EQ(m.scp.bNoFai, 1);
    for (long col : {14L, 15L, 16L})
        EXPECT_TRUE(strength->StrengthGrid().IsColHidden(col)) << col;
    for (int id : {ScpPage::IDC_N_GIVEN, ScpPage::IDC_PHI_GIVEN, ScpPage::IDC_N_HELP})
        EXPECT_FALSE(Visible(*strength, id)) << id;
    EXPECT_TRUE(Visible(*strength, ScpPage::IDC_DETAIL));
    EXPECT_FALSE(Enabled(*dlg, ScpDlg::IDC_PHI_FIRST + 2));
    Press(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81FE).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
}

TEST_F(ScpResultDlgTest, TheBuildingStandardsOfferNoFirstN1Formula)
{
    CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
    q.type = 3;
    q.ChangedDefault();
    Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Visible(*dlg, ScpDlg::IDC_PHI_FIRST));
    EXPECT_TRUE(Visible(*dlg, ScpDlg::IDC_PHI_FIRST + 1));
    Press(*dlg, IDCANCEL);
}

TEST_F(ScpResultDlgTest, ANewFormulaWithNGivenAsksAndCancelPutsTheRadioBack)
{
    Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(1);
    ScpPage* strength = dlg->GetPage(1);
    WindowDriver(*strength).Tick(ScpPage::IDC_N_GIVEN);
    CPrmMeasure& m = *Measures().GetAt(0);
    EXPECT_EQ(m.scp.bInpN, 1);
    EXPECT_EQ(m.scpRes.bInpN, 1);
    EXPECT_GT(OpenAverageRow(strength->StrengthGrid()), 0);

    boxes.QueueAnswer(IDCANCEL);
    Press(*dlg, ScpDlg::IDC_PHI_FIRST + 3);
    EXPECT_EQ(boxes.LastText(), CScpPhiChoice::QuestionN());
    EXPECT_TRUE(Checked(*dlg, ScpDlg::IDC_PHI_FIRST + 1)) << "the stored formula's radio is back";
    EXPECT_FALSE(Checked(*dlg, ScpDlg::IDC_PHI_FIRST + 3));
    EXPECT_EQ(m.scp.faiFormula, 1);
    EXPECT_EQ(m.scp.bInpN, 1);

    boxes.QueueAnswer(IDOK);
    Press(*dlg, ScpDlg::IDC_PHI_FIRST);
    EXPECT_EQ(m.scp.faiFormula, 0);
    EXPECT_EQ(m.scpRes.faiFormula, 0);
    EXPECT_EQ(m.scp.bInpN, 0);
    EXPECT_FALSE(Checked(*strength, ScpPage::IDC_N_GIVEN));
    EXPECT_EQ(SprGetText(&strength->StrengthGrid(), 15, SS_HEADER2), CString(u"換算N値\n(平均)\nN1"))
        << "a formula on N1 relabels the columns";
    EXPECT_EQ(SprGetText(&strength->StrengthGrid(), 14, SS_HEADER2), CString(u"換算N値\n(φ用)\nN1"));
    const int asked = boxes.Count();
    Press(*dlg, ScpDlg::IDC_PHI_FIRST + 4);
    EXPECT_EQ(boxes.Count(), asked) << "nothing typed: nothing asked";
    Press(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81FE).wParam, 1u);
    EXPECT_EQ(m.scp.faiFormula, 4);
}

TEST_F(ScpResultDlgTest, ATypedAverageNGivesItsPhiAtOnceAndOkKeepsIt)
{
    CPrmMeasure& m = Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(1);
    ScpPage* strength = dlg->GetPage(1);
    WindowDriver(*strength).Tick(ScpPage::IDC_N_GIVEN);
    Press(*dlg, IDOK);
    ASSERT_EQ(frame.Last(0x81FE).wParam, 1u);
    ASSERT_EQ(m.scp.bInpN, 1);

    // Open again with N given already: a typed value alone is a change.
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(1);
    strength = dlg->GetPage(1);
    CSpread7& grid = strength->StrengthGrid();
    const long row = OpenAverageRow(grid);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(grid.UserEdit(15, row, CString(u"16")));
    EXPECT_EQ(SprGetText(&grid, 15, row), CString(u"16.000"));
    // √(20·16) + 15 = 17.889 + 15 = 32.9
    EXPECT_EQ(SprGetText(&grid, 16, row), CString(u"32.9"));
    EXPECT_TRUE(SprIsLocked(&grid, 16, row)) << "φ is not given";
    Press(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81FE).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    bool kept = false;
    CDspSprData& rows = Measures().GetAt(0)->scpRes.GetSprSoil(false);
    for (int i = 0; i < rows.GetSize(); ++i)
        kept = kept || rows.GetAt(i)->aveN == 16.0;
    EXPECT_TRUE(kept) << "the recalculation keeps the typed N";
}

TEST_F(ScpResultDlgTest, TypedPhiIsDeletedOnlyInItsOwnColumn)
{
    CPrmMeasure& m = Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(1);
    ScpPage* strength = dlg->GetPage(1);
    WindowDriver(*strength).Tick(ScpPage::IDC_PHI_GIVEN);
    EXPECT_EQ(m.scp.bInpFai, 1);
    CSpread7& grid = strength->StrengthGrid();
    long row = 0;
    for (long r = 1; r <= grid.GetMaxRows() && !row; ++r)
        if (!SprIsLocked(&grid, 16, r) && !SprGetText(&grid, 16, r).IsEmpty())
            row = r;
    ASSERT_GT(row, 0);
    grid.UserSelect(15, row, 16, row, 16, row);
    EXPECT_EQ(grid.UserKeyDown(VK_DELETE, 0), 0);
    EXPECT_FALSE(SprGetText(&grid, 16, row).IsEmpty()) << "a selection over two columns is kept";
    grid.UserSelect(16, row, 16, row, 16, row);
    grid.UserKeyDown(VK_DELETE, 0);
    EXPECT_TRUE(SprGetText(&grid, 16, row).IsEmpty());
    // Cancel puts back a copy of the list: the countermeasure is read anew.
    Press(*dlg, IDCANCEL);
    EXPECT_EQ(Measures().GetSelMeasure()->scp.bInpFai, 0);
}

TEST_F(ScpResultDlgTest, PrintingStoresTheChoicesAndRunsThePreviewOfItsReport)
{
    CPrmMeasure& m = Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Press(*dlg, ScpDlg::IDC_PHI_HELP);
    EXPECT_EQ(modalIds, (std::vector<UINT> {5196}));
    // A choice the handlers did not see is stored before the preview.
    dlg->CheckDlgButton(ScpDlg::IDC_RECOMPUTED, BST_UNCHECKED);
    dlg->CheckDlgButton(ScpDlg::IDC_TARGET, BST_CHECKED);
    core.m_Core.m_strPrnFolder = CString(VELKO_TEST_DATA_DIR "/../../resources/PrnFiles");
    Press(*dlg, ScpDlg::IDC_PRINT);
    EXPECT_EQ(m.scp.bUseTargetAs, 1);
    EXPECT_EQ(core.m_Core.m_PrintInfo.bSCP, 1);
    // The preview shows the pages of the sand-compaction-pile report.
    EXPECT_NE(boxes.LastText(), CString(u"印刷する項目がありません。"));
    EXPECT_EQ(modalIds, (std::vector<UINT> {5196, UINT(CPrintPreviewDlg::IDD)}));
    EXPECT_EQ(frame.Count(0x8023), 0) << "no preview OK: neither printed nor written";
    Press(*dlg, IDCANCEL);
    EXPECT_EQ(Measures().GetSelMeasure()->scp.bUseTargetAs, 0);
    EXPECT_EQ(core.m_Core.m_PrintInfo.bSCP, 0);

    // OK without an edit closes as a cancel.
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Press(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81FE).wParam, 2u);
    EXPECT_EQ(core.m_Core.m_PrintInfo.bSCP, 0);
}

TEST_F(ScpResultDlgTest, TheStrengthPageOpensTheDetailAndItsExplanations)
{
    Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(1);
    ScpPage* strength = dlg->GetPage(1);
    look = [](CDialog& d) {
        if (d.GetTemplateId() == CRefNdetailDetailDlg::IDD) {
            EXPECT_GT(static_cast<CRefNdetailDetailDlg&>(d).Grid().GetDataRowCnt(), 0);
        }
    };
    for (int id : {ScpPage::IDC_DETAIL, ScpPage::IDC_FL_HELP, ScpPage::IDC_N_HELP})
        Press(*strength, id);
    EXPECT_EQ(modalIds, (std::vector<UINT> {CRefNdetailDetailDlg::IDD, 5196, 5145}));
    Press(*dlg, IDCANCEL);
}

TEST_F(ScpResultDlgTest, TheDepthAndIntervalDetailsOpenTheirReferences)
{
    Designed();
    stage.CmdMeasureMtdDepth(&frame);
    CDialog* depth = stage.GetSlot(Slot::SLOT_MEASURE_MTD_DEPTH);
    ASSERT_NE(depth, nullptr);
    ASSERT_TRUE(Enabled(*depth, CCmdMeasureMtdDepthDlg::IDC_DETAIL));
    Press(*depth, CCmdMeasureMtdDepthDlg::IDC_DETAIL);
    Press(*depth, IDCANCEL);
    EXPECT_EQ(modalIds, (std::vector<UINT> {CRefNdetailDetailDlg::IDD}));
    // Cancel put back a copy of the list: the countermeasure is read anew.
    CPrmMeasure& m = *Measures().GetSelMeasure();

    modalIds.clear();
    stage.CmdMeasureScpSpace(&frame);
    CDialog* interval = stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU);
    ASSERT_NE(interval, nullptr);
    ASSERT_TRUE(Enabled(*interval, CCmdMeasureScpDasetuDlg::IDC_N_DETAIL));
    Press(*interval, CCmdMeasureScpDasetuDlg::IDC_N_DETAIL);
    Press(*interval, CCmdMeasureScpDasetuDlg::IDC_RATIO_DETAIL);
    EXPECT_EQ(modalIds, (std::vector<UINT> {CRefNdetailDlg::IDD, CRefTikandetailDlg::IDD}));
    // A point that is gone: the check's message, and no detail.
    m.scp.anaID = 99;
    Press(*interval, CCmdMeasureScpDasetuDlg::IDC_RATIO_DETAIL);
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が見つかりません。"));
    EXPECT_EQ(modalIds.size(), 2u);
    m.scp.anaID = 1;
    Press(*interval, IDCANCEL);
}

TEST_F(ScpResultDlgTest, TheGravelDrainReferencesHandTheirValuesBack)
{
    CPrmMeasure& m = OnJudgedPoint(2);
    m.gd.NlMode = 1;
    m.gd.a = 200;
    m.gd.kd = 1.0;
    m.gd.mv = 0.00002;
    stage.CmdMeasureGdSpec(&frame);
    auto* dlg = dynamic_cast<CCmdMeasureGdSpecDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_GD_SPEC));
    ASSERT_NE(dlg, nullptr);
    CCmdMeasureGdSpecPage* drain = dlg->GetPage(0);
    CCmdMeasureGdSpecPage* ground = dlg->GetPage(1);
    CCmdMeasureGdSpecPage* time = dlg->GetPage(2);

    // The drain table: the radius typed there, its permeability left empty.
    look = [](CDialog& d) {
        d.SetDlgItemText(1178, CString(u"25"));
        d.SetDlgItemText(1044, CString());
        WindowDriver(d).Click(IDOK);
    };
    Press(*drain, 1046);
    EXPECT_EQ(Text(*drain, 1043), CString(u"25"));
    EXPECT_EQ(Text(*drain, 1044), CString(u"1.0")) << "a blank permeability is not taken";

    look = [](CDialog& d) {
        if (auto* ks = dynamic_cast<CRefGdSpecGroundDlg*>(&d))
            ks->m_dPermeability = 0.0025;
        if (auto* mv = dynamic_cast<CRefGdSpecGround2Dlg*>(&d))
            mv->m_dMv = 0.00005;
        d.EndDialog(IDOK);
    };
    Press(*ground, 1046);
    EXPECT_EQ(Text(*ground, 1049), CString(u"2.50"));
    EXPECT_EQ(Text(*ground, 1050), CString(u"3"));
    Press(*ground, 1051);
    EXPECT_EQ(Text(*ground, 1048), CString(u"0.00005"));

    look = [&](CDialog& d) {
        if (auto* judge = dynamic_cast<CRefJudgeResultDlg*>(&d))
            judge->m_dFL = 0.5;
        if (auto* t = dynamic_cast<CRefGdSpecTimeDlg*>(&d)) {
            t->m_dTd = 10;
            t->m_dNeq = BLANK_DOUBLE;
        }
        d.EndDialog(IDOK);
    };
    time->SetDlgItemText(1135, CString(u"20.0"));
    Press(*time, 1058);
    EXPECT_EQ(Text(*time, 1053), CString(u"0.500"));
    // 20 × 0.5^(1/0.17) = 20 × 0.01695 = 0.339
    EXPECT_EQ(Text(*time, 1054), CString(u"0.339"));
    Press(*time, 1046);
    EXPECT_EQ(Text(*time, 1134), CString(u"10.0"));
    EXPECT_EQ(Text(*time, 1135), CString(u"20.0")) << "a blank Neq is not taken";
    EXPECT_EQ(modalIds, (std::vector<UINT> {126, 128, 7066, 130, 120}));

    Press(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x8200).wParam, 1u);
    EXPECT_DOUBLE_EQ(m.gd.a, 25);
    EXPECT_DOUBLE_EQ(m.gd.ks, 0.0025);
    EXPECT_DOUBLE_EQ(m.gd.FL, 0.5);
    EXPECT_DOUBLE_EQ(m.gd.td, 10);

    // The result's charts button opens the table of all charts.
    modalIds.clear();
    look = {};
    stage.CmdMeasureGdResult(&frame);
    CDialog* result = stage.GetSlot(Slot::SLOT_MEASURE_GD_RESULT);
    ASSERT_NE(result, nullptr);
    Press(*result, CCmdMeasureGdResultDlg::IDC_CHARTS);
    EXPECT_EQ(modalIds, (std::vector<UINT> {138}));
    Press(*result, IDCANCEL);
}

TEST_F(ScpResultDlgTest, TheBreakdownButtonShowsTheCostItemsOfTheSelectedCountermeasure)
{
    Designed();
    ScpDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(*dlg, ScpDlg::IDC_COST), CString(u"内訳"));
    const CPrmMeasure* shown = nullptr;
    look = [&shown](CDialog& d) {
        auto& breakdown = static_cast<CRefScpResultTankaDlg&>(d);
        shown = breakdown.GetMeasure();
        EXPECT_EQ(SprGetText(&breakdown.AreaGrid(), 1, 1), CString(u"施工面積1m2当り"));
        EXPECT_EQ(SprGetText(&breakdown.PileGrid(), 1, 3), CString(u"合計"));
    };
    Press(*dlg, ScpDlg::IDC_COST);
    EXPECT_EQ(modalIds, (std::vector<UINT> {CRefScpResultTankaDlg::IDD}));
    // The countermeasure whose result the dialog shows.
    EXPECT_EQ(shown, Measures().GetSelMeasure());
    Press(*dlg, IDCANCEL);
}

// The breakdown's quantities are those of the design: a pile's driving
// length is its improved height (8 - 2 m), the piles of a square metre
// follow from the layout at the interval, and the fill of one pile is
// As × L × (1 + K) with the factory loss rate K 0.41:
// 0.3848 × 6 × 1.41 = 3.2554 → 3.255 m3.
TEST_F(ScpResultDlgTest, TheBreakdownShowsTheQuantitiesOfTheDesign)
{
    const struct
    {
        int haichi;
        double x2;
        const char16_t* piles; // 1 / area of one pile at x1 = 1.5 m
    } layouts[] = {
        {0, BLANK_DOUBLE, u"0.4444"}, // 1 / 1.5²
        {1, BLANK_DOUBLE, u"0.5132"}, // 2 / (√3 × 1.5²)
        {2, 2.0, u"0.3333"}, // 1 / (1.5 × 2.0)
    };
    Designed();
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.haichi);
        // Cancel puts back a copy of the list: the countermeasure is read anew.
        CPrmMeasure& m = *Measures().GetSelMeasure();
        m.scp.bDasetuByChikan = 0;
        m.scp.dasetuX1 = 1.5;
        m.scp.haichi = l.haichi;
        m.scp.x2 = l.x2;
        ASSERT_TRUE(m.CalcMeasure(0, &core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_Core.m_CoreCommon,
            &core.m_Data, &core.m_Core.m_EstyManager));
        ScpDlg* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        std::vector<CString> area, pile;
        look = [&](CDialog& d) {
            auto& breakdown = static_cast<CRefScpResultTankaDlg&>(d);
            for (long c = 1; c <= 6; ++c)
                area.push_back(SprGetText(&breakdown.AreaGrid(), c, 1));
            for (long r = 1; r <= 2; ++r)
                for (long c = 1; c <= 4; ++c)
                    pile.push_back(SprGetText(&breakdown.PileGrid(), c, r));
        };
        Press(*dlg, ScpDlg::IDC_COST);
        ASSERT_EQ(area.size(), 6u);
        EXPECT_EQ(area[1], CString(u"打設長 6.00(m)"));
        EXPECT_EQ(area[3], CString(l.piles));
        const std::vector<CString> want {CString(u"サンドコンパクションパイル工"), CString(), CString(u"m"),
            CString(u"6.0000"), CString(u"単粒度砕石3号"), CString(), CString(u"m3"), CString(u"3.2550")};
        EXPECT_EQ(pile, want);
        Press(*dlg, IDCANCEL);
        look = nullptr;
    }
}

// A target FL typed into the interval dialog and left with Tab designs
// again at once, as the focus leaving it by a click does: the ratio the
// target needs and the intervals follow the new target.
TEST_F(ScpResultDlgTest, ATargetFlLeftWithTabDesignsAgain)
{
    using D = CCmdMeasureScpDasetuDlg;
    CPrmMeasure& m = Designed();
    m.scp.roundX1 = 0.1;
    ASSERT_TRUE(m.CalcMeasure(0, &core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_Core.m_CoreCommon, &core.m_Data,
        &core.m_Core.m_EstyManager));
    const double before = m.scpRes.GetMaxAs();
    ASSERT_TRUE(IsValidValue(before));
    // The ratio a target FL of 1.2 needs, from the same design.
    CPrmMeasure higher = m;
    higher.scp.targetFL = 1.2;
    ASSERT_TRUE(higher.CalcMeasure(0, &core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_Core.m_CoreCommon,
        &core.m_Data, &core.m_Core.m_EstyManager));
    const double wanted = higher.scpRes.GetMaxAs();
    ASSERT_GT(wanted, before + 0.001) << "a higher target needs more sand";

    CDialog* interval = OpenInterval();
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(Text(*interval, D::IDC_TARGET_RATIO), FormatDouble(before, 3));
    WindowDriver w(*interval);
    interval->SetDlgItemText(D::IDC_TARGET_FL, CString());
    w.Type(D::IDC_TARGET_FL, QStringLiteral("1.2"));
    w.Key(D::IDC_TARGET_FL, Qt::Key_Tab);
    DispatchPostedMessages();
    EXPECT_NE(CWnd::GetFocus(), interval->GetDlgItem(D::IDC_TARGET_FL));
    EXPECT_EQ(Text(*interval, D::IDC_TARGET_FL), CString(u"1.200"));
    EXPECT_DOUBLE_EQ(m.scp.targetFL, 1.2);
    EXPECT_EQ(Text(*interval, D::IDC_TARGET_RATIO), FormatDouble(wanted, 3));
    EXPECT_EQ(Text(*interval, D::IDC_ROUNDED), FormatDouble(higher.scpRes.dasetuX1, 3));
    Press(*interval, IDCANCEL);
}

TEST_F(ScpResultDlgTest, ATargetEveryDepthAlreadyMeetsIsNamedWithItsFlValues)
{
    using D = CCmdMeasureScpDasetuDlg;
    CPrmMeasure& m = Designed();
    m.scp.roundX1 = 0.1;
    CDialog* interval = OpenInterval();
    ASSERT_NE(interval, nullptr);
    WindowDriver w(*interval);
    interval->SetDlgItemText(D::IDC_TARGET_FL, CString());
    w.Type(D::IDC_TARGET_FL, QStringLiteral("0.01"));
    w.Key(D::IDC_TARGET_FL, Qt::Key_Tab);
    DispatchPostedMessages();
    ASSERT_EQ(Text(*interval, D::IDC_TARGET_RATIO), CString());
    Press(*interval, IDOK);
    // Refused, and the text names the quake, the target and the FL of every
    // row from 2 to 8 m (the rows at 2.3 … 7.3 m), none outside.
    EXPECT_NE(stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU), nullptr);
    const CString text = boxes.LastText();
    EXPECT_EQ(text.Find(CString(u"改良深度 2.000〜8.000 m のレベル1のFLはすべて目標値（FL＞0.010）を満たしており")), 0)
        << text.ToUtf8();
    for (int i = 0; i < 15; ++i) {
        const double depth = 1.3 + i;
        const bool inside = depth > 2 && depth < 8;
        CString row;
        row.Format(CString(u"深度 %.3f m：FL = "), depth);
        EXPECT_EQ(text.Find(row) != -1, inside) << depth;
    }
    EXPECT_NE(text.Find(CString(u"目標とする安全率を見直してください。")), -1);
    Press(*interval, IDCANCEL);
}

TEST_F(ScpResultDlgTest, CancelAsksBeforeTheTypedValuesAreGivenUp)
{
    using D = CCmdMeasureScpDasetuDlg;
    CPrmMeasure& m = Designed();
    m.scp.roundX1 = 0.1;
    CDialog* interval = OpenInterval();
    ASSERT_NE(interval, nullptr);
    // Cancel on what was opened closes without a question.
    Press(*interval, IDCANCEL);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU), nullptr);
    EXPECT_EQ(boxes.Count(), 0);

    interval = OpenInterval();
    ASSERT_NE(interval, nullptr);
    interval->SetDlgItemText(D::IDC_STEP, CString());
    WindowDriver(*interval).Type(D::IDC_STEP, QStringLiteral("0.25"));
    boxes.QueueAnswer(IDNO);
    Press(*interval, IDCANCEL);
    ASSERT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU), interval) << "kept open";
    EXPECT_EQ(boxes.LastText(), CString(u"入力した値は破棄されます。よろしいですか？"));
    EXPECT_EQ(Text(*interval, D::IDC_STEP), CString(u"0.25"));
    boxes.QueueAnswer(IDYES);
    Press(*interval, IDCANCEL);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU), nullptr);
    EXPECT_DOUBLE_EQ(Measures().GetSelMeasure()->scp.roundX1, 0.1);
}

TEST_F(ScpResultDlgTest, NDetailListsTheDesignAsItStandsOrSaysWhyItCannot)
{
    using D = CCmdMeasureScpDasetuDlg;
    CPrmMeasure& m = Designed();
    m.scp.roundX1 = 0.1;
    const int pointId = m.scp.anaID;
    // Opened before the point is chosen: nothing is designed.
    m.scp.anaID = -1;
    CDialog* interval = OpenInterval();
    ASSERT_NE(interval, nullptr);
    long rows = -1;
    look = [&](CDialog& d) {
        if (d.GetTemplateId() == CRefNdetailDlg::IDD)
            rows = static_cast<CRefNdetailDlg&>(d).Grid().GetDataRowCnt();
    };
    Press(*interval, D::IDC_N_DETAIL);
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が見つかりません。"));
    EXPECT_TRUE(modalIds.empty());
    // The point and the depths set elsewhere while the dialog stays open.
    Measures().GetSelMeasure()->scp.anaID = pointId;
    Press(*interval, D::IDC_N_DETAIL);
    EXPECT_EQ(modalIds, (std::vector<UINT> {CRefNdetailDlg::IDD}));
    EXPECT_GT(rows, 0);
    // Without a pile diameter no N is worked out, and it says so.
    modalIds.clear();
    Measures().GetSelMeasure()->scp.ds = BLANK_DOUBLE;
    Press(*interval, D::IDC_N_DETAIL);
    EXPECT_TRUE(modalIds.empty());
    EXPECT_EQ(boxes.LastText(), CString(u"目標FLとなるN値を算出できません。砂杭径と目標FLを確認してください。"));
    boxes.QueueAnswer(IDYES);
    Press(*interval, IDCANCEL);
}

// Method D holds a depth at its densest state (Dr 100 %, e = emin): the
// ratio page shows that density in its own colour and says why, on its own
// page only; method C has no such bound and no note.
TEST_F(ScpResultDlgTest, ADepthAtItsDensestStateIsShownAndExplained)
{
    CPrmMeasure& m = Designed();
    m.scp.bChikanByTarget = 0;
    m.scp.chikanAs = 0.4;
    for (int design : {1, 0}) {
        SCOPED_TRACE(design);
        Measures().GetAt(0)->scp.design = design;
        ScpDlg* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        ScpPage* ratios = dlg->GetPage(0);
        CSpread7& grid = ratios->RatioGrid();
        int densest = 0;
        for (long r = 1; r <= grid.GetMaxRows(); ++r) {
            if (SprGetText(&grid, 17, r) != CString(u"100.0"))
                continue;
            grid.SetCol(17);
            grid.SetRow(r);
            EXPECT_EQ(grid.GetForeColor(), RGB(0, 0, 255)) << r;
            EXPECT_EQ(SprGetText(&grid, 18, r), SprGetText(&grid, 12, r)) << "e1 = emin";
            ++densest;
        }
        const bool bound = design == 1;
        EXPECT_EQ(densest > 0, bound);
        EXPECT_EQ(Visible(*ratios, ScpPage::IDC_DENSITY_NOTE), bound);
        if (bound) {
            EXPECT_TRUE(testsupport::ClippedTexts(ratios->Widget()).isEmpty())
                << testsupport::ClippedTexts(ratios->Widget()).join(u',').toStdString();
        }
        WindowDriver(*dlg).Choose(ScpDlg::IDC_TAB, 1);
        EXPECT_FALSE(Visible(*dlg->GetPage(1), ScpPage::IDC_DENSITY_NOTE));
        Press(*dlg, IDCANCEL);
    }
}
