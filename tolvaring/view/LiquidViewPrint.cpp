// The view's printing and Word export: the core lays the chosen reports
// into a print layout when the job begins; each page draws its forms, then
// the active case's figure that each figure frame's name selects.
#include "view/LiquidView.h"

#include "app/LiquidApp.h"
#include "framework/DC.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/print/PrintInfo.h"
#include "model/settings/SystemConfig.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/ui/LayoutPrint.h"
#include "progress/ProgressDlg.h"

#include <algorithm>

BOOL CLiquidView::OnPreparePrinting(CPrintInfo* info)
{
    tagPRINTINFO& print = m_app.m_manageCore.m_Core.m_PrintInfo;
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

void CLiquidView::OnBeginPrinting(CDC*, CPrintInfo* info)
{
    if (!m_pInsAll)
        m_pInsAll = std::make_unique<CInsAll3>();
    if (!m_pInsAll->BeginPrinting()) {
        // No report is laid: the job has no page to print.
        info->SetMaxPage(0);
        return;
    }
    m_printDrawInfo = m_drawInfo;
    m_printDrawInfo.ModePrint();
    CCore& core = m_app.m_manageCore.m_Core;
    m_pInsAll->SetPrintPageNum(core.m_PrintInfo.bPageNo);
    core.SetInsAll(m_pInsAll.get());
    core.Print(&m_app.m_manageCore.m_Data);
    core.SetInsAll(nullptr);
    layoutprint::SetPages(*m_pInsAll, info);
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

LRESULT CLiquidView::OnWordOut(WPARAM, LPARAM)
{
    CFileDialog dialog(FALSE, CString(u"docx"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"Wordファイル形式|*.docx|すべて|*.*||"), this);
    const CString folder = SystemConfig::GetLastWord();
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return 0;
    const CString path = dialog.GetPathName();

    int written = 0;
    {
        CProgressDlg progress;
        if (progress.Create(CProgressDlg::IDD, this)) {
            progress.CenterWindow();
            progress.ShowWindow(SW_SHOWNOACTIVATE);
        }
        written = m_app.m_manageCore.m_Core.PrintWord(&m_app.m_manageCore.m_Data, path);
        progress.DestroyWindow();
    }
    // A failed export has told the user why.
    if (!written)
        return 0;
    MessageBoxText(CString(u"Word出力しました"), CString(u"Tarvisco液状化対策ツール"), MB_OK | MB_ICONINFORMATION);
    const QString p = path.ToQString();
    const qsizetype cut = std::max(p.lastIndexOf(u'\\'), p.lastIndexOf(u'/'));
    SystemConfig::SetLastWord(cut >= 0 ? CString(p.left(cut)) : path);
    SystemConfig::UpdateConfig(1);
    return 0;
}
