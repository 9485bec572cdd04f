// The unit-price commands as the frame answers them: the project's prices
// kept with OK mark the document modified, Cancel and the default prices
// leave it as it was.
#include "ShellFixture.h"
#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/EstyTankaMainDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"

TEST_F(ShellTest, KeptProjectUnitPricesModifyTheDocument)
{
    const struct
    {
        UINT command;
        int button;
        bool modified;
    } cases[] = {{32806, IDOK, true}, {32806, IDCANCEL, false}, {32805, IDCANCEL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        SCOPED_TRACE(c.button);
        m_app.reset();
        Start();
        int opened = -1;
        const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
            if (auto* main = dynamic_cast<CEstyTankaMainDlg*>(&d)) {
                opened = main->GetMode();
                main->SetDlgItemText(CEstyTankaMainDlg::IDC_COMMENT, CString(u"見積り用"));
                // Mode 0 closes with a question about saving: No.
                if (c.command == 32805)
                    m_boxes.QueueAnswer(IDNO);
                main->SendMessage(WM_COMMAND, c.button, 0);
            }
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
        m_app->GetDocument()->SetModifiedFlag(FALSE);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
        CDialog::SetRunner(previous);
        EXPECT_EQ(opened, c.command == 32805 ? 0 : 1);
        EXPECT_EQ(bool(m_app->GetDocument()->IsModified()), c.modified);
        const CString comment = m_app->m_manageCore.m_Core.m_EstyManager.GetEstyJouken(1)->m_strComment;
        EXPECT_EQ(comment, c.modified ? CString(u"見積り用") : CString());
    }
}
