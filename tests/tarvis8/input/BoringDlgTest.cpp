// The boring input of the site.
#include "common/WindowDriver.h"
#include "dialogs/input/InputBoringAllDlg.h"
#include "dialogs/input/InputNewDataDlg.h"
#include "framework/CmdTarget.h"
#include "outside/arninput/SpBoring.h"
#include "outside/ui/arninput/GridCell.h"
#include "tarvis8/frame/ShellFixture.h"

#include <gtest/gtest.h>

// Takes the boring command through the whole shell: the grid starts empty, is filled and
// confirmed, then reopened and cancelled, and at last comes up by itself after a new site. Each
// step sets m_script before sending the command, because the dialog runs inside SendMessage, and
// then checks m_modal for the dialogs opened and the site for what was stored. The steps build on
// each other: the second needs the borings of the first, and the third needs the startup setting
// ticked there.
TEST_F(ShellTest, TheBoringCommandEditsEveryBoringInOneGrid)
{
    Start();
    CCmdUI ui;
    ui.m_nID = 32925;
    m_frame->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui);
    EXPECT_TRUE(ui.m_enabled);
    // Cleared so that the flag found set after OK can only come from this edit.
    SiteState().bGenbaModified = false;
    m_script = [](CDialog& d) {
        auto& dlg = static_cast<CInputBoringAllDlg&>(d);
        CSpread7& g = dlg.Grid();
        // No boring yet: one empty row.
        EXPECT_EQ(g.GetMaxRows(), 1);
        EXPECT_EQ(arn::GetTextStr(&g, 2, SS_HEADER), CString(u"掘削深度\n(m)"));
        EXPECT_EQ(arn::GetTextStr(&g, 16, SS_HEADER), CString(u"地層深度\n(m)"));
        EXPECT_TRUE(g.UserEdit(1, 1, CString(u"B-1")));
        EXPECT_TRUE(g.UserEdit(2, 1, CString(u"8")));
        // Column 4 is the collar's elevation, and the depths are taken down from it: water at 12.5
        // - 1.5 = 11, the stratum at 12.5 - 3 = 9.5, the bottom at 12.5 - 8 = 4.5.
        EXPECT_TRUE(g.UserEdit(4, 1, CString(u"12.5")));
        EXPECT_TRUE(g.UserEdit(5, 1, CString(u"1.5")));
        EXPECT_TRUE(g.UserEdit(7, 1, CString(u"3")));
        testsupport::WindowDriver w(d);
        w.Click(CInputBoringAllDlg::IDC_ADD);
        w.Click(CInputBoringAllDlg::IDC_ADD);
        EXPECT_EQ(g.GetMaxRows(), 3);
        // Column 3 is X. Row 2 is left empty on purpose, and the third boring is later found at
        // index 2 with X 20, so the empty row keeps its place.
        EXPECT_TRUE(g.UserEdit(3, 3, CString(u"20")));
        w.Tick(CInputBoringAllDlg::IDC_STARTUP);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_frame->SendMessage(WM_COMMAND, 32925, 0);
    ASSERT_EQ(m_modal, std::vector<UINT>({CInputBoringAllDlg::IDD}));
    // Three rows, one of them empty, are three borings.
    ASSERT_EQ(Cl().GetShapeSize(arn::kBoring), 3);
    const auto& b = *static_cast<arn::CSpBoring*>(Cl().GetShape(arn::kBoring, 0));
    EXPECT_EQ(b.GetName(), CString(u"B-1"));
    EXPECT_EQ(b.m_x, 0); // an empty X is 0
    EXPECT_EQ(b.m_depth, 8);
    EXPECT_EQ(b.m_slipDepth, -9e32); // other empty values stay blank
    EXPECT_EQ(b.m_strata[0], 3);
    // Drawn from the collar down: 12.5, the stratum at 9.5, the bottom at 4.5.
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_EQ(b.GetAt(1)->y, 9.5);
    EXPECT_EQ(b.GetAt(2)->y, 4.5);
    EXPECT_EQ(b.GetWaterLevel(), 11);
    EXPECT_EQ(static_cast<arn::CSpBoring*>(Cl().GetShape(arn::kBoring, 2))->m_x, 20);
    EXPECT_EQ(SiteState().nBoringStartup, 1);
    EXPECT_TRUE(SiteState().bGenbaModified);

    // The grid shows them again; Cancel changes nothing.
    m_modal.clear();
    m_script = [](CDialog& d) {
        CSpread7& g = static_cast<CInputBoringAllDlg&>(d).Grid();
        EXPECT_EQ(g.GetMaxRows(), 3);
        EXPECT_EQ(arn::GetTextStr(&g, 2, 1), CString(u"8.0000"));
        EXPECT_TRUE(arn::GetTextStr(&g, 6, 1).IsEmpty());
        EXPECT_TRUE(g.UserEdit(1, 1, CString(u"B-9")));
        d.EndDialog(IDCANCEL);
    };
    m_frame->SendMessage(WM_COMMAND, 32925, 0);
    EXPECT_EQ(Cl().GetShape(arn::kBoring, 0)->GetName(), CString(u"B-1"));

    // With the setting on, a new site asks for its borings after its settings.
    m_modal.clear();
    SiteState().bGenbaModified = false;
    // One script answers both dialogs, the new site's settings and then the borings, and closes
    // each with IDOK.
    m_script = [](CDialog& d) {
        for (int id : {CInputNewDataDlg::IDC_X1, CInputNewDataDlg::IDC_Y1})
            d.SetDlgItemText(id, CString(u"0"));
        for (int id : {CInputNewDataDlg::IDC_X2, CInputNewDataDlg::IDC_Y2})
            d.SetDlgItemText(id, CString(u"100"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_SITE_NEW, 0);
    EXPECT_EQ(m_modal, std::vector<UINT>({CInputNewDataDlg::IDD, CInputBoringAllDlg::IDD}));
    EXPECT_EQ(m_boxes.Count(), 0) << QString(m_boxes.LastText()).toStdString();
}
