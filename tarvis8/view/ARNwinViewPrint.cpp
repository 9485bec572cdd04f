// The case view's printing and Word reports: the report kind of the
// document's state, the print hooks that lay the whole report out before
// the first page and print it page by page, and the report entries that
// open the print preview first.
#include "view/ARNwinView.h"

#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "app/SiteState.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "outside/arncalc/CalcResArray.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/FileDialog.h"
#include "framework/WaitCursor.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/ui/LayoutPrint.h"
#include "report/PreviewDlg.h"
#include "report/PrnManager.h"
#include "view/PrintKind.h"

#include <QPrinter>

namespace {

enum : int { kInputDataReport = 100, kFrameLoadReport = 101 };

// The Word or PDF file the save dialogs propose: the site's name, "無題"
// untitled.
CString DefaultWordName()
{
    const CString name = arn::GetSingleFileNameNoExt(SiteState().strGenbaPath);
    return name.IsEmpty() ? CString(u"無題") : name;
}

// The folder a report's PDF or Word file is proposed in: where this session
// last saved a report, else the site's own folder, else the folder of the
// last export (kept from earlier sessions, and the only one an untitled site
// has).
CString ReportFolder()
{
    const CSiteState& site = SiteState();
    if (!site.strReportFolder.IsEmpty())
        return site.strReportFolder;
    const CString own = arn::GetFileDirectory(site.strGenbaPath);
    return own.IsEmpty() ? GetARNwinApp()->GetSystemData().m_strLastExport : own;
}

void NoteReportSaved(const CString& path)
{
    const CString folder = arn::GetFileDirectory(path);
    if (!folder.IsEmpty())
        SiteState().strReportFolder = folder;
}

// The chosen path, empty when the save dialog was cancelled.
CString AskWordPath()
{
    CFileDialog dialog(FALSE, CString(u"docx"), DefaultWordName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"Wordファイル形式(*.docx)|*.docx|すべて|*.*||"), nullptr);
    const CString folder = ReportFolder();
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    const CString path = dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
    NoteReportSaved(path);
    return path;
}

} // namespace

void CARNwinView::SetOutputCommands()
{
    SetCommandHandler(ID_INPUT_DATA_REPORT, [this] { OnInputDataReport(); });
    SetCommandHandler(ID_FRAME_LOAD_REPORT, [this] { OnFrameLoadReport(); });
    SetCommandHandler(ID_RESULT_LIST, [this] { OnResultList(); });
    SetMessageHandler(WM_CASE_REPORT, [this](WPARAM w, LPARAM l) { return OnCaseReport(w, l); });
    SetCommandHandler(ID_SCREEN_PRINT, [this] { OnScreenPrint(); });
    SetCommandHandler(ID_CAD_SAVE, [this] { OnCadSave(); });
    SetMessageHandler(WM_CAD_SAVE, [this](WPARAM w, LPARAM l) { return OnCadSaveMessage(w, l); });
    SetCommandHandler(ID_IMAGE_WINDOW, [this] { OnImageWindow(); });
}

int CARNwinView::GetPrintKind() const
{
    const CARNwinDoc* doc = GetCaseDoc();
    const arn::CRepeatList* repeat = GetRepeatList();
    PrintKindState state;
    state.mode = doc ? doc->GetTaisakukou()->GetMode() : -1;
    state.repeatResultShown = repeat && repeat->IsShowResult();
    state.pondedDialogOpen = doc && doc->GetTansuiArc()->IsDlgOpen();
    state.replyPrint = m_bReplyPrint != 0;
    return PrintKindOf(state);
}

int CARNwinView::CaseReportKind(const arn::CCase* c) const
{
    const CARNwinDoc* doc = GetCaseDoc();
    const arn::CCase* own = doc ? doc->GetCase() : nullptr;
    if (!c || !own || c == own)
        return GetPrintKind();
    bool stored = false;
    for (const arn::CCalcResArray* results : {GetCalcResArray(), GetPendingCalcResArray()})
        for (int i = 0; results && i < results->GetSize(); ++i)
            stored = stored || results->GetAt(i) == c;
    if (stored && (!c->IsRepeatCaseSetting() || c->GetCaseName() != own->GetCaseName()))
        return 0;
    return GetPrintKind();
}

BOOL CARNwinView::OnPreparePrinting(CPrintInfo* info)
{
    // The print dialog offers its PDF file all the same: the site's name in
    // the report folder.
    info->m_pPD->m_pd.Flags |= PD_HIDEPRINTTOFILE;
    info->m_pPD->SetPdfProposal(ReportFolder(), DefaultWordName());
    if (!DoPreparePrinting(info))
        return FALSE;
    const QPrinter* printer = info->m_pPD->Printer();
    if (!info->m_bPreview && printer->outputFormat() == QPrinter::PdfFormat)
        NoteReportSaved(CString(printer->outputFileName()));
    return TRUE;
}

