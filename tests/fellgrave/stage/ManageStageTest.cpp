// The stage controller: its slots and open/close protocol driven through
// real dialogs and a recording frame, the dispatch by design standard, the
// section commands, the mouse routing and the settings.
#include "../../dunmarrow/model/SmallCase.h"
#include "SheetPileCase.h"
#include "StageFrame.h"
#include "common/WindowDriver.h"
#include "dialogs/CommandDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwGroundDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwHaichiDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSoilDlg.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "dialogs/reference/RefMouseUseDlg.h"
#include "dialogs/section/CmdAntei0CrackDlg.h"
#include "dialogs/section/CmdAnteiAllMesDlg.h"
#include "dialogs/section/CmdArcDlg.h"
#include "dialogs/section/CmdArcAreaPolygonDlg.h"
#include "dialogs/section/CmdArcPasslineDlg.h"
#include "dialogs/section/CmdEditChildDlg.h"
#include "dialogs/section/CmdEditShapeDlg.h"
#include "dialogs/section/CmdGeneralSoilDlg.h"
#include "dialogs/section/CmdLoadDlg.h"
#include "dialogs/section/CmdInputCrackLineDlg.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "stability/PrmFlXPos.h"
#include "model/settings/SystemConfig.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ManageStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Slot = CManageStage::Slot;

namespace {

// Drives the stage controller with real dialogs and a frame that records the messages it receives.
// A modeless command puts its dialog into a slot; a button press makes the dialog post its close
// message, and once that is dispatched the slot is empty and the frame holds the message's
// arguments and the stage's answer. Modal dialogs end at once through a replaced runner, which
// notes their template numbers. Tests about stored results call Compute first, since confirmed
// edits clear them. Runner, command log and mouse setting reach beyond one test, so the fixture
// sets or restores them.
class ManageStageTest : public ::testing::Test
{
protected:
    ManageStageTest()
    {
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        // Mouse input is a static setting, so it could still be on from an earlier test.
        SystemEditConfig::SetMouseInput(0);
        m_previousLog = SetCommandCallLog(&calls);
    }
    ~ManageStageTest() override
    {
        SetCommandCallLog(m_previousLog);
        CDialog::SetRunner(m_previousRunner);
        // Messages still waiting are delivered here, while stage and frame exist; the members are
        // destroyed only after this body has run.
        DispatchPostedMessages();
    }
    CCase& Case() { return *stage.GetActiveCase(); }
    // A case with a section, FL values and the results of both phases.
    void Compute()
    {
        // Starting from Init keeps edits and half-cleared results of an earlier step out of the
        // new calculation.
        Case().Init();
        smallcase::Build(Case());
        Case().StartCalc(0);
        Case().setAnteiSpBlock(nullptr, nullptr, nullptr);
        Case().StartCalc(1);
        // A failed ASSERT leaves only this method, not the test that called it.
        ASSERT_TRUE(Case().IsExistResult(0) && Case().IsExistResult(1));
    }
    // Modal dialogs end at once with this answer; their ids are kept.
    void AnswerModal(int answer)
    {
        // Use this once per test: a second call would store the first replacement as the previous
        // runner, and the destructor would then put the wrong one back.
        m_previousRunner = CDialog::SetRunner([this, answer](CDialog& d) {
            modalIds.push_back(d.GetTemplateId());
            d.EndDialog(answer);
        });
    }
    void Press(Slot slot, int button)
    {
        CDialog* dlg = stage.GetSlot(slot);
        ASSERT_NE(dlg, nullptr);
        // The click alone does not finish a close. Only the dispatch after it delivers what the
        // dialog posted, and slot and frame record are worth checking from then on.
        testsupport::WindowDriver(*dlg).Click(button);
        DispatchPostedMessages();
    }
    // The case's section view on a recording context, laid out on the grid.
    void AttachView(CDC& dc)
    {
        CViewInfo& view = Case().m_view;
        // The view keeps the bare address of the context. A test with a local context has to set
        // this back to null before it ends.
        view._dc = &dc;
        view._rectD = CRect(0, 0, 400, 300);
        // The visible range is the grid of the case, so the case has to be built before the view
        // is attached.
        const CPrmGrid& grid = Case().m_prmGrid;
        view.SetRange(grid.dRangeX1, grid.dRangeY1, grid.dRangeX2, grid.dRangeY2);
        view._rectL = view._rectD;
        view.SetStandardRect();
        view.SetGridRect();
    }
    int Calls(const char* what) const
    {
        int n = 0;
        for (const CommandCall& c : calls)
            n += std::string(c.what) == what ? 1 : 0;
        return n;
    }

    // Declared before stage and frame because the stage keeps its address; members are destroyed
    // in reverse order, so the core goes after both.
    CManageCore core;
    CManageStage stage;
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
    std::vector<CommandCall> calls;
    std::vector<UINT> modalIds;

private:
    std::vector<CommandCall>* m_previousLog = nullptr;
    CDialog::Runner m_previousRunner;
};

// Which results a confirmed close clears: none, one phase, or both.
enum Clears { NONE = -1, PHASE0 = 0, PHASE1 = 1, BOTH = 2 };

// One modeless command with all that its close has to show. On OK the close message carries 1 and
// the stage answers okAnswer; on Cancel it carries cancelResult, the stage answers 0 and no result
// is cleared.
struct ModelessRow
{
    const char* name;
    std::function<long(CManageStage&, CWnd*)> open;
    Slot slot;
    UINT closeMessage;
    // Not the same for every dialog: the loads and the RL values report a cancel as 0, the others
    // as 2.
    WPARAM cancelResult;
    long okAnswer;
    Clears clears;
    // What the user changes before OK, for a dialog whose OK without a
    // change is a cancel.
    std::function<void(CDialog&)> edit = {};
    // What the case needs before the dialog opens for such a change.
    std::function<void(CCase&)> prepare = {};
};

} // namespace

