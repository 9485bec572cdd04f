// The FL value input: areas picked by clicks in pick order, FL typed with
// its ru derived, Delete that blanks both, and OK or Cancel that close it.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdFlDlg.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "model/Case.h"
#include "model/CaseFigure.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/SpBlock.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

using resultfixture::ResultProject;

namespace {

class FlValueDlgTest : public ResultProject
{
protected:
    FlValueDlgTest()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        // Two areas side by side: x 0 to 10 and 10 to 20, y 0 to -5.
        for (int i = 0; i < 2; ++i) {
            CSpBlock* area = Areas().AddNew();
            const double x0 = 10.0 * i;
            for (auto [x, y] : {std::pair {x0, 0.0}, {x0 + 10, 0.0}, {x0 + 10, -5.0}, {x0, -5.0}, {x0, 0.0}})
                area->AddNew(x, y, 0);
            area->innerPoint = CDPointM(x0 + 5, -2.5);
            area->stratumProp.name = i == 0 ? CString(u"As1") : CString(u"As2");
            area->stratumProp.color = 0x00FF00;
        }
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    CSpBlockArray& Areas() { return Case().m_prmSection.danmenTikei.flArea.areaBlocks; }
    void Open(CCmdFlValueDlg& dlg)
    {
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(CCmdFlValueDlg::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
    }
    WPARAM Closed()
    {
        for (const auto& m : frame.messages)
            if (m.id == CCmdFlValueDlg::WM_CLOSE_DLG)
                return m.wParam;
        return 0;
    }
};

} // namespace

TEST_F(FlValueDlgTest, ClicksPickInOrderAndATypedFlGivesItsRu)
{
    CCmdFlValueDlg dlg;
    Open(dlg);
    CSpread7& g = dlg.Grid();
    dlg.SetCmdPos(15, -1, 0, 1);
    dlg.SetCmdPos(3, -4, 0, 1);
    dlg.SetCmdPos(50, 50, 0, 1); // outside every area
    ASSERT_EQ(dlg.Picks(), (std::vector<int> {1, 0}));
    EXPECT_EQ(g.GetMaxRows(), 2);
    EXPECT_EQ(SprGetText(&g, 1, 1), CString(u"As2"));
    EXPECT_EQ(g.CellAt(2, 2)->back, COLORREF(0x00FF00));
    EXPECT_EQ(Case().m_prmSection.flSelBlock, 1) << "the last picked area is highlighted";
    EXPECT_EQ(testsupport::ClippedTexts(testsupport::WindowDriver(dlg).Window()), QStringList());

    ASSERT_TRUE(g.UserEdit(3, 2, CString(u"0.95")));
    EXPECT_EQ(g.DisplayText(4, 2), CString(u"0.700")) << "the chart";
    EXPECT_DOUBLE_EQ(Areas().GetAt(0)->stratumProp.fl, 0.95);
    EXPECT_DOUBLE_EQ(Areas().GetAt(0)->stratumProp.ru, 0.7);
    EXPECT_FALSE(g.UserEdit(4, 2, CString(u"0.5"))) << "ru follows FL here";
    Case().m_prmCalc.nRuMethod = 1;
    ASSERT_TRUE(g.UserEdit(3, 1, CString(u"1.2")));
    EXPECT_EQ(g.DisplayText(4, 1), CString(u"0.279"));

    // Delete blanks FL and the ru derived from it.
    g.SetActiveCell(3, 2);
    g.UserKeyDown(46, 0);
    EXPECT_EQ(Areas().GetAt(0)->stratumProp.fl, BLANK_DOUBLE);
    EXPECT_EQ(Areas().GetAt(0)->stratumProp.ru, BLANK_DOUBLE);
    EXPECT_EQ(g.DisplayText(4, 2), CString());

    // A second click lets the area go.
    dlg.SetCmdPos(15, -1, 0, 1);
    EXPECT_EQ(dlg.Picks(), (std::vector<int> {0}));
    EXPECT_FALSE(Areas().GetAt(1)->selected);

    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closed(), 1u);
    EXPECT_FALSE(Areas().GetAt(0)->selected) << "picks are cleared on closing";
    EXPECT_DOUBLE_EQ(Areas().GetAt(1)->stratumProp.fl, 1.2);
}

