// The flow pane's "計算結果" end to end: the list runs the calculation of
// the active case, lists its circles with the smallest Fs adopted, shows a
// circle's slices, and on closing the adopted circle stays in the case's
// result and the document is modified.
#include "../../dunmarrow/model/SmallCase.h"
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdResultDlg.h"
#include "dialogs/section/CmdSliceDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "stage/SpreadHelpers.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

TEST_F(ShellTest, TheResultStepComputesListsAndKeepsTheAdoptedCircle)
{
    Start();
    smallcase::Build(*Active());
    std::vector<UINT> modal;
    CRepPoint* adopted = nullptr;
    long sliceRows = 0;
    CString lastHeader;
    QRect progress;
    QMainWindow* main = m_frame->MainWindow();
    main->setGeometry(100, 80, 1000, 700);
    main->show();
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        testsupport::WindowDriver w(d);
        if (auto* list = dynamic_cast<CCmdResultDlg*>(&d)) {
            // The progress window as the calculation first lets it show.
            QTimer::singleShot(0, [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && top->windowTitle() == QStringLiteral("計算中"))
                        progress = top->frameGeometry();
            });
            w.Click(CCmdResultDlg::IDC_CALC);
            const long rows = list->ListGrid().GetMaxRows();
            EXPECT_GT(rows, 0);
            int checked = 0;
            for (long r = 1; r <= rows; ++r)
                if (SprGetIntComma(&list->ListGrid(), CResultList::ColCheck, r) == 1) {
                    ++checked;
                    adopted = list->List().RowPoint(r);
                }
            EXPECT_EQ(checked, 1);
            w.Click(CCmdResultDlg::IDC_SLICE);
            w.Click(IDOK);
        } else if (auto* slices = dynamic_cast<CCmdSliceDlg*>(&d)) {
            sliceRows = slices->Grid().GetMaxRows();
            lastHeader = SprGetText(&slices->Grid(), SS_HEADER, sliceRows);
            w.Click(IDOK);
        }
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    CFlowArnStageDlg& steps = m_frame->GetFlowPane().GetDlg().GetStepDlg(1);
    steps.SendMessage(WM_COMMAND, MAKEWPARAM(1145, BN_CLICKED), 0);
    CDialog::SetRunner(previous);

    EXPECT_EQ(modal, (std::vector<UINT> {CCmdResultDlg::IDD, CCmdSliceDlg::IDD}));
    // Over the middle of the main window, its title on the screen.
    ASSERT_TRUE(progress.isValid()) << "no progress window was seen";
    const QPoint centre = QRect(main->mapToGlobal(QPoint(0, 0)), main->size()).center();
    EXPECT_LE((progress.center() - centre).manhattanLength(), 40) << progress.x() << "," << progress.y();
    EXPECT_GE(progress.top(), 0);
    EXPECT_GT(sliceRows, 1);
    EXPECT_EQ(lastHeader, CString(u"計"));
    ASSERT_NE(adopted, nullptr);
    const CPrmResult& result = Active()->m_prmResult[0];
    EXPECT_EQ(result.meshResult[0].selectResult.GetSelect(0, 0), adopted);
    EXPECT_EQ(adopted->nMinMark[0][0], 1);
    EXPECT_EQ(result.pPointSlide, nullptr) << "no circle is shown after closing";
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
}