TEST_F(ManageStageTest, EveryModelessCommandOpensItsDialogAndItsCloseAnswersAndRecomputes)
{
    using S = CManageStage;
    // The phase given when a dialog is opened decides what its OK clears: the arc dialog opened
    // for phase 1 clears only that phase's results, the pass lines opened for phase 0 only the
    // other's. Loads, RL values and the crack clear both.
    const ModelessRow rows[] = {
        {"background", [](S& s, CWnd* p) { return s.CmdCommonBackground(p); }, S::SLOT_COMMON_BACKGROUND, 0x806A, 2, 1,
            NONE},
        {"hazard legend", [](S& s, CWnd* p) { return s.CmdHazardLegend(p); }, S::SLOT_HAZARD_LEGEND, 0x812E, 2, 1,
            NONE},
        {"zoning", [](S& s, CWnd* p) { return s.CmdHazardZoning(p); }, S::SLOT_HAZARD_ZONING, 0x8130, 2, 1, NONE},
        {"topo", [](S& s, CWnd* p) { return s.CmdHazardTopo(p); }, S::SLOT_HAZARD_TOPO, 0x8132, 2, 1, NONE},
        {"possible", [](S& s, CWnd* p) { return s.CmdHazardPossible(p); }, S::SLOT_HAZARD_POSSIBLE, 0x8134, 2, 1, NONE},
        {"mesh", [](S& s, CWnd* p) { return s.CmdHazardMesh(p); }, S::SLOT_HAZARD_MESH, 0x8136, 2, 1, NONE},
        {"ground", [](S& s, CWnd* p) { return s.CmdHazardGround(p); }, S::SLOT_HAZARD_GROUND, 0x8138, 2, 1, NONE},
        {"territory", [](S& s, CWnd* p) { return s.CmdHazardTerritory(p); }, S::SLOT_HAZARD_TERRITORY, 0x813C, 2, 1,
            NONE},
        {"scale legend", [](S& s, CWnd* p) { return s.CmdSetLegendScale(p); }, S::SLOT_LEGEND_SCALE, 0x8037, 2, 1,
            NONE},
        {"PL legend", [](S& s, CWnd* p) { return s.CmdSetLegendPL(p); }, S::SLOT_LEGEND_PL, 0x8039, 2, 1, NONE},
        {"print items", [](S& s, CWnd* p) { return s.CmdPrintInfo(p); }, S::SLOT_PRINT_INFO, 0x8020, 2, 1, NONE,
            [](CDialog& d) { d.CheckDlgButton(CPrintInfoDlg::IDC_GAMEN, BST_CHECKED); }},
        {"map paper", [](S& s, CWnd* p) { return s.CmdPrintMapInfo(p, 1); }, S::SLOT_PRINT_MAP_INFO, 0x8022, 2, 1,
            NONE},
        {"loads", [](S& s, CWnd* p) { return s.CmdMeasureGeoLoadOpen(p); }, S::SLOT_LOAD, 0x81B9, 0, 1, BOTH,
            [](CDialog& d) { dynamic_cast<CCmdLoadDlg&>(d).Grid().UserPress(1, 1); }},
        {"arc 1", [](S& s, CWnd* p) { return s.CmdMeasureArcOpen(p, 1); }, S::SLOT_ARC, 0x81C5, 2, 1, PHASE1,
            [](CDialog& d) { dynamic_cast<CCmdArcDlg&>(d).RangeGrid().UserPress(1, 1); }},
        {"pass lines", [](S& s, CWnd* p) { return s.CmdMeasureArcPasslineOpen(p, 0); }, S::SLOT_ARC_PASSLINE, 0x81C7, 2,
            1, PHASE0, [](CDialog& d) { d.SendMessage(WM_COMMAND, CCmdArcPasslineDlg::IDC_ADD, 0); }},
        {"not-pass lines", [](S& s, CWnd* p) { return s.CmdMeasureArcPasslineNotOpen(p, 1); }, S::SLOT_ARC_PASSLINE_NOT,
            0x81C9, 2, 1, PHASE1, [](CDialog& d) { d.SendMessage(WM_COMMAND, CCmdArcPasslineDlg::IDC_ADD, 0); }},
        {"centre polygon", [](S& s, CWnd* p) { return s.CmdMeasureArcAreaPolygonOpen(p, 0); }, S::SLOT_ARC_AREA_POLYGON,
            0x81CB, 2, 1, PHASE0, [](CDialog& d) { dynamic_cast<CCmdArcAreaPolygonDlg&>(d).SetCmdPos(15, 9); }},
        {"RL values", [](S& s, CWnd* p) { return s.CmdMeasureRlValueOpen(p); }, S::SLOT_GENERAL_SOIL_RL, 0x81D1, 0, 1,
            BOTH, [](CDialog& d) { d.SetDlgItemText(CCmdGeneralSoilDlg::IDC_KHG, CString(u"0.2")); }},
        {"crack", [](S& s, CWnd* p) { return s.CmdMeasureCrackOpen(p); }, S::SLOT_ANTEI0_CRACK, 0x81D5, 2, 1, BOTH,
            [](CDialog& d) { testsupport::WindowDriver(d).Click(CCmdAntei0CrackDlg::IDC_CRACK); }},
        {"crack line", [](S& s, CWnd* p) { return s.CmdMeasureCrackLineOpen(p); }, S::SLOT_INPUT_CRACK_LINE, 0x81D7, 2,
            1, NONE, [](CDialog& d) { static_cast<CCmdInputCrackLineDlg&>(d).SetCmdPos(5, 2, 0); }},
        {"placement", [](S& s, CWnd* p) { return s.CmdAnaArange(p); }, S::SLOT_ANTEI_ALL_MES, 0x81E1, 2, 1, PHASE1,
            [](CDialog& d) { testsupport::WindowDriver(d).Click(CCmdAnteiAllMesDlg::IDC_LEFT); },
            [](CCase& c) {
                // The placement dialog needs a selected countermeasure. This runs before both the
                // Cancel and the OK pass and so adds another entry each time, while the selection
                // stays on the first.
                c.m_measures.AddNew();
                c.m_measures.sel = 0;
            }},
        {"sheet-pile layout", [](S& s, CWnd* p) { return s.CmdMeasureArwHaichi(p); }, S::SLOT_MEASURE_ARW_HAICHI,
            0x820E, 2, 1, NONE, [](CDialog& d) { dynamic_cast<CCmdMeasureArwHaichiDlg&>(d).SetCmdPos(5, 2, 0, 0); },
            [](CCase& c) { sheetpile::SelectWall(c); }},
        {"sheet-pile soil", [](S& s, CWnd* p) { return s.CmdMeasureArwSoil(p); }, S::SLOT_MEASURE_ARW_SOIL, 0x8210, 2,
            1, NONE, [](CDialog& d) { d.SetDlgItemText(CCmdMeasureArwSoilDlg::IDC_BU, CString(u"12")); },
            [](CCase& c) { sheetpile::SelectWall(c); }},
        {"sheet-pile weight", [](S& s, CWnd* p) { return s.CmdMeasureArwWeight(p); }, S::SLOT_MEASURE_ARW_GROUND,
            0x8212, 2, 1, NONE, [](CDialog& d) { d.SetDlgItemText(CCmdMeasureArwGroundDlg::IDC_K, CString(u"0.2")); },
            [](CCase& c) { sheetpile::SelectWall(c); }},
        {"sheet-pile base", [](S& s, CWnd* p) { return s.CmdMeasureArwBase(p); }, S::SLOT_MEASURE_ARW_SELECT, 0x8214, 2,
            1, NONE,
            [](CDialog& d) {
                // The option sits on a page of the dialog, so the click goes to the page and not
                // to the dialog around it.
                testsupport::WindowDriver(*static_cast<CCmdMeasureArwSelectDlg&>(d).GetPage(0))
                    .Click(CCmdMeasureArwSelectSelDlg::IDC_HIDE);
            },
            [](CCase& c) {
                c.m_measures.AddNew()->type = 4;
                // Each pass adds an entry of its own, so the selection moves to the last one
                // instead of a fixed index.
                c.m_measures.sel = c.m_measures.GetSize() - 1;
            }},
        {"sheet-pile result", [](S& s, CWnd* p) { return s.CmdMeasureArwResult(p); }, S::SLOT_MEASURE_ARW_RESULT,
            0x8216, 2, 1, NONE,
            [](CDialog& d) {
                // A given embedment length is the change that OK keeps.
                auto& result = static_cast<CCmdMeasureArwResultDlg&>(d);
                testsupport::WindowDriver(result).Click(CCmdMeasureArwResultDlg::IDC_EDIT_LENGTH);
                // ASSERT works here because the lambda returns nothing. It leaves only the lambda,
                // and the row then goes on to its OK.
                ASSERT_TRUE(result.SectionGrid().UserEdit(10, 1, CString(u"6.5")));
            },
            [](CCase& c) {
                c.m_measures.AddNew()->type = 4;
                c.m_measures.sel = c.m_measures.GetSize() - 1;
            }},
    };
    Compute();
    // The mesh dialog's OK takes a complete mesh only.
    CPrmMesh& mesh = core.m_Core.m_CoreHazard.m_PrmMesh;
    mesh.m_dX1 = 1000;
    mesh.m_dY1 = 0;
    mesh.m_dX2 = 0;
    mesh.m_dY2 = 1000;
    for (const ModelessRow& row : rows) {
        // Cancel comes first, so it is checked while the results of both phases are there; the OK
        // after it may clear them.
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (ok ? " OK" : " Cancel"));
            // Rebuilds the case only if the last OK cleared something. It has to come before
            // prepare, because Compute starts the case afresh.
            if (!Case().IsExistResult(0) || !Case().IsExistResult(1))
                Compute();
            if (row.prepare)
                row.prepare(Case());
            // Opening answers 0 here because the dialog stays open; the real answer comes with its
            // close.
            EXPECT_EQ(row.open(stage, &frame), 0);
            CDialog* dlg = stage.GetSlot(row.slot);
            ASSERT_NE(dlg, nullptr);
            EXPECT_TRUE(dlg->IsWindowVisible());
            // The frame's record runs on through all rows, so the close is counted from here.
            const int closes = frame.Count(row.closeMessage);
            if (ok && row.edit)
                row.edit(*dlg);
            Press(row.slot, ok ? IDOK : IDCANCEL);
            EXPECT_EQ(stage.GetSlot(row.slot), nullptr);
            ASSERT_EQ(frame.Count(row.closeMessage), closes + 1);
            EXPECT_EQ(frame.Last(row.closeMessage).wParam, ok ? 1u : row.cancelResult);
            EXPECT_EQ(frame.lastAnswer, ok ? row.okAnswer : 0);
            // Traced for the pass lines, marked PHASE0: after OK the results of phase 0 are gone
            // and those of phase 1 remain, after Cancel both remain.
            const bool cleared0 = ok && (row.clears == PHASE0 || row.clears == BOTH);
            const bool cleared1 = ok && (row.clears == PHASE1 || row.clears == BOTH);
            EXPECT_EQ(Case().IsExistResult(0), !cleared0);
            EXPECT_EQ(Case().IsExistResult(1), !cleared1);
        }
    }
    // A box would mean that a dialog refused its OK or asked something that the table does not
    // expect.
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ManageStageTest, ThePointListRecalculatesOnlyAfterAnEdit)
{
    const int count = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize();
    EXPECT_EQ(stage.CmdLiquidPlace(&frame), 0);
    Press(Slot::SLOT_LIQUID_PLACE, IDOK);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_LIQUID_PLACE), nullptr);
    EXPECT_EQ(frame.Last(0x80CA).wParam, 2u) << "OK without an edit is a cancel";
    EXPECT_EQ(frame.lastAnswer, 0);

    EXPECT_EQ(stage.CmdLiquidPlace(&frame), 0);
    // Button 5011 adds a point, which is the edit that turns the next OK from a cancel into a
    // confirmed close; the count at the end is one higher.
    testsupport::WindowDriver(*stage.GetSlot(Slot::SLOT_LIQUID_PLACE)).Click(5011);
    Press(Slot::SLOT_LIQUID_PLACE, IDOK);
    EXPECT_EQ(frame.Last(0x80CA).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    EXPECT_EQ(core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize(), count + 1);
}

