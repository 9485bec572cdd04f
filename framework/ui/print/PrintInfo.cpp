#include "framework/ui/print/PrintInfo.h"

#include "framework/MessageBox.h"
#include "framework/ui/print/PageSetup.h"

#include <QPrintDialog>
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
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (!(dialog.m_pd.Flags & PD_NOPAGENUMS))
        options |= QAbstractPrintDialog::PrintPageRange;
    if (!(dialog.m_pd.Flags & PD_HIDEPRINTTOFILE))
        options |= QAbstractPrintDialog::PrintToFile;
    if (!(dialog.m_pd.Flags & PD_NOSELECTION))
        options |= QAbstractPrintDialog::PrintSelection;
    qt.setOptions(options);
    if (!(dialog.m_pd.Flags & PD_NOPAGENUMS))
        qt.setMinMax(dialog.m_pd.nMinPage, dialog.m_pd.nMaxPage);
    if (qt.exec() != QDialog::Accepted)
        return IDCANCEL;
    if (qt.printRange() == QAbstractPrintDialog::PageRange) {
        dialog.m_pd.Flags |= PD_PAGENUMS;
        dialog.m_pd.nFromPage = WORD(qt.fromPage());
        dialog.m_pd.nToPage = WORD(qt.toPage());
    }
    return IDOK;
}

} // namespace

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd*)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_pd.Flags = flags | (printSetupOnly ? DWORD(PD_PRINTSETUP) : DWORD(0));
    m_devMode = DevModeOf(*m_printer);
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

intptr_t CPrintDialog::DoModal()
{
    const intptr_t result = TheHandler() ? TheHandler()(*this) : RunQtPrintDialog(*this);
    if (result == IDOK)
        m_devMode = DevModeOf(*m_printer);
    return result;
}

CPrintInfo::CPrintInfo()
    : m_pPD(std::make_unique<CPrintDialog>(FALSE))
{
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() = default;

UINT CPrintInfo::GetFromPage() const
{
    return m_pPD->PrintRange() ? std::max<UINT>(m_pPD->m_pd.nFromPage, GetMinPage()) : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return m_pPD->PrintRange() ? std::min<UINT>(m_pPD->m_pd.nToPage, GetMaxPage()) : GetMaxPage();
}
