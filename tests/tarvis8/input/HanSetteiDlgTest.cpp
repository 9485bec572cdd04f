// The slope-frame settings dialogs: editing, restoring and picking rows.
#include "dialogs/input/HanTableDlg.h"
#include "framework/CmdTarget.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"
#include "tarvis8/frame/ShellFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the dialog with the script, then restores the runner.
void RunWith(CDialog& dlg, std::function<void(CDialog&)> script)
{
    // SetRunner hands back the runner it replaces, which is kept for the last line.
    auto previous = CDialog::SetRunner(std::move(script));
    dlg.DoModal();
    CDialog::SetRunner(previous);
}

} // namespace

// The second part builds on the first: the blank width and the note stored here are what the later
// restore must leave alone or replace.
TEST(HanSunpouDlgTest, AnEmptiedCellIsStoredBlankAndRestoreWaitsForOk)
{
    CHanSettei owner;
    // A marker in another table, to show that storing the sections does not touch the weights.
    owner.m_Juuryo[0][0].m_dKn = 99.0;
    CHanSunpouDlg dlg;
    dlg.SetData(&owner, false);
    RunWith(dlg, [](CDialog& d) {
        auto& s = static_cast<CHanSunpouDlg&>(d);
        EXPECT_EQ(arn::GetTextStr(&s.Grid(), 1, 2), CString(u"200.0000"));
        EXPECT_EQ(arn::GetTextStr(&s.Grid(), 4, 1), CString(u"標準枠スパン　1.150m×1.150m"));
        EXPECT_EQ(arn::GetTextStr(&s.Grid(), 1, SS_HEADER), CString(u"枠幅\n(mm)"));
        // Row r of the grid is record r - 1: the emptied cell at row 1 ends up in m_Sunpou[0], the
        // note at row 7 in m_Sunpou[6].
        EXPECT_TRUE(s.Grid().UserEdit(1, 1, CString()));
        EXPECT_TRUE(s.Grid().UserEdit(4, 7, CString(u"特注")));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    // An emptied number is stored as the blank value -9e32, not as 0.
    EXPECT_EQ(owner.m_Sunpou[0].m_dWidth, -9e32);
    EXPECT_EQ(owner.m_Sunpou[6].m_strNote, CString(u"特注"));
    EXPECT_EQ(owner.m_Juuryo[0][0].m_dKn, 99.0); // the other tables go back unchanged

    // Restore, then Cancel: nothing changes; restore, then OK: the sections only.
    CMessageBoxRecorder boxes;
    // Cancel has to come first: it must leave the blank width from above, and only then may OK
    // replace it with the initial 150.
    for (int result : {IDCANCEL, IDOK}) {
        CHanSunpouDlg again;
        again.SetData(&owner, false);
        RunWith(again, [result](CDialog& d) {
            // Restore asks before it acts; the recorder stands in for the user, and the restore
            // goes ahead.
            d.SendMessage(WM_COMMAND, CHanTableDlg::IDC_RESTORE, 0);
            d.SendMessage(WM_COMMAND, UINT(result), 0);
        });
        EXPECT_EQ(owner.m_Sunpou[0].m_dWidth, result == IDOK ? 150.0 : -9e32);
    }
    EXPECT_EQ(boxes.LastText(), CString(u"標準枠断面を出荷時の初期値に戻します。\nよろしいですか？"));
    // The restore covers the whole record, so the typed note is gone as well.
    EXPECT_EQ(owner.m_Sunpou[6].m_strNote, CString());
    EXPECT_EQ(owner.m_Juuryo[0][0].m_dKn, 99.0);
}

TEST(HanJuuryoDlgTest, EachKindItsTableAndSelectionGivesTheRow)
{
    CHanSettei owner;
    for (int kind : {0, 1}) {
        CHanJuuryoDlg dlg;
        dlg.SetData(&owner, kind, false);
        RunWith(dlg, [kind](CDialog& d) {
            auto& j = static_cast<CHanJuuryoDlg&>(d);
            EXPECT_EQ(arn::GetTextStr(&j.Grid(), 1, 1), CString(kind ? u"植生基材" : u"モルタル"));
            // Columns 2 and 3 show the same weight in two units, a factor of 10 apart: 21.0000 and
            // 2.1000 for kind 0, 14.0000 and 1.4000 for kind 1.
            EXPECT_EQ(arn::GetTextStr(&j.Grid(), 2, 1), CString(kind ? u"14.0000" : u"21.0000"));
            EXPECT_EQ(arn::GetTextStr(&j.Grid(), 3, 1), CString(kind ? u"1.4000" : u"2.1000"));
            d.EndDialog(IDCANCEL);
        });
    }
    // Selection: "代入" with the second row active, the restore button hidden.
    CHanJuuryoDlg pick;
    // The last argument opens the table for picking, where OK hands over the active row through
    // GetResult.
    pick.SetData(&owner, 1, true);
    RunWith(pick, [](CDialog& d) {
        auto& j = static_cast<CHanJuuryoDlg&>(d);
        CString ok;
        d.GetDlgItemText(IDOK, ok);
        EXPECT_EQ(ok, CString(u"代入"));
        EXPECT_FALSE(d.GetDlgItem(CHanTableDlg::IDC_RESTORE)->IsWindowVisible());
        // The arguments are column, then row, so this makes the second record active.
        j.Grid().UserMoveTo(1, 2);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(pick.GetResult().m_strName, CString(u"植生土のう"));
    EXPECT_EQ(pick.GetResult().m_dKn, 18.0);
    // With SI units off the same record gives 18.0 / 10 = 1.8. The setting is static, so it is
    // switched back at once for the tests that follow.
    arn::CUnitFilter::EnableSIUnit(0);
    EXPECT_EQ(pick.GetResult().GetValue(), 1.8);
    arn::CUnitFilter::EnableSIUnit(1);
    // A blank row picked gives a blank record.
    CHanSunpouDlg section;
    section.SetData(&owner, true);
    RunWith(section, [](CDialog& d) {
        static_cast<CHanSunpouDlg&>(d).Grid().UserMoveTo(1, 8);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(section.GetResult().m_dWidth, -9e32);
}

TEST_F(ShellTest, TheSlopeFrameCommandsOpenTheirDialogs)
{
    Start();
    std::vector<int> kinds;
    m_script = [&](CDialog& d) {
        // The cast gives null for the section dialog, so only the weight dialogs add a kind.
        if (auto* j = dynamic_cast<CHanJuuryoDlg*>(&d))
            kinds.push_back(j->GetKind());
        d.EndDialog(IDCANCEL);
    };
    for (UINT id : {33030u, 33031u, 33033u}) {
        CCmdUI ui;
        ui.m_nID = id;
        // Each command must be reported as enabled before it is sent.
        m_frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        EXPECT_TRUE(ui.m_enabled) << id;
        m_frame->SendMessage(WM_COMMAND, id, 0);
    }
    // The last two commands open the same template, 1002; only the kind, 0 or 1, tells them apart.
    EXPECT_EQ(m_modal, std::vector<UINT>({1014, 1002, 1002}));
    EXPECT_EQ(kinds, std::vector<int>({0, 1}));
}