TEST_F(ManageStageTest, DialogsFollowTheDesignStandard)
{
    // Only the modal earthquake dialog gets this answer. The result, reduction-factor and
    // displacement dialogs are modeless and are closed through their slots.
    AnswerModal(IDCANCEL);
    CPrmQuake& quake = core.m_Core.m_CoreCommon.m_PrmQuake;
    quake.M = 7.5;
    for (tagTYPEGROUND& g : quake.typeGround)
        g.dValue[0] = g.dValue[1] = 1.0;
    core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.SetSelAnalyze(0);
    // Per type: earthquake, result, reduction-factor and displacement
    // dialogs (0 none).
    const struct
    {
        int type;
        UINT quake, result, de, dcy;
    } table[] = {
        {0, 5110, 5105, 5159, 0},
        {1, 5111, 5106, 0, 0},
        {2, 5112, 5107, 8077, 0},
        {3, 5113, 5108, 0, 8080},
        {4, 0, 0, 0, 0},
        {5, 5153, 5155, 5171, 0},
        {6, 8071, 5372, 5171, 0},
        {7, 8073, 8074, 5171, 0},
        {8, 8075, 8076, 5171, 0},
        {9, 8084, 8085, 0, 8080},
    };
    const CString notBuilt(u"未作成");
    // The harbour standard is judged outside the tool: each judgement menu
    // says so in one sentence rather than opening nothing or "未作成".
    const CString harbour(u"港湾の施設の技術上の基準では、このツールで液状化の判定を行いません。");
    for (const auto& row : table) {
        SCOPED_TRACE(row.type);
        quake.type = row.type;
        boxes.Clear();
        modalIds.clear();
        EXPECT_EQ(stage.CmdCommonQuake(), 0);
        if (row.quake) {
            EXPECT_EQ(modalIds, std::vector<UINT> {row.quake});
            EXPECT_EQ(boxes.Count(), 0);
        } else {
            EXPECT_TRUE(modalIds.empty());
            EXPECT_EQ(boxes.LastText(), notBuilt);
        }

        boxes.Clear();
        EXPECT_EQ(stage.CmdLiquidResult(&frame), row.result ? 1 : 0);
        // Only type 4 shows a message here; each other type opens its result dialog without one.
        EXPECT_EQ(boxes.Count(), row.type == 4 ? 1 : 0);
        if (row.type == 4) {
            EXPECT_EQ(boxes.LastText(), harbour);
        }
        if (row.result) {
            EXPECT_EQ(stage.GetSlot(Slot::SLOT_LIQUID_RESULT)->GetTemplateId(), row.result);
            Press(Slot::SLOT_LIQUID_RESULT, IDOK);
            EXPECT_EQ(frame.Last(0x80CF).wParam, 2u) << "a result dialog always closes with 2";
            EXPECT_EQ(frame.lastAnswer, 0);
        }

        EXPECT_EQ(stage.CmdLiquidDe(&frame), row.de ? 1 : 0);
        // The boxes were last cleared before the result command, so type 4 has two by now, one
        // from each command.
        EXPECT_EQ(boxes.Count(), row.type == 4 ? 2 : 0) << "types 1, 3 and 9 return silently";
        if (row.type == 4) {
            EXPECT_EQ(boxes.LastText(), harbour);
        }
        if (row.de) {
            EXPECT_EQ(stage.GetSlot(Slot::SLOT_LIQUID_DE)->GetTemplateId(), row.de);
            // Leaving this dialog open would block the displacement check, since both kinds use
            // the slot SLOT_LIQUID_DE.
            Press(Slot::SLOT_LIQUID_DE, IDOK);
            EXPECT_EQ(frame.lastAnswer, 0) << "the dialog wrote its edits back itself";
        }

        boxes.Clear();
        EXPECT_EQ(stage.CmdLiquidDcy(&frame), row.dcy ? 1 : 0);
        if (row.dcy) {
            EXPECT_EQ(stage.GetSlot(Slot::SLOT_LIQUID_DE)->GetTemplateId(), row.dcy);
            Press(Slot::SLOT_LIQUID_DE, IDCANCEL);
            // The displacement dialog shares the slot but closes with a message of its own,
            // 0x80D8.
            EXPECT_EQ(frame.Last(0x80D8).wParam, 2u);
        } else if (row.type == 4) {
            EXPECT_EQ(boxes.LastText(), harbour);
        } else {
            // A standard without settlement says so, naming itself.
            EXPECT_TRUE(boxes.LastText().Find(CString(u"地盤の変位量 Dcy を算出しません")) > 0)
                << boxes.LastText().ToUtf8();
            // Find returns a position, so "greater than 0" also asks that the title does not stand
            // at the very start of the message, where it would return 0.
            EXPECT_TRUE(boxes.LastText().Find(CData::GetRefTitle(row.type)) > 0);
        }
    }
    EXPECT_GT(frame.Count(0x800A), 0);
}

