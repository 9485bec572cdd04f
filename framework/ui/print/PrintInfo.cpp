/*
 * Gives a job its printer, either by asking the user or from the last answer. A new dialog loads
 * the remembered printer and paper; DoModal then runs the installed handler or the system dialog
 * and remembers an accepted result. SetUpDirect readies the printer with no dialog where it can.
 * The printer holds the real settings, and m_devMode is a copy read again after each of these
 * steps.
 */
#include "framework/ui/print/PrintInfo.h"

#include "framework/MessageBox.h"
#include "framework/ui/print/PageSetup.h"
#include "framework/ui/print/PrintTarget.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QPrinter>

namespace {

CPrintDialog::Handler& TheHandler()
{
    static CPrintDialog::Handler h;
    return h;
}

CPrintDialog::Setup& TheSetup()
{
    static CPrintDialog::Setup s;
    return s;
}

intptr_t RunQtPrintDialog(CPrintDialog& dialog)
{
    QPrintDialog qt(dialog.Printer());
    // Printing to a file is always offered, whatever PD_HIDEPRINTTOFILE
    // says: the file here is a PDF, not the printer's own data, and it is
    // what a user without the printer at hand prints to.
    QAbstractPrintDialog::PrintDialogOptions options
        = QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile;
    if (!(dialog.m_pd.Flags & PD_NOPAGENUMS))
        options |= QAbstractPrintDialog::PrintPageRange;
    if (!(dialog.m_pd.Flags & PD_NOSELECTION))
        options |= QAbstractPrintDialog::PrintSelection;
    qt.setOptions(options);
    // The limits matter only when a page range can be entered.
    if (!(dialog.m_pd.Flags & PD_NOPAGENUMS))
        qt.setMinMax(dialog.m_pd.nMinPage, dialog.m_pd.nMaxPage);
    const QPrinter& proposed = *dialog.Printer();
    if (proposed.outputFileName().isEmpty() && !dialog.GetPdfFolder().IsEmpty()) {
        // The file its PDF entry proposes, once the dialog has filled in
        // its own; the printer stays the one chosen.
        const QString file = printtarget::ProposedPdfFile(dialog.GetPdfFolder().ToQString(), proposed.docName());
        // Runs once exec() has started its event loop. With the dialog as context the call is
        // dropped if the dialog goes first, so the captured reference stays valid; without such a
        // field nothing changes.
        QTimer::singleShot(0, &qt, [&qt, file] {
            if (auto* name = qt.findChild<QLineEdit*>(QStringLiteral("filename")))
                name->setText(file);
        });
    }
    if (qt.exec() != QDialog::Accepted)
        return IDCANCEL;
    if (qt.printRange() == QAbstractPrintDialog::PageRange) {
        dialog.m_pd.Flags |= PD_PAGENUMS;
        dialog.m_pd.nFromPage = WORD(qt.fromPage());
        dialog.m_pd.nToPage = WORD(qt.toPage());
    }
    QPrinter& printer = *dialog.Printer();
    // Settled before DoModal remembers the printer, so the remembered path is the file really
    // written.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printtarget::SetPdfOutput(printer, printtarget::PdfFileOf(printer.outputFileName(), printer.docName()));
    return IDOK;
}

// Without an installed printer the dialog is the prompt for the PDF file.
intptr_t RunSystemPrintDialog(CPrintDialog& dialog)
{
    if (printtarget::InstalledPrinters().isEmpty())
        return printtarget::AskPdfFile(*dialog.Printer(), dialog.GetPdfFolder().ToQString()) ? IDOK : IDCANCEL;
    return RunQtPrintDialog(dialog);
}

} // namespace

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd*)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_pd.Flags = flags | (printSetupOnly ? DWORD(PD_PRINTSETUP) : DWORD(0));
    // The remembered paper must be on the printer before the device mode is read from it.
    printtarget::ApplyRemembered(*m_printer);
    m_devMode = DevModeOf(*m_printer);
}

void CPrintDialog::SetPdfProposal(const CString& folder, const CString& name)
{
    m_pdfFolder = folder;
    m_printer->setDocName(name.ToQString());
}

CPrintDialog::~CPrintDialog() = default;

CPrintDialog::Handler CPrintDialog::SetHandler(Handler handler)
{
    Handler old = TheHandler();
    TheHandler() = std::move(handler);
    return old;
}

CPrintDialog::Setup CPrintDialog::SetDirectSetup(Setup setup)
{
    Setup old = TheSetup();
    TheSetup() = std::move(setup);
    return old;
}

void CPrintDialog::ApplyDirectSetup()
{
    if (TheSetup())
        TheSetup()(*m_printer);
    m_devMode = DevModeOf(*m_printer);
}

BOOL CPrintDialog::SetUpDirect()
{
    // An installed setup takes the place of the remembered target, so no prompt appears. Nothing
    // is remembered here: a run of direct jobs keeps following the last dialog's answer.
    if (!TheSetup() && !printtarget::SetUpWithoutDialog(*m_printer))
        return FALSE;
    ApplyDirectSetup();
    return TRUE;
}

intptr_t CPrintDialog::DoModal()
{
    // A handler replaces the PDF prompt as well as Qt's dialog. On cancel the device mode and the
    // remembered answer stay as they were.
    const intptr_t result = TheHandler() ? TheHandler()(*this) : RunSystemPrintDialog(*this);
    if (result == IDOK) {
        m_devMode = DevModeOf(*m_printer);
        printtarget::Remember(*m_printer);
    }
    return result;
}

CPrintInfo::CPrintInfo()
    : m_pPD(std::make_unique<CPrintDialog>(FALSE))
{
    m_pPD->m_pd.nMinPage = 1;
    // Until a maximum is set, the print loop ends early only when a hook clears
    // m_bContinuePrinting.
    m_pPD->m_pd.nMaxPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() = default;

UINT CPrintInfo::GetFromPage() const
{
    // The range is cut to the job's pages: 2 to 9 in a job of 1 to 5 gives 2 to 5. A range of 8 to
    // 9 gives 8 to 5, and the loop prints nothing.
    return m_pPD->PrintRange() ? std::max<UINT>(m_pPD->m_pd.nFromPage, GetMinPage()) : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return m_pPD->PrintRange() ? std::min<UINT>(m_pPD->m_pd.nToPage, GetMaxPage()) : GetMaxPage();
}
