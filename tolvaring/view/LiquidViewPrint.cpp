// The view's printing and Word export: the core lays the chosen reports
// into a print layout when the job begins; each page draws its forms, then
// the active case's figure that each figure frame's name selects.
#include "view/LiquidView.h"

#include "app/LiquidApp.h"
#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "frame/MainFrame.h"
#include "framework/DC.h"
#include "framework/FileDialog.h"
#include "framework/BeforeMessageBox.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/WinUser.h"
#include "framework/WriteProblem.h"
#include "framework/ui/print/PrintInfo.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "model/settings/SystemConfig.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/ui/LayoutPrint.h"
#include "progress/ProgressDlg.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The display modes whose print differs: the boring logs and the plan map.
constexpr int kBoringDisplay = 1;
constexpr int kMapDisplay = 3;

} // namespace

BOOL CLiquidView::OnPreparePrinting(CPrintInfo* info)
{
    tagPRINTINFO& print = m_app.m_manageCore.m_Core.m_PrintInfo;
    // The PDF is proposed beside the project under its name, a batch's
    // under the project's and the point's: "job1_P2.pdf". A project never
    // saved is proposed under the document's title ("無題", "無題_P2").
    // The judgement list is proposed under a name of its own
    // ("job1_P2_一覧.pdf"), so that it never takes the detailed report's.
    if (const CString project = m_app.GetProjectFile(); !project.IsEmpty()) {
        const QFileInfo file(fw::NativePath(project));
        CString name(file.completeBaseName());
        const CPrmAnapack* point = m_app.m_manageCore.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
        if (print.bBatch && point)
            name += CString(u"_") + point->Name();
        if (print.bJudge && print.bJudgeList)
            name += CString(u"_一覧");
        info->m_pPD->SetPdfProposal(CString(file.absolutePath()), name);
    }
    if (print.bBatch) {
        info->m_pPD->m_pd.Flags |= PD_NOPAGENUMS | PD_HIDEPRINTTOFILE;
        if (print.bBatchDirect)
            info->m_bDirect = TRUE;
    }
    const BOOL prepared = DoPreparePrinting(info);
    // The batch print learns from this flag that it must stop.
    if (print.bBatch && !prepared)
        print.bBatchCancel = 1;
    return prepared;
}

bool CLiquidView::LayReport(CInsAll3& layout)
{
    // The printed pages raise and lower the forms' "{^…}" and "{_…}" texts
    // as the preview shows them.
    layout.SetSoejiFlag(1);
    if (!layout.BeginPrinting())
        return false;
    CCore& core = m_app.m_manageCore.m_Core;
    layout.SetPrintPageNum(core.m_PrintInfo.bPageNo);
    core.SetInsAll(&layout);
    core.Print(&m_app.m_manageCore.m_Data);
    core.SetInsAll(nullptr);
    return true;
}

void CLiquidView::OnBeginPrinting(CDC*, CPrintInfo* info)
{
    if (!m_pInsAll)
        m_pInsAll = std::make_unique<CInsAll3>();
    m_printDrawInfo = m_drawInfo;
    m_printDrawInfo.ModePrint();
    if (!LayReport(*m_pInsAll)) {
        // No report is laid: the job has no page to print.
        info->SetMaxPage(0);
        return;
    }
    layoutprint::SetPages(*m_pInsAll, info);
}

bool CLiquidView::ChooseCaseItems()
{
    // Asked every time: what an earlier print chose (a map sheet, another
    // case's report) is not what the section in view prints.
    if (!ShowsSection())
        return true;
    CPrintMeasureInfoDlg items(this);
    items.SetManageCore(&m_app.m_manageCore);
    items.m_nAnteiNo = 0;
    auto life = LifeToken();
    return items.DoModal() == IDOK && !life.expired();
}

void CLiquidView::OnPrintCommand()
{
    const int mode = m_app.m_manageCore.m_Core.m_ShowInfo.nMode;
    if (mode == kMapDisplay)
        OpenPrintItems(false);
    else if (mode == kBoringDisplay)
        m_app.m_manageStage.CmdPrintAll(this);
    else if (ChooseCaseItems())
        PrintChosen();
}

void CLiquidView::OnPreviewCommand()
{
    if (m_app.m_manageCore.m_Core.m_ShowInfo.nMode == kMapDisplay)
        OpenPrintItems(true);
    else if (ChooseCaseItems())
        PreviewChosen();
}

void CLiquidView::OpenPrintItems(bool preview)
{
    CMainFrame* frame = m_app.GetMainFrame();
    if (!frame)
        return;
    m_printItemsPreview = preview;
    CManageStage& stage = m_app.m_manageStage;
    frame->OpenLocked(-1, CManageStage::SLOT_PRINT_INFO, [this, &stage] { return stage.CmdPrintInfo(this); });
}