TEST_F(ManageStageTest, LiquefactionCommandsCheckTheirPreconditions)
{
    // Modal dialogs end with OK, so a command that answers 0 in this test was refused before its
    // dialog opened.
    AnswerModal(IDOK);
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    EXPECT_EQ(stage.CmdLiquidBoring(), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が選択されていません。"));
    EXPECT_EQ(stage.CmdLiquidResult(&frame), 0);
    EXPECT_TRUE(modalIds.empty());

    points.AddNew(0);
    points.SetSelAnalyze(0);
    // A blank gmw leaves the common input incomplete, which stops the commands that need it.
    core.m_Core.m_CoreCommon.m_PrmQuake.gmw = BLANK_DOUBLE;
    EXPECT_EQ(stage.CmdLiquidKh(), 0);
    EXPECT_TRUE(boxes.LastText().ToQString().startsWith(QString::fromUtf16(u"入力されていない値があります。\n")));
    EXPECT_EQ(frame.Count(0x800A), 0) << "refused before the common check passed";

    core.m_Core.m_CoreCommon.m_PrmQuake.gmw = 10.0;
    // With gmw at 10 the layer's effective weight is 9.5 - 10 = -0.5, the negative value the
    // result command refuses.
    points.GetAt(0)->Inspet().soil().AddNew()->gmsat = 9.5; // γt2 below γw
    EXPECT_EQ(stage.CmdLiquidResult(&frame), 0);
    EXPECT_EQ(boxes.LastText(),
        CString(u"有効重量が γ't2<0 となっております。\nγt2≧γw になるように単位体積重量を見直してください。"));
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_LIQUID_RESULT), nullptr);

    // The soil layers need a selected point but not the common input.
    core.m_Core.m_CoreCommon.m_PrmQuake.gmw = BLANK_DOUBLE;
    EXPECT_EQ(stage.CmdLiquidSoil(), 1);
    EXPECT_EQ(stage.CmdLiquidKh(), 0);
    core.m_Core.m_CoreCommon.m_PrmQuake.gmw = 10.0;
    EXPECT_EQ(stage.CmdLiquidKh(), 1);
    EXPECT_EQ(frame.Count(0x800A), 1);
    // The judgement conditions and settings need no common input; they show
    // a point and refuse to open without one.
    points.SetSelAnalyze(-1);
    core.m_Core.m_CoreCommon.m_PrmQuake.gmw = BLANK_DOUBLE;
    boxes.Clear();
    EXPECT_EQ(stage.CmdLiquidJudgeSet(), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が選択されていません。"));
    boxes.Clear();
    EXPECT_EQ(stage.CmdLiquidFlPos(&frame), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が選択されていません。"));
    points.SetSelAnalyze(0);
    EXPECT_EQ(stage.CmdLiquidFlPos(&frame), 1);
    EXPECT_EQ(stage.CmdLiquidJudgeSet(), 1);
    // Only commands that got through left an entry, in the order of their calls: soil layers, Kh,
    // FL position, judgement settings. The refused calls opened no dialog.
    EXPECT_EQ(modalIds, (std::vector<UINT> {5361, 5362, 5366, 5194}));
}

TEST_F(ManageStageTest, StratumRecognitionAsksWhatItClearsAndStopsBelowTheGrid)
{
    Compute();
    // Compute left FL values and the results of both phases, so the question has to list all
    // three; No has to keep them.
    boxes.QueueAnswer(IDNO);
    EXPECT_EQ(stage.CmdMeasureGeoPolygon(), 0);
    EXPECT_EQ(boxes.LastText(),
        CString(u"地層認識を行うと、以下の情報がクリアされます。よろしいですか？\n・安定計算(無対策)のFL値入力"
                u"\n・安定計算(無対策)の計算結果\n・全体安定の計算結果"));
    EXPECT_TRUE(Case().IsExistResult(0));

    // A new case: nothing to clear, nothing asked.
    CCase& c = Case();
    // Init drops the results, so the command runs straight through and the only box is the report
    // of what it found.
    c.Init();
    smallcase::Line(c.m_prmSection.danmenTikei.ground, {{0, 3.7}, {10, 5}, {20, 3.7}});
    c.m_prmGrid.dRangeY1 = -12.4;
    boxes.Clear();
    const int redraws = frame.Count(0x800E);
    EXPECT_EQ(stage.CmdMeasureGeoPolygon(), 1);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), CString(u"1個の地層を認識しました。"));
    EXPECT_EQ(boxes.Entries().back().type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
    double lowest = 0;
    for (int i = 0; i < c.m_prmSection.danmenTikei.blocks.GetAt(0)->GetSize(); ++i)
        lowest = std::min(lowest, c.m_prmSection.danmenTikei.blocks.GetAt(0)->GetAt(i)->y);
    // The stratum is closed below the grid at a whole number: -12.4 goes down to -13. Rounding to
    // the nearest would give -12 and leave part of the grid without soil.
    EXPECT_DOUBLE_EQ(lowest, -13.0);
    EXPECT_TRUE(c.m_prmSection.IsModify());
    EXPECT_EQ(frame.Count(0x800E), redraws + 1);

    // Without a ground line there is nothing to close a stratum against, so the command stops with
    // a message and answers 0.
    c.m_prmSection.danmenTikei.ground.RemoveAll();
    boxes.Clear();
    EXPECT_EQ(stage.CmdMeasureGeoPolygon(), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"地形線がありません。"));
}