void CARNwinView::OnBeginPrinting(CDC*, CPrintInfo* info)
{
    m_pWaitCursor = std::make_unique<CWaitCursor>();
    if (!m_pInsAll)
        m_pInsAll = std::make_unique<CInsAll3>();
    m_pInsAll->SetPrintPageNum(arn::CCase::GetPrintPageNum());
    m_pInsAll->SetSoejiFlag(1);
    if (!m_pInsAll->BeginPrinting()) {
        // No report: the job has no page to print.
        info->SetMaxPage(0);
        return;
    }
    m_savedDrawOption = m_drawOption;
    m_bDrawOptionSaved = true;
    if (m_nPrintKind != kInputDataReport && m_nPrintKind != kFrameLoadReport)
        m_nPrintKind = CaseReportKind(m_pPrintCase);
    const CString folder = arn::GetAppPathFolderEx(CString(u"PrnFiles"));
    if (!m_pPrnManager)
        m_pPrnManager = std::make_unique<CPrnManager>();
    m_pPrnManager->SetDocView(GetCaseDoc(), this, m_nPrintKind);
    m_pPrnManager->SetInsAll(m_pInsAll.get(), info);
    m_pPrnManager->SetCase(m_pPrintCase);
    m_pPrnManager->SetPrnFolder(folder);
    m_pPrnManager->SetPrintMode(1);
    m_pPrnManager->Print();
    m_pInsAll->SetEnd();
    layoutprint::SetPages(*m_pInsAll, info);
}

void CARNwinView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    dc->SetMapMode(MM_TWIPS);
    CScrollView::OnPrepareDC(dc, info);
    if (m_pInsAll && info && dc->IsPrinting())
        layoutprint::PreparePage(*m_pInsAll, dc, info);
}

void CARNwinView::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (!m_pInsAll)
        return;
    layoutprint::PrintPage(*m_pInsAll, dc, info, [this](CInsAll3&, CDC& pageDC, UINT) {
        if (m_pPrnManager)
            m_pPrnManager->DrawPageFigures(this, &pageDC, 0);
    });
}

void CARNwinView::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    m_pWaitCursor.reset();
    if (m_pInsAll)
        m_pInsAll->EndPrinting();
    m_pInsAll.reset();
    m_pPrnManager.reset();
    m_pReportLayout = nullptr;
    m_pPrintCase = nullptr;
    if (m_bDrawOptionSaved)
        m_drawOption = m_savedDrawOption;
    m_bDrawOptionSaved = false;
    m_nPrintKind = 0;
    CView::OnEndPrinting(dc, info);
}

void CARNwinView::ReportPreview(int kind)
{
    m_nPrintKind = kind;
    arn::CCase* c = GetCaseDoc() ? GetCaseDoc()->GetCase() : nullptr;
    CPreviewDlg preview(nullptr);
    preview.SetDocView(GetCaseDoc(), this, kind);
    preview.SetCase(c);
    preview.DoModal();
    if (preview.m_nResult == 0) {
        // The print run reports the view's own case.
        m_pPrintCase = c;
        OnFilePrint();
    } else if (preview.m_nResult == 1) {
        // The preview's manager let go of the document when the dialog
        // closed: the Word report is written by a manager bound anew.
        const CString path = AskWordPath();
        if (!path.IsEmpty()) {
            CPrnManager manager;
            manager.SetDocView(GetCaseDoc(), this, kind);
            manager.SetCase(c);
            manager.PrintWord(path);
        }
    }
    // A preview closed without printing, or a print dialog cancelled, leaves
    // no report kind behind for the next plain print.
    m_nPrintKind = 0;
    m_pPrintCase = nullptr;
}

void CARNwinView::OnInputDataReport() { ReportPreview(kInputDataReport); }

void CARNwinView::OnFrameLoadReport() { ReportPreview(kFrameLoadReport); }

LRESULT CARNwinView::OnCaseReport(WPARAM wParam, LPARAM lParam)
{
    auto* c = reinterpret_cast<arn::CCase*>(wParam);
    const int kind = CaseReportKind(c);
    // "Word出力" writes at once: a preview in between would ask for the
    // same press again before anything is written.
    if (lParam == 2) {
        WriteCaseWord(c, kind);
        return 0;
    }
    CPreviewDlg preview(nullptr);
    preview.SetDocView(GetCaseDoc(), this, kind);
    preview.SetCase(c);
    if (lParam == 1)
        preview.SetPreviewMode(1);
    preview.DoModal();
    if (preview.m_nResult == 0) {
        m_pPrintCase = c;
        OnFilePrint();
        m_pPrintCase = nullptr;
    } else if (preview.m_nResult == 1) {
        WriteCaseWord(c, kind);
    }
    return 0;
}

void CARNwinView::WriteCaseWord(arn::CCase* c, int kind)
{
    CAppSystemData& system = GetARNwinApp()->GetSystemData();
    const CString path = AskWordPath();
    if (path.IsEmpty())
        return;
    CPrnManager manager;
    manager.SetDocView(GetCaseDoc(), this, kind);
    manager.SetCase(c);
    manager.SetPrintMode(2);
    manager.PrintWord(path);
    system.m_strLastExport = arn::GetFileDirectory(path);
    system.WriteFile(CString());
}

void CARNwinView::OnResultList()
{
    CSaftyItiranDlg dialog;
    dialog.SetConditionList(GetConditionList());
    dialog.m_bFromPrint = 1;
    m_nPrintKind = 0;
    dialog.DoModal();
}
