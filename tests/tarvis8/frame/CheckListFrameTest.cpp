// The embankment check list in the running program: the command opens the
// check list on the site's check data, its output step previews the
// report, and a change marks the site modified while looking only does not.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/input/KentouSheetBase.h"
#include "dialogs/input/MoridokouKentouDlg.h"
#include "dialogs/input/MoridokouPrintDlg.h"
#include "frame/MainFrame.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/ui/sheetcraft/SheetcraftPreviewDlg.h"

TEST_F(ShellTest, TheCheckListCommandEditsTheSiteAndPreviewsItsReport)
{
    Start();
    SiteState().bGenbaModified = false;
    int previewPages = 0;
    QString caption;
    m_script = [&](CDialog& d) {
        testsupport::WindowDriver w(d);
        if (auto* list = dynamic_cast<CMoridokouKentouDlg*>(&d)) {
            EXPECT_EQ(list->GetShownPage(), 5);
            list->GetPage(5)->Items().UserEdit(2, 2, CString(u"現場B"));
            w.Click(CMoridokouKentouDlg::IDC_FLOW_OUTPUT);
            w.Click(IDOK);
        } else if (d.GetTemplateId() == CMoridokouPrintDlg::IDD) {
            w.Tick(CMoridokouPrintDlg::IDC_SUMMARY);
            w.Click(CMoridokouPrintDlg::IDC_PREVIEW);
            w.Click(IDOK);
        } else if (auto* preview = dynamic_cast<CSheetcraftPreviewDlg*>(&d)) {
            previewPages = int(preview->PageImages().size());
            caption = preview->Widget()->windowTitle();
        }
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    };
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_MORIDOKOU_CHECK, 0);
    EXPECT_EQ(m_modal,
        (std::vector<UINT> {
            UINT(CMoridokouKentouDlg::IDD), UINT(CMoridokouPrintDlg::IDD), UINT(CSheetcraftPreviewDlg::IDD)}));
    EXPECT_EQ(previewPages, 1);
    EXPECT_EQ(caption, QStringLiteral("盛土工検討"));
    EXPECT_EQ(m_app->GetMoridokouCheck()->m_siteName, CString(u"現場B"));
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_TRUE(m_boxes.Entries().empty()) << m_boxes.Entries().front().text.ToUtf8();

    // Only looking leaves the site as it was.
    SiteState().bGenbaModified = false;
    m_script = [](CDialog& d) { testsupport::WindowDriver(d).Click(IDOK); };
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_MORIDOKOU_CHECK, 0);
    EXPECT_FALSE(SiteState().bGenbaModified);
}