TEST_F(ManageStageTest, ClosingTheTerrainEditorClosesItsSlopeDialogAndResetsTheEditingState)
{
    Compute();
    stage.CmdMeasureGeoEditOpen(&frame, true);
    EXPECT_TRUE(Case().m_prmSection.editFlag1);
    stage.CmdMeasureGeoSlopeOpen(&frame);
    // The slope dialog is owned by the terrain editor and not by the frame, which ties its life to
    // the editor's.
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_EDIT_SLOPE)->GetOwner(), stage.GetSlot(Slot::SLOT_EDIT_SHAPE));
    // The next three lines leave a base point, active mouse input and a half-drawn polygon behind.
    // The close has to reset all of them, even on Cancel.
    SystemEditConfig::SetBasePos(CDPointM(1, 2));
    SystemEditConfig::SetMouseInput(1);
    Case().m_prmSection.editPoly.AddNew(1, 1, 0);
    const int redraws = frame.Count(0x800E);

    Press(Slot::SLOT_EDIT_SHAPE, IDCANCEL);
    EXPECT_EQ(frame.lastAnswer, 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_EDIT_SLOPE), nullptr);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_EDIT_SHAPE), nullptr);
    EXPECT_FALSE(SystemEditConfig::GetBasePos().IsValid());
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    EXPECT_EQ(frame.Count(0x800E), redraws + 1);
    EXPECT_FALSE(Case().m_prmSection.editFlag1);
    EXPECT_EQ(Case().m_prmSection.editPoly.GetSize(), 0);
    EXPECT_TRUE(Case().IsExistResult(0)) << "a cancelled edit clears nothing";
}

TEST_F(ManageStageTest, TheTerrainEditorTakesClicksFromTheControllerAndAnEditClearsTheResults)
{
    Compute();
    EXPECT_EQ(stage.CmdMeasureGeoEditOpen(&frame, false), 0);
    auto* shape = static_cast<CCmdEditShapeDlg*>(stage.GetSlot(Slot::SLOT_EDIT_SHAPE));
    ASSERT_NE(shape, nullptr);
    CDPolyM& ground = Case().m_prmSection.danmenTikei.ground;
    const int points = ground.GetSize();
    // The active row decides where a click goes; one row past the last point makes the click
    // append a point.
    shape->LinePage(0)->Grid().SetActiveCell(1, points + 1);
    stage.ReceiveClickPosition(80, 1, 0);
    EXPECT_EQ(ground.GetSize(), points) << "mouse input is off";
    shape->CheckDlgButton(CCmdEditShapeDlg::IDC_MOUSE, BST_CHECKED);
    // CheckDlgButton only sets the mark and does not notify the dialog; the WM_COMMAND makes the
    // dialog act on it.
    shape->SendMessage(WM_COMMAND, CCmdEditShapeDlg::IDC_MOUSE, 0);
    // Clicks are rounded to the millimetre: 80.00049 is stored as 80.0 and 1.0006 as 1.001.
    stage.ReceiveClickPosition(80.00049, 1.0006, 0);
    ASSERT_EQ(ground.GetSize(), points + 1);
    EXPECT_DOUBLE_EQ(ground.GetEndPoint().x, 80.0);
    EXPECT_DOUBLE_EQ(ground.GetEndPoint().y, 1.001);

    // The slope input reports 0 from "閉じる" and 1 as OK; neither
    // recalculates.
    stage.CmdMeasureGeoSlopeOpen(&frame);
    Press(Slot::SLOT_EDIT_SLOPE, IDCANCEL);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_EDIT_SLOPE), nullptr);
    EXPECT_EQ(frame.Last(0x81B2).wParam, 0u);
    EXPECT_EQ(frame.Last(0x81B2).lParam, 1);
    EXPECT_EQ(frame.lastAnswer, 0);
    stage.CmdMeasureGeoSlopeOpen(&frame);
    stage.GetSlot(Slot::SLOT_EDIT_SLOPE)->SendMessage(WM_COMMAND, IDOK, 0);
    DispatchPostedMessages();
    EXPECT_EQ(frame.Last(0x81B2).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    // The ground already has its new point, but the results stay until the editor itself is
    // confirmed below.
    EXPECT_TRUE(Case().IsExistResult(0));

    // From here the edit counts: OK answers 1, clears both phases and marks the section as
    // modified.
    Press(Slot::SLOT_EDIT_SHAPE, IDOK);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_EDIT_SHAPE), nullptr);
    EXPECT_EQ(frame.Last(0x81B0).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    EXPECT_EQ(boxes.Count(), 1) << "the reminder to recognise the strata again";
    EXPECT_FALSE(Case().IsExistResult(0));
    EXPECT_FALSE(Case().IsExistResult(1));
    EXPECT_TRUE(Case().m_prmSection.IsModify());
}

TEST_F(ManageStageTest, EditorsRaiseTheirMarksAndMouseInputWhileOpen)
{
    // The mark is up only while the editor is open, and OK has to take it down just as Cancel does
    // for the next one.
    stage.CmdMeasureFlAreaOpen(&frame);
    EXPECT_TRUE(Case().m_prmSection.bFlEdit);
    Press(Slot::SLOT_FL_AREA, IDOK);
    EXPECT_FALSE(Case().m_prmSection.bFlEdit);

    stage.CmdMeasureFlValueOpen(&frame);
    EXPECT_TRUE(Case().m_prmSection.editFlag3);
    // This editor turns mouse input on by itself when it opens, so its close has to turn it off
    // again.
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    Press(Slot::SLOT_FL_VALUE, IDCANCEL);
    EXPECT_FALSE(Case().m_prmSection.editFlag3);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);

    // The crack dialog hides for its line editor and shows again after it.
    stage.CmdMeasureCrackOpen(&frame);
    // Hidden by hand, as during the line input, so that the check below proves that closing the
    // line editor shows it again.
    stage.GetSlot(Slot::SLOT_ANTEI0_CRACK)->ShowWindow(SW_HIDE);
    stage.CmdMeasureCrackLineOpen(&frame);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    // Gives the line editor a point, so its OK has a change to keep and is not taken for a cancel.
    stage.SetCmdCrackLineDlg(5, 2, 0);
    Press(Slot::SLOT_INPUT_CRACK_LINE, IDOK);
    EXPECT_EQ(frame.lastAnswer, 1);
    EXPECT_TRUE(stage.GetSlot(Slot::SLOT_ANTEI0_CRACK)->IsWindowVisible());
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    Press(Slot::SLOT_ANTEI0_CRACK, IDCANCEL);

    // A second open of an open command brings the same dialog up.
    stage.CmdMeasureArcOpen(&frame, 0);
    CDialog* first = stage.GetSlot(Slot::SLOT_ARC);
    // Hiding it first makes the second open prove two things: no new dialog is created, and the
    // old one becomes visible.
    first->ShowWindow(SW_HIDE);
    EXPECT_EQ(stage.CmdMeasureArcOpen(&frame, 0), 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_ARC), first);
    EXPECT_TRUE(first->IsWindowVisible());
    Press(Slot::SLOT_ARC, IDCANCEL);

    // The layout kind of the case chooses the sheet-pile layout dialog.
    Case().m_measures.AddNew()->type = 4;
    Case().m_measures.sel = Case().m_measures.GetSize() - 1;
    // With number 1 the layout command opens template 7067, for which IsArwHaichiDlg answers
    // false, so clicks are not routed to it.
    Case().m_prmCase.number = 1;
    stage.CmdMeasureArwHaichi(&frame);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI)->GetTemplateId(), 7067u);
    EXPECT_FALSE(stage.IsArwHaichiDlg()) << "the second layout takes no clicks";
    Press(Slot::SLOT_MEASURE_ARW_HAICHI, IDCANCEL);

    EXPECT_EQ(stage.CmdMeasureMixSpec(&frame) + stage.CmdMeasureMixLoad(&frame) + stage.CmdMeasureMixGround(&frame)
            + stage.CmdMeasureMixSup(&frame) + stage.CmdMeasureMixResult(&frame) + stage.CmdMeasureMixResultClose(1),
        0);
}