TEST_F(FlValueDlgTest, RuGivenAndCancelRestores)
{
    CCmdFlValueDlg dlg;
    Open(dlg);
    CSpread7& g = dlg.Grid();
    dlg.SendMessage(WM_COMMAND, CCmdFlValueDlg::IDC_SELECT_ALL, 0);
    EXPECT_EQ(dlg.Picks(), (std::vector<int> {0, 1}));
    dlg.CheckDlgButton(CCmdFlValueDlg::IDC_RU_GIVEN, BST_CHECKED);
    dlg.SendMessage(WM_COMMAND, CCmdFlValueDlg::IDC_RU_GIVEN, 0);
    EXPECT_EQ(Case().m_prmCalc.nDuMethod, 1);
    EXPECT_FALSE(g.UserEdit(3, 1, CString(u"1.0"))) << "FL is locked";
    EXPECT_FALSE(g.UserEdit(4, 1, CString(u"1.5"))) << "ru lies within 0 to 1";
    ASSERT_TRUE(g.UserEdit(4, 1, CString(u"0.4")));
    EXPECT_DOUBLE_EQ(Areas().GetAt(0)->stratumProp.ru, 0.4);
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(Closed(), 2u);
    EXPECT_EQ(Case().m_prmCalc.nDuMethod, 0);
    EXPECT_EQ(Areas().GetAt(0)->stratumProp.ru, BLANK_DOUBLE);
}

TEST_F(FlValueDlgTest, OkWithoutEditsClosesAsCancel)
{
    CCmdFlValueDlg dlg;
    Open(dlg);
    dlg.SetCmdPos(5, -2, 0, 1);
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closed(), 2u);
    EXPECT_FALSE(Areas().GetAt(0)->selected);
}

TEST_F(FlValueDlgTest, TheStageOpensItAndClicksReachItThroughTheController)
{
    CManageStage stage;
    stage.SetManageCore(&core);
    EXPECT_EQ(stage.CmdMeasureFlValueOpen(&frame), 0);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    auto* dlg = dynamic_cast<CCmdFlValueDlg*>(stage.GetSlot(CManageStage::SLOT_FL_VALUE));
    ASSERT_NE(dlg, nullptr);
    stage.ReceiveClickPosition(12, -3, 0);
    ASSERT_EQ(dlg->Picks(), (std::vector<int> {1}));
    ASSERT_TRUE(dlg->Grid().UserEdit(3, 1, CString(u"0.8")));
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closed(), 1u);
    EXPECT_EQ(stage.CmdMeasureFlValueClose(1), 1);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_FL_VALUE), nullptr);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    EXPECT_DOUBLE_EQ(Areas().GetAt(1)->stratumProp.ru, 0.9);
}

