// The frame's side of the legend dialogs: the hazard legend opened from the
// menu holds the lock while its colour table comes and goes (the table's
// close message leaves the lock alone), and the PL legend's close message
// keeps the edit for 1 and gives the project's legend back for 2.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdHazardLegendDlg.h"
#include "dialogs/project/SetHazardDlg.h"
#include "dialogs/project/SetLegendDlg.h"
#include "dialogs/project/ZoningClassTable.h"
#include "doc/LiquidDoc.h"
#include "framework/WinUser.h"
#include "model/ManageCore.h"

using Slot = CManageStage::Slot;

TEST_F(ShellTest, TheHazardLegendHoldsTheLockWhileItsColourTableIsOpen)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    CCoreHazard& hazard = m_app->m_manageCore.m_Core.m_CoreHazard;
    Send(WM_COMMAND, MenuCommandOf(0x812D));
    auto* legend = dynamic_cast<CCmdHazardLegendDlg*>(stage.GetSlot(Slot::SLOT_HAZARD_LEGEND));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    testsupport::WindowDriver(*legend).Click(CCmdHazardLegendDlg::IDC_TABLE);
    CSetHazardBaseDlg* page = legend->GetSetDlg();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTemplateId(), 5118u);
    const long name = zoningtable::ColumnOf(0, zoningtable::Field::Name);
    ASSERT_TRUE(page->Grid().UserEdit(name, 1, CString(u"対象外")));
    EXPECT_EQ(hazard.m_pDataZoning->m_Topo[0].strName, CString(u"対象外"));

    // OK on the table: 0x8032 with 1 reaches the frame, the legend is back.
    testsupport::WindowDriver(*page).Click(IDOK);
    EXPECT_EQ(legend->GetSetDlg(), nullptr);
    EXPECT_TRUE(legend->IsWindowVisible());
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    EXPECT_EQ(hazard.m_pDataZoning, legend->GetWorkZoning());
    EXPECT_NE(hazard.m_DataZoning.m_Topo[0].strName, CString(u"対象外"));

    testsupport::WindowDriver(*legend).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_HAZARD_LEGEND), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_EQ(hazard.m_pDataZoning, &hazard.m_DataZoning);
    EXPECT_EQ(hazard.m_DataZoning.m_Topo[0].strName, CString(u"対象外"));
    EXPECT_TRUE(m_frame->GetLiquidDocument()->IsModified());
}

TEST_F(ShellTest, ThePLLegendsCloseMessageKeepsTheEditOrGivesTheLegendBack)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    CCoreLiquid& liquid = m_app->m_manageCore.m_Core.m_CoreLiquid;
    using P = CSetLegendPLDlg;
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Send(WM_COMMAND, MenuCommandOf(0x8038));
        auto* dlg = dynamic_cast<P*>(stage.GetSlot(Slot::SLOT_LEGEND_PL));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
        dlg->SetDlgItemText(P::IDC_TITLE, CString(ok ? u"PL値の区分" : u"取り消す題"));
        // Drawn live: the core's legend in use is the dialog's copy.
        EXPECT_EQ(liquid.m_pDataLegend, dlg->GetWorkLegend());
        EXPECT_EQ(liquid.m_pDataLegend->m_Info.strTitle, CString(ok ? u"PL値の区分" : u"取り消す題"));
        testsupport::WindowDriver(*dlg).Click(ok ? IDOK : IDCANCEL);
        DispatchPostedMessages();
        EXPECT_EQ(stage.GetSlot(Slot::SLOT_LEGEND_PL), nullptr);
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
        EXPECT_EQ(liquid.m_pDataLegend, &liquid.m_DataLegend);
        EXPECT_EQ(liquid.m_DataLegend.m_Info.strTitle, CString(u"PL値の区分"));
    }
}