TEST_F(ManageStageTest, ModalSectionCommandsAnswerByTheirButton)
{
    AnswerModal(IDOK);
    // The new case has no strata, so the command is refused before a dialog opens and the id list
    // stays empty.
    EXPECT_EQ(stage.CmdMeasureGeoSoil(false), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"設定可能な地層が存在しません。"));
    EXPECT_TRUE(modalIds.empty());
    Compute();
    // Compute has given the case strata, so the same command now opens its dialog; its OK answers
    // 1 and clears the results of phase 0.
    EXPECT_EQ(stage.CmdMeasureGeoSoil(true), 1);
    EXPECT_FALSE(Case().IsExistResult(0));
    EXPECT_EQ(stage.CmdMeasureCaseEdit(false), 1);
    EXPECT_EQ(frame.Count(0x8001), 1);
    EXPECT_EQ(stage.CmdMeasureResult(1), 1) << "though the case is left as it was";
    // Three entries for three dialogs: the refused first call left none.
    EXPECT_EQ(modalIds, (std::vector<UINT> {6006, 132, 7015}));
}

TEST_F(ManageStageTest, ClicksReachEveryVisibleEditorInOrderAndBlanksAreDropped)
{
    Compute();
    // Both editors stay open together, because one click has to reach each of them in turn.
    stage.CmdMeasureArcOpen(&frame, 0);
    stage.CmdMeasureArcPasslineOpen(&frame, 0);
    // Adds an empty pass line that the following click can fill.
    stage.GetSlot(Slot::SLOT_ARC_PASSLINE)->SendMessage(WM_COMMAND, CCmdArcPasslineDlg::IDC_ADD, 0);
    // The last argument 1 stands for Shift: y = 3.7 arrives in the line as 4, the height of the
    // nearest vertex.
    stage.ReceiveClickPosition(15.6, 3.7, 1);
    CArcPack& left = *Case().m_prmArc[0].GetAreaSet(0);
    EXPECT_DOUBLE_EQ(left.setRadius.dCenterX1, 16) << "the range dialog's page takes it";
    ASSERT_EQ(left.linePass.GetLineSize(), 1);
    // A reference to the live line, so its size can be checked again after each later click.
    const CDPolyM& line = *left.linePass.aryLine.GetAt(0);
    ASSERT_EQ(line.GetSize(), 1);
    EXPECT_DOUBLE_EQ(line.GetPoint(0).y, 4) << "the line editor too, with Shift at the nearest vertex";

    // One blank coordinate is enough to drop the whole click, although y is valid.
    stage.ReceiveClickPosition(BLANK_DOUBLE, 4, 0);
    EXPECT_EQ(line.GetSize(), 1);
    stage.GetSlot(Slot::SLOT_ARC)->ShowWindow(SW_HIDE);
    stage.ReceiveClickPosition(5, 6, 0);
    EXPECT_DOUBLE_EQ(left.setRadius.dCenterX2, 18) << "a hidden editor gets no click";
    // The same click still reached the visible line editor, so the line has two points now while
    // the hidden dialog kept its value.
    EXPECT_EQ(line.GetSize(), 2);

    // Shift snaps to the nearest section vertex while the terrain editor shows.
    stage.CmdMeasureGeoEditOpen(&frame, false);
    // With Shift (9.8, 0.3) moves to the vertex at x = 10; without it the position passes through
    // unchanged.
    EXPECT_EQ(stage.GetEditMousePos(CDPointM(9.8, 0.3), MK_SHIFT).x, 10.0);
    EXPECT_EQ(stage.GetEditMousePos(CDPointM(9.8, 0.3), 0).x, 9.8);
}

TEST_F(ManageStageTest, RubberBandsRunFromTheValidNeighboursToTheCursor)
{
    Compute();
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    CCase& c = Case();
    AttachView(dc);
    // Drops what attaching the view may have recorded, so the counts below belong to the mouse
    // moves alone.
    recorder.Clear();

    stage.CmdMeasureGeoEditOpen(&frame, false);
    auto* shape = static_cast<CCmdEditShapeDlg*>(stage.GetSlot(Slot::SLOT_EDIT_SHAPE));
    // The ground page's first row is active: a next point, no previous one.
    shape->CheckDlgButton(CCmdEditShapeDlg::IDC_MOUSE, BST_CHECKED);
    shape->LinePage(0)->Grid().SetActiveCell(1, 1);
    // Noted so that the check below can tell whether drawing changed the mapping mode for whoever
    // uses the context next.
    const int mapMode = dc.GetMapMode();
    stage.DrawMouseMove(CDPointM(12, 2));
    ASSERT_EQ(recorder.Count(DCRecord::Polyline), 1) << "no line from the missing previous point";
    const DCRecord band = recorder.OfKind(DCRecord::Polyline)[0];
    // With this raster mode a second drawing of the same line brings the old pixels back, so a
    // band can be removed without repainting the section.
    EXPECT_EQ(band.rop2, R2_NOTXORPEN);
    EXPECT_EQ(band.pen.color, RGB(128, 128, 128));
    EXPECT_EQ(dc.GetMapMode(), mapMode) << "the context is given back as it was";

    recorder.Clear();
    // A default CDPointM is an invalid position, as when the cursor has no place in the section;
    // no band may be drawn to it.
    stage.DrawMouseMove(CDPointM());
    EXPECT_EQ(recorder.Count(DCRecord::Polyline), 0);
    Press(Slot::SLOT_EDIT_SHAPE, IDCANCEL);

    // The placement editor's guide: a vertical line over the grid's height.
    stage.CmdAnaArange(&frame);
    stage.DrawMouseMove(CDPointM(20, 1));
    // The terrain editor was closed above, so the single line comes from the placement editor
    // alone.
    ASSERT_EQ(recorder.Count(DCRecord::Polyline), 1);
    const DCRecord guide = recorder.OfKind(DCRecord::Polyline)[0];
    EXPECT_EQ(guide.pen.color, RGB(255, 60, 40));
    ASSERT_EQ(guide.points.size(), 2u);
    EXPECT_EQ(guide.points[0].x, guide.points[1].x);
    // The context is local to this test, but the case lives on in the fixture until its destructor
    // has run; the view must not keep the address.
    c.m_view._dc = nullptr;
}