TEST_F(FlValueDlgTest, TheRoadEarthworksRuTableIsOfferedForItsChartOnly)
{
    AnswerModal(IDCANCEL);
    {
        CCmdFlValueDlg dlg;
        Open(dlg);
        ASSERT_TRUE(dlg.GetDlgItem(CCmdFlValueDlg::IDC_RU_REF)->IsWindowVisible());
        testsupport::WindowDriver(dlg).Click(CCmdFlValueDlg::IDC_RU_REF);
        EXPECT_EQ(modalIds, std::vector<UINT> {273});
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
    Case().m_prmCalc.nRuMethod = 1;
    CCmdFlValueDlg dlg;
    Open(dlg);
    EXPECT_FALSE(dlg.GetDlgItem(CCmdFlValueDlg::IDC_RU_REF)->IsWindowVisible());
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(FlValueDlgTest, EscapeAndEnterInTheBulkFieldKeepTheDialogAndTheTypedValue)
{
    CCmdFlValueDlg dlg;
    Open(dlg);
    dlg.SendMessage(WM_COMMAND, CCmdFlValueDlg::IDC_SELECT_ALL, 0);
    testsupport::WindowDriver w(dlg);
    w.Type(CCmdFlValueDlg::IDC_VALUE, QStringLiteral("0.95"));
    w.Key(CCmdFlValueDlg::IDC_VALUE, Qt::Key_Escape);
    EXPECT_EQ(Closed(), 0u) << "Escape cancels nothing";
    EXPECT_EQ(dlg.GetDlgItem(CCmdFlValueDlg::IDC_VALUE)->GetWindowText(), CString(u"0.95"));
    w.Key(CCmdFlValueDlg::IDC_VALUE, Qt::Key_Return);
    EXPECT_EQ(Closed(), 0u) << "Enter moves on";
    EXPECT_NE(CWnd::GetFocus(), dlg.GetDlgItem(CCmdFlValueDlg::IDC_VALUE));
    w.Click(CCmdFlValueDlg::IDC_BULK);
    EXPECT_DOUBLE_EQ(Areas().GetAt(0)->stratumProp.fl, 0.95);
    EXPECT_DOUBLE_EQ(Areas().GetAt(1)->stratumProp.fl, 0.95);
    EXPECT_EQ(Closed(), 0u);
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closed(), 1u);
}

// The picked areas and the one being entered are marked on the screen while
// the input is open; no printed or written figure shows them, and nothing
// does once the input has closed, by OK or by Cancel.
TEST_F(FlValueDlgTest, ItsMarksShowOnTheScreenOnlyWhileItIsOpen)
{
    CCase& c = Case();
    c.m_prmGrid.dRangeX1 = -5;
    c.m_prmGrid.dRangeX2 = 25;
    c.m_prmGrid.dRangeY1 = -10;
    c.m_prmGrid.dRangeY2 = 5;
    c.m_show.assign(19, true);
    CPrmAnalyzeArray* points = &core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    const CDrawSetM* set = core.m_Core.m_CoreMeasure.GetDrawSetMeasure();
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder, 96, 96, CSize(400, 300));
    // Lines in the red of the entered area or the pink of the picked ones.
    auto marks = [&recorder] {
        int n = 0;
        for (const DCRecord& r : recorder.OfKind(DCRecord::Polyline))
            n += r.pen.color == COLORREF(0x0000FF) || r.pen.color == COLORREF(0x4646FF);
        return n;
    };
    auto onScreen = [&] {
        recorder.Clear();
        CViewInfo& view = c.m_view;
        view._dc = &dc;
        view._rectD = CRect(0, 0, 400, 300);
        view.SetRange(c.m_prmGrid.dRangeX1, c.m_prmGrid.dRangeY1, c.m_prmGrid.dRangeX2, c.m_prmGrid.dRangeY2);
        view._rectL = view._rectD;
        view.SetStandardRect();
        view.SetGridRect();
        c.m_prmSection.DrawFLru(&view, set);
        view._dc = nullptr;
        return marks();
    };
    auto printed = [&](bool word) {
        recorder.Clear();
        c.DrawFigure(
            CCaseFigure::FromFrameName(CString(u"FL/ru図")), &dc, CRect(0, 0, 400, 300), set, points, nullptr, word);
        return marks();
    };

    CManageStage stage;
    stage.SetManageCore(&core);
    for (const UINT close : {UINT(IDOK), UINT(IDCANCEL)}) {
        SCOPED_TRACE(close);
        stage.CmdMeasureFlValueOpen(&frame);
        auto* dlg = dynamic_cast<CCmdFlValueDlg*>(stage.GetSlot(CManageStage::SLOT_FL_VALUE));
        ASSERT_NE(dlg, nullptr);
        stage.ReceiveClickPosition(3, -3, 0);
        stage.ReceiveClickPosition(12, -3, 0);
        ASSERT_TRUE(dlg->Grid().UserEdit(3, 2, CString(u"0.8")));
        ASSERT_EQ(c.m_prmSection.flSelBlock, 2);
        EXPECT_EQ(onScreen(), 3) << "two picked, one entered";
        EXPECT_EQ(printed(false), 0) << "on paper";
        EXPECT_EQ(printed(true), 0) << "in Word";
        EXPECT_EQ(onScreen(), 3) << "the screen keeps its marks after a figure";

        dlg->SendMessage(WM_COMMAND, close, 0);
        stage.CmdMeasureFlValueClose(close == IDOK ? 1 : 2);
        EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_FL_VALUE), nullptr);
        EXPECT_EQ(c.m_prmSection.flSelBlock, -1);
        EXPECT_EQ(onScreen(), 0);
        EXPECT_EQ(printed(false), 0);
    }
}