LRESULT CLiquidView::OnPrintItemsClosed(WPARAM result, LPARAM)
{
    if (CMainFrame* frame = m_app.GetMainFrame())
        frame->SetCmdDlgOpen(0);
    if (m_app.m_manageStage.CmdPrintInfoClose(UINT(result)) == 0)
        return 0;
    // The maps print the sheet placed in "マップの用紙設定": one that shows
    // nothing of the job would come out as titles and empty frames.
    const CString sheet = m_app.m_manageCore.m_Core.CheckPrintSheet();
    if (!sheet.IsEmpty()
        && AfxMessageBox(sheet + CString(u"\n\nこのまま印刷しますか？"), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return 0;
    if (m_printItemsPreview)
        PreviewChosen();
    else
        PrintChosen();
    return 0;
}

void CLiquidView::PrintChosen()
{
    // Known before the printer is chosen: whether there is anything to print.
    CInsAll3 trial;
    if (!LayReport(trial)) {
        AfxMessageBox(CString(u"印刷できませんでした。"), MB_OK);
        return;
    }
    if (trial.GetPageCount() == 0) {
        AfxMessageBox(CString(u"印刷する項目がありません。"), MB_OK);
        return;
    }
    OnFilePrint();
}

void CLiquidView::PreviewChosen()
{
    CPrintPreviewDlg preview;
    preview.SetManageCore(&m_app.m_manageCore, 1);
    auto life = LifeToken();
    if (preview.DoModal() != IDOK || life.expired())
        return;
    if (preview.IsWordOut())
        OnWordOut(0, 0);
    else
        OnFilePrint();
}

void CLiquidView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    CView::OnPrepareDC(dc, info);
    if (m_pInsAll && info)
        layoutprint::PreparePage(*m_pInsAll, dc, info);
}

void CLiquidView::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (!m_pInsAll)
        return;
    CManageCore& manage = m_app.m_manageCore;
    layoutprint::PrintPage(*m_pInsAll, dc, info,
        [&manage](CInsAll3& layout, CDC& pageDC, UINT) { manage.DrawPageFigures(layout, pageDC); });
}

void CLiquidView::OnEndPrinting(CDC*, CPrintInfo* info)
{
    tagPRINTINFO& print = m_app.m_manageCore.m_Core.m_PrintInfo;
    if (m_pInsAll)
        m_pInsAll->EndPrinting();
    if (print.bBatch && info && info->m_nCurPage <= info->GetToPage())
        print.bBatchCancel = 1;
    m_pInsAll.reset();
}

LRESULT CLiquidView::OnWordOut(WPARAM fromMenu, LPARAM)
{
    // A map in view has no Word report, whatever an earlier print chose.
    if (fromMenu == kWordFromMenu && m_app.m_manageCore.m_Core.m_ShowInfo.nMode == kMapDisplay) {
        AfxMessageBox(CCore::MapSheetsHaveNoWord(), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (fromMenu == kWordFromMenu && !ChooseCaseItems())
        return 0;
    // What cannot be written is said before a file is asked for.
    if (const CString problem = m_app.m_manageCore.m_Core.WordOutProblem(); !problem.IsEmpty()) {
        AfxMessageBox(problem, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    CFileDialog dialog(FALSE, CString(u"docx"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"Wordファイル形式|*.docx|すべて|*.*||"), this);
    const CString folder = SystemConfig::GetLastWord();
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return 0;
    // What the dialog gives is written as a Word document, under a name
    // that says so; where it cannot be written, nothing is begun.
    const CString path = fw::WithSuffix(dialog.GetPathName(), CString(u"docx"));
    if (const CString why = fw::WhyNotWritable(path); !why.IsEmpty()) {
        AfxMessageBox(fw::WriteFailureText(CString(u"Word出力できませんでした"), path), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    int written = 0;
    {
        CProgressDlg progress;
        bool shown = progress.Create(CProgressDlg::IDD, this) != FALSE;
        if (shown) {
            progress.CenterWindow();
            progress.ShowWindow(SW_SHOWNOACTIVATE);
        }
        const auto close = [&progress, &shown] {
            if (shown)
                progress.DestroyWindow();
            shown = false;
        };
        {
            // A refusal or an error of the export is never told beside it.
            const CBeforeMessageBox closeFirst(close);
            written = m_app.m_manageCore.m_Core.PrintWord(&m_app.m_manageCore.m_Data, path);
        }
        close();
    }
    // A failed export has told the user why.
    if (!written)
        return 0;
    MessageBoxText(
        CString(u"Word出力しました\n") + path, CString(u"Tarvisco液状化対策ツール"), MB_OK | MB_ICONINFORMATION);
    const QString p = path.ToQString();
    const qsizetype cut = std::max(p.lastIndexOf(u'\\'), p.lastIndexOf(u'/'));
    SystemConfig::SetLastWord(cut >= 0 ? CString(p.left(cut)) : path);
    SystemConfig::UpdateConfig(1);
    return 0;
}