TEST_F(ManageStageTest, SettingsRearmTheBackupAndRecomputeOnlyForTheirStandard)
{
    AnswerModal(IDOK);
    // A timer from an earlier setting: switching the backup off has to stop it, not merely avoid
    // starting a new one.
    frame.SetTimer(1, 60000);
    SystemConfig::SetBackUp(0);
    EXPECT_EQ(stage.SetBackUp(&frame), 0);
    // KillTimer serves as the probe: it returns false when no timer with this id is running.
    EXPECT_FALSE(frame.KillTimer(1)) << "the timer is gone and none started";
    SystemConfig::SetBackUp(1);
    stage.SetBackUp(&frame);
    // True shows that SetBackUp started timer 1, and the call also removes it again.
    EXPECT_TRUE(frame.KillTimer(1));
    SystemConfig::SetBackUp(0);

    // Each building standard edits its own option and is judged again; a
    // civil standard edits the 2001 edition's and is not.
    core.m_Core.m_CoreCommon.m_PrmQuake.type = 9;
    EXPECT_EQ(stage.SetArchCsb(), 1);
    // 0x800A goes out when the judgement is to be recomputed: type 9 raises the count to 1 and
    // type 3 to 2.
    EXPECT_EQ(frame.Count(0x800A), 1);
    core.m_Core.m_CoreCommon.m_PrmQuake.type = 3;
    EXPECT_EQ(stage.SetArchTauL(), 1);
    EXPECT_EQ(frame.Count(0x800A), 2);
    core.m_Core.m_CoreCommon.m_PrmQuake.type = 0;
    // Type 0 is a civil standard: the answer is still 1 because the option was stored, but the
    // count stays at 2.
    EXPECT_EQ(stage.SetArchCsb(), 1);
    EXPECT_EQ(frame.Count(0x800A), 2) << "stored without recomputing";
}

TEST_F(ManageStageTest, TheFlAreaHandleShowsOnlyNearADeletableLine)
{
    Compute();
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    CCase& c = Case();
    AttachView(dc);
    CPrmFlXPos* line = c.m_prmSection.danmenTikei.flArea.lines.AddNew();
    // The line can be deleted at x = 20, and its handle lies at the same place, so the distance
    // below is measured from there.
    line->delPoints.AddNew(20, 0, 0);
    line->handlePoint = CDPointM(20, 0);
    stage.CmdMeasureFlAreaOpen(&frame);
    // A millimetre as the rubber bands measure it, on the metric context.
    const int oldMode = dc.SetMapMode(MM_HIMETRIC);
    const double mm = c.m_view.Get1mmRP();
    // Get1mmRP depends on the mapping mode of the context, so the old mode is put back only after
    // the value is read and before anything is drawn.
    dc.SetMapMode(oldMode);
    // The limit lies between 1.4 and 1.6 mm from the handle. The factor mm turns these distances
    // into section coordinates, so the test holds at any scale of the view.
    for (const auto& [dx, handle] : {std::pair {1.4, true}, std::pair {1.6, false}}) {
        SCOPED_TRACE(dx);
        recorder.Clear();
        stage.DrawMouseMove(CDPointM(20 + dx * mm, 0));
        const auto marks = recorder.OfKind(DCRecord::Rectangle);
        ASSERT_EQ(marks.size(), handle ? 1u : 0u);
        if (handle) {
            EXPECT_EQ(marks[0].pen.color, RGB(255, 60, 40));
        }
        EXPECT_GE(recorder.Count(DCRecord::Polyline), 1) << "the vertical guide is always drawn";
    }
    c.m_view._dc = nullptr;
}

TEST_F(ManageStageTest, LegendAndHazardDialogsPointTheCoreAtTheirWorkAndBack)
{
    CCoreLiquid& liquid = core.m_Core.m_CoreLiquid;
    stage.CmdSetLegendScale(&frame);
    EXPECT_NE(liquid.m_pDataLegend, &liquid.m_DataLegend) << "the view shows the edit live";
    Press(Slot::SLOT_LEGEND_SCALE, IDCANCEL);
    EXPECT_EQ(liquid.m_pDataLegend, &liquid.m_DataLegend);
    EXPECT_EQ(frame.lastAnswer, 0);

    CCoreHazard& hazard = core.m_Core.m_CoreHazard;
    stage.CmdHazardLegend(&frame);
    const CDataZoning* legendWork = hazard.m_pDataZoning;
    EXPECT_NE(legendWork, &hazard.m_DataZoning) << "the map shows the legend's copy";
    // Hidden by hand so that the close below has something to bring back.
    stage.GetSlot(Slot::SLOT_HAZARD_LEGEND)->ShowWindow(SW_HIDE);
    EXPECT_EQ(stage.CmdSetLegendClose(1, 2), 1);
    EXPECT_TRUE(stage.GetSlot(Slot::SLOT_HAZARD_LEGEND)->IsWindowVisible());
    stage.CmdHazardZoning(&frame);
    // A stray editor close finds no polygon editor to close.
    EXPECT_EQ(stage.CmdHazardPolyClose(1), 1);
    // Moves the pointer away from the legend's copy. The legend dialog is still open, so closing
    // the zoning dialog has to return it to that copy and not leave it on the core's own data.
    hazard.m_pDataZoning = &hazard.m_DataZoning;
    Press(Slot::SLOT_HAZARD_ZONING, IDOK);
    EXPECT_EQ(hazard.m_pDataZoning, legendWork) << "the legend takes the drawing back";
    Press(Slot::SLOT_HAZARD_LEGEND, IDCANCEL);
    // Only when the legend dialog itself closes does the pointer go back to the core's own data.
    EXPECT_EQ(hazard.m_pDataZoning, &hazard.m_DataZoning);

    stage.CmdHazardTerritory(&frame);
    // Set to null so that the check passes only if the close itself sets the pointer again.
    hazard.m_pPrmElementArray = nullptr;
    Press(Slot::SLOT_HAZARD_TERRITORY, IDCANCEL);
    EXPECT_EQ(hazard.m_pPrmElementArray, &hazard.m_PrmElementArray);

    // A new selected point reaches the ground dialog.
    stage.CmdHazardGround(&frame);
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    points.AddNew(0)->SetName(CString(u"P"));
    points.SetSelAnalyze(0);
    // The ground dialog was opened before this point existed, so it shows the point only after the
    // refresh.
    stage.CmdRefreshHazardGround();
    auto* ground = dynamic_cast<CCmdHazardGroundDlg*>(stage.GetSlot(Slot::SLOT_HAZARD_GROUND));
    ASSERT_NE(ground, nullptr);
    // The label counts from 1: the point at index 0 appears as No.1.
    EXPECT_EQ(ground->PointButton().GetWindowText(), CString(u"No.1  P"));
}

TEST_F(ManageStageTest, ThePointPickerAndTheTerritoryEditorAnswerToTheirOwnNumbers)
{
    // A runner that knows the analysis-point picker by its number 5058
    // picks the second point; it refuses any other dialog.
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    points.AddNew(0);
    points.AddNew(0);
    const CDialog::Runner previous = CDialog::SetRunner([this](CDialog& d) {
        modalIds.push_back(d.GetTemplateId());
        // Any other dialog is cancelled at once, so a wrong number makes the checks fail instead
        // of leaving the test waiting for input.
        if (d.GetTemplateId() != 5058) {
            d.EndDialog(IDCANCEL);
            return;
        }
        // The choice is an index from 0, so 1 is the second of the two points added above.
        static_cast<CSetPlaceSelectDlg&>(d).SetChoice(1);
        testsupport::WindowDriver(d).Click(IDOK);
    });
    // Starts at -1, a value no point has, so the 1 checked below must have come from the picker.
    int index = -1;
    EXPECT_TRUE(ChoosePointInCore(&core, index));
    CDialog::SetRunner(previous);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(modalIds, std::vector<UINT>({5058}));

    // The hazard map's territory editor is 5147.
    stage.CmdHazardTerritory(&frame);
    ASSERT_NE(stage.GetSlot(Slot::SLOT_HAZARD_TERRITORY), nullptr);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_HAZARD_TERRITORY)->GetTemplateId(), 5147u);
    Press(Slot::SLOT_HAZARD_TERRITORY, IDCANCEL);
}

