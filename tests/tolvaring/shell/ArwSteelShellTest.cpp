// The estimate commands as the frame answers them: the unit prices open for
// the defaults and for the project, and the sheet-pile section list marks the
// project modified only when its OK changed the catalogue.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/EstyArwSteelListDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "stage/SpreadHelpers.h"

#include <functional>

using testsupport::WindowDriver;

TEST_F(ShellTest, TheEstimateCommandsOpenTheirDialogs)
{
    Start();
    std::vector<UINT> opened;
    // The runner takes the place of the modal loop: it notes the template and cancels a dialog
    // that has no result yet (-1), so Send returns without a user.
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    for (const UINT command : {32805u, 32806u}) {
        SCOPED_TRACE(command);
        opened.clear();
        Send(WM_COMMAND, command);
        // Both commands open the same template, once each.
        EXPECT_EQ(opened, std::vector<UINT> {9001});
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    }
    // The lambda holds references to locals of this test, so it must not stay installed after it.
    CDialog::SetRunner(previous);
}

TEST_F(ShellTest, TheSheetPileListMarksTheProjectOnlyWhenItsOkChangedTheCatalogue)
{
    Start();
    // A reference into the project, not a copy, so the row counts below show the catalogue as each
    // case leaves it.
    const CEstyJouken& current = *m_app->m_manageCore.m_Core.m_EstyManager.GetEstyJouken(1);
    // The cases share one project and their order matters: the cancelled row leaves 10, and the
    // row accepted last makes it 11.
    const struct
    {
        const char* what;
        std::function<void(CEstyArwSteelListDlg&)> edit;
        int end;
        bool modified;
        int rows;
    } cases[] = {
        {"OK without a change", nullptr, IDOK, false, 10},
        {"a row added, then Cancel", [](auto& d) { WindowDriver(d).Click(CEstyArwSteelListDlg::IDC_ADD); }, IDCANCEL,
            false, 10},
        {"a row added, then OK", [](auto& d) { WindowDriver(d).Click(CEstyArwSteelListDlg::IDC_ADD); }, IDOK, true, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_app->GetDocument()->SetModifiedFlag(FALSE);
        bool shown = false;
        const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
            auto* list = dynamic_cast<CEstyArwSteelListDlg*>(&d);
            // A failed ASSERT leaves the lambda alone, not the test; shown then stays false and
            // the check after the command fails as well.
            ASSERT_NE(list, nullptr);
            shown = d.IsWindowVisible();
            // Checked before the edit, while grid and catalogue must still agree.
            EXPECT_EQ(list->Grid().GetMaxRows(), current.m_arw.m_steel.GetSize());
            if (c.edit)
                c.edit(*list);
            // The dialog is ended through its own button, so that its OK or Cancel handling runs;
            // EndDialog would go past it.
            WindowDriver(d).Click(c.end);
        });
        Send(WM_COMMAND, 32810);
        CDialog::SetRunner(previous);
        EXPECT_TRUE(shown);
        EXPECT_EQ(bool(m_app->GetDocument()->IsModified()), c.modified);
        EXPECT_EQ(current.m_arw.m_steel.GetSize(), c.rows);
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    }
}