TEST_F(ManageStageTest, FigureWindowsBelongToTheirPointsWhileTheGroundDialogIsOpen)
{
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    points.AddNew(0);
    points.AddNew(0);
    EXPECT_EQ(stage.CmdListShowFL(&frame, 1), 0);
    EXPECT_EQ(points.GetAt(1)->pFLresDlg(), nullptr) << "only while the ground dialog is open";

    stage.CmdHazardGround(&frame);
    stage.CmdListShowFL(&frame, 1);
    CWnd* figure = points.GetAt(1)->pFLresDlg();
    ASSERT_NE(figure, nullptr);
    // A point holds one figure window, so asking again has to return the existing window instead
    // of creating a second one.
    stage.CmdListShowFL(&frame, 1);
    EXPECT_EQ(points.GetAt(1)->pFLresDlg(), figure) << "the open window comes up again";
    testsupport::WindowDriver(*figure).Click(IDCANCEL);
    DispatchPostedMessages();
    // The window was closed with Cancel, yet the message carries 1, which equals the index of the
    // point and not a cancel result.
    EXPECT_EQ(frame.Last(0x8006).wParam, 1u);
    EXPECT_EQ(points.GetAt(1)->pFLresDlg(), nullptr);

    // Both points have a figure open after these two calls, so closing the ground dialog has to
    // take down every one, not just the last.
    stage.CmdListShowFL(&frame, 0);
    stage.CmdListShowFL(&frame, 1);
    Press(Slot::SLOT_HAZARD_GROUND, IDOK);
    EXPECT_EQ(points.GetAt(0)->pFLresDlg(), nullptr);
    EXPECT_EQ(points.GetAt(1)->pFLresDlg(), nullptr);
}

TEST_F(ManageStageTest, TheHelpWindowTogglesAndTheMapPaperOfThePrintItemsIsTheirs)
{
    stage.MouseUseDlgShow();
    ASSERT_NE(CRefMouseUseDlg::GetInstance(), nullptr);
    // The same command closes the window when it is open: the second call leaves no instance.
    stage.MouseUseDlgShow();
    EXPECT_EQ(CRefMouseUseDlg::GetInstance(), nullptr);

    stage.CmdPrintInfo(&frame);
    auto* print = static_cast<CPrintInfoDlg*>(stage.GetSlot(Slot::SLOT_PRINT_INFO));
    // The print dialog opens a map paper dialog of its own and hides itself meanwhile.
    print->ShowMapInfoDlg(TRUE);
    EXPECT_FALSE(print->IsWindowVisible());
    // Now two map paper dialogs are open, one held by the print dialog and one in the controller's
    // slot. Closing the first must not be taken for the second.
    stage.CmdPrintMapInfo(&frame, 1);
    CDialog* own = stage.GetSlot(Slot::SLOT_PRINT_MAP_INFO);
    testsupport::WindowDriver(*print->GetMapInfoDlg()).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(print->GetMapInfoDlg(), nullptr);
    EXPECT_TRUE(print->IsWindowVisible());
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_PRINT_MAP_INFO), own) << "the controller's own map paper stays";
}

TEST_F(ManageStageTest, AStrayCloseAnswersByItsResultAndStillRecomputes)
{
    Compute();
    // No arc dialog is open here. Result 2 is a cancel, so the answer is 0 and the results stay.
    EXPECT_EQ(stage.CmdMeasureArcClose(2, 1), 0);
    EXPECT_TRUE(Case().IsExistResult(1));
    // Result 1 counts as confirmed even without a dialog: the results of phase 1 go, those of
    // phase 0 stay, and only the given phase's arc settings are checked as modified.
    EXPECT_EQ(stage.CmdMeasureArcClose(1, 1), 1);
    EXPECT_FALSE(Case().IsExistResult(1));
    EXPECT_TRUE(Case().IsExistResult(0));
    EXPECT_TRUE(Case().m_prmArc[1].IsModify());
}

TEST_F(ManageStageTest, ResultCommandsRefuseACountermeasureItsPointCannotCarry)
{
    CPrmAnapack* point = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(0);
    // The countermeasure finds its point by this id and not by its place in the array: the point
    // sits at index 0 but is number 7.
    point->AnaID() = 7;
    CPrmMeasureArray& measures = Case().m_measures;
    CPrmMeasure* measure = measures.AddNew();
    measures.sel = 0;
    const struct
    {
        const char* name;
        std::function<long(CManageStage&, CWnd*)> open;
        Slot slot;
        int type;
    } rows[] = {
        {"SCP", [](CManageStage& s, CWnd* p) { return s.CmdMeasureScpResult(p); }, Slot::SLOT_MEASURE_SCP_RESULT, 1},
        {"GD", [](CManageStage& s, CWnd* p) { return s.CmdMeasureGdResult(p); }, Slot::SLOT_MEASURE_GD_RESULT, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        measure->type = row.type;
        // Fetched after the type is set and again for each row, so the settings belong to the type
        // under test.
        CPrmMes& mes = *measure->GetMes();
        mes.depthType = 0;
        mes.depthUp = 2.0;
        mes.depthDw = 6.0;
        mes.anaID = 8; // no such point
        boxes.Clear();
        // A refusal over the point or the depth answers 1 although nothing opens, so the answer
        // alone does not tell whether there is a dialog; the slot does.
        EXPECT_EQ(row.open(stage, &frame), 1);
        EXPECT_EQ(stage.GetSlot(row.slot), nullptr);
        EXPECT_EQ(boxes.LastText(), CString(u"解析地点が見つかりません。"));

        mes.anaID = 7; // found, with the top above the survey level
        // Depths count downwards, so -0.5 puts the top half a metre above the survey level.
        mes.depthUp = -0.5;
        EXPECT_EQ(row.open(stage, &frame), 1);
        EXPECT_EQ(stage.GetSlot(row.slot), nullptr);
        EXPECT_TRUE(
            boxes.LastText().ToQString().startsWith(QString::fromUtf16(u"改良深度の設定に誤りがあります。\n上面深度")));
        // One box for each of the two refusals since the boxes were cleared: the missing point and
        // the wrong depth.
        EXPECT_EQ(boxes.Count(), 2);
    }
    // A sheet-pile wall is not the sand-pile result's.
    measure->type = 4;
    boxes.Clear();
    // A countermeasure of the wrong type is refused with 0, unlike the refusals above, which
    // answer 1.
    EXPECT_EQ(stage.CmdMeasureScpResult(&frame), 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_SCP_RESULT), nullptr);
    EXPECT_EQ(boxes.LastText(), CString(u"選択中の改良仕様はサンドコンパクションパイル工法ではありません。"));
}
